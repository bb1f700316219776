#pragma once
// Error tiers: programmer mistakes assert; bad content, files and network log a fallback;
// FatalError stops start-up with a fixed message (the runtime catches it, reports the
// message and asks the program to exit non-zero).

#include <stdexcept>
#include <string>

namespace platform {

class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised where a required reference is missing; the message is the parameter text.
class ArgumentNullError : public FatalError {
public:
    explicit ArgumentNullError(const std::string& parameter)
        : FatalError("Value cannot be null. (Parameter '" + parameter + "')"), _parameter(parameter) {}
    const std::string& parameter() const { return _parameter; }

private:
    std::string _parameter;
};

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace platform
