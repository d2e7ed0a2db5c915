#include "bank/contentparser.h"
#include "shell/overviewtexts.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

#include <optional>

using namespace Trainer;

namespace {

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// ------------------------------------------------------------------ display columns

struct CodeRange
{
    char32_t first;
    char32_t last;
};

// The wide and full-width blocks that Chinese text uses: ideographs, CJK marks such as "、",
// "。" and "《", and the full-width forms such as "（" and "，". Marks of ambiguous width (“ ” ◆)
// take one column, as in any Latin context.
constexpr CodeRange WideRanges[] = {
    {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF},   {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
    {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},   {0xFE10, 0xFE19}, {0xFE30, 0xFE6F},
    {0xFF01, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
};

int displayWidth(char32_t c)
{
    for (const CodeRange &range : WideRanges)
        if (c >= range.first && c <= range.last)
            return 2;
    return 1;
}

int displayWidth(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += displayWidth(c);
    return width;
}

struct Placed
{
    int column;
    char32_t character;
};

// Every character with the display column it starts in; the first stands in column 0.
QList<Placed> placed(const QString &line)
{
    QList<Placed> result;
    int column = 0;
    for (const char32_t c : line.toUcs4()) {
        result.append({column, c});
        column += displayWidth(c);
    }
    return result;
}

QList<int> barColumns(const QString &line)
{
    QList<int> columns;
    for (const Placed &p : placed(line))
        if (p.character == U'|')
            columns << p.column;
    return columns;
}

// The characters standing in display columns first to end - 1, blanks at the end dropped; a
// wide character that straddles either edge is reported in the text.
QString cell(const QString &line, int first, int end)
{
    QList<char32_t> inside;
    for (const Placed &p : placed(line)) {
        const int next = p.column + displayWidth(p.character);
        if ((p.column < first && first < next) || (p.column < end && end < next))
            return QStringLiteral("<a wide character straddles column %1 or %2>")
                .arg(first)
                .arg(end);
        if (p.column >= first && p.column < end)
            inside << p.character;
    }
    QString text = QString::fromUcs4(inside.constData(), inside.size());
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// What cell() finds when the cell from column `first` holds `content` from column `from`
// and blanks only after it; an empty `content` means blanks only.
QString filledCell(int first, int from, const QString &content)
{
    return content.isEmpty() ? QString() : blanks(from - first) + content;
}

// ------------------------------------------------------------------ the four texts

struct TextInfo
{
    OverviewText text;
    const char *file;
    int lines;
};

constexpr TextInfo Texts[] = {
    {OverviewText::ExamIntro, "exam-intro.txt", 54},
    {OverviewText::ExamContent, "exam-content.txt", 100},
    {OverviewText::StudyMethod, "study-method.txt", 14},
    {OverviewText::ExamTips, "exam-tips.txt", 47},
};

const QString HeadingIndent = blanks(28);

// ------------------------------------------------------------------ kinds of line

enum class Kind
{
    Exact,     // exactly this text, indentation included
    Empty,     // no character at all
    Paragraph, // prose after exactly `indent` blanks, not beginning with a number "（n）"
    Point,     // prose after 2 blanks that begins with the number "（n）"
    Bullet,    // "  ◆", one requirement, "。"
};

struct LineRule
{
    Kind kind = Kind::Empty;
    QString text;
    int indent = 0;
    int number = 0;
};

LineRule exact(const QString &text)
{
    return {Kind::Exact, text};
}
LineRule empty()
{
    return {Kind::Empty};
}
LineRule paragraph(int indent)
{
    return {Kind::Paragraph, {}, indent};
}
LineRule point(int number)
{
    return {Kind::Point, {}, 2, number};
}
LineRule bullet()
{
    return {Kind::Bullet};
}

QString indentComplaint(const QString &line, int indent)
{
    if (!line.startsWith(blanks(indent)) || line.size() <= indent ||
        line.at(indent) == QLatin1Char(' '))
        return QStringLiteral("expected text after exactly %1 blanks").arg(indent);
    if (line.endsWith(QLatin1Char(' ')))
        return QStringLiteral("ends in blanks");
    return {};
}

// What is wrong with a line under its rule, or nothing.
QString complaint(const QString &line, const LineRule &rule)
{
    static const QRegularExpression numbered(QStringLiteral("^ *（\\d+）"));
    switch (rule.kind) {
    case Kind::Exact:
        return line == rule.text ? QString()
                                 : QStringLiteral("expected exactly \"%1\"").arg(rule.text);
    case Kind::Empty:
        return line.isEmpty() ? QString() : QStringLiteral("expected an empty line");
    case Kind::Paragraph:
        if (const QString wrong = indentComplaint(line, rule.indent); !wrong.isEmpty())
            return wrong;
        return numbered.match(line).hasMatch() ? QStringLiteral("a paragraph begins with a number")
                                               : QString();
    case Kind::Point:
        if (const QString wrong = indentComplaint(line, rule.indent); !wrong.isEmpty())
            return wrong;
        return line.startsWith(blanks(2) + QStringLiteral("（%1）").arg(rule.number))
                   ? QString()
                   : QStringLiteral("expected the number （%1）").arg(rule.number);
    case Kind::Bullet:
        if (const QString wrong = indentComplaint(line, 2); !wrong.isEmpty())
            return wrong;
        if (!line.startsWith(QStringLiteral("  ◆")) || line.size() <= 4 ||
            line.at(3) == QLatin1Char(' ') || !line.endsWith(QStringLiteral("。")))
            return QStringLiteral("expected \"  ◆\", a requirement and \"。\"");
        return line.count(QStringLiteral("◆")) == 1 ? QString() : QStringLiteral("more than one ◆");
    }
    return QStringLiteral("unknown rule");
}

// ------------------------------------------------------------------ the introduction

constexpr int TableFirstLine = 17;
constexpr int TableLineCount = 38;

QList<LineRule> introLayout()
{
    const QString p4 = blanks(4);
    return {
        exact(HeadingIndent + "考试介绍"),
        empty(),
        paragraph(4),
        empty(),
        exact(HeadingIndent + "考试形式"),
        empty(),
        exact(p4 + "考试科目采取模块化设计，每一科目单独考试。考试全部采用实际操作的考核形式，"
                   "由40道上机操作题构成，每科考试时间为50分钟。"),
        paragraph(4),
        empty(),
        exact(HeadingIndent + "考试时间"),
        empty(),
        paragraph(4),
        empty(),
        exact(HeadingIndent + "考试科目"),
        empty(),
        exact(p4 + "目前共有22个科目可供报考，具体科目情况如下："),
    };
}

enum class TableLine
{
    FullRule,
    CrossRule,
    InnerRule,
    Header,
    Row
};

constexpr int TableWidth = 74;
constexpr int LeftBar = 13;
constexpr int RightBar = 52;
constexpr int HeaderSubjectColumn = 27;
constexpr int SubjectColumn = 18;
constexpr int NoteColumn = 59;

const QString FullRule = QString(74, QLatin1Char('-'));
const QString CrossRule = QString(13, QLatin1Char('-')) + "|" + QString(38, QLatin1Char('-')) +
                          "|" + QString(21, QLatin1Char('-'));
const QString InnerRule =
    blanks(13) + "|" + QString(38, QLatin1Char('-')) + "|" + QString(21, QLatin1Char('-'));
const QString Note = QStringLiteral("任选其一");

struct SubjectRow
{
    const char16_t *label; // the group label with its leading blanks, or nothing
    const char16_t *subject;
    bool note;
    std::optional<TableLine> after; // the rule below the row; none: the next row follows
};

constexpr SubjectRow SubjectRows[] = {
    {u"操作系统", u"中文Windows XP操作系统", false, TableLine::CrossRule},
    {u"", u"Word2003中文字处理", false, {}},
    {u"", u"金山文字2005", true, {}},
    {u"", u"WPS Office办公组合中文字处理", false, TableLine::InnerRule},
    {u" 办公应用", u"Excel2003中文电子表格", false, {}},
    {u"", u"金山表格2005", true, TableLine::InnerRule},
    {u"", u"PowerPoint2003中文演示文稿", false, {}},
    {u"", u"金山演示2005", true, TableLine::FullRule},
    {u"", u"Internet应用", false, TableLine::InnerRule},
    {u"网络应用", u"Frontpage2000网页制作", false, {}},
    {u"", u"Frontpage2003网页设计与制作", true, {}},
    {u"", u"Dreamweaver MX 2004网页制作", false, TableLine::FullRule},
    {u"", u"Visual Foxpro5.0数据库管理系统", false, {}},
    {u"数据库应用", u"Access2000数据库管理系统", false, TableLine::FullRule},
    {u"", u"AutoCAD2004制图软件", false, TableLine::InnerRule},
    {u"图像制作", u"Photoshop6.0图像处理", false, {}},
    {u"", u"PhotoshopCS4图像处理", true, TableLine::InnerRule},
    {u"", u"Flash MX2004动画制作", false, TableLine::InnerRule},
    {u"", u"Authorware7.0多媒体制作", false, TableLine::FullRule},
    {u"", u"Project 2000项目管理", false, TableLine::InnerRule},
    {u"其他", u"用友财务（U8）软件", false, {}},
    {u"", u"用友（T3）会计信息化软件", true, TableLine::FullRule},
};

struct ExpectedTableLine
{
    TableLine kind;
    QString label;
    QString subject;
    bool note = false;
};

// A full rule, the header row, a cross rule, then every subject row and the rule below it.
QList<ExpectedTableLine> tableLayout()
{
    QList<ExpectedTableLine> layout = {
        {TableLine::FullRule}, {TableLine::Header}, {TableLine::CrossRule}};
    for (const SubjectRow &row : SubjectRows) {
        layout.append({TableLine::Row, QString::fromUtf16(row.label),
                       QString::fromUtf16(row.subject), row.note});
        if (row.after)
            layout.append({*row.after});
    }
    return layout;
}

// ------------------------------------------------------------------ the syllabus

const QStringList LevelOrder = {QStringLiteral("掌握"), QStringLiteral("熟悉"),
                                QStringLiteral("了解")};

struct Level
{
    QString name;
    int bullets;
};

struct Chapter
{
    QString title;
    QList<Level> levels;
};

const QList<Chapter> &chapters()
{
    static const QList<Chapter> table = {
        {"1、PowerPoint 2003 的基本操作", {{"掌握", 5}, {"熟悉", 1}}},
        {"2、编辑幻灯片", {{"掌握", 4}, {"熟悉", 1}, {"了解", 3}}},
        {"3、设置幻灯片版式", {{"掌握", 4}, {"熟悉", 2}, {"了解", 2}}},
        {"4、编辑和绘制图形", {{"掌握", 6}, {"了解", 1}}},
        {"5、插入及编辑表格和图表", {{"掌握", 3}, {"熟悉", 2}, {"了解", 1}}},
        {"6、插入和编辑其他对象", {{"掌握", 5}, {"熟悉", 3}, {"了解", 1}}},
        {"7、演示文稿的放映、打包及打印", {{"掌握", 2}, {"熟悉", 3}, {"了解", 1}}},
        {"8、PowerPoint 2003的协同工作", {{"熟悉", 1}, {"了解", 4}}},
    };
    return table;
}

QString levelLine(int number, const QString &level)
{
    return QStringLiteral("  （%1）考试要求%2的内容").arg(number).arg(level);
}

// The title, then the chapters; a chapter is its title, an empty line and, per level, the
// level line and its bullets. The first bullet of chapter 1 is the quoted sample.
QList<LineRule> contentLayout()
{
    QList<LineRule> layout = {
        exact(HeadingIndent + "《PowerPoint 2003 中文演示文稿》科目的考试内容")};
    for (const Chapter &chapter : chapters()) {
        if (layout.size() > 1)
            layout << empty();
        layout << exact(chapter.title) << empty();
        for (int k = 1; k <= chapter.levels.size(); ++k) {
            const Level &level = chapter.levels.at(k - 1);
            layout << exact(levelLine(k, level.name));
            for (int b = 0; b < level.bullets; ++b)
                layout << bullet();
        }
    }
    layout[4] = exact(QStringLiteral("  ◆PowerPoint 2003的启动和退出。"));
    return layout;
}

// Bullets counted from the text itself: each belongs to the chapter title and level line
// standing above it (chapter 0 and no level before the first of them).
QMap<QPair<int, QString>, int> bulletsFound(const QStringList &lines)
{
    static const QRegularExpression levelPattern(
        QStringLiteral("^  （[123]）考试要求(掌握|熟悉|了解)的内容$"));
    QMap<QPair<int, QString>, int> found;
    int chapter = 0;
    QString level;
    for (const QString &line : lines.mid(1)) {
        for (int c = 0; c < chapters().size(); ++c)
            if (line == chapters().at(c).title) {
                chapter = c + 1;
                level.clear();
            }
        if (const auto match = levelPattern.match(line); match.hasMatch())
            level = match.captured(1);
        if (line.startsWith(QStringLiteral("  ◆")))
            ++found[{chapter, level}];
    }
    return found;
}

// ------------------------------------------------------------------ the sectioned texts

struct Section
{
    QString heading;
    QList<LineRule> content;
};

// Each section its heading (no indent), an empty line and its content lines; one empty line
// between two sections.
QList<LineRule> sectioned(const QList<Section> &sections)
{
    QList<LineRule> layout;
    for (const Section &section : sections) {
        if (!layout.isEmpty())
            layout << empty();
        layout << exact(section.heading) << empty() << section.content;
    }
    return layout;
}

QList<LineRule> paragraphs(int count)
{
    return QList<LineRule>(count, paragraph(2));
}

QList<LineRule> studyLayout()
{
    return sectioned({{"1、对照大纲、全面练习", paragraphs(3)},
                      {"2、归纳整理、适当记忆", paragraphs(2)},
                      {"3、模拟环境、心中有数", paragraphs(1)}});
}

QList<LineRule> tipsLayout()
{
    const QStringList details = {
        "（1）一定要弄清考试的具体时间和地点。",   "（2）一定要仔细阅读考试须知。",
        "（3）考试采取网上报名、现场照相的方式。", "（4）考试系统只允许登录一次。",
        "（5）考试过程出现死机、断电，不必紧张。", "（6）考场、时间自动分配。",
        "（7）试卷随机生成，无规律可言。",         "（8）自动阅卷、公正可信。"};
    const QList<QPair<QString, int>> skills = {{"（1）掌握“先易后难”的做题总原则", 3},
                                               {"（2）注意理解并领会题目的考查意图", 2},
                                               {"（3）善于利用考试系统的仿真环境", 2},
                                               {"（4）大胆解题、细心观察", 3},
                                               {"（5）掌握解答有复杂要求题目的技巧", 1}};
    const QString p2 = blanks(2);

    QList<LineRule> first = {
        exact(p2 + "本考试采取网上报名、上机考试的方式，因此考生应注意考试前、考试中的一些细节。")};
    for (const QString &detail : details)
        first << exact(p2 + detail) << paragraph(2);
    QList<LineRule> second;
    for (const auto &[skill, count] : skills)
        second << exact(p2 + skill) << paragraphs(count);
    QList<LineRule> third = {
        exact(p2 + "参加考试时应注意一些操作效果和方法上的问题，以免出现误解或失误。")};
    for (int note = 1; note <= 4; ++note)
        third << point(note);
    third << paragraph(2);

    return sectioned({{"1、考试细节", first}, {"2、做题技巧", second}, {"3、注意事项", third}});
}

// The layout of every line outside the subject table.
QList<LineRule> layoutOf(OverviewText text)
{
    switch (text) {
    case OverviewText::ExamIntro:
        return introLayout();
    case OverviewText::ExamContent:
        return contentLayout();
    case OverviewText::StudyMethod:
        return studyLayout();
    case OverviewText::ExamTips:
        return tipsLayout();
    }
    return {};
}

// The text's lines; a content error fails the checks that follow, not the whole run.
QStringList linesOf(OverviewText text)
{
    try {
        return overviewLines(text);
    } catch (const ContentError &error) {
        qWarning("%s", qPrintable(error.message()));
        return {};
    }
}

QByteArray resourceBytes(const char *file)
{
    QFile resource(QStringLiteral(":/shell/") + QLatin1String(file));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

} // namespace

class OverviewTextsTest : public QObject
{
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------- joining and reading

    void joinsLinesWithCrLf_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("joined");
        QTest::newRow("no line") << QStringList{} << "";
        QTest::newRow("one line") << QStringList{"考试介绍"} << "考试介绍";
        QTest::newRow("three lines") << QStringList{"a", "b", "c"} << "a\r\nb\r\nc";
        QTest::newRow("empty lines add their CR LF only")
            << QStringList{"a", "", "", "b"} << "a\r\n\r\n\r\nb";
        QTest::newRow("empty last line") << QStringList{"a", ""} << "a\r\n";
        QTest::newRow("blanks kept") << QStringList{"  a  ", " "} << "  a  \r\n ";
    }
    void joinsLinesWithCrLf()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, joined);
        QCOMPARE(joinOverviewLines(lines), joined);
    }

    void readsOneLinePerFileLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << QByteArray("a\n") << QStringList{"a"};
        QTest::newRow("one empty line") << QByteArray("\n") << QStringList{""};
        QTest::newRow("blanks are data")
            << QByteArray("  a  \n\n b\n") << QStringList{"  a  ", "", " b"};
        QTest::newRow("empty last line") << QByteArray("a\n\n") << QStringList{"a", ""};
        QTest::newRow("Chinese") << QByteArray("考试介绍\n（1）\n")
                                 << QStringList{"考试介绍", "（1）"};
    }
    void readsOneLinePerFileLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        QCOMPARE(parseOverviewText(file, QStringLiteral("text.txt")), lines);
    }

    void rejectsMalformedFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("carriage return") << QByteArray("a\r\nb\r\n") << "line 1: carriage return";
        QTest::newRow("lone carriage return")
            << QByteArray("a\nb\rc\n") << "line 2: carriage return";
        QTest::newRow("tab") << QByteArray("a\n\tb\n") << "line 2: tab";
        QTest::newRow("no newline after the last line") << QByteArray("a\nb") << "newline";
        QTest::newRow("nothing at all") << QByteArray() << "newline";
        QTest::newRow("not UTF-8") << QByteArray("\xbf\xbc\n") << "UTF-8";
    }
    void rejectsMalformedFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, complaint);
        try {
            parseOverviewText(file, QStringLiteral("text.txt"));
            QFAIL("no error");
        } catch (const ContentError &error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("text.txt: ")),
                     qPrintable(error.message()));
            QVERIFY2(error.message().contains(complaint), qPrintable(error.message()));
        }
    }

    void rejectsMissingResource()
    {
        try {
            readOverviewFile(QStringLiteral(":/shell/no-such-text.txt"));
            QFAIL("no error");
        } catch (const ContentError &error) {
            QVERIFY2(error.message().contains(QStringLiteral("no-such-text.txt: missing")),
                     qPrintable(error.message()));
        }
    }

    void displayWidthCountsColumns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("Latin, digits, marks, blank") << "Aa0 .-|+" << 8;
        QTest::newRow("Chinese characters") << "科目" << 4;
        QTest::newRow("full-width marks") << "（），：；" << 10;
        QTest::newRow("CJK marks") << "、。《》" << 8;
        QTest::newRow("full-width blank") << "\u3000" << 2;
        QTest::newRow("ambiguous marks") << "“”◆" << 3;
        QTest::newRow("mixed") << "用友（T3）软件" << 14;
        QTest::newRow("ideograph beyond the BMP") << "\U00020000a" << 3;
    }
    void displayWidthCountsColumns()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(displayWidth(text), width);
    }

    // ---------------------------------------------------------------- every text

    void textHasItsLinesAndBreaks_data() { textTable(); }
    void textHasItsLinesAndBreaks()
    {
        QFETCH(OverviewText, text);
        QFETCH(int, lineCount);
        const QStringList lines = linesOf(text);
        QCOMPARE(lines.size(), lineCount);

        const QString joined = joinOverviewLines(lines);
        QCOMPARE(joined.count(QStringLiteral("\r\n")), lineCount - 1);
        QCOMPARE(joined.count(QLatin1Char('\r')), lineCount - 1);
        QCOMPARE(joined.count(QLatin1Char('\n')), lineCount - 1);
        QVERIFY(!joined.endsWith(QLatin1Char('\n')));
        QVERIFY(!joined.endsWith(QLatin1Char('\r')));
        QCOMPARE(joined.split(QStringLiteral("\r\n")), lines);
    }

    void resourceHasItsFileForm_data() { textTable(); }
    void resourceHasItsFileForm()
    {
        QFETCH(OverviewText, text);
        QFETCH(QString, file);
        const QByteArray bytes = resourceBytes(qPrintable(file));
        QVERIFY2(!bytes.isEmpty(), "resource missing or empty");
        QVERIFY2(!bytes.startsWith("\xef\xbb\xbf"), "starts with a byte-order mark");
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder(bytes);
        QVERIFY2(!decoder.hasError(), "not valid UTF-8");
        QVERIFY2(!bytes.contains('\r'), "holds CR");
        QVERIFY2(bytes.endsWith('\n'), "no newline after the last line");
        QVERIFY2(!bytes.endsWith("\n\n"), "an extra empty line at the end");
        QCOMPARE(linesOf(text), decoded.chopped(1).split(QLatin1Char('\n')));
    }

    void indentationIsBlanksOnly_data() { textTable(); }
    void indentationIsBlanksOnly()
    {
        QFETCH(OverviewText, text);
        const QStringList lines = linesOf(text);
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            const QByteArray where = "line " + QByteArray::number(i + 1);
            QVERIFY2(!line.contains(QLatin1Char('\t')), "tab in " + where);
            QVERIFY2(!line.contains(QChar(0x3000)), "full-width blank in " + where);
            for (const QChar c : line)
                QVERIFY2(!c.isSpace() || c == QLatin1Char(' '), "other blank in " + where);
        }
    }

    void layoutsCoverEveryLine()
    {
        QCOMPARE(introLayout().size() + tableLayout().size(), 54);
        QCOMPARE(introLayout().size(), TableFirstLine - 1);
        QCOMPARE(tableLayout().size(), TableLineCount);
        QCOMPARE(contentLayout().size(), 100);
        QCOMPARE(studyLayout().size(), 14);
        QCOMPARE(tipsLayout().size(), 47);

        int bullets = 0;
        for (const Chapter &chapter : chapters()) {
            for (qsizetype k = 1; k < chapter.levels.size(); ++k)
                QVERIFY(LevelOrder.indexOf(chapter.levels.at(k - 1).name) <
                        LevelOrder.indexOf(chapter.levels.at(k).name));
            for (const Level &level : chapter.levels)
                bullets += level.bullets;
        }
        QCOMPARE(bullets, 55);

        const QList<LineRule> study = studyLayout();
        const QList<LineRule> tips = tipsLayout();
        QCOMPARE(study.at(6).text, QStringLiteral("2、归纳整理、适当记忆"));
        QCOMPARE(study.at(11).text, QStringLiteral("3、模拟环境、心中有数"));
        QCOMPARE(tips.at(20).text, QStringLiteral("2、做题技巧"));
        QCOMPARE(tips.at(39).text, QStringLiteral("3、注意事项"));
    }

    void lineHasItsForm_data()
    {
        QTest::addColumn<OverviewText>("text");
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<LineRule>("rule");
        for (const TextInfo &info : Texts) {
            const QList<LineRule> layout = layoutOf(info.text);
            for (int n = 1; n <= layout.size(); ++n) {
                const LineRule &rule = layout.at(n - 1);
                QTest::addRow("%s:%d", info.file, n) << info.text << n << rule;
            }
        }
    }
    void lineHasItsForm()
    {
        QFETCH(OverviewText, text);
        QFETCH(int, lineNumber);
        QFETCH(LineRule, rule);
        const QStringList lines = linesOf(text);
        QVERIFY(lineNumber <= lines.size());
        const QString &line = lines.at(lineNumber - 1);
        const QString wrong = complaint(line, rule);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong + QStringLiteral(": \"") + line + "\""));
    }

    void passageMentions_data()
    {
        QTest::addColumn<OverviewText>("text");
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<int>("lastLine");
        QTest::addColumn<QString>("words");
        QTest::newRow("authority")
            << OverviewText::ExamIntro << 3 << 3 << "人力资源和社会保障部人事考试中心";
        const char *passMark[] = {"24", "40", "50", "“标识本题”", "“选题”", "红色"};
        for (const char *words : passMark)
            QTest::addRow("easy first: %s", words) << OverviewText::ExamTips << 24 << 26 << words;
    }
    void passageMentions()
    {
        QFETCH(OverviewText, text);
        QFETCH(int, firstLine);
        QFETCH(int, lastLine);
        QFETCH(QString, words);
        const QStringList lines = linesOf(text);
        QVERIFY(lastLine <= lines.size());
        QVERIFY(lines.mid(firstLine - 1, lastLine - firstLine + 1).join(QString()).contains(words));
    }

    // ---------------------------------------------------------------- the subject table

    void subjectTableLineHasItsColumns_data()
    {
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<TableLine>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("note");
        const QList<ExpectedTableLine> layout = tableLayout();
        for (int i = 0; i < layout.size(); ++i) {
            const ExpectedTableLine &expected = layout.at(i);
            const int n = TableFirstLine + i;
            const QString what = expected.kind == TableLine::Row      ? expected.subject
                                 : expected.kind == TableLine::Header ? QStringLiteral("header")
                                                                      : QStringLiteral("rule");
            QTest::addRow("line %d %s", n, qPrintable(what))
                << n << expected.kind << expected.label << expected.subject << expected.note;
        }
    }
    void subjectTableLineHasItsColumns()
    {
        QFETCH(int, lineNumber);
        QFETCH(TableLine, kind);
        QFETCH(QString, label);
        QFETCH(QString, subject);
        QFETCH(bool, note);
        const QString line = linesOf(OverviewText::ExamIntro).at(lineNumber - 1);

        QCOMPARE(displayWidth(line), TableWidth);
        if (kind == TableLine::FullRule) {
            QCOMPARE(barColumns(line), QList<int>{});
            QCOMPARE(line, FullRule);
            return;
        }
        QCOMPARE(barColumns(line), (QList<int>{LeftBar, RightBar}));
        switch (kind) {
        case TableLine::CrossRule:
            QCOMPARE(line, CrossRule);
            break;
        case TableLine::InnerRule:
            QCOMPARE(line, InnerRule);
            break;
        case TableLine::Header:
            QCOMPARE(cell(line, 0, LeftBar), filledCell(0, 0, QStringLiteral("应用类别")));
            QCOMPARE(cell(line, LeftBar + 1, RightBar),
                     filledCell(LeftBar + 1, HeaderSubjectColumn, QStringLiteral("科   目")));
            QCOMPARE(cell(line, RightBar + 1, TableWidth),
                     filledCell(RightBar + 1, NoteColumn, QStringLiteral("备   注")));
            break;
        default: {
            QCOMPARE(cell(line, 0, LeftBar), label);
            QCOMPARE(cell(line, LeftBar + 1, RightBar),
                     filledCell(LeftBar + 1, SubjectColumn, subject));
            QCOMPARE(cell(line, RightBar + 1, TableWidth),
                     filledCell(RightBar + 1, NoteColumn, note ? Note : QString()));
        }
        }
    }

    // ---------------------------------------------------------------- the syllabus

    void bulletsPerChapterLevel_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("bullets");
        for (int c = 1; c <= chapters().size(); ++c)
            for (const QString &level : LevelOrder) {
                int count = 0;
                for (const Level &l : chapters().at(c - 1).levels)
                    if (l.name == level)
                        count = l.bullets;
                QTest::addRow("chapter %d %s", c, qPrintable(level)) << c << level << count;
            }
    }
    void bulletsPerChapterLevel()
    {
        QFETCH(int, chapter);
        QFETCH(QString, level);
        QFETCH(int, bullets);
        const auto found = bulletsFound(linesOf(OverviewText::ExamContent));
        QCOMPARE(found.value({chapter, level}), bullets);
    }

    void everyBulletBelongsToAChapterLevel()
    {
        const auto found = bulletsFound(linesOf(OverviewText::ExamContent));
        int total = 0;
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            QVERIFY2(it.key().first >= 1 && LevelOrder.contains(it.key().second),
                     qPrintable(QStringLiteral("bullets outside a chapter level: chapter %1 \"%2\"")
                                    .arg(it.key().first)
                                    .arg(it.key().second)));
            total += it.value();
        }
        QCOMPARE(total, 55);
    }

    void noBulletRepeats()
    {
        QStringList seen;
        for (const QString &line : linesOf(OverviewText::ExamContent)) {
            if (!line.startsWith(QStringLiteral("  ◆")))
                continue;
            QVERIFY2(!seen.contains(line), qPrintable(line));
            seen << line;
        }
    }

private:
    static void textTable()
    {
        QTest::addColumn<OverviewText>("text");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("lineCount");
        for (const TextInfo &info : Texts)
            QTest::newRow(info.file) << info.text << QString::fromLatin1(info.file) << info.lines;
    }
};

QTEST_GUILESS_MAIN(OverviewTextsTest)
#include "tst_overviewtexts.moc"
