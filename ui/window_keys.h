#pragma once
// The keys of the main window for a teacher at a projector: F5 starts, F10
// steps, Shift+F10 goes back, F6 and F7 step over and out of a call, F2
// shows and hides the call view; a presenter remote's Page Down and Page Up (or
// Right and Left) step and go back too, except on the sliders and the
// listing, which keep them outside presenter mode, as they keep Home and End
// always. Home, End and Ctrl+G move through the run; F9, F8, Ctrl+F10 and
// Pause stop and go on; Ctrl+E exports. Enter and Escape ask to close the window; in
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
    Export,
};

KeyAction WindowKeyAction(const KeyMessage& message, bool presenterMode);

