#pragma once
// ComponentCast<T>(component): the same answer as dynamic_cast<T*>, without the library's
// walk over the class hierarchy for every call. Where a T sits inside an object depends only
// on the object's most-derived class, so the answer for each class is worked out once (with
// dynamic_cast) and remembered as an offset; later calls look the class up. Scene searches
// (GetComponent, GetComponentsInChildren over a level of 100k objects) cast every component
// they pass, most of them to interfaces across the hierarchy, which is the library's slowest
// case.

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace platform {

namespace component_cast_detail {
// The offset from the pointer cast to the T inside, or kNotA when the class is no T.
inline constexpr std::ptrdiff_t kNotA = static_cast<std::ptrdiff_t>(~(~std::size_t{0} >> 1));
}  // namespace component_cast_detail

template <class T, class From>
T* ComponentCast(From* from) {
    using component_cast_detail::kNotA;
    if (!from) return nullptr;
    // One table per target type and thread: the most-derived class -> where its T is.
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*from);
    auto found = offsets.find(type);
    if (found == offsets.end()) {
        T* cast = dynamic_cast<T*>(from);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from) : kNotA;
        found = offsets.emplace(type, offset).first;
        return cast;
    }
    if (found->second == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(from) + found->second);
}

}  // namespace platform
