#include "testmain.h"
#include "testrun.h"

#include "platform/controls.h"
#include "platform/windowhost.h"

#include <QLineEdit>
#include <QTest>

using namespace Trainer;

Q_DECLARE_METATYPE(TwipsRect)

namespace {

const QString Login = QStringLiteral("Image2");
const QString Exit = QStringLiteral("Image3");

// The login screen on show, its opener hidden as the opener leaves it.
void showLogin(TestRun &run, const QString &login)
{
    if (login == "Form44") {
        run.host().show("Form43");
        run.click("Form43", "Option1(1)");
        run.click("Form43", "Command4");
    } else {
        run.host().show(login);
    }
    QCOMPARE(run.shown(), QStringList{login});
}

} // namespace

class LoginWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void loginScreensShareOneDesign_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QPoint>("notes");
        QTest::newRow("mock exam") << "Form44" << QSize(12045, 9015) << QPoint(240, 7560);
        QTest::newRow("demo") << "Form12" << QSize(12030, 9015) << QPoint(600, 7440);
    }
    void loginScreensShareOneDesign()
    {
        QFETCH(QString, login);
        QFETCH(QSize, clientSize);
        QFETCH(QPoint, notes);
        TestRun run;
        QWidget *window = run.host().touch(login);
        run.verifyFixedWindow(login, {}, {1245, 1530, clientSize.width(), clientSize.height()});

        const QList<std::pair<QString, TwipsRect>> places = {
            {"Text1", {5760, 3600, 2295, 495}},
            {"Text2", {5760, 4440, 2295, 495}},
            {Login, {5040, 5400, 975, 495}},
            {Exit, {6600, 5400, 975, 495}},
            {"Label3", {notes.x(), notes.y(), 3975, 255}},
            {"Label4", {notes.x(), notes.y() + 240, 3975, 255}},
            {"Label5", {notes.x(), notes.y() + 480, 3975, 255}},
            {"Image1", {0, 0, 12090, 9090}},
        };
        // Listed front to back: each is stacked above those after it.
        const QObjectList stack = window->children();
        qsizetype above = stack.size();
        for (const auto &[name, place] : places) {
            QWidget *control = run.host().control<QWidget>(login, name);
            QCOMPARE(control->parentWidget(), window);
            QCOMPARE(control->geometry(), place.pixels());
            QVERIFY2(stack.indexOf(control) < above, qPrintable(name));
            above = stack.indexOf(control);
        }
        QCOMPARE(run.caption(login, "Label3"), QStringLiteral("模拟座位号：11"));
        QCOMPARE(run.caption(login, "Label4"), QStringLiteral("模拟身份证号：620418735096241853"));
        QCOMPARE(run.caption(login, "Label5"),
                 QStringLiteral("说明：真正考试时请输入真实的座位号和身份证号"));
        for (const QString &area : {Login, Exit})
            QVERIFY(run.host().control<QLabel>(login, area)->text().isEmpty());
    }

    // The text boxes lie over the picture's input boxes, the click areas over its buttons.
    void pictureDrawsItsBoxesAndButtonsUnderTheControls()
    {
        TestRun run;
        const QImage picture = run.host().control<QWidget>("Form44", "Image1")->grab().toImage();
        for (const char *control : {"Text1", "Text2", "Image2", "Image3"})
            QVERIFY2(
                outlinesArea(picture, run.host().control<QWidget>("Form44", control)->geometry()),
                control);
        // Beyond the window's right and bottom edges the picture's frame is cut off.
        QCOMPARE(run.host().control<QLabel>("Form44", "Image1")->frameShape(), QFrame::Box);
    }

    void loginLeadsOnWhateverIsTyped_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QString>("identity");
        const std::pair<const char *, const char *> roads[] = {{"Form44", "Form45"},
                                                               {"Form12", "Form14"}};
        for (const auto &[login, loading] : roads) {
            QTest::addRow("%s, empty boxes", login) << login << loading << QString() << QString();
            QTest::addRow("%s, seat only", login) << login << loading << "11" << QString();
            QTest::addRow("%s, any text", login) << login << loading << "x-1"
                                                 << "abc 123 !";
        }
    }
    void loginLeadsOnWhateverIsTyped()
    {
        QFETCH(QString, login);
        QFETCH(QString, loading);
        QFETCH(QString, seat);
        QFETCH(QString, identity);
        TestRun run;
        showLogin(run, login);
        QTest::keyClicks(run.host().control<QLineEdit>(login, "Text1"), seat);
        QTest::keyClicks(run.host().control<QLineEdit>(login, "Text2"), identity);
        QCOMPARE(run.host().control<QLineEdit>(login, "Text1")->text(), seat);
        QCOMPARE(run.host().control<QLineEdit>(login, "Text2")->text(), identity);

        run.click(login, Login);
        QCOMPARE(run.shown(), QStringList{loading});
        QVERIFY(!run.host().isLoaded(login));
    }

    void typingBeginsInTheSeatNumberBox_data()
    {
        QTest::addColumn<QString>("login");
        QTest::newRow("mock exam") << "Form44";
        QTest::newRow("demo") << "Form12";
    }
    void typingBeginsInTheSeatNumberBox()
    {
        QFETCH(QString, login);
        TestRun run;
        showLogin(run, login);
        QCoreApplication::processEvents();
        auto *seat = run.host().control<QLineEdit>(login, "Text1");
        auto *identity = run.host().control<QLineEdit>(login, "Text2");
        QCOMPARE(run.host().touch(login)->focusWidget(), seat);
        QTest::keyClicks(seat, "11");
        QTest::keyClick(seat, Qt::Key_Tab);
        QCOMPARE(run.host().touch(login)->focusWidget(), identity);
    }

    void examLoginExitGoesBackToTheModeChoice()
    {
        TestRun run;
        showLogin(run, "Form44");
        run.click("Form44", Exit);
        QCOMPARE(run.shown(), QStringList{"Form43"});
        QVERIFY(!run.host().isLoaded("Form44"));
    }

    void demoLoginExitGoesBackToTheOverview()
    {
        TestRun run;
        showLogin(run, "Form12");
        run.click("Form12", Exit);
        run.verifyHandOverTo("Form4", {"Form12"});
    }

    // The login screens have an icon of their own, made once: one made anew for each screen
    // built would be rendered anew each time, and pile up in Qt's pixmap cache exam by exam.
    void everyLoginScreenShowsTheOneIcon()
    {
        TestRun run;
        const QIcon icon = run.host().touch("Form44")->windowIcon();
        QVERIFY(!icon.isNull());
        QVERIFY(icon.cacheKey() != QApplication::windowIcon().cacheKey());
        run.host().unload("Form44");
        TestRun::flushDeletes();
        QCOMPARE(run.host().touch("Form44")->windowIcon().cacheKey(), icon.cacheKey());
        QCOMPARE(run.host().touch("Form12")->windowIcon().cacheKey(), icon.cacheKey());
    }

    // Closing the login with the mode choice hidden behind it leaves nothing to go on from:
    // the program ends rather than linger unseen.
    void closingTheLoginLeavesNoWindowBehind()
    {
        TestRun run;
        showLogin(run, "Form44");
        run.host().touch("Form44")->close();
        QVERIFY(run.desktop().quitRequested());
        QVERIFY(run.loaded().isEmpty());
    }
};

TRAINER_TEST_MAIN(LoginWindowTest)
#include "tst_loginwindow.moc"
