/*
 * Recycles wall pieces through one free list per template and steps the moving ones in a single
 * loop. Take pops a free piece or instantiates one; Return hides it, moves it under the holder and
 * lists it again. SetStepping marks and lists a piece, and FixedUpdate runs that list, then drops
 * entries whose mark is gone. The component is enabled only while the stepping list has entries,
 * so an idle pool asks for no fixed steps.
 */
#include "bonus/stage/bonus_piece_pool.h"

#include "bonus/walls/bonus_cube.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"
#include "platform/time/time.h"

namespace Game {

BonusPiecePool* BonusPiecePool::For(const platform::Component& member) {
    return member.gameObject().GetComponentInParent<BonusPiecePool>();
}

platform::Transform& BonusPiecePool::Holder() {
    if (platform::GameObject* holder = _holder.get()) return holder->transform();
    _holder.Reset(&gameObject().scene().CreateGameObject(gameObject().name() + " pieces"));
    return _holder->transform();
}

size_t BonusPiecePool::FreeCount(const std::string& templateName) const {
    const auto found = _free.find(templateName);
    return found == _free.end() ? 0 : found->second.size();
}

platform::GameObject* BonusPiecePool::Take(const std::string& templateName, platform::Transform& parent) {
    std::vector<platform::Ref<platform::GameObject>>& free = _free[templateName];
    while (!free.empty()) {
        platform::GameObject* piece = free.back().get();
        free.pop_back();
        // The list holds references, so a piece may have died while it was free; such entries are
        // dropped and the next one is tried.
        if (!piece || piece->destroyPending()) continue;
        piece->transform().SetParent(&parent, false);
        return piece;
    }
    platform::GameObject* made = platform::Templates::Instantiate(templateName, &parent);
    if (!made) return nullptr;
    ++_made;
    made->SetActive(false);
    return made;
}

void BonusPiecePool::Return(platform::GameObject& piece, const std::string& templateName) {
    piece.SetActive(false);
    piece.transform().SetParent(&Holder(), false);
    // The name must be the one the piece was taken under, or a later Take of this name hands out a
    // piece of another template.
    _free[templateName].emplace_back(&piece);
}

void BonusPiecePool::Awake() {
    // Pieces may be handed over before Awake runs, so the pool stays enabled if the list already
    // has entries.
    SetEnabled(!_stepping.empty());
}

void BonusPiecePool::SetStepping(BonusCube& piece, bool stepping) {
    piece._poolStepped = stepping;
    // Switching off only clears the mark and leaves the entry for FixedUpdate to sweep. A piece
    // switched on again before that keeps its one entry and is not stepped twice.
    if (!stepping || piece._poolListed) return;
    piece._poolListed = true;
    _stepping.emplace_back(&piece);
    SetEnabled(true);
}

size_t BonusPiecePool::SteppingCount() const {
    size_t count = 0;
    for (const auto& entry : _stepping) {
        const BonusCube* piece = entry.get();
        count += piece && piece->_poolStepped;
    }
    return count;
}

void BonusPiecePool::FixedUpdate() {
    const platform::PhysicsSystem* physics = platform::PhysicsSystem::Current();
    const glm::vec3 gravity = physics ? physics->world().gravity() : platform::PhysicsWorldSettings{}.gravity;
    const float seconds = platform::Time::fixedDeltaTime();
    // A step may hand over more pieces (the list grows): they take their first step now too.
    for (size_t i = 0; i < _stepping.size(); ++i) {
        // Read by index each time, since a StepBody that appends may reallocate the vector.
        BonusCube* piece = _stepping[i].get();
        if (piece && piece->_poolStepped && piece->gameObject().activeInHierarchy()) piece->StepBody(seconds, gravity);
    }
    // Swept after the loop so that no index shifts under it. Clearing _poolListed lets SetStepping
    // list the piece again; an inactive piece that is still marked keeps its entry.
    std::erase_if(_stepping, [](const platform::Ref<BonusCube>& entry) {
        BonusCube* piece = entry.get();
        if (piece && piece->_poolStepped) return false;
        if (piece) piece->_poolListed = false;
        return true;
    });
    if (_stepping.empty()) SetEnabled(false);
}

void BonusPiecePool::OnDestroy() {
    if (platform::GameObject* holder = _holder.get(); holder && !holder->destroyPending())
        platform::Destroy(*holder);
}

}  // namespace Game
