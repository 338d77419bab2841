#pragma once
// An animated GIF written frame by frame through giflib: one palette for all
// frames, each frame only the rectangle of pixels that changed since the
// one before, looping for ever.

#include <QImage>

#include <vector>

class QIODevice;
struct GifFileType;

class GifWriter {
public:
    // Frames of size, in no colours but those of palette (at most 256).
    GifWriter(QIODevice& device, QSize size, const std::vector<QRgb>& palette);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // The next frame, shown for delay hundredths of a second; false once
    // anything failed (the device, or a colour not in the palette).
    bool Add(const QImage& frame, int delay);
    // Ends the file; false if it or anything before failed.
    bool Finish();

private:
    bool PutChanged(const QImage& frame, const QRect& changed);
    int IndexOf(QRgb colour);

    GifFileType* m_gif = nullptr;
    std::vector<QRgb> m_palette;
    QImage m_previous;
    bool m_ok = false;
    std::vector<unsigned char> m_line;
};

// The smallest rectangle holding every pixel in which the images differ;
// empty where they are the same. Both of one size and format, 32 bits deep.
QRect ChangedRect(const QImage& before, const QImage& after);
