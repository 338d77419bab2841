#pragma once
// The text a key types, where every character of it prints; none for the
// keys that type a control character (Enter, Backspace, Tab, Escape, Ctrl
// and a letter) or nothing at all.

#include <QKeyEvent>
#include <QString>

#include <algorithm>

inline QString PrintableText(const QKeyEvent& event) {
    const QString text = event.text();
    const QList<uint> characters = text.toUcs4();
    const bool prints = !characters.isEmpty() &&
                        std::all_of(characters.begin(), characters.end(), [](uint c) { return QChar::isPrint(char32_t(c)); });
    return prints ? text : QString();
}
