#pragma once
// The toolkit's standard message boxes, modal over a window, with the
// toolkit's buttons in the language in use.

#include "platform/window.h"
#include "res/text.h"

enum class SaveAnswer { Save, Discard, Cancel };

// Save, Discard, Cancel; Cancel also when the box is closed.
SaveAnswer AskToSave(CWnd& parent, const Text& title, const Text& question);
// Yes or No; No when the box is closed.
bool AskYesNo(CWnd& parent, const Text& title, const Text& question);
void ShowWarning(CWnd& parent, const Text& title, const Text& message);
