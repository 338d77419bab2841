/*
 * Turns fills, lines and inscribed ellipses into QPainter calls with fixed pixel rules. The
 * selected brush and pen are held by address and also set on the painter: Ellipse draws with the
 * painter's copies, while LineTo reads the pen itself and fills rectangles. The painter is
 * borrowed: its state is saved at construction and restored at destruction, so a context must end
 * before its painter does.
 */
#include "platform/device_context.h"

#include <QPaintDevice>
#include <QPainter>

#include "platform/line_pixels.h"

namespace {

constexpr CBrush kStockBlack{{0, 0, 0}};
constexpr CBrush kStockWhite{{255, 255, 255}};
constexpr CPen kBlackPen{{0, 0, 0}};

QColor ToQColor(const CBrush& brush) { return ToQColor(brush.GetColor()); }

}  // namespace

QColor ToQColor(Color color) { return {color.r, color.g, color.b}; }

// Right and bottom lie just outside a Rect: {2, 3, 10, 8} becomes 8 wide and 5 high.
QRect ToQRect(const Rect& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

const CBrush& CBrush::Black() { return kStockBlack; }

const CPen& CPen::Black() { return kBlackPen; }

CDC::CDC(QPainter& painter) : m_painter(painter), m_brush(&kStockWhite), m_pen(&kBlackPen) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setBrush(ToQColor(*m_brush));
}

CDC::CDC(QPainter& painter, const QRegion& paintRegion) : CDC(painter) { m_paintRegion = paintRegion; }

CDC::~CDC() { m_painter.restore(); }

// The brush is read at once and must not be null. The returned one lets the caller select it back
// before its own goes away.
const CBrush* CDC::SelectObject(const CBrush* brush) {
    const CBrush* previous = m_brush;
    m_brush = brush;
    m_painter.setBrush(ToQColor(*brush));
    return previous;
}

const CPen* CDC::SelectObject(const CPen* pen) {
    const CPen* previous = m_pen;
    m_pen = pen;
    m_painter.setPen(QPen(ToQColor(pen->GetColor()), 1));  // wider ones are drawn as fills
    return previous;
}

Rect CDC::VisiblePart(const Rect& rect) const {
    if (IsRectEmpty(rect)) return {};
    const QRect wanted = ToQRect(rect);
    QRect visible;
    if (!m_paintRegion) {
        const QPaintDevice* device = m_painter.device();
        visible = wanted & QRect(0, 0, device->width(), device->height());
    }
    // Uniting the parts gives one box that may span gaps: parts at 0 to 10 and 90 to 100 give 0 to
    // 100. Without a paint region the loop has nothing to visit.
    for (const QRect& part : m_paintRegion ? *m_paintRegion : QRegion()) visible |= part & wanted;
    if (visible.isEmpty()) return {};
    // Built from width and height, because QRect::right() and bottom() are one less than a Rect's
    // edges.
    return {visible.left(), visible.top(), visible.left() + visible.width(), visible.top() + visible.height()};
}

void CDC::FillRect(const Rect& rect, const CBrush* brush) {
    if (IsRectEmpty(rect)) return;
    m_painter.fillRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                       ToQColor(*brush));
}

void CDC::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void CDC::LineTo(int x, int y) {
    const QColor colour = ToQColor(m_pen->GetColor());
    const int width = m_pen->GetWidth();
    // Filled rectangles, not the painter's lines, decide which pixels are covered, whatever the
    // pen's width.
    ForEachLineSpan({m_x, m_y}, {x, y}, [this, &colour, width](const Rect& span) {
        const Rect wide = WidenSpan(span, width);
        m_painter.fillRect(wide.left, wide.top, wide.right - wide.left, wide.bottom - wide.top, colour);
    });
    MoveTo(x, y);
}

void CDC::Ellipse(const Rect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    const int width = m_pen->GetWidth();
    if (width == 1) {
        DrawInscribedEllipse(rect);
        return;
    }
    // The outline as a ring: a disc in the pen's colour, the brush's inside it.
    const QPen pen = m_painter.pen();
    const QBrush brush = m_painter.brush();
    m_painter.setBrush(pen.color());
    DrawInscribedEllipse(rect);
    // A pen 3 wide in a rect from 0 to 20 leaves a disc from 3 to 17. If nothing is left, the
    // pen's colour fills the whole ellipse.
    const Rect inside = InflateRect(rect, -width, -width);
    if (!IsRectEmpty(inside)) {
        // The inner disc is outlined in the brush's colour, or the pen would eat a pixel into it.
        m_painter.setPen(QPen(brush.color(), 1));
        m_painter.setBrush(brush);
        DrawInscribedEllipse(inside);
    }
    // The painter must again match the selected pen and brush, which did not change.
    m_painter.setPen(pen);
    m_painter.setBrush(brush);
}

void CDC::DrawInscribedEllipse(const Rect& rect) {
    // A QRect ellipse's outline reaches one pixel past its width and height.
    m_painter.drawEllipse(QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
}
