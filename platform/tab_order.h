#pragma once
// The keyboard's way through a window's controls.

#include <vector>

class CWnd;

// Tab and Shift+Tab go through the controls in this order; one that took the
// focus only by click, or not at all, takes it by Tab too.
void SetTabOrder(const std::vector<CWnd*>& controls);
