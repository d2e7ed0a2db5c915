#include "lockedtextbox.h"

#include "fonts.h"

#include <QEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextFrame>

namespace Trainer {

namespace {

// The text starts this close to the box's border, as in the boxes the places were made for; a
// wider margin would cost the question box its fourth line. The first line's characters reach
// a little above its top, hence one more pixel there.
constexpr qreal TextMargin = 2;
constexpr qreal TopMargin = 3;

} // namespace

LockedTextBox::LockedTextBox(ScrollBar scrollBar, QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    document()->setUndoRedoEnabled(false);
    document()->setDocumentMargin(TextMargin);
    keepOriginalLines();
}

void LockedTextBox::setValue(const QString &value)
{
    m_value = value;
    QString shown = value;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    keepOriginalLines();
}

void LockedTextBox::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        keepOriginalLines();
}

void LockedTextBox::keepOriginalLines()
{
    QTextFrameFormat margins = document()->rootFrame()->frameFormat();
    margins.setTopMargin(TopMargin);
    document()->rootFrame()->setFrameFormat(margins);
    QTextBlockFormat lines;
    lines.setLineHeight(lineHeight(font()), QTextBlockFormat::FixedHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lines);
}

} // namespace Trainer
