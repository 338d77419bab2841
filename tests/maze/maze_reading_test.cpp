// The maze the editor shows of a file is the grid the demonstrated program's
// reader makes of it.

#include <filesystem>

#include "core_fixture.h"
#include "maze/maze_reading.h"

namespace {

std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

struct FileCase {
    const char* name;
    std::string bytes;
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores only.
const FileCase kFiles[] = {
    {"square", "###\n# #\n###\n"},
    {"ragged_lines", "#####\n# \n#  ##\n##\n"},
    {"no_final_newline", "###\n# #\n###"},
    {"crlf_and_a_lone_cr", "##\r\n# \r\n#\r #\n"},
    {"final_cr_is_not_stored", "###\n# #\r"},
    {"control_bytes_and_other_characters", "#\x01\x1b[2J \xc3\xa4\xff\x7fx#\n# ab  #\n"},
    {"empty", ""},
    {"over_long_lines", std::string(150, '#') + "\n# " + std::string(120, ' ') + "\n"},
    {"over_long_last_line_without_newline", std::string(120, ' ')},
    {"too_many_lines", Lines(120, "# #\n")},
    {"hundred_lines_last_without_newline", Lines(99, "# \n") + "  "},
    {"beyond_the_read_limit", "# \n" + std::string(kMazeReadLimit, '#') + "\n \n"},
};

class ReadingAgreesTest : public CoreTest, public ::testing::WithParamInterface<FileCase> {};

// The bytes of grid row z before its newline or terminating zero.
int LineLength(int z) {
    // The column bound is tested first, because a row filled to its last column need not hold a
    // newline or a zero, and the loop must not read past it.
    int s = 0;
    while (s < kGridColumns && labyrinth[z][s] != '\n' && labyrinth[z][s] != 0) ++s;
    return s;
}

TEST_P(ReadingAgreesTest, EveryCellIsTheReadersAndShortLinesAreFilledWithWalls) {
    // The order counts: the file has to exist before lesen runs, and lesen has to run before the
    // cells are compared, since it fills the global grid and g_nRows that the checks below read.
    folder.WriteMaze(GetParam().bytes);
    const std::string console = CaptureConsole("", lesen);
    const MazeReading reading = ReadMazeFile("laby.txt");
    const Maze& maze = reading.maze;
    EXPECT_FALSE(reading.refused);
    EXPECT_EQ(console, reading.message.empty() ? "" : "laby.txt: " + reading.message + "\n");
    EXPECT_LE(maze.Rows(), Maze::kMaxSize);
    EXPECT_LE(maze.Columns(), Maze::kMaxSize);
    // Every complete row of the grid is a row of the maze.
    EXPECT_GE(maze.Rows(), g_nRows.load());
    for (int z = 0; z < Maze::kMaxSize; ++z) {
        const int length = LineLength(z);
        // A row the maze lacks may only be one the reader left empty; otherwise ReadMazeFile has
        // lost text.
        if (z >= maze.Rows()) {
            EXPECT_EQ(length, 0) << "row " << z << " missing";
            continue;
        }
        EXPECT_LE(length, maze.Columns()) << "row " << z;
        for (int s = 0; s < maze.Columns(); ++s) {
            // In ragged_lines the second row is "# ", so its length is 2: cells 0 and 1 must match
            // the grid, and from cell 2 on a wall is expected, whatever the grid holds there.
            const char expected = s < length ? char(labyrinth[z][s]) : Maze::kWall;
            EXPECT_EQ(maze.At(z, s), expected) << "cell " << z << ", " << s;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingAgreesTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, ReadingRefusesWhatTheReaderRefusesWithItsMessage) {
    // A folder in the file's place makes reading fail even for a user whom file permissions do not
    // stop.
    std::filesystem::create_directory("laby.txt");
    const std::string console = CaptureConsole("", lesen);
    const MazeReading folderReading = ReadMazeFile("laby.txt");
    EXPECT_TRUE(folderReading.refused);
    EXPECT_EQ(console, "laby.txt: " + folderReading.message + "\n");
    const MazeReading missing = ReadMazeFile("nothing.txt");
    EXPECT_TRUE(missing.refused);
    // This is the C library's text for ENOENT, so the comparison depends on untranslated messages.
    EXPECT_EQ(missing.message, "No such file or directory");
    EXPECT_EQ(missing.maze.Rows(), 0);
}

}  // namespace
