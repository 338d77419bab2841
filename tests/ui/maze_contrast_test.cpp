// The maze picture in the real window keeps what it shows visible. In
// presenter mode and on dark or high-contrast palettes walls, dead ends and
// open cells differ pairwise by at least 3 : 1, as WCAG asks of graphics, and
// so do the path and the markers from the open cells; the path and the
// markers' outlines grow with presenter mode's zoom. On the largest mazes
// every marker shows. The default window on a light palette keeps the
// palette's colours.

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "control/worker_thread.h"
#include "maze_texts.h"
#include "test_support.h"
#include "window_probe.h"

namespace {

double Luminance(QColor colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A corridor from the start (1, 1) to the goal (1, 5), with a side cell
// below the start that the search tries first and leaves as a dead end.
constexpr char kSideCell[] = "#######\n#     #\n# #####\n#######\n";

// The cells of the window's maze area, as the picture divides it.
struct Cells {
    QRect area;
    int rows;
    int columns;

    int Left(int s) const { return area.left() + s * area.width() / columns; }
    int Top(int z) const { return area.top() + z * area.height() / rows; }
    QRect Cell(int z, int s) const { return {QPoint(Left(s), Top(z)), QPoint(Left(s + 1) - 1, Top(z + 1) - 1)}; }
    QPoint Centre(int z, int s) const {
        return {Left(s) + area.width() / columns / 2, Top(z) + area.height() / rows / 2};
    }
};

Cells CellsOf(const CLabyrinthDlg& dialog, int rows, int columns) {
    return {dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1), rows, columns};
}

QImage Grab(const CLabyrinthDlg& dialog) { return dialog.GetSafeHwnd()->grab().toImage(); }

// Shown and active, so that it takes keys.
bool Show(CLabyrinthDlg& dialog) { return dialog.Create() && QTest::qWaitForWindowActive(dialog.GetSafeHwnd()); }

// The application's palette with another window background while it lives.
class WindowPalette {
public:
    explicit WindowPalette(const QColor& window) : m_kept(QApplication::palette()) {
        if (!window.isValid()) return;
        QPalette palette = m_kept;
        palette.setColor(QPalette::Window, window);
        palette.setColor(QPalette::WindowText, Luminance(window) < 0.18 ? Qt::white : Qt::black);
        QApplication::setPalette(palette);
    }
    ~WindowPalette() { QApplication::setPalette(m_kept); }
    WindowPalette(const WindowPalette&) = delete;
    WindowPalette& operator=(const WindowPalette&) = delete;

private:
    QPalette m_kept;
};

// Where presenter mode is off: -1 zoom steps.
constexpr int kWindow = -1;

// Presenter mode at 100 % and some zoom steps more, on a 1024 x 768 screen:
// once the window has filled the test's own screen, it is given that size.
bool InPresenterMode(const CLabyrinthDlg& dialog, int zoomSteps) {
    QWidget* window = dialog.GetSafeHwnd();
    QTest::keyClick(window, Qt::Key_F11);
    for (int i = 0; i < zoomSteps; ++i) QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return window->size() == window->screen()->size(); })) return false;
    window->setGeometry(0, 0, 1024, 768);
    return QTest::qWaitFor([&] { return window->size() == QSize(1024, 768); });
}

// The window over the side-cell maze, paused in the search of (1, 3): the
// side cell a dead end, the path from the start to the current cell.
bool PausedBesideADeadEnd(MazeWindow& maze, int presenterZoomSteps) {
    CLabyrinthDlg& dialog = maze.dialog;
    if (!Show(dialog)) return false;
    if (presenterZoomSteps != kWindow && !InPresenterMode(dialog, presenterZoomSteps)) return false;
    QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
    return StepUntil(dialog, [&] { return FieldText(dialog, IDC_EDIT_START_S) == "3"; }, 200) &&
           StepToRow(dialog, 52);
}

// How many pixels of colour follow each other from point on in the direction.
int RunOf(const QImage& image, QPoint point, QPoint direction, QRgb colour) {
    int run = 0;
    for (; image.rect().contains(point) && image.pixel(point) == colour; point += direction) ++run;
    return run;
}

}  // namespace

class MazeContrastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() { PrivateSettings::Clear(); }
    void cleanup() { WorkerThread::JoinAll(); }

    void partsStandApartInPresenterModeAndOnDarkOrHighContrastPalettes_data() {
        QTest::addColumn<QColor>("window");  // invalid: the default palette's
        QTest::addColumn<int>("zoomSteps");
        QTest::newRow("dark theme") << QColor(0x32, 0x32, 0x32) << kWindow;
        QTest::newRow("high contrast, black") << QColor(Qt::black) << kWindow;
        QTest::newRow("high contrast, white") << QColor(0xfd, 0xfd, 0xfc) << kWindow;
        QTest::newRow("presenter mode") << QColor() << 0;
        QTest::newRow("presenter mode at 200 %") << QColor() << 4;
        QTest::newRow("presenter mode on a dark theme") << QColor(0x35, 0x35, 0x35) << 4;
    }
    void partsStandApartInPresenterModeAndOnDarkOrHighContrastPalettes() {
        QFETCH(QColor, window);
        QFETCH(int, zoomSteps);
        const WindowPalette palette(window);
        MazeWindow maze(kSideCell, "1 1 1 5\n");
        QVERIFY(PausedBesideADeadEnd(maze, zoomSteps));
        const QImage image = Grab(maze.dialog);
        const Cells cells = CellsOf(maze.dialog, 4, 7);
        const auto at = [&](QPoint point) { return image.pixelColor(point); };
        const QColor open = at(cells.Cell(1, 4).topLeft());  // ahead of the search, clear of the goal marker
        const QColor wall = at(cells.Centre(0, 3));
        const QColor deadEnd = at(cells.Centre(2, 1));
        const struct {
            const char* pair;
            QColor a;
            QColor b;
        } pairs[] = {{"wall : open", wall, open},
                     {"dead end : open", deadEnd, open},
                     {"wall : dead end", wall, deadEnd},
                     {"path : open", at(cells.Centre(1, 2)), open},
                     {"current cell : open", at(cells.Centre(1, 3)), open},
                     {"start : open", at(cells.Centre(1, 1)), open},
                     {"goal : open", at(cells.Centre(1, 5)), open}};
        for (const auto& pair : pairs) {
            const double ratio = Contrast(pair.a, pair.b);
            QVERIFY2(ratio >= 3, qPrintable(QString("%1 %2 : 1").arg(pair.pair).arg(ratio)));
        }
    }

    // The colours the window has always had, on its own erased background.
    void defaultWindowKeepsThePalettesColours() {
        MazeWindow maze(kSideCell, "1 1 1 5\n");
        QVERIFY(PausedBesideADeadEnd(maze, kWindow));
        const QImage image = Grab(maze.dialog);
        const Cells cells = CellsOf(maze.dialog, 4, 7);
        QCOMPARE(image.pixel(cells.Centre(0, 3)), qRgb(64, 128, 200));
        QCOMPARE(image.pixel(cells.Centre(2, 1)), qRgb(84, 148, 220));
        QCOMPARE(image.pixel(cells.Centre(1, 2)), qRgb(0, 0, 0));
        QCOMPARE(image.pixelColor(cells.Cell(1, 4).topLeft()), QApplication::palette().color(QPalette::Window));
        QCOMPARE(RunOf(image, {cells.Left(2) + 2, cells.Centre(1, 2).y()}, {0, 1}, qRgb(0, 0, 0)), 1);
    }

    // Across the path in a corridor cell, and across the start marker's
    // outline at its left end: both thicker at each larger zoom.
    void pathAndMarkerOutlinesGrowWithTheZoom() {
        int lastPath = 0;
        int lastOutline = 0;
        for (const int steps : {0, 4, 6}) {  // 100, 200 and 300 %
            PrivateSettings::Clear();  // presenter mode and the zoom as at first
            MazeWindow maze(kSideCell, "1 1 1 5\n");
            QVERIFY(PausedBesideADeadEnd(maze, steps));
            const QImage image = Grab(maze.dialog);
            const Cells cells = CellsOf(maze.dialog, 4, 7);
            const QRgb path = image.pixel(cells.Centre(1, 2));
            const int x = cells.Left(2) + 2;
            int top = cells.Centre(1, 2).y();
            while (image.pixel(x, top - 1) == path) --top;
            const int width = RunOf(image, {x, top}, {0, 1}, path);
            const QRect start = cells.Cell(1, 1).adjusted(2, 2, -2, -2);
            const int outline = RunOf(image, {start.left(), start.center().y()}, {1, 0}, path);
            QVERIFY2(width > lastPath, qPrintable(QString("%1 steps: path %2 px").arg(steps).arg(width)));
            QVERIFY2(outline > lastOutline, qPrintable(QString("%1 steps: outline %2 px").arg(steps).arg(outline)));
            QVERIFY(width < cells.Cell(1, 2).height() / 2);  // the corridor still shows beside it
            lastPath = width;
            lastOutline = outline;
        }
        QVERIFY(lastPath >= 3);
    }

    // On a maze of 99 rows by 97 columns the cells are a few pixels: each
    // marker fills its whole cell in its own colour.
    void markersFillTheSmallestCells_data() {
        QTest::addColumn<int>("zoomSteps");
        QTest::addColumn<QRgb>("start");
        QTest::addColumn<QRgb>("goal");
        QTest::addColumn<QRgb>("position");
        QTest::newRow("default window") << kWindow << qRgb(0, 255, 0) << qRgb(255, 0, 0) << qRgb(0, 0, 0);
        QTest::newRow("presenter mode on 1024 x 768") << 0 << qRgb(0, 150, 0) << qRgb(255, 0, 0) << qRgb(0, 0, 0);
        QTest::newRow("presenter mode at 200 %") << 4 << qRgb(0, 150, 0) << qRgb(255, 0, 0) << qRgb(0, 0, 0);
    }
    void markersFillTheSmallestCells() {
        QFETCH(int, zoomSteps);
        QFETCH(QRgb, start);
        QFETCH(QRgb, goal);
        QFETCH(QRgb, position);
        MazeWindow maze(PerfectMaze(99, 97, 19), "1 1 97 95\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(Show(dialog));
        if (zoomSteps != kWindow) QVERIFY(InPresenterMode(dialog, zoomSteps));
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        // A few calls into the search, away from the start.
        QVERIFY(StepUntil(
            dialog,
            [&] { return g_nSelectedRow == 52 && Fields(dialog).mid(0, 2) != QStringList{"1", "1"}; }, 200));
        const int z = FieldText(dialog, IDC_EDIT_START_Z).toInt();
        const int s = FieldText(dialog, IDC_EDIT_START_S).toInt();
        const QImage image = Grab(dialog);
        const Cells cells = CellsOf(dialog, 99, 97);
        const struct {
            const char* marker;
            QRect cell;
            QRgb colour;
        } markers[] = {{"start", cells.Cell(1, 1), start},
                       {"goal", cells.Cell(97, 95), goal},
                       {"current cell", cells.Cell(z, s), position}};
        for (const auto& marker : markers) {
            QVERIFY2(marker.cell.width() - 4 < 4 || marker.cell.height() - 4 < 4, marker.marker);
            for (int y = marker.cell.top(); y <= marker.cell.bottom(); ++y)
                for (int x = marker.cell.left(); x <= marker.cell.right(); ++x)
                    QVERIFY2(image.pixel(x, y) == marker.colour,
                             qPrintable(QString("%1 at %2, %3").arg(marker.marker).arg(x).arg(y)));
        }
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(MazeContrastTest)
#include "maze_contrast_test.moc"
