#pragma once
// Row numbers and counts at the listing's left edge: Ctrl+L or the system
// menu shows and hides them, kept beside the zoom between starts. Each row
// shows its number from 1, as the notes count rows, and once a run has begun
// how often the run reached it up to the trace point the window shows; rows
// no trace point reaches show no count. The column is in the listing's font,
// so it grows with the zoom.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "trace/run_figures.h"

class ListingNumbers {
public:
    ListingNumbers(CDialog& dialog, CListCtrl& listing) : m_dialog(dialog), m_listing(listing) {}

    // Its entry in the system menu.
    void AppendMenuEntry();
    // Its key, and the column as the last start left it.
    void Attach();
    bool IsOn() const { return m_on; }
    // Ctrl+L and the system-menu entry; false for other commands.
    bool OnCommand(int id);
    bool OnSysCommand(unsigned id);

    // The counts of the trace point shown; none before a run.
    void Show(const RunFigures* figures);

private:
    // What the column says on a row: its number, then its count.
    std::string RowText(int row) const;
    void Turn(bool on);

    CDialog& m_dialog;
    CListCtrl& m_listing;
    bool m_on = false;
    std::optional<std::array<std::uint32_t, kSourceLineCount>> m_counts;
};
