/*
 * Checks the built-in question bank's text against fixed expectations. For mock sets it checks
 * size, number separators, question and step lengths, step counts, folder names, named files and
 * totals over all sets. For chapters and demo tasks it checks shape and quoted text. It also
 * checks the few tasks allowed to recur, long digit runs and web addresses. Every test reads the
 * single bank() instance, and small helpers strip a question's number, read its separator and join
 * question and steps into one searchable text. The last two tests copy sets into an ExerciseState
 * with copyExercises and inspect the numbered slots it fills.
 */
#include "bank/loaders.h"
#include "bank/questionbank.h"
#include "common/exercisestate.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Trainer;

namespace {

// Builds the bank on the first call and returns that same instance to every test afterwards.
const QuestionBank &bank()
{
    static const QuestionBank content = QuestionBank::builtIn();
    return content;
}

// Steps of two or more lines are numbered "（1）", "（2）", ... from 1 without gaps.
bool numberedFromOne(const QStringList &steps)
{
    // Step i, counting from 0, must begin with the full-width bracketed number i + 1, so a
    // missing, repeated or out-of-order number fails; an empty list passes.
    for (int i = 0; i < steps.size(); ++i)
        if (!steps.at(i).startsWith(QStringLiteral("（%1）").arg(i + 1)))
            return false;
    return true;
}

// Accepts a heading that ends in a full-width colon, followed by lines labelled 方法1：, 方法2： and so
// on in order. Fewer than three lines never matches; a heading plus 方法1 to 方法4 is five lines and
// matches.
bool isAlternativeMethods(const QStringList &steps)
{
    if (steps.size() < 3 || !steps.first().endsWith(QStringLiteral("：")))
        return false;
    for (int i = 1; i < steps.size(); ++i)
        if (!steps.at(i).startsWith(QStringLiteral("方法%1：").arg(i)))
            return false;
    return true;
}

// Returns the single character after the question's leading number, e.g. "12、…" with 12 gives "、".
// Returns an empty string when the question does not start with that number, so a misnumbered
// question fails any comparison with "." or "、".
QString numberSeparator(const QString &question, int number)
{
    const QString digits = QString::number(number);
    return question.startsWith(digits) ? question.mid(digits.size(), 1) : QString();
}

// Strips the leading number and its dot or comma from a copy, so the same task numbered
// differently compares equal: "8、X" and "37、X" both give "X".
QString taskOf(const QString &question)
{
    static const QRegularExpression number(QStringLiteral("^\\d+[.、]"));
    return QString(question).remove(number);
}

// Question and steps joined by newlines, giving one text to search for names, folders and
// addresses.
QString allText(const Exercise &exercise)
{
    return exercise.question + QLatin1Char('\n') + exercise.steps.join(QLatin1Char('\n'));
}

// Every run of nine or more consecutive digits, in order of appearance; shorter numbers such as
// question numbers or sizes are skipped.
QStringList longDigitRuns(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("\\d{9,}"));
    QStringList runs;
    for (const auto &match : digits.globalMatch(text))
        runs << match.captured();
    return runs;
}

// Expected shape of one mock set, compared with the counts that mockSetHasItsForm gathers.
struct SetForm
{
    // Question numbers followed by "."; every other question in the set uses "、".
    QList<int> dotted;
    QList<int> linesPerText; // steps texts of 1 to 6 lines
    // Weighted sum of linesPerText; for set 1 it is 2·1 + 21·2 + 11·3 + 4·4 + 2·5 = 103.
    int stepLines;
    // The only question allowed six step lines; 0 allows none, because question numbers start at
    // 1.
    int sixLineQuestion; // 0: none
    int opening;         // questions that open a material file
    QStringList names;   // material and outside files named in the set
    // Exact text of question 1, number included.
    QString firstQuestion;
};

// clang-format off
const SetForm &setForm(int set)
{
    // One entry per set, in set order, built on the first call.
    static const QList<SetForm> forms = {
        {{1, 2, 3, 4, 5, 6, 9}, {2, 21, 11, 4, 2, 0}, 103, 0, 27,
         {"岚禾川软件.ppt", "岚禾川软件.PPT", "文本框.ppt", "图形.PPT", "表格.PPT", "图片.PPT", "招标讲解", "登记表", "view"},
         "1.根据内容提示向导创建演示文稿类别为“企业”下的“公司会议”，演示文稿标题为“质量控制”，页脚为“新艺公司”。"},
        {{1, 2, 3, 4, 5, 6}, {2, 13, 15, 7, 2, 1}, 117, 27, 29,
         {"公司概况.PPT", "图形移动.PPT", "箭头.PPT", "椭圆图形.PPT", "积温表.XLS", "宏.PPT", "销售图表.PPT", "图表.PPT", "Blue hills.jpg", "DIANH008.WAV", "招标讲解.PPT"},
         "1.打开素材第2套中的“公司概况.PPT”，利用母版统一设置幻灯片格式，将所有幻灯片标题设置为紫红色（最后一个）、隶书。"},
        {{1, 2, 3, 4, 5, 6, 20}, {0, 14, 18, 5, 2, 1}, 118, 16, 28,
         {"公司简介.PPT", "文本框.PPT", "阳光路上.mp3", "图框.PPT", "考试.PPT", "矩形.PPT", "Blue hills.jpg", "学生成绩分析图.PPT", "表格.PPT", "组织结构.PPT", "练习.PPT"},
         "1.打开素材第3套中的“公司简介.PPT”，将演示文稿中的所有幻灯片创建一个摘要幻灯片，并使它成为第一张幻灯片。"},
        {{1, 2, 3, 4, 5, 6, 11, 20}, {1, 16, 14, 8, 1, 0}, 112, 0, 28,
         {"矩形.PPT", "动画.PPT", "销售人员培训手册.PPT", "销售图表.PPT", "图形.PPT", "计算机考试.PPT", "流程图.PPT", "正方形.PPT", "箭头.PPT", "图形叠加.PPT", "长方形.PPT", "文本框.PPT", "sunset.jpg", "示例图片"},
         "1.利用母版统一设置幻灯片的格式，将幻灯片中的第一级文本的项目符号设置为“图片项目符号”对话框中第2行第3列的图片项目符号。"},
        {{1, 2, 3, 4, 5, 6, 11}, {0, 22, 10, 6, 1, 1}, 109, 20, 28,
         {"招标讲解.PPT", "销售表.PPT", "图形.PPT", "图表.PPT", "分子式.PPT", "Ocean.pot", "Stream.pot"},
         "1.打开素材第5套中的“招标讲解.PPT”，在当前视图下删除幻灯片的第3张。"},
        {{1, 2, 3, 4, 6, 11, 20, 33}, {1, 19, 15, 3, 2, 0}, 106, 0, 28,
         {"英文文章.PPT", "岚禾川软件.PPT", "图表.PPT", "图形.PPT", "表格.PPT", "演讲稿.PPT", "文本框.PPT"},
         "1.打开素材第6套中的“英文文章.PPT”，在已打开的演示文稿中，将所有幻灯片中的所有全角字母m替换为半角字母m。"},
        {{1, 2, 3, 4, 5, 6, 9}, {1, 15, 14, 5, 4, 1}, 119, 28, 28,
         {"欢迎新员工.ppt", "欢迎新员工.PPT", "图形平移.ppt", "增加编号.ppt", "组织结构图.ppt", "英文单词.ppt", "默认编号.ppt", "诗词欣赏.ppt", "诗词欣赏.PPT", "古诗一首.rtf", "相册.PPT", "文本框.PPT", "积温表.XLS", "直线.PPT", "英语单词.PPT", "考试.PPT", "阳光路上.mp3", "旅游照片", "poem.ppt", "net.prn"},
         "1.更改浏览视图的显示比例为100%。"},
        {{1, 2, 3, 4, 5, 6, 9}, {1, 17, 12, 9, 1, 0}, 112, 0, 29,
         {"软件招标.ppt", "图形.ppt", "图表.ppt", "表格.ppt", "文本框.ppt", "艺术字.ppt"},
         "1.通过菜单显示出“大纲”工具栏，然后将“格式”工具栏和“常用”工具栏分两排显示。"},
    };
    // Sets count from 1, so set 1 reads the first entry.
    return forms.at(set - 1);
}
// clang-format on

} // namespace

class ContentTest : public QObject
{
    Q_OBJECT

private slots:
    void mockSetHasItsForm_data()
    {
        QTest::addColumn<int>("set");
        // One row per mock set, from 1 to SetCount.
        for (int set = 1; set <= SetCount; ++set)
            QTest::addRow("set %d", set) << set;
    }
    void mockSetHasItsForm()
    {
        QFETCH(int, set);
        const SetForm &form = setForm(set);
        const ExerciseList &exercises = bank().mockSet(set);
        QCOMPARE(exercises.size(), SetSize);
        QCOMPARE(exercises.first().question, form.firstQuestion);

        // Opening words of a task that opens a file from this set's folder; it is compared after
        // taskOf has stripped the number.
        const QString opening = QStringLiteral("打开素材第%1套中的“").arg(set);
        // Six counters indexed by step lines − 1, laid out like SetForm::linesPerText.
        QList<int> linesPerText(6, 0);
        int stepLines = 0;
        int openingQuestions = 0;
        for (int k = 1; k <= SetSize; ++k) {
            const Exercise &exercise = exercises.at(k - 1);
            const QString &question = exercise.question;
            // Label attached to failing checks so the message names the set and question.
            const QByteArray where = QStringLiteral("set %1 question %2").arg(set).arg(k).toUtf8();
            QVERIFY2(!question.contains(QLatin1Char('\r')) && !question.contains(QLatin1Char('\n')),
                     where);
            QVERIFY2(question.size() >= 12 && question.size() <= 134, where);
            QVERIFY2(question.endsWith(QStringLiteral("。")), where);
            // Questions listed in dotted use ".", the rest "、"; a question not starting with k
            // gives an empty separator and also fails here.
            QCOMPARE(numberSeparator(question, k),
                     form.dotted.contains(k) ? QStringLiteral(".") : QStringLiteral("、"));
            if (taskOf(question).startsWith(opening))
                ++openingQuestions;

            const QStringList &steps = exercise.steps;
            QVERIFY2(steps.size() >= 1 && steps.size() <= 6, where);
            // Six lines pass only for form.sixLineQuestion; when that is 0, no k matches, so any
            // six-line question fails.
            QVERIFY2(steps.size() < 6 || k == form.sixLineQuestion, where);
            // Indexing by size − 1 stays within the six counters, because the check above already
            // ended the test for any size outside 1 to 6.
            ++linesPerText[steps.size() - 1];
            stepLines += steps.size();
            for (const QString &line : steps)
                QVERIFY2(line.size() >= 12 && line.size() <= 149, where + " step length");
            QVERIFY2(steps.last().endsWith(QStringLiteral("。")), where);
            // A single step carries no bracketed number; two or more steps must be numbered from
            // （1） with no gap.
            if (steps.size() == 1)
                QVERIFY2(!steps.first().startsWith(QStringLiteral("（")), where);
            else
                QVERIFY2(numberedFromOne(steps), where);

            // Folders are this set's: "素材第N套" in the text, "素材\第N套" in a file dialog.
            const QString text = allText(exercise);
            // Matches the folder in prose form and in dialog-path form with either slash. Only one
            // group captures, so joining both groups gives the set number.
            static const QRegularExpression folder(
                QStringLiteral("素材第(\\d+)套|素材[\\\\/]第(\\d+)套"));
            for (const auto &match : folder.globalMatch(text)) {
                QCOMPARE(match.captured(1) + match.captured(2), QString::number(set));
                // Rejects the forward-slash form, so only the backslash path passes.
                QVERIFY2(!match.captured().contains(QLatin1Char('/')), where);
            }
        }
        QCOMPARE(linesPerText, form.linesPerText);
        QCOMPARE(stepLines, form.stepLines);
        QCOMPARE(openingQuestions, form.opening);

        // A listed name needs to appear only somewhere in the whole set's text, not in a
        // particular exercise.
        QString whole;
        for (const Exercise &exercise : exercises)
            whole += allText(exercise);
        for (const QString &name : form.names)
            QVERIFY2(whole.contains(name), qPrintable(name));
    }

    void totalsOverAllSets()
    {
        int dotted = 0;
        int stepLines = 0;
        int opening = 0;
        QList<int> linesPerText(6, 0);
        for (int set = 1; set <= SetCount; ++set) {
            const QString opens = QStringLiteral("打开素材第%1套中的“").arg(set);
            for (int k = 1; k <= SetSize; ++k) {
                const Exercise &exercise = bank().mockSet(set).at(k - 1);
                // The bool comparison adds 0 or 1.
                dotted += numberSeparator(exercise.question, k) == QStringLiteral(".");
                opening += taskOf(exercise.question).startsWith(opens);
                stepLines += exercise.steps.size();
                ++linesPerText[exercise.steps.size() - 1];
            }
        }
        QCOMPARE(dotted, 57);
        // Totals agree: 8 + 137 + 109 + 47 + 15 + 4 = 320 exercises, and 1·8 + 2·137 + 3·109 +
        // 4·47 + 5·15 + 6·4 = 896 step lines.
        QCOMPARE(linesPerText, (QList<int>{8, 137, 109, 47, 15, 4}));
        QCOMPARE(stepLines, 896);
        QCOMPARE(opening, 225);
    }

    void quotedExercises()
    {
        const ExerciseList &set1 = bank().mockSet(1);
        QCOMPARE(
            set1.at(0).steps,
            (QStringList{
                "（1）启动PowerPoint 2003，在“新建演示文稿”任务窗格中单击“根据内容提示向导”超级链接。",
                "（2）在打开的“内容提示向导”对话框中单击“下一步”按钮。",
                "（3）在打开的对话框中单击“企业”按钮，然后在右侧的列表框中选择“公司会议”选项，单击“下一步”按钮。",
                "（4）在打开的对话框中单击“下一步”按钮。",
                "（5）打开设置标题的对话框，在“演示文稿标题”文本框中输入“质量控制”，在“页脚”文本框中输入“新艺公司”，单击“完成”按钮。"}));
        QCOMPARE(set1.at(1).question, QStringLiteral("2.设置网格线的间距为每厘米8个网格。"));
        QCOMPARE(
            set1.at(1).joinedSteps(),
            QStringLiteral(
                "启动PowerPoint 2003，选择【视图】→【网格和参考线】菜单命令弹出“网格线和参考线”对话框，在“间距”后面的下拉列表框中选择“每厘米8个网格”，单击“确定”按钮。"));
        QCOMPARE(set1.at(3).question,
                 QStringLiteral(
                     "4.在当前演示文稿中插入素材第1套文件夹中的“招标讲解”大纲文件中的幻灯片。"));
        // joinedSteps is expected to put "\r\n" between steps and nothing after the last one.
        QCOMPARE(
            set1.at(3).joinedSteps(),
            QStringLiteral(
                "（1）启动PowerPoint 2003，选择【插入】→【幻灯片(从大纲)】菜单命令弹出“插入大纲”对话框。\r\n"
                "（2）在“查找范围”处选择“素材\\第1套”，在列表框中选择“招标讲解”大纲文件，单击“插入”按钮即可。"));
        // Set 8's last question carries the number 40 and the "、" separator.
        QCOMPARE(
            bank().mockSet(8).last().question,
            QStringLiteral(
                "40、打开素材第8套中的“软件招标.ppt”演示文稿，删除当前演示文稿中的相应个人信息。"));
    }

    // Pins the tasks allowed to recur. Question 18 is identical in sets 1 and 7. Set 2 question 37
    // and set 3 question 8 share the task and first step but not the second. Set 6 question 5 has
    // the same steps as chapter 1 question 33. Indices are question number − 1.
    void recurringExercises()
    {
        const Exercise &crying1 = bank().mockSet(1).at(17);
        const Exercise &crying7 = bank().mockSet(7).at(17);
        QCOMPARE(crying1.question,
                 QStringLiteral("18、在当前幻灯片中绘制一个哭脸形状（通过笑脸）。"));
        QCOMPARE(crying7.question, crying1.question);
        QCOMPARE(crying7.steps, crying1.steps);

        const QString size =
            QStringLiteral("将幻灯片大小设置为“自定义”，宽度：40厘米，高度：30厘米。");
        const Exercise &size2 = bank().mockSet(2).at(36);
        const Exercise &size3 = bank().mockSet(3).at(7);
        QCOMPARE(size2.question, QStringLiteral("37、") + size);
        QCOMPARE(size3.question, QStringLiteral("8、") + size);
        QCOMPARE(size2.steps.at(0), size3.steps.at(0));
        QVERIFY(size2.steps.at(1) != size3.steps.at(1));

        const Exercise &grid6 = bank().mockSet(6).at(4);
        const Exercise &grid33 = bank().chapter(1).at(32);
        QCOMPARE(grid6.question, QStringLiteral("5、设置网格线的间距为每厘米5个网格。"));
        QCOMPARE(grid33.question, QStringLiteral("33、设置网格线的间距为每厘米5个网格。"));
        QCOMPARE(grid6.steps, grid33.steps);
    }

    void noOtherExerciseRepeats()
    {
        // Tasks allowed to repeat, taken from the recurring exercises above; chapter 1 question 33
        // shares set 6 question 5's task, so it is covered too.
        const QSet<QString> recurring = {taskOf(bank().mockSet(1).at(17).question),
                                         taskOf(bank().mockSet(2).at(36).question),
                                         taskOf(bank().mockSet(6).at(4).question)};
        // Task to place; insert overwrites, so the place kept is the latest one seen.
        QHash<QString, QString> seen;
        const auto visit = [&](const ExerciseList &exercises, const QString &where) {
            for (int k = 1; k <= exercises.size(); ++k) {
                const QString task = taskOf(exercises.at(k - 1).question);
                const QString place = QStringLiteral("%1 question %2").arg(where).arg(k);
                // QFAIL here returns from the lambda only.
                if (seen.contains(task) && !recurring.contains(task))
                    QFAIL(qPrintable(place + " repeats " + seen.value(task)));
                seen.insert(task, place);
            }
        };
        // Sets are visited before chapters, so a chapter repeating a set's task is reported
        // against that set.
        for (int set = 1; set <= SetCount; ++set)
            visit(bank().mockSet(set), QStringLiteral("set %1").arg(set));
        for (int chapter = 1; chapter <= ChapterCount; ++chapter)
            visit(bank().chapter(chapter), QStringLiteral("chapter %1").arg(chapter));
    }

    void passwordsStandInQuestionAndSteps_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("question");
        QTest::addColumn<QList<int>>("digits");
        // Each row gives a set, a question number and the expected lengths of its long digit runs,
        // in order of appearance.
        QTest::newRow("set 2") << 2 << 28 << QList<int>{9, 10};
        QTest::newRow("set 5") << 5 << 9 << QList<int>{9, 10};
        QTest::newRow("set 7") << 7 << 3 << QList<int>{9, 9};
    }
    void passwordsStandInQuestionAndSteps()
    {
        QFETCH(int, set);
        QFETCH(int, question);
        QFETCH(QList<int>, digits);
        const Exercise &exercise = bank().mockSet(set).at(question - 1);
        const QStringList passwords = longDigitRuns(exercise.question);
        QList<int> lengths;
        for (const QString &password : passwords) {
            lengths << password.size();
            // Each digit run in the question must reappear in the joined steps.
            QVERIFY2(exercise.joinedSteps().contains(password), qPrintable(password));
        }
        QCOMPARE(lengths, digits);
    }

    void webAddressesUseExampleDomains_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("question");
        QTest::newRow("set 5") << 5 << 38;
        QTest::newRow("set 6") << 6 << 3;
        QTest::newRow("set 7") << 7 << 30;
        QTest::newRow("set 8") << 8 << 34;
    }
    void webAddressesUseExampleDomains()
    {
        QFETCH(int, set);
        QFETCH(int, question);
        static const QRegularExpression address(QStringLiteral("(https?://)?www\\.[A-Za-z0-9.-]+"));
        const Exercise &exercise = bank().mockSet(set).at(question - 1);
        const auto match = address.match(exercise.question);
        QVERIFY2(match.hasMatch(), qPrintable(exercise.question));
        QVERIFY(exercise.joinedSteps().contains(match.captured()));
    }

    void everyAddressInTheContentIsReserved()
    {
        static const QRegularExpression domain(
            QStringLiteral("(?:https?://|www\\.|@)([A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)+)"));
        // Returns the first offending question, or an empty string when every address passes, so a
        // failing QCOMPARE prints the question.
        const auto check = [](const ExerciseList &exercises) {
            for (const Exercise &exercise : exercises)
                for (const auto &match : domain.globalMatch(allText(exercise))) {
                    const QString host = match.captured(1).toLower();
                    const bool reserved = host.contains(QStringLiteral("example.com")) ||
                                          host.contains(QStringLiteral("example.org")) ||
                                          host.contains(QStringLiteral("example.net"));
                    if (!reserved)
                        return exercise.question;
                }
            return QString();
        };
        for (int set = 1; set <= SetCount; ++set)
            QCOMPARE(check(bank().mockSet(set)), QString());
        for (int chapter = 1; chapter <= ChapterCount; ++chapter)
            QCOMPARE(check(bank().chapter(chapter)), QString());
    }

    void sampleCompanyTitlesSetEight()
    {
        int naming = 0;
        for (const Exercise &exercise : bank().mockSet(8))
            naming += allText(exercise).contains(QStringLiteral("北京岚禾川软件公司"));
        QCOMPARE(naming, 2);
    }

    // Boxes and groups of PowerPoint 2003's dialogs are named as the dialogs show them.
    void dialogLabelsAsPowerPointShowsThem_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("notShown");
        // Each row pairs a label that must appear with a wording that must not.
        QTest::newRow("text box anchor, set 6") << 6 << 14 << "“文本锁定点”"
                                                << "锚点";
        QTest::newRow("text box anchor, set 7") << 7 << 14 << "“文本锁定点”"
                                                << "锚点";
        QTest::newRow("font effect") << 3 << 39 << "“阳文”"
                                     << "浮凸";
        QTest::newRow("autoformat as you type") << 4 << 21 << "“键入时应用”栏"
                                                << "键入时实现";
    }
    void dialogLabelsAsPowerPointShowsThem()
    {
        QFETCH(int, set);
        QFETCH(int, question);
        QFETCH(QString, shown);
        QFETCH(QString, notShown);
        const QString text = allText(bank().mockSet(set).at(question - 1));
        QVERIFY2(text.contains(shown), qPrintable(text));
        QVERIFY2(!text.contains(notShown), qPrintable(text));
    }

    void chapterHasItsForm_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("size");
        // Expected exercise counts for chapters 1 to 8, read at chapter − 1.
        const int sizes[] = {36, 24, 22, 28, 14, 18, 17, 10};
        for (int chapter = 1; chapter <= ChapterCount; ++chapter)
            QTest::addRow("chapter %d", chapter) << chapter << sizes[chapter - 1];
    }
    void chapterHasItsForm()
    {
        QFETCH(int, chapter);
        QFETCH(int, size);
        const ExerciseList &exercises = bank().chapter(chapter);
        QCOMPARE(exercises.size(), size);
        static const QRegularExpression folder(QStringLiteral("素材第(\\d+)章"));
        bool namesFolder = false;
        for (int k = 1; k <= size; ++k) {
            const Exercise &exercise = exercises.at(k - 1);
            const QByteArray where =
                QStringLiteral("chapter %1 question %2").arg(chapter).arg(k).toUtf8();
            // Chapters use "." for their first six questions and "、" for the rest.
            QCOMPARE(numberSeparator(exercise.question, k),
                     k <= 6 ? QStringLiteral(".") : QStringLiteral("、"));
            QVERIFY2(exercise.question.size() >= 17 && exercise.question.size() <= 65, where);
            QVERIFY2(exercise.question.endsWith(QStringLiteral("。")), where);
            const QStringList &steps = exercise.steps;
            // Steps are one line, a numbered list, or a heading followed by alternative methods.
            QVERIFY2(steps.size() == 1 || numberedFromOne(steps) || isAlternativeMethods(steps),
                     where);
            if (steps.size() == 1)
                QVERIFY2(!steps.first().startsWith(QStringLiteral("（")), where);
            for (int i = 0; i < steps.size(); ++i) {
                const QString &line = steps.at(i);
                QVERIFY2(line.size() >= 10 && line.size() <= 118, where);
                // Only the heading of an alternatives list ends with the full-width colon; every
                // other line ends with the full stop.
                const bool heading = i == 0 && isAlternativeMethods(steps);
                // Lines in chapter 1 questions 11 and 12 may end with a closing quotation mark
                // instead.
                const bool typedName =
                    chapter == 1 && (k == 11 || k == 12) && line.endsWith(QStringLiteral("”"));
                QVERIFY2(line.endsWith(heading ? QStringLiteral("：") : QStringLiteral("。")) ||
                             typedName,
                         where);
            }
            for (const auto &match : folder.globalMatch(allText(exercise))) {
                QCOMPARE(match.captured(1).toInt(), chapter);
                namesFolder = true;
            }
        }
        // Every chapter must name its own material folder at least once, and each folder number
        // found must match the chapter.
        QVERIFY(namesFolder);
    }

    // Sorts chapter 1's exercises into single-line ones, alternative-method lists counted without
    // their heading, and numbered lists keyed by line count.
    void chapterOneHasItsShapes()
    {
        const ExerciseList &chapter = bank().chapter(1);
        QList<int> singles;
        QHash<int, int> methods;
        QHash<int, int> numbered; // lines -> texts
        int stepLines = 0;
        for (int k = 1; k <= chapter.size(); ++k) {
            const QStringList &steps = chapter.at(k - 1).steps;
            stepLines += steps.size();
            if (steps.size() == 1)
                singles << k;
            else if (isAlternativeMethods(steps))
                methods.insert(k, steps.size() - 1);
            else
                ++numbered[steps.size()];
        }
        // Worked total: 3 single lines, 5 + 5 + 3 for the method lists, then 2·13 + 3·9 + 4·4 +
        // 5·2 + 6 + 7 = 92, giving 108. That covers 3 + 3 + 30 = 36 exercises, chapter 1's size.
        QCOMPARE(stepLines, 108);
        QCOMPARE(singles, (QList<int>{2, 4, 31}));
        QCOMPARE(methods, (QHash<int, int>{{5, 4}, {6, 4}, {15, 2}}));
        QCOMPARE(numbered, (QHash<int, int>{{2, 13}, {3, 9}, {4, 4}, {5, 2}, {6, 1}, {7, 1}}));
        // Indices 10 and 11 are questions 11 and 12, the six- and seven-line numbered lists.
        QCOMPARE(chapter.at(10).steps.size(), 6);
        QCOMPARE(chapter.at(11).steps.size(), 7);
    }

    void chapterOneMaterialAndQuotes()
    {
        const ExerciseList &chapter = bank().chapter(1);
        for (int k = 1; k <= chapter.size(); ++k) {
            const QString text = allText(chapter.at(k - 1));
            const QByteArray where = QByteArray::number(k);
            // k is the question number; the file must appear in exactly the listed questions and
            // in no others.
            QCOMPARE(text.contains(QStringLiteral("营销培训.ppt")),
                     k == 2 || k == 9 || k == 12 || (k >= 14 && k <= 30));
            QCOMPARE(text.contains(QStringLiteral("商务计划.ppt")), k >= 34);
            if (k == 9 || k == 12 || k == 14)
                QVERIFY2(text.contains(QStringLiteral("ppt素材")), where);
        }
        QVERIFY(allText(chapter.at(10)).contains(QStringLiteral("Windows图元文件")));
        QVERIFY(allText(chapter.at(11)).contains(QStringLiteral("培训.ppt")));
        QVERIFY(allText(chapter.at(12)).contains(QStringLiteral("培训.ppt")));

        QCOMPARE(chapter.at(0).question,
                 QStringLiteral("1.用桌面上快捷方式启动 PowerPoint 2003。"));
        QCOMPARE(chapter.at(0).steps,
                 (QStringList{"（1）找到桌面上PowerPoint 2003的桌面快捷方式图标。",
                              "（2）双击该图标启动PowerPoint 2003。"}));
        QCOMPARE(chapter.at(1).question,
                 QStringLiteral("2.利用素材第1章中的“营销培训.ppt”启动 PowerPoint 2003。"));
        QCOMPARE(
            chapter.at(1).steps,
            QStringList{"在素材第1章中找到“营销培训.ppt”文档的外观图标，然后双击该文件即可。"});
        QCOMPARE(chapter.at(4).question, QStringLiteral("5.退出PowerPoint 2003。"));
        QCOMPARE(chapter.at(4).steps,
                 (QStringList{"退出PowerPoint 2003的方法有以下几种：",
                              "方法1：在PowerPoint窗口中选择【文件】→【退出】菜单命令。",
                              "方法2：单击PowerPoint 2003工作窗口右上角的“关闭”按钮。",
                              "方法3：双击窗口标题栏左侧的控制菜单图标。",
                              "方法4：按键盘上的【Alt+F4】组合键。"}));
        QCOMPARE(chapter.at(33).question,
                 QStringLiteral(
                     "34、打开素材第1章中的“商务计划.ppt”，通过缩略图标将第3张幻灯片折叠显示。"));
        QCOMPARE(chapter.at(33).steps,
                 (QStringList{"（1）打开素材第1章中的“商务计划.ppt”，切换到“大纲”窗格。",
                              "（2）双击幻灯片3缩略图标。"}));
    }

    void demoTasksAsQuoted()
    {
        const ExerciseList &demo = bank().demoTasks();
        QCOMPARE(demo.size(), DemoQuestionCount);
        const QStringList questions = {"1.重新启动Windows XP。", "2.注销Windows XP。",
                                       "3.退出Windows XP。",
                                       "4.在【开始】菜单中打开“空当接龙”应用程序。",
                                       "5.通过“选择输入法”图标切换到“智能ABC输入法”。"};
        for (int k = 1; k <= DemoQuestionCount; ++k) {
            QCOMPARE(demo.at(k - 1).question, questions.at(k - 1));
            QCOMPARE(demo.at(k - 1).steps.size(), 2);
            QVERIFY(numberedFromOne(demo.at(k - 1).steps));
        }
        QCOMPARE(
            demo.at(0).joinedSteps(),
            QStringLiteral(
                "（1）单击Windows XP桌面上的【开始】按钮，在弹出的菜单中单击“关闭计算机”按钮。\r\n"
                "（2）打开“关闭计算机”对话框，单击“重新启动”按钮。"));
        // This step is expected to end without a full stop.
        QCOMPARE(demo.at(4).steps.last(),
                 QStringLiteral("（2）在弹出的菜单中选择【智能ABC输入法5.0版】菜单命令"));
    }

    void loadingFillsEachSlotWithItsOwnQuestion()
    {
        for (int set = 1; set <= SetCount; ++set) {
            ExerciseState state;
            copyExercises(state, bank().mockSet(set));
            for (int k = 1; k <= SetSize; ++k) {
                // Slot k must start with k's digits and no further digit, so question 12 in slot 1
                // fails.
                QVERIFY(state.questionText.at(k).startsWith(QString::number(k)));
                QVERIFY(!state.questionText.at(k).at(QString::number(k).size()).isDigit());
                const QString steps = state.solutionSteps.at(k);
                // Steps in a slot are joined with exactly one "\r\n" between lines and nothing
                // after the last line.
                QCOMPARE(steps.count(QStringLiteral("\r\n")),
                         bank().mockSet(set).at(k - 1).steps.size() - 1);
                QVERIFY(!steps.endsWith(QLatin1Char('\n')));
            }
        }
    }

    // Copies set 1, keeps a copy, then copies set 7 over the same state; only slot 18, the
    // recurring question, may be left unchanged.
    void setSevenDiffersFromSetOneExceptQuestionEighteen()
    {
        ExerciseState state;
        copyExercises(state, bank().mockSet(1));
        ExerciseState before = state;
        copyExercises(state, bank().mockSet(7));
        for (int k = 1; k <= SetSize; ++k) {
            const bool same = state.questionText.at(k) == before.questionText.at(k) &&
                              state.solutionSteps.at(k) == before.solutionSteps.at(k);
            QCOMPARE(same, k == 18);
        }
    }
};

// Runs without a GUI application, since only bank text and ExerciseState are checked.
QTEST_GUILESS_MAIN(ContentTest)
#include "tst_content.moc"
