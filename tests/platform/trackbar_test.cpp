// The speed slider as the user moves it: a click in the groove moves one
// page, a fifth of the range; a key moves one; dragging follows the mouse;
// the value shows as a tooltip while it moves.

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolTip>

#include "platform/controls.h"
#include "platform/dialog.h"
#include "res/resource.h"

namespace {

// The handle's rectangle, as the style draws it.
QRect Handle(QSlider* slider) {
    // The style reads the slider's state from this option alone; initFrom fills in only general
    // widget state such as size and palette, so range, position and orientation are copied by
    // hand.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_All;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

}  // namespace

// Qt Test runs userMovesTheSlider once for each row that userMovesTheSlider_data adds, so a new
// gesture needs a row there and a branch in the test body.
class TrackbarTest : public QObject {
    Q_OBJECT

private slots:
    void userMovesTheSlider_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("to");
        // With the range 0 to 10 a page is 2, so a click to the left takes 5 to 3.
        QTest::newRow("click left of the handle") << 5 << "click left" << 3;
        QTest::newRow("click right of the handle") << 5 << "click right" << 7;
        // A whole page from 1 would give -1; the slider stops at its minimum, 0.
        QTest::newRow("click left, near the start") << 1 << "click left" << 0;
        QTest::newRow("Right key") << 5 << "Right" << 6;
        QTest::newRow("Left key") << 5 << "Left" << 4;
        QTest::newRow("drag to the right end") << 5 << "drag right" << 10;
    }
    void userMovesTheSlider() {
        QFETCH(int, from);
        QFETCH(QString, gesture);
        QFETCH(int, to);
        CDialog dialog(IDD_LABYRINTH_DIALOG);
        QVERIFY(dialog.Create());
        CSliderCtrl speed;
        speed.Attach(dialog.GetDlgItem(IDC_SPEED));
        speed.SetRange(0, 10);
        auto* slider = qobject_cast<QSlider*>(speed.GetSafeHwnd());
        slider->setValue(from);
        slider->setFocus();
        // Taken after the range and value are set, because both decide where the handle lies.
        const QRect handle = Handle(slider);
        const int y = handle.center().y();
        // The tooltip shows while the slider moves: for the mouse until the
        // button is released.
        QPoint release;
        if (gesture == "click left") {
            // Three pixels outside the handle lies the groove. The button stays down, and the
            // point is kept so that the release further down happens at the same place.
            QTest::mousePress(slider, Qt::LeftButton, {}, release = QPoint(handle.left() - 3, y));
        } else if (gesture == "click right") {
            QTest::mousePress(slider, Qt::LeftButton, {}, release = QPoint(handle.right() + 3, y));
        } else if (gesture == "drag right") {
            QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
            QTest::mouseMove(slider, release = QPoint(slider->width() - 1, y));
        } else {
            // A key click is complete in itself, so release stays null and no mouse release
            // follows.
            QTest::keyClick(slider, gesture == "Right" ? Qt::Key_Right : Qt::Key_Left);
        }
        // Runs the event loop until the tooltip is up. The text is compared before the button is
        // released, since the release may end the tooltip.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString::number(to));
        if (!release.isNull()) QTest::mouseRelease(slider, Qt::LeftButton, {}, release);
        QCOMPARE(speed.GetPos(), to);
        // The tooltip is shared by the whole application, so it is dismissed here to keep one
        // row's text out of the next.
        QToolTip::hideText();
    }

    void theProgramsOwnChangesShowNoTooltip() {
        CDialog dialog(IDD_LABYRINTH_DIALOG);
        QVERIFY(dialog.Create());
        CSliderCtrl speed;
        speed.Attach(dialog.GetDlgItem(IDC_SPEED));
        speed.SetRange(0, 10);
        qobject_cast<QSlider*>(speed.GetSafeHwnd())->setValue(4);
        // Lets pending events run first, so that a tooltip waiting in the queue would be seen.
        QCoreApplication::processEvents();
        QVERIFY(!QToolTip::isVisible());
    }
};

QTEST_MAIN(TrackbarTest)
#include "trackbar_test.moc"
