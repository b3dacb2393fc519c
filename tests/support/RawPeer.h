#pragma once

// The far end of a TCP connection on the loopback interface, driven byte by byte from the test's own thread.
// Every wait gives up after a few seconds. This is all header, so that a benchmark can use it too.

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace test {

inline constexpr std::chrono::milliseconds kNetworkPatience{10'000};

/// Waits for what other threads bring about, and says whether it came.
template <typename Condition> bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

class RawPeer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    /// Takes a free port, and refuses connections to it until `listen`.
    RawPeer() {
        address_.sin_family = AF_INET;
        address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address_);
        bind(listener_, reinterpret_cast<sockaddr*>(&address_), size);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address_), &size);
    }

    ~RawPeer() {
        hangUp();
        close(listener_);
    }

    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    const sockaddr_in& address() const { return address_; }
    uint16_t port() const { return ntohs(address_.sin_port); }
    void listen(int backlog = 8) { ::listen(listener_, backlog); }

    /// Takes the next client in place of the last.
    bool accept() {
        hangUp();
        if (!readable(listener_))
            return false;
        client_ = ::accept(listener_, nullptr, nullptr);
        const int on = 1;
        return setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) == 0;
    }

    void write(std::span<const uint8_t> bytes) const {
        send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    /// The next `count` bytes; fewer when the client closes or falls silent.
    std::vector<uint8_t> read(size_t count) const {
        std::vector<uint8_t> bytes(count);
        size_t filled = 0;
        while (filled < count && readable(client_)) {
            const auto received = recv(client_, &bytes[filled], count - filled, 0);
            if (received <= 0)
                break;
            filled += received;
        }
        bytes.resize(filled);
        return bytes;
    }

    void hangUp() {
        if (client_ >= 0)
            close(std::exchange(client_, -1));
    }

    /// Ends the connection with a reset instead of an orderly close.
    void reset() {
        const linger abrupt{1, 0};
        setsockopt(client_, SOL_SOCKET, SO_LINGER, &abrupt, sizeof(abrupt));
        hangUp();
    }

private:
    static bool readable(int descriptor) {
        pollfd watched{descriptor, POLLIN, 0};
        return poll(&watched, 1, static_cast<int>(kNetworkPatience.count())) > 0;
    }

    const int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int client_ = -1;
    sockaddr_in address_{};
};

} // namespace test
