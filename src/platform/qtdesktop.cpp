#include "qtdesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace Trainer {

void QtDesktop::makeTopMost(QWidget *window)
{
    // Set before the window is first shown, so the window manager gets it with the map request.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible)
        window->show();
}

void QtDesktop::openWithShell(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}

void QtDesktop::openInNewBrowserWindow(const QUrl &address)
{
    // Ask a browser we know for a new window; without one, hand the address to the desktop.
    static const char *const browsers[] = {"firefox", "chromium", "google-chrome"};
    for (const char *browser : browsers) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(browser));
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {QStringLiteral("--new-window"), address.toString()});
            return;
        }
    }
    QDesktopServices::openUrl(address);
}

void QtDesktop::showMessage(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon,
                    title.isEmpty() ? QGuiApplication::applicationDisplayName() : title, text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void QtDesktop::quit()
{
    QCoreApplication::exit(0);
}

} // namespace Trainer
