#pragma once

#include "app/program.h"

#include <QApplication>
#include <QTest>

// QTEST_MAIN with the application prepared as the program prepares it (fonts, style, texts).
#define TRAINER_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication application(argc, argv);                                                      \
        Trainer::prepareApplication(application);                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
