#pragma once

// Limits how many players and pets of the local player's nation are shown. Those of other nations, who may
// attack, always are.

#include <cstdint>

namespace quivane {

class NationCounter {
public:
    void setOwnNation(uint8_t nation) { ownNation_ = nation; }
    void setMaximum(int16_t maximum) { maximum_ = maximum; }

    /// Whether one more unit may be shown; it is then counted. One that is not `limited` always may.
    bool checkNationCounter(uint8_t nation, bool limited) {
        if (nation != ownNation_)
            return true;
        if (limited && count_ >= maximum_)
            return false;
        ++count_;
        return true;
    }

    void removeNationCounter(uint8_t nation) {
        if (nation == ownNation_ && count_ > 0)
            --count_;
    }

private:
    int16_t maximum_ = 0;
    int16_t count_ = 0;
    uint8_t ownNation_ = 0;
};

} // namespace quivane
