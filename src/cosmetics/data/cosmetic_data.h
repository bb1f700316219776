#pragma once
// CosmeticData: one wearable item, authored in a catalogue (cosmetic_catalogue.h), with its
// two kinds CostumeData (covers the ball) and AccessoryData (sits on it). The cosmetic manager
// works on copies (Clone), so the authored catalogue never changes at run time.
//
// Templates and sprites are named after the cosmetic (CosmeticTemplateNames): the cosmetic
// looks module registers a template and a picture under each of these names from the look.

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "cosmetics/data/cosmetic_flags.h"
#include "cosmetics/data/cosmetic_look.h"

namespace Game {

enum class CosmeticKind { Costume, Accessory };

// Store tabs (the numbers are fixed).
enum class CosmeticType : int32_t { Skin = 0, Costume = 1, Accessory = 2 };

struct CosmeticData {
    virtual ~CosmeticData() = default;

    std::string cosmeticName;      // unique key in every encoding; no ',' or '/'
    std::string cosmeticBlueprint;  // template worn on the ball
    std::string storeName;
    std::string storeDescription;  // offer cards
    std::string shopBlueprint;     // store podium preview
    std::string siluetShopBlueprint;
    std::string cosmeticSprite;  // store button pictures
    std::string siluetSprite;
    std::string outlineSprite;
    int32_t cost = 0;  // money
    CosmeticFlags flags;
    bool endGameReward = false;      // given by level progress
    int32_t endGameRewardOrder = 0;  // the one-based level number that gives it; the store's sort key
    CosmeticLook look;

    const std::string& CosmeticID() const { return cosmeticName; }
    virtual CosmeticKind Kind() const = 0;
    virtual std::shared_ptr<CosmeticData> Clone() const = 0;
};

struct CostumeData final : CosmeticData {
    std::string description;  // the store's detail line
    std::string collectableParticleBlueprint;  // replaces the look of collectables while worn
    std::string collectableCollectParticle;    // effect played when a collectable is taken
    CosmeticLook collectableLook;
    glm::vec4 ringColor{1.0f};   // the evolution rings
    int32_t ringCount = 0;
    glm::vec4 trailColor{1.0f};

    CosmeticKind Kind() const override { return CosmeticKind::Costume; }
    std::shared_ptr<CosmeticData> Clone() const override { return std::make_shared<CostumeData>(*this); }
};

struct AccessoryData final : CosmeticData {
    bool isCreated = true;  // false: the slot stays empty on the ball

    CosmeticKind Kind() const override { return CosmeticKind::Accessory; }
    std::shared_ptr<CosmeticData> Clone() const override { return std::make_shared<AccessoryData>(*this); }
};

// The names under which a cosmetic's templates and pictures are registered.
struct CosmeticTemplateNames {
    static std::string Worn(const std::string& name) { return "Cosmetic/" + name; }
    static std::string Shop(const std::string& name) { return "CosmeticShop/" + name; }
    static std::string Silhouette(const std::string& name) { return "CosmeticSilhouette/" + name; }
    static std::string Collectable(const std::string& name) { return "CosmeticCollectable/" + name; }
    static std::string Sprite(const std::string& name) { return "cosmetic_" + name; }
    static std::string SilhouetteSprite(const std::string& name) { return "cosmetic_siluet_" + name; }
    static std::string OutlineSprite(const std::string& name) { return "cosmetic_outline_" + name; }
};

}  // namespace Game
