/*
 * Stores what one interface walk found in flat arrays and answers point queries from them until
 * something the walk read has changed. Begin empties the record and marks it invalid, AddElement
 * and AddTarget fill it in walk order, and End decides whether it may be kept. Call Stands before
 * reusing a record in Find, which does no checking of its own.
 */
#include "platform/ui/hit_targets.h"

#include "platform/scene/game_object.h"
#include "platform/scene/hierarchy_revision.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

namespace {
bool Walkable(const GameObject& object) {
    return object.activeSelf() && !object.destroyPending();
}
}  // namespace

HitTargets::LayoutSettings HitTargets::LayoutSettings::Of(const VerticalLayoutGroup& layout) {
    return LayoutSettings{layout.padding, layout.spacing, layout.controlChildWidth, layout.fitHeight};
}

// Compares by position, so a reordering of the same children counts as a change too.
bool HitTargets::ChildrenStand(const Element& element) const {
    const std::vector<Transform*>& now = element.transform->children();
    if (now.size() != element.childCount) return false;
    const Child* then = _children.data() + element.firstChild;
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] != then[i].transform || Walkable(now[i]->gameObject()) != then[i].walkable) return false;
    }
    return true;
}

bool HitTargets::Stands(uint64_t uiRevision, glm::vec2 screenSize,
                        const std::vector<Canvas*>& canvases) const {
    if (!_valid || uiRevision != _uiRevision || screenSize != _screenSize || canvases != _canvases)
        return false;
    // In walk order, so an element is only reached once its parent's children stood: a
    // destroyed element's memory is never read. No tree changed shape: they all stand.
    if (HierarchyRevision() != _hierarchyRevision) {
        for (const Element& element : _elements) {
            if (!ChildrenStand(element)) return false;
        }
        // Later calls skip the element scan until some hierarchy changes again.
        _hierarchyRevision = HierarchyRevision();
    }
    for (const Layout& layout : _layouts) {
        if (!(LayoutSettings::Of(*layout.layout) == layout.settings)) return false;
    }
    for (const Target& target : _targets) {
        if (target.transform->worldVersion() != target.worldVersion) return false;
    }
    return true;
}

UiHit HitTargets::Find(glm::vec2 screenPosition) const {
    // Targets were recorded back to front, so the reverse order meets the topmost one first.
    for (auto target = _targets.rbegin(); target != _targets.rend(); ++target) {
        if (!target->rect.Contains(screenPosition)) continue;
        if (target->clipped && !target->clip.Contains(screenPosition)) continue;
        return UiHit{target->graphic, target->interactable};
    }
    return {};
}

void HitTargets::Begin(uint64_t uiRevision, glm::vec2 screenSize, const std::vector<Canvas*>& canvases) {
    // Stays false until End, so a walk cut short by an exception leaves no standing record.
    _valid = false;
    _uiRevision = uiRevision;
    _hierarchyRevision = HierarchyRevision();
    _screenSize = screenSize;
    _canvases.assign(canvases.begin(), canvases.end());
    _elements.clear();
    _children.clear();
    _layouts.clear();
    _targets.clear();
}

void HitTargets::AddElement(const GameObject& object, const VerticalLayoutGroup* enabledLayout) {
    const std::vector<Transform*>& children = object.transform().children();
    // The start index is taken before the children are appended: with 5 stored and 3 children, the
    // element owns entries 5 to 7.
    _elements.push_back(Element{&object.transform(), static_cast<uint32_t>(_children.size()),
                                static_cast<uint32_t>(children.size())});
    // Inactive children are recorded as well, so that switching one on is noticed.
    for (const Transform* child : children) _children.push_back(Child{child, Walkable(child->gameObject())});
    if (enabledLayout) _layouts.push_back(Layout{enabledLayout, LayoutSettings::Of(*enabledLayout)});
}

void HitTargets::AddTarget(Graphic& graphic, const ScreenRect& rect, const ScreenRect* clip,
                           bool interactable) {
    const Transform& transform = graphic.transform();
    _targets.push_back(Target{&graphic, &transform, transform.worldVersion(), rect,
                              clip ? *clip : ScreenRect{}, clip != nullptr, interactable});
}

void HitTargets::End(uint64_t uiRevision) {
    // If arranging moved the revision from 7 to 9 during the walk, the record will not stand
    // again, though Find can still answer the current query from it.
    _valid = uiRevision == _uiRevision;
}

}  // namespace platform::ui
