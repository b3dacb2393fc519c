#pragma once

// The spinner that keeps the player from touching anything until a reply has come. When none comes in time, a
// warning is shown and the wait ends. Without a `TopMessage` in the scene these do nothing.

#include "Classes/app/screen/Callback.h"
#include "Classes/net/NetListeners.h"

#include <cstdint>

namespace quivane {

/// 0 is the usual 20 seconds.
void showNetWait(int32_t seconds = 0);
void closeNetWait();
bool isNetWaiting();

/// A wait whose owner wants to hear of the time-out, for as long as it exists.
class NetWait final : private WaitingListener {
public:
    NetWait() = default;
    NetWait(const NetWait&) = delete;
    NetWait& operator=(const NetWait&) = delete;

    /// `messageType` becomes `TopMessage::msgId`.
    void show(Callback<> onTimeOut, int32_t seconds = 0, int32_t messageType = -1);

private:
    void overTimeResult() override { onTimeOut_(); }

    Callback<> onTimeOut_;
};

} // namespace quivane
