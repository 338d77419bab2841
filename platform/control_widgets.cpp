#include "platform/control_widgets.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QTreeWidget>

#include <utility>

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

// Rows broken into lines by the wrapper given, at the column's width: for
// the row's height and for its paint alike. A gutter, when given, takes the
// left of every row, fixed at the view's left edge however far it scrolls.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(QTreeView* view) : QStyledItemDelegate(view), m_view(view) {}

    void SetWrapper(RowWrapper wrapper) { m_wrapper = std::move(wrapper); }
    void SetGutter(RowGutter gutter) { m_gutter = std::move(gutter); }
    std::string GutterText(int row) const { return m_gutter.text ? m_gutter.text(row) : std::string(); }
    int GutterWidth(const QFont& font) const {
        if (!m_gutter.text) return 0;
        return QFontMetrics(font).horizontalAdvance(QString::fromStdString(m_gutter.widest)) + 2 * kGutterMargin;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int gutter = GutterWidth(option.font);
        if (gutter == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        item.rect.setLeft(option.rect.left() + gutter);
        QStyledItemDelegate::paint(painter, item, index);
        const QRect place(0, option.rect.top(), gutter, option.rect.height());
        const QPalette& palette = m_view->palette();
        painter->fillRect(place, palette.color(QPalette::Window));
        painter->setPen(palette.color(QPalette::Mid));
        painter->drawLine(place.topRight(), place.bottomRight());
        painter->setPen(palette.color(QPalette::WindowText));
        painter->setFont(option.font);
        const QRect text = place.adjusted(kGutterMargin, 0, -kGutterMargin, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(GutterText(index.row())));
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!m_wrapper) return;
        const QFontMetrics metrics(option->font);
        // The style keeps a margin left and right of an item's text.
        const int margin = 2 * (m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1);
        const int width = m_view->columnWidth(index.column()) - margin - GutterWidth(option->font);
        const auto fits = [&](std::string_view line) {
            return metrics.horizontalAdvance(QString::fromUtf8(line.data(), qsizetype(line.size()))) <= width;
        };
        QStringList lines;
        for (const std::string& line : m_wrapper(option->text.toStdString(), fits))
            lines << QString::fromStdString(line);
        option->text = lines.join(QChar::LineSeparator);
        option->features &= ~QStyleOptionViewItem::WrapText;
    }

private:
    static constexpr int kGutterMargin = 3;

    QTreeView* m_view;
    RowWrapper m_wrapper;
    RowGutter m_gutter;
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

// A frame the window gives a tab stop shows the focus: its edge twice as
// wide, in the highlight's colour.
class StaticFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QFrame::focusInEvent(event);
        m_width = lineWidth();
        m_palette = palette();
        QPalette focused = m_palette;
        const QColor highlight = m_palette.color(QPalette::Active, QPalette::Highlight);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Light, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            focused.setColor(role, highlight);
        setPalette(focused);
        setLineWidth(2 * m_width);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QFrame::focusOutEvent(event);
        setPalette(m_palette);
        setLineWidth(m_width);
    }

private:
    int m_width = 1;
    QPalette m_palette;
};

// Only the frame's edge is drawn, one pixel wide: the inside shows what the
// dialog paints, and clicks go through to the dialog. A sunken frame has the
// style's shadow colour above and left, its light colour below and right.
QWidget* CreateStaticFrame(const ControlTemplate& control, QWidget* parent) {
    auto* frame = new StaticFrame(parent);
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
    ShowText(label, Has(control, style::kVerbatim) ? Text(control.text) : Text::Tr(control.text));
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

// The template sizes an edit for its few characters inside a thin border. A
// style's wide text margins (Adwaita's are 8 pixels a side) would leave a
// two-digit value no room, and the field would show it scrolled, cut at its
// left. The style sets them as it polishes the field, after anything set here.
class TemplateEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override {
        const bool handled = QLineEdit::event(event);
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) setTextMargins(QMargins());
        return handled;
    }
};

// A read-only field takes no typed text, so no input method has anything to
// do with it; yet while it has the focus, the toolkit tells the input method
// of every change of its text and cursor, and on Wayland each time is five
// requests to the compositor: thousands a second as a run fills the watch
// fields. The field's own line of text reports those changes to it by
// signal; they go nowhere else.
void StopTellingTheInputMethod(QLineEdit* edit) {
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QObject* child : edit->children())
        if (child->inherits("QWidgetLineControl")) QObject::disconnect(child, nullptr, edit, SLOT(updateMicroFocus()));
}

QWidget* CreateEdit(const ControlTemplate& control, QWidget* parent) {
    auto* edit = new TemplateEdit(QString::fromUtf8(control.text), parent);
    edit->setReadOnly(Has(control, style::kReadOnly));
    if (edit->isReadOnly()) StopTellingTheInputMethod(edit);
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

// Tab stops take the focus by Tab and by click, except sliders, which a click
// or a drag sets without taking the keys of the window; lists by click only;
// static controls never.
Qt::FocusPolicy FocusPolicy(const ControlTemplate& control) {
    if (Has(control, style::kTabStop)) return control.kind == ControlKind::Trackbar ? Qt::TabFocus : Qt::StrongFocus;
    if (control.kind == ControlKind::ListView) return Qt::ClickFocus;
    return Qt::NoFocus;
}

}  // namespace

void SetRowWrapper(QTreeView* view, RowWrapper wrapper) {
    if (auto* delegate = dynamic_cast<RowDelegate*>(view->itemDelegate())) delegate->SetWrapper(std::move(wrapper));
}

void SetRowGutter(QTreeView* view, RowGutter gutter) {
    if (auto* delegate = dynamic_cast<RowDelegate*>(view->itemDelegate())) delegate->SetGutter(std::move(gutter));
}

std::string RowGutterText(const QTreeView* view, int row) {
    const auto* delegate = dynamic_cast<const RowDelegate*>(view->itemDelegate());
    return delegate ? delegate->GutterText(row) : std::string();
}

int RowGutterWidth(const QTreeView* view) {
    const auto* delegate = dynamic_cast<const RowDelegate*>(view->itemDelegate());
    return delegate ? delegate->GutterWidth(view->font()) : 0;
}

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
