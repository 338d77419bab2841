/*
 * Encodes images as one looping GIF on a QIODevice through giflib. The constructor writes the
 * header, the palette and the loop extension, Add appends one frame at a time, and Finish closes
 * the file; no Add may follow it. m_ok carries a failure forward: after one, Add writes nothing
 * more and Finish returns false. A writer destroyed without Finish closes the file itself.
 */
#include "export/gif_writer.h"

#include <QIODevice>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

int Write(GifFileType* gif, const GifByteType* bytes, int count) {
    // UserData is the device given to EGifOpen. A failed write returns -1 rather than count, which
    // is how giflib can notice it.
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return int(device->write(reinterpret_cast<const char*>(bytes), count));
}

// A colour map holds a power of two colours, at least two.
int MapSize(std::size_t colours) {
    // 5 colours give 8, 8 stay 8, and a single one gives 2.
    int size = 2;
    while (std::size_t(size) < colours) size *= 2;
    return size;
}

bool PutLoop(GifFileType* gif) {
    static const GifByteType kName[] = "NETSCAPE2.0";
    static const GifByteType kForEver[] = {1, 0, 0};  // sub-block 1, loop count 0
    // The length 11 leaves out the terminating zero of kName.
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kName) == GIF_OK && EGifPutExtensionBlock(gif, 3, kForEver) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

const QRgb* Line(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }

}  // namespace

QRect ChangedRect(const QImage& before, const QImage& after) {
    const int width = after.width();
    const std::size_t bytes = std::size_t(width) * sizeof(QRgb);
    int top = 0;
    int bottom = after.height() - 1;
    while (top <= bottom && std::memcmp(Line(before, top), Line(after, top), bytes) == 0) ++top;
    // From here on row top is known to differ, so the next loop stops there at the latest and
    // needs no bound.
    if (top > bottom) return {};
    while (std::memcmp(Line(before, bottom), Line(after, bottom), bytes) == 0) --bottom;
    // The span starts inside out, and each row is searched only outside what is already found.
    // Setting left or right also ends its loop.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* a = Line(before, y);
        const QRgb* b = Line(after, y);
        for (int x = 0; x < left; ++x)
            if (a[x] != b[x]) left = x;
        for (int x = width - 1; x > right; --x)
            if (a[x] != b[x]) right = x;
    }
    // Both corners belong to the rectangle: left 3 and right 5 make a width of 3.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

GifWriter::GifWriter(QIODevice& device, QSize size, const std::vector<QRgb>& palette)
    : m_palette(palette), m_line(std::size_t(size.width())) {
    int error = 0;
    m_gif = EGifOpen(&device, Write, &error);
    // Leaves m_ok false, so every Add is refused.
    if (!m_gif || palette.empty() || palette.size() > 256) return;
    EGifSetGifVersion(m_gif, true);
    // Entries beyond the palette are filled with black, such as three of them after 5 colours.
    std::vector<GifColorType> colours(std::size_t(MapSize(palette.size())), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette.size(); ++i)
        colours[i] = {GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])), GifByteType(qBlue(palette[i]))};
    ColorMapObject* map = GifMakeMapObject(int(colours.size()), colours.data());
    m_ok = map && EGifPutScreenDesc(m_gif, size.width(), size.height(), 8, 0, map) == GIF_OK && PutLoop(m_gif);
    // giflib has made its own copy of the map by now.
    GifFreeMapObject(map);
}

GifWriter::~GifWriter() {
    if (m_gif) EGifCloseFile(m_gif, nullptr);
}

bool GifWriter::Add(const QImage& frame, int delay) {
    if (!m_ok) return false;
    QRect changed = m_previous.isNull() ? frame.rect() : ChangedRect(m_previous, frame);
    // A frame like the one before still holds its time: one pixel, unchanged.
    if (changed.isEmpty()) changed = QRect(0, 0, 1, 1);
    // Each frame stays on screen under the next, which is why the changed pixels alone are enough.
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    const int length = EGifGCBToExtension(&control, extension);
    m_ok = EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK &&
           EGifPutImageDesc(m_gif, changed.left(), changed.top(), changed.width(), changed.height(), false,
                            nullptr) == GIF_OK &&
           PutChanged(frame, changed);
    m_previous = frame;
    return m_ok;
}

bool GifWriter::PutChanged(const QImage& frame, const QRect& changed) {
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        const QRgb* pixels = Line(frame, y);
        for (int x = changed.left(); x <= changed.right(); ++x) {
            const int index = IndexOf(pixels[x]);
            if (index < 0) return false;
            // Counted from the rectangle's left edge; m_line is as wide as the whole picture, so
            // any rectangle fits.
            m_line[std::size_t(x - changed.left())] = GifPixelType(index);
        }
        if (EGifPutLine(m_gif, m_line.data(), changed.width()) != GIF_OK) return false;
    }
    return true;
}

int GifWriter::IndexOf(QRgb colour) {
    // The match is exact: a blended shade between two palette colours gives -1 and fails the
    // frame.
    const auto found = std::find(m_palette.begin(), m_palette.end(), colour | 0xFF000000u);
    return found == m_palette.end() ? -1 : int(found - m_palette.begin());
}

bool GifWriter::Finish() {
    int error = 0;
    const bool closed = EGifCloseFile(m_gif, &error) == GIF_OK;
    // Keeps the destructor from closing the file a second time.
    m_gif = nullptr;
    return m_ok && closed;
}
