#include "ui/prompt_typing.h"

#include "platform/console_window.h"
#include "ui/cell_pick.h"

namespace {

// What a key types at the prompt, exactly as the console window takes it:
// its text, "\b" for Backspace, "\r" for Enter; nothing with Ctrl or Alt,
// which are the window's.
std::string Typed(const KeyMessage& message) {
    if (message.control || message.alt) return {};
    if (message.key == VK_BACK) return "\b";
    if (message.key == VK_RETURN) return "\r";
    return message.text;
}

}  // namespace

void PromptTyping::Create() { m_note.Create(Text::Tr("Eingabe im Terminal"), m_dialog); }

void PromptTyping::Place(const Rect& place) { m_note.MoveWindow(place); }

bool PromptTyping::OnKey(const KeyMessage& message) {
    const std::string typed = Typed(message);
    if (typed.empty() || AskedFor() == Prompt::None) {
        if (!typed.empty()) HideNote();
        return false;
    }
    if (HasConsoleWindow()) return ForwardKeyToConsoleWindow(typed);
    m_typedHere = true;
    return true;
}

void PromptTyping::HideNote() {
    m_typedHere = false;
    m_note.ShowWindow(false);
}

bool PromptTyping::WantsNote() const { return m_typedHere && AskedFor() != Prompt::None; }
