#include "program_under_test.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace {

constexpr char kSanitizerLog[] = "sanitizer";

// Adds an option to a sanitizer's options from the environment; a later
// option overrides an earlier one of the same name.
void AddSanitizerOption(const char* variable, const std::string& option) {
    const char* options = std::getenv(variable);
    setenv(variable, options && *options ? (options + (":" + option)).c_str() : option.c_str(), 1);
}

void RunProgram(const std::filesystem::path& folder, const std::filesystem::path& outputFile,
                std::vector<std::string> arguments, const std::string& platform) {
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(output, STDERR_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(127);
    // As a shell starts it, whatever the test was started with.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);  // settings of its own, never the user's
    setenv("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS, 0);
    // Without a terminal standard error ends up on the program's own console,
    // where no test can read it.
    const std::string log = "log_path=" + (folder / kSanitizerLog).string();
    for (const char* variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
        AddSanitizerOption(variable, log);
    // See the suppressions: leaks of the Wayland platform are told by their whole stack.
    if (platform == "wayland") AddSanitizerOption("LSAN_OPTIONS", "fast_unwind_on_malloc=0");
    // The thread sanitizer holds an ending process for a second while other
    // threads run, which would hide how soon the program itself ends.
    AddSanitizerOption("TSAN_OPTIONS", "atexit_sleep_ms=0");
    arguments.insert(arguments.begin(), "labyrinth");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(LABYRINTH_PROGRAM, argv.data());
    _exit(127);
}

std::set<std::string> TaskIds(const std::filesystem::path& process) {
    std::set<std::string> tasks;
    std::error_code error;
    for (std::filesystem::directory_iterator task(process / "task", error), end; !error && task != end;
         task.increment(error))
        tasks.insert(task->path().filename().string());
    return tasks;
}

// The value of one "name: value" line of a file such as /proc/.../io.
std::optional<std::uint64_t> Field(const std::filesystem::path& path, const std::string& name) {
    std::ifstream file(path);
    for (std::string key; file >> key;) {
        std::uint64_t value = 0;
        if (!(file >> value)) break;
        if (key == name + ":") return value;
    }
    return std::nullopt;
}

std::string FirstWord(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string word;
    file >> word;
    return word;
}

Blocked Classify(const std::string& call) {
    if (call.empty() || call == "running") return Blocked::Other;
    switch (std::stol(call)) {
    case SYS_read: return Blocked::Read;
    case SYS_futex: return Blocked::Futex;
    case SYS_nanosleep:
    case SYS_clock_nanosleep: return Blocked::Sleep;
#ifdef SYS_poll
    case SYS_poll:
#endif
    case SYS_ppoll: return Blocked::Poll;
    default: return Blocked::Other;
    }
}

}  // namespace

// Through a stream, which turns a failed read - of a thread that has just
// ended, say - into the end of the text instead of an exception.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

ProgramUnderTest::ProgramUnderTest(Start start, const std::filesystem::path& folder,
                                   const std::vector<std::string>& arguments, const std::string& platform)
    : m_folder(folder), m_outputFile(folder / "program-output") {
    if (start == Start::FromTerminal) {
        m_pid = forkpty(&m_terminal, nullptr, nullptr, nullptr);
        if (m_pid == 0) RunProgram(folder, m_outputFile, arguments, platform);
        if (m_terminal >= 0) fcntl(m_terminal, F_SETFL, O_NONBLOCK);
    } else {
        m_pid = fork();
        if (m_pid == 0) {
            setsid();
            const int nothing = open("/dev/null", O_RDONLY);
            dup2(nothing, STDIN_FILENO);
            RunProgram(folder, m_outputFile, arguments, platform);
        }
    }
    if (m_pid < 0) throw std::runtime_error("cannot start the program");
}

ProgramUnderTest::~ProgramUnderTest() {
    if (!m_exitStatus) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_terminal >= 0) close(m_terminal);
}

const std::string& ProgramUnderTest::Output() {
    char buffer[4096];
    ssize_t count;
    while (m_terminal >= 0 && (count = read(m_terminal, buffer, sizeof buffer)) > 0)
        std::copy_if(buffer, buffer + count, std::back_inserter(m_output), [](char c) { return c != '\r'; });
    return m_output;
}

void ProgramUnderTest::Type(const std::string& text) {
    if (write(m_terminal, text.data(), text.size()) != ssize_t(text.size()))
        throw std::runtime_error("cannot type on the terminal");
}

std::string ProgramUnderTest::FileOutput() const { return ReadWhole(m_outputFile); }

// One file per process, named after the log path and the process id.
std::string ProgramUnderTest::SanitizerReports() const {
    std::string reports;
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(m_folder, error))
        if (file.path().filename().string().starts_with(std::string(kSanitizerLog) + "."))
            reports += ReadWhole(file.path());
    return reports;
}

std::optional<int> ProgramUnderTest::WaitForExit(std::chrono::milliseconds timeout) {
    int status = 0;
    if (!m_exitStatus && Eventually([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, timeout))
        m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exitStatus;
}

void ProgramUnderTest::NoteThreadsBeforeAnyRun() {
    m_threadsBeforeAnyRun = TaskIds("/proc/" + std::to_string(m_pid));
}

// The toolkit names the threads it starts, so the worker is the one thread
// with the program's name that was not there before the first run. A name
// alone is not enough: a sanitizer's own thread carries the program's name
// too, but it starts along with the first thread the process starts itself,
// long before the program's windows show.
std::optional<std::filesystem::path> ProgramUnderTest::WorkerTask() const {
    const std::filesystem::path process = "/proc/" + std::to_string(m_pid);
    const std::string name = ReadWhole(process / "comm");
    for (const std::string& task : TaskIds(process)) {
        if (task == std::to_string(m_pid) || m_threadsBeforeAnyRun.contains(task)) continue;
        if (ReadWhole(process / "task" / task / "comm") == name) return process / "task" / task;
    }
    return std::nullopt;
}

std::optional<Blocked> ProgramUnderTest::Worker() const {
    const auto task = WorkerTask();
    if (!task) return std::nullopt;
    return Classify(FirstWord(*task / "syscall"));
}

std::optional<std::uint64_t> ProgramUnderTest::WorkerBytesRead() const {
    const auto task = WorkerTask();
    if (!task) return std::nullopt;
    return Field(*task / "io", "rchar");
}

bool ProgramUnderTest::Catches(int signal) const {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:")) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

Blocked ProgramUnderTest::InterfaceThread() const {
    return Classify(FirstWord("/proc/" + std::to_string(m_pid) + "/syscall"));
}
