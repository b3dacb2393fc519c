#include "Classes/legion/LegionNotifyCenter.h"

#include "Classes/hud/MainUI.h"
#include "Classes/social/voice/VoiceHudChat.h"

#include <algorithm>

namespace quivane {

void LegionNotifyCenter::LNCaddListener(ILegionUIHandler* listener) {
    if (listener)
        listeners_.push_back(listener);
}

void LegionNotifyCenter::LNCremoveListener(ILegionUIHandler* listener) {
    const auto found = std::ranges::find(listeners_, listener);
    if (found != listeners_.end())
        listeners_.erase(found);
}

void LegionNotifyCenter::Notify(_LegionUIType type, int value) {
    const auto registered = listeners_;
    for (ILegionUIHandler* listener : registered) {
        if (std::ranges::find(listeners_, listener) != listeners_.end())
            listener->onUIHandler(type, value);
    }
    // The guild channel of the voice strip exists only for members.
    if (MainUI* hud = MainUI::getInstance()) {
        if (VoiceHudChat* voice = hud->getVoiceHudChat())
            voice->setChatRoomCurrChannel();
    }
}

} // namespace quivane
