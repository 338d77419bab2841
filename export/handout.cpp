/*
 * Lays out the handout as a PDF with QPainter, a page for each requested step. WriteHandout draws
 * the header line and hands the y below it to the first page; PaintPage then works downwards
 * through the heading, the picture with the watch values beside it, and the listing. The helpers
 * share the painter's current font, and the spacing is measured from it, so the order of calls
 * affects the layout. The steps must be held by the log, since their indexes are not checked here.
 */
#include "export/handout.h"

#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

#include "export/maze_image.h"
#include "trace/source_listing.h"

namespace {

// Listing rows shown before and after the traced one.
constexpr int kRowsAround = 10;
constexpr QColor kMarkedRow{255, 225, 170};
// Labels for point.watch by index, so the order must follow that array.
constexpr const char* kWatchNames[] = {"start_z", "start_s", "ziel_z", "ziel_s"};

QString Translated(const Text& text) { return QString::fromStdString(text.Translated()); }

QFont Font(const char* family, int points, bool bold = false) {
    QFont font(family, points, bold ? QFont::Bold : QFont::Normal);
    // If the family is missing, the hint asks for another fixed-width font, which keeps the
    // listing's columns aligned.
    if (QString(family).contains("Mono")) font.setStyleHint(QFont::Monospace);
    return font;
}

// Draws text at the top of the room left below y and returns the y under it.
qreal Line(QPainter& painter, qreal y, const QString& text, const QFont& font) {
    painter.setFont(font);
    // Measured after setFont, since the metrics are those of the font now set, at the page's
    // resolution.
    const qreal height = painter.fontMetrics().height();
    painter.drawText(QRectF(0, y, painter.device()->width(), height), Qt::AlignLeft | Qt::AlignVCenter, text);
    return y + height;
}

Text HeaderText(const ExportRequest& request, const MazePicture& picture) {
    return Text::Tr("Labyrinth: %1, Start %2 %3, Ziel %4 %5")
        .Arg(request.mazeFile)
        .Arg(picture.startZ)
        .Arg(picture.startS)
        .Arg(picture.zielZ)
        .Arg(picture.zielS);
}

// The picture painted by the window's painter, scaled onto the page.
void PaintPicture(QPainter& painter, const QRectF& place, const ShownTracePoint& shown, QSize area,
                  Color background) {
    painter.save();
    painter.translate(place.topLeft());
    // The painter keeps working in the area's coordinates: a place 678 wide for an area 339 wide
    // doubles them. The save and restore around this keep the scaling off the rest of the page.
    painter.scale(place.width() / area.width(), place.height() / area.height());
    PaintMazePicture(painter, shown, {0, 0, area.width(), area.height()}, background);
    painter.restore();
}

void PaintWatch(QPainter& painter, const QPointF& at, const LoggedTracePoint& point) {
    painter.setFont(Font("DejaVu Sans Mono", 11));
    const qreal height = painter.fontMetrics().height();
    qreal y = at.y();
    for (int i = 0; i < 4; ++i, y += height)
        painter.drawText(QPointF(at.x(), y + height), QString("%1 = %2").arg(kWatchNames[i]).arg(point.watch[i]));
    // The loop has left y four lines down; two more heights leave one line blank above the depth.
    painter.drawText(QPointF(at.x(), y + 2 * height), Translated(Text::Tr("Tiefe = %1").Arg(point.depth)));
}

// The rows around the traced one, numbered from 1, the traced one marked.
void PaintListing(QPainter& painter, qreal y, int traced) {
    painter.setFont(Font("DejaVu Sans Mono", 9));
    const qreal height = painter.fontMetrics().height();
    // Rows count from 0 here: traced row 3 shows rows 0 to 13. A negative row, for no traced line,
    // shows rows 0 to 20 with none marked.
    const int first = std::max(0, traced - kRowsAround);
    const int last = std::min(kSourceLineCount - 1, traced < 0 ? 2 * kRowsAround : traced + kRowsAround);
    for (int row = first; row <= last; ++row, y += height) {
        const bool marked = row == traced;
        if (marked) painter.fillRect(QRectF(0, y, painter.device()->width(), height), kMarkedRow);
        const QString text = QString("%1 %2  %3").arg(marked ? ">" : " ").arg(row + 1, 3).arg(g_sourceLines[row]);
        painter.drawText(QRectF(0, y, painter.device()->width(), height), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void PaintPage(QPainter& painter, qreal top, const ExportRequest& request, const RunLog& log, int step) {
    const std::size_t index = std::size_t(step - 1) - log.Dropped();
    const LoggedTracePoint point = log.PointAt(index);
    const qreal width = painter.device()->width();
    qreal y = Line(painter, top, Translated(Text::Tr("Schritt %1 von %2").Arg(step).Arg(StepsOf(log).last)),
                   Font("DejaVu Sans", 14, true));
    // Still the heading's font, which Line left set, so the gap is half a heading line.
    y += painter.fontMetrics().height() / 2;
    const QSize area = request.area;
    // Takes 55 percent of the page's width, with the height following from the area's proportions.
    const QRectF picture(0, y, width * 0.55, width * 0.55 * area.height() / area.width());
    PaintPicture(painter, picture, log.At(index), area, request.background);
    PaintWatch(painter, {picture.right() + width * 0.05, y}, point);
    // The gap under the picture is one line of the font PaintWatch has set.
    PaintListing(painter, picture.bottom() + painter.fontMetrics().height(), point.row);
}

}  // namespace

ExportOutcome WriteHandout(QIODevice& file, const ExportRequest& request, const RunLog& log,
                           const ExportProgress& progress) {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // Page size, margins and resolution are set before the painter starts, because the layout
    // reads its width from the device.
    writer.setResolution(300);
    writer.setCreator("Labyrinth");
    writer.setTitle(Translated(Text::Tr("Labyrinth: Handout")));
    QPainter painter(&writer);
    // Start and goal come from the newest entry, so the log must not be empty.
    const MazePicture& last = log.At(log.Count() - 1).picture;
    const qreal top = Line(painter, 0, Translated(HeaderText(request, last)), Font("DejaVu Sans", 11));
    const int pages = int(request.steps.size());
    for (int page = 0; page < pages; ++page) {
        if (!progress(page, pages)) return ExportOutcome::Cancelled;
        // The painter already starts on the first page; only later ones have to be opened.
        if (page > 0 && !writer.newPage()) return ExportOutcome::Failed;
        PaintPage(painter, page == 0 ? top : 0, request, log, request.steps[std::size_t(page)]);
    }
    // Ending the painter completes the PDF, so success is known only now. On the early returns its
    // destructor ends it, before the writer goes.
    return painter.end() ? ExportOutcome::Written : ExportOutcome::Failed;
}
