#include "tipswindow.h"

#include "platform/lockedtextbox.h"

namespace Trainer {

namespace {

// A line of two blanks stands between two tips.
const QString TipSeparator = QStringLiteral("\r\n  \r\n");

// clang-format off
constexpr char16_t MovingTheWindow[] =
    u"  1、当题框有碍于您答题时，您可以将其最小化，并可恢复原状态，或者用鼠标将题框拖动到任意位置。";
constexpr char16_t Navigating[] =
    u"  2、当您做完一题时，可以按“下一题”按钮继续作答，也可以按“上一题”按钮回到上一道题目，还可以通过“选题”按钮，在“选题面板”中选择您希望作答的题目。";
constexpr char16_t MarkingForPractice[] =
    u"  3、每浏览或做完一题，系统将“选题面板”中相应的题号按钮置为绿色，绿色表示您已经浏览或作答过本题；如果遇到有疑问、或不会做的题目而暂时不作答、或答不完全、或自己不熟悉的题目时，您可以按“标识本题”按钮后继续做下一题目，系统将“选题面板”中您标识过的题号按钮置为红色，您可以在需要的时候通过“选题面板”再回到该题目。";
constexpr char16_t MarkingForExam[] =
    u"  3、每浏览或做完一题，系统将“选题面板”中相应的题号按钮置为绿色，绿色表示您已经浏览或作答过本题；如果遇到有疑问或不会做的题目而暂时不作答或答不完全时，您可以按“标识本题”按钮后继续做下一题目，系统将“选题面板”中您标识过的题号按钮置为红色，您可以在需要的时候通过“选题面板”再回到该题目。";
constexpr char16_t Redoing[] =
    u"  4、在答题过程中，如果您想重做某一题，按“重做本题”按钮，系统将回到该题的初始状态，并重新记录您对该题的作答过程。";
constexpr char16_t InputMethod[] =
    u"  5、如果题目要求输入文字，请您使用鼠标点击题框右下角的弹出式菜单切换输入法。";
constexpr char16_t TimeLeft[] =
    u"  6、在题框下的状态栏中显示您的剩余作答时间。";
// clang-format on

QStringList texts(std::initializer_list<const char16_t *> tips)
{
    QStringList list;
    for (const char16_t *tip : tips)
        list << QString::fromUtf16(tip);
    return list;
}

} // namespace

const QList<TipsWindowMode> &TipsWindow::modes()
{
    static const QList<TipsWindowMode> table = {
        {"Form13", Border::FixedDialog, false, QPoint(2040, 2325), QSize(4440, 4545),
         texts({MovingTheWindow, Navigating, MarkingForPractice})},
        {"Form27", Border::FixedSingle, true, std::nullopt, QSize(4515, 4590),
         texts({MovingTheWindow, Navigating, MarkingForExam, Redoing, InputMethod, TimeLeft})},
    };
    return table;
}

TipsWindow::TipsWindow(WindowHost &host, const TipsWindowMode &mode)
    : HostedWindow(host, mode.name), m_mode(mode)
{
    const QPoint place = mode.place.value_or(QPoint());
    setupWindow(this, QStringLiteral("操作提示"),
                {place.x(), place.y(), mode.size.width(), mode.size.height()}, mode.border,
                mode.taskbarEntry);
    // A window never moved opens where the window system places a new window.
    if (!mode.place)
        setAttribute(Qt::WA_Moved, false);

    m_text = addLockedTextBox(this, QStringLiteral("Text1"), {0, 0, 4455, 4575}, false);
    // The box fills the window edge to edge, also where the window is a little wider.
    m_text->resize(m_text->size().expandedTo(size()));
    // Six tips fill a box without a scroll bar only when the lines between them are short.
    m_text->setGaps(LockedTextBox::Gaps::HalfLines);
}

void TipsWindow::load()
{
    m_text->setValue(m_mode.tips.join(TipSeparator));
}

} // namespace Trainer
