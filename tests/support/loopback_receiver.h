#pragma once
// LoopbackReceiver: an HTTP server on 127.0.0.1 (a free port) for one test, recording every
// POST it gets. In silent mode it never answers until released (or the test ends), like a
// black-holed endpoint. Started and stopped by the test; it never listens beyond loopback.

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

namespace testing_support {

struct ReceivedRequest {
    std::string path;
    std::map<std::string, std::string> headers;  // names as sent
    std::string body;
};

class LoopbackReceiver {
public:
    explicit LoopbackReceiver(bool silent = false) : _silent(silent) {
        _server.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(_mutex);
                ReceivedRequest received{request.path, {}, request.body};
                for (const auto& [name, value] : request.headers) received.headers[name] = value;
                _requests.push_back(std::move(received));
            }
            _changed.notify_all();
            if (_silent) {
                std::unique_lock lock(_mutex);
                _changed.wait(lock, [this] { return _released; });
            }
            response.set_content("{}", "application/json");
        });
        // One request per connection: a client that keeps its connection open must not hold
        // the server's stop for its keep-alive wait.
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the accept loop runs would be lost: wait for the loop to start.
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackReceiver() {
        if (_refusing >= 0) ::close(_refusing);
        Release();
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }
    LoopbackReceiver(const LoopbackReceiver&) = delete;
    LoopbackReceiver& operator=(const LoopbackReceiver&) = delete;

    int port() const { return _port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // A loopback URL whose port refuses connections: bound for the receiver's lifetime, never listening.
    std::string RefusingUrl() {
        if (_refusing < 0) {
            _refusing = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::bind(_refusing, reinterpret_cast<sockaddr*>(&address), sizeof address);
            socklen_t length = sizeof address;
            ::getsockname(_refusing, reinterpret_cast<sockaddr*>(&address), &length);
            _refusingPort = ntohs(address.sin_port);
        }
        return "http://127.0.0.1:" + std::to_string(_refusingPort);
    }

    // Lets every held answer go.
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _changed.notify_all();
    }
    std::vector<ReceivedRequest> requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    httplib::Server _server;
    bool _silent;
    int _port = -1;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<ReceivedRequest> _requests;
    bool _released = false;
    int _refusing = -1;
    int _refusingPort = 0;
};

}  // namespace testing_support
