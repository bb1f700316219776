/*
 * Ties the registry entry to the enabled state, so lookups by instance id stop finding a disabled
 * actor.
 */
#include "track/breakables/breakable_actor.h"

#include "shell/locator/tavlo_object_helper.h"

namespace Game {

void BreakableActor::OnEnable() {
    TavloCore::TavloObjectHelper::AddObj<BreakableActor>(this);
}

void BreakableActor::OnDisable() {
    TavloCore::TavloObjectHelper::RemoveObj<BreakableActor>(this);
}

}  // namespace Game
