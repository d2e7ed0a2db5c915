#pragma once

#include "platform/controls.h"

#include <QList>
#include <QString>

class QAbstractButton;

namespace Trainer {

class ClickableLabel;
class WindowHost;

// One step of a hand-over between windows, done through the host.
struct HandOverStep
{
    enum Kind
    {
        Show,
        Hide,
        Unload
    } kind;
    QString window;
};
using HandOver = QList<HandOverStep>;

// Does the steps in their order; nothing at all if a window to show is not part of the program.
void handOver(WindowHost &host, const HandOver &steps);

// Makes a click of the button, or of the click area, do the steps.
void connectHandOver(QAbstractButton *button, WindowHost &host, const HandOver &steps);
void connectHandOver(ClickableLabel *area, WindowHost &host, const HandOver &steps);

// A graphical-style button whose click hands over to other windows.
struct HandOverButton
{
    QString name;
    QString caption;
    TwipsRect place;
    quint32 backColor;
    qreal kaiPoints; // "楷体_GB2312" at this size; 0 keeps the window's font
    HandOver steps;
};
// The "返回" of a choice window: shows the main menu, then hides and unloads the window.
HandOverButton backToMenuButton(const QString &window, const QString &name, const TwipsRect &place);

// Adds the buttons in their order, each in front of those before it.
void addHandOverButtons(QWidget *parent, WindowHost &host, const QList<HandOverButton> &buttons);

} // namespace Trainer
