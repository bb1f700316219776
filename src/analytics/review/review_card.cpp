/*
 * Shows a star-rating card as a review flow. A request is granted at once, the launch builds the
 * interface on first use and shows it, and each button ends in Close(), which hides the card, logs
 * the choice and reports the end. One completion callback is held at a time and is moved out of
 * its field before it runs, so a second Close() cannot run it again.
 */
#include "analytics/review/review_card.h"

#include <string>
#include <utility>

#include "platform/scene/scene.h"
#include "platform/services/analytics/analytics_log.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_factory.h"

namespace Game {
namespace {
// Above the level screens and popups, below the advertisements' placeholder (5000).
constexpr int kSortingOrder = 4500;
const glm::vec4 kDim{0.05f, 0.05f, 0.08f, 0.78f};
const glm::vec4 kFace{0.98f, 0.97f, 0.94f, 1.0f};
const glm::vec4 kInk{0.13f, 0.13f, 0.18f, 1.0f};
const glm::vec4 kMuted{0.42f, 0.42f, 0.5f, 1.0f};
const glm::vec4 kStar{0.98f, 0.74f, 0.16f, 1.0f};
const glm::vec4 kLater{0.78f, 0.8f, 0.86f, 1.0f};

using platform::ui::ElementLayout;

platform::ui::RectTransform& Pinned(platform::Transform& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                                    glm::vec2 size) {
    return platform::ui::CreateElement(std::move(name), parent, ElementLayout::Pinned(anchor, position, size));
}
}  // namespace

// The button handlers capture this object, so its canvas, which outlives scene loads, has to go
// with it. The canvas may be gone already, or there may be no scene left to destroy it through.
ReviewCard::~ReviewCard() {
    platform::GameObject* root = _root.get();
    platform::Scene* scene = platform::Scene::Current();
    if (root && scene) scene->Destroy(*root);
}

// Grants carry a running number, 1 for the first. The launch ignores it.
void ReviewCard::RequestReviewFlow(std::function<void(std::optional<platform::ReviewInfo>)> done) {
    if (done) done(platform::ReviewInfo{++_flows});
}

void ReviewCard::LaunchReviewFlow(const platform::ReviewInfo&, std::function<void()> done) {
    // With no current scene the card cannot be built, so the flow ends immediately instead of
    // leaving the caller waiting.
    if (!EnsureBuilt()) {
        if (done) done();
        return;
    }
    if (_done) std::exchange(_done, nullptr)();  // a flow still open ends before the new one
    _done = std::move(done);
    _card->SetActive(true);
    if (_onShown) _onShown();
}

bool ReviewCard::showing() const {
    const platform::GameObject* card = _card.get();
    return card && card->activeSelf();
}

bool ReviewCard::EnsureBuilt() {
    // The interface is reused while both objects are alive. If either is gone it is built anew,
    // which needs a current scene.
    if (_root && _card) return true;
    platform::Scene* scene = platform::Scene::Current();
    if (!scene) return false;
    platform::Scene::BuildScope scope(*scene);
    platform::ui::Canvas& canvas = platform::ui::CreateCanvas(*scene, "ReviewCardCanvas", nullptr, kSortingOrder);
    scene->DontDestroyOnLoad(canvas.gameObject());
    _root = &canvas.gameObject();

    auto& card = platform::ui::CreateElement(kCardName, canvas.transform(), ElementLayout::Stretch());
    platform::ui::AddImage(card, kDim);
    auto& face = Pinned(card.transform(), "Face", {0.5f, 0.5f}, {0, 0}, {860, 760});
    platform::ui::AddImage(face, kFace, 48);
    platform::ui::AddText(Pinned(face.transform(), "Title", {0.5f, 1.0f}, {0, -100}, {780, 110}), "Enjoying Bouncefold?",
                          64, kInk, true);
    platform::ui::AddText(Pinned(face.transform(), "Question", {0.5f, 1.0f}, {0, -210}, {780, 80}),
                          "Tap a star to rate it", 42, kMuted);
    // Star 3 sits in the middle: star 1 lands at x = -300 and star 5 at 300. The step of 150
    // leaves 20 units between buttons 130 wide.
    for (int stars = 1; stars <= 5; ++stars) {
        auto& star = Pinned(face.transform(), kStarButtonPrefix + std::to_string(stars), {0.5f, 0.5f},
                            {(stars - 3) * 150.0f, 0.0f}, {130, 130});
        platform::ui::AddImage(star, kStar, 65);
        platform::ui::AddText(platform::ui::CreateElement("Caption", star.transform(), ElementLayout::Stretch()),
                              std::to_string(stars), 56, kInk, true);
        star.gameObject().AddComponent<platform::ui::Button>().OnClick.Subscribe([this, stars] { Close(stars); });
    }
    auto& later = Pinned(face.transform(), kLaterButton, {0.5f, 0.0f}, {0, 120}, {420, 120});
    platform::ui::AddImage(later, kLater, 60);
    platform::ui::AddText(platform::ui::CreateElement("Caption", later.transform(), ElementLayout::Stretch()), "Not now",
                          48, kInk, true);
    later.gameObject().AddComponent<platform::ui::Button>().OnClick.Subscribe([this] { Close(0); });
    _card = &card.gameObject();
    // Built hidden, so showing() stays false until a launch activates the card.
    _card->SetActive(false);
    return true;
}

void ReviewCard::Close(int stars) {
    // Hidden before the callback runs, so code called from there already sees showing() as false.
    if (platform::GameObject* card = _card.get()) card->SetActive(false);
    platform::AnalyticsLog::Current().Record("review_flow", {{"stars", stars}});
    if (auto done = std::exchange(_done, nullptr)) done();
}

}  // namespace Game
