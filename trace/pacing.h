#pragma once
// What a trace point does after the repaint: sleep by the speed, or pause
// until Step releases it.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

// The pause behind Step. Every trace point that enables Step takes a ticket;
// a press releases the ticket of the trace point that enabled Step last, so a
// press that comes before the pause begins still ends it, and a press made
// while the worker was not going to pause is never saved for a later pause.
// Start enables Step before the run's first trace point: that ticket is taken
// by Start and passed on to the first trace point, so no press is lost.
class StepGate {
public:
    void TakeTicketForFirstTracePoint();
    std::uint64_t TakeTicket();
    void Press();
    // The trace point of ticket is going to pause: until a press releases
    // it, the run holds still and the window may show its past.
    void Hold(std::uint64_t ticket);
    bool IsHolding();
    void Wait(std::uint64_t ticket);

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::uint64_t m_issued = 0;
    std::uint64_t m_releasedUpTo = 0;
    std::uint64_t m_held = 0;
    bool m_passOn = false;
};

extern StepGate g_stepGate;

// Milliseconds a trace point sleeps at a speed of 1 to 10.
constexpr int PauseMilliseconds(int speed) { return 500 - 50 * speed; }

// Sleeps the worker; tests replace it to observe the pacing.
using Sleeper = std::function<void(int milliseconds)>;
void SetSleeper(Sleeper sleeper);
// Until milliseconds after since, the moment the trace point was handed
// over: the time its window operations took is part of the pause, so that
// trace points follow each other by the speed's time.
void SleepFor(int milliseconds, std::chrono::steady_clock::time_point since);
