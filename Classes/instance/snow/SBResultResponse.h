#pragma once

// The end of a snow battle: the outcome, each player's score with the best one marked, and the rewards.

#include "Classes/net/AbstractMessage.h"

#include <string>
#include <vector>

namespace quivane {

struct _SBPersonScore {
    std::string name;
    uint32_t score = 0;
    uint8_t best = 0; ///< Not 0 for the best player.

    static _SBPersonScore read(NetPackage& package);
};

struct _SBReward {
    uint32_t templateId = 0;
    uint32_t iconId = 0;
    uint32_t quality = 0;
    uint32_t count = 0;
    std::string name;

    static _SBReward read(NetPackage& package);
};

class SBResultResponse : public Response {
public:
    SBResultResponse();

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    uint32_t firstValue = 0; ///< Not shown.
    uint8_t outcome = 0;
    std::vector<_SBPersonScore> scores;
    std::vector<_SBReward> rewards;
};

} // namespace quivane
