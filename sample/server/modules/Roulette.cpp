// The roulette: a wheel of twenty rewards, one free spin a day and coupons for the others. The winning
// sectors follow a fixed round, so that a player sees each kind of stop; what was won goes into the bag and
// heads the list of the last ten wins.

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mall.h"
#include "sample/server/modules/RewardItems.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <array>
#include <deque>

namespace sample {
namespace {

constexpr uint16_t kWheel = 0x6D00;
constexpr uint16_t kWheelReply = 0x6D01;
constexpr uint16_t kSpin = 0x6D02;
constexpr uint16_t kSpinReply = 0x6D03;
constexpr uint16_t kDetail = 0x6D04;
constexpr uint16_t kDetailReply = 0x6D05;

constexpr uint8_t kNoCoupons = 3;
constexpr uint32_t kSpinPrice = 20;
constexpr size_t kMostWins = 10;
/// The wheel's reward ids are this plus the sector.
constexpr uint32_t kFirstReward = 800;

/// The item behind each sector, clockwise from the top left.
constexpr std::array<uint32_t, 20> kSectors{701, 706, 704, 702, 709, 710, 705, 703, 701, 707,
                                            706, 702, 704, 709, 708, 710, 703, 705, 702, 706};
// Sectors count from 1, so each entry must lie between 1 and 20, the size of kSectors. Here 10
// picks kSectors[9], item 707.
constexpr std::array<uint8_t, 8> kWinners{10, 3, 17, 1, 14, 6, 20, 8};

// The role's own wheel. newDay restores the free spin and clears the day's count but leaves
// nextWinner and wins alone, so the round goes on and the list of wins stays from one day to the
// next.
struct Wheel {
    static constexpr bool kPerRole = true;
    uint8_t freeSpins = 1;
    uint16_t spinsToday = 0;
    uint32_t day = 0;
    void newDay() {
        freeSpins = 1;
        spinsToday = 0;
    }
    size_t nextWinner = 0;
    std::deque<uint8_t> wins; ///< Sectors, the latest first.
};

// Takes a sector from 1 to 20. The result of rewardItem is dereferenced unchecked, so every id in
// kSectors must be one that it knows.
const Item& prizeOf(uint8_t sector) {
    return *rewardItem(kSectors[sector - 1]);
}

void writeReward(Packet& packet, uint8_t sector) {
    const Item& item = prizeOf(sector);
    packet.u32(kFirstReward + sector).u16(item.icon).u8(item.quality).u16(item.count).string(item.name);
}

// Ends both the wheel's reply and the spin's, so the two share one layout. A spin calls it after
// its changes, and the figures already include that spin.
void writeWinsAndCounters(Realm& realm, Packet& packet) {
    const Wheel& wheel = ofToday<Wheel>(realm);
    packet.u8(uint8_t(wheel.wins.size()));
    for (uint8_t sector : wheel.wins)
        writeReward(packet, sector);
    packet.u16(wheel.spinsToday).u8(wheel.freeSpins).u32(realm.state<Role>().coupons);
}

void sendWheel(Realm& realm, Request&) {
    Packet wheel(kWheelReply);
    wheel.u8(uint8_t(kSectors.size()));
    for (uint8_t sector = 1; sector <= kSectors.size(); ++sector)
        writeReward(wheel, sector);
    writeWinsAndCounters(realm, wheel);
    realm.send(wheel);
}

void spin(Realm& realm, Request&) {
    Wheel& wheel = ofToday<Wheel>(realm);
    const bool free = wheel.freeSpins > 0;
    const uint8_t sector = kWinners[wheel.nextWinner % kWinners.size()];
    // A free spin goes through the same purchase at price 0. The wheel changes only once the
    // purchase is made, so a refused spin keeps its free turn and meets the same sector next time.
    switch (purchase(realm, kCouponPurse, free ? 0 : kSpinPrice, {prizeOf(sector)})) {
    case Purchase::TooFewFunds:
        return realm.send(Packet(kSpinReply, kNoCoupons).string("You need 20 coupons for a spin."));
    case Purchase::BagFull:
        return realm.send(Packet::refusal(kSpinReply, "Your bag is full."));
    case Purchase::Made:
        break;
    }
    if (free)
        --wheel.freeSpins;
    // Free and paid spins advance the same round; after the eighth winner the modulo leads back to
    // sector 10.
    ++wheel.nextWinner;
    ++wheel.spinsToday;
    wheel.wins.push_front(sector);
    // Each spin adds one win, so dropping one is enough to keep the limit: the eleventh pushes out
    // the oldest.
    if (wheel.wins.size() > kMostWins)
        wheel.wins.pop_back();
    Packet result(kSpinReply);
    writeWinsAndCounters(realm, result.u8(sector));
    realm.send(result);
}

// One entry for each sector, so an item that fills several sectors is listed as often.
const PrizeList kWheelPrizes("Roulette", [](Realm&) {
    std::vector<Item> all;
    for (uint8_t sector = 1; sector <= kSectors.size(); ++sector)
        all.push_back(prizeOf(sector));
    return all;
});

const Module kRoulette([](Routes& routes) {
    routes.on(kWheel, sendWheel);
    routes.on(kSpin, spin);
    routes.on(kDetail, [](Realm& realm, Request& request) {
        const uint32_t id = request.u32();
        // Ids 801 to 820 pass. The check must come before the cast to uint8_t, which would turn
        // 1057 - 800 = 257 into sector 1.
        if (id <= kFirstReward || id > kFirstReward + kSectors.size())
            return realm.send(Packet::refusal(kDetailReply, "That reward is no longer on the wheel."));
        Packet detail(kDetailReply);
        realm.send(writeDetail(detail, prizeOf(uint8_t(id - kFirstReward)), &realm));
    });
});

} // namespace
} // namespace sample
