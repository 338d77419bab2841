#pragma once
// The keys of the main window for a teacher at a projector: F5 starts, F10
// steps, Shift+F10 goes back, F6 and F7 step over and out of a call, F2
// shows and hides the call view; a presenter remote's Page Down and Page Up (or
// Right and Left) step and go back too, except on the sliders and the
// listing, which keep them outside presenter mode, as they keep Home and End
// always. Home, End and Ctrl+G move through the run; F9, F8, Ctrl+F10 and
// Pause stop and go on. Enter and Escape ask to close the window; in
// presenter mode Escape leaves it instead.

#include "platform/dialog.h"

enum class KeyAction {
    None,
    Start,
    Step,
    Back,
    Close,
    LeavePresenterMode,
    First,  // the run's first trace point
    Last,  // the live one, or the run's last
    GoToStep,
    ToggleBreakpoint,  // on the listing row with the focus
    Continue,
    RunToCursor,
    Pause,
    NextOnRow,  // of the listing row with the focus, in the recorded run
    PreviousOnRow,
    StepOver,
    StepOut,
    CallView,
};

KeyAction WindowKeyAction(const KeyMessage& message, bool presenterMode);

// The tooltips of Start and Step.
inline constexpr char kStartKeysHint[] =
    "Einen Lauf starten (F5)\n"
    "Die Aufrufe in einem Fenster: F2\n"
    "Alle Tasten: F1\n"
    "Pr\u00e4sentationsmodus: F11";
inline constexpr char kStepKeysHint[] =
    "N\u00e4chster Schritt (F10, Bild ab oder Pfeil rechts)\n"
    "Zur\u00fcck durch den Lauf: Umschalt+F10, Bild auf oder Pfeil links\n"
    "Erster und letzter Schritt: Pos1, Ende; zu einem Schritt: Strg+G\n"
    "Haltepunkt in der Zeile des Listings: F9; weiter bis zum n\u00e4chsten: F8\n"
    "Bis zu dieser Zeile: Strg+F10; anhalten: Pause\n"
    "N\u00e4chster oder voriger Schritt dieser Zeile: Strg+F9, Strg+Umschalt+F9\n"
    "\u00dcber einen Aufruf: F6, aus ihm heraus: F7; die Aufrufe in einem Fenster: F2\n"
    "Im Pr\u00e4sentationsmodus (F11) auch auf Regler und Listing\n"
    "Alle Tasten: F1";
