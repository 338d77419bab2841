#pragma once
// Font objects: a request that the toolkit resolves to an installed face when
// the font is first given to a control.

class QFont;

inline constexpr int FW_NORMAL = 400;

struct FontRequest {
    int height = 0;  // negative: the character height in pixels; 0: default
    int weight = FW_NORMAL;  // 100 (thin) to 900 (black)
    bool fixedPitch = false;
    const char* face = "";
};

class CFont {
public:
    // Holds only the request, so a font may be a global made before the
    // toolkit runs.
    constexpr explicit CFont(const FontRequest& request) : m_request(request) {}
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // The closest installed font; a fixed-pitch request falls back to a
    // fixed-pitch face when the named one is missing.
    QFont ToQFont() const;
    // What was asked for, to derive a font from it.
    const FontRequest& Request() const { return m_request; }

private:
    FontRequest m_request;
};
