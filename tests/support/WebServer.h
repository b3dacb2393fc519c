#pragma once

#include <httplib.h>

#include <string>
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
        port_ = static_cast<uint16_t>(bind_to_any_port("127.0.0.1"));
        run();
    }

    /// On that address and port, which no other server may share; false when one holds them.
    bool start(const std::string& host, uint16_t port) {
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        });
        if (!bind_to_port(host, port))
            return false;
        port_ = port;
        run();
        return true;
    }

private:
    void run() {
        new_task_queue = [] { return new httplib::ThreadPool(2); };
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    uint16_t port_ = 0;
    std::thread thread_;
};

} // namespace test
