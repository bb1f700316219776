#pragma once
// BonusPiecePool: the wall pieces of one bonus stage, reused. A wall takes its pieces when it
// needs them (Take: a hidden piece, made from its template when none is free) and gives them
// back when it is done with them (Return: hidden again). Free pieces and flying debris are kept
// under a holder of the pool's own at the scene root (every frame the physics composes each
// body's chain of parents, so a short chain keeps debris cheap); the holder, and every piece
// under it, goes with the pool.

#include <map>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace Game {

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

    void OnDestroy() override;

private:
    std::map<std::string, std::vector<platform::Ref<platform::GameObject>>> _free;
    platform::Ref<platform::GameObject> _holder;
    size_t _made = 0;
};

}  // namespace Game
