#pragma once
// Presenter mode, for a lesson at a projector: F11 or the system menu turns
// it on and off, and it is kept between starts. The window fills the screen,
// the zoom scales all of it, the paging keys step wherever the focus is, and
// Pause holds a run and lets it go on.

#include "platform/controls.h"
#include "platform/dialog.h"
#include "ui/listing_zoom.h"

class PresenterMode {
public:
    PresenterMode(CDialog& dialog, ListingZoom& zoom, CSliderCtrl& speed)
        : m_dialog(dialog), m_zoom(zoom), m_speed(speed) {}

    // Its entry in the system menu, before the about entry.
    void AppendMenuEntry();
    // Its keys, and the mode of the last start.
    void Attach();
    bool IsOn() const { return m_on; }
    // F11 and the system-menu entry; false for other commands.
    bool OnCommand(int id);
    bool OnSysCommand(unsigned id);
    // Pause in presenter mode: the slider at 0 holds a run at its next trace
    // point; the second press gives the speed back. True when the run held
    // should now go on.
    bool TogglePause();

private:
    void Turn(bool on);

    CDialog& m_dialog;
    ListingZoom& m_zoom;
    CSliderCtrl& m_speed;
    bool m_on = false;
    int m_heldSpeed = 0;  // the speed Pause took away, 0 for none
};
