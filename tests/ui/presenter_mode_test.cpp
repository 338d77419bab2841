// Presenter mode in the real window: turned on and off by F11 and by the
// system menu and kept between starts; the whole window scaled by the zoom
// with every listing row whole; Pause; the run's last picture kept.

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "control/run_control.h"
#include "control/worker_thread.h"
#include "test_support.h"
#include "run_probe.h"
#include "trace/stop_rules.h"
#include "window_probe.h"

namespace {

bool Show(CLabyrinthDlg& dialog) {
    return dialog.Create() && QTest::qWaitForWindowActive(dialog.GetSafeHwnd());
}

void PresenterKey(const CLabyrinthDlg& dialog) { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F11); }

// Presenter mode at 200 %, on a 1024 x 768 screen.
void AtTwiceTheSizeOnAProjector(const CLabyrinthDlg& dialog) {
    PresenterKey(dialog);
    for (int i = 0; i < 4; ++i) QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Plus, Qt::ControlModifier);
    dialog.GetSafeHwnd()->setGeometry(0, 0, 1024, 768);
}

QAction* PresenterEntry(const CLabyrinthDlg& dialog) {
    for (QAction* entry : dialog.GetSystemMenu()->GetSafeHmenu()->actions())
        if (!entry->isSeparator() && entry->data().toUInt() == IDM_PRESENTER_MODE) return entry;
    return nullptr;
}

QSize SizeOf(const CLabyrinthDlg& dialog, int id) { return dialog.GetDlgItem(id)->size(); }

// The colours of the maze area's pixels, as many as there are.
int ColoursInMazeArea(const CLabyrinthDlg& dialog) {
    const QRect area = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
    const QImage image = dialog.GetSafeHwnd()->grab().toImage().copy(area);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The height of a text line in the modal window the key opens, 0 when none
// opens, and whether the window's own area stands whole on its screen (the
// offscreen platform's frame is not a window manager's); closed again.
struct ModalLook {
    int lineHeight = 0;
    bool onScreen = false;
};

ModalLook OpenedBy(const CLabyrinthDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    ModalLook look;
    QTimer::singleShot(0, [&] {
        QWidget* modal = nullptr;
        if (!QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 5000)) return;
        if (const auto* label = modal->findChild<QLabel*>()) look.lineHeight = label->fontMetrics().height();
        look.onScreen = modal->screen()->geometry().contains(modal->geometry());
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTest::keyClick(dialog.GetSafeHwnd(), key, modifiers);
    // The offscreen platform gives no window back the activation a modal one took.
    dialog.GetSafeHwnd()->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.GetSafeHwnd())) look.lineHeight = 0;
    return look;
}

}  // namespace

class PresenterModeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() { PrivateSettings::Clear(); }
    void cleanup() { WorkerThread::JoinAll(); }

    void f11AndTheSystemMenuTurnItOnAndOffAndItIsKept() {
        {
            CLabyrinthDlg dialog;
            QVERIFY(Show(dialog));
            QVERIFY(!dialog.GetSafeHwnd()->isFullScreen());
            QVERIFY(PresenterEntry(dialog) && !PresenterEntry(dialog)->isChecked());
            PresenterKey(dialog);
            QVERIFY(dialog.GetSafeHwnd()->isFullScreen());
            QVERIFY(PresenterEntry(dialog)->isChecked());
        }
        {
            CLabyrinthDlg dialog;
            QVERIFY(Show(dialog));
            QVERIFY(dialog.GetSafeHwnd()->isFullScreen());
            PresenterEntry(dialog)->trigger();
            QVERIFY(!dialog.GetSafeHwnd()->isFullScreen());
            QCOMPARE(SizeOf(dialog, IDC_START), QSize(75, 23));
        }
        CLabyrinthDlg dialog;
        QVERIFY(Show(dialog));
        QVERIFY(!dialog.GetSafeHwnd()->isFullScreen());
    }

    // The zoom scales the buttons, the fields, the labels and their texts;
    // at 200 % on 1024 x 768 every listing row shows whole, wrapped, with
    // no sideways scrolling. Outside presenter mode only the listing zooms.
    void zoomScalesTheWholeWindow() {
        CLabyrinthDlg dialog;
        QVERIFY(Show(dialog));
        QWidget* label = dialog.GetDlgItem(IDC_LABEL_START_Z);
        const QSize button = SizeOf(dialog, IDC_START);
        const QSize field = SizeOf(dialog, IDC_EDIT_START_S);
        const int text = QFontInfo(label->font()).pixelSize();
        AtTwiceTheSizeOnAProjector(dialog);
        QCOMPARE(dialog.GetSafeHwnd()->size(), QSize(1024, 768));
        QCOMPARE(SizeOf(dialog, IDC_START), button * 2);
        QCOMPARE(SizeOf(dialog, IDC_STEP), button * 2);
        QCOMPARE(SizeOf(dialog, IDC_EDIT_START_S), field * 2);
        QVERIFY(QFontInfo(label->font()).pixelSize() >= 2 * text - 1);
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance("start_z") <= label->width());

        QTreeWidget* listing = Listing(dialog);
        QTRY_COMPARE(listing->horizontalScrollBar()->maximum(), 0);
        const int width = listing->viewport()->width();
        const QFontMetrics metrics(listing->font());
        for (int row = 0; row < listing->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = listing->topLevelItem(row);
            const QRect needed = metrics.boundingRect(QRect(0, 0, width - 8, 10000), Qt::TextWordWrap, item->text(0));
            QTRY_VERIFY2(listing->visualItemRect(item).height() >= needed.height(), qPrintable(item->text(0)));
            QVERIFY(listing->visualItemRect(item).width() <= width);
        }

        PresenterKey(dialog);
        QCOMPARE(SizeOf(dialog, IDC_START), button);
        QCOMPARE(QFontInfo(label->font()).pixelSize(), text);
        QCOMPARE(listing->columnWidth(0), 1600);  // the listing's own zoom stays
    }

    // Scaled, the watch frame leaves no room beside it: the notes take a
    // line of their own below the maze and show whole, the look back's and
    // the breakpoint's alike, the maze frame clear of them.
    // The F1 window and the Ctrl+G dialog grow with the window they belong
    // to; the F1 window, larger, as far as the screen holds it.
    void helpAndGoToStepGrowWithTheZoom() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(Show(dialog));
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(WaitForPause(dialog));
        const ModalLook help = OpenedBy(dialog, Qt::Key_F1);
        const ModalLook goTo = OpenedBy(dialog, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(help.lineHeight > 0 && goTo.lineHeight > 0);
        AtTwiceTheSizeOnAProjector(dialog);
        const ModalLook largerHelp = OpenedBy(dialog, Qt::Key_F1);
        QCOMPARE_GT(largerHelp.lineHeight, help.lineHeight * 5 / 4);
        QVERIFY(largerHelp.onScreen);
        const ModalLook largerGoTo = OpenedBy(dialog, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE_GE(largerGoTo.lineHeight, goTo.lineHeight * 9 / 5);
        QVERIFY(largerGoTo.onScreen);
    }

    void notesShowWholeAtTwiceTheSize() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(Show(dialog));
        AtTwiceTheSizeOnAProjector(dialog);
        g_stopRules.SetBreakpoints({80});
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(ServeUntil([] { return RunIsHeld(); }, std::chrono::seconds(10)));
        g_stopRules.SetBreakpoints({});
        // Wrapped at word breaks, as the notes are.
        const auto wholeAndClear = [&](const QLabel* note) {
            if (!note) return false;
            const QRect needed = note->fontMetrics().boundingRect(QRect(0, 0, note->width(), QWIDGETSIZE_MAX),
                                                                  Qt::TextWordWrap, note->text());
            return note->isVisible() && !note->geometry().intersects(dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry()) &&
                   !note->geometry().intersects(dialog.GetDlgItem(IDC_WATCH_FRAME)->geometry()) &&
                   needed.width() <= note->width() && needed.height() <= note->height();
        };
        QVERIFY(wholeAndClear(LabelStarting(dialog, "Haltepunkt in Zeile 81")));
        // The notes of F9 on rows without a trace point, moved on and refused,
        // take the lines they need while they show.
        const QRect mazeFrame = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry();
        for (const int row : {65, 84}) {
            FocusRow(dialog, row);
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F9);
            QVERIFY2(wholeAndClear(LabelStarting(dialog, row == 65 ? "Haltepunkt in Zeile 69" : "Kein Haltepunkt")),
                     qPrintable(QString("row %1").arg(row)));
        }
        g_stopRules.SetBreakpoints({});
        Back(dialog);
        QVERIFY(wholeAndClear(Note(dialog)));
        QCOMPARE(dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry(), mazeFrame);
        Forward(dialog);
        PresenterKey(dialog);  // outside presenter mode the maze frame takes the layout's rectangle again
        QVERIFY(dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().bottom() >
                dialog.GetDlgItem(IDC_WATCH_FRAME)->geometry().top() - 12);
    }

    // Pause holds the run at its next trace point, whatever has the focus,
    // and leaves the slider as it is; Step lets it go on at that speed.
    void pauseHoldsTheRunAndStepLetsItGoOn() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(Show(dialog));
        PresenterKey(dialog);
        Speed(dialog)->setValue(9);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        Speed(dialog)->setFocus();
        QTest::keyClick(Speed(dialog), Qt::Key_Pause);
        QVERIFY(ServeUntil([] { return RunIsHeld(); }, std::chrono::seconds(10)));
        QCOMPARE(Speed(dialog)->value(), 9);
        const std::size_t held = dialog.History().Count();
        QTest::keyClick(Speed(dialog), Qt::Key_F10);
        QVERIFY(ServeUntil([&] { return dialog.History().Count() > held + 2; }, std::chrono::seconds(10)));
        PresenterKey(dialog);
    }

    // At full speed the run's end would clear the picture at once; in
    // presenter mode its last trace point stays, as a look back, until Start.
    void lastPictureStaysAfterTheRun() {
        MazeWindow maze(kCorridor, "1 1 1 3\n1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(Show(dialog));
        PresenterKey(dialog);
        QVERIFY(RunAtFullSpeed(dialog));
        QVERIFY(ShowsThePast(dialog));
        QCOMPARE(SelectedRows(dialog), std::set<int>{104});
        QVERIFY(ColoursInMazeArea(dialog) >= 3);  // walls, open cells, the path's markers
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(!ShowsThePast(dialog));
        QVERIFY(ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10)));
        PresenterKey(dialog);
    }

    // At every zoom step on a projector's 1024 x 768 and a 1920 x 1080
    // screen, after a run, with the call view open and closed: every part
    // of the window is on the screen, clear of every other (the watch
    // frame holds its fields and labels), and its text fits it.
    void noPartOverlapsAnotherOrLeavesTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("callView");
        const int percents[] = {100, 125, 150, 175, 200, 250, 300};
        for (const QSize screen : {QSize(1024, 768), QSize(1920, 1080)})
            for (int steps = 0; steps < 7; ++steps)
                for (const bool callView : {false, true})
                    QTest::addRow("%d x %d at %d %%%s", screen.width(), screen.height(), percents[steps],
                                  callView ? ", the call view open" : "")
                        << screen << steps << callView;
    }
    void noPartOverlapsAnotherOrLeavesTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(int, steps);
        QFETCH(bool, callView);
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(Show(dialog));
        PresenterKey(dialog);
        for (int i = 0; i < steps; ++i) QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Plus, Qt::ControlModifier);
        if (callView) QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F2);
        QVERIFY(RunAtFullSpeed(dialog));
        QWidget* window = dialog.GetSafeHwnd();
        window->setGeometry(QRect(QPoint(0, 0), screen));
        QTRY_COMPARE(window->size(), screen);

        const QWidget* watchFrame = dialog.GetDlgItem(IDC_WATCH_FRAME);
        std::vector<const QWidget*> parts;
        for (const QWidget* part : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (part->isVisible()) parts.push_back(part);
        const auto among = [&](const QWidget* part) { return std::find(parts.begin(), parts.end(), part) != parts.end(); };
        QVERIFY(among(Bar(dialog)) && among(LabelStarting(dialog, "Schritt ")) && among(Note(dialog)));
        const auto pane = std::find_if(parts.begin(), parts.end(),
                                       [](const QWidget* part) { return part->windowTitle() == "Labyrinth - Aufrufe"; });
        QCOMPARE(pane != parts.end(), callView);
        const auto name = [&](const QWidget* part) {
            const auto* label = qobject_cast<const QLabel*>(part);
            return QString("%1 \"%2\" at %3,%4 %5 x %6")
                .arg(part->metaObject()->className(), label ? label->text() : part->windowTitle())
                .arg(part->x()).arg(part->y()).arg(part->width()).arg(part->height());
        };
        for (const QWidget* part : parts) {
            QVERIFY2(window->rect().contains(part->geometry()), qPrintable(name(part)));
            for (const QWidget* other : parts) {
                const bool held = part == watchFrame && watchFrame->geometry().contains(other->geometry());
                QVERIFY2(part == other || held || other == watchFrame || !part->geometry().intersects(other->geometry()),
                         qPrintable(name(part) + " meets " + name(other)));
            }
            const QFontMetrics metrics(part->font());
            if (const auto* label = qobject_cast<const QLabel*>(part))
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() && metrics.height() <= label->height(),
                         qPrintable(name(part)));
            if (const auto* button = qobject_cast<const QPushButton*>(part))
                QVERIFY2(metrics.horizontalAdvance(button->text()) < button->width(), qPrintable(name(part)));
        }
        const QLabel* position = LabelStarting(dialog, "Schritt ");
        QVERIFY(position);
        QVERIFY(position->fontMetrics().horizontalAdvance("Schritt 1000000 von 1000000") <= position->width());
        QCOMPARE(Listing(dialog)->horizontalScrollBar()->maximum(), 0);  // nothing cut at its right edge
        PresenterKey(dialog);
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(PresenterModeTest)
#include "presenter_mode_test.moc"
