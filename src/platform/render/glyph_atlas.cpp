/*
 * Turns code points into coverage pixels and quad geometry, one atlas per bucket size and weight.
 * FontLibrary::AtlasFor opens the fonts and makes an atlas on first request; Glyph then answers
 * from its map or runs Rasterise, which measures the ink, gets a box from Place and copies the
 * alpha in. Boxes fill shelves from left to right and top to bottom. When no shelf is left,
 * ClearAtlas drops every glyph and raises the generation, so a Glyph call can make earlier results
 * stale.
 */
#include "platform/render/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <new>

#include "platform/core/log.h"
#include "platform/render/asset_paths.h"

namespace platform {

namespace {
// Must stay in ascending order: BucketSize takes the first entry that is large enough and treats
// the last as the largest.
constexpr std::array<int, 12> kBuckets{12, 16, 20, 24, 32, 40, 48, 64, 80, 96, 128, 160};

TTF_Font* AsFont(void* font) {
    return static_cast<TTF_Font*>(font);
}

int AtlasSizeFor(int pixelSize) {
    return pixelSize <= 48 ? 1024 : 2048;
}
}  // namespace

// ---- GlyphAtlas -------------------------------------------------------------------------

GlyphAtlas::GlyphAtlas(void* font, void* fallbackFont, int pixelSize, bool bold, int atlasSize)
    : _font(font),
      _fallbackFont(fallbackFont),
      _pixelSize(pixelSize),
      _bold(bold),
      _size(atlasSize),
      _padding(std::max(2, pixelSize / 8)) {
    // Style is set before the metrics below are read, so these belong to the weight actually
    // drawn. The fallback may be null.
    for (void* each : {_font, _fallbackFont}) {
        if (!each) continue;
        TTF_SetFontStyle(AsFont(each), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontHinting(AsFont(each), TTF_HINTING_LIGHT);
        TTF_SetFontKerning(AsFont(each), 1);
    }
    TTF_Font* f = AsFont(_font);
    if (_fallbackFont) _fallbackAscent = static_cast<float>(TTF_FontAscent(AsFont(_fallbackFont)));
    _ascent = static_cast<float>(TTF_FontAscent(f));
    _descent = static_cast<float>(TTF_FontDescent(f));
    _lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    _coverage.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(_size) * static_cast<size_t>(_size), 1)));
    if (!_coverage) throw std::bad_alloc();
}

// Closing fonts needs SDL_ttf still running, so atlases must go before TTF_Quit.
GlyphAtlas::~GlyphAtlas() {
    TTF_CloseFont(AsFont(_font));
    if (_fallbackFont) TTF_CloseFont(AsFont(_fallbackFont));
}

// The main font is tried first, then the fallback, then '?'. Excluding '?' from the check ends the
// recursion: if the main font lacks it too, that font's own rendering is used.
const GlyphInfo& GlyphAtlas::Glyph(char32_t codepoint) {
    if (auto found = _glyphs.find(codepoint); found != _glyphs.end()) return found->second;
    void* font = _font;
    if (!TTF_GlyphIsProvided32(AsFont(_font), codepoint) && codepoint != U'?') {
        if (_fallbackFont && TTF_GlyphIsProvided32(AsFont(_fallbackFont), codepoint)) {
            font = _fallbackFont;
        } else {
            // Copied by value and stored under the missing code point as well, so the next lookup
            // hits the map directly.
            const GlyphInfo replacement = Glyph(U'?');
            return _glyphs.emplace(codepoint, replacement).first->second;
        }
    }
    // Rasterise may clear the map through Place, so the entry is added only afterwards. A failed
    // result is stored too and is not retried until the atlas is cleared.
    const GlyphInfo info = Rasterise(font, codepoint);
    return _glyphs.emplace(codepoint, info).first->second;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
    // Pairs that take a glyph from the fallback font are not kerned.
    if (!TTF_GlyphIsProvided32(AsFont(_font), left) || !TTF_GlyphIsProvided32(AsFont(_font), right)) return 0.0f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(AsFont(_font), left, right));
}

// Failure leaves the glyph invisible: with zero advance if the metrics fail, but with the real
// advance if a later step does, so the pen still moves.
GlyphInfo GlyphAtlas::Rasterise(void* fontHandle, char32_t codepoint) {
    GlyphInfo info;
    TTF_Font* font = AsFont(fontHandle);
    // The rendered surface's top row is the ascent line of the font that drew it.
    const float ascent = fontHandle == _font ? _ascent : _fallbackAscent;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return info;
    info.advance = static_cast<float>(advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return info;
    // Fixes the pixel layout to 32 bits with alpha in the top byte, which alphaAt relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return info;
    ++_rasterised;

    // Ink bounds of the rendered glyph.
    SDL_LockSurface(surface);
    // The pitch counts bytes and may exceed the width times four, so rows are stepped in bytes
    // before the cast.
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            y * surface->pitch);
        return static_cast<uint8_t>(row[x] >> 24);
    };
    // The bounds start inverted, so a surface without ink keeps inkRight below inkLeft and takes
    // no atlas room.
    int inkLeft = surface->w, inkRight = -1, inkTop = surface->h, inkBottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y);
        }
    }
    if (inkRight >= inkLeft) {
        const int inkWidth = inkRight - inkLeft + 1;
        const int inkHeight = inkBottom - inkTop + 1;
        const int boxWidth = inkWidth + 2 * _padding;
        const int boxHeight = inkHeight + 2 * _padding;
        glm::ivec2 topLeft;
        // Place may clear the image, so pixels are written only once it has returned. The border
        // is not written, as unused atlas room is already zero.
        if (Place(boxWidth, boxHeight, topLeft)) {
            for (int y = 0; y < inkHeight; ++y) {
                uint8_t* target =
                    &_coverage[static_cast<size_t>(topLeft.y + _padding + y) * static_cast<size_t>(_size) +
                               static_cast<size_t>(topLeft.x + _padding)];
                for (int x = 0; x < inkWidth; ++x) target[x] = alphaAt(inkLeft + x, inkTop + y);
            }
            ++_contentVersion;
            // The rendered surface starts at min(0, minX) from the pen; its top row is the ascent line.
            const float originX = static_cast<float>(std::min(0, minX));
            // Surface rows count down while y counts up, hence the subtraction from the ascent.
            // With ascent 45, ink rows 10 to 44 and padding 6, the quad runs from 45 - 51 = -6 to
            // 45 - 4 = 41: 47 pixels, the 35 ink rows plus two borders.
            info.quadMin = {originX + static_cast<float>(inkLeft - _padding),
                            ascent - static_cast<float>(inkBottom + 1 + _padding)};
            info.quadMax = {originX + static_cast<float>(inkRight + 1 + _padding),
                            ascent - static_cast<float>(inkTop - _padding)};
            const float size = static_cast<float>(_size);
            // The bottom edge has the larger v because row 0 is the top: a 24-pixel-high box at
            // row 0 of a 1024 atlas has v = 24/1024 at the bottom and 0 at the top.
            info.uvBottomLeft = {static_cast<float>(topLeft.x) / size,
                                 static_cast<float>(topLeft.y + boxHeight) / size};
            info.uvTopRight = {static_cast<float>(topLeft.x + boxWidth) / size,
                               static_cast<float>(topLeft.y) / size};
            info.visible = true;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return info;
}

// Gives the box the next free spot on the open shelf, or starts a shelf below it. At x = 1010 in a
// 1024 atlas, a 22-pixel box would end at 1032, so it moves down by the shelf height. If the rows
// run out, the atlas is cleared and the second attempt starts at the origin, where a box that
// passed the size check fits.
bool GlyphAtlas::Place(int width, int height, glm::ivec2& topLeft) {
    if (width > _size || height > _size) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (_cursor.x + width > _size) {
            _cursor = {0, _cursor.y + _shelfHeight};
            _shelfHeight = 0;
        }
        if (_cursor.y + height <= _size) {
            topLeft = _cursor;
            _cursor.x += width;
            _shelfHeight = std::max(_shelfHeight, height);
            return true;
        }
        ClearAtlas();
    }
    return false;
}

// The rows in use are computed from the cursor and shelf height, so the image must be blanked
// before these are reset.
void GlyphAtlas::ClearAtlas() {
    // Only the rows in use hold glyphs; those below are blank already.
    std::fill_n(_coverage.get(), static_cast<size_t>(rowsInUse()) * static_cast<size_t>(_size), uint8_t{0});
    _glyphs.clear();
    _cursor = {0, 0};
    _shelfHeight = 0;
    ++_generation;
    ++_contentVersion;
}

// ---- FontLibrary ------------------------------------------------------------------------

std::filesystem::path FontLibrary::DefaultFontFile() {
    return FindAssetFile("fonts/DejaVuSans.ttf");
}

std::filesystem::path FontLibrary::DefaultFallbackFontFile() {
    return FindAssetFile("fonts/wqy-microhei.ttc");
}

// A wanted size of 33 gives 40, an exact 48 stays 48, and 200 gives 160, to be scaled up by the
// caller.
float FontLibrary::BucketSize(float pixelSize) {
    for (int bucket : kBuckets) {
        if (static_cast<float>(bucket) >= pixelSize) return static_cast<float>(bucket);
    }
    return static_cast<float>(kBuckets.back());
}

// Only starts SDL_ttf; fonts are opened later by AtlasFor. On failure _ttfReady stays false, which
// makes AtlasFor return null. A negative atlasPixels counts as 0, the automatic size.
FontLibrary::FontLibrary(std::filesystem::path fontFile, int atlasPixels, std::filesystem::path fallbackFontFile)
    : _fontFile(std::move(fontFile)),
      _fallbackFontFile(std::move(fallbackFontFile)),
      _atlasPixels(std::max(atlasPixels, 0)) {
    if (_fontFile.empty()) {
        _error = "the font fonts/DejaVuSans.ttf was not found in any assets folder; texts are not drawn";
        log::Warning(_error);
        return;
    }
    if (TTF_Init() != 0) {
        _error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
        log::Warning(_error);
        return;
    }
    _ttfReady = true;
}

FontLibrary::~FontLibrary() {
    // Members are destroyed after this body, which would close the fonts after TTF_Quit, so the
    // atlases are released by hand first.
    _atlases.clear();
    if (_ttfReady) TTF_Quit();
}

size_t FontLibrary::rasterisedCount() const {
    size_t total = 0;
    for (const auto& [key, atlas] : _atlases) total += atlas->rasterisedCount();
    return total;
}

GlyphAtlas* FontLibrary::AtlasFor(float pixelSize, bool bold) {
    if (!_ttfReady) return nullptr;
    const int size = static_cast<int>(BucketSize(pixelSize));
    // Size and weight share one integer: 48 regular is 96, 48 bold is 97.
    const int key = size * 2 + (bold ? 1 : 0);
    if (auto found = _atlases.find(key); found != _atlases.end()) return found->second.get();
    TTF_Font* font = TTF_OpenFont(_fontFile.string().c_str(), size);
    if (!font) {
        _error = "cannot open the font " + _fontFile.string() + ": " + TTF_GetError();
        log::Warning(_error + "; texts are not drawn");
        // Stops all further attempts, so the warning is logged once; sizes already made are no
        // longer handed out either.
        _ttfReady = false;
        return nullptr;
    }
    TTF_Font* fallback = nullptr;
    if (!_fallbackFontFile.empty()) {
        // A fallback that fails to open is not fatal: the atlas is made without it.
        fallback = TTF_OpenFont(_fallbackFontFile.string().c_str(), size);
        if (!fallback && !_fallbackWarned) {
            _fallbackWarned = true;
            log::Warning("cannot open the fallback font " + _fallbackFontFile.string() + ": " + TTF_GetError() +
                         "; glyphs the main font lacks show as '?'");
        }
    }
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not. Since the map holds pointers, a returned atlas keeps its address as the map grows.
    auto atlas = std::unique_ptr<GlyphAtlas>(
        new GlyphAtlas(font, fallback, size, bold, _atlasPixels ? _atlasPixels : AtlasSizeFor(size)));
    return _atlases.emplace(key, std::move(atlas)).first->second.get();
}

}  // namespace platform
