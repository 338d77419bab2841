// The device context's pixel rules, checked on an image: fills and ellipses
// leave out their right and bottom edge, one-pixel lines their end point; a
// wider pen draws a square of its width along the line.

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

#include "platform/device_context.h"

namespace {

// qRgb sets full alpha, as pixel() does for an RGB32 image, so these values can be compared
// directly with what is read back.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
constexpr CBrush kGreenBrush{{0, 255, 0}};
constexpr CBrush kRedBrush{{255, 0, 0}};

// The tests' coordinates stay inside the 40 by 40 pixels, so nothing counted or measured is lost
// by clipping. Another ground colour is needed where white itself is what gets painted.
QImage BlankImage(QRgb colour = kWhite) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Smallest rectangle holding every pixel that is not white; null when none.
QRect PaintedBounds(const QImage& image) {
    // Uniting a null rectangle with a pixel gives just that pixel, so the first hit needs no
    // special case.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Each comparison gives 0 or 1, which is added to the count.
int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

// The set shows blended edge pixels: an antialiased shape would bring in shades beyond the colours
// of ground, pen and brush.
QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

}  // namespace

class DeviceContextTest : public QObject {
    Q_OBJECT

private slots:
    void fillLeavesOutRightAndBottomEdge_data();
    void fillLeavesOutRightAndBottomEdge();
    void lineLeavesOutEndPoint_data();
    void lineLeavesOutEndPoint();
    void lineStartsAtCurrentPosition();
    void widePenMovesItsSquareAlongTheLine_data();
    void widePenMovesItsSquareAlongTheLine();
    void widePenOutlinesTheEllipseInsideItsRectangle_data();
    void widePenOutlinesTheEllipseInsideItsRectangle();
    void ellipseIsInscribedAndOutlinedBlack_data();
    void ellipseIsInscribedAndOutlinedBlack();
    void selectObjectReturnsReplacedBrush();
    void contextLeavesPainterAsItFoundIt();
};

void DeviceContextTest::fillLeavesOutRightAndBottomEdge_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    // The right and bottom values are the first column and row left unpainted: columns 3 to 16 and
    // rows 5 to 10 are filled, 14 by 6 pixels.
    QTest::newRow("rectangle") << 3 << 5 << 17 << 11;
    QTest::newRow("one pixel") << 8 << 9 << 9 << 10;
    QTest::newRow("no width") << 8 << 9 << 8 << 20;
    QTest::newRow("no height") << 8 << 9 << 20 << 9;
    // With right below left, the loops that build the expected image do not run, so an inverted
    // rectangle must paint nothing rather than be turned round.
    QTest::newRow("inverted") << 20 << 20 << 10 << 10;
}

void DeviceContextTest::fillLeavesOutRightAndBottomEdge() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QImage image = BlankImage();
    {
        // The inner block ends the context first and then the painter, in reverse order of
        // declaration, so painting is finished before the image is read.
        QPainter painter(&image);
        CDC dc(painter);
        dc.FillRect({left, top, right, bottom}, &kGreenBrush);
    }
    QImage expected = BlankImage();
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) expected.setPixel(x, y, kGreen);
    QCOMPARE(image, expected);
}

void DeviceContextTest::lineLeavesOutEndPoint_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // From 3 to 20 makes 17 pixels, columns 3 to 19. Drawn the other way the line has columns 20
    // to 4, so the two directions do not cover the same pixels.
    QTest::newRow("rightwards") << QPoint(3, 7) << QPoint(20, 7);
    QTest::newRow("leftwards") << QPoint(20, 7) << QPoint(3, 7);
    QTest::newRow("downwards") << QPoint(9, 2) << QPoint(9, 30);
    QTest::newRow("upwards") << QPoint(9, 30) << QPoint(9, 2);
    QTest::newRow("diagonal") << QPoint(4, 4) << QPoint(14, 14);
    QTest::newRow("shallow") << QPoint(30, 5) << QPoint(2, 12);
    QTest::newRow("steep") << QPoint(6, 33) << QPoint(10, 3);
    QTest::newRow("one step") << QPoint(5, 5) << QPoint(6, 5);
    QTest::newRow("no length") << QPoint(5, 5) << QPoint(5, 5);
}

void DeviceContextTest::lineLeavesOutEndPoint() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.MoveTo(from.x(), from.y());
        dc.LineTo(to.x(), to.y());
    }
    // One pixel per step along the longer axis, all inside the span.
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    QCOMPARE(CountPixels(image, kBlack), steps);
    // Black and white together must make up the whole image, which rules out any pixel in a third
    // colour.
    QCOMPARE(CountPixels(image, kWhite), image.width() * image.height() - steps);
    QCOMPARE(image.pixel(to), kWhite);
    // A line without length has the same start and end, and the end was just required to be white,
    // so the check of the start would contradict it.
    if (steps == 0) return;
    QCOMPARE(image.pixel(from), kBlack);
    // This form of QRect takes both corners as belonging to it, and it needs them in order, hence
    // the smaller and larger values of each axis.
    const QRect span(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    QVERIFY(span.contains(PaintedBounds(image)));
}

void DeviceContextTest::lineStartsAtCurrentPosition() {
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.MoveTo(2, 3);
        // LineTo leaves the current position at its end point, so the next call goes on from (8,
        // 3) without another MoveTo.
        dc.LineTo(8, 3);
        dc.LineTo(8, 9);
    }
    // The corner is painted by the second line, the last end point by none.
    QImage expected = BlankImage();
    // The first line gives columns 2 to 7 and the second rows 3 to 8, twelve pixels in all; (8, 9)
    // stays white.
    for (int x = 2; x < 8; ++x) expected.setPixel(x, 3, kBlack);
    for (int y = 3; y < 9; ++y) expected.setPixel(8, y, kBlack);
    QCOMPARE(image, expected);
}

void DeviceContextTest::widePenMovesItsSquareAlongTheLine_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("covered");
    // An even width lies a pixel further left and up of the line.
    QTest::newRow("2, rightwards") << 2 << QPoint(10, 10) << QPoint(20, 10) << QRect(QPoint(9, 9), QPoint(19, 10));
    // A pen of 3 reaches one pixel to each side of a point. The points run from 10 to 19, as the
    // end is left out, so columns 9 to 20 are covered.
    QTest::newRow("3, rightwards") << 3 << QPoint(10, 10) << QPoint(20, 10) << QRect(QPoint(9, 9), QPoint(20, 11));
    QTest::newRow("3, upwards") << 3 << QPoint(10, 30) << QPoint(10, 5) << QRect(QPoint(9, 5), QPoint(11, 31));
    // A pen of 4 reaches two pixels left and up but one right and down. The points run from 30 to
    // 13, which gives columns 11 to 31 and rows 6 to 9.
    QTest::newRow("4, leftwards") << 4 << QPoint(30, 8) << QPoint(12, 8) << QRect(QPoint(11, 6), QPoint(31, 9));
}

void DeviceContextTest::widePenMovesItsSquareAlongTheLine() {
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, covered);
    // The pen is declared outside the block and so outlives the context that is given its address.
    const CPen pen({0, 0, 0}, width);
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.SelectObject(&pen);
        dc.MoveTo(from.x(), from.y());
        dc.LineTo(to.x(), to.y());
    }
    QCOMPARE(PaintedBounds(image), covered);
    // The bounds alone would accept gaps, the count alone a shifted line; together they demand a
    // solid rectangle. For the pen of 2 that is 11 by 2, 22 pixels.
    QCOMPARE(CountPixels(image, kBlack), covered.width() * covered.height());
}

void DeviceContextTest::widePenOutlinesTheEllipseInsideItsRectangle_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("2 pixels") << 2;
    QTest::newRow("5 pixels") << 5;
}

// Across the middle the outline is the pen's width, from the rectangle's
// edge inwards; the brush fills what it leaves.
void DeviceContextTest::widePenOutlinesTheEllipseInsideItsRectangle() {
    QFETCH(int, width);
    const CPen pen({0, 0, 0}, width);
    // Given as position and size, this rectangle covers columns 4 to 33 and rows 6 to 31.
    const QRect rect(4, 6, 30, 26);
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.SelectObject(&pen);
        dc.SelectObject(&kGreenBrush);
        // right() and bottom() name the last pixel inside, while Ellipse expects the first one
        // outside, hence the added 1.
        dc.Ellipse({rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1});
    }
    QCOMPARE(PaintedBounds(image), rect);
    const int middle = rect.center().y();
    // With a pen of 5, columns 4 to 8 and 33 to 29 of the middle row are outline; columns 9 and 28
    // are the first to show the brush.
    for (int x = rect.left(); x < rect.left() + width; ++x) QCOMPARE(image.pixel(x, middle), kBlack);
    for (int x = rect.right(); x > rect.right() - width; --x) QCOMPARE(image.pixel(x, middle), kBlack);
    QCOMPARE(image.pixel(rect.left() + width, middle), kGreen);
    QCOMPARE(image.pixel(rect.right() - width, middle), kGreen);
    QCOMPARE(Colours(image), QSet<QRgb>({kWhite, kBlack, kGreen}));
}

void DeviceContextTest::ellipseIsInscribedAndOutlinedBlack_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::newRow("circle") << 5 << 6 << 25 << 26;
    // Odd and even sizes are mixed, here 35 by 9, since a rounding slip at an edge may show with
    // only one of them.
    QTest::newRow("wide") << 2 << 10 << 37 << 19;
    QTest::newRow("tall") << 12 << 1 << 19 << 36;
    QTest::newRow("small") << 20 << 20 << 25 << 25;
}

void DeviceContextTest::ellipseIsInscribedAndOutlinedBlack() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);  // the context must not antialias
        CDC dc(painter);
        dc.SelectObject(&kGreenBrush);
        dc.Ellipse({left, top, right, bottom});
    }
    QCOMPARE(PaintedBounds(image), QRect(left, top, right - left, bottom - top));
    // The last painted column is right - 1, so the centre is the mean of left and right - 1: for
    // the circle (5 + 24) / 2 = 14 across and (6 + 25) / 2 = 15 down.
    const QPoint centre((left + right - 1) / 2, (top + bottom - 1) / 2);
    QCOMPARE(image.pixel(centre), kGreen);
    // On the middle row and column the outline must touch all four edges of the rectangle, which
    // ties the shape to its place and not just to its bounds.
    QCOMPARE(image.pixel(left, centre.y()), kBlack);
    QCOMPARE(image.pixel(right - 1, centre.y()), kBlack);
    QCOMPARE(image.pixel(centre.x(), top), kBlack);
    QCOMPARE(image.pixel(centre.x(), bottom - 1), kBlack);
    QCOMPARE(Colours(image), QSet<QRgb>({kWhite, kBlack, kGreen}));
}

void DeviceContextTest::selectObjectReturnsReplacedBrush() {
    // On a grey ground a white filling can be told from no filling at all.
    const QRgb grey = qRgb(128, 128, 128);
    QImage image = BlankImage(grey);
    {
        QPainter painter(&image);
        CDC dc(painter);
        // The first call hands back the brush the context began with, which is kept so that it can
        // be selected again and its colour seen.
        const CBrush* initial = dc.SelectObject(&kGreenBrush);
        // Addresses are compared, so the very object that was selected has to come back, not an
        // equal copy.
        QCOMPARE(dc.SelectObject(&kRedBrush), &kGreenBrush);
        QCOMPARE(dc.SelectObject(initial), &kRedBrush);
        dc.Ellipse({0, 0, 10, 10});
        dc.SelectObject(&CBrush::Black());
        dc.Ellipse({20, 0, 30, 10});
    }
    QCOMPARE(image.pixel(5, 5), kWhite);  // a new context starts with the stock white brush
    QCOMPARE(image.pixel(25, 5), kBlack);
}

void DeviceContextTest::contextLeavesPainterAsItFoundIt() {
    QImage image = BlankImage();
    // Here the painter stands outside the inner block, because it has to outlive the context to be
    // asked about its state afterwards.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A red pen of three pixels, a blue brush and antialiasing all differ from what the context
    // draws with, so a setting that is not put back shows.
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(Qt::blue);
    {
        CDC dc(painter);
        // The context has to hand out the painter it was given, which the comparison of addresses
        // proves.
        QCOMPARE(&dc.Painter(), &painter);
        dc.SelectObject(&kGreenBrush);
        dc.Ellipse({0, 0, 10, 10});
    }
    QVERIFY(painter.testRenderHint(QPainter::Antialiasing));
    QCOMPARE(painter.pen(), QPen(Qt::red, 3));
    QCOMPARE(painter.brush(), QBrush(Qt::blue));
}

QTEST_MAIN(DeviceContextTest)
#include "device_context_test.moc"
