#include "platform/icon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "platform/device_context.h"

HICON LoadIcon(int id) { return FindIcon(id); }

QImage IconImageToQImage(const IconImage& image) {
    QImage result(image.size, image.size, QImage::Format_RGB32);
    for (int y = 0; y < image.size; ++y)
        for (int x = 0; x < image.size; ++x) result.setPixel(x, y, 0xFF000000u | IconPixel(image, x, y));
    return result;
}

QIcon IconToQIcon(HICON icon) {
    QIcon result;
    result.addPixmap(QPixmap::fromImage(IconImageToQImage(icon->large)));
    result.addPixmap(QPixmap::fromImage(IconImageToQImage(icon->small)));
    return result;
}

void DrawIcon(CDC& dc, int x, int y, HICON icon) {
    dc.Painter().drawImage(x, y, IconImageToQImage(icon->large));
}
