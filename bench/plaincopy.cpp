/*
 * Turns a live window into a flat list of parts and rebuilds from it a window of plain Qt widgets
 * with the same flags, geometry, texts, fonts, palettes and dynamic properties. The constructor
 * stores the window itself first, with parent -1. takeDown then walks the children depth-first,
 * appending each part before its own children, so a part's parent index always points at an
 * earlier entry. build replays the list in that order, so each holder exists before anything is
 * placed in it. SVG pictures and icons become pixmaps drawn once at take-down, and text boxes
 * become CopiedTextBox, which reapplies a recorded TextLook.
 */
#include "plaincopy.h"

#include "platform/svgpicture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

// Only the first block's format is kept; showText gives it to the whole text it puts in.
TextLook TextLook::of(const QTextEdit *box)
{
    const QTextDocument *document = box->document();
    return {.frame = document->rootFrame()->frameFormat(),
            .block = document->firstBlock().blockFormat(),
            .option = document->defaultTextOption(),
            .vertical = box->verticalScrollBarPolicy(),
            .horizontal = box->horizontalScrollBarPolicy(),
            .wrap = box->lineWrapMode(),
            .interaction = box->textInteractionFlags(),
            .richText = box->acceptRichText(),
            .undo = document->isUndoRedoEnabled()};
}

namespace {

// The picture as Qt draws an SVG, at the control's size and pixel ratio: made once, when the
// window is taken down, and painted from then on.
QPixmap drawnOnce(const QString &resource, const QWidget *control)
{
    // The pixmap is sized in device pixels and tagged with the ratio, so a 40x20 control at ratio
    // 2 gets an 80x40 image that still paints over 40x20 logical pixels.
    const qreal ratio = control->devicePixelRatioF();
    QPixmap image(control->size() * ratio);
    image.setDevicePixelRatio(ratio);
    // Parts of the control the SVG leaves unpainted stay see-through instead of showing
    // uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(resource).render(&painter, QRectF(control->rect()));
    return image;
}

} // namespace

QIcon iconMadeOnce(const QIcon &icon)
{
    // Each size the icon lists is drawn once at ratio 1.0 into a fixed pixmap, so later uses paint
    // a stored image; an icon that lists no sizes gives an empty copy.
    QIcon copy;
    for (const QSize &size : icon.availableSizes())
        copy.addPixmap(icon.pixmap(size, 1.0));
    return copy;
}

CopiedTextBox::CopiedTextBox(const TextLook &look, QWidget *parent)
    : QTextEdit(parent), m_look(look)
{
    setReadOnly(true);
    setAcceptRichText(look.richText);
    setTextInteractionFlags(look.interaction);
    setVerticalScrollBarPolicy(look.vertical);
    setHorizontalScrollBarPolicy(look.horizontal);
    setLineWrapMode(look.wrap);
    document()->setUndoRedoEnabled(look.undo);
    document()->setDefaultTextOption(look.option);
    document()->rootFrame()->setFrameFormat(look.frame);
}

void CopiedTextBox::showText(const QString &text)
{
    // One edit, so the document is laid out once, at its end; the view then goes to the top.
    QTextCursor edit(document());
    edit.beginEditBlock();
    edit.select(QTextCursor::Document);
    edit.removeSelectedText();
    // After the removal one empty block is left; it takes the recorded block format before the
    // text goes in.
    edit.setBlockFormat(m_look.block);
    edit.insertText(text);
    edit.endEditBlock();
    moveCursor(QTextCursor::Start);
}

PlainCopy::PlainCopy(const QWidget *window)
    : m_flags(window->windowFlags()), m_title(window->windowTitle()),
      m_geometry(window->geometry()), m_fixedSize(window->minimumSize() == window->maximumSize())
{
    if (window->testAttribute(Qt::WA_SetWindowIcon))
        m_icon = iconMadeOnce(window->windowIcon());
    // Focus is kept by object name alone; build gives focus to each part with that name, so the
    // last match wins.
    if (const QWidget *focus = window->focusWidget())
        m_focus = focus->objectName();
    // build relies on this first part being the window: it is the only part with a negative
    // parent.
    m_parts.append(takeLook(window, -1));
    for (const QObject *child : window->children())
        if (auto *widget = qobject_cast<const QWidget *>(child); widget && !widget->isWindow())
            takeDown(widget, 0);
}

PlainCopy::Part PlainCopy::takeLook(const QWidget *widget, int parent)
{
    Part part{.parent = parent,
              .kind = Kind::Plain,
              .name = widget->objectName(),
              .geometry = widget->geometry(),
              .background = widget->backgroundRole(),
              .autoFill = widget->autoFillBackground()};
    if (widget->testAttribute(Qt::WA_SetFont))
        part.font = widget->font();
    if (widget->testAttribute(Qt::WA_SetPalette))
        part.palette = widget->palette();
    // Visibility is taken relative to the parent, so a child explicitly hidden inside a window
    // that is not yet shown is still recorded as hidden; the window itself has no parent and is
    // never marked hidden.
    part.hidden = widget->parentWidget() && !widget->isVisibleTo(widget->parentWidget());
    if (auto *frame = qobject_cast<const QFrame *>(widget)) {
        part.frameStyle = frame->frameStyle();
        part.lineWidth = frame->lineWidth();
    }
    for (const QByteArray &name : widget->dynamicPropertyNames())
        part.properties.append({name, widget->property(name)});
    return part;
}

void PlainCopy::takeDown(const QWidget *widget, int parent)
{
    Part part = takeLook(widget, parent);
    bool holdsOthers = false;
    // The order of tests matters: QTextEdit and QLabel are both QFrames, so the QFrame test has to
    // come after them or they would be copied as lines.
    if (auto *picture = qobject_cast<const Trainer::SvgPicture *>(widget)) {
        part.kind = Kind::Picture;
        part.picture = drawnOnce(picture->resource(), picture);
    } else if (auto *box = qobject_cast<const QTextEdit *>(widget)) {
        part.kind = Kind::TextBox;
        part.text = box->toPlainText();
        part.look = TextLook::of(box);
        // Only the menu's title and its first action's text are kept; build makes a one-action
        // menu from them.
        if (auto *menu = box->findChild<QMenu *>())
            part.items << menu->title() << menu->actions().first()->text();
    } else if (auto *combo = qobject_cast<const QComboBox *>(widget)) {
        part.kind = Kind::ComboBox;
        for (int i = 0; i < combo->count(); ++i)
            part.items << combo->itemText(i);
        part.text = combo->currentText();
    } else if (auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        part.kind = Kind::LineEdit;
        part.text = edit->text();
    } else if (auto *option = qobject_cast<const QRadioButton *>(widget)) {
        part.kind = Kind::Option;
        part.text = option->text();
    } else if (auto *button = qobject_cast<const QPushButton *>(widget)) {
        part.kind = Kind::Button;
        part.text = button->text();
    } else if (auto *label = qobject_cast<const QLabel *>(widget)) {
        part.kind = Kind::Label;
        part.text = label->text();
        part.wordWrap = label->wordWrap();
        part.alignment = label->alignment();
    } else if (auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        part.kind = Kind::Frame;
        part.text = frame->title();
        // Only group boxes and widgets of no known kind are walked into; the inner widgets of the
        // other kinds are made by their own Qt classes in build.
        holdsOthers = true;
    } else if (qobject_cast<const QFrame *>(widget)) {
        part.kind = Kind::Line;
    } else {
        holdsOthers = true;
    }
    m_parts.append(part);
    // The index is taken before recursing, so every child refers to this part even though deeper
    // parts are appended after it.
    const int index = int(m_parts.size()) - 1;
    if (holdsOthers)
        for (const QObject *child : widget->children())
            if (auto *inner = qobject_cast<const QWidget *>(child); inner && !inner->isWindow())
                takeDown(inner, index);
}

std::unique_ptr<QWidget> PlainCopy::build() const
{
    auto window = std::make_unique<QWidget>(nullptr, m_flags);
    window->setWindowTitle(m_title);
    if (m_icon)
        window->setWindowIcon(*m_icon);
    window->setGeometry(m_geometry);
    if (m_fixedSize)
        window->setFixedSize(m_geometry.size());

    QList<QWidget *> built;
    // Parts are built in list order, so an entry's index in built matches its index in m_parts.
    for (const Part &part : m_parts) {
        if (part.parent < 0) {
            built << window.get();
        } else {
            // parent is always an earlier index, so its holder has already been built.
            QWidget *holder = built.at(part.parent);
            QWidget *widget = nullptr;
            switch (part.kind) {
            case Kind::Plain:
                widget = new QWidget(holder);
                break;
            case Kind::Frame:
                widget = new QGroupBox(part.text, holder);
                break;
            case Kind::Button:
                widget = new QPushButton(part.text, holder);
                break;
            case Kind::Option:
                widget = new QRadioButton(part.text, holder);
                break;
            case Kind::Label: {
                auto *label = new QLabel(part.text, holder);
                label->setWordWrap(part.wordWrap);
                label->setAlignment(part.alignment);
                widget = label;
                break;
            }
            case Kind::Picture: {
                auto *label = new QLabel(holder);
                label->setPixmap(part.picture);
                widget = label;
                break;
            }
            case Kind::TextBox: {
                auto *box = new CopiedTextBox(*part.look, holder);
                box->showText(part.text);
                if (!part.items.isEmpty())
                    (new QMenu(part.items.first(), box))->addAction(part.items.last());
                widget = box;
                break;
            }
            case Kind::LineEdit:
                widget = new QLineEdit(part.text, holder);
                break;
            case Kind::ComboBox: {
                auto *combo = new QComboBox(holder);
                // Editable, so setCurrentText sets the shown text even when it is not among the
                // items.
                combo->setEditable(true);
                combo->addItems(part.items);
                combo->setCurrentText(part.text);
                widget = combo;
                break;
            }
            case Kind::Line:
                widget = new QFrame(holder);
                break;
            }
            widget->setGeometry(part.geometry);
            built << widget;
        }
        // From here on the window and the children get the same treatment.
        QWidget *widget = built.last();
        widget->setObjectName(part.name);
        if (part.font)
            widget->setFont(*part.font);
        if (part.palette)
            widget->setPalette(*part.palette);
        // The role is changed only when the new widget's default differs from the recorded one.
        if (widget->backgroundRole() != part.background)
            widget->setBackgroundRole(part.background);
        if (part.autoFill)
            widget->setAutoFillBackground(true);
        // Frame settings are applied only when the source was a QFrame and the rebuilt widget is
        // one as well.
        if (auto *frame = qobject_cast<QFrame *>(widget); frame && part.frameStyle) {
            frame->setFrameStyle(*part.frameStyle);
            frame->setLineWidth(part.lineWidth);
        }
        for (const auto &[name, value] : part.properties)
            widget->setProperty(name, value);
        // Hidden last, after its geometry and looks are set.
        if (part.hidden)
            widget->hide();
        if (!m_focus.isEmpty() && part.name == m_focus)
            widget->setFocus();
    }
    return window;
}
