#include "res/string_table.h"

#include "res/resource.h"

namespace {

struct StringEntry {
    int id;
    const char* text;
};

constexpr StringEntry kStrings[] = {
    {IDS_ABOUTBOX, "Inf&o über Vorlo..."},
};

}  // namespace

const char* LoadResourceString(int id) {
    for (const StringEntry& entry : kStrings)
        if (entry.id == id) return entry.text;
    return "";
}
