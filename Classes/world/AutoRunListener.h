#pragma once

#include "Classes/app/ListenerSlot.h"

#include <cstdint>

namespace quivane {

/// Hears that the local player's auto-run has arrived.
class AutoRunListener : public SlotListener {
public:
    /// `data` is what the listener was registered with.
    virtual bool autoRunFinishCallback(intptr_t data) = 0;

protected:
    ~AutoRunListener() = default;
};

} // namespace quivane
