#include "links.h"

#include "addresses.h"

#include "platform/clickablelabel.h"
#include "platform/desktop.h"
#include "platform/fonts.h"

#include <QFontMetricsF>
#include <QUrl>

#include <cmath>

namespace Trainer {

void openWebLink(Desktop &desktop)
{
    desktop.openWithShell(QUrl(HomePageAddress));
}

void openMailLink(Desktop &desktop)
{
    desktop.openWithShell(QUrl(QStringLiteral("mailto:") + ContactMailAddress));
}

void openShopPage(Desktop &desktop)
{
    desktop.openInNewBrowserWindow(QUrl(ShopPageAddress));
}

QString webLinkCaption()
{
    return QStringLiteral("岚禾川网址：") + QUrl(HomePageAddress).host();
}

QString mailLinkCaption()
{
    return QStringLiteral("联系邮箱：") + ContactMailAddress;
}

ClickableLabel *addLinkLabel(QWidget *parent, const QString &name, const QString &caption,
                             const TwipsRect &place, const LabelLook &look)
{
    auto *label = addClickableLabel(parent, name, caption, place, look, Qt::PointingHandCursor);
    label->setWordWrap(false);
    // The addresses are longer than the ones these places were made for: the characters move
    // closer together, each keeping its shape (a bitmap has no narrower form), until the last
    // one, and the underline with it, ends before the label's last pixel column. The control
    // beside the label covers that column; a bitmap character leaves it free by itself, but a
    // smooth outline fills its character's width to the end.
    const qreal room = label->contentsRect().width() - 1;
    const qreal needed = QFontMetricsF(label->font()).horizontalAdvance(caption);
    if (needed > room && caption.size() > 1) {
        QFont closer = label->font();
        // In whole 64ths of a pixel, the unit Qt keeps it in, rounded to the closer side. The
        // spacing after the last character moves nothing.
        const qreal spacing = std::floor(64 * (room - needed) / (caption.size() - 1)) / 64;
        closer.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        label->setFont(closer);
    }
    return label;
}

void addLinkLabels(QWidget *window, Desktop &desktop, const LinkLabelPair &labels)
{
    const LabelLook look{.backColor = labels.backColor,
                         .foreColor = labels.foreColor,
                         .font = face(QStringLiteral("宋体"), 9, false, true)};
    auto *web = addLinkLabel(window, labels.webName, webLinkCaption(), labels.webPlace, look);
    QObject::connect(web, &ClickableLabel::clicked, window, [&desktop] { openWebLink(desktop); });
    auto *mail = addLinkLabel(window, labels.mailName, mailLinkCaption(), labels.mailPlace, look);
    QObject::connect(mail, &ClickableLabel::clicked, window, [&desktop] { openMailLink(desktop); });
}

} // namespace Trainer
