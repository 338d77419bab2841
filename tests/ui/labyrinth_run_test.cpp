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

#include <atomic>
#include <thread>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "demo/maze.h"
#include "test_support.h"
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
