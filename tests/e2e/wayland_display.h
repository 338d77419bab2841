#pragma once
// A private Wayland compositor for the end-to-end tests: weston's headless
// backend, in a runtime folder of its own under /tmp, logging every request
// its clients make, so that a test can see what windows a program opens.

#include <sys/types.h>

#include <filesystem>
#include <string>

class WaylandDisplay {
public:
    // Starts weston and waits for its socket; WAYLAND_DISPLAY names it.
    WaylandDisplay();
    ~WaylandDisplay();
    WaylandDisplay(const WaylandDisplay&) = delete;
    WaylandDisplay& operator=(const WaylandDisplay&) = delete;

    // Whether a client has asked for a top-level window with exactly this title.
    bool WindowOpened(const std::string& title) const;
    // The title of the window the window with this title asked to be the
    // transient child of; empty for none.
    std::string ParentOf(const std::string& title) const;
    // Ends weston at once, as a crash would.
    void KillServer();
    // Where weston logs the requests, and weston's process.
    const std::filesystem::path& Log() const { return m_log; }
    pid_t Server() const { return m_server; }

private:
    // Whether weston has ended; reaps it if it has.
    bool Ended();
    void Stop();

    std::filesystem::path m_runtime;
    std::filesystem::path m_log;
    pid_t m_server = -1;
};
