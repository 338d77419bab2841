// Runs a command on a private Wayland compositor - weston's headless backend -
// on the Qt platform "wayland", and exits with the command's status. A widget
// test run through it shows that its behaviour holds on Wayland too.

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "wayland_display.h"

extern char** environ;

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: under_weston COMMAND [ARGUMENT...]\n");
        return 2;
    }
    try {
        const WaylandDisplay display;
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        unsetenv("DISPLAY");
        // For a test that reads what its windows asked of the compositor.
        setenv("LABYRINTH_WESTON_LOG", display.Log().c_str(), 1);
        setenv("LABYRINTH_WESTON_PID", std::to_string(display.Server()).c_str(), 1);
        pid_t pid;
        if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
            std::fprintf(stderr, "under_weston: cannot start %s\n", argv[1]);
            return 127;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "under_weston: %s\n", error.what());
        return 1;
    }
}
