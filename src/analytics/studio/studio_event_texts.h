#pragma once
// The studio event service's event records and their texts. Fields of one event are joined by
// "#!!#"; times are converted to UTC and written in the round-trip form with seven fraction
// digits, e.g. 2026-01-31T18:05:09.1234567Z.
//   one-time:  Key #!!# Value #!!# time #!!# StartDescription
//   spanning:  Key #!!# StartValue #!!# start time #!!# EndValue #!!# end time #!!#
//              StartDescription #!!# EndDescription

#include <chrono>
#include <string>
#include <string_view>

namespace Game {

using StudioTime = std::chrono::system_clock::time_point;

inline constexpr std::string_view kStudioEventSeparator = "#!!#";

struct TavloInGameOneTimeEventDto {
    std::string Key;
    std::string Value;
    StudioTime DateTime;
    std::string StartDescription;
};

struct TavloInGameSpanningEventDto {
    std::string Key;
    std::string StartValue;
    std::string EndValue;
    StudioTime StartDateTime;
    StudioTime EndDateTime;
    std::string StartDescription;
    std::string EndDescription;
};

// "2026-01-31T18:05:09.1234567Z" (UTC, 100-nanosecond digits).
std::string RoundTripUtcText(StudioTime time);
std::string EventText(const TavloInGameOneTimeEventDto& event);
std::string EventText(const TavloInGameSpanningEventDto& event);

}  // namespace Game
