#pragma once
// GPU textures (internal to the renderer): TextureLibrary images by name, glyph atlases,
// and a 1 x 1 white texture standing in for "no texture". Images are uploaded on first use
// and again when their version changes; glyph atlases when their content changes.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace platform {
class GlyphAtlas;
}

namespace platform::gl {

// A glyph atlas as the GPU holds it: as wide as the atlas and only as tall as its rows in use
// need (the atlas's height halved while they fit), so a glyph's v coordinate, measured in the
// atlas, is multiplied by vScale (a power of two: the product is exact, and the texels sampled
// are the same as from a texture of the atlas's full height).
struct AtlasTexture {
    unsigned texture = 0;
    glm::ivec2 size{0};  // texels: the atlas's width x the texture's rows
    float vScale = 1.0f;
};

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned White();
    // The texture of a TextureLibrary name; White() for an empty or unresolved name.
    unsigned Image(const std::string& name);
    // The atlas's coverage as a one-channel texture, up to date. Only the rows in use are sent
    // (and of those, after the first upload of a generation, only the open shelf's and below):
    // a 2048 x 2048 atlas sent whole cost a software renderer's first frame about a tenth of
    // its start. Rows never sent are never sampled: a glyph's quad lies inside its box. The
    // texture grows (and is sent again) when the rows in use outgrow it; a software renderer
    // zeroes a texture's memory when it is made, 4 MiB for a whole 2048 x 2048 atlas.
    AtlasTexture Atlas(const GlyphAtlas& atlas);

private:
    struct Uploaded {
        unsigned texture = 0;
        uint64_t version = 0;
    };
    // A glyph atlas's texture: the generation and open shelf of its last upload, so that an
    // update sends only the rows that can have changed.
    struct UploadedAtlas : Uploaded {
        uint64_t generation = 0;
        int shelfTop = 0;
        int rows = 0;  // the texture's height
    };
    unsigned _white = 0;
    std::map<std::string, Uploaded, std::less<>> _images;
    std::unordered_map<const GlyphAtlas*, UploadedAtlas> _atlases;
};

}  // namespace platform::gl
