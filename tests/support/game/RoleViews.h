#pragma once

// The role as the client shows it and as the stand-in server records it, in one shape, so that a test can
// say field by field where the two part: level and figures, purses, bag, warehouse, worn items and missions.

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sample {
class GameServer;
class Realm;
} // namespace sample

namespace test {

class Driver;

/// A role's level, figures and purses.
struct Figures {
    uint32_t level, exp, maxExp, hp, maxHp, mp, maxMp;
    uint32_t gold, diamonds, coupons;

    bool operator==(const Figures&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Figures& f);
};

/// An item stack: its template and its count.
struct Stack {
    uint32_t templateId = 0;
    uint16_t count = 0;

    bool operator==(const Stack&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Stack& stack);
};

/// The stacks of a container, by slot.
using BagContents = std::map<int16_t, Stack>;

/// How many items of that template the stacks hold together.
int countOf(const BagContents& contents, uint32_t templateId);

/// A mission as the task list carries it.
struct MissionView {
    uint8_t state = 0;
    bool unfinished = false;
    /// Each condition's text, as "Slimes cleared 2/3".
    std::vector<std::string> conditions;

    bool operator==(const MissionView&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const MissionView& mission);
};

struct RoleView {
    Figures figures{};
    BagContents bag;
    BagContents worn;
    /// The client holds the warehouse only while its screen shows it.
    std::optional<BagContents> warehouse;
    /// The client holds the task list only once it has asked for it.
    std::optional<std::map<uint32_t, MissionView>> missions;
    // The client learns the scores of the battlefield and the arena from their shops, and holds them while
    // a shop of that kind is open.
    std::optional<uint32_t> battleScore;
    std::optional<uint32_t> arenaScore;
};

/// What the client shows of the role in the world; the game must have a map.
RoleView clientView(const Driver& driver);
/// What the server records of the role being played.
RoleView recordedView(sample::Realm& realm);
/// The same, taken on the server's own thread.
RoleView recordedView(sample::GameServer& server);

/// A line for each field in which the client's view and the record differ, with both values: empty when
/// they agree. What the client does not hold at the time is not compared.
std::vector<std::string> differences(const RoleView& client, const RoleView& record);
/// The same for the level, figures and purses alone.
std::vector<std::string> differences(const Figures& client, const Figures& record);
/// The same for the bag alone.
std::vector<std::string> bagDifferences(const BagContents& client, const BagContents& record);

} // namespace test
