#pragma once

class QWidget;

namespace Trainer {

// The keyboard of a window as on the desktop these windows were drawn for. Tab goes through the
// controls a user can work with in reading order, row by row from the top and left to right in a
// row; pictures, labels, click areas and drawn lines take no focus. The window opens with the
// focus on its start control: the control it gave the focus while it was built, otherwise the
// first in reading order.
void arrangeKeyboard(QWidget *window);

} // namespace Trainer
