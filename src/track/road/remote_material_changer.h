#pragma once
// RemoteMaterialChanger: lets the remote configuration choose, per level number, the road,
// road-side and sky materials and the fog colour of a level from prepared lists.
//
// Set-up: the game manager calls SetSkyboxRemote, SetRoadRemote and SetRoadSideRemote once
// when it is created; each reads its remote text (LevelIndexMap format: "level,index/...")
// into its map. The level asks the Get... lookups when it starts, passing its displayed
// (1-based) level number and its own authored value as `old`.
//
// Lookups answer `old` whenever the level is not in the map or the mapped index lies outside
// the list. With `random` the sky and road lookups pick any entry of their list instead (the
// old value when that list is empty). The fog colour follows the sky map.
//
// RemoteMaterialSettingsList, the looks a level picks one of at random, stays empty unless
// random looks are asked for (`randomLooks`, set from the level set, or the remote switch
// "v0_use_random_level_looks"); so by default every level shows its own look and the remote
// per-level overrides. When asked for, it is built when the component wakes and holds one
// prepared look per index present in all four of the road, road-side, sky and fog lists;
// lists of different lengths are a content mistake: the extra entries are left out, with a
// warning.

#include "shell/game/remote_material_changer_source.h"
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "shell/level/level_collaborators.h"
#include "track/road/level_index_map.h"

namespace Game {

class RemoteMaterialChanger : public platform::Component, public ILevelLookSource, public IRemoteMaterialChanger {
public:
    // Authored lists.
    std::vector<platform::MaterialRef> roadMaterialList;
    std::vector<platform::MaterialRef> roadSideMaterialList;
    std::vector<platform::MaterialRef> skyboxMaterialList;
    std::vector<glm::vec4> fogColorList;
    std::vector<platform::MaterialRef> sideRoadMaterialList;
    std::vector<platform::MaterialRef> sideRoadSideMaterialList;
    std::vector<platform::MaterialRef> sideRoadSecondSideMaterialList;

    // The level set asks every level to take a random prepared look.
    bool randomLooks = false;

    // Level number -> list index.
    LevelIndexMap SkyboxDict;
    LevelIndexMap RoadMaterialDict;
    LevelIndexMap RoadSideMaterialDict;

    void Awake() override;

    // True when the level set or the remote configuration asks for random looks.
    bool RandomLooksWanted() const;
    // Rebuilds RemoteMaterialSettingsList from the four look lists (Awake does it once); empty
    // when random looks are not wanted.
    void BuildRemoteMaterialSettingsList();
    const std::vector<RemoteMaterialSettings>& RemoteMaterialSettingsList() const override {
        return _settingsList;
    }

    void SetSkyboxRemote() override;
    void SetRoadRemote() override;
    void SetRoadSideRemote() override;

    platform::MaterialRef GetRemoteSkyboxMaterial(const platform::MaterialRef& old, int currentLevelNumber,
                                                  bool random) const;
    glm::vec4 GetRemoteFogColor(const glm::vec4& old, int currentLevelNumber, bool random) const;
    platform::MaterialRef GetRoadMaterial(const platform::MaterialRef& old, int currentLevelNumber,
                                          bool random) const;
    platform::MaterialRef GetRoadSideMaterial(const platform::MaterialRef& old, int currentLevelNumber,
                                              bool random) const;
    // ILevelLookSource: the lookups above without `random`.
    platform::MaterialRef GetRemoteSkyboxMaterial(const platform::MaterialRef& old,
                                                  int levelNumber) override {
        return GetRemoteSkyboxMaterial(old, levelNumber, false);
    }
    glm::vec4 GetRemoteFogColor(const glm::vec4& old, int levelNumber) override {
        return GetRemoteFogColor(old, levelNumber, false);
    }
    platform::MaterialRef GetRoadMaterial(const platform::MaterialRef& old, int levelNumber) override {
        return GetRoadMaterial(old, levelNumber, false);
    }
    platform::MaterialRef GetRoadSideMaterial(const platform::MaterialRef& old, int levelNumber) override {
        return GetRoadSideMaterial(old, levelNumber, false);
    }
    platform::MaterialRef GetSideRoadMaterial(const platform::MaterialRef& old,
                                              int currentLevelNumber) const override;
    platform::MaterialRef GetSideRoadSideMaterial(const platform::MaterialRef& old,
                                                  int currentLevelNumber) const override;
    platform::MaterialRef GetSideRoadSecondSideMaterial(const platform::MaterialRef& old,
                                                        int currentLevelNumber) const override;

private:
    std::vector<RemoteMaterialSettings> _settingsList;
};

}  // namespace Game
