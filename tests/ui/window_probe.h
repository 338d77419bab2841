#pragma once
// Reading and clicking the main window's controls from a widget test.

#include <QEventLoop>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "res/resource.h"
#include "test_support.h"
#include "trace/run_control.h"
#include "ui/labyrinth_dlg.h"

inline QTreeWidget* Listing(const CLabyrinthDlg& dialog) {
    return qobject_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_SOURCE_LIST));
}

inline std::set<int> SelectedRows(const CLabyrinthDlg& dialog) {
    std::set<int> rows;
    for (const QModelIndex& index : Listing(dialog)->selectionModel()->selectedRows()) rows.insert(index.row());
    return rows;
}

inline QString FieldText(const CLabyrinthDlg& dialog, int id) {
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id))->text();
}

inline QPushButton* Button(const CLabyrinthDlg& dialog, int id) {
    return qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
}

inline void ClickRow(const CLabyrinthDlg& dialog, int row) {
    QTreeWidget* listing = Listing(dialog);
    listing->scrollToItem(listing->topLevelItem(row));
    // Near the left end: the row is wider than the list.
    const QRect rect = listing->visualItemRect(listing->topLevelItem(row));
    QVERIFY(listing->viewport()->rect().contains(rect.topLeft()));
    QTest::mouseClick(listing->viewport(), Qt::LeftButton, {}, QPoint(20, rect.center().y()));
}

// Serves the window without pause until the condition holds. QTest's waits
// sleep between rounds of events, which would hold up every window operation
// of a run at full speed.
inline bool ServeUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition()) loop.quit();
    });
    check.start(1);
    // A timer of its own: a single-shot one would outlive the loop.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeout);
    loop.exec();
    return condition();
}

// The tooltip the window shows as the pointer rests at point; empty for none.
inline QString ToolTipAt(const CLabyrinthDlg& dialog, const QPoint& point) {
    QWidget* window = dialog.GetSafeHwnd();
    QHelpEvent event(QEvent::ToolTip, point, window->mapToGlobal(point));
    QApplication::sendEvent(window, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Lets a run that a failed check left behind go to its end at full speed,
// so that the window outlives it.
inline void FinishRunInWindow(const CLabyrinthDlg& dialog) {
    qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED))->setValue(10);
    // A minute: a run of a larger maze takes that long under the sanitizers.
    const bool ended = QTest::qWaitFor(
        [&] {
            if (Button(dialog, IDC_STEP)->isEnabled()) Button(dialog, IDC_STEP)->click();
            return g_pWorker == nullptr;
        },
        60000);
    if (!ended) qWarning("a run did not end");
}

// The window over a maze with the console input given; a run a failed check
// leaves behind goes to its end before the window goes.
struct MazeWindow {
    MazeWindow(const std::string& maze, std::string_view input) : console(input) { folder.WriteMaze(maze); }
    ~MazeWindow() { FinishRunInWindow(dialog); }

    ScratchFolder folder;
    ConsoleCapture console;
    CLabyrinthDlg dialog;
};
