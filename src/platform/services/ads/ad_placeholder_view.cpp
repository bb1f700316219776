/*
 * Builds and drives one canvas with two panels, a countdown card and a banner strip. ShowCard and
 * ShowBanner first go through EnsureBuilt, which creates the whole canvas or reuses it, then fill
 * in and activate their panel; the Hide calls only deactivate what exists. The view keeps no
 * advertisement state of its own: its owner passes in texts and seconds anew, and clicks go back
 * through the two callbacks.
 */
#include "platform/services/ads/ad_placeholder_view.h"

#include <cmath>
#include <utility>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_factory.h"

namespace platform {

namespace {
// Above the game's screens and its fader.
constexpr int kSortingOrder = 5000;
const glm::vec4 kDim{0.05f, 0.05f, 0.08f, 0.92f};
const glm::vec4 kCard{0.97f, 0.97f, 0.99f, 1.0f};
const glm::vec4 kInk{0.12f, 0.12f, 0.16f, 1.0f};
const glm::vec4 kMuted{0.45f, 0.45f, 0.52f, 1.0f};
const glm::vec4 kClose{0.86f, 0.26f, 0.3f, 1.0f};
const glm::vec4 kBannerColour{0.16f, 0.18f, 0.24f, 1.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

using ui::ElementLayout;

ui::RectTransform& Element(Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return ui::CreateElement(name, parent, ElementLayout::Pinned(anchor, position, size));
}
}  // namespace

AdPlaceholderView::AdPlaceholderView(std::function<void()> onClose, std::function<void()> onCardClicked)
    : _onClose(std::move(onClose)), _onCardClicked(std::move(onCardClicked)) {}

// The click handlers on the canvas capture `this`, so the canvas goes with the view. Nothing is
// destroyed when it was never built, is already gone, or no scene is current.
AdPlaceholderView::~AdPlaceholderView() {
    GameObject* root = _root.get();
    Scene* scene = Scene::Current();
    if (root && scene) scene->Destroy(*root);
}

// Tests only the root, as the panels and texts are its descendants. False means there is no
// current scene, and callers must then leave the other references alone.
bool AdPlaceholderView::EnsureBuilt() {
    if (_root) return true;
    Scene* scene = Scene::Current();
    if (!scene) return false;
    Scene::BuildScope scope(*scene);
    ui::Canvas& canvas = ui::CreateCanvas(*scene, "AdPlaceholderCanvas", nullptr, kSortingOrder);
    scene->DontDestroyOnLoad(canvas.gameObject());
    _root = &canvas.gameObject();

    ui::RectTransform& card = ui::CreateElement("AdPlaceholder", canvas.transform(), ElementLayout::Stretch());
    ui::AddImage(card, kDim);  // takes every touch while the card shows
    ui::RectTransform& face = Element(card.transform(), "AdCard", {0.5f, 0.5f}, {0, 0}, {860, 1100});
    ui::AddImage(face, kCard, 48);
    face.gameObject().AddComponent<ui::Button>().OnClick.Subscribe([this] {
        if (_onCardClicked) _onCardClicked();
    });
    _title = &ui::AddText(Element(face.transform(), "Title", {0.5f, 1.0f}, {0, -220}, {800, 120}), "", 46, kInk, true);
    _subtitle = &ui::AddText(Element(face.transform(), "Placement", {0.5f, 1.0f}, {0, -340}, {780, 80}), "", 44, kMuted);
    _countdown =
        &ui::AddText(Element(face.transform(), "Countdown", {0.5f, 0.5f}, {0, -120}, {600, 260}), "", 220, kInk, true);
    ui::RectTransform& close = Element(face.transform(), "AdCloseButton", {1.0f, 1.0f}, {-30, -30}, {170, 130});
    ui::AddImage(close, kClose, 65);
    _closeCaption =
        &ui::AddText(ui::CreateElement("Caption", close.transform(), ElementLayout::Stretch()), "X", 44, kWhite, true);
    auto& button = close.gameObject().AddComponent<ui::Button>();
    button.OnClick.Subscribe([this] {
        if (_onClose) _onClose();
    });
    _closeButton = &close.gameObject();
    _card = &card.gameObject();
    // Both panels start hidden, since building for one must not bring up the other.
    _card->SetActive(false);

    ui::RectTransform& banner = ui::CreateElement("AdBanner", canvas.transform(), ElementLayout::Stretch());
    // The anchors span the bottom edge from x 0 to 1, so a size delta of {0, 150} means full width
    // and 150 units of height; the pivot on that edge makes the strip grow upwards.
    banner.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    banner.SetPivot({0.5f, 0.0f});
    banner.SetAnchoredPosition({0.0f, 0.0f});
    // Not a button: a strip that took touches would stand above every popup of the game.
    ui::AddImage(banner, kBannerColour, 0.0f, false);
    ui::AddText(ui::CreateElement("Caption", banner.transform(), ElementLayout::Stretch()), "Advertisement", 48, kWhite);
    _banner = &banner.gameObject();
    _banner->SetActive(false);
    return true;
}

void AdPlaceholderView::ShowCard(const std::string& title, const std::string& subtitle, float secondsLeft,
                                 const std::string& closeCaption) {
    if (!EnsureBuilt()) return;
    _title->SetText(title);
    _subtitle->SetText(subtitle);
    // Rounding up keeps 1 on the card until the time is over: 4.2 shows 5, 0.3 shows 1, and a
    // negative rest is clamped to 0.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)))));
    _closeCaption->SetText(closeCaption);
    _closeButton->SetActive(!closeCaption.empty());
    _card->SetActive(true);
}

// Does not build: without a canvas there is nothing to hide.
void AdPlaceholderView::HideCard() {
    if (GameObject* card = _card.get()) card->SetActive(false);
}

void AdPlaceholderView::ShowBanner(float height) {
    if (!EnsureBuilt()) return;
    if (auto* rect = _banner->GetComponent<ui::RectTransform>()) rect->SetSizeDelta({0.0f, height});
    _banner->SetActive(true);
}

void AdPlaceholderView::HideBanner() {
    if (GameObject* banner = _banner.get()) banner->SetActive(false);
}

}  // namespace platform
