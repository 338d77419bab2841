// The call view in the real window: F2 and the system menu's entry, closed
// at the first start and remembered, the calls at the trace point the window
// shows, live and in the look back, a selected call marked in the maze and
// the listing, and F6 and F7 landing where they should, live and looking back.

#include <QAbstractScrollArea>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <cstdlib>

#include "control/worker_thread.h"
#include "demo/maze.h"
#include "platform/profile.h"
#include "window_probe.h"

namespace {

// The corridor's run from 1 1 to 1 3, by index in the log:
//   0-7   87 91 6 31 92 33 50 100, depth 0
//   8, 9  52 (1,1), 80            depth 1
//   10,11 52 (1,2), 80            depth 2
//   12,13 52 (1,3), 57            depth 3
//   14    81 (1,2)                depth 2
//   15    81 (1,1)                depth 1
//   16-19 101 33 50 104           depth 0

QString Headline() { return CallViewWindow()->findChild<QLabel*>()->text(); }

QAbstractScrollArea* Rows() { return CallViewWindow()->findChild<QAbstractScrollArea*>(); }

// A click on the view's row, 0 the current call; the headings come first.
void ClickCall(int row) {
    const int height = Rows()->fontMetrics().height() + 4;
    QTest::mouseClick(Rows()->viewport(), Qt::LeftButton, {}, QPoint(20, height * (row + 1) + height / 2));
}

int Shown(const CLabyrinthDlg& dialog) { return int(dialog.History().Count()) - 1; }

// The run waits at trace point index of the log.
bool HeldAt(const CLabyrinthDlg& dialog, int index) {
    return ServeUntil([&] { return RunIsHeld() && Shown(dialog) == index; }, std::chrono::seconds(10));
}

void Key(const CLabyrinthDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(dialog.GetSafeHwnd(), key, modifiers);
}

int CountOf(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == color;
    return count;
}

QImage MazeImage(const CLabyrinthDlg& dialog) {
    const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry();
    return dialog.GetSafeHwnd()->grab().toImage().copy(area);
}

const QColor kMark(kSelectedCallColor.r, kSelectedCallColor.g, kSelectedCallColor.b);

}  // namespace

Q_DECLARE_METATYPE(Rect)
Q_DECLARE_METATYPE(std::optional<Rect>)

class CallViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() {
        g_nRows = 0;
        PrivateSettings::Clear();
    }
    void cleanup() { WorkerThread::JoinAll(); }

    // Closed at the first start; F2 and the menu entry show and hide it, and
    // the next start opens it as the last one left it.
    void f2AndTheMenuShowItAndTheNextStartRemembers() {
        {
            MazeWindow maze(kCorridor, "");
            QVERIFY(maze.dialog.Create());
            QVERIFY(CallViewWindow());
            QVERIFY(!CallViewShown());
            Key(maze.dialog, Qt::Key_F2);
            QVERIFY(CallViewShown());
            QCOMPARE(CallViewWindow()->windowTitle(), QString("Labyrinth - Aufrufe"));
            QCOMPARE(Headline(), QString());  // between runs
            Key(maze.dialog, Qt::Key_F2);
            QVERIFY(!CallViewShown());
            QMenu* menu = maze.dialog.GetSystemMenu()->GetSafeHmenu();
            QAction* entry = nullptr;
            for (QAction* action : menu->actions())
                if (action->text().startsWith("&Aufrufe")) entry = action;
            QVERIFY(entry);
            QVERIFY(menu->actions().indexOf(entry) < menu->actions().size() - 2);  // before the about entry
            entry->trigger();
            QVERIFY(CallViewShown());
        }
        QVERIFY(!CallViewWindow());  // it went with the main window
        MazeWindow again(kCorridor, "");
        QVERIFY(again.dialog.Create());
        QVERIFY(CallViewShown());
        CallViewWindow()->close();  // its close box hides it and ends nothing
        QVERIFY(!CallViewShown());
        QVERIFY(again.dialog.GetSafeHwnd()->isVisible());
        QCOMPARE(GetProfileInt("CallView", "Open", -1), 0);
    }

    // F11 in the call view's own window works as in the main window; in
    // presenter mode the view is a pane of the main window, in its font.
    void f11InTheViewAndAPaneInPresenterMode() {
        MazeWindow maze(kCorridor, "");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        Key(dialog, Qt::Key_F2);
        QVERIFY(CallViewWindow()->isWindow());
        Rows()->setFocus();
        QTest::keyClick(Rows(), Qt::Key_F11);
        QVERIFY(dialog.GetSafeHwnd()->isFullScreen());
        QVERIFY(CallViewShown());
        QCOMPARE(CallViewWindow()->parentWidget(), dialog.GetSafeHwnd());
        QVERIFY(!CallViewWindow()->isWindow());
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Rows()->font().pointSizeF(), dialog.GetSafeHwnd()->font().pointSizeF());
        QTest::keyClick(Rows(), Qt::Key_F11);
        QVERIFY(!dialog.GetSafeHwnd()->isFullScreen());
        QVERIFY(CallViewShown() && CallViewWindow()->isWindow());
    }

    // Right of the main window at 10, 10, 700 x 500 outside, clear of the
    // console window wherever that stands, and on the screen.
    void itOpensBesideTheMainWindowClearOfTheConsole_data() {
        QTest::addColumn<Rect>("screen");
        QTest::addColumn<std::optional<Rect>>("console");
        QTest::addColumn<Rect>("place");
        QTest::newRow("1024 x 768, the console below") << Rect{0, 0, 1024, 768} << std::optional<Rect>{{10, 520, 710, 758}}
                                                        << Rect{720, 10, 1014, 510};
        QTest::newRow("1024 x 768, no console") << Rect{0, 0, 1024, 768} << std::optional<Rect>{}
                                                << Rect{720, 10, 1014, 510};
        QTest::newRow("1920 x 1080, the console beside") << Rect{0, 0, 1920, 1080}
                                                          << std::optional<Rect>{{720, 10, 1360, 410}}
                                                          << Rect{1370, 10, 1670, 510};
        QTest::newRow("1280 x 1024, the console beside up to the edge")
            << Rect{0, 0, 1280, 1024} << std::optional<Rect>{{720, 10, 1270, 410}} << Rect{720, 420, 1020, 920};
        QTest::newRow("800 x 600: no room beside, at the right edge") << Rect{0, 0, 800, 600} << std::optional<Rect>{}
                                                                      << Rect{490, 10, 790, 510};
    }
    void itOpensBesideTheMainWindowClearOfTheConsole() {
        QFETCH(Rect, screen);
        QFETCH(std::optional<Rect>, console);
        QFETCH(Rect, place);
        const Rect found = CallViewPlace({10, 10, 710, 510}, screen, console);
        QCOMPARE(QRect(found.left, found.top, found.right - found.left, found.bottom - found.top),
                 QRect(place.left, place.top, place.right - place.left, place.bottom - place.top));
    }

    // Live and looking back the view shows the calls at the trace point the
    // window shows; a selected call is marked in the maze and its row in the
    // listing, Escape in the view takes both away, and the run stays put.
    void itFollowsTheWindowAndMarksTheSelectedCall() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        Key(dialog, Qt::Key_F2);
        Key(dialog, Qt::Key_F5);
        QVERIFY(StepUntil(dialog, [&] { return Shown(dialog) == 13; }, 20));
        QTRY_COMPARE(Headline(), QString("Tiefe 3"));
        QCOMPARE(dialog.Calls().Depth(), 3);
        QCOMPARE(CountOf(MazeImage(dialog), kMark), 0);

        ClickCall(2);  // the first call, at (1,1), waiting at row 80
        const ActiveCall* selected = dialog.Calls().Selected();
        QVERIFY(selected);
        QCOMPARE(selected->parameters[1], 1);
        QCOMPARE(selected->row, 80);
        QTRY_VERIFY(CountOf(MazeImage(dialog), kMark) > 0);
        const QTreeWidgetItem* row80 = Listing(dialog)->topLevelItem(80);
        QCOMPARE(row80->background(0).color(), kMark);  // as in the maze, far from the look back's
        QVERIFY(std::abs(kMark.hue() - QColor(kPastColor.r, kPastColor.g, kPastColor.b).hue()) > 90);
        QCOMPARE(Shown(dialog), 13);
        QVERIFY(RunIsHeld());

        QTest::keyClick(Rows(), Qt::Key_Escape);
        QVERIFY(!dialog.Calls().Selected());
        QTRY_COMPARE(CountOf(MazeImage(dialog), kMark), 0);
        QCOMPARE(row80->background(0).style(), Qt::NoBrush);
        QVERIFY(dialog.GetSafeHwnd()->isVisible());  // Escape in the view closes nothing

        ClickCall(2);  // closing the view takes the mark and the row's colour with it
        QTRY_VERIFY(CountOf(MazeImage(dialog), kMark) > 0);
        Key(dialog, Qt::Key_F2);
        QVERIFY(!dialog.Calls().Selected());
        QTRY_COMPARE(CountOf(MazeImage(dialog), kMark), 0);
        QCOMPARE(row80->background(0).style(), Qt::NoBrush);
        Key(dialog, Qt::Key_F2);

        Key(dialog, Qt::Key_F10, Qt::ShiftModifier);  // back to 12, then 11
        Key(dialog, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(Headline(), QString("Tiefe 2"));
        ClickCall(0);
        QCOMPARE(dialog.Calls().Selected()->parameters[1], 2);
        Key(dialog, Qt::Key_F10);  // moving on takes the selection away
        QVERIFY(!dialog.Calls().Selected());
        QCOMPARE(Headline(), QString("Tiefe 3"));
        Key(dialog, Qt::Key_F10);
        Key(dialog, Qt::Key_F10);  // live again, on to 14
        QVERIFY(HeldAt(dialog, 14));
        QTRY_COMPARE(Headline(), QString("Tiefe 2"));

        Speed(dialog)->setValue(10);
        Key(dialog, Qt::Key_F10);
        QVERIFY(ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10)));
        QTRY_COMPARE(Headline(), QString());  // empty between runs
        QCOMPARE(dialog.Calls().Depth(), 0);
    }

    // F6 and F7 from a held run go on to the right trace point, and in the
    // look back move the same way through the recorded run.
    void stepOverAndOutLandWhereTheyShould() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        Key(dialog, Qt::Key_F5);
        QVERIFY(StepUntil(dialog, [&] { return Shown(dialog) == 9; }, 20));
        Key(dialog, Qt::Key_F6);  // over the calls 80 makes, to 81 at depth 1
        QVERIFY(HeldAt(dialog, 15));
        QCOMPARE(g_nSelectedRow.load(), 81);
        Key(dialog, Qt::Key_F7);  // out of the first call: 101, depth 0
        QVERIFY(HeldAt(dialog, 16));
        QCOMPARE(g_nSelectedRow.load(), 101);
        Key(dialog, Qt::Key_F6);  // at depth 0 a Step
        QVERIFY(HeldAt(dialog, 17));

        for (int i = 0; i < 7; ++i) Key(dialog, Qt::Key_F10, Qt::ShiftModifier);  // to 10, depth 2
        QCOMPARE(dialog.Calls().Depth(), 2);
        const struct {
            Qt::Key key;
            int depth;  // at the trace point it lands on
            const char* fields;
        } moves[] = {{Qt::Key_F6, 2, "1 2 1 3"},  // 11: 80 of the second call
                     {Qt::Key_F7, 1, "1 1 1 3"},  // 15: 81 of the first
                     {Qt::Key_F7, 0, "1 1 1 3"},  // 16: 101
                     {Qt::Key_F6, 0, "1 1 1 3"}};  // the live 17: a Step
        for (const auto& move : moves) {
            Key(dialog, move.key);
            QCOMPARE(dialog.Calls().Depth(), move.depth);
            QCOMPARE(Fields(dialog).join(' '), QString(move.fields));
        }
        QVERIFY(RunIsHeld());
        QCOMPARE(Shown(dialog), 17);  // the run has not moved
        for (int i = 0; i < 3; ++i) Key(dialog, Qt::Key_F10, Qt::ShiftModifier);  // to 14
        QCOMPARE(g_nSelectedRow.load(), 33);  // the live highlight stays
        Key(dialog, Qt::Key_F7);
        QCOMPARE(SelectedRows(dialog), std::set<int>{81});  // 15
    }

    // With no run and no look back F6 and F7 do nothing.
    void stepByCallsWithoutARunDoesNothing() {
        MazeWindow maze(kCorridor, "");
        QVERIFY(maze.dialog.Create());
        const QImage idle = MazeImage(maze.dialog);
        Key(maze.dialog, Qt::Key_F6);
        Key(maze.dialog, Qt::Key_F7);
        QCOMPARE(MazeImage(maze.dialog), idle);
        QVERIFY(SelectedRows(maze.dialog).empty());
        QVERIFY(Button(maze.dialog, IDC_START)->isEnabled());
        QVERIFY(!RunInProgress());
    }

    // At full speed the view refreshes once a frame, while a paint of its
    // own (an uncovered window) may come between: it paints no call that
    // has ended since (a paint past the calls is what the sanitizer sees).
    void paintsBetweenItsRefreshesShowOnlyActiveCalls() {
        MazeWindow maze(PerfectMaze(15, 15, 3), "1 1\n13 13\n");
        QVERIFY(maze.dialog.Create());
        Key(maze.dialog, Qt::Key_F2);
        QVERIFY(CallViewShown());
        Speed(maze.dialog)->setValue(10);
        QTest::mouseClick(Button(maze.dialog, IDC_START), Qt::LeftButton);
        int paints = 0;
        QVERIFY(ServeUntil(
            [&] {
                Rows()->viewport()->repaint();
                ++paints;
                return g_pWorker == nullptr;
            },
            std::chrono::seconds(60)));
        QVERIFY(paints > 1);
        QTRY_COMPARE(Headline(), QString());  // by the next frame
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(CallViewTest)
#include "call_view_test.moc"
