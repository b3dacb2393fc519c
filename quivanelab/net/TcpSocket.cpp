#include "quivanelab/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

namespace qv {

namespace {

constexpr int kReceiveBufferSize = 256 * 1024;
constexpr int kSendBufferSize = 128 * 1024;
constexpr int kNoDescriptor = -1;

int makeEvent() {
    return eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

template <typename Value> void setOption(int descriptor, int option, const Value& value) {
    setsockopt(descriptor, SOL_SOCKET, option, &value, sizeof(value));
}

bool mustWait() {
    return errno == EAGAIN || errno == EINTR;
}

/// The system's name lookup cannot be interrupted. So it runs on a thread that nobody joins, and shares this
/// with a caller who may be long gone when it ends.
struct Lookup {
    ~Lookup() { ::close(done); }

    void run(const std::string& host) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0) {
            sockaddr_in first;
            std::memcpy(&first, found->ai_addr, sizeof(first));
            address = first.sin_addr.s_addr;
            freeaddrinfo(found);
        }
        eventfd_write(done, 1);
    }

    const int done = makeEvent();
    std::atomic<uint32_t> address{INADDR_NONE};
};

} // namespace

TcpSocket::TcpSocket() : interruption_(makeEvent()) {}

TcpSocket::~TcpSocket() {
    close();
    ::close(interruption_);
}

bool TcpSocket::open() {
    close();
    if (interruption_ == kNoDescriptor)
        return false;
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor == kNoDescriptor)
        return false;
    // Our own calls never block; the time-outs are for whoever uses the descriptor directly.
    const timeval timeOut{static_cast<time_t>(kTimeOut / std::chrono::seconds(1)), 0};
    setOption(descriptor, SO_RCVBUF, kReceiveBufferSize);
    setOption(descriptor, SO_SNDBUF, kSendBufferSize);
    setOption(descriptor, SO_RCVTIMEO, timeOut);
    setOption(descriptor, SO_SNDTIMEO, timeOut);
    descriptor_ = descriptor;
    return true;
}

void TcpSocket::close() {
    if (const int descriptor = descriptor_.exchange(kNoDescriptor); descriptor != kNoDescriptor)
        ::close(descriptor);
    bufferStart_ = 0;
    bufferEnd_ = 0;
}

void TcpSocket::interrupt() {
    eventfd_write(interruption_, 1);
}

void TcpSocket::resume() {
    eventfd_t count = 0;
    eventfd_read(interruption_, &count);
}

bool TcpSocket::wait(int descriptor, short events, Duration timeOut) const {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + timeOut;
    std::array<pollfd, 2> watched{{{descriptor, events, 0}, {interruption_, POLLIN, 0}}};
    int ready = 0;
    do {
        const auto left = std::max(std::chrono::ceil<Duration>(deadline - Clock::now()), Duration::zero());
        ready = poll(watched.data(), watched.size(), static_cast<int>(left.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && watched[1].revents == 0;
}

void TcpSocket::sleep(Duration time) const {
    wait(kNoDescriptor, 0, time);
}

std::optional<uint32_t> TcpSocket::resolve(const std::string& host) const {
    if (in_addr numeric; inet_pton(AF_INET, host.c_str(), &numeric) == 1)
        return numeric.s_addr;
    const auto lookup = std::make_shared<Lookup>();
    if (lookup->done == kNoDescriptor)
        return std::nullopt;
    std::thread([lookup, host] { lookup->run(host); }).detach();
    if (!wait(lookup->done, POLLIN, kTimeOut) || lookup->address == INADDR_NONE)
        return std::nullopt;
    return lookup->address;
}

bool TcpSocket::connect(uint32_t address, uint16_t port, Duration timeOut) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = address;
    peer.sin_port = htons(port);

    const int flags = fcntl(descriptor_, F_GETFL);
    fcntl(descriptor_, F_SETFL, flags | O_NONBLOCK);
    int error =
        ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) == 0 ? 0 : errno;
    if (error == EINPROGRESS && wait(descriptor_, POLLOUT, timeOut)) {
        socklen_t size = sizeof(error);
        getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size);
    }
    fcntl(descriptor_, F_SETFL, flags);
    return error == 0;
}

bool TcpSocket::waitReadable(Duration timeOut) const {
    return hasBufferedBytes() || wait(descriptor_, POLLIN, timeOut);
}

int TcpSocket::receive(uint8_t* destination, uint32_t size, Duration timeOut) const {
    for (;;) {
        const auto received = recv(descriptor_, destination, size, MSG_DONTWAIT);
        if (received >= 0 || !mustWait() || !wait(descriptor_, POLLIN, timeOut))
            return static_cast<int>(received);
    }
}

int TcpSocket::read(uint8_t* destination, uint32_t size, Duration timeOut) {
    if (!hasBufferedBytes()) {
        if (size >= kReadSize)
            return receive(destination, kReadSize, timeOut);
        const int received = receive(buffer_.data(), kReadSize, timeOut);
        if (received <= 0)
            return received;
        bufferStart_ = 0;
        bufferEnd_ = received;
    }
    size = std::min(size, bufferEnd_ - bufferStart_);
    std::memcpy(destination, &buffer_[bufferStart_], size);
    bufferStart_ += size;
    return static_cast<int>(size);
}

int TcpSocket::send(const uint8_t* data, uint32_t size, Duration timeOut) const {
    for (;;) {
        const auto sent = ::send(descriptor_, data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0 || !mustWait() || !wait(descriptor_, POLLOUT, timeOut))
            return static_cast<int>(sent);
    }
}

} // namespace qv
