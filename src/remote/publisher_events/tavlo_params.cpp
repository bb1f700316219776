/*
 * Collects the parameters of one analytics event in three typed lists and turns them into a single
 * JSON object. Both the chained Set calls and FromJson go through StoreValue, which applies the
 * limit per kind. ConvertToParams then merges the lists, while the custom text stays out of the
 * result.
 */
#include "remote/publisher_events/tavlo_params.h"

#include "platform/core/log.h"

namespace Game {
namespace {

template <class T, class V>
void StoreValue(std::vector<std::pair<std::string, T>>& values, std::string_view key, V&& value,
                std::string_view kindName) {
    if (values.size() >= TavloParams::kMaxPerKind) {
        platform::log::Error("You cannot set more than 4 " + std::string(kindName) +
                             " values for event parameters.");
        return;
    }
    for (auto& entry : values) {
        if (entry.first == key) {
            // A repeated key takes the new value in its old place, so the list order does not
            // change.
            entry.second = T(std::forward<V>(value));
            return;
        }
    }
    values.emplace_back(std::string(key), T(std::forward<V>(value)));
}

}  // namespace

TavloParams TavloParams::FromJson(const platform::EventParameters& parameters) {
    TavloParams params;
    if (!parameters.is_object()) return params;
    for (const auto& [key, value] : parameters.items()) {
        // is_number() is true for integers too, so this test must come first; otherwise 7 would
        // land among the doubles.
        if (value.is_number_integer()) {
            params.Set(key, value.get<int32_t>());
        } else if (value.is_number()) {
            params.Set(key, value.get<double>());
        } else if (value.is_string()) {
            params.Set(key, value.get<std::string>());
        }
    }
    return params;
}

TavloParams& TavloParams::Set(std::string_view key, std::string_view text) {
    StoreValue(_stringVals, key, text, "string");
    return *this;
}

TavloParams& TavloParams::Set(std::string_view key, int32_t value) {
    StoreValue(_intVals, key, value, "int");
    return *this;
}

TavloParams& TavloParams::Set(std::string_view key, double value) {
    StoreValue(_doubleVals, key, value, "double");
    return *this;
}

TavloParams& TavloParams::CustomString(std::string_view data) {
    _customData = std::string(data);
    return *this;
}

platform::EventParameters TavloParams::ConvertToParams() const {
    // Starts as an object so that an empty set gives {} and not null. A key held by several kinds
    // is overwritten by the later loop: set as int 3 and as text "x", it leaves as "x".
    platform::EventParameters parameters = platform::EventParameters::object();
    for (const auto& [key, value] : _intVals) parameters[key] = value;
    for (const auto& [key, value] : _doubleVals) parameters[key] = value;
    for (const auto& [key, value] : _stringVals) parameters[key] = value;
    return parameters;
}

}  // namespace Game
