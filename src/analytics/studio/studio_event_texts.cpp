/*
 * Formats event records as single texts. Time points become UTC dates with a seven-digit fraction,
 * and each overload lists its fields in the order they are joined, so that order is the format.
 */
#include "analytics/studio/studio_event_texts.h"

#include <cstdio>
#include <ctime>

namespace Game {

std::string RoundTripUtcText(StudioTime time) {
    using namespace std::chrono;
    // One tick is 100 nanoseconds; anything finer is cut off.
    const auto ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(time.time_since_epoch()).count();
    int64_t seconds = ticks / 10'000'000;
    int64_t fraction = ticks % 10'000'000;
    // Division rounds toward zero, so times before 1970 need a borrow: tick -1 gives second 0 and
    // fraction -1, which become second -1 and 9999999, i.e. 23:59:59.9999999.
    if (fraction < 0) {
        fraction += 10'000'000;
        --seconds;
    }
    const std::time_t whole = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<long long>(fraction));
    return text;
}

namespace {
std::string Joined(std::initializer_list<std::string_view> fields) {
    std::string text;
    bool first = true;
    for (std::string_view field : fields) {
        // An empty field still gets its separator, so later fields keep their positions.
        if (!first) text += kStudioEventSeparator;
        text += field;
        first = false;
    }
    return text;
}
}  // namespace

std::string EventText(const TavloInGameOneTimeEventDto& event) {
    return Joined({event.Key, event.Value, RoundTripUtcText(event.DateTime), event.StartDescription});
}

std::string EventText(const TavloInGameSpanningEventDto& event) {
    return Joined({event.Key, event.StartValue, RoundTripUtcText(event.StartDateTime), event.EndValue,
                   RoundTripUtcText(event.EndDateTime), event.StartDescription, event.EndDescription});
}

}  // namespace Game
