// Intimacy items: what one gives, and their use on a friend, whose bar grows by their points.

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/SocialLists.h"

namespace sample {
namespace {

// Requests and replies pair up: kAsk is answered with kAnswer and kUse with kUsed, and a refusal
// goes out under the same type as the success.
constexpr uint16_t kAsk = 0x7100;
constexpr uint16_t kAnswer = 0x7101;
constexpr uint16_t kUse = 0x7102;
constexpr uint16_t kUsed = 0x7103;

constexpr uint32_t kPointsPerItem = 20;
constexpr uint16_t kMostLevels = 10;

/// The bag slot of the first stack of that template, or -1.
int16_t slotOf(Realm& realm, uint32_t templateId) {
    // The search stops at the first match, so the count shown and the count that can be given are
    // those of one stack, not a sum over the bag.
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.templateId == templateId)
            return slot;
    }
    return -1;
}

// u32 item template.
void describe(Realm& realm, Request& request) {
    const uint32_t itemKey = request.u32();
    const int16_t slot = slotOf(realm, itemKey);
    if (slot < 0)
        return realm.send(Packet::refusal(kAnswer, "You have none of those left."));
    const Item& item = realm.state<Containers>().at(Place::Bag).items.at(slot);
    Packet reply(kAnswer);
    reply.u32(itemKey).string(item.name).u16(item.icon).u8(item.quality).u16(item.count).u32(kPointsPerItem);
    realm.send(reply);
}

// u32 item template, u16 count, u32 friend's role id.
void use(Realm& realm, Request& request) {
    const uint32_t itemKey = request.u32();
    const uint16_t count = request.u16();
    const uint32_t friendId = request.u32();
    SocialLists& lists = realm.state<SocialLists>();
    const auto bond = lists.friends.find(friendId);
    if (bond == lists.friends.end())
        return realm.send(Packet::refusal(kUsed, "Pick a friend to give them to."));
    const int16_t slot = slotOf(realm, itemKey);
    // The slot is tested first because at() throws for a slot that holds nothing.
    const Item* held = slot < 0 ? nullptr : &realm.state<Containers>().at(Place::Bag).items.at(slot);
    if (count == 0 || !held || held->count < count)
        return realm.send(Packet::refusal(kUsed, "You do not have that many."));
    // Every refusal comes before this line, so a refused gift costs no items. The stack may be
    // gone afterwards, so held must not be read below.
    takeItem(realm, Place::Bag, slot, count);
    Friendship& friendship = bond->second;
    friendship.shown = true;
    friendship.points += kPointsPerItem * count;
    // One gift can pass several levels. With 260 points at level 1 and nextLevel 100, the first
    // pass leaves 160 points and needs 150, the second leaves 10 at level 3 and needs 225. At
    // kMostLevels the loop stops and further points just pile up.
    while (friendship.points >= friendship.nextLevel && friendship.level < kMostLevels) {
        friendship.points -= friendship.nextLevel;
        ++friendship.level;
        friendship.nextLevel += friendship.nextLevel / 2;
    }
    const auto name = findAcquaintance(realm, friendId);
    realm.send(
        Packet(kUsed).string("Your friendship with " + (name ? name->name : "your friend") + " grows."));
}

const Module kIntimacy([](Routes& routes) {
    routes.on(kAsk, describe);
    routes.on(kUse, use);
});

} // namespace
} // namespace sample
