#include "core/window/SysColors.h"

#include "core/window/ColorScheme.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <iterator>

namespace {

struct SysRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop colour scheme is the application palette: each system colour index
// of the original window system takes the palette role that plays its part.
// Index 25 was never used and stays unknown.
bool RoleOfIndex(uint32_t index, SysRole& out) {
    using P = QPalette;
    static const SysRole kRoles[] = {
        {P::Active, P::Button},           // 0 scroll bar
        {P::Active, P::Dark},             // 1 desktop
        {P::Active, P::Highlight},        // 2 active caption
        {P::Inactive, P::Mid},            // 3 inactive caption
        {P::Active, P::Window},           // 4 menu
        {P::Active, P::Base},             // 5 window
        {P::Active, P::Shadow},           // 6 window frame
        {P::Active, P::WindowText},       // 7 menu text
        {P::Active, P::Text},             // 8 window text
        {P::Active, P::HighlightedText},  // 9 caption text
        {P::Active, P::Window},           // 10 active border
        {P::Inactive, P::Window},         // 11 inactive border
        {P::Active, P::Dark},             // 12 application workspace
        {P::Active, P::Highlight},        // 13 highlight
        {P::Active, P::HighlightedText},  // 14 highlight text
        {P::Active, P::Button},           // 15 button face
        {P::Active, P::Dark},             // 16 button shadow
        {P::Disabled, P::Text},           // 17 grey text
        {P::Active, P::ButtonText},       // 18 button text
        {P::Disabled, P::WindowText},     // 19 inactive caption text
        {P::Active, P::Light},            // 20 button highlight
        {P::Active, P::Shadow},           // 21 3D dark shadow
        {P::Active, P::Midlight},         // 22 3D light
        {P::Active, P::ToolTipText},      // 23 tooltip text
        {P::Active, P::ToolTipBase},      // 24 tooltip background
        {P::Active, P::NoRole},           // 25 unused
        {P::Active, P::Link},             // 26 hot-tracked item
        {P::Active, P::Highlight},        // 27 gradient of the active caption
        {P::Inactive, P::Mid},            // 28 gradient of the inactive caption
        {P::Active, P::Highlight},        // 29 menu highlight
        {P::Active, P::Window},           // 30 menu bar
    };
    if (index >= std::size(kRoles) || kRoles[index].role == P::NoRole) return false;
    out = kRoles[index];
    return true;
}

}  // namespace

int32_t GetRgbColor(int32_t colour) {
    const uint32_t c = uint32_t(colour);
    if (c <= 0xFFFFFFu) return colour;
    // Only 0x80000000 + a known index is a system colour; nothing else converts.
    if ((c & 0x7F000000u) != 0 || (c & 0x80000000u) == 0) return 0;
    SysRole r;
    if (!RoleOfIndex(c & 0xFFFFFFu, r)) return 0;
    // Without a window-system application there is no desktop scheme to read.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    const QColor q = QGuiApplication::palette().color(r.group, r.role);
    return RgbColor(q.red(), q.green(), q.blue());
}

int32_t MapSysColor(int32_t colour, bool buttonMode) {
    if ((uint32_t(colour) & 0xFF000000u) == 0) return colour;
    const int index = int(uint32_t(colour) & 0xFFu);
    if (buttonMode) {
        switch (index) {
            case 13: return SchemeColors()[clrTabButtons];
            case 15: return SchemeColors()[clrNormalButtons];
            default: return colour;
        }
    }
    switch (index) {
        case 5: return SchemeColors()[clrInputBack];
        case 8: return SchemeColors()[clrInputText];
        case 13: return SchemeColors()[clrTabBack];
        case 14: return SchemeColors()[clrTabText];
        case 15: return SchemeColors()[clrNormalBack];
        case 18: return SchemeColors()[clrNormalText];
        default: return colour;
    }
}
