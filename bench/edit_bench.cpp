// Edit mode's work against what it has to keep up with: generating a 99 x 99
// maze of each kind against one full paint of the maze view, one stroke
// across the maze in the window against one display frame, and saving a
// 99 x 99 maze against writing the same bytes plainly.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_figures.h"
#include "maze/maze_generators.h"
#include "maze/maze_saving.h"
#include "paint_timing.h"
#include "platform/frame_interval.h"
#include "res/resource.h"
#include "ui/labyrinth_dlg.h"
#include "ui/maze_editor.h"
#include "ui/maze_geometry.h"

namespace {

constexpr int kRepeats = 15;
constexpr int kSize = 99;

// The mean over count calls, so that the cost of reading the clock is spread thin: 20 calls in
// 3000 us give 150. count must not be 0, as it is the divisor.
double MicrosecondsOf(int count, const std::function<void()>& work) {
    const auto start = BenchClock::now();
    for (int i = 0; i < count; ++i) work();
    return MicrosecondsSince(start) / count;
}

// Each kind is set against paints of the same perfect maze. A generation and a paint are timed in
// turn in each repeat, since PrintRatio divides the values pairwise by position.
void CompareGenerating() {
    const MazeRecipe perfect{MazeKind::Perfect, kSize, kSize, 1, 10};
    QImage image(700, 500, QImage::Format_RGB32);
    ShownTracePoint shown;
    ToPicture(GenerateMaze(perfect), shown.picture);
    std::printf("Generating a 99 x 99 maze, against one full paint of a 99 x 99 maze:\n");
    const std::pair<const char*, MazeKind> kinds[] = {{"perfect", MazeKind::Perfect},
                                                      {"loops", MazeKind::Loops},
                                                      {"open", MazeKind::Open},
                                                      {"corridor", MazeKind::Corridor}};
    for (const auto& [name, kind] : kinds) {
        std::vector<double> generating;
        std::vector<double> paints;
        for (int i = 0; i < kRepeats; ++i) {
            MazeRecipe recipe = perfect;
            recipe.kind = kind;
            // A new seed for each repeat, 0 to 14, so that the spread can cover different mazes;
            // the 20 calls of one measurement share one recipe.
            recipe.seed = std::uint32_t(i);
            generating.push_back(MicrosecondsOf(20, [&] { GenerateMaze(recipe); }));
            paints.push_back(TimeOf(image, RegionOf(kBenchMazeArea), 20,
                                    [&](CDC& dc) { PaintMaze(dc, shown, kBenchMazeArea); }));
        }
        PrintRatio(std::string("  ") + name, generating, paints, "us");
    }
}

// button is the one that changed and held those still down afterwards: a move has no button but
// holds the left, the release has the left and holds none. sendEvent returns only after the event
// is handled.
void Send(QWidget* window, QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, point, window->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// From the press to the picture repainted, a stroke along row 49 from the
// first column to the last: the window paints before each event returns.
void CompareStroke() {
    // The temporary stream closes at the end of this statement, so the maze is complete on disk
    // before the window is created.
    std::ofstream("laby.txt") << GenerateMaze({MazeKind::Open, kSize, kSize, 0, 0}).Text();
    CLabyrinthDlg dialog;
    if (!dialog.Create()) return;
    QWidget* window = dialog.GetSafeHwnd();
    window->show();
    QTest::keyClick(window, Qt::Key_F4);
    // Without edit mode the events below would be timed but would not be strokes of the editor.
    if (!dialog.Editor().IsOn()) {
        std::fprintf(stderr, "edit mode did not begin\n");
        return;
    }
    const QRect frame = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry();
    // QRect's right() and bottom() name the last pixel inside, so one is added for the edge beyond
    // it: left 10 and width 100 give 109, passed on as 110.
    const Rect area = MazeArea({frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1});
    const auto centre = [&](int s) {
        const Rect cell = CellRect(area, kSize, kSize, 49, s);
        return QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    };
    // Works off what showing the window and starting edit mode left queued, so that it does not
    // fall into the first stroke.
    QApplication::processEvents();
    const double frameTime = 1000.0 * FrameIntervalMilliseconds(*window);
    std::vector<double> strokes;
    std::vector<double> frames;
    for (int i = 0; i < kRepeats; ++i) {
        strokes.push_back(MicrosecondsOf(10, [&] {
            Send(window, QEvent::MouseButtonPress, centre(0), Qt::LeftButton, Qt::LeftButton);
            Send(window, QEvent::MouseMove, centre(kSize - 1), Qt::NoButton, Qt::LeftButton);
            Send(window, QEvent::MouseButtonRelease, centre(kSize - 1), Qt::LeftButton, Qt::NoButton);
        }));
        // The same figure each time, but Ratios stops at the shorter list, so a single entry would
        // leave one ratio instead of 15.
        frames.push_back(frameTime);
    }
    if (!dialog.Editor().IsChanged()) std::fprintf(stderr, "the strokes changed nothing\n");
    std::printf("One stroke across the 99 x 99 maze in the window, press to repaint, against one display frame:\n");
    PrintRatio("  99 cells", strokes, frames, "us");
}

void CompareSaving() {
    const Maze maze = GenerateMaze({MazeKind::Perfect, kSize, kSize, 1, 0});
    const std::string text = maze.Text();
    std::vector<double> saves;
    std::vector<double> writes;
    for (int i = 0; i < kRepeats; ++i) {
        saves.push_back(MicrosecondsOf(20, [&] { SaveMaze(maze, "saved.txt"); }));
        writes.push_back(MicrosecondsOf(20, [&] {
            const int fd = open("written.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) return;
            if (write(fd, text.data(), text.size()) < 0) std::perror("write");
            close(fd);
        }));
    }
    std::printf("Saving a 99 x 99 maze, against writing the same bytes with a plain write:\n");
    PrintRatio("  atomic save", saves, writes, "us");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("labyrinth-bench-edit-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The comparisons use relative names, laby.txt, saved.txt and written.txt, so this has to come
    // before them.
    std::filesystem::current_path(folder);
    CompareGenerating();
    CompareStroke();
    CompareSaving();
    // Steps out first, so that the process does not sit in the folder being removed.
    std::filesystem::current_path(folder.parent_path());
    std::filesystem::remove_all(folder);
    return 0;
}
