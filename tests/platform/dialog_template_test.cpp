// Dialogs built from their templates: pixel sizes from dialog units, the
// controls with their ids, kinds, texts and styles, in template order.

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "res/resource.h"

namespace {

// Going through CWnd gives one way to ask for the text of a label, button, field, list or slider,
// the one the program itself can use.
std::string TextOf(QWidget* control) {
    CWnd window;
    window.Attach(control);
    return window.GetWindowText();
}

}  // namespace

class DialogTemplateTest : public QObject {
    Q_OBJECT

private slots:
    // One unit is 1.5 pixels across and 1.625 down. Halves go up, as 7 units show: 10.5 becomes 11
    // across, while 11.375 becomes 11 down.
    void dialogUnitsConvertRoundedToNearest_data() {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("pixelsAcross");
        QTest::addColumn<int>("pixelsDown");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1: 1.5 and 1.625 round up") << 1 << 2 << 2;
        QTest::newRow("2: 3 exactly, 3.25 down") << 2 << 3 << 3;
        QTest::newRow("4: 6 and 6.5 up") << 4 << 6 << 7;
        QTest::newRow("7: 10.5 up, 11.375 down") << 7 << 11 << 11;
        QTest::newRow("12: 18 and 19.5 up") << 12 << 18 << 20;
        QTest::newRow("23: 34.5 up, 37.375 down") << 23 << 35 << 37;
        QTest::newRow("43: 64.5 up, 69.875 up") << 43 << 65 << 70;
        // A large value shows that the product is rounded once at the end: adding up single units
        // already rounded to 2 would give 1124 in place of 843.
        QTest::newRow("562: 843, 913.25 down") << 562 << 843 << 913;
    }
    void dialogUnitsConvertRoundedToNearest() {
        QFETCH(int, units);
        QFETCH(int, pixelsAcross);
        QFETCH(int, pixelsDown);
        QCOMPARE(DialogUnitsToPixelsX(units), pixelsAcross);
        QCOMPARE(DialogUnitsToPixelsY(units), pixelsDown);
    }

    // Positions and sizes converted by hand from the template's dialog units.
    void mainWindowControlsStandAtTheirTemplatePlaces_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        // The rectangles are given as left, top, width and height in pixels, measured from the
        // window's client area.
        QTest::newRow("listing") << IDC_SOURCE_LIST << "List1" << QRect(383, 11, 450, 644);
        QTest::newRow("Start") << IDC_START << "Start" << QRect(675, 660, 75, 23);
        QTest::newRow("Step") << IDC_STEP << "Step" << QRect(758, 660, 75, 23);
        QTest::newRow("maze frame") << IDC_MAZE_FRAME << "" << QRect(11, 11, 360, 395);
        QTest::newRow("field start_z") << IDC_EDIT_START_Z << "" << QRect(165, 462, 35, 20);
        QTest::newRow("field start_s") << IDC_EDIT_START_S << "" << QRect(216, 462, 35, 20);
        QTest::newRow("field ziel_z") << IDC_EDIT_ZIEL_Z << "" << QRect(267, 462, 35, 20);
        QTest::newRow("field ziel_s") << IDC_EDIT_ZIEL_S << "" << QRect(318, 462, 35, 20);
        QTest::newRow("label start_z") << IDC_LABEL_START_Z << "start_z" << QRect(165, 439, 33, 13);
        QTest::newRow("label start_s") << IDC_LABEL_START_S << "start_s" << QRect(216, 439, 33, 13);
        QTest::newRow("label ziel_s") << IDC_LABEL_ZIEL_S << "ziel_s" << QRect(318, 439, 33, 13);
        QTest::newRow("label ziel_z") << IDC_LABEL_ZIEL_Z << "ziel_z" << QRect(267, 439, 33, 13);
        QTest::newRow("speed") << IDC_SPEED << "Slider1" << QRect(509, 658, 150, 24);
        QTest::newRow("watch frame") << IDC_WATCH_FRAME << "" << QRect(158, 585, 215, 70);
    }
    void mainWindowControlsStandAtTheirTemplatePlaces() {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        // Each row builds a window of its own, so no row depends on what another did to the
        // controls.
        CDialog dialog(IDD_LABYRINTH_DIALOG);
        QVERIFY(dialog.Create());
        QWidget* control = dialog.GetDlgItem(id);
        QVERIFY(control);
        // Only for a direct child of the window is geometry() measured from the window's corner,
        // which the next comparison relies on.
        QCOMPARE(control->parentWidget(), dialog.GetSafeHwnd());
        QCOMPARE(control->geometry(), rect);
        // A tree widget and a slider have no caption of their own, yet the texts List1 and Slider1
        // from the template must be returned for them.
        QCOMPARE(QString::fromStdString(TextOf(control)), text);
    }

    void mainWindowHasTheTemplateSizeCaptionAndFrame() {
        CDialog dialog(IDD_LABYRINTH_DIALOG);
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        // Create alone has to show this window, with no further call.
        QVERIFY(window->isVisible());
        QCOMPARE(window->size(), QSize(843, 691));
        QCOMPARE(window->windowTitle(), QString("Vorlo"));
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(window->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint));
        // A window of fixed size would have equal limits, as the about box has.
        QVERIFY(window->maximumSize() != window->minimumSize());  // a sizing border
    }

    // The focus chain follows the creation order, which is the tab order.
    void controlsAreCreatedInTemplateOrder() {
        CDialog dialog(IDD_LABYRINTH_DIALOG);
        QVERIFY(dialog.Create());
        // The order is not that of the places on the screen: the label ziel_s comes before ziel_z
        // although it stands to the right of it.
        const std::vector<int> templateOrder = {
            IDC_SOURCE_LIST,   IDC_START,         IDC_STEP,          IDC_MAZE_FRAME,   IDC_EDIT_START_Z,
            IDC_EDIT_START_S,  IDC_EDIT_ZIEL_Z,   IDC_EDIT_ZIEL_S,   IDC_LABEL_START_Z, IDC_LABEL_START_S,
            IDC_LABEL_ZIEL_S,  IDC_LABEL_ZIEL_Z,  IDC_SPEED,         IDC_WATCH_FRAME};
        std::vector<int> chain;
        QWidget* window = dialog.GetSafeHwnd();
        // The focus chain is a ring that leads back to the window, which ends the loop. It also
        // holds inner parts of the controls, such as the list's viewport, so only widgets that
        // belong to a listed id are kept.
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            for (int id : templateOrder)
                if (dialog.GetDlgItem(id) == w) chain.push_back(id);
        QCOMPARE(chain, templateOrder);
    }

    void controlsHaveTheLookAndBehaviourOfTheirStyles() {
        CDialog dialog(IDD_LABYRINTH_DIALOG);
        QVERIFY(dialog.Create());

        // qobject_cast gives null for a control of another class, so each cast is verified before
        // the pointer is used.
        auto* list = qobject_cast<QTreeWidget*>(dialog.GetDlgItem(IDC_SOURCE_LIST));
        QVERIFY(list);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(list->isHeaderHidden());
        QCOMPARE(list->focusPolicy(), Qt::ClickFocus);  // no tab stop
        QCOMPARE(list->frameShape(), QFrame::WinPanel);  // the sunken client edge
        QCOMPARE(list->frameShadow(), QFrame::Sunken);
        QCOMPARE(list->frameWidth(), 2);

        for (int id : {IDC_START, IDC_STEP}) {
            auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
            QVERIFY(button);
            // An auto-default button would react to Enter when it has the focus in a dialog;
            // neither button may do so here.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
            QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        }
        for (int id : {IDC_MAZE_FRAME, IDC_WATCH_FRAME}) {
            auto* frame = qobject_cast<QFrame*>(dialog.GetDlgItem(id));
            QVERIFY(frame);
            QCOMPARE(frame->frameShape(), QFrame::Panel);
            QCOMPARE(frame->frameShadow(), QFrame::Sunken);
            QCOMPARE(frame->frameWidth(), 1);  // the maze area starts one pixel in
            // The frame is only an edge: it leaves the ground beneath it visible, and mouse events
            // pass through to what lies below.
            QVERIFY(!frame->autoFillBackground());
            QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        for (int id : {IDC_EDIT_START_Z, IDC_EDIT_START_S, IDC_EDIT_ZIEL_Z, IDC_EDIT_ZIEL_S}) {
            auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
            QVERIFY(edit);
            // The fields only display values, but they keep their place in the tab order and can
            // still take the focus.
            QVERIFY(edit->isReadOnly());
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
            QVERIFY(edit->hasFrame());
            QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
        }
        for (int id : {IDC_LABEL_START_Z, IDC_LABEL_START_S, IDC_LABEL_ZIEL_Z, IDC_LABEL_ZIEL_S}) {
            auto* label = qobject_cast<QLabel*>(dialog.GetDlgItem(id));
            QVERIFY(label);
            // Only the horizontal flag is tested, so the vertical alignment is left open.
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
        auto* slider = qobject_cast<QSlider*>(dialog.GetDlgItem(IDC_SPEED));
        QVERIFY(slider);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
        QCOMPARE(slider->focusPolicy(), Qt::TabFocus);  // a click or a drag takes no keys
    }

    void idsOutsideTheTemplateFindNothing() {
        CDialog dialog(IDD_LABYRINTH_DIALOG);
        QCOMPARE(dialog.GetDlgItem(IDC_START), nullptr);  // no window yet
        QVERIFY(dialog.Create());
        QVERIFY(dialog.GetDlgItem(IDC_START));
        // IDOK is a control of the about box, so the lookup must stay within the dialog's own
        // template and not find ids known elsewhere.
        QCOMPARE(dialog.GetDlgItem(IDOK), nullptr);
        QCOMPARE(dialog.GetDlgItem(1004), nullptr);
    }

    void unknownTemplateMakesNoWindow() {
        // No template has this number. Create must report that, and DoModal must return -1 at
        // once; were it to enter its event loop without a window, the test would not end.
        CDialog dialog(4711);
        QVERIFY(!dialog.Create());
        QVERIFY(!dialog.IsAttached());
        QCOMPARE(dialog.DoModal(), -1);
    }

    void aboutBoxIsAFixedDialogWithIconTextsAndDefaultButton() {
        CDialog about(IDD_ABOUTBOX);
        QVERIFY(about.Create());
        QWidget* window = about.GetSafeHwnd();
        QVERIFY(!window->isVisible());  // its template has no visible style
        QCOMPARE(window->windowTitle(), QString("Info über Labyrinth"));
        QCOMPARE(window->windowType(), Qt::Dialog);
        // Equal smallest and largest sizes are what keeps the user from resizing the box.
        QCOMPARE(window->minimumSize(), QSize(353, 89));
        QCOMPARE(window->maximumSize(), QSize(353, 89));

        auto* ok = qobject_cast<QPushButton*>(about.GetDlgItem(IDOK));
        QVERIFY(ok);
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->text(), QString("OK"));
        QCOMPARE(ok->geometry(), QRect(267, 11, 75, 23));

        // The labels are told apart by content: one with a picture is the icon, and those with
        // text are collected, so the test does not depend on their order.
        QStringList texts;
        const QLabel* icon = nullptr;
        for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!label->pixmap().isNull()) icon = label;
            if (!label->text().isEmpty()) texts << label->text();
        }
        QVERIFY(icon);
        QCOMPARE(icon->geometry(), QRect(17, 28, 32, 32));  // an icon keeps its own size
        // The version is the project's, as --version gives it.
        QVERIFY(texts.contains("Labyrinth Version " LABYRINTH_VERSION));
        // The version line and one other text are expected; a third would mean that the icon's
        // label shows text or that a label was made twice.
        QCOMPARE(texts.size(), 2);
    }
};

QTEST_MAIN(DialogTemplateTest)
#include "dialog_template_test.moc"
