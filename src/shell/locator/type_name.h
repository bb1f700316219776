#pragma once
// Readable full type names for messages.

#include <string>
#include <typeinfo>

namespace TavloCore {

std::string FullTypeName(const std::type_info& type);

}  // namespace TavloCore
