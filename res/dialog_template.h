#pragma once
// Dialog templates as plain data: the window, then its controls in creation
// order (which is also the tab order), positions and sizes in dialog units.

#include <span>

// Commands every dialog understands, and the id of controls nobody looks up.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_STATIC = -1;

enum class ControlKind { ListView, PushButton, StaticFrame, StaticText, StaticIcon, Edit, Trackbar };

// Style bits. Each names one property of the window or control it is set on;
// the dialog builder gives them the closest look and behaviour it has.
namespace style {
// Windows of any kind.
inline constexpr unsigned kBorder = 1u << 1;
inline constexpr unsigned kClientEdge = 1u << 2;  // sunken client edge
inline constexpr unsigned kTabStop = 1u << 3;
inline constexpr unsigned kGroup = 1u << 4;  // starts a group of controls
// Dialogs; controls are always visible.
inline constexpr unsigned kVisible = 1u << 0;
inline constexpr unsigned kPopup = 1u << 5;
inline constexpr unsigned kCaption = 1u << 6;
inline constexpr unsigned kSystemMenu = 1u << 7;
inline constexpr unsigned kSizingBorder = 1u << 8;
inline constexpr unsigned kMinimizeBox = 1u << 9;
inline constexpr unsigned kMaximizeBox = 1u << 10;
inline constexpr unsigned kAppWindow = 1u << 11;  // has its own task-bar entry
inline constexpr unsigned kModalFrame = 1u << 12;
// List views.
inline constexpr unsigned kReportView = 1u << 13;
inline constexpr unsigned kSingleSelection = 1u << 14;
inline constexpr unsigned kShowSelectionAlways = 1u << 15;  // also without focus
inline constexpr unsigned kNoColumnHeader = 1u << 16;
// Push buttons.
inline constexpr unsigned kDefaultButton = 1u << 17;
// Static controls and edits.
inline constexpr unsigned kBlackFrame = 1u << 18;
inline constexpr unsigned kSunken = 1u << 19;
inline constexpr unsigned kCentred = 1u << 20;
inline constexpr unsigned kNoPrefix = 1u << 21;  // '&' is shown, not a mnemonic
inline constexpr unsigned kReadOnly = 1u << 22;
inline constexpr unsigned kAutoHorizontalScroll = 1u << 23;
inline constexpr unsigned kWordBreak = 1u << 27;  // static text wrapped at word breaks
// Shown as written in every language: a name and a version.
inline constexpr unsigned kVerbatim = 1u << 28;
// Trackbars.
inline constexpr unsigned kHorizontal = 1u << 24;
inline constexpr unsigned kNoTicks = 1u << 25;
inline constexpr unsigned kThumbBothWays = 1u << 26;
}  // namespace style

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;  // "" for none
    int x;
    int y;
    int cx;
    int cy;
    unsigned styles;
    int image = 0;  // the icon an icon control shows
};

struct DialogTemplate {
    int id;
    const char* caption;
    const char* fontFace;
    int fontPoints;
    int cx;  // client size
    int cy;
    unsigned styles;
    std::span<const ControlTemplate> controls;
};

// The template with the given id, null if there is none.
const DialogTemplate* FindDialogTemplate(int id);
