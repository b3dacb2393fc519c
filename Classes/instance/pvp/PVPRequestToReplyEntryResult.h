#pragma once

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/pvp.h"

namespace quivane {

/// Whether the player enters the arena match that has been found.
class PVPRequestToReplyEntryResult : public Request {
public:
    explicit PVPRequestToReplyEntryResult(bool enter) : Request(msg::PvpEntryAnswer), enter_(enter) {}

    void write(NetPackage& package) const override { package.pushDataToBody(uint8_t{enter_}); }

private:
    bool enter_;
};

} // namespace quivane
