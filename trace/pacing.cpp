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
    if (std::exchange(m_passOn, false)) return m_issued;
    return ++m_issued;
}

void StepGate::Press() {
    {
        std::lock_guard lock(m_mutex);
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

Sleeper& CurrentSleeper() {
    static Sleeper sleeper = [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
    return sleeper;
}

}  // namespace

void SetSleeper(Sleeper sleeper) { CurrentSleeper() = std::move(sleeper); }

void SleepFor(int milliseconds) {
    if (milliseconds > 0) CurrentSleeper()(milliseconds);
}
