#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace sample {

/// An HTTP server on a free loopback port, which serves from its construction to its destruction.
class HttpListener {
public:
    explicit HttpListener(const std::function<void(httplib::Server&)>& addRoutes);
    ~HttpListener();

    uint16_t port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    uint16_t port_ = 0;
    std::thread thread_;
};

} // namespace sample
