/*
 * Builds the level flow's screens in code and stores the pieces that later code drives in the
 * fields of the UI manager or of the component that owns them. BuildLevelScreens is the entry
 * point: it creates one shared canvas, runs a builder per screen, gives settings and the fader
 * canvases of their own, and then switches off the screens that must start hidden. The builders
 * set layout, colours and starting text; button presses are wired elsewhere.
 * BuildLevelEndRewardContainer stands apart: it is registered as a template and runs when the
 * reward panel is created from it.
 */
#include "shell/ui/level_screens.h"

#include "platform/ui/canvas_group.h"
#include "presentation/settings/settings_manager.h"
#include "shell/ui/level_end_reward_container.h"
#include "shell/ui/level_end_reward_manager.h"
#include "shell/ui/level_end_ui_reciver.h"
#include "shell/ui/level_screen_style.h"
#include "shell/ui/level_screen_widgets.h"

namespace Game {

namespace {

namespace Style = LevelScreenStyle;
namespace W = LevelScreenWidgets;
using platform::Transform;
using platform::ui::AddImage;
using platform::ui::ElementLayout;

using W::At;
using W::Centred;
using W::kBottom;
using W::kTop;

// A phone with vibration marks on both sides, in ink.
void BuildVibrationIcon(Transform& button) {
    // Half the phone is 21 wide and the inner marks begin at 36 - 3.5 = 32.5, so a gap of 11.5
    // separates them. The outer marks end at 53.5, inside the 60 that is half the round button.
    AddImage(W::Element(button, "Phone", Centred({0, 0}, {42, 66})), Style::kInk, 10.0f, false);
    // Mirrored pairs: the tall marks stand nearer the phone and the short ones outside, so the
    // vibration seems to fade outwards. Keep both signs of x in step when moving one.
    const struct { float x, height; } marks[] = {{-36, 40}, {-50, 24}, {36, 40}, {50, 24}};
    for (const auto& mark : marks) {
        // The corner value 3.5 is half the mark's width of 7, which makes the ends round.
        AddImage(W::Element(button, "Mark", Centred({mark.x, 0}, {7, mark.height})), Style::kInk, 3.5f,
                 false);
    }
}

// The whole row layout hangs from the top edge: the second row lies at -70 - 120 - 24 = -214, one
// icon button and a gap of 24 below the first. Changing the icon size or the top row moves the
// money and haptic row along with it.
void BuildInGamePanel(BaseUIManager& ui, Transform& canvas) {
    auto& panel = W::Element(canvas, "InGameUI", ElementLayout::Stretch());
    ui.InGameUI.Reset(&panel.gameObject());

    // Row one: settings (outside this panel), the level; row two: haptics, the money.
    const float secondRowY = Style::kTopRowY - Style::kIconButtonSize - 24.0f;
    // Both pills pass false for blocksTouches, so a finger that lands on the level or the money
    // still reaches the game below.
    auto& levelPill =
        W::Card(panel.transform(), "LevelPill", At(kTop, {0, Style::kTopRowY}, {380, 120}), false);
    // The prefix is read from the manager at build time, so it must be set before the screens are
    // built. The "1" is just a starting number.
    ui.levelNumberLabel.Reset(&W::Label(levelPill.transform(), "LevelNumber", ElementLayout::Stretch(),
                                        ui.prefixLevelText + "1", Style::kPillTextSize, Style::kInk));

    auto& money =
        W::Card(panel.transform(), "MoneyPill",
                At({1, 1}, {-Style::kScreenMargin, secondRowY}, {360, Style::kIconButtonSize}), false);
    auto& coin = W::Circle(money.transform(), "Coin", {0, 0.5f}, {64, 0}, 84, Style::kGoldDeep);
    W::Circle(coin.transform(), "CoinFace", {0.5f, 0.5f}, {0, 0}, 62, Style::kGold);
    auto& moneyText = W::Label(money.transform(), "Money", ElementLayout::Stretch(), "0",
                               Style::kPillTextSize, Style::kInk, true, platform::ui::TextAlign::Right);
    // The coin's centre is at 64 and its radius 42, so it ends at 106; the inset of 118 keeps a
    // long amount 12 clear of it. The label was created stretched over the whole pill, and this
    // call narrows it.
    moneyText.GetComponent<platform::ui::RectTransform>()->StretchToParent(118, 32, 0, 0);
    ui.gameScoreLabel.Reset(&moneyText);

    auto& haptic =
        W::IconButton(panel.transform(), "HapticButton",
                      At({0, 1}, {Style::kScreenMargin, secondRowY}, glm::vec2(Style::kIconButtonSize)));
    BuildVibrationIcon(haptic.transform());
    ui.hapticButton.Reset(&haptic);
}

// Parented to the canvas and not to the in-game panel, so hiding InGameUI leaves this button in
// place. Its position fills the free left end of that panel's first row.
void BuildSettingsButton(BaseUIManager& ui, Transform& canvas) {
    auto& button =
        W::IconButton(canvas, "SettingsButton",
                      At({0, 1}, {Style::kScreenMargin, Style::kTopRowY}, glm::vec2(Style::kIconButtonSize)));
    W::Label(button.transform(), "Gear", ElementLayout::Stretch(), "\u2699", 88, Style::kInk, false);
    ui.settingsButton.Reset(&button);
}

// The hint stands where the ball waits on the start screen: the ball's height is a share of
// the view's height (the camera keeps its framing in every portrait shape), so the hint is
// anchored there: an arrow on each side of the ball, the pill just under it and clear of the
// start upgrades along the bottom.
constexpr float kWaitingBallHeightShare = 0.35f;

// All parts hang under one root, so switching tutorialObj on or off moves arrows and pill
// together.
void BuildTutorial(BaseUIManager& ui, Transform& canvas) {
    ElementLayout atBall;
    // Both anchors share one point, so the size stays a fixed 780 x 180 while the position follows
    // the view's height: on a 1920 high view the hint is centred 672 above the bottom.
    atBall.anchorMin = atBall.anchorMax = {0.5f, kWaitingBallHeightShare};
    atBall.size = {780, 180};
    auto& hint = W::Element(canvas, "Tutorial", atBall);
    W::Label(hint.transform(), "LeftArrow", At({0, 0.5f}, {0, 0}, {200, 130}), "\u27F5", 110, Style::kWhite, false);
    W::Label(hint.transform(), "RightArrow", At({1, 0.5f}, {0, 0}, {200, 130}), "\u27F6", 110, Style::kWhite, false);
    auto& pill = W::Element(hint.transform(), "Pill", At(kBottom, {0, -180}, {760, 120}));
    AddImage(pill, Style::kHintBack, 60, false);
    W::Label(pill.transform(), "Text", ElementLayout::Stretch(), "HOLD & SWIPE", 64, Style::kWhite);
    ui.tutorialObj.Reset(&hint.gameObject());
}

// The common base of the win, game-over and settings screens. The field receives the full-screen
// root, dim included, so deactivating it also removes the dim that holds back touches. The caller
// adds its card to the returned root, after the dim.
platform::ui::RectTransform& Screen(Transform& canvas, const char* name,
                                    platform::Ref<platform::GameObject>& field) {
    auto& screen = W::Element(canvas, name, ElementLayout::Stretch());
    W::Overlay(screen.transform(), "Dim");
    field.Reset(&screen.gameObject());
    return screen;
}

void BuildWinPanel(BaseUIManager& ui, Transform& canvas) {
    // The card reaches from 60 + 520 = 580 down to 60 - 520 = -460 around the screen's middle. Its
    // place comes from the style constants because the spin wheel's panel is laid out below it.
    auto& card =
        W::Card(Screen(canvas, "WinPanel", ui.winPanel).transform(), "Card",
                Centred({0, Style::kWinCardCentreY}, {900, Style::kWinCardHeight}));
    W::Label(card.transform(), "Title", At(kTop, {0, -90}, {860, 120}), "LEVEL COMPLETE!", 72,
             Style::kWinGreen);
    auto& coin = W::Circle(card.transform(), "Coin", {0.5f, 0.5f}, {0, 130}, 200, Style::kGoldDeep);
    W::Circle(coin.transform(), "CoinFace", {0.5f, 0.5f}, {0, 0}, 150, Style::kGold);
    W::Label(card.transform(), "Earned", Centred({0, -40}, {800, 60}), "YOU EARNED", Style::kBodyTextSize,
             Style::kMutedInk);
    // The "0" is a starting text; the label is kept in the manager's field so the level's score
    // can be written into it.
    ui.levelScoreLabel.Reset(&W::Label(card.transform(), "LevelScore", Centred({0, -140}, {800, 140}), "0",
                                       Style::kBigNumberSize, Style::kInk));
    ui.nextLevelButton.Reset(&W::LipButton(card.transform(), "NextButton", At(kBottom, {0, 70}, {640, 180}),
                                           Style::kGreen, Style::kGreenLip, "NEXT"));
}

void BuildGameOverPanel(BaseUIManager& ui, Transform& canvas) {
    // Same structure as the win screen, but with its own fixed card size, since no spin wheel has
    // to fit around it.
    auto& card = W::Card(Screen(canvas, "GameOverPanel", ui.gameOverPanel).transform(), "Card",
                         Centred({0, 40}, {900, 860}));
    W::Label(card.transform(), "Title", At(kTop, {0, -100}, {860, 120}), "LEVEL FAILED", Style::kTitleSize,
             Style::kCoral);
    W::Label(card.transform(), "Hint", Centred({0, 50}, {820, 70}), "Give it another go!",
             Style::kBodyTextSize, Style::kMutedInk, false);
    ui.restartButton.Reset(&W::LipButton(card.transform(), "RestartButton", At(kBottom, {0, 80}, {640, 180}),
                                         Style::kOrange, Style::kOrangeLip, "\u21BB TRY AGAIN"));
}

// One row of the settings card: the feature's name on the left, its switch on the right.
void BuildSettingsSwitch(Transform& card, const char* name, const char* caption, float y,
                         platform::Ref<platform::ui::Button>& button, platform::Ref<platform::ui::Text>& text) {
    // The label covers x from -360 to 60 and the pill from 100 to 360, so 40 stays free between
    // them and both fit in the card's half width of 430.
    W::Label(card, std::string(name) + "Label", Centred({-150, y}, {420, 110}), caption, Style::kPillTextSize,
             Style::kInk, true, platform::ui::TextAlign::Left);
    auto& pill = W::Element(card, std::string(name) + "Button", Centred({230, y}, {260, 120}));
    AddImage(pill, Style::kGreen, 60.0f);
    // The two references passed in are fields of the settings manager, filled here directly. The
    // caption starts empty because the switch's state is not known while building.
    text.Reset(&W::Label(pill.transform(), "State", ElementLayout::Stretch(), "", Style::kPillTextSize,
                         Style::kWhite));
    button.Reset(&pill.gameObject().AddComponent<platform::ui::Button>());
}

// Above the store (40) and the game modes (50), below coins, the fader and the ad placeholder.
constexpr int kSettingsCanvasSortingOrder = 60;

void BuildSettingsPanel(BaseUIManager& ui, Transform& canvas) {
    auto& screen = Screen(canvas, "Settings", ui.settings);
    auto& card = W::Card(screen.transform(), "Card", Centred({0, 0}, {860, 1000}));
    W::Label(card.transform(), "Title", At(kTop, {0, -90}, {800, 120}), "SETTINGS", Style::kTitleSize,
             Style::kInk);
    // The manager stays active while the panel is hidden: it owns the panel's switches.
    auto& settings = W::Element(canvas, "SettingsManager", ElementLayout::Stretch()).gameObject()
                         .AddComponent<SettingsManager>();
    // The same object as ui.settings, so the manager and the UI manager show and hide one shared
    // panel.
    settings.panel.Reset(&screen.gameObject());
    // The open colour equals the green the pills are built with; keep the two alike if the palette
    // changes.
    settings.openImg.color = Style::kGreen;
    settings.closeImg.color = Style::kMutedGrey;
    // Rows are 160 apart (200, 40, -120) and the pills 120 high, which leaves 40 between them. A
    // fourth row at -280 would end at -340, while the OK button's top is at about -260, so the
    // card would have to grow.
    BuildSettingsSwitch(card.transform(), "Sound", "SOUND", 200, settings.soundButton, settings.soundButtonText);
    BuildSettingsSwitch(card.transform(), "Music", "MUSIC", 40, settings.musicButton, settings.musicButtonText);
    BuildSettingsSwitch(card.transform(), "Haptic", "VIBRATION", -120, settings.hapticButton,
                        settings.hapticButtonText);
    auto& close = W::IconButton(card.transform(), "CloseButton", At({1, 1}, {-70, -70}, glm::vec2(90)));
    W::Label(close.transform(), "Cross", ElementLayout::Stretch(), "\u2715", 64, Style::kInk, false);
    // The card offers two ways out, the cross and the OK button, and the manager has a separate
    // field for each.
    settings.exitButton.Reset(&close);
    settings.exitButton2.Reset(&W::LipButton(card.transform(), "OkButton", At(kBottom, {0, 70}, {560, 170}),
                                             Style::kGreen, Style::kGreenLip, "OK"));
}

// The win screen while cosmetic rewards remain: over a dim, one card that says the level is
// complete, shows the next item's progress and holds the spin wheel (its own canvas puts the
// wheel in the card's lower part, SpinWheelPlacement), with NEXT below it. Centred, so taller
// views keep it whole.
void BuildEndRewardProgress(UIManager& ui, Transform& canvas) {
    auto& root = W::Element(canvas, "EndRewardProgress", ElementLayout::Stretch());
    W::Overlay(root.transform(), "Dim");
    auto& card = W::Card(root.transform(), "Card", Centred({0, Style::kRewardCardCentreY},
                                                          {980, Style::kRewardCardHeight}));
    W::Label(card.transform(), "Title", At(kTop, {0, -50}, {900, 110}), "LEVEL COMPLETE!", 72, Style::kWinGreen);
    // The block starts 170 below the card's top and is 580 high, so 1190 - 750 = 440 remains under
    // it for the spin wheel's panel, which is 330 high. Enlarging the block eats into that space.
    auto& reward = W::Element(card.transform(), "Reward", At(kTop, {0, -170}, {760, 580}));
    W::Label(reward.transform(), "Title", At(kTop, {0, 0}, {700, 80}), "NEW ITEM", 56, Style::kInk);
    // The display lives inside progressRoot, so showing the root enables it and starts the fill
    // again.
    auto& display = reward.gameObject().AddComponent<LevelEndUIReciver>();
    const glm::vec4 shade{Style::kInk.r, Style::kInk.g, Style::kInk.b, 0.18f};
    display.siluetImage.Reset(&AddImage(
        W::Element(reward.transform(), "Silhouette", At(kTop, {0, -90}, {360, 360})), shade, 32, false));
    // Position and size repeat the silhouette's exactly, so the rising fill covers it without an
    // offset. Change both together.
    auto& cosmetic = AddImage(W::Element(reward.transform(), "Cosmetic", At(kTop, {0, -90}, {360, 360})),
                              Style::kGold, 32, false);
    cosmetic.SetFillMethod(platform::ui::FillMethod::Vertical);
    // Starts empty, matching the "0%" label, until the display component drives both.
    cosmetic.SetFillAmount(0.0f);
    display.cosmeticImage.Reset(&cosmetic);
    display.percentText.Reset(
        &W::Label(reward.transform(), "Percent", At(kBottom, {0, 0}, {600, 120}), "0%", 96, Style::kInk));
    // The card's bottom edge is at 145 - 595 = -450. Going 130 further puts the button's centre at
    // -580 and, with half its height of 90, its top at -490: a gap of 40 under the card.
    const float nextY = Style::kRewardCardCentreY - 0.5f * Style::kRewardCardHeight - 130.0f;
    // A child of the root, since it stands outside the card; it has a field separate from the
    // plain win screen's nextLevelButton.
    ui.rewardNextButton.Reset(&W::LipButton(root.transform(), "NextButton", Centred({0, nextY}, {640, 180}),
                                            Style::kGreen, Style::kGreenLip, "NEXT"));
    ui.progressRoot.Reset(&root.gameObject());
}

void BuildRewardManager(Transform& canvas) {
    // The template registry outlives a single build, so the check keeps a later build from
    // registering the same name again.
    if (!platform::Templates::Has(kLevelEndRewardContainerTemplate)) {
        platform::Templates::Register(kLevelEndRewardContainerTemplate, BuildLevelEndRewardContainer);
    }
    auto& root = W::Element(canvas, "LevelEndRewardManager", ElementLayout::Stretch());
    // Replaces the component's default template name with the one registered above; if the two
    // differed, CreateRewardContainer would find no template and return null.
    root.gameObject().AddComponent<LevelEndRewardManager>().levelEndRewardContainer =
        kLevelEndRewardContainerTemplate;
}

void BuildFader(BaseUIManager& ui, platform::Scene& scene) {
    // Sorting order 1000 puts the fade above the level screens (0) and the settings (60).
    auto& canvas = platform::ui::CreateCanvas(scene, "FaderCanvas", &ui.transform(), 1000);
    auto& rect = W::Element(canvas.transform(), "Fader", ElementLayout::Stretch());
    // The black image covers the full screen, so it starts disabled; otherwise the game would open
    // behind black.
    AddImage(rect, Style::kBlack).SetEnabled(false);
    rect.gameObject().AddComponent<platform::ui::CanvasGroup>();
    rect.gameObject().AddComponent<Fader>();
    ui.faderObject.Reset(&rect.gameObject());
}

}  // namespace

void BuildLevelScreens(BaseUIManager& ui) {
    platform::Scene& scene = ui.gameObject().scene();
    platform::Scene::BuildScope scope(scene);
    auto& canvas = platform::ui::CreateCanvas(scene, "LevelScreensCanvas", &ui.transform(), 0).transform();
    // Null for a manager that is a plain BaseUIManager. The race button and the end-reward display
    // are then left out, because their fields exist on UIManager, and the remaining screens are
    // built as usual.
    auto* game = dynamic_cast<UIManager*>(&ui);

    BuildInGamePanel(ui, canvas);
    BuildSettingsButton(ui, canvas);
    BuildTutorial(ui, canvas);
    if (game) {
        auto& race = W::LipButton(canvas, "RaceReadyButton", At(kBottom, {0, 190}, {660, 190}), Style::kBlue,
                                  Style::kBlueLip, "READY!");
        // Hidden from the start, because the button is meant for race levels and shares the canvas
        // with the normal start screen.
        race.gameObject().SetActive(false);
        game->raceReadyButton.Reset(&race);
        BuildEndRewardProgress(*game, canvas);
        // Must follow BuildEndRewardProgress, which fills progressRoot.
        game->progressRoot->SetActive(false);
    }
    BuildRewardManager(canvas);
    BuildWinPanel(ui, canvas);
    BuildGameOverPanel(ui, canvas);
    // The settings panel has a canvas of its own above every start-screen canvas (the store's
    // and the game modes' buttons), so its dim covers them while it is open.
    BuildSettingsPanel(ui, platform::ui::CreateCanvas(scene, "SettingsCanvas", &ui.transform(),
                                                      kSettingsCanvasSortingOrder).transform());
    // The three fields were filled by the builders above, so these calls have to stay below them.
    // The in-game panel, settings button and tutorial remain active and form the opening view.
    ui.winPanel->SetActive(false);
    ui.gameOverPanel->SetActive(false);
    ui.settings->SetActive(false);
    // A fader already assigned to the manager is kept, so a second one is not stacked over it.
    if (!ui.faderObject) BuildFader(ui, scene);
}

// Produces layout and filled fields only. Sprites, the saved progress and the button wiring come
// from the panel's Initialize, which relies on the references set here.
platform::GameObject& BuildLevelEndRewardContainer(platform::Scene& scene, Transform* parent) {
    auto& root =
        platform::ui::CreateElement(scene, "LevelEndRewardContainer", parent, ElementLayout::Stretch());
    W::Overlay(root.transform(), "Dim");
    auto& card = W::Card(root.transform(), "Card", Centred({0, 0}, {860, 1100}));
    auto& panel = root.gameObject().AddComponent<LevelEndRewardContainer>();
    W::Label(card.transform(), "Title", At(kTop, {0, -80}, {800, 110}), "YOUR REWARD", Style::kTitleSize,
             Style::kInk);
    const glm::vec4 shade{Style::kInk.r, Style::kInk.g, Style::kInk.b, 0.18f};
    panel.shadowImage.Reset(
        &AddImage(W::Element(card.transform(), "Shadow", Centred({0, 150}, {440, 440})), shade, 0, false));
    // Same place and size as the shadow, so the fill rises exactly over it; the fill amount is
    // left for the panel to set.
    auto& fill =
        AddImage(W::Element(card.transform(), "Fill", Centred({0, 150}, {440, 440})), Style::kGold, 0, false);
    fill.SetFillMethod(platform::ui::FillMethod::Vertical);
    panel.fillImage.Reset(&fill);
    // A lone percent sign is how progress 0 reads, because HashDigits returns nothing for 0.
    panel.progressText.Reset(&W::Label(card.transform(), "Progress", Centred({0, -160}, {600, 130}), "%",
                                       Style::kBigNumberSize, Style::kInk));
    auto& rewarded = W::LipButton(card.transform(), "RewardedButton", At(kBottom, {0, 190}, {620, 170}),
                                  Style::kBlue, Style::kBlueLip, "CLAIM");
    panel.rewardedButton.Reset(&rewarded);
    // The sprite swap between rewarded and collect must hit the coloured face, not the lip beneath
    // it, so the face is looked up. FaceOf takes the button's first child, so nothing may be
    // inserted before it.
    panel.rewardedButtonImage.Reset(W::FaceOf(rewarded));
    auto& noThanksRect = W::Element(card.transform(), "NoThanksButton", At(kBottom, {0, 60}, {500, 100}));
    // Alpha 0 leaves just the caption visible while the button still has an image of 500 x 100.
    // Its top lies at 60 + 100 = 160, 30 below the rewarded button at 190.
    panel.noThanksButtonImage.Reset(&AddImage(noThanksRect, glm::vec4(1, 1, 1, 0)));
    W::Label(noThanksRect.transform(), "Caption", ElementLayout::Stretch(), "No thanks", Style::kBodyTextSize,
             Style::kMutedInk, false);
    panel.noThanksButton.Reset(&noThanksRect.gameObject().AddComponent<platform::ui::Button>());
    return root.gameObject();
}

}  // namespace Game
