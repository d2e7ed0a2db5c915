#include "program.h"

#include "bank/contentparser.h"
#include "bank/questionbank.h"
#include "common/systemcolors.h"
#include "exercise/exercisewindows.h"
#include "platform/artwork.h"
#include "platform/classicstyle.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/translations.h"
#include "shell/overviewtexts.h"
#include "shell/shellwindows.h"

#include <QApplication>

#include <cstdio>

namespace Trainer {

void prepareApplication(QApplication &application)
{
    QApplication::setStyle(new ClassicStyle);
    // The colours of the desktop the windows were drawn for, not those of the user's scheme.
    QApplication::setPalette(systemPalette());
    installFonts();
    installChineseTranslations(application);
    QApplication::setWindowIcon(artworkIcon(QStringLiteral(":/assets/icon.svg")));
    // The program decides itself when it ends; hiding the last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::optional<QuestionBank> loadBank(Desktop &desktop, const QString &folder)
{
    try {
        // The overview texts too, so that no click later meets a broken one.
        overviewLines(OverviewText::ExamIntro);
        return QuestionBank::fromFolder(folder);
    } catch (const ContentError &error) {
        const QString message = QStringLiteral("题库内容有误，程序无法启动。\n") + error.message();
        std::fprintf(stderr, "%s\n", qPrintable(message));
        desktop.showMessage(nullptr, {}, message);
        return std::nullopt;
    }
}

Program::Program(Desktop &desktop, const QuestionBank &bank)
    : m_host(desktop), m_context{m_host, m_state, bank}
{
    registerExerciseWindows(m_host, m_context);
    registerShellWindows(m_host, m_context);
}

void Program::start()
{
    m_host.show(QStringLiteral("Form1"));
}

} // namespace Trainer
