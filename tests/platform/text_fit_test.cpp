// Every text of both templates fits its control in the dialog font, measured
// as the window system draws it at its scale, and so does every value the
// watch fields show, under every style and at every zoom: CTest runs this at
// scale 1 and at QT_SCALE_FACTOR=2.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdlib>

#include "platform/dialog.h"
#include "res/resource.h"
#include "ui/labyrinth_dlg.h"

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

// How wide, in device pixels, the columns are where the image differs from
// the background: the text drawn on it.
int InkWidth(const QImage& image, const QImage& background) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background.pixel(x, y)) left = std::min(left, x), right = std::max(right, x);
    return right < left ? 0 : right - left + 1;
}

QImage Shown(QLineEdit* field, const QString& text) {
    field->setText(text);
    return field->grab().toImage();
}

// The text as the field's font draws it with room to spare.
int InkWidthUncut(const QLineEdit* field, const QString& text) {
    const qreal ratio = field->devicePixelRatioF();
    const QFontMetrics metrics(field->font());
    QImage background((QSizeF(metrics.horizontalAdvance(text) + 20, metrics.height() + 4) * ratio).toSize(),
                      QImage::Format_RGB32);
    background.setDevicePixelRatio(ratio);
    background.fill(Qt::white);
    QImage image = background;
    QPainter painter(&image);
    painter.setFont(field->font());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 2 + metrics.ascent()), text);
    painter.end();
    return InkWidth(image, background);
}

qreal ExpectedScale() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor && *factor ? std::atof(factor) : 1.0;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    // Presenter mode and the zoom are kept between starts.
    void init() { QSettings(QStringLiteral("labyrinth"), QStringLiteral("labyrinth")).clear(); }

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

    // Every value a run of any maze puts in the fields, at every step of
    // the presenter's zoom, under each Qt style Debian ships.
    void watchValuesShowWhole_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("zoomSteps");
        for (const QString style :
             {"Fusion", "Windows", "Adwaita", "Adwaita-Dark", "Adwaita-HighContrast", "Adwaita-HighContrastInverse"})
            for (int steps = 0; steps <= 6; ++steps)
                QTest::newRow(qPrintable(QString("%1, zoom step %2").arg(style).arg(steps))) << style << steps;
    }
    void watchValuesShowWhole() {
        QFETCH(QString, style);
        QFETCH(int, zoomSteps);
        QStyle* chosen = QStyleFactory::create(style);
        QVERIFY2(chosen, qPrintable(style + " is not installed"));
        QApplication::setStyle(chosen);
        CLabyrinthDlg dialog;
        QVERIFY(dialog.Create());
        QWidget* window = dialog.GetSafeHwnd();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F11);
        QVERIFY(window->isFullScreen());
        for (int i = 0; i < zoomSteps; ++i) QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        for (const int id : {IDC_EDIT_START_Z, IDC_EDIT_START_S, IDC_EDIT_ZIEL_Z, IDC_EDIT_ZIEL_S}) {
            auto* field = qobject_cast<QLineEdit*>(dialog.GetDlgItem(id));
            const QImage empty = Shown(field, QString());
            for (int value = -1; value <= 99; ++value) {
                const QString text = QString::number(value);
                const int shown = InkWidth(Shown(field, text), empty);
                const int whole = InkWidthUncut(field, text);
                // Glyphs land on other fractions of a pixel here and there.
                QVERIFY2(std::abs(shown - whole) <= 1,
                         qPrintable(QString("\"%1\" in field %2: %3 px of ink, %4 px whole")
                                        .arg(text).arg(id).arg(shown).arg(whole)));
            }
        }
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
