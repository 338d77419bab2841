#pragma once
// A trace point's maze picture as an image, painted by the window's painter.

#include <QImage>

#include "ui/maze_view.h"

// The 1 x of every picture: the maze area of the window at its first size.
inline constexpr int kPictureWidth = 339;
inline constexpr int kPictureHeight = 381;

// At scale times the window's pixels, as the window paints on a screen of
// that many device pixels per pixel.
QImage MazeImage(const ShownTracePoint& shown, int scale, Color background);
