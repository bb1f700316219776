/*
 * Sends queued POST requests over one libcurl multi handle without blocking the frame.
 * StartWaiting moves requests from the waiting queue into running transfers up to the limit,
 * multi_perform advances them, and CollectFinished records the outcome and frees the slot. Pump
 * does one such round, or two when slots open up; Drain repeats it until nothing is left or time
 * runs out. Without a multi handle, both return at once.
 */
#include "platform/net/http_poster.h"

#include <algorithm>
#include <chrono>

#include "platform/core/log.h"
#include "platform/net/curl_library.h"

namespace platform::net {
namespace {

// Handles exist only once libcurl is loaded (the poster's multi handle came through it).
const CurlLibrary& Curl() { return CurlLibrary::Loaded(); }

// Claiming the full size matters: curl treats any smaller count as a write error and fails the
// transfer.
size_t DiscardAnswer(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

struct HttpPoster::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpPostRequest request;  // owns the URL and body while curl reads them
    // Curl writes here during the transfer, so the buffer lives as long as the handle.
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The handle goes first because it still refers to the header list.
        if (easy) Curl().easy_cleanup(easy);
        if (headers) Curl().slist_free_all(headers);
    }
};

HttpPoster::HttpPoster(HttpPostOptions options) : _options(options) {
    std::string error;
    const CurlLibrary* curl = CurlLibrary::Load(error);
    _multi = curl ? curl->multi_init() : nullptr;
    if (!_multi) log::Warning("HTTP client could not start" + (curl ? std::string() : " (" + error + ")") + "; nothing will be sent");
}

HttpPoster::~HttpPoster() {
    auto* multi = static_cast<CURLM*>(_multi);
    for (auto& transfer : _running) {
        // Each easy handle must leave the multi handle before clear() cleans it up; the multi
        // handle itself is closed last.
        if (multi) Curl().multi_remove_handle(multi, transfer->easy);
    }
    _stats.dropped += _waiting.size() + _running.size();
    _running.clear();
    if (multi) Curl().multi_cleanup(multi);
}

void HttpPoster::StartWaiting() {
    auto* multi = static_cast<CURLM*>(_multi);
    if (!multi) return;
    const CurlLibrary& curl = Curl();
    while (!_waiting.empty() && _running.size() < _options.maxInFlight) {
        auto transfer = std::make_unique<Transfer>();
        // The request moves to its final place before pointers into it are taken, since curl does
        // not copy the URL-encoded or raw body given through CURLOPT_POSTFIELDS.
        transfer->request = std::move(_waiting.front());
        _waiting.pop_front();
        transfer->easy = curl.easy_init();
        // A failed start is counted and the request is given up; it takes no slot, so the loop
        // goes on to the next one.
        if (!transfer->easy) {
            ++_stats.failed;
            _stats.lastError = "cannot create a transfer";
            continue;
        }
        for (const std::string& header : transfer->request.headers) {
            transfer->headers = curl.slist_append(transfer->headers, header.c_str());
        }
        CURL* easy = transfer->easy;
        curl.easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
        curl.easy_setopt(easy, CURLOPT_POST, 1L);
        curl.easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->request.body.data());
        // The explicit size lets the body hold zero bytes, as curl would otherwise measure it with
        // strlen.
        curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->request.body.size()));
        curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardAnswer);
        curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, _options.connectTimeoutMs);
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, _options.totalTimeoutMs);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // A redirect is not followed, so a 302 is recorded as the answer itself.
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A local receiver is reached directly, never through a configured proxy.
        curl.easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        // Lets CollectFinished get back from the handle to its Transfer. Moving the unique_ptr
        // into _running does not change the object's address.
        curl.easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
        if (curl.multi_add_handle(multi, easy) != CURLM_OK) {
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
    while (CURLMsg* message = Curl().multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        if (message->data.result == CURLE_OK) {
            long status = 0;
            Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            // Counts any completed HTTP exchange, so a 404 or 500 lands here too and shows only in
            // lastStatus.
            ++_stats.answered;
            _stats.lastStatus = status;
        } else {
            ++_stats.failed;
            Transfer* transfer = nullptr;
            Curl().easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
            // The transfer's own buffer has the more detailed text; it can be empty, and then the
            // general text for the code is used.
            _stats.lastError = transfer && transfer->error[0] ? transfer->error : Curl().easy_strerror(message->data.result);
            log::Debug("HTTP POST failed: " + _stats.lastError);
        }
        // The message is invalid after this call, so its result is read above. Erasing the entry
        // then destroys the Transfer, which cleans up the handle.
        Curl().multi_remove_handle(multi, easy);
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
    Curl().multi_perform(multi, &running);
    CollectFinished();
    // Transfers that finished make room for waiting ones at once.
    if (!_waiting.empty() && _running.size() < _options.maxInFlight) {
        StartWaiting();
        Curl().multi_perform(multi, &running);
        CollectFinished();
    }
}

void HttpPoster::Drain(double maxSeconds) {
    auto* multi = static_cast<CURLM*>(_multi);
    if (!multi) return;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(maxSeconds));
    // Runs even with maxSeconds at 0, so waiting requests get at least one chance to start.
    Pump();
    while (!idle()) {
        const auto now = Clock::now();
        if (now >= deadline) break;
        const auto remainingMs = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // Waits for network activity instead of spinning. With 2000 ms left it waits at most 50;
        // with under 1 ms left the count truncates to 0 and is raised to 1. Requests unfinished at
        // the deadline stay with the poster.
        Curl().multi_poll(multi, nullptr, 0, static_cast<int>(std::clamp<long long>(remainingMs, 1, 50)), nullptr);
        Pump();
    }
}

}  // namespace platform::net
