#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// What the user waits for, read off the event loop: a window up and painted, the screen at rest.
// Both waits run the event loop until their condition holds, with a safety limit; neither
// sleeps.
class Screen : public QObject
{
public:
    Screen();

    // Runs the event loop until every update asked for so far has been painted and the window of
    // that name is exposed, so painted too: a window is painted as it is exposed. False after
    // the limit.
    bool waitForPainted(const QString &window);

    // Runs the event loop until every update asked for so far has been painted, every shown
    // top-level window is exposed and every hidden one is not, then deletes what was left for
    // deletion: what lies between two clicks. Without it a window system's answers to one step
    // (a map, an unmap, an expose) would reach into the next step's time. False after the limit.
    bool settle();

private:
    bool event(QEvent *event) override;
    // Runs the event loop until every event posted so far has been handled and done() holds.
    bool runEventLoopUntil(const std::function<bool()> &done);

    bool m_caughtUp = true;
    QTimer m_limit;
};
