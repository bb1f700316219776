/*
 * Turns a run's start state and its events into a text recording and back, one JSON object per
 * line. The writer expects Open, then WriteHeader, then Write for the events in frame order, then
 * Close, which adds a closing line with the frame count, the line count and a hash of the lines
 * before it. LoadRecording walks the lines in the same order and recomputes that hash as it goes.
 * Its helpers throw Damaged at the first thing that does not fit, and LoadRecording turns that
 * into one error text, so a caller gets a whole recording or none.
 */
#include "replay/recording.h"

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace bouncefold_app::replay {
namespace {

using nlohmann::json;

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t kFnvPrime = 0x100000001b3ull;

// Takes the hash so far and returns it extended by the bytes, so hashing line by line gives the
// same value as hashing the whole text at once. Start from kFnvOffset; the multiplication wraps
// modulo 2^64 by design.
uint64_t Fnv1a(uint64_t hash, const std::string& bytes) {
    // The unsigned type matters: a plain char of 0x80 or above could be negative and would flip
    // the upper bits of the hash too.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= kFnvPrime;
    }
    return hash;
}

// Pads to 16 digits, so 0xab becomes 00000000000000ab; the buffer has one more place for the
// terminating zero. Writer and reader compare this text, so both must go through here.
std::string HashText(uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four digits of six bits, filling a short last
// group with '='. "Hi" is 0x48 0x69, so n is 0x486900, the digits are 18, 6 and 36, and the result
// is "SGk=".
std::string ToBase64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

// Reverses ToBase64, and answers nothing when the text is malformed. Empty text gives an empty
// string, not a failure, which keeps an empty start file apart from an absent one, stored as null.
std::optional<std::string> FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::array<int, 256> value;
    value.fill(-1);
    for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kBase64[i])] = i;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t n = 0;
        int padding = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts just in the last two places of the final group. Anywhere else '=' has
            // the value -1 and is refused below, as is a digit after padding, such as "QQ=A".
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++padding;
                // The shift still happens for a padding place, so the real bytes end up at the
                // same bit positions as in a full group.
                n <<= 6;
                continue;
            }
            if (padding > 0 || value[static_cast<unsigned char>(c)] < 0) return std::nullopt;
            n = (n << 6) | static_cast<uint32_t>(value[static_cast<unsigned char>(c)]);
        }
        out += static_cast<char>((n >> 16) & 255);
        if (padding < 2) out += static_cast<char>((n >> 8) & 255);
        if (padding < 1) out += static_cast<char>(n & 255);
    }
    return out;
}

const char* TouchKindText(platform::TouchSampleKind kind) {
    switch (kind) {
        case platform::TouchSampleKind::Down:
            return "down";
        case platform::TouchSampleKind::Move:
            return "move";
        case platform::TouchSampleKind::Up:
            return "up";
        case platform::TouchSampleKind::Cancel:
            return "cancel";
        case platform::TouchSampleKind::CancelAll:
            return "cancel_all";
    }
    return "?";
}

// Searches through TouchKindText, so each spelling exists once. A new kind has to join this list
// as well as the switch, or recordings holding it can be written but not read.
std::optional<platform::TouchSampleKind> TouchKindFromText(const std::string& text) {
    for (auto kind : {platform::TouchSampleKind::Down, platform::TouchSampleKind::Move, platform::TouchSampleKind::Up,
                      platform::TouchSampleKind::Cancel, platform::TouchSampleKind::CancelAll}) {
        if (text == TouchKindText(kind)) return kind;
    }
    return std::nullopt;
}

json FlagsToJson(const RecordedFlags& flags) {
    json out;
    out["windowed"] = flags.windowed;
    out["autoplay"] = flags.autoplay;
    out["bot_spend"] = flags.botSpend;
    // An unset value is written as null rather than left out, because FlagsFromJson treats a
    // missing key as damage.
    out["levels"] = flags.levels ? json(*flags.levels) : json(nullptr);
    out["frames"] = flags.frames ? json(*flags.frames) : json(nullptr);
    out["ads"] = flags.ads;
    out["mode"] = flags.mode;
    out["intro"] = flags.intro;
    return out;
}

// Thrown while reading: what is wrong with the line.
struct Damaged {
    std::string what;
};

// The reference points into the given object and lives no longer than it. A member that is present
// but null passes; callers that allow null test for it themselves.
const json& Member(const json& object, const char* name) {
    if (!object.is_object() || !object.contains(name)) throw Damaged{std::string("\"") + name + "\" is missing"};
    return object.at(name);
}
// Translates the library's type errors into Damaged, which LoadRecording catches. A Damaged thrown
// by Member for a missing key passes through this catch unchanged.
template <class T>
T Get(const json& object, const char* name) {
    try {
        return Member(object, name).get<T>();
    } catch (const json::exception&) {
        throw Damaged{std::string("\"") + name + "\" has the wrong type"};
    }
}
double GetFinite(const json& object, const char* name) {
    const json& value = Member(object, name);
    if (!value.is_number()) throw Damaged{std::string("\"") + name + "\" is not a number"};
    const double number = value.get<double>();
    if (!std::isfinite(number)) throw Damaged{std::string("\"") + name + "\" is not finite"};
    return number;
}
glm::vec2 GetSize(const json& object, const char* name) {
    const json& value = Member(object, name);
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw Damaged{std::string("\"") + name + "\" is not a [width, height] pair"};
    const glm::vec2 size{value[0].get<float>(), value[1].get<float>()};
    // Checked after the narrowing to float, so a tiny value such as 1e-60, which becomes zero as a
    // float, is refused too. The negated form also refuses NaN, for which each comparison is
    // false.
    if (!(size.x > 0.0f && size.y > 0.0f && std::isfinite(size.x) && std::isfinite(size.y)))
        throw Damaged{std::string("\"") + name + "\" is not a positive size"};
    return size;
}

RecordedFlags FlagsFromJson(const json& in) {
    RecordedFlags flags;
    flags.windowed = Get<bool>(in, "windowed");
    flags.autoplay = Get<bool>(in, "autoplay");
    flags.botSpend = Get<std::string>(in, "bot_spend");
    if (!Member(in, "levels").is_null()) flags.levels = Get<int32_t>(in, "levels");
    if (!Member(in, "frames").is_null()) flags.frames = Get<int64_t>(in, "frames");
    flags.ads = Get<std::string>(in, "ads");
    flags.mode = Get<std::string>(in, "mode");
    flags.intro = Get<bool>(in, "intro");
    // The text flags must match one of these spellings exactly. A new outcome, mode or spending
    // rule has to be added here before a recording that uses it can be loaded.
    if (flags.ads != "finished" && flags.ads != "skipped" && flags.ads != "failed" && flags.ads != "unavailable" &&
        flags.ads != "player")
        throw Damaged{"unknown advertisement outcome \"" + flags.ads + "\""};
    if (flags.mode != "main" && flags.mode != "race") throw Damaged{"unknown mode \"" + flags.mode + "\""};
    if (flags.botSpend != "cheapest" && flags.botSpend != "none") throw Damaged{"unknown bot spending"};
    return flags;
}

RecordHeader HeaderFromJson(const json& in) {
    RecordHeader header;
    header.seed = Get<uint64_t>(in, "seed");
    header.flags = FlagsFromJson(Member(in, "flags"));
    const json& remote = Member(in, "remote_config");
    if (!remote.is_null()) {
        header.remoteConfig = Get<std::string>(remote, "text");
        header.remoteConfigSource = Get<std::string>(remote, "source");
    }
    // GetSize works in floats; the conversion to ivec2 drops any fraction. A null window leaves
    // the optional unset, while the screen size below is required.
    if (!Member(in, "window").is_null()) header.window = glm::ivec2(GetSize(in, "window"));
    header.screen = GetSize(in, "screen");
    const json& files = Member(in, "files");
    // Walks the expected names rather than the JSON's own keys, so header.files has the order of
    // StartFileNames whatever the order in the file. Each name must be present, with null for a
    // file that did not exist; other names are ignored.
    for (const std::string& name : StartFileNames()) {
        const json& file = Member(files, name.c_str());
        StartFile start{name, std::nullopt};
        if (!file.is_null()) {
            if (!file.is_string()) throw Damaged{"the start file " + name + " is not base64 text"};
            start.bytes = FromBase64(file.get<std::string>());
            if (!start.bytes) throw Damaged{"the start file " + name + " is not valid base64"};
        }
        header.files.push_back(std::move(start));
    }
    return header;
}

// The kind is told by which key is present, tested in this order: {"f":12,"dt":0.016} is a Step at
// frame 12. A line with both "dt" and "touch" would be read as a Step, so the keys that mark a
// kind must not be shared between kinds.
RecordedEvent EventFromJson(const json& in) {
    RecordedEvent event;
    event.frame = Get<int64_t>(in, "f");
    if (event.frame < 0) throw Damaged{"a negative frame number"};
    if (in.contains("dt")) {
        event.kind = RecordedEvent::Kind::Step;
        event.seconds = GetFinite(in, "dt");
        // A step of exactly zero is allowed.
        if (event.seconds < 0.0) throw Damaged{"a negative time step"};
    } else if (in.contains("touch")) {
        event.kind = RecordedEvent::Kind::Touch;
        const auto kind = TouchKindFromText(Get<std::string>(in, "touch"));
        if (!kind) throw Damaged{"an unknown touch kind"};
        event.touch.kind = *kind;
        event.touch.id = Get<int64_t>(in, "id");
        event.touch.position = {static_cast<float>(GetFinite(in, "x")), static_cast<float>(GetFinite(in, "y"))};
    } else if (in.contains("focus")) {
        event.kind = RecordedEvent::Kind::Focus;
        event.focused = Get<bool>(in, "focus");
    } else if (in.contains("screen")) {
        event.kind = RecordedEvent::Kind::Screen;
        event.screen = GetSize(in, "screen");
    } else if (in.contains("ad")) {
        event.kind = RecordedEvent::Kind::Ad;
        event.adKind = Get<std::string>(in, "ad");
        event.adResult = Get<std::string>(in, "result");
    } else {
        throw Damaged{"an event of no known kind"};
    }
    return event;
}

json EventToJson(const RecordedEvent& event) {
    json out;
    out["f"] = event.frame;
    switch (event.kind) {
        case RecordedEvent::Kind::Step:
            out["dt"] = event.seconds;
            break;
        case RecordedEvent::Kind::Touch:
            out["touch"] = TouchKindText(event.touch.kind);
            out["id"] = event.touch.id;
            // Widening a float to double is exact, so the reader's cast back to float restores the
            // same position.
            out["x"] = static_cast<double>(event.touch.position.x);
            out["y"] = static_cast<double>(event.touch.position.y);
            break;
        case RecordedEvent::Kind::Focus:
            out["focus"] = event.focused;
            break;
        case RecordedEvent::Kind::Screen:
            out["screen"] = {event.screen.x, event.screen.y};
            break;
        case RecordedEvent::Kind::Ad:
            out["ad"] = event.adKind;
            out["result"] = event.adResult;
            break;
    }
    return out;
}

}  // namespace

const char* AdResultText(platform::RewardedResult result) {
    switch (result) {
        case platform::RewardedResult::Finished:
            return "finished";
        case platform::RewardedResult::Skipped:
            return "skipped";
        case platform::RewardedResult::Failed:
            return "failed";
    }
    return "failed";
}

// Both the header's reader and its meaning depend on this list: once a name is added, a recording
// whose header lacks it is refused as damaged.
const std::vector<std::string>& StartFileNames() {
    // Each with the backup its loader falls back on when the file itself is bad.
    static const std::vector<std::string> names{"SaveFile.tavlo",         "SaveFile.tavlo.bak",
                                                "CosmeticSaveFile.tavlo", "CosmeticSaveFile.tavlo.bak",
                                                "settings.json",          "settings.json.bak"};
    return names;
}

RecordingLoad LoadRecording(const std::filesystem::path& path, const std::string& gameVersion) {
    RecordingLoad result;
    const std::string name = path.string();
    // Binary mode keeps the bytes as written. The hash covers them exactly, so any newline
    // translation between writing and reading would make it fail.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "cannot read the recording " + name;
        return result;
    }
    Recording recording;
    std::string line;
    int64_t lineNumber = 0;
    uint64_t hash = kFnvOffset;
    bool closed = false;
    bool sawStep = false;
    try {
        while (std::getline(in, line)) {
            ++lineNumber;
            if (closed) throw Damaged{"there is more after the closing line"};
            // With the last argument false, bad JSON gives a discarded value instead of an
            // exception.
            json parsed = json::parse(line, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object()) throw Damaged{"the line is not a JSON object"};
            if (lineNumber == 1) {
                if (!parsed.contains("bouncefold_record")) throw Damaged{"it does not start with a recording's header"};
                const int format = Get<int>(parsed, "bouncefold_record");
                const std::string version = Get<std::string>(parsed, "version");
                // A format or version mismatch is no damage, so it returns its own message instead
                // of throwing. Both are tested before the rest of the header is read, since
                // another format may lay it out differently.
                if (format != kFormatVersion) {
                    result.error = name + " is a recording of format " + std::to_string(format) +
                                   "; this game reads format " + std::to_string(kFormatVersion);
                    return result;
                }
                if (version != gameVersion) {
                    result.error = name + " was recorded by Bouncefold " + version + "; this is Bouncefold " +
                                   gameVersion + ", and a replay needs the version that recorded it";
                    return result;
                }
                recording.header = HeaderFromJson(parsed);
                recording.header.gameVersion = version;
            } else if (parsed.contains("end")) {
                const json& end = parsed.at("end");
                if (Get<int64_t>(end, "lines") != lineNumber - 1 || Get<std::string>(end, "fnv1a") != HashText(hash))
                    throw Damaged{"the checksum does not match: the file was changed or damaged"};
                recording.frames = Get<int64_t>(end, "frames");
                closed = true;
                continue;
            } else {
                RecordedEvent event = EventFromJson(parsed);
                // Equal frame numbers are fine, as several events can fall on one frame; their
                // order in the file is kept.
                if (!recording.events.empty() && event.frame < recording.events.back().frame)
                    throw Damaged{"the frames go backwards"};
                // The first Step must belong to frame 0. Later frames need no Step of their own to
                // pass this loader.
                if (event.kind == RecordedEvent::Kind::Step && !sawStep && event.frame != 0)
                    throw Damaged{"the first frame has no time step"};
                if (event.kind == RecordedEvent::Kind::Step) sawStep = true;
                recording.events.push_back(std::move(event));
            }
            // getline strips the newline, so it is put back to hash the same bytes as WriteLine
            // did.
            hash = Fnv1a(hash, line + "\n");
        }
        if (lineNumber == 0) throw Damaged{"the file is empty"};
        if (!closed) throw Damaged{"the closing line is missing: the recording was cut short"};
        if (recording.frames < 0) throw Damaged{"a negative number of frames"};
        if (recording.frames > 0 && !sawStep) throw Damaged{"the first frame has no time step"};
        // An event may carry a number equal to the frame count: with 10 frames, an event at 10
        // passes and one at 11 is refused.
        if (!recording.events.empty() && recording.events.back().frame > recording.frames)
            throw Damaged{"an event lies past the last frame"};
    } catch (const Damaged& damaged) {
        result.error = name + " is damaged (line " + std::to_string(lineNumber) + "): " + damaged.what;
        return result;
    }
    result.recording = std::move(recording);
    return result;
}

// Closes the file without a closing line, so a recording dropped before Close is later reported as
// cut short.
RecordingWriter::~RecordingWriter() {
    if (_file) std::fclose(_file);
}

bool RecordingWriter::Open(const std::filesystem::path& path, std::string& error) {
    _path = path;
    _file = std::fopen(path.string().c_str(), "wb");
    if (!_file) {
        error = "cannot write the recording " + path.string();
        return false;
    }
    _hash = kFnvOffset;
    return true;
}

// A failed write does not stop the run; it is remembered in _failed and reported by Close. Without
// an open file the call does nothing.
void RecordingWriter::WriteLine(const std::string& line) {
    if (!_file) return;
    const std::string bytes = line + "\n";
    if (std::fwrite(bytes.data(), 1, bytes.size(), _file) != bytes.size()) _failed = true;
    _hash = Fnv1a(_hash, bytes);
    ++_lines;
}

void RecordingWriter::WriteHeader(const RecordHeader& header) {
    json out;
    out["bouncefold_record"] = header.format;
    out["version"] = header.gameVersion;
    out["seed"] = header.seed;
    out["flags"] = FlagsToJson(header.flags);
    // The library reads a braced list of pairs that start with a string as an object, and two bare
    // numbers, as for the window and screen below, as an array.
    out["remote_config"] = header.remoteConfig
                               ? json{{"source", header.remoteConfigSource}, {"text", *header.remoteConfig}}
                               : json(nullptr);
    out["window"] = header.window ? json{header.window->x, header.window->y} : json(nullptr);
    out["screen"] = {header.screen.x, header.screen.y};
    json files = json::object();
    for (const StartFile& file : header.files) files[file.name] = file.bytes ? json(ToBase64(*file.bytes)) : json(nullptr);
    out["files"] = files;
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw. Start files avoid that loss by being base64.
    WriteLine(out.dump(-1, ' ', false, json::error_handler_t::replace));
}

void RecordingWriter::Write(const RecordedEvent& event) {
    WriteLine(EventToJson(event).dump());
}

// Without an open file this succeeds and writes nothing, so a second Close is harmless. The count
// and hash are taken before the closing line is written, as LoadRecording expects.
bool RecordingWriter::Close(int64_t frames, std::string& error) {
    if (!_file) return true;
    json end;
    end["end"] = {{"frames", frames}, {"lines", _lines}, {"fnv1a", HashText(_hash)}};
    const std::string line = end.dump() + "\n";
    if (std::fwrite(line.data(), 1, line.size(), _file) != line.size()) _failed = true;
    // Buffered bytes may reach the disk only here, so the result of fclose counts as a write too.
    // The pointer is cleared even on failure, or the destructor would close the file twice.
    if (std::fclose(_file) != 0) _failed = true;
    _file = nullptr;
    if (_failed) {
        error = "the recording " + _path.string() + " could not be written completely";
        return false;
    }
    return true;
}

}  // namespace bouncefold_app::replay
