#include "platform/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>

#include <cerrno>

namespace {

// A handler may do next to nothing: it wakes the interface thread through
// this pipe, which does the closing.
int g_signalPipe[2] = {-1, -1};

void NoteSignal(int) {
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

void CloseOnSignal() {
    char bytes[16];
    while (read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    QApplication::closeAllWindows();
}

}  // namespace

TerminationSignals::TerminationSignals() {
    // Without the pipe the signals keep their default actions.
    if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_notifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &CloseOnSignal);
    struct sigaction action = {};
    action.sa_handler = &NoteSignal;
    sigemptyset(&action.sa_mask);
    // A run reading the console goes on reading until the program ends.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &m_previous[i], nullptr);
    m_notifier.reset();
    close(g_signalPipe[0]);
    close(g_signalPipe[1]);
    g_signalPipe[0] = g_signalPipe[1] = -1;
}
