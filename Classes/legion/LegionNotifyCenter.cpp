#include "Classes/legion/LegionNotifyCenter.h"

#include "Classes/hud/MainUI.h"
#include "Classes/social/voice/VoiceHudChat.h"

#include <algorithm>

namespace quivane {

void LegionNotifyCenter::LNCaddListener(ILegionUIHandler* listener) {
    std::erase_if(listeners_, [](const auto& registered) { return !registered; });
    if (listener)
        listeners_.emplace_back(listener);
}

void LegionNotifyCenter::LNCremoveListener(ILegionUIHandler* listener) {
    const auto found = std::ranges::find_if(
        listeners_, [listener](const auto& registered) { return registered.is(listener); });
    if (found != listeners_.end())
        listeners_.erase(found);
}

void LegionNotifyCenter::Notify(_LegionUIType type, int value) {
    std::vector<ILegionUIHandler*> registered;
    for (const auto& listener : listeners_) {
        if (listener)
            registered.push_back(listener.get());
    }
    for (ILegionUIHandler* listener : registered) {
        // One that an earlier listener removed, or whose window it closed, hears nothing more.
        const bool stillThere =
            std::ranges::any_of(listeners_, [listener](const auto& entry) { return entry.is(listener); });
        if (stillThere)
            listener->onUIHandler(type, value);
    }
    // The guild channel of the voice strip exists only for members.
    if (MainUI* hud = MainUI::getInstance()) {
        if (VoiceHudChat* voice = hud->getVoiceHudChat())
            voice->setChatRoomCurrChannel();
    }
}

} // namespace quivane
