// Going back through a run in the real window, by key: what the window shows
// at each trace point it goes back to, the keys that step like Step, the
// worker held while the past shows, the finished run and a new one, and the
// size of a long run's history.

#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include <functional>
#include <vector>

#include "control/worker_thread.h"
#include "demo/maze.h"
#include "test_support.h"
#include "run_probe.h"
#include "window_probe.h"

namespace {

void PressStep(const CLabyrinthDlg& dialog) { QTest::mouseClick(Button(dialog, IDC_STEP), Qt::LeftButton); }

// In a run just started, presses Step until it waits at its trace point count.
bool StepToTracePoint(const CLabyrinthDlg& dialog, std::size_t count) {
    for (std::size_t reached = 1;; ++reached) {
        if (!WaitForPauseOrEnd(dialog, reached) || Button(dialog, IDC_START)->isEnabled()) return false;
        if (reached == count) return true;
        PressStep(dialog);
    }
}

// The window made and a run started by Start, waiting at its trace point count.
bool RunWaitsAt(CLabyrinthDlg& dialog, std::size_t count) {
    if (!dialog.Create()) return false;
    QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
    return StepToTracePoint(dialog, count);
}

// The worker goes on to no further trace point, given the time to.
bool StaysAt(const CLabyrinthDlg& dialog, std::size_t count) {
    return !QTest::qWaitFor([&] { return dialog.History().Count() != count; }, 200);
}

}  // namespace

class LookBackTest : public QObject {
    Q_OBJECT

private slots:
    void init() { g_nRows = 0; }
    void cleanup() { WorkerThread::JoinAll(); }

    // Each trace point of a whole run, gone back to after the run, shows as
    // it did live; forward again, and past the end the idle window returns.
    void everyTracePointShowsAgainAsItWasLive() {
        MazeWindow maze(PerfectMaze(9, 9, 2), "7 7\n1 1\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        const std::vector<Shown> live = PausesOfARun(dialog, [&] { PressStep(dialog); });
        QVERIFY(Button(dialog, IDC_START)->isEnabled());
        QVERIFY(live.size() > 50);
        QCOMPARE(dialog.History().Count(), live.size());
        const Shown idle = ShownNow(dialog);
        const int idleScroll = ListingScroll(dialog);
        QVERIFY(!ShowsThePast(dialog));

        for (std::size_t i = live.size(); i-- > 0;) {
            Back(dialog);
            QVERIFY2(ShownNow(dialog) == live[i],
                     qPrintable(QString("back at %1: %2, live %3").arg(i).arg(Describe(ShownNow(dialog)),
                                                                             Describe(live[i]))));
            QVERIFY(ShowsThePast(dialog));
        }
        Back(dialog);  // nothing before the first
        QVERIFY(ShownNow(dialog) == live[0]);
        QCOMPARE(Note(dialog)->text(), QString("Rückblick: Schritt 1 von %1").arg(live.size()));
        for (std::size_t i = 1; i < live.size(); ++i) {
            Forward(dialog);
            QVERIFY2(ShownNow(dialog) == live[i], qPrintable(QString("forward at %1").arg(i)));
        }
        QVERIFY(Button(dialog, IDC_STEP)->isEnabled());
        Forward(dialog);
        QVERIFY(ShownNow(dialog) == idle);
        QCOMPARE(ListingScroll(dialog), idleScroll);
        QVERIFY(!ShowsThePast(dialog));
        QVERIFY(!Button(dialog, IDC_STEP)->isEnabled());
        QVERIFY(Button(dialog, IDC_START)->isEnabled());
        QCOMPARE(g_pWorker.load(), nullptr);
    }

    // With the focus anywhere, the key goes through the run as Step does.
    void keysStepLikeStep_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focus");
        QTest::newRow("F10 on a field") << int(Qt::Key_F10) << IDC_EDIT_START_Z;
        QTest::newRow("F10 on Step") << int(Qt::Key_F10) << IDC_STEP;
        QTest::newRow("F10 on the slider") << int(Qt::Key_F10) << IDC_SPEED;
        QTest::newRow("F10 on the listing") << int(Qt::Key_F10) << IDC_SOURCE_LIST;
        QTest::newRow("Page Down on a field") << int(Qt::Key_PageDown) << IDC_EDIT_ZIEL_S;
        QTest::newRow("Page Down on Step") << int(Qt::Key_PageDown) << IDC_STEP;
        QTest::newRow("Right on a field") << int(Qt::Key_Right) << IDC_EDIT_START_S;
    }
    void keysStepLikeStep() {
        QFETCH(int, key);
        QFETCH(int, focus);
        MazeWindow maze(kCorridor, "1 1 1 3\n1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        const std::vector<Shown> byStep = PausesOfARun(dialog, [&] { PressStep(dialog); });
        QVERIFY(byStep.size() > 10);
        QWidget* target = dialog.GetDlgItem(focus);
        const std::vector<Shown> byKey = PausesOfARun(dialog, [&] {
            target->setFocus();
            QTest::keyClick(target, Qt::Key(key));
        });
        QCOMPARE(byKey.size(), byStep.size());
        for (std::size_t i = 0; i < byKey.size(); ++i)
            QVERIFY2(byKey[i] == byStep[i], qPrintable(QString("pause %1: %2").arg(i).arg(Describe(byKey[i]))));
    }

    void startAndStepNameTheirKeys() {
        MazeWindow maze(kCorridor, "");
        QVERIFY(maze.dialog.Create());
        QVERIFY(Button(maze.dialog, IDC_START)->toolTip().contains("F5"));
        QVERIFY(Button(maze.dialog, IDC_STEP)->toolTip().contains("Umschalt+F10"));
    }

    // Page keys keep their meaning where they have one; F5 starts.
    void pagingKeysStayTheSlidersAndTheListings() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QTest::keyClick(dialog.GetDlgItem(IDC_EDIT_START_Z), Qt::Key_F5);
        QVERIFY(StepToTracePoint(dialog, 3));
        const Shown third = ShownNow(dialog);
        Speed(dialog)->setFocus();
        QTest::keyClick(Speed(dialog), Qt::Key_PageUp);
        QCOMPARE(Speed(dialog)->value(), Speed(dialog)->pageStep());
        QTest::keyClick(Speed(dialog), Qt::Key_Left);
        QTest::keyClick(Speed(dialog), Qt::Key_Left);
        QCOMPARE(Speed(dialog)->value(), 0);
        Listing(dialog)->setFocus();
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left})
            QTest::keyClick(Listing(dialog), key);
        QVERIFY(!ShowsThePast(dialog));
        QCOMPARE(dialog.History().Count(), std::size_t(3));
        QVERIFY(ShownNow(dialog) == third);
        QVERIFY(Button(dialog, IDC_STEP)->isEnabled());
    }

    void backAtTheFirstTracePointDoesNothing() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(RunWaitsAt(dialog, 1));
        const Shown first = ShownNow(dialog);
        Back(dialog);
        QTest::keyClick(dialog.GetDlgItem(IDC_EDIT_ZIEL_Z), Qt::Key_PageUp);
        QVERIFY(!ShowsThePast(dialog));
        QVERIFY(ShownNow(dialog) == first);
        QCOMPARE(dialog.History().Count(), std::size_t(1));
    }

    // Back and forward leave the worker where it waits; the press after the
    // live trace point releases it, once.
    void forwardPastTheLivePointReleasesTheWorkerOnce() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(RunWaitsAt(dialog, 10));
        const Shown tenth = ShownNow(dialog);
        const int liveScroll = ListingScroll(dialog);
        const QColor liveHighlight = Listing(dialog)->palette().color(QPalette::Highlight);
        for (int i = 0; i < 9; ++i) Back(dialog);
        QCOMPARE(Note(dialog)->text(), QString("Rückblick: Schritt 1 von 10"));
        QVERIFY(!Note(dialog)->geometry().intersects(dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry()));
        QVERIFY(Listing(dialog)->palette().color(QPalette::Highlight) != liveHighlight);
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(!Button(dialog, IDC_START)->isEnabled());
        Speed(dialog)->setValue(0);

        for (int i = 0; i < 9; ++i) Forward(dialog);
        QVERIFY(StaysAt(dialog, 10));
        QVERIFY(!ShowsThePast(dialog));
        QVERIFY(ShownNow(dialog) == tenth);
        QCOMPARE(ListingScroll(dialog), liveScroll);
        QCOMPARE(Listing(dialog)->palette().color(QPalette::Highlight), liveHighlight);
        Forward(dialog);
        QVERIFY(WaitForPauseOrEnd(dialog, 11));
        QVERIFY(StaysAt(dialog, 11));
        QVERIFY(Button(dialog, IDC_STEP)->isEnabled());
    }

    // After the file is read the grid holds the maze, but no trace point has
    // refreshed the picture yet: live and looked back at, the area is empty.
    void gridChangedWithoutARefreshShowsAsTheScreenShowedIt() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(RunWaitsAt(dialog, 4));
        QCOMPARE(SelectedRows(dialog), std::set<int>{31});
        QVERIFY(g_nRows > 0);
        const Shown afterReading = ShownNow(dialog);
        const auto walls = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == QColor(64, 128, 200);
            return count;
        };
        QCOMPARE(walls(afterReading.maze), 0);
        PressStep(dialog);
        QVERIFY(WaitForPauseOrEnd(dialog, 5));
        QVERIFY(walls(ShownNow(dialog).maze) > 0);
        Back(dialog);
        QVERIFY(ShowsThePast(dialog));
        QVERIFY(ShownNow(dialog) == afterReading);
    }

    // After a run at full speed its last trace point opens; Start drops it.
    void startDropsTheFinishedRunsHistory() {
        MazeWindow maze(kCorridor, "1 1 1 3\n1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QTRY_VERIFY(Button(dialog, IDC_START)->isEnabled());
        const std::size_t count = dialog.History().Count();
        QVERIFY(count > 10);
        Back(dialog);
        QCOMPARE(SelectedRows(dialog), std::set<int>{104});
        QCOMPARE(Note(dialog)->text(), QString("Rückblick: Schritt %1 von %1").arg(count));
        Back(dialog);

        Speed(dialog)->setValue(0);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(!ShowsThePast(dialog));
        QVERIFY(QTest::qWaitFor([&] { return dialog.History().Count() == 1; }));
        QCOMPARE(SelectedRows(dialog), std::set<int>{87});
        Back(dialog);
        QVERIFY(!ShowsThePast(dialog));
    }

    // A long run's history keeps changes, not grids: a 99 x 97 maze's whole
    // run in a few megabytes.
    void historyOfALargeRunFitsInAFewMegabytes() {
        MazeWindow maze(PerfectMaze(99, 97, 7), "1 1\n97 95\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(ServeUntil([&] { return Button(dialog, IDC_START)->isEnabled(); }, std::chrono::seconds(240)));
        const RunLog& history = dialog.History();
        QVERIFY2(history.Count() > 10000, qPrintable(QString::number(history.Count())));
        QCOMPARE(history.Dropped(), std::size_t(0));
        QVERIFY2(history.ByteCount() < 4u << 20, qPrintable(QString::number(history.ByteCount())));
    }
};

QTEST_MAIN(LookBackTest)
#include "look_back_test.moc"
