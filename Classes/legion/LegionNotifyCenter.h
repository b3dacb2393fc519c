#pragma once

// Tells the open guild pages, the guild NPC dialog and the character sheet of guild events, in the order in
// which they registered.

#include "Classes/legion/ILegionUIHandler.h"
#include "engine/base/WeakListener.h"

#include <vector>

namespace quivane {

class LegionNotifyCenter {
public:
    /// A listener registered twice is called twice. Null is ignored. One that is an engine object leaves by
    /// itself as it goes.
    void LNCaddListener(ILegionUIHandler* listener);
    /// Removes the first registration of the listener.
    void LNCremoveListener(ILegionUIHandler* listener);
    /// A listener that is removed while the others hear of the event is not called afterwards.
    void Notify(_LegionUIType type, int value);

private:
    std::vector<engine::WeakListener<ILegionUIHandler>> listeners_;
};

} // namespace quivane
