#include "ui/window_keys.h"

#include "res/resource.h"

namespace {

bool KeepsPagingKeys(int focusId) { return focusId == IDC_SPEED || focusId == IDC_SOURCE_LIST; }

KeyAction ControlKeyAction(const KeyMessage& message) {
    if (message.key == VK_F9) return message.shift ? KeyAction::PreviousOnRow : KeyAction::NextOnRow;
    if (message.shift) return KeyAction::None;
    if (message.key == VK_F10) return KeyAction::RunToCursor;
    if (message.key == VK_G) return KeyAction::GoToStep;
    return KeyAction::None;
}

KeyAction PlainKeyAction(const KeyMessage& message) {
    switch (message.key) {
    case VK_F5:
        return KeyAction::Start;
    case VK_F8:
        return KeyAction::Continue;
    case VK_F9:
        return KeyAction::ToggleBreakpoint;
    case VK_PAUSE:
        return KeyAction::Pause;
    default:
        break;
    }
    if (KeepsPagingKeys(message.focusId)) return KeyAction::None;
    switch (message.key) {
    case VK_NEXT:
    case VK_RIGHT:
        return KeyAction::Step;
    case VK_PRIOR:
    case VK_LEFT:
        return KeyAction::Back;
    case VK_HOME:
        return KeyAction::First;
    case VK_END:
        return KeyAction::Last;
    default:
        return KeyAction::None;
    }
}

}  // namespace

KeyAction WindowKeyAction(const KeyMessage& message) {
    if (message.alt) return KeyAction::None;
    if (message.control) return ControlKeyAction(message);
    if (message.key == VK_F10) return message.shift ? KeyAction::Back : KeyAction::Step;
    if (message.shift) return KeyAction::None;
    return PlainKeyAction(message);
}
