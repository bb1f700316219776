#pragma once
// Errors of the level screens.

#include <string>

#include "platform/core/errors.h"

namespace Game {

// A required reference of the screens is missing; what() is the screens' own message,
// parameter() names the missing field.
class MissingScreenPartError : public platform::ArgumentNullError {
public:
    MissingScreenPartError(const std::string& parameter, std::string message)
        : ArgumentNullError(parameter), _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace Game
