// The wishing well: eight prizes that a wish can give, paid in diamonds, and four reward tiers along the
// column of wishes made. The prizes follow a fixed round, so that a player sees each kind; what was wished up
// goes into the bag, and a wish that brings up the chest is told to the well with a notice.

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mall.h"
#include "sample/server/modules/RewardItems.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <array>

namespace sample {
namespace {

constexpr uint16_t kWell = 0x7801;
constexpr uint16_t kWellReply = 0x7802;
constexpr uint16_t kWish = 0x7803;
constexpr uint16_t kWishReply = 0x7804;
constexpr uint16_t kDetail = 0x7805;
constexpr uint16_t kDetailReply = 0x7806;
constexpr uint16_t kNotice = 0x7807;

constexpr uint8_t kTenWishes = 1;
constexpr uint16_t kOnePrice = 10;
constexpr uint16_t kTenPrice = 90;
constexpr uint16_t kMostWishes = 100;
constexpr uint32_t kChest = 707;

struct Prize {
    uint32_t item;
    bool special;
};

struct Tier {
    uint32_t item;
    uint16_t threshold;
    bool marked;
};

constexpr std::array<Prize, 8> kPrizes{{{701, false},
                                        {706, false},
                                        {702, false},
                                        {704, true},
                                        {710, false},
                                        {705, true},
                                        {703, false},
                                        {kChest, true}}};
constexpr std::array<Tier, 4> kTiers{
    {{709, 10, false}, {705, 30, true}, {708, 60, false}, {kChest, 90, true}}};
/// The prizes, by place in `kPrizes`, that the wishes give in turn.
constexpr std::array<uint8_t, 12> kRound{1, 0, 4, 2, 7, 3, 0, 6, 4, 5, 1, 2};

struct Well {
    static constexpr bool kPerRole = true;
    uint16_t wishes = 0;
    size_t next = 0;
};

/// An entry's first value is its place in its list, from 1; the client carries it and asks by the item.
void writeItem(Packet& packet, size_t place, uint32_t reward) {
    const Item& item = *rewardItem(reward);
    packet.u32(uint32_t(place) + 1)
        .u32(item.templateId)
        .u16(item.icon)
        .u8(item.quality)
        .u16(item.count)
        .string(item.name);
}

void writeTiersAndCounts(Packet& packet, const Well& well) {
    packet.u8(uint8_t(kTiers.size()));
    for (size_t place = 0; place < kTiers.size(); ++place) {
        const Tier& tier = kTiers[place];
        writeItem(packet, place, tier.item);
        packet.u8(tier.marked ? 1 : 0).u16(tier.threshold);
    }
    packet.string("A coin for the well").u16(kOnePrice).u16(kTenPrice).u16(well.wishes).u16(kMostWishes);
}

void sendWell(Realm& realm, Request&) {
    Packet reply(kWellReply);
    reply.u8(uint8_t(kPrizes.size()));
    for (size_t place = 0; place < kPrizes.size(); ++place) {
        const Prize& prize = kPrizes[place];
        writeItem(reply, place, prize.item);
        reply.u8(prize.special ? 1 : 0);
    }
    writeTiersAndCounts(reply, realm.state<Well>());
    realm.send(reply);
}

void wish(Realm& realm, Request& request) {
    const bool ten = request.u8() == kTenWishes;
    Well& well = realm.state<Well>();
    const size_t count = ten ? 10 : 1;
    std::vector<uint32_t> drawn;
    std::vector<Item> prizes;
    for (size_t index = 0; index < count; ++index) {
        drawn.push_back(kPrizes[kRound[(well.next + index) % kRound.size()]].item);
        prizes.push_back(*rewardItem(drawn.back()));
    }
    switch (purchase(realm, kDiamondPurse, ten ? kTenPrice : kOnePrice, prizes)) {
    case Purchase::TooFewFunds:
        return realm.send(Packet::refusal(kWishReply, "You have too few diamonds to wish."));
    case Purchase::BagFull:
        return realm.send(Packet::refusal(kWishReply, "Your bag has too little room for the prizes."));
    case Purchase::Made:
        break;
    }
    well.next += count;
    Packet reply(kWishReply);
    reply.u8(uint8_t(count));
    bool chest = false;
    for (size_t index = 0; index < count; ++index) {
        chest = chest || drawn[index] == kChest;
        writeItem(reply, index, drawn[index]);
    }
    well.wishes = uint16_t(std::min<size_t>(well.wishes + count, kMostWishes));
    writeTiersAndCounts(reply, well);
    realm.send(reply);
    if (chest)
        realm.send(Packet(kNotice).string("The water shimmers: a treasure chest rose from the well!"));
}

/// The prizes and the tiers' rewards.
std::vector<Item> prizes(Realm&) {
    std::vector<Item> all;
    for (const Prize& prize : kPrizes)
        all.push_back(*rewardItem(prize.item));
    for (const Tier& tier : kTiers)
        all.push_back(*rewardItem(tier.item));
    return all;
}

const PrizeList kWellPrizes("WishingWell", prizes);

const Module kWishingWell([](Routes& routes) {
    routes.on(kWell, sendWell);
    routes.on(kWish, wish);
    routes.on(kDetail, [](Realm& realm, Request& request) {
        const uint32_t templateId = request.u32();
        const std::vector<Item> all = prizes(realm);
        const auto item = std::ranges::find(all, templateId, &Item::templateId);
        if (item == all.end())
            return realm.send(Packet::refusal(kDetailReply, "That prize is not in the well."));
        Packet detail(kDetailReply);
        realm.send(writeDetail(detail, *item, &realm));
    });
});

} // namespace
} // namespace sample
