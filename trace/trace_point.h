#pragma once
// The value one trace point hands over: the listing row, the maze position,
// the watch values, the cells it refreshes with their contents and the call
// depth. It is made once on the worker; the window applies it and the run's
// log keeps it.

#include <array>
#include <cstdint>
#include <optional>

constexpr int kGridRows = 100;
constexpr int kGridColumns = 100;

constexpr bool InGrid(int z, int s) { return z >= 0 && z < kGridRows && s >= 0 && s < kGridColumns; }

// Maze positions passed to Trace besides a cell.
constexpr int kWholeMaze = -1;
constexpr int kNoPictureChange = -2;

// m_nStartZ, m_nStartS, m_nZielZ, m_nZielS as a trace point shows them.
using WatchValues = std::array<int, 4>;

// What the maze picture is drawn from: the grid text with its counts, and the
// run's start and goal.
struct MazePicture {
    char cells[kGridRows][kGridColumns] = {};
    int rows = 0;
    int columns = 0;
    int startZ = -1;
    int startS = -1;
    int zielZ = -1;
    int zielS = -1;

    bool operator==(const MazePicture&) const = default;
};

// A cell a trace point refreshes, with the byte it holds then.
struct CellContent {
    std::uint16_t cell = 0;  // z * kGridColumns + s
    char byte = 0;

    int Z() const { return cell / kGridColumns; }
    int S() const { return cell % kGridColumns; }
};

struct TracePoint {
    // The most cells one trace point refreshes: a cell and its four neighbours.
    static constexpr int kMaxCells = 5;

    int row = -1;  // listing row, -1 for none
    int mazeRow = kNoPictureChange;
    int mazeColumn = 0;
    WatchValues watch{};
    int depth = 0;  // active calls of the search
    // The grid's counts, which divide the maze area into cells.
    int rows = 0;
    int columns = 0;
    // Refreshed: these cells, or the whole area with the whole picture.
    int cellCount = 0;
    std::array<CellContent, kMaxCells> cells{};
    std::optional<MazePicture> whole;
};

// The window at a trace point: the highlighted row, the fields and the
// picture a repaint shows, as the trace points so far have left them.
struct ShownTracePoint {
    int row = -1;
    WatchValues watch{};
    int depth = 0;
    MazePicture picture;

    void Apply(const TracePoint& point);
    bool operator==(const ShownTracePoint&) const = default;
};
