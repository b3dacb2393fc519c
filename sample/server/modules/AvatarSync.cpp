// The transformation's sync items: each is studied once, then raised a level at a time up to its maximum,
// for the role's money and the form's own experience.

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <vector>

namespace sample {
namespace {

// Lists the role's sync items and raises them on request, both from the SyncBook kept for each
// role. An update finds the item by id, checks its limit and then both costs, and only then
// charges money and experience. The first paid update of an unstudied item marks it studied; later
// ones add a level.
constexpr uint16_t kListAsked = 0x730C;
constexpr uint16_t kList = 0x730D;
constexpr uint16_t kUpdate = 0x7322;
constexpr uint16_t kUpdated = 0x7323;

struct SyncItem {
    int32_t id = 0;
    std::string name;
    int32_t picture = 0;
    int32_t level = 0;
    int32_t maxLevel = 0;
    std::string description;
    bool studied = false;
    // Both costs grow with the level held now: 400 money and 150 experience at level 0, 2000 and
    // 750 at level 4.
    uint32_t moneyCost() const { return 400u * uint32_t(level + 1); }
    uint32_t expCost() const { return 150u * uint32_t(level + 1); }
};

struct SyncBook {
    static constexpr bool kPerRole = true;
    // The three items start in the three states that sendList reports: open to raising, not yet
    // studied, and at the maximum.
    std::vector<SyncItem> items{{1, "Ember Bond", 1, 0, 5, "Shares the role's strength with the form.", true},
                                {2, "Verdant Bond", 2, 0, 3, "Shares the role's spirit with the form."},
                                {3, "Iron Bond", 3, 7, 7, "Shares the role's armour with the form.", true}};
    uint32_t exp = 900; ///< Of the form, which pays the experience costs.
};

void sendList(Realm& realm, Request&) {
    const SyncBook& book = realm.state<SyncBook>();
    Packet list(kList);
    list.u32(book.items.size());
    for (const SyncItem& item : book.items) {
        // 0 is not studied, 1 can be raised, 2 is at its maximum. Studied is tested first, so an
        // unstudied item is 0 whatever its level.
        const uint8_t state = !item.studied ? 0 : item.level >= item.maxLevel ? 2 : 1;
        list.u32(item.id).u32(item.id).string(item.name).u32(item.picture).u32(item.level).u32(0);
        list.string(item.description).u32(0).u32(item.moneyCost()).u32(item.expCost()).u8(state);
    }
    list.u32(realm.state<Role>().money).u32(book.exp);
    realm.send(list);
}

void update(Realm& realm, Request& request) {
    const int32_t id = int32_t(request.u32());
    SyncBook& book = realm.state<SyncBook>();
    const auto item = std::ranges::find(book.items, id, &SyncItem::id);
    if (item == book.items.end())
        return realm.send(Packet::refusal(kUpdated, "Your form knows no such bond."));
    if (item->studied && item->level >= item->maxLevel)
        return realm.send(Packet::refusal(kUpdated, "That bond is as strong as it can be."));
    if (item->moneyCost() > realm.state<Role>().money || item->expCost() > book.exp)
        return realm.send(Packet::refusal(kUpdated, "You lack the money or experience for that."));
    // Both charges come before the level rises, because the costs are worked out from it: after
    // the step from 0 to 1, expCost would give 300 instead of 150.
    changePurse(realm, kGoldPurse, -int64_t(item->moneyCost()));
    book.exp -= item->expCost();
    // Studying leaves the level at 0, so the first raise after it costs the same 400 and 150
    // again.
    if (item->studied)
        ++item->level;
    item->studied = true;
    realm.send(Packet(kUpdated));
}

const Module kAvatarSync([](Routes& routes) {
    routes.on(kListAsked, sendList);
    routes.on(kUpdate, update);
});

} // namespace
} // namespace sample
