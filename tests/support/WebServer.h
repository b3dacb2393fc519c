#pragma once

#include <httplib.h>

#include <thread>

namespace test {

/// An HTTP server on a free loopback port. Add the routes, then `start` it.
class WebServer : public httplib::Server {
public:
    ~WebServer() override {
        stop();
        if (thread_.joinable())
            thread_.join();
    }

    uint16_t port() const { return port_; }

    void start() {
        new_task_queue = [] { return new httplib::ThreadPool(2); };
        port_ = static_cast<uint16_t>(bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

private:
    uint16_t port_ = 0;
    std::thread thread_;
};

} // namespace test
