#pragma once
// What the main window shows of a run, from a widget test: a trace point's
// highlighted row, fields and picture, the note of a look back, and a whole
// run at speed 0 pause by pause.

#include <QImage>
#include <QLabel>
#include <QScrollBar>

#include <functional>
#include <set>
#include <vector>

#include "window_probe.h"

// What the window shows of a trace point: the highlighted row, the four
// fields and the maze area's pixels.
struct Shown {
    std::set<int> rows;
    QStringList fields;
    QImage maze;

    bool operator==(const Shown&) const = default;
};

inline QString Describe(const Shown& shown) {
    QStringList rows;
    for (const int row : shown.rows) rows << QString::number(row);
    return QString("rows {%1}, fields %2").arg(rows.join(' '), shown.fields.join(' '));
}

inline Shown ShownNow(const CLabyrinthDlg& dialog) {
    const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
    return {SelectedRows(dialog), Fields(dialog), dialog.GetSafeHwnd()->grab().toImage().copy(area)};
}

inline int ListingScroll(const CLabyrinthDlg& dialog) { return Listing(dialog)->verticalScrollBar()->value(); }

// The window's own label whose text starts so, null if it has none.
inline QLabel* LabelStarting(const CLabyrinthDlg& dialog, const QString& start) {
    for (QLabel* label : dialog.GetSafeHwnd()->findChildren<QLabel*>())
        if (label->text().startsWith(start)) return label;
    return nullptr;
}

// The window's own label with exactly that text, null if it has none.
inline QLabel* LabelSaying(const CLabyrinthDlg& dialog, const QString& text) {
    for (QLabel* label : dialog.GetSafeHwnd()->findChildren<QLabel*>())
        if (label->text() == text) return label;
    return nullptr;
}

// The window's shown texts that lie on one another, in pairs ("a / b");
// empty when none do.
inline QStringList OverlappingTexts(const CLabyrinthDlg& dialog) {
    QList<QLabel*> shown;
    for (QLabel* label : dialog.GetSafeHwnd()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisible()) shown << label;
    QStringList pairs;
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry())) pairs << shown[i]->text() + " / " + shown[j]->text();
    return pairs;
}

// The note that marks the past, null if the window has none.
inline QLabel* Note(const CLabyrinthDlg& dialog) { return LabelStarting(dialog, "Rückblick"); }

inline bool ShowsThePast(const CLabyrinthDlg& dialog) { return Note(dialog) && Note(dialog)->isVisible(); }

inline void Back(const CLabyrinthDlg& dialog) {
    QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F10, Qt::ShiftModifier);
}
inline void Forward(const CLabyrinthDlg& dialog) { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F10); }

// At speed 0: the run waits at its trace point count, or has ended.
inline bool WaitForPauseOrEnd(const CLabyrinthDlg& dialog, std::size_t count) {
    return ServeUntil(
        [&] {
            return (dialog.History().Count() == count && Button(dialog, IDC_STEP)->isEnabled()) ||
                   Button(dialog, IDC_START)->isEnabled();
        },
        std::chrono::seconds(10));
}

// A whole run at speed 0: what each pause shows, pressing on after each.
inline std::vector<Shown> PausesOfARun(const CLabyrinthDlg& dialog, const std::function<void()>& press) {
    std::vector<Shown> pauses;
    QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
    while (pauses.size() < 2000 && WaitForPauseOrEnd(dialog, pauses.size() + 1) &&
           !Button(dialog, IDC_START)->isEnabled()) {
        pauses.push_back(ShownNow(dialog));
        press();
    }
    return pauses;
}
