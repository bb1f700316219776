#pragma once
// BaseState: one state of an authored visual state machine (visual_state_machine.h). A
// state is identified by its name. It names up to three operations of the partner
// component (ai_method.h): one run when the state is entered, one when it is left, one on
// every tick; the controller binds them to the state's events by those names.
//
// `enterMethod`, `exitMethod`, `tickMethod` are positions in the authoring list
// `methodNames` (negative: none); the `current...Name` texts are the names that bind. The
// `has...Method` switches and `methodNames` only serve authoring.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.h"

namespace TavloCore {

class BaseState {
public:
    explicit BaseState(std::string name) : _name(std::move(name)) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    const std::string& name() const { return _name; }

    int32_t enterMethod = -1;
    int32_t exitMethod = -1;
    int32_t tickMethod = -1;
    std::string currentEnterName;
    std::string currentExitName;
    std::string currentTickName;
    bool hasEnterMethod = false;
    bool hasExitMethod = false;
    bool hasTickMethod = false;
    std::vector<std::string> methodNames;

    // Raised by OnEnter, OnExit and Tick with this state as sender.
    platform::Event<const BaseState&> EnterEvent;
    platform::Event<const BaseState&> ExitEvent;
    platform::Event<const BaseState&> TickEvent;

    virtual void OnEnter() { EnterEvent.Raise(*this); }
    virtual void OnExit() { ExitEvent.Raise(*this); }
    virtual void Tick() { TickEvent.Raise(*this); }

    // Authoring: chooses the operation by name (added to methodNames when new).
    void ChooseEnterMethod(const std::string& operation);
    void ChooseExitMethod(const std::string& operation);
    void ChooseTickMethod(const std::string& operation);

    // A copy of the authored fields with no event handlers (an object's own copy).
    virtual std::unique_ptr<BaseState> Clone() const = 0;

protected:
    void CopyAuthoredFieldsTo(BaseState& copy) const;

private:
    int32_t MethodIndex(const std::string& operation);
    std::string _name;
};

class AIState final : public BaseState {
public:
    using BaseState::BaseState;

    bool lockMethods = false;  // authoring aid
    std::string classRef;      // authoring aid: the partner class the names come from

    std::unique_ptr<BaseState> Clone() const override;
};

}  // namespace TavloCore
