/*
 * Turns remote texts into level-to-index maps and answers look lookups from the prepared lists.
 * The three Set...Remote methods fill the maps, and the Get... methods read them, so a lookup made
 * before its map is filled just returns the caller's own value. All mapped lookups go through
 * MappedEntry, which holds the range check. Separately, BuildRemoteMaterialSettingsList zips four
 * of the lists into whole looks for random choice, and it must run again after those lists or the
 * random switch change.
 */
#include "track/road/remote_material_changer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/log.h"
#include "remote/publisher_extension.h"
#include "remote/remote_keys.h"
#include "util/list_extensions.h"

namespace Game {
namespace {

// The list entry that `map` gives `levelNumber`, or nothing when there is none.
template <class T>
std::optional<T> MappedEntry(const LevelIndexMap& map, const std::vector<T>& list, int levelNumber) {
    // A remote index is untrusted input, so both ends are checked before the list is read. With
    // four entries, indices 0 to 3 are usable, while 4 or -1 counts as no entry. The sign test
    // comes before the cast because a negative int would turn into a huge size_t.
    const auto found = map.find(levelNumber);
    if (found == map.end() || found->second < 0 || static_cast<size_t>(found->second) >= list.size()) {
        return std::nullopt;
    }
    return list[static_cast<size_t>(found->second)];
}

template <class T>
T MappedOrOld(const LevelIndexMap& map, const std::vector<T>& list, int levelNumber, const T& old) {
    return MappedEntry(map, list, levelNumber).value_or(old);
}

// An empty list has no item to offer, and the caller's value is kept.
template <class T>
T RandomOrOld(const std::vector<T>& list, const T& old) {
    return TavloCore::TvRandomItem(list).value_or(old);
}

}  // namespace

void RemoteMaterialChanger::Awake() {
    BuildRemoteMaterialSettingsList();
}

// Either source is enough. The local flag is tested first, so the remote switch is only read when
// the flag is off.
bool RemoteMaterialChanger::RandomLooksWanted() const {
    return randomLooks || PublisherExtension::GetRemoteBool(RemoteKeys::UseRandomLevelLooks, false);
}

void RemoteMaterialChanger::BuildRemoteMaterialSettingsList() {
    // Clearing comes before the early return below, so a rebuild with random looks switched off
    // also drops looks from an earlier build.
    _settingsList.clear();
    // The shortest list sets the count so that index i is valid in all four. Lengths 5, 5, 4 and 5
    // give 4 looks and a warning.
    const size_t count = std::min({roadMaterialList.size(), roadSideMaterialList.size(),
                                   skyboxMaterialList.size(), fogColorList.size()});
    if (count != roadMaterialList.size() || count != roadSideMaterialList.size() ||
        count != skyboxMaterialList.size() || count != fogColorList.size()) {
        platform::log::Warning(
            "RemoteMaterialChanger: the road, road-side, sky and fog lists differ in length; "
            "only the first " +
            std::to_string(count) + " looks are used");
    }
    // The length check above has already run, so mismatched lists are reported even when no random
    // looks are wanted.
    if (!RandomLooksWanted()) return;
    _settingsList.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        _settingsList.push_back(RemoteMaterialSettings{roadMaterialList[i], roadSideMaterialList[i],
                                                       skyboxMaterialList[i], fogColorList[i]});
    }
}

void RemoteMaterialChanger::SetSkyboxRemote() {
    // Items are added to what the map already holds. Calling this again cannot change the index of
    // a level already present; clear the map first for that.
    AddLevelIndexItems(PublisherExtension::GetRemoteString(RemoteKeys::OverrideLevelSkybox, ""), SkyboxDict);
}

void RemoteMaterialChanger::SetRoadRemote() {
    AddLevelIndexItems(PublisherExtension::GetRemoteString(RemoteKeys::OverrideLevelRoad, ""),
                       RoadMaterialDict);
}

void RemoteMaterialChanger::SetRoadSideRemote() {
    AddLevelIndexItems(PublisherExtension::GetRemoteString(RemoteKeys::OverrideLevelRoadSide, ""),
                       RoadSideMaterialDict);
}

platform::MaterialRef RemoteMaterialChanger::GetRemoteSkyboxMaterial(const platform::MaterialRef& old,
                                                                     int currentLevelNumber,
                                                                     bool random) const {
    // Each random lookup makes its own draw, so the sky and the fog picked this way need not share
    // an index. The settings list is what keeps a look's parts together.
    if (random) return RandomOrOld(skyboxMaterialList, old);
    return MappedOrOld(SkyboxDict, skyboxMaterialList, currentLevelNumber, old);
}

glm::vec4 RemoteMaterialChanger::GetRemoteFogColor(const glm::vec4& old, int currentLevelNumber,
                                                   bool random) const {
    if (random) return RandomOrOld(fogColorList, old);
    return MappedOrOld(SkyboxDict, fogColorList, currentLevelNumber, old);
}

platform::MaterialRef RemoteMaterialChanger::GetRoadMaterial(const platform::MaterialRef& old,
                                                             int currentLevelNumber, bool random) const {
    if (random) return RandomOrOld(roadMaterialList, old);
    return MappedOrOld(RoadMaterialDict, roadMaterialList, currentLevelNumber, old);
}

platform::MaterialRef RemoteMaterialChanger::GetRoadSideMaterial(const platform::MaterialRef& old,
                                                                 int currentLevelNumber, bool random) const {
    if (random) return RandomOrOld(roadSideMaterialList, old);
    return MappedOrOld(RoadSideMaterialDict, roadSideMaterialList, currentLevelNumber, old);
}

platform::MaterialRef RemoteMaterialChanger::GetSideRoadMaterial(const platform::MaterialRef& old,
                                                                 int currentLevelNumber) const {
    // The index comes from the road-side map, not the road map, so a remote road-side override
    // also changes this surface.
    return MappedOrOld(RoadSideMaterialDict, sideRoadMaterialList, currentLevelNumber, old);
}

platform::MaterialRef RemoteMaterialChanger::GetSideRoadSideMaterial(const platform::MaterialRef& old,
                                                                     int currentLevelNumber) const {
    // Here the road map supplies the index, as it does for the second side below. One road
    // override thus reaches three lists, each with its own range check.
    return MappedOrOld(RoadMaterialDict, sideRoadSideMaterialList, currentLevelNumber, old);
}

platform::MaterialRef RemoteMaterialChanger::GetSideRoadSecondSideMaterial(const platform::MaterialRef& old,
                                                                           int currentLevelNumber) const {
    return MappedOrOld(RoadMaterialDict, sideRoadSecondSideMaterialList, currentLevelNumber, old);
}

}  // namespace Game
