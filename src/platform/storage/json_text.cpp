/*
 * Parses text into JSON values with failures returned as errors, narrows numbers to 32 bits and
 * writes values back as text. ParseJsonObject builds on ParseJson, which parses without exceptions
 * and, on failure, goes over the text a second time through ParseErrorCatcher to obtain a message.
 * Valid input therefore pays for one pass.
 */
#include "platform/storage/json_text.h"

#include <limits>

namespace platform {
namespace {

// Records the parser's own explanation of the first error; builds nothing.
class ParseErrorCatcher : public nlohmann::json_sax<nlohmann::json> {
public:
    // Returning true tells the parser to go on, so the callbacks accept every value and the pass
    // runs until the first syntax error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep its explanation.
        const std::string what = error.what();
        const std::size_t tagEnd = what.find("] ");
        // Adding 2 skips the bracket and the space: in "[x] abc" the match is at 2 and the text
        // kept starts at 4. Without a tag the whole message is kept.
        _message = tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
        _position = position;
        // Returning false ends the parse, so the stored message belongs to the first error.
        return false;
    }
    const std::string& message() const { return _message; }
    std::size_t position() const { return _position; }

private:
    std::string _message = "not valid JSON";
    std::size_t _position = 0;
};

std::string DescribeParseError(std::string_view text) {
    ParseErrorCatcher catcher;
    nlohmann::json::sax_parse(text, &catcher);
    return catcher.message();
}

}  // namespace

StorageResult<nlohmann::json> ParseJson(std::string_view text, std::string_view sourceName) {
    // The null argument means no callback, and false turns exceptions off, so bad input comes back
    // as a discarded value.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return StorageError{std::string(sourceName) + " is not valid JSON (" + DescribeParseError(text) +
                            ")"};
    }
    return value;
}

StorageResult<nlohmann::json> ParseJsonObject(std::string_view text, std::string_view sourceName) {
    StorageResult<nlohmann::json> value = ParseJson(text, sourceName);
    // A failed parse skips this test and is returned below with its own error.
    if (value && !value->is_object()) {
        return StorageError{std::string(sourceName) + " does not hold a JSON object (found " +
                            std::string(value->type_name()) + ")"};
    }
    return value;
}

std::optional<int32_t> JsonToInt32(const nlohmann::json& value) {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The unsigned case must come first, because is_number_integer is also true for unsigned
    // values. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check;
    // here it exceeds 2147483647 and gives none.
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(kMax)) return std::nullopt;
        return static_cast<int32_t>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const int64_t number = value.get<int64_t>();
    if (number < kMin || number > kMax) return std::nullopt;
    return static_cast<int32_t>(number);
}

std::string ToCompactJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ToCompactJson(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string ToReadableJson(const nlohmann::json& value) {
    return value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace platform
