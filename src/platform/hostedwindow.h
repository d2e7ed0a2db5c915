#pragma once

#include <QWidget>

namespace Trainer {

class WindowHost;

// Base of every top-level window of the program. The host creates it, runs its load once and
// owns its lifetime; the window reaches other windows only through the host.
class HostedWindow : public QWidget
{
    Q_OBJECT

public:
    HostedWindow(WindowHost &host, const QString &name);

    // The window's load handler: runs once, right after creation, while the window is hidden.
    virtual void load() {}
    // Closing by the title-bar button unloads the window alone, unless it ends the program.
    virtual bool closeEndsProgram() const { return false; }

protected:
    WindowHost &host() const { return m_host; }
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    WindowHost &m_host;
};

} // namespace Trainer
