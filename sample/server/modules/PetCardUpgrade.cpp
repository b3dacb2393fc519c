// The pet card trainers: the upgrade's card lists, its preview and the feeding itself, the card skill page
// with its candidate skill, which is drawn anew after a confirmation and learned in place of the fourth
// skill, and the sale of cards through the picker.

#include "sample/server/Realm.h"
#include "sample/server/modules/PetCards.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <functional>
#include <map>

namespace sample {
namespace {

// Feeds cards to one main card, draws and teaches candidate skills, and sells cards, all on the
// store that petCards returns. Each handler looks its card up by id, answers with a refusal if a
// check fails, and changes the store only once the checks have passed. The preview and the feeding
// share levelsFrom, so they agree on the levels for the same experience. Candidates and draw
// counts live in Trainers, keyed by card id, and reach the card itself only when the player learns
// the candidate.
constexpr uint16_t kMainCardsAsked = 0x6610;
constexpr uint16_t kMainCards = 0x6611;
constexpr uint16_t kFeedCardsAsked = 0x6612;
constexpr uint16_t kFeedCards = 0x6613;
constexpr uint16_t kPreviewAsked = 0x6614;
constexpr uint16_t kPreview = 0x6615;
constexpr uint16_t kUpgradeAsked = 0x6616;
constexpr uint16_t kUpgraded = 0x6617;
constexpr uint16_t kSkillMainCardsAsked = 0x6618;
constexpr uint16_t kSkillMainCards = 0x6619;
constexpr uint16_t kSkillsAsked = 0x661A;
constexpr uint16_t kSkills = 0x661B;
constexpr uint16_t kRedrawAsked = 0x6620;
constexpr uint16_t kRedrawText = 0x6621;
constexpr uint16_t kRedrawConfirmed = 0x6622;
constexpr uint16_t kRedrawn = 0x6623;
constexpr uint16_t kCandidateLearnAsked = 0x6624;
constexpr uint16_t kCandidateLearned = 0x6625;
constexpr uint16_t kSaleListAsked = 0x6630;
constexpr uint16_t kSaleList = 0x6631;
constexpr uint16_t kSaleAsked = 0x6632;
constexpr uint16_t kSold = 0x6633;

/// As the store counts it: 60 experience a level.
constexpr uint32_t kExpPerLevel = 60;
// Both gains are for one level, so three levels add 12 to the low attack and 15 to the high one,
// and the gap widens by one each level.
constexpr uint32_t kLowGainPerLevel = 4;
constexpr uint32_t kHighGainPerLevel = 5;
constexpr uint32_t kRedrawPrice = 20;
// Counted from zero: index 3 is the fourth skill.
constexpr uint32_t kLearnedSlot = 3;

const char* const kCandidateNames[] = {"Fury", "Ward", "Pounce", "Roar", "Mend", "Gale"};

/// What the trainers remember beyond the store: each card's candidate skill and how often it was drawn.
struct Trainers {
    static constexpr bool kPerRole = true;
    std::map<uint64_t, PetCardSkill> candidates;
    // Outlives the candidate: learning one erases it from `candidates` but leaves the count, so
    // the free draw is given once per card.
    std::map<uint64_t, uint32_t> draws;
    // Starts above the ids that the starting cards' born skills have (11 to 204), so skillOf can
    // tell a learned candidate from them.
    uint32_t nextSkillId = 800;
};

// What the card is worth as food. Quality 9 at level 22 gives 108 + 44 = 152 experience, and
// feedCost asks 900 + 220 = 1120 gold for it.
uint32_t feedExp(const PetCard& card) {
    return 12u * card.quality + 2u * card.level;
}

uint32_t feedCost(const PetCard& card) {
    return 100u * card.quality + 10u * card.level;
}

// The division drops the fraction: 26 at 10 percent becomes 28. As upgrade calls this for one fed
// card at a time, two such cards give 56, not 57.
uint32_t withBonus(uint32_t exp, uint16_t percent) {
    return exp + exp * percent / 100;
}

/// The levels that `exp` more would raise the card by, up to its cap.
uint8_t levelsFrom(const PetCard& card, uint32_t exp) {
    // Clamped at zero, since the unsigned subtraction would wrap when the experience exceeds what
    // the card still needs.
    const uint32_t left = exp >= card.expToCap ? 0 : card.expToCap - exp;
    // Rounded up, so a level begun but not finished still counts as missing. A card at level 12 of
    // 40 needs 1680; with 100 more, 1580 are left, which is 27 levels, so it rises by 40 - 27 - 12
    // = 1. The 40 over stay in expToCap and count towards the next level.
    const uint32_t levelsLeft = (left + kExpPerLevel - 1) / kExpPerLevel;
    return uint8_t(card.maxLevel - levelsLeft - card.level);
}

// Both branches write the same five fields, so an empty slot takes as much room in the packet as a
// filled one.
Packet& writeSlot(Packet& packet, const PetCardSkill* skill, bool plus) {
    if (!skill)
        return packet.u32(0).u16(0).u16(0).u16(0).u16(plus ? 1 : 0);
    return packet.u32(skill->id).u16(skill->icon).u16(skill->level).u16(skill->maxLevel).u16(plus ? 1 : 0);
}

// The lookup adds a zero count for a card not drawn for yet, which is why the trainers are not
// const here. A zero count means the free draw is still open.
uint32_t redrawPrice(Trainers& trainers, uint64_t id) {
    return trainers.draws[id] == 0 ? 0 : kRedrawPrice;
}

// Answers two requests that differ in the reply type and in the bonus that follows each card's
// block; the skill page's list goes without it.
void mainCards(Realm& realm, uint16_t type, bool withBonusField) {
    const PetCardStore& store = petCards(realm);
    Packet reply(type);
    reply.u16(store.cards.size());
    for (const PetCard& card : store.cards) {
        writePetCardBlock(reply, card);
        if (withBonusField)
            reply.u16(card.bonusPercent);
    }
    realm.send(reply);
}

// The request names no main card, so that card can be among those offered; upgrade refuses it if
// it is chosen.
void feedCards(Realm& realm, Request&) {
    const std::vector<const PetCard*> offered = petCards(realm).where(std::not_fn(&PetCard::inUse));
    Packet reply(kFeedCards);
    reply.u16(offered.size());
    for (const PetCard* card : offered)
        writePetCardBlock(reply, *card).u32(feedExp(*card)).u32(feedCost(*card));
    realm.send(reply);
}

void preview(Realm& realm, Request& request) {
    const PetCard* card = petCards(realm).find(request.u64());
    const uint32_t exp = request.u32();
    if (!card)
        return realm.send(Packet::refusal(kPreview, "That pet card is gone."));
    const uint8_t levels = levelsFrom(*card, exp);
    Packet reply(kPreview);
    reply.u64(card->id).u8(levels).u32(levels * kLowGainPerLevel).u32(levels * kHighGainPerLevel);
    // Experience beyond the cap is not counted, so the figure shown stops at what the card can
    // still take.
    realm.send(reply.u32(std::min(exp, card->expToCap)));
}

void upgrade(Realm& realm, Request& request) {
    PetCardStore& store = petCards(realm);
    PetCard* card = store.find(request.u64());
    // Read before any refusal and after the main card's id, as the request holds them in that
    // order.
    const std::vector<uint64_t> spent = readCardIds(request);
    if (!card)
        return realm.send(Packet::refusal(kUpgraded, "That pet card is gone."));
    if (card->level >= card->maxLevel)
        return realm.send(Packet::refusal(kUpgraded, "This card is at its highest level."));
    if (spent.empty())
        return realm.send(Packet::refusal(kUpgraded, "Choose the cards to feed it first."));
    uint32_t exp = 0;
    uint32_t cost = 0;
    // Nothing changes in this loop, so one unsuitable card refuses the whole feeding with the gold
    // and the cards untouched. The bonus is that of the card being fed, not of its food, and it
    // does not alter the cost.
    for (uint64_t id : spent) {
        const PetCard* feed = store.find(id);
        if (!feed || feed->id == card->id || feed->inUse())
            return realm.send(Packet::refusal(kUpgraded, "One of those cards cannot be fed to it."));
        if (feed->locked)
            return realm.send(Packet::refusal(kUpgraded, "Unlock " + feed->name + " before you feed it."));
        exp += withBonus(feedExp(*feed), card->bonusPercent);
        cost += feedCost(*feed);
    }
    // The cast comes before the minus, because negating the unsigned cost would wrap to a large
    // positive sum. This is the last step that can refuse.
    if (!changePurse(realm, kGoldPurse, -int64_t(cost)))
        return realm.send(Packet::refusal(kUpgraded, "You have too little gold to feed those cards."));
    // Must be worked out before level and expToCap are changed, as levelsFrom reads both.
    const uint8_t levels = levelsFrom(*card, exp);
    card->level = uint8_t(card->level + levels);
    card->attackLow += levels * kLowGainPerLevel;
    card->attackHigh += levels * kHighGainPerLevel;
    card->expToCap = exp >= card->expToCap ? 0 : card->expToCap - exp;
    // Removing cards can move those that stay, so `card` must not be used after it; the id is kept
    // to find the main card again.
    const uint64_t mainId = card->id;
    store.remove(spent);
    Packet reply(kUpgraded);
    realm.send(writePetCardBlock(reply, *store.find(mainId)));
}

void skills(Realm& realm, Request& request) {
    PetCard* card = petCards(realm).find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kSkills, "That pet card is gone."));
    Trainers& trainers = realm.state<Trainers>();
    Packet reply(kSkills);
    reply.u64(card->id)
        .u16(card->level)
        .u16(card->maxLevel)
        .u16(card->icon)
        .u8(card->quality)
        .string(card->name);
    for (const PetCardSkill& skill : card->skills)
        writeSlot(reply, &skill, skill.level == 0);
    // The candidate fills a fifth slot after the card's own skills. Without one the slot is
    // written empty, with its plus flag set.
    const auto candidate = trainers.candidates.find(card->id);
    writeSlot(reply, candidate == trainers.candidates.end() ? nullptr : &candidate->second,
              candidate == trainers.candidates.end());
    realm.send(reply.u32(redrawPrice(trainers, card->id)));
}

// Only words the question: nothing is drawn or charged, and redraw works out the price again when
// the player confirms.
void askRedraw(Realm& realm, Request& request) {
    const PetCard* card = petCards(realm).find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kRedrawText, "That pet card is gone."));
    const uint32_t price = redrawPrice(realm.state<Trainers>(), card->id);
    const std::string text =
        price == 0
            ? "Draw a candidate skill for " + card->name + "? The first draw is free."
            : "Draw a new candidate skill for " + card->name + " for " + std::to_string(price) + " diamonds?";
    realm.send(Packet(kRedrawText).string(text));
}

void redraw(Realm& realm, Request& request) {
    const PetCard* card = petCards(realm).find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kRedrawn, "That pet card is gone."));
    Trainers& trainers = realm.state<Trainers>();
    // The price has to be taken before the count below goes up, or the first draw would cost 20 as
    // well.
    if (!changePurse(realm, kDiamondPurse, -int64_t(redrawPrice(trainers, card->id))))
        return realm.send(Packet::refusal(kRedrawn, "You have too few diamonds for a new draw."));
    // Holds the count before this draw, so the first is 0. For card 9002 that picks name 9002 % 6
    // = 2, Pounce, and icon 3; the second draw picks Roar and icon 6.
    const uint32_t draw = trainers.draws[card->id]++;
    PetCardSkill skill;
    skill.id = trainers.nextSkillId++;
    skill.name = card->kind + " " + kCandidateNames[(card->id + draw) % std::size(kCandidateNames)];
    skill.icon = uint16_t(1 + (card->id + 3 * draw) % 12);
    skill.level = 1;
    skill.maxLevel = 5;
    skill.description = "A skill the card may learn in place of its fourth.";
    // Replaces a candidate that was not learned.
    trainers.candidates[card->id] = skill;
    Packet reply(kRedrawn);
    writeSlot(reply.u64(card->id), &skill, false);
    realm.send(reply.u32(redrawPrice(trainers, card->id)));
}

void learnCandidate(Realm& realm, Request& request) {
    PetCard* card = petCards(realm).find(request.u64());
    if (!card)
        return realm.send(Packet::refusal(kCandidateLearned, "That pet card is gone."));
    Trainers& trainers = realm.state<Trainers>();
    const auto candidate = trainers.candidates.find(card->id);
    if (candidate == trainers.candidates.end())
        return realm.send(Packet::refusal(kCandidateLearned, "Draw a candidate skill first."));
    // The whole skill is replaced, its id and level included, so the old fourth skill's id no
    // longer finds anything on this card.
    if (card->skills.size() > kLearnedSlot)
        card->skills[kLearnedSlot] = candidate->second;
    trainers.candidates.erase(candidate);
    Packet reply(kCandidateLearned);
    realm.send(writePetCardBlock(reply, *card));
}

void saleList(Realm& realm, Request&) {
    Packet reply(kSaleList);
    realm.send(writePetCardBlocks(reply, petCards(realm).where(std::not_fn(&PetCard::inUse))));
}

void sell(Realm& realm, Request& request) {
    PetCardStore& store = petCards(realm);
    const std::vector<uint64_t> sold = readCardIds(request);
    uint32_t total = 0;
    // The first card that is missing, in use or locked ends the sale before the store is touched.
    for (uint64_t id : sold) {
        const PetCard* card = store.find(id);
        if (!card || card->inUse())
            return realm.send(Packet::refusal(kSold, "One of those cards cannot be sold."));
        if (card->locked)
            return realm.send(Packet::refusal(kSold, "Unlock " + card->name + " before you sell it."));
        total += card->price;
    }
    store.remove(sold);
    realm.send(Packet(kSold).string("Sold for " + std::to_string(total) + " gold."));
    changePurse(realm, kGoldPurse, total);
}

const Module kPetCardTrainers([](Routes& routes) {
    routes.on(kMainCardsAsked, [](Realm& realm, Request&) { mainCards(realm, kMainCards, true); });
    routes.on(kSkillMainCardsAsked, [](Realm& realm, Request&) { mainCards(realm, kSkillMainCards, false); });
    routes.on(kFeedCardsAsked, feedCards);
    routes.on(kPreviewAsked, preview);
    routes.on(kUpgradeAsked, upgrade);
    routes.on(kSkillsAsked, skills);
    routes.on(kRedrawAsked, askRedraw);
    routes.on(kRedrawConfirmed, redraw);
    routes.on(kCandidateLearnAsked, learnCandidate);
    routes.on(kSaleListAsked, saleList);
    routes.on(kSaleAsked, sell);
});

} // namespace
} // namespace sample
