#pragma once
// A maze as a value: rows and columns of one-byte cells, '#' a wall and a
// blank an open cell; any other byte is kept as it came.

#include <string>

class Maze {
public:
    static constexpr char kWall = '#';
    static constexpr char kOpen = ' ';
    // The most rows and columns a maze file can bring into the demonstrated
    // program's grid.
    static constexpr int kMaxSize = 99;

    Maze() = default;
    Maze(int rows, int columns, char fill = kWall);

    int Rows() const { return m_rows; }
    int Columns() const { return m_columns; }
    bool Contains(int z, int s) const { return z >= 0 && z < m_rows && s >= 0 && s < m_columns; }
    // A cell outside the maze is a wall.
    char At(int z, int s) const { return Contains(z, s) ? m_cells[Index(z, s)] : kWall; }
    void Set(int z, int s, char c) { m_cells[Index(z, s)] = c; }
    bool IsOpen(int z, int s) const { return At(z, s) == kOpen; }

    // The maze as a file holds it: every row as long as the others, each
    // ended by a newline.
    std::string Text() const;

    bool operator==(const Maze&) const = default;

private:
    std::size_t Index(int z, int s) const { return std::size_t(z) * std::size_t(m_columns) + std::size_t(s); }

    int m_rows = 0;
    int m_columns = 0;
    std::string m_cells;
};
