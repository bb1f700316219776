/*
 * Recycles wall pieces through one free list per template name. Take hands out the most recently
 * returned usable piece and instantiates a template only when the list runs out. Return files the
 * piece under the name it is given, so callers must pass the same name as in Take.
 */
#include "bonus/stage/bonus_piece_pool.h"

#include "platform/scene/scene.h"
#include "platform/scene/templates.h"

namespace Game {

BonusPiecePool* BonusPiecePool::For(const platform::Component& member) {
    return member.gameObject().GetComponentInParent<BonusPiecePool>();
}

platform::Transform& BonusPiecePool::Holder() {
    if (platform::GameObject* holder = _holder.get()) return holder->transform();
    // The holder is created on first need, and again if the reference no longer finds one.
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
        // Pieces destroyed while waiting, or about to be, are dropped and the next one is tried.
        if (!piece || piece->destroyPending()) continue;
        piece->transform().SetParent(&parent, false);
        return piece;
    }
    platform::GameObject* made = platform::Templates::Instantiate(templateName, &parent);
    if (!made) return nullptr;
    ++_made;
    // New pieces are hidden to match recycled ones, which Return has already hidden; showing them
    // is the caller's job.
    made->SetActive(false);
    return made;
}

void BonusPiecePool::Return(platform::GameObject& piece, const std::string& templateName) {
    piece.SetActive(false);
    piece.transform().SetParent(&Holder(), false);
    _free[templateName].emplace_back(&piece);
}

void BonusPiecePool::OnDestroy() {
    if (platform::GameObject* holder = _holder.get(); holder && !holder->destroyPending())
        platform::Destroy(*holder);
}

}  // namespace Game
