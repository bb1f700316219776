#pragma once
// A sample scene for looking at the renderer: a curved road with coloured road sides, the
// player's ball with its number, two enemy balls with "L." plates (green: weaker, red:
// stronger), pickups, a sparkle, sky and fog, plus a small interface (level, money, a
// progress bar). Used by the renderer's scene test and benchmark, and handy for screenshots.

#include <vector>

#include "platform/render/road_mesh.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_draw_list.h"

namespace platform {

class Camera;

struct RenderDemo {
    Camera* camera = nullptr;
    GameObject* ball = nullptr;
    std::vector<RoadPathPoint> roadPath;
    ui::DrawList ui;  // sized for a 540 x 960 screen
};

// Builds the scene into `scene` and sets the current RenderSettings (sky, fog, light).
// `extraPickups` adds that many more pickups along the road (benchmarks).
RenderDemo BuildRenderDemoScene(Scene& scene, int extraPickups = 0);

// Fills `list` with the demo interface for a screen of `screenSize` window coordinates.
void BuildRenderDemoUi(glm::vec2 screenSize, ui::DrawList& list);

}  // namespace platform
