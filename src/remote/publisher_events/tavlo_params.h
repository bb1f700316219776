#pragma once
// TavloParams: the parameters of one custom analytics event: up to 4 texts, 4 ints and 4
// numbers, each kind in the order first set. Calls chain:
//   PublisherEvents::TavloEvent(GenericEventKeys::GenericOfferClaimed,
//                               TavloParams::New().Set("offer", "StartWithMoney"));
// A value for a kind that already holds 4 entries is dropped with an error line (also when
// it would replace an entry of that full kind); the event is still sent.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/analytics/publisher_analytics.h"

namespace Game {

class TavloParams {
public:
    static constexpr size_t kMaxPerKind = 4;

    static TavloParams New() { return {}; }
    // The int, number and text members of a JSON object, in its order (others are skipped).
    static TavloParams FromJson(const platform::EventParameters& parameters);

    TavloParams& Set(std::string_view key, std::string_view text);
    TavloParams& Set(std::string_view key, const char* text) { return Set(key, std::string_view(text)); }
    TavloParams& Set(std::string_view key, const std::string& text) { return Set(key, std::string_view(text)); }
    TavloParams& Set(std::string_view key, int32_t value);
    TavloParams& Set(std::string_view key, double value);
    // Kept with the set, never sent.
    TavloParams& CustomString(std::string_view data);

    // The publisher's parameter object: every int, then every number, then every text.
    platform::EventParameters ConvertToParams() const;

    const std::vector<std::pair<std::string, std::string>>& stringVals() const { return _stringVals; }
    const std::vector<std::pair<std::string, int32_t>>& intVals() const { return _intVals; }
    const std::vector<std::pair<std::string, double>>& doubleVals() const { return _doubleVals; }
    const std::string& customData() const { return _customData; }

private:
    std::vector<std::pair<std::string, std::string>> _stringVals;
    std::vector<std::pair<std::string, int32_t>> _intVals;
    std::vector<std::pair<std::string, double>> _doubleVals;
    std::string _customData;
};

}  // namespace Game
