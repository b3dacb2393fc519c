#pragma once

// The packet pump: the base through which a scene receives, on the GL thread, what the network threads
// have brought in.

#include "Classes/net/messages/MessageType.h"

#include <vector>

namespace quivane {

class NetPackage;
struct HttpResponsetPacket;

class DataProcess {
public:
    virtual ~DataProcess() = default;

    /// Delivers everything that has arrived: the game server's packages, then the account service's replies.
    void processAllData();

    /// Offers each package to the scene, then to its listeners, then to the new-player guide.
    void processAllSocketData();

    /// Offers each reply to the scene, then to its listeners; while a change of scene is under way they wait,
    /// as the packages do.
    void processAllHTTPData();

    virtual void processPacket(NetPackage&) {}
    /// The types that `processPacket` handles itself rather than passing on, in ascending order.
    virtual std::vector<MessageType> ownTypes() const { return {}; }
    virtual void processHttpPacket(const HttpResponsetPacket&) {}
};

} // namespace quivane
