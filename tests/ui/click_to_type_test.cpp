// A click on a maze cell types its coordinates into the program's own
// console window while the run asks for a start or a goal, and at no other
// moment. The console window is this process's console, as the program's
// start-up makes it: the run reads it as standard input and prints to it.
// Run it with its log elsewhere (-o FILE,txt, as CTest does): standard
// output is the console window's.

#include <unistd.h>

#include <QScopeGuard>
#include <QTest>

#include <cstdio>

#include "control/worker_thread.h"
#include "demo/run.h"
#include "platform/console_window.h"
#include "test_support.h"
#include "trace/trace.h"
#include "window_probe.h"

namespace {


ConsoleWindow* TheConsoleWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* console = qobject_cast<ConsoleWindow*>(window)) return console;
    return nullptr;
}

void ClickCell(const CLabyrinthDlg& dialog, int z, int s) {
    QTest::mouseClick(dialog.GetSafeHwnd(), Qt::LeftButton, {}, CellCentre(dialog, z, s));
}

// The run waits reading the console after the prompt of that listing row.
bool AsksAt(int row) {
    return QTest::qWaitFor([row] { return g_nSelectedRow == row && ConsoleWindowAwaitsInput(); });
}

bool RunEnds(const CLabyrinthDlg& dialog) {
    return QTest::qWaitFor([&] { return Button(dialog, IDC_START)->isEnabled(); });
}

QString Run() { return QString("%1 %2 %3 %4").arg(start_z).arg(start_s).arg(ziel_z).arg(ziel_s); }

// The window made and a run started at full speed, asking for its start.
bool AsksForTheStart(CLabyrinthDlg& dialog) {
    if (!dialog.Create()) return false;
    Speed(dialog)->setValue(10);
    QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
    return AsksAt(95);
}

// Types the text into the widget key by key, each key with the text it
// types, as a keyboard of that script sends it; '\b' is Backspace.
void TypeText(QWidget* widget, const QString& text) {
    for (const uint c : text.toUcs4()) {
        const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        if (c == '\b') {
            QTest::keyClick(widget, Qt::Key_Backspace);
            continue;
        }
        const bool shifted = QChar::isUpper(char32_t(c)) || QByteArray("!\"#$%&()*+:<>?@^_{|}~").contains(char(c));
        const Qt::Key key = c < 0x80 ? Qt::Key(QChar::toUpper(char32_t(c))) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, widget, key, typed, shifted ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

}  // namespace

class ClickToTypeTest : public QObject {
    Q_OBJECT

private slots:
    // Standard input and output go to the console window; the test's own
    // log stays on standard error.
    void initTestCase() {
        for (int fd = 0; fd < 3; ++fd) m_saved[fd] = dup(fd);
        OpenConsoleWindow();
        dup2(m_saved[STDERR_FILENO], STDERR_FILENO);
        std::setvbuf(stdin, nullptr, _IONBF, 0);
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        g_pfnBeforeConsoleRead = &ConsoleWindowReadBegins;
        g_pfnAfterConsoleRead = &ConsoleWindowReadEnds;
        QVERIFY(TheConsoleWindow());
    }
    void cleanupTestCase() {
        g_pfnBeforeConsoleRead = nullptr;
        g_pfnAfterConsoleRead = nullptr;
        for (int fd = 0; fd < 3; ++fd) {
            dup2(m_saved[fd], fd);
            close(m_saved[fd]);
        }
    }
    void init() {
        m_folder.WriteMaze(kCorridor);
        TheConsoleWindow()->clear();
    }
    void cleanup() { WorkerThread::JoinAll(); }

    // With the focus on the maze the arrow keys move a cursor over its cells,
    // from the first open one, and Enter types the cell as a click does.
    void arrowKeysAndEnterPickTheStartAndTheGoal() {
        CLabyrinthDlg dialog;
        const auto finish = qScopeGuard([&] { FinishRunInWindow(dialog); });
        QVERIFY(AsksForTheStart(dialog));
        QWidget* maze = dialog.GetDlgItem(IDC_MAZE_FRAME);
        maze->setFocus();
        QTest::keyClick(maze, Qt::Key_Down);  // shows the cursor on (1, 1)
        QTest::keyClick(maze, Qt::Key_Return);
        QVERIFY(AsksAt(97));
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
            QTest::keyClick(maze, key);  // up to the wall and back; right stops at the edge
        QTest::keyClick(maze, Qt::Key_Left);
        QTest::keyClick(maze, Qt::Key_Return);
        QVERIFY(RunEnds(dialog));
        QCOMPARE(Run(), QString("1 1 1 3"));
    }

    // The start and goal clicked are those the run reads, echoed as typed;
    // a second click on the same prompt adds nothing, and a click on a wall
    // types nothing. With a console window the tooltip says what a click does.
    void clickTypesTheStartAndTheGoal() {
        CLabyrinthDlg dialog;
        const auto finish = qScopeGuard([&] { FinishRunInWindow(dialog); });
        QVERIFY(AsksForTheStart(dialog));
        QTRY_COMPARE(ToolTipAt(dialog, CellCentre(dialog, 1, 2)),
                     QString::fromUtf8("Zeile 1, Spalte 2 – Klick setzt den Start"));
        QTRY_COMPARE(ToolTipAt(dialog, CellCentre(dialog, 0, 2)), QString::fromUtf8("Zeile 0, Spalte 2 – Wand"));
        ClickCell(dialog, 0, 2);
        ClickCell(dialog, 1, 1);
        ClickCell(dialog, 1, 1);
        QVERIFY(AsksAt(97));
        ClickCell(dialog, 1, 3);
        QVERIFY(RunEnds(dialog));
        QCOMPARE(Run(), QString("1 1 1 3"));
        QTRY_VERIFY(TheConsoleWindow()->toPlainText().contains("Start (Zeile Spalte): 1 1\n"));
        QTRY_VERIFY(TheConsoleWindow()->toPlainText().contains("Ziel (Zeile Spalte): 1 3\n"));
    }

    // Clicks before the start is asked and during the search type nothing,
    // also after a goal typed on the console's keys: the next run reads what
    // is clicked at its own prompts, and the console never shows the other
    // cell.
    void clickTypesNothingAtOtherMoments() {
        CLabyrinthDlg dialog;
        const auto finish = qScopeGuard([&] { FinishRunInWindow(dialog); });
        QVERIFY(dialog.Create());
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepToRow(dialog, 92));  // the maze shown, no prompt yet
        ClickCell(dialog, 1, 2);
        QVERIFY(StepToRow(dialog, 50));
        QTest::mouseClick(Button(dialog, IDC_STEP), Qt::LeftButton);
        QVERIFY(AsksAt(95));
        ClickCell(dialog, 1, 1);
        QVERIFY(AsksAt(97));
        QTest::keyClicks(TheConsoleWindow(), "1 3");
        QTest::keyClick(TheConsoleWindow(), Qt::Key_Return);
        QVERIFY(StepToRow(dialog, 100));
        ClickCell(dialog, 1, 2);
        QVERIFY(StepToRow(dialog, 52));  // inside the search
        ClickCell(dialog, 1, 2);
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_STEP), Qt::LeftButton);
        QVERIFY(RunEnds(dialog));
        QCOMPARE(Run(), QString("1 1 1 3"));
        ClickCell(dialog, 1, 2);  // idle

        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(AsksAt(95));
        ClickCell(dialog, 1, 3);
        QVERIFY(AsksAt(97));
        ClickCell(dialog, 1, 1);
        QVERIFY(RunEnds(dialog));
        QCOMPARE(Run(), QString("1 3 1 1"));
        QVERIFY(!TheConsoleWindow()->toPlainText().contains("1 2"));
    }

    // Typed in the main window at a prompt, the keys go to the console
    // window as if typed there, Backspace and Enter included, whichever
    // control has the focus; the console shows them, and Enter closes nothing.
    void keysTypedInTheMainWindowGoToTheConsole() {
        CLabyrinthDlg dialog;
        const auto finish = qScopeGuard([&] { FinishRunInWindow(dialog); });
        QVERIFY(AsksForTheStart(dialog));
        QWidget* listing = Listing(dialog);
        listing->setFocus();
        QTest::keyClicks(listing, "1 2");
        QTest::keyClick(listing, Qt::Key_Backspace);
        QTest::keyClick(listing, Qt::Key_1);
        QTest::keyClick(listing, Qt::Key_Return);
        QVERIFY(AsksAt(97));
        QWidget* field = dialog.GetDlgItem(IDC_EDIT_ZIEL_S);
        field->setFocus();
        QTest::keyClicks(field, "1 3");
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(RunEnds(dialog));
        QCOMPARE(Run(), QString("1 1 1 3"));
        QVERIFY(dialog.GetSafeHwnd()->isVisible());
        QTRY_VERIFY(TheConsoleWindow()->toPlainText().contains("Start (Zeile Spalte): 1 1\n"));
        QTRY_VERIFY(TheConsoleWindow()->toPlainText().contains("Ziel (Zeile Spalte): 1 3\n"));
    }

    // Whatever a key types in the main window at a prompt reaches the
    // console as if typed there: signs, separators, every script's digits,
    // letters, with Shift too, and Backspace takes a whole character back.
    void everyPrintableCharacterReachesTheConsoleAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");  // the start the run reads; empty where it reads none
        QTest::newRow("a minus sign") << "-1 5" << "-1 5" << "-1 5";
        QTest::newRow("a comma") << "1,1" << "1,1" << "";
        QTest::newRow("fullwidth and Arabic-Indic digits") << "\uFF11 \u0663" << "\uFF11 \u0663" << "";
        QTest::newRow("a Devanagari digit") << "\u096D" << "\u096D" << "";
        QTest::newRow("letters with Shift") << "Zeile 1!" << "Zeile 1!" << "";
        QTest::newRow("an umlaut taken back") << "\u00FC\b1 2" << "1 2" << "1 2";
    }
    void everyPrintableCharacterReachesTheConsoleAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, read);
        CLabyrinthDlg dialog;
        const auto finish = qScopeGuard([&] { FinishRunInWindow(dialog); });
        QVERIFY(AsksForTheStart(dialog));
        QWidget* listing = Listing(dialog);
        listing->setFocus();
        TypeText(listing, typed);
        QTest::keyClick(listing, Qt::Key_Return);
        QVERIFY(AsksAt(97));
        const QString start = QString("%1 %2").arg(start_z).arg(start_s);
        QTest::keyClicks(TheConsoleWindow(), "1 3");
        QTest::keyClick(TheConsoleWindow(), Qt::Key_Return);
        QVERIFY(RunEnds(dialog));
        QTRY_VERIFY(TheConsoleWindow()->toPlainText().contains("Start (Zeile Spalte): " + shown + "\n"));
        if (!read.isEmpty()) QCOMPARE(start, read);
    }

private:
    int m_saved[3] = {};
    ScratchFolder m_folder;
};

QTEST_MAIN(ClickToTypeTest)
#include "click_to_type_test.moc"
