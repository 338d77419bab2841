// The maze area and its cells in pixels: the frame shrunk by one pixel, the
// cells by integer division, so that neighbours share their edges exactly.

#include <QtTest>

#include "ui/maze_geometry.h"

// Checks pixel arithmetic without a window: one test feeds a frame to MazeArea, the other feeds a
// fixed area and cell positions to CellRect. The expected rectangles travel through the data table
// as QVariants, which is why Rect has to be a declared metatype.
Q_DECLARE_METATYPE(Rect)

class MazeGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void areaIsTheFrameShrunkByOnePixel() {
        // Left and top move up by one, right and bottom down by one, so 102 x 42 pixels become 100
        // x 40.
        const Rect area = MazeArea({10, 20, 112, 62});
        QCOMPARE(area.left, 11);
        QCOMPARE(area.top, 21);
        QCOMPARE(area.right, 111);
        QCOMPARE(area.bottom, 61);
    }

    void integerDivisionSharesEdgesAndFillsTheArea_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("z");
        QTest::addColumn<int>("s");
        QTest::addColumn<Rect>("expected");
        // The area is 1,1 .. 101,51: 100 x 50 pixels.
        QTest::newRow("top left") << 2 << 3 << 0 << 0 << Rect{1, 1, 34, 26};
        // Column 1 of 3 starts at 1 + 100 / 3 = 34, the right edge of column 0, and ends at 1 +
        // 200 / 3 = 67.
        QTest::newRow("its right neighbour shares the edge") << 2 << 3 << 0 << 1 << Rect{34, 1, 67, 26};
        QTest::newRow("bottom right ends at the area's edges") << 2 << 3 << 1 << 2 << Rect{67, 26, 101, 51};
        // 6 * 100 / 7 gives 85, whereas 6 * (100 / 7) would give 84 and leave the last column
        // short of 101.
        QTest::newRow("products formed before dividing") << 7 << 7 << 6 << 6
                                                         << Rect{1 + 6 * 100 / 7, 1 + 6 * 50 / 7, 101, 51};
        // Row 3 of 3 is not clamped: its top is 1 + 150 / 3 = 51, its bottom 1 + 200 / 3 = 67.
        QTest::newRow("a row below the maze lies below the area") << 3 << 3 << 3 << 0 << Rect{1, 51, 34, 67};
    }

    void integerDivisionSharesEdgesAndFillsTheArea() {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, z);
        QFETCH(int, s);
        QFETCH(Rect, expected);
        const Rect r = CellRect({1, 1, 101, 51}, rows, columns, z, s);
        QCOMPARE(r.left, expected.left);
        QCOMPARE(r.top, expected.top);
        QCOMPARE(r.right, expected.right);
        QCOMPARE(r.bottom, expected.bottom);
    }
};

QTEST_APPLESS_MAIN(MazeGeometryTest)
#include "maze_geometry_test.moc"
