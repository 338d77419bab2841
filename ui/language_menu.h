#pragma once
// The window menu's "Sprache" / "Language": the desktop's choice, Deutsch
// and English. The choice is remembered and takes effect at once in every
// open window.

#include <memory>
#include <string>

#include "platform/dialog.h"

class LanguageMenu {
public:
    explicit LanguageMenu(CDialog& dialog) : m_dialog(dialog) {}

    // Its entry in the system menu.
    void AppendMenuEntry();
    // A code of kLanguages, or "" for the desktop's language.
    void Choose(const std::string& code);

private:
    void CheckChoice();

    CDialog& m_dialog;
    std::unique_ptr<CMenu> m_menu;
};
