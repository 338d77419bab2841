/*
 * Builds a modal form from the offered values, runs it and returns what the fields hold, or
 * nothing if it was cancelled or destroyed. The dialog owns every field, so the values must be
 * read before it is deleted.
 */
#include "platform/new_maze_prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>

#include "platform/shown_text.h"

namespace {

// For combo box items, which are not QObjects and so cannot be handed to ShowText; they are
// translated once, when the dialog is built.
QString Shown(const Text& text) { return QString::fromStdString(text.Translated()); }

QLabel* Label(QWidget* parent, const Text& text) {
    auto* label = new QLabel(parent);
    ShowText(label, text);
    return label;
}

QSpinBox* NumberField(QWidget* parent, int minimum, int maximum, int value) {
    auto* field = new QSpinBox(parent);
    // The range comes first, since a spin box clamps to the range it has: with Qt's default of 0
    // to 99, a value of 150 would become 99.
    field->setRange(minimum, maximum);
    field->setValue(value);
    return field;
}

}  // namespace

// In the parent's font, so that it grows with a window the zoom scales.
std::optional<NewMazeForm> AskForNewMaze(CWnd& parent, const NewMazeTexts& texts, const NewMazeLimits& limits,
                                         const NewMazeForm& offered) {
    const QPointer<QDialog> dialog = new QDialog(parent.GetSafeHwnd());
    if (parent.GetSafeHwnd()) dialog->setFont(parent.GetSafeHwnd()->font());
    ShowText(dialog, texts.title);
    auto* form = new QFormLayout(dialog);
    QSpinBox* rows = NumberField(dialog, limits.minSize, limits.maxSize, offered.rows);
    QSpinBox* columns = NumberField(dialog, limits.minSize, limits.maxSize, offered.columns);
    auto* kind = new QComboBox(dialog);
    for (const Text& name : texts.kinds) kind->addItem(Shown(name));
    kind->setCurrentIndex(offered.kind);
    QSpinBox* seed = NumberField(dialog, 0, limits.maxSeed, offered.seed);
    QSpinBox* percent = NumberField(dialog, 0, 100, offered.percent);
    percent->setSuffix(QStringLiteral(" %"));
    // Captures copies of the pointers and limits. The percentage is editable only for the kind
    // that takes it, but its value is returned for every kind.
    const auto followKind = [=] { percent->setEnabled(kind->currentIndex() == limits.percentKind); };
    QObject::connect(kind, &QComboBox::currentIndexChanged, dialog, followKind);
    // Called once by hand, because the index was set before the signal was connected.
    followKind();
    QLabel* note = Label(dialog, texts.sizeNote);
    note->setWordWrap(true);
    form->addRow(Label(dialog, texts.rows), rows);
    form->addRow(Label(dialog, texts.columns), columns);
    form->addRow(note);
    form->addRow(Label(dialog, texts.kind), kind);
    form->addRow(Label(dialog, texts.seed), seed);
    form->addRow(Label(dialog, texts.percent), percent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    form->addRow(buttons);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // If the parent was destroyed during exec, the fields went with the dialog and must not be
    // touched.
    if (!dialog) return std::nullopt;
    const NewMazeForm chosen{rows->value(), columns->value(), kind->currentIndex(), seed->value(), percent->value()};
    delete dialog;
    if (!accepted) return std::nullopt;
    return chosen;
}
