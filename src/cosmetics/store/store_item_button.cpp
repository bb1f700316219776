/*
 * Paints one cosmetic's state onto its widgets and turns a click into a selection event.
 * Initialize has to run first, as it binds the shared CosmeticData and the manager that the other
 * methods read. No state is copied: UpdateButton reads the flags afresh, so whoever changes them
 * must trigger a redraw.
 */
#include "cosmetics/store/store_item_button.h"

#include <string>

#include "cosmetics/manager/cosmetic_manager.h"
#include "presentation/effects/play_fx.h"

namespace Game {

void StoreItemButton::Initialize(std::shared_ptr<CosmeticData> data, bool isDefaultCosmetic,
                                 CosmeticManager& cosmetics) {
    // The parameter is empty after this move, so the lines below read the member. The data must
    // not be null, since its fields are used without a check.
    _cosmeticData = std::move(data);
    _isDefault = isDefaultCosmetic;
    _cosmetics = &cosmetics;
    if (platform::ui::Text* name = cosmeticNameText.get()) name->SetText(_cosmeticData->storeName);
    if (platform::ui::Text* level = unlockLevelText.get()) {
        // A reward order of 12 gives "Lv12". The text is set even for items that are no level
        // reward; those just keep it hidden.
        level->SetText("Lv" + std::to_string(_cosmeticData->endGameRewardOrder));
        level->gameObject().SetActive(_cosmeticData->endGameReward);
    }
    if (platform::ui::Button* button = itemButton.get()) {
        _click = button->OnClick.SubscribeScoped([this] {
            PlayFx::StoreButtonClick();
            FireOnItemSelect();
        });
    }
    UpdateButton();
}

bool StoreItemButton::IsWorn() const {
    if (!_cosmeticData || !_cosmetics) return false;
    // Both branches are converted to the base pointer so that the conditional has one type. The
    // match below is by cosmeticName, not by object identity.
    const std::shared_ptr<CosmeticData> worn = _cosmeticData->Kind() == CosmeticKind::Costume
                                                   ? std::shared_ptr<CosmeticData>(_cosmetics->GetCurrentCostumeData())
                                                   : std::shared_ptr<CosmeticData>(_cosmetics->GetCurrentAccessoryData());
    return worn && worn->cosmeticName == _cosmeticData->cosmeticName;
}

void StoreItemButton::UpdateButton() {
    if (!_cosmeticData) return;
    const CosmeticFlags& flags = _cosmeticData->flags;
    platform::ui::Image* background = backgroundImage.get();
    platform::ui::Image* picture = itemImageSprite.get();
    platform::GameObject* lock = lockImage.get();
    const auto setBackground = [background](const glm::vec4& color) {
        if (background) background->SetColor(color);
    };
    // Back to a neutral look first, because each branch sets only what differs. Without this, the
    // lock and silhouette of a locked item would remain after it is unlocked.
    if (lock) lock->SetActive(false);
    setBackground(colors.showedSprite);
    if (picture) picture->SetSprite(_cosmeticData->cosmeticSprite);
    gameObject().SetActive(true);
    if (flags.showed && !flags.purchased && !flags.unlocked && !_isDefault) {
        if (lock) lock->SetActive(true);
        if (picture) picture->SetSprite(_cosmeticData->siluetSprite);
    } else if (flags.unlocked && !flags.purchased && !_isDefault) {
        setBackground(colors.unlockedSprite);
        if (platform::ui::Text* level = unlockLevelText.get()) level->gameObject().SetActive(false);
    } else if (flags.purchased || _isDefault) {
        if (platform::ui::Text* level = unlockLevelText.get()) level->gameObject().SetActive(false);
        if (platform::ui::Button* button = itemButton.get()) button->SetInteractable(true);
        setBackground(colors.purchasedSprite);
    } else {
        gameObject().SetActive(false);
        return;
    }
    // Comes last so that the worn colour replaces the one set by the branch above.
    if (IsWorn()) setBackground(colors.useSprite);
}

void StoreItemButton::CheckIsCurrent() {
    if (IsWorn()) FireOnItemSelect();
}

void StoreItemButton::FireOnItemSelect() {
    if (_cosmeticData) OnItemSelect.Raise(*this, *_cosmeticData);
}

void StoreItemButton::Selected() {
    // Lasts only until the next UpdateButton, which repaints the background; call it after the
    // redraw.
    if (platform::ui::Image* background = backgroundImage.get()) background->SetColor(colors.selectedSprite);
}

}  // namespace Game
