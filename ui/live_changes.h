#pragma once
// What the trace points have changed of the live window since it last showed
// them: the listing's highlight and the row to bring into view, the cells to
// repaint and the watch values for the fields. The window applies them all
// at once, at every trace point at speeds 0 to 9 and once a display frame at
// full speed, so that a frame costs the same however many trace points it
// stands for.

#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

#include "trace/trace_point.h"

struct LiveChanges {
    // The item the listing is to have selected, -1 for none: it has one at most.
    std::optional<int> selection;
    std::optional<int> visible;  // the item to scroll into view
    std::optional<WatchValues> fields;
    // The picture: the whole area, or these cells of a grid of rows x columns.
    bool wholeMaze = false;
    int rows = 0;
    int columns = 0;
    std::vector<std::uint16_t> cells;  // z * kGridColumns + s, each once

    // The cells the trace point refreshes, or the whole area.
    void Refresh(const TracePoint& point);
    // Nothing changed since: the window shows it all.
    void Clear();

private:
    std::bitset<kGridRows * kGridColumns> m_noted;
};
