// What the guild does together: the skills that it researches and its members study, the buildings of its
// manor, its missions and their rewards to publish, the log, and the leader's tax and chat-group settings.

#include "sample/server/modules/Guilds.h"

#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <utility>

namespace sample {
namespace {

// Answers a client's guild requests, one handler for each request code, with the routes joined at
// the end. A handler finds the role's own guild where it needs one, runs its checks in order and
// changes state only when all have passed, so a refusal leaves everything as it was. The handlers
// share the guild's figures, works, log and count of rewards. Research and upgrades spend the
// funds, and an upgrade of one building raises the count that publishing spends. The lists and the
// actions judge a guild work by the same requirementsOf, so a page shows as met just what the
// action will accept.
constexpr uint16_t kSkillsAsked = 0x3852;
constexpr uint16_t kSkills = 0x3853;
constexpr uint16_t kResearch = 0x384E;
constexpr uint16_t kResearched = 0x384F;
constexpr uint16_t kStudy = 0x3866;
constexpr uint16_t kStudied = 0x3867;
constexpr uint16_t kManorAsked = 0x382C;
constexpr uint16_t kManor = 0x382D;
constexpr uint16_t kUpgrade = 0x382E;
constexpr uint16_t kUpgraded = 0x382F;
constexpr uint16_t kMissionsAsked = 0x2733;
constexpr uint16_t kMissions = 0x2734;
constexpr uint16_t kPublish = 0x3837;
constexpr uint16_t kPublished = 0x3838;
constexpr uint16_t kChangeChatGroup = 0x3872;
constexpr uint16_t kChatGroupChanged = 0x3873;
constexpr uint16_t kChangeTax = 0x3874;
constexpr uint16_t kTaxChanged = 0x3875;
constexpr uint16_t kLogAsked = 0x3876;
constexpr uint16_t kLog = 0x3877;

/// What a row's button does: act, or tell that the work is at its top level.
constexpr uint8_t kStateActs = 1;
// Derived from the level for a guild's work, but stored in the state of a role's study.
constexpr uint8_t kStateAtTop = 2;
// A number of levels, not the highest one: 0 to 3 are valid.
constexpr uint8_t kTaxLevels = 4;
constexpr size_t kLongestChatGroup = 11;
/// The building whose level is the number of rewards that may be published.
constexpr uint32_t kMissionBoard = 22;
// The guild's figures that works need, as its information page shows them.
constexpr size_t kFundsFigure = 0;
// Index 1 lies between these two and is sent with the lists, but no work needs it.
constexpr size_t kRenownFigure = 2;
constexpr uint8_t kGuildMission = 4;
constexpr uint8_t kRewardMission = 5;
// The mission state that publish accepts.
constexpr uint8_t kToPublish = 2;
// The first of a range of 100 ids, 7001 to 7100, by which a guild mission is told from the rest.
constexpr uint32_t kFirstGuildMission = 7001;

/// The guild's missions join the role's with the first list.
struct GuildMissionsGiven {
    static constexpr bool kPerRole = true;

    // Set by the first list that a guild member gets and not cleared here, so a mission that the
    // role has dropped since is not added again.
    bool given = false;
};

Role& role(Realm& realm) {
    return realm.state<Role>();
}

// Positions count downwards in rank, so a lower number has more rights.
bool mayManage(const Role& player) {
    return player.guildPosition <= Guilds::kDeputy;
}

// Null when the role is in no guild, so handlers test it before they use it. The pointer leads to
// the stored guild, and changes through it last.
Guild* ownGuild(Realm& realm) {
    return realm.state<Guilds>().own(realm);
}

bool inGuild(Realm& realm) {
    return ownGuild(realm) != nullptr;
}

void writeRequirement(Packet& packet, const GuildRequirement& requirement) {
    packet.u32(requirement.value).u8(requirement.met);
}

// raiseLevel reads this text back and relies on the three characters before the number.
std::string levelText(uint8_t level) {
    return "Lv " + std::to_string(level);
}

// Serves both GuildWork and GuildStudy, which share these fields. The highlight and the state come
// as arguments because a guild's work derives them from its level, while a study stores them.
template <typename Work>
void writeHead(Packet& packet, const Work& work, const std::string& highlight, uint8_t state,
               bool hasRequirements) {
    packet.u32(work.id).u32(work.icon).string(work.title).string(highlight).string(work.description);
    packet.u8(state).u8(hasRequirements);
}

/// Each of what the work needs against the guild's own level, funds and renown.
std::array<GuildRequirement, 3> requirementsOf(const Guild& guild, const GuildWork& work) {
    // The order must match that of the work's needs: level, funds, renown. Research and upgrade
    // take needs[1] as the price for the same reason.
    const std::array<uint32_t, 3> held{guild.level, guild.figures[kFundsFigure],
                                       guild.figures[kRenownFigure]};
    std::array<GuildRequirement, 3> requirements{};
    // A need of 0 is met by any figure. With needs of 2, 500 and 0, a guild of level 3 with 400
    // funds and no renown meets the first and the last but not the second.
    for (size_t index = 0; index < requirements.size(); ++index)
        requirements[index] = {work.needs[index], held[index] >= work.needs[index]};
    return requirements;
}

bool atTop(const GuildWork& work) {
    return work.level >= GuildWork::kTopLevel;
}

/// A work at its top level tells so, and needs nothing more.
void writeWork(Packet& packet, const Guild& guild, const GuildWork& work) {
    // Only a flag: the three requirements follow in the packet even when it is false, so each work
    // has the same layout.
    const bool hasRequirements =
        !atTop(work) && std::ranges::any_of(work.needs, [](uint32_t need) { return need; });
    writeHead(packet, work, levelText(work.level), atTop(work) ? kStateAtTop : kStateActs, hasRequirements);
    for (const GuildRequirement& requirement : requirementsOf(guild, work))
        writeRequirement(packet, requirement);
}

/// "Lv 2" becomes "Lv 3"; the level reached.
uint8_t raiseLevel(std::string& highlight) {
    // Skips "Lv " and reads the number. A text shorter than three characters is read from its end,
    // which gives 0 and so level 1.
    const uint8_t level = uint8_t(std::atoi(highlight.c_str() + std::min<size_t>(3, highlight.size())) + 1);
    highlight = levelText(level);
    return level;
}

// Works from the guild's figures at the moment of the request, not from what the client was last
// shown.
bool allMet(const Guild& guild, const GuildWork& work) {
    return std::ranges::all_of(requirementsOf(guild, work), &GuildRequirement::met);
}

// New entries go to the end, and sendLog sends them in that order, oldest first.
void addToLog(Guild& guild, std::string text) {
    guild.log.push_back({"Today", std::move(text)});
}

// Skills.

void sendSkills(Realm& realm, Request&) {
    const Guild* guild = ownGuild(realm);
    if (!guild)
        return realm.send(Packet::refusal(kSkills, "You belong to no guild."));
    const Guilds& guilds = realm.state<Guilds>();
    // The guild's funds, prosperity and renown, and the role's own contribution.
    Packet skills(kSkills);
    for (size_t figure = 0; figure < 3; ++figure)
        skills.u32(guild->figures[figure]);
    skills.u32(role(realm).contribution);
    // The count goes ahead of its entries and must equal the number written by the loop.
    skills.u16(guild->research.size());
    for (const GuildWork& skill : guild->research)
        writeWork(skills, *guild, skill);
    skills.u16(guilds.study.size());
    // The tally, not the contribution field sent above, decides whether a study's requirement is
    // met; study checks the same tally.
    const uint32_t contribution = countOf(role(realm), Tally::Contribution);
    for (const GuildStudy& skill : guilds.study) {
        // A study has one requirement where a guild's work has three, and its flag is always set.
        writeHead(skills, skill, skill.highlight, skill.state, true);
        writeRequirement(skills, {skill.requirement.value, contribution >= skill.requirement.value});
    }
    realm.send(skills);
}

void research(Realm& realm, Request& request) {
    Guild* guild = ownGuild(realm);
    const uint32_t id = request.u32();
    if (!guild)
        return realm.send(Packet::refusal(kResearched, "You belong to no guild."));
    // The iterator points into the guild's own list, so raising the level below changes the stored
    // skill.
    const auto skill = std::ranges::find(guild->research, id, &GuildWork::id);
    if (skill == guild->research.end() || atTop(*skill))
        return realm.send(Packet::refusal(kResearched, "That skill cannot be researched now."));
    if (!mayManage(role(realm)))
        return realm.send(Packet::refusal(kResearched, "Only the leader and the deputies research skills."));
    if (!allMet(*guild, *skill))
        return realm.send(Packet::refusal(kResearched, "The guild lacks what this research needs."));
    ++skill->level;
    // Only the funds are spent; level and renown are thresholds. Since allMet has passed, the
    // whole need is taken, as 3000 less 1200 leaves 1800, and the minimum keeps the unsigned
    // figure from wrapping if that check ever changes.
    guild->figures[kFundsFigure] -= std::min(guild->figures[kFundsFigure], skill->needs[1]);
    addToLog(*guild, role(realm).name + " researched " + skill->title + ".");
    realm.send(Packet(kResearched));
}

void study(Realm& realm, Request& request) {
    Guilds& guilds = realm.state<Guilds>();
    const uint32_t id = request.u32();
    const auto skill = std::ranges::find(guilds.study, id, &GuildStudy::id);
    if (skill == guilds.study.end() || skill->state != kStateActs)
        return realm.send(Packet::refusal(kStudied, "That skill cannot be studied now."));
    // The contribution is a threshold to reach and is not spent.
    if (countOf(role(realm), Tally::Contribution) < skill->requirement.value)
        return realm.send(
            Packet::refusal(kStudied, "You have not given enough to the guild for this skill."));
    // The call does the raising: a study's level exists only in its text. Once the top is reached,
    // the stored state makes the next request fail the first check.
    if (raiseLevel(skill->highlight) >= GuildWork::kTopLevel)
        skill->state = kStateAtTop;
    realm.send(Packet(kStudied));
}

// The manor.

void sendManor(Realm& realm, Request&) {
    const Guild* guild = ownGuild(realm);
    if (!guild)
        return realm.send(Packet::refusal(kManor, "You belong to no guild."));
    Packet manor(kManor);
    for (size_t figure = 0; figure < 3; ++figure)
        manor.u32(guild->figures[figure]);
    manor.u16(guild->buildings.size());
    for (const GuildWork& building : guild->buildings)
        writeWork(manor, *guild, building);
    realm.send(manor);
}

// Runs the same checks in the same order as research, on the buildings.
void upgrade(Realm& realm, Request& request) {
    Guild* guild = ownGuild(realm);
    const uint32_t id = request.u32();
    if (!guild)
        return realm.send(Packet::refusal(kUpgraded, "You belong to no guild."));
    const auto building = std::ranges::find(guild->buildings, id, &GuildWork::id);
    if (building == guild->buildings.end() || atTop(*building))
        return realm.send(Packet::refusal(kUpgraded, "That building cannot be upgraded now."));
    if (!mayManage(role(realm)))
        return realm.send(Packet::refusal(kUpgraded, "Only the leader and the deputies upgrade buildings."));
    if (!allMet(*guild, *building))
        return realm.send(Packet::refusal(kUpgraded, "The guild lacks what this upgrade needs."));
    ++building->level;
    guild->figures[kFundsFigure] -= std::min(guild->figures[kFundsFigure], building->needs[1]);
    // The new reward can be published at once, and the reply carries the count whichever building
    // was upgraded.
    if (building->id == kMissionBoard)
        ++guild->rewardPublishCount;
    addToLog(*guild, "The " + building->title + " was upgraded.");
    realm.send(Packet(kUpgraded).u8(guild->rewardPublishCount));
}

// Missions. They are missions of the role as any other, so that their detail, accepting and abandoning go
// as for the rest; the task list leaves their two kinds out.

std::vector<QuestMission> guildMissions() {
    auto mission = [](uint32_t id, uint8_t type, uint8_t level, std::string name, uint8_t state) {
        QuestMission each{.id = id, .state = state, .type = type, .bracket = level, .name = std::move(name)};
        each.goal = "Help the guild: " + each.name + ".";
        each.story = "The guild's steward asks for able hands. Who helps, shares in the guild's renown.";
        // Rewards grow with the level: level 12 gives 2400 gold and 6000 experience.
        each.gold = 200u * level;
        each.exp = 500u * level;
        each.counted = "Done";
        return each;
    };
    // Ids must stay within the range that isGuildMission tests, or a mission would be added to the
    // role but left out of the guild's list.
    return {mission(7001, kGuildMission, 10, "Clear the Wolf Den", 0),
            mission(7002, kGuildMission, 60, "Guard the Caravan", 0),
            mission(7003, kGuildMission, 12, "Gather Timber", 1),
            mission(7004, kRewardMission, 20, "Bounty: Bandit Chief", kToPublish),
            mission(7005, kRewardMission, 15, "Bounty: Lost Relic", 0)};
}

bool isGuildMission(const QuestMission& mission) {
    return mission.id >= kFirstGuildMission && mission.id < kFirstGuildMission + 100;
}

void sendMissions(Realm& realm, Request&) {
    if (!inGuild(realm))
        return realm.send(Packet::refusal(kMissions, "You belong to no guild."));
    // Reads the old flag and sets it in one step. It comes after the guild check, so that asking
    // without a guild does not use up the one time that the missions are given.
    if (!std::exchange(realm.state<GuildMissionsGiven>().given, true))
        addMissions(realm, guildMissions());
    const Quests& quests = realm.state<Quests>();
    Packet list(kMissions);
    // Counts with the same test as the loop below; if the two differed, the client would misread
    // the list.
    list.u16(std::ranges::count_if(quests.missions,
                                   [](const QuestMission& each) { return isGuildMission(each); }));
    for (const QuestMission& mission : quests.missions) {
        if (isGuildMission(mission))
            writeMission(list, mission);
    }
    realm.send(list);
}

void publish(Realm& realm, Request& request) {
    Guild* guild = ownGuild(realm);
    // Looks among the role's own missions, so sendMissions must have added them before one can be
    // published.
    QuestMission* mission = realm.state<Quests>().find(request.u32());
    if (!guild || !mission || mission->state != kToPublish)
        return realm.send(Packet::refusal(kPublished, "That reward cannot be published."));
    if (guild->rewardPublishCount == 0)
        return realm.send(Packet::refusal(kPublished, "The guild may publish no more rewards today."));
    // The check for zero above keeps the count from wrapping.
    --guild->rewardPublishCount;
    addToLog(*guild, "The reward \"" + mission->name + "\" was published.");
    realm.send(Packet(kPublished).u8(guild->rewardPublishCount));
}

// The log and the leader's settings.

void sendLog(Realm& realm, Request&) {
    const Guild* guild = ownGuild(realm);
    // Answered with the code 1 alone, without the text that the other handlers give.
    if (!guild)
        return realm.send(Packet(kLog, 1));
    Packet reply(kLog);
    reply.u32(guild->log.size());
    for (const auto& [when, what] : guild->log)
        reply.string(when).string(what);
    realm.send(reply);
}

void changeTax(Realm& realm, Request& request) {
    // Compared at its full 32 bits before it is narrowed, so 256 is refused and does not turn into
    // 0.
    const uint32_t level = request.u32();
    Guild* guild = ownGuild(realm);
    // Stricter than mayManage: deputies are refused too.
    if (!guild || role(realm).guildPosition != Guilds::kLeader)
        return realm.send(Packet::refusal(kTaxChanged, "Only the leader sets the tax."));
    if (level >= kTaxLevels)
        return realm.send(Packet::refusal(kTaxChanged, "Choose one of the tax levels."));
    guild->tax = uint8_t(level);
    addToLog(*guild, "The tax was changed.");
    realm.send(Packet(kTaxChanged));
}

void changeChatGroup(Realm& realm, Request& request) {
    std::string number = request.string();
    Guild* guild = ownGuild(realm);
    if (!guild || role(realm).guildPosition != Guilds::kLeader)
        return realm.send(Packet::refusal(kChatGroupChanged, "Only the leader sets the chat group."));
    // An empty text passes both tests and so clears the stored number. It stays a string, which
    // keeps leading zeros.
    if (number.size() > kLongestChatGroup ||
        !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; }))
        return realm.send(Packet::refusal(kChatGroupChanged, "A group number has digits only."));
    guild->chatGroup = std::move(number);
    realm.send(Packet(kChatGroupChanged));
}

const Module kGuildAffairs([](Routes& routes) {
    routes.on(kSkillsAsked, sendSkills);
    routes.on(kResearch, research);
    routes.on(kStudy, study);
    routes.on(kManorAsked, sendManor);
    routes.on(kUpgrade, upgrade);
    routes.on(kMissionsAsked, sendMissions);
    routes.on(kPublish, publish);
    routes.on(kLogAsked, sendLog);
    routes.on(kChangeTax, changeTax);
    routes.on(kChangeChatGroup, changeChatGroup);
});

} // namespace
} // namespace sample
