#pragma once
// The run's figures in the main window, at the trace point it shows: the
// calls of weg, the depth and the greatest so far, the dead ends, the cells
// visited and, once the goal is found, the way's length. They stand at the
// foot of the notes' place, in as few lines as its width allows, a figure
// never broken over two; where it has too few lines, the last ones go.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "trace/run_figures.h"

// The figures as short texts, one a figure, in the order shown.
std::vector<Text> FigureTexts(const RunFigures& figures);
// The texts in lines no wider than width, as measure measures them; a text
// wider than width has a line of its own.
std::vector<Text> PackedFigures(const std::vector<Text>& texts, int width,
                                const std::function<int(const std::string&)>& measure);

class RunFiguresView {
public:
    // relayout is called when the figures come to need more lines or fewer.
    void Create(CWnd& parent, std::function<void()> relayout);
    // The figures of the trace point shown, none before a run.
    void Show(const RunFigures* figures, std::size_t keptSteps);
    // The height the figures take at width; 0 without any.
    int HeightAt(int width) const;
    int LineHeight() const;
    // Takes the foot of place for the figures, as many lines as fit below
    // the height kept at its top, and gives back the rest.
    Rect Place(const Rect& place, int kept = 0);

private:
    std::vector<Text> Packed(int width) const;
    // The lines that fit at the width placed; how many the figures need.
    int Fill();

    // A line each, as many as there are figures at most.
    std::array<CStatic, 5> m_lines;
    std::function<void()> m_relayout;
    std::vector<Text> m_texts;
    Rect m_place;
    int m_kept = 0;
    int m_lineCount = 0;
    bool m_partial = false;
};
