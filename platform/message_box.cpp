/*
 * Runs one modal QMessageBox per question and turns the button pressed into the caller's kind of
 * answer. The public functions choose the icon, the buttons and the escape button, and Ask does
 * the rest.
 */
#include "platform/message_box.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include "platform/shown_text.h"

namespace {

// On the heap: a window destroyed while the box asks takes the box with it,
// and the answer is the box's escape button's.
QMessageBox::StandardButton Ask(CWnd& parent, QMessageBox::Icon icon, const Text& title, const Text& text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape) {
    const QPointer<QMessageBox> box = new QMessageBox(icon, QString(), QString(), buttons, parent.GetSafeHwnd());
    ShowText(box, title);
    // Qt builds the label itself, so it is looked up by Qt's object name for it; if none is found,
    // the box appears without its message.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) ShowText(label, text);
    box->setEscapeButton(escape);
    box->exec();
    if (!box) return escape;
    // Read while the box still exists; with no button clicked this gives NoButton, which becomes
    // the escape answer below.
    const auto answer = box->standardButton(box->clickedButton());
    delete box;
    return answer == QMessageBox::NoButton ? escape : answer;
}

}  // namespace

SaveAnswer AskToSave(CWnd& parent, const Text& title, const Text& question) {
    switch (Ask(parent, QMessageBox::Question, title, question,
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Save: return SaveAnswer::Save;
    case QMessageBox::Discard: return SaveAnswer::Discard;
    default: return SaveAnswer::Cancel;
    }
}

bool AskYesNo(CWnd& parent, const Text& title, const Text& question) {
    return Ask(parent, QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void ShowWarning(CWnd& parent, const Text& title, const Text& message) {
    Ask(parent, QMessageBox::Warning, title, message, QMessageBox::Ok, QMessageBox::Ok);
}
