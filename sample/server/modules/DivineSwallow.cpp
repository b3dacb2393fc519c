// The swallow panel's side of the blood-soul cards. A fed card turns into experience for the target, which
// levels up at its cost; an automatic upgrade runs for a time bought with gold, and a few speed-ups a day
// finish one at once for diamonds.

#include "sample/server/modules/DivineSwallow.h"
#include "sample/server/modules/DayClock.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/DivineCards.h"
#include "sample/server/modules/Mall.h"

#include <algorithm>

namespace sample {
namespace {

// Two paths raise a card, and both end in feed. On the first, swallowList notes in the role's
// DivineCardStore a target and the pack cards it may eat, and answerSwallow later reads those
// notes, takes the eaten cards out and feeds the target. On the second, start takes the gold and
// stores a deadline, speedUp can pull that deadline to the present, and state brings the
// experience once the deadline has passed. The store has room for one automatic upgrade, so a
// second start is refused until the first is cleared.
constexpr uint16_t kSwallowList = 0x610D;
constexpr uint16_t kSwallowResult = 0x610F;
constexpr uint16_t kCardDetail = 0x610B;
constexpr uint16_t kEquippedCardPush = 0x6106;
constexpr uint16_t kPackCardPush = 0x6107;
constexpr uint16_t kAutoQuote = 0x6115;
constexpr uint16_t kAutoQuoteReply = 0x6116;
constexpr uint16_t kAutoStart = 0x6117;
constexpr uint16_t kAutoStartReply = 0x6118;
constexpr uint16_t kAutoState = 0x6119;
constexpr uint16_t kAutoStateReply = 0x611A;
constexpr uint16_t kSpeedUp = 0x611B;
constexpr uint16_t kSpeedUpReply = 0x611C;

constexpr uint8_t kChanged = 3;
constexpr uint8_t kTopLevel = 10;
constexpr uint8_t kUpgrading = 2;
// Stands in for an amount of 0 in both quote and start, so that the two agree.
constexpr uint32_t kUsualAutoPrice = 5000;
// The prompt in state spells this price out in its text, so the two must change together.
constexpr uint32_t kSpeedUpPrice = 20;
constexpr uint8_t kSpeedUpsADay = 3;
/// Each upgrade brings this much experience and lasts by the gold spent on it.
constexpr uint32_t kAutoExperience = 240;

struct Swallowing {
    static constexpr bool kPerRole = true;
    uint8_t speedUpsLeft = kSpeedUpsADay;
    uint32_t day = 0;
    void newDay() { speedUpsLeft = kSpeedUpsADay; }
};

// The usual 5000 gold gives 600 - 100 = 500 seconds. The division drops the remainder, so 49 gold
// or less leaves the full 600.
uint32_t secondsFor(uint32_t price) {
    return std::clamp<uint32_t>(600 - price / 50, 60, 600);
}

/// Raises the card by that much experience, a level each time it reaches the cost.
void feed(BloodCard& card, uint32_t experience) {
    card.progress += experience;
    // What is left after a level carries over, so one feeding can bring several levels. The cost
    // comes off before the level rises, so that the card pays the cost just tested. At the top
    // level the rest stays in progress.
    while (card.level < kTopLevel && card.progress >= card.levelUpCost()) {
        card.progress -= card.levelUpCost();
        ++card.level;
        for (BloodCardAttribute& attribute : card.attributes) {
            // A value of 10 with 16 promised becomes 16 with 22 promised, or with 0 on reaching
            // the top level.
            attribute.value = attribute.next;
            attribute.next = card.level >= kTopLevel ? 0 : attribute.next + 6;
        }
    }
}

void sendRecord(Realm& realm, const BloodCard& card, bool equipped) {
    Packet changed(equipped ? kEquippedCardPush : kPackCardPush);
    realm.send(writeBloodCard(changed.u8(kChanged), card));
}

void sendTarget(Realm& realm, const BloodCard& card, bool equipped) {
    sendRecord(realm, card, equipped);
    Packet detail(kCardDetail);
    realm.send(writeBloodCardDetail(detail, card));
}

// Nothing is charged or kept here; start works the price out again from the amount in its own
// request.
void quote(Realm& realm, Request& request) {
    const uint64_t id = request.u64();
    const uint32_t amount = request.u32();
    if (!divineCards(realm).find(id))
        return realm.send(Packet::refusal(kAutoQuoteReply, "That card is gone."));
    const uint32_t price = amount > 0 ? amount : kUsualAutoPrice;
    realm.send(Packet(kAutoQuoteReply).u64(id).u32(secondsFor(price)).u32(price));
}

void start(Realm& realm, Request& request) {
    DivineCardStore& store = divineCards(realm);
    const uint64_t id = request.u64();
    const uint32_t amount = request.u32();
    BloodCard* card = store.find(id);
    if (!card)
        return realm.send(Packet::refusal(kAutoStartReply, "That card is gone."));
    if (store.autoUpgrade)
        return realm.send(Packet::refusal(kAutoStartReply, "Another card is upgrading by itself."));
    const uint32_t price = amount > 0 ? amount : kUsualAutoPrice;
    // Payment is the last check, so that a request refused above costs no gold.
    if (!payFor(realm, Currency::Gold, price))
        return realm.send(Packet::refusal(kAutoStartReply, "You have too little gold for that."));
    // Any state but 0 keeps the card off the lists that swallowList builds.
    card->lockState = kUpgrading;
    store.autoUpgrade = AutoUpgrade{
        .cardId = id, .endsAt = realm.now() + secondsFor(price), .exp = kAutoExperience, .amount = price};
    realm.send(Packet(kAutoStartReply));
    // The card's new state gives it its badge, and a tap on it asks how the upgrade goes.
    sendRecord(realm, *card, store.equippedCard(id) != nullptr);
}

void state(Realm& realm, Request& request) {
    DivineCardStore& store = divineCards(realm);
    const uint64_t id = request.u64();
    if (!store.autoUpgrade || store.autoUpgrade->cardId != id)
        return realm.send(Packet::refusal(kAutoStateReply, "That card is not upgrading."));
    // A copy, because the reply still needs the experience after the reset below.
    const AutoUpgrade upgrade = *store.autoUpgrade;
    const uint32_t left = uint32_t(std::max(0.0, upgrade.endsAt - realm.now()));
    const uint8_t speedUps = ofToday<Swallowing>(realm).speedUpsLeft;
    // The fraction of a second is cut off, so 0.8 seconds left already counts as done. This
    // request is what settles the upgrade, and the reset keeps a second one from feeding the card
    // again.
    if (left == 0) {
        store.autoUpgrade.reset();
        // The card may have left the store meanwhile; the upgrade is then cleared without feeding
        // anything.
        if (BloodCard* card = store.find(id)) {
            feed(*card, upgrade.exp);
            card->lockState = 0;
            sendRecord(realm, *card, store.equippedCard(id) != nullptr);
        }
    }
    realm.send(Packet(kAutoStateReply)
                   .u32(left)
                   .u32(upgrade.exp)
                   .u32(store.strength())
                   .u32(kSpeedUpPrice)
                   .u8(speedUps)
                   .string("Finish the upgrade at once for 20 diamonds?"));
}

void speedUp(Realm& realm, Request& request) {
    DivineCardStore& store = divineCards(realm);
    const uint64_t id = request.u64();
    Swallowing& swallowing = ofToday<Swallowing>(realm);
    if (!store.autoUpgrade || store.autoUpgrade->cardId != id)
        return realm.send(Packet::refusal(kSpeedUpReply, "That card is not upgrading."));
    if (swallowing.speedUpsLeft == 0)
        return realm.send(Packet::refusal(kSpeedUpReply, "No speed-up is left today."));
    if (!payFor(realm, Currency::Diamonds, kSpeedUpPrice))
        return realm.send(Packet::refusal(kSpeedUpReply, "You have too few diamonds."));
    --swallowing.speedUpsLeft;
    // The card is not fed yet: the next state request finds no time left and does it.
    store.autoUpgrade->endsAt = realm.now();
    realm.send(Packet(kSpeedUpReply));
}

// Only the automatic upgrade is routed here; swallowList and answerSwallow are called through the
// header.
const Module kDivineSwallow([](Routes& routes) {
    routes.on(kAutoQuote, quote);
    routes.on(kAutoStart, start);
    routes.on(kAutoState, state);
    routes.on(kSpeedUp, speedUp);
});

} // namespace

Packet swallowList(Realm& realm, uint64_t targetId) {
    DivineCardStore& store = divineCards(realm);
    store.swallowTarget = targetId;
    store.swallowList.clear();
    for (const BloodCard& card : store.pack)
        if (card.id != targetId && card.lockState == 0)
            store.swallowList.push_back(card.id);
    Packet list(kSwallowList);
    list.u64(targetId).u16(uint16_t(store.swallowList.size()));
    for (uint64_t id : store.swallowList)
        list.u64(id);
    // The last byte is 1 only while no card of the store is upgrading, the same condition that
    // start checks.
    return list.u8(store.autoUpgrade ? 0 : 1);
}

bool answerSwallow(Realm& realm, uint64_t targetId, uint8_t selector) {
    DivineCardStore& store = divineCards(realm);
    // Zero is also the starting value of swallowTarget, so without this check it would pass for a
    // remembered target.
    if (targetId == 0)
        return false;
    const bool equipped = store.equippedCard(targetId) != nullptr;
    // A list pushed by hand was never remembered. A dissolve names a pack card and no selector, so a
    // selector, or an equipped card, is a feeding of the list that list would have been.
    if (targetId != store.swallowTarget) {
        if (selector == 0 && !equipped)
            return false;
        // Called for what it stores; the packet it returns is not sent.
        swallowList(realm, targetId);
    }
    BloodCard* target = store.find(targetId);
    if (!target) {
        realm.send(Packet::refusal(kSwallowResult, "That card is gone."));
        return true;
    }
    // Copies, since removing cards from the pack below would upset pointers into it.
    std::vector<BloodCard> eaten;
    for (uint64_t id : store.swallowList) {
        // A listed card may have left the pack since, so each is looked up again. Selector 3 picks
        // the id 0x5103, whose low byte is 3.
        const BloodCard* card = store.inPack(id);
        if (card && (selector == 0 || uint8_t(id & 0xFF) == selector))
            eaten.push_back(*card);
    }
    if (eaten.empty()) {
        // A refusal still returns true, because the request has been answered.
        realm.send(Packet::refusal(kSwallowResult, "There is no card to feed."));
        return true;
    }
    Packet result(kSwallowResult);
    result.u8(uint8_t(eaten.size()));
    uint32_t experience = 0;
    for (const BloodCard& card : eaten) {
        result.u64(card.id).u32(0).u32(0);
        experience += card.soulValue();
        store.removeFromPack(card.id);
        std::erase(store.swallowList, card.id);
    }
    realm.send(result.u8(store.consumeFilter).u8(0));
    // The removals may have moved the pack's cards, so the earlier pointer can't be used. The
    // target itself is still there, as swallowList leaves it off its own list.
    target = store.find(targetId);
    feed(*target, experience);
    sendTarget(realm, *target, equipped);
    return true;
}

} // namespace sample
