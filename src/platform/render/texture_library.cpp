/*
 * Keeps images by name in one process-wide store and fills it lazily: Find returns a held image,
 * else runs a pending draw function, else tries the asset file, and remembers a name that failed.
 * Registering a name takes it out of the other containers, so a new image replaces a pending draw
 * or an earlier failure. Each stored image gets a fresh version, by which a holder of an entry can
 * notice a replacement.
 */
#include "platform/render/texture_library.h"

#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>

#include "platform/core/log.h"
#include "platform/render/asset_paths.h"

namespace platform {

namespace {

struct Library {
    std::map<std::string, TextureEntry, std::less<>> entries;
    std::map<std::string, std::function<TextureImage()>, std::less<>> undrawn;  // RegisterDrawn, not asked for yet
    std::set<std::string, std::less<>> unresolved;  // names already looked for and not found
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// One counter serves all names and Clear does not reset it, so a name that is removed and
// registered again still gets a new version. It starts at 1, which leaves 0 to entries not yet
// filled.
uint64_t NextVersion() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1);
}

uint8_t ToByte(float value) {
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 and becomes 128, while 1.0 gives 255.5 and is
    // cut to 255.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void TextureImage::SetPixel(int x, int y, const glm::vec4& color) {
    // Pixels outside the picture are ignored, as is any write before rgba has been sized to match
    // width and height.
    if (x < 0 || y < 0 || x >= width || y >= height || !valid()) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

bool LoadImageFile(const std::string& path, TextureImage& image, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image convert to RGBA whatever the file holds, so the buffer size
    // below does not depend on channels.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = "cannot read the image " + path + ": " + (reason ? reason : "unknown reason");
        return false;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return true;
}

bool TextureLibrary::Register(const std::string& name, TextureImage image) {
    if (name.empty() || !image.valid()) {
        log::Warning("TextureLibrary: refused the image '" + name + "' (empty name or bad size)");
        return false;
    }
    Library& library = TheLibrary();
    library.unresolved.erase(name);
    library.undrawn.erase(name);
    // An existing entry is overwritten in place, so pointers from Find stay valid and see the new
    // image; RegisterDrawn, Remove and Clear erase entries and invalidate them.
    TextureEntry& entry = library.entries[name];
    entry.image = std::move(image);
    entry.version = NextVersion();
    return true;
}

void TextureLibrary::RegisterDrawn(const std::string& name, std::function<TextureImage()> draw) {
    Library& library = TheLibrary();
    library.entries.erase(name);
    library.unresolved.erase(name);
    library.undrawn[name] = std::move(draw);
}

void TextureLibrary::Remove(const std::string& name) {
    TheLibrary().entries.erase(name);
    TheLibrary().undrawn.erase(name);
    TheLibrary().unresolved.erase(name);
}

bool TextureLibrary::Has(const std::string& name) {
    return TheLibrary().entries.count(name) != 0 || TheLibrary().undrawn.count(name) != 0;
}

const TextureEntry* TextureLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    Library& library = TheLibrary();
    if (auto found = library.entries.find(name); found != library.entries.end()) return &found->second;
    if (auto undrawn = library.undrawn.find(name); undrawn != library.undrawn.end()) {
        // The function is moved out and its node erased before the call, because draw may itself
        // use the library and Register erases the name from undrawn. An empty function yields a
        // 0x0 image, which Register refuses.
        const std::function<TextureImage()> draw = std::move(undrawn->second);
        library.undrawn.erase(undrawn);
        if (!Register(name, draw ? draw() : TextureImage{})) {
            library.unresolved.insert(name);
            return nullptr;
        }
        return &library.entries.find(name)->second;
    }
    if (library.unresolved.count(name)) return nullptr;
    // Marked before the search so that both failure paths below leave the mark, and later calls
    // neither search nor warn again. Only a successful load removes it.
    library.unresolved.insert(name);
    const auto file = FindAssetFile("textures/" + name + ".png");
    if (file.empty()) {
        log::Warning("TextureLibrary: no texture named '" + name + "' (registered or textures/" + name +
                     ".png); drawing without it");
        return nullptr;
    }
    TextureImage image;
    std::string error;
    if (!LoadImageFile(file.string(), image, error)) {
        log::Warning("TextureLibrary: " + error + "; drawing without it");
        return nullptr;
    }
    library.unresolved.erase(name);
    TextureEntry& entry = library.entries[name];
    entry.image = std::move(image);
    entry.version = NextVersion();
    return &entry;
}

void TextureLibrary::Clear() {
    TheLibrary().entries.clear();
    TheLibrary().undrawn.clear();
    TheLibrary().unresolved.clear();
}

}  // namespace platform
