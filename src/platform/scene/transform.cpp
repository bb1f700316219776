/*
 * Keeps each object's pose relative to its parent and works out the world pose only when it is
 * read. A setter or a change of parent marks the subtree stale; the next read recomputes the
 * transform from its parent chain and raises a version that the cached inverse is checked against.
 * World-space setters convert through the parent and store local values. A change list collects
 * watched transforms as they turn from fresh to stale, and its owner drains it in batches.
 */
#include "platform/scene/transform.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/hierarchy_revision.h"

namespace platform {

// Builds a rotation whose local +Z points along `forward`. With forward (0,0,5) and up (0,1,0), f
// is (0,0,1), r is (1,0,0) and u is (0,1,0), which is the identity. A near-zero `forward` also
// gives the identity.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = forward / len;
    glm::vec3 r = glm::cross(up, f);
    // `up` parallel to f leaves no right axis, so world Z stands in; if f lies along Z as well, X
    // is taken.
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this) return;
    // The world pose is worked out only when it is kept (a new object joining its parent keeps
    // its local pose).
    glm::vec3 worldPos{0.0f};
    glm::quat worldRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 worldScale{1.0f};
    // Must be read before detaching: afterwards the same local values would resolve against
    // another parent.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    DetachFromParent();
    _parent = parent;
    if (_parent) {
        // Room for two at the first child: the allocator's smallest block holds two pointers
        // as well as one, and most parents of a level's objects get a second child.
        std::vector<Transform*>& siblings = _parent->_children;
        if (siblings.capacity() == 0) siblings.reserve(2);
        siblings.push_back(this);
    }
    NoteHierarchyChanged();
    _owner->RefreshActiveInHierarchy();
    MarkWorldStale();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = _parent ? _parent->lossyScale() : glm::vec3(1.0f);
        // Divides per axis: world scale 6 under a parent scale of 2 stores 3. The lower bound
        // keeps a parent scale of 0 from dividing by zero.
        SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    NoteHierarchyChanged();
    _owner->RefreshActiveInHierarchy();
    MarkWorldStale();
}

Transform::~Transform() {
    // Empties this transform's slot so the list keeps no pointer to freed memory.
    if (_changeList) _changeList->Remove(*this);
}

void Transform::MarkWorldStale() {
    // Stopping here relies on a rule: below a stale transform everything is stale already, since
    // recomputing a child refreshes its parent first.
    if (_worldStale) return;
    _worldStale = true;
    // A stale watched transform has been listed already (taking the list refreshes it), so
    // only the turn from fresh to stale lists it.
    if (_changeList && _changeSlot == kNotListed) _changeList->Add(*this);
    for (Transform* child : _children) child->MarkWorldStale();
}

void Transform::RecomputeWorld() const {
    // translate * rotate * scale, composed without the two matrix products.
    glm::mat4 local = glm::mat4_cast(_localRotation);
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = glm::vec4(_localPosition, 1.0f);
    if (_parent) {
        _parent->RefreshWorld();
        _localToWorld = _parent->_localToWorld * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
        // A per-axis product, so it is only approximate when a rotated child sits under an
        // unevenly scaled parent.
        _worldScale = _parent->_worldScale * _localScale;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    _worldStale = false;
    // Makes the inverse cached for the previous matrix count as outdated.
    ++_worldVersion;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

// Derived from the quaternion on each call, so the angles can differ from those set while
// describing the same rotation.
glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::mat4 Transform::localToWorldMatrix() const {
    RefreshWorld();
    return _localToWorld;
}

// The inverse is allocated on first use and recomputed only after the world matrix changed. The
// returned reference points into that cache, so a later call may overwrite its value.
const glm::mat4& Transform::worldToLocalMatrix() const {
    RefreshWorld();
    if (!_inverse) _inverse = std::make_unique<Inverse>();
    if (_inverse->version != _worldVersion) {
        _inverse->worldToLocal = glm::inverse(_localToWorld);
        _inverse->version = _worldVersion;
    }
    return _inverse->worldToLocal;
}

glm::vec3 Transform::position() const {
    // Needs only the parent's matrix, so this transform's own world state stays as stale as it
    // was.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    RefreshWorld();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    if (!_parent) {
        SetLocalRotation(world);
        return;
    }
    const glm::quat parentRotation = _parent->rotation();
    const bool unturnedParent = parentRotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Under an unrotated parent the given value is stored exactly, without rounding from the
    // inverse and normalize.
    SetLocalRotation(unturnedParent ? world : glm::normalize(glm::inverse(parentRotation) * world));
}

glm::vec3 Transform::eulerAngles() const { return glm::degrees(glm::eulerAngles(rotation())); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::lossyScale() const {
    RefreshWorld();
    return _worldScale;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    // A target at the transform's own position yields the identity world rotation.
    SetRotation(LookRotation(target - position(), worldUp));
}

// --- TransformChangeList ------------------------------------------------------------------

TransformChangeList::~TransformChangeList() {
    for (Transform* t : _listed) {
        if (t) t->_changeSlot = Transform::kNotListed;
    }
}

// A transform belongs to one list at a time; false means another list holds it. Listing it at once
// makes the next TakeChanged report its starting pose.
bool TransformChangeList::Watch(Transform& transform) {
    if (transform._changeList && transform._changeList != this) return false;
    transform._changeList = this;
    List(transform);
    return true;
}

void TransformChangeList::Unwatch(Transform& transform) {
    if (transform._changeList != this) return;
    Remove(transform);
    transform._changeList = nullptr;
    transform._watchTag = kNoTag;
}

void TransformChangeList::List(Transform& transform) {
    if (transform._changeList == this && transform._changeSlot == Transform::kNotListed) Add(transform);
}

void TransformChangeList::Settle(Transform& transform) {
    if (transform._changeList != this) return;
    // Refresh before removing: a transform left stale but unlisted would never be listed again,
    // because MarkWorldStale returns early for it.
    transform.RefreshWorld();
    Remove(transform);
}

// Appends to `out` without clearing it. Each transform is refreshed so that its next move counts
// as a new change.
void TransformChangeList::TakeChanged(std::vector<Transform*>& out) {
    for (Transform* t : _listed) {
        if (!t) continue;
        t->_changeSlot = Transform::kNotListed;
        t->RefreshWorld();
        out.push_back(t);
    }
    _listed.clear();
    _listedCount = 0;
}

void TransformChangeList::Add(Transform& transform) {
    transform._changeSlot = static_cast<uint32_t>(_listed.size());
    _listed.push_back(&transform);
    ++_listedCount;
}

void TransformChangeList::Remove(Transform& transform) {
    if (transform._changeSlot == Transform::kNotListed) return;
    // Leaves a hole instead of erasing, so other slots stay valid. Removing B from A, B, C keeps C
    // at slot 2; the count drops to 2, and the next Add takes slot 3.
    _listed[transform._changeSlot] = nullptr;
    transform._changeSlot = Transform::kNotListed;
    --_listedCount;
}

}  // namespace platform
