/*
 * Sets a window's Tab order. Its focusable controls are sorted by place, top to bottom and then
 * left to right. Controls numbered by setTabNumber are then reordered among the slots they hold,
 * and the chain is set with setTabOrder. The first control gets focus if the window has none.
 */
#include "keyboardorder.h"

#include <QWidget>

#include <algorithm>

namespace Trainer {

namespace {

const char *const TabNumberProperty = "tabNumber";

bool takesTabFocus(const QWidget *widget)
{
    // A widget with a focus proxy passes its focus on, so it is not a stop of its own.
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// A part of a compound control (a combo box's text field, say) goes where its control goes.
bool isPartOfAControl(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *above = widget->parentWidget(); above && above != window;
         above = above->parentWidget())
        if (takesTabFocus(above))
            return true;
    return false;
}

QList<QWidget *> controlsInReadingOrder(QWidget *window)
{
    QList<QWidget *> controls;
    // findChildren searches recursively, so controls inside frames are found; separate top-level
    // windows are skipped.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isWindow() && takesTabFocus(widget) && !isPartOfAControl(widget, window))
            controls << widget;
    }
    const auto place = [window](const QWidget *control) {
        return control->mapTo(window, QPoint(0, 0));
    };
    // Comparing rows first puts a control at (x 10, y 5) before one at (x 0, y 20). The sort is
    // stable, so controls at the same place keep their findChildren order.
    std::stable_sort(controls.begin(), controls.end(), [&place](QWidget *a, QWidget *b) {
        const QPoint first = place(a);
        const QPoint second = place(b);
        return std::pair(first.y(), first.x()) < std::pair(second.y(), second.x());
    });
    return controls;
}

// The numbered controls in the order of their numbers, each in a place one of them held.
void followNumbers(QList<QWidget *> &controls)
{
    QList<qsizetype> places;
    QList<QWidget *> numbered;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (controls.at(i)->property(TabNumberProperty).isValid()) {
            places << i;
            numbered << controls.at(i);
        }
    }
    std::stable_sort(numbered.begin(), numbered.end(), [](QWidget *a, QWidget *b) {
        return a->property(TabNumberProperty).toInt() < b->property(TabNumberProperty).toInt();
    });
    // Example: numbered controls in slots 1 and 4, numbered 3 and 2, swap places; unnumbered
    // controls stay where they are.
    for (qsizetype i = 0; i < places.size(); ++i)
        controls[places.at(i)] = numbered.at(i);
}

} // namespace

void arrangeKeyboard(QWidget *window)
{
    QList<QWidget *> controls = controlsInReadingOrder(window);
    followNumbers(controls);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
    if (!window->focusWidget() && !controls.isEmpty())
        controls.first()->setFocus();
}

void setTabNumber(QWidget *control, int number)
{
    control->setProperty(TabNumberProperty, number);
}

} // namespace Trainer
