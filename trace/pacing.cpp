/*
 * Paces the worker by a sleep or by tickets that Step releases; m_mutex guards the ticket numbers.
 */
#include "trace/pacing.h"

#include <chrono>
#include <thread>
#include <utility>

StepGate g_stepGate;

void StepGate::TakeTicketForFirstTracePoint() {
    std::lock_guard lock(m_mutex);
    ++m_issued;
    m_passOn = true;
}

std::uint64_t StepGate::TakeTicket() {
    std::lock_guard lock(m_mutex);
    // Start's ticket 1 is handed out again to the first trace point; the next one gets 2.
    if (std::exchange(m_passOn, false)) return m_issued;
    return ++m_issued;
}

void StepGate::Press() {
    {
        std::lock_guard lock(m_mutex);
        // Set, not counted up: two presses in a row release no more than one.
        m_releasedUpTo = m_issued;
    }
    m_released.notify_all();
}

void StepGate::Hold(std::uint64_t ticket) {
    std::lock_guard lock(m_mutex);
    m_held = ticket;
}

bool StepGate::IsHolding() {
    std::lock_guard lock(m_mutex);
    return m_held > m_releasedUpTo;
}

void StepGate::Wait(std::uint64_t ticket) {
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, [&] { return m_releasedUpTo >= ticket; });
}

namespace {

// Empty: the real clock.
Sleeper& TestSleeper() {
    static Sleeper sleeper;
    return sleeper;
}

}  // namespace

void SetSleeper(Sleeper sleeper) { TestSleeper() = std::move(sleeper); }

void SleepFor(int milliseconds, std::chrono::steady_clock::time_point since) {
    // Speed 10 comes to 500 - 50 * 10 = 0, which skips even the test's sleeper.
    if (milliseconds <= 0) return;
    if (TestSleeper())
        TestSleeper()(milliseconds);
    else
        std::this_thread::sleep_until(since + std::chrono::milliseconds(milliseconds));
}
