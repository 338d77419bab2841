// Saving a maze: atomic, mode and links kept, read back as it was shown.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "maze/maze_generators.h"
#include "maze/maze_reading.h"
#include "maze/maze_saving.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(MazeSavingTest, RoundTripKeepsOtherCharactersAndFillsRaggedLines) {
    ScratchFolder folder;
    // Widths count bytes, so the ä takes two. The widest line has five bytes once the carriage
    // return is gone; the second has four and gains one wall, the last has two and gains three.
    folder.WriteMaze("#####\r\n# \xc3\xa4\n#x\x01 #\n##");
    const MazeReading read = ReadMazeFile("laby.txt");
    ASSERT_TRUE(SaveMaze(read.maze, "laby.txt").isEmpty());
    EXPECT_EQ(ReadWhole("laby.txt"), "#####\n# \xc3\xa4#\n#x\x01 #\n#####\n");
    EXPECT_EQ(ReadMazeFile("laby.txt").maze, read.maze);
    // A single entry means that no temporary file stays behind beside the saved one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(MazeSavingTest, KeepsTheModeAndWritesThroughALink) {
    ScratchFolder folder;
    fs::create_directory("mazes");
    folder.WriteMaze("#\n");
    fs::rename("laby.txt", "mazes/target.txt");
    // The mode has no rights for others, so a file newly made with the common default of 0644
    // would show up in the check below.
    ASSERT_EQ(chmod("mazes/target.txt", 0640), 0);
    // A relative link target is resolved from the link's own folder, here the scratch folder.
    fs::create_symlink("mazes/target.txt", "laby.txt");
    const Maze maze = GenerateMaze({MazeKind::Open, 5, 5, 0, 0});
    ASSERT_TRUE(SaveMaze(maze, "laby.txt").isEmpty());
    EXPECT_TRUE(fs::is_symlink("laby.txt"));
    EXPECT_EQ(ReadWhole("mazes/target.txt"), maze.Text());
    EXPECT_EQ(fs::status("mazes/target.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The count is taken in the target's folder, where a leftover from replacing the target would
    // lie.
    EXPECT_EQ(std::distance(fs::directory_iterator("mazes"), fs::directory_iterator()), 1);
}

// A file size limit stands in for a full disk: the write fails part way.
TEST(MazeSavingTest, FailedSaveSaysWhyAndLeavesTheOldFileAlone) {
    ScratchFolder folder;
    const std::string old = "###\n# #\n###\n";
    folder.WriteMaze(old);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that
    // SaveMaze can report.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The maze needs 99 rows of 99 cells and a newline, 9900 bytes, so the limit strikes early.
    // Only the soft limit is lowered, which is why it can be raised again afterwards.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString why = SaveMaze(GenerateMaze({MazeKind::Perfect, 99, 99, 1, 0}), "laby.txt");
    // The limit holds for the whole process, so it is lifted before anything else writes a file,
    // the test's own report included.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(ReadWhole("laby.txt"), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    fs::create_directory("folder.txt");
    EXPECT_FALSE(SaveMaze(Maze(5, 5), "folder.txt").isEmpty());
    EXPECT_FALSE(SaveMaze(Maze(5, 5), "gone/laby.txt").isEmpty());
    EXPECT_TRUE(fs::is_directory("folder.txt"));
}

}  // namespace
