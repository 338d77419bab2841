#pragma once
// The toolkit's standard dialogs that ask for a file to open or to save to.

#include <optional>
#include <string>

#include "platform/window.h"
#include "res/text.h"

// The file chosen, none if the user cancels. Saving asks before it names a
// file that is there already.
std::optional<std::string> AskForFileToOpen(CWnd& parent, const Text& title, const Text& filter);
std::optional<std::string> AskForFileToSave(CWnd& parent, const Text& title, const Text& filter);
