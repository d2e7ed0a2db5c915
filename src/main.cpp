#include "app/program.h"
#include "bank/questionbank.h"
#include "platform/qtdesktop.h"
#include "shell/programtitle.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Trainer::prepareApplication(application);

    Trainer::QtDesktop desktop(Trainer::ProgramTitle);
    const std::optional<Trainer::QuestionBank> bank = Trainer::loadBank(desktop);
    if (!bank)
        return EXIT_FAILURE;

    Trainer::Program program(desktop, *bank);
    program.start();
    return application.exec();
}
