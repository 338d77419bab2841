#pragma once
// The signals that ask a program to end - SIGTERM from a session or from
// kill, SIGINT from Ctrl-C on its terminal, SIGHUP when that terminal goes -
// close every window, as closing the console window does, so that the
// program ends as it does when the user closes it: at once and cleanly,
// whatever its run is doing. On platforms without a close box a test or a
// session can reach, they are the way to end it.

#include <QSocketNotifier>

#include <csignal>
#include <memory>

class TerminationSignals {
public:
    // Takes the signals for as long as it lives, except those the program was
    // started with ignored (nohup, a background job). Made once the
    // application object exists.
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[std::size(kSignals)] = {};
};
