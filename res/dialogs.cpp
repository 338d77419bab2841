#include "res/dialog_template.h"

#include <array>

#include "res/resource.h"

namespace {

using namespace style;

constexpr unsigned kWatchField = kReadOnly | kCentred | kAutoHorizontalScroll | kBorder | kTabStop;
constexpr unsigned kWatchLabel = kCentred | kGroup;
constexpr unsigned kPanelFrame = kBlackFrame | kSunken | kClientEdge;

constexpr std::array kLabyrinthControls = {
    ControlTemplate{IDC_SOURCE_LIST, ControlKind::ListView, "List1", 255, 7, 300, 396,
                    kReportView | kSingleSelection | kShowSelectionAlways | kNoColumnHeader |
                        kBorder | kClientEdge},
    ControlTemplate{IDC_START, ControlKind::PushButton, "Start", 450, 406, 50, 14, kTabStop},
    ControlTemplate{IDC_STEP, ControlKind::PushButton, "Step", 505, 406, 50, 14, kTabStop},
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

constexpr std::array kAboutControls = {
    ControlTemplate{IDC_STATIC, ControlKind::StaticIcon, "", 11, 17, 20, 20, 0, IDR_MAINFRAME},
    ControlTemplate{IDC_STATIC, ControlKind::StaticText, "Labyrinth Version " LABYRINTH_VERSION, 40, 10, 119, 8, kNoPrefix},
    ControlTemplate{IDC_STATIC, ControlKind::StaticText, "Labyrinth-Lehrbeispiel", 40, 25, 119, 8, 0},
    ControlTemplate{IDOK, ControlKind::PushButton, "OK", 178, 7, 50, 14, kDefaultButton | kTabStop},
};

// Keys on the left, what they do on the right, line by line.
constexpr char kHelpKeys[] =
    "F5\n"
    "F10, Bild ab, Pfeil rechts\n"
    "Umschalt+F10, Bild auf, Pfeil links\n"
    "Pos1, Ende\n"
    "Strg+G\n"
    "F9, Doppelklick auf eine Zeile\n"
    "F8\n"
    "Strg+F10\n"
    "Pause\n"
    "Strg+F9, Strg+Umschalt+F9\n"
    "F6, F7\n"
    "F2\n"
    "Strg+Plus, Strg+Minus, Strg+0\n"
    "\n"
    "F11; Esc\n"
    "Ziffern, Leertaste, R\u00fccktaste\n"
    "Eingabetaste, Esc\n"
    "Alt+Leertaste, Alt+F4\n"
    "F1";
constexpr char kHelpActions[] =
    "Lauf starten\n"
    "n\u00e4chster Schritt; im R\u00fcckblick vorw\u00e4rts\n"
    "zur\u00fcck durch den Lauf (R\u00fcckblick)\n"
    "erster Schritt; letzter (im Lauf der wartende)\n"
    "zu einem Schritt gehen\n"
    "Haltepunkt in der Zeile setzen oder l\u00f6schen\n"
    "weiter bis zum n\u00e4chsten Haltepunkt\n"
    "weiter bis zu der Zeile des Listings\n"
    "den laufenden Lauf anhalten\n"
    "n\u00e4chster, voriger Schritt dieser Zeile\n"
    "\u00fcber einen Aufruf hinweg, aus ihm heraus\n"
    "Aufrufe zeigen oder verbergen\n"
    "Listing gr\u00f6\u00dfer, kleiner, 100 % (auch Strg+Mausrad);\n"
    "im Pr\u00e4sentationsmodus das ganze Fenster\n"
    "Pr\u00e4sentationsmodus ein und aus; Esc: aus\n"
    "Start und Ziel eingeben, wenn das Programm fragt\n"
    "schlie\u00dfen ohne Lauf, R\u00fcckblick und Pr\u00e4sentationsmodus\n"
    "Systemmen\u00fc, Programm beenden\n"
    "diese Hilfe schlie\u00dfen";

constexpr std::array kHelpControls = {
    ControlTemplate{IDC_STATIC, ControlKind::StaticText, kHelpKeys, 7, 7, 125, 166, kNoPrefix},
    ControlTemplate{IDC_STATIC, ControlKind::StaticText, kHelpActions, 135, 7, 185, 166, kNoPrefix},
};

constexpr std::array kDialogs = {
    DialogTemplate{IDD_LABYRINTH_DIALOG, "Vorlo", "MS Sans Serif", 8, 562, 425,
                   kPopup | kVisible | kCaption | kSystemMenu | kSizingBorder | kMinimizeBox |
                       kMaximizeBox | kAppWindow,
                   kLabyrinthControls},
    DialogTemplate{IDD_ABOUTBOX, "Info über Labyrinth", "MS Sans Serif", 8, 235, 55,
                   kModalFrame | kCaption | kSystemMenu, kAboutControls},
    DialogTemplate{IDD_HELP, "Tasten", "MS Sans Serif", 8, 327, 180, kModalFrame | kCaption | kSystemMenu,
                   kHelpControls},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate& dialog : kDialogs)
        if (dialog.id == id) return &dialog;
    return nullptr;
}
