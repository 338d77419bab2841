#pragma once
// The language the windows speak: the one the user chose in the window's
// menu, remembered beside the other settings, or else the desktop's.

#include <string>

// The remembered choice, "" for the desktop's; an entry naming no language
// the program speaks counts as none.
std::string RememberedLanguage();
void RememberLanguage(const std::string& code);
// The remembered language, or else the desktop's.
std::string ChosenLanguage();
// The program's texts and Qt's own in that language; every open window
// shows its texts anew at once. Needs the toolkit's application object.
void SwitchLanguage(const std::string& code);
