#pragma once
// What a screen reader hears of the run: the main window's controls named
// and described, and at each trace point the window shows (live, at a
// pause, at any move through the run) what changed since it last told: the
// traced row, the fields' values, the note, the position and the maze. A run
// at full speed tells nothing until it pauses or ends.

#include <array>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "trace/trace_point.h"

struct TellingControls {
    CDialog& dialog;
    CListCtrl& listing;
    CStatic& mazeFrame;
    std::array<CStatic*, 4> labels;  // start_z, start_s, ziel_z, ziel_s
    std::array<CEdit*, 4> fields;    // in the same order
    CSliderCtrl& speed;
    // The trace point the window shows and the maze area it draws it in.
    std::function<const ShownTracePoint&()> shown;
    std::function<Rect()> mazeArea;
};

class RunTelling {
public:
    explicit RunTelling(const TellingControls& controls) : m_c(controls) {}

    // Names, descriptions and the maze's cells, once the controls exist.
    void Create();
    // The window shows a trace point: tells what changed since last told.
    // note is the note the window shows, null for none; position the step
    // the position bar stands at.
    void Tell(CStatic* note, CWnd& positionBar, int position);
    // The run goes at full speed: nothing is told until the next Tell.
    void Hold();

private:
    TellingControls m_c;
    ShownTracePoint m_told;
    int m_toldRow = -1;  // the listing's selected row
    std::array<std::string, 4> m_toldFields;
    CStatic* m_toldNote = nullptr;
    std::string m_toldNoteText;
    int m_toldPosition = -1;
    int m_currentRow = 0;  // the listing's current row as the trace left it
};
