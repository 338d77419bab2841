/*
 * Keeps the cells in one string, row after row, and writes them out as lines.
 */
#include "maze/maze.h"

Maze::Maze(int rows, int columns, char fill)
    : m_rows(rows), m_columns(columns), m_cells(std::size_t(rows) * std::size_t(columns), fill) {}

std::string Maze::Text() const {
    std::string text;
    // The extra column is the newline: 2 rows of 3 take 8 bytes.
    text.reserve(std::size_t(m_rows) * std::size_t(m_columns + 1));
    for (int z = 0; z < m_rows; ++z) {
        text.append(m_cells, Index(z, 0), std::size_t(m_columns));
        text += '\n';
    }
    return text;
}
