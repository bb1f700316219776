// The request queue of HttpPoster, the same for every transport (libcurl, the browser's fetch).

#include "platform/net/endpoint.h"
#include "platform/net/http_poster.h"

namespace platform::net {

bool HttpPoster::Post(HttpPostRequest request) {
    if (!CheckEndpoint(request.url).ok) {
        ++_stats.refused;
        return false;
    }
    if (_waiting.size() >= _options.maxWaiting) {
        _waiting.pop_front();
        ++_stats.dropped;
    }
    _waiting.push_back(std::move(request));
    ++_stats.queued;
    return true;
}

size_t HttpPoster::inFlight() const { return _running.size(); }

}  // namespace platform::net
