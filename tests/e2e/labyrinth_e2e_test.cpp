// The built program as a teacher uses it: started from a terminal or from the
// desktop, driven by keys on a real (virtual) display, ended by closing a
// window in whatever state its run is in.

// Before Xlib, whose macros (None, Bool) would break the toolkit's headers.
#include <QImage>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "program_under_test.h"
#include "test_support.h"
#include "wayland_display.h"
#include "x_display.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kAboutTitle = "Info über Labyrinth";
const std::string kStartPrompt = "\nStart (Zeile Spalte): ";
// How long closing a window may take to end the process.
constexpr auto kPromptly = std::chrono::seconds(1);
const char* const kSanitizerReports[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                         "WARNING: ThreadSanitizer", "runtime error:"};

// ---- What a user does to bring a run into a state.

// Pressed in the main window.
struct Keys {
    std::string names;
};
// Typed on the console; the run has read it before the next gesture.
struct ConsoleLine {
    std::string text;
};
// The last entry of the main window's system menu, the about entry.
enum class MenuOpening { AltSpace, RightClickOnBackground };
struct AboutEntry {
    MenuOpening opening;
};
using Gesture = std::variant<Keys, ConsoleLine, AboutEntry>;

struct RunState {
    const char* name;
    std::string maze;
    std::vector<Gesture> gestures;
    std::function<bool(ProgramUnderTest&, XDisplay&)> reached;
    // Escape closes the main window only with no run in progress (and not
    // while another window of the program has the keyboard).
    bool escapeCloses = false;
    bool mainWindowHasTheKeyboard = true;
};

bool NoRun(ProgramUnderTest& program, XDisplay&) { return !program.Worker(); }

bool WaitsOnTheConsole(ProgramUnderTest& program, XDisplay&) { return program.Worker() == Blocked::Read; }

// The interface thread idles meanwhile, so the worker is not waiting for a
// window operation.
bool PausedAtATracePoint(ProgramUnderTest& program, XDisplay&) {
    return program.Worker() == Blocked::Futex && program.InterfaceThread() == Blocked::Poll;
}

bool SleepsBetweenSteps(ProgramUnderTest& program, XDisplay&) { return program.Worker() == Blocked::Sleep; }

// Once both coordinates are read, a run that goes on without waiting for the
// console again is in its search.
bool Searches(ProgramUnderTest& program, XDisplay&) {
    const auto worker = program.Worker();
    return worker && *worker != Blocked::Read;
}

bool AboutBoxShown(ProgramUnderTest& program, XDisplay& display) {
    return !program.Worker() && display.FindWindow(kAboutTitle) != 0;
}

const RunState kRunStates[] = {
    {"Idle", kSmallMaze, {}, NoRun, true},
    {"WaitingForTheStart", kSmallMaze, {Keys{StartAtSpeed("End")}}, WaitsOnTheConsole},
    {"WaitingForTheGoal", kSmallMaze, {Keys{StartAtSpeed("End")}, ConsoleLine{"1 1"}}, WaitsOnTheConsole},
    // Speed 0, as the window opens: the first trace point pauses until Step.
    {"PausedAtATracePoint", kSmallMaze, {Keys{"space"}}, PausedAtATracePoint},
    // Speed 1: 450 milliseconds between steps.
    {"SleepingBetweenSteps", kSmallMaze, {Keys{StartAtSpeed("Right")}}, SleepsBetweenSteps},
    {"SearchingAtFullSpeed", WindingCorridor(),
     {Keys{StartAtSpeed("End")}, ConsoleLine{"1 1"}, ConsoleLine{"97 96"}}, Searches},
    {"AboutBoxOpenedByAltSpace", kSmallMaze, {AboutEntry{MenuOpening::AltSpace}}, AboutBoxShown, false, false},
    {"AboutBoxOpenedByARightClick", kSmallMaze, {AboutEntry{MenuOpening::RightClickOnBackground}}, AboutBoxShown, false,
     false},
};

void PrintTo(const RunState& state, std::ostream* out) { *out << state.name; }

class ProgramTest : public testing::Test {
protected:
    ProgramTest() = default;
    explicit ProgramTest(const XDisplay::Options& display) : m_display(display) {}

    void SetUp() override {
        if (!m_display.Started()) GTEST_SKIP() << "Xvfb is not installed: no display to test the windows on";
    }

    // Starts the program on the maze and waits for its windows.
    void Launch(ProgramUnderTest::Start start, const std::string& maze = kSmallMaze) {
        m_folder.WriteMaze(maze);
        m_start = start;
        m_program = std::make_unique<ProgramUnderTest>(start, m_folder.Path());
        if (start == ProgramUnderTest::Start::WithoutTerminal) {
            m_console = WaitForWindow(kConsoleTitle);
            ASSERT_NE(m_console, 0u) << Diagnostics();
        }
        m_window = WaitForWindow(kMainTitle);
        ASSERT_NE(m_window, 0u) << Diagnostics();
        m_program->NoteThreadsBeforeAnyRun();
    }

    void Reach(const RunState& state) {
        for (const Gesture& gesture : state.gestures) {
            std::visit([this](const auto& g) { Perform(g); }, gesture);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(Polled([&] { return state.reached(*m_program, m_display); })) << Diagnostics();
    }

    // Ends within the deadline, with status 0 and no sanitizer report.
    void ExpectCleanEndBy(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        EXPECT_EQ(m_program->WaitForExit(left), 0) << "did not end in time\n" << Diagnostics();
        const std::string reports = m_program->FileOutput() + m_program->SanitizerReports();
        for (const char* report : kSanitizerReports)
            EXPECT_EQ(reports.find(report), std::string::npos) << reports;
    }

    void TypeOnConsole(const std::string& text) {
        if (m_start == ProgramUnderTest::Start::FromTerminal)
            m_program->Type(text + "\n");
        else
            m_display.TypeLine(m_console, text);
    }

    // Polls the condition; meanwhile reads what the program prints on its
    // terminal, so that it never waits for the test to read.
    bool Polled(const std::function<bool()>& condition) {
        return Eventually([&] {
            m_program->Output();
            return condition();
        });
    }

    Window WaitForWindow(const std::string& title) {
        Window window = 0;
        Eventually([&] { return (window = m_display.FindWindow(title)) != 0; });
        return window;
    }

    // Shown when a check fails: what the program said on the side.
    std::string Diagnostics() {
        return "program output:\n" + m_program->FileOutput() + m_program->SanitizerReports();
    }

    XDisplay m_display;
    ScratchFolder m_folder;
    ProgramUnderTest::Start m_start = ProgramUnderTest::Start::FromTerminal;
    std::unique_ptr<ProgramUnderTest> m_program;
    Window m_window = 0;
    Window m_console = 0;

private:
    void Perform(const Keys& keys) { m_display.PressKeys(m_window, keys.names); }

    void Perform(const ConsoleLine& line) {
        ASSERT_TRUE(Polled([&] { return m_program->Worker() == Blocked::Read; })) << Diagnostics();
        const auto before = m_program->WorkerBytesRead();
        ASSERT_TRUE(before) << "the worker's counts cannot be read";
        TypeOnConsole(line.text);
        const std::uint64_t typed = line.text.size() + 1;  // and the end of the line
        ASSERT_TRUE(Polled([&] { return m_program->WorkerBytesRead() >= *before + typed; }))
            << "the run did not read \"" << line.text << "\"\n" << Diagnostics();
    }

    void Perform(const AboutEntry& entry) {
        if (entry.opening == MenuOpening::AltSpace)
            m_display.PressKeys(m_window, "alt+space");
        else
            m_display.RightClick(m_window, 3, 3);  // in the margin around the controls
        ASSERT_TRUE(Eventually([&] { return m_display.PopupShown(m_window); })) << Diagnostics();
        // The menu has the keyboard; Up goes round to its last entry.
        m_display.PressKeys("Up Return");
    }
};

// ---- Closing a window ends the program at once, whatever the run does; so
// does SIGTERM, as a session sends it at logout.

// How long closing may take to end the process. A sanitizer's own work at
// the end (the leak check over the whole heap) takes longer than the
// program's, and the thread sanitizer's build runs several times slower, the
// more so beside the other tests: the goal stands for the program as it is
// shipped.
#ifdef LABYRINTH_SANITIZED
constexpr auto kAtOnce = std::chrono::milliseconds(3000);
#else
constexpr auto kAtOnce = std::chrono::milliseconds(300);
#endif

enum class Closing { CloseBox, EscapeKey, SystemMenu, TerminationSignal };
const char* const kClosingNames[] = {"_CloseBox", "_EscapeKey", "_SystemMenu", "_TerminationSignal"};

struct MainWindowCase {
    const RunState* state;
    Closing closing;
    ProgramUnderTest::Start start;
};

std::vector<MainWindowCase> MainWindowCases() {
    std::vector<MainWindowCase> cases;
    for (const auto start : {ProgramUnderTest::Start::FromTerminal, ProgramUnderTest::Start::WithoutTerminal}) {
        for (const RunState& state : kRunStates) {
            cases.push_back({&state, Closing::CloseBox, start});
            if (state.escapeCloses) cases.push_back({&state, Closing::EscapeKey, start});
            if (state.mainWindowHasTheKeyboard) cases.push_back({&state, Closing::SystemMenu, start});
            cases.push_back({&state, Closing::TerminationSignal, start});
        }
    }
    return cases;
}

void PrintTo(const MainWindowCase& c, std::ostream* out) {
    *out << c.state->name << kClosingNames[int(c.closing)]
         << (c.start == ProgramUnderTest::Start::FromTerminal ? "" : "_WithItsOwnConsole");
}

class ClosingTheMainWindow : public ProgramTest, public testing::WithParamInterface<MainWindowCase> {};

TEST_P(ClosingTheMainWindow, EndsTheProgramAtOnceAndCleanly) {
    const MainWindowCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Launch(c.start, c.state->maze));
    ASSERT_NO_FATAL_FAILURE(Reach(*c.state));
    // Its Close entry, the menu opened by a right click: two entries share
    // "s", the first press picks Move, the second Close.
    if (c.closing == Closing::SystemMenu) {
        m_display.RightClick(m_window, 3, 3);
        ASSERT_TRUE(Eventually([&] { return m_display.PopupShown(m_window); })) << Diagnostics();
    }

    const auto deadline = Clock::now() + kAtOnce;
    if (c.closing == Closing::CloseBox)
        m_display.Close(m_window);
    else if (c.closing == Closing::EscapeKey)
        m_display.PressKeys(m_window, "Escape");
    else if (c.closing == Closing::SystemMenu)
        m_display.PressKeys("s s Return");
    else
        kill(m_program->Pid(), SIGTERM);
    ExpectCleanEndBy(deadline);
}

INSTANTIATE_TEST_SUITE_P(InEveryStateOfARun, ClosingTheMainWindow, testing::ValuesIn(MainWindowCases()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

class ClosingTheConsoleWindow : public ProgramTest, public testing::WithParamInterface<RunState> {};

TEST_P(ClosingTheConsoleWindow, EndsTheProgramAtOnceAndCleanly) {
    const RunState& state = GetParam();
    ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::WithoutTerminal, state.maze));
    ASSERT_NO_FATAL_FAILURE(Reach(state));

    const auto deadline = Clock::now() + kAtOnce;
    m_display.Close(m_console);
    ExpectCleanEndBy(deadline);
}

INSTANTIATE_TEST_SUITE_P(InEveryStateOfARun, ClosingTheConsoleWindow, testing::ValuesIn(kRunStates),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The display goes away (its server crashes, its session ends): the
// program ends at once, says so on the standard error it was started with,
// and its exit status says it did not end as asked.

struct DisplayLossCase {
    const RunState* state;
    ProgramUnderTest::Start start;
};

std::vector<DisplayLossCase> DisplayLossCases() {
    std::vector<DisplayLossCase> cases;
    for (const RunState& state : kRunStates)
        for (const auto start : {ProgramUnderTest::Start::FromTerminal, ProgramUnderTest::Start::WithoutTerminal})
            cases.push_back({&state, start});
    return cases;
}

void PrintTo(const DisplayLossCase& c, std::ostream* out) {
    *out << c.state->name << (c.start == ProgramUnderTest::Start::FromTerminal ? "_FromATerminal" : "_WithoutATerminal");
}

class LosingTheDisplay : public ProgramTest, public testing::WithParamInterface<DisplayLossCase> {};

TEST_P(LosingTheDisplay, EndsTheProgramPromptlyWithALineOnStandardError) {
    const DisplayLossCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Launch(c.start, c.state->maze));
    ASSERT_NO_FATAL_FAILURE(Reach(*c.state));
    const std::size_t before = m_program->FileOutput().size();
    const std::string display = m_display.Name();

    const auto deadline = Clock::now() + kPromptly;
    m_display.KillServer();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    const std::optional<int> status = m_program->WaitForExit(left);
    ASSERT_TRUE(status) << "did not end in time\n" << Diagnostics();
    EXPECT_NE(*status, 0);
    EXPECT_LT(*status, 128) << "ended by a signal";
    const std::string said = m_program->FileOutput().substr(before);
    EXPECT_EQ(said, "labyrinth: Verbindung verloren: das X-Display " + display + "\n");
}

INSTANTIATE_TEST_SUITE_P(InEveryStateOfARun, LosingTheDisplay, testing::ValuesIn(DisplayLossCases()),
                         [](const auto& info) { return testing::PrintToString(info.param); });

// ---- The console dialogue.

TEST_F(ProgramTest, FromATerminalTheRunTalksThroughThatTerminal) {
    ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::FromTerminal));
    EXPECT_FALSE(m_display.FindWindow(kConsoleTitle));

    m_display.PressKeys(m_window, StartAtSpeed("End"));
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

    const auto deadline = Clock::now() + kPromptly;
    m_display.Close(m_window);
    ExpectCleanEndBy(deadline);
}

TEST_F(ProgramTest, WithoutATerminalItTalksThroughItsOwnConsoleWindow) {
    ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::WithoutTerminal));
    const std::string fd = "/proc/" + std::to_string(m_program->Pid()) + "/fd/";
    const auto terminal = std::filesystem::read_symlink(fd + "1");
    EXPECT_TRUE(terminal.string().starts_with("/dev/pts/")) << terminal;
    EXPECT_EQ(std::filesystem::read_symlink(fd + "0"), terminal);
    EXPECT_EQ(std::filesystem::read_symlink(fd + "2"), terminal);

    m_display.PressKeys(m_window, StartAtSpeed("End"));
    ASSERT_TRUE(Eventually([&] { return m_program->Worker() == Blocked::Read; })) << Diagnostics();
    m_display.TypeLine(m_console, "1 1");
    m_display.TypeLine(m_console, "1 3");
    ASSERT_TRUE(Eventually([&] { return !m_program->Worker(); })) << "the run did not get its coordinates";
    EXPECT_EQ(m_program->FileOutput(), "");

    const auto deadline = Clock::now() + kPromptly;
    m_display.Close(m_window);
    ExpectCleanEndBy(deadline);
}

// ---- Every Qt platform: X11, a Wayland compositor, offscreen.

struct PlatformCase {
    const char* name;
    const char* platform;
    ProgramUnderTest::Start start;
    // Asks the program to end: the one way to ask that every platform leaves a test.
    int signal;
};

const PlatformCase kPlatformCases[] = {
    {"XcbFromATerminal", "xcb", ProgramUnderTest::Start::FromTerminal, SIGINT},
    {"XcbWithoutATerminal", "xcb", ProgramUnderTest::Start::WithoutTerminal, SIGTERM},
    {"WaylandFromATerminal", "wayland", ProgramUnderTest::Start::FromTerminal, SIGTERM},
    {"WaylandWithoutATerminal", "wayland", ProgramUnderTest::Start::WithoutTerminal, SIGHUP},
    {"OffscreenFromATerminal", "offscreen", ProgramUnderTest::Start::FromTerminal, SIGHUP},
    {"OffscreenWithoutATerminal", "offscreen", ProgramUnderTest::Start::WithoutTerminal, SIGINT},
};

void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }

class OnEveryPlatform : public ProgramTest, public testing::WithParamInterface<PlatformCase> {
protected:
    bool Opened(const std::string& title) {
        if (m_wayland) return m_wayland->WindowOpened(title);
        return m_display.FindWindow(title) != 0;
    }

    std::optional<WaylandDisplay> m_wayland;
};

TEST_P(OnEveryPlatform, StartsOpensItsWindowsAndEndsPromptlyAndCleanlyOnASignal) {
    const PlatformCase& c = GetParam();
    const std::string platform = c.platform;
    if (platform == "wayland") m_wayland.emplace();
    // Nothing but the platform asked for, and no X display to fall back on.
    if (platform != "xcb") unsetenv("DISPLAY");
    m_folder.WriteMaze(kSmallMaze);
    m_program = std::make_unique<ProgramUnderTest>(c.start, m_folder.Path(), std::vector<std::string>{}, platform);
    std::vector<std::string> titles{kMainTitle};
    if (c.start == ProgramUnderTest::Start::WithoutTerminal) titles.push_back(kConsoleTitle);
    // Offscreen, no window shows to anyone outside the program.
    if (platform != "offscreen") {
        for (const std::string& title : titles)
            ASSERT_TRUE(Polled([&] { return Opened(title); })) << title << " did not open\n" << Diagnostics();
    }
    // Up and idle: the signal taken, the interface thread waiting for events.
    const auto ended = [&] { return m_program->WaitForExit(std::chrono::milliseconds(0)); };
    ASSERT_TRUE(Polled([&] {
        return ended() || (m_program->Catches(c.signal) && m_program->InterfaceThread() == Blocked::Poll);
    })) << Diagnostics();
    ASSERT_FALSE(ended()) << "it ended at once, status " << *ended() << "\n" << Diagnostics();

    const auto deadline = Clock::now() + kPromptly;
    kill(m_program->Pid(), c.signal);
    ExpectCleanEndBy(deadline);
}

INSTANTIATE_TEST_SUITE_P(Platforms, OnEveryPlatform, testing::ValuesIn(kPlatformCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- On Wayland the compositor places the windows; the console opens as
// the main window's child, which it stacks above the main window.

TEST_F(ProgramTest, OnWaylandTheConsoleWindowOpensAsTheMainWindowsChild) {
    WaylandDisplay compositor;
    unsetenv("DISPLAY");
    m_folder.WriteMaze(kSmallMaze);
    m_program = std::make_unique<ProgramUnderTest>(ProgramUnderTest::Start::WithoutTerminal, m_folder.Path(),
                                                   std::vector<std::string>{}, "wayland");
    ASSERT_TRUE(Polled([&] { return compositor.WindowOpened(kConsoleTitle); })) << Diagnostics();
    EXPECT_EQ(compositor.ParentOf(kConsoleTitle), kMainTitle);
    EXPECT_EQ(compositor.ParentOf(kMainTitle), "");

    ASSERT_TRUE(Polled([&] { return m_program->Catches(SIGTERM); })) << Diagnostics();
    const auto deadline = Clock::now() + kPromptly;
    kill(m_program->Pid(), SIGTERM);
    ExpectCleanEndBy(deadline);
}

// ---- The Wayland compositor goes away: as for a lost X display, one line
// in the program's own words and status 1, from a terminal or without.

class LosingTheCompositor : public ProgramTest, public testing::WithParamInterface<ProgramUnderTest::Start> {};

TEST_P(LosingTheCompositor, EndsTheProgramPromptlyWithItsOwnLineOnStandardError) {
    WaylandDisplay compositor;
    unsetenv("DISPLAY");
    m_folder.WriteMaze(kSmallMaze);
    m_program = std::make_unique<ProgramUnderTest>(GetParam(), m_folder.Path(), std::vector<std::string>{}, "wayland");
    ASSERT_TRUE(Polled([&] { return compositor.WindowOpened(kMainTitle); })) << Diagnostics();
    ASSERT_TRUE(Polled([&] { return m_program->InterfaceThread() == Blocked::Poll; })) << Diagnostics();
    const std::size_t before = m_program->FileOutput().size();
    const std::string name = getenv("WAYLAND_DISPLAY");

    const auto deadline = Clock::now() + kPromptly;
    compositor.KillServer();
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    EXPECT_EQ(m_program->WaitForExit(left), 1) << Diagnostics();
    // Without a GPU the toolkit says at its start that it has no EGL; on a
    // loaded machine that line may come late. It is not about the loss.
    std::string after = m_program->FileOutput().substr(before);
    const std::string noEgl = "qt.qpa.wayland: Failed to initialize EGL display";
    if (after.starts_with(noEgl)) after.erase(0, after.find('\n') + 1);
    EXPECT_EQ(after, "labyrinth: Verbindung verloren: das Wayland-Display " + name + "\n");
}

INSTANTIATE_TEST_SUITE_P(FromATerminalOrNot, LosingTheCompositor,
                         testing::Values(ProgramUnderTest::Start::FromTerminal, ProgramUnderTest::Start::WithoutTerminal),
                         [](const auto& info) {
                             return std::string(info.param == ProgramUnderTest::Start::FromTerminal ? "FromATerminal"
                                                                                                  : "WithoutATerminal");
                         });

// ---- At home under a window manager, on a small screen.

const ScreenRect kMainWindowPlace{10, 10, 700, 500};
const ScreenRect kScreen{0, 0, 1024, 768};

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class UnderAWindowManager : public ProgramTest {
protected:
    UnderAWindowManager()
        : ProgramTest({.screenWidth = kScreen.width, .screenHeight = kScreen.height, .windowManager = true}) {}

    // Started from the desktop, once the main window stands in its place.
    void LaunchFromTheDesktop() {
        ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::WithoutTerminal));
        ASSERT_TRUE(Eventually([&] { return m_display.OuterGeometry(m_window) == kMainWindowPlace; }))
            << m_display.OuterGeometry(m_window) << "\n" << Diagnostics();
    }

    bool Focused(Window window) {
        return Eventually([&] { return m_display.FocusedWindow() == window; });
    }
};

TEST_F(UnderAWindowManager, MainWindowFrameStandsAt10By10And700By500WithItsCaptionOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    const ScreenRect client = m_display.ClientGeometry(m_window);
    EXPECT_GT(client.y, kMainWindowPlace.y) << "no title bar above the client area";
    EXPECT_TRUE(Inside(client, kMainWindowPlace)) << client;
}

TEST_F(UnderAWindowManager, MainWindowCannotBeMadeSmallerThan600By400) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    m_display.RequestSize(m_window, 300, 200);
    EXPECT_TRUE(Eventually([&] {
        const ScreenRect outer = m_display.OuterGeometry(m_window);
        return outer.width == 600 && outer.height == 400;
    })) << m_display.OuterGeometry(m_window);
}

TEST_F(UnderAWindowManager, ConsoleWindowOpensBesideOrBelowOnTheScreenAndLeavesTheFocus) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    const ScreenRect console = m_display.OuterGeometry(m_console);
    EXPECT_TRUE(Inside(console, kScreen)) << console;
    EXPECT_FALSE(Overlap(console, kMainWindowPlace)) << console;
    EXPECT_TRUE(Focused(m_window));
}

// F2 opens the call view beside the main window, covering neither it nor the
// console, on a 1024 x 768 screen; the keyboard stays with the main window,
// a whole run goes through with it open, and closing it ends nothing.
TEST_F(UnderAWindowManager, CallViewOpensBesideTheMainWindowAndEndsNothing) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    ASSERT_TRUE(Focused(m_window));
    m_display.PressKeys(m_window, "F2");
    const Window view = WaitForWindow("Labyrinth - Aufrufe");
    ASSERT_NE(view, 0u) << Diagnostics();
    const ScreenRect console = m_display.OuterGeometry(m_console);
    EXPECT_TRUE(Eventually([&] {
        const ScreenRect outer = m_display.OuterGeometry(view);
        return outer.width > 0 && Inside(outer, kScreen) && !Overlap(outer, kMainWindowPlace) && !Overlap(outer, console);
    })) << m_display.OuterGeometry(view);
    EXPECT_GT(m_display.OuterGeometry(view).x, kMainWindowPlace.x + kMainWindowPlace.width);
    EXPECT_TRUE(Focused(m_window));
    m_display.PressKeys(m_window, StartAtSpeed("End"));
    ASSERT_TRUE(Polled([&] { return m_program->Worker() == Blocked::Read; })) << Diagnostics();
    m_display.PressKeys("1 space 1 Return");
    m_display.PressKeys("1 space 3 Return");
    // The console window shows the solved maze; reading it is the other test's.
    EXPECT_TRUE(Polled([&] { return !m_program->Worker(); })) << "the run did not end\n" << Diagnostics();
    m_display.Close(view);  // closing the view ends nothing
    EXPECT_FALSE(m_program->WaitForExit(std::chrono::milliseconds(300))) << Diagnostics();
}

// In a task bar or a window switcher both windows show the program's icon.
TEST_F(UnderAWindowManager, ConsoleWindowShowsTheProgramsIcon) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    const std::vector<unsigned long> icons = m_display.Icons(m_window);
    ASSERT_FALSE(icons.empty());
    EXPECT_TRUE(m_display.Icons(m_console) == icons);
}

TEST_F(UnderAWindowManager, ConsoleWindowTakesTheFocusWhenTheRunWaitsForInput) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    ASSERT_TRUE(Focused(m_window));
    m_display.PressKeys(m_window, StartAtSpeed("End"));
    ASSERT_TRUE(Polled([&] { return m_program->Worker() == Blocked::Read; })) << Diagnostics();
    ASSERT_TRUE(Focused(m_console));
    // Typed wherever the keyboard is.
    m_display.PressKeys("1 space 1 Return");
    m_display.PressKeys("1 space 3 Return");
    EXPECT_TRUE(Polled([&] { return !m_program->Worker(); })) << "the run did not get its coordinates";
}

// The window manager's ways to close either window, with the program's own console.
struct ManagedClosing {
    const char* name;
    bool console;  // the console window rather than the main window
    bool altF4;    // the window manager's key rather than its close box
};

const ManagedClosing kManagedClosings[] = {
    {"MainWindowByItsCloseBox", false, false},
    {"MainWindowByAltF4", false, true},
    {"ConsoleWindowByItsCloseBox", true, false},
    {"ConsoleWindowByAltF4", true, true},
};

void PrintTo(const ManagedClosing& c, std::ostream* out) { *out << c.name; }

class ClosingUnderAWindowManager : public UnderAWindowManager, public testing::WithParamInterface<ManagedClosing> {};

TEST_P(ClosingUnderAWindowManager, EndsTheProgramAtOnceAndCleanly) {
    const ManagedClosing& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    const Window window = c.console ? m_console : m_window;
    if (c.altF4) m_display.Focus(window);
    const auto deadline = Clock::now() + kAtOnce;
    if (c.altF4)
        m_display.PressKeys("alt+F4");
    else
        m_display.Close(window);
    ExpectCleanEndBy(deadline);
}

INSTANTIATE_TEST_SUITE_P(UnderAWindowManager, ClosingUnderAWindowManager, testing::ValuesIn(kManagedClosings),
                         [](const auto& info) { return std::string(info.param.name); });

// A window destroyed by another program (xdotool windowclose), not closed:
// the main window ends the program as its close box does, whatever the run
// is doing, and without a word of the toolkit's; the call view comes back
// on F2, and the console window when the run reads from it.
class DestroyedFromOutside : public UnderAWindowManager, public testing::WithParamInterface<RunState> {};

TEST_P(DestroyedFromOutside, MainWindowEndsTheProgramAtOnceAndCleanly) {
    const RunState& state = GetParam();
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    ASSERT_NO_FATAL_FAILURE(Reach(state));
    const auto deadline = Clock::now() + kAtOnce;
    m_display.Destroy(m_window);
    ExpectCleanEndBy(deadline);
    EXPECT_EQ(m_program->FileOutput().find("qt."), std::string::npos) << Diagnostics();
}

// The states a user reaches under openbox with the main window's keys and
// clicks alone: openbox keeps Alt+Space for a menu of its own.
std::vector<RunState> StatesUnderAWindowManager() {
    std::vector<RunState> states;
    for (const RunState& state : kRunStates)
        if (std::string(state.name) != "AboutBoxOpenedByAltSpace" && std::string(state.name) != "SearchingAtFullSpeed")
            states.push_back(state);
    return states;
}

INSTANTIATE_TEST_SUITE_P(InStatesOfARun, DestroyedFromOutside, testing::ValuesIn(StatesUnderAWindowManager()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnderAWindowManager, DestroyedCallViewComesBackOnF2) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    ASSERT_TRUE(Focused(m_window));
    m_display.PressKeys(m_window, "F2");
    const Window view = WaitForWindow("Labyrinth - Aufrufe");
    ASSERT_NE(view, 0u) << Diagnostics();
    m_display.Destroy(view);
    ASSERT_TRUE(Eventually([&] { return m_display.FindWindow("Labyrinth - Aufrufe") == 0; }));
    EXPECT_FALSE(m_program->WaitForExit(std::chrono::milliseconds(300))) << Diagnostics();
    m_display.PressKeys(m_window, "F2");
    EXPECT_NE(WaitForWindow("Labyrinth - Aufrufe"), 0u) << Diagnostics();
    EXPECT_EQ(m_program->FileOutput().find("qt."), std::string::npos) << Diagnostics();
}

TEST_F(UnderAWindowManager, DestroyedConsoleWindowComesBackWhenTheRunReads) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    m_display.Destroy(m_console);
    ASSERT_TRUE(Eventually([&] { return m_display.FindWindow(kConsoleTitle) == 0; }));
    EXPECT_FALSE(m_program->WaitForExit(std::chrono::milliseconds(300))) << Diagnostics();
    m_display.PressKeys(m_window, StartAtSpeed("End"));
    ASSERT_TRUE(Polled([&] { return m_program->Worker() == Blocked::Read; })) << Diagnostics();
    const Window console = WaitForWindow(kConsoleTitle);
    ASSERT_NE(console, 0u) << Diagnostics();
    m_display.TypeLine(console, "1 1");
    m_display.TypeLine(console, "1 3");
    EXPECT_TRUE(Polled([&] { return !m_program->Worker(); })) << "the run did not get its coordinates\n"
                                                              << Diagnostics();
    EXPECT_EQ(m_program->FileOutput().find("qt."), std::string::npos) << Diagnostics();
}

// However the window manager's start and the program's fall together - as a
// desktop's autostart at login starts them - and when none ever comes, the
// main window shows at its place and size.
struct ManagerArrival {
    const char* name;
    bool comes;
    std::chrono::milliseconds programAfter;  // the program started so long after the window manager
};

const ManagerArrival kManagerArrivals[] = {
    {"NoWindowManagerEver", false, {}},
    {"WindowManagerStartedInTheSameInstant", true, std::chrono::milliseconds(0)},
    {"WindowManagerStartedJustBefore", true, std::chrono::milliseconds(10)},
    {"WindowManagerStartedAFewFramesBefore", true, std::chrono::milliseconds(60)},
};

void PrintTo(const ManagerArrival& c, std::ostream* out) { *out << c.name; }

class StartedWithTheWindowManager : public ProgramTest, public testing::WithParamInterface<ManagerArrival> {
protected:
    StartedWithTheWindowManager() : ProgramTest({.screenWidth = kScreen.width, .screenHeight = kScreen.height}) {}
};

TEST_P(StartedWithTheWindowManager, MainWindowShowsAtItsPlaceAndSize) {
    const ManagerArrival& c = GetParam();
    m_folder.WriteMaze(kSmallMaze);
    const auto launched = Clock::now();
    if (c.comes) m_display.LaunchWindowManager();
    // The start's own offset, as a second process in the same autostart would have it.
    while (Clock::now() < launched + c.programAfter) std::this_thread::yield();
    m_program = std::make_unique<ProgramUnderTest>(ProgramUnderTest::Start::FromTerminal, m_folder.Path());
    if (c.comes) {
        ASSERT_TRUE(Eventually([&] { return m_display.WindowManagerRuns(); })) << "openbox did not start";
    }
    m_window = WaitForWindow(kMainTitle);
    ASSERT_NE(m_window, 0u) << "the main window is not on the screen\n" << Diagnostics();
    // A window manager that comes after the window frames it when it comes.
    const auto framed = [&] { return !c.comes || m_display.ClientGeometry(m_window).y > kMainWindowPlace.y; };
    EXPECT_TRUE(Eventually([&] { return m_display.OuterGeometry(m_window) == kMainWindowPlace && framed(); }))
        << m_display.OuterGeometry(m_window) << (framed() ? "" : ", no frame");
}

INSTANTIATE_TEST_SUITE_P(UnderAWindowManager, StartedWithTheWindowManager, testing::ValuesIn(kManagerArrivals),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The system menu's window commands, chosen by their mnemonics.

struct MenuStep {
    std::string keys;  // after the menu opened
    std::function<bool(XDisplay&, Window)> done;
};

struct MenuCase {
    const char* name;
    std::vector<MenuStep> steps;
};

bool AtItsPlace(XDisplay& display, Window window) { return display.OuterGeometry(window) == kMainWindowPlace; }

bool FillsTheScreen(XDisplay& display, Window window) { return display.OuterGeometry(window) == kScreen; }

void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.name; }

const MenuCase kMenuCases[] = {
    {"Minimise", {{"n", [](XDisplay& d, Window w) { return d.Iconic(w); }}}},
    {"Maximise", {{"x", FillsTheScreen}}},
    {"RestoreAfterMaximise", {{"x", FillsTheScreen}, {"w", AtItsPlace}}},
    // Two entries share "s": the first press picks Move, the second Close.
    {"MoveByArrowKeys",
     {{"s Return Right Right Down Return",
       [](XDisplay& d, Window w) { return d.OuterGeometry(w) == ScreenRect{26, 18, 700, 500}; }}}},
    {"SizeByArrowKeys",
     {{"g Right Down Return", [](XDisplay& d, Window w) { return d.OuterGeometry(w) == ScreenRect{10, 10, 708, 508}; }}}},
};

class SystemMenuEntry : public UnderAWindowManager, public testing::WithParamInterface<MenuCase> {
protected:
    // Alt+Space is the window manager's own here: a right click on the
    // window's background opens the menu.
    void Choose(const std::string& keys) {
        m_display.RightClick(m_window, 3, 3);
        ASSERT_TRUE(Eventually([&] { return m_display.PopupShown(m_window); })) << Diagnostics();
        m_display.PressKeys(keys);
    }
};

TEST_P(SystemMenuEntry, DoesWhatItSays) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    for (const MenuStep& step : GetParam().steps) {
        ASSERT_NO_FATAL_FAILURE(Choose(step.keys));
        ASSERT_TRUE(Eventually([&] { return step.done(m_display, m_window); }))
            << "after \"" << step.keys << "\": " << m_display.OuterGeometry(m_window);
    }
}

INSTANTIATE_TEST_SUITE_P(UnderAWindowManager, SystemMenuEntry, testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemMenuEntry, CloseEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(LaunchFromTheDesktop());
    ASSERT_NO_FATAL_FAILURE(Choose("s s Return"));
    ExpectCleanEndBy(Clock::now() + kPromptly);
}

// ---- Through a run of the sample maze by its keys, and in presenter mode,
// as a teacher at a projector.

// The sample as the console prints it solved from (1, 1) to (11, 23).
constexpr char kSolvedSample[] =
    "#########################\n"
    "#>>v#>>>>>>v#>>>>v#     #\n"
    "# #v#^#####v#^###v# ### #\n"
    "# #>>^#   #>>^#v<<#   # #\n"
    "# ##### # #####v##### # #\n"
    "#     # #     #>>>>v# # #\n"
    "##### # ##### #####v# # #\n"
    "#   # #     #     #v#   #\n"
    "# # # ##### ##### #v#####\n"
    "# #       #     # #>>>>v#\n"
    "# ####### ##### # #####v#\n"
    "#       #     #   #    +#\n"
    "#########################\n";
const std::string kAsked = "Ziel (Zeile Spalte): 11 23\n\n";
const std::string kGoToStepTitle = "Gehe zu Schritt";
// The listing's rows, counted from 0: its last, and the "return 1;" the
// search reaches once a run, as it has found the goal.
constexpr int kLastListingRow = 104;
constexpr int kGoalFoundRow = 57;

// The smallest rectangle holding every pixel of the colour, and their count.
std::pair<ScreenRect, int> Covered(const ScreenPicture& picture, std::uint32_t colour) {
    int left = picture.width, top = picture.height, right = -1, bottom = -1, count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) != colour) continue;
            ++count;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    return {{left, top, right - left + 1, bottom - top + 1}, count};
}

constexpr std::uint32_t kWall = 0x4080C8;
// In presenter mode, against the picture's white ground.
constexpr std::uint32_t kPresenterWall = 0x102050;

int WallPixels(const ScreenPicture& picture) { return Covered(picture, kWall).second; }

// The sample's walls fill the left half of the window's picture, as their
// cells' share of the maze: its outer walls span the maze area.
bool ShowsTheSample(const ScreenPicture& picture, std::uint32_t wall = kWall) {
    constexpr double kWallShare = 182.0 / (13 * 25);
    const auto [area, count] = Covered(picture, wall);
    return area.width > picture.width * 45 / 100 && area.x + area.width <= picture.width / 2 &&
           std::abs(double(count) / (area.width * area.height) - kWallShare) < 0.02;
}

// The Start button's frame as the screen shows it: the first thing on the
// row just above the window's bottom margin, where the buttons end.
ScreenRect StartButton(const ScreenPicture& shot) {
    const int bottom = shot.height - 7;
    const std::uint32_t background = shot.At(0, bottom);
    int left = 0;
    while (left < shot.width && shot.At(left, bottom) == background) ++left;
    int right = left;
    while (right < shot.width && shot.At(right, bottom) != background) ++right;
    if (left == shot.width) return {left, bottom, 0, 0};
    // Up its frame, left of its caption, to its top edge.
    const int x = left + 4;
    int top = bottom - 1;
    while (top > 0 && shot.At(x, top) != shot.At(x, bottom)) --top;
    return {left, top, right - left, bottom - top + 1};
}

// As a PNG file in the build folder, for a person to look at.
void SaveScreenshot(const ScreenPicture& shot, const std::string& name) {
    const std::filesystem::path folder = LABYRINTH_SCREENSHOTS;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    QImage image(shot.width, shot.height, QImage::Format_RGB32);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) image.setPixel(x, y, 0xFF000000 | shot.At(x, y));
    EXPECT_TRUE(image.save(QString::fromStdString(file.string()))) << file;
    std::cout << "screenshot: " << file.string() << std::endl;
}

class InClass : public UnderAWindowManager {
protected:
    // From a terminal, on the sample: a run of 298 trace points.
    void LaunchOnTheSample() {
        ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::FromTerminal, ReadWhole(LABYRINTH_SAMPLE)));
    }

    // The start and the goal, once the run asks for them; it then searches.
    void AnswerThePrompts() {
        const RunState asked{"Searching", "", {ConsoleLine{"1 1"}, ConsoleLine{"11 23"}}, Searches};
        ASSERT_NO_FATAL_FAILURE(Reach(asked));
    }

    ScreenPicture WindowPicture() { return m_display.Grab(m_display.ClientGeometry(m_window)); }

    // Up, its window on the screen, its interface thread waiting for events.
    bool StaysUp() {
        return !m_program->WaitForExit(std::chrono::milliseconds(0)) && m_display.FindWindow(kMainTitle) == m_window &&
               Polled([&] { return m_program->InterfaceThread() == Blocked::Poll; });
    }
};

// F9 on the row the arrow keys moved to holds a run at speed 10 there, F8
// goes on to the end; after it End, Home and Ctrl+G show its trace points.
TEST_F(InClass, BreakpointHoldsAFullSpeedRunF8EndsItAndItsStepsCanBeShownAfter) {
    ASSERT_NO_FATAL_FAILURE(LaunchOnTheSample());
    m_display.PressKeys(m_window, "Tab Tab Tab Tab Tab End");  // speed 10
    // A click gives the listing the focus; its own End and Up move it.
    m_display.LeftClick(m_window, m_display.ClientGeometry(m_window).width * 3 / 4, 12);
    std::string toTheRow = "End";
    for (int row = kLastListingRow; row > kGoalFoundRow; --row) toTheRow += " Up";
    m_display.PressKeys(m_window, toTheRow + " F9 F5");
    ASSERT_NO_FATAL_FAILURE(AnswerThePrompts());

    // Held: paused, and still so half a second on, with nothing more printed;
    // at speed 10 the rest of the run takes far less. (A worker waiting for
    // a trace point's trip to the interface thread looks paused a moment.)
    const auto held = [&] {
        if (!PausedAtATracePoint(*m_program, m_display)) return false;
        const std::size_t printed = m_program->Output().size();
        return !Eventually(
            [&] { return m_program->Output().size() != printed || m_program->Worker() != Blocked::Futex; },
            std::chrono::milliseconds(500));
    };
    ASSERT_TRUE(Polled(held)) << m_program->Output();
    EXPECT_TRUE(m_program->Output().ends_with(kAsked)) << m_program->Output();

    m_display.PressKeys(m_window, "F8");
    ASSERT_TRUE(Polled([&] { return m_program->Output().ends_with(kSolvedSample) && !m_program->Worker(); }))
        << m_program->Output();
    EXPECT_TRUE(m_program->Output().ends_with(kAsked + kSolvedSample)) << m_program->Output();

    // The run's end empties the maze area. End shows its last picture, Home
    // its first, before the maze was read, and step 150 one in the search.
    // Tab takes the focus from the listing, which keeps Home and End, to the maze.
    ASSERT_TRUE(Polled([&] { return WallPixels(WindowPicture()) == 0; }));
    m_display.PressKeys(m_window, "Tab End");
    EXPECT_TRUE(Polled([&] { return ShowsTheSample(WindowPicture()); })) << "End showed no maze";
    m_display.PressKeys(m_window, "Home");
    EXPECT_TRUE(Polled([&] { return WallPixels(WindowPicture()) == 0; })) << "Home showed a maze";
    ASSERT_TRUE(StaysUp()) << Diagnostics();
    m_display.PressKeys(m_window, "ctrl+g");
    const Window dialog = WaitForWindow(kGoToStepTitle);
    ASSERT_NE(dialog, 0u) << Diagnostics();
    m_display.TypeLine(dialog, "150");
    EXPECT_TRUE(Polled([&] { return m_display.FindWindow(kGoToStepTitle) == 0; }));
    EXPECT_TRUE(Polled([&] { return ShowsTheSample(WindowPicture()); })) << "step 150 showed no maze";
    EXPECT_TRUE(StaysUp()) << Diagnostics();

    const auto deadline = Clock::now() + kPromptly;
    m_display.Close(m_window);
    ExpectCleanEndBy(deadline);
}

// F4, a click that walls off the corridor's middle, Ctrl+S and F5: the run
// reads the file saved, prints it with the new wall and finds no way past it.
TEST_F(InClass, AWallDrawnAndSavedIsTheNextRunsMaze) {
    ASSERT_NO_FATAL_FAILURE(Launch(ProgramUnderTest::Start::FromTerminal, kSmallMaze));
    const ScreenRect client = m_display.ClientGeometry(m_window);
    // The maze area as the layout places it at the template's sizes: the
    // frame less its border, divided into 3 x 5 cells.
    const int width = (client.width - 18) / 2 - 2;
    const int height = client.height - 70 - 23 - 24 - 2;
    m_display.PressKeys(m_window, "Tab Tab Tab Tab Tab End F4");  // speed 10, then edit mode
    m_display.LeftClick(m_window, 7 + 5 * width / 10, 7 + 3 * height / 6);  // cell (1, 2)
    m_display.PressKeys(m_window, "ctrl+s");
    const auto saved = [&] { return ReadWhole(m_folder.Path() / "laby.txt") == "#####\n# # #\n#####\n"; };
    ASSERT_TRUE(Eventually(saved)) << ReadWhole(m_folder.Path() / "laby.txt") << Diagnostics();

    m_display.PressKeys(m_window, "F5");
    ASSERT_TRUE(Eventually([&] { return m_program->Output().ends_with(kStartPrompt); })) << m_program->Output();
    m_program->Type("1 1\n");
    ASSERT_TRUE(Eventually([&] { return m_program->Output().ends_with("Ziel (Zeile Spalte): "); }))
        << m_program->Output();
    m_program->Type("1 3\n");
    ASSERT_TRUE(Eventually([&] { return !m_program->Worker() && m_program->Output().ends_with("!\n"); }))
        << m_program->Output();
    EXPECT_EQ(m_program->Output(),
              "#####\n# # #\n#####\n"
              "\nStart (Zeile Spalte): 1 1\n"
              "Ziel (Zeile Spalte): 1 3\n"
              "\n"
              "Keine Loesung gefunden!\n");

    const auto deadline = Clock::now() + kPromptly;
    m_display.Close(m_window);
    ExpectCleanEndBy(deadline);
}

// F11 fills the 1024 x 768 screen with the window, four Ctrl+Plus scale the
// whole of it to 200 %, and a run's last picture stays after the run.
TEST_F(InClass, PresenterModeFillsTheScreenWithTheWholeWindowScaled) {
    ASSERT_NO_FATAL_FAILURE(LaunchOnTheSample());
    m_display.PressKeys(m_window, "F11");
    ASSERT_TRUE(Eventually([&] { return FillsTheScreen(m_display, m_window); })) << m_display.OuterGeometry(m_window);
    // Measured once the window has taken its new size and painted it.
    ScreenRect atFull;
    ASSERT_TRUE(Polled([&] {
        return m_program->InterfaceThread() == Blocked::Poll &&
               (atFull = StartButton(m_display.Grab(kScreen))).x < kScreen.width;
    }));

    m_display.PressKeys(m_window, "ctrl+plus ctrl+plus ctrl+plus ctrl+plus");
    // Twice as wide and as high, give or take a pixel of its rounded corners.
    const auto doubled = [&](const ScreenRect& button) {
        return std::abs(button.width - 2 * atFull.width) <= 2 && std::abs(button.height - 2 * atFull.height) <= 2;
    };
    EXPECT_TRUE(Eventually([&] { return doubled(StartButton(m_display.Grab(kScreen))); }))
        << "at 100 %: " << atFull << ", at 200 %: " << StartButton(m_display.Grab(kScreen));
    EXPECT_TRUE(FillsTheScreen(m_display, m_window)) << m_display.OuterGeometry(m_window);

    m_display.PressKeys(m_window, StartAtSpeed("End"));
    ASSERT_NO_FATAL_FAILURE(AnswerThePrompts());
    ASSERT_TRUE(Polled([&] { return !m_program->Worker(); })) << "the run did not end\n" << Diagnostics();
    ScreenPicture shot;
    EXPECT_TRUE(Eventually([&] { return ShowsTheSample(shot = m_display.Grab(kScreen), kPresenterWall); }))
        << Covered(shot, kPresenterWall).first << ", " << Covered(shot, kPresenterWall).second << " wall pixels";
    EXPECT_TRUE(doubled(StartButton(shot))) << StartButton(shot);
    SaveScreenshot(shot, "presenter-mode-200.png");
}

}  // namespace
