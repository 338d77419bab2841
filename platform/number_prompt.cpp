#include "platform/number_prompt.h"

#include <QInputDialog>
#include <QString>

// In the parent's font, so that it grows with a window the zoom scales.
std::optional<int> AskForNumber(CWnd& parent, const std::string& title, const std::string& label, int value,
                                int minimum, int maximum) {
    QInputDialog dialog(parent.GetSafeHwnd());
    if (parent.GetSafeHwnd()) dialog.setFont(parent.GetSafeHwnd()->font());
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(label));
    dialog.setIntRange(minimum, maximum);
    dialog.setIntValue(value);
    dialog.setIntStep(1);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.intValue();
}
