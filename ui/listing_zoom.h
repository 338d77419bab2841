#pragma once
// The listing's text larger for a projector: Ctrl+Plus, Ctrl+Minus and Ctrl+0,
// or Ctrl with the wheel, in steps from 100 to 300 %. Rows grow with the font,
// the highlighted row stays in view, and the zoom is kept between starts.
// For the whole window, the zoom scales it all, and the listing wraps its
// rows, so that the traced row shows whole at any width.

#include "platform/controls.h"
#include "platform/dialog.h"
#include "ui/window_scale.h"

class ListingZoom {
public:
    // Adds the zoom keys to dialog and gives listing the zoom of the last start.
    void Attach(CDialog& dialog, CListCtrl& listing, WindowScale& window);
    // The zoom for the whole window, or for the listing only.
    void SetWholeWindow(bool wholeWindow);

    // False for commands that are not the zoom's.
    bool OnCommand(int id);
    void OnWheel(int delta);

private:
    int Percent() const;
    void ZoomTo(int step);
    void Apply();

    CListCtrl* m_listing = nullptr;
    WindowScale* m_window = nullptr;
    bool m_wholeWindow = false;
    int m_columnWidth = 0;  // at 100 %
    int m_step = 0;
    int m_wheel = 0;  // what the wheel turned short of a notch
};
