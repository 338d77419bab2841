#pragma once
// Stepping by calls, F6 over and F7 out: to the next trace point at the
// shown one's depth or less, or at one less. A held run goes on at full
// speed to it; a look back moves to it through the recorded part of the run,
// to the live trace point where that part has none. At depth 0 both are a Step.

#include "trace/run_log.h"
#include "ui/look_back.h"

enum class CallStep { Over, Out };

// False, and nothing done, where no run holds and no look back is open.
bool StepByCalls(CallStep step, LookBack& lookBack, const RunLog& log);
