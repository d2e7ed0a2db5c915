#pragma once

#include "platform/handover.h"
#include "platform/hostedwindow.h"

#include <QPoint>
#include <QSize>

namespace Trainer {

// What sets one login screen apart from the other.
struct LoginWindowMode
{
    QString name;
    QSize clientSize;     // twips, at the place both share
    QPoint labels;        // Label3; Label4 and Label5 follow one under the other
    HandOver login, exit; // the click areas over the picture's two buttons
};

// An imitation of the exam client's login: whatever is typed into its boxes, or nothing, the
// login area leads on.
class LoginWindow : public HostedWindow
{
    Q_OBJECT

public:
    LoginWindow(WindowHost &host, const LoginWindowMode &mode);

    static const QList<LoginWindowMode> &modes();
};

} // namespace Trainer
