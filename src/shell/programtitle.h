#pragma once

#include <QString>

namespace Trainer {

// The caption of the start window and the main menu, which is also the program's title.
inline const QString ProgramTitle =
    QStringLiteral("全国专业技术人员计算机应用能力考试_PowerPoint 2003 中文演示文稿");

} // namespace Trainer
