// The maze picture painted into an image: fills, path strokes and markers,
// at the pixel positions the cell grid rules give.

#include <QImage>
#include <QLine>
#include <QPainter>
#include <QtTest>

#include <tuple>

#include "demo/maze.h"
#include "demo/run.h"
#include "demo/search.h"
#include "demo/trace_points.h"
#include "platform/device_context.h"
#include "recording_window.h"
#include "test_support.h"
#include "trace/trace.h"
#include "ui/maze_geometry.h"
#include "ui/maze_view.h"

namespace {

// Checks, pixel by pixel, the picture that PaintMaze draws into an off-screen image. A test loads
// the global grid, its row and column counts and the marker positions, takes a snapshot of them
// with ShownNow, has it painted, and compares the image with one built from separately stated cell
// arithmetic. Since the grid, the counts and the window are shared by the tests, init puts them
// back to an empty state first, and a test has to finish its setup before it calls ShownNow or
// Paint. White stands for "not painted" throughout, as the images start out filled with it.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kWall = qRgb(64, 128, 200);
const QRgb kDeadEnd = qRgb(84, 148, 220);
const QRgb kStart = qRgb(0, 255, 0);
const QRgb kGoal = qRgb(255, 0, 0);
// The position marker, the marker outlines and the path strokes share black, so a black pixel
// alone does not tell which of them was drawn.
const QRgb kPosition = qRgb(0, 0, 0);
const QRgb kStroke = qRgb(0, 0, 0);

// The maze area is the frame shrunk by one pixel, 47 x 35. Divided by three
// it gives odd quotients and cells one pixel larger than them, so the centres
// show which of the two is halved. The margins leave room for strokes and markers outside it.
constexpr Rect kFrame{20, 20, 69, 57};
constexpr int kLeft = kFrame.left + 1;
constexpr int kTop = kFrame.top + 1;
// 69 - 20 - 2 = 47, and 57 - 20 - 2 = 35 for the height: the frame gives up one pixel on each
// side. These four values have to agree with MazeArea(kFrame), which the painted side uses.
constexpr int kWidth = kFrame.right - kFrame.left - 2;
constexpr int kHeight = kFrame.bottom - kFrame.top - 2;
constexpr int kImageWidth = 100;
constexpr int kImageHeight = 80;

// Cells of the area: every product formed first, then divided.
struct Cells {
    // Both counts are divisors, so neither may be zero.
    int rows;
    int columns;

    // With three columns the edges are 21, 21 + 47 / 3 = 36, 21 + 94 / 3 = 52 and 21 + 141 / 3 =
    // 68, which makes the cells 15, 16 and 16 pixels wide. Multiplying first spreads the remainder
    // over the cells and brings the last edge exactly to the area's end; adding up quotients of 15
    // would stop at 66.
    int Left(int s) const { return kLeft + s * kWidth / columns; }
    int Top(int z) const { return kTop + z * kHeight / rows; }
    // Halves the rounded quotient, not the cell's real size. Cell (1, 1) has its centre at x = 36
    // + 15 / 2 = 43, although the cell is 16 pixels wide and half of that would give 44. Rows and
    // columns outside the grid are allowed: row -1 gives y = 21 - 11 + 5 = 15, since integer
    // division truncates towards zero.
    QPoint Centre(int z, int s) const {
        return {Left(s) + kWidth / columns / 2, Top(z) + kHeight / rows / 2};
    }
    // A QRect made of two points includes both corners, hence the 1 taken off the next cell's
    // edge. Neighbouring cells then touch without sharing a pixel: column 0 covers x = 21 to 35,
    // column 1 starts at 36.
    QRect Cell(int z, int s) const {
        return {QPoint(Left(s), Top(z)), QPoint(Left(s + 1) - 1, Top(z + 1) - 1)};
    }
};

constexpr Cells kThreeByThree{3, 3};

QImage BlankImage() {
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// Both corners of the rectangle are included, and it has to lie inside the image, as there is no
// clipping here.
void SetPixels(QImage& image, const QRect& rect, QRgb colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) image.setPixel(x, y, colour);
}

// The picture of a grid's walls and dead ends alone.
QImage ExpectedFills(const QByteArrayList& rows, const Cells& cells) {
    QImage image = BlankImage();
    // Runs over the lines given, not over cells.rows, so a line past the counted rows gets its
    // place below the area.
    for (int z = 0; z < rows.size(); ++z) {
        for (int s = 0; s < rows[z].size(); ++s) {
            if (rows[z][s] == '#') SetPixels(image, cells.Cell(z, s), kWall);
            if (rows[z][s] == '-') SetPixels(image, cells.Cell(z, s), kDeadEnd);
        }
    }
    return image;
}

// An upright or level stroke from p1 up to, but not including, p2.
void DrawStroke(QImage& image, const QLine& line) {
    // Each component becomes -1, 0 or 1. The loop ends only when it hits p2 exactly, so a slanted
    // line of unequal sides would run past it; a line of length zero draws nothing. Leaving p2 out
    // lets the strokes of a path join without overlapping.
    const QPoint step((line.dx() > 0) - (line.dx() < 0), (line.dy() > 0) - (line.dy() < 0));
    for (QPoint p = line.p1(); p != line.p2(); p += step) image.setPixel(p, kStroke);
}

// Writes the text into the grid in reading order, followed by a zero byte.
void LoadGridText(const QByteArray& text) {
    int z = 0;
    int s = 0;
    for (const char c : text) {
        // The newline is stored too, in the column after the line's last cell, so a 3 x 3 grid has
        // its newlines in column 3 and the zero byte at row 3, column 0. Nothing checks the text
        // against the size of the grid array.
        labyrinth[z][s] = c;
        ++s;
        if (c == '\n') {
            ++z;
            s = 0;
        }
    }
    labyrinth[z][s] = 0;
}

// A grid of whole lines, as the reader leaves it.
void ShowGrid(const QByteArrayList& rows) {
    // join puts newlines only between the lines; the one added here ends the last line.
    LoadGridText(rows.join('\n') + '\n');
    g_nRows = int(rows.size());
    // The first line sets the column count, so there has to be at least one line, and the lines
    // are expected to be equally long.
    g_nColumns = int(rows[0].size());
}

// The smallest rectangle round the pixels that are not white, or a null QRect when there are none.
// It tells the extent only: a hole inside a shape goes unnoticed.
QRect PaintedBounds(const QImage& image, const QRect& within) {
    QRect bounds;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) != kWhite) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRgb MarkerColour(char mark) {
    switch (mark) {
    case 'S':
        return kStart;
    case 'G':
        return kGoal;
    default:
        return kPosition;
    }
}

}  // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each data row. A
// slot ending in _data supplies the rows for the slot of the same name without the ending, whose
// QFETCH names and types have to match the columns added there.
class MazeViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cellsAreFilledByTheirCode_data();
    void cellsAreFilledByTheirCode();
    void strokesRunThroughCellCentres_data();
    void strokesRunThroughCellCentres();
    void markersShowStartGoalAndPosition_data();
    void markersShowStartGoalAndPosition();
    void markersFillCellsTooSmallForTheirInset_data();
    void markersFillCellsTooSmallForTheirInset();
    void wideStrokesKeepToTheirCellsAndStopAtDeadEnds_data();
    void wideStrokesKeepToTheirCellsAndStopAtDeadEnds();
    void nothingIsDrawnWithoutRowsOrColumns_data();
    void nothingIsDrawnWithoutRowsOrColumns();
    void lastLineWithoutNewlineLiesBelowTheArea();
    void gridWithoutTerminatorIsWalkedToItsEnd();
    void brushInUseBeforeIsSelectedAgain_data();
    void brushInUseBeforeIsSelectedAgain();
    void regionPaintedAloneEqualsItInAFullPaint_data();
    void regionPaintedAloneEqualsItInAFullPaint();

private:
    QImage Paint();

    // One window serves all the tests. Its m_nStartZ and m_nStartS hold the position to be marked,
    // so init sets them back.
    RecordingWindow m_window;
};

void MazeViewTest::init() {
    // The global pointer refers to this object's member only while a test runs; cleanup clears it
    // again.
    g_pDlg = &m_window;
    m_window.m_nStartZ = 0;
    m_window.m_nStartS = 0;
    FillGrid(0);
    g_nRows = 0;
    g_nColumns = 0;
    // A start row of -1 stands for no start entered yet, so tests that set no markers get none in
    // their pictures.
    start_z = start_s = ziel_z = ziel_s = -1;
}

void MazeViewTest::cleanup() { g_pDlg = nullptr; }

namespace {

// The grid and the run as the worker has left them, as a trace point that
// refreshes the whole area shows them.
ShownTracePoint ShownNow() {
    ShownTracePoint shown;
    // The snapshot takes in the grid, the counts and the markers as they are now; what a test
    // changes in the globals afterwards does not belong to the picture it asked for.
    shown.Apply(MakeTracePoint(0, kWholeMaze, 0));
    return shown;
}

void PaintCurrentMaze(CDC& dc) { PaintMaze(dc, ShownNow(), MazeArea(kFrame)); }

}  // namespace

QImage MazeViewTest::Paint() {
    QImage image = BlankImage();
    QPainter painter(&image);
    CDC dc(painter);
    PaintCurrentMaze(dc);
    return image;
}

void MazeViewTest::cellsAreFilledByTheirCode_data() {
    QTest::addColumn<QByteArrayList>("rows");
    QTest::newRow("walls and dead ends") << QByteArrayList{"#-#", "-#-", "#-#"};
    QTest::newRow("mixed with open cells") << QByteArrayList{"## ", " -#", "-  "};
    // The escape \xff ends at the minus sign, so the last line is the byte 0xff, a dead end and
    // the digit 0. The wall and the dead end among the other bytes show that these are passed over
    // without ending the walk.
    QTest::newRow("goal and other bytes draw nothing") << QByteArrayList{"+x ", "#*+", "\xff-0"};
}

void MazeViewTest::cellsAreFilledByTheirCode() {
    QFETCH(QByteArrayList, rows);
    ShowGrid(rows);
    QCOMPARE(Paint(), ExpectedFills(rows, kThreeByThree));
}

void MazeViewTest::strokesRunThroughCellCentres_data() {
    QTest::addColumn<QByteArrayList>("rows");
    // Ends are exclusive, as in DrawStroke. The expected strokes are drawn over finished fills, so
    // a stroke partly hidden by a fill has to be listed shortened.
    QTest::addColumn<QList<QLine>>("strokes");  // what remains visible of each
    const Cells& c = kThreeByThree;
    // The middle cell's centre is (43, 37) and its top left corner (36, 32).
    const QPoint middle = c.Centre(1, 1);
    const int stubTop = c.Top(1);
    const int stubLeft = c.Left(1);

    QTest::newRow("right") << QByteArrayList{"   ", " > ", "   "}
                           << QList<QLine>{{middle, c.Centre(1, 2)}};
    // The stroke shows from x = 43 to 51; at 52 the dead end begins.
    QTest::newRow("right into a dead end, covered by its fill")
        << QByteArrayList{"   ", " >-", "   "} << QList<QLine>{{middle, {c.Left(2), middle.y()}}};
    QTest::newRow("down") << QByteArrayList{"   ", " v ", "   "}
                          << QList<QLine>{{middle, c.Centre(2, 1)}};
    QTest::newRow("down into a dead end, covered by its fill")
        << QByteArrayList{"   ", " v ", " - "} << QList<QLine>{{middle, {middle.x(), c.Top(2)}}};
    QTest::newRow("up") << QByteArrayList{"   ", " ^ ", "   "}
                        << QList<QLine>{{middle, c.Centre(0, 1)}};
    // A wall, unlike a dead end, does not shorten the stroke: it runs on over the wall to that
    // cell's centre.
    QTest::newRow("up into a wall") << QByteArrayList{" # ", " ^ ", "   "}
                                    << QList<QLine>{{middle, c.Centre(0, 1)}};
    // The last black pixel is at y = 33, as the end at the cell's top edge, 32, is left out.
    QTest::newRow("up stops at the own edge below a dead end")
        << QByteArrayList{" - ", " ^ ", "   "} << QList<QLine>{{middle, {middle.x(), stubTop}}};
    QTest::newRow("left") << QByteArrayList{"   ", " < ", "   "}
                          << QList<QLine>{{middle, c.Centre(1, 0)}};
    QTest::newRow("left stops at the own edge beside a dead end")
        << QByteArrayList{"   ", "-< ", "   "} << QList<QLine>{{middle, {stubLeft, middle.y()}}};
    // The stroke goes from y = 26 up to, but not including, y = 15, past the area's top at 21 into
    // the image's margin.
    QTest::newRow("up from the top row leaves the area")
        << QByteArrayList{" ^ ", "   ", "   "} << QList<QLine>{{c.Centre(0, 1), c.Centre(-1, 1)}};
    QTest::newRow("left from the first column leaves the area")
        << QByteArrayList{"   ", "<  ", "   "} << QList<QLine>{{c.Centre(1, 0), c.Centre(1, -1)}};
    // Each stroke begins on the pixel that the one before left out, so the line has no gap. The
    // last one leaves out the goal cell's centre.
    QTest::newRow("path to the goal is one line")
        << QByteArrayList{"v##", ">>v", "#-+"}
        << QList<QLine>{{c.Centre(0, 0), c.Centre(1, 0)},
                        {c.Centre(1, 0), c.Centre(1, 1)},
                        {c.Centre(1, 1), c.Centre(1, 2)},
                        {c.Centre(1, 2), c.Centre(2, 2)}};
}

void MazeViewTest::strokesRunThroughCellCentres() {
    QFETCH(QByteArrayList, rows);
    QFETCH(QList<QLine>, strokes);
    ShowGrid(rows);
    QImage expected = ExpectedFills(rows, kThreeByThree);
    for (const QLine& stroke : strokes) DrawStroke(expected, stroke);
    QCOMPARE(Paint(), expected);
}

void MazeViewTest::markersShowStartGoalAndPosition_data() {
    QTest::addColumn<int>("startZ");
    QTest::addColumn<int>("startS");
    QTest::addColumn<int>("zielZ");
    QTest::addColumn<int>("zielS");
    QTest::addColumn<int>("positionZ");
    QTest::addColumn<int>("positionS");
    QTest::addColumn<QByteArrayList>("marks");  // S start, G goal, P position

    // Times the area's height or width this no longer fits an int. Such a cell has to be
    // recognised by its indices, since a wrapped product could land anywhere, even inside the
    // area.
    const int huge = 2000000000;
    QTest::newRow("start, goal and position") << 0 << 0 << 2 << 2 << 1 << 1
                                              << QByteArrayList{"S..", ".P.", "..G"};
    // Position (0, 0) serves as "no position" in this and other rows, because a position in row 0
    // is not marked.
    QTest::newRow("goal covers start") << 1 << 2 << 1 << 2 << 0 << 0
                                       << QByteArrayList{"...", "..G", "..."};
    QTest::newRow("position covers goal") << 0 << 0 << 2 << 1 << 2 << 1
                                          << QByteArrayList{"S..", "...", ".P."};
    // A start row of -1 takes the goal marker away as well, while the position stays marked. A
    // start column of -1, further down, leaves the goal in place.
    QTest::newRow("no start entered yet") << -1 << 0 << 2 << 2 << 1 << 2
                                          << QByteArrayList{"...", "..P", "..."};
    QTest::newRow("position in row 0 is not marked") << -1 << 0 << 0 << 0 << 0 << 2
                                                     << QByteArrayList{"...", "...", "..."};
    QTest::newRow("start left of the grid") << 1 << -1 << 2 << 0 << 0 << 0
                                            << QByteArrayList{"...", "...", "G.."};
    QTest::newRow("start far below the grid") << huge << 1 << 0 << 1 << 0 << 0
                                              << QByteArrayList{".G.", "...", "..."};
    QTest::newRow("goal above the grid") << 0 << 1 << -1 << 1 << 0 << 0
                                                      << QByteArrayList{".S.", "...", "..."};
    QTest::newRow("goal far right of the grid") << 2 << 1 << 1 << huge << 0 << 0
                                                << QByteArrayList{"...", "...", ".S."};
    QTest::newRow("position left of the grid") << -1 << 0 << 0 << 0 << 1 << -1
                                               << QByteArrayList{"...", "...", "..."};
    QTest::newRow("position far outside the grid") << -1 << 0 << 0 << 0 << huge << huge
                                                   << QByteArrayList{"...", "...", "..."};
}

void MazeViewTest::markersShowStartGoalAndPosition() {
    QFETCH(int, startZ);
    QFETCH(int, startS);
    QFETCH(int, zielZ);
    QFETCH(int, zielS);
    QFETCH(int, positionZ);
    QFETCH(int, positionS);
    QFETCH(QByteArrayList, marks);
    ShowGrid({"   ", "   ", "   "});
    start_z = startZ;
    start_s = startS;
    ziel_z = zielZ;
    ziel_s = zielS;
    m_window.m_nStartZ = positionZ;
    m_window.m_nStartS = positionS;

    const QImage image = Paint();
    const Cells& c = kThreeByThree;
    for (int z = 0; z < 3; ++z) {
        for (int s = 0; s < 3; ++s) {
            // Looking at one cell at a time tells apart a missing marker, a misplaced one and one
            // that spills into its neighbour.
            const QRect painted = PaintedBounds(image, c.Cell(z, s));
            const char mark = marks[z][s];
            if (mark == '.') {
                QVERIFY2(painted.isNull(), qPrintable(QString("cell %1 %2 is marked").arg(z).arg(s)));
                continue;
            }
            // Two pixels in on each side: cell (0, 0), 15 x 11 pixels, gets a marker of 11 x 7
            // from (23, 23) to (33, 29).
            const QRect marker = c.Cell(z, s).adjusted(2, 2, -2, -2);
            QCOMPARE(painted, marker);
            QCOMPARE(image.pixel(marker.center()), MarkerColour(mark));
            QCOMPARE(image.pixel(marker.left(), marker.center().y()), kPosition);  // black outline
        }
    }
    // Nothing outside the area either, in particular not beside or above it.
    const QRect painted = PaintedBounds(image, image.rect());
    // Without any marker the bounds are null and there is nothing to contain.
    QVERIFY(painted.isNull() || QRect(kLeft, kTop, kWidth, kHeight).contains(painted));
}

void MazeViewTest::markersFillCellsTooSmallForTheirInset_data() {
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<bool>("filled");  // or the usual marker, two pixels inside
    QTest::newRow("3 x 3, as on the largest mazes") << QSize(3, 3) << true;
    QTest::newRow("1 x 1") << QSize(1, 1) << true;
    // 7 - 2 * 2 = 3 pixels are left inside the inset. From 4 on the usual marker is drawn; below
    // that in either direction the whole cell is filled.
    QTest::newRow("7 x 7: 3 left") << QSize(7, 7) << true;
    QTest::newRow("20 x 7: 3 left in height") << QSize(20, 7) << true;
    QTest::newRow("7 x 18: 3 left in width") << QSize(7, 18) << true;
    QTest::newRow("8 x 8: 4 left") << QSize(8, 8) << false;
    QTest::newRow("12 x 9") << QSize(12, 9) << false;
}

// Start (0, 0), goal (2, 2), position (1, 1) on a 3 x 3 grid of equal cells.
void MazeViewTest::markersFillCellsTooSmallForTheirInset() {
    QFETCH(QSize, cell);
    QFETCH(bool, filled);
    ShowGrid({"   ", "   ", "   "});
    start_z = start_s = 0;
    ziel_z = ziel_s = 2;
    m_window.m_nStartZ = 1;
    m_window.m_nStartS = 1;
    // Three times the cell size divides evenly, so all cells come out exactly as large as the row
    // asks. This area goes to PaintMaze directly, without MazeArea taking off a frame.
    const Rect area{kLeft, kTop, kLeft + 3 * cell.width(), kTop + 3 * cell.height()};
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        PaintMaze(dc, ShownNow(), area);
    }
    for (const auto& [z, s, colour] : {std::tuple{0, 0, kStart}, {1, 1, kPosition}, {2, 2, kGoal}}) {
        const QRect rect(QPoint(kLeft + s * cell.width(), kTop + z * cell.height()), cell);
        if (!filled) {
            QCOMPARE(PaintedBounds(image, rect), rect.adjusted(2, 2, -2, -2));
            continue;
        }
        // A filled cell has the marker's colour up to its edges, with no black outline.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) QCOMPARE(image.pixel(x, y), colour);
    }
    // Cutting the bounds down to the area changes nothing only if no pixel outside it was painted.
    QCOMPARE(PaintedBounds(image, image.rect()) & QRect(kLeft, kTop, 3 * cell.width(), 3 * cell.height()),
             PaintedBounds(image, image.rect()));
}

void MazeViewTest::wideStrokesKeepToTheirCellsAndStopAtDeadEnds_data() {
    QTest::addColumn<QByteArrayList>("rows");
    // The tests read the wall colour from cell (2, 0), so every grid here needs a wall there.
    QTest::newRow("up below a dead end") << QByteArrayList{"#-#", "#^#", "###"};
    QTest::newRow("left beside a dead end") << QByteArrayList{"###", "-<#", "###"};
    QTest::newRow("right into a dead end") << QByteArrayList{"###", "#>-", "###"};
    QTest::newRow("down into a dead end") << QByteArrayList{"###", "#v#", "#-#"};
    QTest::newRow("round a corner") << QByteArrayList{"#v#", "#>v", "##+"};
}

// A pen of 6 pixels in cells of 24: the walls and dead ends stay whole,
// the strokes are 6 pixels across and meet at the cell centres.
void MazeViewTest::wideStrokesKeepToTheirCellsAndStopAtDeadEnds() {
    QFETCH(QByteArrayList, rows);
    ShowGrid(rows);
    constexpr int kCell = 24;
    const Rect area{4, 4, 4 + 3 * kCell, 4 + 3 * kCell};
    QImage image(80, 80, QImage::Format_RGB32);
    image.fill(kWhite);
    {
        QPainter painter(&image);
        CDC dc(painter);
        PaintMaze(dc, ShownNow(), area, MazeContrastOn({255, 255, 255}, false), 6);
    }
    const auto cell = [&](int z, int s) { return QRect(4 + s * kCell, 4 + z * kCell, kCell, kCell); };
    // The colours chosen by MazeContrastOn are not repeated here: one wall serves as the sample,
    // and the other fills are compared with it.
    const QRgb wall = image.pixel(cell(2, 0).center());
    // Goes up by one for each open cell that has any paint in it, not for each pixel.
    int strokePixels = 0;
    for (int z = 0; z < 3; ++z) {
        for (int s = 0; s < 3; ++s) {
            const QRect rect = cell(z, s);
            const char code = rows[z][s];
            if (code == '#' || code == '-') {
                const QRgb fill = image.pixel(rect.center());
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    for (int x = rect.left(); x <= rect.right(); ++x) QCOMPARE(image.pixel(x, y), fill);
                // Walls must share the sample's colour and dead ends must differ from it, so the
                // two cannot be mixed up.
                QCOMPARE(fill == wall, code == '#');
                continue;
            }
            strokePixels += PaintedBounds(image, rect).isNull() ? 0 : 1;
            // The goal has no stroke of its own, only the end of the one leading into it, so there
            // is no direction to measure across.
            if (code == '+') continue;
            // Across the cell's own stroke, half way out from the centre.
            const QPoint out = code == '^'   ? QPoint(0, -1)
                               : code == 'v' ? QPoint(0, 1)
                               : code == '<' ? QPoint(-1, 0)
                                             : QPoint(1, 0);
            // 6 pixels out from the centre is past the bend, where an incoming stroke 6 pixels
            // wide reaches only 3, and still short of the cell's edge at 12.
            const QPoint halfWay = QPoint(rect.left() + kCell / 2, rect.top() + kCell / 2) + out * (kCell / 4);
            // Swapping x and y turns the direction by a quarter, so the count below runs across
            // the stroke.
            const QPoint side(out.y(), out.x());
            int across = 0;
            for (int i = -kCell / 2; i < kCell / 2; ++i) across += image.pixel(halfWay + side * i) == kStroke;
            QCOMPARE(across, 6);
        }
    }
    QVERIFY(strokePixels > 0);
}

void MazeViewTest::nothingIsDrawnWithoutRowsOrColumns_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("no rows") << 0 << 3;
    QTest::newRow("empty file") << 0 << -1;
    QTest::newRow("no columns") << 3 << 0;
}

void MazeViewTest::nothingIsDrawnWithoutRowsOrColumns() {
    QFETCH(int, rows);
    QFETCH(int, columns);
    // The grid is full and all markers are set, so only the counts can keep the image blank.
    ShowGrid({"#-#", ">v^", "<+#"});
    g_nRows = rows;
    g_nColumns = columns;
    start_z = start_s = 0;
    ziel_z = ziel_s = 2;
    m_window.m_nStartZ = 1;
    m_window.m_nStartS = 1;
    QCOMPARE(Paint(), BlankImage());
}

void MazeViewTest::lastLineWithoutNewlineLiesBelowTheArea() {
    // Two newlines make two counted rows. The third line starts at y = 21 + 2 * 35 / 2 = 56, the
    // first pixel row below the area, and ends at 72, still inside the image.
    LoadGridText("# #\n-  \n##");
    g_nRows = 2;
    g_nColumns = 3;
    const QImage expected = ExpectedFills({"# #", "-  ", "##"}, Cells{2, 3});
    QCOMPARE(Paint(), expected);
}

void MazeViewTest::gridWithoutTerminatorIsWalkedToItsEnd() {
    // No newline or zero byte is left anywhere, so neither a line's end nor the text's end can
    // stop the walk early.
    FillGrid('#');
    g_nRows = 3;
    g_nColumns = 3;
    // Cells past the counts continue to the right of and below the area.
    QImage expected = BlankImage();
    SetPixels(expected, QRect(QPoint(kLeft, kTop), QPoint(kImageWidth - 1, kImageHeight - 1)), kWall);
    QCOMPARE(Paint(), expected);
}

void MazeViewTest::brushInUseBeforeIsSelectedAgain_data() {
    QTest::addColumn<int>("rows");
    QTest::newRow("maze shown") << 3;
    // The brush has to be back in place even when there is nothing to paint.
    QTest::newRow("no maze") << 0;
}

void MazeViewTest::brushInUseBeforeIsSelectedAgain() {
    QFETCH(int, rows);
    ShowGrid({"#-#", "> v", "  +"});
    g_nRows = rows;
    start_z = start_s = 0;
    ziel_z = ziel_s = 2;
    m_window.m_nStartZ = 1;
    m_window.m_nStartS = 1;
    constexpr CBrush yellow{{255, 255, 0}};
    QImage image = BlankImage();
    {
        QPainter painter(&image);
        CDC dc(painter);
        dc.SelectObject(&yellow);
        PaintCurrentMaze(dc);
        // The ellipse is filled with whatever brush is selected by then, so its colour shows
        // whether PaintMaze put the yellow one back.
        dc.Ellipse({74, 60, 98, 78});  // clear of the maze and its markers
    }
    // A pixel next to the ellipse's centre at (86, 69), well away from its outline.
    QCOMPARE(image.pixel(85, 68), qRgb(255, 255, 0));
}

void MazeViewTest::regionPaintedAloneEqualsItInAFullPaint_data() {
    QTest::addColumn<QRegion>("region");
    // A 31 x 31 maze in an area of 163 x 138: cells of 5 or 6 by 4 or 5 pixels.
    const auto cell = [](int z, int s) { return ToQRect(CellRect({11, 11, 174, 149}, 31, 31, z, s)); };
    QTest::newRow("a cell and its neighbours") << (QRegion(cell(15, 15)) + cell(14, 15) + cell(16, 15) +
                                                   cell(15, 14) + cell(15, 16));
    QTest::newRow("across the area's left edge") << QRegion(5, 40, 20, 30);
    QTest::newRow("across its bottom edge") << QRegion(60, 140, 40, 20);
    // The area ends at x = 174, so this region holds background only.
    QTest::newRow("outside, beside it") << QRegion(180, 20, 15, 100);
    QTest::newRow("two cells far apart") << (QRegion(cell(3, 3)) + cell(25, 27));
    QTest::newRow("a single pixel") << QRegion(83, 77, 1, 1);
    QTest::newRow("everything") << QRegion(0, 0, 200, 170);
}

// The state of a search half way: walls, dead ends, strokes and markers.
void MazeViewTest::regionPaintedAloneEqualsItInAFullPaint() {
    QFETCH(QRegion, region);
    LoadGridText(QByteArray::fromStdString(PerfectMaze(31, 31, 7)));
    g_nRows = 31;
    g_nColumns = 31;
    weg(1, 1, 15, 15);
    ShownTracePoint state = ShownNow();
    // The markers are set in the snapshot itself; the globals keep the values from init.
    state.picture.startZ = state.picture.startS = 1;
    state.picture.zielZ = state.picture.zielS = 15;
    state.watch[0] = 15;
    state.watch[1] = 15;
    const Rect area{11, 11, 174, 149};

    QImage full(200, 170, QImage::Format_RGB32);
    full.fill(kWhite);
    {
        QPainter painter(&full);
        CDC dc(painter);
        PaintMaze(dc, state, area);
    }
    QImage partial(full.size(), QImage::Format_RGB32);
    // Magenta marks what lies outside the region. Inside it the white background is laid first, so
    // a cell or stroke wrongly left out shows as white where the full picture has paint.
    partial.fill(qRgb(255, 0, 255));
    {
        QPainter painter(&partial);
        painter.setClipRegion(region);  // as a paint event clips the window
        painter.fillRect(partial.rect(), kWhite);  // the erased background
        // The region goes to the device context as well as into the painter's clip, so the
        // painting can tell which parts are asked for.
        CDC dc(painter, region);
        PaintMaze(dc, state, area);
    }
    QImage expected(full.size(), QImage::Format_RGB32);
    expected.fill(qRgb(255, 0, 255));
    {
        QPainter painter(&expected);
        painter.setClipRegion(region);
        // Copies the full picture through the same clip onto the same magenta, so both images
        // agree outside the region and any difference comes from inside it.
        painter.drawImage(0, 0, full);
    }
    QCOMPARE(partial, expected);
}

QTEST_MAIN(MazeViewTest)
#include "maze_view_test.moc"
