#pragma once
// UpgradeBase: one purchasable upgrade of the upgrade framework (the upgrade cards and menus of
// the popups use it; the start and end upgrades of the level do not). The authored settings
// are copied once per run into a run-time copy the UpgradeManager owns; the copy carries the
// stored level and the current price. Levels persist only through the save record's entries
// (UpgradeSaveData), written through the manager's record.
//
// Price: CurrentCost = startCost + costMultiplier * CurrentUpgradeLevel, times GlobalMultiplier
// when hasGlobalMultiplier (CalculateCost). Paying is the caller's business.
// A purchase (OnUpgraded) raises OnUpgradedStart, settles the money for saving, raises the
// level by one (never past maxReachableLevel), recomputes the price, stores the entry with one
// more purchase, raises OnUpgradedEnd and refreshes the text. At maxReachableLevel it does
// nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/curve/float_curve.h"
#include "platform/events/event.h"
#include "shell/save/upgrade_save_data.h"

namespace Game {

class UpgradeManager;

enum class UpgradeType : int32_t { Player = 0, Department = 1, Vehicle = 2, Water = 3, Volunteer = 4 };

// The authored settings of an upgrade.
struct UpgradeSettings {
    UpgradeType upgradeType = UpgradeType::Player;
    std::string upgradeKeyName;
    std::string upgradeSprite;  // icon asset name
    std::string upgradeText;
    float startCost = 1.0f;
    int costMultiplier = 1;
    int maxLevelForMoney = 99;
    int maxReachableLevel = 99;
    bool isSinglePurchase = false;
    bool isTemporaryForSession = false;
    bool isResettable = false;
    bool manuelStart = false;
    bool purchaseByOnlyRewarded = false;
    bool hasGlobalMultiplier = false;
};

class UpgradeBase {
public:
    explicit UpgradeBase(UpgradeSettings settings) : _settings(std::move(settings)) {}
    virtual ~UpgradeBase() = default;
    // A run-time copy of this upgrade (settings and state), of the same kind.
    virtual std::unique_ptr<UpgradeBase> Clone() const { return std::unique_ptr<UpgradeBase>(new UpgradeBase(*this)); }

    const UpgradeSettings& settings() const { return _settings; }
    const std::string& UpgradeKeyName() const { return _settings.upgradeKeyName; }
    int MaxReachableLevel() const { return _settings.maxReachableLevel; }

    int UpgradeLevelContainer() const { return _levelContainer; }
    // Stores the level (not the save record).
    void SetUpgradeLevel(int level) { _levelContainer = level; }
    int CurrentUpgradeLevel() const;
    float CurrentCost() const { return _currentCost; }
    bool IsActive() const { return _isActive; }
    void SetActiveStatus(bool active) { _isActive = active; }
    float GlobalMultiplier() const { return _globalMultiplier; }
    void SetGlobalMultiplier(float multiplier) { _globalMultiplier = multiplier; }
    void SetManuel(bool manuel) { _settings.manuelStart = manuel; }
    void ChangeStartCost(int cost) { _settings.startCost = static_cast<float>(cost); }
    void ChangeCostPerLevel(int cost) { _settings.costMultiplier = cost; }

    // The manager whose record this copy writes (set by the manager for its copies).
    void AttachTo(UpgradeManager* manager) { _manager = manager; }
    // This upgrade's save entry in the manager's record, or none.
    std::optional<UpgradeSaveData> GetSave() const;
    // The manager's copy with this key, or null without a manager.
    UpgradeBase* GetClone() const;

    virtual int RewardedCountToUnlock() const { return 0; }
    // Seconds a timed upgrade lasts (its card counts down, then reverts it).
    virtual float UpgradeDuration() const { return 0.0f; }
    // How its card is bought: 0 at once, 1 with a timer (PopupButtonInteractionType).
    virtual int PopupButtonInteractionType() const { return 0; }
    // Which advertisement button its card shows: 0 one view, 1 several, 2 none
    // (RewardedPopupButtonPurchaseType).
    virtual int RewardedPopupPurchaseType() const { return 0; }
    virtual void OnUpgradeInit();
    virtual void OnUpgraded();
    // Temporary upgrades drop to level 0 in the record when loaded from it.
    virtual void ApplyUpgradeFromSave();
    virtual void RevertUpgrade() {}
    // Resettable upgrades go back to level 0 in the record.
    virtual void ResetUpgrade();
    virtual std::string GetNameText() const { return _settings.upgradeText; }
    virtual void CalculateCost();
    void ChangeUpgradeText(const std::string& text) { OnUpgradeTextChanged.Raise(text); }
    void ChangeUpgradeImage(const std::string& image) { OnUpgradeImageChanged.Raise(image); }

    platform::Event<const std::string&> OnUpgradeTextChanged;
    platform::Event<const std::string&> OnUpgradeImageChanged;
    platform::Event<> OnUpgradedStart;
    platform::Event<> OnUpgradedEnd;

protected:
    UpgradeBase(const UpgradeBase& other);
    // Stores (key, level, purchase count) in the record through the manager.
    void StoreEntry(int level, int purchaseCount);

private:
    UpgradeSettings _settings;
    int _levelContainer = 0;
    float _currentCost = 0.0f;
    bool _isActive = true;
    float _globalMultiplier = 1.0f;
    UpgradeManager* _manager = nullptr;
};

// An upgrade whose value follows a curve of its level (no target reads it in this game).
class UpgradeSpeed : public UpgradeBase {
public:
    UpgradeSpeed(UpgradeSettings settings, platform::FloatCurve speedCurve, bool roundToInt)
        : UpgradeBase(std::move(settings)), _speedCurve(std::move(speedCurve)), _roundToInt(roundToInt) {}
    std::unique_ptr<UpgradeBase> Clone() const override { return std::make_unique<UpgradeSpeed>(*this); }
    void OnUpgraded() override;
    void ApplyUpgradeFromSave() override;
    float Value() const { return _value; }

private:
    void EvaluateValue();

    platform::FloatCurve _speedCurve;
    bool _roundToInt = false;
    float _value = 0.0f;
};

// An upgrade that opens a zone; a price carried over from an earlier save format
// (oldCurrentCost > 0) stays as it was.
class UpgradeZone : public UpgradeBase {
public:
    using UpgradeBase::UpgradeBase;
    std::unique_ptr<UpgradeBase> Clone() const override { return std::make_unique<UpgradeZone>(*this); }
    void CalculateCost() override {
        if (oldCurrentCost <= 0.0f) UpgradeBase::CalculateCost();
    }
    bool IsOpen() const { return isOpen; }

    bool isOpen = false;
    float oldCurrentCost = 0.0f;
    bool oldIsPurchased = false;
    bool oldIsOpen = false;
    bool isMigrated = false;
};

// A plain upgrade for trying the framework out.
class UpgradeTest : public UpgradeBase {
public:
    using UpgradeBase::UpgradeBase;
    std::unique_ptr<UpgradeBase> Clone() const override { return std::make_unique<UpgradeTest>(*this); }
};

}  // namespace Game
