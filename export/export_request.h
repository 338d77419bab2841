#pragma once
// What an export writes of the run's log, whether it can, and writing it:
// the picture of one step (PNG), the steps from one to another as an
// animation (GIF), or chosen steps as a handout (PDF). Steps are numbered as
// "Schritt N von M" counts them, from 1.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QSize>

#include "res/text.h"
#include "trace/run_log.h"
#include "export/maze_image.h"

enum class ExportKind { Picture, Animation, Handout };

inline constexpr int kDefaultDelay = 100;  // milliseconds per step
inline constexpr int kShortestDelay = 10;
inline constexpr int kLongestDelay = 10'000;
inline constexpr int kDefaultScale = 2;
inline constexpr int kLargestScale = 4;

struct ExportRequest {
    ExportKind kind = ExportKind::Picture;
    std::string fileName;
    int at = 0;  // the picture's step
    int from = 0;  // the animation's first and last step; 0: the run's
    int to = 0;
    int delay = kDefaultDelay;
    int scale = kDefaultScale;
    std::vector<int> steps;  // the handout's, a page each
    QSize area{kPictureWidth, kPictureHeight};  // the maze area's, at 1 x
    Color background{255, 255, 255};  // the window's, behind the maze
    std::string mazeFile;  // named on the handout
};

// The steps the log holds: the first and the last number.
struct StepRange {
    int first;
    int last;

    bool Holds(int step) const { return step >= first && step <= last; }
};
StepRange StepsOf(const RunLog& log);

// Every n-th step of the log, starting with the n-th.
std::vector<int> EveryNthStep(const RunLog& log, int n);
// The steps on the rows given, as a breakpoint there stops at them.
std::vector<int> StepsOnRows(const RunLog& log, const std::set<int>& rows);

// Why the animation's size or time per step is out of range; nothing if
// they are not.
std::optional<Text> TimingRefusal(const ExportRequest& request);
// Why the request cannot be written from the log; nothing if it can.
std::optional<Text> Refusal(const ExportRequest& request, const RunLog& log);

// Told how much of the whole is done; false cancels.
using ExportProgress = std::function<bool(int done, int whole)>;

enum class ExportOutcome { Written, Cancelled, Failed };
struct ExportResult {
    ExportOutcome outcome;
    Text why;  // of a failure
};

// The whole file or none at all, even when cancelled or failed half way.
ExportResult WriteExport(const ExportRequest& request, const RunLog& log, const ExportProgress& progress);
