#pragma once
// TextureLibrary: images by name for materials (Material::texture) and UI sprites
// (DrawCommand::sprite). Game code registers images it draws itself (procedural textures);
// a name that was never registered is loaded once from "textures/<name>.png" among the
// asset folders (see asset_paths.h). A missing or broken file is reported once and the
// name stays unresolved (drawn without texture). Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width x height x 4, first row at the top of the picture

    bool valid() const {
        return width > 0 && height > 0 &&
               rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
    void SetPixel(int x, int y, const glm::vec4& color);  // colour 0..1, clamped
};

struct TextureEntry {
    TextureImage image;
    uint64_t version = 0;  // changes when the image under this name is replaced
};

class TextureLibrary {
public:
    // Adds or replaces an image; an invalid image is refused with a warning (returns false).
    static bool Register(const std::string& name, TextureImage image);
    // Adds or replaces an image that `draw` makes when it is first asked for (Find), so a run
    // that never draws (headless) never makes it. An invalid image is then refused with a
    // warning and the name stays unresolved.
    static void RegisterDrawn(const std::string& name, std::function<TextureImage()> draw);
    static void Remove(const std::string& name);
    // Whether an image is held under `name` now (registered, to be drawn, or loaded; never
    // loads).
    static bool Has(const std::string& name);
    // The image of `name` (loading it from the assets on first use); null when unresolved.
    static const TextureEntry* Find(const std::string& name);
    // Forgets every image (tests).
    static void Clear();
};

// Loads a PNG (or any format stb_image reads) as RGBA; returns false and the reason on failure.
bool LoadImageFile(const std::string& path, TextureImage& image, std::string& error);

}  // namespace platform
