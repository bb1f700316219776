// HttpPoster in the browser: the same queue and bounds as the libcurl client, with each
// transfer handed to the browser's fetch (emscripten's fetch API). The browser enforces the
// page's cross-origin rules: the studio's host must allow requests from the page's origin.
// Callbacks arrive on the main thread between frames; Pump collects the finished transfers.

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/net/http_poster.h"

namespace platform::net {

namespace {

// What a fetch's callbacks report (the fetch's userData).
struct FetchOutcome {
    bool done = false;
    bool answered = false;
    long status = 0;
    std::string error;
};

// A transfer whose poster is gone (userData cleared) closes itself when it ends.
void Finished(emscripten_fetch_t* fetch, bool answered) {
    auto* outcome = static_cast<FetchOutcome*>(fetch->userData);
    if (!outcome) {
        emscripten_fetch_close(fetch);
        return;
    }
    outcome->done = true;
    outcome->status = fetch->status;
    // fetch reports HTTP errors through onerror too; a status means an answer came back.
    outcome->answered = answered || fetch->status != 0;
    if (!outcome->answered) {
        outcome->error = fetch->statusText[0] ? fetch->statusText : "no answer (network or cross-origin refusal)";
    }
}

void OnSuccess(emscripten_fetch_t* fetch) { Finished(fetch, true); }
void OnError(emscripten_fetch_t* fetch) { Finished(fetch, false); }

}  // namespace

struct HttpPoster::Transfer {
    HttpPostRequest request;  // owns the URL, headers and body while the fetch starts
    std::vector<std::string> headerParts;  // name, value, name, value, ...
    std::vector<const char*> headerPointers;  // into headerParts, null-terminated
    emscripten_fetch_t* fetch = nullptr;
    FetchOutcome outcome;
};

HttpPoster::HttpPoster(HttpPostOptions options) : _options(options) {}

HttpPoster::~HttpPoster() {
    // Running fetches go on with the page (quit-time events still go out); they close
    // themselves when they end.
    for (auto& transfer : _running) {
        if (transfer->outcome.done) {
            emscripten_fetch_close(transfer->fetch);
        } else {
            transfer->fetch->userData = nullptr;
        }
    }
    _stats.dropped += _waiting.size();
    _running.clear();
}

void HttpPoster::StartWaiting() {
    while (!_waiting.empty() && _running.size() < _options.maxInFlight) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(_waiting.front());
        _waiting.pop_front();
        for (const std::string& header : transfer->request.headers) {
            const size_t colon = header.find(':');
            if (colon == std::string::npos) continue;
            const size_t valueStart = header.find_first_not_of(' ', colon + 1);
            transfer->headerParts.push_back(header.substr(0, colon));
            transfer->headerParts.push_back(valueStart == std::string::npos ? "" : header.substr(valueStart));
        }
        for (const std::string& part : transfer->headerParts) transfer->headerPointers.push_back(part.c_str());
        transfer->headerPointers.push_back(nullptr);

        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "POST");
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.requestHeaders = transfer->headerPointers.data();
        attributes.requestData = transfer->request.body.data();
        attributes.requestDataSize = transfer->request.body.size();
        attributes.timeoutMSecs = static_cast<unsigned long>(_options.totalTimeoutMs);
        attributes.userData = &transfer->outcome;
        attributes.onsuccess = OnSuccess;
        attributes.onerror = OnError;
        transfer->fetch = emscripten_fetch(&attributes, transfer->request.url.c_str());
        if (!transfer->fetch) {
            ++_stats.failed;
            _stats.lastError = "cannot start a transfer";
            continue;
        }
        _running.push_back(std::move(transfer));
    }
}

void HttpPoster::CollectFinished() {
    for (auto& transfer : _running) {
        const FetchOutcome& outcome = transfer->outcome;
        if (!outcome.done) continue;
        if (outcome.answered) {
            ++_stats.answered;
            _stats.lastStatus = outcome.status;
        } else {
            ++_stats.failed;
            _stats.lastError = outcome.error;
            log::Debug("HTTP POST failed: " + _stats.lastError);
        }
        emscripten_fetch_close(transfer->fetch);
        transfer->fetch = nullptr;
    }
    _running.erase(std::remove_if(_running.begin(), _running.end(),
                                  [](const std::unique_ptr<Transfer>& t) { return t->fetch == nullptr; }),
                   _running.end());
}

void HttpPoster::Pump() {
    if (idle()) return;
    CollectFinished();
    StartWaiting();
}

void HttpPoster::Drain(double) {
    // The page cannot wait on the network: what is queued starts now, and the browser carries
    // the running transfers on after the game's end.
    Pump();
}

}  // namespace platform::net
