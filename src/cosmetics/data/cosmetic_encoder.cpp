/*
 * Turns cosmetic state into text records and back again. The three writers append their fields in
 * a fixed order and close with the record separator, so their results can be joined as they are.
 * The readers share ForEachRecord, which splits the text; the remote and end-game readers then
 * check field counts and numbers before storing a record. No state is kept between calls, and
 * writer and reader of a format must change together, since fields are known by position alone.
 */
#include "cosmetics/data/cosmetic_encoder.h"

#include <charconv>
#include <functional>
#include <vector>

#include "platform/core/log.h"

namespace Game {
namespace {

// The pieces are views into `text`, which must outlive them. Empty pieces are kept, so "a,,b"
// gives "a", "" and "b", and "a/" split on '/' gives "a" and "". Empty text gives one empty piece,
// so the result has at least one element.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Calls `read` with the fields of every record of `key` that has at least two fields.
void ForEachRecord(std::string_view key, const std::function<void(const std::vector<std::string_view>&)>& read) {
    for (std::string_view piece : Split(key, CosmeticEncoder::VariationSeperator)) {
        const std::vector<std::string_view> fields = Split(piece, CosmeticEncoder::ValueSeperator);
        if (fields.size() >= 2) read(fields);
    }
}

void ReportRepeatedName(std::string_view name) {
    platform::log::Warning("We have this key " + std::string(name));
}

// The fields are joined again with ',' so the warning shows the record as it was read, without its
// closing '/'.
void ReportBadRecord(std::string_view what, const std::vector<std::string_view>& fields, std::string_view problem) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += CosmeticEncoder::ValueSeperator;
        record += fields[i];
    }
    platform::log::Warning(std::string(what) + " record \"" + record + "\" skipped: " + std::string(problem));
}

// The bounds test is what lets a short saved entry through: "hat,1" reads as purchased, with
// showed and unlocked false.
bool Field(const std::vector<std::string_view>& fields, std::size_t index) {
    return index < fields.size() && CosmeticEncoder::StringToBool(fields[index]);
}

constexpr std::size_t kRemoteFieldCount = 8;
constexpr std::size_t kEndGameFieldCount = 3;

// The remote property records that carry all their fields and a usable cost.
void ForEachRemoteRecord(std::string_view key,
                         const std::function<void(const std::vector<std::string_view>&, int32_t)>& read) {
    ForEachRecord(key, [&read](const std::vector<std::string_view>& fields) {
        int32_t cost = 0;
        // The count is tested first because the next branch reads fields[7], which exists only in
        // a record of eight fields.
        if (fields.size() != kRemoteFieldCount) {
            ReportBadRecord("remote cosmetic property", fields, "needs 8 fields");
        } else if (!CosmeticEncoder::TryParseDecimal(fields[7], cost) || cost < 0) {
            ReportBadRecord("remote cosmetic property", fields, "the cost is not a whole number of at least 0");
        } else {
            read(fields, cost);
        }
    });
}

}  // namespace

std::string CosmeticEncoder::GetVariationKey(std::string_view objectName, const CosmeticFlags& flags) {
    std::string key(objectName);
    // This order must match the indexes 1 to 3 in GetCosmeticFlags. "hat" with only purchased set
    // becomes "hat,1,0,0/". The name is written unescaped, so it must not contain ',' or '/'.
    for (bool value : {flags.purchased, flags.showed, flags.unlocked}) {
        key += ValueSeperator;
        key += BoolToString(value);
    }
    key += VariationSeperator;
    return key;
}

std::string CosmeticEncoder::GetRemoteVariationKey(std::string_view objectName, const CosmeticFlags& flags,
                                                   int32_t cost) {
    std::string key(objectName);
    key += ValueSeperator;
    // This order must match the indexes 1 to 6 in GetRemoteCosmeticFlags, with the cost at 7.
    // "hat" that is allowed, available and priced at 250 becomes "hat,1,0,1,0,0,1,250/".
    for (bool value : {flags.allowed, flags.eventBased, flags.available, flags.free, flags.rewarded, flags.priced}) {
        key += BoolToString(value);
        key += ValueSeperator;
    }
    key += std::to_string(cost);
    key += VariationSeperator;
    return key;
}

std::string CosmeticEncoder::GetVariationEndGameRewardKey(std::string_view objectName, bool enableEndGameReward,
                                                          int32_t order) {
    std::string key(objectName);
    key += ValueSeperator;
    key += BoolToString(enableEndGameReward);
    key += ValueSeperator;
    key += std::to_string(order);
    key += VariationSeperator;
    return key;
}

NamedMap<CosmeticFlags> CosmeticEncoder::GetCosmeticFlags(std::string_view key) {
    NamedMap<CosmeticFlags> result;
    ForEachRecord(key, [&result](const std::vector<std::string_view>& fields) {
        CosmeticFlags flags;
        flags.purchased = Field(fields, 1);
        flags.showed = Field(fields, 2);
        flags.unlocked = Field(fields, 3);
        if (!result.TryAdd(std::string(fields[0]), flags)) ReportRepeatedName(fields[0]);
    });
    return result;
}

NamedMap<CosmeticFlags> CosmeticEncoder::GetRemoteCosmeticFlags(std::string_view key) {
    NamedMap<CosmeticFlags> result;
    ForEachRemoteRecord(key, [&result](const std::vector<std::string_view>& fields, int32_t) {
        CosmeticFlags flags;
        flags.allowed = Field(fields, 1);
        flags.eventBased = Field(fields, 2);
        flags.available = Field(fields, 3);
        flags.free = Field(fields, 4);
        flags.rewarded = Field(fields, 5);
        flags.priced = Field(fields, 6);
        if (!result.TryAdd(std::string(fields[0]), flags)) ReportRepeatedName(fields[0]);
    });
    return result;
}

// Runs the same record checks as GetRemoteCosmeticFlags, so for one string both maps hold the same
// names, and the first record of a name supplies both its flags and its cost.
NamedMap<int32_t> CosmeticEncoder::GetRemoteCosmeticCost(std::string_view key) {
    NamedMap<int32_t> result;
    // The flags parser of the same string already reported repeated names.
    ForEachRemoteRecord(key, [&result](const std::vector<std::string_view>& fields, int32_t cost) {
        result.TryAdd(std::string(fields[0]), cost);
    });
    return result;
}

CosmeticEncoder::VariationOrder CosmeticEncoder::TryGetVariationOrder(std::string_view key) {
    VariationOrder result;
    ForEachRecord(key, [&result](const std::vector<std::string_view>& fields) {
        int32_t order = 0;
        if (fields.size() != kEndGameFieldCount) {
            ReportBadRecord("end-game reward", fields, "needs 3 fields");
        } else if (!TryParseDecimal(fields[2], order)) {
            ReportBadRecord("end-game reward", fields, "the level is not a whole number");
        } else if (!result.endGameReward.TryAdd(std::string(fields[0]), StringToBool(fields[1]))) {
            ReportRepeatedName(fields[0]);
        } else {
            // Reached once the first map has accepted the name, so both maps hold the same names.
            // CosmeticManager::InitRemote relies on this when it dereferences the order after
            // finding the reward flag.
            result.endGameRewardOrder.TryAdd(std::string(fields[0]), order);
        }
    });
    return result;
}

// `out` is written on success alone; after a failure it keeps the caller's value.
bool CosmeticEncoder::TryParseDecimal(std::string_view text, int32_t& out) {
    if (text.empty() || text == "-") return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') return false;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 with `end`
    // short of `last` and is refused here. "3000000000" does not fit in 32 bits and comes back as
    // an error.
    if (error != std::errc() || end != last) return false;
    out = value;
    return true;
}

}  // namespace Game
