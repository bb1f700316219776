/*
 * Loads the shipped costume and accessory catalogues and checks that their entries fit together,
 * then feeds small JSON texts to the costume parser to see how it reports mistakes. A load or a
 * parse answers with either a value or an error text, so success is checked before either is read.
 * The default strings are built from the loaded entries and read back through CosmeticEncoder,
 * which ties the catalogues to the record format.
 */
#include "cosmetics/data/cosmetic_catalogue.h"

#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cosmetics/data/cosmetic_encoder.h"

namespace {

using Game::CosmeticResources;

// Turns a look into text so that a set of strings can find duplicates. The separators matter:
// without them 1 and 23 would read the same as 12 and 3. Rotation is not written, so two looks
// that differ only in rotation count as equal, and a look without parts gives an empty string.
std::string Describe(const Game::CosmeticLook& look) {
    std::ostringstream text;
    for (const auto& part : look.parts) {
        text << static_cast<int>(part.shape);
        for (int i = 0; i < 4; ++i) text << ',' << part.color[i];
        for (int i = 0; i < 3; ++i) text << ',' << part.position[i] << ',' << part.scale[i];
        text << ';';
    }
    return text.str();
}

TEST(CosmeticCatalogue, ShippedCataloguesLoadWithDistinctLooks) {
    const auto loaded = CosmeticResources::LoadByName(CosmeticResources::kDefaultAssetName);
    ASSERT_TRUE(loaded) << loaded.error();
    const CosmeticResources& resources = *loaded.value();
    const auto& costumes = resources.Costumes().costumeDataList;
    const auto& accessories = resources.Accessories().accessoryDataList;
    EXPECT_GE(costumes.size(), 8u);
    EXPECT_GE(accessories.size(), 6u);
    std::set<std::string> looks;
    for (const auto& costume : costumes) EXPECT_TRUE(looks.insert(Describe(costume->look)).second) << costume->cosmeticName;
    // Cleared so that looks must differ within a list but an accessory may match a costume. As a
    // look without parts is an empty string, each list has room for one such entry at most.
    looks.clear();
    for (const auto& accessory : accessories) {
        EXPECT_TRUE(looks.insert(Describe(accessory->look)).second) << accessory->cosmeticName;
    }
    const auto& defaultCostume = *resources.Costumes().defaultCostumeData;
    EXPECT_TRUE(defaultCostume.flags.purchased && defaultCostume.flags.unlocked && defaultCostume.flags.available);
    // Level rewards sit on distinct levels.
    std::set<int> rewardLevels;
    // Both lists feed the same set, so a costume and an accessory may not share a level either.
    // Rewards at levels 3, 5 and 5 would count as 3 but leave only 2 in the set.
    int rewards = 0;
    for (const auto& costume : costumes) {
        if (costume->endGameReward) rewards += 1, rewardLevels.insert(costume->endGameRewardOrder);
    }
    for (const auto& accessory : accessories) {
        if (accessory->endGameReward) rewards += 1, rewardLevels.insert(accessory->endGameRewardOrder);
    }
    EXPECT_EQ(static_cast<int>(rewardLevels.size()), rewards);
}

TEST(CosmeticCatalogue, DefaultStringsCarryEveryEntryInListOrder) {
    const auto resources = CosmeticResources::LoadByName(CosmeticResources::kDefaultAssetName).value();
    const std::string costumes = resources->Costumes().SetAndGetLocalRemoteKey();
    const auto flags = Game::CosmeticEncoder::GetRemoteCosmeticFlags(costumes);
    ASSERT_EQ(flags.size(), resources->Costumes().costumeDataList.size());
    // The index walks the authored list in step with the parsed map, which works only while the
    // map keeps the order of the string. The size check above keeps the index within the list.
    std::size_t i = 0;
    for (const auto& [name, parsed] : flags) {
        const auto& authored = *resources->Costumes().costumeDataList[i++];
        EXPECT_EQ(name, authored.cosmeticName);
        EXPECT_EQ(parsed.priced, authored.flags.priced);
        EXPECT_EQ(*Game::CosmeticEncoder::GetRemoteCosmeticCost(costumes).Find(name), authored.cost);
    }
    const auto order = Game::CosmeticEncoder::TryGetVariationOrder(resources->SetAndGetLocalEndGameRemoteKey());
    // Entries that are not rewards are written as well, so the size is the sum of both lists, with
    // the first costume at the front.
    EXPECT_EQ(order.endGameReward.size(), resources->Costumes().costumeDataList.size() +
                                              resources->Accessories().accessoryDataList.size());
    EXPECT_EQ(order.endGameReward.begin()->first, resources->Costumes().costumeDataList.front()->cosmeticName);
}

TEST(CosmeticCatalogue, FaultsNameTheFileAndTheMember) {
    const std::string good = R"({"cosmeticName": "A", "cost": 5})";
    struct Case {
        std::string text;
        const char* member;
    };
    // Positions count from zero, and a repeated name is blamed on the second entry, [1]. A comma
    // in a name is refused because commas separate the fields of an encoded record.
    const Case cases[] = {
        {R"({"defaultCostumeData": "A", "costumeDataList": [{"cosmeticName": "A"}, {"cosmeticName": "A"}]})",
         "costumeDataList[1].cosmeticName"},
        {R"({"defaultCostumeData": "A", "costumeDataList": [{"cosmeticName": "A,B"}]})", "costumeDataList[0].cosmeticName"},
        {R"({"defaultCostumeData": "A", "costumeDataList": [{"cosmeticName": "A", "cost": -1}]})", "costumeDataList[0].cost"},
        {R"({"defaultCostumeData": "A", "costumeDataList": [{"cosmeticName": "A", "colour": 1}]})", "costumeDataList[0].colour"},
        {R"({"defaultCostumeData": "B", "costumeDataList": [)" + good + "]}", "defaultCostumeData"},
        {R"({"defaultCostumeData": "A", "costumeDataList": [{"cosmeticName": "A", "look": {"parts": [{"shape": "cone"}]}}]})",
         "costumeDataList[0].look.parts[0].shape"},
        {R"({"defaultCostumeData": "A", "costumeDataList": []})", "costumeDataList"},
    };
    for (const Case& c : cases) {
        const auto parsed = CosmeticResources::ParseCostumes(c.text, "Costumes.json");
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_THAT(parsed.error(), testing::HasSubstr("Costumes.json"));
        // The quotes make the whole path match: a message about "costumeDataList[0].cost" does not
        // satisfy the last case, which wants "costumeDataList" alone.
        EXPECT_THAT(parsed.error(), testing::HasSubstr(std::string("\"") + c.member + "\"")) << parsed.error();
    }
    // The counterpart of the "B" case above: the same entry parses once the default names it, so
    // only the unknown default made that case fail.
    EXPECT_TRUE(CosmeticResources::ParseCostumes(R"({"defaultCostumeData": "A", "costumeDataList": [)" + good + "]}", "x"));
}

}  // namespace
