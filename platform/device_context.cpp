#include "platform/device_context.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr CBrush kStockBlack{{0, 0, 0}};
constexpr CBrush kStockWhite{{255, 255, 255}};

QColor ToQColor(const CBrush& brush) {
    const Color color = brush.GetColor();
    return {color.r, color.g, color.b};
}

// A level or upright line in one fill, from the start up to the pixel
// before the end. The maze draws no other lines, and draws many.
void PaintStraightLine(QPainter& painter, int x0, int y0, int x1, int y1) {
    if (x0 == x1 && y0 == y1) return;
    const int left = x1 < x0 ? x1 + 1 : x0;
    const int top = y1 < y0 ? y1 + 1 : y0;
    const int width = std::max(std::abs(x1 - x0), 1);
    const int height = std::max(std::abs(y1 - y0), 1);
    painter.fillRect(left, top, width, height, Qt::black);
}

// Bresenham's line from (x0, y0) towards (x1, y1), without the end point.
void PaintSlantedLine(QPainter& painter, int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        painter.fillRect(x0, y0, 1, 1, Qt::black);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

}  // namespace

const CBrush& CBrush::Black() { return kStockBlack; }

CDC::CDC(QPainter& painter) : m_painter(painter), m_brush(&kStockWhite) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setBrush(ToQColor(*m_brush));
}

CDC::~CDC() { m_painter.restore(); }

const CBrush* CDC::SelectObject(const CBrush* brush) {
    const CBrush* previous = m_brush;
    m_brush = brush;
    m_painter.setBrush(ToQColor(*brush));
    return previous;
}

void CDC::FillRect(const Rect& rect, const CBrush* brush) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    m_painter.fillRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                       ToQColor(*brush));
}

void CDC::MoveTo(int x, int y) {
    m_x = x;
    m_y = y;
}

void CDC::LineTo(int x, int y) {
    if (x == m_x || y == m_y)
        PaintStraightLine(m_painter, m_x, m_y, x, y);
    else
        PaintSlantedLine(m_painter, m_x, m_y, x, y);
    MoveTo(x, y);
}

void CDC::Ellipse(const Rect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    // A QRect ellipse's outline reaches one pixel past its width and height.
    m_painter.drawEllipse(
        QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1));
}
