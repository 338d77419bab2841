#pragma once
// A window of the program that another client destroys on X11 (xdotool
// windowclose, a session's tidying up), which the toolkit never hears of: it
// would keep the gone window as shown and draw into nothing. Such a window
// lets its native window go, so that showing it again makes a new one, and is
// sent a close event, as by its close box: the main window ends the program,
// the call view closes, and the console window, which tells the two apart,
// comes back when the run next reads. The toolkit's own last requests to the
// gone window fail without a word. Elsewhere - on Wayland, or offscreen - no
// other client can destroy a window of the program, and nothing is watched.

#include <QAbstractNativeEventFilter>

#include <set>

class QApplication;

class DestroyedWindows : public QAbstractNativeEventFilter {
public:
    // Watches for as long as it lives, where there is anything to watch.
    explicit DestroyedWindows(QApplication& application);
    ~DestroyedWindows() override;
    DestroyedWindows(const DestroyedWindows&) = delete;
    DestroyedWindows& operator=(const DestroyedWindows&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QApplication& m_application;
    std::set<unsigned> m_gone;  // the native windows destroyed from outside
};
