/*
 * Turns one key press into an action from the key, its modifiers, the focused control and
 * presenter mode, and keeps no state between calls. Anything with Alt is dropped first, then Ctrl
 * combinations go to their own table. F10 is settled with or without Shift, and what is left
 * without a modifier goes to the plain keys.
 */
#include "ui/window_keys.h"

#include "res/resource.h"

namespace {

bool KeepsPagingKeys(int focusId) {
    return focusId == IDC_SPEED || focusId == IDC_POSITION_BAR || focusId == IDC_SOURCE_LIST;
}

KeyAction ControlKeyAction(const KeyMessage& message) {
    if (message.key == VK_F9) return message.shift ? KeyAction::PreviousOnRow : KeyAction::NextOnRow;
    // Of the Ctrl keys F9 alone uses Shift; Ctrl+Shift+E gives None.
    if (message.shift) return KeyAction::None;
    if (message.key == VK_F10) return KeyAction::RunToCursor;
    if (message.key == VK_G) return KeyAction::GoToStep;
    if (message.key == VK_E) return KeyAction::Export;
    return KeyAction::None;
}

KeyAction PlainKeyAction(const KeyMessage& message, bool presenterMode) {
    switch (message.key) {
    case VK_F5:
        return KeyAction::Start;
    case VK_F8:
        return KeyAction::Continue;
    case VK_F9:
        return KeyAction::ToggleBreakpoint;
    case VK_PAUSE:
        return KeyAction::Pause;
    case VK_F6:
        return KeyAction::StepOver;
    case VK_F7:
        return KeyAction::StepOut;
    case VK_F2:
        return KeyAction::CallView;
    case VK_RETURN:
        return KeyAction::Close;
    case VK_ESCAPE:
        // As a slide show leaves its full screen.
        return presenterMode ? KeyAction::LeavePresenterMode : KeyAction::Close;
    default:
        break;
    }
    const bool keeps = KeepsPagingKeys(message.focusId);
    if (message.key == VK_HOME) return keeps ? KeyAction::None : KeyAction::First;
    if (message.key == VK_END) return keeps ? KeyAction::None : KeyAction::Last;
    // Must follow Home and End, which these controls keep in either mode. With the focus on the
    // listing, Page Down gives None here, but Step in presenter mode.
    if (keeps && !presenterMode) return KeyAction::None;
    if (message.key == VK_NEXT || message.key == VK_RIGHT) return KeyAction::Step;
    if (message.key == VK_PRIOR || message.key == VK_LEFT) return KeyAction::Back;
    return KeyAction::None;
}

}  // namespace

KeyAction WindowKeyAction(const KeyMessage& message, bool presenterMode) {
    if (message.alt) return KeyAction::None;
    if (message.control) return ControlKeyAction(message);
    // Must come before the Shift test below, which would turn Shift+F10 into None.
    if (message.key == VK_F10) return message.shift ? KeyAction::Back : KeyAction::Step;
    if (message.shift) return KeyAction::None;
    return PlainKeyAction(message, presenterMode);
}
