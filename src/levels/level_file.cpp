/*
 * Turns the JSON text of one level file into a LevelData, or into a one-line error about the first
 * fault met. LoadLevelFile reads the text and hands it to ParseLevelFile, which builds a tree from
 * it and lets ReadLevel check the parts in a fixed order. Later parts lean on earlier ones: side
 * roads are measured against the main road, and objects name roads already read. The small readers
 * signal a bad value by throwing LevelFault, which ParseLevelFile turns into the returned error.
 */
#include "levels/level_file.h"
#include "levels/number_text.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>

#include "levels/level_bounds.h"
#include "levels/level_file_reader.h"
#include "levels/level_object_kinds.h"
#include "levels/one_line.h"
#include "platform/spline/spline_path.h"
#include "platform/storage/asset_folder.h"
#include "platform/storage/json_text.h"
#include "platform/storage/text_file.h"

namespace Game::Content {
namespace {

using nlohmann::json;
namespace Bounds = LevelBounds;

// A validation fault inside this file; turned into the one-line message at the top.
struct LevelFault {
    std::string where;  // empty: the file as a whole
    std::string reason;
};

// Being noreturn, it lets the readers go on after a failed check as if the value were good,
// without a return path of their own.
[[noreturn]] void Fault(const std::string& where, const std::string& reason) {
    throw LevelFault{where, reason};
}

std::string Quoted(std::string_view key) {
    return "'" + std::string(key) + "'";
}

// The JSON library iterates an object's keys in sorted order, so of several unknown fields the
// alphabetically first is the one reported.
void RejectUnknownKeys(const json& object, std::initializer_list<std::string_view> known,
                       const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || key == name;
        if (!isKnown) Fault(where, "unknown field " + Quoted(key));
    }
}

const json& Required(const json& object, std::string_view key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) Fault(where, Quoted(key) + " is missing");
    return *found;
}

// Integers and fractions are both read as double. Non-finite values are refused here because a NaN
// would slip through range tests written with < and >, as the callers' are.
double NumberOf(const json& value, std::string_view key, const std::string& where) {
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        Fault(where, Quoted(key) + " must be a number");
    return value.get<double>();
}

// A number from `min` to `max`; the message names the bound.
double BoundedNumberOf(const json& value, std::string_view key, double min, double max, const std::string& where) {
    const double number = NumberOf(value, key, where);
    if (number < min || number > max)
        Fault(where, Quoted(key) + " must be a number from " + NumberText(min) + " to " + NumberText(max));
    return number;
}

// A list member, at most `maxCount` entries long.
const json& ListOf(const json& value, std::string_view key, std::size_t maxCount, const std::string& where) {
    if (!value.is_array()) Fault(where, Quoted(key) + " must be a list");
    if (value.size() > maxCount)
        Fault(where, Quoted(key) + " has " + std::to_string(value.size()) + " entries (at most " +
                         std::to_string(maxCount) + ")");
    return value;
}

std::string TextOf(const json& value, std::string_view key, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty())
        Fault(where, Quoted(key) + " must be a non-empty text");
    return value.get<std::string>();
}

double FractionOf(const json& value, std::string_view key, const std::string& where) {
    const double fraction = NumberOf(value, key, where);
    if (fraction < 0.0 || fraction > 1.0) Fault(where, Quoted(key) + " must be a fraction from 0 to 1");
    return fraction;
}

// Returns -1 for a character that is not a hex digit, which ColorOf takes as a fault.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
glm::vec4 ColorOf(const json& look, std::string_view key) {
    const json& value = Required(look, key, "look");
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    glm::vec4 color{1.0f};
    // Each pass reads two digits, and the channel starts at 1.0, so alpha stays opaque when the
    // text has no fourth pair. "#FF8000" has 7 characters, so channels 0 to 2 are read: 255/255 =
    // 1, 128/255 = about 0.502 and 0.
    for (size_t channel = 0; shaped && channel * 2 + 1 < text.size(); ++channel) {
        const int high = HexDigit(text[1 + channel * 2]);
        const int low = HexDigit(text[2 + channel * 2]);
        if (high < 0 || low < 0)
            Fault("look", Quoted(key) + " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        color[static_cast<int>(channel)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // A text of the wrong shape skips the loop altogether and is reported here.
    if (!shaped) Fault("look", Quoted(key) + " must be a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return color;
}

LevelLookData ReadLook(const json& root) {
    const json& look = Required(root, "look", "");
    if (!look.is_object()) Fault("", "'look' must be an object");
    RejectUnknownKeys(look, {"road", "roadSide", "skyTop", "skyHorizon", "fog"}, "look");
    return LevelLookData{ColorOf(look, "road"), ColorOf(look, "roadSide"), ColorOf(look, "skyTop"),
                         ColorOf(look, "skyHorizon"), ColorOf(look, "fog")};
}

std::vector<glm::vec3> ReadPoints(const json& road, const std::string& where) {
    const json& points = Required(road, "points", where);
    // The type and the minimum are tested here, and ListOf adds the upper limit before any point
    // is read.
    if (!points.is_array() || points.size() < 2) Fault(where, "'points' must be a list of at least 2 points");
    ListOf(points, "points", Bounds::kMaxRoadPoints, where);
    std::vector<glm::vec3> result;
    for (size_t i = 0; i < points.size(); ++i) {
        const json& point = points[i];
        const std::string name = "points[" + std::to_string(i) + "]";
        bool valid = point.is_array() && point.size() == 3;
        // The loop stops as soon as valid turns false, so a point that is not an array of three is
        // not indexed.
        for (size_t axis = 0; valid && axis < 3; ++axis) {
            valid = point[axis].is_number() && std::isfinite(point[axis].get<double>());
        }
        if (!valid) Fault(where, Quoted(name) + " must be [x, y, z] with three numbers");
        // The bound is tested on the double values, before they are narrowed to float below.
        for (size_t axis = 0; axis < 3; ++axis) {
            if (std::fabs(point[axis].get<double>()) > Bounds::kMaxCoordinate)
                Fault(where, Quoted(name) + " has a coordinate beyond " + NumberText(Bounds::kMaxCoordinate) +
                                 " (each of x, y, z must be from " + NumberText(-Bounds::kMaxCoordinate) + " to " +
                                 NumberText(Bounds::kMaxCoordinate) + ")");
        }
        const glm::vec3 position{point[0].get<float>(), point[1].get<float>(), point[2].get<float>()};
        if (!result.empty()) {
            // The spacing is taken between the stored float positions, so points that differ in
            // the file but round to nearly the same float are caught too. Points 0.005 apart count
            // as a repeat, since the minimum is 0.01. The first point has no predecessor and skips
            // this.
            const double spacing = glm::distance(glm::dvec3(position), glm::dvec3(result.back()));
            if (spacing < Bounds::kMinPointSpacing) Fault(where, Quoted(name) + " repeats the point before it");
            if (spacing > Bounds::kMaxPointSpacing)
                Fault(where, Quoted(name) + " is " + NumberText(static_cast<float>(spacing)) +
                                 " units from the point before it (at most " + NumberText(Bounds::kMaxPointSpacing) +
                                 ")");
        }
        result.push_back(position);
    }
    return result;
}

// The fallback decides whether the field is required: the main road passes none and must give a
// width, while a side road passes the main road's width and inherits it when the field is absent.
float ReadWidth(const json& road, const std::string& where, std::optional<float> fallback) {
    auto found = road.find("width");
    if (found == road.end()) {
        if (!fallback) Fault(where, "'width' is missing");
        return *fallback;
    }
    const double width = NumberOf(*found, "width", where);
    if (width <= 0.0 || width > Bounds::kMaxRoadWidth)
        Fault(where, "'width' must be above 0 and at most " + NumberText(Bounds::kMaxRoadWidth));
    return static_cast<float>(width);
}

// Builds the whole curve on every call, so callers that need it repeatedly keep the path or its
// length.
platform::SplinePath PathOf(const LevelRoadData& road) {
    return platform::SplinePath(platform::ControlPointsAt(road.points));
}

// The road's length along its curve, checked against the bound (points within bounds keep it
// finite; the check makes that a promise of the format rather than of the curve).
float CheckedLength(const LevelRoadData& road, const std::string& where) {
    const float length = PathOf(road).length();
    if (!std::isfinite(length) || length > Bounds::kMaxRoadLength)
        Fault(where, "the road is longer than " + NumberText(Bounds::kMaxRoadLength) + " units");
    return length;
}

LevelRoadData ReadMainRoad(const json& root) {
    const json& road = Required(root, "mainRoad", "");
    if (!road.is_object()) Fault("", "'mainRoad' must be an object");
    RejectUnknownKeys(road, {"width", "points"}, "mainRoad");
    LevelRoadData data;
    // The file has no id for the main road. This fixed one is what FindRoad compares with and what
    // side roads are forbidden to use.
    data.id = "main";
    data.width = ReadWidth(road, "mainRoad", std::nullopt);
    data.points = ReadPoints(road, "mainRoad");
    // Called for its check alone; the length is not kept.
    CheckedLength(data, "mainRoad");
    return data;
}

// Compares a side road's end with the main road's curve at the fraction the file claims, so that
// the drawn points and the fractions agree. The distance is taken in all three axes. With a
// tolerance of 8, an end 5 units from that spot passes and one 9 units away is a fault.
void CheckJoin(const platform::SplinePath& mainPath, const glm::vec3& point, double mainFraction,
               const char* pointName, const char* fractionName, float tolerance, const std::string& where) {
    const float gap = glm::distance(point, mainPath.Evaluate(mainFraction).position);
    if (gap > tolerance) {
        Fault(where, std::string("its ") + pointName + " is " + NumberText(gap) +
                         " units from the main road at " + fractionName + " " + NumberText(mainFraction) +
                         " (at most " + NumberText(tolerance) + ")");
    }
}

std::vector<LevelRoadData> ReadSideRoads(const json& root, const LevelRoadData& mainRoad) {
    auto found = root.find("sideRoads");
    if (found == root.end()) return {};
    ListOf(*found, "sideRoads", Bounds::kMaxSideRoads, "");
    const platform::SplinePath mainPath = PathOf(mainRoad);
    // The sum starts with the main road, because the limit also holds for all roads together. A
    // main road of 150000 units and a side road of 60000 each pass alone, but their 210000 exceed
    // 200000.
    double totalLength = mainPath.length();
    std::vector<LevelRoadData> roads;
    std::set<std::string> ids;
    for (size_t i = 0; i < found->size(); ++i) {
        const json& road = (*found)[i];
        std::string where = "sideRoads[" + std::to_string(i) + "]";
        if (!road.is_object()) Fault(where, "must be an object");
        RejectUnknownKeys(road, {"id", "side", "startFraction", "endFraction", "width", "points"}, where);
        LevelRoadData data;
        // Once the id is known it is added to the location text, so later messages about this road
        // name it as well as its index.
        data.id = TextOf(Required(road, "id", where), "id", where);
        where += " (" + data.id + ")";
        if (data.id == mainRoad.id) Fault(where, "'id' \"main\" names the main road");
        if (!ids.insert(data.id).second) Fault(where, "'id' is used by another side road");
        const std::string side = TextOf(Required(road, "side", where), "side", where);
        if (side != "left" && side != "right") Fault(where, "'side' must be \"left\" or \"right\"");
        data.left = side == "left";
        data.branchStartFraction = FractionOf(Required(road, "startFraction", where), "startFraction", where);
        data.rejoinFraction = FractionOf(Required(road, "endFraction", where), "endFraction", where);
        // Equal fractions are refused too: a side road has to rejoin further along than it left.
        if (data.rejoinFraction <= data.branchStartFraction) {
            Fault(where, "'endFraction' must be after 'startFraction'");
        }
        data.width = ReadWidth(road, where, mainRoad.width);
        data.points = ReadPoints(road, where);
        totalLength += CheckedLength(data, where);
        if (totalLength > Bounds::kMaxRoadLength)
            Fault(where, "the level's roads together are longer than " + NumberText(Bounds::kMaxRoadLength) +
                             " units");
        // The tolerance is the main road's width, not the side road's own, so a narrow side road
        // gets the same leeway as a wide one.
        CheckJoin(mainPath, data.points.front(), data.branchStartFraction, "first point", "startFraction",
                  mainRoad.width, where);
        CheckJoin(mainPath, data.points.back(), data.rejoinFraction, "last point", "endFraction",
                  mainRoad.width, where);
        roads.push_back(std::move(data));
    }
    return roads;
}

void ReadNumberLevels(const json& root, LevelData& level) {
    level.minPlayerLevel = static_cast<float>(
        BoundedNumberOf(Required(root, "minPlayerLevel", ""), "minPlayerLevel", 1.0, Bounds::kMaxPlayerLevel, ""));
    level.maxPlayerLevel = static_cast<float>(
        BoundedNumberOf(Required(root, "maxPlayerLevel", ""), "maxPlayerLevel", 0.0, Bounds::kMaxPlayerLevel, ""));
    // The upper level's own range starts at 0, but the lower level is at least 1, so this
    // comparison is what refuses a maximum such as 0.5.
    if (level.maxPlayerLevel < level.minPlayerLevel)
        Fault("", "'maxPlayerLevel' must not be below 'minPlayerLevel'");
}

// Road lengths of one level file, measured once per road (building a road's path is the
// costly part of reading a level).
class RoadLengths {
public:
    // The key is the road's address, so the roads must stay where they are while this cache is in
    // use. ReadLevel creates it after the main road and the side roads are complete.
    float Of(const LevelRoadData& road) {
        // The 0 is a placeholder, replaced at once when the entry is new. Many objects placed by
        // distance on one road thus build its path a single time.
        auto [at, added] = _lengths.try_emplace(&road, 0.0f);
        if (added) at->second = CheckedLength(road, road.id);
        return at->second;
    }

private:
    std::map<const LevelRoadData*, float> _lengths;
};

// `entry` gives up its "values" member to the placement (the entries are dropped after reading).
LevelObjectPlacement ReadObject(LevelObjectEntry& entry, size_t index, const LevelData& level, RoadLengths& lengths) {
    std::string where = "objects[" + std::to_string(index) + "]";
    if (!entry.isObject) Fault(where, "must be an object");
    LevelObjectPlacement placement;
    if (!entry.kind) Fault(where, "'kind' is missing");
    // The kind is read before the unknown field check so that the message about such a field can
    // already say which kind of object it is in.
    placement.kind = TextOf(*entry.kind, "kind", where);
    where += " (" + placement.kind + ")";
    if (entry.firstUnknownKey) Fault(where, "unknown field " + Quoted(*entry.firstUnknownKey));

    const LevelObjectKinds::Kind* kind = LevelObjectKinds::Find(placement.kind);
    if (!kind) Fault(where, "no object kind is called \"" + placement.kind + "\"");

    if (entry.road) placement.road = TextOf(*entry.road, "road", where);
    // Without a "road" field the placement keeps its default, "main", so this lookup covers both
    // cases.
    const LevelRoadData* road = level.FindRoad(placement.road);
    if (!road) Fault(where, "'road' \"" + placement.road + "\" is not a road of this level");

    // Equal flags mean that both were given or neither was; either way the position would be
    // unclear.
    if (entry.fraction.has_value() == entry.distance.has_value())
        Fault(where, "give exactly one of 'fraction' and 'distance'");
    if (entry.fraction) {
        placement.fraction = FractionOf(*entry.fraction, "fraction", where);
    } else {
        const double distance = NumberOf(*entry.distance, "distance", where);
        // The length is needed for placements by distance alone, so a level that uses fractions
        // throughout does not measure its roads again here.
        const float length = lengths.Of(*road);
        if (distance < 0.0 || distance > length) {
            Fault(where, "'distance' must be from 0 to the road's length " + NumberText(length));
        }
        placement.distance = static_cast<float>(distance);
    }
    // A missing offset means 0, on the centre line or at road height. A given one must lie from
    // -100 to 100.
    const auto offset = [&](const std::optional<json>& member, std::string_view key) {
        return member ? static_cast<float>(BoundedNumberOf(*member, key, -Bounds::kMaxObjectOffset,
                                                           Bounds::kMaxObjectOffset, where))
                      : 0.0f;
    };
    placement.side = offset(entry.side, "side");
    placement.height = offset(entry.height, "height");
    if (entry.values) {
        if (!entry.values->is_object()) Fault(where, "'values' must be an object");
        placement.values = std::move(*entry.values);
    }
    // The kind's own rules also run when the object gave no values, and then see an empty object.
    // An empty reason means the values are accepted.
    if (kind->validator) {
        if (std::string reason = kind->validator(placement.values); !reason.empty()) Fault(where, reason);
    }
    // Moved last, because the checks above still need the text for their messages.
    placement.label = std::move(where);
    return placement;
}

// The order of the calls matters: ReadSideRoads takes its default width, reserved id and join
// curve from the finished main road, and ReadObject looks up roads in the level built so far.
// Unknown top-level fields are refused before any value is read.
LevelData ReadLevel(LevelFileTree& file, std::string levelName) {
    const json& root = file.root;
    RejectUnknownKeys(
        root, {"minPlayerLevel", "maxPlayerLevel", "bonusStage", "look", "mainRoad", "sideRoads", "objects"},
        "");
    LevelData level;
    level.name = std::move(levelName);
    ReadNumberLevels(root, level);
    level.bonusStage = TextOf(Required(root, "bonusStage", ""), "bonusStage", "");
    level.look = ReadLook(root);
    level.mainRoad = ReadMainRoad(root);
    level.sideRoads = ReadSideRoads(root, level.mainRoad);
    // A level without "objects" is valid and has none. The entries are taken from file.objects,
    // not from this member, so the member serves to check the type and objectCount is compared
    // with the limit separately.
    if (auto objects = root.find("objects"); objects != root.end()) {
        ListOf(*objects, "objects", Bounds::kMaxObjects, "");  // not a list
        if (file.objectCount > Bounds::kMaxObjects)
            Fault("", "'objects' has " + std::to_string(file.objectCount) + " entries (at most " +
                          std::to_string(Bounds::kMaxObjects) + ")");
        level.objects.reserve(file.objects.size());
        RoadLengths lengths;
        for (size_t i = 0; i < file.objects.size(); ++i)
            level.objects.push_back(ReadObject(file.objects[i], i, level, lengths));
    }
    return level;
}

}  // namespace

// The pointer leads into this LevelData, so it holds only while the level lives and its side roads
// are not changed. The main road is tried first.
const LevelRoadData* LevelData::FindRoad(const std::string& id) const {
    if (id == mainRoad.id) return &mainRoad;
    for (const LevelRoadData& road : sideRoads) {
        if (road.id == id) return &road;
    }
    return nullptr;
}

platform::StorageResult<LevelData> ParseLevelFile(std::string_view jsonText, std::string_view sourceName,
                                                  std::string levelName) {
    try {
        LevelFileTree file;
        // Text that parses but is not an object at the top also ends up here. The second parse is
        // made for its error message; should it succeed, the general wording is used, so this
        // branch returns an error in either case.
        if (!ReadLevelFileTree(jsonText, Bounds::kMaxObjects, file) || !file.root.is_object()) {
            // Worded as for any JSON file of the game (the same parser finds the same fault).
            auto parsed = platform::ParseJsonObject(jsonText, sourceName);
            return platform::StorageError{parsed ? std::string(sourceName) + " is not valid JSON" : parsed.error()};
        }
        LevelData level = ReadLevel(file, std::move(levelName));
        level.sourceName = std::string(sourceName);
        return level;
    } catch (const LevelFault& fault) {
        // A fault of the file as a whole has no location, so its message goes straight from the
        // file name to the reason. LevelFault does not derive from std::exception and therefore
        // needs this handler of its own.
        const std::string where = fault.where.empty() ? std::string() : fault.where + ": ";
        return platform::StorageError{OneLine(std::string(sourceName) + ": " + where + fault.reason)};
    } catch (const std::exception& error) {
        // Nothing but a LevelFault is expected here; whatever else a broken file provokes
        // (a kind's validator, the JSON library, memory) still rejects only this file.
        return platform::StorageError{OneLine(std::string(sourceName) + ": cannot be read (" + error.what() + ")")};
    }
}

platform::StorageResult<LevelData> LoadLevelFile(const std::filesystem::path& file) {
    const std::string sourceName = platform::AssetFolder::DisplayName(file);
    auto text = platform::ReadTextFile(file);
    if (!text) return platform::StorageError{text.error()};
    // The level's name is the file name without its last extension: "hill.json" gives "hill". A
    // file that cannot be read returns above with the reader's own message.
    return ParseLevelFile(text.value(), sourceName, file.stem().string());
}

}  // namespace Game::Content
