#include "platform/control_widgets.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>

#include "platform/dialog_units.h"
#include "platform/shown_text.h"
#include "platform/icon.h"
#include "res/dialog_template.h"

namespace {

bool Has(const ControlTemplate& control, unsigned style) { return (control.styles & style) != 0; }

// At every scroll the toolkit's view asks the display where the pointer is,
// to track the row under it: a round trip to the X server each time the
// highlight moves the listing. Nothing here shows or uses that row, and all
// rows are there from the start, so there is nothing more to fetch either.
class ReportView : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void verticalScrollbarValueChanged(int) override {}
    void horizontalScrollbarValueChanged(int) override {}
    // Wrapped rows change their height with the width.
    void resizeEvent(QResizeEvent* event) override {
        QTreeWidget::resizeEvent(event);
        if (wordWrap()) scheduleDelayedItemsLayout();
    }
};

// The view asks its rows' heights without a width, so wrapped text would
// get one line; the column's width gives them theirs.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(QTreeView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!m_view->wordWrap()) return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem wrapped(option);
        // A rectangle without height counts as none for the style.
        wrapped.rect = QRect(0, 0, m_view->columnWidth(index.column()), 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QTreeView* m_view;
};

// A report view: one row per item, no tree decoration.
QWidget* CreateListView(const ControlTemplate& control, QWidget* parent) {
    auto* view = new ReportView(parent);
    view->setItemDelegate(new RowDelegate(view));
    view->setRootIsDecorated(false);
    view->setIndentation(0);
    view->setUniformRowHeights(true);
    view->setItemsExpandable(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTextElideMode(Qt::ElideNone);
    view->header()->setStretchLastSection(false);
    view->setHeaderHidden(Has(control, style::kNoColumnHeader));
    view->setSelectionMode(Has(control, style::kSingleSelection) ? QAbstractItemView::SingleSelection
                                                                  : QAbstractItemView::ExtendedSelection);
    if (Has(control, style::kShowSelectionAlways)) {
        // The highlight keeps its colours when the list has no focus.
        QPalette palette = view->palette();
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
        view->setPalette(palette);
    }
    // A sunken client edge: two pixels of the style's 3-D edge colours.
    if (Has(control, style::kClientEdge))
        view->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    else if (!Has(control, style::kBorder))
        view->setFrameShape(QFrame::NoFrame);
    view->setWindowTitle(QString::fromUtf8(control.text));
    return view;
}

QWidget* CreatePushButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new QPushButton(parent);
    ShowText(button, Text::Tr(control.text));
    // Enter is the dialog's command, not that of the button with the focus.
    button->setAutoDefault(false);
    button->setDefault(Has(control, style::kDefaultButton));
    return button;
}

// Only the frame's edge is drawn, one pixel wide: the inside shows what the
// dialog paints, and clicks go through to the dialog. A sunken frame has the
// style's shadow colour above and left, its light colour below and right.
QWidget* CreateStaticFrame(const ControlTemplate& control, QWidget* parent) {
    auto* frame = new QFrame(parent);
    if (Has(control, style::kSunken | style::kClientEdge)) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (Has(control, style::kBlackFrame)) {
            QPalette palette = frame->palette();
            palette.setColor(QPalette::WindowText, Qt::black);
            frame->setPalette(palette);
        }
    }
    frame->setLineWidth(1);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

QWidget* CreateStaticText(const ControlTemplate& control, QWidget* parent) {
    // Without a buddy a label shows '&' as it is.
    auto* label = new QLabel(parent);
    ShowText(label, Text::Tr(control.text));
    label->setAlignment((Has(control, style::kCentred) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(Has(control, style::kWordBreak));
    return label;
}

QWidget* CreateStaticIcon(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (HICON icon = LoadIcon(control.image))
        label->setPixmap(QPixmap::fromImage(IconImageToQImage(icon->large)));
    return label;
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromUtf8(control.text), parent);
    edit->setReadOnly(Has(control, style::kReadOnly));
    edit->setAlignment(Has(control, style::kCentred) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    edit->setFrame(Has(control, style::kBorder | style::kClientEdge));
    return edit;
}

// The value the user moves the slider to, above its handle.
void ShowSliderValue(QSlider* slider) {
    const int x = QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), slider->sliderPosition(),
                                                  slider->width());
    QToolTip::showText(slider->mapToGlobal(QPoint(x, 0)), QString::number(slider->sliderPosition()), slider);
}

QWidget* CreateTrackbar(const ControlTemplate& control, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setTickPosition(Has(control, style::kNoTicks) ? QSlider::NoTicks : QSlider::TicksBelow);
    slider->setWindowTitle(QString::fromUtf8(control.text));
    // Every move the user makes, by key, click or drag; not those of the program.
    QObject::connect(slider, &QSlider::actionTriggered, slider, [slider] { ShowSliderValue(slider); });
    return slider;
}

QWidget* CreateWidget(const ControlTemplate& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::ListView:
        return CreateListView(control, parent);
    case ControlKind::PushButton:
        return CreatePushButton(control, parent);
    case ControlKind::StaticFrame:
        return CreateStaticFrame(control, parent);
    case ControlKind::StaticText:
        return CreateStaticText(control, parent);
    case ControlKind::StaticIcon:
        return CreateStaticIcon(control, parent);
    case ControlKind::Edit:
        return CreateEdit(control, parent);
    case ControlKind::Trackbar:
        return CreateTrackbar(control, parent);
    }
    return new QWidget(parent);
}

// Tab stops take the focus by Tab and by click; lists by click only; static
// controls never.
Qt::FocusPolicy FocusPolicy(const ControlTemplate& control) {
    if (Has(control, style::kTabStop)) return Qt::StrongFocus;
    if (control.kind == ControlKind::ListView) return Qt::ClickFocus;
    return Qt::NoFocus;
}

}  // namespace

QWidget* CreateControlWidget(const ControlTemplate& control, QWidget* parent) {
    QWidget* widget = CreateWidget(control, parent);
    widget->setFocusPolicy(FocusPolicy(control));
    // An icon control takes the size of its icon.
    const QSize size = control.kind == ControlKind::StaticIcon
                           ? QSize(kSystemIconWidth, kSystemIconHeight)
                           : QSize(DialogUnitsToPixelsX(control.cx), DialogUnitsToPixelsY(control.cy));
    widget->setGeometry(QRect(QPoint(DialogUnitsToPixelsX(control.x), DialogUnitsToPixelsY(control.y)), size));
    return widget;
}
