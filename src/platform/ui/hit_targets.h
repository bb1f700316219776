#pragma once
// HitTargets: the raycast targets one hit test walk of the interface found, kept so later
// hit tests need not walk the interface again while nothing the walk read has changed.
//
// A record holds, in walk order (back to front), every enabled raycast target not under a
// canvas group that stops blocking raycasts, with its screen rectangle and the clip of the
// scroll views above it. It stands while all of these stand:
//   the UI revision (ui_revision.h) and the screen size
//   the canvases walked, in their order
//   the children of every walked element, in order, and which of them are active and not
//     being destroyed (looked at again only once the hierarchy revision has moved)
//   the settings of every enabled layout group walked (a group that would arrange its
//     children differently)
//   the world version of every target's transform, which moves with the local scale or the
//     parent of the target or of any element above it
// A walk that itself moved the revision (layout groups that rearranged elements) leaves no
// record, so the next hit test walks again. A UI component marked for destruction counts
// until the scene removes it at the end of the frame (the revision moves then).
// Main thread only; steady records reuse their storage.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/ui_hit.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/vertical_layout_group.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace platform::ui {

class Canvas;
class Graphic;

class HitTargets {
public:
    // Whether the record describes the interface as it stands (see above).
    bool Stands(uint64_t uiRevision, glm::vec2 screenSize, const std::vector<Canvas*>& canvases) const;
    // The topmost recorded target containing `screenPosition` (empty when none does).
    UiHit Find(glm::vec2 screenPosition) const;

    // Recording a walk: Begin before it, AddElement for every element visited (in walk
    // order, before its children), AddTarget for the targets, End after it with the
    // revision as it then stands.
    void Begin(uint64_t uiRevision, glm::vec2 screenSize, const std::vector<Canvas*>& canvases);
    void AddElement(const GameObject& object, const VerticalLayoutGroup* enabledLayout);
    void AddTarget(Graphic& graphic, const ScreenRect& rect, const ScreenRect* clip, bool interactable);
    void End(uint64_t uiRevision);

private:
    struct LayoutSettings {
        Padding padding;
        float spacing = 0.0f;
        bool controlChildWidth = true;
        bool fitHeight = false;
        bool operator==(const LayoutSettings&) const = default;
        static LayoutSettings Of(const VerticalLayoutGroup& layout);
    };
    struct Element {
        const Transform* transform;
        uint32_t firstChild;  // in _children
        uint32_t childCount;
    };
    struct Child {
        const Transform* transform;
        bool walkable;  // active and not being destroyed
    };
    struct Layout {
        const VerticalLayoutGroup* layout;
        LayoutSettings settings;
    };
    struct Target {
        Graphic* graphic;
        const Transform* transform;
        uint64_t worldVersion;
        ScreenRect rect;
        ScreenRect clip;
        bool clipped;
        bool interactable;
    };

    bool ChildrenStand(const Element& element) const;

    bool _valid = false;
    uint64_t _uiRevision = 0;
    // The hierarchy revision (platform/scene/hierarchy_revision.h) at which the children
    // below were last seen to stand.
    mutable uint64_t _hierarchyRevision = 0;
    glm::vec2 _screenSize{0.0f};
    std::vector<Canvas*> _canvases;
    std::vector<Element> _elements;
    std::vector<Child> _children;
    std::vector<Layout> _layouts;
    std::vector<Target> _targets;
};

}  // namespace platform::ui
