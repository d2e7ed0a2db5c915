#include "qtdesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace Trainer {

namespace {

struct TitleAtoms
{
    xcb_atom_t name = XCB_ATOM_NONE;
    xcb_atom_t utf8 = XCB_ATOM_NONE;
};

xcb_intern_atom_cookie_t askForAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
}

xcb_atom_t atomAnswered(xcb_connection_t *connection, xcb_intern_atom_cookie_t question)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, question, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// An atom stands for its name as long as the X server runs, so both are asked for once, in one
// round trip: a window is shown many times, and each round trip waits for the server.
const TitleAtoms &titleAtoms(xcb_connection_t *connection)
{
    static const TitleAtoms atoms = [connection] {
        const xcb_intern_atom_cookie_t name = askForAtom(connection, "_NET_WM_NAME");
        const xcb_intern_atom_cookie_t utf8 = askForAtom(connection, "UTF8_STRING");
        return TitleAtoms{atomAnswered(connection, name), atomAnswered(connection, utf8)};
    }();
    return atoms;
}

// The width of a title bar that shows a window's whole title: the title in the desktop's title
// face, bold, centred across the bar, clear of the window's icon on one side and of up to three
// buttons and the gaps between them on the other, each about as wide as the bar is high.
int titleBarWidth(const QWidget *window)
{
    constexpr int BarsBesideTheTitle = 7;
    QFont caption = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    caption.setBold(true);
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(caption).horizontalAdvance(window->windowTitle()) +
           BarsBesideTheTitle * bar;
}

// Qt sets the text of a box without an icon in from the box's margin, as if after an icon; the
// desktop's box starts it at the margin, and leaves as much room after it as before. The indent
// stays, without width, for the row under the text it holds open.
void setTextAtTheMargin(QGridLayout *grid)
{
    QLayoutItem *indent = grid->itemAtPosition(0, 0);
    QLayoutItem *text = grid->itemAtPosition(0, 1);
    if (!indent || !indent->spacerItem() || !text || !text->widget())
        return;
    const QSize room = indent->sizeHint();
    indent->spacerItem()->changeSize(0, room.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
    QWidget *label = text->widget();
    grid->removeWidget(label);
    grid->addWidget(label, 0, 0, 1, grid->columnCount());
}

} // namespace

QtDesktop::QtDesktop(const QString &programTitle) : m_programTitle(programTitle) {}

void QtDesktop::makeTopMost(QWidget *window)
{
    // Set before the window is first shown, so the window manager gets it with the map request.
    // A new flag makes Qt place the window again by its frame; its client area stays put.
    const bool visible = window->isVisible();
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QRect clientArea = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (placed)
        window->setGeometry(clientArea);
    if (visible)
        window->show();
}

void QtDesktop::showEmptyTitle(QWidget *window)
{
    // Only the X11 plugin needs this. It has just written the program's name as the window's
    // _NET_WM_NAME (its WM_NAME is already empty); writing it again here leaves the last word to
    // the empty caption. The one NUL byte is an empty string that window managers show as such:
    // a property of no bytes counts as no name at all, which some label "Unnamed Window".
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !window->internalWinId())
        return;
    xcb_connection_t *connection = x11->connection();
    const TitleAtoms &atoms = titleAtoms(connection);
    const char empty[] = "";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()),
                        atoms.name, atoms.utf8, 8, sizeof empty, empty);
    xcb_flush(connection);
}

void QtDesktop::openWithShell(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

void QtDesktop::openInNewBrowserWindow(const QUrl &address)
{
    // Ask a browser we know for a new window; without one, hand the address to the desktop.
    static const char *const browsers[] = {"firefox", "chromium", "google-chrome"};
    for (const char *browser : browsers) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(browser));
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {QStringLiteral("--new-window"), address.toString()});
            return;
        }
    }
    QDesktopServices::openUrl(address);
}

void QtDesktop::showMessage(QWidget *parent, const QString &title, const QString &text)
{
    messageBox(parent, title, text)->exec();
}

std::unique_ptr<QMessageBox> QtDesktop::messageBox(QWidget *parent, const QString &title,
                                                   const QString &text) const
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, title.isEmpty() ? m_programTitle : title,
                                      text, QMessageBox::Ok, parent);
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    setTextAtTheMargin(grid);
    // The box takes the width its layout needs at the least: a row as wide as the title bar
    // needs widens it.
    const QMargins margins = grid->contentsMargins();
    const QScreen *screen = parent ? parent->screen() : box->screen();
    const int width = qMin(titleBarWidth(box.get()), screen->availableGeometry().width()) -
                      margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void QtDesktop::quit()
{
    QCoreApplication::exit(0);
}

} // namespace Trainer
