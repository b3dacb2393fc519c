#pragma once

// The end of a battlefield match: which side won, and a row for each player of both sides.

#include "Classes/net/AbstractMessage.h"

#include <array>
#include <string>
#include <vector>

namespace quivane {

struct BattlefieldResultInfo {
    std::string name;
    uint32_t profession = 0;
    /// Shown as signed numbers under the layout's column headings.
    std::array<int32_t, 5> figures{};
    int32_t change = 0; ///< Shown with its sign.

    static BattlefieldResultInfo read(NetPackage& package);
};

class BattlefieldResultResponse : public Response {
public:
    enum Outcome : uint8_t { kFirstSideWon = 1, kSecondSideWon = 2, kNeitherWon = 3 };

    BattlefieldResultResponse();

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    uint8_t outcome = 0;
    std::vector<BattlefieldResultInfo> firstSide;
    std::vector<BattlefieldResultInfo> secondSide;
};

} // namespace quivane
