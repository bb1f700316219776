/*
 * Holds the state shared by the header's templates in function-local statics, each built on its
 * first use.
 */
#include "shell/locator/tavlo_object_helper.h"

namespace TavloCore {

platform::Event<std::type_index, int32_t>& TavloObjectHelper::OnAddObject() {
    static platform::Event<std::type_index, int32_t> event;
    return event;
}

platform::Event<std::type_index, int32_t>& TavloObjectHelper::OnRemoveObject() {
    static platform::Event<std::type_index, int32_t> event;
    return event;
}

// ObjectsOf compares its remembered count with this one, so map pointers from before a ClearAll
// are dropped.
uint64_t& TavloObjectHelper::ClearCount() {
    static uint64_t clears = 0;
    return clears;
}

std::unordered_map<std::type_index, TavloObjectHelper::IdMap>& TavloObjectHelper::Registry() {
    static std::unordered_map<std::type_index, IdMap> registry;
    return registry;
}

}  // namespace TavloCore
