// The installed program's command line: what it answers without a window,
// the folder it runs in, and its first start from the desktop's menu.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "maze/maze_generators.h"
#include "program_under_test.h"
#include "test_support.h"
#include "x_display.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable, or unsets it for nothing, for its lifetime.
class ScopedVariable {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // need not survive a change of the variable. An empty string sets the variable to empty; only
    // std::nullopt unsets it. The name is kept as a bare pointer, so it must outlive the object,
    // as the literals here do.
    ScopedVariable(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // Two objects for one variable undo each other correctly only when destroyed in reverse order,
    // as locals and members are.
    ~ScopedVariable() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }
    // A copy would put the old value back at its own end, while the original still needs the new
    // one.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    // Empty when the variable was not set at all, which differs from set to an empty string: the
    // destructor then unsets it.
    std::optional<std::string> m_old;
};

// ---- Answers without a window: no display is there to open one on.

struct Answer {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<std::string> arguments;
    // 0 for an answer that was asked for, 1 for a display that cannot be opened, 2 for a command
    // line that is refused.
    int status;
    // Left empty, it demands that nothing at all is printed, rather than accepting any output.
    std::string standardOutput;  // what it starts with
    std::string standardError;   // what it contains; empty for nothing at all
    // Looked at only when standardError is not empty.
    bool nothingElse = false;    // and nothing but that
};

// An unknown option wins over --version and --help, whether it stands before or after them. Rows
// that leave out the last field get false for nothingElse. In the two rows with control characters
// the expected text has doubled backslashes: the message must show a newline as the two characters
// \n, not break its line.
const Answer kAnswers[] = {
    {"Version", {"--version"}, 0, "labyrinth " LABYRINTH_VERSION "\n", ""},
    {"Help", {"--help"}, 0, "Usage: labyrinth [FOLDER]\n", ""},
    {"HelpAfterAFolder", {"mazes", "--help"}, 0, "Usage: labyrinth [FOLDER]\n", ""},
    {"ShortHelp", {"-h"}, 0, "Usage: labyrinth [FOLDER]\n", ""},
    {"UnknownOption", {"--frobnicate"}, 2, "", "labyrinth: unknown option --frobnicate\n"},
    {"UnknownOptionAfterVersion", {"--version", "--bogus"}, 2, "", "labyrinth: unknown option --bogus\n"},
    {"UnknownOptionBeforeHelp", {"--bogus", "--help"}, 2, "", "labyrinth: unknown option --bogus\n"},
    // Qt's own options are the toolkit's, with one dash or two.
    {"QtsOwnOptionBeforeVersion", {"-platform", "offscreen", "--version"}, 0, "labyrinth " LABYRINTH_VERSION "\n", ""},
    {"QtsOwnOptionWithTwoDashesBeforeHelp", {"--style", "fusion", "-reverse", "--help"}, 0,
     "Usage: labyrinth [FOLDER]\n", ""},
    {"QtsOwnOptionWithoutItsValue", {"-platform"}, 2, "", "labyrinth: unknown option -platform\n"},
    {"NoDisplayAtAll", {}, 1, "", "labyrinth: cannot open an X display (DISPLAY is not set)\n", true},
    {"DisplayThatIsNotThere", {"-display", ":4093"}, 1, "", "labyrinth: cannot open the X display :4093\n", true},
    {"NewlineInAFolderName", {"/nonexistent/a\nb"}, 2, "",
     "labyrinth: cannot run in /nonexistent/a\\nb: No such file or directory\n"},
    {"EscapeSequenceInASecondFolder", {"/tmp", "x\x1b[2J\xc2\x9b"}, 2, "",
     "labyrinth: more than one folder given: x\\x1b[2J\\xc2\\x9b\n"},
    {"MissingFolder", {"/nonexistent/mazes"}, 2, "",
     "labyrinth: cannot run in /nonexistent/mazes: No such file or directory\n"},
    {"AFileForAFolder", {"/etc/hostname"}, 2, "", "labyrinth: cannot run in /etc/hostname: Not a directory\n"},
    {"TwoFolders", {"/tmp", "/var"}, 2, "", "labyrinth: more than one folder given: /var\n"},
    {"EmptyFolderName", {""}, 2, "", "labyrinth: an empty folder name\n"},
    {"AfterTheEndOfOptionsAFolder", {"--", "--from-menu"}, 2, "",
     "labyrinth: cannot run in --from-menu: No such file or directory\n"},
    {"MenuStartWithAFolder", {"--from-menu", "/tmp"}, 2, "", "labyrinth: --from-menu takes no folder\n"},
    {"GenerateAnUnknownKind", {"--generate", "spiral", "9x9"}, 2, "",
     "labyrinth: unknown kind spiral (perfect, loops, open or corridor)\n"},
    {"GenerateTooBig", {"--generate", "open", "9x100"}, 2, "",
     "labyrinth: the size 9x100 is not ROWSxCOLUMNS with numbers from 5 to 99\n"},
    {"GenerateWithoutASize", {"--generate", "open"}, 2, "", "labyrinth: --generate needs KIND and ROWSxCOLUMNS\n"},
    {"GenerateWithANegativeSeed", {"--generate", "perfect", "9x9", "--seed", "-3"}, 2, "",
     "labyrinth: --seed needs a number from 0 to 2147483647, not -3\n"},
    {"GenerateTooManyLoops", {"--generate", "loops", "9x9", "--loops", "101"}, 2, "",
     "labyrinth: --loops needs a number from 0 to 100, not 101\n"},
    {"LoopsForAnotherKind", {"--generate", "open", "9x9", "--loops", "5"}, 2, "",
     "labyrinth: --loops goes only with the kind loops\n"},
    {"SeedWithoutGenerate", {"--seed", "5"}, 2, "", "labyrinth: --seed and --loops go only with --generate\n"},
    {"GenerateIntoAFolder", {"--generate", "open", "9x9", "/tmp"}, 2, "",
     "labyrinth: --generate takes no folder and no --from-menu\n"},
};

// The messages in English, as a desktop in English shows them.
class AnsweringWithoutAWindow : public testing::TestWithParam<Answer> {
protected:
    ScratchFolder m_folder;
    ScopedVariable m_english{"LANGUAGE", "en"};
    // Both display variables go, or on a tester's own desktop the program could open a window and
    // stay, where the test waits for it to exit. The fixture is built before the test's body, so
    // they are gone when the program starts.
    ScopedVariable m_noX{"DISPLAY", std::nullopt};
    ScopedVariable m_noWayland{"WAYLAND_DISPLAY", std::nullopt};
};

TEST_P(AnsweringWithoutAWindow, PrintsAndExits) {
    const Answer& answer = GetParam();
    ProgramUnderTest program(ProgramUnderTest::Start::FromTerminal, m_folder.Path(), answer.arguments);
    // Both outputs are read only after the exit, when they are complete. A wrong status ends the
    // test here and shows what the program wrote to its error output.
    ASSERT_EQ(program.WaitForExit(), answer.status) << program.FileOutput();
    const std::string output = program.Output();
    if (answer.standardOutput.empty())
        EXPECT_EQ(output, "");
    else
        EXPECT_TRUE(output.starts_with(answer.standardOutput)) << output;
    const std::string errors = program.FileOutput();
    // Three degrees of strictness: nothing at all, exactly this text, or this text somewhere among
    // more. The unbraced else branches are sound because the EXPECT macros are built to stand
    // alone in an if.
    if (answer.standardError.empty())
        EXPECT_EQ(errors, "");
    else if (answer.nothingElse)
        EXPECT_EQ(errors, answer.standardError);
    else
        EXPECT_NE(errors.find(answer.standardError), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(CommandLine, AnsweringWithoutAWindow, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a display, exactly what the window's generator makes.
TEST(Generate, PrintsTheGeneratorsMaze) {
    ScratchFolder folder;
    const ScopedVariable noX("DISPLAY", std::nullopt);
    // The expected recipes also pin the defaults: seed 1 for perfect and loops, and 10 percent
    // loops, as in the 21x21 row. The corridor row passes the largest seed but expects the maze of
    // seed 0, so the option is accepted there and changes nothing.
    const struct {
        std::vector<std::string> arguments;
        MazeRecipe recipe;
    } cases[] = {{{"--generate", "perfect", "31x45", "--seed", "77"}, {MazeKind::Perfect, 31, 45, 77, 0}},
                 {{"--generate", "loops", "98x99", "--loops", "30"}, {MazeKind::Loops, 98, 99, 1, 30}},
                 {{"--generate", "loops", "21x21"}, {MazeKind::Loops, 21, 21, 1, 10}},
                 {{"--seed", "2147483647", "--generate", "corridor", "5x9"}, {MazeKind::Corridor, 5, 9, 0, 0}},
                 {{"--generate", "open", "6x6"}, {MazeKind::Open, 6, 6, 0, 0}}};
    for (const auto& c : cases) {
        ProgramUnderTest program(ProgramUnderTest::Start::FromTerminal, folder.Path(), c.arguments);
        // Names the failing case by its second argument, so every row needs at least two.
        ASSERT_EQ(program.WaitForExit(), 0) << c.arguments[1];
        // Compares the whole output, so a single extra line around the maze fails.
        EXPECT_EQ(program.Output(), GenerateMaze(c.recipe).Text()) << c.arguments[1];
        EXPECT_EQ(program.FileOutput(), "");
    }
}

TEST(Help, NamesEveryOptionAndTheWindowsKeys) {
    ScratchFolder folder;
    const ScopedVariable noX("DISPLAY", std::nullopt);
    const ScopedVariable english("LANGUAGE", "en");
    ProgramUnderTest program(ProgramUnderTest::Start::FromTerminal, folder.Path(), {"--help"});
    ASSERT_EQ(program.WaitForExit(), 0);
    const std::string help = program.Output();
    // Each entry must begin a line, indented by two blanks, and end at a blank or a newline.
    // Without that end, F1 would be found in the line of F10 or F11 and its own line could go
    // missing unnoticed.
    for (const char* option : {"FOLDER", "--from-menu", "--generate KIND ROWSxCOLUMNS", "--seed N",
                               "--loops PERCENT", "-h, --help", "--version", "F5", "F10, Page Down, Right",
                               "Shift+F10, Page Up, Left", "F11", "Pause", "F1", "Enter, Escape", "F6", "F7",
                               "F2"})
        EXPECT_TRUE(help.find(std::string("\n  ") + option + " ") != std::string::npos ||
                    help.find(std::string("\n  ") + option + "\n") != std::string::npos)
            << option << " in\n" << help;
}

// The help speaks the desktop's language, as the window does: English where
// English comes before German in the list, German otherwise.
TEST(Help, FollowsTheLanguage) {
    ScratchFolder folder;
    const ScopedVariable noX("DISPLAY", std::nullopt);
    // French stands for a language the program does not speak: it is passed over, so "fr:en" gives
    // English, while "fr" alone ends at German. Checking the first line and a line of keys shows
    // that both parts of the help are translated.
    const struct {
        const char* languages;
        const char* firstLine;
        const char* keys;
    } cases[] = {{"de", "Aufruf: labyrinth [ORDNER]\n", "\n  Umschalt+F10, Bild auf, Pfeil links\n"},
                 {"fr:en", "Usage: labyrinth [FOLDER]\n", "\n  Shift+F10, Page Up, Left\n"},
                 {"fr", "Aufruf: labyrinth [ORDNER]\n", "\n  Umschalt+F10, Bild auf, Pfeil links\n"},
                 {"de:en", "Aufruf: labyrinth [ORDNER]\n", "\n  Umschalt+F10, Bild auf, Pfeil links\n"}};
    for (const auto& c : cases) {
        // Lives for one round of the loop, so each case starts from the tester's own setting
        // again.
        const ScopedVariable language("LANGUAGE", c.languages);
        ProgramUnderTest program(ProgramUnderTest::Start::FromTerminal, folder.Path(), {"--help"});
        ASSERT_EQ(program.WaitForExit(), 0) << c.languages;
        const std::string help = program.Output();
        EXPECT_TRUE(help.starts_with(c.firstLine)) << c.languages << ":\n" << help;
        EXPECT_NE(help.find(c.keys), std::string::npos) << c.languages << ":\n" << help;
    }
}

// ---- Runs with a window, on a private display.

class RunningTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test's body from running, so the tests below need not ask for
        // the display themselves.
        if (!m_display.Started()) GTEST_SKIP() << "Xvfb is not installed: no display to test the windows on";
    }

    // Starts the program and waits for its main window.
    void Launch(ProgramUnderTest::Start start, const fs::path& folder, const std::vector<std::string>& arguments) {
        // May be called again in one test, but only once the earlier program has ended: the window
        // is found by its title, and the old one would match too. A failed ASSERT leaves just this
        // method, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        m_program = std::make_unique<ProgramUnderTest>(start, folder, arguments);
        ASSERT_TRUE(Eventually([&] { return (m_window = m_display.FindWindow(kMainTitle)) != 0; }))
            << m_program->FileOutput();
    }

    // Linux shows a process's current folder as this link, so the answer comes from the kernel and
    // not from the program. The process must still be running. The link holds a resolved path, so
    // the folder compared with it must not lead through symbolic links.
    fs::path WorkingFolder() const { return fs::read_symlink("/proc/" + std::to_string(m_program->Pid()) + "/cwd"); }

    // Waits for the exit as well, so a following Launch cannot meet the old window.
    void CloseAndExpectCleanEnd() {
        m_display.Close(m_window);
        EXPECT_EQ(m_program->WaitForExit(), 0) << m_program->FileOutput();
    }

    // Declared before the program, so it is destroyed after it: the program never outlives its
    // display, even when a test fails halfway.
    XDisplay m_display;
    std::unique_ptr<ProgramUnderTest> m_program;
    // 0 while no window has been found; Launch polls until it is something else.
    Window m_window = 0;
};

TEST_F(RunningTest, InTheFolderGivenItReadsTheMazeFromThere) {
    ScratchFolder elsewhere;
    ScratchFolder mazes;
    mazes.WriteMaze(kSmallMaze);
    ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::FromTerminal, elsewhere.Path(), {mazes.Path().string()}));
    EXPECT_EQ(WorkingFolder(), mazes.Path());

    // The run prints the maze it read and asks for the start.
    m_display.PressKeys(m_window, StartAtSpeed("End"));
    // The output arrives in its own time, so the comparison is repeated until it holds. It covers
    // everything printed so far, not just the prompt.
    EXPECT_TRUE(Eventually([&] { return m_program->Output() == std::string(kSmallMaze) + "\nStart (Zeile Spalte): "; }))
        << m_program->Output();
    CloseAndExpectCleanEnd();
}

// Qt takes its own options before the program reads the rest: the display
// named, and the folder after it.
TEST_F(RunningTest, OnTheDisplayQtsOptionNamesItRunsInTheFolderGiven) {
    ScratchFolder elsewhere;
    ScratchFolder mazes;
    // With DISPLAY gone, the window can appear on the private display only if the program obeys
    // the -display option.
    const ScopedVariable noX("DISPLAY", std::nullopt);
    ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::FromTerminal, elsewhere.Path(),
                                   {"-display", m_display.Name(), mazes.Path().string()}));
    EXPECT_EQ(WorkingFolder(), mazes.Path());
    CloseAndExpectCleanEnd();
}

// The desktop entry's command, with the staged program for the installed one.
std::vector<std::string> MenuArguments() {
    // A file that cannot be opened yields no lines, so the result is empty, as it is without an
    // Exec line. The test checks for that before it launches anything.
    std::ifstream entry(LABYRINTH_DESKTOP_ENTRY);
    for (std::string line; std::getline(entry, line);) {
        if (!line.starts_with("Exec=")) continue;
        std::istringstream words(line.substr(5));
        // Splits at white space only, without regard to quotes; the {} is the iterator for the end
        // of the stream. The first word, the program itself, is dropped next: "Exec=labyrinth
        // --from-menu" would leave just --from-menu.
        std::vector<std::string> arguments{std::istream_iterator<std::string>(words), {}};
        if (!arguments.empty()) arguments.erase(arguments.begin());
        return arguments;
    }
    return {};
}

struct MenuStart {
    const char* name;
    bool dataHomeSet;
};

class StartedFromTheMenu : public RunningTest, public testing::WithParamInterface<MenuStart> {
protected:
    // An empty home; the data folder in it, given by XDG_DATA_HOME or not.
    fs::path MazeFolder() const {
        // Without XDG_DATA_HOME the desktop standard puts data in .local/share under the home
        // folder.
        return GetParam().dataHomeSet ? m_home.Path() / "data/labyrinth" : m_home.Path() / ".local/share/labyrinth";
    }

    // Must stay before the two variables, whose initial values are made from its path.
    ScratchFolder m_home;
    ScopedVariable m_homeVariable{"HOME", m_home.Path().string()};
    // Unset explicitly in the second case, or a value from the tester's session would lead the
    // program out of the empty home.
    ScopedVariable m_dataHome{"XDG_DATA_HOME",
                              GetParam().dataHomeSet ? std::optional((m_home.Path() / "data").string()) : std::nullopt};
};

TEST_P(StartedFromTheMenu, RunsOnACopyOfTheSampleMadeOnceAndKept) {
    const std::vector<std::string> arguments = MenuArguments();
    ASSERT_FALSE(arguments.empty()) << "no Exec line with arguments in " LABYRINTH_DESKTOP_ENTRY;
    ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::WithoutTerminal, m_home.Path(), arguments));
    // The program was started in the home folder, so it must have made the maze folder and moved
    // there itself.
    EXPECT_EQ(WorkingFolder(), MazeFolder());
    const std::string sample = ReadWhole(LABYRINTH_SAMPLE);
    EXPECT_EQ(ReadWhole(MazeFolder() / "laby.txt"), sample);

    // The first Start reads the whole sample before it asks for the start.
    m_program->NoteThreadsBeforeAnyRun();
    m_display.PressKeys(m_window, StartAtSpeed("End"));
    // A worker blocked in a read is waiting for the start coordinates, so it is done with the maze
    // file and its byte count can be checked.
    ASSERT_TRUE(Eventually([&] { return m_program->Worker() == Blocked::Read; })) << m_program->FileOutput();
    EXPECT_GE(m_program->WorkerBytesRead(), sample.size());
    CloseAndExpectCleanEnd();

    // The teacher's own maze survives the next start.
    std::ofstream(MazeFolder() / "laby.txt", std::ios::trunc) << kSmallMaze;
    // The stream above is a temporary, closed at the end of its statement, so the new maze is
    // completely written before the program starts again.
    ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::WithoutTerminal, m_home.Path(), arguments));
    EXPECT_EQ(WorkingFolder(), MazeFolder());
    EXPECT_EQ(ReadWhole(MazeFolder() / "laby.txt"), kSmallMaze);
    CloseAndExpectCleanEnd();
}

const MenuStart kMenuStarts[] = {{"WithDataHomeSet", true}, {"WithDataHomeUnset", false}};

INSTANTIATE_TEST_SUITE_P(EmptyHome, StartedFromTheMenu, testing::ValuesIn(kMenuStarts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
