// The role's pet cards: the collection and its capacity, a card's detail with its four skills, and what the
// player does with one card: call it out or send it back, lock or unlock it, discard it, take it out of the
// magic array, and learn one of its skills. Whenever a card's called state changes, its new state is pushed.

#include "sample/server/modules/PetCards.h"
#include "sample/server/modules/Role.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>

namespace sample {
namespace {

// Holds the role's cards and answers the requests about a single one. The store's constructor
// deals the sample cards, startingFor empties them for a newcomer, and the handlers then change
// cards in place through the pointers that find, called and inSlot return. At most one card is
// meant to be out, which call keeps true by sending the earlier one back. The write functions
// build on one another from writePetCardBlock, so a change to that block reaches the list, the
// detail and the trainers' replies alike.
constexpr uint16_t kList = 0x6600;
constexpr uint16_t kListed = 0x6601;
constexpr uint16_t kDetail = 0x6602;
constexpr uint16_t kDetailed = 0x6603;
constexpr uint16_t kDiscard = 0x6604;
constexpr uint16_t kDiscarded = 0x6605;
constexpr uint16_t kCall = 0x6606;
constexpr uint16_t kCalled = 0x6607;
constexpr uint16_t kLock = 0x660E;
constexpr uint16_t kLocked = 0x660F;
constexpr uint16_t kSkillDetail = 0x661C;
constexpr uint16_t kSkillDetailed = 0x661D;
constexpr uint16_t kLearn = 0x661E;
constexpr uint16_t kLearned = 0x661F;
constexpr uint16_t kSeen = 0x662F;
constexpr uint16_t kTakeOut = 0x663A;
constexpr uint16_t kTakenOut = 0x663B;
constexpr uint16_t kChanged = 0x663E;
/// What a card's rating gains with each level that one of its skills learns.
constexpr uint32_t kRatingOfASkillLevel = 100;
/// A skill whose cost is of this kind is paid in diamonds; the others in gold.
constexpr uint8_t kDiamondCost = 2;

// In both pairs the negative answer is 2, not 0, so neither can be written as a plain bool.
constexpr uint8_t kCanEvolve = 1;
constexpr uint8_t kCannotEvolve = 2;
constexpr uint8_t kLearnable = 1;
constexpr uint8_t kNotLearnable = 2;

struct Sample {
    const char* name;
    uint8_t level, maxLevel, quality;
    uint32_t attackLow, attackHigh;
    const char* kind;
    uint32_t rating;
    const char* series;
    uint8_t seriesColour;
};

// The first four are those the chat's pick list has always shown.
const Sample kSamples[] = {
    {"Ember Fox", 24, 40, 7, 120, 160, "Fire", 3400, "Wild", 4},
    {"Moss Turtle", 12, 40, 2, 40, 55, "Earth", 900, "Wild", 2},
    {"Storm Hawk", 31, 40, 12, 210, 260, "Wind", 5100, "Sky", 5},
    {"Tide Pup", 5, 40, 1, 10, 14, "Water", 150, "Sea", 1},
    {"Cinder Wolf", 40, 40, 4, 180, 230, "Fire", 4200, "Wild", 3},
    {"Frost Owl", 18, 40, 3, 70, 95, "Ice", 1800, "Sky", 3},
    {"Stone Golem", 40, 40, 13, 260, 320, "Earth", 7200, "Ancient", 5},
    {"Shade Cat", 9, 40, 5, 50, 66, "Shadow", 1100, "Wild", 3},
    {"Thorn Boar", 15, 40, 8, 90, 120, "Earth", 2300, "Wild", 4},
    {"Glow Moth", 3, 40, 2, 12, 16, "Light", 260, "Sky", 2},
    {"Sky Serpent", 20, 60, 15, 150, 190, "Wind", 3900, "Ancient", 2},
    {"Sun Lion", 33, 60, 16, 240, 290, "Light", 6400, "Ancient", 3},
    {"Void Drake", 50, 60, 17, 330, 400, "Shadow", 9800, "Ancient", 9},
    {"Reef Crab", 40, 40, 6, 160, 200, "Water", 3600, "Sea", 3},
    {"Cave Bat", 22, 40, 9, 110, 140, "Earth", 2900, "Sky", 4},
    {"Iron Beetle", 27, 40, 10, 130, 170, "Earth", 3300, "Wild", 4},
    {"Mist Deer", 14, 40, 11, 100, 125, "Water", 2600, "Wild", 5},
    {"Ash Raven", 36, 40, 14, 220, 270, "Fire", 5600, "Sky", 5},
    {"Sand Viper", 7, 40, 1, 20, 28, "Earth", 400, "Wild", 0},
    {"Bramble Sprite", 11, 40, 3, 45, 60, "Earth", 980, "Wild", 3},
};

// Names and texts are matched by slot, and bornSkillsOf reads four of each.
const char* const kSkillNames[] = {"Bite", "Dash", "Guard", "Howl"};
const char* const kSkillTexts[] = {
    "Strikes the foe in front for a share of the card's attack.",
    "Leaps at a foe and slows it for three seconds.",
    "Shields its master from the next blow.",
    "Raises the attack of every ally near by for ten seconds.",
};

} // namespace

// Needs the card's kind, level and quality set beforehand. Card number 1, of level 24 and quality
// 7, gets ids 11 to 14 and icons 2 to 5; its first three skills start at levels 3, 4 and 5, and
// the fourth at 0.
std::vector<PetCardSkill> bornSkillsOf(uint32_t number, const PetCard& card) {
    std::vector<PetCardSkill> skills;
    for (uint32_t slot = 0; slot < 4; ++slot) {
        PetCardSkill skill;
        // Ten ids are set aside for each card number, so the four slots of one card never meet
        // those of the next.
        skill.id = number * 10 + slot + 1;
        skill.name = card.kind + " " + kSkillNames[slot];
        skill.icon = uint16_t(1 + (number + slot) % 12);
        // The last skill waits to be learned; the rarest cards learn their last two later.
        const bool learned = slot < (card.quality >= 15 ? 2u : 3u);
        // Level 0 marks a skill that is not learned; the trainers' page and skillDetail both go by
        // it.
        skill.level = learned ? uint16_t(1 + (card.level / 10 + slot) % 5) : 0;
        skill.description = kSkillTexts[slot];
        skill.marked = slot == 1 && card.quality >= 7;
        // The cost is that of the next level: a learned skill at level 3 asks 200 * 4 = 800 gold,
        // while the first level of an unlearned one costs 50 diamonds.
        skill.costKind = learned ? 1 : 2;
        skill.cost = learned ? 200u * (skill.level + 1) : 50;
        skills.push_back(skill);
    }
    return skills;
}

namespace {

Packet& writeSkill(Packet& packet, const PetCardSkill& skill) {
    packet.string(skill.name).u16(skill.level).u16(skill.maxLevel).string(skill.description);
    return packet.u8(skill.marked ? 1 : 0);
}

// Uses the list's form of a card, with the two marks at the end, rather than the bare block.
void pushChanged(Realm& realm, const PetCard& card) {
    Packet changed(kChanged);
    realm.send(writeListedPetCard(changed, card));
}

void list(Realm& realm, Request&) {
    const PetCardStore& store = petCards(realm);
    Packet reply(kListed);
    reply.u16(store.capacity).u16(store.cards.size());
    for (const PetCard& card : store.cards)
        writeListedPetCard(reply, card);
    realm.send(reply);
}

void detail(Realm& realm, Request& request) {
    const uint64_t id = request.u64();
    // Handed back at the head of the detail and otherwise unused here.
    const uint8_t mode = request.u8();
    const PetCard* card = petCards(realm).find(id);
    if (!card)
        return realm.send(Packet::refusal(kDetailed, "That pet card is gone."));
    Packet reply(kDetailed);
    realm.send(writePetCardDetail(reply, *card, mode));
}

void discard(Realm& realm, Request& request) {
    PetCardStore& store = petCards(realm);
    PetCard* card = store.find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kDiscarded, "That pet card is gone."));
    if (card->locked)
        return realm.send(Packet::refusal(kDiscarded, "Unlock the card before you discard it."));
    // The id is copied into the lambda because `card` points into the very collection being
    // compacted, and could name another card midway.
    std::erase_if(store.cards, [id = card->id](const PetCard& held) { return held.id == id; });
    realm.send(Packet(kDiscarded));
}

void call(Realm& realm, Request& request) {
    PetCardStore& store = petCards(realm);
    PetCard* card = store.find(request.u64());
    const bool callOut = request.u8() == 1;
    if (!card)
        return realm.send(Packet::refusal(kCalled, "That pet card is gone."));
    if (callOut && card->uncallable)
        return realm.send(Packet::refusal(kCalled, "This card cannot be called out."));
    // A card cannot stand in the magic array and be out at once. Sending a card back skips this
    // check and the one above.
    if (callOut && card->assistSlot != 0)
        return realm.send(Packet::refusal(kCalled, "Take the card out of the magic array first."));
    // Asking for the state the card already has is refused, so below this point the call really
    // changes something.
    if (callOut == card->called)
        return realm.send(Packet::refusal(kCalled, callOut ? "It is out already." : "It is not out."));
    // Looked up before the new card is marked, while the only card it can find is the earlier one.
    // Sending a card back displaces nobody.
    PetCard* before = callOut ? store.called() : nullptr;
    if (before)
        before->called = false;
    card->called = callOut;
    // The answer goes first, then the card that was sent back, then the one called out, so the
    // pushes never show two cards out.
    realm.send(Packet(kCalled));
    if (before)
        pushChanged(realm, *before);
    pushChanged(realm, *card);
}

void lock(Realm& realm, Request& request) {
    PetCard* card = petCards(realm).find(request.u64());
    // The byte is the state the player saw, not the one wanted: 0 asks to lock, anything else to
    // unlock. If the card's state differs from it, the request is refused rather than toggled the
    // wrong way.
    const bool wasLocked = request.u8() != 0;
    if (!card)
        return realm.send(Packet::refusal(kLocked, "That pet card is gone."));
    if (card->locked != wasLocked)
        return realm.send(
            Packet::refusal(kLocked, wasLocked ? "It is not locked." : "It is locked already."));
    card->locked = !wasLocked;
    realm.send(Packet(kLocked));
}

// The request names a place in the array, not a card. No push follows, since the called state
// stays as it was.
void takeOut(Realm& realm, Request& request) {
    PetCard* card = petCards(realm).inSlot(request.u32());
    if (!card)
        return realm.send(Packet::refusal(kTakenOut, "No card stands there."));
    card->assistSlot = 0;
    realm.send(Packet(kTakenOut));
}

// Passes a missing card on as a missing skill, so callers need one check for both. A skill that is
// found also proves that the card exists, which learn relies on when it raises the rating.
PetCardSkill* skillOf(PetCard* card, uint32_t skillId) {
    if (!card)
        return nullptr;
    const auto skill = std::ranges::find(card->skills, skillId, &PetCardSkill::id);
    return skill == card->skills.end() ? nullptr : &*skill;
}

void skillDetail(Realm& realm, Request& request) {
    PetCard* card = petCards(realm).find(request.u64());
    const PetCardSkill* skill = skillOf(card, request.u32());
    if (!skill)
        return realm.send(Packet::refusal(kSkillDetailed, "That skill is gone."));
    // An unlearned skill counts as learnable too, its level 0 being below the highest.
    const bool learnable = skill->level < skill->maxLevel;
    Packet reply(kSkillDetailed);
    reply.string(skill->name)
        .string(skill->level ? "Active skill" : "Not learned yet")
        .string(skill->description);
    reply.u16(skill->icon).u16(skill->level).u8(learnable ? kLearnable : kNotLearnable).u8(skill->costKind);
    reply.u32(skill->cost);
    reply.string(learnable ? "" : "<f color=\"ffe8b01a\">This skill is at its highest level.</f>");
    realm.send(reply);
}

void learn(Realm& realm, Request& request) {
    PetCard* card = petCards(realm).find(request.u64());
    PetCardSkill* skill = skillOf(card, request.u32());
    if (!skill)
        return realm.send(Packet::refusal(kLearned, "That skill is gone."));
    if (skill->level >= skill->maxLevel)
        return realm.send(Packet::refusal(kLearned, "This skill is at its highest level."));
    // The last check, so a refusal leaves skill and card unchanged. The kind of cost decides the
    // purse.
    if (!changePurse(realm, skill->costKind == kDiamondCost ? kDiamondPurse : kGoldPurse,
                     -int64_t(skill->cost)))
        return realm.send(Packet::refusal(kLearned, "You cannot pay for that skill."));
    // Raised before the cost is worked out, as the cost is for the level after this one. An
    // unlearned fourth skill bought for 50 diamonds goes to level 1 and then asks 200 * 2 = 400;
    // the card's rating rises by 100.
    ++skill->level;
    card->rating += kRatingOfASkillLevel;
    // Only the first level can cost diamonds; from here on the skill is paid for in gold.
    skill->costKind = 1;
    skill->cost = 200u * (skill->level + 1);
    Packet reply(kLearned);
    realm.send(writePetCardBlock(reply, *card));
}

// Clears the mark on the whole collection at once and sends no answer.
void seen(Realm& realm, Request&) {
    for (PetCard& card : petCards(realm).cards)
        card.fresh = false;
}

const Module kPetCards([](Routes& routes) {
    routes.on(kList, list);
    routes.on(kDetail, detail);
    routes.on(kDiscard, discard);
    routes.on(kCall, call);
    routes.on(kLock, lock);
    routes.on(kTakeOut, takeOut);
    routes.on(kSkillDetail, skillDetail);
    routes.on(kLearn, learn);
    routes.on(kSeen, seen);
});

} // namespace

// The constructor has already dealt the sample cards, so a newcomer's are taken away again; the
// capacity stays.
PetCardStore PetCardStore::startingFor(Realm& realm, uint32_t roleId) {
    PetCardStore store;
    if (isNewcomer(realm, roleId))
        store.cards.clear();
    return store;
}

PetCardStore::PetCardStore() {
    uint32_t number = 1;
    for (const Sample& sample : kSamples) {
        PetCard card;
        // Ids run from 9001 in the order of the samples, so the card at index 0 below is 9001.
        card.id = 9000 + number;
        card.name = sample.name;
        card.icon = uint16_t(number);
        card.level = sample.level;
        card.maxLevel = sample.maxLevel;
        card.quality = sample.quality;
        card.attackLow = sample.attackLow;
        card.attackHigh = sample.attackHigh;
        card.kind = sample.kind;
        card.rating = sample.rating;
        card.series = sample.series;
        card.seriesColour = sample.seriesColour;
        // The sample's models are those of its three fighters.
        card.figure = 2001 + (number - 1) % 3;
        // The 60 must equal the trainers' kExpPerLevel, or levelsFrom would miscount. Level 24 of
        // 40 leaves 60 * 16 = 960; a card at its cap needs 0.
        card.expToCap = card.level == card.maxLevel ? 0 : 60u * (card.maxLevel - card.level);
        card.price = 40u * sample.quality + card.level;
        // Tested from the highest quality down: 11 and above give 20 percent, 7 to 10 give 10, and
        // lower ones nothing.
        card.bonusPercent = uint16_t(sample.quality >= 11 ? 20 : sample.quality >= 7 ? 10 : 0);
        // Comes after the fields above, because the skills are made from the card's kind, level
        // and quality.
        card.skills = bornSkillsOf(number, card);
        cards.push_back(card);
        ++number;
    }
    // The states are set by position, so reordering kSamples moves them to other cards. One card
    // is out, and the four in the magic array hold different slots, as called and inSlot return
    // just the first match.
    cards[0].called = true;
    cards[0].mark1 = true;
    cards[1].locked = true;
    cards[2].fresh = true;
    cards[4].assistSlot = 1;
    cards[5].assistSlot = 2;
    cards[5].locked = true;
    cards[6].uncallable = true;
    cards[7].fresh = true;
    cards[8].assistSlot = 3;
    cards[9].uncallable = true;
    cards[9].fresh = true;
    cards[11].locked = true;
    cards[12].mark2 = true;
    cards[13].locked = true;
    cards[15].assistSlot = 4;
    cards[16].fresh = true;
}

// The pointer is good only until cards are added or removed.
PetCard* PetCardStore::find(uint64_t id) {
    const auto card = std::ranges::find(cards, id, &PetCard::id);
    return card == cards.end() ? nullptr : &*card;
}

// Ids that match no card are passed over. Locks and use are not looked at, so callers check those
// first.
void PetCardStore::remove(const std::vector<uint64_t>& ids) {
    std::erase_if(cards, [&ids](const PetCard& held) { return std::ranges::count(ids, held.id) > 0; });
}

std::vector<uint64_t> readCardIds(Request& request) {
    // The count sizes the list at once, and the loop then fills the zeros in by reference. A count
    // of 0 gives an empty list, which upgrade refuses.
    std::vector<uint64_t> ids(request.u16());
    for (uint64_t& id : ids)
        id = request.u64();
    return ids;
}

PetCard* PetCardStore::called() {
    const auto card = std::ranges::find(cards, true, &PetCard::called);
    return card == cards.end() ? nullptr : &*card;
}

PetCard* PetCardStore::inSlot(uint32_t slot) {
    // Slot 0 means outside the array, and many cards hold it; without this check the first of them
    // would be returned.
    if (slot == 0)
        return nullptr;
    const auto card = std::ranges::find(cards, slot, &PetCard::assistSlot);
    return card == cards.end() ? nullptr : &*card;
}

PetCardStore& petCards(Realm& realm) {
    return realm.state<PetCardStore>();
}

// The order and widths of the fields are the message's layout. Returning the packet lets callers
// append their own fields, as feedCards does with experience and cost.
Packet& writePetCardBlock(Packet& packet, const PetCard& card) {
    packet.u64(card.id).string(card.name).u16(card.icon).u8(card.level).u8(card.maxLevel).u8(card.quality);
    packet.u32(card.attackLow).u32(card.attackHigh).string(card.kind).u32(card.rating);
    packet.u8(card.uncallable ? 1 : 0).u8(card.called ? 1 : 0).u8(card.locked ? 1 : 0).u32(card.expToCap);
    packet.u8(card.fresh ? 1 : 0).u32(card.price).string(card.series).u8(card.seriesColour);
    return packet.u32(card.assistSlot).u32(card.figure).u32(0);
}

Packet& writePetCardBlocks(Packet& packet, const std::vector<const PetCard*>& cards) {
    packet.u16(cards.size());
    for (const PetCard* card : cards)
        writePetCardBlock(packet, *card);
    return packet;
}

Packet& writeListedPetCard(Packet& packet, const PetCard& card) {
    return writePetCardBlock(packet, card).u8(card.mark1 ? 1 : 0).u8(card.mark2 ? 1 : 0);
}

Packet& writePetCardDetail(Packet& packet, const PetCard& card, uint8_t mode) {
    writePetCardBlock(packet.u8(mode), card);
    const bool maxed = card.level == card.maxLevel;
    packet.u8(card.evolves() ? kCanEvolve : kCannotEvolve).u8(maxed ? 0 : 1);
    // No count goes before the skills, so the fields after them stay in place only while a card
    // keeps its four.
    for (const PetCardSkill& skill : card.skills)
        writeSkill(packet, skill);
    std::string note;
    // The note names the level cap as the goal, such as Lv.40. It stays empty for a card that
    // evolves already and for qualities from 15 up.
    if (!card.evolves() && card.quality < 15)
        note = "<f color=\"ff00ff00\">Evolves at Lv." + std::to_string(card.maxLevel) + ".</f>";
    return packet.u16(card.bonusPercent).string(note);
}

} // namespace sample
