#pragma once
// The string table.

#include "res/text.h"

// The string with the given id, empty if there is none.
Text LoadResourceString(int id);
