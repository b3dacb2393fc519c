// The guild's own record, its information, founding, the declaration and the announcement, contributions,
// leaving and disbanding, and the answers to invitations.

#include "sample/server/modules/Guilds.h"
#include "sample/server/Counted.h"

#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/GuildDungeon.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>

namespace sample {
namespace {

// Keeps the guilds themselves: it fills the list with sample guilds when Guilds is constructed,
// and serves founding, declaring, contributing, leaving, disbanding and invitations. A role's
// membership is a copy of the guild's id and name with a position and rights on its Role record,
// and the guild is found again by that id through Guilds::own. The functions after the unnamed
// namespace are shared with the other guild modules. Of these, enterGuild and leaveGuild change
// the role's record first and then send the membership change, which is read from that record.
constexpr uint16_t kCreate = 0x3800;
constexpr uint16_t kCreated = 0x3801;
constexpr uint16_t kDisband = 0x3808;
constexpr uint16_t kDisbanded = 0x3809;
constexpr uint16_t kQuit = 0x380C;
constexpr uint16_t kQuitted = 0x380D;
constexpr uint16_t kAnnounce = 0x3814;
constexpr uint16_t kAnnounced = 0x3815;
constexpr uint16_t kInfoAsked = 0x3824;
constexpr uint16_t kInfo = 0x3825;
constexpr uint16_t kLimitsAsked = 0x382A;
constexpr uint16_t kLimits = 0x382B;
constexpr uint16_t kContribute = 0x3846;
constexpr uint16_t kContributed = 0x3847;
constexpr uint16_t kInvitationAnswer = 0x384C;
constexpr uint16_t kInvitationAnswered = 0x384D;
constexpr uint16_t kMembershipChanged = 0x38F6;
constexpr uint16_t kChangeDeclaration = 0x38F8;
constexpr uint16_t kDeclarationChanged = 0x38F9;
constexpr uint16_t kDeclarationAsked = 0x38FA;
constexpr uint16_t kDeclaration = 0x38FB;
constexpr uint16_t kOwnAsked = 0x38FC;
constexpr uint16_t kOwn = 0x38FD;
constexpr uint16_t kMayFoundAsked = 0x38FE;
constexpr uint16_t kMayFound = 0x38FF;

constexpr uint8_t kGuildKind = 7;
constexpr uint8_t kNoGuild = 255;
constexpr uint8_t kRefusedInBox = 1;
constexpr uint8_t kLowestFoundingLevel = 10;
// Compared with std::string::size, so this counts bytes and not letters.
constexpr size_t kLongestName = 11;
constexpr size_t kLongestDeclaration = 200;
// As many as guildName has different names for: 10 syllables times 12 endings. With more, names
// would repeat, and findByName would reach only the first of each.
constexpr uint32_t kGuildCount = 120;
constexpr uint32_t kFirstNumber = 1;
constexpr uint32_t kOwnNumber = 500;
constexpr uint8_t kFirstGuildLevel = 5;
constexpr uint32_t kFirstGuildMembers = 60;
constexpr uint32_t kFirstGuildStranger = 9000;
constexpr uint32_t kFirstStranger = 20000;
// Spaces the role ids of the generated rosters: guild 0 starts at 20000, guild 1 at 20200. It must
// stay above the largest roster, which is 110 at level 9, or two guilds would share ids.
constexpr uint32_t kStrangersPerGuild = 200;
constexpr uint8_t kAccepted = 0;
constexpr uint8_t kLeftTheGuild = 1;
constexpr uint8_t kGuildGone = 3;
constexpr uint8_t kJoined = 0;
// How the list shows a guild to a hero.
constexpr uint8_t kStateAtOnce = 0;
// The three states are told apart by joinStateFor, where having applied outweighs the other two.
constexpr uint8_t kStateByApplication = 1;
constexpr uint8_t kStateApplied = 2;

/// The materials given to the guild, in the contribution panel's order: iron ore and sunleaf.
constexpr std::array<uint32_t, 2> kGivenMaterials{401, 402};
/// The contribution that a piece of material is worth, and the gold that one point of it costs.
constexpr uint32_t kContributionPerPiece = 2;
constexpr uint32_t kGoldPerContribution = 100;
// The guild's figures, as its information page shows them.
constexpr size_t kFunds = 0;
// An index into the guild's figures, which giveSampleAffairs fills with four numbers and sendInfo
// sends in the same order.
constexpr size_t kProsperity = 1;
constexpr size_t kRenown = 2;

// The change of rights of each position, from the leader's down.
constexpr uint8_t kRights[] = {0xFF, 0x7F, 0x0F, 0x07, 0x03, 0x01, 0x00};

const char* const kSyllables[] = {"Oak", "Ash", "Elm", "Fen", "Tor", "Ivy", "Yew", "Bay", "Rye", "Wren"};
const char* const kEndings[] = {"men",  "guard", "ward", "fold", "ring",  "hall",
                                "mark", "gate",  "moot", "holt", "crest", "field"};
// None of them is a sample player's, whose record would read otherwise.
const char* const kFirstNames[] = {"Aldo", "Brin", "Cora",  "Dain",  "Edda", "Fara", "Gale",
                                   "Holt", "Ines", "Jessa", "Kip",   "Lise", "Mako", "Nell",
                                   "Odo",  "Pia",  "Quinn", "Rowan", "Sela", "Tove"};

/// Who the sample guilds' logs name: the deputy, a member of the position that gives, and one who has left,
/// whose name no member bears.
constexpr uint8_t kDeputy = 1;
constexpr uint8_t kGiverPosition = 3;
constexpr char kFormerMember[] = "Oswin";

/// The warrior, the spearman, the archer and the mage.
constexpr uint8_t kProfessions[] = {1, 11, 21, 31};

/// A member who is no role of the realm; `number` is its place in its guild, the first the deputy.
GuildMember stranger(uint32_t roleId, uint32_t number) {
    // Everything follows from the number by remainders, so the same number gives the same member
    // on each start, apart from the id.
    GuildMember member{.roleId = roleId};
    // The first 20 have bare names and later rounds add a digit: 0 is Aldo, 20 is Aldo1, 41 is
    // Brin2. Names are thus unique within one guild but come back in others.
    member.name = std::string(kFirstNames[number % std::size(kFirstNames)]) +
                  (number < std::size(kFirstNames) ? "" : std::to_string(number / std::size(kFirstNames)));
    member.profession = kProfessions[number % std::size(kProfessions)];
    // Levels run from 10 to 49. Number 5 gets 10 + 35 = 45.
    member.level = uint8_t(10 + (number * 7) % 40);
    // Number 0 alone is the deputy. The others spread over 2 to 6: number 1 gets 3, number 4 gets
    // 6 and number 5 gets 2. No stranger is made a leader.
    member.position = number == 0 ? 1 : uint8_t(2 + number % 5);
    member.online = number % 3 != 2;
    // The remainder is taken before 1 is added, so anyone offline has been away for 1 to 200
    // hours: number 2 is offline with 1 + 10 = 11.
    member.hoursOffline = member.online ? 0 : int32_t(1 + number * 5 % 200);
    member.contribution = 100 + number * 37 % 900;
    member.weeklyContribution = number * 11 % 120;
    member.vipLevel = uint8_t(number % 6);
    return member;
}

uint32_t contributionFor(const std::array<uint32_t, 3>& amounts) {
    // Materials count double and gold is divided in whole steps: 3 ore, 5 sunleaf and 150 gold
    // earn 8 * 2 + 1 = 17. The 50 gold beyond the full hundred earn nothing, though the guild's
    // funds still get them.
    return (amounts[0] + amounts[1]) * kContributionPerPiece + amounts[2] / kGoldPerContribution;
}

std::string guildName(uint32_t index) {
    // The syllable changes with each index and the ending after each ten: 0 is Oakmen, 1 is
    // Ashmen, 10 is Oakguard and 119 is Wrenfield.
    return std::string(kSyllables[index % std::size(kSyllables)]) +
           kEndings[(index / std::size(kSyllables)) % std::size(kEndings)];
}

Role& role(Realm& realm) {
    return realm.state<Role>();
}

bool inGuild(const Role& player) {
    // 6 is the lowest position there is. leaveGuild sets kNoPosition, which has to stay above it
    // for this test to work.
    return player.guildPosition <= 6;
}

// The role's own record and its guild's information.

void sendOwn(Realm& realm, Request&) {
    const Role& player = role(realm);
    Packet own(kOwn);
    // Outside a guild the packet ends after the empty id, so its reader must look at the id before
    // expecting more fields.
    if (!inGuild(player))
        return realm.send(own.id(Id{}));
    own.id(player.guildId).string(player.guildName).u8(player.guildPosition).u16(player.guildRights);
    const Guild* guild = realm.state<Guilds>().own(realm);
    // The leader's packet has one byte more than anyone else's. sendMembershipChange follows the
    // same rule, and the two should be changed together.
    if (player.guildPosition == Guilds::kLeader)
        own.u8(guild ? guild->rewardPublishCount : 0);
    realm.send(own);
}

void sendInfo(Realm& realm, Request&) {
    const Guild* guild = realm.state<Guilds>().own(realm);
    // Also reached when the role has a guild id that is no longer in the list, since own then
    // finds nothing.
    if (!guild)
        return realm.send(Packet(kInfo, kNoGuild).string("You belong to no guild. Look for one to join?"));
    const Role& player = role(realm);
    Packet info(kInfo);
    info.id(guild->id).string(guild->name).u8(guild->level).u8(player.guildPosition);
    info.u16(memberCount(realm, *guild)).u16(guild->limit).string(guild->announcement);
    for (uint32_t figure : guild->figures)
        info.u32(figure);
    realm.send(info);
}

// Founding.

void answerMayFound(Realm& realm, Request&) {
    const Role& player = role(realm);
    // The same test as in found, which checks again because the role may have joined a guild
    // between the two requests.
    if (inGuild(player))
        return realm.send(Packet::refusal(kMayFound, "You already belong to a guild."));
    if (player.level < kLowestFoundingLevel)
        return realm.send(Packet::refusal(kMayFound, "Only a hero of level 10 or more may found a guild."));
    realm.send(Packet(kMayFound).u32(realm.state<Guilds>().foundingCost));
}

void found(Realm& realm, Request& request) {
    request.id();
    const std::string name = request.string();
    Guilds& guilds = realm.state<Guilds>();
    Role& player = role(realm);
    if (inGuild(player))
        return realm.send(Packet::refusal(kCreated, "You already belong to a guild."));
    if (name.empty() || name.size() > kLongestName)
        return realm.send(Packet::refusal(kCreated, "Give the guild a name."));
    // Names are compared exactly, so a different capital letter makes a different name.
    if (guilds.findByName(name))
        return realm.send(Packet::refusal(kCreated, "A guild of that name exists already."));
    // The payment comes last of the checks, so every earlier refusal costs nothing. When the purse
    // can't pay, no guild has been made yet. The cast to a signed type comes before the minus, as
    // negating an unsigned cost would wrap.
    if (!changePurse(realm, kGoldPurse, -int64_t(guilds.foundingCost)))
        return realm.send(Packet::refusal(kCreated, "You have not enough money to found a guild."));
    const Guild& founded = guilds.found(makeId(kGuildKind, kOwnNumber), name);
    player.guildId = founded.id;
    // The role keeps its own copy of the name, which sendOwn and sendMembershipChange send without
    // looking up the guild.
    player.guildName = founded.name;
    player.guildPosition = Guilds::kLeader;
    player.guildRights = rightsOf(Guilds::kLeader);
    realm.send(Packet(kCreated)
                   .id(founded.id)
                   .string(founded.name)
                   .u8(Guilds::kLeader)
                   .u16(player.guildRights)
                   .u8(founded.rewardPublishCount));
}

// The declaration and the announcement.

void sendDeclaration(Realm& realm, Request&) {
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return realm.send(Packet(kDeclaration, 1).string(""));
    realm.send(Packet(kDeclaration).string(guild->declaration).u8(guild->declarationEditable ? 1 : 0));
}

void changeDeclaration(Realm& realm, Request& request) {
    request.id();
    std::string text = request.string();
    Guild* guild = realm.state<Guilds>().own(realm);
    // Larger numbers are lower ranks, so this refuses everyone below the deputy.
    if (!guild || role(realm).guildPosition > Guilds::kDeputy)
        return realm.send(
            Packet(kDeclarationChanged, 1).string("Only the leader and the deputy may declare."));
    if (text.size() > kLongestDeclaration)
        return realm.send(Packet(kDeclarationChanged, 1).string("The declaration is too long."));
    // The guild signs what it declares.
    if (!text.empty() && text.back() != '.' && text.back() != '!')
        text += '.';
    // The reply carries the stored text, because it may have gained a full stop that the client
    // hasn't seen.
    guild->declaration = text;
    realm.send(Packet(kDeclarationChanged).string(guild->declaration));
}

void changeAnnouncement(Realm& realm, Request& request) {
    const std::string text = request.string();
    Guild* guild = realm.state<Guilds>().own(realm);
    // Tests one bit of the rights and not the position. By kRights, positions 0 to 3 have that bit
    // (0xFF, 0x7F, 0x0F, 0x07), while 4 to 6 (0x03, 0x01, 0x00) don't.
    if (!guild || !(role(realm).guildRights & 4))
        return realm.send(Packet::refusal(kAnnounced, "Your position may not change the announcement."));
    if (text.size() > kLongestDeclaration)
        return realm.send(Packet::refusal(kAnnounced, "The announcement is too long."));
    guild->announcement = text;
    realm.send(Packet(kAnnounced).string(guild->announcement));
}

// Contributions.

/// What the role may give of each kind now: what is left of today's limit, and no more than it holds.
std::array<uint32_t, 3> givable(Realm& realm) {
    // Each kind has its own remainder for the day, in the order ore, sunleaf, gold. With 20 ore
    // left for today and 12 in the bag, the answer is 12.
    const auto& left = ofToday<GuildGifts>(realm).leftToday;
    return {std::min(left[0], bagCountOf(realm, kGivenMaterials[0])),
            std::min(left[1], bagCountOf(realm, kGivenMaterials[1])), std::min(left[2], role(realm).money)};
}

void sendLimits(Realm& realm, Request&) {
    if (!inGuild(role(realm)))
        return realm.send(Packet::refusal(kLimits, "You belong to no guild."));
    const auto limits = givable(realm);
    realm.send(Packet(kLimits).u32(limits[0]).u32(limits[1]).u32(limits[2]));
}

/// "Iron Ore x3, 5 Sunleaves and 100 gold": what was given of each kind, in the log's words.
std::string giftWords(const std::array<uint32_t, 3>& amounts) {
    std::vector<std::string> parts;
    for (size_t kind = 0; kind < kGivenMaterials.size(); ++kind) {
        // Kinds that weren't given are skipped here, so the joining below has no gaps to deal
        // with.
        if (amounts[kind] == 0)
            continue;
        const ItemTemplate* material = itemTemplate(kGivenMaterials[kind]);
        // An item without a template still gets a word, so the log line stays readable.
        parts.push_back(counted(amounts[kind], material ? material->name : "materials"));
    }
    if (amounts[2] > 0)
        parts.push_back(std::to_string(amounts[2]) + " gold");
    std::string words;
    // The first part has nothing before it, the last has " and ", and those between have a comma.
    // Two parts are joined by " and " alone, and a single part stands by itself.
    for (size_t i = 0; i < parts.size(); ++i)
        words += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return words;
}

/// The materials leave the bag and the gold the purse; the guild gains the gold as funds and the giver as
/// much contribution as the gift is worth, which the guild's prosperity grows by too.
void contribute(Realm& realm, Request& request) {
    // Braces evaluate their elements from left to right, so the three numbers are read in the
    // order they were sent. Arguments in ordinary parentheses would give no such promise.
    const std::array<uint32_t, 3> amounts{request.u32(), request.u32(), request.u32()};
    Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return realm.send(Packet::refusal(kContributed, "You belong to no guild."));
    const auto& left = ofToday<GuildGifts>(realm).leftToday;
    // All checks for all kinds come before anything is taken, so a refusal leaves bag, purse and
    // daily limits as they were.
    for (size_t kind = 0; kind < amounts.size(); ++kind) {
        if (amounts[kind] > left[kind])
            return realm.send(Packet::refusal(kContributed, "That is more than you may give today."));
    }
    for (size_t kind = 0; kind < kGivenMaterials.size(); ++kind) {
        if (bagCountOf(realm, kGivenMaterials[kind]) < amounts[kind])
            return realm.send(Packet::refusal(kContributed, "You have not that much to give."));
    }
    if (amounts[2] > role(realm).money)
        return realm.send(Packet::refusal(kContributed, "You have not that much money."));
    // Comes after the limits, so the sum adds only amounts that today's remainders allow.
    if (amounts[0] + amounts[1] + amounts[2] == 0)
        return realm.send(Packet::refusal(kContributed, "Choose what to give first."));
    for (size_t kind = 0; kind < kGivenMaterials.size(); ++kind)
        useUpFromBag(realm, kGivenMaterials[kind], amounts[kind]);
    changePurse(realm, kGoldPurse, -int64_t(amounts[2]));
    // Fetched again without const, since this time the remainders are lowered. The checks above
    // made sure that none goes below 0.
    auto& leftToday = ofToday<GuildGifts>(realm).leftToday;
    for (size_t kind = 0; kind < amounts.size(); ++kind)
        leftToday[kind] -= amounts[kind];
    const uint32_t earned = contributionFor(amounts);
    // The funds gain the gold alone, while prosperity and the giver's tally gain the whole worth
    // of the gift. A gift of 10 ore adds nothing to the funds and 20 to the other two.
    guild->figures[kFunds] += amounts[2];
    guild->figures[kProsperity] += earned;
    changeTally(realm, Tally::Contribution, earned);
    // The name is taken from the role's record, as it reads now. The entry keeps it as text and
    // won't follow a later change.
    guild->log.push_back({"Today", role(realm).name + " gave " + giftWords(amounts) + " to the guild."});
    realm.send(Packet(kContributed));
}

// Leaving.

void quit(Realm& realm, Request&) {
    const Role& player = role(realm);
    if (!inGuild(player))
        return realm.send(Packet::refusal(kQuitted, "You belong to no guild."));
    // A leader has to use the hand-over first, which makes them a deputy, and may then leave. The
    // other way out is to disband.
    if (player.guildPosition == Guilds::kLeader)
        return realm.send(Packet::refusal(kQuitted, "A leader hands the guild over before leaving it."));
    realm.send(Packet(kQuitted));
    leaveGuild(realm, kLeftTheGuild);
}

void disband(Realm& realm, Request& request) {
    request.id();
    // The id the client means must match the leader's own guild, so a request made for an earlier
    // guild can't end the present one.
    const Id guild = request.id();
    const Role& player = role(realm);
    if (player.guildPosition != Guilds::kLeader || guild != player.guildId)
        return realm.send(Packet::refusal(kDisbanded, "Only the leader may disband the guild."));
    Guilds& guilds = realm.state<Guilds>();
    // Removed before leaveGuild is called, which then finds no guild and writes no log entry. The
    // id is a copy, so it still serves for the dungeon records below.
    std::erase_if(guilds.listed, [&](const Guild& listed) { return listed.id == guild; });
    realm.state<GuildDungeonRecords>().byGuild.erase(guild);
    realm.send(Packet(kDisbanded));
    leaveGuild(realm, kGuildGone);
}

void answerInvitation(Realm& realm, Request& request) {
    const Id guildId = request.id();
    // Read and dropped, as the answer itself is the field after it.
    request.u32();
    const bool accepted = request.u32() == kAccepted;
    // Declining needs no look at the guild, so it's answered even when that guild is gone.
    if (!accepted)
        return realm.send(Packet(kInvitationAnswered));
    Guild* guild = realm.state<Guilds>().find(guildId);
    if (!guild)
        return realm.send(Packet::refusal(kInvitationAnswered, "That guild is no more."));
    if (inGuild(role(realm)))
        return realm.send(Packet::refusal(kInvitationAnswered, "You already belong to a guild."));
    if (isFull(realm, *guild))
        return realm.send(Packet::refusal(kInvitationAnswered, "That guild is full."));
    // As in joining from the list, the answer comes first and the membership change follows from
    // enterGuild.
    realm.send(Packet(kInvitationAnswered));
    enterGuild(realm, *guild, 6, kJoined);
}

/// What each of the sample's guilds has done so far: its announcement and declaration, its figures, its
/// research and buildings and its log.
void giveSampleAffairs(Guild& guild) {
    // Overwrites whatever the guild had in these fields. The roster must be filled beforehand,
    // because the log picks its names from it.
    guild.announcement = "Hunt on Sunday at the east gate. Bring potions.";
    guild.declaration = "We guard the roads between the towns.";
    guild.figures = {5000, 1200, 340, 75};
    guild.research = {
        {.id = 1,
         .icon = 1,
         .title = "Iron Will",
         .level = 2,
         .description = "Members gain 2% more health.",
         .needs = {3, 800, 2000}},
        {.id = 2,
         .icon = 2,
         .title = "Keen Edge",
         .level = 1,
         .description = "Members hit 1% harder.",
         .needs = {2, 500, 300}},
        {.id = 3,
         .icon = 3,
         .title = "Swift Feet",
         .level = GuildWork::kTopLevel,
         .description = "Members run faster."},
    };
    // The level of the Great Hall is also told in the log below, on day 4, so the two should be
    // changed together.
    guild.buildings = {
        {.id = 21,
         .icon = 4,
         .title = "Great Hall",
         .level = 3,
         .description = "Room for 10 more members.",
         .needs = {3, 1000, 500}},
        {.id = 22,
         .icon = 5,
         .title = "Mission Board",
         .level = 1,
         .description = "One more mission reward to publish.",
         .needs = {2, 600, 300}},
        {.id = 23,
         .icon = 6,
         .title = "Treasury",
         .level = 2,
         .description = "Keeps the guild's money.",
         .needs = {4, 3000, 800}},
    };
    // The log names the guild's own deputy and a member who gave, from its roster, and one who left and so
    // is on it no more. Its right texts are rich text, and so hold no stray angle brackets.
    const auto named = [&](uint8_t position, const char* otherwise) {
        // Takes the first in the roster with that position, which for a generated roster is number
        // 0 for the deputy and number 1 for position 3. The fallback words serve an empty roster,
        // as in Guilds::found.
        const auto found = std::ranges::find(guild.roster, position, &GuildMember::position);
        return found != guild.roster.end() ? found->name : std::string(otherwise);
    };
    guild.log = {
        {"Day 1, 08:00", "The guild was founded."},
        {"Day 2, 12:30", named(kDeputy, "A member") + " became a deputy."},
        {"Day 3, 18:45", named(kGiverPosition, "A member") + " gave 500 gold to the guild."},
        {"Day 4, 09:10", "The Great Hall reached level 3."},
        {"Day 5, 21:00", std::string(kFormerMember) + " left the guild."},
    };
}

/// The work as a guild begins it: at that level.
std::vector<GuildWork> begun(std::vector<GuildWork> works, uint8_t level) {
    // The list was passed by value, so this alters the function's own copy, which the caller fills
    // by a move.
    for (GuildWork& work : works)
        work.level = level;
    return works;
}

// Ties each request type to its handler. The functions below the unnamed namespace are called
// directly and need no route.
const Module kGuilds([](Routes& routes) {
    routes.on(kOwnAsked, sendOwn);
    routes.on(kInfoAsked, sendInfo);
    routes.on(kMayFoundAsked, answerMayFound);
    routes.on(kCreate, found);
    routes.on(kDeclarationAsked, sendDeclaration);
    routes.on(kChangeDeclaration, changeDeclaration);
    routes.on(kAnnounce, changeAnnouncement);
    routes.on(kLimitsAsked, sendLimits);
    routes.on(kContribute, contribute);
    routes.on(kQuit, quit);
    routes.on(kDisband, disband);
    routes.on(kInvitationAnswer, answerInvitation);
});

} // namespace

Guilds::Guilds() {
    // Three passes build the list: all guilds by formula, then the sample players' guilds laid
    // over those from index 1, then the first guild by hand. The later passes overwrite what the
    // earlier ones set, so their order matters.
    for (uint32_t index = 0; index < kGuildCount; ++index) {
        Guild guild{.id = makeId(kGuildKind, kFirstNumber + index), .name = guildName(index)};
        guild.tag = guild.name.substr(0, 3);
        guild.level = uint8_t(1 + index % 9);
        // Levels 1 to 9 give limits from 30 to 110.
        guild.limit = uint16_t(20 + 10 * guild.level);
        // Every seventh is full, every third takes applications.
        const uint16_t size = index % 7 == 3 ? guild.limit : uint16_t(3 + (index * 13) % (guild.limit - 3));
        for (uint32_t number = 0; number < size; ++number)
            guild.roster.push_back(stranger(kFirstStranger + index * kStrangersPerGuild + number, number));
        guild.byApplication = index % 3 == 1;
        // Every fourth guild asks for level 20 and the others for 5 to 9, so that the list holds
        // both easy and hard ones.
        guild.requiredLevel = uint8_t(index % 4 == 2 ? 20 : 5 + index % 5);
        // Every fifth guild asks for a renown of 5000, the others for 0 to 300 in steps of 100.
        guild.requiredValue = index % 5 == 4 ? 5000 : 100 * (index % 5);
        guild.publicText = "We hunt together and share the spoils. " + guild.name + " welcomes you.";
        // Stands after the roster loop because the log reads the roster.
        giveSampleAffairs(guild);
        listed.push_back(guild);
    }
    // After the first come the guilds that the sample's players lead, each with its leader at its head and
    // the renown that the boards rank it by.
    for (size_t index = 0; index < sampleGuilds().size() && index + 1 < listed.size(); ++index) {
        const SampleGuild& named = sampleGuilds()[index];
        Guild& guild = listed[index + 1];
        guild.name = named.name;
        guild.tag = named.name.substr(0, 3);
        // Written again because the text made in the first pass holds the generated name.
        guild.publicText = "We hunt together and share the spoils. " + guild.name + " welcomes you.";
        guild.figures[kRenown] = named.renown;
        const SamplePlayer& leader = thePlayer(named.leader);
        // Put at the front, so the leader comes first among the roster's members wherever they are
        // listed.
        guild.roster.insert(guild.roster.begin(), GuildMember{.roleId = leader.roleId,
                                                              .name = leader.name,
                                                              .profession = leader.profession,
                                                              .level = leader.level,
                                                              .position = Guilds::kLeader,
                                                              .contribution = 2000,
                                                              .vipLevel = leader.vipLevel});
        // The extra leader may take a full guild one over its limit. The last stranger goes then,
        // and the leader and the deputy at the front stay.
        if (guild.roster.size() > guild.limit)
            guild.roster.pop_back();
    }
    // The first guild, which the sample's roles are put into, is a large one: sixty members and room for
    // more. It takes a hero of any level at once, so that a new one finds a guild, and five others have
    // asked to join it.
    Guild& first = listed.front();
    first.level = kFirstGuildLevel;
    // 20 + 10 * 5 = 70 places for the 60 members, which leaves 10 for roles and applicants.
    first.limit = uint16_t(20 + 10 * first.level);
    first.requiredLevel = 1;
    // Replaces the generated roster. The log written earlier still fits, as a stranger's name
    // depends on the number alone, and numbers 0 and 1 are there again under new ids.
    first.roster.clear();
    for (uint32_t index = 0; index < kFirstGuildMembers; ++index)
        first.roster.push_back(stranger(kFirstGuildStranger + index, index));
    for (uint32_t index = 0; index < 5; ++index) {
        // Ids 9800 to 9804 lie between this guild's strangers, 9000 to 9059, and the other
        // guilds', from 20000 on. The names run from SeekerA to SeekerE.
        GuildMember applicant{.roleId = 9800 + index, .name = std::string("Seeker") + char('A' + index)};
        applicant.profession = kProfessions[index % std::size(kProfessions)];
        applicant.level = uint8_t(11 + index * 3);
        applicant.online = index % 2 == 0;
        first.applicants.push_back(applicant);
    }
    study = {
        {.id = 11,
         .icon = 1,
         .title = "Iron Will",
         .highlight = "Lv 1",
         .description = "Your health grows by 2%.",
         .state = 2,
         .requirement = {50}},
        {.id = 12,
         .icon = 2,
         .title = "Keen Edge",
         .highlight = "Lv 0",
         .description = "You hit 1% harder.",
         .state = 2,
         .requirement = {900}},
    };
}

bool Guild::hasApplied(uint32_t roleId) const {
    return std::ranges::find(applicants, roleId, &GuildMember::roleId) != applicants.end();
}

std::string firstListedGuildName() {
    return guildName(0);
}

// Null is an everyday result, for instance after a guild was disbanded, and callers must test for
// it. The pointer leads into the list, so it shouldn't be kept across founding or disbanding.
Guild* Guilds::find(const Id& id) {
    const auto found = std::ranges::find(listed, id, &Guild::id);
    return found != listed.end() ? &*found : nullptr;
}

Guild* Guilds::findByName(const std::string& name) {
    const auto found = std::ranges::find(listed, name, &Guild::name);
    return found != listed.end() ? &*found : nullptr;
}

// Expects the name to have been checked and paid for by the caller. The tag is the first three
// bytes, and substr copes with a shorter name.
Guild& Guilds::found(const Id& id, const std::string& name) {
    Guild founded{.id = id, .name = name, .tag = name.substr(0, 3)};
    founded.publicText = "A young guild that welcomes every hero.";
    founded.limit = 80;
    Guild sample;
    // An unlisted guild is filled only to borrow its research and buildings. Its log, figures and
    // texts are thrown away with it, so the new guild doesn't start with a past.
    giveSampleAffairs(sample);
    founded.research = begun(std::move(sample.research), 0);
    founded.buildings = begun(std::move(sample.buildings), 1);
    // Placed at the front, so its founder sees it on the first page. The reference returned is to
    // the element in the list, not to the local one, which has been moved from.
    return *listed.insert(listed.begin(), std::move(founded));
}

Guild* Guilds::own(Realm& realm) {
    const Role& player = role(realm);
    // Tests the position first, so a role outside a guild never searches by an empty id.
    return inGuild(player) ? find(player.guildId) : nullptr;
}

std::vector<GuildMember> membersOf(Realm& realm, const Guild& guild) {
    const auto asMember = [&](const Role& member) {
        return GuildMember{.roleId = member.id,
                           .name = member.name,
                           .profession = member.profession,
                           .level = member.level,
                           .position = member.guildPosition,
                           .online = member.id == realm.playing(),
                           .contribution = member.contribution,
                           .vipLevel = member.vipLevel};
    };
    std::vector<GuildMember> members;
    const Role& player = role(realm);
    // The playing role goes first when it belongs to this guild. For any other guild the list
    // starts with the roles from the accounts.
    if (inGuild(player) && player.guildId == guild.id)
        members.push_back(asMember(player));
    for (const auto& [account, roles] : realm.state<Accounts>().roles) {
        for (const uint32_t id : roles) {
            const Role& other = realm.stateOf<Role>(id);
            // Leaves out the playing role, which was added above and would otherwise appear, and
            // be counted, twice.
            if (id != player.id && inGuild(other) && other.guildId == guild.id)
                members.push_back(asMember(other));
        }
    }
    members.insert(members.end(), guild.roster.begin(), guild.roster.end());
    return members;
}

uint16_t memberCount(Realm& realm, const Guild& guild) {
    // Builds the whole member list to count it, so that the number always agrees with what the
    // list shows. Each call walks through all accounts, which is worth knowing before using it in
    // a loop.
    return uint16_t(membersOf(realm, guild).size());
}

bool isFull(Realm& realm, const Guild& guild) {
    // Uses >= because a limit may be passed without harm to the test: a guild at 41 of 40 is full
    // just like one at 40.
    return memberCount(realm, guild) >= guild.limit;
}

uint8_t rightsOf(uint8_t position) {
    // Positions past the table, such as that of a role without a guild, get no rights instead of a
    // read beyond its end.
    return position < std::size(kRights) ? kRights[position] : 0;
}

void joinListedGuild(Realm& realm, uint8_t position) {
    // Takes whichever guild stands first, and at throws if there is none. No log entry or packet
    // is made, unlike in enterGuild.
    const Guild& guild = realm.state<Guilds>().listed.at(0);
    Role& player = role(realm);
    player.guildId = guild.id;
    player.guildName = guild.name;
    player.guildPosition = position;
    player.guildRights = rightsOf(position);
}

void sendMembershipChange(Realm& realm, uint8_t changeKind) {
    const Role& player = role(realm);
    Packet change(kMembershipChanged);
    // Everything here is read from the role's record, so callers must finish changing it first.
    // Outside a guild the id is empty.
    change.id(inGuild(player) ? player.guildId : Id{}).string(player.guildName);
    change.u8(player.guildPosition).u16(inGuild(player) ? player.guildRights : 0xFF).u8(changeKind);
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (player.guildPosition == Guilds::kLeader)
        change.u8(guild ? guild->rewardPublishCount : 0);
    realm.send(change);
}

uint8_t joinStateFor(Realm& realm, const Guild& guild) {
    // Asked first, so that a role waiting for an answer sees that it has applied and not that it
    // may apply.
    if (guild.hasApplied(realm.playing()))
        return kStateApplied;
    return guild.byApplication ? kStateByApplication : kStateAtOnce;
}

void withdrawApplications(Realm& realm, uint32_t roleId) {
    // Goes through all guilds because a role may have applied to several. It erases from their
    // lists, so nobody may be looping over or pointing into one of them during the call.
    for (Guild& guild : realm.state<Guilds>().listed)
        std::erase_if(guild.applicants, [roleId](const GuildMember& each) { return each.roleId == roleId; });
}

bool isRealmRole(Realm& realm, uint32_t roleId) {
    // Looks through every account, and not just the playing one, since an applicant may be any
    // role of the realm.
    for (const auto& [account, roles] : realm.state<Accounts>().roles) {
        if (std::ranges::find(roles, roleId) != roles.end())
            return true;
    }
    return false;
}

void enterGuild(Realm& realm, Guild& guild, uint8_t position, uint8_t changeKind) {
    // Once in a guild, the role must not be admitted elsewhere, so its open applications go first.
    withdrawApplications(realm, realm.playing());
    Role& player = role(realm);
    guild.log.push_back({"Today", player.name + " joined the guild."});
    player.guildId = guild.id;
    player.guildName = guild.name;
    player.guildPosition = position;
    // The four fields on the role belong together and are set here in one go. The roster is left
    // alone, because membersOf finds realm roles by these fields.
    player.guildRights = rightsOf(position);
    sendMembershipChange(realm, changeKind);
}

void leaveGuild(Realm& realm, uint8_t changeKind) {
    Role& player = role(realm);
    // Looked up while the role still has its guild's id, as the lines below clear it. A disbanded
    // guild isn't found, and then nothing is logged.
    if (Guild* left = realm.state<Guilds>().find(player.guildId))
        left->log.push_back({"Today", player.name + " left the guild."});
    player.guildId = Id{};
    player.guildName.clear();
    // The position is what inGuild tests, so this is the line that ends the membership. The notice
    // must follow it to report the role as outside.
    player.guildPosition = Guilds::kNoPosition;
    player.guildRights = 0;
    sendMembershipChange(realm, changeKind);
}

} // namespace sample
