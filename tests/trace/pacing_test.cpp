// Pacing after each trace point: the sleep by speed, and the pause that only
// Step ends, with a press counted for the trace point that enabled Step.

#include <future>

#include "core_fixture.h"

namespace {

using namespace std::chrono_literals;

TEST_F(CoreTest, SleepFollowsTheSpeedAndSpeedTenNeverSleeps) {
    for (int speed = 1; speed <= 10; ++speed) {
        sleeps.clear();
        window.SetSpeed(speed);
        Trace(87, kNoPictureChange, 0);
        // The expected sleep falls by 50 ms per step: 450 at speed 1, 50 at speed 9. At speed 10
        // the list must be empty, not hold a zero.
        const std::vector<int> expected =
            speed == 10 ? std::vector<int>{} : std::vector<int>{500 - 50 * speed};
        EXPECT_EQ(sleeps, expected) << "speed " << speed;
    }
}

class PacingTest : public CoreTest {
protected:
    std::string LastOperation() const {
        const auto ops = window.Operations();
        return ops.empty() ? std::string() : ops.back();
    }
};

// A trace point on its own thread, as on the worker.
std::future<void> TraceInBackground() {
    // A future from std::async blocks in its destructor until the task ends, so a test that pauses
    // this trace point must also press Step before leaving.
    return std::async(std::launch::async, [] { Trace(87, kNoPictureChange, 0); });
}

TEST_F(PacingTest, StepEndsThePauseAndMovingTheSliderDoesNot) {
    window.SetSpeed(0);
    auto paused = TraceInBackground();
    // Once "speed" is the latest operation, the trace point has read 0 and goes on to its pause;
    // changing the speed earlier could avoid the pause altogether.
    ASSERT_TRUE(WaitUntil([&] { return LastOperation() == "speed"; }));
    window.SetSpeed(10);
    // Still unfinished after 200 ms shows that the new speed did not end the wait.
    EXPECT_EQ(paused.wait_for(200ms), std::future_status::timeout);
    ResumeRun();
    EXPECT_EQ(paused.wait_for(10s), std::future_status::ready);
    EXPECT_TRUE(sleeps.empty());
}

TEST_F(CoreTest, PressBetweenEnablingStepAndThePauseStillEndsIt) {
    // The press lands after Step was enabled but before the worker waits.
    struct PressingWindow : RecordingWindow {
        int GetSpeed() override {
            // Presses from inside the speed query, then returns 0 to ask for a pause. The wait
            // must notice that press, since no other follows.
            ResumeRun();
            return 0;
        }
    } pressing;
    g_pDlg = &pressing;
    auto paused = TraceInBackground();
    EXPECT_EQ(paused.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(pressing.StepEnabled());
}

TEST_F(PacingTest, PressWhileNotPausingIsNotSavedForALaterPause) {
    window.SetSpeed(5);
    Trace(87, kNoPictureChange, 0);
    // Nothing is waiting here, so this press must have no effect on the pause that starts below.
    ResumeRun();
    window.SetSpeed(0);
    auto paused = TraceInBackground();
    ASSERT_TRUE(WaitUntil([&] { return LastOperation() == "speed"; }));
    EXPECT_EQ(paused.wait_for(200ms), std::future_status::timeout);
    ResumeRun();
    EXPECT_EQ(paused.wait_for(10s), std::future_status::ready);
}

TEST(StepGateTest, PressAfterStartCountsForTheFirstTracePointOnly) {
    StepGate gate;
    gate.TakeTicketForFirstTracePoint();
    gate.Press();
    // This ticket dates from before the press, so waiting on it returns at once.
    const auto first = gate.TakeTicket();
    auto firstPause = std::async(std::launch::async, [&] { gate.Wait(first); });
    EXPECT_EQ(firstPause.wait_for(10s), std::future_status::ready);
    // Taken after the press, so this one needs a press of its own; the timeout below shows that
    // the first press is not counted twice.
    const auto second = gate.TakeTicket();
    auto secondPause = std::async(std::launch::async, [&] { gate.Wait(second); });
    EXPECT_EQ(secondPause.wait_for(200ms), std::future_status::timeout);
    gate.Press();
    EXPECT_EQ(secondPause.wait_for(10s), std::future_status::ready);
}

}  // namespace
