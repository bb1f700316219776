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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(true);
    uploaded.version = entry->version;
    return uploaded.texture;
}

unsigned TextureCache::Atlas(const GlyphAtlas& atlas) {
    Uploaded& uploaded = _atlases[&atlas];
    if (uploaded.texture != 0 && uploaded.version == atlas.contentVersion()) return uploaded.texture;
    const bool fresh = uploaded.texture == 0;
    if (fresh) glGenTextures(1, &uploaded.texture);
    glBindTexture(GL_TEXTURE_2D, uploaded.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Atlas rows go in top row first: glyph texture coordinates measure v from the top.
    if (fresh) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.coverage().data());
        SetSampling(false);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, atlas.width(), atlas.height(), GL_RED, GL_UNSIGNED_BYTE,
                        atlas.coverage().data());
    }
    uploaded.version = atlas.contentVersion();
    return uploaded.texture;
}

}  // namespace platform::gl
