#pragma once

#include "platform/controls.h"

#include <QList>
#include <QObject>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

namespace Trainer {

class WindowHost;

// The place of the clock's status line: labels at one height, the 25 cells and their box.
struct StatusLineLayout
{
    int y;
    int remainingX, countX, minuteX, clockX;
    int firstCellX;
    TwipsEdges box;
};

// What sets the clock of one timed window apart from the other's.
struct ExamClockMode
{
    StatusLineLayout statusLine;
    QString timeOutTitle; // empty: the program's title
    QString afterTimeOut; // the window the time-out hands over to
};

// The exam clock of a timed question window: its status line, and the timer "Timer1" that
// takes one clock minute off every ClockTickMs, opens the alarm window at AlarmMinute and ends
// the exam at 0. It runs from the window's load until the window is unloaded, hidden or not.
class ExamClock : public QObject
{
    Q_OBJECT

public:
    // The status line goes into holder; the timer belongs to the window itself.
    ExamClock(WindowHost &host, QWidget *window, QWidget *holder, const ExamClockMode &mode);

    // The window's load: a full count, and the timer running.
    void start();

private:
    void buildStatusLine(QWidget *holder);
    void tick();
    void fillTimeBar(int minutes);
    void timeOut();

    WindowHost &m_host;
    QWidget *m_window;
    const ExamClockMode &m_mode;
    QTimer *m_timer = nullptr;
    QLabel *m_count = nullptr;
    QList<QWidget *> m_cells;
    qint16 m_remainingMinutes = 0;
};

} // namespace Trainer
