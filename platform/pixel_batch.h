#pragma once
// Many small fills and lines drawn in order into a buffer and put on the
// device as one image: every pixel ends as FillRect and LineTo would have
// left it, and a pixel that nothing covered keeps what the device shows.
// For pictures of thousands of cells, where a painter call each costs more
// than the pixels.

#include <QImage>

#include "platform/device_context.h"

class PixelBatch {
public:
    // Keeps only what lies inside box.
    PixelBatch(CDC& dc, const Rect& box);
    // Puts what was drawn on the device.
    ~PixelBatch();
    PixelBatch(const PixelBatch&) = delete;
    PixelBatch& operator=(const PixelBatch&) = delete;

    void FillRect(const Rect& rect, const CBrush* brush);
    // In the context's pen, without the end point.
    void Line(Point from, Point to);

private:
    void Fill(const Rect& rect, QRgb colour);

    CDC& m_dc;
    Rect m_box;
    int m_scale;  // device pixels per pixel; 0: straight onto the device
    QImage m_buffer;
    uchar* m_bits = nullptr;
    int m_bytesPerLine = 0;
};
