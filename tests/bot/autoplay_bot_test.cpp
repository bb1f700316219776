// The autoplay bot in the real game scene: what it steers for and away from, that its
// touches take the player's path, and that it works the level screens' buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay_scene.h"
#include "bonus/spin/spin_controller.h"
#include "bot/settings_part.h"
#include "presentation/settings/settings_manager.h"
#include "input/input_manager.h"
#include "platform/input/input_system.h"
#include "platform/ui/rect_transform.h"
#include "player/player_manager.h"
#include "popups/framework/popup_manager.h"
#include "popups/menus/upgrade_popup_menu.h"
#include "popups/menus/upgrade_reminder_popup.h"
#include "popups/offers/claim_popup.h"
#include "popups/offers/special_offer_popup.h"
#include "shell/game/game_manager.h"
#include "shell/score/score_manager.h"
#include "upgrades/framework/upgrade_manager.h"
#include "shell/locator/singleton.h"
#include "shell/state/game_state_handler.h"
#include "shell/ui/ui_manager.h"

namespace {

using autoplay_test::StraightLevel;

// 5400 steps bound the waits that span a whole run; StepUntil returns as soon as its condition
// holds, so the generous figure costs time only when a test fails.
constexpr int kLevelFrames = 60 * 90;

// Totals over every ball followed by CountMoments: a new ball adds to them, so a test that starts
// more than one run has to zero them itself.
struct Moments {
    int collected = 0;
    int eaten = 0;
    int enemyHits = 0;
    int obstacleHits = 0;
};

// StartAttentive loads the levels, CountMoments arms the watcher, and StepWatching then drives the
// frames. Plain StepUntil never runs the watcher, so a test that reads moments has to step through
// StepWatching.
class AutoplayBotTest : public autoplay_test::AutoplayScene {
protected:
    // The bot, attentive: what it steers for is the point of these tests, not its lapses.
    Game::GameManager& StartAttentive(const std::vector<std::string>& levels) {
        Game::GameManager& gm = StartWithLevels(levels);
        // Set after StartWithLevels because the bot exists only from that call on; before it the
        // pointer is null or belongs to an earlier start.
        bot->skill.lapseChance = 0.0f;
        return gm;
    }

    Game::GameState State() const { return Game::GameStateHandler::Instance()->CurrentState(); }

    // Counts the moments of the ball in play from now on (a new ball is followed too).
    void CountMoments() {
        // Forgetting the ball makes the next watched frame subscribe afresh, even if the same ball
        // is still in play.
        _watched = nullptr;
        // The subscription cannot be made here and now: there may be no ball yet, and a restart
        // brings another. So this closure looks the ball up again each time it runs, returns at
        // once while there is none or it is already followed, and otherwise moves the single
        // subscription over to the new one.
        _watch = [this] {
            Game::PlayerManager* player = Game::PlayerManager::Instance();
            if (!player || player == _watched) return;
            _watched = player;
            _moments = player->OnPlayerMoment.SubscribeScoped([this](Game::PlayerMoment moment) {
                switch (moment) {
                    case Game::PlayerMoment::Collected:
                        ++moments.collected;
                        break;
                    case Game::PlayerMoment::EnemyEaten:
                        ++moments.eaten;
                        break;
                    case Game::PlayerMoment::EnemyHit:
                        ++moments.enemyHits;
                        break;
                    case Game::PlayerMoment::ObstacleHit:
                        ++moments.obstacleHits;
                        break;
                    default:
                        break;
                }
            });
        };
    }
    bool StepWatching(const std::function<bool()>& done, int frames) {
        return StepUntil(
            [&] {
                // Runs ahead of the condition and of the frame's step, so a ball that appeared in
                // the last frame is followed before it can move on. The check allows for tests
                // that never called CountMoments.
                if (_watch) _watch();
                return done();
            },
            frames);
    }

    Moments moments;

private:
    std::function<void()> _watch;
    // Used only to tell one ball from another by address; it is never followed, so it may outlast
    // the ball it names.
    Game::PlayerManager* _watched = nullptr;
    // Holds one subscription at a time. Its callback captures the fixture, which is why the
    // fixture owns it.
    platform::ScopedSubscription _moments;
};

// Both objects stand at the same fraction of the road, 0.35 of 220 or 77 units in, on opposite
// sides, so going for one means leaving the other.
TEST_F(AutoplayBotTest, TakesThePickupAndLeavesTheStrongerBall) {
    struct Case {
        const char* name;
        float pickupSide;
    };
    // The second case is the mirror image of the first: a bot that simply favoured one side would
    // pass one of them and fail the other.
    for (const Case& c :
         {Case{"pickup left, stronger ball right", -2.2f}, Case{"stronger ball left, pickup right", 2.2f}}) {
        SCOPED_TRACE(c.name);
        const std::string side = std::to_string(c.pickupSide);
        const std::string otherSide = std::to_string(-c.pickupSide);
        // Templates are registered by name, so each case takes its own, BotPickOrAvoidLeft or
        // BotPickOrAvoidRight, and cannot be served the other's level.
        const std::string name = std::string("BotPickOrAvoid") + (c.pickupSide < 0.0f ? "Left" : "Right");
        RegisterLevel(name,
                      StraightLevel(220.0f, R"({"kind": "collectable", "fraction": 0.35, "side": )" + side +
                                                R"(, "values": {"amount": 4}},
             {"kind": "enemy", "fraction": 0.35, "side": )" +
                                                otherSide + R"(, "values": {"numberLevel": 60}})"));
        StartAttentive({name});
        // The fixture lives through both cases, and CountMoments drops only the followed ball, so
        // the first case's counts would otherwise carry over into the second.
        moments = {};
        CountMoments();
        ASSERT_TRUE(StepWatching([&] { return State() == Game::GameState::InGame; }, 600))
            << "the first touch starts the level";
        Game::PlayerManager* player = Game::PlayerManager::Instance();
        ASSERT_NE(player, nullptr);
        // Read before the ball gets to the pickup; the check after the run compares against it, so
        // the test does not depend on the number a ball starts with.
        const int startLevel = player->NumberLevel();
        // 0.6 lies beyond the 0.35 where both objects stand, so the choice has been made by then,
        // and the checks need not wait for the end of the level.
        ASSERT_TRUE(StepWatching([&] { return player->Percent() > 0.6; }, kLevelFrames));

        EXPECT_EQ(moments.collected, 1);
        EXPECT_EQ(moments.enemyHits, 0) << "the stronger ball was hit";
        // The 4 is the pickup's amount in the level text above; the exact match also shows that
        // nothing else changed the number on the way.
        EXPECT_EQ(player->NumberLevel(), startLevel + 4);
        EXPECT_FALSE(player->IsDead());
    }
}

// The enemy is the only object and stands off the centre line at 2.4, so eating it takes
// deliberate steering. Together with the avoidance test this shows that the bot judges a ball by
// its number, not by its kind.
TEST_F(AutoplayBotTest, EatsABallItIsStrongEnoughFor) {
    RegisterLevel("BotEat", StraightLevel(220.0f, R"({"kind": "enemy", "fraction": 0.3, "side": 2.4,
                                                     "values": {"numberLevel": 2}})"));
    StartAttentive({"BotEat"});
    CountMoments();
    ASSERT_TRUE(StepWatching([&] { return State() == Game::GameState::InGame; }, 600));
    Game::PlayerManager* player = Game::PlayerManager::Instance();
    ASSERT_TRUE(StepWatching([&] { return player->Percent() > 0.6; }, kLevelFrames));
    EXPECT_EQ(moments.eaten, 1);
    EXPECT_EQ(moments.enemyHits, 0);
}

// Listens at two levels at once: finger downs at the input system and start, move and end events
// at the input manager. Steering that set the ball's position directly would leave these counters
// at zero.
TEST_F(AutoplayBotTest, ItsTouchesGoThroughTheInputSystemAndTheInputManager) {
    RegisterLevel("BotTouches",
                  StraightLevel(220.0f, R"({"kind": "collectable", "fraction": 0.3, "side": -2.5,
                                                         "values": {"amount": 2}},
             {"kind": "collectable", "fraction": 0.5, "side": 2.5, "values": {"amount": 2}})"));
    StartAttentive({"BotTouches"});
    auto* input = platform::InputSystem::Current();
    ASSERT_NE(input, nullptr);
    int fingerDowns = 0;
    // Subscribed before any waiting, so the touch that starts the level is counted too. The
    // callbacks write to locals by reference; each counter is declared ahead of its subscription
    // and therefore outlives it.
    auto down = input->OnFingerDown.SubscribeScoped([&](const platform::Finger&) { ++fingerDowns; });
    auto* manager = TavloCore::Singleton::Get<Game::InputManager>();
    ASSERT_NE(manager, nullptr);
    int starts = 0, moves = 0, ends = 0;
    auto start = manager->OnStartTouch.SubscribeScoped(
        [&](platform::Object*, const Game::TouchEventArgs&) { ++starts; });
    auto move = manager->OnPerformingTouch.SubscribeScoped(
        [&](platform::Object*, const Game::TouchEventArgs&) { ++moves; });
    auto end =
        manager->OnEndTouch.SubscribeScoped([&](platform::Object*, const Game::TouchEventArgs&) { ++ends; });

    ASSERT_TRUE(StepUntil([&] { return State() == Game::GameState::InGame; }, 600));
    EXPECT_GE(starts, 1) << "the first touch is a start";
    EXPECT_EQ(bot->levelStarts(), 1);
    Game::PlayerManager* player = Game::PlayerManager::Instance();
    // Starting both at the centre means that each limit can only be passed by a real move to that
    // side.
    float leftmost = 0.0f, rightmost = 0.0f;
    // The condition doubles as a probe: it records the ball's offset on every frame and ends the
    // wait only when the state leaves InGame, so both pickups have been passed.
    ASSERT_TRUE(StepUntil(
        [&] {
            const float offset = player->PlayerController()->CurrentPos().x;
            leftmost = std::min(leftmost, offset);
            rightmost = std::max(rightmost, offset);
            return State() != Game::GameState::InGame;
        },
        kLevelFrames));
    // The finger lifts in response to the end of the run, and its touches arrive in later frames,
    // so a few more steps are needed before the end event can be counted.
    runtime->StepFrames(5);
    // The pickups lie at -2.5 and 2.5; asking for 1.5 leaves a unit of slack, since the ball need
    // not reach a pickup's exact centre.
    EXPECT_LT(leftmost, -1.5f) << "steered to the left pickup";
    EXPECT_GT(rightmost, 1.5f) << "and to the right one";
    EXPECT_GE(fingerDowns, 1);
    EXPECT_GT(moves, 300) << "the finger stays down while the ball rolls";
    EXPECT_GE(ends, 1) << "and lifts when the run is over";
}

// Whether `point` lies on `button`'s screen rectangle.
bool OnButton(glm::vec2 point, const platform::ui::Button* button) {
    // A null button, or one without a rectangle, counts as not hit, so callers can pass buttons
    // that may not exist on the current screen.
    const auto* rect = button ? button->GetComponent<platform::ui::RectTransform>() : nullptr;
    return rect && rect->screenRect().Contains(point);
}

TEST_F(AutoplayBotTest, TapsNextOnTheWinScreen) {
    RegisterLevel(
        "BotWin",
        StraightLevel(120.0f, R"({"kind": "collectable", "fraction": 0.4, "values": {"amount": 3}})"));
    // The same level is listed twice, so there is a next one to load, and the move to it shows as
    // index 1. The bot keeps its usual lapses here, since only the buttons matter.
    Game::GameManager& gm = StartWithLevels({"BotWin", "BotWin"});
    Game::UIManager* ui = gm.UIManager;
    std::vector<glm::vec2> presses;
    // Steering touches are recorded as well as taps. Only the last entry is used: the wait for the
    // click stops as soon as one is counted, which leaves the press behind that click at the back.
    auto down = platform::InputSystem::Current()->OnFingerDown.SubscribeScoped(
        [&](const platform::Finger& finger) { presses.push_back(finger.screenPosition()); });
    int nextClicks = 0;
    auto next = ui->OnNextButtonClicked.SubscribeScoped([&] { ++nextClicks; });

    ASSERT_TRUE(StepUntil([&] { return ui->winPanelVisible() || ui->progressDisplayVisible(); }, kLevelFrames))
        << "the level was not won";
    // Kept only to be compared by address. The next level comes from the same template, so a
    // different object is the sign that it was loaded.
    const Game::LevelMono* won = gm.LevelManager->CurrentLevel();
    ASSERT_TRUE(StepUntil([&] { return nextClicks > 0; }, 600)) << "next was never clicked";
    EXPECT_EQ(nextClicks, 1);
    ASSERT_FALSE(presses.empty());
    // While level-reward cosmetics remain, the progress display's next button stands in for the win panel's;
    // the spin wheel's spin and skip buttons lead on to the next level too.
    const auto* wheel = Game::As<Game::SpinController>(ui->spinController);
    EXPECT_TRUE(OnButton(presses.back(), ui->nextLevelButton.get()) || OnButton(presses.back(), ui->rewardNextButton.get()) ||
                (wheel && (OnButton(presses.back(), wheel->skipButton.get()) ||
                           OnButton(presses.back(), wheel->spinButton.get()))))
        << "tapped on the button itself";
    // One tap, although the finger also went down to play the level: touches for starting and
    // steering are not part of this count.
    EXPECT_EQ(bot->buttonTaps(), 1);

    // The next level loads and the bot starts it with a new first touch.
    ASSERT_TRUE(StepUntil(
        [&] { return gm.LevelManager->CurrentLevel() != won && State() == Game::GameState::Init; }, 600))
        << "no next level";
    ASSERT_TRUE(StepUntil([&] { return State() == Game::GameState::InGame; }, 600));
    // One start for each of the two levels; a repeated start touch within a level would raise it
    // further.
    EXPECT_EQ(bot->levelStarts(), 2);
    EXPECT_EQ(gm.LevelManager->CurrentLevelIndex(), 1);
}

TEST_F(AutoplayBotTest, OpensSwitchesAndClosesTheSettingsPanelByTouch) {
    RegisterLevel("BotSettings", StraightLevel(120.0f, ""));
    Game::GameManager& gm = StartWithLevels({"BotSettings"});
    auto* settingsPanel = TavloCore::Singleton::Get<Game::SettingsManager>();
    ASSERT_NE(settingsPanel, nullptr);
    auto* part = bot->FindPart<Game::SettingsPart>();
    ASSERT_NE(part, nullptr);
    // Asks for exactly one visit before the test begins to wait, which makes the click counts
    // below predictable.
    part->visitsToMake = 1;
    int switchClicks = 0, exits = 0;
    // The three switches share one counter, because only their total is checked.
    auto sound = settingsPanel->OnSoundButtonClicked.SubscribeScoped([&] { ++switchClicks; });
    auto music = settingsPanel->OnMusicButtonClicked.SubscribeScoped([&] { ++switchClicks; });
    auto haptic = settingsPanel->OnHapticButtonClicked.SubscribeScoped([&] { ++switchClicks; });
    auto exit = settingsPanel->OnExitButtonClicked.SubscribeScoped([&] { ++exits; });

    ASSERT_TRUE(StepUntil([&] { return settingsPanel->panelOpen(); }, 600)) << "the bot never opened the panel";
    EXPECT_EQ(State(), Game::GameState::Paused);
    ASSERT_TRUE(StepUntil([&] { return !settingsPanel->panelOpen(); }, 1200)) << "the bot never closed it";
    // Three switches pressed twice each, once over and once back, give 6.
    EXPECT_EQ(switchClicks, 6);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(settingsPanel->SoundDisabled());
    // The two expected values differ because the switches do not begin alike; what is checked is
    // that the double presses brought each back to its own starting value.
    EXPECT_TRUE(settingsPanel->MusicDisabled()) << "every switch as it was";
    EXPECT_EQ(State(), Game::GameState::Init) << "back on the start screen";
    ASSERT_TRUE(StepUntil([&] { return State() == Game::GameState::InGame; }, 600)) << "and the level starts";

    // A panel opened under the bot is closed again.
    gm.UIManager->OpenSettings();
    ASSERT_TRUE(StepUntil([&] { return !settingsPanel->panelOpen(); }, 600));
    // Closing the panel returns to the state it was opened from: Init on the first visit, InGame
    // here.
    EXPECT_EQ(State(), Game::GameState::InGame);
    // Still 1: closing a panel that something else opened does not count as a visit.
    EXPECT_EQ(part->visitsMade(), 1);
}

TEST_F(AutoplayBotTest, TapsRestartOnTheFailScreen) {
    // Rows of far stronger balls across the whole road: the ball cannot get by.
    std::string rows;
    // Five rows of three make 15 enemies. On the 300-unit road the rows stand at 45, 90, 135, 180
    // and 225, so a ball that slips past one still meets the others.
    for (float fraction : {0.15f, 0.3f, 0.45f, 0.6f, 0.75f}) {
        for (float side : {-2.6f, 0.0f, 2.6f}) {
            // The comma goes in front of every entry but the first, since JSON allows none after
            // the last.
            if (!rows.empty()) rows += ",";
            rows += R"({"kind": "enemy", "fraction": )" + std::to_string(fraction) + R"(, "side": )" +
                    std::to_string(side) + R"(, "values": {"numberLevel": 500}})";
        }
    }
    RegisterLevel("BotFail", StraightLevel(300.0f, rows));
    Game::GameManager& gm = StartWithLevels({"BotFail"});
    Game::UIManager* ui = gm.UIManager;
    int restartClicks = 0;
    auto restart = ui->OnRestartButtonClicked.SubscribeScoped([&] { ++restartClicks; });

    ASSERT_TRUE(StepUntil([&] { return ui->failPanelVisible(); }, kLevelFrames)) << "the ball never died";
    ASSERT_TRUE(StepUntil([&] { return restartClicks > 0; }, 600)) << "restart was never clicked";
    // Read right after the wait ends, while the finger is still where it tapped; further steps
    // could move it on.
    EXPECT_TRUE(
        OnButton(platform::InputSystem::Current()->FindFinger(0)->screenPosition(), ui->restartButton.get()));
    // Taken after the click, so the wait below counts on the failed level being replaced in a
    // later frame than the click itself.
    const Game::LevelMono* failed = gm.LevelManager->CurrentLevel();
    ASSERT_TRUE(StepUntil(
        [&] { return gm.LevelManager->CurrentLevel() != failed && State() == Game::GameState::Init; }, 600))
        << "no restart";
    ASSERT_TRUE(StepUntil([&] { return State() == Game::GameState::InGame; }, 600))
        << "the bot starts the level again";
    // Still 0: a restart repeats the level instead of moving along the list.
    EXPECT_EQ(gm.LevelManager->CurrentLevelIndex(), 0);
    EXPECT_EQ(bot->levelStarts(), 2);
}

}  // namespace

// The popups of the upgrade framework (menus, reminder, lesson, claim, an upgrade offer),
// opened over a level's start: the bot reads each as a player does, buys what it can pay once
// per showing and closes it by touch; nothing is left open and the level still starts.
TEST_F(AutoplayBotTest, WorksAndClosesEveryUpgradePopupByTouch) {
    RegisterLevel("BotPopups", StraightLevel(120.0f, ""));
    Game::GameManager& gm = StartWithLevels({"BotPopups"});
    // The popups are to open over the start screen, so the level must be waiting there, not yet
    // running.
    ASSERT_TRUE(StepUntil([&] { return State() == Game::GameState::Init; }, 600));
    Game::UpgradeSettings settings;
    settings.upgradeKeyName = settings.upgradeText = "Magnet";
    settings.startCost = 40.0f;
    // Replaces the whole list, so Magnet is the only thing the menus can sell and each coin spent
    // can be accounted for. CloneData has to follow, because the lookup below asks for a clone.
    gm.UpgradeManager->allUpgradesList = {std::make_shared<Game::UpgradeBase>(settings)};
    gm.UpgradeManager->CloneData();
    Game::ScoreManager* score = TavloCore::Singleton::Get<Game::ScoreManager>();
    score->SetScore(1000);
    Game::PopupManager* popups = Game::PopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    Game::UpgradeBase* magnet = gm.UpgradeManager->GetUpgradeClone("Magnet");
    // Opened one at a time in this order. The order matters to the sum at the end, as each
    // purchase raises the price of the next.
    const std::vector<std::pair<const char*, std::function<Game::PopupBase*()>>> openers = {
        {"tabs", [&]() -> Game::PopupBase* { return popups->OpenUpgradePopupTabs(); }},
        {"single", [&]() -> Game::PopupBase* { return popups->OpenUpgradePopupSingle(); }},
        {"reminder", [&]() -> Game::PopupBase* { return popups->OpenUpgradeReminder({magnet}); }},
        {"lesson", [&]() -> Game::PopupBase* { return popups->OpenLessonPopup(); }},
        {"claim", [&]() -> Game::PopupBase* { return popups->OpenClaimPopup(); }},
        {"upgrade offer", [&]() -> Game::PopupBase* { return popups->OpenUpgradeOffer(magnet); }},
    };
    for (const auto& [name, open] : openers) {
        SCOPED_TRACE(name);
        ASSERT_NE(open(), nullptr);
        // An expectation, not an assertion, so one popup left open does not keep the others from
        // being tried.
        EXPECT_TRUE(StepUntil([&] { return popups->OpenPopups().empty(); }, 900)) << "left open";
    }
    // Read before the wait for the run, so money earned in the level cannot blur the sum.
    const int money = score->GameScore();
    // The price climbs by one with each level bought, 40, 41, 42, so 1000 must end at 877. A
    // second purchase in one showing, or a paid upgrade offer, would leave less.
    EXPECT_EQ(money, 1000 - 40 - 41 - 42) << "the tabbed menu, the single menu and the reminder each sold one level";
    // A lower bound, because the offer can add a level without touching the money.
    EXPECT_GE(magnet->CurrentUpgradeLevel(), 3) << "three bought (and the offer's view when one is ready)";
    EXPECT_TRUE(StepUntil([&] { return State() == Game::GameState::InGame; }, 600)) << "the level starts after them";
}
