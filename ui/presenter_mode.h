#pragma once
// Presenter mode, for a lesson at a projector: F11 or the system menu turns
// it on and off, and it is kept between starts. The window fills the screen,
// the zoom scales all of it, and the paging keys step wherever the focus is.

#include "platform/controls.h"
#include "platform/dialog.h"
#include "ui/listing_zoom.h"

class PresenterMode {
public:
    PresenterMode(CDialog& dialog, ListingZoom& zoom) : m_dialog(dialog), m_zoom(zoom) {}

    // Its entry in the system menu, before the about entry.
    void AppendMenuEntry();
    // Its keys, and the mode of the last start.
    void Attach();
    bool IsOn() const { return m_on; }
    // F11 and the system-menu entry; false for other commands.
    bool OnCommand(int id);
    bool OnSysCommand(unsigned id);

private:
    void Turn(bool on);

    CDialog& m_dialog;
    ListingZoom& m_zoom;
    bool m_on = false;
};
