/*
 * Shows a short result card when a wall stops the ball and recolours that wall's pieces. Show
 * builds the card if there is none, rewrites its three texts, restarts the timer and activates it.
 * Update then counts the time shown and hides the card at the time limit or as soon as a level-end
 * panel is visible. Hiding only deactivates the card, so the next Show reuses the same objects;
 * the canvas is destroyed in OnDestroy.
 */
#include "bonus/stage/bonus_result_cue.h"

#include "bonus/walls/bonus_breakable.h"
#include "bonus/walls/bonus_cube.h"
#include "bonus/walls/bonus_wall_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "platform/ui/ui_factory.h"
#include "shell/ui/level_screen_style.h"
#include "shell/locator/singleton.h"
#include "shell/ui/level_screen_widgets.h"
#include "shell/ui/ui_manager.h"

namespace Game {

namespace {
namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;
using LevelScreenWidgets::At;
using platform::ui::ElementLayout;

constexpr int kSortingOrder = -1;  // under the level screens: their dim and cards cover it
constexpr glm::vec4 kStopColour = Style::kCoral;
}  // namespace

std::string BonusResultCue::StoppedText(int wallNumber) {
    return "STOPPED AT WALL " + std::to_string(wallNumber);
}

std::string BonusResultCue::BrokenText(int wallsBroken) {
    // Only exactly one is singular: 1 gives "1 WALL BROKEN", 0 gives "0 WALLS BROKEN".
    return std::to_string(wallsBroken) + (wallsBroken == 1 ? " WALL BROKEN" : " WALLS BROKEN");
}

std::string BonusResultCue::MoneyText(int money) {
    return "+" + std::to_string(money);
}

std::string BonusResultCue::Lines() const {
    std::string lines;
    // Joins the texts that exist from top to bottom, for example "STOPPED AT WALL 6 | 5 WALLS
    // BROKEN | +50". Hiding the card does not clear them, so the last result can still be read
    // afterwards.
    for (const auto* text : {_stopped.get(), _broken.get(), _money.get()}) {
        if (!text) continue;
        if (!lines.empty()) lines += " | ";
        lines += text->text();
    }
    return lines;
}

void BonusResultCue::Build() {
    platform::Scene& scene = gameObject().scene();
    platform::Scene::BuildScope scope(scene);
    auto& canvas = platform::ui::CreateCanvas(scene, "BonusResultCue", nullptr, kSortingOrder);
    _canvas.Reset(&canvas.gameObject());
    auto& card = W::Card(canvas.transform(), "Card", At({0.5f, 1.0f}, {0.0f, -420.0f}, {820.0f, 400.0f}), false);
    // The three labels start empty; Show fills them in the same call that builds them.
    _stopped.Reset(&W::Label(card.transform(), "Stopped", At({0.5f, 1.0f}, {0.0f, -75.0f}, {780.0f, 90.0f}), "",
                             Style::kPillTextSize, kStopColour));
    _broken.Reset(&W::Label(card.transform(), "Broken", At({0.5f, 1.0f}, {0.0f, -165.0f}, {780.0f, 70.0f}), "",
                            Style::kBodyTextSize, Style::kMutedInk));
    auto& coin = W::Circle(card.transform(), "Coin", {0.5f, 0.0f}, {-90.0f, 95.0f}, 90.0f, Style::kGoldDeep);
    W::Circle(coin.transform(), "CoinFace", {0.5f, 0.5f}, {0.0f, 0.0f}, 66.0f, Style::kGold);
    _money.Reset(&W::Label(card.transform(), "Money", At({0.5f, 0.0f}, {110.0f, 50.0f}, {300.0f, 100.0f}), "",
                           Style::kPillTextSize, Style::kInk, true, platform::ui::TextAlign::Left));
    // Show tests this reference to decide whether to build, so it must be set for the card to be
    // reused.
    _card.Reset(&card.gameObject());
}

void BonusResultCue::Show(BonusWallBase* stoppedBy, const BonusStopResult& result) {
    if (!_card) Build();
    if (auto* text = _stopped.get()) text->SetText(StoppedText(result.wallNumber));
    if (auto* text = _broken.get()) text->SetText(BrokenText(result.wallsBroken));
    if (auto* text = _money.get()) text->SetText(MoneyText(result.money));
    if (platform::GameObject* card = _card.get()) card->SetActive(true);
    // Restarted on each Show, so a result that replaces another gets the full display time.
    _shownFor = 0.0f;
    // Without a wall the card still appears; only the recolouring is skipped.
    if (!stoppedBy) return;
    for (const auto& cube : stoppedBy->Cubes()) {
        BonusCubeBase* piece = cube.get();
        // A wall's pieces may be of either type, so both casts are tried. A cast of a null piece
        // gives null, which also passes over pieces that are gone.
        if (auto* breakable = dynamic_cast<BonusBreakable*>(piece)) breakable->SetColor(kStopColour);
        if (auto* block = dynamic_cast<BonusCube*>(piece)) block->SetColor(kStopColour);
    }
}

void BonusResultCue::Hide() {
    if (platform::GameObject* card = _card.get()) card->SetActive(false);
}

bool BonusResultCue::shown() const {
    const platform::GameObject* card = _card.get();
    // Also false before the first Show, when there is no card yet.
    return card && card->activeSelf();
}

void BonusResultCue::OnDestroy() {
    // There is no canvas if Show never ran, and one already being destroyed is left alone.
    if (platform::GameObject* canvas = _canvas.get(); canvas && !canvas->destroyPending()) {
        gameObject().scene().Destroy(*canvas);
    }
}

void BonusResultCue::Update() {
    if (!shown()) return;
    _shownFor += platform::Time::deltaTime();
    const UIManager* ui = TavloCore::Singleton::Get<UIManager>();
    // Without a UI manager only the time limit hides the card.
    const bool levelEndShown = ui && (ui->winPanelVisible() || ui->failPanelVisible() || ui->progressDisplayVisible());
    if (_shownFor >= kShowSeconds || levelEndShown) Hide();
}

}  // namespace Game
