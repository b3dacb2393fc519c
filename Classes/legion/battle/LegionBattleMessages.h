#pragma once

// The guild battle's messages: the state of the battle that the panel shows, and the two rankings, of the
// fighters and of their guilds.

#include "Classes/net/AbstractMessage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// What the battle panel shows: three groups of three named figures, two more figures, and how long the
/// player must still wait before joining.
class LegionBattleInfoResponse : public Response {
public:
    struct Entry {
        std::string name;
        int32_t value = 0; ///< 0 or less leaves the entry unshown.
    };

    LegionBattleInfoResponse();

    /// Reads the body of a reply with result 0. A short body leaves the record as it was.
    void read(NetPackage& package) override;

    std::string heading; ///< Kept; no screen shows it.
    std::array<Entry, 9> entries{};
    int32_t valueA = 0;
    int32_t valueB = 0;
    int32_t secondsLeft = 0;     ///< 0 or less: no countdown.
    int32_t clearTimeFigure = 0; ///< Put into the question before the wait is cleared.
};

class LegionBattlePersonLBRequest : public Request {
public:
    LegionBattlePersonLBRequest();
};

class LegionBattleLegionLBRequest : public Request {
public:
    LegionBattleLegionLBRequest();
};

/// One row of either ranking.
struct _LeginBattle {
    /// The row's place in the reply, from 1; not on the wire. Kept whole: in a byte the 256th row would read
    /// 0 and the 257th would wear the first place's medal.
    uint32_t rank = 0;
    std::string name;
    std::string secondText; ///< Fighters: the profession code in decimal. Guilds: shown as it stands.
    std::string thirdText;  ///< The country code in decimal.
    uint32_t value = 0;

    static _LeginBattle read(NetPackage& package);
};

/// A ranking reply. A refused one holds only the server's text; a short one holds no rows.
class LegionBattleRankingResponse : public RefusableResponse {
public:
    LegionBattleRankingResponse(MessageType type, bool success) : RefusableResponse(type, success) {}

    void read(NetPackage& package) override;

    int32_t ownRank = 0; ///< 0 or less: not ranked.
    int32_t rowCount = 0;
    std::vector<_LeginBattle> rows;
};

/// The fighters' ranking; the player's own rank.
class LegionBattlePersonLBResponse : public LegionBattleRankingResponse {
public:
    explicit LegionBattlePersonLBResponse(bool success);
};

/// The guilds' ranking; the rank of the player's guild.
class LegionBattleLegionLBResponse : public LegionBattleRankingResponse {
public:
    explicit LegionBattleLegionLBResponse(bool success);
};

} // namespace quivane
