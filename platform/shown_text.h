#pragma once
// Texts on the screen in the language the program speaks, again in each
// language it switches to: every window, control, menu entry and tooltip
// gets its text here, and a change of language renews them all in place.

#include "res/text.h"

class QObject;

// A control's name and description are what a screen reader reads of it.
enum class TextPart { Text, ToolTip, AccessibleName, AccessibleDescription };

// A widget's text (a window's caption, a control's label) or a menu entry's,
// or a widget's tooltip.
void ShowText(QObject* target, const Text& text, TextPart part = TextPart::Text);
// What ShowText last gave target, null for nothing.
const Text* ShownText(const QObject* target, TextPart part = TextPart::Text);
