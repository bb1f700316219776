/*
 * Works along a list of track targets one at a time and slides a virtual touch towards or away
 * from the current one. Update does nothing until Init has run; after that it stores the
 * follower's fraction, and choosing, acting and measuring distance in that frame use this same
 * value. Choosing a target also fixes its side offset, passing distance and reaction until it is
 * dropped. The touch position accumulates and is never reset, so moves build on earlier ones.
 */
#include "race/racers/npc_player_ai.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/random/random_source.h"
#include "platform/time/time.h"
#include "shell/level/level.h"
#include "shell/locator/singleton.h"

namespace Game {

void NpcPlayerAI::SetNpcTargets(const std::vector<INpcTarget*>& targets) {
    _npcTargets.clear();
    _npcTargets.reserve(targets.size());
    for (INpcTarget* target : targets) _npcTargets.emplace_back(target);
    // The old target may not be in the new list, so the next Update chooses afresh.
    _currentTarget = TargetRef();
}

void NpcPlayerAI::Init(platform::SplineFollower* follower, const RacerNpcAISettings* settings) {
    // A second call is ignored as a whole, even if it brings another follower or other settings.
    if (_isInitialized) return;
    if (settings) _working = *settings;
    _follower.Reset(follower);
    // Without a level the list stays as it is, and an empty list just means no steering.
    if (Level* level = TavloCore::Singleton::Get<Level>()) SetNpcTargets(level->NpcTargets());
    if (HorizontalSwerveInputController* controller = Controller()) {
        // The controller is initialised before the touch starts, and the touch starts at the same
        // point MoveFinger later counts from.
        controller->Init();
        controller->CheckStartTouch(currentTouchPos);
    }
    _isInitialized = true;
}

bool NpcPlayerAI::ReactsTo(NpcTargetType type, int roll, const RacerNpcAISettings& settings) {
    // The comparison is inclusive: with rolls 0 to 9, a value of 3 accepts 0, 1, 2 and 3, four
    // chances in ten, while 9 or more accepts them all and a negative value none.
    const auto within = [roll](float value) { return static_cast<float>(roll) <= value; };
    switch (type) {
        case NpcTargetType::Collectable:
            return within(settings.CollectableCollectingValue());
        case NpcTargetType::RampUp:
            return within(settings.RampInteractionValue());
        case NpcTargetType::Obstacle:
            return within(settings.ObstacleAvoidanceValue());
        case NpcTargetType::Bump:
            return within(settings.BumpAvoidanceValue());
        case NpcTargetType::Speed:
            return within(settings.SpeedUsageValue());
        case NpcTargetType::RampDown:
            return false;
        case NpcTargetType::Enemy:
        case NpcTargetType::SideRoad:
        case NpcTargetType::MainRoad:
        case NpcTargetType::OtherNpc:
        case NpcTargetType::Empty:
            return true;
    }
    // Reached just for a value outside the enumeration. With no default case, the compiler can
    // warn when a new enumerator is not handled.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'targetType', value " +
                            std::to_string(static_cast<int32_t>(type)) + ")");
}

void NpcPlayerAI::SetPassValueByTargetType(NpcTargetType type, INpcTarget* /*target*/) {
    const int roll = platform::RandomSource::Default().RangeInt(0, 10);
    _canPass = ReactsTo(type, roll, _working);
}

float NpcPlayerAI::SideOffset() const {
    const HorizontalSwerveInputController* controller = Controller();
    const platform::Transform* moved = controller ? controller->TargetTransform() : nullptr;
    // Without a controller or moved transform the racer counts as being on the centre line.
    return moved ? moved->localPosition().x : 0.0f;
}

void NpcPlayerAI::Update() {
    if (!_isInitialized) return;
    const platform::SplineFollower* follower = _follower.get();
    if (!follower) return;
    currentPercent = follower->percent();
    if (!_currentTarget) ChooseTarget();
    if (_currentTarget) ActOnTarget();
}

void NpcPlayerAI::ChooseTarget() {
    const glm::vec2 ownOffset = _follower->motionOffset();
    for (size_t i = 0; i < _npcTargets.size(); ++i) {
        INpcTarget* entry = _npcTargets[i].get();
        // Null is tested first because the other two checks call into the entry. Erasing shifts
        // the later entries down, so the loop ends here instead of going on with a stale index;
        // three dead entries at the front take three frames to clear.
        if (!entry || !entry->Enabled() || entry->Percent() < currentPercent) {
            _npcTargets.erase(_npcTargets.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        // Stays in the list without being chosen; once the follower moves on, it is behind and
        // gets dropped.
        if (entry->Percent() == currentPercent) continue;
        if (std::abs(entry->OffsetValue().y - ownOffset.y) > kOtherHeightLevel) {
            _npcTargets.erase(_npcTargets.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        _currentTarget = _npcTargets[i];
        // Drawn once per target, so the passing distance does not jump from frame to frame.
        _minAvoidDistance = platform::RandomSource::Default().RangeFloat(2.0f, 4.0f);
        // A copy: steering keeps using this offset even if the target moves sideways afterwards.
        targetOffset = entry->OffsetValue();
        SetPassValueByTargetType(entry->NpcTargetType(), entry);
        return;
    }
}

void NpcPlayerAI::ActOnTarget() {
    INpcTarget* target = _currentTarget.get();
    if (target && target->Enabled() && target->Percent() >= currentPercent) {
        // An ignored target stays current until it is passed or disabled, so the ones after it
        // wait.
        if (!_canPass) return;
        if (target->Positive()) {
            PositiveTargetTypeBehaviour();
        } else {
            NegativeTargetTypeBehaviour();
        }
        return;
    }
    // Searched by pointer because entries skipped at the follower's own place may stand before it.
    for (auto it = _npcTargets.begin(); it != _npcTargets.end(); ++it) {
        if (it->get() == target) {
            _npcTargets.erase(it);
            break;
        }
    }
    _currentTarget = TargetRef();
}

float NpcPlayerAI::DistanceAhead() const {
    INpcTarget* target = _currentTarget.get();
    const platform::SplineFollower* follower = _follower.get();
    if (!target || !follower || !follower->spline()) return 0.0f;
    const platform::SplinePath& path = follower->spline()->path();
    // Percent values are fractions of the track, so both are turned into lengths from its start;
    // the result can be compared with ActionDistance.
    return path.CalculateLength(0.0, target->Percent()) - path.CalculateLength(0.0, currentPercent);
}

void NpcPlayerAI::MoveFinger(float pixels) {
    currentTouchPos += glm::vec2(pixels, 0.0f);
    if (HorizontalSwerveInputController* controller = Controller())
        controller->PerformTouch(currentTouchPos, platform::Time::deltaTime());
}

void NpcPlayerAI::PositiveTargetTypeBehaviour() {
    HorizontalSwerveInputController* controller = Controller();
    if (!controller) return;
    const float d = DistanceAhead();
    if (d > _working.ActionDistance()) return;
    // The pull grows as the target nears but never falls below 1. With a multiplier of 10, d = 4
    // gives 6 and d = 9.5 gives 1. At m = 6, x = 2 and tx = 0.5, the finger moves by -9.
    const float m = std::max(1.0f, _working.ClosingLengthMultiplier() - d);
    const float x = SideOffset();
    const float tx = targetOffset.x;
    if (x > tx) {
        if (x - tx <= kOnTargetSide) {
            controller->EndTouch();
            return;
        }
        MoveFinger(-m * (x - tx));
    } else if (x < tx) {
        if (tx - x <= kOnTargetSide) {
            controller->EndTouch();
            return;
        }
        MoveFinger(m * (tx - x));
    }
}

void NpcPlayerAI::NegativeTargetTypeBehaviour() {
    HorizontalSwerveInputController* controller = Controller();
    if (!controller || controller->DisableInput()) return;
    const float d = DistanceAhead();
    if (d > _working.ActionDistance()) return;
    const float m = std::max(1.0f, _working.AvoidingLengthMultiplier() - d);
    const float x = SideOffset();
    const float tx = targetOffset.x;
    if (tx < 0.0f) {
        const float f = std::abs(x - tx);
        // The target is on the left, so the racer passes on the right. With tx = -1 and a passing
        // distance of 3, the finger lifts once x exceeds 2, or earlier at the right bound, where
        // no more room is left.
        if (x >= 0.0f && (f > _minAvoidDistance || x >= controller->RightBound())) {
            controller->EndTouch();
            return;
        }
        if (x >= controller->RightBound()) return;
        // A side distance under 1 is replaced by 0.5, because at 0 the product would be 0 and the
        // racer would never leave the target's line; with m = 6 it moves 3.
        MoveFinger(m * (f < 1.0f ? 0.5f : f));
    } else if (tx > 0.0f) {
        const float f = std::abs(tx - x);
        // Mirror image for a target on the right: with tx = 1 and a passing distance of 3, the
        // finger lifts below -2 or at the left bound.
        if (x <= 0.0f && (f > _minAvoidDistance || x <= controller->LeftBound())) {
            controller->EndTouch();
            return;
        }
        if (x <= controller->LeftBound()) return;
        MoveFinger(-m * (f < 1.0f ? 0.5f : f));
    }
}

}  // namespace Game
