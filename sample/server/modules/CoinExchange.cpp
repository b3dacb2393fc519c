// The coin exchange: offers of gold for a price in diamonds, from two other players and the roles. An offer
// holds its gold until it is bought or withdrawn; a purchase moves the gold at once, and the diamonds reach
// its maker in a letter. A role's own offers are those that carry its id: it withdraws them, it neither sees
// nor buys them in the list, and they go when it is deleted.

#include "sample/server/Realm.h"
#include "sample/server/modules/Listings.h"
#include "sample/server/modules/Mail.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <optional>

namespace sample {
namespace {

constexpr uint16_t kPublish = 0x4030;
constexpr uint16_t kPublished = 0x4031;
constexpr uint16_t kWithdraw = 0x4032;
constexpr uint16_t kWithdrawn = 0x4033;
constexpr uint16_t kOwnAsked = 0x4034;
constexpr uint16_t kOwn = 0xD044;
constexpr uint16_t kListAsked = 0x4035;
constexpr uint16_t kList = 0xD045;
constexpr uint16_t kBuy = 0x4037;
constexpr uint16_t kBought = 0x4038;
constexpr uint16_t kSettingsAsked = 0x4039;
constexpr uint16_t kSettings = 0x403A;

constexpr uint8_t kOfferKind = 0x41;
constexpr uint8_t kMostOwnOffers = 4;
constexpr uint32_t kOfferMinutes = 24 * 60;
/// What the client is told when no offer lies within its bounds.
constexpr uint8_t kNoneWithin = 46;

struct Offer {
    Id id;
    uint32_t gold;
    uint32_t diamonds;
    uint32_t minutes;
    /// The role that made the offer; none for the other players.
    std::optional<uint32_t> owner{};

    uint32_t rate() const { return diamonds ? gold / diamonds : 0; }
};

struct Exchange {
    Exchange() {
        // A little more than two pages of the other players'.
        for (uint32_t number = 1; number <= 112; ++number) {
            const uint32_t diamonds = 1 + number * 7 % 40;
            add(diamonds * (90 + number * 13 % 40) + number % 9 * 10, diamonds,
                60 * (1 + number % 23) + number);
        }
        add(5000, 50, kOfferMinutes).owner = kDemoRoleId;
        add(1200, 10, 45).owner = kDemoRoleId;
    }

    Offer& add(uint32_t gold, uint32_t diamonds, uint32_t minutes) {
        return offers.emplace_back(Offer{makeId(kOfferKind, ++lastId), gold, diamonds, minutes});
    }
    Offer* find(const Id& id) {
        const auto found = std::ranges::find(offers, id, &Offer::id);
        return found != offers.end() ? &*found : nullptr;
    }
    void remove(const Id& id) {
        std::erase_if(offers, [&](const Offer& each) { return each.id == id; });
    }
    size_t countOf(uint32_t roleId) const {
        return size_t(std::ranges::count(offers, std::optional(roleId), &Offer::owner));
    }

    std::vector<Offer> offers;
    uint32_t lastId = 0;
};

Exchange& exchange(Realm& realm) {
    return realm.state<Exchange>();
}

bool isOwn(const Realm& realm, const Offer& offer) {
    return offer.owner == realm.playing();
}

/// The page asked for, or the last one.
Packet& writeOffers(Packet& packet, const std::vector<const Offer*>& offers, uint32_t page,
                    uint32_t pageSize) {
    return writePage(packet, offers, page, pageSize, [](Packet& into, const Offer* offer) {
        into.id(offer->id).u32(offer->gold).u32(offer->diamonds).u32(offer->minutes).u8(0);
    });
}

/// Codes 1 to 6 sort by gold, by gold per diamond and by diamonds, the odd ones from the least.
void sortOffers(std::vector<const Offer*>& offers, uint8_t code) {
    if (code < 1 || code > 6)
        return;
    const auto key = [column = (code + 1) / 2](const Offer* offer) {
        return column == 1 ? offer->gold : column == 2 ? offer->rate() : offer->diamonds;
    };
    if (code % 2)
        std::ranges::stable_sort(offers, std::less{}, key);
    else
        std::ranges::stable_sort(offers, std::greater{}, key);
}

void answerList(Realm& realm, Request& request) {
    request.id(); // The NPC.
    const uint8_t pageSize = request.u8();
    const uint32_t page = request.u32();
    const uint32_t least = request.u32();
    const uint32_t most = request.u32();
    const uint8_t sort = request.u8();
    const bool bounded = least != 0 || most != 0;
    std::vector<const Offer*> found;
    for (const Offer& offer : exchange(realm).offers) {
        if (!isOwn(realm, offer) && (!bounded || (offer.gold >= least && offer.gold <= most)))
            found.push_back(&offer);
    }
    if (found.empty())
        return realm.send(Packet(kList, kNoneWithin).string("No offer lies within those bounds."));
    sortOffers(found, sort);
    Packet reply(kList);
    realm.send(writeOffers(reply, found, page, pageSize));
}

void answerOwn(Realm& realm, Request& request) {
    request.id();
    const uint8_t pageSize = request.u8();
    const uint32_t page = request.u32();
    std::vector<const Offer*> own;
    for (const Offer& offer : exchange(realm).offers) {
        if (isOwn(realm, offer))
            own.push_back(&offer);
    }
    Packet reply(kOwn);
    realm.send(writeOffers(reply.u8(own.size()), own, page, pageSize));
}

void publish(Realm& realm, Request& request) {
    request.id();
    const uint32_t gold = request.u32();
    const uint32_t diamonds = request.u32();
    if (gold == 0 || diamonds == 0)
        return realm.send(Packet::refusal(kPublished, "Enter the gold and its price."));
    if (diamonds < 10)
        return realm.send(Packet::refusal(kPublished, "An offer costs at least 10 diamonds."));
    if (exchange(realm).countOf(realm.playing()) >= kMostOwnOffers)
        return realm.send(Packet::refusal(kPublished, "You have as many offers as you may."));
    if (!changePurse(realm, kGoldPurse, -int64_t(gold)))
        return realm.send(Packet::refusal(kPublished, "You do not have that much gold."));
    exchange(realm).add(gold, diamonds, kOfferMinutes).owner = realm.playing();
    realm.send(Packet(kPublished)
                   .string("Your " + std::to_string(gold) + " gold are offered for " +
                           std::to_string(diamonds) + " diamonds."));
}

void withdraw(Realm& realm, Request& request) {
    request.id();
    Offer* offer = exchange(realm).find(request.id());
    if (!offer || !isOwn(realm, *offer))
        return realm.send(Packet::refusal(kWithdrawn, "That offer has gone."));
    changePurse(realm, kGoldPurse, offer->gold);
    exchange(realm).remove(offer->id);
    realm.send(Packet(kWithdrawn).string("Your offer is withdrawn and its gold returned."));
}

void buy(Realm& realm, Request& request) {
    request.id();
    Offer* offer = exchange(realm).find(request.id());
    if (!offer || isOwn(realm, *offer))
        return realm.send(Packet::refusal(kBought, "That offer has gone."));
    if (!changePurse(realm, kDiamondPurse, -int64_t(offer->diamonds)))
        return realm.send(Packet::refusal(kBought, "You do not have enough diamonds."));
    changePurse(realm, kGoldPurse, offer->gold);
    const std::string said = "You bought " + std::to_string(offer->gold) + " gold for " +
                             std::to_string(offer->diamonds) + " diamonds.";
    // The buyer is never the maker, who is away: its diamonds wait in its mailbox.
    if (offer->owner) {
        post(realm, *offer->owner,
             {.title = "Your gold has sold",
              .sender = "Coin Exchange",
              .text = "Your " + std::to_string(offer->gold) + " gold sold at the exchange for " +
                      std::to_string(offer->diamonds) + " diamonds.",
              .diamonds = offer->diamonds});
    }
    exchange(realm).remove(offer->id);
    realm.send(Packet(kBought).string(said));
}

const Module kCoinExchange([](Routes& routes) {
    routes.on(kSettingsAsked,
              [](Realm& realm, Request&) { realm.send(Packet(kSettings).u8(1).u8(kMostOwnOffers)); });
    routes.on(kListAsked, answerList);
    routes.on(kOwnAsked, answerOwn);
    routes.on(kPublish, publish);
    routes.on(kWithdraw, withdraw);
    routes.on(kBuy, buy);
    routes.whenRoleGone([](Realm& realm, uint32_t roleId) {
        std::erase_if(exchange(realm).offers, [&](const Offer& offer) { return offer.owner == roleId; });
    });
});

} // namespace
} // namespace sample
