#pragma once

// The channel subscriptions: a toggle for each channel whose lines the player hears. The server keeps them,
// a bit each in a 32-bit mask; a toggle changes its bit at once.

#include "Classes/app/screen/Screen.h"

#include <cstdint>

namespace quivane {

class ChannelSetting : public Screen {
public:
    /// Autoreleased; null when the layout is missing. It asks the server for the mask.
    static ChannelSetting* node();

    bool init() override;
    uint32_t mask() const { return mask_; }

private:
    void onMask(NetPackage& package);
    void onChanged(NetPackage& package);
    void onToggled(qv_uiedit::UEComponent& toggle);

    uint32_t mask_ = 0;
};

} // namespace quivane
