#include "platform/render/gl/label_pass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/text_label.h"
#include "platform/scene/game_object.h"

namespace platform::gl {

namespace {
constexpr uint64_t kForgetAfterFrames = 120;
// Depth-tested labels are drawn this many em nearer the camera along their line of sight (and
// shrunk to keep their size on screen), so a label standing on a face (a wall's number) is
// whole even though it leans back with the camera's pitch instead of lying on the face.
constexpr float kDepthLiftEm = 0.6f;
}

LabelPass::LabelPass(FontLibrary& fonts, TextureCache& textures, ShapePainter& shapes, TextPainter& text)
    : _fonts(fonts), _textures(textures), _shapes(shapes), _text(text) {
    _items.reserve(128);
}

void LabelPass::Draw(const FrameView& view, std::span<TextLabel* const> labels, RenderStats& stats) {
    ++_frame;
    _items.clear();
    for (const TextLabel* label : labels) {
        if (label->text().empty() && !label->showPlate) continue;
        glm::vec3 position = label->transform().position();
        float distance = glm::dot(position - view.cameraPosition, view.cameraForward);
        if (distance <= 1e-3f) continue;
        const glm::vec3 scale = glm::abs(label->transform().lossyScale());
        float emHeight = label->fontSize * std::max({scale.x, scale.y, scale.z});
        if (emHeight <= 0.0f) continue;
        if (!label->alwaysOnTop) {
            const glm::vec3 sight = position - view.cameraPosition;
            const float range = glm::length(sight);
            const float keep = 1.0f - std::min(kDepthLiftEm * emHeight, 0.5f * range) / range;
            position = view.cameraPosition + sight * keep;
            distance *= keep;
            emHeight *= keep;
        }
        _items.push_back(Item{label, position, distance, emHeight});
    }
    std::sort(_items.begin(), _items.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
    stats.labels = static_cast<int>(_items.size());

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _shapes.Begin(view.viewProjection, &view, _textures.White());
    _text.Begin(view.viewProjection, &view);
    for (const Item& item : _items) DrawItem(view, item);
    stats.drawCalls += _shapes.TakeDrawCalls() + _text.TakeDrawCalls();
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (_frame % kForgetAfterFrames == 0) ForgetUnused();
}

void LabelPass::DrawItem(const FrameView& view, const Item& item) {
    const TextLabel& label = *item.label;
    const float pixelsPerUnit =
        static_cast<float>(view.framePixels.y) / (2.0f * item.distance * view.tanHalfFov);
    GlyphAtlas* atlas = _fonts.AtlasFor(item.emHeight * pixelsPerUnit, label.bold);
    if (!atlas) return;  // no font: reported once by the font library
    const Layout* layout = LayoutFor(label, *atlas);
    const float unitsPerAtlasPixel = item.emHeight / static_cast<float>(atlas->pixelSize());
    const float textWidth = layout->block.width * unitsPerAtlasPixel;
    const float textHeight = layout->block.height * unitsPerAtlasPixel;

    if (label.alwaysOnTop) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
    }
    const glm::vec3 right = view.cameraRight;
    const glm::vec3 up = view.cameraUp;
    if (label.showPlate) {
        const glm::vec2 half(0.5f * textWidth + label.platePadding.x * item.emHeight,
                             0.5f * textHeight + label.platePadding.y * item.emHeight);
        ShapeQuad plate;
        plate.corners = {
            item.position - right * half.x - up * half.y, item.position + right * half.x - up * half.y,
            item.position + right * half.x + up * half.y, item.position - right * half.x + up * half.y};
        plate.halfSize = half;
        plate.cornerRadius = label.plateCornerRadius * 2.0f * half.y;
        plate.color = label.plateColor;
        _shapes.Draw(plate);
    }
    if (!layout->quads.empty()) {
        TextPlacement placement;
        placement.origin = item.position - right * (0.5f * textWidth);
        placement.axisX = right * unitsPerAtlasPixel;
        placement.axisY = up * unitsPerAtlasPixel;
        TextStyle style;
        style.color = label.color;
        style.outlineColor = label.outlineColor;
        style.outlinePixels = label.outlineWidth * static_cast<float>(atlas->pixelSize());
        _text.Draw(layout->quads, _textures.Atlas(*atlas), {atlas->width(), atlas->height()}, placement,
                   style);
    }
}

const LabelPass::Layout* LabelPass::LayoutFor(const TextLabel& label, GlyphAtlas& atlas) {
    Layout& layout = _layouts[&label];
    layout.lastUsedFrame = _frame;
    if (layout.atlas == &atlas && layout.generation == atlas.generation() && layout.text == label.text()) {
        return &layout;
    }
    layout.text = label.text();
    layout.atlas = &atlas;
    layout.block = LayoutText(atlas, layout.text, TextLineAlign::Center, layout.quads);
    layout.generation = atlas.generation();
    return &layout;
}

void LabelPass::ForgetUnused() {
    std::erase_if(_layouts, [&](const auto& entry) {
        return _frame - entry.second.lastUsedFrame > kForgetAfterFrames;
    });
}

}  // namespace platform::gl
