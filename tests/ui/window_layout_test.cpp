// The layout of the main window's fourteen controls at every size event.

#include <QTest>

#include <map>
#include <memory>

#include "res/resource.h"
#include "ui/labyrinth_dlg.h"
#include "ui/window_layout.h"

namespace {

// The sizes of the four reference controls the layout reads.
struct References {
    int bw, bh;  // Start
    int fw, fh;  // watch frame
    int ew, eh;  // field start_z
    int lw;  // label start_z
};

// The template's sizes in pixels: Start 50 x 14, watch frame 143 x 43,
// field 23 x 12, label 22 x 8 dialog units.
constexpr References kTemplateSizes{75, 23, 215, 70, 35, 20, 33};

using Placement = std::map<int, QRect>;

Placement Expected(int cx, int cy, const References& r) {
    const int m = (cx - 6) / 2;
    const int t = cy - r.fh - r.bh - 12;
    const int g = (r.fh - 2 * r.eh) / 3;
    return {
        {IDC_SOURCE_LIST, QRect((cx + 6) / 2, 6, (cx - 18) / 2, cy - r.bh - 18)},
        {IDC_STEP, QRect(cx - r.bw - 6, cy - r.bh - 6, r.bw, r.bh)},
        {IDC_SPEED, QRect(cx - 2 * r.bw - 12, cy - r.bh - 6, r.bw, r.bh)},
        {IDC_START, QRect(cx - 3 * r.bw - 18, cy - r.bh - 6, r.bw, r.bh)},
        {IDC_MAZE_FRAME, QRect(6, 6, (cx - 18) / 2, cy - r.fh - r.bh - 24)},
        {IDC_WATCH_FRAME, QRect(m - r.fw, t, r.fw, r.fh)},
        {IDC_EDIT_ZIEL_S, QRect(m - r.ew - 12, t + g, r.ew, r.eh)},
        {IDC_EDIT_ZIEL_Z, QRect(m - r.ew - 12, t + 2 * g + r.eh, r.ew, r.eh)},
        {IDC_LABEL_ZIEL_S, QRect(m - r.lw - r.ew - 18, t + g, r.lw, r.eh)},
        {IDC_LABEL_ZIEL_Z, QRect(m - r.lw - r.ew - 18, t + 2 * g + r.eh, r.lw, r.eh)},
        {IDC_EDIT_START_S, QRect(m - r.lw - 2 * r.ew - 24, t + g, r.lw, r.eh)},
        {IDC_EDIT_START_Z, QRect(m - r.lw - 2 * r.ew - 24, t + 2 * g + r.eh, r.lw, r.eh)},
        {IDC_LABEL_START_S, QRect(m - 2 * r.lw - 2 * r.ew - 30, t + g, r.lw, r.eh)},
        {IDC_LABEL_START_Z, QRect(m - 2 * r.lw - 2 * r.ew - 30, t + 2 * g + r.eh, r.lw, r.eh)},
    };
}

Placement Actual(const CDialog& dialog) {
    Placement placement;
    for (const auto& [id, rect] : Expected(0, 0, kTemplateSizes))
        placement[id] = dialog.GetDlgItem(id)->geometry();
    return placement;
}

void CompareLayout(const CDialog& dialog, const Placement& expected) {
    const Placement actual = Actual(dialog);
    for (const auto& [id, rect] : expected) {
        QVERIFY2(actual.at(id) == rect, qPrintable(QString("control %1: %2,%3 %4x%5 instead of %6,%7 %8x%9")
                                                       .arg(id)
                                                       .arg(actual.at(id).x())
                                                       .arg(actual.at(id).y())
                                                       .arg(actual.at(id).width())
                                                       .arg(actual.at(id).height())
                                                       .arg(rect.x())
                                                       .arg(rect.y())
                                                       .arg(rect.width())
                                                       .arg(rect.height())));
    }
}

// A bare dialog on the main window's template: controls where the template
// puts them, and a count of paints.
class TemplateDialog : public CDialog {
public:
    TemplateDialog() : CDialog(IDD_LABYRINTH_DIALOG) {}
    int paints = 0;

protected:
    void OnPaint(CDC&) override { ++paints; }
};

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // The first layout reads the template's sizes; from the second on the
    // goal fields take the label width, which the first gave field start_z.
    void layoutFollowsEverySizeEvent() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        QCOMPARE(window->frameGeometry().size(), QSize(700, 500));
        CompareLayout(dialog, Expected(window->width(), window->height(), kTemplateSizes));

        References later = kTemplateSizes;
        later.ew = later.lw;
        for (const QSize size : {QSize(901, 651), QSize(611, 397)}) {
            window->resize(size);
            QCOMPARE(window->size(), size);
            CompareLayout(dialog, Expected(size.width(), size.height(), later));
        }
    }

    void watchFrameEndsLevelWithTheMazeFrame() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        for (const int width : {596, 597, 1000, 1001}) {
            dialog.GetSafeHwnd()->resize(width, 450);
            QCOMPARE(dialog.GetDlgItem(IDC_WATCH_FRAME)->geometry().right(),
                     dialog.GetDlgItem(IDC_MAZE_FRAME)->geometry().right());
            QCOMPARE(dialog.GetDlgItem(IDC_WATCH_FRAME)->geometry().bottom(),
                     dialog.GetDlgItem(IDC_SOURCE_LIST)->geometry().bottom());
        }
    }

    // Minimised, the client area is reported as nothing: listing and maze
    // frame shrink to nothing, the reference sizes stay for the restore.
    void minimiseAndRestoreKeepTheLayout() {
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        window->resize(800, 600);
        const Placement before = Actual(dialog);

        window->showMinimized();
        QVERIFY(window->isMinimized());
        const Placement minimised = Actual(dialog);
        QCOMPARE(minimised.at(IDC_SOURCE_LIST).size(), QSize(0, 0));
        QCOMPARE(minimised.at(IDC_MAZE_FRAME).size(), QSize(0, 0));
        for (int id : {IDC_START, IDC_WATCH_FRAME, IDC_EDIT_START_Z, IDC_LABEL_START_Z})
            QCOMPARE(minimised.at(id).size(), before.at(id).size());
        QCOMPARE(minimised.at(IDC_STEP).topLeft(), QPoint(-before.at(IDC_START).width() - 6, -29));

        window->showNormal();
        QVERIFY(!window->isMinimized());
        CompareLayout(dialog, before);
    }

    // Bound to their control objects, the controls move and the window is
    // invalidated; with one of them unbound, as before the data exchange
    // has run, nothing moves.
    void layoutWaitsForTheControls_data() {
        QTest::addColumn<bool>("allBound");
        QTest::newRow("all bound") << true;
        QTest::newRow("listing not bound yet") << false;
    }
    void layoutWaitsForTheControls() {
        QFETCH(bool, allBound);
        TemplateDialog dialog;
        QVERIFY(dialog.Create());
        QTRY_VERIFY(dialog.paints > 0);
        const Placement atTemplatePlaces = Actual(dialog);
        std::map<int, std::unique_ptr<CWnd>> controls;
        for (const auto& [id, rect] : atTemplatePlaces) {
            controls[id] = std::make_unique<CWnd>();
            if (allBound || id != IDC_SOURCE_LIST) controls[id]->Attach(dialog.GetDlgItem(id));
        }
        const auto control = [&](int id) -> CWnd& { return *controls.at(id); };
        const WindowControls bound{control(IDC_SOURCE_LIST),  control(IDC_STEP),          control(IDC_SPEED),
                                   control(IDC_START),        control(IDC_MAZE_FRAME),    control(IDC_WATCH_FRAME),
                                   control(IDC_EDIT_ZIEL_S),  control(IDC_EDIT_ZIEL_Z),   control(IDC_LABEL_ZIEL_S),
                                   control(IDC_LABEL_ZIEL_Z), control(IDC_EDIT_START_S),  control(IDC_EDIT_START_Z),
                                   control(IDC_LABEL_START_S), control(IDC_LABEL_START_Z)};
        const int paints = dialog.paints;
        LayoutWindow(dialog, bound, 700, 500);
        dialog.UpdateWindow();
        if (allBound) {
            CompareLayout(dialog, Expected(700, 500, kTemplateSizes));
            QCOMPARE(dialog.paints, paints + 1);
        } else {
            CompareLayout(dialog, atTemplatePlaces);
            QCOMPARE(dialog.paints, paints);
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
