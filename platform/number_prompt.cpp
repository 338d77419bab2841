#include "platform/number_prompt.h"

#include <QInputDialog>
#include <QString>

std::optional<int> AskForNumber(CWnd& parent, const std::string& title, const std::string& label, int value,
                                int minimum, int maximum) {
    bool ok = false;
    const int number = QInputDialog::getInt(parent.GetSafeHwnd(), QString::fromStdString(title),
                                            QString::fromStdString(label), value, minimum, maximum, 1, &ok);
    if (!ok) return std::nullopt;
    return number;
}
