/*
 * Passes the spinner's start, end and state on to `TopMessage`; `NetWait::show` also hands itself
 * over as the listener.
 */
#include "Classes/app/screen/NetWait.h"

#include "Classes/hud/message/TopMessage.h"

namespace quivane {

void showNetWait(int32_t seconds) {
    if (auto* overlay = TopMessage::getInstance())
        overlay->setNetWaiting(nullptr, seconds);
}

void closeNetWait() {
    if (auto* overlay = TopMessage::getInstance())
        overlay->closeNetWaiting();
}

bool isNetWaiting() {
    const auto* overlay = TopMessage::getInstance();
    return overlay && overlay->getIsNetWaitting();
}

void NetWait::show(Callback<> onTimeOut, int32_t seconds, int32_t messageType) {
    // Stored before the overlay gets this listener, so that a time-out finds the new handler.
    onTimeOut_ = std::move(onTimeOut);
    if (auto* overlay = TopMessage::getInstance())
        overlay->setNetWaiting(this, seconds, messageType);
}

} // namespace quivane
