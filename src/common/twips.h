#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Trainer {

// Places and sizes are stored in twips: 15 twips to a logical pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;

constexpr int twips(int value)
{
    return (value >= 0 ? value + TwipsPerPixel / 2 : value - TwipsPerPixel / 2) / TwipsPerPixel;
}

inline QPoint twipsPoint(int x, int y)
{
    return {twips(x), twips(y)};
}
inline QSize twipsSize(int width, int height)
{
    return {twips(width), twips(height)};
}
inline QRect twipsRect(int x, int y, int width, int height)
{
    return {twipsPoint(x, y), twipsSize(width, height)};
}

} // namespace Trainer
