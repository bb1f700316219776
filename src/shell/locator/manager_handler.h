#pragma once
// ManagerHandler: instantiates manager templates under itself when its scene starts, then
// calls Init() on every IManager component of each new tree, in hierarchy order.

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace TavloCore {

class IManager {
public:
    virtual ~IManager() = default;
    virtual void Init() = 0;
    virtual bool IsInit() const = 0;
};

struct ManagerDataContainer {
    std::vector<std::string> managerList;  // names of manager templates
};

struct ResourceContainer {
    ManagerDataContainer managerContainer;
};

class ManagerHandler : public platform::Component {
public:
    ResourceContainer resourceContainer;

    void Start() override;
};

}  // namespace TavloCore
