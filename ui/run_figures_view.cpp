#include "ui/run_figures_view.h"

#include <algorithm>
#include <utility>

namespace {

constexpr char kSeparator[] = " · ";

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
        Text::Tr("besucht %1").Arg(figures.Visited()),
    };
    if (figures.path) texts.push_back(Text::Tr("Weg %1 Zellen").Arg(*figures.path));
    return texts;
}

Text PackedFigures(const std::vector<Text>& texts, int width, const std::function<int(const std::string&)>& fits) {
    Text packed;
    std::string line;
    for (const Text& text : texts) {
        const std::string shown = text.Translated();
        const bool first = line.empty();
        if (!first && fits(line + kSeparator + shown) > width) {
            packed += "\n";
            line.clear();
        } else if (!first) {
            packed += kSeparator;
            line += kSeparator;
        }
        packed += text;
        line += shown;
    }
    return packed;
}

void RunFiguresView::Create(CWnd& parent, std::function<void()> relayout) {
    m_text.Create("", parent);
    m_text.SetToolTip(FiguresToolTip(false, 0));
    m_relayout = std::move(relayout);
}

void RunFiguresView::Show(const RunFigures* figures, std::size_t keptSteps) {
    m_texts = figures ? FigureTexts(*figures) : std::vector<Text>{};
    const bool partial = figures && figures->partial;
    if (partial != m_partial) m_text.SetToolTip(FiguresToolTip(partial, keptSteps));
    m_partial = partial;
    m_text.ShowWindow(figures != nullptr);
    if (Fill() != m_lines && m_relayout) m_relayout();
}

int RunFiguresView::Fill() {
    const Text packed =
        PackedFigures(m_texts, m_width, [this](const std::string& line) { return m_text.GetTextWidth(line); });
    m_text.SetWindowText(packed);
    if (m_texts.empty()) return 0;
    const std::string shown = packed.Translated();
    return 1 + int(std::count(shown.begin(), shown.end(), '\n'));
}

int RunFiguresView::HeightAt(int width) const {
    if (m_texts.empty()) return 0;
    const Text packed =
        PackedFigures(m_texts, width, [this](const std::string& line) { return m_text.GetTextWidth(line); });
    return m_text.GetTextHeight(packed.Translated(), width);
}

Rect RunFiguresView::Place(const Rect& place) {
    m_width = place.right - place.left;
    const int height = std::min(HeightAt(m_width), place.bottom - place.top);
    m_text.MoveWindow(place.left, place.bottom - height, m_width, height);
    m_lines = Fill();
    return {place.left, place.top, place.right, place.bottom - height};
}
