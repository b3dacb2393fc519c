#include "sample/server/HttpListener.h"

#include <httplib.h>

namespace sample {
namespace {

constexpr size_t kWorkers = 2;

} // namespace

HttpListener::HttpListener(const std::function<void(httplib::Server&)>& addRoutes)
    : server_(std::make_unique<httplib::Server>()) {
    addRoutes(*server_);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would hold up the shutdown.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    // By default the port would be shared with any other server that asks for it.
    server_->set_socket_options([](int) {});

    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port < 0) {
        std::perror("HTTP server: cannot listen");
        std::abort();
    }
    port_ = uint16_t(port);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Only a running server can be stopped.
    while (!server_->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server_->stop();
    thread_.join();
}

} // namespace sample
