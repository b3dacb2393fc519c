#pragma once

// The destinations of a teleporter NPC, and the request to be taken to one.

#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"

#include <string>
#include <vector>

namespace quivane {

struct TransferItem {
    static TransferItem read(NetPackage& package);

    int32_t id = 0;
    std::string name;
    uint32_t cost = 0;
    uint32_t level = 0; ///< Needed to go there.
};

class NpcTransferListRequest : public Request {
public:
    explicit NpcTransferListRequest(UnitIdRef npc);
    void write(NetPackage& package) const override;

    UnitId npcId;
};

/// A refused reply holds only its text.
class NpcTransferListResponse : public RefusableResponse {
public:
    explicit NpcTransferListResponse(bool success);
    void read(NetPackage& package) override;

    std::vector<TransferItem> destinations;
};

class NpcTransferRequest : public Request {
public:
    NpcTransferRequest(UnitIdRef npc, int32_t destination);
    void write(NetPackage& package) const override;

    UnitId npcId;
    int32_t destination;
};

/// The server's answer to a chosen destination: empty when it takes the player there, else its reason.
class NpcTransferResponse : public RefusableResponse {
public:
    explicit NpcTransferResponse(bool success);
    void read(NetPackage& package) override;
};

} // namespace quivane
