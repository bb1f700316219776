/*
 * Widens a float, int or float vector to four doubles with ToStorage and narrows it back with
 * FromStorage, so that one piece of arithmetic can serve the five types of TweenValueType. The two
 * variants hold the matching typed callbacks, with std::monostate for no callback. A new value
 * type needs an entry in the concept and in both variants, a ToStorage overload and a FromStorage
 * branch.
 */
#pragma once
// Internal: the typed getters and setters of value tweens and the common storage their
// values are interpolated in (a double vector; unused components stay 0).

#include <cmath>
#include <functional>
#include <type_traits>
#include <variant>

#include <glm/glm.hpp>

namespace platform {

template <class T>
concept TweenValueType = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>;

namespace detail {

using ValueGetter =
    std::variant<std::monostate, std::function<float()>, std::function<int()>, std::function<glm::vec2()>,
                 std::function<glm::vec3()>, std::function<glm::vec4()>>;
using ValueSetter = std::variant<std::monostate, std::function<void(float)>, std::function<void(int)>,
                                 std::function<void(glm::vec2)>, std::function<void(glm::vec3)>,
                                 std::function<void(glm::vec4)>>;

inline glm::dvec4 ToStorage(float v) {
    return {v, 0.0, 0.0, 0.0};
}
inline glm::dvec4 ToStorage(int v) {
    return {static_cast<double>(v), 0.0, 0.0, 0.0};
}
inline glm::dvec4 ToStorage(const glm::vec2& v) {
    return {v.x, v.y, 0.0, 0.0};
}
inline glm::dvec4 ToStorage(const glm::vec3& v) {
    return {v.x, v.y, v.z, 0.0};
}
inline glm::dvec4 ToStorage(const glm::vec4& v) {
    return glm::dvec4(v);
}

// The last branch takes vec4 without testing for it, so a branch for a further type must come
// before it.
template <class T>
T FromStorage(const glm::dvec4& v) {
    if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(v.x);
    } else if constexpr (std::is_same_v<T, int>) {
        // A plain cast would turn a stored 2.9999 into 2. Halves round away from zero: 2.5 gives
        // 3, -2.5 gives -3.
        return static_cast<int>(std::lround(v.x));  // nearest whole number
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return glm::vec2(v.x, v.y);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return glm::vec3(v.x, v.y, v.z);
    } else {
        return glm::vec4(v);
    }
}

}  // namespace detail
}  // namespace platform
