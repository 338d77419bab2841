#include "platform/icon.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include "platform/device_context.h"

HICON LoadIcon(int id) { return FindIcon(id); }

// In the format the window's own pictures have, so that they compare. Read
// as the PNG it is: a reader left to guess asks every image plugin installed,
// which costs the start-up milliseconds.
QImage IconImageToQImage(const IconImage& image) {
    QImageReader reader(QString::fromLatin1(image.path), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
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
