#include "program_under_test.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace {

void RunProgram(const std::filesystem::path& folder, const std::filesystem::path& outputFile) {
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(output, STDERR_FILENO);
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS, 0);
    execl(LABYRINTH_PROGRAM, "labyrinth", nullptr);
    _exit(127);
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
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

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

ProgramUnderTest::ProgramUnderTest(Start start, const std::filesystem::path& folder)
    : m_outputFile(folder / "program-output") {
    if (start == Start::FromTerminal) {
        m_pid = forkpty(&m_terminal, nullptr, nullptr, nullptr);
        if (m_pid == 0) RunProgram(folder, m_outputFile);
        if (m_terminal >= 0) fcntl(m_terminal, F_SETFL, O_NONBLOCK);
    } else {
        m_pid = fork();
        if (m_pid == 0) {
            setsid();
            const int nothing = open("/dev/null", O_RDONLY);
            dup2(nothing, STDIN_FILENO);
            RunProgram(folder, m_outputFile);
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

std::optional<int> ProgramUnderTest::WaitForExit(std::chrono::milliseconds timeout) {
    int status = 0;
    if (!m_exitStatus && Eventually([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; }, timeout))
        m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exitStatus;
}

// The worker is the one thread besides the interface thread that still has
// the program's name: the toolkit names the threads it starts.
std::optional<Blocked> ProgramUnderTest::Worker() const {
    const std::filesystem::path process = "/proc/" + std::to_string(m_pid);
    const std::string name = ReadWhole(process / "comm");
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
        if (task.path().filename() == std::to_string(m_pid)) continue;
        if (ReadWhole(task.path() / "comm") == name) return Classify(FirstWord(task.path() / "syscall"));
    }
    return std::nullopt;
}

Blocked ProgramUnderTest::InterfaceThread() const {
    return Classify(FirstWord("/proc/" + std::to_string(m_pid) + "/syscall"));
}
