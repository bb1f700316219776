#pragma once
// Attribution: the stand-in for the attribution service. An attribution event carries only its
// token (a short text the attribution account defines); this one writes each event to the
// analytics log as {"event": "attribution", "frame": n, "token": token}.

#include <string>

namespace platform {

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(const std::string& token);

    // The service of the running program; a logging one when none was installed.
    static Attribution& Current();
    static void SetCurrent(Attribution* service);
};

}  // namespace platform
