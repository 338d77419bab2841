/*
 * Wraps a QMenu in which each command entry carries its id as the action's data: choosing the
 * entry hands that id to the one callback, and enabling or checking finds it again by the same id.
 */
#include "platform/menu.h"

#include <QAction>
#include <QMenu>

#include <utility>

#include "platform/shown_text.h"

CMenu::CMenu(std::function<void(unsigned id)> onCommand, QWidget* parent)
    : m_menu(std::make_unique<QMenu>(parent)), m_onCommand(std::move(onCommand)) {}

CMenu::~CMenu() = default;

void CMenu::AppendSeparator() { m_menu->addSeparator(); }

void CMenu::AppendMenu(unsigned id, const Text& text) {
    QAction* action = m_menu->addAction(QString());
    ShowText(action, text);
    action->setData(id);
    QObject::connect(action, &QAction::triggered, m_menu.get(), [this, id] { m_onCommand(id); });
}

void CMenu::AppendSubMenu(const Text& text, CMenu& menu) { ShowText(m_menu->addMenu(menu.m_menu.get()), text); }

void CMenu::EnableMenuItem(unsigned id, bool enable) {
    // Only this menu's own entries are searched, not those of its submenus, which need the call on
    // their own CMenu.
    for (QAction* action : m_menu->actions())
        if (!action->isSeparator() && action->data().toUInt() == id) action->setEnabled(enable);
}

void CMenu::CheckMenuItem(unsigned id, bool check) {
    for (QAction* action : m_menu->actions())
        if (!action->isSeparator() && action->data().toUInt() == id) {
            // An entry turns checkable the first time it is checked or unchecked.
            action->setCheckable(true);
            action->setChecked(check);
        }
}
