/*
 * Turns the run's figures into short texts, packs them into lines and shows these at the foot of a
 * rectangle. Show takes new figures and Place a new rectangle; both go through Fill, which packs,
 * positions and hides the line controls. Fill returns the lines needed, not those that fitted, and
 * Show compares this with the count Place last stored to ask for a new layout. Create must run
 * first, as measuring uses the first line's control.
 */
#include "ui/run_figures_view.h"

#include <algorithm>
#include <utility>

namespace {

Text FiguresToolTip(bool partial, std::size_t keptSteps) {
    Text tip = Text::Tr("Die Zahlen des Laufs bis zum gezeigten Schritt: Aufrufe von weg, die Tiefe und die höchste "
                        "bisher, die als Sackgasse markierten Zellen, die besuchten Zellen und, sobald das Ziel "
                        "gefunden ist, die Länge des Wegs in Zellen, Start und Ziel mitgezählt.");
    if (!partial) return tip;
    return tip + Text("\n") +
           Text::Tr("Der Lauf ist länger, als das Protokoll fasst: es hält nur seine letzten %1 Schritte, und nur "
                    "bis zu ihnen lässt sich zurückgehen; die Zahlen zählen den ganzen Lauf.")
               .Arg(keptSteps);
}

}  // namespace

std::vector<Text> FigureTexts(const RunFigures& figures) {
    std::vector<Text> texts = {
        Text::Tr("Aufrufe %1").Arg(figures.Calls()),
        Text::Tr("Tiefe %1, höchste %2").Arg(figures.depth).Arg(figures.maxDepth),
        Text::Tr("Sackgassen %1").Arg(figures.DeadEnds()),
    };
    if (figures.path) texts.push_back(Text::Tr("Weg %1 Zellen").Arg(*figures.path));
    // Last, where a small window has room for fewer: it repeats the calls.
    texts.push_back(Text::Tr("besucht %1").Arg(figures.Visited()));
    return texts;
}

// Greedy, in the given order: a text joins the current line if the joined string still fits,
// otherwise it starts a new one. With texts 40, 50 and 30 wide, a separator of 10 and a width of
// 100, the first two share a line (exactly 100) and the third stands alone.
std::vector<Text> PackedFigures(const std::vector<Text>& texts, int width,
                                const std::function<int(const std::string&)>& measure) {
    // Between two figures of a line.
    const Text separator = Text::Tr(" · ");
    std::vector<Text> lines;
    std::string line;
    for (const Text& text : texts) {
        const std::string shown = text.Translated();
        const std::string longer = line + separator.Translated() + shown;
        // Without a line yet there is nothing to join, so the first text is taken unmeasured,
        // however wide.
        if (!lines.empty() && measure(longer) <= width) {
            lines.back() += separator + text;
            line = longer;
        } else {
            lines.push_back(text);
            line = shown;
        }
    }
    return lines;
}

void RunFiguresView::Create(CWnd& parent, std::function<void()> relayout) {
    for (CStatic& line : m_lines) {
        line.Create("", parent);
        line.SetToolTip(FiguresToolTip(false, 0));
    }
    m_relayout = std::move(relayout);
}

void RunFiguresView::Show(const RunFigures* figures, std::size_t keptSteps) {
    m_texts = figures ? FigureTexts(*figures) : std::vector<Text>{};
    const bool partial = figures && figures->partial;
    if (partial != m_partial)
        for (CStatic& line : m_lines) line.SetToolTip(FiguresToolTip(partial, keptSteps));
    m_partial = partial;
    // Place stores the new count, so a relayout that calls it settles the difference; Show itself
    // leaves the stored count alone.
    if (Fill() != m_lineCount && m_relayout) m_relayout();
}

std::vector<Text> RunFiguresView::Packed(int width) const {
    return PackedFigures(m_texts, width, [this](const std::string& line) { return m_lines[0].GetTextWidth(line); });
}

int RunFiguresView::LineHeight() const { return m_lines[0].GetTextHeight("0", 1000); }

int RunFiguresView::Fill() {
    const std::vector<Text> packed = Packed(m_place.right - m_place.left);
    const int height = LineHeight();
    // A place lower than the kept height gives no room instead of a negative count, and a line
    // height of 0 is not divided by. With 100 high, 40 kept and lines of 16, three fit and the top
    // one starts 48 above the bottom.
    const int room = std::max(m_place.bottom - m_place.top - m_kept, 0) / std::max(height, 1);
    const int shown = std::min(int(packed.size()), room);
    const int top = m_place.bottom - shown * height;
    for (int i = 0; i < int(m_lines.size()); ++i) {
        if (i < shown) {
            m_lines[std::size_t(i)].SetWindowText(packed[std::size_t(i)]);
            m_lines[std::size_t(i)].MoveWindow(m_place.left, top + i * height, m_place.right - m_place.left, height);
        }
        m_lines[std::size_t(i)].ShowWindow(i < shown);
    }
    return int(packed.size());
}

int RunFiguresView::HeightAt(int width) const { return int(Packed(width).size()) * LineHeight(); }

Rect RunFiguresView::Place(const Rect& place, int kept) {
    m_place = place;
    m_kept = kept;
    m_lineCount = Fill();
    // The same room as in Fill, so the rectangle given back ends where the top line begins.
    const int room = std::max(place.bottom - place.top - kept, 0) / std::max(LineHeight(), 1);
    const int height = std::min(m_lineCount, room) * LineHeight();
    return {place.left, place.top, place.right, place.bottom - height};
}
