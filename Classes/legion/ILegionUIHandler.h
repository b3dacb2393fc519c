#pragma once

// What an open page hears of the guild: each notification names its kind and carries one value, -1 where the
// kind has none.

namespace quivane {

enum _LegionUIType : int {
    LUT_MEMBERSHIP_0 = 0,
    LUT_MEMBERSHIP_1 = 1,
    LUT_MEMBERSHIP_2 = 2,
    LUT_MEMBERSHIP_3 = 3,
    LUT_LEGION_0 = 4,
    LUT_LEGION_1 = 5,  ///< The value is the push's own.
    LUT_SELF_INFO = 6, ///< The player's own guild record was replaced.
    LUT_LEGION_3 = 7,
    LUT_LEGION_4 = 8,
};

class ILegionUIHandler {
public:
    virtual ~ILegionUIHandler() = default;
    virtual void onUIHandler(_LegionUIType type, int value) = 0;
};

} // namespace quivane
