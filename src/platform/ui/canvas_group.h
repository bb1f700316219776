#pragma once
// CanvasGroup: settings for an element and everything under it. Alphas multiply down the
// tree; interactable and blocksRaycasts are and-ed down the tree:
//   alpha           0..1, multiplies the colour alpha of every graphic inside
//   interactable    false: buttons inside do not press or click (they still block touches)
//   blocksRaycasts  false: graphics inside are not hit at all; touches pass to what is
//                   below (and to the game)
// A disabled CanvasGroup component has no effect.

#include <algorithm>

#include "platform/scene/component.h"
#include "platform/ui/ui_revision.h"

namespace platform::ui {

class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { AssignNotingChange(_interactable, interactable); }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { AssignNotingChange(_blocksRaycasts, blocks); }

    void OnEnable() override { NoteUiChanged(); }
    void OnDisable() override { NoteUiChanged(); }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace platform::ui
