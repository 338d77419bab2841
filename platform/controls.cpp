/*
 * Makes Qt tree, label and slider widgets answer to control objects that hold no settings of their
 * own. The list and slider calls first cast the attached window to its Qt widget, and without one
 * they do nothing or return 0 or -1. What must outlast a call is kept with the widget: the list's
 * saved palette as a dynamic property, the marks in the slider subclass. A label or slider comes
 * from Create, which leaves it hidden and attached. SetRange and SetPos block the slider's
 * signals, so that the callback given to Create is not run by them.
 */
#include "platform/controls.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/control_widgets.h"
#include "platform/shown_text.h"

namespace {

// The cast is unchecked: a CListCtrl must be attached to a QTreeWidget or to nothing. A null
// window stays null, which the callers test.
QTreeWidget* ListView(const CWnd& control) { return static_cast<QTreeWidget*>(control.GetSafeHwnd()); }

QSlider* Slider(const CWnd& control) { return static_cast<QSlider*>(control.GetSafeHwnd()); }

// Where a list keeps its own colours while another highlight is set.
constexpr char kOwnPalette[] = "labyrinthOwnPalette";

// A click on the groove goes where it lands, not a page towards it.
class JumpingSliderStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // QSlider compares the pressed button with this mask and sets the value at the pointer for
        // a match. The remaining hints keep the base style's answers.
        if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// A slider with marks above and below its groove, each naming itself in a
// tooltip when the pointer rests on it.
class MarkedSlider : public QSlider {
public:
    using QSlider::QSlider;

    // Replaces the earlier marks. The repaint has to be asked for, since the marks reach the
    // screen through paintEvent alone.
    void SetMarks(std::vector<SliderMark> marks) {
        m_marks = std::move(marks);
        update();
    }

protected:
    // The base class paints first, so that the marks lie over the slider and not under it.
    void paintEvent(QPaintEvent* event) override {
        QSlider::paintEvent(event);
        QPainter painter(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        // The groove's top tells how much room there is: a top of 4 gives marks 3 pixels long, a
        // top of 10 the full 5, and a top of 0 still gives 1.
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        // Beside the groove, clear of the slider's edges.
        const int length = std::min(kMarkLength, std::max(groove.top() - 1, 1));
        for (const SliderMark& mark : m_marks) {
            const int x = MarkX(mark.position);
            // The middle pixel and one on either side: 3 pixels, from x - 1 to x + 1.
            const int width = 2 * kMarkHalfWidth + 1;
            painter.fillRect(x - kMarkHalfWidth, groove.top() - length, width, length, ToQColor(mark.color));
            // QRect::bottom() is the groove's last row, so the row after it is the first one below
            // the groove.
            painter.fillRect(x - kMarkHalfWidth, groove.bottom() + 1, width, length, ToQColor(mark.color));
        }
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QSlider::event(event);
        // The nearest marks within reach, several where they stand together.
        const auto* help = static_cast<QHelpEvent*>(event);
        // Starts one past the reach: with no marks, or none within 4 pixels, it stays 5 and the
        // test below takes no tip.
        int nearest = kMarkReach + 1;
        for (const SliderMark& mark : m_marks) nearest = std::min(nearest, std::abs(MarkX(mark.position) - help->pos().x()));
        QStringList tips;
        // Marks at equal distance are all named, a line each. With marks at pixels 100 and 104, a
        // pointer at 102 names both, and one at 101 just the first.
        for (const SliderMark& mark : m_marks)
            if (nearest <= kMarkReach && std::abs(MarkX(mark.position) - help->pos().x()) == nearest)
                tips << QString::fromStdString(mark.tip.Translated());
        // Away from the marks, a tip still showing from an earlier one is taken down.
        if (tips.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tips.join(u'\n'), this);
        // Handled even when there was no tip, so that the base class does not deal with the event
        // too.
        return true;
    }

private:
    static constexpr int kMarkHalfWidth = 1;
    static constexpr int kMarkLength = 5;
    static constexpr int kMarkReach = 4;  // pixels either side that name a mark

    // The centre of the handle at position.
    int MarkX(int position) const {
        // The handle's centre cannot reach the groove's ends, so its travel is the groove's width
        // less the handle's. With a groove from 0 of width 110, a handle of 10 and a range of 0 to
        // 100, position 50 lies at 0 + 5 + 50 = 55. Painting and tooltips both use this, so they
        // agree on where a mark is.
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        return groove.left() + handle.width() / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), position, groove.width() - handle.width());
    }

    std::vector<SliderMark> m_marks;
};

}  // namespace

// The flags replace the earlier ones: a call without the full-row flag goes back to selecting
// single cells.
void CListCtrl::SetExtendedStyle(unsigned styles) {
    QTreeWidget* view = ListView(*this);
    if (!view) return;
    const bool fullRow = styles & LVS_EX_FULLROWSELECT;
    view->setSelectionBehavior(fullRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    view->setAllColumnsShowFocus(fullRow);
}

void CListCtrl::InsertColumn(int column, const char* heading, int width) {
    QTreeWidget* view = ListView(*this);
    if (!view) return;
    // The list grows to hold the column: column 2 in a list of one column makes three. A column
    // that exists already gets the new heading and width, and the others do not shift.
    if (column >= view->columnCount()) view->setColumnCount(column + 1);
    view->headerItem()->setText(column, QString::fromUtf8(heading));
    view->setColumnWidth(column, width);
}

int CListCtrl::GetColumnWidth(int column) const {
    const QTreeWidget* view = ListView(*this);
    return view ? view->columnWidth(column) : 0;
}

void CListCtrl::SetColumnWidth(int column, int width) {
    if (QTreeWidget* view = ListView(*this)) view->setColumnWidth(column, width);
}

int CListCtrl::InsertItem(int item, const char* text) {
    QTreeWidget* view = ListView(*this);
    if (!view) return -1;
    // A position outside the list is moved to its nearest end: in a list of 3 items, 10 becomes 3
    // and appends, and -1 inserts at the top. The caller gets the position really used.
    item = std::clamp(item, 0, view->topLevelItemCount());
    // The tree takes ownership of the new item.
    view->insertTopLevelItem(item, new QTreeWidgetItem(QStringList{QString::fromUtf8(text)}));
    return item;
}

void CListCtrl::SetItemSelected(int item, bool selected) {
    QTreeWidget* view = ListView(*this);
    if (!view) return;
    // No negative row reaches the model: such an item clears the selection or, when asked to
    // select, changes nothing.
    if (item < 0) {
        if (!selected) view->clearSelection();
        return;
    }
    const QModelIndex index = view->model()->index(item, 0);
    if (!index.isValid()) return;
    // A single-selection list has one selected item at most.
    const auto select = view->selectionMode() == QAbstractItemView::SingleSelection
                            ? QItemSelectionModel::ClearAndSelect
                            : QItemSelectionModel::Select;
    // Going through the selection model leaves the current item, and with it the keyboard focus,
    // where it was. The Rows flag extends the change from column 0 to the whole row.
    view->selectionModel()->select(
        index, (selected ? select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

int CListCtrl::GetSelectedItem() const {
    const QTreeWidget* view = ListView(*this);
    if (!view) return -1;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    // The selected rows come in no promised order, so the topmost is searched for. Model indexes
    // compare by row first.
    return std::min_element(rows.begin(), rows.end())->row();
}

void CListCtrl::EnsureVisible(int item) {
    QTreeWidget* view = ListView(*this);
    // topLevelItem gives null for a row out of range, and then nothing scrolls.
    if (QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr)
        view->scrollToItem(row, QAbstractItemView::EnsureVisible);
}

int CListCtrl::GetTopIndex() const {
    const QTreeWidget* view = ListView(*this);
    // The point is in the viewport's coordinates, so it follows the scrolling. Where no item lies
    // there, as in an empty list, the invalid index has row -1.
    return view ? view->indexAt(QPoint(0, 0)).row() : -1;
}

void CListCtrl::SetTopIndex(int item) {
    QTreeWidget* view = ListView(*this);
    if (QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr)
        view->scrollToItem(row, QAbstractItemView::PositionAtTop);
}

void CListCtrl::SetHighlightColor(const std::optional<Color>& color) {
    QTreeWidget* view = ListView(*this);
    if (!view) return;
    // Invalid as long as no highlight is set, which is how the first call is told from later ones.
    const QVariant own = view->property(kOwnPalette);
    if (!color) {
        if (own.isValid()) view->setPalette(own.value<QPalette>());
        // An invalid value removes the property, so that the next highlight saves the palette
        // afresh.
        view->setProperty(kOwnPalette, QVariant());
        return;
    }
    // Saved once and not again on a change of colour: after red, then blue, then none, the list
    // has the colours from before red.
    if (!own.isValid()) view->setProperty(kOwnPalette, view->palette());
    QPalette palette = view->palette();
    // Both groups are set, so that the selection looks the same when the window is not the active
    // one.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, ToQColor(*color));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    view->setPalette(palette);
}

void CListCtrl::SetWrapRows(RowWrapper wrapper) {
    QTreeWidget* view = ListView(*this);
    if (!view) return;
    // Read before the wrapper is moved away, after which it can no longer tell whether it was set.
    const bool wrap = bool(wrapper);
    SetRowWrapper(view, std::move(wrapper));
    view->setWordWrap(wrap);
    // With uniform heights the view gives the rows one common height, which wrapped rows of
    // differing line counts cannot share.
    view->setUniformRowHeights(!wrap);
    view->header()->setSectionResizeMode(wrap ? QHeaderView::Stretch : QHeaderView::Interactive);
    view->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    view->doItemsLayout();
}

void CListCtrl::SetGutter(RowGutter gutter) {
    QTreeWidget* view = ListView(*this);
    if (!view) return;
    SetRowGutter(view, std::move(gutter));
    // The gutter's width changes the room left for the rows' text, so the items are laid out
    // again.
    view->doItemsLayout();
}

void CListCtrl::UpdateGutter(int item) {
    QTreeWidget* view = ListView(*this);
    if (!view) return;
    // Starts as the gutter over the viewport's full height. For one item it is cut to that row: a
    // gutter 30 wide and a row at 40 of height 20 leave 30 by 20 pixels at (0, 40). A row out of
    // sight or out of range leaves an empty strip, and nothing is repainted.
    QRect strip(0, 0, RowGutterWidth(view), view->viewport()->height());
    if (item >= 0) {
        const QRect row = view->visualRect(view->model()->index(item, 0));
        strip &= QRect(0, row.top(), strip.width(), row.height());
    }
    if (!strip.isEmpty()) view->viewport()->update(strip);
}

int CListCtrl::GetGutterWidth() const {
    const QTreeWidget* view = ListView(*this);
    return view ? RowGutterWidth(view) : 0;
}

void CListCtrl::SetLeftToRight() {
    if (QWidget* view = GetSafeHwnd()) view->setLayoutDirection(Qt::LeftToRight);
}

void CStatic::Create(const Text& text, CWnd& parent) {
    auto* label = new QLabel(parent.GetSafeHwnd());
    ShowText(label, text);
    // Characters that look like markup are shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::NoFocus);
    // Hidden explicitly, as a child made before its parent is shown would otherwise appear along
    // with it.
    label->hide();
    Attach(label);
}

void CStatic::SetTextColor(Color color) {
    QWidget* label = GetSafeHwnd();
    if (!label) return;
    // Works on a copy of the label's palette, so that its other colours stay.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(color));
    label->setPalette(palette);
}

// A click in the groove moves a page, a fifth of the range.
void CSliderCtrl::SetRange(int minimum, int maximum) {
    QSlider* slider = Slider(*this);
    if (!slider) return;
    // A position the new range moves is no move of the user's.
    const QSignalBlocker blocker(slider);
    slider->setRange(minimum, maximum);
    // A range of 0 to 100 gives a step of 20. One of 0 to 3 would give 0, so it is raised to 1 and
    // the page keys still move the slider.
    slider->setPageStep(std::max((maximum - minimum) / 5, 1));
}

int CSliderCtrl::GetPos() const {
    const QSlider* slider = Slider(*this);
    return slider ? slider->value() : 0;
}

int CListCtrl::GetFocusedItem() const {
    const QTreeWidget* view = ListView(*this);
    // The current item need not be a selected one.
    return view ? view->currentIndex().row() : -1;
}

void CListCtrl::SetItemColors(int item, const std::optional<Color>& background, const std::optional<Color>& text) {
    QTreeWidget* view = ListView(*this);
    QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr;
    if (!row) return;
    // An empty brush takes the item's own colour away, and the list's shows again. Column 0 is the
    // one coloured.
    row->setBackground(0, background ? QBrush(ToQColor(*background)) : QBrush());
    row->setForeground(0, text ? QBrush(ToQColor(*text)) : QBrush());
}

void CSliderCtrl::Create(CWnd& parent, int id, std::function<void(int)> moved) {
    auto* slider = new MarkedSlider(Qt::Horizontal, parent.GetSafeHwnd());
    auto* style = new JumpingSliderStyle;
    // setStyle does not take ownership, so the style is made the slider's child and goes with it.
    style->setParent(slider);
    slider->setStyle(style);
    slider->setFocusPolicy(Qt::TabFocus);
    slider->setProperty(kControlIdProperty, id);
    // The signal also fires when code changes the value, which is why SetRange and SetPos block
    // it.
    QObject::connect(slider, &QSlider::valueChanged, slider, std::move(moved));
    slider->hide();
    Attach(slider);
}

void CSliderCtrl::SetMarks(std::vector<SliderMark> marks) {
    // The cast fails for a slider not made by Create, as for none at all, and the marks are then
    // dropped.
    if (auto* slider = dynamic_cast<MarkedSlider*>(Slider(*this))) slider->SetMarks(std::move(marks));
}

void CSliderCtrl::SetPos(int position) {
    QSlider* slider = Slider(*this);
    if (!slider || slider->value() == position) return;
    const QSignalBlocker blocker(slider);
    slider->setValue(position);
}
