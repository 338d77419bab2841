#pragma once
// The keys of the main window for a teacher at a projector: F5 starts, F10
// steps, Shift+F10 goes back; a presenter remote's Page Down and Page Up (or
// Right and Left) step and go back too, except on the slider and the
// listing, which keep them outside presenter mode. Enter and Escape ask to
// close the window.

#include "platform/dialog.h"

enum class KeyAction { None, Start, Step, Back, Close };

KeyAction WindowKeyAction(const KeyMessage& message, bool presenterMode);

// The tooltips of Start and Step.
inline constexpr char kStartKeysHint[] =
    "Einen Lauf starten (F5)\n"
    "Alle Tasten: F1\n"
    "Pr\u00e4sentationsmodus: F11";
inline constexpr char kStepKeysHint[] =
    "N\u00e4chster Schritt (F10, Bild ab oder Pfeil rechts)\n"
    "Zur\u00fcck durch den Lauf: Umschalt+F10, Bild auf oder Pfeil links\n"
    "Im Pr\u00e4sentationsmodus (F11) auch auf Regler und Listing; Pause h\u00e4lt an\n"
    "Alle Tasten: F1";
