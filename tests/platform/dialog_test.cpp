// The dialog's handlers and services: repainting now, its own system menu,
// the window commands, data exchange and the end of a modal run.

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/dialog.h"
#include "res/resource.h"

namespace {

// Stands in for a real dialog and records what reaches its handlers: a count of paints and the
// system commands in order of arrival. Commands are swallowed unless forwarding is on, so a test
// can see what was sent without the window changing under it.
class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(IDD_LABYRINTH_DIALOG) {}

    using CDialog::RunOnInterfaceThread;
    // Enters the protected handler as a menu choice would, so the command is recorded here too and
    // has an effect only with forwarding on.
    void SysCommand(unsigned id) { OnSysCommand(id); }

    // Tests that check what a command does to the window set this first; with false the base class
    // never sees the command.
    bool forwardSysCommands = false;
    int paints = 0;
    std::vector<unsigned> sysCommands;
    std::atomic<int> value{0};

protected:
    // One binding serves both directions: pDX decides whether value goes to the field or the
    // field's text to value.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_EDIT_START_Z, value); }
    void OnPaint(CDC&) override { ++paints; }
    void OnSysCommand(unsigned id) override {
        sysCommands.push_back(id);
        // The command is recorded before it is forwarded, so one that ends the dialog is in the
        // list as well.
        if (forwardSysCommands) CDialog::OnSysCommand(id);
    }
};

// The id is kept in the action's data. Separators are passed over because an action without data
// reads as id 0. The result is null if no entry has the id, and callers here trigger it unchecked,
// so they ask only for entries the menu must have.
QAction* EntryWithId(CMenu& menu, unsigned id) {
    for (QAction* action : menu.GetSafeHmenu()->actions())
        if (!action->isSeparator() && action->data().toUInt() == id) return action;
    return nullptr;
}

// The menu's entries by id in hex, "-" for a separator, each with its text if asked.
QStringList Entries(const CMenu& menu, bool withTexts = false) {
    // Ids come out in lower case without a prefix, 0xF010 as "f010". With texts, the mnemonic's &
    // and the tab before a shortcut stay in, so expected lists must contain them.
    QStringList entries;
    for (const QAction* action : menu.GetSafeHmenu()->actions())
        entries << (action->isSeparator() ? "-"
                                          : QString::number(action->data().toUInt(), 16) +
                                                (withTexts ? " " + action->text() : QString()));
    return entries;
}

// Usable only once Create has made the controls; the cast gives null for a control that is no line
// edit.
QLineEdit* Field(const CDialog& dialog) { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(IDC_EDIT_START_Z)); }

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills a table first, and its
// partner then runs once a row with a new dialog, so no window state passes from row to row.
class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void updateWindowPaintsWhatIsInvalidBeforeReturning() {
        ProbeDialog dialog;
        QVERIFY(dialog.Create());
        QTRY_VERIFY(dialog.paints > 0);  // the first exposure
        const int exposed = dialog.paints;
        dialog.UpdateWindow();
        QCOMPARE(dialog.paints, exposed);  // nothing was invalid
        // From here to the end no events are processed, so any further paint must come from
        // UpdateWindow itself.
        dialog.InvalidateRect({20, 20, 40, 40});
        QCOMPARE(dialog.paints, exposed);  // invalidating only schedules
        dialog.UpdateWindow();
        QCOMPARE(dialog.paints, exposed + 1);
        // The paint before has used up the invalid area, so a second call finds nothing to do.
        dialog.UpdateWindow();
        QCOMPARE(dialog.paints, exposed + 1);
    }

    // Paced, many requests give one paint a frame, and none is lost when
    // painting goes back to at once.
    void pacedUpdatesPaintAtMostOnceAFrame() {
        ProbeDialog dialog;
        QVERIFY(dialog.Create());
        QTRY_VERIFY(dialog.paints > 0);
        int before = dialog.paints;
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 0; i < 50; ++i) {
            dialog.InvalidateRect({20 + i, 20, 30 + i, 30});
            // Asked for in each round, right after a new area becomes invalid; the areas overlap
            // and shift by one pixel.
            dialog.UpdateWindowByNextFrame();
            QCoreApplication::processEvents();  // the toolkit's paint requests come, and are held
        }
        const qreal frame = 1000 / dialog.GetSafeHwnd()->screen()->refreshRate();
        // At 60 Hz a frame is 1000 / 60 = 16.7 ms. If the loop took 40 ms, 40 / 16.7 gives 2 whole
        // frames, and one more for the frame begun: at most 3 paints for 50 requests.
        QVERIFY(dialog.paints - before <= int(elapsed.elapsed() / frame) + 1);
        // The loop may end within its first frame, before anything was painted; the held paint
        // must still come.
        QTRY_VERIFY(dialog.paints > before);

        // A paint the toolkit wants, such as a field's, held for the frame.
        dialog.UpdateWindow();  // paced no longer
        // Taken after the immediate update, so that areas left from the loop are already counted.
        before = dialog.paints;
        dialog.UpdateWindowByNextFrame();
        // Goes to the widget directly and not through InvalidateRect, as a repaint of Qt's own
        // would.
        dialog.GetSafeHwnd()->update(20, 20, 10, 10);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.paints, before);
        dialog.UpdateWindow();
        QCOMPARE(dialog.paints, before + 1);
    }

    void systemMenuOpensByKeyAndOnTheBackground_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("control");  // right click in its middle; 0: at the window's corner
        QTest::addColumn<bool>("opens");
        QTest::newRow("Alt+Space") << "key" << 0 << true;
        QTest::newRow("right click on the window") << "click" << 0 << true;
        // Frames and labels count as the window's background, while the listing and the button
        // keep the right click from opening the menu.
        QTest::newRow("right click on a static frame") << "click" << IDC_MAZE_FRAME << true;
        QTest::newRow("right click on a label") << "click" << IDC_LABEL_START_Z << true;
        QTest::newRow("right click on the listing") << "click" << IDC_SOURCE_LIST << false;
        QTest::newRow("right click on a button") << "click" << IDC_START << false;
    }
    void systemMenuOpensByKeyAndOnTheBackground() {
        QFETCH(QString, how);
        QFETCH(int, control);
        QFETCH(bool, opens);
        ProbeDialog dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Fetched before it opens; the same menu object must be the one shown, or its visibility
        // would tell nothing.
        QMenu* menu = dialog.GetSystemMenu()->GetSafeHmenu();
        if (how == "key") {
            QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);
        } else {
            // Through the window, as the window system delivers it.
            const QPoint at = control ? dialog.GetDlgItem(control)->geometry().center() : QPoint(2, 2);
            QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
        }
        if (opens) {
            QTRY_VERIFY(menu->isVisible());
            // An open popup takes the input of the whole application, so it is closed before the
            // dialog goes.
            menu->hide();
        } else {
            // Gives a menu that opens against expectation the chance to show before the check.
            QCoreApplication::processEvents();
            QVERIFY(!menu->isVisible());
        }
    }

    void windowCommandsComeFirstCloseLast() {
        ProbeDialog dialog;
        QVERIFY(dialog.Create());
        QCOMPARE(Entries(*dialog.GetSystemMenu(), true), QStringList({"f120 &Wiederherstellen", "f010 Ver&schieben", "f000 &Größe ändern",
                                       "f020 Mi&nimieren", "f030 Ma&ximieren", "-", "f060 &Schließen\tAlt+F4"}));
    }

    // A dialog without sizing border or boxes can only be moved and closed.
    void fixedDialogMovesAndCloses() {
        CDialog about(IDD_ABOUTBOX);
        QVERIFY(about.Create());
        QCOMPARE(Entries(*about.GetSystemMenu()), QStringList({"f010", "-", "f060"}));
    }

    // Which commands the window's state allows, as the menu opens.
    void windowCommandsEnabledAsTheStateAllows_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("enabled");
        // Restore (f120) is missing for a normal window; a maximized one can't be moved, sized or
        // maximized again. The ids stand in menu order, as they are collected.
        QTest::newRow("normal") << "normal" << QStringList({"f010", "f000", "f020", "f030", "f060"});
        QTest::newRow("maximized") << "maximized" << QStringList({"f120", "f020", "f060"});
    }
    void windowCommandsEnabledAsTheStateAllows() {
        QFETCH(QString, state);
        QFETCH(QStringList, enabled);
        ProbeDialog dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        if (state == "maximized") window->showMaximized();
        // The window system may apply the state later, and the entries depend on the state at the
        // moment the menu opens.
        QTRY_COMPARE(window->isMaximized(), state == "maximized");
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);
        QMenu* menu = dialog.GetSystemMenu()->GetSafeHmenu();
        QTRY_VERIFY(menu->isVisible());
        QStringList actual;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled()) actual << QString::number(action->data().toUInt(), 16);
        // Hidden before the comparison, because a failing QCOMPARE returns at once and would leave
        // the menu open.
        menu->hide();
        QCOMPARE(actual, enabled);
    }

    // Arrow keys move the frame, or the right and bottom edges, 8 pixels a
    // press; Enter keeps the result, Escape goes back.
    void moveAndSizeFollowTheArrowKeys_data() {
        QTest::addColumn<unsigned>("command");
        QTest::addColumn<int>("lastKey");
        QTest::addColumn<QRect>("change");  // of the frame: offset and growth
        // The keys are Right, Up, Right: x grows by 8 + 8 = 16 and y by -8. For sizing the same
        // keys give 16 more width and 8 less height, with the top left corner in place.
        QTest::newRow("move, kept") << SC_MOVE << int(Qt::Key_Return) << QRect(16, -8, 0, 0);
        QTest::newRow("move, cancelled") << SC_MOVE << int(Qt::Key_Escape) << QRect(0, 0, 0, 0);
        QTest::newRow("size, kept") << SC_SIZE << int(Qt::Key_Return) << QRect(0, 0, 16, -8);
        QTest::newRow("size, cancelled") << SC_SIZE << int(Qt::Key_Escape) << QRect(0, 0, 0, 0);
    }
    void moveAndSizeFollowTheArrowKeys() {
        QFETCH(unsigned, command);
        QFETCH(int, lastKey);
        QFETCH(QRect, change);
        ProbeDialog dialog;
        dialog.forwardSysCommands = true;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        const QRect before = window->frameGeometry();
        dialog.SysCommand(command);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Right}) QTest::keyClick(window, key);
        QTest::keyClick(window, Qt::Key(lastKey));
        // Would add another 8 pixels if the last key had not ended the mode.
        QTest::keyClick(window, Qt::Key_Right);  // after the end: no longer moves it
        const QRect after = window->frameGeometry();
        QCOMPARE(after.topLeft() - before.topLeft(), change.topLeft());
        QCOMPARE(after.size() - before.size(), change.size());
        // Whether kept or cancelled, the mode must give back both grabs, or other widgets would
        // get no input.
        QCOMPARE(QWidget::keyboardGrabber(), nullptr);
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void choosingAnEntrySendsItsId() {
        ProbeDialog dialog;
        QVERIFY(dialog.Create());
        CMenu& menu = *dialog.GetSystemMenu();
        menu.AppendMenu(0x0040, "E&xtra");
        // Triggering stands for choosing, without opening the menu. An appended entry takes the
        // same way as the standard ones, and its id arrives unchanged.
        EntryWithId(menu, 0x0040)->trigger();
        EntryWithId(menu, SC_MAXIMIZE)->trigger();
        QCOMPARE(dialog.sysCommands, std::vector<unsigned>({0x0040, SC_MAXIMIZE}));
    }

    // The low four bits of a system command are free.
    void windowCommandsChangeTheWindowState_data() {
        QTest::addColumn<bool>("fromMaximized");
        QTest::addColumn<unsigned>("command");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("maximized");
        QTest::newRow("minimize") << false << SC_MINIMIZE << true << false;
        // 0xF030 | 0x2 is 0xF032 and must still maximize; likewise 0xF12F below must act as
        // 0xF120, restore.
        QTest::newRow("maximize") << false << (SC_MAXIMIZE | 0x2) << false << true;
        QTest::newRow("restore") << true << SC_RESTORE << false << false;
        QTest::newRow("restore, low bits set") << true << (SC_RESTORE | 0xF) << false << false;
    }
    void windowCommandsChangeTheWindowState() {
        QFETCH(bool, fromMaximized);
        QFETCH(unsigned, command);
        QFETCH(bool, minimized);
        QFETCH(bool, maximized);
        ProbeDialog dialog;
        dialog.forwardSysCommands = true;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        if (fromMaximized) window->showMaximized();
        dialog.SysCommand(command);
        QTRY_COMPARE(window->isMinimized(), minimized);
        QTRY_COMPARE(window->isMaximized(), maximized);
    }

    void closeEndsTheDialogAsCancel_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("menu entry") << false;
        QTest::newRow("Alt+F4") << true;
    }
    void closeEndsTheDialogAsCancel() {
        QFETCH(bool, byKey);
        ProbeDialog dialog;
        dialog.forwardSysCommands = true;
        // DoModal blocks, so the steps are queued beforehand and run inside its event loop.
        QTimer::singleShot(0, [&] {
            QWidget* window = dialog.GetSafeHwnd();
            window->activateWindow();  // the key is the active window's
            if (byKey && QTest::qWaitForWindowActive(window))
                QTest::keyClick(window, Qt::Key_F4, Qt::AltModifier);
            else if (!byKey)
                EntryWithId(*dialog.GetSystemMenu(), SC_CLOSE)->trigger();
            // Without this the modal loop would run on and the test would hang; -1 makes the
            // comparison with IDCANCEL fail instead.
            if (dialog.GetSafeHwnd()->isVisible()) dialog.EndDialog(-1);  // it did not close
        });
        QCOMPARE(dialog.DoModal(), IDCANCEL);
        // Key and entry both pass through the handler as one SC_CLOSE, and neither sends it twice.
        QCOMPARE(dialog.sysCommands, std::vector<unsigned>({SC_CLOSE}));
    }

    void valuesGoToTheFieldsAndOnlyOkReadsThemBack() {
        ProbeDialog dialog;
        dialog.value = 7;
        QVERIFY(dialog.Create());
        QCOMPARE(Field(dialog)->text(), QString("7"));  // the exchange at initialisation
        dialog.value = -12;
        // Field and value now differ, 99 against -12, so the next exchange shows its direction:
        // false writes the value over what was typed.
        Field(dialog)->setText("99");
        QCOMPARE(Field(dialog)->text(), QString("99"));
        dialog.UpdateData(false);
        QCOMPARE(Field(dialog)->text(), QString("-12"));
        QCOMPARE(dialog.value.load(), -12);

        Field(dialog)->setText("31");
        // Return acts as OK: it reads 31 from the field into value and then hides the window.
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Return);  // OK
        QCOMPARE(dialog.value.load(), 31);
        QVERIFY(!dialog.GetSafeHwnd()->isVisible());
    }

    void doModalReturnsTheResultAndThenRefusesCalls() {
        ProbeDialog dialog;
        QTimer::singleShot(0, [&] {
            QVERIFY(dialog.GetSafeHwnd()->isVisible());
            dialog.EndDialog(42);
        });
        QCOMPARE(dialog.DoModal(), 42);
        QVERIFY(!dialog.IsAttached());

        int runs = 0;
        // The join would never return if the call waited for an event loop that has ended. It also
        // orders the two increments, so a plain int is enough.
        std::thread([&] { dialog.RunOnInterfaceThread([&] { ++runs; }); }).join();
        dialog.RunOnInterfaceThread([&] { ++runs; });
        QCOMPARE(runs, 0);
    }

    // A worker that calls while the window closes gets back at once.
    void closingDuringAWorkerCallReleasesIt() {
        ProbeDialog dialog;
        std::thread worker;
        std::atomic<bool> returned{false};
        QTimer::singleShot(0, [&] {
            // Started from the interface thread, which stays in this function until EndDialog. The
            // call can therefore be pending when the dialog closes, or come only afterwards; the
            // worker must be released in either order.
            worker = std::thread([&] {
                dialog.RunOnInterfaceThread([] {});
                // Reached whether or not the function passed in was run; the test asks only that
                // the call comes back.
                returned = true;
            });
            dialog.EndDialog(IDCANCEL);
        });
        QCOMPARE(dialog.DoModal(), IDCANCEL);
        // Waits with a time limit and keeps processing events meanwhile, where a bare join would
        // block for good on a worker that is stuck.
        QTRY_VERIFY(returned);
        worker.join();
    }
};

// Provides main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(DialogTest)
#include "dialog_test.moc"
