#pragma once
// A listing row wrapped for a narrow listing, as a programmer would break
// the line: only at blanks outside a character literal, so that ' ' stays
// whole, and each continuation indented one step deeper than its row. A
// token longer than the line it would go to breaks where the line ends.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The row's lines; fits tells whether a line's text fits the width.
std::vector<std::string> WrapListingRow(std::string_view row, const std::function<bool(std::string_view)>& fits);
