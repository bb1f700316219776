#pragma once
// Glyph atlases: the font's glyphs rasterised once (SDL2_ttf) into a coverage image per
// pixel size and weight, from which the renderer draws text as textured quads. Text that
// stays the same never rasterises again; changing text only adds glyphs not yet seen.
//
// Sizes are bucketed (12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160 pixels): text is
// drawn from the smallest bucket at least as large as wanted (or the largest) and scaled.
// An atlas that runs out of room is cleared and refilled on demand; its generation()
// changes then, and glyph data fetched before is stale.
//
// Atlas image rows run top to bottom (row 0 is the top); glyph geometry is in pixels of the
// atlas size with y up, relative to the pen position on the baseline.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct GlyphInfo {
    glm::vec2 quadMin{0.0f};  // pixels from the pen position (baseline), y up; includes padding
    glm::vec2 quadMax{0.0f};
    glm::vec2 uvBottomLeft{0.0f};  // texture coordinates (v measured from the image's top row)
    glm::vec2 uvTopRight{0.0f};
    float advance = 0.0f;  // pixels to the next pen position
    bool visible = false;  // false for blank glyphs such as the space
};

class GlyphAtlas {
public:
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    int pixelSize() const { return _pixelSize; }
    bool bold() const { return _bold; }
    float ascent() const { return _ascent; }    // pixels above the baseline
    float descent() const { return _descent; }  // pixels, negative: below the baseline
    float lineHeight() const { return _lineHeight; }
    // Empty border around every glyph, pixels (room for outlines and filtering).
    int padding() const { return _padding; }

    // The glyph of `codepoint`, rasterised on first use; a code point the main font lacks is
    // taken from the fallback font (CJK), and one both lack gives the glyph of '?'. The reference stays valid until the atlas is next cleared.
    const GlyphInfo& Glyph(char32_t codepoint);
    // Pixels to add to the pen between two glyphs.
    float Kerning(char32_t left, char32_t right) const;

    int width() const { return _size; }
    int height() const { return _size; }
    const uint8_t* coverage() const { return _coverage.get(); }  // width x height, 0..255
    // Changes whenever coverage() changes (new glyphs, clearing).
    uint64_t contentVersion() const { return _contentVersion; }
    // Changes when the atlas is cleared.
    uint64_t generation() const { return _generation; }
    // Rows of the image (from the top) that hold glyphs; the rows below are blank.
    int rowsInUse() const { return std::min(_size, _cursor.y + _shelfHeight); }
    // The top row of the shelf new glyphs go to: the rows above it stay as they are until the
    // atlas is cleared.
    int openShelfTop() const { return _cursor.y; }
    // Glyphs rasterised since the atlas was made (each glyph once per generation).
    size_t rasterisedCount() const { return _rasterised; }

private:
    friend class FontLibrary;
    GlyphAtlas(void* font, void* fallbackFont, int pixelSize, bool bold, int atlasSize);
    GlyphInfo Rasterise(void* font, char32_t codepoint);
    bool Place(int width, int height, glm::ivec2& topLeft);
    void ClearAtlas();

    void* _font;          // TTF_Font*, owned
    void* _fallbackFont;  // TTF_Font*, owned, may be null
    float _fallbackAscent = 0.0f;
    int _pixelSize;
    bool _bold;
    int _size;
    int _padding;
    float _ascent = 0.0f;
    float _descent = 0.0f;
    float _lineHeight = 0.0f;
    // Zeroed by the allocator: a fresh atlas's pages are the system's zero pages until glyphs
    // are written to them (an atlas is 1 or 4 MiB, of which the game's texts use a few rows).
    struct FreeCoverage {
        void operator()(uint8_t* coverage) const { std::free(coverage); }
    };
    std::unique_ptr<uint8_t[], FreeCoverage> _coverage;
    std::unordered_map<char32_t, GlyphInfo> _glyphs;
    glm::ivec2 _cursor{0};
    int _shelfHeight = 0;
    uint64_t _contentVersion = 1;
    uint64_t _generation = 1;
    size_t _rasterised = 0;
};

// The font of the game's texts (DejaVu Sans, with WenQuanYi Micro Hei for the glyphs it
// lacks) at every bucket size and weight used so far.
class FontLibrary {
public:
    // The bundled font, found with FindAssetFile("fonts/DejaVuSans.ttf").
    static std::filesystem::path DefaultFontFile();
    // The bundled fallback font, found with FindAssetFile("fonts/wqy-microhei.ttc"); empty
    // when absent (then missing glyphs show as '?').
    static std::filesystem::path DefaultFallbackFontFile();
    static float BucketSize(float pixelSize);

    // `atlasPixels` fixes the atlas edge length (0: 1024 up to 48-pixel text, 2048 above).
    explicit FontLibrary(std::filesystem::path fontFile = DefaultFontFile(), int atlasPixels = 0,
                         std::filesystem::path fallbackFontFile = DefaultFallbackFontFile());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The atlas for text of `pixelSize` (bucketed); null when the font cannot be opened
    // (the reason is in error(), reported once).
    GlyphAtlas* AtlasFor(float pixelSize, bool bold);
    const std::string& error() const { return _error; }
    // Glyphs rasterised by every atlas so far.
    size_t rasterisedCount() const;

private:
    std::filesystem::path _fontFile;
    std::filesystem::path _fallbackFontFile;
    std::string _error;
    int _atlasPixels = 0;
    bool _ttfReady = false;
    bool _fallbackWarned = false;
    std::unordered_map<int, std::unique_ptr<GlyphAtlas>> _atlases;  // key: size * 2 + bold
};

}  // namespace platform
