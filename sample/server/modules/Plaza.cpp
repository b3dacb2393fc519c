// The plaza: a handful of players with cards, the local player's own card once it is made, friends and
// follows, flowers with a free one that comes back after a wait and others for diamonds, and the searches.

#include "sample/server/modules/Plaza.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <vector>

namespace sample {
namespace {

// Serves the plaza's requests from one shared Plaza state: a handler fetches it with plazaOf,
// reads the request's fields, checks them, and sends a reply or a refusal. Ids lead to cards
// through cardOf, which knows the local player's card only once modify or makeOwnPlazaCard has set
// its id; until then signing, posting and deleting are refused. Lists and searches gather copies
// of cards for sendWindow, which cuts out the pages asked for. Flowers rely on current to turn the
// stored time of the next free one into seconds left.
constexpr uint16_t kConfiguration = 0x7501;
constexpr uint16_t kCardList = 0x7503;
constexpr uint16_t kCardWindow = 0x7504;
constexpr uint16_t kSearchByCriteria = 0x7505;
constexpr uint16_t kSearchByName = 0x7506;
constexpr uint16_t kProfile = 0x7507;
constexpr uint16_t kModify = 0x7509;
constexpr uint16_t kSignature = 0x750B;
constexpr uint16_t kConcern = 0x750D;
constexpr uint16_t kFlowerOffers = 0x750F;
constexpr uint16_t kSendFlower = 0x7511;
constexpr uint16_t kPlayerMessages = 0x7513;
constexpr uint16_t kSystemMessages = 0x7515;
constexpr uint16_t kPost = 0x7517;
constexpr uint16_t kDeletePlayerMessage = 0x7519;
constexpr uint16_t kDeleteSystemMessage = 0x751B;

// Fixed id of the local player's card. It must differ from the ids in Plaza::players, since cards
// and boards are told apart by id alone.
constexpr uint32_t kOwnId = 100;
constexpr uint8_t kFriends = 1;
constexpr uint8_t kFollowed = 2;
constexpr uint8_t kFound = 3;
constexpr uint32_t kFreeFlowerWait = 30;

// An id of 0 marks a card not made yet, and the handlers test for that. Sex, age and region are
// positions in the option lists of sendConfiguration, where 0 stands for any: age 2 is "18 to 25".
struct PlazaCard {
    uint32_t id = 0;
    std::string name;
    uint8_t sex = 1;
    uint8_t age = 0;
    uint8_t region = 0;
    std::string photo;
    uint32_t flowers = 0;
    std::string signature;
};

// The tag picks a message for deletion and must not be 0, which deleteFrom takes to mean the whole
// list. The author's name and sex are copied in, so changing the card later leaves old messages as
// they were.
struct BoardMessage {
    uint32_t tag = 0;
    uint32_t author = 0;
    uint8_t sex = 1;
    std::string name;
    std::string content;
    std::string time;
};

struct FlowerOffer {
    uint8_t type;   ///< 0 free, after a wait; 1 for a price.
    uint32_t value; ///< The price in diamonds; for the free one, its wait.
};

/// The card of one of the sample's players, with its name and sex from the player's record.
PlazaCard playerCard(uint32_t id, const std::string& name, uint8_t age, uint8_t region, std::string photo,
                     uint32_t flowers, std::string signature) {
    const SamplePlayer& player = thePlayer(name);
    // Adding one to the gender keeps 0 free to mean any in a search: gender 0 becomes sex 1, the
    // "Male" of the option lists.
    return {.id = id,
            .name = player.name,
            .sex = uint8_t(player.gender + 1),
            .age = age,
            .region = region,
            .photo = std::move(photo),
            .flowers = flowers,
            .signature = std::move(signature)};
}

/// A line on a board by one of the sample's players.
BoardMessage lineBy(uint32_t tag, uint32_t author, const std::string& name, std::string content,
                    std::string time) {
    const SamplePlayer& player = thePlayer(name);
    return {tag, author, uint8_t(player.gender + 1), player.name, std::move(content), std::move(time)};
}

struct Plaza {
    std::vector<PlazaCard> players{
        playerCard(3, "Mira", 2, 1, "/photos/3/3-0.jpg", 12, "Tea by the fountain at noon."),
        playerCard(5, "Fenwick", 3, 2, "/photos/5/5-0.jpg", 4, "Looking for a guild."),
        playerCard(6, "Tamsin", 1, 3, "", 30, "Fishing all day."),
        playerCard(7, "Nyle", 4, 1, "", 0, ""),
        playerCard(8, "Isolde", 3, 4, "", 7, "Ask me about the old roads."),
        playerCard(9, "Kell", 2, 2, "", 2, "Trading herbs."),
    };
    std::set<uint32_t> friends{3, 5, 7};
    std::set<uint32_t> followed{6};
    PlazaCard own;
    // Clients choose a flower by its index here, so reordering changes what a request buys. The
    // free one's stored value is never read, because current works it out.
    std::vector<FlowerOffer> offers{{0, 0}, {1, 10}, {1, 50}};
    std::map<uint32_t, std::vector<BoardMessage>> boards{
        {3, {lineBy(1, 5, "Fenwick", "See you at the fountain /01", "09:12")}},
        {kOwnId,
         {lineBy(2, 3, "Mira", "Welcome to the plaza! /03", "10:02"),
          lineBy(3, 5, "Fenwick", "Nice card.", "10:40")}},
    };
    std::vector<BoardMessage> systemMessages{{4, 0, 1, "", "Your card was seen 12 times today.", "08:00"}};
    // Starts above the tags 1 to 4 of the initial messages, so that posted ones do not clash with
    // them.
    uint32_t nextTag = 10;
    /// The free flower can be sent again from then on.
    std::chrono::steady_clock::time_point freeAgain;
};

/// What an offer says now: the free one, the seconds it has still to wait.
FlowerOffer current(const Plaza& plaza, const FlowerOffer& offer) {
    if (offer.type != 0)
        return offer;
    // Rounding up keeps the result above 0 while any time is left: 0.2 seconds reads as 1.
    // Rounding down would call the flower ready up to a second early. A moment already past gives
    // a negative count, which becomes 0.
    const auto left =
        std::chrono::ceil<std::chrono::seconds>(plaza.freeAgain - std::chrono::steady_clock::now());
    return {0, uint32_t(std::max<int64_t>(left.count(), 0))};
}

Plaza& plazaOf(Realm& realm) {
    return realm.state<Plaza>();
}

// Returns null when no card has the id; before the player's card is made, that includes kOwnId.
// The pointer leads into the plaza's state, so a change made through it lasts, but adding to
// players could leave it dangling.
PlazaCard* cardOf(Plaza& plaza, uint32_t id) {
    if (id == kOwnId && plaza.own.id == kOwnId)
        return &plaza.own;
    const auto found = std::find_if(plaza.players.begin(), plaza.players.end(),
                                    [&](const PlazaCard& card) { return card.id == id; });
    return found == plaza.players.end() ? nullptr : &*found;
}

// Sends the player's card id, 0 while there is none, and the words for sex, age and region. Their
// order matters: cards and searchByCriteria use positions in these lists.
void sendConfiguration(Realm& realm, Request&) {
    Packet reply(kConfiguration + 1);
    reply.u32(plazaOf(realm).own.id).u8(2).u8(10);
    for (const std::vector<std::string>& options : {std::vector<std::string>{"Any", "Male", "Female"},
                                                    {"Any", "Under 18", "18 to 25", "26 to 35", "Over 35"},
                                                    {"Anywhere", "North", "South", "East", "West"}}) {
        reply.u8(options.size());
        for (const std::string& option : options)
            reply.string(option);
    }
    realm.send(reply);
}

/// The cards of the pages from `startPage` on, `pages` of `size` cards each.
void sendWindow(Realm& realm, uint8_t kind, const std::vector<PlazaCard>& cards, uint32_t startPage,
                uint8_t pages, uint8_t size) {
    size = std::max<uint8_t>(size, 1);
    // Rounds up, and an empty list still counts as one page. Six cards at size 4 make (6 + 3) / 4
    // = 2 pages; two pages asked from startPage 1 give first = 4 and count = min(8, 2) = 2.
    const size_t total = std::max<size_t>((cards.size() + size - 1) / size, 1);
    // Pages count from 0. A start beyond the end is pulled back to it, so that the subtraction
    // below cannot wrap and the window goes out empty.
    const size_t first = std::min<size_t>(size_t(startPage) * size, cards.size());
    const size_t count = std::min<size_t>(size_t(pages) * size, cards.size() - first);
    Packet reply(kCardWindow);
    reply.u8(kind).u8(total).u8(startPage).u8(count);
    for (size_t index = first; index < first + count; ++index) {
        const PlazaCard& card = cards[index];
        reply.u32(card.id).string(card.name).u8(card.sex).u8(card.age).u8(card.region).string(card.photo);
        reply.u32(card.flowers).string(card.signature);
    }
    realm.send(reply);
}

std::vector<PlazaCard> cardsIn(const Plaza& plaza, const std::set<uint32_t>& ids) {
    std::vector<PlazaCard> cards;
    for (const PlazaCard& card : plaza.players)
        if (ids.contains(card.id))
            cards.push_back(card);
    return cards;
}

void sendList(Realm& realm, Request& request) {
    const uint32_t start = request.u32();
    const uint8_t pages = request.u8();
    const uint8_t size = request.u8();
    const uint8_t kind = request.u8();
    const Plaza& plaza = plazaOf(realm);
    if (kind != kFriends && kind != kFollowed)
        return realm.send(Packet::refusal(kCardWindow, "There is no such list."));
    // Unlike a search without results, an empty list is not refused: it goes out as one page with
    // no cards.
    sendWindow(realm, kind, cardsIn(plaza, kind == kFriends ? plaza.friends : plaza.followed), start, pages,
               size);
}

void searchByCriteria(Realm& realm, Request& request) {
    const uint32_t start = request.u32();
    const uint8_t pages = request.u8();
    const uint8_t size = request.u8();
    const uint8_t sex = request.u8();
    const uint8_t age = request.u8();
    const uint8_t region = request.u8();
    const bool withPhoto = request.u8() == 1;
    std::vector<PlazaCard> found;
    for (const PlazaCard& card : plazaOf(realm).players) {
        // A criterion of 0 lets anything through. Age 3 with a photo required and the rest 0 finds
        // Fenwick but not Isolde, whose photo is empty.
        if ((sex == 0 || card.sex == sex) && (age == 0 || card.age == age) &&
            (region == 0 || card.region == region) && (!withPhoto || !card.photo.empty()))
            found.push_back(card);
    }
    if (found.empty())
        return realm.send(Packet::refusal(kCardWindow, "Nobody in the plaza fits that."));
    sendWindow(realm, kFound, found, start, pages, size);
}

void searchByName(Realm& realm, Request& request) {
    const uint32_t start = request.u32();
    const uint8_t pages = request.u8();
    const uint8_t size = request.u8();
    const std::string name = request.string();
    std::vector<PlazaCard> found;
    // Part of a name is enough, and case matters: "in" finds Tamsin. An empty name matches
    // everybody. The local player's own card is not searched.
    for (const PlazaCard& card : plazaOf(realm).players)
        if (card.name.find(name) != std::string::npos)
            found.push_back(card);
    if (found.empty())
        return realm.send(Packet::refusal(kCardWindow, "Nobody of that name is in the plaza."));
    sendWindow(realm, kFound, found, start, pages, size);
}

void sendProfile(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    const PlazaCard* card = cardOf(plaza, request.u32());
    if (!card)
        return realm.send(Packet::refusal(kProfile + 1, "That card has been taken down."));
    Packet reply(kProfile + 1);
    reply.string(card->name).u8(card->sex).u8(card->age).u8(card->region).u32(card->flowers);
    reply.u8(plaza.followed.contains(card->id) ? 1 : 0).string(card->signature);
    reply.u8(card->photo.empty() ? 0 : 1);
    if (!card->photo.empty())
        reply.string(card->photo).u8(2);
    reply.u8(0);
    realm.send(reply);
}

// Makes the card the first time and changes it afterwards, keeping its photo, flowers and
// signature. The checks come before the first write, so a refusal leaves the card untouched.
void modify(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    const std::string name = request.string();
    const uint8_t sex = request.u8();
    const uint8_t age = request.u8();
    const uint8_t region = request.u8();
    if (name.size() < 2 || name.size() > 30)
        return realm.send(Packet::refusal(kModify + 1, "That name cannot be used."));
    // Compares with the other players only, so the player may keep the current name.
    for (const PlazaCard& card : plaza.players)
        if (card.name == name)
            return realm.send(Packet::refusal(kModify + 1, "That name is taken."));
    plaza.own.id = kOwnId;
    plaza.own.name = name;
    plaza.own.sex = sex;
    plaza.own.age = age;
    plaza.own.region = region;
    realm.send(Packet(kModify + 1).u32(kOwnId));
}

void changeSignature(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    if (plaza.own.id == 0)
        return realm.send(Packet::refusal(kSignature + 1, "Make your plaza card first."));
    plaza.own.signature = request.string();
    realm.send(Packet(kSignature + 1));
}

void follow(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    const uint32_t id = request.u32();
    const bool start = request.u8() == 1;
    // Once made, the player's own card is found by cardOf, so it needs a refusal of its own.
    if (!cardOf(plaza, id) || id == kOwnId)
        return realm.send(Packet::refusal(kConcern + 1, "You cannot follow that card."));
    // Following twice, or dropping a card that is not followed, leaves the set as it was and still
    // gets the normal reply.
    if (start)
        plaza.followed.insert(id);
    else
        plaza.followed.erase(id);
    realm.send(Packet(kConcern + 1).u32(id).u8(start ? 1 : 0));
}

void sendOffers(Realm& realm, Request&) {
    Packet reply(kFlowerOffers + 1);
    const auto& offers = plazaOf(realm).offers;
    reply.u8(offers.size());
    for (const FlowerOffer& offer : offers) {
        const FlowerOffer now = current(plazaOf(realm), offer);
        reply.u8(now.type).u32(now.value);
    }
    realm.send(reply);
}

// Target and index are checked before any payment, and the flower is counted only after the wait
// or the purse has allowed it. A price is taken as a negative change of the purse, and a false
// result ends in a refusal. The player's own card may receive flowers too.
void sendFlower(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    const uint32_t id = request.u32();
    const uint8_t index = request.u8();
    PlazaCard* card = cardOf(plaza, id);
    if (!card || index >= plaza.offers.size())
        return realm.send(Packet::refusal(kSendFlower + 1, "That flower cannot be sent."));
    const FlowerOffer& offer = plaza.offers[index];
    if (offer.type == 0) {
        if (current(plaza, offer).value > 0)
            return realm.send(Packet::refusal(kSendFlower + 1, "The free flower is not ready yet."));
        // Restarts the wait before the reply is built, so the call of current below reports the
        // new one, 30 seconds rounded up.
        plaza.freeAgain = std::chrono::steady_clock::now() + std::chrono::seconds(kFreeFlowerWait);
    } else if (!changePurse(realm, kDiamondPurse, -int64_t(offer.value))) {
        return realm.send(Packet::refusal(kSendFlower + 1, "You have too few diamonds for that flower."));
    }
    ++card->flowers;
    const FlowerOffer now = current(plaza, offer);
    realm.send(Packet(kSendFlower + 1).u32(id).u32(card->flowers).u8(index).u8(now.type).u32(now.value));
}

Packet& addMessage(Packet& packet, const BoardMessage& message) {
    return packet.u32(message.tag)
        .u32(message.author)
        .u8(message.sex)
        .string(message.name)
        .string(message.content)
        .string(message.time);
}

void sendMessages(Realm& realm, uint16_t type, const std::vector<BoardMessage>& messages) {
    Packet reply(type);
    reply.u8(messages.size());
    for (const BoardMessage& message : messages)
        addMessage(reply, message);
    realm.send(reply);
}

void sendPlayerMessages(Realm& realm, Request& request) {
    // An id without a board gets an empty one here, so the reply is a count of 0 and not a
    // refusal.
    sendMessages(realm, kPlayerMessages + 1, plazaOf(realm).boards[request.u32()]);
}

void sendSystemMessages(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    // While there is no card the own id is 0, which a request for 0 would match; the second test
    // turns that away.
    if (request.u32() != plaza.own.id || plaza.own.id == 0)
        return realm.send(Packet::refusal(kSystemMessages + 1, "Only the owner reads these."));
    sendMessages(realm, kSystemMessages + 1, plaza.systemMessages);
}

void post(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    const uint32_t owner = request.u32();
    const std::string content = request.string();
    if (plaza.own.id == 0)
        return realm.send(Packet::refusal(kPost + 1, "Make your plaza card first."));
    if (content.empty() || !cardOf(plaza, owner))
        return realm.send(Packet::refusal(kPost + 1, "That message cannot be posted."));
    const BoardMessage message{plaza.nextTag++, plaza.own.id, plaza.own.sex,
                               plaza.own.name,  content,      "12:00"};
    auto& board = plaza.boards[owner];
    // New messages go in front. The insert copies the message, leaving the local one whole for the
    // reply, which tells the client its tag.
    board.insert(board.begin(), message);
    Packet reply(kPost + 1);
    realm.send(addMessage(reply, message));
}

// Serves both kinds of message, with `type` as the reply code. Tag 0 empties the list and succeeds
// even when nothing is in it, while any other tag must be found. The reply repeats the tag that
// was asked for.
void deleteFrom(Realm& realm, uint16_t type, std::vector<BoardMessage>& messages, uint32_t tag) {
    if (tag == 0) {
        messages.clear();
    } else {
        const auto found = std::find_if(messages.begin(), messages.end(),
                                        [tag](const BoardMessage& message) { return message.tag == tag; });
        if (found == messages.end())
            return realm.send(Packet::refusal(type, "That message is gone already."));
        messages.erase(found);
    }
    realm.send(Packet(type).u32(tag));
}

void deletePlayerMessage(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    if (plaza.own.id == 0)
        return realm.send(Packet::refusal(kDeletePlayerMessage + 1, "You have no board yet."));
    // The board comes from the player's own card and not from the request, so no other board can
    // be reached.
    deleteFrom(realm, kDeletePlayerMessage + 1, plaza.boards[plaza.own.id], request.u32());
}

void deleteSystemMessage(Realm& realm, Request& request) {
    Plaza& plaza = plazaOf(realm);
    if (plaza.own.id == 0)
        return realm.send(Packet::refusal(kDeleteSystemMessage + 1, "You have no board yet."));
    deleteFrom(realm, kDeleteSystemMessage + 1, plaza.systemMessages, request.u32());
}

const Module kPlaza([](Routes& routes) {
    routes.on(kConfiguration, sendConfiguration);
    routes.on(kCardList, sendList);
    routes.on(kSearchByCriteria, searchByCriteria);
    routes.on(kSearchByName, searchByName);
    routes.on(kProfile, sendProfile);
    routes.on(kModify, modify);
    routes.on(kSignature, changeSignature);
    routes.on(kConcern, follow);
    routes.on(kFlowerOffers, sendOffers);
    routes.on(kSendFlower, sendFlower);
    routes.on(kPlayerMessages, sendPlayerMessages);
    routes.on(kSystemMessages, sendSystemMessages);
    routes.on(kPost, post);
    routes.on(kDeletePlayerMessage, deletePlayerMessage);
    routes.on(kDeleteSystemMessage, deleteSystemMessage);
});

} // namespace

// Fills the card directly, without the name checks of modify and without telling the client. Photo
// and flowers stay as they are. Age 2 and region 1 read "18 to 25" and "North" in the option
// lists.
void makeOwnPlazaCard(Realm& realm, const std::string& name) {
    PlazaCard& own = plazaOf(realm).own;
    own.id = kOwnId;
    own.name = name;
    own.sex = 1;
    own.age = 2;
    own.region = 1;
    own.signature = "New to the plaza.";
}

void makeOwnPlazaCardWithPhoto(Realm& realm, const std::string& name) {
    makeOwnPlazaCard(realm, name);
    plazaOf(realm).own.photo = kOwnAlbumPhoto;
}

} // namespace sample
