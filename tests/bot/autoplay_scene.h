#pragma once
// The real game scene, for runs of the autoplay bot on the game's levels and on levels
// written in the test.

#include <cstdint>
#include <string>
#include <vector>

#include "levels/level_file.h"
#include "levels/level_templates.h"
#include "bot/autoplay_bot.h"
#include "platform/random/random_source.h"
#include "platform/scene/templates.h"
#include "shell/game/game_test_fixture.h"
#include "shell/level/level.h"
#include "bot/random/bot_random.h"

namespace autoplay_test {

class AutoplayScene : public testing_support::GameSceneTest {
protected:
    static constexpr uint64_t kSeed = 1;

    // Starts the game (from its saved progress) with the bot, the random source seeded.
    Game::GameManager& StartGameWithBot() {
        platform::RandomSource::Default().Seed(kSeed);
        Game::SeedBotRandom(kSeed);
        Game::GameManager& gm = StartGame();
        bot = &Game::AddAutoplayBot(runtime->scene());
        return gm;
    }

    // Registers the level file text `json` as the level template `name`.
    static void RegisterLevel(const std::string& name, const std::string& json) {
        auto data = Game::Content::ParseLevelFile(json, name + ".json", name);
        ASSERT_TRUE(data) << data.error();
        auto shared = std::make_shared<const Game::Content::LevelData>(std::move(data.value()));
        platform::Templates::Register(
            name, [shared](platform::Scene& scene, platform::Transform* parent) -> platform::GameObject& {
                return Game::Content::BuildLevel(scene, parent, *shared);
            });
    }

    // Starts the game on `levels` (the authored list) from the first of them, with the bot.
    Game::GameManager& StartWithLevels(const std::vector<std::string>& levels) {
        Game::GameManager& gm = StartGameWithBot();
        gm.LevelManager->levelList = levels;
        gm.LevelManager->LoadLevel(0);
        return gm;
    }

    // Steps until `done` holds or `frames` frames have passed; true when it held.
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            runtime->Step();
            if (!runtime->scene().fatalError().empty()) {
                ADD_FAILURE() << runtime->scene().fatalError();
                return false;
            }
        }
        return done();
    }

    Game::AutoplayBot* bot = nullptr;
};

// A straight main road of `length` units, 8 wide, with `objects` (the JSON array's items).
std::string StraightLevel(float length, const std::string& objects);

}  // namespace autoplay_test
