#include "platform/pixel_batch.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/line_pixels.h"

namespace {

// A whole number of device pixels per pixel maps every pixel onto whole
// device pixels, as the painter maps a fill; any other scale goes straight,
// and so does a page, which keeps the fills and lines themselves.
int WholeScale(const QPainter& painter) {
    if (painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf) return 0;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    return ratio >= 1 && ratio == std::floor(ratio) ? int(ratio) : 0;
}

}  // namespace

PixelBatch::PixelBatch(CDC& dc, const Rect& box) : m_dc(dc), m_box(box), m_scale(WholeScale(dc.Painter())) {
    if (m_scale == 0) {
        dc.Painter().save();
        dc.Painter().setClipRect(box.left, box.top, box.right - box.left, box.bottom - box.top, Qt::IntersectClip);
        return;
    }
    if (IsRectEmpty(box)) return;
    m_buffer = QImage((box.right - box.left) * m_scale, (box.bottom - box.top) * m_scale,
                      QImage::Format_ARGB32_Premultiplied);
    m_buffer.fill(Qt::transparent);
    m_buffer.setDevicePixelRatio(m_scale);
    m_bits = m_buffer.bits();
    m_bytesPerLine = int(m_buffer.bytesPerLine());
}

PixelBatch::~PixelBatch() {
    // Fully opaque or fully clear pixels: drawn over the device they replace
    // it or leave it, exactly.
    if (m_scale == 0)
        m_dc.Painter().restore();
    else if (!m_buffer.isNull())
        m_dc.Painter().drawImage(QPoint(m_box.left, m_box.top), m_buffer);
}

void PixelBatch::FillRect(const Rect& rect, const CBrush* brush) {
    if (m_scale == 0) {
        m_dc.FillRect(rect, brush);
        return;
    }
    const Color colour = brush->GetColor();
    Fill(rect, qRgb(colour.r, colour.g, colour.b));
}

void PixelBatch::Line(Point from, Point to) {
    if (m_scale == 0) {
        m_dc.MoveTo(from.x, from.y);
        m_dc.LineTo(to.x, to.y);
        return;
    }
    const Color colour = m_dc.GetPen().GetColor();
    const QRgb pen = qRgb(colour.r, colour.g, colour.b);
    const int width = m_dc.GetPen().GetWidth();
    ForEachLineSpan(from, to, [this, pen, width](const Rect& span) { Fill(WidenSpan(span, width), pen); });
}

void PixelBatch::Fill(const Rect& rect, QRgb colour) {
    const int left = (std::max(rect.left, m_box.left) - m_box.left) * m_scale;
    const int right = (std::min(rect.right, m_box.right) - m_box.left) * m_scale;
    const int top = (std::max(rect.top, m_box.top) - m_box.top) * m_scale;
    const int bottom = (std::min(rect.bottom, m_box.bottom) - m_box.top) * m_scale;
    if (left >= right) return;
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(m_bits + y * m_bytesPerLine);
        std::fill(line + left, line + right, colour);
    }
}
