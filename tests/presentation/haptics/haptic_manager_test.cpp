/*
 * Checks the gate that limits how often haptics play, the switch that turns them off, and the
 * mapping from effect types to presets. The manager is reached through the singleton registry,
 * which outlives a single test, so the fixture empties it before and after each one. Results are
 * read from the manager's count and its last preset.
 */
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "presentation/effects/play_fx.h"
#include "presentation/haptics/haptic_manager.h"
#include "shell/locator/singleton.h"

namespace {

using platform::HapticPreset;

class HapticManagerTest : public ::testing::Test {
protected:
    HapticManagerTest() {
        TavloCore::Singleton::RemoveAll();
        runtime.scene().CreateGameObject("HapticManager").AddComponent<Game::HapticManager>();
        haptics = TavloCore::Singleton::Get<Game::HapticManager>();
    }
    // Runs before the members are destroyed, so the registry is emptied while the runtime that
    // owns the manager still exists.
    ~HapticManagerTest() override { TavloCore::Singleton::RemoveAll(); }
    void StepSeconds(double seconds) {
        // The small tolerance in the loop keeps rounding in the summed frame times from adding an
        // extra frame.
        const double until = runtime.clock().time() + seconds;
        while (runtime.clock().time() + 1e-6 < until) runtime.Step();
    }

    platform::Runtime runtime;
    Game::HapticManager* haptics = nullptr;
};

TEST_F(HapticManagerTest, GateDropsARequestInsideHalfASecondAndPassesOneAfter) {
    haptics->GiveSuccessHaptic();
    EXPECT_EQ(haptics->givenCount(), 1);
    StepSeconds(0.3);
    haptics->GiveFailureHaptic();
    EXPECT_EQ(haptics->givenCount(), 1) << "0.3 s after: dropped";
    EXPECT_EQ(haptics->lastGiven(), HapticPreset::Success);
    // Only 0.3 s after the dropped request but 0.6 s after the played one: a dropped request must
    // not restart the half second.
    StepSeconds(0.3);
    haptics->GiveFailureHaptic();
    EXPECT_EQ(haptics->givenCount(), 2) << "0.6 s after the first: played, not the dropped one queued";
    EXPECT_EQ(haptics->lastGiven(), HapticPreset::Failure);
    StepSeconds(2.0);
    EXPECT_EQ(haptics->givenCount(), 2);
}

TEST_F(HapticManagerTest, SwitchedOffNothingPlaysAndTheGateStaysOpen) {
    haptics->IsDisable = true;
    haptics->GiveHeavyImpactHaptic();
    EXPECT_EQ(haptics->givenCount(), 0);
    haptics->IsDisable = false;
    haptics->GiveHeavyImpactHaptic();
    EXPECT_EQ(haptics->givenCount(), 1) << "the refused request did not close the gate";
}

TEST_F(HapticManagerTest, PlayFxPlaysThePresetOfTheSameNameAndSoftImpactForAnyOther) {
    using H = Game::PlayFx::HapticType;
    const struct {
        H type;
        HapticPreset preset;
    } cases[] = {
        {H::Selection, HapticPreset::Selection},       {H::Success, HapticPreset::Success},
        {H::Warning, HapticPreset::Warning},           {H::Failure, HapticPreset::Failure},
        {H::LightImpact, HapticPreset::LightImpact},   {H::MediumImpact, HapticPreset::MediumImpact},
        {H::HeavyImpact, HapticPreset::HeavyImpact},   {H::RigidImpact, HapticPreset::RigidImpact},
        {H::SoftImpact, HapticPreset::SoftImpact},     {H::None, HapticPreset::SoftImpact},
        {static_cast<H>(42), HapticPreset::SoftImpact},
    };
    for (const auto& c : cases) {
        // No game time passes between the cases, so the gate is reopened by hand; otherwise the
        // second request would be dropped.
        haptics->SetCanGiveTrue();
        Game::PlayFx::PlayHaptic(c.type);
        EXPECT_EQ(haptics->lastGiven(), c.preset) << static_cast<int>(c.type);
    }
    // One for each row. The last three rows expect the same preset, so lastGiven alone could not
    // tell whether the later ones played.
    EXPECT_EQ(haptics->givenCount(), 11);
}

}  // namespace
