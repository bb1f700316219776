#pragma once
// NamedMap: a small map from cosmetic name to a value that keeps the order in which names
// were first added (the encodings and the store list depend on that order). Lookups are
// linear: a catalogue holds a few dozen names.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game {

template <class V>
class NamedMap {
public:
    using Entry = std::pair<std::string, V>;

    // Adds `name` with `value`; false (and nothing changed) when the name is already there.
    bool TryAdd(std::string name, V value) {
        if (Find(name)) return false;
        _entries.emplace_back(std::move(name), std::move(value));
        return true;
    }
    const V* Find(std::string_view name) const {
        for (const Entry& entry : _entries)
            if (entry.first == name) return &entry.second;
        return nullptr;
    }
    V* Find(std::string_view name) {
        return const_cast<V*>(static_cast<const NamedMap&>(*this).Find(name));
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Game
