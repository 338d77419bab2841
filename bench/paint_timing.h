#pragma once
// Timing the maze view's paints offscreen into an image.

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>

#include "bench_figures.h"
#include "platform/device_context.h"
#include "platform/rect.h"

constexpr Rect kBenchMazeArea{7, 7, 346, 358};  // the maze area of a 700 x 500 window

inline QRegion RegionOf(const Rect& r) { return QRegion(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The average microseconds of one paint into image, clipped to region.
inline double TimeOf(QImage& image, const QRegion& region, int count, const std::function<void(CDC&)>& paint) {
    const auto start = BenchClock::now();
    for (int i = 0; i < count; ++i) {
        QPainter painter(&image);
        painter.setClipRegion(region);
        CDC dc(painter, region);
        paint(dc);
    }
    return MicrosecondsSince(start) / count;
}
