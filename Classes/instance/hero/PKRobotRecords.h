#pragma once

// The records of the hall of heroes: robots (stored copies of other players), the player's own standing, and
// the replies of the challenge list, the ranking, the defence record and a duel's result. Each reply is read
// whole into a fresh record; a short one leaves the package truncated and is not used.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// Which of a robot's optional fields a list sends.
struct PKRobotFields {
    bool withBeaten = false;
    bool withDefence = false;
    bool withFrame = false;
};

/// One robot of a list.
struct PKRbotData {
    using Fields = PKRobotFields;
    static constexpr Fields kChallenge{.withBeaten = true, .withFrame = true};
    static constexpr Fields kRanking{};
    static constexpr Fields kDefence{.withBeaten = true, .withDefence = true};

    /// u32 id, name, u8 profession, u8 level, u32 points, title, i32 rank, u32 value, then as the flags say:
    /// u8 beaten; i8 defence result and u32 minutes; u8 and u8 frame.
    virtual void read(NetPackage& package, bool withBeaten, bool withDefence, bool withFrame);
    void read(NetPackage& package, Fields fields) {
        read(package, fields.withBeaten, fields.withDefence, fields.withFrame);
    }
    static PKRbotData readWith(NetPackage& package, Fields fields);

    bool ranked() const { return rank >= 0; }

    uint32_t id = 0;
    std::string name;
    uint8_t profession = 0;
    uint8_t level = 0;
    /// From 0; negative while not ranked.
    int32_t rank = -1;
    std::string title;
    uint32_t points = 0;
    uint32_t slValue = 0;
    int32_t elapsedSeconds = 0;
    /// Above 0 the defence held.
    int8_t defenceResult = 0;
    uint8_t beaten = 0;
    uint8_t frameA = 0;
    uint8_t frameB = 0;
};

/// The player's own standing.
struct My_PKRbotData {
    /// u32 points, title, i32 rank, u32 value: the order of the ranking and defence replies.
    void read(NetPackage& package);

    int32_t rank = -1;
    std::string title;
    uint32_t points = 0;
    uint32_t slValue = 0;
};

/// One row of the challenge list: up to five robots and the row's reward chest.
struct PKRobotGroup {
    static constexpr size_t kRobots = 5;
    enum State : uint8_t { kNotEarned = 0, kClaimable = 1, kClaimed = 2 };

    PKRobotGroup() = default;
    PKRobotGroup(const PKRobotGroup&) = default;
    PKRobotGroup(PKRobotGroup&&) = default;
    PKRobotGroup& operator=(const PKRobotGroup&) = default;
    PKRobotGroup& operator=(PKRobotGroup&&) = default;
    virtual ~PKRobotGroup() = default;

    std::vector<PKRbotData> robots;
    uint8_t state = kNotEarned;
    /// The item template of the chest.
    int16_t rewardItem = 0;
};

/// `msg::GetPKRobotChallengeReply`.
struct PKRobotChallengeResponse {
    static constexpr size_t kRows = 3;
    static constexpr size_t kMostRobots = kRows * PKRobotGroup::kRobots;

    PKRobotChallengeResponse() = default;
    PKRobotChallengeResponse(const PKRobotChallengeResponse&) = default;
    PKRobotChallengeResponse(PKRobotChallengeResponse&&) = default;
    PKRobotChallengeResponse& operator=(const PKRobotChallengeResponse&) = default;
    PKRobotChallengeResponse& operator=(PKRobotChallengeResponse&&) = default;
    virtual ~PKRobotChallengeResponse() = default;

    virtual void read(NetPackage& package);

    std::array<PKRobotGroup, kRows> groups;
    My_PKRbotData myData;
    std::string progressTitle;
    uint16_t progress = 0;
    uint16_t progressMax = 0;
    std::string maxText;
    uint8_t times = 0;
    int32_t refreshSeconds = 0;
};

/// The robots of a list, then the own standing.
struct PKRobotListResponse {
    PKRobotListResponse() = default;
    PKRobotListResponse(const PKRobotListResponse&) = default;
    PKRobotListResponse(PKRobotListResponse&&) = default;
    PKRobotListResponse& operator=(const PKRobotListResponse&) = default;
    PKRobotListResponse& operator=(PKRobotListResponse&&) = default;
    virtual ~PKRobotListResponse() = default;

    virtual void read(NetPackage& package) = 0;

    std::vector<PKRbotData> robots;
    My_PKRbotData myData;
};

/// `msg::GetPKRobotRankingListReply`, whose count is one byte.
struct PKRobotRankingListResponse : PKRobotListResponse {
    void read(NetPackage& package) override;
};

/// `msg::GetPKRobotDefendReply`, whose count is four bytes.
struct PKRobotDefendResponse : PKRobotListResponse {
    void read(NetPackage& package) override;
};

/// `msg::RobotDuelResult`.
struct PKRobotResultResponse {
    enum Outcome : uint8_t { kWon = 0, kLost = 1 };

    PKRobotResultResponse() = default;
    PKRobotResultResponse(const PKRobotResultResponse&) = default;
    PKRobotResultResponse(PKRobotResultResponse&&) = default;
    PKRobotResultResponse& operator=(const PKRobotResultResponse&) = default;
    PKRobotResultResponse& operator=(PKRobotResultResponse&&) = default;
    virtual ~PKRobotResultResponse() = default;

    virtual void read(NetPackage& package);
    bool won() const { return result == kWon; }

    uint8_t result = kLost;
    uint32_t myPoints = 0;
    int32_t myChange = 0;
    std::string opponentName;
    uint32_t opponentPoints = 0;
    int32_t opponentChange = 0;
    /// Empty when there is none.
    std::string rankMessage;
};

} // namespace quivane
