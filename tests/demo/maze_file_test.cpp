// Reading laby.txt into the grid and printing it back.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "core_fixture.h"

namespace {

// What stands under the name laby.txt when it is not a file written by the test.
enum class Entry { RegularFile, NamedPipe, LinkToAnEndlessDevice, Directory, Socket };

struct ReaderCase {
    const char* name;
    std::optional<std::string> file;  // no file at all when empty
    std::string gridText;
    int rows;
    int columns;
    std::string console;
    Entry entry = Entry::RegularFile;
    // What the printer prints of it, where that is not the grid text.
    std::optional<std::string> printed = std::nullopt;
};

// A listening socket: opening it fails, as no file's opening does.
void MakeSocket(const char* name) {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(listener);
}

void MakeEntry(Entry entry) {
    const std::filesystem::path name = "laby.txt";
    switch (entry) {
    case Entry::RegularFile: break;
    // No writer: opening it to read would wait for one.
    case Entry::NamedPipe: ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); break;
    case Entry::LinkToAnEndlessDevice: std::filesystem::create_symlink("/dev/zero", name); break;
    case Entry::Directory: std::filesystem::create_directory(name); break;
    case Entry::Socket: MakeSocket(name.c_str()); break;
    }
}

const std::string kCut = "laby.txt: Labyrinth zu gross, abgeschnitten\n";
// The length of the line that, between "#\n" and "\n# \n", makes the file
// exactly as long as the reader takes.
const std::size_t kLongLineOfALimitFile = std::size_t(kMazeFileLimit) - 6;

std::string Lines(int count, const std::string& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

const ReaderCase kReaderCases[] = {
    {"three_full_lines", "###\n# #\n###\n", "###\n# #\n###\n", 3, 3, ""},
    {"no_final_newline", "###\n# #\n###", "###\n# #\n###", 2, 3, ""},
    {"last_line_longest_without_newline", "#\n####", "#\n####", 1, 3, ""},
    {"empty_file", "", "", 0, -1, ""},
    {"crlf_line_ends", "##\r\n# \r\n", "##\n# \n", 2, 2, ""},
    {"lone_cr_is_kept_and_printed_as_a_question_mark", "#\r#\n", "#\r#\n", 1, 3, "", {}, "#?#\n"},
    {"lines_of_different_lengths", "####\n#\n##\n", "####\n#\n##\n", 3, 4, ""},
    {"byte_ff_is_stored_and_printed", "#\xff#\n", "#\xff#\n", 1, 3, ""},
    // Nothing of the file reaches a terminal as a control: not a title, a
    // clear screen, a report request nor a bell.
    {"escape_sequences_are_stored_and_printed_defused", "#\x1b]0;t\x07\x1b[2J\x1b[6n#\n",
     "#\x1b]0;t\x07\x1b[2J\x1b[6n#\n", 1, 16, "", {}, "#?]0;t??[2J?[6n#\n"},
    {"c0_controls_but_newline_and_tab_and_del_print_as_question_marks", "\x01\x08\t\x0b\x0c\x1f\x7f\n",
     "\x01\x08\t\x0b\x0c\x1f\x7f\n", 1, 7, "", {}, "??\t????\n"},
    {"c1_controls_raw_and_in_utf8_print_as_question_marks", "\x9b" "6n\xc2\x9b" "6n\x80\x9f\xa0\n",
     "\x9b" "6n\xc2\x9b" "6n\x80\x9f\xa0\n", 1, 10, "", {}, "?6n\xc2?6n??\xa0\n"},
    {"utf8_letters_print_as_they_are", "#\xc3\xa4\xe2\x82\xac#\n", "#\xc3\xa4\xe2\x82\xac#\n", 1, 7, ""},
    {"line_of_exactly_99_visible_bytes", Lines(1, std::string(99, '#') + "\n"),
     std::string(99, '#') + "\n", 1, 99, ""},
    {"over_long_line_is_cut_keeping_its_newline",
     std::string(150, '#') + "\n# \n", std::string(99, '#') + "\n# \n", 2, 99, kCut},
    {"over_long_last_line_without_newline", std::string(120, '#'), std::string(99, '#'), 0, 98,
     kCut},
    {"hundred_lines_last_without_newline_fit", Lines(99, "#\n") + "#", Lines(99, "#\n") + "#", 99,
     1, ""},
    {"too_many_lines_stop_before_the_last_cell", Lines(120, "#\n"), Lines(99, "#\n") + "#", 99, 1,
     kCut},
    {"file_of_the_read_limit_is_read_to_its_end",
     "#\n" + std::string(kLongLineOfALimitFile, '#') + "\n# \n",
     "#\n" + std::string(99, '#') + "\n# \n", 3, 99, kCut},
    {"file_beyond_the_read_limit_is_cut_there",
     "#\n" + std::string(kLongLineOfALimitFile + 1, '#') + "\n# \n",
     "#\n" + std::string(99, '#') + "\n# ", 2, 99, kCut},
    {"missing_file", std::nullopt, "", 0, -1, "laby.txt: No such file or directory\n"},
    {"named_pipe_is_refused", std::nullopt, "", 0, -1, "laby.txt: Is a named pipe\n", Entry::NamedPipe},
    {"link_to_dev_zero_is_refused", std::nullopt, "", 0, -1, "laby.txt: Is a device\n",
     Entry::LinkToAnEndlessDevice},
    {"directory_is_refused", std::nullopt, "", 0, -1, "laby.txt: Is a directory\n", Entry::Directory},
    {"socket_is_refused", std::nullopt, "", 0, -1, "laby.txt: Is a socket\n", Entry::Socket},
};

class ReaderTest : public CoreTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderTest, StoresTheFileAsGridTextAndCounts) {
    const ReaderCase& c = GetParam();
    if (c.file) folder.WriteMaze(*c.file);
    ASSERT_NO_FATAL_FAILURE(MakeEntry(c.entry));
    FillGrid('x');  // left over from an earlier read
    const std::string console = CaptureConsole("", lesen);
    EXPECT_EQ(GridText(), c.gridText);
    EXPECT_EQ(g_nRows, c.rows);
    EXPECT_EQ(g_nColumns, c.columns);
    EXPECT_EQ(console, c.console);
    EXPECT_EQ(CaptureConsole("", ausgabe), c.printed.value_or(c.gridText));
}

INSTANTIATE_TEST_SUITE_P(Files, ReaderTest, ::testing::ValuesIn(kReaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreTest, ReaderKeepsCellsBeyondShorterLinesAndReplacesEarlierMarks) {
    LoadMaze("#####\n#   #\n#####\n");
    labyrinth[1][1] = '>';
    labyrinth[1][2] = '-';
    LoadMaze("###\n# #\n###\n");
    EXPECT_EQ(GridText(), "###\n# #\n###\n");
    // Not cleared: the rest of the longer earlier line stays behind the newline.
    EXPECT_EQ(labyrinth[0][4], '#');
    EXPECT_EQ(labyrinth[1][5], '\n');
}

TEST_F(CoreTest, ReaderAndPrinterTraceTheirFirstAndLastRows) {
    folder.WriteMaze("#\n");
    CaptureConsole("", [] {
        lesen();
        ausgabe();
    });
    EXPECT_EQ(window.TraceLines(), (std::vector<std::string>{
                                       "T 6 -2 0 0 0 0 0",
                                       "T 31 -2 0 0 0 0 0",
                                       "T 33 -2 0 0 0 0 0",
                                       "T 50 -2 0 0 0 0 0",
                                   }));
}

TEST_F(CoreTest, PrinterShowsDeadEndsAsBlanksAndMarksAsTheyAre) {
    LoadMaze("#####\n#   #\n#   #\n#####\n");
    const char* marked[] = {"#####\n", "#v--#\n", "#>>+#\n", "#####\n"};
    for (int z = 0; z < 4; ++z)
        for (int s = 0; marked[z][s]; ++s) labyrinth[z][s] = marked[z][s];
    EXPECT_EQ(CaptureConsole("", ausgabe), "#####\n#v  #\n#>>+#\n#####\n");
}

TEST_F(CoreTest, PrinterPrintsNothingForAnEmptyGrid) {
    LoadMaze("");
    EXPECT_EQ(CaptureConsole("", ausgabe), "");
}

}  // namespace
