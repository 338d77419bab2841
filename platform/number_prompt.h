#pragma once
// A small modal dialog that asks for a whole number in a range, in the
// font of the window it belongs to.

#include <optional>
#include <string>

#include "platform/window.h"
#include "res/text.h"

// The number typed, within minimum to maximum (the field takes nothing
// else); none if the user cancels.
std::optional<int> AskForNumber(CWnd& parent, const Text& title, const Text& label, int value,
                                int minimum, int maximum);
