/*
 * Assembles the multiplier wheel's canvas, panel, zones, pointer and buttons, then hands the parts
 * to a SpinController. The controller and the placement component sit on the canvas rather than
 * the panel, so hiding the panel leaves both running. The controller moves the pointer and fills
 * the claim label, while the placement component picks the panel's height each frame it is shown.
 */
#include "bonus/spin/spin_wheel_view.h"

#include <array>

#include "bonus/spin/spin_controller.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_factory.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"
#include "shell/ui/ui_manager.h"

namespace Game {

namespace {

namespace W = LevelScreenWidgets;
namespace Style = LevelScreenStyle;
using platform::ui::ElementLayout;

constexpr int kSortingOrder = 10;  // above the level screens, below the fader
constexpr float kZoneWidth = 180.0f;
constexpr float kZoneHeight = 96.0f;

// Keeps the panel on the screen it shares, from the screen's middle (so taller views keep the
// layout): just below the win card, or inside the end-reward display's card, under its
// progress, while that display stands in for the win panel.
class SpinWheelPlacement : public platform::Component {
public:
    platform::Ref<platform::ui::RectTransform> panel;
    platform::Ref<UIManager> ui;
    // For a panel centred on its position, this puts its top edge 20 units above the win card's
    // lower edge.
    float belowWinCardY = Style::kWinCardCentreY - 0.5f * Style::kWinCardHeight - 0.5f * Style::kSpinPanelHeight + 20.0f;
    // Here the panel's lower edge ends up 60 units above the reward card's lower edge.
    float inRewardCardY = Style::kRewardCardCentreY - 0.5f * Style::kRewardCardHeight + 0.5f * Style::kSpinPanelHeight + 60.0f;

    void LateUpdate() override {
        platform::ui::RectTransform* rect = panel.get();
        const UIManager* screens = ui.get();
        if (!rect || !screens || !rect->gameObject().activeSelf()) return;
        const float y = screens->progressDisplayVisible() ? inRewardCardY : belowWinCardY;
        // Only y is decided here and x is kept; a panel already in place is not written again.
        if (rect->anchoredPosition().y != y) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    }
};

struct Zone {
    const char* label;
    glm::vec4 colour;
};

}  // namespace

SpinController& BuildSpinWheel(UIManager& ui) {
    platform::Scene& scene = ui.gameObject().scene();
    platform::Scene::BuildScope scope(scene);
    auto& canvas = platform::ui::CreateCanvas(scene, "SpinWheel", &ui.transform(), kSortingOrder);
    auto& panel = W::Card(canvas.transform(), "SpinWheelPanel",
                          ElementLayout::Pinned({0.5f, 0.5f}, {0.0f, 0.0f}, {980.0f, Style::kSpinPanelHeight}));
    // These labels are display only: the paid value comes from MultiplierAt, so the order and the
    // equal widths must match its five bands of 0.2.
    const std::array<Zone, 5> zones{{{"x2", Style::kBlue},
                                     {"x3", Style::kGreen},
                                     {"x5", Style::kGold},
                                     {"x3", Style::kGreen},
                                     {"x2", Style::kBlue}}};
    for (size_t i = 0; i < zones.size(); ++i) {
        // Centres the row on the panel: the indices 0 to 4 give -360, -180, 0, 180 and 360. Each
        // zone is 8 units narrower than its step, which leaves the gaps.
        const float x = (static_cast<float>(i) - 2.0f) * kZoneWidth;
        auto& zone = W::Element(panel.transform(), std::string("Zone") + std::to_string(i),
                                ElementLayout::Pinned({0.5f, 1.0f}, {x, -40.0f}, {kZoneWidth - 8.0f, kZoneHeight}));
        platform::ui::AddImage(zone, zones[i].colour, 18.0f, false);
        W::Label(zone.transform(), "Label", ElementLayout::Stretch(), zones[i].label, 52, Style::kWhite);
    }
    auto& pointer = W::Element(panel.transform(), "SpinPointer",
                               ElementLayout::Pinned({0.5f, 1.0f}, {0.0f, -20.0f}, {18.0f, 136.0f}));
    platform::ui::AddImage(pointer, Style::kInk, 9.0f, false);

    // The button's own caption stays empty because the claim label below covers it with the
    // amount, rewritten by UpdateSpin.
    auto& spin = W::LipButton(panel.transform(), "SpinButton", ElementLayout::Pinned({0.0f, 0.0f}, {40, 30}, {520, 150}),
                              Style::kOrange, Style::kOrangeLip, "");
    auto& claim = W::Label(spin.transform(), "Claim", ElementLayout::Stretch(), "0", Style::kButtonTextSize, Style::kWhite);
    auto& skipRect =
        W::Element(panel.transform(), "SkipButton", ElementLayout::Pinned({1.0f, 0.0f}, {-40, 50}, {340, 110}));
    platform::ui::AddImage(skipRect, glm::vec4(1, 1, 1, 0));
    W::Label(skipRect.transform(), "Caption", ElementLayout::Stretch(), "No thanks", Style::kBodyTextSize,
             Style::kMutedInk, false);
    auto& skip = skipRect.gameObject().AddComponent<platform::ui::Button>();

    auto& controller = canvas.gameObject().AddComponent<SpinController>();
    // Awake reads the two buttons and the UI manager once to subscribe, so these references must
    // be set before it runs.
    controller.root.Reset(&panel.gameObject());
    controller.rotateRoot.Reset(&pointer);
    controller.spinButton.Reset(&spin);
    controller.skipButton.Reset(&skip);
    controller.claimTextField.Reset(&claim);
    controller.ui.Reset(&ui);
    // Two and a half zones each way is 450 units, so the full travel of 900 gives each 0.2 of
    // phase exactly one 180-unit zone. A phase of 0.25 puts the pointer at -225, inside the left
    // x3 zone.
    controller.pointerTravel = 2.5f * kZoneWidth;
    auto& placement = canvas.gameObject().AddComponent<SpinWheelPlacement>();
    placement.panel.Reset(&panel);
    placement.ui.Reset(&ui);
    panel.gameObject().SetActive(false);
    ui.spinController.Reset(&controller);
    return controller;
}

}  // namespace Game
