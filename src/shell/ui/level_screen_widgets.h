#pragma once
// Building blocks of the level screens, in the look of level_screen_style.h. Each creates
// its element under `parent` and returns it; layout values are reference units.

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"

namespace Game::LevelScreenWidgets {

using platform::ui::ElementLayout;

// Layouts: pinned to the parent's point `anchor` (see ElementLayout::Pinned), or centred.
inline ElementLayout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return ElementLayout::Pinned(anchor, position, size);
}
inline ElementLayout Centred(glm::vec2 position, glm::vec2 size) {
    ElementLayout layout;
    layout.position = position;
    layout.size = size;
    return layout;
}
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};

platform::ui::RectTransform& Element(platform::Transform& parent, std::string name,
                                     const ElementLayout& layout);
// A full-screen dim that also keeps touches from reaching what is below (and the game).
platform::ui::RectTransform& Overlay(platform::Transform& parent, std::string name);
// A white rounded card; a decorative one (blocksTouches false) lets touches through.
platform::ui::RectTransform& Card(platform::Transform& parent, std::string name, const ElementLayout& layout,
                                  bool blocksTouches = true);
// A circle of `diameter` centred at `position` from the parent's point `anchor`.
platform::ui::Image& Circle(platform::Transform& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, float diameter, const glm::vec4& color);
// A label filling `layout`; not a touch target.
platform::ui::Text& Label(platform::Transform& parent, std::string name, const ElementLayout& layout,
                          std::string text, float fontSize, const glm::vec4& color, bool bold = true,
                          platform::ui::TextAlign align = platform::ui::TextAlign::Center);
// A big rounded button: a darker lip under a coloured face, a bold white caption.
platform::ui::Button& LipButton(platform::Transform& parent, std::string name, const ElementLayout& layout,
                                const glm::vec4& face, const glm::vec4& lip, std::string caption);
// The face image of a LipButton (its first child).
platform::ui::Image* FaceOf(const platform::ui::Button& button);
// A round white button for an icon (the icon is built into it by the caller).
platform::ui::Button& IconButton(platform::Transform& parent, std::string name, const ElementLayout& layout);

}  // namespace Game::LevelScreenWidgets
