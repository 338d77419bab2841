#pragma once
// The pixels of a one-pixel line from one point up to, but not including,
// another, as spans: one for a level or upright line, which is all the maze
// draws, and one pixel each along Bresenham's line otherwise.

#include <algorithm>
#include <cstdlib>

#include "platform/device_context.h"

// The pixels a pen of width covers for the one-pixel line's span.
constexpr Rect WidenSpan(const Rect& span, int width) {
    const int before = width / 2;
    const int after = width - 1 - before;
    return {span.left - before, span.top - before, span.right + after, span.bottom + after};
}

template <typename SpanFunction>
void ForEachLineSpan(Point from, Point to, SpanFunction span) {
    auto [x0, y0] = from;
    const auto [x1, y1] = to;
    if (x0 == x1 && y0 == y1) return;
    if (x0 == x1 || y0 == y1) {
        const int left = x1 < x0 ? x1 + 1 : x0;
        const int top = y1 < y0 ? y1 + 1 : y0;
        span(Rect{left, top, left + std::max(std::abs(x1 - x0), 1), top + std::max(std::abs(y1 - y0), 1)});
        return;
    }
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        span(Rect{x0, y0, x0 + 1, y0 + 1});
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}
