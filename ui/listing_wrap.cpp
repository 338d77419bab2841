#include "ui/listing_wrap.h"

#include <cstddef>

namespace {

constexpr std::size_t kIndentStep = 4;  // the listing's own

// The blanks of the row a line may break at: none inside '...'.
std::vector<bool> BreakableBlanks(std::string_view row) {
    std::vector<bool> breakable(row.size(), false);
    bool inLiteral = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (inLiteral && row[i] == '\\') {
            ++i;
        } else if (row[i] == '\'') {
            inLiteral = !inLiteral;
        } else if (row[i] == ' ' && !inLiteral) {
            breakable[i] = true;
        }
    }
    return breakable;
}

std::size_t Indent(std::string_view row) {
    const std::size_t first = row.find_first_not_of(' ');
    return first == std::string_view::npos ? row.size() : first;
}

}  // namespace

std::vector<std::string> WrapListingRow(std::string_view row, const std::function<bool(std::string_view)>& fits) {
    const std::vector<bool> breakable = BreakableBlanks(row);
    const std::string continuation(Indent(row) + kIndentStep, ' ');
    std::vector<std::string> lines;
    std::size_t begin = 0;
    std::string prefix;
    while (true) {
        const std::string_view rest = row.substr(begin);
        if (fits(prefix + std::string(rest)) || rest.empty()) {
            lines.push_back(prefix + std::string(rest));
            return lines;
        }
        // The last breakable blank that leaves the line fitting.
        std::size_t end = 0;
        for (std::size_t i = begin == 0 ? Indent(row) + 1 : begin + 1; i < row.size(); ++i)
            if (breakable[i] && fits(prefix + std::string(row.substr(begin, i - begin)))) end = i;
        if (end == 0) {
            // No blank to break at: the token breaks where the line ends, after one character at least.
            end = begin + 1;
            while (end < row.size() && fits(prefix + std::string(row.substr(begin, end + 1 - begin)))) ++end;
        }
        lines.push_back(prefix + std::string(row.substr(begin, end - begin)));
        begin = end;
        while (begin < row.size() && breakable[begin]) ++begin;
        if (begin == row.size()) return lines;
        prefix = continuation;
    }
}
