#pragma once

#include "platform/controls.h"
#include "platform/handover.h"
#include "platform/hostedwindow.h"

#include <QSize>

class QTimer;

namespace Trainer {

// What sets one loading screen apart from the other.
struct LoadingWindowMode
{
    QString name;
    QSize clientSize; // twips, at the place both share
    QString picture;
    QSize pictureSize; // twips
    bool choosesSetOne = false;
    HandOver afterDelay; // once the set is chosen and the timer stopped
};

// An imitation of the exam client's loading screen: it stays for the splash delay, then opens
// its question window and goes.
class LoadingWindow : public HostedWindow
{
    Q_OBJECT

public:
    LoadingWindow(WindowHost &host, const LoadingWindowMode &mode);

    static const QList<LoadingWindowMode> &modes();

    void load() override;

private:
    void tick();

    const LoadingWindowMode &m_mode;
    QTimer *m_timer;
};

} // namespace Trainer
