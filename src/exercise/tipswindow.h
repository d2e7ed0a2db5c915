#pragma once

#include "platform/controls.h"
#include "platform/hostedwindow.h"

#include <QPoint>
#include <QSize>
#include <QStringList>

#include <optional>

namespace Trainer {

class LockedTextBox;

// What sets one tips window apart from the other.
struct TipsWindowMode
{
    QString name;
    Border border;
    bool taskbarEntry;
    std::optional<QPoint> place; // none: where the window system puts a new window
    QSize size;                  // client size in twips
    QStringList tips;            // in the order shown
};

// "操作提示": fixed tips on using a question window, one text box filling the window.
class TipsWindow : public HostedWindow
{
    Q_OBJECT

public:
    TipsWindow(WindowHost &host, const TipsWindowMode &mode);

    static const QList<TipsWindowMode> &modes();

    void load() override;

private:
    const TipsWindowMode &m_mode;
    LockedTextBox *m_text = nullptr;
};

} // namespace Trainer
