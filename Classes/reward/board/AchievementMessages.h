#pragma once

// The achievement leader board, and the reward bands of a leader board: which ranks win what.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/pvp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

struct AchievementItem {
    static AchievementItem read(NetPackage& package);

    int32_t rank = 0; ///< 1 is the first.
    uint32_t second = 0;
    std::string name;
    uint32_t profession = 0;
    uint32_t nation = 0;
    uint32_t firstFigure = 0;
    uint32_t secondFigure = 0;
};

class AchievementResponse : public Response {
public:
    AchievementResponse() : Response(msg::AchieventRankReply) {}
    /// The body of an accepted reply.
    void read(NetPackage& package) override;

    int32_t ownFigure = 0;
    int32_t ownRank = 0; ///< 0 or below: the player is not ranked.
    std::vector<AchievementItem> entries;
};

struct AwardsArticlesEntry {
    static AwardsArticlesEntry read(NetPackage& package);

    uint32_t templateId = 0;
    uint32_t count = 0;
    uint32_t iconId = 0;
    uint32_t quality = 0;
    std::string name;
};

struct AwardsArticlesItem {
    static AwardsArticlesItem read(NetPackage& package);

    uint8_t kind = 0;
    uint32_t firstRank = 0;
    uint32_t lastRank = 0;
    std::vector<AwardsArticlesEntry> rewards;
};

class AwardsArticlesResponse : public Response {
public:
    AwardsArticlesResponse() : Response(msg::AwardsArticlesReply) {}
    void read(NetPackage& package) override;

    std::vector<AwardsArticlesItem> bands;
};

} // namespace quivane
