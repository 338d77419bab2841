// On a dark palette the maze picture keeps its contrast: the walls, the path,
// the current-cell marker and the start and goal markers each stand against
// the open cells by at least 3 : 1, as WCAG asks of graphics.

#include <QApplication>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "control/worker_thread.h"
#include "test_support.h"
#include "window_probe.h"

namespace {

double Luminance(QColor colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The corridor's cell (z, s) in the maze area, as the picture divides it.
QRect CorridorCell(const CLabyrinthDlg& dialog, int z, int s) {
    const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
    const int left = area.left() + s * area.width() / 5;
    const int top = area.top() + z * area.height() / 3;
    return QRect(QPoint(left, top), QPoint(area.left() + (s + 1) * area.width() / 5 - 1,
                                           area.top() + (z + 1) * area.height() / 3 - 1));
}

}  // namespace

class MazeContrastTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { WorkerThread::JoinAll(); }

    void everyPartStandsAgainstTheOpenCellsOnADarkPalette_data() {
        QTest::addColumn<QColor>("window");
        QTest::newRow("dark theme") << QColor(0x32, 0x32, 0x32);
        QTest::newRow("high contrast") << QColor(Qt::black);
    }
    void everyPartStandsAgainstTheOpenCellsOnADarkPalette() {
        QFETCH(QColor, window);
        const QPalette kept = QApplication::palette();
        QPalette dark = kept;
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        {
            MazeWindow maze(kCorridor, "1 1 1 3\n");
            CLabyrinthDlg& dialog = maze.dialog;
            QVERIFY(dialog.Create());
            QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
            // The search in (1, 2), marked '>' in (1, 1): the path runs from
            // the start marker to the current-cell marker.
            QVERIFY(StepUntil(dialog, [&] { return FieldText(dialog, IDC_EDIT_START_S) == "2"; }, 100));
            QVERIFY(StepToRow(dialog, 52));
            const QImage image = dialog.GetSafeHwnd()->grab().toImage();
            const QRect current = CorridorCell(dialog, 1, 2);
            const QColor open = image.pixelColor(current.topLeft());  // outside its marker
            const struct {
                const char* part;
                QPoint at;
            } parts[] = {{"wall", CorridorCell(dialog, 0, 2).center()},
                         {"path", QPoint(current.left(), CorridorCell(dialog, 1, 1).center().y())},
                         {"current cell", current.center()},
                         {"start", CorridorCell(dialog, 1, 1).center()},
                         {"goal", CorridorCell(dialog, 1, 3).center()}};
            for (const auto& part : parts) {
                const double ratio = Contrast(image.pixelColor(part.at), open);
                QVERIFY2(ratio >= 3, qPrintable(QString("%1: %2 : 1").arg(part.part).arg(ratio)));
            }
        }
        QApplication::setPalette(kept);
    }
};

QTEST_MAIN(MazeContrastTest)
#include "maze_contrast_test.moc"
