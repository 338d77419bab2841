// Whole runs in the window, driven by its buttons, with the console
// dialogue read from a file: what the listing, the fields and the picture
// show at chosen trace points, and the idle window after the run.

#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "demo/maze.h"
#include "test_support.h"
#include "trace/source_listing.h"
#include "trace/stop_rules.h"
#include "trace/trace.h"
#include "window_probe.h"

namespace {

const QRgb kWall = qRgb(64, 128, 200);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kRed = qRgb(255, 0, 0);

QImage Picture(const CLabyrinthDlg& dialog) {
    return dialog.GetDlgItem(IDC_MAZE_FRAME)->parentWidget()->grab().toImage();
}

// The corridor, the console reading "1 1 1 3".
struct CorridorWindow : MazeWindow {
    CorridorWindow() : MazeWindow(kCorridor, "1 1 1 3\n") {}
};

// What the screen shows of the window: the highlighted rows, the fields and
// the maze area as painted, and the count of the run's log then.
struct Seen {
    std::size_t count = 0;
    std::set<int> rows;
    QStringList fields;
    QImage maze;  // null if nothing of it was painted
};

QImage ScreenMaze(const CLabyrinthDlg& dialog) {
    const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
    return QGuiApplication::primaryScreen()->grabWindow(dialog.GetSafeHwnd()->winId()).toImage().copy(area);
}

Seen SeenNow(const CLabyrinthDlg& dialog) {
    return {dialog.History().Count(), SelectedRows(dialog), Fields(dialog), ScreenMaze(dialog)};
}

// The main window noting what the screen shows at each of its display frames.
class FrameWatchDlg : public CLabyrinthDlg {
public:
    std::vector<Seen> frames;

protected:
    bool OnDisplayFrame() override {
        if (!CLabyrinthDlg::OnDisplayFrame()) return false;
        frames.push_back({History().Count(), SelectedRows(*this), Fields(*this), {}});
        m_framePainting = true;
        return true;
    }
    // The frame's paint: what it leaves in the maze area is on the screen.
    void OnPaint(CDC& dc) override {
        CLabyrinthDlg::OnPaint(dc);
        if (std::exchange(m_framePainting, false)) frames.back().maze = ScreenMaze(*this);
    }

private:
    bool m_framePainting = false;
};

// After the run: what the window showed matches trace point count - 1 as
// the look back shows it again, exactly as the window showed it then.
void CompareWithTheLog(const CLabyrinthDlg& dialog, const std::vector<Seen>& seen) {
    for (const Seen& shown : seen) {
        Bar(dialog)->setValue(int(shown.count) - 1);
        const QImage logged = dialog.GetSafeHwnd()->grab().toImage().copy(
            dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1));
        const QString at = QString("at trace point %1").arg(shown.count);
        QVERIFY2(shown.rows == SelectedRows(dialog), qPrintable(at));
        QVERIFY2(shown.fields == Fields(dialog), qPrintable(at + ": " + shown.fields.join(' ')));
        QVERIFY2(shown.maze.isNull() || shown.maze == logged.convertToFormat(shown.maze.format()), qPrintable(at));
    }
}

bool ScreenReadsBack(const CLabyrinthDlg& dialog) {
    return QTest::qWaitForWindowExposed(dialog.GetSafeHwnd()) &&
           !QGuiApplication::primaryScreen()->grabWindow(dialog.GetSafeHwnd()->winId()).isNull();
}

}  // namespace

class LabyrinthRunTest : public QObject {
    Q_OBJECT

private slots:
    void init() { g_nRows = 0; }
    void cleanup() { WorkerThread::JoinAll(); }

    void runGoesFromStartBackToIdle_data() {
        QTest::addColumn<int>("speed");
        QTest::newRow("single steps") << 0;
        QTest::newRow("full speed") << 10;
    }
    void runGoesFromStartBackToIdle() {
        QFETCH(int, speed);
        CorridorWindow corridor;
        CLabyrinthDlg& dialog = corridor.dialog;
        QVERIFY(dialog.Create());
        qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED))->setValue(speed);
        QPushButton* start = Button(dialog, IDC_START);
        QPushButton* step = Button(dialog, IDC_STEP);

        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!start->isEnabled());
        int presses = 0;
        while (speed == 0 && !start->isEnabled() && presses < 1000) {
            QTRY_VERIFY(step->isEnabled() || start->isEnabled());
            if (!step->isEnabled()) break;
            QTest::mouseClick(step, Qt::LeftButton);
            ++presses;
        }
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(speed != 0 || presses > 10);

        QVERIFY(!step->isEnabled());
        QCOMPARE(g_pWorker.load(), nullptr);
        QVERIFY(SelectedRows(dialog).empty());
        QCOMPARE(g_nSelectedRow.load(), -1);
        QCOMPARE(g_nRows.load(), 0);
        QCOMPARE(Fields(dialog), QStringList({"0", "0", "0", "0"}));
        QCOMPARE(Picture(dialog).pixel(CellCentre(dialog, 0, 0)) == kWall, false);
        const QString output = QString::fromStdString(corridor.console.Output());
        QVERIFY2(output.contains("Start (Zeile Spalte): Ziel (Zeile Spalte): "), qPrintable(output));
        QVERIFY2(!output.contains("Keine Loesung"), qPrintable(output));
    }

    // Single steps: each pause shows its trace point before Step is enabled.
    void eachPauseShowsItsTracePoint() {
        CorridorWindow corridor;
        CLabyrinthDlg& dialog = corridor.dialog;
        QVERIFY(dialog.Create());
        QPushButton* step = Button(dialog, IDC_STEP);
        // Presses Step until a pause shows the row with these field values.
        const auto stepTo = [&](int row, const QStringList& fields) {
            const bool reached = StepUntil(
                dialog, [&] { return SelectedRows(dialog) == std::set<int>{row} && Fields(dialog) == fields; }, 100);
            QVERIFY2(reached, qPrintable(QString("no pause at row %1").arg(row)));
        };

        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QTRY_COMPARE(SelectedRows(dialog), std::set<int>{87});

        // The first call of the search: walls drawn, goal marked, the
        // position marker on the start cell.
        stepTo(52, {"1", "1", "1", "3"});
        QImage picture = Picture(dialog);
        QCOMPARE(QColor(picture.pixel(CellCentre(dialog, 0, 0))), QColor(kWall));
        QCOMPARE(QColor(picture.pixel(CellCentre(dialog, 1, 1))), QColor(kBlack));
        QCOMPARE(QColor(picture.pixel(CellCentre(dialog, 1, 3))), QColor(kRed));

        // A click on another row while a row is traced leaves the highlight.
        ClickRow(dialog, 10);
        QCOMPARE(SelectedRows(dialog), std::set<int>{52});

        // The goal reached: the path runs as one line through the centres,
        // across the middle cell from the start marker to the position marker.
        stepTo(57, {"1", "3", "1", "3"});
        picture = Picture(dialog);
        const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
        const int y = CellCentre(dialog, 1, 2).y();
        for (int x = area.left() + 2 * area.width() / 5 - 1; x <= area.left() + 3 * area.width() / 5; ++x)
            QCOMPARE(QColor(picture.pixel(x, y)), QColor(kBlack));
        QCOMPARE(QColor(picture.pixel(CellCentre(dialog, 1, 3))), QColor(kBlack));

        stepTo(104, {"1", "1", "1", "3"});
        QTest::mouseClick(step, Qt::LeftButton);
        QTRY_VERIFY(Button(dialog, IDC_START)->isEnabled());
        QCOMPARE(Fields(dialog), QStringList({"0", "0", "0", "0"}));
        QCOMPARE(QColor(Picture(dialog).pixel(CellCentre(dialog, 0, 0))) == QColor(kWall), false);
        QVERIFY(SelectedRows(dialog).empty());
    }

    // Painting only what changed never leaves a stale pixel: at pauses of a
    // run what the screen shows of the maze is what a full repaint gives.
    void screenEqualsAFullRepaintAtEveryChosenPause() {
        MazeWindow maze(PerfectMaze(31, 31, 3), "1 1\n29 29\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (QGuiApplication::primaryScreen()->grabWindow(window->winId()).isNull())
            QSKIP("this platform does not read back what is on the screen");
        QPushButton* step = Button(dialog, IDC_STEP);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        int presses = 0;
        for (const int pause : {12, 40, 150, 400, 700}) {
            for (; presses < pause; ++presses) {
                QVERIFY(WaitForPause(dialog));
                QTest::mouseClick(step, Qt::LeftButton);
            }
            QVERIFY(WaitForPause(dialog));
            QCoreApplication::processEvents();  // what the window has asked to paint
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
            const QImage repaint = window->grab().toImage();
            QVERIFY2(screen.copy(area) == repaint.copy(area).convertToFormat(screen.format()),
                     qPrintable(QString("stale pixels after %1 steps").arg(pause)));
        }
    }

    // At full speed the screen shows a trace point a frame; the first pause
    // after it shows its own trace point, nothing older, and so does the end.
    void screenCatchesUpWhenFullSpeedEnds() {
        MazeWindow maze(PerfectMaze(31, 31, 3), "1 1\n29 29\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (QGuiApplication::primaryScreen()->grabWindow(window->winId()).isNull())
            QSKIP("this platform does not read back what is on the screen");
        const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry();
        const auto screenShowsTheState = [&] {
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
            return screen.copy(area) == window->grab().toImage().copy(area).convertToFormat(screen.format());
        };
        QSlider* slider = Speed(dialog);
        QPushButton* step = Button(dialog, IDC_STEP);
        slider->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QTRY_VERIFY(g_nRows > 0 && Fields(dialog)[0] != "0");  // searching
        slider->setValue(0);
        // Step, disabled by the press, comes back at a trace point that pauses.
        QTest::mouseClick(step, Qt::LeftButton);
        QTRY_VERIFY(step->isEnabled());
        QVERIFY(screenShowsTheState());
        slider->setValue(10);
        QTest::mouseClick(step, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Button(dialog, IDC_START)->isEnabled(), 60000);
        QTRY_VERIFY(screenShowsTheState());
    }

    // At full speed a stop by a breakpoint or by Pause shows the trace point
    // it stops at, nothing older, before any key is taken; the end shows
    // what the end leaves.
    void fullSpeedStopsShowTheirTracePointAndTheEndItsState() {
        MazeWindowOf<FrameWatchDlg> maze(PerfectMaze(31, 31, 3), "1 1\n29 29\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        if (!ScreenReadsBack(dialog)) QSKIP("this platform does not read back what is on the screen");
        QWidget* window = dialog.GetSafeHwnd();
        g_stopRules.SetBreakpoints({kDeadEndRow});
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        std::vector<Seen> stops;
        QVERIFY(ServeUntil([] { return RunIsHeld(); }, std::chrono::seconds(10)));
        stops.push_back(SeenNow(dialog));
        QCOMPARE(stops.back().rows, std::set<int>{kDeadEndRow});
        g_stopRules.SetBreakpoints({});
        QTest::keyClick(window, Qt::Key_F8);
        QVERIFY(ServeUntil([&] { return dialog.History().Count() > stops.back().count + 300; }, std::chrono::seconds(10)));
        QTest::keyClick(window, Qt::Key_Pause);
        QVERIFY(ServeUntil([] { return RunIsHeld(); }, std::chrono::seconds(10)));
        stops.push_back(SeenNow(dialog));
        QTest::mouseClick(Button(dialog, IDC_STEP), Qt::LeftButton);
        QVERIFY(ServeUntil([&] { return Button(dialog, IDC_START)->isEnabled(); }, std::chrono::seconds(30)));
        const Seen end = SeenNow(dialog);
        QVERIFY(end.rows.empty());
        QCOMPARE(end.fields, QStringList({"0", "0", "0", "0"}));
        QCOMPARE(end.maze, window->grab().toImage().copy(dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1))
                               .convertToFormat(end.maze.format()));
        CompareWithTheLog(dialog, stops);
    }

    // At full speed every display frame shows the newest trace point the
    // run's log holds: its row, its fields and its picture, no stale cell.
    void eachFullSpeedFrameShowsTheNewestTracePoint() {
        MazeWindowOf<FrameWatchDlg> maze(PerfectMaze(99, 97, 1), "1 1\n97 95\n");
        FrameWatchDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        if (!ScreenReadsBack(dialog)) QSKIP("this platform does not read back what is on the screen");
        QVERIFY(RunAtFullSpeed(dialog));
        const std::vector<Seen> frames = dialog.frames;
        const auto painted = std::count_if(frames.begin(), frames.end(), [](const Seen& seen) { return !seen.maze.isNull(); });
        QVERIFY2(painted > 2, qPrintable(QString("%1 frames painted the maze").arg(painted)));
        CompareWithTheLog(dialog, frames);
    }

    // On a Wayland compositor whose requests are logged (under_weston): a
    // run at full speed with a watch field focused sends it what its frames
    // need, nothing for input methods, and outlives a stall of the
    // compositor, which fills the connection meanwhile with what it sends.
    void fullSpeedRunSendsTheCompositorItsFramesAndOutlivesAStall() {
        const QString log = qEnvironmentVariable("LABYRINTH_WESTON_LOG");
        const pid_t compositor = pid_t(qEnvironmentVariableIntValue("LABYRINTH_WESTON_PID"));
        if (QGuiApplication::platformName() != u"wayland" || log.isEmpty() || compositor <= 0)
            QSKIP("needs a Wayland compositor whose requests are logged");
        MazeWindow maze(PerfectMaze(99, 97, 5), "1 1\n97 95\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(QTest::qWaitForWindowExposed(dialog.GetSafeHwnd()));
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        dialog.GetDlgItem(IDC_EDIT_START_Z)->setFocus();
        QVERIFY(ServeUntil([&] { return Fields(dialog)[0] != "0"; }, std::chrono::seconds(10)));  // searching
        const qint64 before = QFileInfo(log).size();
        QElapsedTimer sent;
        sent.start();

        // From a thread of its own: the window may wait for the compositor meanwhile.
        std::atomic<bool> runOutlastedTheStall{false};
        std::thread stall([&] {
            kill(compositor, SIGSTOP);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            runOutlastedTheStall = g_pWorker != nullptr;
            kill(compositor, SIGCONT);
        });
        const bool ended = ServeUntil([&] { return Button(dialog, IDC_START)->isEnabled(); }, std::chrono::seconds(60));
        stall.join();
        QVERIFY(ended);
        QVERIFY2(runOutlastedTheStall, "the run ended before the stall did");
        const qint64 elapsed = sent.elapsed();
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        file.seek(before);
        int textInput = 0;
        int commits = 0;
        for (QByteArray line; !(line = file.readLine()).isEmpty();) {
            if (line.contains(" rq zwp_text_input")) ++textInput;
            if (line.contains(" rq wl_surface@") && line.contains(".commit(")) ++commits;
        }
        QCOMPARE(textInput, 0);
        // At most one picture a display frame, 60 a second, and a few more
        // for the frames the stall held back.
        QVERIFY2(commits > 0 && commits <= elapsed * 60 / 1000 + 10,
                 qPrintable(QString("%1 surface commits in %2 ms").arg(commits).arg(elapsed)));
    }
};

QTEST_MAIN(LabyrinthRunTest)
#include "labyrinth_run_test.moc"
