/*
 * Switches the mode through one private method that both the accelerator and the system menu
 * reach, so that flag, stored setting, menu tick, full screen and zoom change together. The menu
 * entry must be appended before Attach: appending clears its tick, which Attach may set from the
 * stored setting.
 */
#include "ui/presenter_mode.h"

#include <string>

#include "platform/profile.h"
#include "res/resource.h"
#include "res/string_table.h"

namespace {

constexpr char kSection[] = "Window";
constexpr char kEntry[] = "PresenterMode";

}  // namespace

void PresenterMode::AppendMenuEntry() {
    CMenu* menu = m_dialog.GetSystemMenu();
    if (!menu) return;
    menu->AppendSeparator();
    menu->AppendMenu(IDM_PRESENTER_MODE, LoadResourceString(IDS_PRESENTER_MODE));
    menu->CheckMenuItem(IDM_PRESENTER_MODE, false);
}

void PresenterMode::Attach() {
    m_dialog.AddAccelerator("F11", ID_PRESENTER_MODE);
    if (GetProfileInt(kSection, kEntry, 0) != 0) Turn(true);
}

bool PresenterMode::OnCommand(int id) {
    if (id != ID_PRESENTER_MODE) return false;
    Turn(!m_on);
    return true;
}

bool PresenterMode::OnSysCommand(unsigned id) {
    // Windows uses the low four bits of a system command itself, so they are masked off before
    // comparing.
    if ((id & 0xFFF0) != IDM_PRESENTER_MODE) return false;
    Turn(!m_on);
    return true;
}

void PresenterMode::Turn(bool on) {
    m_on = on;
    WriteProfileInt(kSection, kEntry, on ? 1 : 0);
    if (CMenu* menu = m_dialog.GetSystemMenu()) menu->CheckMenuItem(IDM_PRESENTER_MODE, on);
    m_dialog.ShowFullScreen(on);
    m_zoom.SetWholeWindow(on);
}
