#pragma once
// The run's figures in the main window, at the trace point it shows: the
// calls of weg, the depth and the greatest so far, the dead ends, the cells
// visited and, once the goal is found, the way's length. They stand at the
// foot of the notes' place, in as few lines as its width allows, a figure
// never broken over two.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "trace/run_figures.h"

// The figures as short texts, one a figure, in the order shown.
std::vector<Text> FigureTexts(const RunFigures& figures);
// The texts in lines no wider than width, as fits measures them.
Text PackedFigures(const std::vector<Text>& texts, int width, const std::function<int(const std::string&)>& fits);

class RunFiguresView {
public:
    // relayout is called when the figures come to need more lines or fewer.
    void Create(CWnd& parent, std::function<void()> relayout);
    // The figures of the trace point shown, none before a run.
    void Show(const RunFigures* figures, std::size_t keptSteps);
    // The height the figures take at width; 0 without any.
    int HeightAt(int width) const;
    // Takes the foot of place for the figures and gives back the rest.
    Rect Place(const Rect& place);

private:
    // The text at the width placed; its lines.
    int Fill();

    CStatic m_text;
    std::function<void()> m_relayout;
    std::vector<Text> m_texts;
    int m_width = 0;
    int m_lines = 0;
    bool m_partial = false;
};
