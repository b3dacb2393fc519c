#pragma once

// An IPv4 stream socket whose every wait, a name lookup included, has a limit and can be cut short from
// another thread. One thread may read while another sends. A closed peer never raises a signal.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace qv {

class TcpSocket {
public:
    using Duration = std::chrono::milliseconds;

    static constexpr Duration kTimeOut = std::chrono::seconds(30);

    /// The most that is taken from the system in one call.
    static constexpr uint32_t kReadSize = 4096;

    TcpSocket();
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// Makes a fresh socket in place of the one there was.
    bool open();
    void close();

    /// -1 while closed.
    int descriptor() const { return descriptor_; }

    /// Ends every wait at once, from now until `resume`.
    void interrupt();
    void resume();

    /// The first address of `host`, in network byte order.
    std::optional<uint32_t> resolve(const std::string& host) const;
    bool connect(uint32_t address, uint16_t port, Duration timeOut);

    /// Whether bytes have been read ahead, so that `read` needs no system call.
    bool hasBufferedBytes() const { return bufferStart_ < bufferEnd_; }

    /// Whether `read` would give its result without waiting.
    bool waitReadable(Duration timeOut) const;

    /// Gives the number of bytes read, which is at least 1; or 0 at the end of the stream; or -1 for an
    /// error, a time-out or an interruption.
    int read(uint8_t* destination, uint32_t size, Duration timeOut);

    /// Gives the number of bytes sent, or -1. While interrupted it still sends what needs no waiting.
    int send(const uint8_t* data, uint32_t size, Duration timeOut) const;

    /// Waits for nothing but an interruption.
    void sleep(Duration time) const;

private:
    bool wait(int descriptor, short events, Duration timeOut) const;
    int receive(uint8_t* destination, uint32_t size, Duration timeOut) const;

    std::atomic<int> descriptor_{-1};
    const int interruption_; ///< An event descriptor, readable while interrupted.

    /// Small packets come many to a system call, and are handed out from here.
    std::array<uint8_t, kReadSize> buffer_;
    uint32_t bufferStart_ = 0;
    uint32_t bufferEnd_ = 0;
};

} // namespace qv
