/*
 * Lets the user choose what to export from the recorded run, a picture, an animation or a handout,
 * and writes it to a file. ShowExportDialog leads through it: the dialog turns its widgets into an
 * ExportRequest and checks it against the run log, a file dialog supplies the name, and RunExport
 * writes the file behind a progress dialog. Leaving either dialog without a choice ends the export
 * before anything is written.
 */
#include "export/export_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>

#include "platform/shown_text.h"
#include "trace/stop_rules.h"
#include "trace/trace.h"

namespace {

// The progress dialog lets the window paint and take Cancel this often.
constexpr int kProgressInterval = 16;  // milliseconds

QString Shown(const Text& text) { return QString::fromStdString(text.Translated()); }

template <typename Widget>
Widget* Labelled(QWidget* parent, const Text& text) {
    auto* widget = new Widget(parent);
    ShowText(widget, text);
    return widget;
}

QSpinBox* SpinBox(QWidget* parent, int lowest, int highest, int value, const QString& suffix = {}) {
    auto* box = new QSpinBox(parent);
    // The range goes first: a value set before it would be clamped to Qt's default of 0 to 99.
    box->setRange(lowest, highest);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

// An option of a kind of export can be changed while that kind is chosen.
void FollowChoice(QRadioButton* kind, QWidget* option) {
    // The toggled signal reports only changes, so the state at the start is set by hand.
    option->setEnabled(kind->isChecked());
    QObject::connect(kind, &QRadioButton::toggled, option, &QWidget::setEnabled);
}

// The handout's steps as typed: numbers separated by commas or blanks.
std::vector<int> TypedSteps(const QString& text) {
    std::vector<int> steps;
    for (const QString& part : text.split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int step = part.toInt(&ok);
        // A part that is no whole number stays in the list as step 0 instead of vanishing: "3, x
        // 7" gives 3, 0, 7, and Refusal gets all three.
        steps.push_back(ok ? step : 0);
    }
    return steps;
}

// Collects the choices for one export and closes with OK only once Check finds nothing to refuse.
class ExportDialog : public QDialog {
public:
    explicit ExportDialog(const ExportSubject& subject);
    ExportRequest Request() const;

private:
    void Check();
    void AddAnimationRows(QFormLayout* form, StepRange steps);
    void AddHandoutRows(QFormLayout* form);

    // Held by reference, so the subject must outlive the dialog.
    const ExportSubject& m_subject;
    QRadioButton* m_picture;
    QRadioButton* m_animation;
    QRadioButton* m_handout;
    QSpinBox* m_from = nullptr;
    QSpinBox* m_to = nullptr;
    QSpinBox* m_delay = nullptr;
    QSpinBox* m_scale = nullptr;
    QRadioButton* m_atBreakpoints = nullptr;
    QRadioButton* m_everyNth = nullptr;
    QSpinBox* m_every = nullptr;
    QRadioButton* m_listed = nullptr;
    QLineEdit* m_steps = nullptr;
    QLabel* m_refusal;
};

// In the window's font, so that it grows with a window the zoom scales.
ExportDialog::ExportDialog(const ExportSubject& subject) : QDialog(subject.window.GetSafeHwnd()), m_subject(subject) {
    if (parentWidget()) setFont(parentWidget()->font());
    ShowText(this, Text::Tr("Exportieren"));
    auto* form = new QFormLayout(this);
    m_picture = Labelled<QRadioButton>(this, Text::Tr("&Bild (PNG) von Schritt %1").Arg(subject.shownStep));
    m_animation = Labelled<QRadioButton>(this, Text::Tr("&Animation (GIF)"));
    m_handout = Labelled<QRadioButton>(this, Text::Tr("&Handout (PDF, A4)"));
    m_picture->setChecked(true);
    form->addRow(m_picture);
    form->addRow(m_animation);
    AddAnimationRows(form, StepsOf(g_runLog));
    form->addRow(m_handout);
    AddHandoutRows(form);
    m_refusal = new QLabel(this);
    m_refusal->setWordWrap(true);
    form->addRow(m_refusal);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = Labelled<QPushButton>(this, Text::Tr("OK"));
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(Labelled<QPushButton>(this, Text::Tr("Abbrechen")), QDialogButtonBox::RejectRole);
    form->addRow(buttons);
    // OK goes through Check instead of straight to accept, so a refused request leaves the dialog
    // open for a correction.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Check(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ExportDialog::AddAnimationRows(QFormLayout* form, StepRange steps) {
    m_from = SpinBox(this, steps.first, steps.last, steps.first);
    m_to = SpinBox(this, steps.first, steps.last, steps.last);
    m_delay = SpinBox(this, kShortestDelay, kLongestDelay, kDefaultDelay, " ms");
    m_scale = SpinBox(this, 1, kLargestScale, kDefaultScale, " ×");
    form->addRow(Labelled<QLabel>(this, Text::Tr("Von Schritt")), m_from);
    form->addRow(Labelled<QLabel>(this, Text::Tr("bis Schritt")), m_to);
    form->addRow(Labelled<QLabel>(this, Text::Tr("Zeit je Schritt")), m_delay);
    form->addRow(Labelled<QLabel>(this, Text::Tr("Größe")), m_scale);
    for (QWidget* option : {m_from, m_to, m_delay, m_scale}) FollowChoice(m_animation, option);
}

void ExportDialog::AddHandoutRows(QFormLayout* form) {
    // Qt makes radio buttons with the same parent exclude each other; a parent of their own keeps
    // the page choices apart from the three kinds of export.
    auto* pages = new QWidget(this);
    m_atBreakpoints = Labelled<QRadioButton>(pages, Text::Tr("bei jedem Haltepunkt"));
    m_everyNth = Labelled<QRadioButton>(pages, Text::Tr("jeder N-te Schritt, N ="));
    m_listed = Labelled<QRadioButton>(pages, Text::Tr("diese Schritte:"));
    // N starts at a tenth of the last step, but at least 1: a last step of 250 proposes 25, while
    // 7 / 10 gives 0 and is raised to 1. The upper bound is held at 1 or more as well, so the
    // range stays valid.
    m_every = SpinBox(pages, 1, std::max(1, StepsOf(g_runLog).last), std::max(1, StepsOf(g_runLog).last / 10));
    m_steps = new QLineEdit(QString::number(m_subject.shownStep), pages);
    const bool breakpoints = !g_stopRules.Breakpoints().empty();
    // With no breakpoints set, this choice is greyed out and every Nth step is preselected.
    m_atBreakpoints->setEnabled(breakpoints);
    (breakpoints ? m_atBreakpoints : m_everyNth)->setChecked(true);
    auto* rows = new QFormLayout(pages);
    rows->addRow(m_atBreakpoints);
    rows->addRow(m_everyNth, m_every);
    rows->addRow(m_listed, m_steps);
    form->addRow(Labelled<QLabel>(this, Text::Tr("Seiten")), pages);
    // Disabling the container disables all that is in it; when it is enabled again, Qt leaves
    // m_atBreakpoints disabled if it was switched off above.
    FollowChoice(m_handout, pages);
}

// Built anew from the widgets at each call: Check validates one request, and ShowExportDialog
// takes another after the dialog has closed. The animation's values are filled in for every kind,
// the steps only for a handout.
ExportRequest ExportDialog::Request() const {
    ExportRequest request;
    const Rect& area = m_subject.mazeArea;
    request.area = QSize(area.right - area.left, area.bottom - area.top);
    request.background = m_subject.background;
    // Made absolute from the directory that is current when the request is built.
    request.mazeFile = QDir::current().absoluteFilePath("laby.txt").toStdString();
    request.at = m_subject.shownStep;
    request.from = m_from->value();
    request.to = m_to->value();
    request.delay = m_delay->value();
    request.scale = m_scale->value();
    if (m_picture->isChecked()) request.kind = ExportKind::Picture;
    if (m_animation->isChecked()) request.kind = ExportKind::Animation;
    if (!m_handout->isChecked()) return request;
    request.kind = ExportKind::Handout;
    if (m_atBreakpoints->isChecked()) request.steps = StepsOnRows(g_runLog, g_stopRules.Breakpoints());
    if (m_everyNth->isChecked()) request.steps = EveryNthStep(g_runLog, m_every->value());
    if (m_listed->isChecked()) request.steps = TypedSteps(m_steps->text());
    return request;
}

// Refused before anything is written, with the reason in the dialog.
void ExportDialog::Check() {
    const std::optional<Text> refusal = Refusal(Request(), g_runLog);
    // An empty text clears the reason of an earlier refusal.
    ShowText(m_refusal, refusal ? *refusal : Text());
    if (!refusal) accept();
}

struct FileKind {
    const char* suffix;
    Text filter;
};

FileKind KindOf(ExportKind kind) {
    switch (kind) {
    case ExportKind::Picture:
        return {"png", Text::Tr("PNG-Bilder (*.png)")};
    case ExportKind::Animation:
        return {"gif", Text::Tr("GIF-Animationen (*.gif)")};
    case ExportKind::Handout:
        break;
    }
    return {"pdf", Text::Tr("PDF-Dokumente (*.pdf)")};
}

}  // namespace

void ShowExportDialog(const ExportSubject& subject) {
    ExportDialog dialog(subject);
    if (dialog.exec() != QDialog::Accepted) return;
    // Closing only hides the dialog, so its widgets still hold the accepted values.
    ExportRequest request = dialog.Request();
    const FileKind kind = KindOf(request.kind);
    const QString proposed = QDir::current().filePath(QString("labyrinth.%1").arg(kind.suffix));
    const QString name = QFileDialog::getSaveFileName(subject.window.GetSafeHwnd(), Shown(Text::Tr("Exportieren")),
                                                      proposed, Shown(kind.filter));
    // An empty name means that the file dialog was cancelled.
    if (name.isEmpty()) return;
    request.fileName = name.toStdString();
    RunExport(subject.window.GetSafeHwnd(), request, g_runLog);
}

// WriteExport does the work and calls back with the amount done and the whole. The callback moves
// the progress dialog and answers false once Cancel was pressed, which is how the writer learns of
// it.
ExportResult RunExport(QWidget* parent, const ExportRequest& request, const RunLog& log) {
    QProgressDialog progress(parent);
    ShowText(&progress, Text::Tr("Exportieren"));
    progress.setLabelText(Shown(Text::Tr("Die Datei wird geschrieben …")));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QElapsedTimer sinceShown;
    sinceShown.start();
    const ExportResult result = WriteExport(request, log, [&](int done, int whole) {
        // A report with nothing done yet always passes, later ones only when 16 ms have gone by
        // since the last one shown: after a report at 0 ms, one at 5 ms is skipped and one at 17
        // ms shown. On a window-modal dialog setValue also processes events, which takes in Cancel
        // but would slow the writing if done for each report.
        if (done == 0 || sinceShown.elapsed() >= kProgressInterval) {
            progress.setMaximum(whole);
            progress.setValue(done);
            sinceShown.restart();
        }
        return !progress.wasCanceled();
    });
    // Takes the progress dialog away before a message box may open.
    progress.reset();
    // Only a failure is told to the user here; the caller learns any other outcome from the
    // result.
    if (result.outcome == ExportOutcome::Failed) {
        QMessageBox box(QMessageBox::Warning, Shown(Text::Tr("Exportieren")), Shown(result.why), QMessageBox::Ok,
                        parent);
        box.exec();
    }
    return result;
}
