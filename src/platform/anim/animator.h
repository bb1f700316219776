#pragma once
// Animator: a small state machine of motions on one object, for procedural presentation
// (the ball's hop and squash, a racer's wobble, the camera rig's named states).
//
//   bindings     named float outputs (a setter plus a rest value); transform_bindings.h
//                binds transform channels. States write bindings through an AnimationPose.
//   states       a name, an optional keyframed clip (tracks by binding name), an optional
//                procedural motion (writes bindings by index), a speed. A state with
//                neither is a pure marker (the camera rig reads the state's name).
//   parameters   floats, ints, bools and triggers (animator_parameters.h).
//   transitions  from one state (or from any state) to another when all conditions hold
//                and, if given, the current state's normalized time reached the exit time.
//
// Each frame (LateUpdate, so parameters set in any Update count the same frame):
//   1. unless a cross-fade is running, the first transition that may fire does: every
//      any-state transition in the order added, then the current state's; an any-state
//      transition does not fire into the current state unless canTransitionToSelf; the
//      triggers it tested are reset;
//   2. the playing states advance by the frame time x their speed (scaled game time, or
//      unscaled with useUnscaledTime);
//   3. the current state is sampled; during a cross-fade it is blended with the state it
//      fades from (which keeps playing) by elapsed / duration; a binding one of them does
//      not write takes its rest value in the blend; a cross-fade that interrupts another
//      fades from the frozen pose of the moment it started;
//   4. every binding the frame wrote is applied; bindings no state writes are left alone.
//
// Only layer 0 exists: calls naming another layer log a warning and do nothing. The first
// state added is the default state and is current from the moment it is added.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_pose.h"
#include "platform/anim/animator_parameters.h"
#include "platform/scene/component.h"

namespace platform {

struct MotionTime {
    float seconds = 0.0f;     // since the state was entered, times its speed
    float normalized = 0.0f;  // seconds / length; keeps growing past 1
};

// Writes the bindings it animates into the pose (indices from Animator::BindFloat).
using ProceduralMotion = std::function<void(const MotionTime& time, AnimationPose& pose)>;

struct AnimatorStateDefinition {
    std::string name{};
    std::shared_ptr<const AnimationClip> clip{};  // keyframed tracks, or null
    ProceduralMotion procedural{};                // sampled after the clip, or empty
    float lengthSeconds = 1.0f;                   // normalized-time length without a clip
    float speed = 1.0f;
};

struct AnimatorTransitionDefinition {
    std::string from{};  // empty: from any state
    std::string to{};
    float durationSeconds = 0.1f;
    std::optional<float> exitTime{};              // normalized time of the current state
    std::vector<AnimatorCondition> conditions{};  // all must hold
    bool canTransitionToSelf = false;             // any-state transitions only
};

class Animator : public Component {
public:
    bool useUnscaledTime = false;

    // --- Bindings ---------------------------------------------------------------------
    // Registers (or, for a name already bound, replaces) a float output. Returns its index.
    int BindFloat(std::string name, std::function<void(float)> apply, float restValue = 0.0f);
    int FindBinding(std::string_view name) const;
    size_t bindingCount() const { return _bindings.size(); }

    // --- Parameters -------------------------------------------------------------------
    AnimatorParameters& parameters() { return _parameters; }
    const AnimatorParameters& parameters() const { return _parameters; }
    void SetFloat(std::string_view name, float value) { _parameters.SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { _parameters.SetInteger(name, value); }
    void SetBool(std::string_view name, bool value) { _parameters.SetBool(name, value); }
    void SetTrigger(std::string_view name) { _parameters.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { _parameters.ResetTrigger(name); }

    // --- Graph ------------------------------------------------------------------------
    // False (and a warning) for an empty or taken name.
    bool AddState(AnimatorStateDefinition state);
    bool HasState(std::string_view name) const { return FindState(name) >= 0; }
    // Makes `name` the default state; before the first frame it also becomes current.
    bool SetDefaultState(std::string_view name);
    // Every state's name, in the order they were added (the animator has one layer).
    std::vector<std::string> StateNames() const;
    // The clip a state plays now (null without one or for an unknown state).
    std::shared_ptr<const AnimationClip> StateClip(std::string_view state) const;
    // Replaces the clip of a state (null removes it); the state keeps its time.
    bool OverrideClip(std::string_view state, std::shared_ptr<const AnimationClip> clip);
    // False (and a warning naming the reason) for unknown states, unusable conditions,
    // or a transition with neither a condition nor an exit time.
    bool AddTransition(const AnimatorTransitionDefinition& transition);

    // --- Playback ---------------------------------------------------------------------
    // Fades from what plays now to `state` over `durationSeconds` (0 or less: at once).
    // Fading to the current state does nothing. Unknown states log a warning.
    void CrossFade(std::string_view state, float durationSeconds, int layer = 0);
    // Jumps to the start of `state` at once, restarting it when it is already current.
    void Play(std::string_view state, int layer = 0);

    // The state playing, or being faded to; empty while there are no states.
    const std::string& currentStateName() const;
    float currentStateSeconds() const { return _current.seconds; }
    float currentNormalizedTime() const { return NormalizedTime(_current); }
    bool IsInTransition() const { return _fade.active; }
    // Weight of the current state in the running cross-fade (1 when none runs).
    float transitionWeight() const;

    // Advances by `seconds` of animation time and applies the pose. LateUpdate calls it
    // with the frame time; engine code may call it to preview.
    void Advance(float seconds);
    void LateUpdate() override;

private:
    struct Binding {
        std::string name;
        std::function<void(float)> apply;
        float rest = 0.0f;
    };
    struct StateRecord {
        AnimatorStateDefinition definition;
        std::vector<int> trackBindings;  // binding index per clip track, -1 when unbound
    };
    struct TransitionRecord {
        int from = -1;  // -1: any state
        int to = -1;
        float durationSeconds = 0.0f;
        std::optional<float> exitTime;
        std::vector<AnimatorParameters::Resolved> conditions;
        bool canTransitionToSelf = false;
    };
    struct Playback {
        int state = -1;
        float seconds = 0.0f;
    };
    struct Fade {
        bool active = false;
        float elapsedSeconds = 0.0f;
        float durationSeconds = 0.0f;
        Playback source;
        bool sourceIsSnapshot = false;
    };

    int FindState(std::string_view name) const;
    float NormalizedTime(const Playback& playback) const;
    float Speed(const Playback& playback) const;
    void StartFade(int state, float durationSeconds);
    void EvaluateTransitions();
    bool MayFire(const TransitionRecord& transition) const;
    void ResolveTrackBindings();
    void Sample(const Playback& playback, AnimationPose& pose);
    void Apply();

    std::vector<Binding> _bindings;
    std::vector<StateRecord> _states;
    std::vector<TransitionRecord> _transitions;
    AnimatorParameters _parameters;
    int _defaultState = -1;
    bool _started = false;
    bool _bindingsDirty = true;
    Playback _current;
    Fade _fade;
    AnimationPose _currentPose;
    AnimationPose _sourcePose;
    AnimationPose _output;
    bool _hasOutput = false;
};

}  // namespace platform
