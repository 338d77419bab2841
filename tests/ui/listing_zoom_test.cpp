// The listing's zoom: the listing font at 100 %, the keys and the wheel that
// step it, rows and the highlight at the largest step, and the zoom a new
// window finds. Settings live in a folder of the test's own.

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "platform/controls.h"
#include "trace/trace.h"
#include "ui/listing_wrap.h"
#include "run_probe.h"
#include "window_probe.h"

namespace {

void Wheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers) {
    const QPointF position(target->width() / 2, target->height() / 2);
    QWheelEvent event(position, target->mapToGlobal(position), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// One letter a user action: + = - 0 the keys with Ctrl (k: the keypad's +),
// u d a notch of the wheel with Ctrl over the listing, h half a notch up
// there, w a notch up over the window, p a notch down there without Ctrl.
void Act(CLabyrinthDlg& dialog, char action) {
    QWidget* window = dialog.GetSafeHwnd();
    QWidget* listing = Listing(dialog)->viewport();
    QWidget* focus = QApplication::focusWidget();
    switch (action) {
    case '+': QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier); break;
    case 'k': QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier); break;
    case '=': QTest::keyClick(focus, Qt::Key_Equal, Qt::ControlModifier); break;
    case '-': QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier); break;
    case '0': QTest::keyClick(focus, Qt::Key_0, Qt::ControlModifier); break;
    case 'u': Wheel(listing, 120, Qt::ControlModifier); break;
    case 'd': Wheel(listing, -120, Qt::ControlModifier); break;
    case 'h': Wheel(listing, 60, Qt::ControlModifier); break;
    case 'w': Wheel(window, 120, Qt::ControlModifier); break;
    case 'p': Wheel(listing, -120, Qt::NoModifier); break;
    default: QFAIL("unknown action");
    }
}

// The window shown and active, the keyboard focus on a watch field.
bool Show(CLabyrinthDlg& dialog) {
    if (!dialog.Create() || !QTest::qWaitForWindowActive(dialog.GetSafeHwnd())) return false;
    QWidget* field = dialog.GetDlgItem(IDC_EDIT_START_Z);
    field->setFocus();
    return QApplication::focusWidget() == field;
}

int PixelSize(const CLabyrinthDlg& dialog) { return Listing(dialog)->font().pixelSize(); }

// Everything a font request sets; a widget's font differs from the request
// only in what it takes from its parent where the request leaves it open.
QString Description(const QFont& font) { return font.toString(); }

}  // namespace

class ListingZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_settings.IsValid()); }
    void init() {
        PrivateSettings::Clear();
        g_nSelectedRow = -1;
    }

    void fullSizeIsTheListingFont() {
        CLabyrinthDlg dialog;
        QVERIFY(Show(dialog));
        QTreeWidget* listing = Listing(dialog);
        QCOMPARE(Description(listing->font()), Description(g_listFont.ToQFont()));
        QCOMPARE(QFontInfo(listing->font()).pixelSize(), 12);
        QCOMPARE(listing->columnWidth(0), 800);
    }

    void keysAndWheelStepTheZoom_data() {
        QTest::addColumn<QByteArray>("actions");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("one step") << QByteArray("+") << 125 << false;
        QTest::newRow("the steps up to 300 %") << QByteArray("+++++") << 250 << false;
        QTest::newRow("no further than 300 %") << QByteArray("++++++++++") << 300 << false;
        QTest::newRow("no smaller than 100 %") << QByteArray("--+") << 125 << false;
        QTest::newRow("in and out") << QByteArray("+++-") << 150 << false;
        QTest::newRow("Ctrl+0 back to 100 %") << QByteArray("+++++0") << 100 << false;
        QTest::newRow("keypad plus") << QByteArray("k") << 125 << false;
        QTest::newRow("Ctrl+= for + without Shift") << QByteArray("==") << 150 << false;
        QTest::newRow("wheel over the listing") << QByteArray("uuud") << 150 << false;
        QTest::newRow("wheel over the window") << QByteArray("w") << 125 << false;
        QTest::newRow("half notches add up") << QByteArray("hhh") << 125 << false;
        QTest::newRow("the wheel without Ctrl scrolls") << QByteArray("+p") << 125 << true;
    }
    void keysAndWheelStepTheZoom() {
        QFETCH(QByteArray, actions);
        QFETCH(int, percent);
        QFETCH(bool, scrolled);
        CLabyrinthDlg dialog;
        QVERIFY(Show(dialog));
        for (const char action : actions) Act(dialog, action);
        QTreeWidget* listing = Listing(dialog);
        FontRequest request = g_listFont.Request();
        request.height = -12 * percent / 100;
        QCOMPARE(Description(listing->font()), Description(CFont(request).ToQFont()));
        QCOMPARE(listing->columnWidth(0), 8 * percent);
        QCOMPARE(listing->verticalScrollBar()->value() > 0, scrolled);
    }

    // At every step up and back down the highlighted row stays in view,
    // rows are as high as the text, and the layout does not move.
    void highlightStaysInViewAndRowsWhole() {
        CLabyrinthDlg dialog;
        QVERIFY(Show(dialog));
        QTreeWidget* listing = Listing(dialog);
        const QRect placed = listing->geometry();
        CListCtrl list;
        list.Attach(listing);
        g_nSelectedRow = 100;
        list.SetItemSelected(100, true);
        list.EnsureVisible(100);
        for (const char action : QByteArray("++++++------")) {
            Act(dialog, action);
            const QRect row = listing->visualItemRect(listing->topLevelItem(100));
            QVERIFY2(row.top() >= 0 && row.bottom() <= listing->viewport()->rect().bottom(),
                     qPrintable(QString("after %1").arg(action)));
            QVERIFY(row.height() >= QFontMetrics(listing->font()).height());
            QCOMPARE(listing->geometry(), placed);
        }
        QCOMPARE(PixelSize(dialog), 12);
        QCOMPARE(SelectedRows(dialog), std::set<int>{100});
    }

    void newWindowFindsTheZoom() {
        {
            CLabyrinthDlg dialog;
            QVERIFY(Show(dialog));
            for (const char action : QByteArray("++++")) Act(dialog, action);
        }
        QVERIFY(QFile::exists(m_settings.FilePath()));
        {
            CLabyrinthDlg dialog;
            QVERIFY(Show(dialog));
            QCOMPARE(PixelSize(dialog), 24);
            QCOMPARE(Listing(dialog)->columnWidth(0), 1600);
            Act(dialog, '0');
        }
        CLabyrinthDlg dialog;
        QVERIFY(Show(dialog));
        QCOMPARE(Description(Listing(dialog)->font()), Description(g_listFont.ToQFont()));
    }

    // Whatever the file holds that is not a step counts as 100 %.
    void storedValueThatIsNoStepIsFullSize_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("between steps") << QVariant(130);
        QTest::newRow("below 100 %") << QVariant(50);
        QTest::newRow("not a number") << QVariant("groß");
    }
    void storedValueThatIsNoStepIsFullSize() {
        QFETCH(QVariant, stored);
        PrivateSettings::Open().setValue("Listing/Zoom", stored);
        CLabyrinthDlg dialog;
        QVERIFY(Show(dialog));
        QCOMPARE(PixelSize(dialog), 12);
        Act(dialog, '+');
        QCOMPARE(PixelSize(dialog), 15);
    }

    // A row breaks only at blanks outside a character literal, each
    // continuation one step (four blanks) deeper than its row; a token too
    // long for its line breaks where the line ends. Widths in characters.
    void rowsWrapAsAProgrammerBreaksThem_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("lines");
        QTest::newRow("' ' stays whole") << "    if( labyrinth[start_z-1][start_s] == ' ')" << 43
                                         << "    if( labyrinth[start_z-1][start_s] ==|        ' ')";
        QTest::newRow("continuations one step deeper") << "    pf = fopen( \"laby.txt\", \"r\");" << 24
                                                       << "    pf = fopen(|        \"laby.txt\",|        \"r\");";
        QTest::newRow("a token longer than its line") << "char labyrinth[100][100];" << 20
                                                      << "char|    labyrinth[100][1|    00];";
        QTest::newRow("a row that fits") << "    {" << 20 << "    {";
        QTest::newRow("an empty row") << "" << 20 << "";
    }
    void rowsWrapAsAProgrammerBreaksThem() {
        QFETCH(QString, row);
        QFETCH(int, width);
        QFETCH(QString, lines);
        const auto fits = [width](std::string_view line) { return int(line.size()) <= width; };
        QStringList wrapped;
        for (const std::string& line : WrapListingRow(row.toStdString(), fits)) wrapped << QString::fromStdString(line);
        QCOMPARE(wrapped.join('|'), lines);
    }

private:
    PrivateSettings m_settings;
};

QTEST_MAIN(ListingZoomTest)
#include "listing_zoom_test.moc"
