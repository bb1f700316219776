#pragma once
// Small helpers for tests of PhysicsWorld: body builders and an event journal that checks
// ordering and pairing of contact events.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/physics_world.h"

namespace physics_test {

using namespace platform;

constexpr float kStep = 1.0f / 60.0f;  // the worlds' fixed step, seconds

inline BodyId Body(PhysicsWorld& world, BodyType type, glm::vec3 position, ColliderDesc collider,
                   int layer = 0) {
    BodyDesc desc;
    desc.type = type;
    desc.position = position;
    desc.layer = layer;
    desc.useGravity = false;
    const BodyId body = world.CreateBody(desc);
    world.AddCollider(body, collider);
    return body;
}

inline ColliderDesc Sphere(float radius, bool trigger = false) {
    ColliderDesc desc;
    desc.shape = SphereShape{radius};
    desc.isTrigger = trigger;
    return desc;
}

inline ColliderDesc Box(glm::vec3 size, bool trigger = false) {
    ColliderDesc desc;
    desc.shape = BoxShape{size};
    desc.isTrigger = trigger;
    return desc;
}

inline const char* PhaseName(ContactPhase phase) {
    switch (phase) {
        case ContactPhase::Enter:
            return "Enter";
        case ContactPhase::Stay:
            return "Stay";
        case ContactPhase::Exit:
            return "Exit";
    }
    return "?";
}

// Every event of a run, with the step it came out after.
struct EventLog {
    struct Entry {
        uint64_t step;
        ContactEvent event;
    };
    std::vector<Entry> entries;

    void Collect(PhysicsWorld& world) {
        std::vector<ContactEvent> events;
        world.TakeEvents(events);
        for (const auto& e : events) entries.push_back({world.stepCount(), e});
    }
    void StepAndCollect(PhysicsWorld& world, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world.Step();
            Collect(world);
        }
    }
    int Count(ContactPhase phase) const {
        int n = 0;
        for (const auto& e : entries) n += e.event.phase == phase ? 1 : 0;
        return n;
    }
    // "Enter@3 Exit@5": the phases and steps, in order, leaving out Stay.
    std::string Transitions() const {
        std::string text;
        for (const auto& e : entries) {
            if (e.event.phase == ContactPhase::Stay) continue;
            if (!text.empty()) text += ' ';
            text += PhaseName(e.event.phase) + std::string("@") + std::to_string(e.step);
        }
        return text;
    }
};

}  // namespace physics_test
