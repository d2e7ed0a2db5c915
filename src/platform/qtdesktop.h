#pragma once

#include "desktop.h"

namespace Trainer {

class QtDesktop : public Desktop
{
public:
    void makeTopMost(QWidget *window) override;
    void openWithShell(const QUrl &address) override;
    void openInNewBrowserWindow(const QUrl &address) override;
    void showMessage(QWidget *parent, const QString &title, const QString &text) override;
    void quit() override;
};

} // namespace Trainer
