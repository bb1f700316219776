/*
 * Draws the UI command list in screen units with the origin at the bottom left, then an optional
 * full-screen fade on top. Rectangles go to the shape painter and texts through the font library
 * and layout to the text painter, strictly in list order, so later commands cover earlier ones.
 * The painters, fonts and textures are borrowed. Texture unit 0 is shared by sprites and glyphs,
 * so the sampler bound there is set for each command that draws.
 */
#include "platform/render/gl/ui_pass.h"

#include "platform/render/gl/gl_api.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform::gl {

namespace {

// Values without a case of their own draw unfilled, that is, the whole shape.
ShapeFill ToShapeFill(ui::FillMethod method) {
    switch (method) {
        case ui::FillMethod::Horizontal:
            return ShapeFill::Horizontal;
        case ui::FillMethod::Vertical:
            return ShapeFill::Vertical;
        case ui::FillMethod::Radial360:
            return ShapeFill::Radial360;
        case ui::FillMethod::None:
            break;
    }
    return ShapeFill::None;
}

TextLineAlign ToLineAlign(ui::TextAlign align) {
    switch (align) {
        case ui::TextAlign::Left:
            return TextLineAlign::Left;
        case ui::TextAlign::Right:
            return TextLineAlign::Right;
        case ui::TextAlign::Center:
            break;
    }
    return TextLineAlign::Center;
}

// Follows the corner order that ShapeQuad expects: bottom left, bottom right, top right, top left.
std::array<glm::vec3, 4> Corners(glm::vec2 low, glm::vec2 high) {
    return {glm::vec3(low, 0.0f), glm::vec3(high.x, low.y, 0.0f), glm::vec3(high, 0.0f),
            glm::vec3(low.x, high.y, 0.0f)};
}

}  // namespace

// Keeps references, so the four arguments must outlive the pass.
UiPass::UiPass(FontLibrary& fonts, TextureCache& textures, ShapePainter& shapes, TextPainter& text)
    : _fonts(fonts), _textures(textures), _shapes(shapes), _text(text) {
    // A bound sampler overrides the texture's own settings. Image textures keep GL's default
    // repeat wrapping, with which filtering at a sprite's border would blend in texels from the
    // opposite side.
    glGenSamplers(1, &_clampSampler);
    glSamplerParameteri(_clampSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_clampSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_clampSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(_clampSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    _quads.reserve(256);
}

UiPass::~UiPass() {
    if (_clampSampler) glDeleteSamplers(1, &_clampSampler);
}

void UiPass::Draw(const ui::DrawList* list, glm::vec2 screenSize, glm::ivec2 framePixels, float fadeAlpha,
                  const glm::vec3& fadeColor, RenderStats& stats) {
    // Keeps the projection and the division below finite for an empty view.
    screenSize = glm::max(screenSize, glm::vec2(1.0f));
    const glm::mat4 projection = glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y, -1.0f, 1.0f);
    // Pixels per screen unit: 1440 pixels over 720 units gives 2, so a size 16 font asks for a
    // 32-pixel atlas.
    const float pixelScale = static_cast<float>(framePixels.y) / screenSize.y;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's alpha stays right: drawing 0.5 over 1 gives
    // 0.5 + 0.5 = 1, whereas the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // One Begin per painter is enough for the whole list, because each keeps its uniforms in its
    // own program while the two alternate.
    _shapes.Begin(projection, nullptr, _textures.White());
    _text.Begin(projection, nullptr);
    if (list) {
        for (const ui::DrawCommand& command : list->commands) {
            if (command.color.a <= 0.0f) continue;
            if (command.kind == ui::DrawKind::Rect) {
                DrawRect(command);
            } else {
                DrawText(command, pixelScale);
            }
        }
        // Counts the commands in the list, including those skipped as transparent; a null list
        // leaves the field as it was.
        stats.uiCommands = static_cast<int>(list->commands.size());
    }
    // Comes after the commands so that the fade covers the UI too.
    if (fadeAlpha > 0.0f) {
        ShapeQuad fade;
        fade.corners = Corners(glm::vec2(0.0f), screenSize);
        fade.halfSize = 0.5f * screenSize;
        fade.color = glm::vec4(fadeColor, std::min(fadeAlpha, 1.0f));
        _shapes.Draw(fade);
    }
    stats.drawCalls += _shapes.TakeDrawCalls() + _text.TakeDrawCalls();
    // Unbound so that later draws on unit 0 follow their textures' own settings again.
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void UiPass::DrawRect(const ui::DrawCommand& command) {
    // Sorting the corners accepts a rectangle given with min and max exchanged; one without area
    // is dropped below.
    const glm::vec2 low = glm::min(command.min, command.max);
    const glm::vec2 high = glm::max(command.min, command.max);
    if (high.x - low.x <= 0.0f || high.y - low.y <= 0.0f) return;
    ShapeQuad quad;
    quad.corners = Corners(low, high);
    quad.halfSize = 0.5f * (high - low);
    quad.cornerRadius = command.cornerRadius;
    quad.color = command.color;
    quad.fill = ToShapeFill(command.fill);
    quad.fillAmount = command.fillAmount;
    // Zero makes the shape painter use its white texture. A name that cannot be resolved also ends
    // up white, through TextureCache::Image.
    quad.texture = command.sprite.empty() ? 0 : _textures.Image(command.sprite);
    glBindSampler(0, quad.texture ? _clampSampler : 0);
    _shapes.Draw(quad);
}

void UiPass::DrawText(const ui::DrawCommand& command, float pixelScale) {
    if (command.text.empty() || command.fontSize <= 0.0f) return;
    GlyphAtlas* atlas = _fonts.AtlasFor(command.fontSize * pixelScale, command.bold);
    if (!atlas) return;  // no font: reported once by the font library
    const TextBlock block = LayoutText(*atlas, command.text, ToLineAlign(command.align), _quads);
    // Scales the atlas's real pixel size back to the requested font size: size 16 from a 32-pixel
    // atlas gives 0.5 units per atlas pixel.
    const float unitsPerAtlasPixel = command.fontSize / static_cast<float>(atlas->pixelSize());
    const float width = block.width * unitsPerAtlasPixel;
    const glm::vec2 low = glm::min(command.min, command.max);
    const glm::vec2 high = glm::max(command.min, command.max);
    // In a box from x = 100 to 300, a text 80 wide starts at 160 when centred, at 100 when
    // left-aligned and at 220 when right-aligned. Text wider than its box spills over, as nothing
    // clips it here.
    float left = 0.5f * (low.x + high.x) - 0.5f * width;
    if (command.align == ui::TextAlign::Left) left = low.x;
    if (command.align == ui::TextAlign::Right) left = high.x - width;
    TextPlacement placement;
    placement.origin = glm::vec3(left, 0.5f * (low.y + high.y), 0.0f);
    placement.axisX = glm::vec3(unitsPerAtlasPixel, 0.0f, 0.0f);
    placement.axisY = glm::vec3(0.0f, unitsPerAtlasPixel, 0.0f);
    TextStyle style;
    style.color = command.color;
    // The atlas texture has a single level, so the sprite sampler's mipmap filter would make it
    // incomplete; its own linear filter must apply.
    glBindSampler(0, 0);
    // The texture is fetched after layout, so glyphs that entered the atlas by then are uploaded
    // before the draw.
    _text.Draw(_quads, _textures.Atlas(*atlas), placement, style);
}

}  // namespace platform::gl
