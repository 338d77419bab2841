/*
 * Runs Qt's own open and save dialogs over the parent window, with title and filter translated at
 * the moment of asking, and turns the empty name Qt gives for a cancelled dialog into nullopt.
 */
#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace {

QString Shown(const Text& text) { return QString::fromStdString(text.Translated()); }

std::optional<std::string> Chosen(const QString& name) {
    if (name.isEmpty()) return std::nullopt;
    return name.toStdString();
}

}  // namespace

std::optional<std::string> AskForFileToOpen(CWnd& parent, const Text& title, const Text& filter) {
    return Chosen(QFileDialog::getOpenFileName(parent.GetSafeHwnd(), Shown(title), QString(), Shown(filter)));
}

std::optional<std::string> AskForFileToSave(CWnd& parent, const Text& title, const Text& filter) {
    return Chosen(QFileDialog::getSaveFileName(parent.GetSafeHwnd(), Shown(title), QString(), Shown(filter)));
}
