#pragma once
// List helpers of the studio library over std::vector. Random picks draw from the process's
// default random source (platform::RandomSource::Default()).
//
//   TvRandomItem        a uniformly drawn element; nothing (and no draw) for an empty list
//   TvRandomItemRemove  TvRandomItem, then the first element equal to it is removed
//   TvShuffle           uniform in-place shuffle: for i in 0 .. count-2 draw a in [0, count-i)
//                       and swap elements i and i+a (a list of 0 or 1 elements draws nothing)
//   TvAddToFront        insert at index 0
//   TvAddBeforeOf       insert at the index of the first element equal to `item`
//   TvAddAfterOf        insert right after the first element equal to `item`
//                       (both insert at the front when `item` is absent)
//   TvPrintList         `log` + "[" + the elements' texts joined by ", " + "]"; no output

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/random/random_source.h"

namespace TavloCore {

template <typename T>
std::optional<T> TvRandomItem(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    auto& random = platform::RandomSource::Default();
    const auto index = random.RangeLong(0, static_cast<int64_t>(list.size()));
    return list[static_cast<size_t>(index)];
}

template <typename T>
std::optional<T> TvRandomItemRemove(std::vector<T>& list) {
    std::optional<T> item = TvRandomItem(list);
    if (item) list.erase(std::find(list.begin(), list.end(), *item));
    return item;
}

template <typename T>
void TvShuffle(std::vector<T>& list) {
    auto& random = platform::RandomSource::Default();
    const size_t count = list.size();
    for (size_t i = 0; i + 1 < count; ++i) {
        const auto offset = random.RangeLong(0, static_cast<int64_t>(count - i));
        using std::swap;
        swap(list[i], list[i + static_cast<size_t>(offset)]);
    }
}

template <typename T>
void TvAddToFront(std::vector<T>& list, std::type_identity_t<T> item) {
    list.insert(list.begin(), std::move(item));
}

template <typename T>
void TvAddBeforeOf(std::vector<T>& list, const std::type_identity_t<T>& item,
                   std::type_identity_t<T> newItem) {
    auto at = std::find(list.begin(), list.end(), item);
    if (at == list.end()) at = list.begin();
    list.insert(at, std::move(newItem));
}

template <typename T>
void TvAddAfterOf(std::vector<T>& list, const std::type_identity_t<T>& item,
                  std::type_identity_t<T> newItem) {
    auto at = std::find(list.begin(), list.end(), item);
    at = (at == list.end()) ? list.begin() : at + 1;
    list.insert(at, std::move(newItem));
}

template <typename T>
std::string TvPrintList(const std::vector<T>& list, std::string_view log = "") {
    std::ostringstream text;
    text << log << '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text << ", ";
        text << list[i];
    }
    text << ']';
    return text.str();
}

}  // namespace TavloCore
