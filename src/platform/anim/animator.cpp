/*
 * Plays one current state at a time, optionally blended with a fade source, and sends the
 * resulting floats to bound setters. Advance drives it: it refreshes track bindings, may fire a
 * transition, moves playback time, samples into poses, blends into _output and applies that.
 * CrossFade, Play and fired transitions all change state through StartFade. Poses, clip tracks and
 * procedural motions address bindings by index, and states and transitions are linked by index
 * too; entries are only ever appended, so those indices stay valid.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/time/time.h"

namespace platform {
namespace {
// Lets currentStateName return a reference when there is no state.
const std::string kNoState;
}

int Animator::BindFloat(std::string name, std::function<void(float)> apply, float restValue) {
    // Rebinding keeps the index, so procedural motions and resolved tracks that hold it go on
    // working and nothing needs resolving again.
    if (const int existing = FindBinding(name); existing >= 0) {
        _bindings[existing].apply = std::move(apply);
        _bindings[existing].rest = restValue;
        return existing;
    }
    _bindings.push_back(Binding{std::move(name), std::move(apply), restValue});
    // A clip track that found no binding earlier may match the new name, so tracks are resolved
    // again on the next Advance.
    _bindingsDirty = true;
    return static_cast<int>(_bindings.size()) - 1;
}

int Animator::FindBinding(std::string_view name) const {
    for (size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool Animator::AddState(AnimatorStateDefinition state) {
    if (state.name.empty() || FindState(state.name) >= 0) {
        log::Warning("Animator on \"" + gameObject().name() + "\": state name \"" + state.name +
                     "\" is empty or already used");
        return false;
    }
    _states.push_back(StateRecord{std::move(state), {}});
    _bindingsDirty = true;
    // Only the first state added gets here; later ones leave the default and the playback alone.
    if (_defaultState < 0) {
        _defaultState = static_cast<int>(_states.size()) - 1;
        _current = Playback{_defaultState, 0.0f};
    }
    return true;
}

bool Animator::SetDefaultState(std::string_view name) {
    const int index = FindState(name);
    if (index < 0) {
        log::Warning("Animator on \"" + gameObject().name() + "\": no state named \"" + std::string(name) +
                     "\"");
        return false;
    }
    _defaultState = index;
    // _started is set by Advance, CrossFade and Play. After any of them the default changes
    // without disturbing what plays.
    if (!_started) _current = Playback{index, 0.0f};
    return true;
}

bool Animator::OverrideClip(std::string_view state, std::shared_ptr<const AnimationClip> clip) {
    const int index = FindState(state);
    if (index < 0) {
        log::Warning("Animator on \"" + gameObject().name() + "\": no state named \"" + std::string(state) +
                     "\"");
        return false;
    }
    // Playback seconds are kept, but normalized time follows the new length: 1 s into a 2 s clip
    // is 0.5, and becomes 0.25 with a 4 s clip. Exit times are tested against the new figure.
    _states[index].definition.clip = std::move(clip);
    _bindingsDirty = true;
    return true;
}

bool Animator::AddTransition(const AnimatorTransitionDefinition& transition) {
    auto refuse = [&](const std::string& reason) {
        log::Warning("Animator on \"" + gameObject().name() + "\": transition \"" + transition.from +
                     "\" -> \"" + transition.to + "\" refused: " + reason);
        return false;
    };
    TransitionRecord record;
    // An empty name leaves record.from at -1, which means any state. Names are turned into indices
    // here, so both states must be added before the transition.
    if (!transition.from.empty()) {
        record.from = FindState(transition.from);
        if (record.from < 0) return refuse("no state named \"" + transition.from + "\"");
    }
    record.to = FindState(transition.to);
    if (record.to < 0) return refuse("no state named \"" + transition.to + "\"");
    // With neither, MayFire would have nothing to wait for and the transition would fire as soon
    // as its source state was current.
    if (transition.conditions.empty() && !transition.exitTime)
        return refuse("it needs a condition or an exit time");
    for (const auto& condition : transition.conditions) {
        std::string error;
        auto resolved = _parameters.Resolve(condition, error);
        if (!resolved) return refuse(error);
        record.conditions.push_back(*resolved);
    }
    record.durationSeconds = transition.durationSeconds;
    record.exitTime = transition.exitTime;
    record.canTransitionToSelf = transition.canTransitionToSelf;
    _transitions.push_back(std::move(record));
    return true;
}

void Animator::CrossFade(std::string_view state, float durationSeconds, int layer) {
    if (layer != 0) {
        log::Warning("Animator on \"" + gameObject().name() + "\" has only layer 0");
        return;
    }
    const int index = FindState(state);
    if (index < 0) {
        log::Warning("Animator on \"" + gameObject().name() + "\": no state named \"" + std::string(state) +
                     "\"");
        return;
    }
    // Set even if the state is already current, so a later SetDefaultState can't replace a state
    // that was asked for explicitly.
    _started = true;
    // The current state is also the target of a running fade, so repeating the call every frame
    // doesn't restart that fade.
    if (index == _current.state) return;
    StartFade(index, durationSeconds);
}

void Animator::Play(std::string_view state, int layer) {
    if (layer != 0) {
        log::Warning("Animator on \"" + gameObject().name() + "\" has only layer 0");
        return;
    }
    const int index = FindState(state);
    if (index < 0) {
        log::Warning("Animator on \"" + gameObject().name() + "\": no state named \"" + std::string(state) +
                     "\"");
        return;
    }
    _started = true;
    // Zero duration takes StartFade's immediate branch, which drops any running fade and rewinds
    // the state to 0.
    StartFade(index, 0.0f);
}

// The reference points into _states, so adding a state may invalidate it; copy the name to keep
// it.
const std::string& Animator::currentStateName() const {
    return _current.state >= 0 ? _states[_current.state].definition.name : kNoState;
}

float Animator::transitionWeight() const {
    if (!_fade.active || _fade.durationSeconds <= 0.0f) return 1.0f;
    // 0.05 s into a 0.2 s fade gives 0.25. The clamp covers the last frame, which usually
    // overshoots the duration.
    return std::clamp(_fade.elapsedSeconds / _fade.durationSeconds, 0.0f, 1.0f);
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    names.reserve(_states.size());
    for (const StateRecord& state : _states) names.push_back(state.definition.name);
    return names;
}

std::shared_ptr<const AnimationClip> Animator::StateClip(std::string_view state) const {
    const int index = FindState(state);
    return index < 0 ? nullptr : _states[static_cast<size_t>(index)].definition.clip;
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].definition.name == name) return static_cast<int>(i);
    }
    return -1;
}

float Animator::NormalizedTime(const Playback& playback) const {
    if (playback.state < 0) return 0.0f;
    const auto& definition = _states[playback.state].definition;
    // A clip's length wins over the definition's lengthSeconds, which counts only without a clip.
    const float length = definition.clip ? definition.clip->lengthSeconds() : definition.lengthSeconds;
    // Not wrapped for loops: 3 s into a 2 s clip is 1.5. A state of zero length counts as
    // finished, so exit times up to 1 are met at once.
    return length > 0.0f ? playback.seconds / length : 1.0f;
}

float Animator::Speed(const Playback& playback) const {
    return playback.state >= 0 ? _states[playback.state].definition.speed : 0.0f;
}

// Makes `state` current from 0 s. The old playback must be saved as the fade source before
// _current is overwritten.
void Animator::StartFade(int state, float durationSeconds) {
    if (durationSeconds <= 0.0f) {
        _fade = Fade{};
        _current = Playback{state, 0.0f};
        return;
    }
    Fade fade;
    fade.active = true;
    fade.durationSeconds = durationSeconds;
    // Transitions aren't evaluated during a fade, so only a CrossFade with a positive duration
    // interrupts one. Before the first Advance there is no output to freeze, and the fade starts
    // from _current instead.
    if (_fade.active && _hasOutput) {
        _sourcePose = _output;  // interrupted: fade from the pose as it stands
        fade.sourceIsSnapshot = true;
    } else {
        fade.source = _current;
    }
    _fade = fade;
    _current = Playback{state, 0.0f};
}

bool Animator::MayFire(const TransitionRecord& transition) const {
    if (transition.from >= 0 && transition.from != _current.state) return false;
    // Stops an any-state transition whose conditions stay true from restarting its target each
    // time. A transition that names its own source state is not held back here.
    if (transition.from < 0 && transition.to == _current.state && !transition.canTransitionToSelf)
        return false;
    if (transition.exitTime && NormalizedTime(_current) < *transition.exitTime) return false;
    for (const auto& condition : transition.conditions) {
        // Testing doesn't reset triggers, so a transition refused here leaves them set for the
        // others.
        if (!_parameters.Holds(condition)) return false;
    }
    return true;
}

void Animator::EvaluateTransitions() {
    const TransitionRecord* chosen = nullptr;
    for (const auto& t : _transitions) {
        // Any-state transitions get a full pass first, so one added last still beats a matching
        // transition of the current state.
        if (t.from < 0 && MayFire(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const auto& t : _transitions) {
            if (t.from >= 0 && MayFire(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return;
    // Only the chosen transition's triggers are used up; others wait for a later frame.
    _parameters.ConsumeTriggers(chosen->conditions);
    StartFade(chosen->to, chosen->durationSeconds);
}

// Indices are kept per state rather than in the clip, because a shared clip may meet different
// bindings on another animator. The dirty flag limits this work, and its warnings, to changes in
// the setup.
void Animator::ResolveTrackBindings() {
    for (auto& state : _states) {
        state.trackBindings.clear();
        if (!state.definition.clip) continue;
        for (const auto& track : state.definition.clip->tracks()) {
            const int binding = FindBinding(track.binding);
            if (binding < 0) {
                log::Warning("Animator on \"" + gameObject().name() + "\": clip \"" +
                             state.definition.clip->name() + "\" animates \"" + track.binding +
                             "\", which is not bound");
            }
            // -1 is stored too, to keep this list in step with the clip's tracks.
            state.trackBindings.push_back(binding);
        }
    }
    _bindingsDirty = false;
}

void Animator::Sample(const Playback& playback, AnimationPose& pose) {
    pose.Reset(_bindings.size());
    if (playback.state < 0) return;
    const StateRecord& state = _states[playback.state];
    if (const auto& clip = state.definition.clip) {
        const float clipTime = clip->ClipTime(playback.seconds);
        const auto& tracks = clip->tracks();
        // The second bound matters if a clip gains tracks after resolving: they are skipped until
        // bindings are resolved again.
        for (size_t i = 0; i < tracks.size() && i < state.trackBindings.size(); ++i) {
            pose.Set(state.trackBindings[i], tracks[i].curve.Evaluate(clipTime));
        }
    }
    // Runs after the clip, so a procedural motion can read or overwrite what the tracks wrote.
    if (state.definition.procedural) {
        state.definition.procedural(MotionTime{playback.seconds, NormalizedTime(playback)}, pose);
    }
}

void Animator::Advance(float seconds) {
    if (_current.state < 0) return;
    _started = true;
    if (_bindingsDirty) ResolveTrackBindings();
    // Comes before time moves, so exit times see the time reached last frame. A state entered here
    // still gets this whole frame: at speed 2, a 0.1 s frame first samples it at 0.2 s.
    if (!_fade.active) EvaluateTransitions();

    _current.seconds += seconds * Speed(_current);
    Sample(_current, _currentPose);
    if (!_fade.active) {
        _output = _currentPose;
    } else {
        // Fade time ignores state speeds; only the two playbacks are scaled by them.
        _fade.elapsedSeconds += seconds;
        // A snapshot must not be sampled again, or the frozen pose in _sourcePose would be
        // overwritten.
        if (!_fade.sourceIsSnapshot) {
            _fade.source.seconds += seconds * Speed(_fade.source);
            Sample(_fade.source, _sourcePose);
        }
        const float weight = transitionWeight();
        _output.Reset(_bindings.size());
        for (size_t i = 0; i < _bindings.size(); ++i) {
            const int b = static_cast<int>(i);
            // A slot neither side wrote stays untouched, so Apply leaves its target alone.
            if (!_currentPose.Has(b) && !_sourcePose.Has(b)) continue;
            const float to = _currentPose.Get(b, _bindings[i].rest);
            const float from = _sourcePose.Get(b, _bindings[i].rest);
            // If the source wrote 2, the current state wrote nothing and rest is 0, a weight of
            // 0.25 gives 2 + (0 - 2) * 0.25 = 1.5.
            _output.Set(b, from + (to - from) * weight);
        }
        // Cleared only after blending at full weight, so bindings that only the source drove land
        // exactly on their rest value before they stop being written.
        if (weight >= 1.0f) _fade = Fade{};
    }
    _hasOutput = true;
    Apply();
}

void Animator::Apply() {
    for (size_t i = 0; i < _bindings.size(); ++i) {
        // A binding may have an empty setter, and calling an empty std::function would throw.
        if (_output.Has(static_cast<int>(i)) && _bindings[i].apply)
            _bindings[i].apply(_output.Get(static_cast<int>(i)));
    }
}

void Animator::LateUpdate() {
    // The clock is chosen each frame, so useUnscaledTime can be switched during playback.
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace platform
