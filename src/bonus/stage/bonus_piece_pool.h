#pragma once
// BonusPiecePool: the wall pieces of one bonus stage, reused. A wall takes its pieces when it
// needs them (Take: a hidden piece, made from its template when none is free) and gives them
// back when it is done with them (Return: hidden again). Free pieces and flying debris are kept
// under a holder of the pool's own at the scene root (every frame the physics composes each
// body's chain of parents, so a short chain keeps debris cheap); the holder, and every piece
// under it, goes with the pool.
//
// The pool also steps the bodies of its pieces that move (flying debris, a loose piece the
// push woke): all in its own fixed step, one after the other, instead of one fixed-step
// callback per piece (BonusCube::FollowBody hands them over).

#include <map>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace Game {

class BonusCube;

class BonusPiecePool : public platform::Component {
public:
    // A hidden piece of `templateName` under `parent` (null: the template is missing).
    platform::GameObject* Take(const std::string& templateName, platform::Transform& parent);
    // Hides `piece` and keeps it for the next Take of its template.
    void Return(platform::GameObject& piece, const std::string& templateName);

    // Where free pieces and flying debris are kept.
    platform::Transform& Holder();
    size_t MadeCount() const { return _made; }
    size_t FreeCount(const std::string& templateName) const;

    // The pool of the stage `member` belongs to (null outside a stage).
    static BonusPiecePool* For(const platform::Component& member);

    // `piece` wants its body stepped from now on (true) or no more (false).
    void SetStepping(BonusCube& piece, bool stepping);
    size_t SteppingCount() const;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // Pieces handed over for stepping; an entry whose piece no longer wants steps leaves at
    // the end of the next fixed step.
    std::vector<platform::Ref<BonusCube>> _stepping;
    std::map<std::string, std::vector<platform::Ref<platform::GameObject>>> _free;
    platform::Ref<platform::GameObject> _holder;
    size_t _made = 0;
};

}  // namespace Game
