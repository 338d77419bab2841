#pragma once
// The keys of the main window for a teacher at a projector: F5 starts, F10
// steps, Shift+F10 goes back; a presenter remote's Page Down and Page Up (or
// Right and Left) step and go back too, except on the slider and the
// listing, which keep them, as they keep Home and End. Home, End and Ctrl+G
// move through the run; F9, F8, Ctrl+F10 and Pause stop and go on.

#include "platform/dialog.h"

enum class KeyAction {
    None,
    Start,
    Step,
    Back,
    First,  // the run's first trace point
    Last,  // the live one, or the run's last
    GoToStep,
    ToggleBreakpoint,  // on the listing row with the focus
    Continue,
    RunToCursor,
    Pause,
    NextOnRow,  // of the listing row with the focus, in the recorded run
    PreviousOnRow,
};

KeyAction WindowKeyAction(const KeyMessage& message);

// The tooltips of Start and Step.
inline constexpr char kStartKeysHint[] = "Start a run (F5)";
inline constexpr char kStepKeysHint[] =
    "Next step (F10, Page Down or Right)\nBack through the run: Shift+F10, Page Up or Left\n"
    "First and last step: Home, End; go to a step: Ctrl+G\n"
    "Breakpoint on the listing's row: F9; continue: F8; run to that row: Ctrl+F10; pause: Pause\n"
    "That row's next or previous step in the run: Ctrl+F9, Ctrl+Shift+F9";
