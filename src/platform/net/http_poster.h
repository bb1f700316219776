#pragma once
// HttpPoster: fire-and-forget HTTP POSTs over libcurl's multi interface. Post() only queues;
// Pump() (once a frame, from HttpPostSystem) starts waiting requests and advances transfers
// without ever waiting, so a refused, black-holed or slow endpoint costs a frame nothing.
// Answers are not read; nothing is retried or stored.
//
// Safety: every URL must pass CheckEndpoint (https://, or http:// for loopback hosts only);
// peer and host verification stay on; redirects are not followed; only http and https are
// spoken. Headers and bodies are never logged (they may carry an authorization key).
//
// Bounds: at most `maxInFlight` transfers run at once, each limited by the connect and total
// time-outs; at most `maxWaiting` requests wait behind them, and a further one drops the
// oldest waiting request (counted in stats().dropped).
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

struct HttpPostOptions {
    long connectTimeoutMs = 3000;
    long totalTimeoutMs = 5000;
    size_t maxInFlight = 4;
    size_t maxWaiting = 32;
};

struct HttpPostRequest {
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
};

struct HttpPostStats {
    uint64_t queued = 0;     // accepted by Post
    uint64_t refused = 0;    // URL refused by the endpoint rules
    uint64_t dropped = 0;    // oldest waiting request dropped for a newer one, or left at shutdown
    uint64_t answered = 0;   // an HTTP answer came back (any status)
    uint64_t failed = 0;     // no answer: refused connection, time-out, TLS or name failure
    long lastStatus = 0;     // HTTP status of the latest answer
    std::string lastError;   // curl's reason for the latest failure (no headers, no body)
};

class HttpPoster {
public:
    explicit HttpPoster(HttpPostOptions options = {});
    ~HttpPoster();
    HttpPoster(const HttpPoster&) = delete;
    HttpPoster& operator=(const HttpPoster&) = delete;

    // Queues the request; false when its URL is refused. Never blocks.
    bool Post(HttpPostRequest request);
    // Starts waiting requests and advances running ones; never waits.
    void Pump();
    // Waits (on the network, up to `maxSeconds` of wall time) until nothing runs or waits.
    // For the program's end only; whatever is left then is abandoned.
    void Drain(double maxSeconds);

    size_t inFlight() const;
    size_t waiting() const { return _waiting.size(); }
    bool idle() const { return inFlight() == 0 && _waiting.empty(); }
    const HttpPostStats& stats() const { return _stats; }
    const HttpPostOptions& options() const { return _options; }

private:
    struct Transfer;
    void StartWaiting();
    void CollectFinished();

    HttpPostOptions _options;
    [[maybe_unused]] void* _multi = nullptr;  // CURLM* (libcurl only; the browser has none)
    std::deque<HttpPostRequest> _waiting;
    std::vector<std::unique_ptr<Transfer>> _running;
    HttpPostStats _stats;
};

}  // namespace platform::net
