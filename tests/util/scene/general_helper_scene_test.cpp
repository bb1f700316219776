/*
 * Checks that the skybox and fog colour helpers write to the current render settings.
 */
#include "util/scene/general_helper_scene.h"

#include <gtest/gtest.h>

#include "platform/render/render_settings.h"

TEST(GeneralHelperScene, SkyboxIgnoresNullAndFogColourApplies) {
    auto& settings = platform::RenderSettings::Current();
    auto sky = std::make_shared<platform::Material>();
    sky->name = "dusk";
    Game::GeneralHelper::ChangeSkybox(sky);
    // A null skybox is ignored, so the "dusk" material set just before stays.
    Game::GeneralHelper::ChangeSkybox(nullptr);
    ASSERT_TRUE(settings.skybox);
    EXPECT_EQ(settings.skybox->name, "dusk");
    Game::GeneralHelper::ChangeFogColor({0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_FLOAT_EQ(settings.fogColor.g, 0.2f);
}
