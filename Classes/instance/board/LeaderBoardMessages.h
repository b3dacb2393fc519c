#pragma once

// The leader boards' requests and replies. Every board is asked for with an empty request and comes back as
// a header that tells where the player stands, then its rows in order. A place below 1, taken as signed,
// means that the player is not on the board.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/pvp.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// A request with nothing in its body.
template <MessageType Type> class EmptyRequest : public Request {
public:
    EmptyRequest() : Request(Type) {}
};

using LBCapableRequest = EmptyRequest<msg::LBCapable>;
using LBLegionRequest = EmptyRequest<msg::LBLegion>;
using LBRidingRequest = EmptyRequest<msg::LBRiding>;
using LBPetCardRequest = EmptyRequest<msg::LBPetCard>;
using PVPRequstToCharts = EmptyRequest<msg::PVPCharts>;
using LBBattleRequest = EmptyRequest<msg::LBBattle>;
using QuLBBattleRequest = EmptyRequest<msg::QuLBBattle>;
using QuPVPRequstToCharts = EmptyRequest<msg::QuPVPCharts>;

/// A row of the power board. Its place is one byte.
struct LBC {
    static LBC read(NetPackage& package);

    uint8_t rank = 0;
    std::string name;
    std::string profession; ///< The code, in decimal.
    std::string nation;     ///< The code, in decimal.
    uint32_t power = 0;
    uint8_t vipLevel = 0;
};

/// A row of the guild board.
struct LBL {
    static LBL read(NetPackage& package);

    uint8_t rank = 0;
    std::string guild;
    std::string player; ///< One of the guild's players.
    std::string nation; ///< The code, in decimal.
    int32_t figure = 0;
    uint8_t vipLevel = 0; ///< Of `player`.
};

/// A row of the mount board.
struct LBR {
    static LBR read(NetPackage& package);

    uint8_t rank = 0;
    std::string mount;
    std::string owner;
    int32_t figure = 0;
    uint8_t vipLevel = 0; ///< Of the owner.
};

/// A row of the pet-card board.
struct LBP {
    static LBP read(NetPackage& package);

    uint32_t rank = 0;
    std::string first;
    std::string second;
    int32_t figure = 0;
};

/// A row of the battle-score board, and of the arena's.
struct LBB {
    static LBB read(NetPackage& package);

    int32_t rank = 0;
    uint32_t second = 0; ///< Shown nowhere.
    std::string name;
    uint8_t profession = 0;
    uint8_t nation = 0;
    uint32_t firstFigure = 0;
    uint32_t secondFigure = 0;
    uint8_t vipLevel = 0;
};

/// A board whose header is the player's own figure and place: its rows follow, counted in a `Count`.
template <MessageType Type, typename Row, std::integral Count> class OwnPlaceBoardResponse : public Response {
public:
    OwnPlaceBoardResponse() : Response(Type) {}
    void read(NetPackage& package) override;

    int32_t ownFigure = 0;
    int32_t ownRank = 0;
    std::vector<Row> rows;
};

class LBCapableResponse : public OwnPlaceBoardResponse<msg::LBCapableReply, LBC, uint16_t> {};

class LBLegionResponse : public OwnPlaceBoardResponse<msg::LBLegionReply, LBL, uint16_t> {};

class LBRidingResponse : public Response {
public:
    LBRidingResponse() : Response(msg::LBRidingReply) {}
    void read(NetPackage& package) override;

    int32_t ownFigure = 0;
    /// Every place that the player holds: one player may own several of the mounts.
    std::vector<int32_t> ownPlaces;
    std::vector<LBR> rows;
};

class LBPetCardResponse : public Response {
public:
    LBPetCardResponse() : Response(msg::LBPetCardReply) {}
    void read(NetPackage& package) override;

    std::vector<int32_t> ownPlaces;
    std::vector<LBP> rows;
};

/// The battle-score board, first or second.
class LBBattleResponse : public OwnPlaceBoardResponse<msg::LBBattleReply, LBB, uint32_t> {};

/// The arena board, first or second.
class PVPResponseToCharts : public OwnPlaceBoardResponse<msg::PVPChartsReply, LBB, uint32_t> {
public:
    using MemberInfo = LBB;
};

/// When the boards were last drawn up. No screen asks for it, and no message type is bound to it.
using LBTimeStampRequest = Request;

class LBTimeStampResponse : public Response {
public:
    using Response::Response;
    void read(NetPackage& package) override;

    uint32_t values[4] = {};
};

} // namespace quivane
