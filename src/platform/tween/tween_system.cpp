// TweenSystem: the frame hook, static access, and the factories that fill in new records.

#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/errors.h"
#include "platform/core/object.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/clock.h"
#include "platform/tween/detail/tween_core.h"

namespace platform {
namespace {

using detail::Motion;
using detail::TransformChannel;
using detail::TweenKind;
using detail::TweenRecord;

// Creates tweens and forwards frame time, kills and queries to a TweenCore. A factory fills a
// fresh record with its kind, end value and duration, then returns a handle made of the record's
// index and generation. It reads no start value: that happens when the frame hook has moved the
// tween past its delay, so settings can still be changed after creation. This pointer holds the
// current system; a new system takes it over and remembers the one before.
TweenSystem* g_current = nullptr;

// Used by the default constructor, which therefore throws when no clock exists yet; the other
// constructor takes its clock from the caller.
Clock& CurrentClock() {
    Clock* clock = Clock::Current();
    if (!clock) throw FatalError("TweenSystem needs a running clock: create the Runtime first");
    return *clock;
}

// NaN, infinite and negative durations all become 0, which makes the tween finish as soon as its
// delay is over.
double SafeDuration(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0, static_cast<double>(seconds)) : 0.0;
}

// Shared setup of the transform factories; `index` is an output the caller needs for the handle.
// The caller still has to fill in the end value.
TweenRecord& NewTransformTween(detail::TweenCore& core, uint32_t& index, Transform& transform,
                               TransformChannel channel, float duration) {
    TweenRecord& record = core.Create(TweenKind::Transform, index);
    record.transform = &transform;
    // Kept beside the raw pointer, which alone cannot tell whether the object still exists.
    record.transformLife = transform.gameObject().LifeToken();
    // Lets KillTarget and IsTweeningTarget find the tween by the transform's address.
    record.target = &transform;
    record.channel = channel;
    record.duration = SafeDuration(duration);
    // Bits 0 to 2 stand for x, y and z; MoveAxis narrows this to one.
    record.axisMask = 0x7;
    return record;
}

TransformChannel PositionChannel(Space space) {
    return space == Space::World ? TransformChannel::Position : TransformChannel::LocalPosition;
}
TransformChannel RotationChannel(Space space) {
    return space == Space::World ? TransformChannel::Rotation : TransformChannel::LocalRotation;
}

}  // namespace

TweenSystem::TweenSystem() : TweenSystem(CurrentClock()) {}

// Keeps a pointer to the clock, which must outlive this system because every frame update reads
// it.
TweenSystem::TweenSystem(Clock& clock)
    : _clock(&clock), _core(std::make_shared<detail::TweenCore>()), _previous(g_current) {
    g_current = this;
}

TweenSystem::~TweenSystem() {
    // Systems nest: with A created and then B, destroying B makes A current again.
    if (g_current == this) g_current = _previous;
    // Records go without callbacks: at teardown they could reach objects already gone.
    _core.reset();
}

// Null while no system exists.
TweenSystem* TweenSystem::Current() {
    return g_current;
}

// Passes both the scaled and the unscaled frame time to the core.
void TweenSystem::OnAfterUpdate() {
    _core->Update(_clock->deltaTime(), _clock->unscaledDeltaTime());
}

// The getter is stored, not called, so a value that changes between creation and the first move
// past the delay is picked up.
Tween TweenSystem::MakeValue(detail::ValueGetter getter, detail::ValueSetter setter, const glm::dvec4& end,
                             float duration) {
    uint32_t index = 0;
    TweenRecord& record = _core->Create(TweenKind::Value, index);
    record.getter = std::move(getter);
    record.setter = std::move(setter);
    record.endValue = end;
    record.duration = SafeDuration(duration);
    return Wrap(index, record.generation);
}

Tween TweenSystem::MakeValueFrom(const glm::dvec4& from, detail::ValueSetter setter, const glm::dvec4& to,
                                 float duration) {
    uint32_t index = 0;
    TweenRecord& record = _core->Create(TweenKind::Value, index);
    // Makes CaptureStart use the given start; no getter is set on this record.
    record.hasStartOverride = true;
    record.startOverride = from;
    record.setter = std::move(setter);
    record.endValue = to;
    record.duration = SafeDuration(duration);
    return Wrap(index, record.generation);
}

// Works on the float's address, so the float must outlive the tween. The address is also the
// target, so KillTarget(&value) can stop the tween before the float goes away.
Tween TweenSystem::To(float& value, float end, float duration) {
    float* address = &value;
    return To<float>([address] { return *address; }, [address](float v) { *address = v; }, end, duration)
        .SetTarget(address);
}

Tween TweenSystem::Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                        float duration) {
    Tween tween = To<float>(std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
    // The clamp applies to written values, not to the stored end: a linear fade from 0 to 1.5
    // reaches 1 after two thirds of the time and stays there.
    if (TweenRecord* record = _core->Find(tween._index, tween._generation)) record->clampToUnit = true;
    return tween;
}

Tween TweenSystem::Move(Transform& transform, const glm::vec3& end, float duration, Space space) {
    uint32_t index = 0;
    TweenRecord& record = NewTransformTween(*_core, index, transform, PositionChannel(space), duration);
    record.endValue = glm::dvec4(glm::dvec3(end), 0.0);
    return Wrap(index, record.generation);
}

// Tweens on different axes of one transform can run side by side, since the components outside the
// mask keep their current values.
Tween TweenSystem::MoveAxis(Transform& transform, Axis axis, float end, float duration, Space space) {
    uint32_t index = 0;
    TweenRecord& record = NewTransformTween(*_core, index, transform, PositionChannel(space), duration);
    // The enumerator's number serves as both component index and bit position: 1 selects y and
    // gives mask 0x2.
    const int component = static_cast<int>(axis);
    record.axisMask = static_cast<uint8_t>(1u << component);
    record.endValue[component] = end;
    return Wrap(index, record.generation);
}

Tween TweenSystem::Rotate(Transform& transform, const glm::quat& end, float duration, Space space) {
    uint32_t index = 0;
    TweenRecord& record = NewTransformTween(*_core, index, transform, RotationChannel(space), duration);
    // The blend and the relative product both expect unit quaternions.
    record.endRotation = glm::normalize(end);
    return Wrap(index, record.generation);
}

// Shortest mode converts to a quaternion and loses the number of turns: 270 degrees about one axis
// becomes 90 the other way. The other modes keep the degrees, so 720 relative makes two full
// turns.
Tween TweenSystem::RotateEuler(Transform& transform, const glm::vec3& endDegrees, float duration, Space space,
                               RotateMode mode) {
    if (mode == RotateMode::Shortest)
        return Rotate(transform, glm::quat(glm::radians(endDegrees)), duration, space);
    uint32_t index = 0;
    const TransformChannel channel =
        space == Space::World ? TransformChannel::EulerAngles : TransformChannel::LocalEulerAngles;
    TweenRecord& record = NewTransformTween(*_core, index, transform, channel, duration);
    record.endValue = glm::dvec4(glm::dvec3(endDegrees), 0.0);
    return Wrap(index, record.generation);
}

Tween TweenSystem::Scale(Transform& transform, const glm::vec3& end, float duration) {
    uint32_t index = 0;
    TweenRecord& record = NewTransformTween(*_core, index, transform, TransformChannel::LocalScale, duration);
    record.endValue = glm::dvec4(glm::dvec3(end), 0.0);
    return Wrap(index, record.generation);
}

// Moves straight to `end` with the hops added on y of the chosen space. A power that is not finite
// becomes 0, leaving a plain move, and the count is raised to at least one hop.
Tween TweenSystem::Jump(Transform& transform, const glm::vec3& end, float jumpPower, int jumpCount,
                        float duration, Space space) {
    uint32_t index = 0;
    TweenRecord& record = NewTransformTween(*_core, index, transform, PositionChannel(space), duration);
    record.endValue = glm::dvec4(glm::dvec3(end), 0.0);
    record.motion = Motion::Jump;
    record.jumpPower = std::isfinite(jumpPower) ? jumpPower : 0.0f;
    record.jumpCount = std::max(1, jumpCount);
    return Wrap(index, record.generation);
}

namespace {

// Shared by punches and shakes. The end value holds the size of the swing, not a destination, and
// CaptureStart leaves it as it is, so the relative and reversed settings do not affect these
// tweens.
TweenRecord& NewSwing(detail::TweenCore& core, uint32_t& index, Transform& transform,
                      TransformChannel channel, Motion motion, const glm::vec3& size, float duration,
                      int vibrato) {
    TweenRecord& record = NewTransformTween(core, index, transform, channel, duration);
    record.motion = motion;
    record.endValue = glm::dvec4(glm::dvec3(size), 0.0);
    record.vibrato = std::max(1, vibrato);
    return record;
}

}  // namespace

Tween TweenSystem::PunchPosition(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                                 float elasticity) {
    uint32_t index = 0;
    TweenRecord& record = NewSwing(*_core, index, transform, TransformChannel::LocalPosition, Motion::Punch,
                                   punch, duration, vibrato);
    // At 1 the swing goes equally far to both sides before fading; at 0 it stays on the punch
    // side.
    record.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Wrap(index, record.generation);
}

Tween TweenSystem::PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                              float elasticity) {
    uint32_t index = 0;
    TweenRecord& record = NewSwing(*_core, index, transform, TransformChannel::LocalScale, Motion::Punch,
                                   punch, duration, vibrato);
    record.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Wrap(index, record.generation);
}

Tween TweenSystem::ShakePosition(Transform& transform, const glm::vec3& strength, float duration,
                                 int vibrato) {
    uint32_t index = 0;
    TweenRecord& record = NewSwing(*_core, index, transform, TransformChannel::LocalPosition, Motion::Shake,
                                   strength, duration, vibrato);
    // Drawn once and kept on the record, so further loops and backwards playback follow the same
    // path.
    record.seed = _core->NextSeed();
    return Wrap(index, record.generation);
}

Tween TweenSystem::ShakeScale(Transform& transform, const glm::vec3& strength, float duration, int vibrato) {
    uint32_t index = 0;
    TweenRecord& record = NewSwing(*_core, index, transform, TransformChannel::LocalScale, Motion::Shake,
                                   strength, duration, vibrato);
    record.seed = _core->NextSeed();
    return Wrap(index, record.generation);
}

// The wait is stored as the duration, not as a delay, so looping repeats the call: three loops of
// 2 seconds call at 2, 4 and 6 seconds.
Tween TweenSystem::DelayedCall(float seconds, std::function<void()> call) {
    uint32_t index = 0;
    TweenRecord& record = _core->Create(TweenKind::Call, index);
    record.duration = SafeDuration(seconds);
    record.call = std::move(call);
    return Wrap(index, record.generation);
}

// Starts without members. CaptureStart stretches the duration to cover them when the sequence
// first plays.
Sequence TweenSystem::CreateSequence() {
    uint32_t index = 0;
    TweenRecord& record = _core->Create(TweenKind::Sequence, index);
    return Sequence(_core, index, record.generation);
}

int TweenSystem::Kill(TweenId id, bool complete) {
    // Tests `hasId` first, so tweens without an id do not match an id that equals the field's
    // unset value.
    return _core->KillWhere([id](const TweenRecord& r) { return r.hasId && r.id == id; }, complete);
}

int TweenSystem::KillTarget(const void* target, bool complete) {
    // A null would otherwise match the records that have no target.
    if (!target) return 0;
    return _core->KillWhere([target](const TweenRecord& r) { return r.target == target; }, complete);
}

int TweenSystem::KillAll(bool complete) {
    return _core->KillWhere([](const TweenRecord&) { return true; }, complete);
}

bool TweenSystem::IsTweening(TweenId id) const {
    return _core->AnyLive([id](const TweenRecord& r) { return r.hasId && r.id == id; });
}

bool TweenSystem::IsTweeningTarget(const void* target) const {
    // Null gives false, in line with KillTarget.
    return target && _core->AnyLive([target](const TweenRecord& r) { return r.target == target; });
}

size_t TweenSystem::ActiveCount() const {
    return _core->LiveCount();
}

// Besides callbacks, ReportError also counts failures in ease curves, getters and setters.
size_t TweenSystem::callbackErrorCount() const {
    return _core->callbackErrorCount();
}

}  // namespace platform
