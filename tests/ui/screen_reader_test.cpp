// What a screen reader reads of the main window, in-process: every
// control's name, role, description and value, the maze as a table of its
// cells. What the window tells as a run goes reaches only a desktop's
// bridge: the end-to-end test listens to it.

#include <QAccessible>
#include <QAccessibleEvent>
#include <QTest>

#include "run_probe.h"
#include "window_probe.h"

namespace {

QAccessibleInterface* Reader(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

QString Said(QWidget* widget, QAccessible::Text text) { return Reader(widget)->text(text); }

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { WorkerThread::JoinAll(); }

    // Each control by the role it plays, with its name and what describes it.
    void everyControlHasANameARoleAndADescription_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const auto row = [](const char* tag, int id, QAccessible::Role role, const char* name, const char* about) {
            QTest::newRow(tag) << id << int(role) << QString(name) << QString::fromUtf8(about);
        };
        row("start_z", IDC_EDIT_START_Z, QAccessible::EditableText, "start_z", "Zeile des Starts im laufenden Aufruf");
        row("start_s", IDC_EDIT_START_S, QAccessible::EditableText, "start_s", "Spalte des Starts im laufenden Aufruf");
        row("ziel_z", IDC_EDIT_ZIEL_Z, QAccessible::EditableText, "ziel_z", "Zeile des Ziels im laufenden Aufruf");
        row("ziel_s", IDC_EDIT_ZIEL_S, QAccessible::EditableText, "ziel_s", "Spalte des Ziels im laufenden Aufruf");
        row("speed", IDC_SPEED, QAccessible::Slider, "Geschwindigkeit", "0 hält nach jedem Schritt");
        row("Start", IDC_START, QAccessible::Button, "Start", "Lauf starten: F5");
        row("Step", IDC_STEP, QAccessible::Button, "Step", "Nächster Schritt");
        row("listing", IDC_SOURCE_LIST, QAccessible::Tree, "Programm", "Der Quelltext");
        row("maze", IDC_MAZE_FRAME, QAccessible::Table, "Labyrinth", "noch kein Labyrinth gelesen");
    }
    void everyControlHasANameARoleAndADescription() {
        QFETCH(int, id);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        QWidget* control = dialog.GetDlgItem(id);
        QCOMPARE(int(Reader(control)->role()), role);
        QCOMPARE(Said(control, QAccessible::Name), name);
        QVERIFY2(Said(control, QAccessible::Description).startsWith(description),
                 qPrintable(Said(control, QAccessible::Description)));
    }

    // A field reads as the number it shows, read-only, labelled by its label.
    void aFieldHasTheValueItShows() {
        MazeWindow maze(kCorridor, "1 1\n1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(RunAtFullSpeed(dialog));
        QWidget* field = dialog.GetDlgItem(IDC_EDIT_ZIEL_S);
        QAccessibleInterface* reader = Reader(field);
        QVERIFY(reader->valueInterface());
        QCOMPARE(reader->valueInterface()->currentValue().toInt(), FieldText(dialog, IDC_EDIT_ZIEL_S).toInt());
        QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
                 FieldText(dialog, IDC_EDIT_ZIEL_S));
        QVERIFY(reader->state().readOnly);
        const auto labels = reader->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), "ziel_s");
    }

    // The position bar: "Schritt", the step as its value, the text beside it
    // as its description.
    void thePositionBarIsDescribedByItsText() {
        MazeWindow maze(kCorridor, "1 1\n1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(RunAtFullSpeed(dialog));
        QVERIFY(dialog.History().Count() > 3);
        Bar(dialog)->setValue(2);
        QAccessibleInterface* reader = Reader(Bar(dialog));
        QCOMPARE(reader->text(QAccessible::Name), "Schritt");
        QCOMPARE(reader->valueInterface()->currentValue().toInt(), 2);
        QCOMPARE(reader->text(QAccessible::Description),
                 QString("Schritt 3 von %1").arg(dialog.History().Count()));
    }

    // The maze reads as the picture shows it: a table of rows x columns whose
    // cells are named by what is drawn there, described by where the search
    // stands; a look back reads as the picture of that step.
    void theMazeReadsAsThePictureShowsIt() {
        MazeWindow maze(kCorridor, "1 1\n1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        Speed(dialog)->setValue(0);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepUntil(dialog, [&] { return FieldText(dialog, IDC_EDIT_START_S) == "2"; }, 100));
        QAccessibleInterface* table = Reader(dialog.GetDlgItem(IDC_MAZE_FRAME));
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 3);
        QCOMPARE(cells->columnCount(), 5);
        QStringList middle;
        for (int s = 0; s < 5; ++s) middle << cells->cellAt(1, s)->text(QAccessible::Name);
        QCOMPARE(middle, (QStringList{"Wand", "Start", "aktuelle Position", "Ziel", "Wand"}));
        QCOMPARE(table->text(QAccessible::Description), "Zeile 1, Spalte 2; Ziel Zeile 1, Spalte 3; Tiefe 2");
        QCOMPARE(table->childCount(), 15);
        QCOMPARE(table->indexOfChild(cells->cellAt(1, 2)), 7);
        // A cell lies where the picture draws it.
        QVERIFY(dialog.GetSafeHwnd()->rect().contains(
            dialog.GetSafeHwnd()->mapFromGlobal(cells->cellAt(1, 2)->rect().center())));
        Back(dialog);
        QCOMPARE(cells->cellAt(1, 2)->text(QAccessible::Name), "frei");
        QCOMPARE(table->text(QAccessible::Description), "Zeile 1, Spalte 1; Ziel Zeile 1, Spalte 3; Tiefe 1");
    }

    // The call view reads as a table of the active calls under its headings.
    void theCallViewIsATableWithNamedColumns() {
        PrivateSettings settings;
        MazeWindow maze(kCorridor, "1 1\n1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        Speed(dialog)->setValue(0);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepUntil(dialog, [&] { return FieldText(dialog, IDC_EDIT_START_S) == "2"; }, 100));
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F2);
        QVERIFY(CallViewShown());
        QAccessibleInterface* table = nullptr;
        for (QWidget* widget : CallViewWindow()->findChildren<QWidget*>())
            if (Reader(widget)->role() == QAccessible::Table) table = Reader(widget);
        QVERIFY(table);
        QCOMPARE(table->text(QAccessible::Name), "Labyrinth - Aufrufe");
        QAccessibleTableInterface* calls = table->tableInterface();
        QCOMPARE(calls->rowCount(), 2);
        QStringList headings;
        for (int column = 0; column < calls->columnCount(); ++column) headings << calls->columnDescription(column);
        QCOMPARE(headings, (QStringList{"start_z", "start_s", "ziel_z", "ziel_s", "Zeile", "Richtung"}));
        QCOMPARE(calls->cellAt(0, 1)->text(QAccessible::Name), "2");  // the current call on top
    }

    // Tab goes Start, Step, the four fields, the speed, then the listing, the
    // maze and the position bar; the maze shows that it has the focus.
    void tabGoesThroughEveryControlInTheWindowsOrder() {
        MazeWindow maze(kCorridor, "1 1\n1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        QVERIFY(RunAtFullSpeed(dialog));  // the position bar shows after a run
        QWidget* frame = dialog.GetDlgItem(IDC_MAZE_FRAME);
        const QImage before = frame->grab().toImage();
        const std::vector<QWidget*> expected = {
            dialog.GetDlgItem(IDC_STEP),       dialog.GetDlgItem(IDC_EDIT_START_Z), dialog.GetDlgItem(IDC_EDIT_START_S),
            dialog.GetDlgItem(IDC_EDIT_ZIEL_Z), dialog.GetDlgItem(IDC_EDIT_ZIEL_S), Speed(dialog),
            Listing(dialog),                   frame,                              Bar(dialog)};
        Button(dialog, IDC_START)->setEnabled(true);
        Button(dialog, IDC_STEP)->setEnabled(true);  // a disabled button is passed over
        Button(dialog, IDC_START)->setFocus();
        std::vector<QWidget*> reached;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached.push_back(QApplication::focusWidget());
            if (reached.back() == frame) {
                const QImage focused = frame->grab().toImage();
                QVERIFY(focused.pixel(0, frame->height() / 2) != before.pixel(0, frame->height() / 2));
            }
        }
        QVERIFY(reached == expected);
    }

    // The listing's traced row is its current item as well as its selected
    // one, until the user puts the cursor on a row of their own.
    void theTracedRowIsTheListingsCurrentRow() {
        MazeWindow maze(kCorridor, "1 1\n1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QCOMPARE(Listing(dialog)->currentIndex().row(), 0);
        Speed(dialog)->setValue(0);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepToRow(dialog, 52));
        QCOMPARE(Listing(dialog)->currentIndex().row(), 52);
        QCOMPARE(SelectedRows(dialog), std::set<int>{52});
        FocusRow(dialog, 3);
        QTest::mouseClick(Button(dialog, IDC_STEP), Qt::LeftButton);
        QVERIFY(WaitForPause(dialog));
        QVERIFY(!SelectedRows(dialog).contains(52));
        QCOMPARE(Listing(dialog)->currentIndex().row(), 3);
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
