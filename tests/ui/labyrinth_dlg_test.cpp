// The main window: its state after initialisation, the listing highlight,
// the size limit, closing by keyboard, the about entry and what it paints.

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <set>

#include "control/run_control.h"
#include "demo/maze.h"
#include "demo/trace_points.h"
#include "platform/icon.h"
#include "res/resource.h"
#include "trace/source_listing.h"
#include "trace/trace.h"
#include "ui/labyrinth_dlg.h"
#include "window_probe.h"

namespace {

// Closes the about box once it shows and reports its caption.
void CloseAboutBoxWhenShown(QString& caption) {
    // The about box is modal and blocks its caller, so the closing has to come from a timer that
    // fires inside the box's own event loop. The timer has no parent and writes through the
    // reference, so the caller's string must stay alive until the box has been found.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &caption] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == "Info über Labyrinth") {
                caption = window->windowTitle();
                QTest::keyClick(window, Qt::Key_Escape);
                // Deletion is deferred because this runs inside the timer's own timeout signal;
                // deleting the sender here would destroy the lambda while it executes.
                poll->deleteLater();
            }
        }
    });
    poll->start(10);
}

}  // namespace

// Qt Test runs the private slots one by one. Each builds its own dialog on the stack, but the
// trace and maze globals outlive the dialogs, so init() puts them back before every test function
// and every data row. A failing check returns from its slot at once, so application-wide settings
// have to be restored on that path too.
class LabyrinthDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // No rows means there is no maze to paint, whatever an earlier test left in the array.
        g_nRows = 0;
        g_nSelectedRow = 5;  // the initialisation must reset it
    }

    void initialisationPreparesTheIdleWindow() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        QCOMPARE(window->windowTitle(), QString("Labyrinth (Kap. 7.6.2)"));
        QCOMPARE(g_pDlg, &dialog);
        QCOMPARE(g_nSelectedRow.load(), -1);
        QVERIFY(!window->windowIcon().isNull());
        // The frame geometry counts the window decorations, so 700 by 500 is the outer size, not
        // the client area.
        QCOMPARE(window->frameGeometry(), QRect(10, 10, 700, 500));

        QTreeWidget* listing = Listing(dialog);
        QCOMPARE(listing->topLevelItemCount(), kSourceLineCount);
        for (int row = 0; row < kSourceLineCount; ++row)
            QCOMPARE(listing->topLevelItem(row)->text(0), QString(g_sourceLines[row]));
        QCOMPARE(listing->columnCount(), 1);
        // The column is wider than the whole 700 pixel window, so a highlighted row reaches the
        // right edge of the viewport. highlightStaysVisibleWithoutFocus samples its colour there.
        QCOMPARE(listing->columnWidth(0), 800);
        QVERIFY(listing->isHeaderHidden());
        QCOMPARE(listing->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(SelectedRows(dialog).empty());

        QVERIFY(dialog.GetDlgItem(IDC_START)->isEnabled());
        QVERIFY(!dialog.GetDlgItem(IDC_STEP)->isEnabled());
        for (int id : {IDC_EDIT_START_Z, IDC_EDIT_START_S, IDC_EDIT_ZIEL_Z, IDC_EDIT_ZIEL_S})
            QCOMPARE(FieldText(dialog, id), QString("0"));
        auto* speed = qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED));
        QCOMPARE(speed->minimum(), 0);
        QCOMPARE(speed->maximum(), 10);
        QCOMPARE(speed->value(), 0);
        QCOMPARE(dialog.GetSpeed(), 0);
        // QApplication::focusWidget() is null while the application has no active window; the
        // window's own focusWidget() then still names the child that gets the focus on activation.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : window->focusWidget(),
                 dialog.GetDlgItem(IDC_START));  // the first tab stop
    }

    void listingUsesAFixedPitchFontOfTwelvePixels() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        // QFontInfo describes the font the system actually matched, while the widget's QFont only
        // holds what was requested; a missing family would show up only here.
        const QFontInfo font(Listing(dialog)->font());
        QVERIFY2(font.fixedPitch(), qPrintable(font.family()));
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(font.weight(), int(QFont::Normal));
    }

    // The listing is code: in a right-to-left window (-reverse) it shows
    // exactly as in a left-to-right one, its rows starting at the left and
    // their semicolons at the end.
    void listingStaysLeftToRightInARightToLeftWindow() {
        const auto listingPicture = [](Qt::LayoutDirection direction) {
            // The direction is set before the dialog is built, so that the window and its children
            // are created under it.
            QApplication::setLayoutDirection(direction);
            CLabyrinthDlg dialog;
            // QVERIFY cannot stand in a lambda that returns a value, since it leaves with a plain
            // return. A null image reports the failure instead.
            if (!dialog.Create()) return QImage();
            QTreeWidget* listing = Listing(dialog);
            listing->scrollToItem(listing->topLevelItem(57));
            return listing->grab().toImage();
        };
        const QImage leftToRight = listingPicture(Qt::LeftToRight);
        const QImage rightToLeft = listingPicture(Qt::RightToLeft);
        // Set back before the first check: a failing one returns at once and would leave the later
        // tests running right to left.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // Two null images compare equal, so without this check two failed Create() calls would
        // pass as identical pictures.
        QVERIFY(!leftToRight.isNull());
        QCOMPARE(rightToLeft, leftToRight);
    }

    void watchValuesReachTheFieldsOnlyWhenPushed() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        // Four different values, so that two fields swapped in the transfer would be noticed.
        dialog.m_nStartZ = 3;
        dialog.m_nStartS = 4;
        dialog.m_nZielZ = 5;
        dialog.m_nZielS = 16;
        QCOMPARE(FieldText(dialog, IDC_EDIT_START_Z), QString("0"));
        // With no argument, UpdateData() here copies the members to the fields. In MFC the same
        // call reads the controls into the members, which would have put the zeros back.
        dialog.UpdateData();
        QCOMPARE(FieldText(dialog, IDC_EDIT_START_Z), QString("3"));
        QCOMPARE(FieldText(dialog, IDC_EDIT_START_S), QString("4"));
        QCOMPARE(FieldText(dialog, IDC_EDIT_ZIEL_Z), QString("5"));
        QCOMPARE(FieldText(dialog, IDC_EDIT_ZIEL_S), QString("16"));
        dialog.UpdateData();
        QCOMPARE(dialog.m_nZielS.load(), 16);
    }

    // While a row is traced it keeps the highlight; when none is, a click selects.
    void clickOnTheListingWhileARowIsTraced_data() {
        // In the traced column -1 stands for no traced row; the other numbers are zero-based
        // listing rows.
        QTest::addColumn<int>("traced");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("idle: the click selects") << -1 << 5 << 5;
        QTest::newRow("traced row 3, click on 5") << 3 << 5 << 3;
        QTest::newRow("traced row 3, click on it") << 3 << 3 << 3;
        QTest::newRow("traced row 90, click on 0") << 90 << 0 << 90;
    }
    void clickOnTheListingWhileARowIsTraced() {
        QFETCH(int, traced);
        QFETCH(int, clicked);
        QFETCH(int, highlighted);
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        if (traced >= 0) SelectSourceRow(traced);
        // Selecting a traced row scrolls it into view, which can push the clicked row out of the
        // viewport. With row 90 traced, row 0 has to be brought back before it can be clicked.
        Listing(dialog)->scrollToTop();
        ClickRow(dialog, clicked);
        // Comparing the whole set also catches a click that adds a second highlight beside the
        // traced one.
        QCOMPARE(SelectedRows(dialog), std::set<int>{highlighted});
    }

    void traceHighlightMovesAndScrollsIntoView() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        SelectSourceRow(10);
        SelectSourceRow(100);
        QCOMPARE(SelectedRows(dialog), std::set<int>{100});
        QTreeWidget* listing = Listing(dialog);
        // The rectangle is in viewport coordinates, and QRect::bottom() is the last pixel line
        // inside it. In a viewport 300 pixels high the row is fully visible with a bottom of at
        // most 299, hence the strict comparison.
        const QRect row = listing->visualItemRect(listing->topLevelItem(100));
        QVERIFY(row.top() >= 0);
        QVERIFY(row.bottom() < listing->viewport()->height());
    }

    void clearingItemMinusOneClearsEveryItem() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        ClickRow(dialog, 7);
        QCOMPARE(SelectedRows(dialog), std::set<int>{7});
        dialog.SetItemSelected(-1, false);
        QVERIFY(SelectedRows(dialog).empty());
    }

    // Right of the short listing text the row shows only its highlight, in
    // the colour it has in the active window with the focus, even where the
    // desktop dims the highlight of inactive windows.
    void highlightStaysVisibleWithoutFocus() {
        const QPalette desktop = QApplication::palette();
        QPalette dimming = desktop;
        dimming.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
        QApplication::setPalette(dimming);
        // The guard also runs when a check fails and returns early. It is declared before the
        // dialog, so the dialog is destroyed before the palette changes back.
        const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        SelectSourceRow(4);
        QWidget other;
        other.show();
        other.activateWindow();
        // The window system may hand over activation with a delay, so the check is retried while
        // events are processed.
        QTRY_VERIFY(!dialog.GetSafeHwnd()->isActiveWindow());
        QTreeWidget* listing = Listing(dialog);
        QVERIFY(!listing->hasFocus());
        const QRect row = listing->visualItemRect(listing->topLevelItem(4));
        const QImage image = listing->viewport()->grab().toImage();
        const QColor highlight = listing->palette().color(QPalette::Active, QPalette::Highlight);
        QCOMPARE(image.pixelColor(listing->viewport()->width() - 8, row.center().y()), highlight);
        // Just below the row the colour must differ; otherwise a listing painted entirely in the
        // highlight colour would pass.
        QVERIFY(image.pixelColor(listing->viewport()->width() - 8, row.bottom() + 4) != highlight);
    }

    void windowCannotBeMadeSmallerThan600By400() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        dialog.MoveWindow(10, 10, 300, 200);
        QCOMPARE(window->frameGeometry().size(), QSize(600, 400));
        dialog.MoveWindow(10, 10, 640, 410);
        QCOMPARE(window->frameGeometry().size(), QSize(640, 410));
        // This goes past MoveWindow straight to the widget, so the limit has to hold in the window
        // itself and not just in that method. resize() takes a size without the frame, while the
        // limit is checked with it.
        window->resize(1, 1);
        QCOMPARE(window->frameGeometry().size(), QSize(600, 400));
    }

    // Enter and Escape close the window whichever control has the focus;
    // the Start button must not take Enter for itself.
    void keyboardClosesTheWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter on Start") << int(Qt::Key_Return) << IDC_START << IDOK;
        QTest::newRow("keypad Enter on the listing") << int(Qt::Key_Enter) << IDC_SOURCE_LIST << IDOK;
        QTest::newRow("Enter on a field") << int(Qt::Key_Return) << IDC_EDIT_ZIEL_S << IDOK;
        QTest::newRow("Escape on Start") << int(Qt::Key_Escape) << IDC_START << IDCANCEL;
        QTest::newRow("Escape on the slider") << int(Qt::Key_Escape) << IDC_SPEED << IDCANCEL;
    }
    void keyboardClosesTheWindow() {
        QFETCH(int, key);
        QFETCH(int, focus);
        QFETCH(int, result);
        CLabyrinthDlg dialog;
        // DoModal() blocks, so the key press is queued beforehand and runs once the dialog's event
        // loop starts. The captured locals are still alive then, as DoModal() has not returned.
        QTimer::singleShot(0, [&] {
            QWidget* control = dialog.GetDlgItem(focus);
            control->setFocus();
            QTest::keyClick(control, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Ending with -1, which no data row expects, turns an ignored key into a failed
            // comparison instead of a test that hangs.
            if (dialog.GetSafeHwnd()->isVisible()) dialog.EndDialog(-1);  // the key did not close it
        });
        QCOMPARE(dialog.DoModal(), result);
        QCOMPARE(g_pWorker.load(), nullptr);  // Start was not pressed
    }

    void closeBoxClosesTheWindowAsCancel() {
        CLabyrinthDlg dialog;
        QTimer::singleShot(0, [&] {
            dialog.GetSafeHwnd()->close();
            if (dialog.GetSafeHwnd()->isVisible()) dialog.EndDialog(-1);
        });
        QCOMPARE(dialog.DoModal(), IDCANCEL);
    }

    void aboutEntryEndsTheSystemMenuAfterASeparator() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        const QList<QAction*> entries = dialog.GetSystemMenu()->GetSafeHmenu()->actions();
        // The checks below index back to the third entry from the end, so a shorter menu must stop
        // the test here.
        QVERIFY(entries.size() >= 3);
        QAction* about = entries.last();
        QCOMPARE(about->text(), QString("Inf&o über Labyrinth..."));
        QCOMPARE(about->data().toUInt(), IDM_ABOUTBOX);
        QVERIFY(entries[entries.size() - 2]->isSeparator());
        QVERIFY(!entries[entries.size() - 3]->isSeparator());  // the window commands come before

        QString caption;
        // Armed before the trigger, because the trigger does not return while the box is open.
        CloseAboutBoxWhenShown(caption);
        about->trigger();  // returns once the about box has closed
        QCOMPARE(caption, QString("Info über Labyrinth"));
        QVERIFY(dialog.GetSafeHwnd()->isVisible());
    }

    // The frame is a sunken edge one pixel wide, in the style's shadow colour
    // above and left and its light colour below and right; inside it the
    // window's own painting shows.
    void mazeFrameShowsTheMazeInside() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        // A maze of one wall cell, its row ended by a zero. The cell fills the whole area inside
        // the frame, so the centre and the innermost corner must both have the wall colour.
        labyrinth[0][0] = '#';
        labyrinth[0][1] = 0;
        g_nRows = 1;
        g_nColumns = 1;
        // The window shows what a trace point refreshes.
        dialog.InvalidateCells(MakeTracePoint(0, kWholeMaze, 0));
        dialog.UpdateWindow();
        const QRect frame = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry();
        const QImage image = dialog.GetSafeHwnd()->grab().toImage();
        // Cleared only after the grab, which paints the window again and still needs the maze.
        g_nRows = 0;
        const QPalette palette = dialog.GetSafeHwnd()->palette();
        const QColor background = palette.color(QPalette::Window);
        // Rebuilt from 8-bit RGB, since a palette colour may carry more precision than a pixel
        // read from the image and would then compare unequal.
        const QColor shadow(palette.color(QPalette::Dark).rgb());
        const QColor light(palette.color(QPalette::Light).rgb());
        QVERIFY(shadow != light);
        QCOMPARE(image.pixelColor(frame.topLeft() + QPoint(frame.width() / 2, 0)), shadow);
        QCOMPARE(image.pixelColor(frame.topLeft() + QPoint(0, frame.height() / 2)), shadow);
        // QRect::bottomRight() is the last pixel inside the rectangle, so these two points lie on
        // the lower and right edge lines themselves.
        QCOMPARE(image.pixelColor(frame.bottomRight() - QPoint(frame.width() / 2, 0)), light);
        QCOMPARE(image.pixelColor(frame.bottomRight() - QPoint(0, frame.height() / 2)), light);
        QCOMPARE(image.pixelColor(frame.center()), QColor(64, 128, 200));
        QCOMPARE(image.pixelColor(frame.topLeft() + QPoint(1, 1)), QColor(64, 128, 200));
        QCOMPARE(image.pixelColor(frame.topLeft() - QPoint(1, 1)), background);
    }

    void emptyMazeAreaBeforeTheFirstRun() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        // One pixel off each side leaves out the frame's edge, which has colours of its own.
        const QRect inside = dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().adjusted(1, 1, -1, -1);
        const QImage image = dialog.GetSafeHwnd()->grab(inside).toImage();
        const QColor background = dialog.GetSafeHwnd()->palette().color(QPalette::Window);
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7) QCOMPARE(image.pixelColor(x, y), background);
    }

    void minimisedWindowPaintsTheIconCentred() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        window->showMinimized();
        QVERIFY(dialog.IsIconic());
        const QImage image = window->grab().toImage();
        // Adding 1 before halving puts the spare pixel of an odd remainder to the left or above: a
        // width of 101 gives (101 - 32 + 1) / 2 = 35 pixels left and 34 right, a width of 100
        // gives 34 on both sides.
        const QPoint corner((window->width() - 32 + 1) / 2, (window->height() - 32 + 1) / 2);
        const QImage icon = IconImageToQImage(LoadIcon(IDR_MAINFRAME)->large);
        // QImage counts images of different formats as unequal, so the grabbed part is converted
        // to the icon's format first.
        QCOMPARE(image.copy(QRect(corner, QSize(32, 32))).convertToFormat(icon.format()), icon);
        window->showNormal();
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition, for the test to link.
QTEST_MAIN(LabyrinthDlgTest)
#include "labyrinth_dlg_test.moc"
