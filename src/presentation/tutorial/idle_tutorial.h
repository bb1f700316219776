#pragma once
// The idle tutorial kit: a step (IdleTutorial, a component) completes; its item in the
// manager (IdleTutorialItem) then shows some objects, hides others and raises an authored
// event. IdleTutorialManager (a scene service) ties steps to items when it is initialized
// (first lookup through the locator): each item's objects to open start hidden and every
// step's Init runs.

#include <deque>
#include <functional>
#include <vector>

#include "platform/core/ref.h"
#include "platform/events/event.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "shell/locator/initializable.h"

namespace Game {

class IdleTutorial : public platform::Component {
public:
    // (sender, completed step); both are the step itself.
    platform::Event<IdleTutorial&, IdleTutorial&> OnTutorialComplete;

    virtual void Init() {}
    // May be bound to a control of the scene.
    virtual void TutorialComplete() { FireOnTutorialComplete(); }
    virtual void FireOnTutorialComplete() { OnTutorialComplete.Raise(*this, *this); }
};

struct IdleTutorialItem {
    platform::Ref<IdleTutorial> tutorial;
    std::vector<platform::Ref<platform::GameObject>> objectsToOpen;
    std::vector<platform::Ref<platform::GameObject>> objectsToClose;
    platform::Event<> OnTutorialComplete;

    void CloseObjectsToOpen();
    // Shows objectsToOpen, then hides objectsToClose (an object on both ends hidden), then
    // raises OnTutorialComplete.
    void TutorialComplete();
    void FireOnTutorialComplete() { OnTutorialComplete.Raise(); }
};

class IdleTutorialManager : public platform::Component, public TavloCore::IInitializable {
public:
    // Authored; each step belongs to one item (a step listed twice keeps its first item). A deque:
    // items stay where they are as the list grows.
    std::deque<IdleTutorialItem> tutorialItemList;

    void Initialize() override;

private:
    void OnStepComplete(IdleTutorial& sender, IdleTutorial& step);

    std::vector<std::pair<const IdleTutorial*, IdleTutorialItem*>> _tutorialItemDict;
    std::vector<platform::ScopedSubscription> _links;
    bool _isInitialized = false;
};

}  // namespace Game
