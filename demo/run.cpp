#include "demo/run.h"

#include <cstdio>

#include "demo/maze.h"
#include "demo/search.h"
#include "demo/trace_points.h"

std::atomic<int> start_z{-1};
std::atomic<int> start_s{-1};
std::atomic<int> ziel_z{-1};
std::atomic<int> ziel_s{-1};
std::atomic<void (*)()> g_pfnBeforeConsoleRead{nullptr};
std::atomic<void (*)()> g_pfnAfterConsoleRead{nullptr};

namespace {

void ZeroWatchValues() {
    TraceWindow& window = *g_pDlg;
    window.m_nStartS = 0;
    window.m_nStartZ = 0;
    window.m_nZielS = 0;
    window.m_nZielZ = 0;
}

void DiscardRestOfLine() {
    int c;
    do c = std::getchar();
    while (c != '\n' && c != EOF);
}

// scanf("%d %d") into a coordinate pair: what does not convert leaves its
// coordinate unchanged. Unlike plain scanf, a failed conversion does not
// poison the next read (the rest of the line goes), and end of input does not
// stay set for the next run.
void ReadCoordinates(std::atomic<int>& z, std::atomic<int>& s) {
    int zeile = z;
    int spalte = s;
    if (const auto announce = g_pfnBeforeConsoleRead.load()) announce();
    const int converted = std::scanf("%d %d", &zeile, &spalte);
    if (converted >= 1) z = zeile;
    if (converted >= 2) s = spalte;
    if (converted != EOF && converted < 2) DiscardRestOfLine();
    if (std::feof(stdin) || std::ferror(stdin)) std::clearerr(stdin);
    if (const auto done = g_pfnAfterConsoleRead.load()) done();
}

}  // namespace

unsigned LabyrinthThread(void*) {
    start_z = -1;
    g_nRows = 0;
    // The listing's program starts with an empty grid each time; so does each run.
    ClearGrid();
    ZeroWatchValues();
    Trace(kMainBeginsRow, kNoPictureChange, 0);
    Trace(kBeforeReadingRow, kNoPictureChange, 0);
    lesen();
    Trace(kAfterReadingRow, kWholeMaze, 0);
    ausgabe();
    std::printf("\nStart (Zeile Spalte): ");
    SelectSourceRow(kStartPromptRow);
    ReadCoordinates(start_z, start_s);
    std::printf("Ziel (Zeile Spalte): ");
    SelectSourceRow(kGoalPromptRow);
    ReadCoordinates(ziel_z, ziel_s);
    std::printf("\n");
    Trace(kBeforeSearchRow, kWholeMaze, 0);
    if (weg(start_z, start_s, ziel_z, ziel_s)) {
        Trace(kSearchFoundRow, kNoPictureChange, 0);
        ausgabe();
    } else {
        Trace(kSearchFailedRow, kNoPictureChange, 0);
        std::printf("Keine Loesung gefunden!\n");
    }
    Trace(kRunEndsRow, kNoPictureChange, 0);
    ZeroWatchValues();
    return 1;
}
