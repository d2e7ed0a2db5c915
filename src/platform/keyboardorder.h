#pragma once

class QWidget;

namespace Trainer {

// The keyboard of a window as on the desktop these windows were drawn for. Tab goes through the
// controls a user can work with in reading order, row by row from the top and left to right in a
// row; pictures, labels, click areas and drawn lines take no focus. Numbered controls go by their
// numbers instead, in the places of the reading order they hold between them. The window opens
// with the focus on its start control: the control it gave the focus while it was built,
// otherwise the first that Tab reaches.
void arrangeKeyboard(QWidget *window);

// Gives a control its number in a numbered set, such as the chapters of a menu numbered down its
// columns, before the window's keyboard is arranged.
void setTabNumber(QWidget *control, int number);

} // namespace Trainer
