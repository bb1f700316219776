#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent.
// World values are composed from the parent chain on demand and kept until this transform or
// one above it changes. Units: world units (metres), rotations as unit quaternions, Euler
// angles in degrees where named so.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

class GameObject;
class TransformChangeList;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_owner; }

    // Hierarchy. SetParent keeps the world pose when `worldPositionStays`.
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    size_t childCount() const { return _children.size(); }
    Transform* GetChild(size_t index) const { return _children.at(index); }
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;

    // Local pose.
    const glm::vec3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        MarkWorldStale();
    }
    const glm::quat& localRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& q) {
        _localRotation = q;
        MarkWorldStale();
    }
    const glm::vec3& localScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        MarkWorldStale();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    // A number that differs from any earlier answer whenever the world pose or scale may
    // have changed since then: a local value of this transform or of an ancestor, or the
    // parent, was set. Equal answers mean nothing changed, so a watcher can skip re-reading
    // the world values. Brings the remembered world pose up to date.
    uint64_t worldVersion() const {
        RefreshWorld();
        return _worldVersion;
    }

    // Axes of the world rotation: +Z forward, +Y up, +X right.
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    glm::mat4 localToWorldMatrix() const;
    // Inverted once per change of the world pose.
    const glm::mat4& worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const {
        return glm::inverse(rotation()) * world;
    }

    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates so that forward points at `target`, keeping `worldUp` as up where possible.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

private:
    friend class GameObject;
    friend class Scene;
    friend class TransformChangeList;
    static constexpr uint32_t kNotListed = UINT32_MAX;
    void DetachFromParent();
    // Marks this transform and every transform below it stale. The descendants of a stale
    // transform are all stale, so the walk stops at one that already is. A watched transform
    // that turns stale enters its change list.
    void MarkWorldStale();
    // Brings the remembered world pose up to date; the check is inline, as it runs on every
    // look at a world value.
    void RefreshWorld() const {
        if (_worldStale) RecomputeWorld();
    }
    void RecomputeWorld() const;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // The world pose, valid while !_worldStale.
    mutable glm::mat4 _localToWorld{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _worldScale{1.0f};  // the product of the local scales up the chain
    mutable bool _worldStale = true;
    mutable uint64_t _worldVersion = 0;          // counts the refreshes of the remembered world pose
    // The inverted world pose, made at the first ask (most transforms are never asked).
    struct Inverse {
        glm::mat4 worldToLocal{1.0f};
        uint64_t version = ~uint64_t{0};  // the world version worldToLocal inverts
    };
    mutable std::unique_ptr<Inverse> _inverse;
    TransformChangeList* _changeList = nullptr;  // the list watching this transform, if any
    uint32_t _changeSlot = kNotListed;           // index in that list while listed
    uint32_t _watchTag = kNotListed;             // the watcher's number for it (see TagOf)
};

// The transforms of one watcher (the physics) whose world pose or scale may have changed,
// found without visiting the others: a watched transform enters the list, once, when it
// turns stale, that is when a local value of it or of an ancestor, or its parent, is set.
// Taking the list brings every listed world pose up to date, so the next change lists the
// transform again. A transform is watched by at most one list. The watcher unwatches its
// transforms before the list goes; a transform destroyed while watched leaves by itself.
class TransformChangeList {
public:
    TransformChangeList() = default;
    ~TransformChangeList();
    TransformChangeList(const TransformChangeList&) = delete;
    TransformChangeList& operator=(const TransformChangeList&) = delete;

    // Starts watching and lists the transform, so that its first look comes with the next
    // TakeChanged. False (nothing done) when another list watches it already.
    bool Watch(Transform& transform);
    // Stops watching (and unlists); a transform this list does not watch is left alone.
    void Unwatch(Transform& transform);
    bool Watches(const Transform& transform) const { return transform._changeList == this; }
    // A number the watcher keeps on a transform this list watches, to find its own record of
    // it without a search: kNoTag until SetTag, and again once the watch ends.
    static constexpr uint32_t kNoTag = Transform::kNotListed;
    uint32_t TagOf(const Transform& transform) const { return Watches(transform) ? transform._watchTag : kNoTag; }
    void SetTag(Transform& transform, uint32_t tag) {
        if (Watches(transform)) transform._watchTag = tag;
    }
    // Lists a watched transform even if nothing changed, for a watcher that wants to look at
    // it again with the next TakeChanged.
    void List(Transform& transform);
    // Brings a watched transform's world pose up to date and unlists it: for a watcher that
    // has just set the transform itself and needs no word of its own change.
    void Settle(Transform& transform);
    // Appends the listed transforms to `out` in the order they were listed, brings their world
    // poses up to date and empties the list.
    void TakeChanged(std::vector<Transform*>& out);
    bool empty() const { return _listedCount == 0; }

private:
    friend class Transform;
    void Add(Transform& transform);
    void Remove(Transform& transform);

    std::vector<Transform*> _listed;  // null where a transform left before the take
    size_t _listedCount = 0;
};

// Rotation that looks along `forward` with `up` as up (+Z forward convention).
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

}  // namespace platform
