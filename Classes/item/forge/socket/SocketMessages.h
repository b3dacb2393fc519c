#pragma once

// What the server says of an item's sockets: the material and money of the next punching, the gems set in
// the punched sockets, and the gems in the bag that could be set.

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// A gem, or any item, as the socket replies carry it: an item record without its slot.
struct ContainerItemData : ItemFields {
    static ContainerItemData read(NetPackage& package);
};

/// A gem and the socket that it is set in, from 1.
struct SetGem {
    static SetGem read(NetPackage& package);

    uint8_t position = 0;
    ContainerItemData gem;
};

/// The punch block of `msg::PunchInfoReply`.
class PunchMaterialResponse : public Response {
public:
    PunchMaterialResponse();

    void read(NetPackage& package) override;

    uint16_t aux16 = 0;
    std::string auxText;
    uint16_t plusLevel = 0;
    uint8_t punched = 0;
    bool auxFlag = false;
    uint32_t cost = 0;
    uint32_t aux32 = 0;
    /// Its count is the number needed.
    engine::Ref<PropItemDisplay> material;
    uint16_t have = 0;
};

/// The gems in the sockets, which follow the punch block.
class ItemPunchedInfo {
public:
    virtual ~ItemPunchedInfo() = default;

    void read(NetPackage& package);

    std::vector<SetGem> gems;
};

/// The setting block of `msg::MountInfoReply`.
class MountMaterialResponse : public Response {
public:
    /// The sockets that an item can have.
    static constexpr uint8_t kMostSockets = 8;

    MountMaterialResponse();

    void read(NetPackage& package) override;

    uint16_t aux16 = 0;
    std::string auxText;
    uint16_t plusLevel = 0;
    uint8_t punched = 0;
    /// Each with its socket.
    std::vector<SetGem> gems;
    std::vector<ContainerItemData> bagGems;
    /// At most `kMostSockets`, whatever the server says.
    uint8_t sockets = 0;

    // The counts and positions as the reply gives them, before the records.
    uint8_t gemCount() const { return uint8_t(gems.size()); }
    uint8_t bagGemCount() const { return uint8_t(bagGems.size()); }
    std::vector<uint8_t> gemPos() const;
};

} // namespace quivane
