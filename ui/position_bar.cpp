#include "ui/position_bar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/accessibility.h"
#include "res/resource.h"

namespace {

constexpr int kGap = 6;

Text PositionText(int shown, int kept, std::size_t dropped) {
    const std::string steps = std::to_string(dropped + std::size_t(kept));
    if (shown >= kept) return Text::Tr("Ende, %1 Schritte").Arg(steps);
    return Text::Tr("Schritt %1 von %2").Arg(dropped + std::size_t(shown) + 1).Arg(steps);
}

}  // namespace

void PositionBar::Create(CWnd& parent, std::function<void(int)> moved) {
    m_bar.Create(parent, IDC_POSITION_BAR, std::move(moved));
    m_text.Create("", parent);
    SetAccessibleName(m_bar, Text::Tr("Schritt"));
}

void PositionBar::Place(const Rect& mazeFrame, const Rect& buttonRow) {
    const int left = mazeFrame.left;
    const int width = mazeFrame.right - left;
    const int textWidth = width * 11 / 20;
    const int height = buttonRow.bottom - buttonRow.top;
    m_bar.MoveWindow(left, buttonRow.top, width - textWidth - kGap, height);
    m_text.MoveWindow(mazeFrame.right - textWidth, buttonRow.top, textWidth, height);
}

void PositionBar::PlaceAt(const Rect& bar, const Rect& text) {
    m_bar.MoveWindow(bar);
    m_text.MoveWindow(text);
}

int PositionBar::TextWidthNeeded() const {
    return std::max(m_text.GetTextWidth(PositionText(999999, 1000000, 0).Translated()),
                    m_text.GetTextWidth(PositionText(1000000, 1000000, 0).Translated()));
}

void PositionBar::Show(int shown, int kept, std::size_t dropped) {
    m_bar.ShowWindow(kept > 0);
    m_text.ShowWindow(kept > 0);
    if (kept == 0) return;
    m_bar.SetRange(0, kept - 1);
    m_bar.SetPos(std::min(shown, kept - 1));
    const Text text = PositionText(shown, kept, dropped);
    m_text.SetWindowText(text);
    SetAccessibleDescription(m_bar, text);
}
