/*
 * Runs hand-overs between windows: lists of show, hide and unload steps done through the
 * WindowHost. The list is checked first, so nothing happens if any window to show is missing.
 * Buttons and click areas get the steps copied into their click handlers, and addHandOverButtons
 * creates graphical buttons wired this way.
 */
#include "handover.h"

#include "clickablelabel.h"
#include "fonts.h"
#include "windowhost.h"

#include <QPushButton>

namespace Trainer {

void handOver(WindowHost &host, const HandOver &steps)
{
    // A hand-over to a window this program does not have would only strand the user.
    for (const HandOverStep &step : steps)
        if (step.kind == HandOverStep::Show && !host.hasWindow(step.window))
            return;
    // Steps run strictly in list order, so their order decides what is on screen in between.
    for (const HandOverStep &step : steps) {
        switch (step.kind) {
        case HandOverStep::Show:
            host.show(step.window);
            break;
        case HandOverStep::Hide:
            host.hide(step.window);
            break;
        case HandOverStep::Unload:
            host.unload(step.window);
            break;
        }
    }
}

void connectHandOver(QAbstractButton *button, WindowHost &host, const HandOver &steps)
{
    // The steps are copied into the lambda, but the host is captured by reference, so the host
    // must outlive the button. With the button as context, the connection goes when the button is
    // destroyed.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&host, steps] { handOver(host, steps); });
}

void connectHandOver(ClickableLabel *area, WindowHost &host, const HandOver &steps)
{
    QObject::connect(area, &ClickableLabel::clicked, area,
                     [&host, steps] { handOver(host, steps); });
}

HandOverButton backToMenuButton(const QString &window, const QString &name, const TwipsRect &place)
{
    return {name,
            QStringLiteral("返回"),
            place,
            0x000080FF,
            0,
            {{HandOverStep::Show, QStringLiteral("Form59")},
             {HandOverStep::Hide, window},
             {HandOverStep::Unload, window}}};
}

void addHandOverButtons(QWidget *parent, WindowHost &host, const QList<HandOverButton> &buttons)
{
    for (const HandOverButton &entry : buttons) {
        std::optional<QFont> font;
        // Only a positive size sets a font; 0 or less leaves the parent's font in place.
        if (entry.kaiPoints > 0)
            font = face(QStringLiteral("楷体_GB2312"), entry.kaiPoints);
        auto *button =
            addButton(parent, entry.name, entry.caption, entry.place, entry.backColor, font);
        connectHandOver(button, host, entry.steps);
    }
}

} // namespace Trainer
