// Arbitrary bytes as laby.txt through the reader, the printer and a search
// between arbitrary coordinates, with the trace points recorded. The input's
// first line holds the four coordinates (start row and column, goal row and
// column, any 64-bit numbers, cut to 32 bits); the rest is the maze file.
// The editor's reading of the same file must open exactly the cells the
// reader opens.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "control/worker_thread.h"
#include "demo/maze.h"
#include "demo/search.h"
#include "maze/maze_reading.h"
#include "recording_window.h"
#include "trace/trace.h"

namespace {

struct Coordinates {
    int values[4] = {1, 1, 1, 1};
};

// Reads up to four numbers from the header line; what does not parse stays.
Coordinates ParseHeader(std::string_view header) {
    Coordinates coordinates;
    const char* position = header.data();
    const char* const end = header.data() + header.size();
    for (int& value : coordinates.values) {
        while (position < end && *position == ' ') ++position;
        long long parsed = 0;
        const auto [next, error] = std::from_chars(position, end, parsed);
        if (error != std::errc()) break;
        value = static_cast<int>(static_cast<std::uint32_t>(parsed));
        position = next;
    }
    return coordinates;
}

Coordinates g_coordinates;

// Every complete row read ends in its own newline, inside the grid (a zero
// byte from the file may stand before it).
void CheckRowsStayApart() {
    for (int z = 0; z < g_nRows; ++z) {
        int s = 0;
        while (s < kGridColumns && labyrinth[z][s] != '\n') ++s;
        if (s == kGridColumns) std::abort();
    }
}

// Cut to the rows the editor keeps: the grid's last row holds at most a
// line without its newline.
void CheckTheEditorReadsTheSameMaze() {
    const Maze maze = ReadMazeFile("laby.txt").maze;
    for (int z = 0; z < Maze::kMaxSize; ++z)
        for (int s = 0; s < kGridColumns; ++s)
            if ((labyrinth[z][s] == ' ') != maze.IsOpen(z, s)) std::abort();
}

unsigned ReadPrintSearchPrint(void*) {
    // As every run does: what is open comes from this file alone.
    ClearGrid();
    lesen();
    CheckRowsStayApart();
    CheckTheEditorReadsTheSameMaze();
    ausgabe();
    const int* c = g_coordinates.values;
    weg(c[0], c[1], c[2], c[3]);
    ausgabe();
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static RecordingWindow window;
    g_pDlg = &window;
    const auto folder = std::filesystem::temp_directory_path() / ("maze-fuzzer-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    g_coordinates = ParseHeader(input.substr(0, newline));
    const std::string_view maze =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    std::ofstream("laby.txt", std::ios::binary | std::ios::trunc)
        .write(maze.data(), std::streamsize(maze.size()));
    // The search recurses once per open cell: it needs the worker's deep stack.
    WorkerThread::Create(&ReadPrintSearchPrint, nullptr)->Run();
    WorkerThread::JoinAll();
    static_cast<RecordingWindow*>(g_pDlg)->ClearRecords();
    g_runLog.Clear();  // each input is a run of its own, as Start makes one
    return 0;
}
