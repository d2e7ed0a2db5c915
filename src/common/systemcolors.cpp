#include "systemcolors.h"

#include <iterator>

namespace Trainer {

namespace {

// The numbers of the system colours the palette uses.
enum SystemColorIndex : quint32
{
    Window = 0x05,
    WindowText = 0x08,
    Highlight = 0x0D,
    HighlightText = 0x0E,
    ButtonFace = 0x0F,
    ButtonShadow = 0x10,
    GreyText = 0x11,
    ButtonText = 0x12,
    ButtonHighlight = 0x14,
    DarkShadow = 0x15,
    ThreeDLight = 0x16,
    InfoText = 0x17,
    InfoBack = 0x18,
    HotTracking = 0x1A,
};

// The classic Windows ("Windows Standard") scheme, as 0xRRGGBB, indexed by the colour's number.
constexpr QRgb ClassicScheme[] = {
    0xD4D0C8, // 0x00 scroll bar
    0x3A6EA5, // 0x01 desktop
    0x0A246A, // 0x02 active caption
    0x808080, // 0x03 inactive caption
    0xD4D0C8, // 0x04 menu
    0xFFFFFF, // 0x05 window
    0x000000, // 0x06 window frame
    0x000000, // 0x07 menu text
    0x000000, // 0x08 window text
    0xFFFFFF, // 0x09 caption text
    0xD4D0C8, // 0x0A active border
    0xD4D0C8, // 0x0B inactive border
    0x808080, // 0x0C application workspace
    0x0A246A, // 0x0D highlight
    0xFFFFFF, // 0x0E highlight text
    0xD4D0C8, // 0x0F button face
    0x808080, // 0x10 button shadow
    0x808080, // 0x11 grey text
    0x000000, // 0x12 button text
    0xD4D0C8, // 0x13 inactive caption text
    0xFFFFFF, // 0x14 button highlight
    0x404040, // 0x15 dark shadow
    0xD4D0C8, // 0x16 light
    0x000000, // 0x17 info text
    0xFFFFE1, // 0x18 info back
    0xB5B5B5, // 0x19 alternate button face
    0x000080, // 0x1A hot tracking
    0xA6CAF0, // 0x1B gradient of the active caption
    0xC0C0C0, // 0x1C gradient of the inactive caption
    0x0A246A, // 0x1D menu highlight
    0xD4D0C8, // 0x1E menu bar
};

struct RoleColor
{
    QPalette::ColorRole role;
    SystemColorIndex color;
};

// Each role as Qt's classic Windows style reads it: a raised bevel is button highlight and dark
// shadow outside, face and button shadow inside. The scheme has no colour of its own for a
// visited link or alternate rows.
constexpr RoleColor Roles[] = {
    {QPalette::WindowText, WindowText}, {QPalette::Button, ButtonFace},
    {QPalette::Light, ButtonHighlight}, {QPalette::Midlight, ThreeDLight},
    {QPalette::Dark, ButtonShadow},     {QPalette::Mid, ButtonShadow},
    {QPalette::Text, WindowText},       {QPalette::BrightText, ButtonHighlight},
    {QPalette::ButtonText, ButtonText}, {QPalette::Base, Window},
    {QPalette::Window, ButtonFace},     {QPalette::Shadow, DarkShadow},
    {QPalette::Highlight, Highlight},   {QPalette::HighlightedText, HighlightText},
    {QPalette::Link, HotTracking},      {QPalette::LinkVisited, HotTracking},
    {QPalette::AlternateBase, Window},  {QPalette::ToolTipBase, InfoBack},
    {QPalette::ToolTipText, InfoText},  {QPalette::PlaceholderText, GreyText},
};
// Every role but NoRole: a role left out would come from the desktop's theme.
static_assert(std::size(Roles) == QPalette::NColorRoles - 1);

constexpr QPalette::ColorRole DisabledTexts[] = {QPalette::WindowText, QPalette::Text,
                                                 QPalette::ButtonText};

} // namespace

QColor systemColor(quint32 index)
{
    if (index >= std::size(ClassicScheme))
        return QColor(Qt::black);
    return QColor::fromRgb(ClassicScheme[index]);
}

QPalette systemPalette()
{
    QPalette palette;
    // Set in every group, so that each colour counts as the program's own: Qt then fills no
    // role from the platform theme, neither now nor when the desktop's scheme changes later.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (const RoleColor &each : Roles)
            palette.setColor(group, each.role, systemColor(each.color));
    for (const QPalette::ColorRole role : DisabledTexts)
        palette.setColor(QPalette::Disabled, role, systemColor(GreyText));
    return palette;
}

} // namespace Trainer
