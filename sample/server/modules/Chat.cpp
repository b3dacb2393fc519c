// The chat channels: a line that the role says comes back to it as the channel's line, with its links put in
// place; a whisper reaches a player on some map or is refused; a voice message may always be recorded; the
// channel settings are kept; the nation channel, to speak or to record on, is open from level 15; and an item
// that a line links is described.

#include "sample/server/modules/Chat.h"

#include "sample/server/modules/ActivePoints.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/Teams.h"
#include "sample/server/modules/World.h"

#include <vector>

namespace sample {
namespace {

constexpr uint16_t kWhisper = 0x8000;
constexpr uint16_t kWhispered = 0x8001;
constexpr uint16_t kSay = 0x8002;
constexpr uint16_t kSayRefused = 0x8003;
constexpr uint16_t kChatLine = 0x8004;
constexpr uint16_t kMayRecord = 0x8006;
constexpr uint16_t kRecordAllowed = 0x8007;
constexpr uint16_t kSetChannels = 0x4400;
constexpr uint16_t kChannelsSet = 0x4401;
constexpr uint16_t kGetChannels = 0x4402;
constexpr uint16_t kChannels = 0x4403;
constexpr uint16_t kLinkedItem = 0x4409;
constexpr uint16_t kLinkedItemDetail = 0x440A;

constexpr uint32_t kTeamChannel = 0x10000000;
constexpr uint32_t kGuildChannel = 0x20000000;
constexpr uint32_t kNationChannel = 0x08000000;
constexpr uint32_t kSystemChannel = 0x01000000;
/// The chat window's tip under an empty line on the nation channel says so up to the level before.
constexpr uint8_t kNationLevel = 15;
/// The sender's server byte: 0 for the player's own, 1 for another.
constexpr uint8_t kThisServer = 0;
// Refusals by result, as the client numbers them.
constexpr uint8_t kNotInTeam = 1;
constexpr uint8_t kNotInGuild = 2;
constexpr uint8_t kNoSuchPlayer = 1;
constexpr uint8_t kToYourself = 4;
constexpr uint8_t kLevelTooLow = 4;

/// The detail of an item that a chat line links. Only the role's own items are known here.
void describeLinkedItem(Realm& realm, Request& request) {
    request.u32();
    const Id id = request.id();
    for (const Place place : {Place::Bag, Place::Equipment, Place::FashionBag, Place::Warehouse}) {
        for (const auto& [slot, item] : realm.state<Containers>().at(place).items) {
            if (item.id != id)
                continue;
            Packet reply(kLinkedItemDetail);
            return realm.send(writeDetail(reply, item));
        }
    }
    realm.send(Packet::refusal(kLinkedItemDetail, "That item is no longer there."));
}

struct ChatState {
    uint32_t channels = 0xFFFFFFFF; ///< The channels that the role hears, a bit each.
};

struct Said {
    std::string content;
    std::vector<std::string> links;
    uint8_t itemFlag = 0;
};

Said readSaid(Request& request) {
    Said said{request.string(), {}, 0};
    const uint8_t count = request.u8();
    for (uint8_t link = 0; link < count; ++link)
        said.links.push_back(request.string());
    said.itemFlag = request.u8();
    return said;
}

/// The line as others see it: the item link stands where "<hl>" is, and a pet link where "<pet>" is.
std::string withLinks(const Said& said) {
    std::string line = said.content;
    size_t next = 0;
    for (const char* marker : {"<hl>", "<pet>"}) {
        const size_t at = line.find(marker);
        if (at != std::string::npos && next < said.links.size())
            line.replace(at, std::char_traits<char>::length(marker), said.links[next++]);
    }
    return line;
}

const OtherPlayer* findPlayer(Realm& realm, const std::string& name) {
    for (const auto& [mapId, region] : realm.state<World>().regions)
        for (const OtherPlayer& player : region.players)
            if (player.name == name)
                return &player;
    return nullptr;
}

/// Why the role may not speak on that channel, or 0.
uint8_t refusalOf(Realm& realm, uint32_t channel) {
    const Role& role = realm.state<Role>();
    if (channel == kTeamChannel && !inAParty(realm))
        return kNotInTeam;
    if (channel == kGuildChannel && role.guildName.empty())
        return kNotInGuild;
    if (channel == kNationChannel && role.level < kNationLevel)
        return kLevelTooLow;
    return 0;
}

void say(Realm& realm, Request& request) {
    const uint32_t channel = request.u32();
    const Said said = readSaid(request);
    const Role& role = realm.state<Role>();
    if (const uint8_t refusal = refusalOf(realm, channel))
        return realm.send(Packet(kSayRefused, refusal));
    Packet line(kChatLine);
    line.u32(channel).u32(role.id).u8(0).string(role.name).string(withLinks(said));
    realm.send(line.u8(role.nation).u8(kThisServer).u8(role.vipLevel));
    countActivity(realm, DayActivity::Chat);
}

void whisper(Realm& realm, Request& request) {
    request.u32();
    const std::string to = request.string();
    const Said said = readSaid(request);
    const Role& role = realm.state<Role>();
    if (to == role.name)
        return realm.send(Packet(kWhispered, kToYourself));
    const OtherPlayer* player = findPlayer(realm, to);
    if (!player)
        return realm.send(Packet(kWhispered, kNoSuchPlayer));
    realm.send(Packet(kWhispered)
                   .u32(player->roleId)
                   .u8(player->nation)
                   .string(player->name)
                   .string(withLinks(said))
                   .u8(player->profession));
}

void setChannels(Realm& realm, Request& request) {
    realm.state<ChatState>().channels = request.u32();
    realm.send(Packet(kChannelsSet));
}

const Module kChat([](Routes& routes) {
    routes.on(kSay, say);
    routes.on(kWhisper, whisper);
    routes.on(kMayRecord, [](Realm& realm, Request& request) {
        realm.send(Packet(kRecordAllowed, refusalOf(realm, request.u32())));
    });
    routes.on(kSetChannels, setChannels);
    routes.on(kLinkedItem, describeLinkedItem);
    routes.on(kGetChannels, [](Realm& realm, Request&) {
        realm.send(Packet(kChannels).u32(realm.state<ChatState>().channels));
    });
});

} // namespace
void systemLine(Realm& realm, const std::string& line) {
    realm.send(Packet(kChatLine)
                   .u32(kSystemChannel)
                   .u32(0)
                   .u8(0)
                   .string("")
                   .string(line)
                   .u8(0)
                   .u8(kThisServer)
                   .u8(0));
}

} // namespace sample
