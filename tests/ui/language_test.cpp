// The window's language: chosen from the desktop's list, by the window's
// menu and remembered, switched at once in every open window without
// touching the run, and complete: every text that the window and the
// windows it opens show is in the language chosen.

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <functional>

#include "control/worker_thread.h"
#include "export/export_dialog.h"
#include "platform/language.h"
#include "platform/shown_text.h"
#include "run_probe.h"
#include "ui/cell_pick.h"
#include "window_probe.h"

namespace {

// Texts that stay as written in every language: the demonstrated program's
// names, the window's title, the languages' own names, the about box's
// name and version.
bool StaysAsWritten(const std::string& text) {
    static const std::set<std::string> kNames = {"start_z", "start_s", "ziel_z", "ziel_s", "Labyrinth (Kap. 7.6.2)",
                                                 "Deutsch", "English"};
    if (kNames.contains(text) || text.starts_with("Labyrinth Version ")) return true;
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return !std::isalpha(c) && c < 0x80; });
}

// Why a shown text is not in the language in use, empty if it is.
QString Fault(const QString& shown, const Text* kept) {
    if (!kept) return StaysAsWritten(shown.toStdString()) ? QString() : "not given through the translations";
    if (shown.toStdString() != kept->Translated()) return "not renewed for the language in use";
    for (const Text::Part& part : kept->Parts()) {
        if (part.translated && !HasTranslation(part.text) && !StaysAsWritten(part.text)) return "no translation of: " + QString::fromStdString(part.text);
        if (!part.translated && !StaysAsWritten(part.text)) return "written in: " + QString::fromStdString(part.text);
    }
    return {};
}

void CheckMenu(const QMenu* menu, QStringList& faults) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString fault = Fault(action->text(), ShownText(action));
        if (!fault.isEmpty()) faults << action->text() + ": " + fault;
        if (action->menu()) CheckMenu(action->menu(), faults);
    }
}

// Every text of every shown window: captions, labels, buttons, tooltips,
// what a screen reader reads of the controls, and the entries of every
// menu. Qt's own dialog buttons are checked apart.
QStringList Faults() {
    QStringList faults;
    const auto check = [&](const QWidget* widget, const QString& shown, TextPart part) {
        if (shown.isEmpty()) return;
        const QString fault = Fault(shown, ShownText(widget, part));
        if (!fault.isEmpty()) faults << shown + ": " + fault;
    };
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (const auto* menu = qobject_cast<const QMenu*>(window)) {
            CheckMenu(menu, faults);
            continue;
        }
        if (!window->isVisible() || qobject_cast<const QInputDialog*>(window)) continue;
        check(window, window->windowTitle(), TextPart::Text);
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            check(widget, widget->toolTip(), TextPart::ToolTip);
            check(widget, widget->accessibleName(), TextPart::AccessibleName);
            check(widget, widget->accessibleDescription(), TextPart::AccessibleDescription);
            if (const auto* label = qobject_cast<const QLabel*>(widget)) check(widget, label->text(), TextPart::Text);
            // Qt's own buttons of a standard dialog speak Qt's translation.
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            if (button && !qobject_cast<const QDialogButtonBox*>(widget->parentWidget()))
                check(widget, button->text(), TextPart::Text);
        }
    }
    return faults;
}

void CheckNoFaults() {
    const QStringList faults = Faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QAction* MenuEntry(const QMenu* menu, const char* source) {
    for (QAction* action : menu->actions()) {
        const Text* text = ShownText(action);
        if (text && !text->Parts().empty() && text->Parts().front().text == source) return action;
        if (action->menu())
            if (QAction* inner = MenuEntry(action->menu(), source)) return inner;
    }
    return nullptr;
}

QMenu* SystemMenu(const CLabyrinthDlg& dialog) { return dialog.GetSystemMenu()->GetSafeHmenu(); }

// The language submenu's entry of that language's own name, or the desktop's choice.
QAction* LanguageEntry(const CLabyrinthDlg& dialog, const char* name) {
    if (std::string(name).empty()) return MenuEntry(SystemMenu(dialog), "Wie das &System");
    for (QAction* action : MenuEntry(SystemMenu(dialog), "Sp&rache")->menu()->actions())
        if (action->text() == name) return action;
    return nullptr;
}

// Runs check in the modal window that opening opens, then closes it.
void InModal(const std::function<void()>& opening, const std::function<void(QWidget*)>& check) {
    QTimer::singleShot(0, [&] {
        QWidget* modal = nullptr;
        if (!QTest::qWaitFor([&] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 5000)) return;
        check(modal);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    opening();
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() {
        PrivateSettings::Clear();
        SwitchLanguage("de");
    }
    void cleanup() {
        WorkerThread::JoinAll();
        SwitchLanguage("de");
    }

    void desktopsListChooses_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        QTest::newRow("English after an unknown one") << QStringList{"fr", "fr-FR", "en", "en-US"} << "en";
        QTest::newRow("an unknown one alone") << QStringList{"fr-FR", "fr"} << "de";
        QTest::newRow("German before English") << QStringList{"de", "de-DE", "en", "en-US"} << "de";
        QTest::newRow("English before German") << QStringList{"en-GB", "de-AT"} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << "de";
        QTest::newRow("nothing") << QStringList{} << "de";
    }
    void desktopsListChooses() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(QString::fromStdString(LanguageFor(uiLanguages)), language);
    }

    // A choice in the menu takes effect at once in the open windows and is
    // kept; a damaged entry counts as none; the desktop's choice returns.
    void menuChoiceSwitchesOpenWindowsAndIsRemembered() {
        MazeWindow maze(kCorridor, "");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F2);  // the call view
        QWidget* calls = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowTitle() == "Labyrinth - Aufrufe") calls = window;
        QVERIFY(calls);
        QCOMPARE(calls->windowTitle(), QString("Labyrinth - Aufrufe"));
        LanguageEntry(dialog, "English")->trigger();
        QTRY_COMPARE(calls->windowTitle(), QString("Labyrinth - Calls"));
        QTRY_VERIFY(Button(dialog, IDC_START)->toolTip().startsWith("Start a run: F5"));
        QVERIFY(LanguageEntry(dialog, "English")->isChecked());
        QCOMPARE(PrivateSettings::Open().value("Window/Language").toString(), QString("en"));
        QCOMPARE(QString::fromStdString(ChosenLanguage()), QString("en"));

        PrivateSettings::Open().setValue("Window/Language", "Klingonisch");
        QCOMPARE(QString::fromStdString(RememberedLanguage()), QString());
        QCOMPARE(ChosenLanguage(), SystemLanguage());

        LanguageEntry(dialog, "")->trigger();  // the desktop says German here
        QTRY_COMPARE(calls->windowTitle(), QString("Labyrinth - Aufrufe"));
        QVERIFY(LanguageEntry(dialog, "")->isChecked());
        QVERIFY(!LanguageEntry(dialog, "English")->isChecked());
        QCOMPARE(PrivateSettings::Open().value("Window/Language").toString(), QString());
    }

    // Mid-run and looking back, a switch renews the texts and nothing else.
    void switchDuringARunChangesOnlyTexts() {
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(StepUntil(dialog, [&] { return dialog.History().Count() == 12; }, 30));
        Back(dialog);
        QTRY_VERIFY(ShowsThePast(dialog));
        const Shown before = ShownNow(dialog);
        const QStringList fields = Fields(dialog);
        QCOMPARE(Note(dialog)->text(), QString("Rückblick: Schritt 11 von 12"));
        LanguageEntry(dialog, "English")->trigger();
        QTRY_VERIFY(LabelStarting(dialog, "Looking back: step 11 of 12"));
        QVERIFY(LabelStarting(dialog, "Step 11 of 12"));
        QCOMPARE(Describe(ShownNow(dialog)), Describe(before));
        QCOMPARE(Fields(dialog), fields);
        QCOMPARE(dialog.History().Count(), std::size_t(12));
        QVERIFY(RunIsHeld());
    }

    void everyShownTextIsInTheChosenLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");  // Qt's own button, in Qt's translation
        QTest::newRow("German") << "de" << "Abbrechen";
        QTest::newRow("English") << "en" << "Cancel";
    }
    void everyShownTextIsInTheChosenLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        MazeWindow maze(kCorridor, "1 1 1 3\n");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        SwitchLanguage(language.toStdString());
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F2);
        ClickRow(dialog, 6);
        QTest::keyClick(Listing(dialog), Qt::Key_F9);  // a breakpoint, and its note
        Speed(dialog)->setValue(10);
        QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton);
        QVERIFY(ServeUntil([&] { return RunIsHeld() && g_nSelectedRow == 6; }, std::chrono::seconds(20)));
        QVERIFY(LabelStarting(dialog, QString::fromStdString(Text::Tr("Haltepunkt in Zeile %1").Arg(7).Translated())));
        Back(dialog);
        const QString lookBack = QString::fromStdString(Text::Tr("Rückblick: Schritt %1 von %2").Translated());
        QTRY_VERIFY(LabelStarting(dialog, lookBack.section(u':', 0, 0)) &&
                    LabelStarting(dialog, lookBack.section(u':', 0, 0))->isVisible());
        QCoreApplication::processEvents();
        CheckNoFaults();
        InModal([&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F1); },
                [&](QWidget*) { CheckNoFaults(); });
        // The about box is modal over the active window, which the F1 window left to no one.
        dialog.GetSafeHwnd()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        InModal([&] { MenuEntry(SystemMenu(dialog), "Inf&o über Labyrinth...")->trigger(); },
                [&](QWidget*) { CheckNoFaults(); });
        dialog.SetExportHandler(ShowExportDialog);
        InModal([&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_E, Qt::ControlModifier); },
                [&](QWidget*) { CheckNoFaults(); });
        QString title;
        QStringList buttons;
        InModal([&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_G, Qt::ControlModifier); },
                [&](QWidget* modal) {
                    title = modal->windowTitle();
                    for (const QAbstractButton* button : modal->findChildren<QDialogButtonBox*>().value(0)->buttons())
                        buttons << button->text();
                });
        QCOMPARE(title.toStdString(), Text::Tr("Gehe zu Schritt").Translated());
        QVERIFY2(buttons.join(", ").remove(u'&').contains(cancel), qPrintable(buttons.join(", ")));
        // The maze's tooltips, made when the pointer rests on a cell.
        for (const Text& tip : {CellToolTipText({0, 2}, '#', Prompt::None, false),
                                CellToolTipText({1, 2}, ' ', Prompt::Start, true),
                                CellToolTipText({1, 2}, ' ', Prompt::Start, false),
                                CellToolTipText({1, 2}, ' ', Prompt::Goal, false)})
            QCOMPARE(Fault(QString::fromStdString(tip.Translated()), &tip), QString());
    }

    void editModesTextsAreInTheChosenLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("English") << "en";
    }

    // Edit mode's note and menu entries, the new maze's dialog and the
    // question before changes are lost.
    void editModesTextsAreInTheChosenLanguage() {
        QFETCH(QString, language);
        MazeWindow maze(kCorridor, "");
        CLabyrinthDlg& dialog = maze.dialog;
        QVERIFY(dialog.Create());
        SwitchLanguage(language.toStdString());
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_F4);
        QVERIFY(dialog.Editor().IsOn());
        QTest::mouseClick(dialog.GetSafeHwnd(), Qt::LeftButton, {}, CellCentre(dialog, 1, 1));
        QVERIFY(dialog.Editor().IsChanged());
        QVERIFY(LabelStarting(dialog, QString::fromStdString(Text::Tr("Bearbeiten: laby.txt").Translated())));
        QCoreApplication::processEvents();  // the switch reaches the windows
        CheckNoFaults();
        InModal([&] { QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_N, Qt::ControlModifier); },
                [&](QWidget*) { CheckNoFaults(); });
        InModal([&] { QTest::mouseClick(Button(dialog, IDC_START), Qt::LeftButton); },
                [&](QWidget*) { CheckNoFaults(); });
        QVERIFY(dialog.Editor().IsOn());
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
