#include "analysiswindow.h"

#include "numbergrid.h"

#include "common/constants.h"
#include "common/exercisestate.h"
#include "common/numberlabels.h"
#include "common/questionstatus.h"
#include "platform/controls.h"
#include "platform/handover.h"
#include "platform/lockedtextbox.h"
#include "platform/nocopymenu.h"
#include "platform/windowhost.h"

#include <QGroupBox>
#include <QPushButton>

namespace Trainer {

AnalysisWindow::AnalysisWindow(WindowHost &host, const TrainerContext &context)
    : HostedWindow(host, QStringLiteral("Form52")), m_context(context)
{
    setupWindow(this, QStringLiteral("试题分析"), {5040, 5430, 5385, 3945}, Border::FixedSingle);
    // A little larger than the window's inside; its top edge lies above it.
    auto *frame = addFrame(this, QStringLiteral("Frame1"), {}, {0, -120, 5415, 4095});

    m_text = addLockedTextBox(frame, QStringLiteral("Text1"), {120, 240, 5175, 1455}, true);
    new NoCopyMenu(m_text, QStringLiteral("内容不可复制或更改"));

    auto *grid = new NumberGrid(SetSize, frame);
    grid->setGeometry(TwipsRect{120, 1680, 5175, 1815}.pixels());
    connect(grid, &NumberGrid::numberClicked, this, &AnalysisWindow::numberClicked);

    auto *quit = addButton(frame, QStringLiteral("Command5"), QStringLiteral("退出"),
                           {2280, 3600, 975, 375}, 0x000080FF);
    connectHandOver(quit, host,
                    {{HandOverStep::Hide, objectName()}, {HandOverStep::Show, "Form44"}});
}

QString AnalysisWindow::legend()
{
    return QStringLiteral("说明：绿色题号为浏览或已做试题，红色题号为标识试题，灰色题号为未做试题。"
                          "\r\n"
                          "单击试题题号可直接在文本框中显示对应试题内容及其操作步骤。");
}

QString AnalysisWindow::analysisText(const QString &question, const QString &steps)
{
    return question + QStringLiteral("\r\n操作步骤：\r\n") + steps;
}

void AnalysisWindow::load()
{
    m_text->setValue(legend());
}

void AnalysisWindow::numberClicked(int number)
{
    const ExerciseState &state = m_context.state;
    m_text->setValue(analysisText(state.questionText.at(number), state.solutionSteps.at(number)));
    setStatus(findChild<QLabel *>(numberLabelName(number)), QuestionStatus::Viewed);
    m_context.state.currentQuestion = qint16(number);
}

} // namespace Trainer
