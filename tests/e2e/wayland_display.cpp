/*
 * Runs weston as a child process in a temporary folder and answers questions about windows from
 * the protocol log weston writes there. The constructor waits for the socket before it sets
 * WAYLAND_DISPLAY, so programs started afterwards inherit an address that exists. The process id
 * is the shared state: positive while there is a child to reap, -1 once it is known to be gone,
 * and the methods that end weston ask Ended first. The window queries read the whole log afresh on
 * each call, so a test can poll them.
 */
#include "wayland_display.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <vector>

#include "program_under_test.h"

extern char** environ;

namespace {

// The test's environment, but weston's own runtime folder.
std::vector<std::string> ServerEnvironment(const std::filesystem::path& runtime) {
    // The own value goes in first and the inherited one is skipped below, so the variable occurs
    // once.
    std::vector<std::string> variables{"XDG_RUNTIME_DIR=" + runtime.string()};
    for (char** variable = environ; *variable; ++variable)
        if (!std::string(*variable).starts_with("XDG_RUNTIME_DIR=")) variables.emplace_back(*variable);
    return variables;
}

pid_t StartServer(const std::filesystem::path& runtime, const std::string& socket,
                  const std::filesystem::path& log) {
    std::vector<std::string> arguments{"weston", "--backend=headless-backend.so", "--socket=" + socket,
                                       "--no-config", "--idle-time=0", "--log=" + log.string(),
                                       "--logger-scopes=log,proto"};
    std::vector<std::string> variables = ServerEnvironment(runtime);
    // These hold pointers into the strings above, which must stay unchanged until posix_spawnp has
    // returned.
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    for (std::string& variable : variables) envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "weston", nullptr, nullptr, argv.data(), envp.data()) != 0)
        throw std::runtime_error("cannot start weston");
    return pid;
}

}  // namespace

WaylandDisplay::WaylandDisplay() {
    std::string folder = (std::filesystem::temp_directory_path() / "labyrinth-weston-XXXXXX").string();
    // mkdtemp overwrites the six X in place, so the string must be writable.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a runtime folder");
    m_runtime = folder;
    m_log = m_runtime / "weston.log";
    const std::string socket = "labyrinth-" + std::to_string(getpid());
    m_server = StartServer(m_runtime, socket, m_log);
    const std::filesystem::path path = m_runtime / socket;
    // Weston's exit ends the wait too, so a failed start need not use up the full timeout.
    Eventually([&] { return std::filesystem::exists(path) || Ended(); });
    if (!std::filesystem::exists(path)) {
        std::ifstream log(m_log);
        const std::string text(std::istreambuf_iterator<char>(log), {});
        // Stop deletes the log, so it is read first; the destructor does not run when the
        // constructor throws.
        Stop();
        throw std::runtime_error("weston did not start:\n" + text);
    }
    // A path names the socket wherever the program's runtime folder is.
    setenv("WAYLAND_DISPLAY", path.c_str(), 1);
}

WaylandDisplay::~WaylandDisplay() {
    unsetenv("WAYLAND_DISPLAY");
    Stop();
}

bool WaylandDisplay::Ended() {
    // waitpid gives 0 while weston runs and its id once it has ended, which also reaps it.
    if (m_server > 0 && waitpid(m_server, nullptr, WNOHANG) == m_server) m_server = -1;
    return m_server < 0;
}

void WaylandDisplay::Stop() {
    if (!Ended()) {
        kill(m_server, SIGTERM);
        // Waiting here keeps the folder in place until weston has finished with it.
        waitpid(m_server, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(m_runtime, ignored);
}

void WaylandDisplay::KillServer() {
    if (Ended()) return;
    kill(m_server, SIGKILL);
    waitpid(m_server, nullptr, 0);
    m_server = -1;
}

bool WaylandDisplay::WindowOpened(const std::string& title) const {
    const std::string request = ".set_title(\"" + title + "\")";
    std::ifstream log(m_log);
    for (std::string line; std::getline(log, line);)
        if (line.find("xdg_toplevel@") != std::string::npos && line.ends_with(request)) return true;
    return false;
}

// The log names each window by its object, as "xdg_toplevel@25".
std::string WaylandDisplay::ParentOf(const std::string& title) const {
    std::map<std::string, std::string> titles, parents;
    std::ifstream log(m_log);
    for (std::string line; std::getline(log, line);) {
        const std::size_t object = line.find(" rq xdg_toplevel@");
        if (object == std::string::npos) continue;
        const std::size_t dot = line.find('.', object);
        const std::string window = line.substr(object + 4, dot - object - 4);
        const std::string request = line.substr(dot + 1);
        // The prefix has 11 characters and the closing quote and bracket 2, hence 13; set_parent
        // has no quotes, hence 12. A later request replaces an earlier one.
        if (request.starts_with("set_title(\"")) titles[window] = request.substr(11, request.size() - 13);
        if (request.starts_with("set_parent(")) parents[window] = request.substr(11, request.size() - 12);
    }
    for (const auto& [window, parent] : parents)
        if (titles[window] == title) return titles[parent];
    return "";
}
