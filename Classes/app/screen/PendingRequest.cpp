/*
 * Counts a request as waiting exactly while its countdown runs.
 */
#include "Classes/app/screen/PendingRequest.h"

#include "Classes/hud/message/TopMessage.h"

namespace quivane {

void PendingRequest::start(int32_t seconds, Callback<> onExpired) {
    left_.start(seconds > 0 ? double(seconds) : double(TopMessage::kDefaultWaitSeconds), {},
                std::move(onExpired));
}

bool PendingRequest::take() {
    // Read first, since `forget` stops the countdown that `waiting` asks about.
    const bool waited = waiting();
    forget();
    return waited;
}

} // namespace quivane
