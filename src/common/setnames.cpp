#include "setnames.h"

#include "constants.h"

namespace Trainer {

QString setName(int set)
{
    return QStringLiteral("全真模拟第%1套试题").arg(set);
}

QStringList setNames()
{
    QStringList names;
    for (int set = 1; set <= SetCount; ++set)
        names << setName(set);
    return names;
}

} // namespace Trainer
