#pragma once
// Dialog units to pixels, with the base units of the templates' font at
// 96 dpi: 4 units across are 6 pixels, 8 units down are 13, rounded to
// nearest (templates hold no negative units).

constexpr int DialogUnitsToPixelsX(int x) { return (x * 6 + 2) / 4; }
constexpr int DialogUnitsToPixelsY(int y) { return (y * 13 + 4) / 8; }
