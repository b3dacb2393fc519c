// The reward screens' items, and the one answer to the details that several reward screens ask for by
// template id.

#include "sample/server/modules/RewardItems.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"

#include <map>

namespace sample {
namespace {

constexpr uint16_t kRewardDetail = 0x5306;
constexpr uint16_t kGoodsDetail = 0x2B50;

const std::map<uint32_t, Item>& catalogue() {
    static const std::map<uint32_t, Item> items{
        {701, itemOf(201, 2)},  // Healing Draught
        {702, itemOf(6002)},    // Gold Pouch
        {703, itemOf(111)},     // Iron Helm
        {704, itemOf(411, 3)},  // Spirit Herb
        {705, itemOf(409)},     // Lucky Charm
        {706, itemOf(401, 10)}, // Iron Ore
        {707, itemOf(7605)},    // Treasure Chest
        {708, itemOf(6301)},    // Phoenix Cape
        {709, itemOf(203)},     // Town Scroll
        {710, itemOf(202, 20)}, // Mana Draught
    };
    return items;
}

const PrizeList kRewardItemPrizes(
    "RewardItems",
    [](Realm&) {
        std::vector<Item> all;
        for (const auto& [number, item] : catalogue())
            all.push_back(item);
        return all;
    },
    kRewardDetail);

/// Each of these requests is answered once, by whichever list names the template, and not at all for one
/// that none names: the modules that answer it for goods of their own do so themselves.
void answerShared(Realm& realm, Request& request, uint16_t asked) {
    const std::optional<Item> prize = sharedPrize(realm, asked, request.u32());
    // The gem works describe every gem that is asked for by template id.
    if (!prize || (asked == kGoodsDetail && prize->kind == Item::kGem))
        return;
    Packet detail(uint16_t(asked + 1));
    realm.send(writeDetail(detail, *prize, &realm));
}

const Module kRewardItems([](Routes& routes) {
    for (const uint16_t asked : {kRewardDetail, kGoodsDetail})
        routes.on(asked, [asked](Realm& realm, Request& request) { answerShared(realm, request, asked); });
});

} // namespace

const Item* rewardItem(uint32_t number) {
    const auto found = catalogue().find(number);
    return found == catalogue().end() ? nullptr : &found->second;
}

} // namespace sample
