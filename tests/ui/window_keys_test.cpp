// The main window's keys against the states of a run: Enter and Escape close
// the window only when nothing would be lost, and the paging keys step
// wherever the focus is in presenter mode, but keep their meaning on the
// slider and the listing outside it.

#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <optional>
#include <string>

#include "control/worker_thread.h"
#include "test_support.h"
#include "run_probe.h"
#include "window_probe.h"

namespace {

// Standard input on a pipe that nothing is written to yet: a run reading
// its start waits there, as on a terminal nobody types into.
class WaitingInput {
public:
    WaitingInput() {
        if (pipe(m_pipe) != 0) return;
        m_saved = dup(STDIN_FILENO);
        dup2(m_pipe[0], STDIN_FILENO);
        std::clearerr(stdin);
    }
    ~WaitingInput() {
        Type("1 1\n1 3\n");
        close(m_pipe[1]);
        dup2(m_saved, STDIN_FILENO);
        close(m_saved);
        close(m_pipe[0]);
    }
    void Type(const std::string& text) const {
        if (write(m_pipe[1], text.data(), text.size()) != ssize_t(text.size())) qWarning("input lost");
    }

private:
    int m_pipe[2] = {-1, -1};
    int m_saved = -1;
};

enum class State { Idle, Paused, Sleeping, LookingBack, AtThePrompt };

bool Reach(const CLabyrinthDlg& dialog, State state) {
    switch (state) {
    case State::Idle:
        return true;
    case State::Paused:
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        return WaitForPause(dialog);
    case State::Sleeping:
        Speed(dialog)->setValue(1);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        return QTest::qWaitFor([] { return g_nSelectedRow == 100; });
    case State::LookingBack:
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        if (!ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10))) return false;
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F10, Qt::ShiftModifier);
        return Button(dialog, IDC_STEP)->isEnabled();
    case State::AtThePrompt:
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        return QTest::qWaitFor([] { return g_nSelectedRow == 95; });
    }
    return false;
}

enum class Effect { Steps, GoesBack, Kept };

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() { PrivateSettings::Clear(); }
    void cleanup() { WorkerThread::JoinAll(); }

    void enterAndEscapeCloseOnlyWhenNothingIsLost_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("closes");
        const struct {
            const char* name;
            State state;
            bool closes;
        } states[] = {{"idle", State::Idle, true},
                      {"paused", State::Paused, false},
                      {"sleeping between steps", State::Sleeping, false},
                      {"looking back", State::LookingBack, false},
                      {"at the prompt", State::AtThePrompt, false}};
        for (const auto& s : states) {
            QTest::addRow("Enter, %s", s.name) << int(Qt::Key_Return) << int(s.state) << s.closes;
            QTest::addRow("Escape, %s", s.name) << int(Qt::Key_Escape) << int(s.state) << s.closes;
        }
    }
    void enterAndEscapeCloseOnlyWhenNothingIsLost() {
        QFETCH(int, key);
        QFETCH(int, state);
        QFETCH(bool, closes);
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        std::optional<WaitingInput> input;
        if (State(state) == State::AtThePrompt) input.emplace();
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(Reach(dialog, State(state)));
        QWidget* start = Button(dialog, IDC_START);
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QCOMPARE(!dialog.GetSafeHwnd()->isVisible(), closes);
        // With the terminal as the console, the window says where to type.
        QLabel* note = LabelSaying(dialog, "Eingabe im Terminal");
        QVERIFY(note);
        QCOMPARE(note->isVisible(), State(state) == State::AtThePrompt && key == Qt::Key_Return);
    }

    // A presenter's remote sends Enter and Escape too: in presenter mode
    // they never close the window, not even once Page Down has left the
    // run's last picture; Escape leaves presenter mode, Enter does nothing.
    void inPresenterModeEnterAndEscapeNeverClose_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("run");
        QTest::addColumn<bool>("pageDown");
        for (const int key : {int(Qt::Key_Escape), int(Qt::Key_Return)}) {
            const char* name = key == Qt::Key_Escape ? "Escape" : "Enter";
            QTest::addRow("%s before a run", name) << key << false << false;
            QTest::addRow("%s on the run's last picture", name) << key << true << false;
            QTest::addRow("%s after Page Down left it", name) << key << true << true;
        }
    }
    void inPresenterModeEnterAndEscapeNeverClose() {
        QFETCH(int, key);
        QFETCH(bool, run);
        QFETCH(bool, pageDown);
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F11);
        QVERIFY(dialog.GetSafeHwnd()->isFullScreen());
        if (run) {
            QVERIFY(RunAtFullSpeed(dialog));
            QVERIFY(ShowsThePast(dialog));
        }
        if (pageDown) {
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_PageDown);
            QVERIFY(!ShowsThePast(dialog));
        }
        QWidget* start = Button(dialog, IDC_START);
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QVERIFY(dialog.GetSafeHwnd()->isVisible());
        QCOMPARE(dialog.GetSafeHwnd()->isFullScreen(), key != Qt::Key_Escape);
        if (key == Qt::Key_Escape) return;
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F11);
        QTest::keyClick(start, Qt::Key(key));  // outside presenter mode the idle window closes
        QCOMPARE(dialog.GetSafeHwnd()->isVisible(), run && !pageDown);
    }

    // Keys typed into the window at the terminal's prompt bring the note that
    // says where to type; it goes once the terminal is no longer asked, and
    // no other note ever lies on it: after the run a look back's shows alone.
    void promptNoteShowsOnlyWhileTheTerminalIsAsked() {
        MazeWindow maze(kCorridor, "");
        WaitingInput input;
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(Reach(dialog, State::AtThePrompt));
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_1);
        QLabel* note = LabelSaying(dialog, "Eingabe im Terminal");
        QVERIFY(note && note->isVisible());
        input.Type("1 1\n");
        QVERIFY(QTest::qWaitFor([] { return g_nSelectedRow == 97; }));
        QVERIFY(note->isVisible());  // asked for the goal now
        input.Type("1 3\n");
        QVERIFY(ServeUntil([] { return g_pWorker == nullptr; }, std::chrono::seconds(10)));
        QVERIFY(!note->isVisible());
        Back(dialog);
        QVERIFY(ShowsThePast(dialog));
        QVERIFY(!note->isVisible());
        QCOMPARE(OverlappingTexts(dialog), QStringList());
    }

    // Start, clicked or by F5 from the listing, and a click on Step, which
    // both go off as they are pressed, leave the keyboard focus with the
    // window itself, and no field shows its text selected.
    void focusStaysWithTheWindowAsRunsStartAndStep_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("step");
        QTest::newRow("Start clicked") << false << false;
        QTest::newRow("F5 on the listing") << true << false;
        QTest::newRow("Step clicked") << false << true;
    }
    void focusStaysWithTheWindowAsRunsStartAndStep() {
        QFETCH(bool, byKey);
        QFETCH(bool, step);
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (byKey) {
            Listing(dialog)->setFocus();
            QTest::keyClick(Listing(dialog), Qt::Key_F5);
        } else {
            QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        }
        QVERIFY(WaitForPause(dialog));
        if (step) {
            QTest::mouseClick(Button(dialog, IDC_STEP), Qt::LeftButton);
            QVERIFY(WaitForPause(dialog));
        }
        QCOMPARE(QApplication::focusWidget(), window);
        for (const int id : {IDC_EDIT_START_Z, IDC_EDIT_START_S, IDC_EDIT_ZIEL_Z, IDC_EDIT_ZIEL_S})
            QVERIFY(!qobject_cast<QLineEdit*>(dialog.GetDlgItem(id))->hasSelectedText());
    }

    // The close box still closes mid-run, at once.
    void closeBoxClosesMidRun() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(Reach(dialog, State::Paused));
        dialog.GetSafeHwnd()->close();
        QVERIFY(!dialog.GetSafeHwnd()->isVisible());
    }

    void pagingKeysOnTheSliderAndTheListing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focus");
        QTest::addColumn<bool>("presenter");
        QTest::addColumn<int>("effect");
        QTest::newRow("Page Down on the slider") << int(Qt::Key_PageDown) << IDC_SPEED << false << int(Effect::Kept);
        QTest::newRow("Page Up on the slider") << int(Qt::Key_PageUp) << IDC_SPEED << false << int(Effect::Kept);
        QTest::newRow("Right on the slider") << int(Qt::Key_Right) << IDC_SPEED << false << int(Effect::Kept);
        QTest::newRow("Page Down on the listing")
            << int(Qt::Key_PageDown) << IDC_SOURCE_LIST << false << int(Effect::Kept);
        QTest::newRow("Page Up on the listing") << int(Qt::Key_PageUp) << IDC_SOURCE_LIST << false << int(Effect::Kept);
        QTest::newRow("presenter: Page Down on the slider")
            << int(Qt::Key_PageDown) << IDC_SPEED << true << int(Effect::Steps);
        QTest::newRow("presenter: Right on the slider") << int(Qt::Key_Right) << IDC_SPEED << true << int(Effect::Steps);
        QTest::newRow("presenter: Page Up on the slider")
            << int(Qt::Key_PageUp) << IDC_SPEED << true << int(Effect::GoesBack);
        QTest::newRow("presenter: Page Down on the listing")
            << int(Qt::Key_PageDown) << IDC_SOURCE_LIST << true << int(Effect::Steps);
        QTest::newRow("presenter: Left on the listing")
            << int(Qt::Key_Left) << IDC_SOURCE_LIST << true << int(Effect::GoesBack);
    }
    void pagingKeysOnTheSliderAndTheListing() {
        QFETCH(int, key);
        QFETCH(int, focus);
        QFETCH(bool, presenter);
        QFETCH(int, effect);
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        // The keys of the whole window reach it while it is the active one.
        QVERIFY(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        if (presenter) QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F11);
        QCOMPARE(dialog.GetSafeHwnd()->isFullScreen(), presenter);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepToRow(dialog, 92));
        const std::size_t count = dialog.History().Count();
        const bool slider = Effect(effect) == Effect::Kept && focus == IDC_SPEED;
        if (slider) Speed(dialog)->setValue(5);
        QWidget* target = dialog.GetDlgItem(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        const bool lookingBack = Button(dialog, IDC_STEP)->isEnabled() && SelectedRows(dialog) != std::set<int>{92};
        switch (Effect(effect)) {
        case Effect::Steps:
            QVERIFY(WaitForPause(dialog));
            QCOMPARE(dialog.History().Count(), count + 1);
            break;
        case Effect::GoesBack:
            QVERIFY(lookingBack);
            QCOMPARE(dialog.History().Count(), count);
            break;
        case Effect::Kept:
            QVERIFY(!lookingBack);
            QCOMPARE(SelectedRows(dialog), std::set<int>{92});
            QCOMPARE(dialog.History().Count(), count);
            if (slider) QVERIFY(Speed(dialog)->value() != 5);
            break;
        }
        if (presenter) QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F11);
    }

    // A click or a drag on either slider leaves the keyboard where it was:
    // Home, End and Page Down then move through the run, not the slider.
    void keysMoveThroughTheRunAfterASliderIsUsed_data() {
        QTest::addColumn<bool>("speed");
        QTest::addColumn<bool>("drag");
        QTest::newRow("a drag on the speed slider") << true << true;
        QTest::newRow("a click on the speed slider") << true << false;
        QTest::newRow("a drag on the position bar") << false << true;
        QTest::newRow("a click on the position bar") << false << false;
    }
    void keysMoveThroughTheRunAfterASliderIsUsed() {
        QFETCH(bool, speed);
        QFETCH(bool, drag);
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        QVERIFY(RunAtFullSpeed(dialog));
        const int count = int(dialog.History().Count());
        QSlider* slider = speed ? Speed(dialog) : Bar(dialog);
        QVERIFY(slider && slider->isVisible());
        const int before = slider->value();
        const int y = slider->height() / 2;
        // Both stand at their right end: a drag takes the handle from there.
        if (drag) {
            QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, y));
            QTest::mouseMove(slider, QPoint(slider->width() / 2, y));
            QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, y));
        } else {
            QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(3, y));
        }
        QVERIFY(slider->value() != before);
        QVERIFY(QApplication::focusWidget() != slider);
        const int speedNow = Speed(dialog)->value();

        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus, Qt::Key_Home);
        QVERIFY(ShowsThePast(dialog));
        QCOMPARE(Bar(dialog)->value(), 0);
        QTest::keyClick(focus, Qt::Key_End);
        QCOMPARE(Bar(dialog)->value(), count - 1);
        QTest::keyClick(focus, Qt::Key_PageDown);  // past the last picture, to the idle window
        QVERIFY(!ShowsThePast(dialog));
        QCOMPARE(Speed(dialog)->value(), speedNow);
    }

    // Tab still reaches both sliders, and there their keys are their own.
    void tabReachesTheSlidersWithTheirOwnKeys() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QVERIFY(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        QVERIFY(RunAtFullSpeed(dialog));
        Speed(dialog)->setValue(4);
        for (QSlider* slider : {Speed(dialog), Bar(dialog)}) {
            Button(dialog, IDC_START)->setFocus();
            for (int tabs = 0; tabs < 20 && QApplication::focusWidget() != slider; ++tabs)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), slider);
            QTest::keyClick(slider, Qt::Key_End);
            QCOMPARE(slider->value(), slider->maximum());
            QTest::keyClick(slider, Qt::Key_Home);
            QCOMPARE(slider->value(), 0);
        }
        QVERIFY(ShowsThePast(dialog));  // the bar's Home went to the first step
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
