// Every text of both templates fits its control in the dialog font, measured
// as the window system draws it at its scale: CTest runs this at scale 1 and
// at QT_SCALE_FACTOR=2.

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdlib>

#include "platform/dialog.h"
#include "res/resource.h"

namespace {

// Where a control draws its text, in logical pixels.
QRect TextArea(QWidget* control) {
    auto* button = qobject_cast<QPushButton*>(control);
    if (!button) return control->contentsRect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

QString TextOf(QWidget* control) {
    if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
    return qobject_cast<QLabel*>(control)->text();
}

// The label or button with this text; the about box's labels have no id.
QWidget* ControlShowing(const CDialog& dialog, const QString& text) {
    for (QWidget* child : dialog.GetSafeHwnd()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if ((qobject_cast<QLabel*>(child) || qobject_cast<QPushButton*>(child)) && TextOf(child) == text)
            return child;
    return nullptr;
}

// The width a control lays the text out in. The font is rasterised at the
// device's pixel size, where hinting may round advances: measure there, then
// back in logical pixels.
QSizeF TextSize(const QFont& font, const QString& text, qreal scale) {
    QFont device(font);
    device.setPointSizeF(font.pointSizeF() * scale);
    const QFontMetricsF metrics(device);
    return QSizeF(metrics.horizontalAdvance(text), metrics.height()) / scale;
}

qreal ExpectedScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor && *factor ? std::atof(factor) : 1.0;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    // One row per control that shows a text, from the templates themselves.
    void textFitsItsControl_data() {
        QTest::addColumn<int>("dialogId");
        QTest::addColumn<int>("index");
        for (const int dialogId : {IDD_LABYRINTH_DIALOG, IDD_ABOUTBOX}) {
            const DialogTemplate* dialog = FindDialogTemplate(dialogId);
            for (int i = 0; i < int(dialog->controls.size()); ++i) {
                const ControlTemplate& control = dialog->controls[i];
                if (control.kind != ControlKind::StaticText && control.kind != ControlKind::PushButton) continue;
                QTest::addRow("%d: \"%s\"", dialogId, control.text) << dialogId << i;
            }
        }
    }
    void textFitsItsControl() {
        QFETCH(int, dialogId);
        QFETCH(int, index);
        CDialog dialog(dialogId);
        QVERIFY(dialog.Create());
        const ControlTemplate& control = FindDialogTemplate(dialogId)->controls[index];
        QWidget* widget = ControlShowing(dialog, QString::fromUtf8(control.text));
        QVERIFY(widget);
        QCOMPARE(widget->devicePixelRatioF(), ExpectedScale());
        QCOMPARE(QFontInfo(widget->font()).family(), QString("Liberation Sans"));

        const QSizeF text = TextSize(widget->font(), TextOf(widget), widget->devicePixelRatioF());
        const QRect area = TextArea(widget);
        QVERIFY2(text.width() <= area.width(),
                 qPrintable(QString("%1 px wide in %2 px").arg(text.width()).arg(area.width())));
        QVERIFY2(text.height() <= area.height(),
                 qPrintable(QString("%1 px high in %2 px").arg(text.height()).arg(area.height())));
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
