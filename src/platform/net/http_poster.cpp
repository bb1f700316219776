#include "platform/net/http_poster.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include <curl/curl.h>

#include "platform/core/log.h"

namespace platform::net {
namespace {

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t DiscardAnswer(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

struct HttpPoster::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpPostRequest request;  // owns the URL and body while curl reads them
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

HttpPoster::HttpPoster(HttpPostOptions options) : _options(options) {
    GlobalInitOnce();
    _multi = curl_multi_init();
    if (!_multi) log::Warning("HTTP client could not start; nothing will be sent");
}

HttpPoster::~HttpPoster() {
    auto* multi = static_cast<CURLM*>(_multi);
    for (auto& transfer : _running) {
        if (multi) curl_multi_remove_handle(multi, transfer->easy);
    }
    _stats.dropped += _waiting.size() + _running.size();
    _running.clear();
    if (multi) curl_multi_cleanup(multi);
}

void HttpPoster::StartWaiting() {
    auto* multi = static_cast<CURLM*>(_multi);
    if (!multi) return;
    while (!_waiting.empty() && _running.size() < _options.maxInFlight) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(_waiting.front());
        _waiting.pop_front();
        transfer->easy = curl_easy_init();
        if (!transfer->easy) {
            ++_stats.failed;
            _stats.lastError = "cannot create a transfer";
            continue;
        }
        for (const std::string& header : transfer->request.headers) {
            transfer->headers = curl_slist_append(transfer->headers, header.c_str());
        }
        CURL* easy = transfer->easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->request.body.size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardAnswer);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _options.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, _options.totalTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A local receiver is reached directly, never through a configured proxy.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            ++_stats.failed;
            _stats.lastError = "cannot start a transfer";
            continue;
        }
        _running.push_back(std::move(transfer));
    }
}

void HttpPoster::CollectFinished() {
    auto* multi = static_cast<CURLM*>(_multi);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        if (message->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            ++_stats.answered;
            _stats.lastStatus = status;
        } else {
            ++_stats.failed;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
            _stats.lastError = transfer && transfer->error[0] ? transfer->error : curl_easy_strerror(message->data.result);
            log::Debug("HTTP POST failed: " + _stats.lastError);
        }
        curl_multi_remove_handle(multi, easy);
        _running.erase(std::remove_if(_running.begin(), _running.end(),
                                      [easy](const std::unique_ptr<Transfer>& t) { return t->easy == easy; }),
                       _running.end());
    }
}

void HttpPoster::Pump() {
    auto* multi = static_cast<CURLM*>(_multi);
    if (!multi || idle()) return;
    StartWaiting();
    int running = 0;
    curl_multi_perform(multi, &running);
    CollectFinished();
    // Transfers that finished make room for waiting ones at once.
    if (!_waiting.empty() && _running.size() < _options.maxInFlight) {
        StartWaiting();
        curl_multi_perform(multi, &running);
        CollectFinished();
    }
}

void HttpPoster::Drain(double maxSeconds) {
    auto* multi = static_cast<CURLM*>(_multi);
    if (!multi) return;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    Pump();
    while (!idle()) {
        const auto now = Clock::now();
        if (now >= deadline) break;
        const auto remainingMs = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::clamp<long long>(remainingMs, 1, 50)), nullptr);
        Pump();
    }
}

}  // namespace platform::net
