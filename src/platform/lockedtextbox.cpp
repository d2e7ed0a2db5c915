#include "lockedtextbox.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace Trainer {

namespace {

// The text starts this close to the box's border, as in the boxes the places were made for; a
// wider margin would cost the question box its fourth line.
constexpr qreal TextMargin = 2;

// The Song face's own line is its pixel size, and its brackets and quotation marks fill it
// from the top row to the bottom one: one row more keeps lines apart.
constexpr qreal FreeRow = 1;

bool holdsOnlyBlanks(const QTextBlock &block)
{
    return block.text().trimmed().isEmpty();
}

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
}

void LockedTextBox::setValue(const QString &value)
{
    m_value = value;
    // Each line break makes a block in the format of the block it breaks, so the whole text
    // takes the line spacing of the first block. CR LF is one break. The edit block holds the
    // layout back until the text is complete, so it is laid out once.
    QTextBlockFormat lines;
    lines.setLineHeight(FreeRow, QTextBlockFormat::LineDistanceHeight);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(lines);
    cursor.insertText(value);
    if (m_gaps == Gaps::HalfLines) {
        QTextBlockFormat gap;
        gap.setLineHeight(QFontMetrics(font()).height() / 2, QTextBlockFormat::FixedHeight);
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            if (holdsOnlyBlanks(block))
                QTextCursor(block).setBlockFormat(gap);
    }
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

} // namespace Trainer
