#pragma once

// Another player's plaza profile: the card, the album and the messages, with flowers to send, follow and stop
// following, and that player's message board.

#include "Classes/social/plaza/profile/SquareRoleDetail.h"

namespace quivane {

class SquarePlayerDetail : public SquareRoleDetail {
public:
    static SquarePlayerDetail* create(const SquareCardData& card);

    bool init(const SquareCardData& card);

    void updateBaseInfo() override;

private:
    void follow(bool start);
    void onConcern(NetPackage& package);
};

} // namespace quivane
