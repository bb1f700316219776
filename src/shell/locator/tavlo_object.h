#pragma once
// ITavloObject: a game component that can be found by the instance id of the scene object
// that carries it (what a contact reports).

#include <cstdint>

namespace TavloCore {

class ITavloObject {
public:
    virtual ~ITavloObject() = default;
    virtual int32_t InstanceID() const = 0;
};

}  // namespace TavloCore
