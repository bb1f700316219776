/*
 * Pins down that the typed remote getters settle a key's answer at its first read, whether it came
 * from configured text or from the caller's default. The tests change the override or the default
 * between two reads of one key and expect the first answer again, so the order of the statements
 * is the point of each test. The fixture gives every test a blank configuration and empty caches,
 * which lets the same key appear in several tests.
 */
#include "remote/publisher_extension.h"

#include <gtest/gtest.h>

#include "remote/generic_remote_keys.h"
#include "remote/remote.h"
#include "remote/remote_keys.h"
#include "remote_test_fixture.h"

namespace Game {
namespace {

using PublisherExtensionTest = RemoteReadTest;

TEST_F(PublisherExtensionTest, FirstReadFixesTheValueForLaterDefaults) {
    // No override is set, so the default true is what gets cached, and the default false of the
    // next read is ignored.
    EXPECT_TRUE(PublisherExtension::GetRemoteBool(RemoteKeys::EnableFog, true));
    EXPECT_TRUE(PublisherExtension::GetRemoteBool(RemoteKeys::EnableFog, false));
}

TEST_F(PublisherExtensionTest, LaterConfigurationChangesDoNotReachCachedKeys) {
    _config.SetOverride("v0_bonus_start_max_wall_count", "20");
    EXPECT_EQ(PublisherExtension::GetRemoteInt(RemoteKeys::BonusStartMaxWallCount, 15), 20);
    _config.SetOverride("v0_bonus_start_max_wall_count", "30");
    EXPECT_EQ(PublisherExtension::GetRemoteInt(RemoteKeys::BonusStartMaxWallCount, 15), 20);

    _config.SetOverride("name", "first");
    EXPECT_EQ(PublisherExtension::GetRemoteString("name", ""), "first");
    _config.SetOverride("name", "second");
    EXPECT_EQ(PublisherExtension::GetRemoteString("name", "other"), "first");
}

TEST_F(PublisherExtensionTest, EachTypeHasItsOwnCache) {
    _config.SetOverride("shared", "2");
    EXPECT_EQ(PublisherExtension::GetRemoteInt("shared", 0), 2);
    // The int cache already holds 2, yet the float and string reads below see the new text because
    // neither type has read this key before.
    _config.SetOverride("shared", "2.5");
    EXPECT_FLOAT_EQ(PublisherExtension::GetRemoteFloat("shared", 0.0f), 2.5f);
    EXPECT_EQ(PublisherExtension::GetRemoteString("shared", ""), "2.5");
    // 9000000000 does not fit in 32 bits. The long read parses it afresh, while the int read still
    // answers its cached 2.
    _config.SetOverride("shared", "9000000000");
    EXPECT_EQ(PublisherExtension::GetRemoteLong("shared", 0), 9000000000LL);
    EXPECT_EQ(PublisherExtension::GetRemoteInt("shared", 0), 2);
}

TEST_F(PublisherExtensionTest, UnparsableTextFallsBackToTheFirstDefaultWhichIsThenKept) {
    _config.SetOverride("v0_bonus_money_per_wall_amount", "ten");
    _config.SetOverride("v0_enable_fog", "yes");
    EXPECT_EQ(PublisherExtension::GetRemoteInt(RemoteKeys::BonusMoneyPerWallAmount, 10), 10);
    EXPECT_TRUE(PublisherExtension::GetRemoteBool(RemoteKeys::EnableFog, true));
    // The text is now a valid number, but the default 10 was cached when "ten" failed to parse, so
    // neither 12 nor the new default 99 is returned.
    _config.SetOverride("v0_bonus_money_per_wall_amount", "12");
    EXPECT_EQ(PublisherExtension::GetRemoteInt(RemoteKeys::BonusMoneyPerWallAmount, 99), 10);
}

TEST_F(PublisherExtensionTest, EmptyKeyAnswersTheDefaultWithoutAskingOrCaching) {
    // With text stored under the empty key, an answer of 1 instead of 7 shows that the
    // configuration is not consulted. Two reads with different defaults then show that nothing is
    // cached.
    _config.SetOverride("", "7");
    EXPECT_EQ(PublisherExtension::GetRemoteInt("", 1), 1);
    EXPECT_EQ(PublisherExtension::GetRemoteInt("", 2), 2);
    EXPECT_EQ(PublisherExtension::GetRemoteLong("", 3), 3);
    EXPECT_FLOAT_EQ(PublisherExtension::GetRemoteFloat("", 4.5f), 4.5f);
    EXPECT_FALSE(PublisherExtension::GetRemoteBool("", false));
    EXPECT_EQ(PublisherExtension::GetRemoteString("", "d"), "d");
    EXPECT_EQ(PublisherExtension::GetRemoteString("", "e"), "e");
    EXPECT_EQ(PublisherExtension::GetRemoteBool(GenericRemoteKeys::EnablePriceButtonForUpgrades, true), true);
    EXPECT_EQ(PublisherExtension::GetRemoteBool(GenericRemoteKeys::EnableRewardedButtonForUpgrades, false),
              false);
}

TEST_F(PublisherExtensionTest, GetRemoteValuePicksTheReaderByType) {
    _config.SetOverride("k", "5");
    // The type of the first argument selects the reader, and its value does not come back: 0.0f
    // goes in and 5 comes out. One key can serve all four types because their caches are separate.
    EXPECT_EQ(Remote::GetRemoteValue(std::string(), "k", std::string("x")), "5");
    EXPECT_FLOAT_EQ(Remote::GetRemoteValue(0.0f, "k", 1.0f), 5.0f);
    EXPECT_EQ(Remote::GetRemoteValue(int32_t{0}, "k", int32_t{1}), 5);
    EXPECT_EQ(Remote::GetRemoteValue(int64_t{0}, "k", int64_t{1}), 5);
    _config.SetOverride("flag", "true");
    // Asking with a bool type gives false although the text and the default are both true; the
    // bool getter itself reads the same key as true.
    EXPECT_FALSE(Remote::GetRemoteValue(true, "flag", true));
    EXPECT_TRUE(PublisherExtension::GetRemoteBool("flag", false));
}

}  // namespace
}  // namespace Game
