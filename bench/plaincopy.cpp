#include "plaincopy.h"

#include "platform/svgpicture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgWidget>
#include <QTextEdit>

PlainCopy::PlainCopy(const QWidget *window)
    : m_flags(window->windowFlags()), m_title(window->windowTitle()),
      m_geometry(window->geometry()), m_fixedSize(window->minimumSize() == window->maximumSize())
{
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
    return part;
}

void PlainCopy::takeDown(const QWidget *widget, int parent)
{
    Part part = takeLook(widget, parent);
    bool holdsOthers = false;
    if (auto *picture = qobject_cast<const Trainer::SvgPicture *>(widget)) {
        part.kind = Kind::Picture;
        part.text = picture->resource();
    } else if (auto *box = qobject_cast<const QTextEdit *>(widget)) {
        part.kind = Kind::TextBox;
        part.text = box->toPlainText();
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
        holdsOthers = true;
    } else if (qobject_cast<const QFrame *>(widget)) {
        part.kind = Kind::Line;
    } else {
        holdsOthers = true;
    }
    m_parts.append(part);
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
    window->setGeometry(m_geometry);
    if (m_fixedSize)
        window->setFixedSize(m_geometry.size());

    QList<QWidget *> built;
    for (const Part &part : m_parts) {
        if (part.parent < 0) {
            built << window.get();
        } else {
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
            case Kind::Picture:
                widget = new QSvgWidget(part.text, holder);
                break;
            case Kind::TextBox: {
                auto *box = new QTextEdit(holder);
                box->setReadOnly(true);
                box->setPlainText(part.text);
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
        QWidget *widget = built.last();
        widget->setObjectName(part.name);
        if (part.font)
            widget->setFont(*part.font);
        if (part.palette)
            widget->setPalette(*part.palette);
        if (widget->backgroundRole() != part.background)
            widget->setBackgroundRole(part.background);
        if (part.autoFill)
            widget->setAutoFillBackground(true);
    }
    return window;
}
