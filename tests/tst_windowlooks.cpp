#include "testmain.h"
#include "testrun.h"

#include "platform/controls.h"
#include "platform/hostedwindow.h"
#include "platform/windowhost.h"

#include <QWindow>
#include <qpa/qplatformwindow.h>

using namespace Trainer;

// What every window the program registers looks like, including windows added later: checked
// over the host's list of windows, not over a list kept here.

namespace {

// Qt's platform plugins hand the window system a window's title through this formatting (the
// X11 plugin with " — " before any application display name).
struct PlatformWindow : QPlatformWindow
{
    using QPlatformWindow::formatWindowTitle;
};

QString titleGivenFor(const QString &caption)
{
    return PlatformWindow::formatWindowTitle(caption, QStringLiteral(" \u2014 "));
}

void addEveryWindow()
{
    QTest::addColumn<QString>("window");
    TestRun run;
    for (const QString &window : run.host().registeredWindows())
        QTest::newRow(qPrintable(window)) << window;
}

// A window without a caption, as the login screens and candidate cards are.
class UntitledWindow : public HostedWindow
{
public:
    explicit UntitledWindow(WindowHost &host) : HostedWindow(host, QStringLiteral("FormUntitled"))
    {
        setupWindow(this, {}, {1245, 1530, 4410, 2055}, Border::FixedSingle);
    }
};

} // namespace

class WindowLooksTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void fixedWindowsOfferOnlyTheCloseButton_data() { addEveryWindow(); }
    void fixedWindowsOfferOnlyTheCloseButton()
    {
        QFETCH(QString, window);
        TestRun run;
        const QWidget *widget = run.host().touch(window);
        const Qt::WindowFlags flags = widget->windowFlags();
        if (flags & Qt::FramelessWindowHint)
            return;
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
        QCOMPARE(widget->minimumSize(), widget->maximumSize());
    }

    void windowSystemGetsExactlyTheCaption_data() { addEveryWindow(); }
    void windowSystemGetsExactlyTheCaption()
    {
        QFETCH(QString, window);
        TestRun run;
        run.host().show(window);
        const QWidget *widget = run.host().touch(window);
        if (widget->windowTitle().isEmpty())
            QCOMPARE(run.desktop().callsOf("emptytitle").size(), 1);
        else
            QCOMPARE(titleGivenFor(widget->windowHandle()->title()), widget->windowTitle());
    }

    void windowWithoutCaptionKeepsAnEmptyTitleBar()
    {
        // Left to Qt, the title bar would show the program's name.
        QVERIFY(!titleGivenFor({}).isEmpty());

        TestRun run;
        run.host().registerWindow(QStringLiteral("FormUntitled"), [](WindowHost &windows) {
            return std::make_unique<UntitledWindow>(windows);
        });
        const RecordingDesktop::Call emptyTitle{
            QStringLiteral("emptytitle"), QStringLiteral("FormUntitled"), {}};
        run.host().show(QStringLiteral("FormUntitled"));
        QCOMPARE(run.desktop().callsOf("emptytitle"), QList{emptyTitle});

        // A new flag makes a new native window, which is told again.
        QWidget *window = run.host().touch(QStringLiteral("FormUntitled"));
        run.desktop().makeTopMost(window);
        QCOMPARE(run.desktop().callsOf("emptytitle"), (QList{emptyTitle, emptyTitle}));
    }

};

TRAINER_TEST_MAIN(WindowLooksTest)
#include "tst_windowlooks.moc"
