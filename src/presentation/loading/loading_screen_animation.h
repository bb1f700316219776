#pragma once
// LoadingScreenAnimation: cycles the loading label through its texts ("Loading",
// "Loading.", "Loading..", "Loading..."), one step every 0.3 s of game time starting with
// the second text; a long frame advances one step only. An authored stringPatternList
// replaces the texts when the scene starts.

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace Game {

class LoadingScreenAnimation : public platform::Component {
public:
    static constexpr float kStepSeconds = 0.3f;

    platform::Ref<platform::ui::Text> loadingText;
    std::vector<std::string> stringPatternList;
    std::vector<std::string> texts{"Loading", "Loading.", "Loading..", "Loading..."};

    void Start() override;
    void Update() override;

private:
    float _timer = 0.0f;
    size_t _textIndex = 1;
};

}  // namespace Game
