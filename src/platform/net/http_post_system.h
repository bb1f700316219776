#pragma once
// HttpPostSystem: the runtime's HTTP client. It pumps its HttpPoster at the start of every
// frame; game code reaches it through Current() (null when the program runs without one).

#include "platform/net/http_poster.h"
#include "platform/runtime/system.h"

namespace platform::net {

class HttpPostSystem : public System {
public:
    explicit HttpPostSystem(HttpPostOptions options = {});
    ~HttpPostSystem() override;

    HttpPoster& poster() { return _poster; }
    void OnFrameBegin() override { _poster.Pump(); }

    static HttpPostSystem* Current();

private:
    HttpPoster _poster;
    HttpPostSystem* _previous;
};

}  // namespace platform::net
