// A whole run in the window, driven by its buttons, with the console
// dialogue read from a file.

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include "demo/maze.h"
#include "res/resource.h"
#include "test_support.h"
#include "trace/run_control.h"
#include "trace/trace.h"
#include "trace/worker_thread.h"
#include "ui/labyrinth_dlg.h"

namespace {

QList<int> SelectedRows(const CLabyrinthDlg& dialog) {
    QList<int> rows;
    auto* listing = qobject_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_SOURCE_LIST));
    for (const QModelIndex& index : listing->selectionModel()->selectedRows()) rows << index.row();
    return rows;
}

}  // namespace

class LabyrinthRunTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { WorkerThread::JoinAll(); }

    void runGoesFromStartBackToIdle_data() {
        QTest::addColumn<int>("speed");
        QTest::newRow("single steps") << 0;
        QTest::newRow("full speed") << 10;
    }
    void runGoesFromStartBackToIdle() {
        QFETCH(int, speed);
        ScratchFolder folder;
        folder.WriteMaze("#####\n#   #\n#####\n");
        ConsoleCapture console("1 1 1 3\n");
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED))->setValue(speed);
        auto* start = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_START));
        auto* step = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_STEP));

        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(!start->isEnabled());
        int presses = 0;
        if (speed == 0) {
            QTRY_COMPARE(SelectedRows(dialog), QList<int>{87});  // main(): the first trace point
            QVERIFY(step->isEnabled());
            while (!start->isEnabled() && presses < 1000) {
                QTRY_VERIFY(step->isEnabled() || start->isEnabled());
                if (!step->isEnabled()) break;
                QTest::mouseClick(step, Qt::LeftButton);
                ++presses;
            }
        }
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(speed != 0 || presses > 10);

        QVERIFY(!step->isEnabled());
        QCOMPARE(g_pWorker.load(), nullptr);
        QVERIFY(SelectedRows(dialog).isEmpty());
        QCOMPARE(g_nSelectedRow.load(), -1);
        QCOMPARE(g_nRows.load(), 0);
        for (int id : {IDC_EDIT_START_Z, IDC_EDIT_START_S, IDC_EDIT_ZIEL_Z, IDC_EDIT_ZIEL_S})
            QCOMPARE(qobject_cast<QLineEdit*>(dialog.GetDlgItem(id))->text(), QString("0"));
        const QString output = QString::fromStdString(console.Output());
        QVERIFY2(output.contains("Start (Zeile Spalte): Ziel (Zeile Spalte): "), qPrintable(output));
        QVERIFY2(!output.contains("Keine Loesung"), qPrintable(output));
    }
};

QTEST_MAIN(LabyrinthRunTest)
#include "labyrinth_run_test.moc"
