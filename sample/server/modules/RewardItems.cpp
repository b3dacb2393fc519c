// The details of the reward screens' items, asked for by template id and reward kind, and by reward id for
// the roulette's wheel.

#include "sample/server/modules/RewardItems.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemDetails.h"

#include <vector>

namespace sample {
namespace {

constexpr uint16_t kRewardDetail = 0x5306;
constexpr uint16_t kRewardDetailReply = 0x5307;

const std::vector<Item>& catalogue() {
    static const std::vector<Item> items{
        {.templateId = 701,
         .count = 2,
         .name = "Healing draught",
         .kind = Item::kConsumable,
         .quality = 1,
         .icon = 20},
        {.templateId = 702, .count = 1, .name = "Gold pouch", .quality = 2, .icon = 33},
        {.templateId = 703,
         .count = 1,
         .name = "Iron helm",
         .kind = Item::kEquipment,
         .quality = 2,
         .icon = 6},
        {.templateId = 704, .count = 3, .name = "Spirit herb", .quality = 3, .icon = 29},
        {.templateId = 705, .count = 1, .name = "Lucky charm", .quality = 3, .icon = 14},
        {.templateId = 706, .count = 10, .name = "Iron ore", .quality = 0, .icon = 28},
        {.templateId = 707, .count = 1, .name = "Treasure chest", .quality = 5, .icon = 24},
        {.templateId = 708,
         .count = 1,
         .name = "Phoenix cape",
         .kind = Item::kEquipment,
         .quality = 4,
         .icon = 15},
        {.templateId = 709,
         .count = 1,
         .name = "Travel scroll",
         .kind = Item::kConsumable,
         .quality = 2,
         .icon = 23},
        {.templateId = 710,
         .count = 20,
         .name = "Mana draught",
         .kind = Item::kConsumable,
         .quality = 1,
         .icon = 21},
    };
    return items;
}

const Module kRewardItems([](Routes& routes) {
    routes.on(kRewardDetail, [](Realm& realm, Request& request) {
        // The other reward screens' items are asked for with the same type and answered by their modules.
        const Item* item = rewardItem(request.u32());
        if (!item)
            return;
        Packet detail(kRewardDetailReply);
        realm.send(writeDetail(detail, *item));
    });
});

} // namespace

const Item* rewardItem(uint32_t templateId) {
    for (const Item& item : catalogue())
        if (item.templateId == templateId)
            return &item;
    return nullptr;
}

} // namespace sample
