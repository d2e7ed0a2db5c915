#include "examclock.h"

#include "common/colors.h"
#include "common/constants.h"
#include "platform/fonts.h"
#include "platform/handover.h"
#include "platform/windowhost.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace Trainer {

namespace {

// One cell of the bar stands for two clock minutes.
constexpr int MinutesPerCell = 2;
constexpr int TimeBarCells = ExamMinutes / MinutesPerCell;

} // namespace

ExamClock::ExamClock(WindowHost &host, QWidget *window, QWidget *holder, const ExamClockMode &mode)
    : QObject(window), m_host(host), m_window(window), m_mode(mode)
{
    buildStatusLine(holder);
    m_timer = new QTimer(window);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(ClockTickMs);
    connect(m_timer, &QTimer::timeout, this, &ExamClock::tick);
}

void ExamClock::buildStatusLine(QWidget *holder)
{
    const StatusLineLayout &line = m_mode.statusLine;
    addLabel(holder, QStringLiteral("Label2"), QStringLiteral("剩余"),
             {line.remainingX, line.y, 375, 255});
    m_count = addLabel(
        holder, QStringLiteral("Label1"), QString::number(ExamMinutes),
        {line.countX, line.y, 345, 150},
        {.foreColor = 0x00FF0000, .font = face(QStringLiteral("宋体"), 9, true), .centred = true});
    // The label is two rows lower than a line of its face, whose digits fill ten rows from the
    // second: centred, the line starts a row above the label and the digits show whole.
    m_count->setAlignment(Qt::AlignCenter);
    addLabel(holder, QStringLiteral("Label4"), QStringLiteral("分"),
             {line.minuteX, line.y, 255, 255}, {.centred = true});
    addLabel(holder, QStringLiteral("Label5"), QStringLiteral("钟"),
             {line.clockX, line.y, 255, 255});
    for (int i = 0; i < TimeBarCells; ++i) {
        // A cell is only a coloured patch. Empty, it shows the desktop's window colour, the base
        // of its holder's palette.
        auto *cell = new QWidget(holder);
        cell->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        cell->setGeometry(TwipsRect{line.firstCellX + 120 * i, line.y, 90, 180}.pixels());
        cell->setBackgroundRole(QPalette::Base);
        cell->setAutoFillBackground(true);
        m_cells << cell;
    }
    addRectangleLines(holder, 1, line.box);
}

void ExamClock::start()
{
    m_remainingMinutes = ExamMinutes;
    m_timer->start();
}

void ExamClock::tick()
{
    const int minutes = --m_remainingMinutes;
    m_count->setText(QString::number(minutes));
    fillTimeBar(minutes);
    // Exact counts: a tick that comes while the time-out's box is open goes below 0 and
    // changes nothing but the count.
    if (minutes == AlarmMinute)
        m_host.show(QStringLiteral("Form17"));
    else if (minutes == 0)
        timeOut();
}

void ExamClock::fillTimeBar(int minutes)
{
    const int used = ExamMinutes - minutes;
    if (used >= MinutesPerCell && used <= ExamMinutes && used % MinutesPerCell == 0)
        setBackColor(m_cells.at(used / MinutesPerCell - 1), storedColor(TimeBarColor));
}

void ExamClock::timeOut()
{
    const QString window = m_window->objectName();
    const QPointer<ExamClock> alive(this);
    m_host.showMessage(m_window, m_mode.timeOutTitle, QStringLiteral("时间已到，考试结束！"));
    if (!alive)
        return;
    handOver(m_host, {{HandOverStep::Hide, window},
                      {HandOverStep::Unload, window},
                      {HandOverStep::Show, m_mode.afterTimeOut}});
}

} // namespace Trainer
