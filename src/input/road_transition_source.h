#pragma once
// IRoadTransitionSource: the scene component that moves the ball from one road to another
// (the road manager) announces each switch through these events. Swerve controllers find
// it in the scene when they start and take no drag while a switch is under way.
// Implementers are platform::Component subclasses (so the scene search finds them) and
// raise the events themselves.

#include <glm/glm.hpp>

#include "platform/events/event.h"

namespace platform {
class Scene;
}

namespace Game {

class IRoadTransitionSource {
public:
    IRoadTransitionSource();
    virtual ~IRoadTransitionSource();
    IRoadTransitionSource(const IRoadTransitionSource&) = delete;
    IRoadTransitionSource& operator=(const IRoadTransitionSource&) = delete;

    // The answer of scene.FindFirst<IRoadTransitionSource>() (the source on the first object, in
    // creation order, that is active and not being destroyed), found among the live sources
    // instead of a walk over every object before it (a level may hold a hundred thousand).
    static IRoadTransitionSource* FindFirst(const platform::Scene& scene);

    // A switch begins: steering stops taking input.
    platform::Event<> OnRoadTransitionStarted;
    // The switch is done; the argument is the ball's new local position (its side offset
    // in x), from which steering continues.
    platform::Event<glm::vec3> OnRoadTransitionEnded;
};

}  // namespace Game
