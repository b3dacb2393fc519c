// The magic array: the called card at its centre, the cards placed around it in the four assist places, the
// magic skills that the centre card brings, and the lines that tell what the array gives. The picker lists
// the cards that stand nowhere yet. Any card's magic skills and each one's detail can be asked for; only the
// centre card's wake, one level for each assist.

#include "sample/server/Realm.h"
#include "sample/server/modules/PetCards.h"

namespace sample {
namespace {

// Each reply's code is its request's plus one, and refusals use the reply's code.
constexpr uint16_t kArrayAsked = 0x6634;
constexpr uint16_t kArray = 0x6635;
constexpr uint16_t kAddAsked = 0x6638;
constexpr uint16_t kAdded = 0x6639;
constexpr uint16_t kFreeCardsAsked = 0x663F;
constexpr uint16_t kFreeCards = 0x6640;
constexpr uint16_t kSkillsAsked = 0x6636;
constexpr uint16_t kSkills = 0x6637;
constexpr uint16_t kSkillAsked = 0x663C;
constexpr uint16_t kSkill = 0x663D;

// Places run from 1 to this number; an `assistSlot` of 0 means the card is in none of them.
constexpr uint32_t kPlaces = 4;
// A skill's id is this base plus its index in `kMagicSkills`, so 700 to 703; `skill` subtracts the
// base to get the index back.
constexpr uint32_t kMagicSkillBase = 700;
constexpr uint16_t kMagicSkillIcon = 1;
constexpr uint16_t kMagicSkillMaxLevel = 5;

struct MagicSkill {
    const char* name;
    uint8_t kind; ///< 0 passive, 1 active.
    const char* description;
};

// The order matters: an entry's index gives its id, its icon and how many assists it takes to
// wake. `magicSkillCount` lets up to four be indexed without a further check, so the table must
// not become shorter than that.
constexpr MagicSkill kMagicSkills[] = {
    {"Pack Instinct", 0, "Each level raises the centre card's attack by 4%."},
    {"Warding Circle", 1, "Now and then the array turns one blow aside from the centre card."},
    {"Shared Vigour", 0, "Each level lends the centre card 3% of its assists' health."},
    {"Storm Call", 1, "The centre card calls lightning down on the foes around it."},
};

bool standsNowhere(const PetCard& card) {
    return card.assistSlot == 0 && !card.called;
}

// The count goes ahead of the blocks, hence two passes. Both must use the same test, or the count
// would not match the blocks that follow.
void freeCards(Realm& realm, Request&) {
    uint16_t count = 0;
    for (const PetCard& card : petCards(realm).cards)
        count += standsNowhere(card) ? 1 : 0;
    Packet reply(kFreeCards);
    reply.u16(count);
    for (const PetCard& card : petCards(realm).cards)
        if (standsNowhere(card))
            writePetCardBlock(reply, card);
    realm.send(reply);
}

void add(Realm& realm, Request& request) {
    // Read as signed, a value with the top bit set turns negative and fails the lower bound below.
    const int32_t place = int32_t(request.u32());
    PetCardStore& store = petCards(realm);
    PetCard* card = store.find(request.u64());
    if (place < 1 || uint32_t(place) > kPlaces)
        return realm.send(Packet::refusal(kAdded, "There is no such place in the array."));
    if (!card)
        return realm.send(Packet::refusal(kAdded, "That pet card is gone."));
    // This also refuses the centre card and a card that already has a place, so a card cannot move
    // straight from one place to another.
    if (card->inUse())
        return realm.send(Packet::refusal(kAdded, "That card stands in the array already."));
    // The card that held the place is freed first, which keeps one card to a place and puts the
    // old one back among the free cards.
    if (PetCard* before = store.inSlot(uint32_t(place)))
        before->assistSlot = 0;
    card->assistSlot = uint32_t(place);
    realm.send(Packet(kAdded));
}

/// A card brings one magic skill for every five grades of quality, up to four.
uint16_t magicSkillCount(const PetCard& card) {
    // Quality 1 to 4 gives one skill, 5 to 9 two, 10 to 14 three, and 15 or more four.
    return uint16_t(std::min(4, 1 + card.quality / 5));
}

/// At the centre, the assists raise the card's magic skills: the first by one level for each, the next by one
/// fewer. Elsewhere they sleep.
uint16_t magicSkillLevel(const PetCard& card, uint16_t index, uint16_t assists) {
    if (!card.called)
        return 0;
    // With three assists the levels are 3, 2, 1 and 0. The comparison keeps a negative difference
    // from wrapping to a huge unsigned level.
    return index < assists ? uint16_t(assists - index) : 0;
}

// Counts filled places rather than cards, so the result never exceeds `kPlaces`.
uint16_t assistCount(PetCardStore& store) {
    uint16_t assists = 0;
    for (uint32_t place = 1; place <= kPlaces; ++place)
        assists += store.inSlot(place) ? 1 : 0;
    return assists;
}

// The fields that both skill lists share; `skills` appends a line of text after each, `array` does
// not.
Packet& writeMagicSkill(Packet& reply, const PetCard& card, uint16_t index, uint16_t assists) {
    return reply.u32(kMagicSkillBase + index)
        .u16(uint16_t(kMagicSkillIcon + index))
        .u16(magicSkillLevel(card, index, assists))
        .u16(kMagicSkillMaxLevel);
}

void writeMagicSkills(Packet& reply, const PetCard* main, uint16_t assists) {
    // With no card called out the count is 0, so the loop never dereferences the null `main`.
    const uint16_t count = main ? magicSkillCount(*main) : 0;
    reply.u16(count);
    for (uint16_t index = 0; index < count; ++index)
        writeMagicSkill(reply, *main, index, assists);
}

void skills(Realm& realm, Request& request) {
    PetCardStore& store = petCards(realm);
    const PetCard* card = store.find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kSkills, "That pet card is gone."));
    const uint16_t assists = assistCount(store);
    const uint16_t count = magicSkillCount(*card);
    Packet reply(kSkills);
    reply.u16(count);
    for (uint16_t index = 0; index < count; ++index) {
        // For a card that is not called out every level is 0, so all its lines take the sleeping
        // colour.
        const bool awake = magicSkillLevel(*card, index, assists) != 0;
        writeMagicSkill(reply, *card, index, assists);
        reply.string(std::string("<f color=\"") + (awake ? "ffe8b01a" : "ffa0a0a0") + "\">" +
                     kMagicSkills[index].name + ": " + kMagicSkills[index].description + "</f>");
    }
    realm.send(reply);
}

void skill(Realm& realm, Request& request) {
    PetCardStore& store = petCards(realm);
    const PetCard* card = store.find(request.u64());
    const uint32_t skillId = request.u32();
    if (!card)
        return realm.send(Packet::refusal(kSkill, "That pet card is gone."));
    // The lower bound is tested first, so the subtraction below cannot wrap, and the upper bound
    // keeps the index inside the table. A card of quality 7 has two skills: 700 and 701 pass, 702
    // is refused.
    if (skillId < kMagicSkillBase || skillId >= kMagicSkillBase + magicSkillCount(*card))
        return realm.send(Packet::refusal(kSkill, "That card has no such magic skill."));
    const auto index = uint16_t(skillId - kMagicSkillBase);
    const MagicSkill& shown = kMagicSkills[index];
    const uint16_t level = magicSkillLevel(*card, index, assistCount(store));
    Packet reply(kSkill);
    reply.string(shown.name).u8(shown.kind).u16(uint16_t(kMagicSkillIcon + index)).u16(level);
    reply.u16(kMagicSkillMaxLevel).string(shown.description);
    // This case has to come first, since a card that is not called out also has level 0 and would
    // otherwise be told to add assists.
    if (!card->called)
        reply.string("It wakes only while this card leads the magic array.");
    else if (level == 0)
        reply.string("Place more assist cards in the array to wake it.");
    else
        reply.string("Raised by the cards in the array's assist places, up to level 5.");
    realm.send(reply);
}

// The reply is built in a fixed order: a flag for the centre card and its block if there is one,
// the assists, the magic skills, then the lines of text. Without a centre card the assists are
// still sent.
void array(Realm& realm, Request&) {
    PetCardStore& store = petCards(realm);
    const PetCard* main = store.called();
    Packet reply(kArray);
    reply.u8(main ? 1 : 0);
    if (main)
        writePetCardBlock(reply, *main);
    const uint16_t assists = assistCount(store);
    uint32_t rating = 0;
    // The ratings are summed before the division by ten, so less is lost to rounding: 85 and 47
    // make 132 and give 13, where a tenth of each would give 8 and 4.
    for (uint32_t place = 1; place <= kPlaces; ++place)
        if (const PetCard* card = store.inSlot(place))
            rating += card->rating;
    reply.u16(assists);
    for (uint32_t place = 1; place <= kPlaces; ++place)
        if (const PetCard* card = store.inSlot(place))
            writePetCardBlock(reply, *card);
    writeMagicSkills(reply, main, assists);
    // Must equal the number of strings written after it.
    reply.u16(3);
    reply.string(main ? "The centre card leads the array." : "Call a card out to lead the array.");
    reply.string("");
    reply.string("The assists add " + std::to_string(rating / 10) + " to the centre card's rating.");
    realm.send(reply);
}

// The handlers are local to this unnamed namespace, so a new one is reached by requests only once
// it is routed here.
const Module kPetMagicArray([](Routes& routes) {
    routes.on(kArrayAsked, array);
    routes.on(kAddAsked, add);
    routes.on(kFreeCardsAsked, freeCards);
    routes.on(kSkillsAsked, skills);
    routes.on(kSkillAsked, skill);
});

} // namespace
} // namespace sample
