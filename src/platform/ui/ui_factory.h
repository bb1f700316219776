#pragma once
// Shorthands for building interface trees in code (scene builders and templates):
//
//   Canvas& canvas = CreateCanvas(scene, "HUD", &root.transform());
//   RectTransform& bar = CreateElement("TopBar", canvas.transform(), ElementLayout::TopStretch(160));
//   AddImage(bar, {1, 1, 1, 0.9f}, 40);
//
// Layout values are reference units (canvas.h).

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform::ui {

struct ElementLayout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};

    // Fills the parent, `inset` in from every edge.
    static ElementLayout Stretch(float inset = 0.0f);
    // Pinned to the point `anchor` of the parent, with the pivot at the same fraction of the
    // element (an anchor of (1, 1) puts the element's top-right corner at `position` from
    // the parent's top-right corner).
    static ElementLayout Pinned(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
};

RectTransform& CreateElement(Scene& scene, std::string name, Transform* parent, const ElementLayout& layout);
inline RectTransform& CreateElement(std::string name, Transform& parent, const ElementLayout& layout) {
    return CreateElement(parent.gameObject().scene(), std::move(name), &parent, layout);
}
Canvas& CreateCanvas(Scene& scene, std::string name, Transform* parent, int sortingOrder = 0);

Image& AddImage(RectTransform& element, const glm::vec4& color, float cornerRadius = 0.0f,
                bool raycastTarget = true);
Text& AddText(RectTransform& element, std::string text, float fontSize, const glm::vec4& color,
              bool bold = false, TextAlign align = TextAlign::Center);

}  // namespace platform::ui
