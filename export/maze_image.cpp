/*
 * Paints the maze in unscaled coordinates onto an image with scale times the pixels each way.
 */
#include "export/maze_image.h"

#include <QPainter>

QImage MazeImage(const ShownTracePoint& shown, QSize size, int scale, Color background) {
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintMazePicture(painter, shown, {0, 0, size.width(), size.height()}, background);
    painter.end();
    // Callers get plain pixels: 339 at scale 2 counts as 678.
    image.setDevicePixelRatio(1);
    return image;
}
