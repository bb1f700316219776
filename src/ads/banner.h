#pragma once
// Banner: reserves the banner area on the game's screens. Put it on the object that holds the
// screens canvas (the UI manager's); at Start it finds the child canvas named `canvasName`,
// moves that canvas's elements into one "SafeArea" element that fills the screen, and from
// then on keeps the safe area's bottom edge above the network's banner strip (its height in
// reference units), so no button sits under the banner.
// With the remote switch "mt_enable_banner_canvas" off the component switches itself off and
// the screens keep the whole screen. It marks itself initialised once the advertisements are
// (at once when they already are, or with no ads manager).

#include <string>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace Game {

class Banner : public platform::Component {
public:
    std::string canvasName = "LevelScreensCanvas";
    // The element the canvas's elements move into (the bot's screen reader looks through it).
    static constexpr const char* kSafeAreaName = "SafeArea";

    void Start() override;
    void LateUpdate() override;

    // Called once the advertisements are initialised; no further effect.
    void ActivateBanner() { _isInit = true; }
    bool isInit() const { return _isInit; }
    // The safe area element, once made.
    platform::ui::RectTransform* root() const { return _root.get(); }

    static bool Android() { return true; }
    static bool iOS() { return false; }

private:
    void WrapCanvas();

    platform::Ref<platform::ui::RectTransform> _root;
    float _appliedInset = 0.0f;
    bool _isInit = false;
    platform::ScopedSubscription _initLink;
};

}  // namespace Game
