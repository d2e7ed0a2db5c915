#pragma once

class QCoreApplication;

namespace Trainer {

// Loads Qt's own Simplified Chinese texts, so standard buttons and menus read as on a Chinese
// desktop ("确定", "复制", "全选"). Missing translations leave the English texts.
void installChineseTranslations(QCoreApplication &application);

} // namespace Trainer
