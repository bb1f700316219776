#pragma once
// The look of the level screens: a bright palette on white rounded cards, big bold
// numbers. Colours are RGBA 0..1.

#include <glm/glm.hpp>

namespace Game::LevelScreenStyle {

inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kCard{1.0f, 1.0f, 1.0f, 1.0f};  // opaque: nothing of the world shows through
inline constexpr glm::vec4 kInk{0.13f, 0.16f, 0.24f, 1.0f};
inline constexpr glm::vec4 kMutedInk{0.42f, 0.46f, 0.55f, 1.0f};
inline constexpr glm::vec4 kMutedGrey{0.62f, 0.65f, 0.70f, 1.0f};
// Alpha 0.55 leaves the scene visible behind an open panel.
inline constexpr glm::vec4 kDim{0.04f, 0.06f, 0.14f, 0.55f};
inline constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kGreen{0.18f, 0.80f, 0.44f, 1.0f};
// Each Lip colour is a darker shade of the colour above it, left showing at the button's edge by
// LipButton.
inline constexpr glm::vec4 kGreenLip{0.10f, 0.58f, 0.31f, 1.0f};
inline constexpr glm::vec4 kOrange{1.0f, 0.56f, 0.16f, 1.0f};
inline constexpr glm::vec4 kOrangeLip{0.84f, 0.38f, 0.05f, 1.0f};
inline constexpr glm::vec4 kBlue{0.17f, 0.56f, 0.98f, 1.0f};
inline constexpr glm::vec4 kBlueLip{0.08f, 0.37f, 0.78f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.16f, 1.0f};
inline constexpr glm::vec4 kGoldDeep{0.93f, 0.62f, 0.05f, 1.0f};
inline constexpr glm::vec4 kCoral{0.94f, 0.32f, 0.36f, 1.0f};
inline constexpr glm::vec4 kWinGreen{0.10f, 0.62f, 0.33f, 1.0f};
// kInk's colour at 40% opacity, a see-through backing for white text.
inline constexpr glm::vec4 kHintBack{0.13f, 0.16f, 0.24f, 0.40f};

// Reference units (1080 x 1920 portrait).
inline constexpr float kScreenMargin = 40.0f;
inline constexpr float kTopRowY = -70.0f;
inline constexpr float kIconButtonSize = 120.0f;
// The win screens, in reference units from the screen's middle (up positive): the win card,
// and the card of the end-reward display; the spin wheel's panel sits below the first and
// inside the lower part of the second.
inline constexpr float kWinCardCentreY = 60.0f;
inline constexpr float kWinCardHeight = 1040.0f;
inline constexpr float kRewardCardCentreY = 145.0f;
inline constexpr float kRewardCardHeight = 1190.0f;
inline constexpr float kSpinPanelHeight = 330.0f;
inline constexpr float kCardRadius = 64.0f;
inline constexpr float kButtonLip = 14.0f;
inline constexpr float kTitleSize = 86.0f;
inline constexpr float kButtonTextSize = 78.0f;
inline constexpr float kBigNumberSize = 120.0f;
inline constexpr float kPillTextSize = 60.0f;
inline constexpr float kBodyTextSize = 46.0f;

}  // namespace Game::LevelScreenStyle
