/*
 * Picks one point at random on creation, instantiates a template under it and keeps a reference to
 * the result.
 */
#include "track/helpers/random_creator.h"

#include "platform/core/log.h"
#include "platform/scene/templates.h"
#include "util/list_extensions.h"

namespace Game {

void RandomCreator::Awake() {
    const std::optional<TransformRef> point = TavloCore::TvRandomItem(pointList);
    // The first test covers an empty list, the second a picked point that is gone.
    if (!point || !point->get()) {
        platform::log::Warning("RandomCreator on '" + gameObject().name() + "' has no point to create '" +
                               blueprint + "' under");
        return;
    }
    _created.Reset(platform::Templates::Instantiate(blueprint, point->get()));
}

}  // namespace Game
