#pragma once

// How long a role's name may be.

#include "Classes/pay/ThirdSdkMgr.h"

namespace quivane {

/// In characters: `usual`, or more in the editions whose script needs it.
inline uint16_t roleNameLimit(uint16_t usual) {
    constexpr uint16_t kLongName = 18;
    const bool alphabetic =
        ThirdSdkMgr::isSdkThai() || ThirdSdkMgr::isVnVersion() || ThirdSdkMgr::isSingapore();
    return alphabetic ? kLongName : usual;
}

} // namespace quivane
