#pragma once
// Remote::GetRemoteValue: one generic read that picks the PublisherExtension reader from the
// type of `value` (text, float, 32-bit or 64-bit integer). Any other type, bool included,
// answers the type's empty value without a read.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "remote/publisher_extension.h"

namespace Game {

struct Remote {
    template <typename T>
    static T GetRemoteValue(const T& value, std::string_view keyName, const T& defaultValue) {
        if constexpr (std::is_same_v<T, std::string>) {
            return PublisherExtension::GetRemoteString(keyName, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return PublisherExtension::GetRemoteFloat(keyName, defaultValue);
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return PublisherExtension::GetRemoteInt(keyName, defaultValue);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return PublisherExtension::GetRemoteLong(keyName, defaultValue);
        } else {
            return T{};
        }
    }
};

}  // namespace Game
