#pragma once
// A device context with brushes and solid pens, drawn with a QPainter.
// Pixel rules: fills and ellipses leave out their right and bottom edge,
// one-pixel lines leave out their end point; nothing is antialiased.

#include <QRegion>

#include <optional>

#include "platform/rect.h"

class QColor;
class QPainter;
class QRect;

struct Point {
    int x;
    int y;
};

struct Color {
    unsigned char r;
    unsigned char g;
    unsigned char b;
};

// For the platform's own widgets.
QColor ToQColor(Color color);
QRect ToQRect(const Rect& rect);

// A solid brush. Device contexts hold brushes by address, so brushes are
// not copied.
class CBrush {
public:
    constexpr explicit CBrush(Color color) : m_color(color) {}
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    // The stock black brush; it lives as long as the program.
    static const CBrush& Black();

    constexpr Color GetColor() const { return m_color; }

private:
    Color m_color;
};

// A solid pen, held by address as brushes are. A wider one draws a line as
// a square of its width moved along the one-pixel line, centred on it (a
// pixel further left and up when the width is even).
class CPen {
public:
    constexpr explicit CPen(Color color, int width = 1) : m_color(color), m_width(width < 1 ? 1 : width) {}
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;

    // The default pen every context starts with, one pixel wide.
    static const CPen& Black();

    constexpr Color GetColor() const { return m_color; }
    constexpr int GetWidth() const { return m_width; }

private:
    Color m_color;
    int m_width;
};

class CDC {
public:
    // Draws through painter, whose state is restored when the context ends.
    explicit CDC(QPainter& painter);
    // For a paint event: only what meets paintRegion reaches the screen.
    CDC(QPainter& painter, const QRegion& paintRegion);
    ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Selects brush for ellipses and returns the brush it replaces; a new
    // context starts with the stock white brush.
    const CBrush* SelectObject(const CBrush* brush);
    // Selects pen for lines and outlines and returns the one it replaces.
    const CPen* SelectObject(const CPen* pen);
    const CPen& GetPen() const { return *m_pen; }

    void FillRect(const Rect& rect, const CBrush* brush);
    // Line in the pen from the current position; the end
    // point is not painted but becomes the current position.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Inscribed in rect, outlined with the pen and filled with the brush;
    // a wider pen's outline lies inside rect too.
    void Ellipse(const Rect& rect);

    // The bounding box of the part of rect that a paint can change, empty
    // if none: lets a painter skip what lies outside the paint region.
    Rect VisiblePart(const Rect& rect) const;

    // For platform code that draws what the context does not offer.
    QPainter& Painter() const { return m_painter; }

private:
    // With the painter's one-pixel pen and its brush.
    void DrawInscribedEllipse(const Rect& rect);

    QPainter& m_painter;
    const CBrush* m_brush;
    const CPen* m_pen;
    std::optional<QRegion> m_paintRegion;  // none: the whole device
    int m_x = 0;
    int m_y = 0;
};
