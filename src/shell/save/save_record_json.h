#pragma once
// JSON form of the save records (progress, and the cosmetics record later).
//
// A save record is default-constructible and declares, in its own header,
//   template <class Self, class Visitor> static void VisitSaveFields(Self& record, Visitor&& visit)
// calling visit("memberName", record.field) for each saved field in file order. Field types:
// int32_t, bool, float, std::string, std::vector of those or of another save record.
//
// Written form: one object per record, members in visit order, named as visited; int32_t as
// integers, bools as true/false, texts as strings, vectors as arrays. A float is written as an
// integer when it has no fraction (0 -> `0`, 12 -> `12`, below 1e15 in size), otherwise in the
// shortest text that reads back as the same float32 (0.1f -> `0.1`); NaN and infinities, which
// JSON cannot hold, are written as 0.
//
// Reading takes the members present; absent members keep the field's default and unknown ones
// are ignored. A member of the wrong JSON type (or an integer outside int32, a number outside
// float32, a fraction for an integer) keeps the default and is listed by the reader, and so is
// an array element of the wrong type (which is left out of the list). A list keeps at most
// kMaxSavedListLength entries: the rest is cut (and the list named by the reader), so a file
// swollen by a fault is never written back at its size.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game {

// Most entries a saved list keeps (the game's lists hold a few dozen).
inline constexpr std::size_t kMaxSavedListLength = 1024;

namespace save_json_detail {
struct AnyFieldVisitor {
    template <class Field>
    void operator()(std::string_view name, Field& field) const {}
};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

nlohmann::ordered_json FloatToJson(float value);
}  // namespace save_json_detail

template <class T>
concept SaveFileRecord = std::default_initializable<T> && requires(T& record, const T& constRecord) {
    T::VisitSaveFields(record, save_json_detail::AnyFieldVisitor{});
    T::VisitSaveFields(constRecord, save_json_detail::AnyFieldVisitor{});
};

// The JSON form of one saved value (a field, a list or a whole record).
template <class T>
nlohmann::ordered_json ToSaveJson(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, float>) {
        return save_json_detail::FloatToJson(value);
    } else if constexpr (save_json_detail::IsVector<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& element : value) array.push_back(ToSaveJson(element));
        return array;
    } else {
        static_assert(SaveFileRecord<T>, "not a saved field type or a save record");
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        T::VisitSaveFields(value, [&object](std::string_view name, const auto& field) {
            object[std::string(name)] = ToSaveJson(field);
        });
        return object;
    }
}

// Fills records from parsed save files; one reader per file read.
class SaveJsonReader {
public:
    // Sets the fields of `record` from the members of `object` (a JSON object).
    template <SaveFileRecord T>
    void ReadRecord(const nlohmann::json& object, T& record) {
        ReadFields(object, record, "");
    }

    // Members that kept their default because of their JSON type, as paths such as
    // "score" or "allUpgradeSaveDataList[2].upgradeLevel".
    const std::vector<std::string>& mismatchedMembers() const { return _mismatched; }
    // Lists that were longer than kMaxSavedListLength and were cut.
    const std::vector<std::string>& cutLists() const { return _cut; }

private:
    template <class T>
    void ReadFields(const nlohmann::json& object, T& record, const std::string& prefix) {
        T::VisitSaveFields(record, [&](std::string_view name, auto& field) {
            const auto member = object.find(std::string(name));
            if (member != object.end()) ReadValue(*member, field, prefix + std::string(name));
        });
    }

    // Sets `out` from `value` and returns true, or records `where` and leaves `out` alone.
    template <class T>
    bool ReadValue(const nlohmann::json& value, T& out, const std::string& where) {
        if constexpr (std::same_as<T, bool>) {
            if (!value.is_boolean()) return Mismatch(where);
            out = value.get<bool>();
        } else if constexpr (std::same_as<T, int32_t>) {
            return ReadInt32(value, out, where);
        } else if constexpr (std::same_as<T, float>) {
            return ReadFloat(value, out, where);
        } else if constexpr (std::same_as<T, std::string>) {
            if (!value.is_string()) return Mismatch(where);
            out = value.get<std::string>();
        } else if constexpr (save_json_detail::IsVector<T>::value) {
            if (!value.is_array()) return Mismatch(where);
            T list;
            if (value.size() > kMaxSavedListLength) _cut.push_back(where);
            const std::size_t count = std::min(value.size(), kMaxSavedListLength);
            for (std::size_t i = 0; i < count; ++i) {
                typename T::value_type element{};
                if (ReadValue(value[i], element, where + "[" + std::to_string(i) + "]")) {
                    list.push_back(std::move(element));
                }
            }
            out = std::move(list);
        } else {
            static_assert(SaveFileRecord<T>, "not a saved field type or a save record");
            if (!value.is_object()) return Mismatch(where);
            ReadFields(value, out, where + ".");
        }
        return true;
    }

    bool ReadInt32(const nlohmann::json& value, int32_t& out, const std::string& where);
    bool ReadFloat(const nlohmann::json& value, float& out, const std::string& where);
    bool Mismatch(const std::string& where);

    std::vector<std::string> _mismatched;
    std::vector<std::string> _cut;
};

}  // namespace Game
