/*
 * Routes a step by calls to the run control or, during a look back, through the recorded trace
 * points.
 */
#include "ui/call_steps.h"

#include <algorithm>

#include "control/run_control.h"

namespace {

bool StepInLookBack(CallStep step, LookBack& lookBack, const RunLog& log) {
    const int shown = lookBack.ShownIndex();
    const int depth = log.PointAt(std::size_t(shown)).depth;
    if (depth == 0) return lookBack.Forward();
    const auto next = log.NextAtDepth(std::size_t(shown), step == CallStep::Over ? depth : depth - 1);
    // The move stops at the live index: a match at 120 with the live point at 100 goes to 100.
    return lookBack.GoTo(next ? std::min(int(*next), lookBack.LiveIndex()) : lookBack.LiveIndex());
}

}  // namespace

bool StepByCalls(CallStep step, LookBack& lookBack, const RunLog& log) {
    if (lookBack.IsLookingBack()) return StepInLookBack(step, lookBack, log);
    return step == CallStep::Over ? StepOver() : StepOut();
}
