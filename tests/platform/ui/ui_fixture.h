#pragma once
// A runtime with input, a scripted finger and the UI system, stepped in 1/60 s frames, and
// small builders for interface trees.

#include <gtest/gtest.h>

#include <string>

#include "platform/input/input_system.h"
#include "platform/input/scripted_touch_source.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace testing_support {

// The name of the object whose graphic answers a hit test at `p` ("" for none).
inline std::string NameAt(const platform::ui::UiSystem& ui, glm::vec2 p) {
    const platform::ui::Graphic* hit = ui.HitTest(p);
    return hit ? hit->gameObject().name() : "";
}

class UiTest : public ::testing::Test {
protected:
    platform::ui::Canvas& MakeCanvas(int sortingOrder = 0, const std::string& name = "Canvas") {
        return platform::ui::CreateCanvas(scene, name, nullptr, sortingOrder);
    }
    // A box of `size` reference units centred at `position` from the parent's centre.
    platform::ui::RectTransform& Box(const std::string& name, platform::Transform& parent, glm::vec2 position,
                                     glm::vec2 size) {
        platform::ui::ElementLayout layout;
        layout.position = position;
        layout.size = size;
        return platform::ui::CreateElement(name, parent, layout);
    }
    platform::ui::Button& MakeButton(const std::string& name, platform::Transform& parent, glm::vec2 position,
                                     glm::vec2 size) {
        auto& rect = Box(name, parent, position, size);
        platform::ui::AddImage(rect, glm::vec4(1.0f), 20.0f);
        return rect.gameObject().AddComponent<platform::ui::Button>();
    }

    platform::Runtime runtime;
    platform::Scene& scene = runtime.scene();
    platform::InputSystem& input = runtime.AddSystem<platform::InputSystem>();
    platform::ScriptedTouchSource& finger = input.AddSource<platform::ScriptedTouchSource>();
    platform::ui::UiSystem& ui = runtime.AddSystem<platform::ui::UiSystem>();
};

}  // namespace testing_support
