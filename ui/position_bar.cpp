/*
 * Shows a place in the run as a slider over the kept trace points with a text beside it, and marks
 * the run's landmarks on the slider. Create comes first, since it makes both controls; one of the
 * two placing methods then sets their rectangles. Show turns the three counts into the slider's
 * range and position and into one text, which serves as the label and as the slider's accessible
 * description. ShowLandmarks keeps the last list, so an unchanged one costs only a comparison.
 */
#include "ui/position_bar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/accessibility.h"
#include "res/resource.h"

namespace {

constexpr int kGap = 6;

// The slider counts from the oldest kept point, the text from the run's first step, so the dropped
// ones are added back: shown 4, kept 1000, dropped 200 gives step 205 of 1200.
Text PositionText(int shown, int kept, std::size_t dropped) {
    const std::string steps = std::to_string(dropped + std::size_t(kept));
    if (shown >= kept) return Text::Tr("Ende, %1 Schritte").Arg(steps);
    return Text::Tr("Schritt %1 von %2").Arg(dropped + std::size_t(shown) + 1).Arg(steps);
}

// Rows counted from 1, as the notes count them.
Text LandmarkText(const Landmark& landmark) {
    switch (landmark.kind) {
    case Landmark::Kind::Goal:
        return Text::Tr("Ziel gefunden");
    case Landmark::Kind::Deepest:
        return Text::Tr("Tiefster Punkt: Tiefe %1").Arg(landmark.value);
    case Landmark::Kind::Breakpoint:
        break;
    }
    return Text::Tr("Haltepunkt in Zeile %1").Arg(landmark.value + 1);
}

// The goal in the goal marker's red, the deepest point in the path's dark
// blue, a hold in the breakpoints' orange.
Color LandmarkColor(Landmark::Kind kind) {
    switch (kind) {
    case Landmark::Kind::Goal:
        return {220, 0, 0};
    case Landmark::Kind::Deepest:
        return {0, 0, 160};
    case Landmark::Kind::Breakpoint:
        break;
    }
    return {230, 120, 0};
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
    // Of a 400 pixel frame the text gets 220 and the bar 174, with the gap of 6 between them.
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
    // Step 1000000 of 1000000 against the end text with the same count: which is wider depends on
    // the translation.
    return std::max(m_text.GetTextWidth(PositionText(999999, 1000000, 0).Translated()),
                    m_text.GetTextWidth(PositionText(1000000, 1000000, 0).Translated()));
}

void PositionBar::Show(int shown, int kept, std::size_t dropped) {
    m_bar.ShowWindow(kept > 0);
    m_text.ShowWindow(kept > 0);
    if (kept == 0) return;
    m_bar.SetRange(0, kept - 1);
    // After the run shown equals kept, one past the slider's last position, so it rests on the
    // last point.
    m_bar.SetPos(std::min(shown, kept - 1));
    const Text text = PositionText(shown, kept, dropped);
    m_text.SetWindowText(text);
    SetAccessibleDescription(m_bar, text);
}

void PositionBar::ShowLandmarks(const std::vector<Landmark>& landmarks) {
    if (landmarks == m_landmarks) return;
    m_landmarks = landmarks;
    std::vector<SliderMark> marks;
    for (const Landmark& landmark : landmarks)
        marks.push_back({int(landmark.index), LandmarkColor(landmark.kind), LandmarkText(landmark)});
    m_bar.SetMarks(std::move(marks));
}
