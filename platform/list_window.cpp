/*
 * Shows a table in a window of its own or as a pane, without storing its cells: headline, row
 * count and cell texts are asked of the ListWindowSource when refreshing or painting. CListWindow
 * forwards to a ListWindowWidget, which holds the source and puts a headline label above a
 * RowsArea that paints, scrolls and tracks the selection. A selection made by the user is reported
 * to the source, one set by the program is not. While there is no widget, the other calls do
 * nothing or return a default, so Create comes first.
 */
#include "platform/list_window.h"

#include <QAbstractScrollArea>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "platform/accessibility.h"
#include "platform/device_context.h"
#include "platform/frame_interval.h"
#include "platform/shown_text.h"
#include "platform/window.h"
#include "platform/window_frame.h"

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The rows below a line of column headings, painted from the source, the
// first row shown at the scroll bar's value.
class RowsArea : public QAbstractScrollArea {
public:
    RowsArea(const std::vector<Text>& headings, const ListWindowSource& source, QWidget* owner)
        : m_headings(headings), m_source(source), m_owner(owner) {
        setFocusPolicy(Qt::StrongFocus);
        // The vertical bar counts rows, the horizontal one pixels, so a step of 1 here is one row.
        verticalScrollBar()->setSingleStep(1);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), [this] { viewport()->update(); });
    }

    int Selection() const { return m_selection; }
    int ColumnCount() const { return Columns(); }
    const Text& Heading(int column) const { return m_headings[std::size_t(column)]; }
    // A row's cell where it is painted, in the area's own coordinates.
    Rect CellRect(int row, int column) const {
        // The added 1 is the heading line: with the bar at 10, row 12 begins three row heights
        // down.
        const QRect cell = Cell(ColumnEdges(), column, (row - verticalScrollBar()->value() + 1) * RowHeight())
                               .translated(viewport()->pos());
        // Rect's right and bottom lie one past the last pixel, while QRect::right() would be the
        // last pixel itself.
        return {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
    }
    // The headings and rows rows, the frame and a sideways scroll bar included.
    int HeightFor(int rows) const {
        // The scroll bar's height counts even while it is hidden, so that its appearing takes no
        // row away.
        return (rows + 1) * RowHeight() + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height();
    }
    // Does not call the source back. The row is not checked against the count; -1 clears the
    // selection.
    void Select(int row) {
        m_selection = row;
        if (row >= 0) ShowRow(row);
        viewport()->update();
    }

    // The count anew from the source.
    void Refresh() {
        m_count = std::max(0, m_source.rowCount());
        // A selection past the new end is dropped without telling the source.
        if (m_selection >= m_count) m_selection = -1;
        SetScrollRange();
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        const int height = RowHeight();
        const int width = viewport()->width();
        const std::vector<int> edges = ColumnEdges();
        const auto cell = [&](int column, int y) { return Cell(edges, column, y); };
        painter.fillRect(0, 0, width, height, palette().button());
        painter.setPen(palette().buttonText().color());
        for (int column = 0; column < Columns(); ++column)
            painter.drawText(cell(column, 0), Qt::AlignCenter, ToQString(m_headings[std::size_t(column)].Translated()));
        painter.setPen(palette().mid().color());
        painter.drawLine(0, height - 1, width, height - 1);
        const int top = verticalScrollBar()->value();
        // The source may have fewer rows than at the last refresh, when a
        // paint comes before the next one.
        const int count = std::min(m_count, m_source.rowCount());
        // The last row painted may be cut off by the lower edge; PageRows leaves such a row out.
        for (int row = top, y = height; row < count && y < viewport()->height(); ++row, y += height) {
            const bool selected = row == m_selection;
            if (selected) painter.fillRect(0, y, width, height, palette().highlight());
            painter.setPen((selected ? palette().highlightedText() : palette().text()).color());
            for (int column = 0; column < Columns(); ++column)
                painter.drawText(cell(column, y), Qt::AlignCenter, ToQString(m_source.text(row, column)));
        }
    }

    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        SetScrollRange();
    }

    void changeEvent(QEvent* event) override {
        QAbstractScrollArea::changeEvent(event);
        // Row height and heading widths both come from the font, so both scroll ranges change with
        // it.
        if (event->type() == QEvent::FontChange) SetScrollRange();
    }

    void mousePressEvent(QMouseEvent* event) override {
        const int line = event->position().toPoint().y() / RowHeight();
        if (line == 0) return;  // the headings
        const int row = verticalScrollBar()->value() + line - 1;
        UserSelects(row < m_count ? row : -1);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Keys held with Shift, Ctrl or the like go to the owner; the keypad flag is masked out so
        // that the keypad's arrows work here too.
        if (event->modifiers() & ~Qt::KeypadModifier) {
            PassOn(event);
            return;
        }
        // With nothing selected m_selection is -1, so Up and Down both arrive at row 0. In an
        // empty list last is -1, and UserSelects turns whatever row results into -1.
        const int last = m_count - 1;
        switch (event->key()) {
        case Qt::Key_Escape: UserSelects(-1); break;
        case Qt::Key_Up: UserSelects(std::max(m_selection - 1, 0)); break;
        case Qt::Key_Down: UserSelects(std::min(m_selection + 1, last)); break;
        case Qt::Key_PageUp: UserSelects(std::max(m_selection - PageRows(), 0)); break;
        case Qt::Key_PageDown: UserSelects(std::min(std::max(m_selection, 0) + PageRows(), last)); break;
        case Qt::Key_Home: UserSelects(std::min(0, last)); break;
        case Qt::Key_End: UserSelects(last); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: break;  // the dialog's default button is not this window's
        default: PassOn(event);
        }
    }

private:
    int Columns() const { return int(m_headings.size()); }
    int RowHeight() const { return fontMetrics().height() + 4; }
    // Whole rows below the headings: a viewport 110 pixels high with rows of 20 gives 110 / 20 - 1
    // = 4. At least 1, so that paging still moves in a tiny window.
    int PageRows() const { return std::max(1, viewport()->height() / RowHeight() - 1); }
    int Needed(int column) const {
        return fontMetrics().horizontalAdvance(ToQString(m_headings[std::size_t(column)].Translated())) + 8;
    }
    int AllNeeded() const {
        int all = 0;
        for (int k = 0; k < Columns(); ++k) all += Needed(k);
        return all;
    }
    // Where each column begins, and where the last ends: each as wide as its
    // heading needs, the rest shared out likewise; narrower than that, the
    // rows scroll sideways. Measured once a paint, not for every cell.
    std::vector<int> ColumnEdges() const {
        std::vector<int> needed;
        for (int k = 0; k < Columns(); ++k) needed.push_back(Needed(k));
        const int all = std::accumulate(needed.begin(), needed.end(), 0);
        const int width = std::max(viewport()->width(), all);
        const int scrolled = horizontalScrollBar()->value();
        std::vector<int> edges;
        int before = 0;
        for (std::size_t k = 0; k <= needed.size(); ++k) {
            // Rounding the edges rather than the widths leaves no gaps, and the last edge falls
            // exactly on the full width. Headings needing 50 and 150 in a width of 400 give edges
            // 0, 100 and 400. The product is taken in 64 bits so that it cannot overflow.
            edges.push_back(all > 0 ? int(qint64(width) * before / all) - scrolled : 0);
            if (k < needed.size()) before += needed[k];
        }
        return edges;
    }
    QRect Cell(const std::vector<int>& edges, int column, int y) const {
        const auto k = std::size_t(column);
        return QRect(edges[k], y, edges[k + 1] - edges[k], RowHeight());
    }

    void SetScrollRange() {
        verticalScrollBar()->setPageStep(PageRows());
        // At the largest value the last row is on the last whole line: 100 rows at 4 to a page
        // scroll from 0 to 96. The bar pulls a value beyond the new range back into it.
        verticalScrollBar()->setRange(0, std::max(0, m_count - PageRows()));
        horizontalScrollBar()->setPageStep(viewport()->width());
        horizontalScrollBar()->setRange(0, std::max(0, AllNeeded() - viewport()->width()));
    }

    // Scrolls no further than needed: with the bar at 0 and 4 rows to a page, row 6 moves it to 3,
    // showing rows 3 to 6.
    void ShowRow(int row) {
        QScrollBar* bar = verticalScrollBar();
        if (row < bar->value()) bar->setValue(row);
        if (row >= bar->value() + PageRows()) bar->setValue(row - PageRows() + 1);
    }

    void UserSelects(int row) {
        if (m_count == 0) row = -1;
        // Choosing the selected row again is not reported.
        if (row == m_selection) return;
        // Selected before the callback runs, so that a callback asking for the selection gets the
        // new one.
        Select(row);
        m_source.selected(row);
    }

    void PassOn(QKeyEvent* event) {
        if (m_owner) QCoreApplication::sendEvent(m_owner, event);
    }

    std::vector<Text> m_headings;
    const ListWindowSource& m_source;
    QPointer<QWidget> m_owner;
    // The count at the last refresh, which scrolling, keys and clicks go by; painting also asks
    // the source.
    int m_count = 0;
    int m_selection = -1;
};

class ListWindowWidget : public QWidget {
public:
    ListWindowWidget(QWidget* owner, const std::vector<Text>& headings, ListWindowSource source)
        : QWidget(owner, Qt::Window), m_source(std::move(source)) {
        m_headline = new QLabel(this);
        m_headline->setTextFormat(Qt::PlainText);
        m_rows = new RowsArea(headings, m_source, owner);
        // Has to follow the creation of m_rows, whose pointer its callbacks copy.
        ReadAsTable();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(6, 6, 6, 6);
        layout->addWidget(m_headline);
        layout->addWidget(m_rows, 1);
        m_frameTimer.setSingleShot(true);
        m_frameTimer.setTimerType(Qt::PreciseTimer);
        connect(&m_frameTimer, &QTimer::timeout, this, [this] { Refresh(); });
        // Opening it leaves the keyboard with the dialog.
        setAttribute(Qt::WA_ShowWithoutActivating);
    }

    RowsArea& Rows() const { return *m_rows; }

    int HeightFor(int rows) const {
        const QMargins margins = layout()->contentsMargins();
        return margins.top() + m_headline->sizeHint().height() + layout()->spacing() + m_rows->HeightFor(rows) +
               margins.bottom();
    }

    void Refresh() {
        // A refresh still waiting for its frame is done by this one.
        m_frameTimer.stop();
        ShowText(m_headline, m_source.headline());
        m_rows->Refresh();
        TellTableChanged(m_rows);
    }

    void RefreshNow() {
        Refresh();
        // repaint paints before it returns, where update would wait for the event loop, which a
        // busy caller may not reach for a while.
        m_headline->repaint();
        m_rows->viewport()->repaint();
    }

    void RefreshByNextFrame() {
        // A running timer is left alone: restarted at each call, it would never fire while calls
        // come faster than frames. At 60 Hz it waits 17 ms, and all calls within that time share
        // one refresh.
        if (!m_frameTimer.isActive()) m_frameTimer.start(FrameIntervalMilliseconds(*this));
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        // Only this callback may be left empty; the source's others are called unchecked. Hiding
        // through ShowWindow sends no close event and so does not get here.
        if (m_source.closed) m_source.closed();
    }

private:
    // A screen reader reads the painted rows as a table with named columns.
    void ReadAsTable() {
        RowsArea* rows = m_rows;
        MakeAccessibleTable(rows, {.rows = [this] { return std::max(0, m_source.rowCount()); },
                                   .columns = [rows] { return rows->ColumnCount(); },
                                   .cell = [this](int row, int column) { return Text(m_source.text(row, column)); },
                                   .cellRect = [rows](int row, int column) { return rows->CellRect(row, column); },
                                   .heading = [rows](int column) { return rows->Heading(column); },
                                   .selectedRow = [rows] { return rows->Selection(); }});
    }

    ListWindowSource m_source;
    QLabel* m_headline;
    RowsArea* m_rows;
    QTimer m_frameTimer;
};

void CListWindow::Create(CWnd& owner, const Text& title, const std::vector<Text>& headings,
                         ListWindowSource source) {
    // The widget becomes a child of the owner's, which deletes it along with itself, and stays
    // hidden until ShowWindow.
    m_widget = new ListWindowWidget(owner.GetSafeHwnd(), headings, std::move(source));
    ShowText(m_widget, title);
    ShowText(&m_widget->Rows(), title, TextPart::AccessibleName);
    m_widget->Refresh();
}

void CListWindow::MoveWindow(const Rect& outer) {
    if (m_widget) SetOuterGeometry(m_widget, ToQRect(outer));
}

void CListWindow::ShowWindow(bool show) {
    if (!m_widget) return;
    // The update calls skip a window that is not visible, so its contents may be out of date by
    // now.
    if (show) m_widget->Refresh();
    m_widget->setVisible(show);
}

// Tells whether the window itself was hidden: a pane inside an owner not on the screen can count
// as visible here, though isVisible, which the update calls use, says no.
bool CListWindow::IsWindowVisible() const { return m_widget && !m_widget->isHidden(); }

void CListWindow::MakePane(bool pane) {
    if (!m_widget) return;
    // setParent hides the widget even when the parent stays the same, so it has to be shown again
    // afterwards.
    m_widget->setParent(m_widget->parentWidget(), pane ? Qt::Widget : Qt::Window);
    // A child widget does not fill its background by itself as a window does; the owner would show
    // through the pane.
    m_widget->setAutoFillBackground(pane);
}

int CListWindow::HeightFor(int rows) const { return m_widget ? m_widget->HeightFor(rows) : 0; }

int CListWindow::GetSelection() const { return m_widget ? m_widget->Rows().Selection() : -1; }

void CListWindow::SetSelection(int row) {
    if (m_widget) m_widget->Rows().Select(row);
}

void CListWindow::UpdateWindow() {
    if (m_widget && m_widget->isVisible()) m_widget->RefreshNow();
}

void CListWindow::UpdateWindowByNextFrame() {
    if (m_widget && m_widget->isVisible()) m_widget->RefreshByNextFrame();
}

QWidget* CListWindow::GetSafeHwnd() const { return m_widget; }
