#pragma once

#include <QString>

namespace Trainer {

// What the demo shows in place of a question outside its five tasks.
inline QString demoLimitNotice()
{
    return QStringLiteral("本模拟考试环境只提供了5道试题，只是为了让你熟悉一下真实的考试环境，"
                          "更多试题进入系统去练习！");
}

} // namespace Trainer
