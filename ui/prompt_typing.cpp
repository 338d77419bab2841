#include "ui/prompt_typing.h"

#include "platform/console_window.h"
#include "ui/cell_pick.h"

namespace {

// The character a key types at the prompt, 0 for keys that type nothing there.
char TypedCharacter(const KeyMessage& message) {
    if (message.control || message.alt || message.shift) return 0;
    if (IsDigitKey(message.key)) return char(message.key);
    if (message.key == VK_SPACE) return ' ';
    if (message.key == VK_BACK) return '\b';
    if (message.key == VK_RETURN) return '\r';
    return 0;
}

}  // namespace

void PromptTyping::Create() { m_note.Create(Text::Tr("Eingabe im Terminal"), m_dialog); }

void PromptTyping::Place(const Rect& place) { m_note.MoveWindow(place); }

bool PromptTyping::OnKey(const KeyMessage& message) {
    const char typed = TypedCharacter(message);
    if (typed == 0 || AskedFor() == Prompt::None) {
        if (typed != 0) HideNote();
        return false;
    }
    if (HasConsoleWindow()) return ForwardKeyToConsoleWindow(typed);
    m_note.ShowWindow(true);
    return true;
}
