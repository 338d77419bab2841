// Moving through a run in the real window and stopping it: Home, End, a step
// by number, the position bar and a row's next and previous trace point, each
// checked against what the window showed live; breakpoints at any speed,
// continue and Pause; breakpoints kept between starts.

#include <QFile>
#include <QInputDialog>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "demo/maze.h"
#include "platform/language.h"
#include "run_probe.h"
#include "trace/stop_rules.h"
#include "window_probe.h"

namespace {

QString PositionText(const CLabyrinthDlg& dialog) {
    const QLabel* label = LabelStarting(dialog, "Schritt");
    return label && label->isVisible() ? label->text() : QString();
}

// Ctrl+G, answered with the step given once the dialog asks.
void GoToStep(const CLabyrinthDlg& dialog, int step) {
    QTimer::singleShot(0, [step] {
        auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!ask) return;
        ask->setIntValue(step);
        ask->accept();
    });
    QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_G, Qt::ControlModifier);
}

// The live trace points on a listing row.
std::vector<std::size_t> OnRow(const std::vector<Shown>& live, int row) {
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < live.size(); ++i)
        if (live[i].rows == std::set<int>{row}) found.push_back(i);
    return found;
}

bool Held() { return RunIsHeld(); }

}  // namespace

class RunMovesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() {
        PrivateSettings::Clear();
        g_stopRules.SetBreakpoints({});
        g_nRows = 0;
    }
    void cleanup() {
        g_stopRules.SetBreakpoints({});
        WorkerThread::JoinAll();
    }

    // After a run and at a pause in one: each move lands on a trace point
    // exactly as the window showed it live, and the bar and its text follow.
    void movesShowTheTracePointAsItWasLive() {
        MazeWindow maze(PerfectMaze(9, 9, 2), "7 7\n1 1\n1 1\n7 7\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        const std::vector<Shown> live = PausesOfARun(dialog, [&] { Forward(dialog); });
        const std::size_t last = live.size() - 1;
        const std::vector<std::size_t> calls = OnRow(live, 52);
        QVERIFY(calls.size() > 3);
        struct Move {
            const char* name;
            std::function<void()> press;
            std::size_t expected;
        } moves[] = {
            {"Home", [&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Home); }, 0},
            {"End after the run", [&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_End); }, last},
            {"Ctrl+G", [&] { GoToStep(dialog, 30); }, 29},
            {"Ctrl+G to the last", [&] { GoToStep(dialog, int(live.size())); }, last},
            {"the bar", [&] { Bar(dialog)->setValue(17); }, 17},
            {"the row's next from the first", [&] {
                 QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Home);
                 FocusRow(dialog, 52);
                 QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9, Qt::ControlModifier);
             }, calls[0]},
            {"and the next", [&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9, Qt::ControlModifier); },
             calls[1]},
            {"the row's previous from the last", [&] {
                 QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_End);
                 QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
             }, calls.back()},
        };
        for (const Move& move : moves) {
            move.press();
            QVERIFY2(ShownNow(dialog) == live[move.expected],
                     qPrintable(QString("%1: %2").arg(move.name, Describe(ShownNow(dialog)))));
            QCOMPARE(PositionText(dialog), QString("Schritt %1 von %2").arg(move.expected + 1).arg(live.size()));
            QCOMPARE(Bar(dialog)->value(), int(move.expected));
            QVERIFY(ShowsThePast(dialog));
        }
        Forward(dialog);  // F10 goes on from the trace point shown
        QVERIFY(ShownNow(dialog) == live[calls.back() + 1]);

        // In a run waiting at its tenth trace point, End is the live one.
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        for (int i = 1; i < 10; ++i) {
            QVERIFY(WaitForPauseOrEnd(dialog, std::size_t(i)));
            Forward(dialog);
        }
        QVERIFY(WaitForPauseOrEnd(dialog, 10));
        const Shown tenth = ShownNow(dialog);
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Home);
        QVERIFY(ShowsThePast(dialog));
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_End);
        QVERIFY(!ShowsThePast(dialog));
        QVERIFY(ShownNow(dialog) == tenth);
        QCOMPARE(PositionText(dialog), QString("Schritt 10 von 10"));
    }

    // Ctrl+G asks in German, and its title has room beside a title bar's
    // icon and three buttons: as openbox draws them, about eight lines of
    // the bold title font wide.
    void goToStepAsksInGermanUnderItsWholeTitle() {
        SwitchLanguage("de");  // as the program starts in a German desktop
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(WaitForPauseOrEnd(dialog, 1));
        QStringList buttons;
        int room = 0;
        QTimer::singleShot(0, [&] {
            auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!ask) return;
            for (const QPushButton* button : ask->findChildren<QPushButton*>()) buttons << button->text();
            QFont bold = ask->font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            room = ask->width() - metrics.horizontalAdvance(ask->windowTitle()) - 8 * metrics.height();
            ask->reject();
        });
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_G, Qt::ControlModifier);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Abbrechen", "OK"}));
        QVERIFY2(room >= 0, qPrintable(QString("%1 px short").arg(-room)));
    }

    // Where nothing can be reached the keys do nothing and the run stays.
    void movesWithNothingToReachDoNothing() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) QTest::keyClick(dialog.GetSafeHwnd(), key);
        GoToStep(dialog, 1);
        QVERIFY(!ShowsThePast(dialog));
        QVERIFY(!Bar(dialog)->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        Speed(dialog)->setValue(3);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(ServeUntil([&] { return dialog.History().Count() > 12; }, std::chrono::seconds(10)));
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Home);  // a run going by itself does not hold still
        QVERIFY(!ShowsThePast(dialog));
        FocusRow(dialog, 3);  // a row no trace point reaches
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9, Qt::ControlModifier);
        QVERIFY(!ShowsThePast(dialog));
    }

    // A breakpoint set by F9 on the focused row stops a run at speeds 1, 5
    // and 10 at that row's first trace point, as speed 0 pauses, and says so.
    void breakpointStopsARunAtAnySpeed_data() {
        QTest::addColumn<int>("speed");
        QTest::newRow("1") << 1;
        QTest::newRow("5") << 5;
        QTest::newRow("10") << 10;
    }
    void breakpointStopsARunAtAnySpeed() {
        QFETCH(int, speed);
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        FocusRow(dialog, 80);
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9);
        QVERIFY(Listing(dialog)->topLevelItem(80)->background(0).style() != Qt::NoBrush);
        Speed(dialog)->setValue(speed);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(ServeUntil(Held, std::chrono::seconds(10)));
        QCOMPARE(SelectedRows(dialog), std::set<int>{80});
        QCOMPARE(Fields(dialog), (QStringList{"1", "1", "1", "3"}));
        QVERIFY(Button(dialog, IDC_STEP)->isEnabled());
        QVERIFY(LabelStarting(dialog, "Haltepunkt in Zeile 81")->isVisible());
        QCOMPARE(Speed(dialog)->value(), speed);
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9);  // cleared: the run goes to its end
        QVERIFY(Listing(dialog)->topLevelItem(80)->background(0).style() == Qt::NoBrush);
        Forward(dialog);
        QVERIFY(!LabelStarting(dialog, "Haltepunkt")->isVisible());
        QVERIFY(ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(20)));
    }

    // F9 on the test downwards, which no trace point reaches, sets the
    // breakpoint on the call that follows and says so, and the run stops
    // there; on return 0; no later row of weg is reached, and F9 says why it
    // sets none. Only the breakpoint that holds is remembered.
    void breakpointOffATracedRowMovesOnOrIsRefused() {
        MazeWindow maze("###\n# #\n# #\n###\n", "1 1 2 1\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QTreeWidget* listing = Listing(dialog);
        FocusRow(dialog, 65);
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9);
        QLabel* moved = LabelSaying(dialog, "Haltepunkt in Zeile 69 gesetzt, Zeile 66 hat keinen Schritt");
        QVERIFY(moved && moved->isVisible());
        QVERIFY(listing->topLevelItem(68)->background(0).style() != Qt::NoBrush);
        QVERIFY(listing->topLevelItem(65)->background(0).style() == Qt::NoBrush);
        QCOMPARE(PrivateSettings::Open().value("Listing/Breakpoints").toString(), QString("69"));

        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(ServeUntil(Held, std::chrono::seconds(10)));
        QCOMPARE(SelectedRows(dialog), std::set<int>{68});
        QVERIFY(LabelSaying(dialog, "Haltepunkt in Zeile 69")->isVisible());
        QVERIFY(!moved->isVisible());

        FocusRow(dialog, 84);
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9);
        QLabel* refused = LabelSaying(dialog, "Kein Haltepunkt, ab Zeile 85 hat die Funktion keinen Schritt");
        QVERIFY(refused && refused->isVisible());
        QCOMPARE(OverlappingTexts(dialog), QStringList());
        QCOMPARE(g_stopRules.Breakpoints(), std::set<int>{68});
        for (const int row : {84, 85}) QVERIFY(listing->topLevelItem(row)->background(0).style() == Qt::NoBrush);
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F8);
        QVERIFY(ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10)));
        QVERIFY(!refused->isVisible());

        const struct {
            int row;
            const char* note;
        } idle[] = {{65, "Haltepunkt in Zeile 69 gel\u00f6scht, Zeile 66 hat keinen Schritt"},
                    {3, "Kein Haltepunkt, Zeile 4 steht in keiner Funktion"}};
        for (const auto& [row, text] : idle) {
            FocusRow(dialog, row);
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9);
            QLabel* note = LabelSaying(dialog, QString::fromUtf8(text));
            QVERIFY2(note && note->isVisible(), text);
            QCOMPARE(OverlappingTexts(dialog), QStringList());
        }
        QVERIFY(g_stopRules.Breakpoints().empty());
        QCOMPARE(PrivateSettings::Open().value("Listing/Breakpoints").toString(), QString());
    }

    // F8 goes on at full speed to the next breakpoint and then to the end;
    // Pause holds a run going by itself, and F10 lets it go on.
    void continueAndPause() {
        MazeWindow maze(kCorridor, "1 1 1 3\n1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(WaitForPauseOrEnd(dialog, 1));
        QTreeWidget* listing = Listing(dialog);
        listing->scrollToItem(listing->topLevelItem(57));
        const QRect row = listing->visualItemRect(listing->topLevelItem(57));
        // A double click as the window system delivers it: a press, then the double click.
        QTest::mouseClick(listing->viewport(), Qt::LeftButton, {}, QPoint(20, row.center().y()));
        QTest::mouseDClick(listing->viewport(), Qt::LeftButton, {}, QPoint(20, row.center().y()));
        QVERIFY(g_stopRules.HasBreakpoint(57));
        Back(dialog);  // F8 from a look back ends it and goes on
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F8);
        QVERIFY(ServeUntil(Held, std::chrono::seconds(10)));
        QCOMPARE(SelectedRows(dialog), std::set<int>{57});
        QVERIFY(!ShowsThePast(dialog));
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F8);
        QVERIFY(ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10)));

        g_stopRules.SetBreakpoints({});
        Speed(dialog)->setValue(2);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(ServeUntil([&] { return dialog.History().Count() >= 3; }, std::chrono::seconds(10)));
        Speed(dialog)->setFocus();
        QTest::keyClick(Speed(dialog), Qt::Key_Pause);
        QVERIFY(ServeUntil(Held, std::chrono::seconds(10)));
        const std::size_t held = dialog.History().Count();
        QVERIFY(LabelStarting(dialog, "Angehalten in Zeile")->isVisible());
        QVERIFY(!QTest::qWaitFor([&] { return dialog.History().Count() != held; }, 600));
        QTest::keyClick(Speed(dialog), Qt::Key_F10);
        QVERIFY(ServeUntil([&] { return dialog.History().Count() > held + 1; }, std::chrono::seconds(10)));
        QVERIFY(!Held());
    }

    // The bar and its text stand in the strip the layout leaves free below
    // the watch area: inside the window, clear of every control, down to
    // the smallest size the window takes.
    void positionBarFitsBesideTheControls() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10)));
        QWidget* window = dialog.GetSafeHwnd();
        const int controls[] = {IDC_SOURCE_LIST, IDC_STEP, IDC_SPEED, IDC_START, IDC_MAZE_FRAME, IDC_WATCH_FRAME};
        for (const QSize size : {QSize(684, 461), QSize(584, 361), QSize(1200, 900)}) {
            window->resize(size);
            const QLabel* text = LabelStarting(dialog, "Ende, ");
            QVERIFY(text && text->isVisible() && Bar(dialog)->isVisible());
            for (const QWidget* part : {static_cast<const QWidget*>(Bar(dialog)), static_cast<const QWidget*>(text)}) {
                QVERIFY(window->rect().contains(part->geometry()));
                QVERIFY(part->width() > 60);
                for (const int id : controls)
                    QVERIFY2(!part->geometry().intersects(dialog.GetDlgItem(id)->geometry()),
                             qPrintable(QString("control %1 at %2 x %3").arg(id).arg(size.width()).arg(size.height())));
            }
            QVERIFY(!Bar(dialog)->geometry().intersects(text->geometry()));
            // The longest text the largest run gives fits on its line.
            for (const char* longest : {"Ende, 1000000 Schritte", "Schritt 1000000 von 1000000"})
                QVERIFY2(text->fontMetrics().horizontalAdvance(longest) <= text->width(),
                         qPrintable(QString("%1 at %2 px").arg(longest).arg(text->width())));
        }
    }

    // Kept for the next start; what does not name a listing row, or names one
    // a breakpoint cannot hold on, is dropped without a word, and the file
    // stays as it was until a breakpoint changes.
    void breakpointsAreKeptAndDamagedOnesDropped() {
        PrivateSettings::Open().setValue("Listing/Breakpoints", "53 x 0 106 -4 81 66 85");
        PrivateSettings::Open().sync();
        QFile file(m_settings.FilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        {
            CLabyrinthDlg dialog;
            QVERIFY(dialog.Create());
            QCOMPARE(g_stopRules.Breakpoints(), (std::set<int>{52, 80}));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            file.close();
            FocusRow(dialog, 52);
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9);
        }
        QCOMPARE(PrivateSettings::Open().value("Listing/Breakpoints").toString(), QString("81"));
        g_stopRules.SetBreakpoints({});
        CLabyrinthDlg again;
        QVERIFY(again.Create());
        QCOMPARE(g_stopRules.Breakpoints(), std::set<int>{80});
        QVERIFY(Listing(again)->topLevelItem(80)->background(0).style() != Qt::NoBrush);
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(RunMovesTest)
#include "run_moves_test.moc"
