#pragma once
// Reading and clicking the main window's controls from a widget test.

#include <QEventLoop>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "control/run_control.h"
#include "res/resource.h"
#include "test_support.h"
#include "trace/trace.h"
#include "ui/labyrinth_dlg.h"

// A corridor of three open cells: 3 rows, 5 columns.
inline constexpr char kCorridor[] = "#####\n#   #\n#####\n";

inline QTreeWidget* Listing(const CLabyrinthDlg& dialog) {
    return qobject_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_SOURCE_LIST));
}

// Gives the listing row the keyboard focus, as a click or the arrow keys do.
inline void FocusRow(const CLabyrinthDlg& dialog, int row) {
    QTreeWidget* listing = Listing(dialog);
    listing->setCurrentItem(listing->topLevelItem(row), 0, QItemSelectionModel::NoUpdate);
    dialog.GetDlgItem(IDC_EDIT_START_Z)->setFocus();
}

inline std::set<int> SelectedRows(const CLabyrinthDlg& dialog) {
    std::set<int> rows;
    for (const QModelIndex& index : Listing(dialog)->selectionModel()->selectedRows()) rows.insert(index.row());
    return rows;
}

inline QString FieldText(const CLabyrinthDlg& dialog, int id) {
    return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id))->text();
}

// start_z, start_s, ziel_z, ziel_s as the window shows them.
inline QStringList Fields(const CLabyrinthDlg& dialog) {
    return {FieldText(dialog, IDC_EDIT_START_Z), FieldText(dialog, IDC_EDIT_START_S),
            FieldText(dialog, IDC_EDIT_ZIEL_Z), FieldText(dialog, IDC_EDIT_ZIEL_S)};
}

inline QPushButton* Button(const CLabyrinthDlg& dialog, int id) {
    return qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
}

inline QSlider* Speed(const CLabyrinthDlg& dialog) { return qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED)); }

// The call view: a window of its own, or in presenter mode a pane of the main window.
inline QWidget* CallViewWindow() {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->windowTitle() == "Labyrinth - Aufrufe") return widget;
    return nullptr;
}

inline bool CallViewShown() { return CallViewWindow() && CallViewWindow()->isVisible(); }

// The bar over the whole run, the one slider of the window's own.
inline QSlider* Bar(const CLabyrinthDlg& dialog) {
    for (QSlider* slider : dialog.GetSafeHwnd()->findChildren<QSlider*>())
        if (slider != Speed(dialog)) return slider;
    return nullptr;
}

// The centre of a cell of the corridor, where the picture puts it.
inline QPoint CellCentre(const CLabyrinthDlg& dialog, int z, int s) {
    const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
    const int w = area.width() / 5;
    const int h = area.height() / 3;
    return {area.left() + s * area.width() / 5 + w / 2, area.top() + z * area.height() / 3 + h / 2};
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

// A whole run at full speed, to its end.
inline bool RunAtFullSpeed(const CLabyrinthDlg& dialog) {
    Speed(dialog)->setValue(10);
    QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
    return ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10));
}

// The run paused at a trace point, Step enabled, served meanwhile.
inline bool WaitForPause(const CLabyrinthDlg& dialog) {
    return ServeUntil([&] { return Button(dialog, IDC_STEP)->isEnabled(); }, std::chrono::seconds(10));
}

// At each pause presses Step, until a pause where reached() holds; false if
// the run stops pausing or has not got there after most presses.
inline bool StepUntil(const CLabyrinthDlg& dialog, const std::function<bool()>& reached, int most) {
    for (int presses = 0; presses <= most; ++presses) {
        if (!WaitForPause(dialog)) return false;
        if (reached()) return true;
        QTest::mouseClick(Button(dialog, IDC_STEP), Qt::LeftButton);
    }
    return false;
}

// Steps until the run pauses at the listing row.
inline bool StepToRow(const CLabyrinthDlg& dialog, int row) {
    return StepUntil(dialog, [row] { return g_nSelectedRow == row; }, 100);
}

// The tooltip the window shows as the pointer rests at point; empty for none.
// The toolkit hides a tooltip a moment late: poll for an empty one.
inline QString ToolTipAt(const CLabyrinthDlg& dialog, const QPoint& point) {
    QWidget* window = dialog.GetSafeHwnd();
    QHelpEvent event(QEvent::ToolTip, point, window->mapToGlobal(point));
    QApplication::sendEvent(window, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Lets a run that a check left behind go to its end at full speed, so that
// the window outlives it. Served without QTest's sleeps: between rounds of
// events they let as few as a hundred trace points a second through, and a
// run of the largest maze has some 17,000.
inline void FinishRunInWindow(const CLabyrinthDlg& dialog) {
    Speed(dialog)->setValue(10);
    // A minute: a run of a larger maze takes that long under the sanitizers.
    const bool ended = ServeUntil(
        [&] {
            if (RunIsHeld()) Button(dialog, IDC_STEP)->click();
            return g_pWorker == nullptr;
        },
        std::chrono::minutes(1));
    if (!ended) qWarning("a run did not end");
}

// The window over a maze with the console input given; a run a failed check
// leaves behind goes to its end before the window goes.
template <class Dialog>
struct MazeWindowOf {
    MazeWindowOf(const std::string& maze, std::string_view input) : console(input) { folder.WriteMaze(maze); }
    ~MazeWindowOf() { FinishRunInWindow(dialog); }

    ScratchFolder folder;
    ConsoleCapture console;
    Dialog dialog;
};
using MazeWindow = MazeWindowOf<CLabyrinthDlg>;

// The program's settings in a folder of the test's own, empty at first.
class PrivateSettings {
public:
    // The program finds its settings where the desktop says, as a user's.
    PrivateSettings() : m_before(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    }
    ~PrivateSettings() { qputenv("XDG_CONFIG_HOME", m_before); }
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;
    bool IsValid() const { return m_folder.isValid(); }
    // The file the program keeps them in.
    static QString FilePath() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/labyrinth/labyrinth.conf"; }
    static QSettings Open() { return QSettings(FilePath(), QSettings::IniFormat); }
    static void Clear() { Open().clear(); }

private:
    QByteArray m_before;
    QTemporaryDir m_folder;
};
