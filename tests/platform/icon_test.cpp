// The program's icon: 16-colour pictures from the resources, and the theme's
// scalable picture drawing the same maze.

#include <QImage>
#include <QSet>
#include <QTest>

#include "platform/icon.h"
#include "res/resource.h"

namespace {

// The standard 16 colours, the only ones such an icon has.
const QSet<QRgb> kSixteenColours = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return colours;
}

}  // namespace

class IconTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizeInSixteenColours_data() {
        QTest::addColumn<bool>("large");
        QTest::addColumn<int>("size");
        QTest::newRow("large") << true << 32;
        QTest::newRow("small") << false << 16;
    }

    void picturesHaveTheirSizeInSixteenColours() {
        QFETCH(bool, large);
        QFETCH(int, size);
        const HICON icon = LoadIcon(IDR_MAINFRAME);
        QVERIFY(icon);
        const QImage image = IconImageToQImage(large ? icon->large : icon->small);
        QCOMPARE(image.size(), QSize(size, size));
        const QSet<QRgb> colours = ColoursOf(image);
        QVERIFY(colours.size() > 1);
        QVERIFY(kSixteenColours.contains(colours));
    }

    void noIconForAnUnknownId() { QVERIFY(!LoadIcon(IDR_MAINFRAME + 1)); }

    // Drawn from the SVG at twice the size, each pixel of the large picture
    // is a square of two by two.
    void themePictureDrawsTheLargePicture() {
        const QImage drawn = QImage(LABYRINTH_THEME_ICON_64).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!drawn.isNull());
        const QImage large = IconImageToQImage(LoadIcon(IDR_MAINFRAME)->large);
        QCOMPARE(drawn, large.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
