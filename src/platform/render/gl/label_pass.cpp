/*
 * Draws text labels as camera-facing quads, each with an optional plate behind its text. Draw
 * collects the visible labels as items, sorts them far to near, and lets Measure pick the font
 * atlas and find the screen rectangle; FadeCovered compares those rectangles to set opacities, and
 * DrawItem hands plate and text to the painters. Text layouts and fade states persist between
 * frames in _layouts, keyed by the label's address, and _frame tells how fresh they are.
 */
#include "platform/render/gl/label_pass.h"

#include "platform/render/gl/gl_api.h"

#include <algorithm>

#include "platform/render/text_label.h"
#include "platform/scene/game_object.h"

namespace platform::gl {

namespace {
// Both the interval between sweeps of _layouts and the age an entry must exceed, so an unused
// entry goes 121 to 240 frames after its last use.
constexpr uint64_t kForgetAfterFrames = 120;
// Depth-tested labels are drawn this many em nearer the camera along their line of sight (and
// shrunk to keep their size on screen), so a label standing on a face (a wall's number) is
// whole even though it leans back with the camera's pitch instead of lying on the face.
constexpr float kDepthLiftEm = 0.6f;
// A farther label counts as covered when a nearer one hides this share of its rectangle.
constexpr float kCoveredShare = 0.15f;
// How far a label's opacity moves towards its target each frame.
constexpr float kFadeStepPerFrame = 0.15f;

float Area(glm::vec2 min, glm::vec2 max) {
    // Rectangles that do not overlap give a negative size; without the clamp, two negative sides
    // would multiply into a positive area.
    const glm::vec2 size = glm::max(max - min, glm::vec2(0.0f));
    return size.x * size.y;
}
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
        // Depth along the camera's forward, not the straight-line distance, since perspective size
        // depends on depth. Labels at or behind the camera are dropped, which also keeps Measure's
        // division valid.
        float distance = glm::dot(position - view.cameraPosition, view.cameraForward);
        if (distance <= 1e-3f) continue;
        const glm::vec3 scale = glm::abs(label->transform().lossyScale());
        float emHeight = label->fontSize * std::max({scale.x, scale.y, scale.z});
        if (emHeight <= 0.0f) continue;
        if (!label->alwaysOnTop) {
            const glm::vec3 sight = position - view.cameraPosition;
            const float range = glm::length(sight);
            // With a range of 10 and an em of 0.5 the lift is 0.3, so keep is 0.97. Scaling
            // position, depth and em by the same factor leaves the label's place and size on
            // screen unchanged. The cap at half the range stops a large label close by from
            // reaching the camera or passing it.
            const float keep = 1.0f - std::min(kDepthLiftEm * emHeight, 0.5f * range) / range;
            position = view.cameraPosition + sight * keep;
            distance *= keep;
            emHeight *= keep;
        }
        _items.push_back(Item{label, position, distance, emHeight});
    }
    // Blending needs far labels drawn first, and FadeCovered relies on the same order to find the
    // nearer ones. Removing items afterwards keeps it.
    std::sort(_items.begin(), _items.end(),
              [](const Item& a, const Item& b) { return a.distance > b.distance; });
    std::erase_if(_items, [&](Item& item) { return !Measure(view, item); });
    FadeCovered();
    stats.labels = static_cast<int>(_items.size());

    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: drawing at alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // Labels test depth but do not write it, so a plate cannot hide its own text.
    glDepthMask(GL_FALSE);
    _shapes.Begin(view.viewProjection, &view, _textures.White());
    _text.Begin(view.viewProjection, &view);
    for (const Item& item : _items) DrawItem(view, item);
    stats.drawCalls += _shapes.TakeDrawCalls() + _text.TakeDrawCalls();
    // The depth mask also governs glClear, so leaving it off would stop a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Comes last because the items point into _layouts; entries used this frame are too fresh to
    // be removed.
    if (_frame % kForgetAfterFrames == 0) ForgetUnused();
}

bool LabelPass::Measure(const FrameView& view, Item& item) {
    const TextLabel& label = *item.label;
    // Frame height over the world height visible at that depth: 960 pixels, distance 10 and
    // tanHalfFov 0.577 give 960 / 11.54, about 83 pixels per unit.
    const float pixelsPerUnit =
        static_cast<float>(view.framePixels.y) / (2.0f * item.distance * view.tanHalfFov);
    item.atlas = _fonts.AtlasFor(item.emHeight * pixelsPerUnit, label.bold);
    if (!item.atlas) return false;  // no font: reported once by the font library
    Layout* layout = LayoutFor(label, *item.atlas);
    item.layout = layout;
    // Layout sizes are in atlas pixels; this factor makes them world units, whichever atlas size
    // was picked.
    const float unitsPerAtlasPixel = item.emHeight / static_cast<float>(item.atlas->pixelSize());
    glm::vec2 half = 0.5f * glm::vec2(layout->block.width, layout->block.height) * unitsPerAtlasPixel;
    if (label.showPlate) half += label.platePadding * item.emHeight;
    const glm::vec4 clip = view.viewProjection * glm::vec4(item.position, 1.0f);
    // Maps clip space from -1..1 to pixels: x / w = 0.5 on a 540-pixel-wide frame lands at 0.75 *
    // 540 = 405.
    glm::vec2 centre =
        (0.5f * glm::vec2(clip) / std::max(clip.w, 1e-6f) + 0.5f) * glm::vec2(view.framePixels);
    const glm::vec2 halfPixels = half * pixelsPerUnit;
    // A label whose object is on screen is kept whole: one reaching past the left or right edge
    // slides back inside (an enemy's plate beside the screen's edge reads "L.38", not "..38").
    const float width = static_cast<float>(view.framePixels.x);
    const float margin = 0.02f * width;
    // A label too wide to fit with both margins is left where it is. For the others at most one of
    // the two terms is above zero: with width 540, margin 10.8, half width 50 and centre 30, the
    // shift is 30.8 and the left edge ends at 10.8.
    if (centre.x >= 0.0f && centre.x <= width && 2.0f * (halfPixels.x + margin) < width) {
        const float shift = std::max(halfPixels.x + margin - centre.x, 0.0f) -
                            std::max(centre.x + halfPixels.x + margin - width, 0.0f);
        centre.x += shift;
        // Moving along the camera's right keeps the depth, so pixelsPerUnit still holds for the
        // moved label.
        item.position += view.cameraRight * (shift / pixelsPerUnit);
    }
    item.screenMin = centre - halfPixels;
    item.screenMax = centre + halfPixels;
    return true;
}

void LabelPass::FadeCovered() {
    for (size_t i = 0; i < _items.size(); ++i) {
        Item& far = _items[i];
        const Transform* farParent = far.label->transform().parent();
        const float area = Area(far.screenMin, far.screenMax);
        bool covered = false;
        // Items after i are nearer. Each is judged alone, so several small overlaps do not add up:
        // a 100 x 40 rectangle counts as covered once a single label hides more than 600 of its
        // 4000 square pixels.
        for (size_t j = i + 1; j < _items.size() && !covered; ++j) {
            const Item& near = _items[j];
            if (farParent && near.label->transform().parent() == farParent) continue;  // one object's parts
            const float hidden = Area(glm::max(far.screenMin, near.screenMin), glm::min(far.screenMax, near.screenMax));
            covered = area > 0.0f && hidden > kCoveredShare * area;
        }
        Layout& layout = *far.layout;
        const float target = covered ? kCoveredOpacity : 1.0f;
        if (layout.fadedFrame + 1 != _frame) layout.opacity = target;  // not drawn last frame: no easing
        // The clamp limits the step without overshooting: an opacity of 0.5 heading for 1 goes
        // 0.65, 0.8, 0.95, 1.
        layout.opacity += std::clamp(target - layout.opacity, -kFadeStepPerFrame, kFadeStepPerFrame);
        layout.fadedFrame = _frame;
        far.opacity = layout.opacity;
    }
}

void LabelPass::DrawItem(const FrameView& view, const Item& item) {
    const TextLabel& label = *item.label;
    const GlyphAtlas* atlas = item.atlas;
    const Layout* layout = item.layout;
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
        // Corners run counter-clockwise from the bottom left as the camera sees them.
        plate.corners = {
            item.position - right * half.x - up * half.y, item.position + right * half.x - up * half.y,
            item.position + right * half.x + up * half.y, item.position - right * half.x + up * half.y};
        plate.halfSize = half;
        // The label's corner radius is a share of the plate's full height, so 0.5 gives fully
        // round ends.
        plate.cornerRadius = label.plateCornerRadius * 2.0f * half.y;
        plate.color = label.plateColor * glm::vec4(1.0f, 1.0f, 1.0f, item.opacity);
        _shapes.Draw(plate);
    }
    if (!layout->quads.empty()) {
        TextPlacement placement;
        placement.origin = item.position - right * (0.5f * textWidth);
        placement.axisX = right * unitsPerAtlasPixel;
        placement.axisY = up * unitsPerAtlasPixel;
        TextStyle style;
        style.color = label.color * glm::vec4(1.0f, 1.0f, 1.0f, item.opacity);
        style.outlineColor = label.outlineColor * glm::vec4(1.0f, 1.0f, 1.0f, item.opacity);
        // The outline width is given in em: 0.1 with a 48-pixel atlas is 4.8 atlas pixels.
        style.outlinePixels = label.outlineWidth * static_cast<float>(atlas->pixelSize());
        _text.Draw(layout->quads, _textures.Atlas(*item.atlas), placement, style);
    }
}

// Returns the label's cached layout, laying the text out again when the text, the atlas or the
// atlas generation has changed. The fade state in the same entry survives a new layout, so a label
// changing its text does not flicker.
LabelPass::Layout* LabelPass::LayoutFor(const TextLabel& label, GlyphAtlas& atlas) {
    Layout& layout = _layouts[&label];
    layout.lastUsedFrame = _frame;
    if (layout.atlas == &atlas && layout.generation == atlas.generation() && layout.text == label.text()) {
        return &layout;
    }
    layout.text = label.text();
    layout.atlas = &atlas;
    layout.block = LayoutText(atlas, layout.text, TextLineAlign::Center, layout.quads);
    // Read after LayoutText, so that if laying out advances the generation, the stored value still
    // matches next frame.
    layout.generation = atlas.generation();
    return &layout;
}

void LabelPass::ForgetUnused() {
    std::erase_if(_layouts, [&](const auto& entry) {
        return _frame - entry.second.lastUsedFrame > kForgetAfterFrames;
    });
}

}  // namespace platform::gl
