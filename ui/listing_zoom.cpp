#include "ui/listing_zoom.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/profile.h"
#include "res/resource.h"
#include "ui/labyrinth_dlg.h"
#include "ui/listing_wrap.h"

namespace {

constexpr std::array kPercents = {100, 125, 150, 175, 200, 250, 300};
constexpr int kLastStep = int(kPercents.size()) - 1;

constexpr char kSection[] = "Listing";
constexpr char kEntry[] = "Zoom";

// The step of a stored percentage; 100 % for anything that is not a step.
int StepOf(int percent) {
    const auto* found = std::find(kPercents.begin(), kPercents.end(), percent);
    return found == kPercents.end() ? 0 : int(std::distance(kPercents.begin(), found));
}

}  // namespace

void ListingZoom::Attach(CDialog& dialog, CListCtrl& listing, WindowScale& window) {
    m_listing = &listing;
    m_window = &window;
    m_columnWidth = listing.GetColumnWidth(0);
    dialog.AddAccelerator("Ctrl++", ID_ZOOM_IN);
    dialog.AddAccelerator("Ctrl+=", ID_ZOOM_IN);  // + without Shift
    dialog.AddAccelerator("Ctrl+-", ID_ZOOM_OUT);
    dialog.AddAccelerator("Ctrl+0", ID_ZOOM_RESET);
    m_step = StepOf(GetProfileInt(kSection, kEntry, kPercents[0]));
    Apply();
}

bool ListingZoom::OnCommand(int id) {
    if (id == ID_ZOOM_IN)
        ZoomTo(m_step + 1);
    else if (id == ID_ZOOM_OUT)
        ZoomTo(m_step - 1);
    else if (id == ID_ZOOM_RESET)
        ZoomTo(0);
    else
        return false;
    return true;
}

// A touchpad turns the wheel by fractions of a notch; they add up.
void ListingZoom::OnWheel(int delta) {
    m_wheel += delta;
    const int notches = m_wheel / WHEEL_DELTA;
    m_wheel -= notches * WHEEL_DELTA;
    if (notches != 0) ZoomTo(m_step + notches);
}

// The window's layout changes with it, at 100 % too.
void ListingZoom::SetWholeWindow(bool wholeWindow) {
    m_wholeWindow = wholeWindow;
    Apply();
    m_window->Relayout();
}

int ListingZoom::Percent() const { return kPercents[m_step]; }

void ListingZoom::ZoomTo(int step) {
    step = std::clamp(step, 0, kLastStep);
    if (step == m_step) return;
    m_step = step;
    WriteProfileInt(kSection, kEntry, Percent());
    Apply();
}

// 100 % is the listing font itself; other steps scale its height. The
// column grows with the text, so that long rows stay whole.
void ListingZoom::Apply() {
    if (m_step == 0) {
        m_listing->SetFont(g_listFont);
    } else {
        FontRequest request = g_listFont.Request();
        request.height = request.height * Percent() / 100;
        m_listing->SetFont(CFont(request));
    }
    m_listing->SetWrapRows(m_wholeWindow ? RowWrapper(WrapListingRow) : RowWrapper());
    if (!m_wholeWindow) m_listing->SetColumnWidth(0, m_columnWidth * Percent() / 100);
    m_window->ScaleTo(m_wholeWindow ? Percent() : 100);
    if (const int highlighted = m_listing->GetSelectedItem(); highlighted >= 0) m_listing->EnsureVisible(highlighted);
}
