#include "export/maze_image.h"

#include <QPainter>

QImage MazeImage(const ShownTracePoint& shown, int scale, Color background) {
    QImage image(kPictureWidth * scale, kPictureHeight * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintMazePicture(painter, shown, {0, 0, kPictureWidth, kPictureHeight}, background);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}
