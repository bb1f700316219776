#pragma once
// GPU textures (internal to the renderer): TextureLibrary images by name, glyph atlases,
// and a 1 x 1 white texture standing in for "no texture". Images are uploaded on first use
// and again when their version changes; glyph atlases when their content changes.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace platform {
class GlyphAtlas;
}

namespace platform::gl {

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
    // its start. Rows never sent are never sampled: a glyph's quad lies inside its box.
    unsigned Atlas(const GlyphAtlas& atlas);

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
    };
    unsigned _white = 0;
    std::map<std::string, Uploaded, std::less<>> _images;
    std::unordered_map<const GlyphAtlas*, UploadedAtlas> _atlases;
};

}  // namespace platform::gl
