/*
 * Puts a shown trace point into words, for one cell or for the whole picture. Both functions only
 * read the trace point and choose the first description that fits, from the most specific to the
 * plainest.
 */
#include "ui/maze_reading.h"

namespace {

// As the picture draws it: the position only from row 1 on.
bool HasPosition(const ShownTracePoint& shown) { return shown.watch[0] >= 1; }

Text ContentName(char content) {
    switch (content) {
    case '#':
        return Text::Tr("Wand");
    case '-':
        return Text::Tr("Sackgasse");
    case '>':
        return Text::Tr("Weg nach rechts");
    case '<':
        return Text::Tr("Weg nach links");
    case '^':
        return Text::Tr("Weg nach oben");
    case 'v':
        return Text::Tr("Weg nach unten");
    case '+':
        return Text::Tr("Ziel");  // drawn by the goal's marker only
    default:
        // Any other byte is called free too, not only a blank.
        return Text::Tr("frei");
    }
}

}  // namespace

Text CellName(const ShownTracePoint& shown, int z, int s) {
    const MazePicture& picture = shown.picture;
    // The order settles cells with several roles: the position hides goal and start, and the goal
    // hides the start. If all three are (1,1), the answer is the position.
    if (HasPosition(shown) && z == shown.watch[0] && s == shown.watch[1]) return Text::Tr("aktuelle Position");
    // A negative startZ means that start and goal are not set, so neither is compared.
    if (picture.startZ >= 0) {
        if (z == picture.zielZ && s == picture.zielS) return Text::Tr("Ziel");
        if (z == picture.startZ && s == picture.startS) return Text::Tr("Start");
    }
    // Outside the grid the text is empty, and the array is not touched.
    return InGrid(z, s) ? ContentName(picture.cells[z][s]) : Text();
}

Text MazeDescription(const ShownTracePoint& shown) {
    const MazePicture& picture = shown.picture;
    if (picture.rows <= 0 || picture.columns <= 0) return Text::Tr("noch kein Labyrinth gelesen");
    if (HasPosition(shown))
        return Text::Tr("Zeile %1, Spalte %2; Ziel Zeile %3, Spalte %4; Tiefe %5")
            .Arg(shown.watch[0])
            .Arg(shown.watch[1])
            .Arg(picture.zielZ)
            .Arg(picture.zielS)
            .Arg(shown.depth);
    if (picture.startZ >= 0)
        return Text::Tr("Start Zeile %1, Spalte %2; Ziel Zeile %3, Spalte %4")
            .Arg(picture.startZ)
            .Arg(picture.startS)
            .Arg(picture.zielZ)
            .Arg(picture.zielS);
    // Reached with a maze that has neither a position nor a start yet, so its size is all there is
    // to tell.
    return Text::Tr("%1 Zeilen, %2 Spalten").Arg(picture.rows).Arg(picture.columns);
}
