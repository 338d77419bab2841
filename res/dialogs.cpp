/*
 * Describes the main, about and help dialogs as constant tables and finds them by id. Each entry
 * of kDialogs refers to its control array by span, so the arrays stand before it and live as long
 * as the program. FindDialogTemplate hands out pointers into kDialogs, which callers read and do
 * not free. QT_TRANSLATE_NOOP only marks a text for the translation tools; the tables hold the
 * source strings.
 */
#include "res/dialog_template.h"

#include <QtGlobal>

#include <array>

#include "res/resource.h"

namespace {

using namespace style;

// Read-only but still a tab stop, so the keyboard can reach the values though it cannot change
// them.
constexpr unsigned kWatchField = kReadOnly | kCentred | kAutoHorizontalScroll | kBorder | kTabStop;
constexpr unsigned kWatchLabel = kCentred | kGroup;
constexpr unsigned kPanelFrame = kBlackFrame | kSunken | kClientEdge;

// Moving a line here changes the way Tab takes. The positions depend on one another: the list ends
// at 255 + 300 = 555 and the Step button at 505 + 50 = 555, both 7 units short of the dialog's
// width of 562. Each watch label has the x of its field, and the fields follow at steps of 34.
constexpr std::array kLabyrinthControls = {
    ControlTemplate{IDC_SOURCE_LIST, ControlKind::ListView, "List1", 255, 7, 300, 396,
                    kReportView | kSingleSelection | kShowSelectionAlways | kNoColumnHeader |
                        kBorder | kClientEdge},
    ControlTemplate{IDC_START, ControlKind::PushButton, QT_TRANSLATE_NOOP("Text", "Start"), 450, 406, 50, 14, kTabStop},
    ControlTemplate{IDC_STEP, ControlKind::PushButton, QT_TRANSLATE_NOOP("Text", "Step"), 505, 406, 50, 14, kTabStop},
    ControlTemplate{IDC_MAZE_FRAME, ControlKind::StaticFrame, "", 7, 7, 240, 243, kPanelFrame},
    ControlTemplate{IDC_EDIT_START_Z, ControlKind::Edit, "", 110, 284, 23, 12, kWatchField},
    ControlTemplate{IDC_EDIT_START_S, ControlKind::Edit, "", 144, 284, 23, 12, kWatchField},
    ControlTemplate{IDC_EDIT_ZIEL_Z, ControlKind::Edit, "", 178, 284, 23, 12, kWatchField},
    ControlTemplate{IDC_EDIT_ZIEL_S, ControlKind::Edit, "", 212, 284, 23, 12, kWatchField},
    ControlTemplate{IDC_LABEL_START_Z, ControlKind::StaticText, "start_z", 110, 270, 22, 8, kWatchLabel},
    ControlTemplate{IDC_LABEL_START_S, ControlKind::StaticText, "start_s", 144, 270, 22, 8, kWatchLabel},
    ControlTemplate{IDC_LABEL_ZIEL_S, ControlKind::StaticText, "ziel_s", 212, 270, 22, 8, kWatchLabel},
    ControlTemplate{IDC_LABEL_ZIEL_Z, ControlKind::StaticText, "ziel_z", 178, 270, 22, 8, kWatchLabel},
    ControlTemplate{IDC_SPEED, ControlKind::Trackbar, "Slider1", 339, 405, 100, 15,
                    kHorizontal | kNoTicks | kThumbBothWays | kTabStop},
    ControlTemplate{IDC_WATCH_FRAME, ControlKind::StaticFrame, "", 105, 360, 143, 43, kPanelFrame},
};

// Three controls share IDC_STATIC, so an id can single out only the OK button. The version line is
// joined from adjacent literals, which needs LABYRINTH_VERSION to be a string literal.
constexpr std::array kAboutControls = {
    ControlTemplate{IDC_STATIC, ControlKind::StaticIcon, "", 11, 17, 20, 20, 0, IDR_MAINFRAME},
    ControlTemplate{IDC_STATIC, ControlKind::StaticText, "Labyrinth Version " LABYRINTH_VERSION, 40, 10, 119, 8, kNoPrefix | kVerbatim},
    ControlTemplate{IDC_STATIC, ControlKind::StaticText, QT_TRANSLATE_NOOP("Text", "Labyrinth-Lehrbeispiel"), 40, 25, 119, 8, 0},
    ControlTemplate{IDOK, ControlKind::PushButton, QT_TRANSLATE_NOOP("Text", "OK"), 178, 7, 50, 14, kDefaultButton | kTabStop},
};

// Keys on the left, what they do on the right, line by line, and below them
// what the demonstrated program's German prompts mean: filled from the keys table.
constexpr std::array kHelpControls = {
    ControlTemplate{IDC_HELP_KEYS, ControlKind::StaticText, "", 7, 7, 125, 166, kNoPrefix},
    ControlTemplate{IDC_HELP_ACTIONS, ControlKind::StaticText, "", 135, 7, 238, 166, kNoPrefix},
    ControlTemplate{IDC_HELP_PROMPTS, ControlKind::StaticText, "", 7, 178, 366, 66, kNoPrefix | kWordBreak},
};

// A client size has to grow with its controls: the help actions end at 135 + 238 = 373, leaving 7
// of 380, the same margin as on the left.
constexpr std::array kDialogs = {
    DialogTemplate{IDD_LABYRINTH_DIALOG, "Vorlo", "MS Sans Serif", 8, 562, 425,
                   kPopup | kVisible | kCaption | kSystemMenu | kSizingBorder | kMinimizeBox |
                       kMaximizeBox | kAppWindow,
                   kLabyrinthControls},
    DialogTemplate{IDD_ABOUTBOX, QT_TRANSLATE_NOOP("Text", "Info über Labyrinth"), "MS Sans Serif", 8, 235, 55,
                   kModalFrame | kCaption | kSystemMenu, kAboutControls},
    DialogTemplate{IDD_HELP, QT_TRANSLATE_NOOP("Text", "Tasten"), "MS Sans Serif", 8, 380, 250, kModalFrame | kCaption | kSystemMenu,
                   kHelpControls},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    // The first match wins, so ids have to be distinct. The loop variable is a reference because
    // its address is returned; a copy would be gone by then.
    for (const DialogTemplate& dialog : kDialogs)
        if (dialog.id == id) return &dialog;
    return nullptr;
}
