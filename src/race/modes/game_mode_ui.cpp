/*
 * Builds the mode canvas and links its buttons and cards to the manager. BuildGameModeUI creates
 * the widgets and fills the references, which must be in place before Awake, since Awake hooks
 * just the buttons it finds. Start then makes the cards from the manager's mode list. Presses
 * travel to GameModeManager through ChangeGameMode and ReturnMainGame, and the manager calls back
 * here to open or close the widgets. A missing widget or manager makes the step concerned do
 * nothing.
 */
#include "race/modes/game_mode_ui.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_factory.h"
#include "race/modes/game_mode_manager.h"
#include "remote/game_mode_remote_keys.h"
#include "remote/publisher_extension.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"

namespace Game {

namespace {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;
using platform::ui::ElementLayout;

ElementLayout At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    return ElementLayout::Pinned(anchor, position, size);
}
// Sets place and size alone and leaves the anchor at ElementLayout's default.
ElementLayout Centred(glm::vec2 position, glm::vec2 size) {
    ElementLayout layout;
    layout.position = position;
    layout.size = size;
    return layout;
}

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

GameModeManager* Manager() {
    return GameModeManager::Instance();
}

// The common card: a white card with the mode's name, its picture caption, a PLAY button and
// a lock overlay.
platform::GameObject& BuildCommonCard(platform::Scene& scene, platform::Transform* parent) {
    platform::Scene::BuildScope scope(scene);
    auto& card = W::Card(*parent, "GameModeCard", Centred({0, 0}, {760, 420}));
    // The component sits on the card's own object, where the GetComponentInChildren call in
    // SpawnGameModes finds it.
    auto& ui = card.gameObject().AddComponent<GameModeUICard>();
    ui.nameTextField.Reset(&W::Label(card.transform(), "Name", At({0.5f, 1}, {0, -60}, {700, 90}), "", 64, Style::kInk));
    // Despite its name this is a text: BuildCard writes the mode's gameModeSprite string into it.
    ui.gameModeImage.Reset(
        &W::Label(card.transform(), "Picture", Centred({0, 30}, {700, 90}), "", 80, Style::kOrange));
    ui.sceneChangeButton.Reset(&W::LipButton(card.transform(), "PlayButton", At({0.5f, 0}, {0, 50}, {420, 130}),
                                             Style::kGreen, Style::kGreenLip, "PLAY"));
    auto& lock = W::Overlay(card.transform(), "Lock");
    ui.lockRoot.Reset(&lock.gameObject());
    ui.unlockTextField.Reset(&W::Label(lock.transform(), "UnlockLevel", Centred({0, 0}, {700, 120}),
                                       GameModeUICard::kUnlockPrefix, 72, glm::vec4(1.0f)));
    // Starts hidden to match _locked being false; opening the panel decides the real state through
    // CheckLock.
    lock.gameObject().SetActive(false);
    return card.gameObject();
}

}  // namespace

// --- card -----------------------------------------------------------------------------

void GameModeUICard::BuildCard(std::shared_ptr<const GameModeData> data) {
    // The first data given stays for the card's life, which also keeps the click from being hooked
    // twice. A null leaves the card unbuilt, and a later call can still build it.
    if (_myData || !data) return;
    _myData = std::move(data);
    // The subscription is held by the card itself, tying the handler, which captures this, to the
    // card's lifetime.
    if (platform::ui::Button* button = sceneChangeButton.get())
        _click = button->OnClick.SubscribeScoped([this] { ChangeScene(); });
    // The mode is recognised by its exact name. For other names _targetLevel stays 0, so a level
    // of 0 or more never locks them.
    if (_myData->gameModeName == "Race") {
        _targetLevel = PublisherExtension::GetRemoteInt(GameModeRemoteKeys::GameModeRaceUnlockLevel,
                                                        _myData->openingLevel);
    }
    // The number follows the prefix without a space, and pre-made cards get it too.
    if (platform::ui::Text* unlock = unlockTextField.get()) unlock->SetText(kUnlockPrefix + std::to_string(_targetLevel));
    // A pre-made card keeps the name and picture that its own template carries.
    if (!_myData->usePreMadeButton) {
        if (platform::ui::Text* name = nameTextField.get()) name->SetText(_myData->gameModeName);
        if (platform::ui::Text* picture = gameModeImage.get()) picture->SetText(_myData->gameModeSprite);
    }
}

void GameModeUICard::CheckLock(int currentLevel) {
    // A permanent lock wins over any level. Otherwise the target level itself is enough: with a
    // target of 5, level 4 locks and level 5 unlocks. A card without data counts as unlocked.
    if (_myData && (_myData->isPermanentlyLocked || currentLevel < _targetLevel)) {
        Lock();
    } else {
        Unlock();
    }
}

// The lock takes effect through the button, which stops being interactable; ChangeScene does not
// look at _locked. Unlock must therefore undo the same three things.
void GameModeUICard::Lock() {
    _locked = true;
    SetShown(lockRoot.get(), true);
    if (platform::ui::Button* button = sceneChangeButton.get()) button->SetInteractable(false);
}

void GameModeUICard::Unlock() {
    _locked = false;
    SetShown(lockRoot.get(), false);
    if (platform::ui::Button* button = sceneChangeButton.get()) button->SetInteractable(true);
}

// An unbuilt card passes null here, which ChangeGameMode ignores, as it does the mode that is
// already current.
void GameModeUICard::ChangeScene() {
    if (GameModeManager* manager = Manager()) manager->ChangeGameMode(_myData);
}

// --- interface ------------------------------------------------------------------------

void GameModeUI::Awake() {
    if (platform::ui::Button* button = gameModesPanelButton.get())
        _panelButton = button->OnClick.SubscribeScoped([this] { OnGameModesPanelButtonPressed(); });
    if (GameModeUIPanel* panel = gameModesPanel.get()) {
        if (platform::ui::Button* back = panel->backButton.get())
            _backButton = back->OnClick.SubscribeScoped([this] { CloseGameModesPanel(); });
    }
    if (platform::ui::Button* button = returnToMainGameButton.get())
        _returnButton = button->OnClick.SubscribeScoped([this] { OnReturnToMainGame(); });
    // Runs after the hooks but does not depend on them: the widgets stay hidden until the manager,
    // or a press on the game-modes button, opens them.
    CloseGameModesPanel();
    CloseReturnToMainGameButton();
    CloseGameModesButton();
}

void GameModeUI::Start() {
    SpawnGameModes();
}

void GameModeUI::SpawnGameModes() {
    GameModeUIPanel* panel = gameModesPanel.get();
    platform::GameObject* rootObject = panel ? panel->gameModeSpawnRoot.get() : nullptr;
    platform::Transform* root = rootObject ? &rootObject->transform() : nullptr;
    if (!activeGameModesData || !root) return;
    int row = 0;
    for (const auto& mode : activeGameModesData->activeGameModeList) {
        // Cards are keyed by mode name, so two list entries with the same name give one card, and
        // a repeated call adds no second card for a name already spawned.
        if (!mode || _spawned.contains(mode->gameModeName)) continue;
        const std::string& name = mode->usePreMadeButton ? mode->gameModeButton : cardPrefab;
        platform::GameObject* card = platform::Templates::Instantiate(name, root);
        GameModeUICard* ui = card ? card->GetComponentInChildren<GameModeUICard>(true) : nullptr;
        // Skipped before the row is counted, so a mode without a usable card template leaves no
        // gap in the column.
        if (!ui) continue;
        // Rows step down by 470, which is the common card's height of 420 plus a gap of 50: row 0
        // lies at 260 and row 1 at -210.
        if (auto* rect = card->GetComponent<platform::ui::RectTransform>())
            rect->SetAnchoredPosition(glm::vec2(0.0f, 260.0f - 470.0f * static_cast<float>(row)));
        ++row;
        ui->BuildCard(mode);
        _spawned.emplace(mode->gameModeName, platform::Ref<GameModeUICard>(ui));
    }
}

// Emptying the map is what lets a later SpawnGameModes build the cards again, since it skips names
// still found there. A card whose object is already gone reads null and needs no Destroy.
void GameModeUI::ClearSpawnedCards() {
    for (auto& [name, card] : _spawned)
        if (GameModeUICard* ui = card.get()) ui->gameObject().scene().Destroy(ui->gameObject());
    _spawned.clear();
}

void GameModeUI::OpenGameModesPanel() {
    // The level is read at opening time because it can have moved on since the cards were built.
    // Without a manager it counts as 0, which locks a card whose target level is above 0.
    const int level = Manager() ? Manager()->CurrentLevelNumber : 0;
    for (auto& [name, card] : _spawned)
        if (GameModeUICard* ui = card.get()) ui->CheckLock(level);
    if (GameModeUIPanel* panel = gameModesPanel.get()) SetShown(panel->gameModesPanelRoot.get(), true);
}

void GameModeUI::CloseGameModesPanel() {
    if (GameModeUIPanel* panel = gameModesPanel.get()) SetShown(panel->gameModesPanelRoot.get(), false);
}

void GameModeUI::OpenGameModesButton() {
    GameModeManager* manager = Manager();
    // The level check sits here, so ShowGameModesButton may be called at any level and the button
    // simply stays as it was below the threshold.
    if (!manager || !manager->CheckGameModeButtonShow()) return;
    if (platform::ui::Button* button = gameModesPanelButton.get()) SetShown(&button->gameObject(), true);
}

void GameModeUI::CloseGameModesButton() {
    if (platform::ui::Button* button = gameModesPanelButton.get()) SetShown(&button->gameObject(), false);
}

void GameModeUI::OpenReturnToMainGameButton() {
    if (platform::ui::Button* button = returnToMainGameButton.get()) SetShown(&button->gameObject(), true);
}

void GameModeUI::CloseReturnToMainGameButton() {
    if (platform::ui::Button* button = returnToMainGameButton.get()) SetShown(&button->gameObject(), false);
}

void GameModeUI::OpenRootCanvas() {
    SetShown(rootCanvas.get(), true);
}

void GameModeUI::CloseRootCanvas() {
    SetShown(rootCanvas.get(), false);
}

void GameModeUI::OnReturnToMainGame() {
    if (GameModeManager* manager = Manager()) manager->ReturnMainGame();
}

// Asks for activity in the hierarchy, so an open panel still reads as closed while the root canvas
// is hidden. The two button queries below work the same way.
bool GameModeUI::PanelOpen() const {
    const GameModeUIPanel* panel = gameModesPanel.get();
    const platform::GameObject* root = panel ? panel->gameModesPanelRoot.get() : nullptr;
    return root && root->activeInHierarchy();
}

bool GameModeUI::GameModesButtonShown() const {
    const platform::ui::Button* button = gameModesPanelButton.get();
    return button && button->gameObject().activeInHierarchy();
}

bool GameModeUI::ReturnButtonShown() const {
    const platform::ui::Button* button = returnToMainGameButton.get();
    return button && button->gameObject().activeInHierarchy();
}

// --- building -------------------------------------------------------------------------

void BuildGameModeUI(GameModeManager& manager) {
    platform::Scene& scene = manager.gameObject().scene();
    // Templates are found by name; the check keeps a second build from registering this name
    // again.
    if (!platform::Templates::Has(kGameModeCardTemplate))
        platform::Templates::Register(kGameModeCardTemplate, BuildCommonCard);
    platform::Scene::BuildScope scope(scene);
    // Parented to the manager, so the canvas is carried along when the manager's object is kept
    // across scene loads.
    auto& canvas = platform::ui::CreateCanvas(scene, "GameModeCanvas", &manager.transform(), 50);
    auto& ui = canvas.gameObject().AddComponent<GameModeUI>();
    ui.rootCanvas.Reset(&canvas.gameObject());
    ui.cardPrefab = kGameModeCardTemplate;
    // Points at the manager's own data instead of a copy, so the manager must outlive this
    // interface; being its child on the scene tree fits that.
    ui.activeGameModesData = &manager.activeGameModesData;

    // The corner buttons' rows: the game modes on the right under the shop (fourth row), the
    // return on the left under the vibration button (third row).
    const float rowStep = Style::kIconButtonSize + 24.0f;
    // Row n lies n - 1 steps below the top row, hence two steps here and three for the fourth. A
    // step is one icon button plus a gap of 24.
    const float thirdRowY = Style::kTopRowY - 2.0f * rowStep;
    const float fourthRowY = Style::kTopRowY - 3.0f * rowStep;
    // The x offset is negative because it is measured inwards from the right edge; the return
    // button uses the left edge and a positive margin.
    ui.gameModesPanelButton.Reset(&W::LipButton(canvas.transform(), "GameModesButton",
                                                At({1, 1}, {-Style::kScreenMargin, fourthRowY}, {380, 130}),
                                                Style::kOrange, Style::kOrangeLip, "MODES"));
    ui.returnToMainGameButton.Reset(&W::LipButton(canvas.transform(), "ReturnToMainGameButton",
                                                  At({0, 1}, {Style::kScreenMargin, thirdRowY}, {380, 130}),
                                                  Style::kBlue, Style::kBlueLip, "\u2190 MAIN"));

    auto& panelRoot = W::Overlay(canvas.transform(), "GameModesPanel");
    // The component shares its object with the overlay it shows and hides, so closing the panel
    // deactivates the component's own object too; GameModeUI keeps the reference and can open it
    // again.
    auto& panel = panelRoot.gameObject().AddComponent<GameModeUIPanel>();
    panel.gameModesPanelRoot.Reset(&panelRoot.gameObject());
    W::Label(panelRoot.transform(), "Title", At({0.5f, 1}, {0, -220}, {900, 130}), "GAME MODES", 96,
             glm::vec4(1.0f));
    // The row offsets set in SpawnGameModes are relative to this element, so moving it shifts the
    // whole column.
    auto& spawnRoot = W::Element(panelRoot.transform(), "Cards", Centred({0, 100}, {800, 1200}));
    panel.gameModeSpawnRoot.Reset(&spawnRoot.gameObject());
    panel.backButton.Reset(&W::LipButton(panelRoot.transform(), "BackButton", At({0.5f, 0}, {0, 220}, {480, 150}),
                                         Style::kOrange, Style::kOrangeLip, "BACK"));
    ui.gameModesPanel.Reset(&panel);
    // Handed over last, when the references are filled, so the manager does not see a half-built
    // interface.
    manager.gameModeUI.Reset(&ui);
}

}  // namespace Game
