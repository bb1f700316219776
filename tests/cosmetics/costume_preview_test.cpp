// The costume preview gate on the track: open only on the level that gives the reward.

#include <gtest/gtest.h>

#include "cosmetics/manager/cosmetic_manager.h"
#include "cosmetics/save/cosmetic_local_disk_save_manager.h"
#include "cosmetics/track/costume_preview_trigger.h"
#include "shell/game/game_test_fixture.h"
#include "shell/level/level.h"
#include "shell/save/local_disk_save_manager.h"

namespace {

class CostumePreviewTest : public testing_support::GameSceneTest {
protected:
    // Starts at the third authored level, whose gate previews the level-3 reward.
    Game::CostumePreviewTrigger* StartAtLevelThree() {
        Game::ActiveSaveData record;
        // Both values count from zero, so 2 means the third level.
        record.levelNumber = 2;
        record.levelIndex = 2;
        // Saved before StartGame, because the game picks its level from the record on disk when it
        // starts.
        EXPECT_TRUE(Game::LocalDiskSaveManager().Save(record));
        StartGame();
        // Gives the level time to load and set up its gate. The lookup returns null if the scene
        // has no gate, so callers assert on the result first.
        runtime->StepFrames(90);
        return runtime->scene().FindFirst<Game::CostumePreviewTrigger>();
    }
    // Returns the first active child under CostumeRoot, or null if none is active. It tells what
    // is worn on screen, which a preview can make differ from the saved costume.
    platform::GameObject* Worn() const {
        for (auto* object : {runtime->scene().FindByName("CostumeRoot")})
            if (object)
                for (platform::Transform* child : object->transform().children())
                    if (child->gameObject().activeSelf()) return &child->gameObject();
        return nullptr;
    }
};

TEST_F(CostumePreviewTest, TheRewardLevelsGateLetsTheBallTryTheCostumeWithoutSavingIt) {
    Game::CostumePreviewTrigger* gate = StartAtLevelThree();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->CanTrigger());
    EXPECT_TRUE(gate->root->activeSelf());
    ASSERT_TRUE(gate->Cosmetic());
    EXPECT_EQ(gate->Cosmetic()->cosmeticName, "Emerald");
    EXPECT_EQ(gate->PreviewObject(), nullptr) << "not tried on yet";
    auto* level = runtime->scene().FindFirst<Game::Level>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->CurrentCostumePreviewTrigger(), gate);

    // One trigger uses the gate up: it is marked as triggered, can't trigger again and hides its
    // root, while PreviewObject goes from null to the tried costume.
    gate->Trigger();
    runtime->StepFrames(2);
    EXPECT_TRUE(gate->IsTriggered());
    EXPECT_FALSE(gate->CanTrigger());
    EXPECT_FALSE(gate->root->activeSelf());
    EXPECT_NE(gate->PreviewObject(), nullptr) << "the level offers this costume at the win";
    ASSERT_NE(Worn(), nullptr);
    EXPECT_EQ(Worn()->name(), "Cosmetic/Emerald");
    // Read from disk through a fresh manager, so a save made by the preview would show here as
    // Emerald.
    const auto saved = Game::CosmeticLocalDiskSaveManager().Load().record;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CurrentCostume, "Classic") << "trying on saves nothing";
}

TEST_F(CostumePreviewTest, AGateOnALevelThatGivesNoRewardStaysHiddenAndShut) {
    Game::CosmeticSaveData cosmetics;
    cosmetics.CostumeList = {"Emerald,0,1,1/"};  // this level's reward is already won
    // Must be on disk before the level starts, since the gate is already expected to be hidden
    // once the level is up.
    ASSERT_TRUE(Game::CosmeticLocalDiskSaveManager().Save(cosmetics));
    Game::CostumePreviewTrigger* gate = StartAtLevelThree();
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->CanTrigger());
    EXPECT_FALSE(gate->root->activeSelf());
    // Called directly on a shut gate: Trigger itself has to refuse, leaving the flag unset and the
    // worn costume as Classic.
    gate->Trigger();
    EXPECT_FALSE(gate->IsTriggered());
    ASSERT_NE(Worn(), nullptr);
    EXPECT_EQ(Worn()->name(), "Cosmetic/Classic");
}

}  // namespace
