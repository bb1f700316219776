/*
 * Links tutorial steps to the objects they reveal. Initialize maps each distinct non-null step to
 * its item, hides the objects to open, then runs Init on each mapped step and subscribes to it. A
 * later completion is looked up by the step's address in that map and passed to its item. The map
 * holds raw item pointers, so items must not be removed once it is filled.
 */
#include "presentation/tutorial/idle_tutorial.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Game {

namespace {
void SetAll(const std::vector<platform::Ref<platform::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (platform::GameObject* target = object.get()) target->SetActive(active);
    }
}
}  // namespace

void IdleTutorialItem::CloseObjectsToOpen() {
    SetAll(objectsToOpen, false);
}

void IdleTutorialItem::TutorialComplete() {
    SetAll(objectsToOpen, true);
    SetAll(objectsToClose, false);
    OnTutorialComplete.Raise();
}

void IdleTutorialManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    for (IdleTutorialItem& item : tutorialItemList) {
        const IdleTutorial* step = item.tutorial.get();
        const bool known = std::any_of(_tutorialItemDict.begin(), _tutorialItemDict.end(),
                                       [step](const auto& entry) { return entry.first == step; });
        if (step && !known) _tutorialItemDict.emplace_back(step, &item);
    }
    // A pass of its own ahead of the Init calls, so that a step's Init finds the objects of later
    // items hidden too.
    for (IdleTutorialItem& item : tutorialItemList) item.CloseObjectsToOpen();
    for (IdleTutorialItem& item : tutorialItemList) {
        IdleTutorial* step = item.tutorial.get();
        // A step named by two items is started and heard once.
        if (!step || std::none_of(_tutorialItemDict.begin(), _tutorialItemDict.end(),
                                  [&item](const auto& entry) { return entry.second == &item; })) {
            continue;
        }
        // Init runs before the subscription, so the manager hears completions raised after Init
        // has returned.
        step->Init();
        _links.push_back(step->OnTutorialComplete.SubscribeScoped(
            [this](IdleTutorial& sender, IdleTutorial& completed) { OnStepComplete(sender, completed); }));
    }
}

void IdleTutorialManager::OnStepComplete(IdleTutorial&, IdleTutorial& step) {
    for (const auto& [known, item] : _tutorialItemDict) {
        if (known == &step) {
            item->TutorialComplete();
            return;
        }
    }
    platform::log::Error(step.gameObject().name() + "must be added tutorial manager!");
}

}  // namespace Game
