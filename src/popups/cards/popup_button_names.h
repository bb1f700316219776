#pragma once
// The object names of the popups' buttons, as players (and the bot) find them on every card:
// the close button, the rewarded-view button, the several-views unlock button, the money
// price button and the free claim button. Popup roots are named after their PopupType.

namespace Game::PopupButtonNames {

inline constexpr const char* kClose = "CloseButton";
inline constexpr const char* kRewarded = "RewardedButton";
inline constexpr const char* kUnlock = "UnlockButton";
inline constexpr const char* kPrice = "PriceButton";
inline constexpr const char* kDirect = "DirectButton";
inline constexpr const char* kSkip = "SkipButton";  // the claim popup's skip

}  // namespace Game::PopupButtonNames
