#include "platform/render/gl/texture_cache.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>
#include <vector>

#include "platform/render/glyph_atlas.h"
#include "platform/render/texture_library.h"

namespace platform::gl {

namespace {
void SetSampling(bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}
// Each level of the mipmap chain from the one above: the mean of each 2x2 block (the last
// row or column of an odd size counted again). Made here rather than by the driver, which on
// a software renderer builds helper shaders for it on first use.
void UploadWithMipmaps(int width, int height, std::vector<uint8_t> level) {
    int mip = 0;
    glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    std::vector<uint8_t> next;
    while (width > 1 || height > 1) {
        const int nextWidth = std::max(width / 2, 1), nextHeight = std::max(height / 2, 1);
        next.assign(static_cast<size_t>(nextWidth) * nextHeight * 4, 0);
        for (int y = 0; y < nextHeight; ++y) {
            const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int x = 0; x < nextWidth; ++x) {
                const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](int px, int py) {
                        return static_cast<int>(level[(static_cast<size_t>(py) * width + px) * 4 + c]);
                    };
                    next[(static_cast<size_t>(y) * nextWidth + x) * 4 + c] =
                        static_cast<uint8_t>((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
                }
            }
        }
        level.swap(next);
        width = nextWidth;
        height = nextHeight;
        glTexImage2D(GL_TEXTURE_2D, ++mip, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
}

}  // namespace

TextureCache::~TextureCache() {
    if (_white) glDeleteTextures(1, &_white);
    for (auto& [name, uploaded] : _images) glDeleteTextures(1, &uploaded.texture);
    for (auto& [atlas, uploaded] : _atlases) glDeleteTextures(1, &uploaded.texture);
}

unsigned TextureCache::White() {
    if (_white == 0) {
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &_white);
        glBindTexture(GL_TEXTURE_2D, _white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        SetSampling(false);
    }
    return _white;
}

unsigned TextureCache::Image(const std::string& name) {
    if (name.empty()) return White();
    const TextureEntry* entry = TextureLibrary::Find(name);
    if (!entry) return White();
    Uploaded& uploaded = _images[name];
    if (uploaded.texture != 0 && uploaded.version == entry->version) return uploaded.texture;
    if (uploaded.texture == 0) glGenTextures(1, &uploaded.texture);
    const TextureImage& image = entry->image;
    // Rows go in bottom-up, so texture coordinate (0, 0) is the picture's bottom-left corner.
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> flipped(image.rgba.size());
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(&image.rgba[static_cast<size_t>(image.height - 1 - y) * rowBytes], rowBytes,
                    &flipped[static_cast<size_t>(y) * rowBytes]);
    }
    glBindTexture(GL_TEXTURE_2D, uploaded.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    UploadWithMipmaps(image.width, image.height, std::move(flipped));
    SetSampling(true);
    uploaded.version = entry->version;
    return uploaded.texture;
}

namespace {

// The fewest rows, down from the atlas's height by halving, that hold `rowsNeeded`.
int AtlasTextureRows(int atlasHeight, int rowsNeeded) {
    constexpr int kFewestRows = 64;
    int rows = atlasHeight;
    while (rows % 2 == 0 && rows / 2 >= rowsNeeded && rows / 2 >= kFewestRows) rows /= 2;
    return rows;
}

}  // namespace

AtlasTexture TextureCache::Atlas(const GlyphAtlas& atlas) {
    UploadedAtlas& uploaded = _atlases[&atlas];
    auto answer = [&] {
        return AtlasTexture{uploaded.texture, {atlas.width(), uploaded.rows},
                            static_cast<float>(atlas.height()) / static_cast<float>(uploaded.rows)};
    };
    if (uploaded.texture != 0 && uploaded.version == atlas.contentVersion()) return answer();
    // Atlas rows go in top row first: glyph texture coordinates measure v from the top. One
    // blank row more than in use, for the filter's reach at a bottom box edge.
    const int endRow = std::min(atlas.height(), atlas.rowsInUse() + 1);
    const bool fresh = uploaded.texture == 0 || endRow > uploaded.rows;
    if (uploaded.texture == 0) glGenTextures(1, &uploaded.texture);
    glBindTexture(GL_TEXTURE_2D, uploaded.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fresh) {
        uploaded.rows = AtlasTextureRows(atlas.height(), endRow);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), uploaded.rows, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(false);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    const int firstRow = !fresh && uploaded.generation == atlas.generation() ? uploaded.shelfTop : 0;
    if (endRow > firstRow) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, atlas.width(), endRow - firstRow, GL_RED, GL_UNSIGNED_BYTE,
                        atlas.coverage() + static_cast<size_t>(firstRow) * static_cast<size_t>(atlas.width()));
    }
    uploaded.version = atlas.contentVersion();
    uploaded.generation = atlas.generation();
    uploaded.shelfTop = atlas.openShelfTop();
    return answer();
}

}  // namespace platform::gl
