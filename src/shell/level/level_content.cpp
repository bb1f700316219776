/*
 * Counts living ILevelEnemy objects: constructor and destructor step one process-wide atomic,
 * which LiveCount reads.
 */
#include "shell/level/level_content.h"

#include <atomic>

namespace Game {
namespace {
std::atomic<std::size_t> g_liveEnemies{0};
}  // namespace

ILevelEnemy::ILevelEnemy() { ++g_liveEnemies; }

ILevelEnemy::~ILevelEnemy() { --g_liveEnemies; }

std::size_t ILevelEnemy::LiveCount() { return g_liveEnemies.load(); }

}  // namespace Game
