/*
 * Spawns the authored pools once and looks them up by linear scan.
 */
#include "shell/pool/pool_manager.h"

namespace Game {

void PoolManager::Initialize() {
    if (_isInitialized) return;
    // Set before spawning, so a nested call returns at once.
    _isInitialized = true;
    for (TavloCore::PoolObject& pool : poolObjectList) pool.Spawn(pool.PoolSize(), &transform());
}

TavloCore::PoolObject* PoolManager::PoolOf(std::type_index type) {
    for (TavloCore::PoolObject& pool : poolObjectList) {
        if (pool.PooledType() == type) return &pool;
    }
    return nullptr;
}

}  // namespace Game
