#pragma once

#include "desktop.h"

#include <QString>

namespace Trainer {

class QtDesktop : public Desktop
{
public:
    // The program's title stands in a message box that has no title of its own.
    explicit QtDesktop(const QString &programTitle = {});

    void makeTopMost(QWidget *window) override;
    void showEmptyTitle(QWidget *window) override;
    void openWithShell(const QUrl &address) override;
    void openInNewBrowserWindow(const QUrl &address) override;
    void showMessage(QWidget *parent, const QString &title, const QString &text) override;
    void quit() override;

private:
    QString m_programTitle;
};

} // namespace Trainer
