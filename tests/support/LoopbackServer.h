/*
 * Runs an HTTP server on a thread of its own, from construction until destruction.
 */
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace test {

// A real HTTP server on this machine. `route` adds its handlers.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& route) {
        route(_server);
        _server.set_keep_alive_max_count(1);
        // The system picks a free port, which is known before the thread starts.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // Stopping makes listen_after_bind return; without it the join would wait forever.
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace test
