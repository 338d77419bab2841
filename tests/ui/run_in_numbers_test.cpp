// The run in numbers in the real window: the listing's row numbers and
// counts (Ctrl+L), the run's figures and the landmarks on the position bar
// (Ctrl+Right, Ctrl+Left), the same at a step however the window got there;
// and a picture of presenter mode at 200 % to look at.

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <vector>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "maze_texts.h"
#include "platform/control_widgets.h"
#include "run_probe.h"
#include "trace/stop_rules.h"
#include "window_probe.h"

namespace {

// A pocket above the start: up into the dead end (1,1), back, right to the goal.
constexpr char kPocket[] = "#####\n# # #\n#   #\n#####\n";

void RowNumbersKey(const CLabyrinthDlg& dialog) { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_L, Qt::ControlModifier); }

// What the column says on every row, empty without the column.
QStringList ColumnTexts(const CLabyrinthDlg& dialog) {
    QStringList texts;
    for (int row = 0; row < Listing(dialog)->topLevelItemCount(); ++row)
        texts << QString::fromStdString(RowGutterText(Listing(dialog), row));
    return texts;
}

// The figures' lines shown, top to bottom.
QList<QLabel*> FigureLines(const CLabyrinthDlg& dialog) {
    QList<QLabel*> lines;
    for (QLabel* label : dialog.GetSafeHwnd()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->isVisible() && label->toolTip().startsWith("Die Zahlen des Laufs")) lines << label;
    std::sort(lines.begin(), lines.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    return lines;
}

QString FiguresText(const CLabyrinthDlg& dialog) {
    QStringList texts;
    for (const QLabel* line : FigureLines(dialog)) texts << line->text();
    return texts.join("\n");
}

// The column and the figures of the trace point shown.
struct Numbers {
    QStringList column;
    QString figures;
    bool operator==(const Numbers&) const = default;
};

Numbers NumbersNow(const CLabyrinthDlg& dialog) { return {ColumnTexts(dialog), FiguresText(dialog)}; }

QAction* RowNumbersEntry(const CLabyrinthDlg& dialog) {
    for (QAction* entry : dialog.GetSystemMenu()->GetSafeHmenu()->actions())
        if (!entry->isSeparator() && entry->data().toUInt() == IDM_ROW_NUMBERS) return entry;
    return nullptr;
}

// Every line of the tooltips the position bar gives along its length, left
// to right, each once (marks close together name themselves in one).
QStringList BarToolTips(const CLabyrinthDlg& dialog) {
    QSlider* bar = Bar(dialog);
    QStringList tips;
    for (int x = 0; x < bar->width(); ++x) {
        QHelpEvent event(QEvent::ToolTip, QPoint(x, bar->height() / 2), bar->mapToGlobal(QPoint(x, 0)));
        QApplication::sendEvent(bar, &event);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        for (const QString& line : tip.split(u'\n', Qt::SkipEmptyParts))
            if (!tips.contains(line)) tips << line;
        QToolTip::hideText();
    }
    return tips;
}

QString PositionText(const CLabyrinthDlg& dialog) {
    const QLabel* label = LabelStarting(dialog, "Schritt");
    return label ? label->text() : QString();
}

void ToLandmark(const CLabyrinthDlg& dialog, bool next) {
    QTest::keyClick(dialog.GetSafeHwnd(), next ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
}

}  // namespace

class RunInNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() {
        PrivateSettings::Clear();
        g_stopRules.SetBreakpoints({});
    }
    void cleanup() {
        g_stopRules.SetBreakpoints({});
        g_runLog.SetCapacity(RunLog::kDefaultCapacity);
        WorkerThread::JoinAll();
    }

    // Off at the first start; Ctrl+L and the menu entry turn it on and off,
    // and the next window opens as the last one was left. The listing keeps
    // its rectangle and its rows' text; before a run the column numbers the
    // rows from 1 and counts nothing; the zoom widens it.
    void ctrlLShowsTheColumnAndItIsKept() {
        QRect place;
        {
            CLabyrinthDlg dialog;
            QVERIFY(dialog.Create());
            place = Listing(dialog)->geometry();
            QVERIFY(ColumnTexts(dialog).join("").isEmpty());
            QVERIFY(RowNumbersEntry(dialog) && !RowNumbersEntry(dialog)->isChecked());
            RowNumbersKey(dialog);
            QVERIFY(RowNumbersEntry(dialog)->isChecked());
            QCOMPARE(Listing(dialog)->geometry(), place);
            QCOMPARE(Listing(dialog)->topLevelItem(52)->text(0), QString(g_sourceLines[52]));
            const QStringList column = ColumnTexts(dialog);
            QCOMPARE(column.size(), 105);
            QCOMPARE(column.front(), QString("  1"));
            QCOMPARE(column[52], QString(" 53"));
            QCOMPARE(column.back(), QString("105"));
            const int width = RowGutterWidth(Listing(dialog));
            QVERIFY(width > 0);
            for (int i = 0; i < 4; ++i) QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Plus, Qt::ControlModifier);
            QVERIFY2(RowGutterWidth(Listing(dialog)) >= width * 18 / 10, "the column did not grow with the zoom");
        }
        {
            CLabyrinthDlg dialog;
            QVERIFY(dialog.Create());
            QCOMPARE(ColumnTexts(dialog).front(), QString("  1"));
            RowNumbersEntry(dialog)->trigger();
            QVERIFY(ColumnTexts(dialog).join("").isEmpty());
        }
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        QVERIFY(ColumnTexts(dialog).join("").isEmpty());
    }

    // The counts and the figures at a step are those the window showed live
    // there, however it got back to it: back, Home, the bar, forward, a row's
    // next trace point, a landmark.
    void countsAtAStepAreTheSameLiveAndByEveryMove() {
        MazeWindow maze(PerfectMaze(7, 7, 3), "1 1\n5 5\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        // Wide enough for the look back's note and every figure beside the watch frame.
        dialog.GetSafeHwnd()->resize(1000, 600);
        RowNumbersKey(dialog);
        QVERIFY(FiguresText(dialog).isEmpty());
        std::vector<Numbers> live;
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        while (live.size() < 2000 && WaitForPauseOrEnd(dialog, live.size() + 1) &&
               !Button(dialog, IDC_START)->isEnabled()) {
            live.push_back(NumbersNow(dialog));
            Forward(dialog);
        }
        QVERIFY(live.size() > 40);
        QVERIFY(ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10)));
        const std::size_t middle = live.size() / 2;
        struct Move {
            const char* name;
            std::function<void()> press;
            std::size_t expected;
        } moves[] = {
            {"back from the end", [&] { Back(dialog); }, live.size() - 1},
            {"Home", [&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Home); }, 0},
            {"the bar", [&] { Bar(dialog)->setValue(int(middle)); }, middle},
            {"forward", [&] { Forward(dialog); }, middle + 1},
            {"a row's next trace point",
             [&] {
                 FocusRow(dialog, 52);
                 QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9, Qt::ControlModifier);
             },
             std::size_t(dialog.History().NextOnRow(middle + 1, 52).value_or(0))},
            {"the previous landmark", [&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_End); ToLandmark(dialog, false); },
             dialog.History().Landmarks().back().index},
        };
        for (const Move& move : moves) {
            move.press();
            QVERIFY2(NumbersNow(dialog) == live[move.expected], move.name);
        }
        // The column at the middle step counts row 53 as often as the figures count calls.
        const Numbers& atMiddle = live[middle];
        const QString callsShown = atMiddle.column[52].mid(4).trimmed();
        QCOMPARE(atMiddle.figures.split(QRegularExpression("[\\n·]")).first().trimmed(), "Aufrufe " + callsShown);
        QCOMPARE(atMiddle.column[3], QString("  4"));  // a blank row: no count
        QCOMPARE(atMiddle.column[52].left(3), QString(" 53"));
    }

    // On the pocket with a breakpoint on the dead end's row 84 the bar marks
    // its hold (step 12), the deepest point (step 17, the goal's call at
    // depth 3) and the goal (step 18); Ctrl+Left and Ctrl+Right go from mark
    // to mark and no further. Marks that stand together are named together.
    // A run that misses its goal has neither the goal's mark nor the way's
    // length.
    void landmarksAndTheirKeys() {
        {
            MazeWindow maze(kPocket, "2 1\n2 3\n");
            CLabyrinthDlg& dialog = maze.dialog;
            QVERIFY(dialog.Create());
            g_stopRules.SetBreakpoints({83});
            Speed(dialog)->setValue(10);
            QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
            QVERIFY(ServeUntil(
                [&] {
                    if (RunIsHeld()) QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F8);
                    return g_pWorker == nullptr;
                },
                std::chrono::seconds(10)));
            QCOMPARE(FiguresText(dialog).replace("\n", " · "),
                     QString("Aufrufe 4 · Tiefe 0, höchste 3 · Sackgassen 1 · Weg 3 Zellen · besucht 4"));
            QCOMPARE(BarToolTips(dialog),
                     (QStringList{"Haltepunkt in Zeile 84", "Tiefster Punkt: Tiefe 3", "Ziel gefunden"}));
            const QStringList expected = {"Schritt 18 von 24", "Schritt 17 von 24", "Schritt 12 von 24"};
            for (const QString& step : expected) {
                ToLandmark(dialog, false);
                QCOMPARE(PositionText(dialog), step);
            }
            ToLandmark(dialog, false);
            QCOMPARE(PositionText(dialog), expected.back());
            // The listing with the focus leaves the keys to the window.
            Listing(dialog)->setFocus();
            QTest::keyClick(Listing(dialog), Qt::Key_Right, Qt::ControlModifier);
            QCOMPARE(PositionText(dialog), expected[1]);
            ToLandmark(dialog, true);
            ToLandmark(dialog, true);
            QCOMPARE(PositionText(dialog), expected[0]);
            // At the window's first size the look back's note keeps its two
            // lines, and the figures take what is left below it.
            const QLabel* note = Note(dialog);
            QVERIFY(note && note->isVisible());
            QVERIFY(note->fontMetrics().boundingRect(QRect(0, 0, note->width(), 1000), Qt::TextWordWrap, note->text())
                        .height() <= note->height());
            QVERIFY2(OverlappingTexts(dialog).isEmpty(), qPrintable(OverlappingTexts(dialog).join(", ")));
            QVERIFY(FiguresText(dialog).startsWith("Aufrufe 4"));
        }
        {
            // Along the winding corridor the goal's call is the deepest, a
            // step before the goal's mark, and hundreds of steps make a pixel
            // of the bar: both marks named.
            MazeWindow maze(WindingCorridor(), "1 1\n97 96\n");
            QVERIFY(maze.dialog.Create());
            QVERIFY(RunAtFullSpeed(maze.dialog));
            const QStringList tips = BarToolTips(maze.dialog);
            QVERIFY2(tips.size() == 2 && tips.contains("Ziel gefunden") &&
                         !tips.filter(QRegularExpression("^Tiefster Punkt: Tiefe \\d+$")).isEmpty(),
                     qPrintable(tips.join(", ")));
        }
        MazeWindow maze("#####\n# # #\n#####\n", "1 1\n1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(RunAtFullSpeed(dialog));
        QCOMPARE(BarToolTips(dialog), QStringList{"Tiefster Punkt: Tiefe 1"});
        QVERIFY2(!FiguresText(dialog).contains("Weg"), qPrintable(FiguresText(dialog)));
    }

    // A run longer than the log: the figures still count the whole run, and
    // their tooltip says how much the log keeps.
    void aRunLongerThanTheLogSaysSo() {
        g_runLog.SetCapacity(10);
        MazeWindow maze(kPocket, "2 1\n2 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(RunAtFullSpeed(dialog));
        QVERIFY2(FiguresText(dialog).replace("\n", " · ").startsWith("Aufrufe 4 · "), qPrintable(FiguresText(dialog)));
        QVERIFY(FigureLines(dialog).front()->toolTip().contains("nur seine letzten 10 Schritte"));
        QCOMPARE(dialog.History().Count(), std::size_t(10));
    }

    // Presenter mode at 200 % on 1024 x 768 with the column: the figures
    // stand whole on the screen below the maze, clear of the maze, the watch
    // frame and every other text, in the scaled font; the picture is saved
    // for a look.
    void presenterModeAtTwiceTheSizeShowsTheColumnAndTheFigures() {
        MazeWindow maze(PerfectMaze(9, 9, 2), "1 1\n7 7\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create() && QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        RowNumbersKey(dialog);
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F11);
        for (int i = 0; i < 4; ++i) QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepUntil(dialog, [] { return g_runLog.Count() >= 40; }, 200));
        dialog.GetSafeHwnd()->setGeometry(0, 0, 1024, 768);
        QTRY_COMPARE(dialog.GetSafeHwnd()->size(), QSize(1024, 768));
        const QList<QLabel*> lines = FigureLines(dialog);
        QVERIFY(!lines.isEmpty());
        QVERIFY(FiguresText(dialog).replace("\n", " · ").count(" · ") >= 3);  // four figures, five with the way
        for (const QLabel* line : lines) {
            const QRect at = line->geometry();
            QVERIFY(dialog.GetSafeHwnd()->rect().contains(at));
            QVERIFY(!at.intersects(dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry()));
            QVERIFY(!at.intersects(dialog.GetDlgItem(IDC_WATCH_FRAME)->geometry()));
            QVERIFY(!at.intersects(Listing(dialog)->geometry()));
            QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= at.width());
            QVERIFY(line->fontMetrics().height() <= at.height());
            // In the scaled font of the watch labels.
            QCOMPARE(line->font(), dialog.GetDlgItem(IDC_LABEL_START_Z)->font());
        }
        QVERIFY2(OverlappingTexts(dialog).isEmpty(), qPrintable(OverlappingTexts(dialog).join(", ")));
        QVERIFY(ColumnTexts(dialog)[52].trimmed().startsWith("53 "));
        dialog.GetSafeHwnd()->grab().save(QDir::tempPath() + "/labyrinth-presenter-numbers.png");
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(RunInNumbersTest)
#include "run_in_numbers_test.moc"
