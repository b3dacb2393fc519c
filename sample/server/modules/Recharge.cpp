// Recharging: the prepaid cards that the server takes, and orders for the payment services. A card is good
// when its number and password are those of a card that the issuer sold; it is worth what the issuer
// recorded, whatever the client says it is worth, and it counts once. Its diamonds count towards the VIP
// levels.

#include "sample/server/Realm.h"
#include "sample/server/modules/FirstRecharge.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/Vip.h"

#include <algorithm>
#include <set>
#include <string>

namespace sample {
namespace {

constexpr uint16_t kCardListAsked = 0x4C00;
constexpr uint16_t kCardList = 0x4C01;
constexpr uint16_t kCardSubmitted = 0x4C02;
constexpr uint16_t kCardResult = 0x4C03;
constexpr uint16_t kAlipayAsked = 0x4C12;
constexpr uint16_t kUmpayAsked = 0x4C14;
constexpr uint16_t kMO9Asked = 0x4C19;
constexpr uint16_t kTokenCardSubmitted = 0x4C24;

/// The client scrambles card passwords with this.
constexpr char kScrambleKey[] = "q7Lm2x";
constexpr uint32_t kLargestAmount = 1000;

struct Card {
    uint32_t value;
    uint32_t colour;
    const char* label;
};

const std::vector<Card> kCardTypes[] = {
    {{10, 0xFFFFFF, "10 diamonds"}, {30, 0xFFFFFF, "30 diamonds"}, {50, 0xD9B25F, "50 diamonds"}},
    {{50, 0xD9B25F, "50 diamonds"}, {100, 0xD9B25F, "100 diamonds"}},
    {{100, 0xFFFFFF, "100 diamonds"}, {300, 0xD9B25F, "300 diamonds"}},
};

/// A card that the issuer sold, as its record holds it.
struct IssuedCard {
    const char* number;
    const char* password;
    uint32_t diamonds;
};

/// The sample's cards: the card screens' tests and the README name the first two.
constexpr IssuedCard kIssuedCards[] = {
    {"1234567890", "654321", 100},
    {"9876543210", "111111", 250},
    {"5550001112", "246810", 30},
    {"5550003334", "135791", 300},
};

struct Recharges {
    std::set<std::string> usedCards;
    uint32_t orders = 0;
};

const IssuedCard* issuedCard(const std::string& number, const std::string& password) {
    const auto card = std::ranges::find_if(kIssuedCards, [&](const IssuedCard& issued) {
        return number == issued.number && password == issued.password;
    });
    return card == std::end(kIssuedCards) ? nullptr : &*card;
}

std::string unscramble(const std::string& scrambled) {
    const std::string key = kScrambleKey;
    std::string password(scrambled.size(), '\0');
    for (size_t i = 0; i < scrambled.size(); ++i) {
        const int shift = static_cast<unsigned char>(key[i % key.size()]) % 15 + 49;
        password[i] = static_cast<char>((static_cast<unsigned char>(scrambled[i]) - shift) & 0xFF);
    }
    return password;
}

void sendCardList(Realm& realm, Request&) {
    Packet list(kCardList);
    list.string(kScrambleKey);
    for (const auto& cards : kCardTypes) {
        list.u8(cards.size());
        for (const Card& card : cards)
            list.u32(card.value).u32(card.colour).string(card.label);
    }
    realm.send(list);
}

/// The value that the client names for the card is what the player chose on the screen, and goes unheeded.
void takeCard(Realm& realm, uint16_t replyType, const std::string& number, const std::string& scrambled) {
    auto& used = realm.state<Recharges>().usedCards;
    const IssuedCard* card = issuedCard(number, unscramble(scrambled));
    if (!card)
        return realm.send(Packet::refusal(replyType, "The card number or password is wrong."));
    if (used.contains(card->number))
        return realm.send(Packet::refusal(replyType, "This card has been used already."));
    used.insert(card->number);
    realm.send(Packet(replyType));
    changePurse(realm, kDiamondPurse, card->diamonds);
    countVipDiamonds(realm, card->diamonds);
    rechargeMade(realm);
}

void cardSubmitted(Realm& realm, Request& request) {
    request.u8();
    request.u32();
    const std::string number = request.string();
    const std::string password = request.string();
    takeCard(realm, kCardResult, number, password);
}

void tokenCardSubmitted(Realm& realm, Request& request) {
    request.string();
    request.u8();
    request.u32();
    const std::string number = request.string();
    const std::string password = request.string();
    takeCard(realm, kTokenCardSubmitted + 1, number, password);
}

/// An order of both texts, or for MO9 of the first alone.
void order(Realm& realm, Request& request, uint16_t replyType, bool withSignature) {
    const uint32_t amount = request.u32();
    if (amount == 0 || amount > kLargestAmount)
        return realm.send(Packet::refusal(replyType, "An amount is from 1 to 1000 diamonds."));
    const std::string id = "T" + std::to_string(100000 + ++realm.state<Recharges>().orders);
    Packet reply(replyType);
    reply.string(id);
    if (withSignature)
        reply.string("amount=" + std::to_string(amount));
    realm.send(reply);
}

const Module kRecharge([](Routes& routes) {
    routes.on(kCardListAsked, sendCardList);
    routes.on(kCardSubmitted, cardSubmitted);
    routes.on(kTokenCardSubmitted, tokenCardSubmitted);
    routes.on(kAlipayAsked,
              [](Realm& realm, Request& request) { order(realm, request, kAlipayAsked + 1, true); });
    routes.on(kUmpayAsked,
              [](Realm& realm, Request& request) { order(realm, request, kUmpayAsked + 1, true); });
    routes.on(kMO9Asked, [](Realm& realm, Request& request) { order(realm, request, kMO9Asked + 1, false); });
});

} // namespace
} // namespace sample
