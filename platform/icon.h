#pragma once
// Icons from the resource data, for window icons and for drawing.

#include "res/icon_data.h"

class CDC;
class QIcon;
class QImage;

using HICON = const IconResource*;

// The size the platform draws icons in.
inline constexpr int kSystemIconWidth = 32;
inline constexpr int kSystemIconHeight = 32;

// Null if there is no such icon.
HICON LoadIcon(int id);
// Draws the icon's large image with its top left corner at x, y.
void DrawIcon(CDC& dc, int x, int y, HICON icon);

QImage IconImageToQImage(const IconImage& image);
// Both images, for the toolkit to choose from.
QIcon IconToQIcon(HICON icon);
