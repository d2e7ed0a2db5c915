#pragma once

#include <QString>

namespace Trainer {

// The addresses the shell's links open, fixed when the program is built. They are reserved
// example domains: the program advertises no real site.
inline const QString HomePageAddress = QStringLiteral("https://www.example.com/");
inline const QString ContactMailAddress = QStringLiteral("service@example.com");
inline const QString ShopPageAddress = QStringLiteral("https://shop.example.com/");

} // namespace Trainer
