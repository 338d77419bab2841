#pragma once
// A private X display for the end-to-end tests, and what a user does on it:
// find a window by its title, type into it, close it by its close box.

#include <X11/Xlib.h>

#include <string>
#include <sys/types.h>

class XDisplay {
public:
    // Starts an Xvfb server on a free display number and connects to it.
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    const std::string& Name() const { return m_name; }

    // The viewable top-level window with exactly this title, or 0.
    Window FindWindow(const std::string& title);
    // Gives the window the keyboard focus, then presses the keys (xdotool
    // key names, e.g. "Tab", "space", "shift+Tab").
    void PressKeys(Window window, const std::string& keys);
    // Types the text, then Enter.
    void TypeLine(Window window, const std::string& text);
    // What a window manager's close box does: ask the window to close.
    void Close(Window window);

private:
    void Focus(Window window);

    std::string m_name;
    pid_t m_server = -1;
    ::Display* m_display = nullptr;
};
