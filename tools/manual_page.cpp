// Fills a manual page with the keys of the keys table, in the page's
// language, so that the page says what the F1 window and --help say. The
// build runs it on every page with keys; their one line ".\" keys table"
// becomes the keys.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "res/keys_table.h"
#include "res/text.h"

namespace {

constexpr char kMarker[] = ".\\\" keys table";

// The page with its marker line replaced, or nothing without exactly one.
std::string Filled(std::istream& page) {
    std::ostringstream filled;
    int markers = 0;
    for (std::string line; std::getline(page, line);) {
        if (line == kMarker) {
            filled << KeysManualText();
            ++markers;
        } else {
            filled << line << "\n";
        }
    }
    return markers == 1 ? filled.str() : std::string();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "Usage: labyrinth-manual-page LANGUAGE PAGE OUTPUT\n";
        return 2;
    }
    if (!IsLanguage(argv[1]) || !UseLanguage(argv[1])) {
        std::cerr << "labyrinth-manual-page: no translations for " << argv[1] << "\n";
        return 1;
    }
    std::ifstream in(argv[2]);
    const std::string page = in ? Filled(in) : std::string();
    if (page.empty()) {
        std::cerr << "labyrinth-manual-page: " << argv[2] << " is not a page with one line '" << kMarker << "'\n";
        return 1;
    }
    std::ofstream out(argv[3]);
    out << page;
    return out.flush() ? 0 : 1;
}
