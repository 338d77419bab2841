// The maze view's paints, offscreen into an image, against one fill of the
// same area: a full paint of a 99 x 97 maze after its search, a trace
// point's five cells, and a region beside the maze.

#include <QApplication>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "demo/maze.h"
#include "demo/run.h"
#include "demo/search.h"
#include "demo/trace_points.h"
#include "maze_texts.h"
#include "paint_timing.h"
#include "recording_window.h"
#include "trace/trace.h"
#include "ui/maze_geometry.h"
#include "ui/maze_view.h"

namespace {

constexpr int kRepeats = 15;

// Both sides run under the same clip region and PaintMaze is always given the whole maze area, so
// a small region shows how well the paint limits itself to what is clipped. Paint and fill
// alternate within each repeat, so a drift in machine speed falls on both.
void Compare(const std::string& name, QImage& image, const QRegion& region, int count, const ShownTracePoint& state) {
    static constexpr CBrush kFill{{200, 100, 50}};
    // QRect's right and bottom are the last pixels inside, while Rect's lie one past them: a
    // region 40 wide from x = 250 has right() 289 and gives 290 here.
    const Rect box{region.boundingRect().left(), region.boundingRect().top(),
                   region.boundingRect().right() + 1, region.boundingRect().bottom() + 1};
    std::vector<double> paints;
    std::vector<double> fills;
    for (int i = 0; i < kRepeats; ++i) {
        paints.push_back(TimeOf(image, region, count, [&](CDC& dc) { PaintMaze(dc, state, kBenchMazeArea); }));
        fills.push_back(TimeOf(image, region, count, [&](CDC& dc) { dc.FillRect(box, &kFill); }));
    }
    PrintRatio(name, paints, fills, "us");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    RecordingWindow window;
    g_pDlg = &window;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("labyrinth-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "laby.txt") << PerfectMaze(99, 97, 1);
    std::filesystem::current_path(folder);
    lesen();
    // Leave the folder before removing it; the maze has been read by now.
    std::filesystem::current_path(folder.parent_path());
    std::filesystem::remove_all(folder);
    start_z = start_s = 1;
    // The far inner corner: rows run 0 to 98 and columns 0 to 96, with the border outside.
    ziel_z = 97;
    ziel_s = 95;
    weg(1, 1, 97, 95);
    ShownTracePoint state;
    state.Apply(MakeTracePoint(0, kWholeMaze, 0));
    state.watch[0] = state.watch[1] = 49;

    QImage image(700, 500, QImage::Format_RGB32);
    std::printf("Maze view, 99 x 97 after its search, against one fill of the same area:\n");
    Compare("  full paint", image, RegionOf(kBenchMazeArea), 40, state);
    const auto cell = [](int z, int s) {
        return RegionOf(CellRect(kBenchMazeArea, 99, 97, z, s));
    };
    // The middle cell, 99 / 2 = 49 and 97 / 2 = 48, with its four neighbours.
    const QRegion fiveCells = cell(49, 48) + cell(48, 48) + cell(50, 48) + cell(49, 47) + cell(49, 49);
    Compare("  five cells of a trace point", image, fiveCells, 2000, state);
    // Starts at y = 400, below the maze area's bottom at 358, so no cell falls inside the clip.
    Compare("  a watch field beside the maze", image, QRegion(250, 400, 40, 20), 2000, state);
    return 0;
}
