#pragma once
// The string table.

// The string with the given id, "" if there is none.
const char* LoadResourceString(int id);
