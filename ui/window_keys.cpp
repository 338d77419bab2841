#include "ui/window_keys.h"

#include "res/resource.h"

namespace {

bool KeepsPagingKeys(int focusId) { return focusId == IDC_SPEED || focusId == IDC_SOURCE_LIST; }

}  // namespace

KeyAction WindowKeyAction(const KeyMessage& message) {
    if (message.control || message.alt) return KeyAction::None;
    if (message.key == VK_F10) return message.shift ? KeyAction::Back : KeyAction::Step;
    if (message.shift) return KeyAction::None;
    if (message.key == VK_F5) return KeyAction::Start;
    if (message.key == VK_F6) return KeyAction::StepOver;
    if (message.key == VK_F7) return KeyAction::StepOut;
    if (message.key == VK_F2) return KeyAction::CallView;
    if (KeepsPagingKeys(message.focusId)) return KeyAction::None;
    if (message.key == VK_NEXT || message.key == VK_RIGHT) return KeyAction::Step;
    if (message.key == VK_PRIOR || message.key == VK_LEFT) return KeyAction::Back;
    return KeyAction::None;
}
