// The run's log on the longest run a maze file makes: the whole run on the
// open 99 x 99 field with its goal walled off, driven at speed 10 by the
// recording window. The time to reach trace point N by number, for N = 1,
// M/2 and M (M the run's count), against one full paint of that maze; and
// the bytes the log holds per trace point.

#include <QApplication>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "maze_texts.h"
#include "paint_timing.h"
#include "recorded_run.h"
#include "ui/maze_view.h"

namespace {

constexpr int kRepeats = 15;

// The average microseconds of reaching one trace point by its index.
double ReachTime(std::size_t index, int count) {
    volatile int sink = 0;
    const auto start = BenchClock::now();
    for (int i = 0; i < count; ++i) sink = sink + g_runLog.At(index).row;
    return MicrosecondsSince(start) / count;
}

void CompareReach(const std::string& name, std::size_t index, QImage& image, const ShownTracePoint& last) {
    std::vector<double> reaches;
    std::vector<double> paints;
    for (int i = 0; i < kRepeats; ++i) {
        reaches.push_back(ReachTime(index, 200));
        paints.push_back(TimeOf(image, RegionOf(kBenchMazeArea), 40,
                                [&](CDC& dc) { PaintMaze(dc, last, kBenchMazeArea); }));
    }
    PrintRatio(name, reaches, paints, "us");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("labyrinth-bench-log-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "laby.txt") << WalledOffField();
    std::filesystem::current_path(folder);
    RecordWholeRun(folder, "1 1\n97 97\n");
    std::filesystem::current_path(folder.parent_path());
    std::filesystem::remove_all(folder);

    const std::size_t count = g_runLog.Count();
    if (count == 0) return 1;
    const ShownTracePoint last = g_runLog.At(count - 1);
    // The figures hold for the longest run only if the search visited every
    // open cell but the goal.
    const auto& cells = last.picture.cells;
    if (std::count(&cells[0][0], &cells[0][0] + sizeof cells, ' ') != 1) {
        std::fprintf(stderr, "the search left more than the goal unvisited\n");
        return 1;
    }
    QImage image(700, 500, QImage::Format_RGB32);
    std::printf("The run's log, a whole run on the open 99 x 99 field with its goal walled off (M = %zu):\n", count);
    CompareReach("  reach trace point 1, against one full paint of the maze", 0, image, last);
    CompareReach("  reach trace point M/2, against the same", count / 2 - 1, image, last);
    CompareReach("  reach trace point M, against the same", count - 1, image, last);
    std::printf("  bytes per trace point: %.1f (the log %zu bytes)\n", double(g_runLog.ByteCount()) / double(count),
                g_runLog.ByteCount());
    return 0;
}
