#include "loginwindow.h"

#include "platform/artwork.h"
#include "platform/clickablelabel.h"
#include "platform/svgpicture.h"

#include <QIcon>
#include <QLineEdit>

#include <iterator>

namespace Trainer {

namespace {

constexpr QPoint ClientPlace{1245, 1530};

struct Note
{
    const char *name;
    const char16_t *caption;
};
// One under the other, 240 apart, from the top.
constexpr Note Notes[] = {
    {"Label3", u"模拟座位号：11"},
    {"Label4", u"模拟身份证号：620418735096241853"},
    {"Label5", u"说明：真正考试时请输入真实的座位号和身份证号"},
};

// Made once for the run, as the other windows' icon is: every window built shares its images.
const QIcon &loginIcon()
{
    static const QIcon icon = artworkIcon(QStringLiteral(":/assets/login-icon.svg"));
    return icon;
}

} // namespace

const QList<LoginWindowMode> &LoginWindow::modes()
{
    using Step = HandOverStep;
    static const QList<LoginWindowMode> table = {
        {.name = "Form44",
         .clientSize = {12045, 9015},
         .labels = {240, 7560},
         .login = {{Step::Show, "Form45"}, {Step::Unload, "Form44"}},
         .exit = {{Step::Show, "Form43"}, {Step::Unload, "Form44"}}},
        {.name = "Form12",
         .clientSize = {12030, 9015},
         .labels = {600, 7440},
         .login = {{Step::Show, "Form14"}, {Step::Unload, "Form12"}},
         .exit = {{Step::Hide, "Form12"}, {Step::Unload, "Form12"}, {Step::Show, "Form4"}}},
    };
    return table;
}

LoginWindow::LoginWindow(WindowHost &host, const LoginWindowMode &mode)
    : HostedWindow(host, mode.name)
{
    setupWindow(
        this, {},
        {ClientPlace.x(), ClientPlace.y(), mode.clientSize.width(), mode.clientSize.height()},
        Border::FixedSingle);
    setWindowIcon(loginIcon());

    // Built from back to front: the picture lies behind every control.
    auto *picture = addPicture(this, QStringLiteral("Image1"), QStringLiteral(":/assets/login.svg"),
                               {0, 0, 12090, 9090});
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);

    for (int row = int(std::size(Notes)) - 1; row >= 0; --row)
        addLabel(this, QString::fromLatin1(Notes[row].name), QString::fromUtf16(Notes[row].caption),
                 {mode.labels.x(), mode.labels.y() + 240 * row, 3975, 255},
                 {.backColor = 0x8000000F});

    connectHandOver(addClickArea(this, QStringLiteral("Image3"), {6600, 5400, 975, 495}), host,
                    mode.exit);
    connectHandOver(addClickArea(this, QStringLiteral("Image2"), {5040, 5400, 975, 495}), host,
                    mode.login);

    // What the candidate types here is his own: nothing reads it.
    addTextBox(this, QStringLiteral("Text2"), {5760, 4440, 2295, 495});
    // Typing begins in the upper box, the seat number; the tab key leads on to the other.
    addTextBox(this, QStringLiteral("Text1"), {5760, 3600, 2295, 495})->setFocus();
}

} // namespace Trainer
