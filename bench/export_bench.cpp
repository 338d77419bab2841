// Exports of whole runs, written from the run's log as the trace driver
// writes them. The animation of the whole 99 x 97 run at 1 x and 2 x: the
// time for it against the headless run itself, its frames per second and
// bytes per frame; the handout of 20 steps against one full paint of that
// maze; the sample maze's whole run at 2 x, whose file should stay within
// 100 KB; 1,000 frames of a 31 x 31 maze at 2 x against the second they
// should take at most.

#include <QApplication>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "export/export_request.h"
#include "maze_texts.h"
#include "paint_timing.h"
#include "recorded_run.h"

namespace {

constexpr int kRepeats = 3;
constexpr Color kBackground{239, 239, 239};

// The folder the runs and the files are made in, gone at the end.
class BenchFolder {
public:
    BenchFolder() : m_path(std::filesystem::temp_directory_path() / ("labyrinth-bench-export-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_path);
        std::filesystem::current_path(m_path);
    }
    ~BenchFolder() {
        std::filesystem::current_path(m_path.parent_path());
        std::filesystem::remove_all(m_path);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The microseconds of the whole headless run of maze.
double RunTime(const BenchFolder& folder, const std::string& maze, const std::string& input) {
    std::ofstream(folder.Path() / "laby.txt") << maze;
    const auto start = BenchClock::now();
    RecordWholeRun(folder.Path(), input);
    return MicrosecondsSince(start);
}

struct Written {
    double microseconds;
    std::uintmax_t bytes;
};

Written Write(const BenchFolder& folder, ExportRequest request) {
    request.fileName = (folder.Path() / "export").string();
    request.background = kBackground;
    const auto start = BenchClock::now();
    const ExportResult result = WriteExport(request, g_runLog, [](int, int) { return true; });
    const double microseconds = MicrosecondsSince(start);
    if (result.outcome != ExportOutcome::Written) std::fprintf(stderr, "%s\n", result.why.Translated().c_str());
    return {microseconds, std::filesystem::file_size(request.fileName)};
}

ExportRequest Animation(int scale, int to = 0) {
    ExportRequest request;
    request.kind = ExportKind::Animation;
    request.scale = scale;
    request.to = to;
    return request;
}

void LargeRunFigures(const BenchFolder& folder) {
    const std::string maze = PerfectMaze(99, 97, 1);
    std::vector<double> runs;
    std::vector<double> animations[2];
    std::uintmax_t bytes[2] = {};
    for (int i = 0; i < kRepeats; ++i) {
        runs.push_back(RunTime(folder, maze, "1 1\n97 95\n"));
        for (int scale = 1; scale <= 2; ++scale) {
            const Written written = Write(folder, Animation(scale));
            animations[scale - 1].push_back(written.microseconds);
            bytes[scale - 1] = written.bytes;
        }
    }
    const double frames = double(g_runLog.Count());
    std::printf("The whole run of a 99 x 97 maze as an animation (M = %zu frames):\n", g_runLog.Count());
    for (int scale = 1; scale <= 2; ++scale) {
        PrintRatio("  at " + std::to_string(scale) + " x, against the headless run", animations[scale - 1], runs, "us");
        std::printf("    %.0f frames per second, %.1f bytes per frame (the file %ju bytes)\n",
                    frames / SpreadOf(animations[scale - 1]).median * 1e6, double(bytes[scale - 1]) / frames,
                    bytes[scale - 1]);
    }
}

void HandoutFigure(const BenchFolder& folder) {
    ExportRequest handout;
    handout.kind = ExportKind::Handout;
    handout.steps = EveryNthStep(g_runLog, int(g_runLog.Count() / 20));
    handout.steps.resize(20);
    const ShownTracePoint last = g_runLog.At(g_runLog.Count() - 1);
    QImage image(700, 500, QImage::Format_RGB32);
    std::vector<double> handouts;
    std::vector<double> paints;
    std::uintmax_t bytes = 0;
    for (int i = 0; i < kRepeats; ++i) {
        const Written written = Write(folder, handout);
        handouts.push_back(written.microseconds);
        bytes = written.bytes;
        paints.push_back(TimeOf(image, RegionOf(kBenchMazeArea), 20,
                                [&](CDC& dc) { PaintMaze(dc, last, kBenchMazeArea); }));
    }
    PrintRatio("  the handout of 20 steps, against one full paint", handouts, paints, "us");
    std::printf("    the file %ju bytes\n", bytes);
    std::fflush(stdout);
}

void TargetFigures(const BenchFolder& folder) {
    std::ifstream sample(LABYRINTH_SAMPLE);
    const std::string maze((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
    RunTime(folder, maze, "1 1\n11 23\n");
    const Written whole = Write(folder, Animation(2));
    std::printf("The sample maze's whole run at 2 x (%zu frames): %ju bytes, against the 100 KB it may take: %s x\n",
                g_runLog.Count(), whole.bytes, RatioText(double(whole.bytes) / 100e3).c_str());
    std::fflush(stdout);  // before the next run's console takes standard output
    RunTime(folder, PerfectMaze(31, 31, 2), "1 1\n29 29\n");
    if (g_runLog.Count() < 1000) std::fprintf(stderr, "the 31 x 31 run has only %zu trace points\n", g_runLog.Count());
    std::vector<double> thousands;
    std::vector<double> seconds;
    for (int i = 0; i < kRepeats; ++i) {
        thousands.push_back(Write(folder, Animation(2, 1000)).microseconds);
        seconds.push_back(1e6);
    }
    PrintRatio("1,000 frames of a 31 x 31 maze at 2 x, against one second", thousands, seconds, "us");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const BenchFolder folder;
    LargeRunFigures(folder);
    HandoutFigure(folder);
    TargetFigures(folder);
    return 0;
}
