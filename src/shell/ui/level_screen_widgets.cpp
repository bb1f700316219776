/*
 * Builds the reusable interface elements that the screens are assembled from. The builders create
 * a rectangle through Element, then add an image, text or button to it. In the lip button the
 * layers above the root take no touches, so a tap lands on the root, which carries the Button.
 */
#include "shell/ui/level_screen_widgets.h"

#include "shell/ui/level_screen_style.h"

namespace Game::LevelScreenWidgets {

namespace Style = LevelScreenStyle;
using platform::ui::AddImage;
using platform::ui::AddText;

platform::ui::RectTransform& Element(platform::Transform& parent, std::string name,
                                     const ElementLayout& layout) {
    return platform::ui::CreateElement(std::move(name), parent, layout);
}

platform::ui::RectTransform& Overlay(platform::Transform& parent, std::string name) {
    auto& overlay = Element(parent, std::move(name), ElementLayout::Stretch());
    AddImage(overlay, Style::kDim);
    return overlay;
}

platform::ui::RectTransform& Card(platform::Transform& parent, std::string name, const ElementLayout& layout,
                                  bool blocksTouches) {
    auto& card = Element(parent, std::move(name), layout);
    AddImage(card, Style::kCard, Style::kCardRadius, blocksTouches);
    return card;
}

platform::ui::Image& Circle(platform::Transform& parent, std::string name, glm::vec2 anchor,
                            glm::vec2 position, float diameter, const glm::vec4& color) {
    ElementLayout layout;
    // Equal anchors pin the circle to one point, so its size stays at diameter whatever the
    // parent's size.
    layout.anchorMin = layout.anchorMax = anchor;
    layout.position = position;
    layout.size = glm::vec2(diameter);
    // A corner radius of half the side turns the square into a circle.
    return AddImage(Element(parent, std::move(name), layout), color, diameter * 0.5f, false);
}

platform::ui::Text& Label(platform::Transform& parent, std::string name, const ElementLayout& layout,
                          std::string text, float fontSize, const glm::vec4& color, bool bold,
                          platform::ui::TextAlign align) {
    return AddText(Element(parent, std::move(name), layout), std::move(text), fontSize, color, bold, align);
}

platform::ui::Button& LipButton(platform::Transform& parent, std::string name, const ElementLayout& layout,
                                const glm::vec4& face, const glm::vec4& lip, std::string caption) {
    auto& root = Element(parent, std::move(name), layout);
    // The radius follows the height: a 180-unit button gets 72.
    const float radius = layout.size.y * 0.4f;
    AddImage(root, lip, radius);
    // Face must stay the first child, because FaceOf finds it by index.
    auto& faceRect = Element(root.transform(), "Face", ElementLayout::Stretch());
    // The inset leaves 14 units of the root's lip colour uncovered.
    faceRect.StretchToParent(0.0f, 0.0f, Style::kButtonLip, 0.0f);
    // Touch blocking is off here so that the face does not take taps meant for the root.
    AddImage(faceRect, face, radius, false);
    Label(faceRect.transform(), "Caption", ElementLayout::Stretch(), std::move(caption),
          Style::kButtonTextSize, Style::kWhite);
    return root.gameObject().AddComponent<platform::ui::Button>();
}

platform::ui::Image* FaceOf(const platform::ui::Button& button) {
    const platform::Transform& root = button.transform();
    // A button without children, such as a fresh IconButton, gives null.
    return root.childCount() > 0 ? root.GetChild(0)->gameObject().GetComponent<platform::ui::Image>()
                                 : nullptr;
}

platform::ui::Button& IconButton(platform::Transform& parent, std::string name, const ElementLayout& layout) {
    auto& root = Element(parent, std::move(name), layout);
    AddImage(root, Style::kWhite, layout.size.y * 0.5f);
    return root.gameObject().AddComponent<platform::ui::Button>();
}

}  // namespace Game::LevelScreenWidgets
