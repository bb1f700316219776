#include "levels/level_file_reader.h"

#include <utility>

namespace Game::Content {
namespace {

using nlohmann::json;

// The parser's events, turned into `tree`. Frames are the open containers: a tree node (Node),
// the root's "objects" list (List) or one of its entries (Entry).
class LevelFileSax {
public:
    LevelFileSax(LevelFileTree& tree, std::size_t maxKept) : _tree(tree), _maxKept(maxKept) {}

    bool null() { return Value(json(nullptr)); }
    bool boolean(bool value) { return Value(json(value)); }
    bool number_integer(json::number_integer_t value) { return Value(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Value(json(value)); }
    bool number_float(json::number_float_t value, const json::string_t&) { return Value(json(value)); }
    bool string(json::string_t& value) { return Value(json(std::move(value))); }
    bool binary(json::binary_t& value) { return Value(json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(json::object()); }
    bool start_array(std::size_t) { return Open(json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

    bool key(json::string_t& name) {
        Frame& top = _frames.back();
        if (top.kind == Frame::Entry) {
            top.target = MemberOf(*top.entry, name);
            return true;
        }
        top.target = &(*top.node)[name];
        _objectsNext = _frames.size() == 1 && name == "objects";
        return true;
    }

private:
    struct Frame {
        enum Kind { Node, List, Entry } kind;
        json* node = nullptr;               // Node: the container being filled
        json* target = nullptr;             // Node (an object) and Entry: where the next value goes
        LevelObjectEntry* entry = nullptr;  // Entry
    };

    json* MemberOf(LevelObjectEntry& entry, const std::string& name) {
        std::optional<json>* member = nullptr;
        if (name == "kind") member = &entry.kind;
        else if (name == "road") member = &entry.road;
        else if (name == "fraction") member = &entry.fraction;
        else if (name == "distance") member = &entry.distance;
        else if (name == "side") member = &entry.side;
        else if (name == "height") member = &entry.height;
        else if (name == "values") member = &entry.values;
        if (member) return &member->emplace();
        if (!entry.firstUnknownKey || name < *entry.firstUnknownKey) entry.firstUnknownKey = name;
        return &_dropped;
    }

    LevelObjectEntry& NewEntry() {
        ++_tree.objectCount;
        if (_tree.objects.size() < _maxKept) return _tree.objects.emplace_back();
        _droppedEntry = LevelObjectEntry{};
        return _droppedEntry;
    }

    // Where a value (or a new container) goes in the innermost frame; null for a list entry.
    json* Slot(json&& value, bool container) {
        Frame& top = _frames.back();
        switch (top.kind) {
            case Frame::Node:
                if (top.node->is_array()) {
                    top.node->push_back(std::move(value));
                    return &top.node->back();
                }
                *top.target = std::move(value);
                return top.target;
            case Frame::Entry:
                *top.target = std::move(value);
                return top.target;
            case Frame::List:
                NewEntry().isObject = false;
                if (!container) return nullptr;
                _dropped = std::move(value);
                return &_dropped;
        }
        return nullptr;
    }

    bool Value(json&& value) {
        if (_frames.empty()) {
            _tree.root = std::move(value);
            return true;
        }
        if (_objectsNext) ForgetListedObjects();
        Slot(std::move(value), false);
        return true;
    }

    bool Open(json&& empty) {
        if (_frames.empty()) {
            _tree.root = std::move(empty);
            _frames.push_back(Frame{Frame::Node, &_tree.root});
            return true;
        }
        if (_objectsNext) {
            ForgetListedObjects();
            if (empty.is_array()) {
                *_frames.back().target = json::array();  // the entries are kept beside the tree
                _tree.objectsListed = true;
                _frames.push_back(Frame{Frame::List});
                return true;
            }
        }
        if (_frames.back().kind == Frame::List && empty.is_object()) {
            LevelObjectEntry& entry = NewEntry();
            _frames.push_back(Frame{Frame::Entry, nullptr, nullptr, &entry});
            return true;
        }
        json* node = Slot(std::move(empty), true);
        _frames.push_back(Frame{Frame::Node, node});
        return true;
    }

    bool Close() {
        _frames.pop_back();
        return true;
    }

    // A later "objects" member of the root replaces an earlier one, as in a tree.
    void ForgetListedObjects() {
        _objectsNext = false;
        _tree.objectsListed = false;
        _tree.objectCount = 0;
        _tree.objects.clear();
    }

    LevelFileTree& _tree;
    std::size_t _maxKept;
    std::vector<Frame> _frames;
    bool _objectsNext = false;  // the next value is the root's "objects"
    json _dropped;              // values nobody keeps (unknown members, entries that are no objects)
    LevelObjectEntry _droppedEntry;
};

}  // namespace

bool ReadLevelFileTree(std::string_view text, std::size_t maxKept, LevelFileTree& tree) {
    tree = LevelFileTree{};
    LevelFileSax sax(tree, maxKept);
    return json::sax_parse(text, &sax);
}

}  // namespace Game::Content
