#pragma once

#include "app/program.h"
#include "bank/questionbank.h"
#include "common/questionstatus.h"
#include "platform/controls.h"
#include "platform/lockedtextbox.h"
#include "platform/recordingdesktop.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QStringList>

#include <memory>

// What the demo shows in place of a question outside its five tasks.
inline const QString DemoLimitNotice =
    QStringLiteral("本模拟考试环境只提供了5道试题，只是为了让你熟悉一下真实的考试环境，"
                   "更多试题进入系统去练习！");

// One fresh run of the trainer for a test: its own desktop double, state and windows.
class TestRun
{
public:
    explicit TestRun(const Trainer::QuestionBank &bank = builtInBank());
    ~TestRun();

    static const Trainer::QuestionBank &builtInBank();
    // The number panel of a question window.
    static QString panelOf(const QString &window);

    Trainer::WindowHost &host() { return m_program->host(); }
    Trainer::ExerciseState &state() { return m_program->state(); }
    Trainer::RecordingDesktop &desktop() { return m_desktop; }

    // Starts the program as its main function does: the start window alone.
    void start() { m_program->start(); }

    // Opens a question window as its opener would; the key-point window on chapter 1.
    void openQuestionWindow(const QString &window);

    // Clicks a control as a user would: the window must be on screen.
    void click(const QString &window, const QString &control, int times = 1);
    void clickNumber(const QString &panel, int number);
    void rightPress(const QString &window, const QString &control);
    // One tick of a window's running timer, delivered as the event loop delivers it; the timer
    // must be running. No test waits for a timer's real interval.
    void fireTimer(const QString &window, const QString &timer = QStringLiteral("Timer1"));

    QString text(const QString &window, const QString &control = QStringLiteral("Text1"));
    QString caption(const QString &window, const QString &control);
    Trainer::QuestionStatus status(const QString &panel, int number);
    QLabel *numberLabel(const QString &panel, int number);
    QStringList shown() { return host().shownWindows(); }
    QStringList loaded() { return host().loadedWindows(); }
    qint16 current() { return state().currentQuestion; }
    // A window of fixed size at its place, with its caption and only a close button in its
    // title bar, not kept above other windows.
    void verifyFixedWindow(const QString &window, const QString &caption,
                           const Trainer::TwipsRect &clientArea);
    // Each load of a question window makes it top-most: their count tells whether one ran.
    qsizetype questionWindowLoads() { return desktop().callsOf(QStringLiteral("topmost")).size(); }
    // After a click that hands over to a window: that window alone is on screen, and the windows
    // left behind are unloaded.
    void verifyHandOverTo(const QString &window, const QStringList &leftBehind);
    QString questionText(int slot);
    QString solutionSteps(int slot);

    // Lets windows unloaded during the test go for good.
    static void flushDeletes();
    // What the event loop does once a handler has returned: the calls queued meanwhile run
    // (among them the host's look at an empty screen), then unloaded windows go.
    static void finishEvent();

private:
    Trainer::RecordingDesktop m_desktop;
    std::unique_ptr<Trainer::Program> m_program;
};

// Whether a picture draws an outline exactly along the edges of an area: the middle pixel of
// each edge is clearly darker than its neighbours just outside and just inside.
bool outlinesArea(const QImage &picture, const QRect &area);

// The installed faces that draw a text in a font, in lower case, each once, in order.
QStringList facesDrawing(const QFont &font, const QString &text);

// A bank whose sets and chapters are small made-up exercises, for sizes the real one lacks.
Trainer::QuestionBank fixtureBank(const QList<int> &chapterSizes);
Trainer::ExerciseList fixtureExercises(const QString &tag, int count);
