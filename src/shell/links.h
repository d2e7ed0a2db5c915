#pragma once

#include "platform/controls.h"

#include <QString>

namespace Trainer {

class ClickableLabel;
class Desktop;

// The link operations of the shell windows. What the desktop makes of them is not examined.
void openWebLink(Desktop &desktop);
void openMailLink(Desktop &desktop);
// Every call opens one more browser window on the shop's page.
void openShopPage(Desktop &desktop);

// "岚禾川网址：" with the home page's host, and "联系邮箱：" with the mail address.
QString webLinkCaption();
QString mailLinkCaption();

// A label that reads as a link: one line, hand cursor. A caption a little wider than the label
// is drawn condensed just enough to fit, so that no character is cut off.
ClickableLabel *addLinkLabel(QWidget *parent, const QString &name, const QString &caption,
                             const TwipsRect &place, const LabelLook &look);

// The web and mail link labels of the start window and the main menu, which differ only in
// names, places and colours; each opens its link when clicked.
struct LinkLabelPair
{
    QString webName;
    TwipsRect webPlace;
    QString mailName;
    TwipsRect mailPlace;
    quint32 backColor;
    quint32 foreColor;
};
void addLinkLabels(QWidget *window, Desktop &desktop, const LinkLabelPair &labels);

} // namespace Trainer
