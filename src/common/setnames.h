#pragma once

#include <QString>
#include <QStringList>

namespace Trainer {

// "全真模拟第1套试题" ... "全真模拟第8套试题", in set order.
QStringList setNames();
QString setName(int set);

} // namespace Trainer
