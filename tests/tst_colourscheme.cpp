#include "testrun.h"

#include "common/colors.h"
#include "platform/windowhost.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qwindowsysteminterface.h>

using namespace Trainer;

// The windows on a desktop whose colour scheme is dark, as the program meets it: the scheme is
// there before the program starts, and the user may change it while the windows are open.

namespace {

// The colour scheme of the user's desktop, as the platform theme hands it to Qt: a dark one (the
// colours of a dark KDE scheme), or the plain one of the platform the tests run on.
class DesktopScheme : public QPlatformTheme
{
public:
    DesktopScheme() : m_plain(QGuiApplicationPrivate::platform_theme)
    {
        const QColor text(252, 252, 252);
        const QColor button(49, 54, 59);
        m_dark = QPalette(text, button, button.lighter(150), button.darker(150), button.darker(120),
                          text, Qt::white, QColor(35, 38, 41), QColor(42, 46, 50));
        m_dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
        m_dark.setColor(QPalette::HighlightedText, text);
        QGuiApplicationPrivate::platform_theme = this;
    }
    ~DesktopScheme() override
    {
        QGuiApplicationPrivate::platform_theme = m_plain;
        changed();
    }

    void setDark(bool dark)
    {
        m_isDark = dark;
        changed();
    }

    const QPalette *palette(Palette type) const override
    {
        if (m_isDark && type == SystemPalette)
            return &m_dark;
        return m_plain ? m_plain->palette(type) : nullptr;
    }
    const QFont *font(Font type) const override { return m_plain ? m_plain->font(type) : nullptr; }
    QVariant themeHint(ThemeHint hint) const override
    {
        return m_plain ? m_plain->themeHint(hint) : QPlatformTheme::themeHint(hint);
    }

private:
    // As the window system reports a new scheme, and Qt hands it on to the application.
    static void changed()
    {
        QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    }

    QPlatformTheme *const m_plain;
    QPalette m_dark;
    bool m_isDark = false;
};

// The window on screen as it shows in front, active, and behind another window, inactive.
QList<QImage> rendered(TestRun &run, const QString &window)
{
    run.host().show(window);
    QWidget *shown = run.host().touch(window);
    QApplication::setActiveWindow(shown);
    const QImage active = shown->grab().toImage();
    QApplication::setActiveWindow(nullptr);
    return {active, shown->grab().toImage()};
}

} // namespace

class ColourSchemeTest : public QObject
{
    Q_OBJECT

public:
    explicit ColourSchemeTest(DesktopScheme &scheme) : m_scheme(scheme) {}

private slots:
    // Every window drawn once first: the first time a run draws the text of a picture, its
    // antialiasing may differ by a shade from later drawings, whatever the colours.
    void initTestCase()
    {
        TestRun run;
        for (const QString &window : run.host().registeredWindows())
            rendered(run, window);
    }
    void cleanup()
    {
        m_scheme.setDark(true);
        TestRun::flushDeletes();
    }

    void everyWindowLooksTheSameOnEveryScheme_data()
    {
        QTest::addColumn<QString>("window");
        TestRun run;
        for (const QString &window : run.host().registeredWindows())
            QTest::newRow(qPrintable(window)) << window;
    }
    void everyWindowLooksTheSameOnEveryScheme()
    {
        QFETCH(QString, window);
        TestRun onTheDarkDesktop;
        const QList<QImage> dark = rendered(onTheDarkDesktop, window);

        m_scheme.setDark(false);
        TestRun onAPlainDesktop;
        const QList<QImage> plain = rendered(onAPlainDesktop, window);
        QVERIFY2(dark == plain, "the dark desktop's colours show in the window");

        // The user turns the desktop dark while the window is open.
        m_scheme.setDark(true);
        QVERIFY2(rendered(onAPlainDesktop, window) == plain,
                 "the window takes the desktop's new colours");
    }

    // A plain button as the classic desktop draws it on any scheme: its face, and a raised
    // bevel of button highlight and dark shadow outside, button shadow inside at the bottom and
    // the right.
    void plainButtonHasTheClassicBevel()
    {
        TestRun run;
        auto *button =
            run.host().control<QPushButton>(QStringLiteral("Form10"), QStringLiteral("Command2"));
        const QImage picture = button->grab().toImage();
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        const int middleX = picture.width() / 2;
        const int middleY = picture.height() / 2;
        const struct
        {
            const char *where;
            QPoint at;
            quint32 color;
        } lines[] = {
            {"top edge", {middleX, 0}, 0x80000014},
            {"left edge", {0, middleY}, 0x80000014},
            {"bottom edge", {middleX, bottom}, 0x80000015},
            {"right edge", {right, middleY}, 0x80000015},
            {"inside the bottom edge", {middleX, bottom - 1}, 0x80000010},
            {"inside the right edge", {right - 1, middleY}, 0x80000010},
            {"face", {2, 2}, 0x8000000F},
        };
        for (const auto &line : lines)
            QVERIFY2(
                picture.pixelColor(line.at) == storedColor(line.color),
                qPrintable(QStringLiteral("%1: %2, not %3")
                               .arg(QLatin1String(line.where), picture.pixelColor(line.at).name(),
                                    storedColor(line.color).name())));
    }

private:
    DesktopScheme &m_scheme;
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The desktop's scheme is dark when the program starts.
    DesktopScheme scheme;
    scheme.setDark(true);
    Trainer::prepareApplication(application);
    ColourSchemeTest test(scheme);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_colourscheme.moc"
