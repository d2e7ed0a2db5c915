#include "testmain.h"
#include "testrun.h"

#include "platform/windowhost.h"

#include <QWidget>

using namespace Trainer;

using Call = RecordingDesktop::Call;
Q_DECLARE_METATYPE(Call)

class LinksTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestRun::flushDeletes(); }

    void clickOpensItsAddressAndChangesNothingElse_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("hand");
        QTest::addColumn<Call>("call");
        const QString webCaption = QStringLiteral("岚禾川网址：www.example.com");
        const QString mailCaption = QStringLiteral("联系邮箱：service@example.com");
        const Call web{"shell", "https://www.example.com/", {}};
        const Call mail{"shell", "mailto:service@example.com", {}};
        const Call shop{"browser", "https://shop.example.com/", {}};
        QTest::newRow("start, web") << "Form1"
                                    << "Label2" << webCaption << true << web;
        QTest::newRow("start, mail") << "Form1"
                                     << "Label3" << mailCaption << true << mail;
        QTest::newRow("menu, web") << "Form59"
                                   << "Label2" << webCaption << true << web;
        QTest::newRow("menu, mail") << "Form59"
                                    << "Label5" << mailCaption << true << mail;
        QTest::newRow("mode description")
            << "Form43"
            << "Label2"
            << QStringLiteral(
                   "选择一套试题，直接进入做题界面，不作时间限制，可随时查看试题操作步骤。")
            << false << web;
        QTest::newRow("exit banner") << "Form6"
                                     << "Image1" << QString() << true << shop;
        QTest::newRow("exit slogan")
            << "Form6"
            << "Label1"
            << QStringLiteral(
                   " 学习累了，上沐禾网逛逛吧！上面有美丽的服装、漂亮的包包、个性的配饰！ ")
            << true << shop;
    }

    void clickOpensItsAddressAndChangesNothingElse()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(bool, hand);
        QFETCH(Call, call);
        TestRun run;
        run.host().show(window);
        QCOMPARE(run.caption(window, control), caption);
        QCOMPARE(run.host().control<QWidget>(window, control)->cursor().shape(),
                 hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const QStringList loaded = run.loaded();
        run.desktop().clear();

        run.click(window, control);

        QCOMPARE(run.desktop().calls(), QList<Call>{call});
        QCOMPARE(run.shown(), QStringList{window});
        QCOMPARE(run.loaded(), loaded);
        QCOMPARE(run.caption(window, control), caption);
    }

    void everyShopClickOpensOneMoreBrowserWindow_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("banner twice") << "Image1"
                                      << "Image1";
        QTest::newRow("banner, then slogan") << "Image1"
                                             << "Label1";
    }

    void everyShopClickOpensOneMoreBrowserWindow()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        TestRun run;
        run.start();
        run.click("Form1", "Command3");
        run.click("Form6", first);
        run.click("Form6", second);
        QCOMPARE(run.desktop().callsOf("browser").size(), 2);
        QCOMPARE(run.shown(), QStringList{"Form6"});
        QVERIFY(!run.desktop().quitRequested());
    }

    void linesThatAreNoLinksKeepTheArrow()
    {
        TestRun run;
        QCOMPARE(run.host().control<QWidget>("Form59", "Label1")->cursor().shape(),
                 Qt::ArrowCursor);
        QCOMPARE(run.host().control<QWidget>("Form6", "Image4")->cursor().shape(), Qt::ArrowCursor);
    }
};

TRAINER_TEST_MAIN(LinksTest)
#include "tst_links.moc"
