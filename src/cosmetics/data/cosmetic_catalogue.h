#pragma once
// The cosmetic catalogues, authored as settings assets in assets/settings/:
//   Cosmetic_Resources.json   {"costumeContainer": "Costume_Container",
//                              "accessoryContainer": "Accessory_Container"}
//   Costume_Container.json    {"defaultCostumeData": "<name>", "costumeDataList": [costume...]}
//   Accessory_Container.json  {"defaultAccessoryData": "<name>", "accessoryDataList": [accessory...]}
//
// A costume or accessory entry:
//   "cosmeticName" (required, unique in its catalogue, no ',' or '/'), "storeName",
//   "storeDescription", "cost" (whole number >= 0), "flags" (object of the nine flag names,
//   missing ones false), "endGameReward", "endGameRewardOrder" (whole number),
//   "look": {"icon": [r,g,b,a], "parts": [part...]}
//   a part: {"shape": "sphere"|"box"|"cylinder", "color": [r,g,b,a], "emission": [r,g,b],
//            "position": [x,y,z], "scale": [x,y,z], "rotation": [x,y,z] degrees}
//   costumes also: "description", "rings": {"count": n, "color": [r,g,b,a]}, "trailColor",
//     "collectableLook" (a look), "collectableCollectParticle" (effect name)
//   accessories also: "isCreated" (default true)
// The store offers an item only once it is unlocked: an item for money, an advertisement or
// nothing is authored "showed" and "unlocked"; a level reward is "showed" and stays locked (a
// silhouette with its level) until the level unlocks it.
// Unknown members are rejected (a typo would otherwise pass silently); every fault is one
// message naming the file and the member. The template and sprite names of an entry follow
// CosmeticTemplateNames.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cosmetics/data/cosmetic_data.h"
#include "platform/storage/storage_result.h"

namespace Game {

class CosmeticContainer {
public:
    virtual ~CosmeticContainer() = default;
    // The remote property string of the catalogue from its authored values: one record per
    // entry, in list order (the default of the catalogue's remote key).
    virtual std::string SetAndGetLocalRemoteKey() const = 0;
};

class CostumeContainer final : public CosmeticContainer {
public:
    std::vector<std::shared_ptr<const CostumeData>> costumeDataList;
    std::shared_ptr<const CostumeData> defaultCostumeData;

    std::string SetAndGetLocalRemoteKey() const override;
};

class AccessoryContainer final : public CosmeticContainer {
public:
    std::vector<std::shared_ptr<const AccessoryData>> accessoryDataList;
    std::shared_ptr<const AccessoryData> defaultAccessoryData;

    std::string SetAndGetLocalRemoteKey() const override;
};

class CosmeticResources {
public:
    static constexpr std::string_view kDefaultAssetName = "Cosmetic_Resources";

    std::shared_ptr<const CostumeContainer> costumeContainer;
    std::shared_ptr<const AccessoryContainer> accessoryContainerContainer;

    const Game::CostumeContainer& Costumes() const { return *costumeContainer; }
    const Game::AccessoryContainer& Accessories() const { return *accessoryContainerContainer; }
    // One end-game record per costume in list order, then one per accessory.
    std::string SetAndGetLocalEndGameRemoteKey() const;

    // Parsers of the three asset kinds; `sourceName` names the text in messages.
    static platform::StorageResult<std::shared_ptr<const Game::CostumeContainer>> ParseCostumes(
        std::string_view jsonText, std::string_view sourceName);
    static platform::StorageResult<std::shared_ptr<const Game::AccessoryContainer>> ParseAccessories(
        std::string_view jsonText, std::string_view sourceName);
    // The resources asset `name` and the two catalogues it names, from the asset folder.
    static platform::StorageResult<std::shared_ptr<const CosmeticResources>> LoadByName(std::string_view name);
    // The built-in resources, loaded once per process; throws platform::FatalError with the
    // loader's message when an asset is missing or bad.
    static std::shared_ptr<const CosmeticResources> Builtin();
};

}  // namespace Game
