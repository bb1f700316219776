#pragma once
// LevelEndUIReciver: the end-reward progress display of the win screen (under the UI
// manager's progressRoot). Each time it is enabled it shows the cosmetic being worked
// towards: its silhouette, and the cosmetic itself filling up from 0 to the current
// progress over 0.75 s (linear), the percent label following as the whole percent
// ("75%" for 0.756). Without a cosmetic it shows nothing new. Disabling it stops the fill.
// Without a TweenSystem in the runtime the display jumps to the end state.

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

class LevelEndUIReciver : public platform::Component {
public:
    static constexpr float kFillSeconds = 0.75f;

    platform::Ref<platform::ui::Image> siluetImage;
    platform::Ref<platform::ui::Image> cosmeticImage;
    platform::Ref<platform::ui::Text> percentText;

    void OnEnable() override;
    void OnDisable() override;

    bool filling() const { return _fillTween.IsActive(); }

private:
    void ShowProgress(float progress);
    platform::Tween _fillTween;
};

// "75%" for 0.756: the whole percent, truncated.
std::string TruncatedPercentText(float progress);

}  // namespace Game
