#pragma once
// INpcTarget: a track object that the racers' steering can aim at (positive) or avoid.
// Implemented by collectables, enemy balls, obstacles, ramps, drops and speed pads; the
// level collects every implementer in its hierarchy when it is created, lets each fill its
// values (InitNpcTargetValues) and, one frame after its start, sorts them by Percent.

#include <cstdint>

#include <glm/glm.hpp>

namespace platform {
class GameObject;
}

namespace Game {

enum class NpcTargetType : int32_t {
    Empty = -1,
    Collectable = 0,
    Enemy = 1,
    RampUp = 2,
    RampDown = 3,
    Obstacle = 4,
    Bump = 5,
    Speed = 6,
    SideRoad = 7,
    MainRoad = 8,
    OtherNpc = 9,
};

class INpcTarget {
public:
    virtual ~INpcTarget() = default;

    // True while the object can still be reached or hit.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    // True for things to drive onto, false for things to avoid.
    virtual bool Positive() const = 0;
    virtual void SetPositive(bool positive) = 0;
    virtual Game::NpcTargetType NpcTargetType() const = 0;
    virtual void SetNpcTargetType(Game::NpcTargetType type) = 0;
    // x: side offset from the track centre, y: height offset (world units).
    virtual glm::vec2 OffsetValue() const = 0;
    virtual void SetOffsetValue(const glm::vec2& offset) = 0;
    // Position along the track path, 0..1 (0 without a place on the track).
    virtual double Percent() const = 0;
    virtual void SetPercent(double percent) = 0;
    virtual float Width() const = 0;
    virtual void SetWidth(float width) = 0;
    // Fills the values above from the object's own place on the track. Called by the level
    // when it is created, before the Awake of the objects under it: it must work from what
    // the object's template set.
    virtual void InitNpcTargetValues() = 0;
    virtual platform::GameObject* MySceneObject() const = 0;
    virtual void SetMySceneObject(platform::GameObject* object) = 0;
};

}  // namespace Game
