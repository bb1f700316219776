#pragma once
// Named operations that a visual state may run, without run-time reflection: the partner
// component of a state machine implements IAIMethodSource and lists its operations in an
// AIMethodTable once, at binding time. States name operations by these names.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace TavloCore {

using AIMethod = std::function<void()>;

class AIMethodTable {
public:
    // Adds (or, for a name already listed, replaces) an operation.
    void Add(std::string name, AIMethod method) {
        if (!_methods.contains(name)) _names.push_back(name);
        _methods[std::move(name)] = std::move(method);
    }
    const AIMethod* Find(std::string_view name) const {
        auto found = _methods.find(name);
        return found == _methods.end() ? nullptr : &found->second;
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // In the order listed.
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::map<std::string, AIMethod, std::less<>> _methods;
    std::vector<std::string> _names;
};

// The mark of a state machine's partner (a component on the controller's object).
class IAIMethodSource {
public:
    virtual ~IAIMethodSource() = default;
    // The class name a machine asset names as its partner (`classRef`).
    virtual std::string_view AIClassName() const = 0;
    // Lists every operation a state may name.
    virtual void RegisterAIMethods(AIMethodTable& table) = 0;
};

}  // namespace TavloCore
