#include "lockedtextbox.h"

#include <QTextBlockFormat>
#include <QTextCursor>

namespace Trainer {

namespace {

// The text starts this close to the box's border, as in the boxes the places were made for; a
// wider margin would cost the question box its fourth line.
constexpr qreal TextMargin = 2;

// The Song face's own line is its pixel size, and its brackets and quotation marks fill it
// from the top row to the bottom one: one row more keeps lines apart.
qreal rowsAdded(LockedTextBox::LineSpacing spacing)
{
    return spacing == LockedTextBox::LineSpacing::FreeRow ? 1 : 0;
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
    // takes the line spacing of the first block and is laid out once. CR LF is one break.
    QTextBlockFormat lines;
    lines.setLineHeight(rowsAdded(m_spacing), QTextBlockFormat::LineDistanceHeight);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(lines);
    cursor.insertText(value);
    cursor.endEditBlock();
    moveCursor(QTextCursor::Start);
}

} // namespace Trainer
