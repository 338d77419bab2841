#include "platform/new_maze_prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>

namespace {

QString Shown(const Text& text) { return QString::fromStdString(text.Translated()); }

QSpinBox* NumberField(QWidget* parent, int minimum, int maximum, int value) {
    auto* field = new QSpinBox(parent);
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
    dialog->setWindowTitle(Shown(texts.title));
    auto* form = new QFormLayout(dialog);
    QSpinBox* rows = NumberField(dialog, limits.minSize, limits.maxSize, offered.rows);
    QSpinBox* columns = NumberField(dialog, limits.minSize, limits.maxSize, offered.columns);
    auto* kind = new QComboBox(dialog);
    for (const Text& name : texts.kinds) kind->addItem(Shown(name));
    kind->setCurrentIndex(offered.kind);
    QSpinBox* seed = NumberField(dialog, 0, limits.maxSeed, offered.seed);
    QSpinBox* percent = NumberField(dialog, 0, 100, offered.percent);
    percent->setSuffix(QStringLiteral(" %"));
    const auto followKind = [=] { percent->setEnabled(kind->currentIndex() == limits.percentKind); };
    QObject::connect(kind, &QComboBox::currentIndexChanged, dialog, followKind);
    followKind();
    auto* note = new QLabel(Shown(texts.sizeNote), dialog);
    note->setWordWrap(true);
    form->addRow(Shown(texts.rows), rows);
    form->addRow(Shown(texts.columns), columns);
    form->addRow(note);
    form->addRow(Shown(texts.kind), kind);
    form->addRow(Shown(texts.seed), seed);
    form->addRow(Shown(texts.percent), percent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    form->addRow(buttons);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog) return std::nullopt;
    const NewMazeForm chosen{rows->value(), columns->value(), kind->currentIndex(), seed->value(), percent->value()};
    delete dialog;
    if (!accepted) return std::nullopt;
    return chosen;
}
