// The cell under the pointer: the exact inverse of the cell rectangles, and
// the tooltip the maze picture shows for it. This process has no console
// window, so the console is the terminal and the tooltip says to type there.

#include <QTest>

#include <optional>

#include "control/worker_thread.h"
#include "test_support.h"
#include "trace/trace.h"
#include "ui/cell_pick.h"
#include "window_probe.h"

// Checks the mapping from a pixel to a maze cell on three levels. Hand-computed points and a sweep
// over whole grids test CellUnder, the sweep against CellRect; a table of cell contents and
// prompts tests the tooltip wording; a real window then shows both at work. The tables feed their
// test functions through QFETCH, so Rect and the optional cell must be declared as metatypes here,
// at global scope and before their first use as column types.
Q_DECLARE_METATYPE(Rect)
Q_DECLARE_METATYPE(std::optional<MazeCell>)

namespace {

// Cells are compared as text, so a failed QCOMPARE prints both of them readably, row before
// column, and a missing cell has a form of its own.
QString CellText(const std::optional<MazeCell>& cell) {
    return cell ? QString("(%1, %2)").arg(cell->z).arg(cell->s) : QString("none");
}

}  // namespace

class CellPickTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this after each test function and each data row, so no worker is left to run
    // into the next one.
    void cleanup() { WorkerThread::JoinAll(); }

    // Columns of 10 pixels in three: edges at 10, 13, 16, 20; rows of 7 in
    // three: edges at 20, 22, 24, 27.
    void cellUnderAPoint_data() {
        QTest::addColumn<Rect>("area");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<std::optional<MazeCell>>("cell");
        const Rect area{10, 20, 20, 27};
        // Mind the order: a point is x, y but a cell is row, column, so the point (11, 22) belongs
        // to the cell (1, 0).
        const auto row = [&](const char* name, QPoint point, std::optional<MazeCell> cell) {
            QTest::newRow(name) << area << 3 << 3 << point << cell;
        };
        row("top left corner", {10, 20}, MazeCell{0, 0});
        row("inside the first cell", {11, 20}, MazeCell{0, 0});
        row("shared left edge", {13, 21}, MazeCell{0, 1});
        row("last pixel before it", {12, 21}, MazeCell{0, 0});
        row("shared top edge", {11, 22}, MazeCell{1, 0});
        row("shared corner", {16, 24}, MazeCell{2, 2});
        row("last pixel of the area", {19, 26}, MazeCell{2, 2});
        row("right edge of the area", {20, 26}, std::nullopt);
        row("bottom edge of the area", {19, 27}, std::nullopt);
        row("left of the area", {9, 21}, std::nullopt);
        row("above the area", {11, 19}, std::nullopt);
        // Five columns in two pixels: edges 0, 0, 0, 1, 1, 2; the empty
        // cells hold no point.
        QTest::newRow("empty cells before") << Rect{0, 0, 2, 2} << 5 << 5 << QPoint(0, 1) << std::optional(MazeCell{4, 2});
        QTest::newRow("empty cells between") << Rect{0, 0, 2, 2} << 5 << 5 << QPoint(1, 0) << std::optional(MazeCell{2, 4});
        // The point lies inside the area, so only the row count of zero can make the answer none.
        QTest::newRow("no rows") << area << 0 << 3 << QPoint(12, 21) << std::optional<MazeCell>();
        // Left and right are both 10: the point is on the left edge, but the right edge is
        // exclusive and rules it out.
        QTest::newRow("no width") << Rect{10, 20, 10, 27} << 3 << 3 << QPoint(10, 21) << std::optional<MazeCell>();
    }
    void cellUnderAPoint() {
        QFETCH(Rect, area);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QPoint, point);
        QFETCH(std::optional<MazeCell>, cell);
        QCOMPARE(CellText(CellUnder(area, rows, columns, {point.x(), point.y()})), CellText(cell));
    }

    // Every pixel of every cell rectangle finds its cell, the cells cover the
    // area, and a ring around it finds none.
    void cellUnderInvertsEveryCellRect_data() {
        QTest::addColumn<Rect>("area");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // 337 pixels do not divide evenly by 5, so the columns differ in width and rounding is
        // tested too.
        QTest::newRow("corridor in the first layout") << Rect{10, 10, 347, 325} << 3 << 5;
        QTest::newRow("largest grid") << Rect{10, 10, 347, 325} << 99 << 97;
        // With 57 by 46 pixels for 99 by 99 cells many rectangles are empty; the pixel loops skip
        // these and they add nothing to the sum.
        QTest::newRow("more cells than pixels") << Rect{3, 4, 60, 50} << 99 << 99;
        QTest::newRow("wide cells") << Rect{0, 0, 1000, 7} << 1 << 3;
    }
    void cellUnderInvertsEveryCellRect() {
        QFETCH(Rect, area);
        QFETCH(int, rows);
        QFETCH(int, columns);
        long covered = 0;
        for (int z = 0; z < rows; ++z) {
            for (int s = 0; s < columns; ++s) {
                const Rect cell = CellRect(area, rows, columns, z, s);
                for (int y = cell.top; y < cell.bottom; ++y)
                    for (int x = cell.left; x < cell.right; ++x)
                        if (CellUnder(area, rows, columns, {x, y}) != MazeCell{z, s})
                            QFAIL(qPrintable(QString("(%1, %2) not in cell (%3, %4)").arg(x).arg(y).arg(z).arg(s)));
                covered += long(cell.right - cell.left) * (cell.bottom - cell.top);
            }
        }
        // CellUnder gives one cell per pixel, so overlapping rectangles would have failed above;
        // an equal sum then rules out gaps.
        QCOMPARE(covered, long(area.right - area.left) * (area.bottom - area.top));
        // Right and bottom are exclusive, so they already lie outside; running from left - 1
        // through right takes in the corners of the ring.
        for (int x = area.left - 1; x <= area.right; ++x) {
            QVERIFY(!CellUnder(area, rows, columns, {x, area.top - 1}));
            QVERIFY(!CellUnder(area, rows, columns, {x, area.bottom}));
        }
        for (int y = area.top - 1; y <= area.bottom; ++y) {
            QVERIFY(!CellUnder(area, rows, columns, {area.left - 1, y}));
            QVERIFY(!CellUnder(area, rows, columns, {area.right, y}));
        }
    }

    // The hint only while the run asks, and only over an open cell.
    void toolTipText_data() {
        QTest::addColumn<char>("content");
        // The prompt travels as an int, which QTest can store without another metatype
        // declaration, and is cast back for the call.
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QString>("text");
        const int none = int(Prompt::None);
        const int start = int(Prompt::Start);
        const int goal = int(Prompt::Goal);
        QTest::newRow("open, not asked") << ' ' << none << false << "Zeile 3, Spalte 7";
        QTest::newRow("open, not asked, terminal") << ' ' << none << true << "Zeile 3, Spalte 7";
        QTest::newRow("open, start asked")
            << ' ' << start << false << QString::fromUtf8("Zeile 3, Spalte 7 – Klick setzt den Start");
        QTest::newRow("open, goal asked")
            << ' ' << goal << false << QString::fromUtf8("Zeile 3, Spalte 7 – Klick setzt das Ziel");
        QTest::newRow("open, asked, terminal")
            << ' ' << goal << true << QString::fromUtf8("Zeile 3, Spalte 7 – im Terminal eintippen");
        QTest::newRow("wall, asked") << '#' << start << false << QString::fromUtf8("Zeile 3, Spalte 7 – Wand");
        QTest::newRow("wall, not asked") << '#' << none << true << QString::fromUtf8("Zeile 3, Spalte 7 – Wand");
        // A path mark is neither open nor a wall, so it gets the bare position even while a start
        // is asked.
        QTest::newRow("path, asked") << '>' << start << false << "Zeile 3, Spalte 7";
    }
    void toolTipText() {
        QFETCH(char, content);
        QFETCH(int, asked);
        QFETCH(bool, terminal);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(CellToolTipText({3, 7}, content, Prompt(asked), terminal).Translated()), text);
    }

    // The window's tooltip follows the maze it shows: none before a maze
    // is read, the cell's name over a cell, none beside the cells.
    void windowNamesTheCellUnderThePointer() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        const QRect frame = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry();
        // Takes off the one-pixel border, leaving the area that the cells divide.
        const QRect area = frame.adjusted(1, 1, -1, -1);
        // Two fifths of the width is where the third of five columns begins, and half the height
        // falls in the second of three rows: cell (1, 2), counted from zero.
        const QPoint middle(area.left() + 2 * area.width() / 5, area.top() + area.height() / 2);
        QCOMPARE(ToolTipAt(dialog, middle), QString());

        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepToRow(dialog, 92));
        const QString named = QString::fromUtf8("Zeile 1, Spalte 2");
        // Retried while events are processed, since the window may take a moment to catch up with
        // the run.
        QTRY_COMPARE(ToolTipAt(dialog, middle), named);
        // Left plus width is one pixel past the last column, on the frame's border.
        QTRY_COMPARE(ToolTipAt(dialog, QPoint(area.left() + area.width(), middle.y())), QString());
        QTRY_COMPARE(ToolTipAt(dialog, QPoint(middle.x(), frame.bottom() + 3)), QString());
    }
};

QTEST_MAIN(CellPickTest)
#include "cell_pick_test.moc"
