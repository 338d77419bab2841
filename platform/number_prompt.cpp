#include "platform/number_prompt.h"

#include <QInputDialog>
#include <QString>

// Its buttons are Qt's, in Qt's translation of the language in use.
std::optional<int> AskForNumber(CWnd& parent, const Text& title, const Text& label, int value, int minimum,
                                int maximum) {
    bool ok = false;
    const int number =
        QInputDialog::getInt(parent.GetSafeHwnd(), QString::fromStdString(title.Translated()),
                             QString::fromStdString(label.Translated()), value, minimum, maximum, 1, &ok);
    if (!ok) return std::nullopt;
    return number;
}
