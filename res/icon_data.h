#pragma once
// Icons as character art: each row is a string of hexadecimal digits, one
// per pixel, indexing the 16-colour palette below.

#include <array>
#include <cstdint>
#include <span>

// The standard 16-colour palette, as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> kIconPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

struct IconImage {
    int size;  // width and height in pixels
    std::span<const char* const> rows;
};

struct IconResource {
    int id;
    IconImage large;  // 32 x 32
    IconImage small;  // 16 x 16
};

// The icon with the given id, null if there is none.
const IconResource* FindIcon(int id);

// The palette colour of the pixel at x, y.
std::uint32_t IconPixel(const IconImage& image, int x, int y);
