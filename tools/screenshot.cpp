// Takes the README's pictures of a run in progress: starts a run in the
// current directory, presses Step the given number of times and saves the
// window as a PNG; given a number of steps back, goes back through the run
// by key as often and saves that too. The console dialogue comes from
// standard input.
//   labyrinth-screenshot <steps> <out.png> [<back> <look-back.png>]

#include <QApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include "control/run_control.h"
#include "res/resource.h"
#include "ui/labyrinth_dlg.h"

namespace {

bool WaitForStep(QPushButton* step) {
    return QTest::qWaitFor([&] { return step->isEnabled(); }, 10000);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <steps> <out.png> [<back> <look-back.png>]\n", argv[0]);
        return 2;
    }
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    const int steps = std::atoi(argv[1]);
    CLabyrinthDlg dialog;
    if (!dialog.Create()) return 1;
    auto* start = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_START));
    auto* step = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDC_STEP));
    QTest::mouseClick(start, Qt::LeftButton);
    for (int i = 0; i < steps; ++i) {
        if (!WaitForStep(step)) return 1;
        QTest::mouseClick(step, Qt::LeftButton);
    }
    if (!WaitForStep(step)) return 1;
    QWidget* window = dialog.GetDlgItem(IDC_START)->window();
    bool saved = window->grab().save(argv[2]);
    if (argc == 5) {
        for (int i = std::atoi(argv[3]); i > 0; --i) QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        saved = window->grab().save(argv[4]) && saved;
        // Back to the live trace point, from where the run goes on.
        for (int i = std::atoi(argv[3]); i > 0; --i) QTest::keyClick(window, Qt::Key_F10);
    }
    // Let the run go to its end so that the window outlives it.
    qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED))->setValue(10);
    step->click();
    if (!QTest::qWaitFor([] { return g_pWorker == nullptr; }, 60000)) return 1;
    return saved ? 0 : 1;
}
