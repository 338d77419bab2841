// Edit mode in the real window: the maze of laby.txt drawn by strokes and
// the keyboard, undone and redone, generated, opened and saved, and never
// lost without a question.

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTest>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "control/worker_thread.h"
#include "demo/maze.h"
#include "maze/maze_generators.h"
#include "maze/maze_reading.h"
#include "run_probe.h"
#include "window_probe.h"

namespace {

// Five rows, seven columns; a blank row 1 and 3 joined at the right.
constexpr char kMaze[] = "#######\n#     #\n##### #\n#     #\n#######\n";

QPoint EditedCellCentre(const CLabyrinthDlg& dialog, int z, int s) {
    const Maze& maze = dialog.Editor().Edited();
    const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
    return {area.left() + (2 * s + 1) * area.width() / (2 * maze.Columns()),
            area.top() + (2 * z + 1) * area.height() / (2 * maze.Rows())};
}

void PressKeys(const CLabyrinthDlg& dialog, const QKeySequence& keys) {
    const QKeyCombination key = keys[0];
    QTest::keyClick(dialog.GetSafeHwnd(), key.key(), key.keyboardModifiers());
}

QString NoteText(const CLabyrinthDlg& dialog) {
    for (QLabel* label : dialog.GetSafeHwnd()->findChildren<QLabel*>())
        if (label->isVisible() && label->text().startsWith("Bearbeiten")) return label->text();
    return QString();
}

// Answers the next modal dialogs in turn, each once it is up; the texts
// of the message boxes among them go to texts.
void AnswerModals(std::vector<std::function<void(QWidget*)>> answers, QPointer<QWidget> previous = nullptr) {
    if (answers.empty()) return;
    QTimer::singleShot(0, [answers = std::move(answers), previous]() mutable {
        QWidget* modal = nullptr;
        const auto up = [&] {
            modal = QApplication::activeModalWidget();
            return modal && modal != previous && modal->isVisible();
        };
        if (!QTest::qWaitFor(up, 5000)) return;
        const auto answer = answers.front();
        answers.erase(answers.begin());
        AnswerModals(std::move(answers), modal);
        answer(modal);
    });
}

std::function<void(QWidget*)> Button(QMessageBox::StandardButton button, QStringList* texts = nullptr) {
    return [=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) return;
        if (texts) texts->append(box->text());
        box->button(button)->click();
    };
}

std::function<void(QWidget*)> ChooseFile(const QString& path) {
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) return;
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

void Click(const CLabyrinthDlg& dialog, int z, int s) {
    QTest::mouseClick(dialog.GetSafeHwnd(), Qt::LeftButton, {}, EditedCellCentre(dialog, z, s));
}

std::map<int, QRect> ControlRects(const CLabyrinthDlg& dialog) {
    std::map<int, QRect> rects;
    for (int id : {IDC_SOURCE_LIST, IDC_START, IDC_STEP, IDC_WATCH_FRAME, IDC_MAZE_FRAME, IDC_LABEL_START_Z,
                   IDC_LABEL_START_S, IDC_LABEL_ZIEL_Z, IDC_LABEL_ZIEL_S, IDC_SPEED, IDC_EDIT_START_Z,
                   IDC_EDIT_START_S, IDC_EDIT_ZIEL_Z, IDC_EDIT_ZIEL_S})
        rects[id] = dialog.GetDlgItem(id)->geometry();
    return rects;
}

// A pixel inside the cell, clear of its grid lines and the cursor.
QColor CellColour(const CLabyrinthDlg& dialog, int z, int s) {
    const QImage image = dialog.GetSafeHwnd()->grab().toImage();
    return image.pixelColor(EditedCellCentre(dialog, z, s) + QPoint(1, 1));
}

}  // namespace

class MazeEditorTest : public QObject {
    Q_OBJECT

private slots:
    void init() { g_nRows = 0; }
    void cleanup() { WorkerThread::JoinAll(); }

    // F4 shows the file with the window as it was; a click, a drag and the
    // keyboard change it, and each stroke is undone and redone whole.
    void strokesAndTheKeyboardEditAndUndoRedoStrokeByStroke() {
        MazeWindow window(kMaze, "");
        CLabyrinthDlg& dialog = window.dialog;
        QVERIFY(dialog.Create());
        const auto rects = ControlRects(dialog);
        const QString title = dialog.GetSafeHwnd()->windowTitle();
        PressKeys(dialog, QKeySequence("F4"));
        QVERIFY(dialog.Editor().IsOn());
        QCOMPARE(dialog.Editor().Edited().Text(), std::string(kMaze));
        QCOMPARE(NoteText(dialog), QString("Bearbeiten: laby.txt"));
        QCOMPARE(ControlRects(dialog), rects);
        QCOMPARE(dialog.GetSafeHwnd()->windowTitle(), title);
        const QColor wall = CellColour(dialog, 0, 0);
        const QColor open = CellColour(dialog, 1, 2);
        QVERIFY(wall != open);

        QWidget* widget = dialog.GetSafeHwnd();
        QTest::mouseClick(widget, Qt::LeftButton, {}, EditedCellCentre(dialog, 1, 1));
        QCOMPARE(dialog.Editor().Edited().At(1, 1), '#');
        QTRY_COMPARE(CellColour(dialog, 1, 1), wall);
        QCOMPARE(NoteText(dialog), QString("Bearbeiten: laby.txt (geändert)"));
        // One drag from an open cell to another, across the wall between.
        QTest::mousePress(widget, Qt::LeftButton, {}, EditedCellCentre(dialog, 3, 1));
        const QPoint end = EditedCellCentre(dialog, 1, 5);
        QMouseEvent move(QEvent::MouseMove, end, widget->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, EditedCellCentre(dialog, 1, 5));
        // Every cell on the way painted as the first went; the crossed walls stay.
        QCOMPARE(dialog.Editor().Edited().Text(), "#######\n##   ##\n##### #\n###   #\n#######\n");

        // The keyboard: the cursor is where the last stroke ended.
        PressKeys(dialog, QKeySequence(Qt::Key_Left));
        PressKeys(dialog, QKeySequence(Qt::Key_Space));
        QCOMPARE(dialog.Editor().Cursor(), (MazeCell{1, 4}));
        QCOMPARE(dialog.Editor().Edited().At(1, 4), '#');

        const std::string afterAll = dialog.Editor().Edited().Text();
        PressKeys(dialog, QKeySequence("Ctrl+Z"));
        QCOMPARE(dialog.Editor().Edited().At(1, 4), ' ');
        PressKeys(dialog, QKeySequence("Ctrl+Z"));
        QCOMPARE(dialog.Editor().Edited().Text(), "#######\n##    #\n##### #\n#     #\n#######\n");
        PressKeys(dialog, QKeySequence("Ctrl+Z"));
        QCOMPARE(dialog.Editor().Edited().Text(), std::string(kMaze));
        QCOMPARE(NoteText(dialog), QString("Bearbeiten: laby.txt"));
        PressKeys(dialog, QKeySequence("Ctrl+Z"));  // nothing before edit mode began
        QCOMPARE(dialog.Editor().Edited().Text(), std::string(kMaze));
        PressKeys(dialog, QKeySequence("Ctrl+Shift+Z"));
        PressKeys(dialog, QKeySequence("Ctrl+Y"));
        PressKeys(dialog, QKeySequence("Ctrl+Y"));
        QCOMPARE(dialog.Editor().Edited().Text(), afterAll);
        QTRY_COMPARE(CellColour(dialog, 1, 4), wall);

        // Unchanged on disk until saved; then the file is what was shown.
        QCOMPARE(ReadWhole("laby.txt"), std::string(kMaze));
        PressKeys(dialog, QKeySequence("Ctrl+S"));
        QCOMPARE(ReadWhole("laby.txt"), afterAll);
        QCOMPARE(NoteText(dialog), QString("Bearbeiten: laby.txt"));
        PressKeys(dialog, QKeySequence("F4"));
        QVERIFY(!dialog.Editor().IsOn());
        QCOMPARE(ControlRects(dialog), rects);
    }

    // What is saved is what was shown, other characters kept and short lines
    // filled out; a file changed since it was read is not overwritten
    // unasked, and a save that fails keeps the edits and the folder.
    void savingKeepsOtherCharactersAsksAndSurvivesAFailure() {
        MazeWindow window("#####\n#x  \n###\n", "");
        CLabyrinthDlg& dialog = window.dialog;
        QVERIFY(dialog.Create());
        PressKeys(dialog, QKeySequence("F4"));
        Click(dialog, 1, 2);
        PressKeys(dialog, QKeySequence("Ctrl+S"));
        QCOMPARE(ReadWhole("laby.txt"), std::string("#####\n#x# #\n#####\n"));
        QVERIFY(!dialog.Editor().IsChanged());

        window.folder.WriteMaze("###\n# #\n###\n");
        Click(dialog, 1, 3);
        QStringList texts;
        AnswerModals({Button(QMessageBox::No, &texts)});
        PressKeys(dialog, QKeySequence("Ctrl+S"));
        QCOMPARE(texts, QStringList{"laby.txt wurde geändert, seit es gelesen wurde. Trotzdem überschreiben?"});
        QCOMPARE(ReadWhole("laby.txt"), std::string("###\n# #\n###\n"));

        std::filesystem::remove("laby.txt");
        std::filesystem::create_directory("laby.txt");
        AnswerModals({Button(QMessageBox::Yes), Button(QMessageBox::Ok, &texts)});
        PressKeys(dialog, QKeySequence("Ctrl+S"));
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts[1].startsWith("laby.txt lässt sich nicht speichern: "), qPrintable(texts[1]));
        QVERIFY(std::filesystem::is_directory("laby.txt"));
        QVERIFY(dialog.Editor().IsChanged());
        QCOMPARE(dialog.Editor().Edited().Text(), std::string("#####\n#x###\n#####\n"));
        QCOMPARE(NoteText(dialog), QString("Bearbeiten: laby.txt (geändert)"));
        std::filesystem::remove("laby.txt");
        AnswerModals({Button(QMessageBox::Yes)});  // gone is changed too
        PressKeys(dialog, QKeySequence("Ctrl+S"));
        QCOMPARE(ReadWhole("laby.txt"), std::string("#####\n#x###\n#####\n"));
    }

    // Start and closing ask first while there are changes; Cancel keeps
    // them, Discard drops them; a run open keeps edit mode from starting.
    void startAndCloseAskBeforeChangesAreLost() {
        MazeWindow window(kMaze, "");
        CLabyrinthDlg& dialog = window.dialog;
        QVERIFY(dialog.Create());
        dialog.GetSafeHwnd()->show();
        PressKeys(dialog, QKeySequence("F4"));
        Click(dialog, 1, 1);
        QStringList texts;
        AnswerModals({Button(QMessageBox::Cancel, &texts)});
        QTest::mouseClick(::Button(dialog, IDC_START), Qt::LeftButton);
        QCOMPARE(texts, QStringList{"Änderungen an laby.txt speichern?"});
        QVERIFY(dialog.Editor().IsOn());
        QVERIFY(g_pWorker == nullptr);

        AnswerModals({Button(QMessageBox::Cancel)});
        dialog.GetSafeHwnd()->close();
        QVERIFY(dialog.GetSafeHwnd()->isVisible());
        AnswerModals({Button(QMessageBox::Cancel)});
        PressKeys(dialog, QKeySequence(Qt::Key_Escape));
        QVERIFY(dialog.GetSafeHwnd()->isVisible());
        QVERIFY(dialog.Editor().IsOn());

        AnswerModals({Button(QMessageBox::Discard)});
        QTest::mouseClick(::Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(!dialog.Editor().IsOn());
        QVERIFY(g_pWorker != nullptr);
        QCOMPARE(ReadWhole("laby.txt"), std::string(kMaze));
        PressKeys(dialog, QKeySequence("F4"));  // not while a run is open
        QVERIFY(!dialog.Editor().IsOn());
        FinishRunInWindow(dialog);

        // After the run the keys that move through it do nothing in edit mode.
        PressKeys(dialog, QKeySequence("F4"));
        QVERIFY(dialog.Editor().IsOn());
        for (const auto key : {Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End}) PressKeys(dialog, QKeySequence(key));
        Back(dialog);
        QVERIFY(!ShowsThePast(dialog));
        QVERIFY(dialog.Editor().IsOn());
        Click(dialog, 1, 1);
        AnswerModals({Button(QMessageBox::Save)});
        dialog.GetSafeHwnd()->close();
        QVERIFY(!dialog.GetSafeHwnd()->isVisible());
        QCOMPARE(ReadWhole("laby.txt"), std::string("#######\n##    #\n##### #\n#     #\n#######\n"));
    }

    // Ctrl+N makes the generator's maze from the dialog's entries, one
    // change to undo; the seed in use is shown.
    void newMazeIsTheGeneratorsAndOneChange() {
        MazeWindow window(kMaze, "");
        CLabyrinthDlg& dialog = window.dialog;
        QVERIFY(dialog.Create());
        PressKeys(dialog, QKeySequence("F4"));
        AnswerModals({[](QWidget* modal) {
            const QList<QSpinBox*> fields = modal->findChildren<QSpinBox*>();
            if (fields.size() != 4) return;
            fields[0]->setValue(20);
            fields[1]->setValue(31);
            fields[2]->setValue(42);
            modal->findChild<QComboBox*>()->setCurrentIndex(1);
            fields[3]->setValue(30);
            qobject_cast<QDialog*>(modal)->accept();
        }});
        PressKeys(dialog, QKeySequence("Ctrl+N"));
        QCOMPARE(dialog.Editor().Edited().Text(), GenerateMaze({MazeKind::Loops, 19, 31, 42, 30}).Text());
        QCOMPARE(NoteText(dialog), QString("Bearbeiten: laby.txt (geändert)\nIrrgarten mit Schleifen, Startwert 42"));
        QCOMPARE(ReadWhole("laby.txt"), std::string(kMaze));
        PressKeys(dialog, QKeySequence("Ctrl+Z"));
        QCOMPARE(dialog.Editor().Edited().Text(), std::string(kMaze));
        QCOMPARE(NoteText(dialog), QString("Bearbeiten: laby.txt"));
    }

    // Ctrl+O loads a file as the reader takes it, and refuses with the
    // reader's message what the reader refuses.
    void openReadsByTheReadersRulesAndRefusesWhatItRefuses() {
        MazeWindow window(kMaze, "");
        CLabyrinthDlg& dialog = window.dialog;
        QVERIFY(dialog.Create());
        {
            std::ofstream("other.txt", std::ios::binary) << "####\r\n#a \n##";
        }
        QVERIFY(mkfifo("pipe.txt", 0600) == 0);
        const QString folder = QString::fromStdString(window.folder.Path().string());
        AnswerModals({ChooseFile(folder + "/other.txt")});
        PressKeys(dialog, QKeySequence("Ctrl+O"));  // begins edit mode too
        QVERIFY(dialog.Editor().IsOn());
        QCOMPARE(dialog.Editor().Edited(), ReadMazeFile("other.txt").maze);
        QCOMPARE(dialog.Editor().Edited().Text(), std::string("####\n#a #\n####\n"));
        QStringList texts;
        AnswerModals({Button(QMessageBox::Discard), ChooseFile(folder + "/pipe.txt"), Button(QMessageBox::Ok, &texts)});
        PressKeys(dialog, QKeySequence("Ctrl+O"));
        QCOMPARE(texts, QStringList{"pipe.txt: Is a named pipe"});
        QCOMPARE(dialog.Editor().Edited().Text(), std::string("####\n#a #\n####\n"));
        // Saved elsewhere, laby.txt itself is still to be saved.
        AnswerModals({ChooseFile(folder + "/copy.txt")});
        PressKeys(dialog, QKeySequence("Ctrl+Shift+S"));
        QCOMPARE(ReadWhole("copy.txt"), std::string("####\n#a #\n####\n"));
        QVERIFY(dialog.Editor().IsChanged());
        QCOMPARE(ReadWhole("laby.txt"), std::string(kMaze));
    }

    // A file the reader cuts shows as the reader takes it, with its word.
    void aCutFileShowsAsTheReaderTakesItWithItsMessage() {
        MazeWindow window(std::string(150, '#') + "\n# \n", "");
        CLabyrinthDlg& dialog = window.dialog;
        QVERIFY(dialog.Create());
        QStringList texts;
        AnswerModals({Button(QMessageBox::Ok, &texts)});
        PressKeys(dialog, QKeySequence("F4"));
        QCOMPARE(texts, QStringList{"laby.txt: Labyrinth zu gross, abgeschnitten"});
        QCOMPARE(dialog.Editor().Edited().Text(), std::string(99, '#') + "\n# " + std::string(97, '#') + "\n");
        QVERIFY(!dialog.Editor().IsChanged());
    }
};

QTEST_MAIN(MazeEditorTest)
#include "maze_editor_test.moc"
