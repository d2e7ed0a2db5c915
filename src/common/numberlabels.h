#pragma once

#include <QString>

namespace Trainer {

// The control name of number k's label, the same in every number panel and grid.
QString numberLabelName(int number);

} // namespace Trainer
