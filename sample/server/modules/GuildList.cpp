// The list of guilds, a look at one, and joining one: at once, or by an application that the guild's leader
// approves.

#include "sample/server/modules/Guilds.h"

#include "sample/server/modules/Role.h"

#include <algorithm>

namespace sample {
namespace {

// Answers a role that browses the guilds, looks at one or asks to join one. Each handler reads its
// fields from the request in their fixed order, finds the guild in the realm's shared Guilds state
// and sends one reply or a refusal. Joining then takes one of two paths: a guild that works by
// application stores a copy of the role in its applicants, and any other guild lets enterGuild
// rewrite the role's own record.
constexpr uint16_t kListAsked = 0x3802;
constexpr uint16_t kList = 0x3803;
constexpr uint16_t kJoin = 0x3806;
constexpr uint16_t kJoined = 0x3807;
constexpr uint16_t kLookAsked = 0x3826;
constexpr uint16_t kLook = 0x3827;

// Positions count down in rank from the leader, so join takes any position up to this one as
// belonging to a guild.
constexpr uint8_t kNewcomerPosition = 6;
constexpr uint8_t kChangeJoined = 0;

void sendPage(Realm& realm, Request& request) {
    request.id();
    const uint16_t page = std::max<uint16_t>(request.u16(), 1);
    const uint16_t size = std::clamp<uint16_t>(request.u8(), 1, Guilds::kPageSize);
    const auto& listed = realm.state<Guilds>().listed;
    // Rounds up, and an empty list still counts as one page: 11 guilds at a size of 5 give (11 +
    // 4) / 5 = 3 pages.
    const auto pages = uint16_t(std::max<size_t>((listed.size() + size - 1) / size, 1));
    // A page past the end starts at the list's size, which makes count 0 and sends a reply without
    // rows. The page is at least 1 here, so page - 1 can't wrap.
    const size_t first = std::min<size_t>(size_t(page - 1) * size, listed.size());
    const size_t count = std::min<size_t>(size, listed.size() - first);
    // A guild's second requirement is measured against the role's renown.
    Packet reply(kList);
    reply.u32(realm.state<Role>().renown).u16(pages).u16(page).u8(count);
    for (size_t index = first; index < first + count; ++index) {
        const Guild& guild = listed[index];
        reply.id(guild.id).string(guild.tag).string(guild.name).u8(guild.level);
        reply.u16(memberCount(realm, guild))
            .u16(guild.limit)
            .u8(guild.requiredLevel)
            .u32(guild.requiredValue);
        reply.u8(joinStateFor(realm, guild));
    }
    realm.send(reply);
}

void sendLook(Realm& realm, Request& request) {
    request.id();
    const Guild* guild = realm.state<Guilds>().find(request.id());
    if (!guild)
        return realm.send(Packet::refusal(kLook, "That guild is no more."));
    realm.send(Packet(kLook)
                   .string(guild->name)
                   .string(guild->tag)
                   .u8(guild->level)
                   .u16(memberCount(realm, *guild))
                   .u16(guild->limit)
                   .string(guild->publicText));
}

/// The role as its application shows it to the guild's leader.
GuildMember asApplicant(const Role& player) {
    // Position stays unset, since admit gives it when the application is approved.
    return GuildMember{.roleId = player.id,
                       .name = player.name,
                       .profession = player.profession,
                       .level = player.level,
                       .vipLevel = player.vipLevel};
}

void join(Realm& realm, Request& request) {
    request.id();
    Guild* guild = realm.state<Guilds>().find(request.id());
    const Role& player = realm.state<Role>();
    if (!guild)
        return realm.send(Packet::refusal(kJoined, "That guild is no more."));
    if (player.guildPosition <= kNewcomerPosition)
        return realm.send(Packet::refusal(kJoined, "You already belong to a guild."));
    if (guild->hasApplied(player.id))
        return realm.send(Packet::refusal(kJoined, "You have applied to that guild already."));
    // This stands before the choice between the two ways in, so a full guild takes no applications
    // either.
    if (isFull(realm, *guild))
        return realm.send(Packet::refusal(kJoined, "That guild is full."));
    if (player.level < guild->requiredLevel)
        return realm.send(Packet::refusal(kJoined, "Your level is too low for that guild."));
    if (player.renown < guild->requiredValue)
        return realm.send(Packet::refusal(kJoined, "Your renown is too low for that guild."));
    if (guild->byApplication) {
        guild->applicants.push_back(asApplicant(player));
        return realm.send(Packet(kJoined));
    }
    // The answer goes out before enterGuild, which sends the membership change as a packet of its
    // own.
    realm.send(Packet(kJoined));
    enterGuild(realm, *guild, kNewcomerPosition, kChangeJoined);
}

const Module kGuildList([](Routes& routes) {
    routes.on(kListAsked, sendPage);
    routes.on(kLookAsked, sendLook);
    routes.on(kJoin, join);
});

} // namespace
} // namespace sample
