#pragma once

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/pvp.h"

#include <string>

namespace quivane {

/// An arena match has been found: the question to the player and how long he has to answer it.
class PVPNotifyToEntry : public Response {
public:
    PVPNotifyToEntry() : Response(msg::ArenaMatchFound) {}

    void read(NetPackage& package) override {
        message = package.popString();
        seconds = package.popU32();
        extra = package.popU8();
    }

    std::string message;
    uint32_t seconds = 0;
    uint8_t extra = 0; ///< Kept with the notice; the question does not use it.
};

} // namespace quivane
