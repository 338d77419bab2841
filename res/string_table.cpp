/*
 * Finds the German source text for an id by walking a constant table and wraps it with Text::Tr,
 * so the language is chosen when the text is shown, not when it is loaded.
 */
#include "res/string_table.h"

#include "res/resource.h"

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// QT_TRANSLATE_NOOP leaves the literal unchanged and only marks it for lupdate; its context must
// stay "Text", the one res/text.cpp looks up.
constexpr StringEntry kStrings[] = {
    {IDS_ABOUTBOX, QT_TRANSLATE_NOOP("Text", "Inf&o über Labyrinth...")},
    {IDS_PRESENTER_MODE, QT_TRANSLATE_NOOP("Text", "&Präsentationsmodus\tF11")},
    {IDS_CALLVIEW, QT_TRANSLATE_NOOP("Text", "&Aufrufe\tF2")},
    {IDS_EXPORT, QT_TRANSLATE_NOOP("Text", "&Exportieren…\tStrg+E")},
    {IDS_LANGUAGE, QT_TRANSLATE_NOOP("Text", "Sp&rache")},
    {IDS_LANGUAGE_SYSTEM, QT_TRANSLATE_NOOP("Text", "Wie das &System")},
    {IDS_RESTORE, QT_TRANSLATE_NOOP("Text", "&Wiederherstellen")},
    {IDS_MOVE, QT_TRANSLATE_NOOP("Text", "Ver&schieben")},
    {IDS_SIZE, QT_TRANSLATE_NOOP("Text", "&Größe ändern")},
    {IDS_MINIMIZE, QT_TRANSLATE_NOOP("Text", "Mi&nimieren")},
    {IDS_MAXIMIZE, QT_TRANSLATE_NOOP("Text", "Ma&ximieren")},
    {IDS_CLOSE, QT_TRANSLATE_NOOP("Text", "&Schließen\tAlt+F4")},
};

}  // namespace

Text LoadResourceString(int id) {
    for (const StringEntry& entry : kStrings)
        if (entry.id == id) return Text::Tr(entry.text);
    return {};
}
