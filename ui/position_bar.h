#pragma once
// Where the window stands in the run: a bar over the run's log that a click
// or a drag moves to any trace point, and "Schritt N von M" beside it. It
// stands below the watch area, in the strip the layout leaves free left of
// the buttons, and marks where the goal was found, the deepest point so far
// and the breakpoints' holds.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/controls.h"
#include "trace/run_log.h"

class PositionBar {
public:
    // moved gets the kept trace point the user moved the bar to.
    void Create(CWnd& parent, std::function<void(int)> moved);
    // Left of the maze frame's right edge, level with the button row.
    void Place(const Rect& mazeFrame, const Rect& buttonRow);
    // Where the presenter layout puts them.
    void PlaceAt(const Rect& bar, const Rect& text);
    // The width the longest text of the largest run needs.
    int TextWidthNeeded() const;
    // Trace point shown of those kept, dropped before them; shown equal to
    // kept stands for the idle window after the run. Hidden without any.
    void Show(int shown, int kept, std::size_t dropped);
    // Marks on the bar where the run's landmarks are, each named in its tooltip.
    void ShowLandmarks(const std::vector<Landmark>& landmarks);
    // Named "Schritt", described by the text beside it.
    CWnd& Bar() { return m_bar; }

private:
    CSliderCtrl m_bar;
    std::vector<Landmark> m_landmarks;
    CStatic m_text;
};
