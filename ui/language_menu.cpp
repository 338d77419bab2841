/*
 * Builds a submenu of language choices in the dialog's system menu and carries out a pick. A
 * picked command is mapped back to a language code, which is remembered, switched to and then
 * check-marked from the remembered value.
 */
#include "ui/language_menu.h"

#include <iterator>

#include "platform/language.h"
#include "res/resource.h"
#include "res/string_table.h"

namespace {

// The desktop's choice first, then each language; as system commands, their
// low four bits free.
constexpr unsigned kSystemChoice = 0x0010;

// The + 1 keeps the first language clear of kSystemChoice: index 0 gives 0x20, index 1 gives 0x30.
unsigned CommandOf(std::size_t language) { return kSystemChoice + 0x10 * unsigned(language + 1); }

}  // namespace

void LanguageMenu::AppendMenuEntry() {
    CMenu* systemMenu = m_dialog.GetSystemMenu();
    if (!systemMenu) return;
    // Its own window, not the dialog's child: it goes with this object.
    m_menu = std::make_unique<CMenu>([this](unsigned id) {
        for (std::size_t i = 0; i < std::size(kLanguages); ++i)
            if (id == CommandOf(i)) Choose(kLanguages[i].code);
        if (id == kSystemChoice) Choose("");
    });
    m_menu->AppendMenu(kSystemChoice, LoadResourceString(IDS_LANGUAGE_SYSTEM));
    m_menu->AppendSeparator();
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) m_menu->AppendMenu(CommandOf(i), kLanguages[i].name);
    systemMenu->AppendSeparator();
    systemMenu->AppendSubMenu(LoadResourceString(IDS_LANGUAGE), *m_menu);
    CheckChoice();
}

void LanguageMenu::Choose(const std::string& code) {
    // Must come first: the code reaches SwitchLanguage only by way of what is remembered here.
    RememberLanguage(code);
    SwitchLanguage(ChosenLanguage());
    CheckChoice();
}

void LanguageMenu::CheckChoice() {
    // Without a system menu no submenu was built, yet Choose still works.
    if (!m_menu) return;
    const std::string remembered = RememberedLanguage();
    // An empty code marks the desktop's entry; one not in kLanguages leaves every entry unchecked.
    m_menu->CheckMenuItem(kSystemChoice, remembered.empty());
    for (std::size_t i = 0; i < std::size(kLanguages); ++i)
        m_menu->CheckMenuItem(CommandOf(i), remembered == kLanguages[i].code);
}
