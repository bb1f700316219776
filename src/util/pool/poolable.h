#pragma once
// IPoolable: the contract of an object kept by the object pool (PoolManager).
//   Pool()   called when the pool hands the object out (the pool has just activated it)
//   Drop()   called when it is given back; the object deactivates itself here

namespace TavloCore {

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Pool() = 0;
    virtual void Drop() = 0;
};

}  // namespace TavloCore
