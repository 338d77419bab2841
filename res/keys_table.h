#pragma once
// Every key of the main window, described once: the tooltips of Start and
// Step, the F1 window, --help and the manual page are made from this table.

#include <span>
#include <string>

#include "res/text.h"

// Which button's tooltip names the key.
enum class KeyHint { None, Start, Step, StartAndStep };

struct KeyEntry {
    const char* keys;         // as the German desktop names them
    const char* action;       // in a few words, for the F1 window and the tooltips
    const char* description;  // in full, for --help and the manual page
    KeyHint hint;
};

std::span<const KeyEntry> KeysTable();

// The F1 window's two columns, a line each key.
Text HelpKeysColumn();
Text HelpActionsColumn();
// What the German prompts of the demonstrated program mean, for the F1 window.
Text PromptsExplained();
// A line each key the button names: "action: keys".
Text KeysToolTip(KeyHint hint);
// The keys for --help, in the language in use: each key, then its
// description indented and wrapped.
std::string KeysHelpText();
// The keys as a manual page's tagged paragraphs, in the language in use.
std::string KeysManualText();
