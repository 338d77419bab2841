// The built program as a teacher uses it: started from a terminal or from the
// desktop, driven by keys on a real (virtual) display, ended by closing a
// window in whatever state its run is in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "program_under_test.h"
#include "test_support.h"
#include "x_display.h"

namespace {

constexpr char kMaze[] = "#####\n#   #\n#####\n";
const std::string kMainTitle = "Labyrinth (Kap. 7.6.2)";
const std::string kConsoleTitle = "Labyrinth - Konsole";
const std::string kStartPrompt = "\nStart (Zeile Spalte): ";

// Keys from Start, the first control with a tab stop, which has the focus
// when the window opens: Shift+Tab goes round to the speed slider, Tab comes
// back to Start, Space presses it.
std::string StartAtSpeed(const std::string& sliderKey) { return "shift+Tab " + sliderKey + " Tab space"; }

class ProgramTest : public testing::Test {
protected:
    ProgramTest() { m_folder.WriteMaze(kMaze); }

    void Launch(ProgramUnderTest::Start start) {
        m_program = std::make_unique<ProgramUnderTest>(start, m_folder.Path());
    }

    Window WaitForWindow(const std::string& title) {
        Window window = 0;
        Eventually([&] { return (window = m_display.FindWindow(title)) != 0; });
        return window;
    }

    // Shown when a check fails: what the program said on the side.
    std::string Diagnostics() { return "program output:\n" + m_program->FileOutput(); }

    XDisplay m_display;
    ScratchFolder m_folder;
    std::unique_ptr<ProgramUnderTest> m_program;
};

// ---- Closing the main window ends the program at once, whatever the run does.

struct RunState {
    const char* name;
    std::string keys;  // pressed in the main window to get there
    std::function<bool(ProgramUnderTest&)> reached;
};

const RunState kRunStates[] = {
    {"Idle", "", [](ProgramUnderTest& p) { return !p.Worker(); }},
    {"WaitingForTheStartOnTheConsole", StartAtSpeed("End"),
     [](ProgramUnderTest& p) {
         return p.Output().ends_with(kStartPrompt) && p.Worker() == Blocked::Read;
     }},
    // Speed 0: the first trace point pauses until Step. The interface thread
    // idles meanwhile, so the worker is not waiting for a window operation.
    {"PausedAtATracePoint", "space",
     [](ProgramUnderTest& p) {
         return p.Worker() == Blocked::Futex && p.InterfaceThread() == Blocked::Poll;
     }},
    // Speed 1: 450 milliseconds between steps.
    {"SleepingBetweenSteps", StartAtSpeed("Right"),
     [](ProgramUnderTest& p) { return p.Worker() == Blocked::Sleep; }},
};

enum class Closing { CloseBox, EscapeKey };

void PrintTo(const RunState& state, std::ostream* out) { *out << state.name; }
void PrintTo(Closing closing, std::ostream* out) { *out << (closing == Closing::CloseBox ? "CloseBox" : "EscapeKey"); }

class ClosingTheMainWindow
    : public ProgramTest,
      public testing::WithParamInterface<std::tuple<RunState, Closing>> {};

TEST_P(ClosingTheMainWindow, EndsTheProgramPromptlyWithStatusZero) {
    const auto& [state, closing] = GetParam();
    Launch(ProgramUnderTest::Start::FromTerminal);
    const Window window = WaitForWindow(kMainTitle);
    ASSERT_NE(window, 0u) << Diagnostics();
    if (!state.keys.empty()) m_display.PressKeys(window, state.keys);
    ASSERT_TRUE(Eventually([&] { return state.reached(*m_program); })) << Diagnostics();

    if (closing == Closing::CloseBox)
        m_display.Close(window);
    else
        m_display.PressKeys(window, "Escape");
    EXPECT_EQ(m_program->WaitForExit(), 0) << Diagnostics();
}

std::string CaseName(const testing::TestParamInfo<ClosingTheMainWindow::ParamType>& info) {
    return testing::PrintToString(std::get<RunState>(info.param)) + "_" +
           testing::PrintToString(std::get<Closing>(info.param));
}

INSTANTIATE_TEST_SUITE_P(InEveryStateOfARun, ClosingTheMainWindow,
                         testing::Combine(testing::ValuesIn(kRunStates),
                                          testing::Values(Closing::CloseBox, Closing::EscapeKey)),
                         CaseName);

// ---- The console dialogue.

TEST_F(ProgramTest, FromATerminalTheRunTalksThroughThatTerminal) {
    Launch(ProgramUnderTest::Start::FromTerminal);
    const Window window = WaitForWindow(kMainTitle);
    ASSERT_NE(window, 0u) << Diagnostics();
    EXPECT_FALSE(m_display.FindWindow(kConsoleTitle));

    m_display.PressKeys(window, StartAtSpeed("End"));
    ASSERT_TRUE(Eventually([&] { return m_program->Output().ends_with(kStartPrompt); })) << m_program->Output();
    m_program->Type("1 1\n");
    ASSERT_TRUE(Eventually([&] { return m_program->Output().ends_with("Ziel (Zeile Spalte): "); }))
        << m_program->Output();
    m_program->Type("1 3\n");
    ASSERT_TRUE(Eventually([&] { return m_program->Output().ends_with("#>>+#\n#####\n") && !m_program->Worker(); }))
        << m_program->Output();
    EXPECT_EQ(m_program->Output(),
              "#####\n#   #\n#####\n"
              "\nStart (Zeile Spalte): 1 1\n"
              "Ziel (Zeile Spalte): 1 3\n"
              "\n"
              "#####\n#>>+#\n#####\n");

    m_display.Close(window);
    EXPECT_EQ(m_program->WaitForExit(), 0) << Diagnostics();
}

TEST_F(ProgramTest, WithoutATerminalItTalksThroughItsOwnConsoleWindow) {
    Launch(ProgramUnderTest::Start::WithoutTerminal);
    const Window console = WaitForWindow(kConsoleTitle);
    ASSERT_NE(console, 0u) << Diagnostics();
    const Window window = WaitForWindow(kMainTitle);
    ASSERT_NE(window, 0u) << Diagnostics();
    const std::string fd = "/proc/" + std::to_string(m_program->Pid()) + "/fd/";
    const auto terminal = std::filesystem::read_symlink(fd + "1");
    EXPECT_TRUE(terminal.string().starts_with("/dev/pts/")) << terminal;
    EXPECT_EQ(std::filesystem::read_symlink(fd + "0"), terminal);
    EXPECT_EQ(std::filesystem::read_symlink(fd + "2"), terminal);

    m_display.PressKeys(window, StartAtSpeed("End"));
    ASSERT_TRUE(Eventually([&] { return m_program->Worker() == Blocked::Read; })) << Diagnostics();
    m_display.TypeLine(console, "1 1");
    m_display.TypeLine(console, "1 3");
    ASSERT_TRUE(Eventually([&] { return !m_program->Worker(); })) << "the run did not get its coordinates";
    EXPECT_EQ(m_program->FileOutput(), "");

    m_display.Close(window);
    EXPECT_EQ(m_program->WaitForExit(), 0) << Diagnostics();
}

TEST_F(ProgramTest, ClosingItsConsoleWindowEndsTheProgramWhileTheRunWaitsOnIt) {
    Launch(ProgramUnderTest::Start::WithoutTerminal);
    const Window console = WaitForWindow(kConsoleTitle);
    ASSERT_NE(console, 0u) << Diagnostics();
    const Window window = WaitForWindow(kMainTitle);
    ASSERT_NE(window, 0u) << Diagnostics();
    m_display.PressKeys(window, StartAtSpeed("End"));
    ASSERT_TRUE(Eventually([&] { return m_program->Worker() == Blocked::Read; })) << Diagnostics();

    m_display.Close(console);
    EXPECT_EQ(m_program->WaitForExit(), 0) << Diagnostics();
}

}  // namespace
