#include "presentation/loading/loading_screen_animation.h"

#include "platform/time/time.h"

namespace Game {

void LoadingScreenAnimation::Start() {
    if (!stringPatternList.empty()) texts = stringPatternList;
}

void LoadingScreenAnimation::Update() {
    if (texts.empty()) return;
    _timer += platform::Time::deltaTime();
    if (_timer < kStepSeconds) return;
    _timer = 0.0f;
    // A list of one text shows that text (the first step would otherwise be past its end).
    _textIndex %= texts.size();
    if (platform::ui::Text* label = loadingText.get()) label->SetText(texts[_textIndex]);
    _textIndex = (_textIndex + 1) % texts.size();
}

}  // namespace Game
