#pragma once
// A trace point's maze picture as an image, painted by the window's painter.

#include <QImage>

#include "ui/maze_view.h"

// The 1 x of the pictures made without a window: the maze area of the
// window at its first size.
inline constexpr int kPictureWidth = 339;
inline constexpr int kPictureHeight = 381;

// A maze area of size, at scale times its pixels, as the window paints on
// a screen of that many device pixels per pixel.
QImage MazeImage(const ShownTracePoint& shown, QSize size, int scale, Color background);
