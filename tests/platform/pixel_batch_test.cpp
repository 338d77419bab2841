// Drawing gathered in a pixel batch ends, pixel for pixel, as the same
// fills and lines drawn one by one through the device context, at whole and
// other device-pixel ratios; outside its box the device keeps its pixels.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "platform/device_context.h"
#include "platform/pixel_batch.h"

namespace {

constexpr CBrush kWallBrush{{64, 128, 200}};
constexpr CBrush kDeadEndBrush{{84, 148, 220}};
const QRgb kMagenta = qRgb(255, 0, 255);

// Overlapping fills and lines of every kind, some reaching past the box, in
// an order in which each covers part of an earlier one.
struct Shape {
    bool line;
    Rect rect;  // a line runs from left, top to right, bottom
    const CBrush* brush;
};
const Shape kShapes[] = {
    {false, {2, 2, 30, 20}, &kWallBrush},
    {true, {5, 10, 40, 10}, nullptr},
    {false, {20, 5, 26, 36}, &kDeadEndBrush},
    {true, {22, 30, 22, 0}, nullptr},
    {true, {35, 3, 1, 30}, nullptr},  // slanted
    {false, {-5, 25, 12, 45}, &kWallBrush},
    {true, {8, 8, 8, 8}, nullptr},  // no length
    {false, {15, 15, 10, 10}, &kWallBrush},  // inverted: nothing
};

QImage Image(qreal ratio) {
    QImage image(QSize(40, 40) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kMagenta);
    return image;
}

}  // namespace

class PixelBatchTest : public QObject {
    Q_OBJECT

private slots:
    void batchEndsAsOneCallEach_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("penWidth");
        QTest::newRow("one device pixel a pixel") << 1.0 << 1;
        QTest::newRow("two device pixels a pixel") << 2.0 << 1;
        QTest::newRow("one and a half") << 1.5 << 1;
        QTest::newRow("a pen of 4 pixels") << 1.0 << 4;
        QTest::newRow("a pen of 3 pixels, two device pixels a pixel") << 2.0 << 3;
    }
    void batchEndsAsOneCallEach() {
        QFETCH(qreal, ratio);
        QFETCH(int, penWidth);
        const CPen pen({0, 0, 0}, penWidth);
        const Rect box{4, 6, 33, 38};
        QImage single = Image(ratio);
        {
            QPainter painter(&single);
            painter.setClipRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
            CDC dc(painter);
            dc.SelectObject(&pen);
            for (const Shape& shape : kShapes) {
                if (!shape.line) {
                    dc.FillRect(shape.rect, shape.brush);
                    continue;
                }
                dc.MoveTo(shape.rect.left, shape.rect.top);
                dc.LineTo(shape.rect.right, shape.rect.bottom);
            }
        }
        QImage batched = Image(ratio);
        {
            QPainter painter(&batched);
            CDC dc(painter);
            dc.SelectObject(&pen);
            PixelBatch batch(dc, box);
            for (const Shape& shape : kShapes) {
                if (shape.line)
                    batch.Line({shape.rect.left, shape.rect.top}, {shape.rect.right, shape.rect.bottom});
                else
                    batch.FillRect(shape.rect, shape.brush);
            }
        }
        QCOMPARE(batched, single);
    }

    void visiblePartIsWhatThePaintRegionLeaves() {
        QImage image = Image(1.0);
        QPainter painter(&image);
        const QRegion region = QRegion(10, 10, 5, 5) + QRegion(30, 12, 4, 4);
        const CDC whole(painter);
        const CDC clipped(painter, region);
        QCOMPARE(ToQRect(whole.VisiblePart({-5, 2, 20, 50})), ToQRect({0, 2, 20, 40}));  // the device's own edge
        QCOMPARE(ToQRect(clipped.VisiblePart({0, 0, 40, 40})), ToQRect({10, 10, 34, 16}));
        QCOMPARE(ToQRect(clipped.VisiblePart({12, 0, 31, 13})), ToQRect({12, 10, 31, 13}));
        QVERIFY(IsRectEmpty(clipped.VisiblePart({16, 0, 29, 40})));  // between the two
        QVERIFY(IsRectEmpty(clipped.VisiblePart({12, 12, 12, 30})));  // no width
    }
};

QTEST_MAIN(PixelBatchTest)
#include "pixel_batch_test.moc"
