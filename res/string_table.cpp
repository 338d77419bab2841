#include "res/string_table.h"

#include "res/resource.h"

namespace {

struct StringEntry {
    int id;
    const char* text;
};

constexpr StringEntry kStrings[] = {
    {IDS_ABOUTBOX, "Inf&o über Labyrinth..."},
    {IDS_PRESENTER_MODE, "&Präsentationsmodus\tF11"},
    {IDS_CALLVIEW, "&Aufrufe\tF2"},
    {IDS_RESTORE, "&Wiederherstellen"},
    {IDS_MOVE, "Ver&schieben"},
    {IDS_SIZE, "&Größe ändern"},
    {IDS_MINIMIZE, "Mi&nimieren"},
    {IDS_MAXIMIZE, "Ma&ximieren"},
    {IDS_CLOSE, "&Schließen\tAlt+F4"},
    {IDS_OK, "OK"},
    {IDS_CANCEL, "Abbrechen"},
};

}  // namespace

const char* LoadResourceString(int id) {
    for (const StringEntry& entry : kStrings)
        if (entry.id == id) return entry.text;
    return "";
}
