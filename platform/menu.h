#pragma once
// Menus of commands, and the window commands of a system menu.

#include <functional>
#include <memory>
#include <string>

#include "res/text.h"

class QMenu;
class QWidget;

// The window commands; their low four bits are free, as for every system command.
inline constexpr unsigned SC_SIZE = 0xF000;
inline constexpr unsigned SC_MOVE = 0xF010;
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_MAXIMIZE = 0xF030;
inline constexpr unsigned SC_CLOSE = 0xF060;
inline constexpr unsigned SC_RESTORE = 0xF120;

class CMenu {
public:
    // Choosing an entry calls onCommand with the entry's id. A menu that
    // pops up for a window has the window as parent.
    explicit CMenu(std::function<void(unsigned id)> onCommand, QWidget* parent = nullptr);
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    void AppendSeparator();
    // '&' marks the mnemonic of text.
    void AppendMenu(unsigned id, const Text& text);
    // A menu of its own under this entry; it must live as long as this one.
    void AppendSubMenu(const Text& text, CMenu& menu);
    void EnableMenuItem(unsigned id, bool enable);
    void CheckMenuItem(unsigned id, bool check);

    QMenu* GetSafeHmenu() const { return m_menu.get(); }

private:
    std::unique_ptr<QMenu> m_menu;
    std::function<void(unsigned)> m_onCommand;
};
