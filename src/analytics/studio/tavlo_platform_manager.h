#pragma once
// TavloPlatformManager: starts the studio's two reporters (ComManager for play time,
// TavloAnalyticsManager for level events) on its own object, from the installed studio
// settings (TavloPlatformSettings). Without settings nothing is started and nothing is sent;
// the reasons go to the debug log: "Platform settings is null", and for settings without
// them "Platform settings AppID is null or whitespace" / "... AuthorizationKey ...".

#include "platform/scene/component.h"

namespace Game {

class TavloPlatformManager : public platform::Component {
public:
    bool canAddComManager = true;
    bool canAddAnalytics = true;

    void Awake() override;
};

}  // namespace Game
