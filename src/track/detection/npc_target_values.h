#pragma once
// NpcTargetValues: stored values for an INpcTarget implementer; derive from it and override
// what the object computes live (an enemy's Percent follows its follower).
//
// A component deriving from both platform::Component and this class inherits two SetEnabled
// members (the component's switch and the target's flag); name the one meant explicitly:
// NpcTargetValues::SetEnabled for the racers' flag.

#include <glm/glm.hpp>

#include "shell/level/npc_target.h"

namespace Game {

class NpcTargetValues : public INpcTarget {
public:
    bool Enabled() const override { return _npcEnabled; }
    void SetEnabled(bool enabled) override { _npcEnabled = enabled; }
    bool Positive() const override { return _npcPositive; }
    void SetPositive(bool positive) override { _npcPositive = positive; }
    Game::NpcTargetType NpcTargetType() const override { return _npcTargetType; }
    void SetNpcTargetType(Game::NpcTargetType type) override { _npcTargetType = type; }
    glm::vec2 OffsetValue() const override { return _npcOffset; }
    void SetOffsetValue(const glm::vec2& offset) override { _npcOffset = offset; }
    double Percent() const override { return _npcPercent; }
    void SetPercent(double percent) override { _npcPercent = percent; }
    float Width() const override { return _npcWidth; }
    void SetWidth(float width) override { _npcWidth = width; }
    platform::GameObject* MySceneObject() const override { return _npcSceneObject; }
    void SetMySceneObject(platform::GameObject* object) override { _npcSceneObject = object; }

protected:
    bool _npcEnabled = false;
    bool _npcPositive = false;
    Game::NpcTargetType _npcTargetType = Game::NpcTargetType::Empty;
    glm::vec2 _npcOffset{0.0f};
    double _npcPercent = 0.0;
    float _npcWidth = 0.0f;
    platform::GameObject* _npcSceneObject = nullptr;
};

}  // namespace Game
