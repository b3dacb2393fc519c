// Gift codes: one that grants a bag of items once, one that has been used already, and any other is
// unknown. The answer is worded here, success or not; a granted code stays used.

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/RoleChanges.h"

#include <set>

namespace sample {
namespace {

constexpr uint16_t kExchange = 0x4C0C;
constexpr uint16_t kExchangeReply = 0x4C0D;

constexpr char kGoodCode[] = "TOLVAR-2026";
constexpr char kUsedCode[] = "SPRING-FAIR";

struct GiftCodes {
    static constexpr bool kPerRole = true;
    std::set<std::string> used{kUsedCode};
};

/// What the good code gives: three mana draughts.
std::vector<Item> giftOfTheCode() {
    return {itemOf(202, 3)};
}

const PrizeList kCodePrizes("GiftCode", [](Realm&) { return giftOfTheCode(); });

void exchange(Realm& realm, Request& request) {
    const std::string code = request.string();
    GiftCodes& codes = realm.state<GiftCodes>();
    if (code.empty())
        return realm.send(Packet(kExchangeReply, 1).string("Type a code first."));
    if (codes.used.contains(code))
        return realm.send(Packet(kExchangeReply, 1).string("That code has been used already."));
    if (code != kGoodCode)
        return realm.send(Packet(kExchangeReply, 1).string("There is no such code."));
    if (!grant(realm, {.items = giftOfTheCode()}))
        return realm.send(Packet(kExchangeReply, 1).string("Your bag is full; the code keeps its gift."));
    codes.used.insert(code);
    realm.send(Packet(kExchangeReply).string("The code gave you 3 mana draughts."));
}

const Module kGiftCode([](Routes& routes) { routes.on(kExchange, exchange); });

} // namespace
} // namespace sample
