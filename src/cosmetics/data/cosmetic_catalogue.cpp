/*
 * Turns the catalogue JSON into shared read-only cosmetic data and builds the remote key strings
 * from it. LoadByName reads the resources asset, then the two catalogue assets it names, and
 * passes their text to ParseCostumes and ParseAccessories, which run ReadList with the reader for
 * one entry. The readers stop at the first fault by throwing CatalogueFault; the functions that
 * know the source name catch it and return a StorageError, so callers never see that exception.
 * Builtin keeps the first successful load for the rest of the process.
 */
#include "cosmetics/data/cosmetic_catalogue.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "cosmetics/data/cosmetic_encoder.h"
#include "platform/core/errors.h"
#include "player/settings_asset.h"

namespace Game {
namespace {

using nlohmann::json;

// A catalogue fault: the path of the member and what is wrong with it.
struct CatalogueFault {
    // Full path from the root of the asset, put together from the prefixes the readers pass down,
    // for example "costumeDataList[2].look.parts[0].color".
    std::string member;
    std::string problem;
};

// `path` is a prefix that is either empty (the root object) or already ends in ".", so the key can
// be appended as it is: "costumeDataList[0].flags." and "fre" give "costumeDataList[0].flags.fre".
// The other readers take their `path` in the same form.
void RejectUnknown(const json& object, const std::string& path, const std::vector<std::string_view>& known) {
    for (const auto& item : object.items()) {
        bool found = false;
        for (std::string_view name : known) found = found || item.key() == name;
        if (!found) throw CatalogueFault{path + item.key(), "is not a cosmetic field"};
    }
}

// Null means the member is absent. A member written as JSON null is present, so it gets past the
// fallback and fails the type check of the reader. The pointer leads into `object` and is valid
// only as long as that document lives.
const json* Member(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// The fallback stands in for an absent member only; a text authored as "" stays empty.
std::string ReadText(const json& object, const std::string& path, const char* name, const std::string& fallback) {
    const json* value = Member(object, name);
    if (!value) return fallback;
    if (!value->is_string()) throw CatalogueFault{path + name, "must be a text"};
    return value->get<std::string>();
}

bool ReadBool(const json& object, const std::string& path, const char* name, bool fallback) {
    const json* value = Member(object, name);
    if (!value) return fallback;
    if (!value->is_boolean()) throw CatalogueFault{path + name, "must be true or false"};
    return value->get<bool>();
}

int32_t ReadInt(const json& object, const std::string& path, const char* name, int32_t fallback, int64_t min) {
    const json* value = Member(object, name);
    if (!value) return fallback;
    // A number written with a fraction, even 5.0, is stored as floating point and is refused here.
    if (!value->is_number_integer()) throw CatalogueFault{path + name, "must be a whole number"};
    const int64_t number = value->get<int64_t>();
    // The range is checked in 64 bits before the cast, so 2147483648 is reported instead of
    // wrapping to a negative number. `min` is 64-bit too and must not lie below the int32_t range,
    // or the cast could change the value.
    if (number < min || number > std::numeric_limits<int32_t>::max()) {
        throw CatalogueFault{path + name, "must be from " + std::to_string(min) + " to 2147483647"};
    }
    return static_cast<int32_t>(number);
}

// Reads exactly N numbers; a shorter or longer list is a fault, never padded or cut. Values are
// not clamped, so a colour component above 1 or below 0 passes through unchanged.
template <int N>
glm::vec<N, float> ReadVector(const json& object, const std::string& path, const char* name,
                              const glm::vec<N, float>& fallback) {
    const json* value = Member(object, name);
    if (!value) return fallback;
    if (!value->is_array() || value->size() != N) {
        throw CatalogueFault{path + name, "must be a list of " + std::to_string(N) + " numbers"};
    }
    glm::vec<N, float> result;
    for (int i = 0; i < N; ++i) {
        const json& element = (*value)[i];
        // is_number must be tested first, because get<double> throws the JSON library's own
        // exception on other types, which the callers here do not catch. Whole numbers are
        // accepted, and the magnitude may be at most 1000000.
        if (!element.is_number() || !std::isfinite(element.get<double>()) || std::abs(element.get<double>()) > 1e6) {
            throw CatalogueFault{path + name, "must be a list of " + std::to_string(N) + " finite numbers"};
        }
        result[i] = element.get<float>();
    }
    return result;
}

CosmeticShape ReadShape(const json& part, const std::string& path) {
    const std::string shape = ReadText(part, path, "shape", "sphere");
    if (shape == "sphere") return CosmeticShape::Sphere;
    if (shape == "box") return CosmeticShape::Box;
    if (shape == "cylinder") return CosmeticShape::Cylinder;
    // The comparison is exact, so "Sphere" with a capital ends here, while an absent shape has
    // already become a sphere.
    throw CatalogueFault{path + "shape", "must be \"sphere\", \"box\" or \"cylinder\""};
}

CosmeticLook ReadLook(const json& object, const std::string& path, const char* name) {
    CosmeticLook look;
    const json* value = Member(object, name);
    // Without the member the look stays as CosmeticLook constructs it; the white icon fallback
    // below applies only to a look object that leaves out "icon".
    if (!value) return look;
    const std::string lookPath = path + name + ".";
    if (!value->is_object()) throw CatalogueFault{path + name, "must be an object"};
    RejectUnknown(*value, lookPath, {"icon", "parts"});
    look.iconColor = ReadVector<4>(*value, lookPath, "icon", glm::vec4(1.0f));
    const json* parts = Member(*value, "parts");
    if (!parts) return look;
    if (!parts->is_array()) throw CatalogueFault{lookPath + "parts", "must be a list"};
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const json& part = (*parts)[i];
        // Ends in "." for the members of the part; the fault for the part itself, on the next
        // line, names it without the dot.
        const std::string partPath = lookPath + "parts[" + std::to_string(i) + "].";
        if (!part.is_object()) throw CatalogueFault{lookPath + "parts[" + std::to_string(i) + "]", "must be an object"};
        RejectUnknown(part, partPath, {"shape", "color", "emission", "position", "scale", "rotation"});
        CosmeticPart read;
        read.shape = ReadShape(part, partPath);
        read.color = ReadVector<4>(part, partPath, "color", glm::vec4(1.0f));
        read.emission = ReadVector<3>(part, partPath, "emission", glm::vec3(0.0f));
        read.position = ReadVector<3>(part, partPath, "position", glm::vec3(0.0f));
        read.scale = ReadVector<3>(part, partPath, "scale", glm::vec3(1.0f));
        read.rotation = ReadVector<3>(part, partPath, "rotation", glm::vec3(0.0f));
        look.parts.push_back(read);
    }
    return look;
}

// Each flag name stands twice, in the list of known names and in its ReadBool call. A name added
// only to the calls would be rejected as unknown when authored; one added only to the list would
// be accepted and ignored.
CosmeticFlags ReadFlags(const json& entry, const std::string& path) {
    CosmeticFlags flags;
    const json* value = Member(entry, "flags");
    if (!value) return flags;
    const std::string flagsPath = path + "flags.";
    if (!value->is_object()) throw CatalogueFault{path + "flags", "must be an object"};
    RejectUnknown(*value, flagsPath,
                  {"allowed", "purchased", "eventBased", "available", "showed", "unlocked", "free", "rewarded", "priced"});
    flags.allowed = ReadBool(*value, flagsPath, "allowed", false);
    flags.purchased = ReadBool(*value, flagsPath, "purchased", false);
    flags.eventBased = ReadBool(*value, flagsPath, "eventBased", false);
    flags.available = ReadBool(*value, flagsPath, "available", false);
    flags.showed = ReadBool(*value, flagsPath, "showed", false);
    flags.unlocked = ReadBool(*value, flagsPath, "unlocked", false);
    flags.free = ReadBool(*value, flagsPath, "free", false);
    flags.rewarded = ReadBool(*value, flagsPath, "rewarded", false);
    flags.priced = ReadBool(*value, flagsPath, "priced", false);
    return flags;
}

// The members every cosmetic shares; template and sprite names follow the cosmetic's name.
void ReadCommon(const json& entry, const std::string& path, CosmeticData& data) {
    // Looked up separately so that an absent name is reported as missing, not as a malformed text.
    const json* name = Member(entry, "cosmeticName");
    if (!name) throw CatalogueFault{path + "cosmeticName", "is missing"};
    data.cosmeticName = ReadText(entry, path, "cosmeticName", "");
    if (data.cosmeticName.empty() || data.cosmeticName.find_first_of(",/") != std::string::npos) {
        throw CatalogueFault{path + "cosmeticName", "must be a non-empty text without ',' or '/'"};
    }
    // Needs cosmeticName to be read already, since that is the fallback for the store name.
    data.storeName = ReadText(entry, path, "storeName", data.cosmeticName);
    data.storeDescription = ReadText(entry, path, "storeDescription", "");
    data.cost = ReadInt(entry, path, "cost", 0, 0);
    data.flags = ReadFlags(entry, path);
    data.endGameReward = ReadBool(entry, path, "endGameReward", false);
    // The minimum is the lowest int32_t, so unlike the cost the order may be negative.
    data.endGameRewardOrder = ReadInt(entry, path, "endGameRewardOrder", 0, std::numeric_limits<int32_t>::min());
    data.look = ReadLook(entry, path, "look");
    // These six names are derived and are not among the known members, so an asset that tries to
    // author one is rejected. A cosmetic named "Fox" gets "Cosmetic/Fox", "CosmeticShop/Fox",
    // "cosmetic_siluet_Fox" and so on.
    data.cosmeticBlueprint = CosmeticTemplateNames::Worn(data.cosmeticName);
    data.shopBlueprint = CosmeticTemplateNames::Shop(data.cosmeticName);
    data.siluetShopBlueprint = CosmeticTemplateNames::Silhouette(data.cosmeticName);
    data.cosmeticSprite = CosmeticTemplateNames::Sprite(data.cosmeticName);
    data.siluetSprite = CosmeticTemplateNames::SilhouetteSprite(data.cosmeticName);
    data.outlineSprite = CosmeticTemplateNames::OutlineSprite(data.cosmeticName);
}

// The members every cosmetic has, and those of its kind.
std::vector<std::string_view> With(std::initializer_list<std::string_view> extra) {
    std::vector<std::string_view> all{"cosmeticName", "storeName", "storeDescription", "cost",
                                      "flags",        "endGameReward", "endGameRewardOrder", "look"};
    all.insert(all.end(), extra);
    return all;
}

std::shared_ptr<const CostumeData> ReadCostume(const json& entry, const std::string& path) {
    static const std::vector<std::string_view> known =
        With({"description", "rings", "trailColor", "collectableLook", "collectableCollectParticle"});
    RejectUnknown(entry, path, known);
    auto costume = std::make_shared<CostumeData>();
    // Must run before the rest: the fallbacks below use the store description, the icon colour and
    // the name it fills in.
    ReadCommon(entry, path, *costume);
    costume->description = ReadText(entry, path, "description", costume->storeDescription);
    if (const json* rings = Member(entry, "rings")) {
        const std::string ringsPath = path + "rings.";
        if (!rings->is_object()) throw CatalogueFault{path + "rings", "must be an object"};
        RejectUnknown(*rings, ringsPath, {"count", "color"});
        costume->ringCount = ReadInt(*rings, ringsPath, "count", 0, 0);
        // ReadInt only limits the count to the int32_t range, so the upper bound is checked here:
        // 12 passes, 13 is a fault. Without "rings" the count stays 0.
        if (costume->ringCount > 12) throw CatalogueFault{ringsPath + "count", "must be at most 12"};
        costume->ringColor = ReadVector<4>(*rings, ringsPath, "color", glm::vec4(1.0f));
    }
    costume->trailColor = ReadVector<4>(entry, path, "trailColor", costume->look.iconColor);
    costume->collectableLook = ReadLook(entry, path, "collectableLook");
    // An empty template name means the costume brings no collectable look of its own. A
    // collectableLook that has only an icon counts as none, because the parts decide.
    costume->collectableParticleBlueprint =
        costume->collectableLook.parts.empty() ? "" : CosmeticTemplateNames::Collectable(costume->cosmeticName);
    costume->collectableCollectParticle = ReadText(entry, path, "collectableCollectParticle", "");
    return costume;
}

// An entry with "isCreated" false still goes through ReadCommon, so it needs a unique name like
// the others and can serve as the catalogue's default.
std::shared_ptr<const AccessoryData> ReadAccessory(const json& entry, const std::string& path) {
    static const std::vector<std::string_view> known = With({"isCreated"});
    RejectUnknown(entry, path, known);
    auto accessory = std::make_shared<AccessoryData>();
    ReadCommon(entry, path, *accessory);
    accessory->isCreated = ReadBool(entry, path, "isCreated", true);
    return accessory;
}

// The list member `listName` of `root` read by `read`, names unique, and the entry that
// `defaultName` names.
template <class T, class Reader>
void ReadList(const json& root, const char* listName, const char* defaultName, Reader read,
              std::vector<std::shared_ptr<const T>>& list, std::shared_ptr<const T>& defaultData) {
    // The root may hold only these two members, so an accessory catalogue passed to ParseCostumes
    // already fails here.
    RejectUnknown(root, "", {listName, defaultName});
    const json* entries = Member(root, listName);
    // One message covers a list that is absent, of another type or empty. A catalogue that loads
    // therefore has at least one entry.
    if (!entries || !entries->is_array() || entries->empty()) {
        throw CatalogueFault{listName, "must be a list of at least one cosmetic"};
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const std::string path = std::string(listName) + "[" + std::to_string(i) + "]";
        if (!(*entries)[i].is_object()) throw CatalogueFault{path, "must be an object"};
        std::shared_ptr<const T> entry = read((*entries)[i], path + ".");
        // insert reports false when the name is already in the set, so the later of two equal
        // names is the one at fault. The set belongs to this call, so names are compared within
        // one catalogue only.
        if (!names.insert(entry->cosmeticName).second) {
            throw CatalogueFault{path + ".cosmeticName", "repeats the name \"" + entry->cosmeticName + "\""};
        }
        list.push_back(std::move(entry));
    }
    // An absent default reads as "", which matches no entry because ReadCommon refuses empty
    // names, so it ends in the fault below.
    const std::string wanted = ReadText(root, "", defaultName, "");
    // At most one entry can match, as the names are unique. The default shares its object with the
    // list entry and is not a copy. `defaultData` must come in null, or the check below could not
    // tell that nothing matched.
    for (const auto& entry : list)
        if (entry->cosmeticName == wanted) defaultData = entry;
    if (!defaultData) throw CatalogueFault{defaultName, "must name a cosmetic of " + std::string(listName)};
}

platform::StorageError Fault(std::string_view source, const CatalogueFault& fault) {
    return SettingsFieldError(source, fault.member, fault.problem);
}

// The records are joined with nothing between them, so whatever divides them has to be part of the
// record the encoder returns. Name, flags and cost go in; a change to the list order changes the
// key.
template <class Container>
std::string RemoteKeyOf(const Container& list) {
    std::string key;
    for (const auto& entry : list) key += CosmeticEncoder::GetRemoteVariationKey(entry->cosmeticName, entry->flags, entry->cost);
    return key;
}

// Turns the object that was read back into text, because ParseCostumes and ParseAccessories take
// text. An asset loaded by name thus passes the same checks as text handed to them directly.
platform::StorageResult<std::string> ReadAssetText(std::string_view name) {
    const std::filesystem::path file = SettingsAssetPath(name);
    auto object = ReadSettingsObject(file);
    if (!object) return platform::StorageError{object.error()};
    return object.value().dump();
}

}  // namespace

std::string CostumeContainer::SetAndGetLocalRemoteKey() const { return RemoteKeyOf(costumeDataList); }

std::string AccessoryContainer::SetAndGetLocalRemoteKey() const { return RemoteKeyOf(accessoryDataList); }

// Reads both containers without a null check, so both must be set, as they are in a result of
// LoadByName.
std::string CosmeticResources::SetAndGetLocalEndGameRemoteKey() const {
    std::string key;
    for (const auto& costume : costumeContainer->costumeDataList) {
        key += CosmeticEncoder::GetVariationEndGameRewardKey(costume->cosmeticName, costume->endGameReward,
                                                             costume->endGameRewardOrder);
    }
    for (const auto& accessory : accessoryContainerContainer->accessoryDataList) {
        key += CosmeticEncoder::GetVariationEndGameRewardKey(accessory->cosmeticName, accessory->endGameReward,
                                                             accessory->endGameRewardOrder);
    }
    return key;
}

platform::StorageResult<std::shared_ptr<const CostumeContainer>> CosmeticResources::ParseCostumes(
    std::string_view jsonText, std::string_view sourceName) {
    auto root = ParseSettingsObject(jsonText, sourceName);
    if (!root) return platform::StorageError{root.error()};
    // Filled while still mutable and handed out as const. After a fault the partly filled
    // container is dropped with the local pointer, so the caller gets a complete catalogue or an
    // error.
    auto container = std::make_shared<Game::CostumeContainer>();
    try {
        ReadList<CostumeData>(root.value(), "costumeDataList", "defaultCostumeData", &ReadCostume,
                              container->costumeDataList, container->defaultCostumeData);
    } catch (const CatalogueFault& fault) {
        return Fault(sourceName, fault);
    }
    return std::shared_ptr<const Game::CostumeContainer>(std::move(container));
}

platform::StorageResult<std::shared_ptr<const AccessoryContainer>> CosmeticResources::ParseAccessories(
    std::string_view jsonText, std::string_view sourceName) {
    auto root = ParseSettingsObject(jsonText, sourceName);
    if (!root) return platform::StorageError{root.error()};
    auto container = std::make_shared<Game::AccessoryContainer>();
    try {
        ReadList<AccessoryData>(root.value(), "accessoryDataList", "defaultAccessoryData", &ReadAccessory,
                                container->accessoryDataList, container->defaultAccessoryData);
    } catch (const CatalogueFault& fault) {
        return Fault(sourceName, fault);
    }
    return std::shared_ptr<const Game::AccessoryContainer>(std::move(container));
}

// Works in a fixed order and returns the first error: resources asset, costumes, accessories. With
// a fault in the costume catalogue the accessory asset is not even opened.
platform::StorageResult<std::shared_ptr<const CosmeticResources>> CosmeticResources::LoadByName(
    std::string_view name) {
    const std::filesystem::path file = SettingsAssetPath(name);
    const std::string source = SettingsAssetDisplayName(file);
    auto root = ReadSettingsObject(file);
    if (!root) return platform::StorageError{root.error()};
    std::string costumeName;
    std::string accessoryName;
    try {
        RejectUnknown(root.value(), "", {"costumeContainer", "accessoryContainer"});
        costumeName = ReadText(root.value(), "", "costumeContainer", "");
        accessoryName = ReadText(root.value(), "", "accessoryContainer", "");
        // An absent member and an empty text both arrive here as "" and share one message.
        if (costumeName.empty()) throw CatalogueFault{"costumeContainer", "must name a settings asset"};
        if (accessoryName.empty()) throw CatalogueFault{"accessoryContainer", "must name a settings asset"};
    } catch (const CatalogueFault& fault) {
        return Fault(source, fault);
    }
    auto resources = std::make_shared<CosmeticResources>();
    auto costumeText = ReadAssetText(costumeName);
    if (!costumeText) return platform::StorageError{costumeText.error()};
    // The source name is that of the catalogue's own asset, so a fault inside it points there and
    // not to the resources asset that names it.
    auto costumes = ParseCostumes(costumeText.value(), SettingsAssetDisplayName(SettingsAssetPath(costumeName)));
    if (!costumes) return platform::StorageError{costumes.error()};
    auto accessoryText = ReadAssetText(accessoryName);
    if (!accessoryText) return platform::StorageError{accessoryText.error()};
    auto accessories =
        ParseAccessories(accessoryText.value(), SettingsAssetDisplayName(SettingsAssetPath(accessoryName)));
    if (!accessories) return platform::StorageError{accessories.error()};
    // Set only after both catalogues have parsed, so Costumes and Accessories can dereference the
    // pointers of a loaded result without a check.
    resources->costumeContainer = costumes.value();
    resources->accessoryContainerContainer = accessories.value();
    return std::shared_ptr<const CosmeticResources>(std::move(resources));
}

std::shared_ptr<const CosmeticResources> CosmeticResources::Builtin() {
    static std::shared_ptr<const CosmeticResources> loaded;
    if (loaded) return loaded;
    auto result = LoadByName(kDefaultAssetName);
    // Thrown before `loaded` is set, so a failed load is not remembered and the next call tries
    // again. After a success, callers share the same object.
    if (!result) throw platform::FatalError(result.error());
    loaded = result.value();
    return loaded;
}

}  // namespace Game
