/*
 * Fills a RemoteMaterialChanger from a fixed table of colour sets. Each table row becomes one
 * entry in each of the changer's seven lists, and the changer then rebuilds its combined look list
 * from them. The row order matters, because the level maps refer to looks by index.
 */
#include "track/road/remote_looks.h"

#include <string>

#include "platform/render/material.h"
#include "track/road/remote_material_changer.h"

namespace Game {
namespace {

// One row of the table; the side roads have no colours of their own here and derive them from road
// and roadSide.
struct PreparedLook {
    const char* name;
    glm::vec4 road;
    glm::vec4 roadSide;
    glm::vec4 skyTop;
    glm::vec4 skyHorizon;
    glm::vec4 fog;
};

// Maps bytes to the 0..1 range with full alpha: 0x6C is 108, which gives about 0.42.
constexpr glm::vec4 Rgb(int r, int g, int b) {
    return glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

// Warm dusk, cool morning, mint, candy and night: each keeps the road darker than its sides
// so the lane reads at a glance, and the fog near the horizon colour.
const PreparedLook kLooks[] = {
    {"Dusk", Rgb(0x6C, 0x4F, 0x7D), Rgb(0xFF, 0xD1, 0x66), Rgb(0xFF, 0x7E, 0x5F), Rgb(0xFE, 0xB4, 0x7B),
     Rgb(0xFE, 0xC8, 0x9A)},
    {"Morning", Rgb(0x3D, 0x5A, 0x80), Rgb(0xE0, 0xFB, 0xFC), Rgb(0x4A, 0x90, 0xE2), Rgb(0xBF, 0xE3, 0xFF),
     Rgb(0xCF, 0xEA, 0xFF)},
    {"Mint", Rgb(0x2F, 0x6F, 0x62), Rgb(0xF2, 0xE8, 0xCF), Rgb(0x5F, 0xC9, 0xB5), Rgb(0xD8, 0xF3, 0xDC),
     Rgb(0xDD, 0xF4, 0xE4)},
    {"Candy", Rgb(0x8E, 0x3B, 0x6E), Rgb(0xFF, 0xF0, 0xF5), Rgb(0xF7, 0x8F, 0xB3), Rgb(0xFF, 0xD6, 0xE5),
     Rgb(0xFF, 0xDF, 0xEA)},
    {"Night", Rgb(0x24, 0x28, 0x3B), Rgb(0x6E, 0xE7, 0xF9), Rgb(0x0B, 0x10, 0x2E), Rgb(0x3A, 0x3F, 0x7A),
     Rgb(0x2E, 0x33, 0x5F)},
};

platform::MaterialRef Material(const std::string& name, const glm::vec4& color) {
    return platform::MakeMaterial(name, color);
}

}  // namespace

void FillPreparedLooks(RemoteMaterialChanger& changer) {
    // All seven lists are emptied first, so a repeated call replaces the looks and the indices
    // start at 0 again.
    changer.roadMaterialList.clear();
    changer.roadSideMaterialList.clear();
    changer.skyboxMaterialList.clear();
    changer.fogColorList.clear();
    changer.sideRoadMaterialList.clear();
    changer.sideRoadSideMaterialList.clear();
    changer.sideRoadSecondSideMaterialList.clear();
    // Each pass adds exactly one entry to each list, which keeps index i the same look everywhere.
    // The side road colour lies a fifth of the way from road to roadSide: red 108 and 255 in the
    // first row give about 137.
    for (const PreparedLook& look : kLooks) {
        const std::string name = look.name;
        changer.roadMaterialList.push_back(Material(name + " Road", look.road));
        changer.roadSideMaterialList.push_back(Material(name + " RoadSide", look.roadSide));
        // The horizon colour serves as the material's base colour, and the two gradient colours
        // are then set through the reference before it is stored.
        platform::MaterialRef sky = Material(name + " Sky", look.skyHorizon);
        sky->skyTopColor = look.skyTop;
        sky->skyHorizonColor = look.skyHorizon;
        changer.skyboxMaterialList.push_back(sky);
        changer.fogColorList.push_back(look.fog);
        // Side roads: a lighter road, the road's colour on their sides.
        changer.sideRoadMaterialList.push_back(
            Material(name + " SideRoad", glm::mix(look.road, look.roadSide, 0.2f)));
        changer.sideRoadSideMaterialList.push_back(Material(name + " SideRoadSide", look.roadSide));
        changer.sideRoadSecondSideMaterialList.push_back(Material(name + " SideRoadSecondSide", look.road));
    }
    // The combined list holds its own entries, so without this call it would still show the lists
    // from before.
    changer.BuildRemoteMaterialSettingsList();
}

}  // namespace Game
