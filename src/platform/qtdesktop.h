#pragma once

#include "desktop.h"

#include <QString>

#include <memory>

class QMessageBox;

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

    // The box showMessage shows, not yet shown: "确定" alone, centred and without an icon, in a
    // box wide enough for its title as far as the screen allows.
    std::unique_ptr<QMessageBox> messageBox(QWidget *parent, const QString &title,
                                            const QString &text) const;

private:
    QString m_programTitle;
};

} // namespace Trainer
