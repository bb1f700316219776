#pragma once
// What a trigger or collision callback is told about the other side of a contact.

#include <cstdint>

#include <glm/glm.hpp>

namespace platform {

class GameObject;

struct Contact {
    GameObject* other = nullptr;       // the object that carries the other collider
    int32_t otherInstanceId = 0;       // other->GetInstanceID(), valid even if `other` dies later
    glm::vec3 point{0.0f};             // world position of the contact (solid contacts)
    glm::vec3 normal{0.0f};            // world normal pointing from the other body to this one
    glm::vec3 relativeVelocity{0.0f};  // this body's velocity minus the other's, units/s
};

}  // namespace platform
