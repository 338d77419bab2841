#include "platform/number_prompt.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QStyle>

namespace {

// A title bar holds the window's icon and its buttons beside the title, each
// about two lines of text wide, in a font that is often bold.
constexpr int kTitleBarLines = 10;

// The dialog lays itself out at its contents' size: its label is made wide
// enough that the window manager's title bar shows the whole title.
void MakeRoomForTitle(QInputDialog& dialog) {
    QFont bold = dialog.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QStyle* style = dialog.style();
    const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin) + style->pixelMetric(QStyle::PM_LayoutRightMargin);
    const int width = metrics.horizontalAdvance(dialog.windowTitle()) + kTitleBarLines * metrics.height();
    if (auto* label = dialog.findChild<QLabel*>()) label->setMinimumWidth(width - margins);
}

}  // namespace

// In the parent's font, so that it grows with a window the zoom scales; its
// buttons are Qt's, in Qt's translation of the language in use.
std::optional<int> AskForNumber(CWnd& parent, const Text& title, const Text& label, int value, int minimum,
                                int maximum) {
    // On the heap: a window destroyed while the dialog asks takes the dialog with it.
    const QPointer<QInputDialog> dialog = new QInputDialog(parent.GetSafeHwnd());
    if (parent.GetSafeHwnd()) dialog->setFont(parent.GetSafeHwnd()->font());
    dialog->setInputMode(QInputDialog::IntInput);
    dialog->setWindowTitle(QString::fromStdString(title.Translated()));
    dialog->setLabelText(QString::fromStdString(label.Translated()));
    dialog->setIntRange(minimum, maximum);
    dialog->setIntValue(value);
    dialog->setIntStep(1);
    MakeRoomForTitle(*dialog);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog) return std::nullopt;
    const int number = dialog->intValue();
    delete dialog;
    if (!accepted) return std::nullopt;
    return number;
}
