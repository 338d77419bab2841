#pragma once
// The interval of one display frame on the screen a window is on, in whole
// milliseconds: what a window that paints at most once a frame waits.

#include <QScreen>
#include <QWidget>

#include <algorithm>

inline int FrameIntervalMilliseconds(const QWidget& window) {
    const qreal rate = window.screen() ? window.screen()->refreshRate() : 60;
    return std::max(1, qRound(1000 / std::max(rate, qreal(1))));
}
