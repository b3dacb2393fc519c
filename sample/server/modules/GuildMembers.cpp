// The role's guild's members and what its leader and deputy do with them: positions, expelling, handing the
// guild over, the applications and the joining requirements, invitations by name, and the position titles.

#include "sample/server/modules/Guilds.h"

#include "sample/server/modules/Role.h"

#include <algorithm>
#include <utility>

namespace sample {
namespace {

// Lets a guild's leader and deputy manage its people, and shows any member the member list and the
// titles. Members live in two places: a role of the realm carries its guild and position on its
// own Role record, while anyone else is an entry in the guild's roster. Handlers that act on one
// member look through the roster alone, and the member list joins both sources. Most handlers read
// the request, check the position, change the state, answer, and then send kGuildChanged so that
// the client knows what to refresh.
constexpr uint16_t kMembersAsked = 0x380A;
constexpr uint16_t kMembers = 0x380B;
constexpr uint16_t kPromote = 0x380E;
constexpr uint16_t kPromoted = 0x380F;
constexpr uint16_t kDemote = 0x3810;
constexpr uint16_t kDemoted = 0x3811;
constexpr uint16_t kHandOver = 0x3812;
constexpr uint16_t kHandedOver = 0x3813;
constexpr uint16_t kExpel = 0x3816;
constexpr uint16_t kExpelled = 0x3817;
constexpr uint16_t kInvite = 0x381D;
constexpr uint16_t kInvited = 0x381E;
constexpr uint16_t kApplicantsAsked = 0x381F;
constexpr uint16_t kApplicants = 0x3820;
constexpr uint16_t kApprove = 0x3821;
constexpr uint16_t kApproved = 0x3822;
constexpr uint16_t kResign = 0x384A;
constexpr uint16_t kResigned = 0x384B;
constexpr uint16_t kApproveAll = 0x3868;
constexpr uint16_t kAllApproved = 0x3869;
constexpr uint16_t kRefuseAll = 0x386A;
constexpr uint16_t kAllRefused = 0x386B;
constexpr uint16_t kChangeRequirement = 0x386C;
constexpr uint16_t kRequirementsAsked = 0x386E;
constexpr uint16_t kRequirements = 0x386F;
constexpr uint16_t kRenamePositions = 0x3878;
constexpr uint16_t kPositionsRenamed = 0x3879;
constexpr uint16_t kSetPosition = 0x3882;
constexpr uint16_t kPositionSet = 0x3883;
constexpr uint16_t kTitlesAsked = 0x3884;
constexpr uint16_t kTitles = 0x3885;
constexpr uint16_t kGuildChanged = 0xD060;

// The kind byte of kGuildChanged. With this one goes the id of the member concerned, or 0 after
// approveAll, which names nobody in particular.
constexpr uint8_t kMembersChanged = 0;
constexpr uint8_t kOwnRecordChanged = 2;
constexpr uint8_t kLowestPosition = 6;
// Counted in characters, while renamePositions compares bytes and so multiplies it by three.
constexpr size_t kLongestTitle = 4;
/// The positions that have titles, in the titles' order.
constexpr uint8_t kTitledPositions[] = {0, 1, 2, 3, 6};
/// Names of roles that are online and not in a guild.
const char* const kInvitable[] = {"Wanderer", "Traveller", "Pedlar"};

Role& role(Realm& realm) {
    return realm.state<Role>();
}

// Ranks run from the leader's, the smallest number, to 6, the lowest. A role without a guild holds
// a number above that, so one comparison is enough.
bool inGuild(const Role& player) {
    return player.guildPosition <= kLowestPosition;
}

/// The role's guild's members, the role itself first; none outside a guild.
std::vector<GuildMember> everyone(Realm& realm) {
    // The result is a copy made by membersOf, so changing an element changes no member. Use
    // findMember to get an entry that can be altered.
    const Guild* guild = realm.state<Guilds>().own(realm);
    return guild ? membersOf(realm, *guild) : std::vector<GuildMember>{};
}

/// One of the roster of the role's guild.
GuildMember* findMember(Realm& realm, uint32_t roleId) {
    Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return nullptr;
    // Realm roles are not on the roster, so their ids give null here. The pointer leads into the
    // roster itself and holds only until the roster gains or loses an entry.
    const auto found = std::ranges::find(guild->roster, roleId, &GuildMember::roleId);
    return found != guild->roster.end() ? &*found : nullptr;
}

// The handlers call this after their own reply, so the client has the answer to its request before
// it hears what changed.
void tellOfChange(Realm& realm, uint8_t kind, uint32_t value) {
    realm.send(Packet(kGuildChanged).u8(kind).u32(value));
}

void sendMembers(Realm& realm, Request& request) {
    const uint16_t page = std::max<uint16_t>(request.u16(), 1);
    // The size comes from one byte and is held between 1 and the page limit, so the divisions
    // below never divide by 0.
    const uint16_t size = std::clamp<uint16_t>(request.u8(), 1, Guilds::kPageSize);
    if (!inGuild(role(realm)))
        return realm.send(Packet::refusal(kMembers, "You belong to no guild."));
    // One list serves the page, the total and the online count, so the three agree within a reply.
    const std::vector<GuildMember> all = everyone(realm);
    const auto pages = uint16_t((all.size() + size - 1) / size);
    // A page past the end yields first equal to the total and a count of 0. With 12 members and a
    // size of 5, page 3 starts at 10 and shows 2, and page 4 shows none.
    const size_t first = std::min<size_t>(size_t(page - 1) * size, all.size());
    const size_t count = std::min<size_t>(size, all.size() - first);
    // Counts the whole guild, not just the page being sent.
    const auto online = std::ranges::count_if(all, &GuildMember::online);
    Packet reply(kMembers);
    reply.u16(pages).u16(page).u16(all.size()).u16(uint64_t(online)).u16(count);
    for (size_t index = first; index < first + count; ++index) {
        const GuildMember& member = all[index];
        reply.u32(member.roleId)
            .string(member.name)
            .u8(member.profession)
            .u8(member.level)
            .u8(member.position);
        reply.u16(0).u8(member.online ? 1 : 0).u32(member.contribution).u32(member.weeklyContribution);
        reply.u32(uint32_t(member.hoursOffline)).u8(member.vipLevel);
    }
    realm.send(reply);
}

/// The member whom a leader or deputy may act on, or null after a refusal.
GuildMember* subordinate(Realm& realm, Request& request, uint16_t replyType) {
    // Looked up before the rank is checked, but a caller gets the member only when both checks
    // below pass. On null the refusal has been sent already, so the caller must return without
    // answering again.
    GuildMember* member = findMember(realm, request.u32());
    const uint8_t own = role(realm).guildPosition;
    if (own > Guilds::kDeputy) {
        realm.send(Packet::refusal(replyType, "Your position may not do that."));
        return nullptr;
    }
    // A smaller number is a higher rank, so the member's must be strictly greater. A deputy at 1
    // may act on 2 to 6, but not on another deputy or the leader.
    if (!member || member->position <= own) {
        realm.send(Packet::refusal(replyType, "Only a member below you."));
        return nullptr;
    }
    return member;
}

void promote(Realm& realm, Request& request) {
    GuildMember* member = subordinate(realm, request, kPromoted);
    if (!member)
        return;
    // The new position must still be below one's own. A leader at 0 may raise a member from 2 to 1
    // but not from 1 to 0, and a deputy at 1 may raise from 3 to 2 at most.
    if (member->position - 1 <= role(realm).guildPosition)
        return realm.send(Packet::refusal(kPromoted, "No higher position is yours to give."));
    --member->position;
    realm.send(Packet(kPromoted));
    tellOfChange(realm, kMembersChanged, member->roleId);
}

void demote(Realm& realm, Request& request) {
    GuildMember* member = subordinate(realm, request, kDemoted);
    if (!member)
        return;
    // Stops at 6, since one step further would read as belonging to no guild.
    if (member->position >= kLowestPosition)
        return realm.send(Packet::refusal(kDemoted, "That member holds the lowest position already."));
    ++member->position;
    realm.send(Packet(kDemoted));
    tellOfChange(realm, kMembersChanged, member->roleId);
}

void expel(Realm& realm, Request& request) {
    GuildMember* member = subordinate(realm, request, kExpelled);
    if (!member)
        return;
    // Copied out because member points into the roster, and the erase below leaves that pointer
    // useless for the notice at the end.
    const uint32_t id = member->roleId;
    if (Guild* guild = realm.state<Guilds>().own(realm))
        std::erase_if(guild->roster, [id](const GuildMember& each) { return each.roleId == id; });
    realm.send(Packet(kExpelled));
    tellOfChange(realm, kMembersChanged, id);
}

void handOver(Realm& realm, Request& request) {
    GuildMember* member = findMember(realm, request.u32());
    Role& player = role(realm);
    if (player.guildPosition != Guilds::kLeader)
        return realm.send(Packet::refusal(kHandedOver, "Only the leader hands the guild over."));
    if (!member)
        return realm.send(Packet::refusal(kHandedOver, "That member is no more in the guild."));
    // The two halves of the exchange lie in different places: the new leader's position is on the
    // roster entry, the old leader's on the role's own record, where the rights have to be set
    // along with it.
    member->position = Guilds::kLeader;
    player.guildPosition = Guilds::kDeputy;
    player.guildRights = rightsOf(Guilds::kDeputy);
    realm.send(Packet(kHandedOver));
    tellOfChange(realm, kOwnRecordChanged, player.id);
}

void resign(Realm& realm, Request&) {
    Role& player = role(realm);
    if (player.guildPosition != Guilds::kDeputy)
        return realm.send(Packet::refusal(kResigned, "Only the deputy may resign."));
    player.guildPosition = kLowestPosition;
    // Rights are stored beside the position and not worked out when needed, so each change of a
    // realm role's position must set both.
    player.guildRights = rightsOf(kLowestPosition);
    realm.send(Packet(kResigned));
    tellOfChange(realm, kOwnRecordChanged, player.id);
}

// Applications and the requirements.

bool manages(Realm& realm) {
    // True for the leader and the deputy. A role without a guild has a larger number and fails,
    // yet callers that use the guild still test its pointer, because the guild may be gone from
    // the list.
    return role(realm).guildPosition <= Guilds::kDeputy;
}

void sendApplicants(Realm& realm, Request&) {
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild || !manages(realm))
        return realm.send(Packet::refusal(kApplicants, "Your position may not see applications."));
    Packet reply(kApplicants);
    reply.u16(guild->applicants.size());
    for (const GuildMember& applicant : guild->applicants)
        reply.u32(applicant.roleId)
            .string(applicant.name)
            .u8(applicant.profession)
            .u8(applicant.level)
            .u8(applicant.online ? 1 : 0);
    realm.send(reply);
}

/// Makes the applicant a member at the lowest position: a role of the realm by its own record, anyone else on
/// the roster. False, and nothing changes, when a role has joined another guild meanwhile.
bool admit(Realm& realm, Guild& guild, const GuildMember& applicant) {
    // Asked first, because only a realm role has a record to write to. Anyone else is added as a
    // copy of the application, with its position overwritten.
    if (!isRealmRole(realm, applicant.roleId)) {
        GuildMember member = applicant;
        member.position = kLowestPosition;
        guild.roster.push_back(member);
        return true;
    }
    Role& joining = realm.stateOf<Role>(applicant.roleId);
    // The application is a copy from when it was made, so the live record decides whether the role
    // is still free.
    if (inGuild(joining))
        return false;
    joining.guildId = guild.id;
    joining.guildName = guild.name;
    joining.guildPosition = kLowestPosition;
    joining.guildRights = rightsOf(kLowestPosition);
    // Removes the role's applications from every listed guild, this one included. The applicant
    // passed in must therefore not refer to an element of any guild's applicants, and both callers
    // see to that.
    withdrawApplications(realm, applicant.roleId);
    return true;
}

void approve(Realm& realm, Request& request) {
    const uint32_t id = request.u32();
    Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild || !manages(realm))
        return realm.send(Packet::refusal(kApproved, "Your position may not approve."));
    // The client's list may be older than the server's, so an id that is no longer waiting is an
    // ordinary case and gets its own refusal.
    const auto found = std::ranges::find(guild->applicants, id, &GuildMember::roleId);
    if (found == guild->applicants.end())
        return realm.send(Packet::refusal(kApproved, "That application is withdrawn."));
    if (isFull(realm, *guild))
        return realm.send(Packet::refusal(kApproved, "The guild is full."));
    // Copied before the erase, which ends the life of the element, and needed afterwards for admit
    // and for the name in the reply.
    const GuildMember applicant = *found;
    // Taken off before admit is tried, so an applicant who has joined another guild doesn't stay
    // in the list after the refusal.
    guild->applicants.erase(found);
    if (!admit(realm, *guild, applicant))
        return realm.send(Packet::refusal(kApproved, applicant.name + " has joined another guild."));
    realm.send(Packet(kApproved).string(applicant.name + " joins the guild."));
    tellOfChange(realm, kMembersChanged, id);
}

/// Admits the applicants in the order they asked, while the guild has room; the others wait on.
void approveAll(Realm& realm, Request&) {
    Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild || !manages(realm))
        return realm.send(Packet::refusal(kAllApproved, "Your position may not approve."));
    size_t count = 0;
    std::vector<GuildMember> waiting;
    // The list is moved out and left empty while the loop runs over the old one. admit erases from
    // the guild's applicants through withdrawApplications, which would upset a loop over that list
    // itself.
    for (const GuildMember& applicant : std::exchange(guild->applicants, {})) {
        // Asked again for each applicant, since every admission takes a place. With 2 places free
        // and 5 applicants, the first 2 are admitted and 3 go to waiting. One who has joined
        // another guild is in neither group and drops out.
        if (isFull(realm, *guild))
            waiting.push_back(applicant);
        else if (admit(realm, *guild, applicant))
            ++count;
    }
    // Put back only after the loop, in the order they came.
    guild->applicants = std::move(waiting);
    realm.send(Packet(kAllApproved).string(std::to_string(count) + " applications approved."));
    if (count > 0)
        tellOfChange(realm, kMembersChanged, 0);
}

void refuseAll(Realm& realm, Request&) {
    Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild || !manages(realm))
        return realm.send(Packet::refusal(kAllRefused, "Your position may not refuse."));
    // Empties the list and counts what was in it in one step.
    const size_t count = std::exchange(guild->applicants, {}).size();
    realm.send(Packet(kAllRefused).string(std::to_string(count) + " applications refused."));
}

void sendRequirements(Realm& realm, Request&) {
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild || !manages(realm))
        return realm.send(Packet::refusal(kRequirements, "Your position may not set the requirements."));
    realm.send(Packet(kRequirements)
                   .u8(guild->requiredLevel)
                   .u32(guild->requiredValue)
                   .u8(guild->byApplication ? 1 : 0));
}

/// A requirement that is switched off is 0; the list shows what is set here for every hero.
void changeRequirement(Realm& realm, Request& request) {
    const uint8_t setting = request.u8();
    const auto value = int32_t(request.u32());
    Guild* guild = realm.state<Guilds>().own(realm);
    // This request gets no answer in any case. A value with the top bit set turns negative in the
    // cast and is ignored, like a request from someone who may not manage.
    if (!guild || !manages(realm) || value < 0)
        return;
    switch (setting) {
    case 0:
        // Capped to fit the byte: 300 is stored as 255, where a plain cast would have made it 44.
        guild->requiredLevel = uint8_t(std::min<int32_t>(value, UINT8_MAX));
        return;
    case 1:
        guild->requiredValue = uint32_t(value);
        return;
    case 2:
        guild->byApplication = value != 0;
        return;
    default:
        return;
    }
}

// Invitations.

void invite(Realm& realm, Request& request) {
    const std::string name = request.string();
    if (!manages(realm))
        return realm.send(Packet::refusal(kInvited, "Your position may not invite."));
    if (name.empty())
        return realm.send(Packet::refusal(kInvited, "Type the name of the hero to invite."));
    // The array holds C strings, so the comparison goes through std::string to compare the text
    // and not the pointers.
    const bool known = std::ranges::any_of(kInvitable, [&](const char* each) { return name == each; });
    if (!known)
        return realm.send(Packet::refusal(kInvited, "No hero of that name is online."));
    realm.send(Packet(kInvited));
}

// Positions and their titles.

void sendTitles(Realm& realm, Request&) {
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return realm.send(Packet::refusal(kTitles, "You belong to no guild."));
    Packet reply(kTitles);
    // The number of titles goes first, as the strings follow without any end mark.
    reply.u32(guild->titles.size());
    for (const std::string& title : guild->titles)
        reply.string(title);
    realm.send(reply);
}

void renamePositions(Realm& realm, Request& request) {
    const uint32_t count = request.u32();
    std::vector<std::string> typed;
    // Reads five titles at most, whatever count the request claims, so a huge count can't keep the
    // loop going.
    for (uint32_t index = 0; index < count && index < std::size(kTitledPositions); ++index)
        typed.push_back(request.string());
    Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild || role(realm).guildPosition != Guilds::kLeader)
        return realm.send(Packet::refusal(kPositionsRenamed, "Only the leader renames the positions."));
    // Size is in bytes: 4 * 3 = 12 leaves room for four characters of three bytes each, as many
    // scripts need in UTF-8. All titles are checked before any is stored, so a refusal changes
    // nothing.
    if (std::ranges::any_of(typed, [](const std::string& title) { return title.size() > kLongestTitle * 3; }))
        return realm.send(Packet::refusal(kPositionsRenamed, "A title has at most four characters."));
    // An empty title keeps the one the position has.
    for (size_t index = 0; index < typed.size() && index < guild->titles.size(); ++index) {
        if (!typed[index].empty())
            guild->titles[index] = typed[index];
    }
    realm.send(Packet(kPositionsRenamed));
}

void setPosition(Realm& realm, Request& request) {
    GuildMember* member = findMember(realm, request.u32());
    // Read before any check, straight after the member's id, to keep to the order of the fields.
    const uint8_t position = request.u8();
    const uint8_t own = role(realm).guildPosition;
    if (own > Guilds::kDeputy)
        return realm.send(Packet::refusal(kPositionSet, "Your position may not do that."));
    // Both the old and the new position must lie below one's own, and the new one no lower than 6.
    // A deputy at 1 may move a member from 5 to 2, but not to 1.
    if (!member || member->position <= own || position <= own || position > kLowestPosition)
        return realm.send(Packet::refusal(kPositionSet, "That position is not yours to give."));
    member->position = position;
    realm.send(Packet(kPositionSet));
    tellOfChange(realm, kMembersChanged, member->roleId);
}

// Ties each request type to its handler. A new handler needs its line here to be reached through
// this module.
const Module kGuildMembers([](Routes& routes) {
    routes.on(kMembersAsked, sendMembers);
    routes.on(kPromote, promote);
    routes.on(kDemote, demote);
    routes.on(kExpel, expel);
    routes.on(kHandOver, handOver);
    routes.on(kResign, resign);
    routes.on(kApplicantsAsked, sendApplicants);
    routes.on(kApprove, approve);
    routes.on(kApproveAll, approveAll);
    routes.on(kRefuseAll, refuseAll);
    routes.on(kRequirementsAsked, sendRequirements);
    routes.on(kChangeRequirement, changeRequirement);
    routes.on(kInvite, invite);
    routes.on(kTitlesAsked, sendTitles);
    routes.on(kRenamePositions, renamePositions);
    routes.on(kSetPosition, setPosition);
});

} // namespace
} // namespace sample
