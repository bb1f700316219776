/*
 * Builds each listed manager tree and finishes its Init() calls before instantiating the next, so
 * list order decides which managers are initialized first.
 */
#include "shell/locator/manager_handler.h"

#include "platform/scene/templates.h"

namespace TavloCore {

void ManagerHandler::Start() {
    for (const std::string& name : resourceContainer.managerContainer.managerList) {
        platform::GameObject* made = platform::Templates::Instantiate(name, &transform());
        if (!made) continue;
        for (IManager* manager : made->GetComponentsInChildren<IManager>(true)) manager->Init();
    }
}

}  // namespace TavloCore
