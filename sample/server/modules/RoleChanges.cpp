/*
 * Applies gains and spendings to the record of the role being played and sends the matching
 * notices. Amounts are summed in 64 bits and then refused or capped before they go back into
 * 32-bit fields. Bag changes are planned first by `placeInBag`, which alters nothing, and carried
 * out by `putIntoBag` only when the new stacks fit. `grant` and `purchase` build on these steps
 * and put whatever can be refused ahead of the first change, so that a refusal leaves the role as
 * it was.
 */
#include "sample/server/modules/RoleChanges.h"

#include "sample/server/modules/Chat.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Power.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kLevelUp = 0x3502;
constexpr uint16_t kExperienceGained = 0x3505;
constexpr uint16_t kSoulsOpened = 0x351A;
constexpr uint16_t kItemObtained = 0x2517;
constexpr uint16_t kHonourChanged = 0x260D;
constexpr uint16_t kMarksChanged = 0x2610;
constexpr uint16_t kArenaChanged = 0x2615;
constexpr uint16_t kContributionChanged = 0xD063;

Packet levelUp(const Role& role) {
    Packet packet(kLevelUp);
    packet.u8(role.level).u32(role.hp).u32(role.maxHp).u32(role.mp).u32(role.maxMp);
    return packet.u32(role.exp).u32(role.maxExp);
}

/// The template, name and count go unread by the client; it shows the icon in its quality's frame. The
/// quality goes counted from 1, as the client numbers the frames one below it.
Packet obtained(const Item& item) {
    Packet packet(kItemObtained);
    packet.u32(item.templateId).string(item.name).u16(item.count);
    return packet.u16(item.icon).u8(uint8_t(item.quality + 1));
}

/// The system's line that says the item gained, as the icon alone does not.
std::string obtainedLine(const Item& item) {
    // A single item gets no count, while three end in " x3".
    const std::string count = item.count > 1 ? " x" + std::to_string(item.count) : "";
    return "You obtained " + item.name + count + ".";
}

/// A level reached may open the souls, which the client is told of at once.
void tellIfSoulsOpened(Realm& realm, bool wereOpen) {
    if (realm.state<Role>().soulsOpen && !wereOpen)
        realm.send(Packet(kSoulsOpened));
}

} // namespace

// Gives a reference into the record, so writing through it changes the purse without a notice;
// `changePurse` does both. Any other kind falls through to gold.
uint32_t& balanceOf(Role& role, PurseKind kind) {
    switch (kind) {
    case kDiamondPurse:
        return role.diamonds;
    case kCouponPurse:
        return role.coupons;
    case kGoldPurse:
        break;
    }
    return role.money;
}

std::string tooLittleIn(PurseKind kind) {
    switch (kind) {
    case kDiamondPurse:
        return "You have too few diamonds.";
    case kCouponPurse:
        return "You have too few coupons.";
    case kGoldPurse:
        break;
    }
    return "You have too little gold.";
}

void gainExperience(Realm& realm, uint32_t amount) {
    Role& role = realm.state<Role>();
    if (amount == 0)
        return;
    // Summed in 64 bits, as two 32-bit amounts could wrap round.
    uint64_t exp = uint64_t(role.exp) + amount;
    const bool soulsWereOpen = role.soulsOpen;
    std::vector<Packet> levels;
    // At level 12 with 340 of 1200, a gain of 2500 makes 2840. Level 13 takes 1200 and leaves
    // 1640, level 14 takes 1300 and leaves 340, which is short of 1400, so the loop ends there.
    while (exp >= role.maxExp && role.level < Role::kHighestLevel) {
        exp -= role.maxExp;
        role.reachLevel(uint8_t(role.level + 1));
        // Must be set before `levelUp` copies the figures. What is left may still exceed the new
        // level's need, so it is capped: in the example above, level 13 is told with 1300 of 1300
        // and level 14 with 340 of 1400.
        role.exp = uint32_t(std::min<uint64_t>(exp, role.maxExp));
        levels.push_back(levelUp(role));
    }
    role.exp = uint32_t(std::min<uint64_t>(exp, role.maxExp));
    // Goes out ahead of the level notices, which is why these were collected rather than sent in
    // the loop. It names the whole amount gained, even where the cap has cut the experience kept.
    realm.send(Packet(kExperienceGained).u32(amount).u32(role.exp));
    for (const Packet& level : levels)
        realm.send(level);
    // Told once for all the levels gained, after the last of them.
    if (!levels.empty())
        tellPower(realm);
    tellIfSoulsOpened(realm, soulsWereOpen);
}

// Runs the loop of `gainExperience` on copies, so the record stays untouched. The two must use the
// same conditions and figures, or the level foretold will differ from the one reached.
uint8_t levelReachedWith(const Role& role, uint32_t amount) {
    uint64_t exp = uint64_t(role.exp) + amount;
    uint8_t level = role.level;
    uint32_t toNext = role.maxExp;
    while (exp >= toNext && level < Role::kHighestLevel) {
        exp -= toNext;
        ++level;
        toNext = figuresAt(level, role.profession).maxExp;
    }
    return level;
}

void raiseLevel(Realm& realm, uint8_t level) {
    Role& role = realm.state<Role>();
    const bool soulsWereOpen = role.soulsOpen;
    role.reachLevel(level);
    // No experience is used up here, so the role keeps what it had, cut to what the new level
    // holds.
    role.exp = std::min(role.exp, role.maxExp);
    realm.send(levelUp(role));
    tellPower(realm);
    tellIfSoulsOpened(realm, soulsWereOpen);
}

bool changePurse(Realm& realm, PurseKind kind, int64_t change, const std::string& line) {
    uint32_t& balance = balanceOf(realm.state<Role>(), kind);
    // Signed and 64 bits wide, so that a spending can show as a negative total: with 300 diamonds,
    // a change of -301 gives -1 and is refused, while -300 leaves 0.
    const int64_t total = int64_t(balance) + change;
    if (total < 0)
        return false;
    // Counts as success but sends no notice, so callers may pass on amounts that are zero.
    if (change == 0)
        return true;
    balance = uint32_t(std::min<int64_t>(total, UINT32_MAX));
    realm.send(purseChanged(kind, change, balance, line));
    return true;
}

uint32_t& countOf(Role& role, Tally tally) {
    switch (tally) {
    case Tally::Contribution:
        return role.contribution;
    case Tally::Marks:
        return role.marks;
    case Tally::ArenaMedals:
        return role.arenaMedals;
    case Tally::Honour:
        break;
    }
    return role.honour;
}

bool changeTally(Realm& realm, Tally tally, int64_t change) {
    Role& role = realm.state<Role>();
    uint32_t& count = countOf(role, tally);
    const int64_t total = int64_t(count) + change;
    if (total < 0)
        return false;
    if (change == 0)
        return true;
    count = uint32_t(std::min<int64_t>(total, UINT32_MAX));
    // Honour and arena medals share their notices with a score, so that score is sent along
    // unchanged.
    switch (tally) {
    case Tally::Honour:
        realm.send(Packet(kHonourChanged).u32(role.honour).u32(role.battleScore));
        break;
    case Tally::Contribution:
        realm.send(Packet(kContributionChanged).u32(role.contribution));
        break;
    case Tally::Marks:
        realm.send(Packet(kMarksChanged).u32(role.marks));
        break;
    case Tally::ArenaMedals:
        realm.send(Packet(kArenaChanged).u32(role.arenaMedals).u32(role.arenaScore));
        break;
    }
    return true;
}

void changeScore(Realm& realm, Score score, int64_t change) {
    Role& role = realm.state<Role>();
    uint32_t& count = score == Score::Arena ? role.arenaScore : role.battleScore;
    // Unlike a purse or a tally, a score is never refused: a loss of 50 from a score of 30 leaves
    // 0. The notice follows even when nothing changed.
    count = uint32_t(std::clamp<int64_t>(int64_t(count) + change, 0, UINT32_MAX));
    if (score == Score::Arena)
        realm.send(Packet(kArenaChanged).u32(role.arenaMedals).u32(role.arenaScore));
    else
        realm.send(Packet(kHonourChanged).u32(role.honour).u32(role.battleScore));
}

size_t freeBagSlots(Realm& realm) {
    const Container& bag = realm.state<Containers>().at(Place::Bag);
    // Items in slots that are not open are left out, for counting them would make the result too
    // small or wrap it below zero.
    const auto taken =
        std::ranges::count_if(bag.items, [&](const auto& entry) { return entry.first < bag.openSize; });
    return bag.openSize - size_t(taken);
}

uint32_t bagCountOf(Realm& realm, uint32_t templateId) {
    uint32_t count = 0;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items)
        count += item.templateId == templateId ? item.count : 0;
    return count;
}

bool useUpFromBag(Realm& realm, uint32_t templateId, uint32_t count) {
    // Checked over all stacks before anything is taken, so the loop below is sure to bring `count`
    // down to 0.
    if (bagCountOf(realm, templateId) < count)
        return false;
    // The takings are listed first and carried out afterwards, so that the bag does not change
    // while the loop walks through it. Seven wanted from stacks of 5 and 8, in that order, become
    // takings of 5 and 2.
    std::vector<std::pair<int16_t, uint16_t>> stacks;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.templateId == templateId && count > 0) {
            const auto taken = uint16_t(std::min<uint32_t>(count, item.count));
            stacks.emplace_back(slot, taken);
            count -= taken;
        }
    }
    for (const auto& [slot, taken] : stacks)
        takeItem(realm, Place::Bag, slot, taken);
    return true;
}

namespace {

/// Where the items go in the bag: onto the stacks of their templates that have room, and the rest into free
/// slots, each new stack as full as the template allows.
struct Placing {
    std::vector<std::pair<int16_t, uint16_t>> topped; ///< A stack's slot and what it gains.
    std::vector<Item> stacks;                         ///< New stacks.
};

Placing placeInBag(Realm& realm, const std::vector<Item>& items) {
    // The room left in each stack, shared by all the items, so that two items of one template
    // cannot both claim the same space. Stacks that are full or hold a single item are not listed,
    // nor are items without a template.
    std::map<int16_t, uint16_t> room;
    for (const auto& [slot, held] : realm.state<Containers>().at(Place::Bag).items) {
        const uint16_t limit = itemTemplate(held.templateId) ? stackLimitOf(held) : 1;
        if (limit > 1 && held.count < limit)
            room[slot] = uint16_t(limit - held.count);
    }
    const ItemsBySlot& bag = realm.state<Containers>().at(Place::Bag).items;
    Placing placing;
    for (const Item& item : items) {
        uint32_t left = item.count;
        for (auto& [slot, free] : room) {
            if (left == 0 || free == 0 || bag.at(slot).templateId != item.templateId)
                continue;
            const auto gained = uint16_t(std::min<uint32_t>(left, free));
            placing.topped.emplace_back(slot, gained);
            free = uint16_t(free - gained);
            left -= gained;
        }
        // One without a template stays as it came.
        const uint32_t limit =
            itemTemplate(item.templateId) ? stackLimitOf(item) : std::max<uint32_t>(left, 1);
        // With a limit of 20 and a held stack of 15, an item of 30 tops up 5 and leaves 25, which
        // become new stacks of 20 and 5. An item of count 0 makes none.
        while (left > 0) {
            Item stack = item;
            stack.count = uint16_t(std::min(left, limit));
            left -= stack.count;
            placing.stacks.push_back(stack);
        }
    }
    return placing;
}

} // namespace

size_t bagSlotsNeeded(Realm& realm, const std::vector<Item>& items) {
    return placeInBag(realm, items).stacks.size();
}

bool putIntoBag(Realm& realm, const std::vector<Item>& items) {
    const Placing placing = placeInBag(realm, items);
    // Refuses before the first change, so the top-ups are not made either when the new stacks lack
    // slots.
    if (placing.stacks.size() > freeBagSlots(realm))
        return false;
    for (const auto& [slot, gained] : placing.topped) {
        // Read anew for each entry, as a slot may be listed twice when two items share a template
        // and the gains have to add up.
        Item stack = *realm.state<Containers>().find(Place::Bag, slot);
        stack.count = uint16_t(stack.count + gained);
        setItem(realm, Place::Bag, slot, stack, true);
    }
    for (const Item& stack : placing.stacks)
        addItem(realm, Place::Bag, realm.state<Containers>().mint(stack), true);
    return true;
}

bool giveItems(Realm& realm, const std::vector<Item>& items) {
    if (!putIntoBag(realm, items))
        return false;
    // Told per item as given, not per stack made, so an item split over three slots is still shown
    // once.
    for (const Item& item : items) {
        realm.send(obtained(item));
        systemLine(realm, obtainedLine(item));
    }
    return true;
}

bool grant(Realm& realm, const Gains& gains) {
    // Gold coins that a reward names are gold: they go into the purse, with its line, not into the bag.
    uint64_t gold = gains.gold;
    std::vector<Item> items;
    for (const Item& item : gains.items) {
        if (item.templateId == kGoldCoin)
            gold += item.count;
        else
            items.push_back(item);
    }
    // The only step that can fail, and so the first: the gains after it are never negative, which
    // `changePurse` does not refuse. The coins were taken out beforehand and need no slot.
    if (!giveItems(realm, items))
        return false;
    gainExperience(realm, gains.exp);
    changePurse(realm, kGoldPurse, int64_t(gold));
    changePurse(realm, kDiamondPurse, gains.diamonds);
    changePurse(realm, kCouponPurse, gains.coupons);
    return true;
}

Purchase purchase(Realm& realm, PurseKind kind, uint64_t price, const std::vector<Item>& items) {
    // Passing this check also means that the price fits in 32 bits, so turning it into a negative
    // `int64_t` below loses nothing.
    if (price > balanceOf(realm.state<Role>(), kind))
        return Purchase::TooFewFunds;
    if (bagSlotsNeeded(realm, items) > freeBagSlots(realm))
        return Purchase::BagFull;
    // Both conditions have been checked by now, which is why the results of these two calls go
    // unread.
    changePurse(realm, kind, -int64_t(price));
    putIntoBag(realm, items);
    return Purchase::Made;
}

} // namespace sample
