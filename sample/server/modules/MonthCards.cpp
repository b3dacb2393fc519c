// The monthly cards: the role holds the silver card, which runs for twelve more days and pays 100 diamonds
// a day, and not the gold one. Today's payment of a held card is claimed once, and again after each dawn.

#include "sample/server/Realm.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <array>
#include <vector>

namespace sample {
namespace {

// Keeps two cards for each role, lists them on one request and pays a card's daily diamonds on the
// other. Both handlers fetch the state through ofToday, so that newDay clears the claims of an
// earlier day before they are looked at. The claimedToday mark is what limits a held card to one
// payment a day.
constexpr uint16_t kCardsAsked = 0x7C00;
constexpr uint16_t kCards = 0x7C01;
constexpr uint16_t kClaimAsked = 0x7C04;
constexpr uint16_t kClaimed = 0x7C05;

struct Card {
    uint32_t id;
    uint32_t icon;
    uint8_t quality;
    bool held;
    int32_t secondsLeft;
    uint32_t daily;
    bool claimedToday;
    std::vector<const char*> lines;
};

struct MonthCards {
    static constexpr bool kPerRole = true;

    /// A newcomer holds no month card.
    static MonthCards startingFor(Realm& realm, uint32_t roleId) {
        // Begins with the defaults below, where the silver card is held, and takes that away, so a
        // newcomer sees both cards but can claim neither.
        MonthCards cards;
        if (isNewcomer(realm, roleId)) {
            for (Card& card : cards.cards)
                card.held = false;
        }
        return cards;
    }

    uint32_t day = 0;

    /// Each card held pays again.
    void newDay() {
        // Cards that are not held are cleared too, which changes nothing, as claim() tests held
        // first.
        for (Card& card : cards)
            card.claimedToday = false;
    }

    // The order matters, because claim() answers with a card's place. The silver card has 12 *
    // 86400 + 5 * 3600 = 1054800 seconds left.
    std::array<Card, 2> cards{
        Card{301,
             33,
             2,
             true,
             12 * 86400 + 5 * 3600,
             100,
             false,
             {"Recharge 300 diamonds to hold it for 30 days.", "Pays 100 diamonds a day."}},
        Card{302,
             34,
             4,
             false,
             0,
             300,
             false,
             {"Recharge 1000 diamonds to hold it for 30 days.", "Pays 300 diamonds a day.",
              "Stacks with the silver card."}},
    };
};

void sendCards(Realm& realm, Request&) {
    Packet reply(kCards);
    for (const Card& card : ofToday<MonthCards>(realm).cards) {
        reply.u32(card.id).u32(card.icon).u8(card.quality).u8(card.held ? 1 : 0).u32(card.secondsLeft);
        // The number of lines goes ahead of them in one byte, so a card can have at most 255.
        reply.u32(card.daily).u8(card.claimedToday ? 1 : 0).u8(card.lines.size());
        for (const char* line : card.lines)
            reply.string(line);
    }
    realm.send(reply);
}

void claim(Realm& realm, Request& request) {
    const uint32_t id = request.u32();
    // Must be a reference: with a copy the mark set below would be lost, and the card would pay
    // again on the same day.
    auto& cards = ofToday<MonthCards>(realm).cards;
    for (size_t index = 0; index < cards.size(); ++index) {
        Card& card = cards[index];
        if (card.id != id)
            continue;
        if (!card.held)
            return realm.send(Packet::refusal(kClaimed, "You do not hold that card."));
        if (card.claimedToday)
            return realm.send(Packet::refusal(kClaimed, "You have claimed today's diamonds already."));
        // Set only after both refusals are passed. Card 301 then pays 100 diamonds, and a second
        // claim that day stops at the test above.
        card.claimedToday = true;
        grant(realm, {.diamonds = card.daily});
        // The answer names the place counted from 1, not the id: 1 for card 301 and 2 for card
        // 302.
        return realm.send(Packet(kClaimed).u8(index + 1).u8(1).string(
            "You received " + std::to_string(card.daily) + " diamonds."));
    }
    realm.send(Packet::refusal(kClaimed, "There is no such card."));
}

const Module kMonthCards([](Routes& routes) {
    routes.on(kCardsAsked, sendCards);
    routes.on(kClaimAsked, claim);
});

} // namespace
} // namespace sample
