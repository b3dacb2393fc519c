#pragma once

#include <atomic>
#include <string>

namespace qv {

/// The process-wide pacing of the connections' threads, and a place for a network error's text.
class NetWorkManage {
public:
    NetWorkManage() = delete;

    /// The microseconds that a receive thread rests after a wait in which nothing came.
    static void setRecvThreadWaitTime(int microseconds) { recvWait_ = microseconds; }
    static int getRecvThreadWaitTime() { return recvWait_; }

    /// The microseconds that a send thread rests after each buffer.
    static void setSendThreadWaitTime(int microseconds) { sendWait_ = microseconds; }
    static int getSendThreadWaitTime() { return sendWait_; }

    /// Keeps the first `length` bytes of `text`, at most 1,023, and none past its terminator.
    static void setErrorMsg(const char* text, int length);
    static std::string getErrorMsg();

private:
    static constexpr int kDefaultWait = 10;

    static inline std::atomic<int> recvWait_{kDefaultWait};
    static inline std::atomic<int> sendWait_{kDefaultWait};
};

} // namespace qv
