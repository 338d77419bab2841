#pragma once
// Pixel rectangles in client coordinates, as the window code measures them.

// Right and bottom lie just outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

constexpr bool IsRectEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Moves every edge outwards by dx, dy (inwards when negative).
constexpr Rect InflateRect(Rect r, int dx, int dy) {
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}
