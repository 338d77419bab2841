/*
 * Describes controls to screen readers through the toolkit's accessibility layer. Number fields
 * and painted tables are marked by a property on their widget; a factory reads the mark when the
 * toolkit asks for an interface and answers with one of the classes here, which fetch their
 * content from the widget or the table's source at each question. The Tell functions send events
 * for changes, and do nothing while accessibility is inactive. While a window is held, an update
 * handler drops the events from it and its children and passes the others on to whoever heard them
 * before.
 */
#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "platform/shown_text.h"
#include "platform/window.h"

namespace {

// The property that marks a widget for the interfaces below.
constexpr char kNumberField[] = "labyrinthNumberField";
constexpr char kTableSource[] = "labyrinthTableSource";

QString ToQString(const Text& text) { return QString::fromStdString(text.Translated()); }

// A read-only line of text that holds a number. The toolkit's line edit has
// no value interface, so this reads it in full: as text and as a value.
class NumberFieldInterface : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit NumberFieldInterface(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // TellChanged and the toolkit reach the value and text sides through here. The casts to the
    // named base matter: with several bases their addresses differ, and the caller takes the void
    // pointer for exactly that type.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // Only the value is answered here; the name and description set on the widget still come from
    // the base class.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        return state;
    }

    // Value
    QVariant currentValue() const override { return Edit()->text().toInt(); }
    // Ignored, so an assistive tool can read the number but not change it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<int>::min(); }
    QVariant minimumStepSize() const override { return 1; }

    // Text: one line, never selected, the cursor at its end.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    // The end is exclusive: 2 to 5 of "123456" is "345".
    QString text(int start, int end) const override { return Edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(Edit()->text().size()); }
    // Single characters are not measured; each one reports the whole field's rectangle.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a QLineEdit.
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

// Cells and table refer to each other, so the cell methods that use the table are defined after
// both classes.
class TableInterface;

// One painted cell of a table; its text comes from the table's source when
// asked, so it reads as the control shows it now.
class CellInterface : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The table pointer is not owned. It stays good because the table deletes its cells in its own
    // destructor.
    CellInterface(TableInterface* table, int row, int column) : m_table(table), m_row(row), m_column(column) {}

    bool isValid() const override;
    // A painted cell has no object of its own; IsInHeldWindow therefore finds its widget through
    // the parent.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    TableInterface* m_table;
    int m_row;
    int m_column;
};

// A control whose cells are painted rather than widgets of their own.
class TableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TableInterface(QWidget* control, const AccessibleTableSource* source)
        : QAccessibleWidget(control, QAccessible::Table), m_source(source) {}
    // The cells are registered with the toolkit and known here by id, so they are deleted through
    // it. They must go with the table, since each points back to it.
    ~TableInterface() override {
        for (const auto& [place, id] : m_cells) QAccessible::deleteAccessibleInterface(id);
    }

    const AccessibleTableSource& Source() const { return *m_source; }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    // Children are counted row by row: with 4 columns, child 9 is row 2, column 1. indexOfChild is
    // the inverse, 2 * 4 + 1 = 9, and TellFocusedCell counts the same way. Without columns it
    // returns before the division.
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
        return cellAt(index / columns, index % columns);
    }
    // A cell of another table gets -1, as its row and column would otherwise give a plausible but
    // wrong index here. The const_cast is needed because tableCellInterface is not a const method.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != this) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    // The point is in screen coordinates, so each cell's rectangle is mapped before the test; the
    // first cell that contains it wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (CellScreenRect(row, column).contains(x, y)) return cellAt(row, column);
        return nullptr;
    }

    // The source speaks in the control's coordinates, so the corner is mapped to the screen while
    // the size is carried over. Right and bottom are exclusive: left 10 and right 50 make a width
    // of 40.
    QRect CellScreenRect(int row, int column) const {
        const Rect r = m_source->cellRect ? m_source->cellRect(row, column) : Rect{};
        return QRect(widget()->mapToGlobal(QPoint(r.left, r.top)), QSize(r.right - r.left, r.bottom - r.top));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Each cell is made on first request and kept by its place, so a repeated question gets the
    // same interface. The range is checked before the map is touched: a cell left over from a
    // larger table is not handed out, but serves again if the table grows back.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        auto& id = m_cells[{row, column}];
        // A new map entry holds 0, which stands for not yet registered.
        if (!id) id = QAccessible::registerAccessibleInterface(new CellInterface(const_cast<TableInterface*>(this), row, column));
        return QAccessible::accessibleInterface(id);
    }
    // Selection goes by whole rows, so one selected row counts as all its columns.
    int selectedCellCount() const override { return SelectedRow() < 0 ? 0 : columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        if (SelectedRow() >= 0)
            for (int column = 0; column < columnCount(); ++column) cells << cellAt(SelectedRow(), column);
        return cells;
    }
    QString columnDescription(int column) const override {
        return m_source->heading ? ToQString(m_source->heading(column)) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    // The source must provide rows, columns and cell, which are called without a test; heading,
    // cellRect and selectedRow may be left empty.
    int columnCount() const override { return std::max(0, m_source->columns()); }
    int rowCount() const override { return std::max(0, m_source->rows()); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return SelectedRow() < 0 ? 0 : 1; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        if (SelectedRow() < 0) return {};
        return {SelectedRow()};
    }
    bool isColumnSelected(int) const override { return false; }
    // The test for a negative row keeps -1 from matching the -1 that means no selection.
    bool isRowSelected(int row) const override { return row >= 0 && row == SelectedRow(); }
    // The selection belongs to the control; requests to change it from outside are declined.
    bool selectColumn(int) override { return false; }
    bool selectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    // Nothing to refresh: counts and texts are asked of the source each time, and the kept cells
    // know only their place.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    int SelectedRow() const { return m_source->selectedRow ? m_source->selectedRow() : -1; }

private:
    const AccessibleTableSource* m_source;
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};

// A reader may still hold a cell after the table has shrunk; such a cell turns invalid rather than
// being deleted.
bool CellInterface::isValid() const {
    return m_table->isValid() && m_row < m_table->rowCount() && m_column < m_table->columnCount();
}
QAccessibleInterface* CellInterface::parent() const { return m_table; }
QAccessibleInterface* CellInterface::table() const { return m_table; }
bool CellInterface::isSelected() const { return m_table->isRowSelected(m_row); }
QRect CellInterface::rect() const { return m_table->CellScreenRect(m_row, m_column); }

// Validity comes first, so the source is not asked for a row or column past its present size.
QString CellInterface::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) return {};
    return ToQString(m_table->Source().cell(m_row, m_column));
}

QAccessible::State CellInterface::state() const {
    QAccessible::State state;
    // A table whose source has no selectedRow function does not offer its cells as selectable at
    // all.
    state.selectable = m_table->Source().selectedRow != nullptr;
    state.selected = isSelected();
    return state;
}

// The sources live as long as their control: a child object holds them.
class TableSourceHolder : public QObject {
public:
    // Being a child of the control, the holder is deleted with it. The table interface keeps a
    // plain pointer into it.
    TableSourceHolder(QObject* control, AccessibleTableSource source) : QObject(control), source(std::move(source)) {}
    AccessibleTableSource source;
};

// Once installed, the factory is asked about objects all over the program, so it answers only for
// marked widgets. A null answer leaves the others to the toolkit's own interfaces.
QAccessibleInterface* Interfaces(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (widget->property(kNumberField).toBool())
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return new NumberFieldInterface(edit);
    // The static cast relies on MakeAccessibleTable being the one place that sets this property,
    // with a TableSourceHolder.
    if (auto* holder = widget->property(kTableSource).value<QObject*>())
        return new TableInterface(widget, &static_cast<TableSourceHolder*>(holder)->source);
    return nullptr;
}

// The widget's interface from now on is the factory's: one the toolkit made
// already, for an event of the widget's making, goes.
void UseFactoryFor(QWidget* widget) {
    // The static initialiser runs once, so the factory is installed a single time however many
    // widgets are marked.
    static const bool installed = (QAccessible::installFactory(Interfaces), true);
    (void)installed;
    // The toolkit caches interfaces, so one made before the mark would go on answering. If there
    // was none, the query makes one that is dropped as well, and the next question makes another.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// What a held window does not tell, and who heard the events before.
QPointer<QWidget> g_heldWindow;
// Null when no handler was installed before; the toolkit then passes events straight to the
// platform.
QAccessible::UpdateHandler g_unheldHandler = nullptr;

// The widget is looked for in three places: the event's object, its interface's object, then the
// interface's parent. The last is for painted cells, whose parent is the table. With no held
// window the walk up ends in false, since a live widget never equals the null pointer.
bool IsInHeldWindow(QAccessibleEvent* event) {
    QObject* object = event->object();
    if (!object)
        if (QAccessibleInterface* iface = event->accessibleInterface()) object = iface->object();
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget && event->accessibleInterface())
        if (QAccessibleInterface* parent = event->accessibleInterface()->parent())
            widget = qobject_cast<QWidget*>(parent->object());
    // Its windows of its own too, such as the call view.
    for (; widget; widget = widget->parentWidget())
        if (widget == g_heldWindow) return true;
    return false;
}

// Events of other windows go on to the desktop's bridge as they would
// without this handler.
void HoldingHandler(QAccessibleEvent* event) {
    if (IsInHeldWindow(event)) return;
    // The former handler is put back for this one call; otherwise updateAccessibility would come
    // straight back here without end.
    QAccessible::installUpdateHandler(g_unheldHandler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(HoldingHandler);
}

}  // namespace

void SetAccessibleName(CWnd& control, const Text& name) {
    if (QWidget* widget = control.GetSafeHwnd()) ShowText(widget, name, TextPart::AccessibleName);
}

void SetAccessibleDescription(CWnd& control, const Text& description) {
    if (QWidget* widget = control.GetSafeHwnd()) ShowText(widget, description, TextPart::AccessibleDescription);
}

void LabelControl(CWnd& label, CWnd& control) {
    auto* qlabel = qobject_cast<QLabel*>(label.GetSafeHwnd());
    if (!qlabel || !control.GetSafeHwnd()) return;
    // The buddy also receives the focus when the label's mnemonic is pressed.
    qlabel->setBuddy(control.GetSafeHwnd());
    // The label's Text is passed on rather than its displayed string, so the name can be
    // translated again. A label without one still becomes the buddy, but gives no name.
    if (const Text* text = ShownText(qlabel)) SetAccessibleName(control, *text);
}

void MakeNumberField(CWnd& field) {
    QWidget* widget = field.GetSafeHwnd();
    if (!widget) return;
    // The factory looks at the mark when it is asked, so the mark is in place before the old
    // interface goes.
    widget->setProperty(kNumberField, true);
    UseFactoryFor(widget);
}

void TellChanged(CWnd& control, AccessibleChange change) {
    QWidget* widget = control.GetSafeHwnd();
    if (!widget || !QAccessible::isActive()) return;
    if (change == AccessibleChange::Value) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        // A control without a value interface has no value to tell, so nothing is sent.
        if (!iface || !iface->valueInterface()) return;
        // For a number field this is its text as an int, or 0 if the text is not a number.
        QAccessibleValueChangeEvent event(widget, iface->valueInterface()->currentValue());
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(widget, change == AccessibleChange::Name ? QAccessible::NameChanged
                                                                     : QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void MakeAccessibleTable(QWidget* control, AccessibleTableSource source) {
    // Tested before the holder is made, which needs the control as its parent to be deleted.
    if (!control) return;
    control->setProperty(kTableSource, QVariant::fromValue<QObject*>(new TableSourceHolder(control, std::move(source))));
    UseFactoryFor(control);
}

void MakeAccessibleTable(CWnd& control, AccessibleTableSource source) {
    MakeAccessibleTable(control.GetSafeHwnd(), std::move(source));
}

void TellTableChanged(QWidget* control) {
    if (!control || !QAccessible::isActive()) return;
    // A reset names no rows or columns, so readers take the whole table as changed.
    QAccessibleTableModelChangeEvent event(control, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void TellTableChanged(CWnd& control) { TellTableChanged(control.GetSafeHwnd()); }

void TellFocusedCell(CWnd& table, int row, int column) {
    QWidget* widget = table.GetSafeHwnd();
    if (!widget || !QAccessible::isActive()) return;
    QAccessibleTableInterface* cells = QAccessible::queryAccessibleInterface(widget)->tableInterface();
    if (!cells || row >= cells->rowCount() || column >= cells->columnCount()) return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    // The event names the control and the cell's child number: row 2, column 1 of 4 columns is
    // child 9.
    event.setChild(row * cells->columnCount() + column);
    QAccessible::updateAccessibility(&event);
}

void SetCurrentRow(CWnd& listing, int row) {
    auto* view = qobject_cast<QTreeWidget*>(listing.GetSafeHwnd());
    // A control that is not a tree widget, or a row outside the list, gives an invalid index and
    // nothing happens.
    const QModelIndex index = view ? view->model()->index(row, 0) : QModelIndex();
    // NoUpdate moves the cursor and leaves the selection alone. A cursor already there is not set
    // again.
    if (index.isValid() && view->currentIndex() != index)
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void TellSelection(CWnd& listing, int from, int to) {
    QWidget* view = listing.GetSafeHwnd();
    if (!view || !QAccessible::isActive()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* rows = list ? list->tableInterface() : nullptr;
    if (!rows) return;
    // The old row is told first, then the new: from 3 to 5 removes row 3 and adds row 5, while
    // from -1 to 0 only adds row 0. The cell in column 0 stands for its row.
    for (const auto& [row, change] : {std::pair{from, QAccessible::SelectionRemove}, {to, QAccessible::SelectionAdd}}) {
        QAccessibleInterface* cell = row >= 0 ? rows->cellAt(row, 0) : nullptr;
        if (!cell) continue;
        QAccessibleEvent event(view, change);
        // The list's own interface is asked for the number, since it decides how its children are
        // counted.
        event.setChild(list->indexOfChild(cell));
        QAccessible::updateAccessibility(&event);
    }
}

// The result lets a nested caller put back the state it found. Letting go ends the hold whichever
// window is passed.
bool HoldAccessibleEvents(CWnd& window, bool hold) {
    static bool held = false;
    const bool wasHeld = held;
    // A window without a widget cannot be held; an existing hold stays as it is.
    if (hold && !window.GetSafeHwnd()) return wasHeld;
    // Set before the comparison below, so a second hold moves to the new window without installing
    // the handler again.
    g_heldWindow = hold ? window.GetSafeHwnd() : nullptr;  // a window closed while held leaves its place
    // Installing twice would save HoldingHandler as its own predecessor, and passing an event on
    // would then never end.
    if (hold == held) return wasHeld;
    held = hold;
    if (hold)
        g_unheldHandler = QAccessible::installUpdateHandler(HoldingHandler);
    else
        QAccessible::installUpdateHandler(g_unheldHandler);
    return wasHeld;
}
