#include "ui/listing_numbers.h"

#include <cstdio>

#include "platform/profile.h"
#include "res/resource.h"
#include "res/string_table.h"
#include "trace/source_listing.h"

namespace {

// Beside the zoom.
constexpr char kSection[] = "Listing";
constexpr char kEntry[] = "RowNumbers";

// A row's number and count right-aligned in their columns: three digits for
// the 105 rows, four for a count (a row of weg runs at most once a call, and
// the largest maze has 9,801 open cells).
constexpr char kWidest[] = "000 0000";

}  // namespace

void ListingNumbers::AppendMenuEntry() {
    CMenu* menu = m_dialog.GetSystemMenu();
    if (!menu) return;
    menu->AppendMenu(IDM_ROW_NUMBERS, LoadResourceString(IDS_ROW_NUMBERS));
    menu->CheckMenuItem(IDM_ROW_NUMBERS, false);
}

void ListingNumbers::Attach() {
    m_dialog.AddAccelerator("Ctrl+L", ID_ROW_NUMBERS);
    if (GetProfileInt(kSection, kEntry, 0) != 0) Turn(true);
}

bool ListingNumbers::OnCommand(int id) {
    if (id != ID_ROW_NUMBERS) return false;
    Turn(!m_on);
    return true;
}

bool ListingNumbers::OnSysCommand(unsigned id) {
    if ((id & 0xFFF0) != IDM_ROW_NUMBERS) return false;
    Turn(!m_on);
    return true;
}

// A trace point shown after the one before changes a single count: only
// that row is painted again.
void ListingNumbers::Show(const RunFigures* figures) {
    const auto before = m_counts;
    if (figures)
        m_counts = figures->rowCounts;
    else
        m_counts.reset();
    if (!m_on) return;
    if (!before || !m_counts) {
        m_listing.UpdateGutter();
        return;
    }
    for (int row = 0; row < kSourceLineCount; ++row)
        if ((*before)[std::size_t(row)] != (*m_counts)[std::size_t(row)]) m_listing.UpdateGutter(row);
}

std::string ListingNumbers::RowText(int row) const {
    char text[sizeof kWidest + 16];
    if (m_counts && IsTracedRow(row))
        std::snprintf(text, sizeof text, "%3d %4u", row + 1, unsigned((*m_counts)[std::size_t(row)]));
    else
        std::snprintf(text, sizeof text, "%3d", row + 1);  // the count's column left blank
    return text;
}

void ListingNumbers::Turn(bool on) {
    m_on = on;
    WriteProfileInt(kSection, kEntry, on ? 1 : 0);
    if (CMenu* menu = m_dialog.GetSystemMenu()) menu->CheckMenuItem(IDM_ROW_NUMBERS, on);
    m_listing.SetGutter(on ? RowGutter{[this](int row) { return RowText(row); }, kWidest} : RowGutter{});
    if (const int highlighted = m_listing.GetSelectedItem(); highlighted >= 0) m_listing.EnsureVisible(highlighted);
}
