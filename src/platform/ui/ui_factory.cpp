/*
 * Builds interface objects in one call each: an ElementLayout describes the placement,
 * CreateElement turns it into a game object with a RectTransform, and AddImage or AddText puts a
 * graphic on that object. The returned references allow further setup by the caller.
 */
#include "platform/ui/ui_factory.h"

namespace platform::ui {

ElementLayout ElementLayout::Stretch(float inset) {
    ElementLayout layout;
    layout.anchorMin = glm::vec2(0.0f);
    layout.anchorMax = glm::vec2(1.0f);
    // The inset comes off both sides, so an inset of 10 makes the size (-20, -20); the centred
    // default pivot splits it evenly.
    layout.size = glm::vec2(-2.0f * inset);
    return layout;
}

ElementLayout ElementLayout::Pinned(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    ElementLayout layout;
    layout.anchorMin = anchor;
    layout.anchorMax = anchor;
    layout.pivot = anchor;
    layout.position = position;
    layout.size = size;
    return layout;
}

RectTransform& CreateElement(Scene& scene, std::string name, Transform* parent, const ElementLayout& layout) {
    GameObject& object = scene.CreateGameObject(std::move(name), parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(layout.anchorMin, layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetAnchoredPosition(layout.position);
    rect.SetSizeDelta(layout.size);
    return rect;
}

Canvas& CreateCanvas(Scene& scene, std::string name, Transform* parent, int sortingOrder) {
    auto& canvas = scene.CreateGameObject(std::move(name), parent).AddComponent<Canvas>();
    // The order may be set after the component exists, because UiSystem reads it anew whenever it
    // sorts the canvases.
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

Image& AddImage(RectTransform& element, const glm::vec4& color, float cornerRadius, bool raycastTarget) {
    auto& image = element.gameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

Text& AddText(RectTransform& element, std::string text, float fontSize, const glm::vec4& color, bool bold,
              TextAlign align) {
    // UiSystem looks up one Graphic per object, so a label over an image needs a child element of
    // its own.
    auto& label = element.gameObject().AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetBold(bold);
    label.SetAlignment(align);
    return label;
}

}  // namespace platform::ui
