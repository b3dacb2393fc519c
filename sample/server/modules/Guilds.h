#pragma once

// The guilds: the list of them, each with its own record of its members, its applicants and joining
// requirements, its announcement and declaration, its figures, research, buildings, log and position titles.
// Every guild module answers from `realm.state<Guilds>()`; what a role may still give its guild today is its
// own, `realm.state<GuildGifts>()`.

#include "sample/server/Realm.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sample {

struct GuildMember {
    uint32_t roleId = 0;
    std::string name;
    uint8_t profession = 1;
    uint8_t level = 1;
    uint8_t position = 6;
    bool online = true;
    uint32_t contribution = 0;
    uint32_t weeklyContribution = 0;
    int32_t hoursOffline = 0;
    uint8_t vipLevel = 0;
};

struct GuildRequirement {
    uint32_t value = 0;
    bool met = false;
};

/// A skill that the guild researches, or a building of its manor. What it needs for its next level is of the
/// guild's own figures, and whether each is met is worked out from them as it is shown.
struct GuildWork {
    static constexpr uint8_t kTopLevel = 5;

    uint32_t id = 0;
    uint32_t icon = 1;
    std::string title;
    uint8_t level = 1;
    std::string description;
    /// The guild's level, funds and renown that the next level needs; 0 for none.
    std::array<uint32_t, 3> needs{};
};

/// A skill that a member studies. Its requirement is the contribution to the guild that the member must
/// have given; whether it is met is worked out from the member's own.
struct GuildStudy {
    uint32_t id = 0;
    uint32_t icon = 1;
    std::string title;
    std::string highlight;
    std::string description;
    uint8_t state = 1;
    GuildRequirement requirement;
};

struct GuildLogEntry {
    std::string when;
    std::string what;
};

/// A guild's one record: what the list, its information page and its member list all show.
struct Guild {
    Id id{};
    std::string name;
    std::string tag; ///< The short second name.
    uint8_t level = 1;
    /// Its members but the realm's roles, who belong by the guild of their own record.
    std::vector<GuildMember> roster;
    uint16_t limit = 50;
    uint8_t requiredLevel = 1;
    uint32_t requiredValue = 0;
    /// Whether a hero joins by an application that the guild approves, rather than at once.
    bool byApplication = false;
    /// Those who have asked to join, in the order they asked; a role of the realm among them by its id.
    std::vector<GuildMember> applicants;
    std::string publicText;

    std::string announcement;
    std::string declaration;
    bool declarationEditable = true;
    /// Its funds, prosperity, renown and activity, as its information page shows them.
    std::array<uint32_t, 4> figures{};
    std::vector<GuildWork> research;
    std::vector<GuildWork> buildings;
    /// What happened in it, the oldest first.
    std::vector<GuildLogEntry> log;
    /// The titles of the positions that have one: the leader, the deputy, the elder, the captain, the
    /// recruit.
    std::vector<std::string> titles{"Leader", "Deputy", "Elder", "Captain", "Recruit"};
    uint8_t tax = 1;
    std::string chatGroup;
    /// The rewards that it may still publish today; each level that its mission board gains adds one.
    uint8_t rewardPublishCount = 3;

    bool hasApplied(uint32_t roleId) const;
};

struct Guilds {
    static constexpr uint8_t kLeader = 0;
    static constexpr uint8_t kDeputy = 1;
    static constexpr uint8_t kNoPosition = 255;
    static constexpr uint16_t kPageSize = 50;

    Guilds();

    /// Of the list, in its order. The first is the one whose name is taken by nobody else yet.
    std::vector<Guild> listed;
    /// The skills that a member studies, and what each asks of the member's own contribution.
    std::vector<GuildStudy> study;
    uint32_t foundingCost = 10000;

    /// The listed guild of that id, or null.
    Guild* find(const Id& id);
    Guild* findByName(const std::string& name);
    /// The role's guild as listed, or null.
    Guild* own(Realm& realm);
    /// Founds a guild of that name and id at the head of the list, with a fresh record of its own: no
    /// announcement, declaration, figures or log yet, and its research and buildings at their first levels.
    Guild& found(const Id& id, const std::string& name);
};

/// The name of the guild that the realm's own roles are put into: the head of the list as the realm begins.
std::string firstListedGuildName();

/// What a role may still give its guild today, of each kind of contribution: ore, herbs and gold. It is of
/// today as `ofToday` gives it.
struct GuildGifts {
    static constexpr bool kPerRole = true;
    static constexpr std::array<uint32_t, 3> kADay{20, 10, 100000};

    std::array<uint32_t, 3> leftToday = kADay;
    uint32_t day = 0;

    void newDay() { leftToday = kADay; }
};

/// The guild's members: the realm's roles that belong to it, the one being played first, then its roster.
std::vector<GuildMember> membersOf(Realm& realm, const Guild& guild);
uint16_t memberCount(Realm& realm, const Guild& guild);
bool isFull(Realm& realm, const Guild& guild);

/// How the list shows the guild to the role being played: 0 it joins at once, 1 by application, 2 it has
/// applied.
uint8_t joinStateFor(Realm& realm, const Guild& guild);
/// Makes the role a member of that guild, at that position, withdraws its applications to every guild, and
/// tells the client of the change.
void enterGuild(Realm& realm, Guild& guild, uint8_t position, uint8_t changeKind);
/// Takes the role's applications back from every guild.
void withdrawApplications(Realm& realm, uint32_t roleId);
/// Whether that id is one of the realm's roles, rather than a member whom only a roster holds.
bool isRealmRole(Realm& realm, uint32_t roleId);
/// The role leaves its guild; the client is told.
void leaveGuild(Realm& realm, uint8_t changeKind);
/// 0x38f6: the role's guild record, with the kind of the change.
void sendMembershipChange(Realm& realm, uint8_t changeKind);
/// The rights that a position holds.
uint8_t rightsOf(uint8_t position);
/// The role is a member of the first listed guild, at that position and with its rights, before the game
/// begins.
void joinListedGuild(Realm& realm, uint8_t position);

} // namespace sample
