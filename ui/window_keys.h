#pragma once
// The keys of the main window for a teacher at a projector: F5 starts, F10
// steps, Shift+F10 goes back, F6 and F7 step over and out of a call, F2
// shows and hides the call view; a presenter remote's Page Down and Page Up (or
// Right and Left) step and go back too, except on the slider and the
// listing, which keep them.

#include "platform/dialog.h"

enum class KeyAction { None, Start, Step, Back, StepOver, StepOut, CallView };

KeyAction WindowKeyAction(const KeyMessage& message);

// The tooltips of Start and Step.
inline constexpr char kStartKeysHint[] = "Start a run (F5)"
    "\nStep over a call: F6, out of it: F7\nThe calls in a window of their own: F2";
inline constexpr char kStepKeysHint[] =
    "Next step (F10, Page Down or Right)\nBack through the run: Shift+F10, Page Up or Left"
    "\nStep over a call: F6, out of it: F7\nThe calls in a window of their own: F2";
