// The soul stones: ten places, six stones that the role may open and four that are locked, each with three
// attribute lines that refreshes re-roll with soul shards or diamonds, locks that keep a line, refreshed
// values that wait to be saved or discarded, and the enhancement of the lines with soul experience or
// diamonds.

#include "sample/server/modules/SoulStones.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sample {
namespace {

// Keeps ten soul stones per role and answers requests to view, open, refresh, lock and enhance
// their lines. A refresh computes new values into the stone's unsaved list and leaves the lines
// alone until a save copies them over or a discard drops them. Locks carry a line through a
// refresh unchanged and raise its price in shards. Handlers first resolve the stone through
// stoneOf, which sends the refusal itself, then read the rest of the request in packet order. The
// stone list also marks woken places as seen, which silences the news about them.
constexpr uint16_t kListAsked = 0x6700;
constexpr uint16_t kList = 0x6701;
constexpr uint16_t kDetailAsked = 0x6702;
constexpr uint16_t kDetail = 0x6703;
constexpr uint16_t kOpenAsked = 0x6704;
constexpr uint16_t kOpened = 0x6705;
constexpr uint16_t kRefreshAsked = 0x6706;
constexpr uint16_t kRefreshed = 0x6707;
constexpr uint16_t kSaveAsked = 0x6708;
constexpr uint16_t kSaved = 0x6709;
constexpr uint16_t kLockAsked = 0x670A;
constexpr uint16_t kLockChanged = 0x670B;
constexpr uint16_t kMaterialAsked = 0x670C;
constexpr uint16_t kMaterial = 0x670D;
constexpr uint16_t kDiscardAsked = 0x670E;
constexpr uint16_t kDiscarded = 0x670F;
constexpr uint16_t kPower = 0x6710;
constexpr uint16_t kRefreshForDiamonds = 0x6711;
constexpr uint16_t kOpenForDiamonds = 0x6712;
constexpr uint16_t kEnhanceDetailAsked = 0x6713;
constexpr uint16_t kEnhanceDetail = 0x6714;
constexpr uint16_t kEnhanceAsked = 0x6715;
constexpr uint16_t kEnhanced = 0x6716;

constexpr uint8_t kOfferDiamondRefresh = 11;
constexpr uint8_t kOfferDiamondOpening = 13;

// The states of a line: a closed one takes no part in refreshes, power or enhancement, an open one
// is re-rolled, and a locked one counts as open but keeps its values.
constexpr uint16_t kClosed = 0;
constexpr uint16_t kOpen = 1;
constexpr uint16_t kLocked = 2;

constexpr uint16_t kStones = 10;
constexpr uint16_t kOpenableStones = 6;
constexpr uint32_t kShardTemplate = 8801;

// The shelf entry carries the template id from which shard() builds the item shown to the client.
// The amount itself lives in SoulStones::shards.
const ItemShelf kShards({
    {.id = kShardTemplate,
     .name = "Soul shard",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 66,
     .price = 10,
     .description = "A splinter of a sealed soul; enhancing a soul stone spends them."},
});
constexpr uint16_t kShardsARefresh = 2;
constexpr uint32_t kShardsALock = 2;
constexpr uint32_t kShardsThorough = 3;
constexpr uint32_t kDiamondsARefresh = 20;
constexpr uint32_t kDiamondsAnOpening = 50;
constexpr uint32_t kEnhanceSoulExp = 100;
constexpr uint32_t kEnhanceDiamonds = 20;
// Progress counts in hundredths of a percent: a step is 25%, so four steps fill a grade.
constexpr uint32_t kProgressAStep = 2500;
constexpr uint32_t kFullProgress = 10000;
constexpr uint16_t kHighestGrade = 4;
/// The level at which each place wakes; below the soul keeper's level none has.
constexpr std::array<uint16_t, kStones> kWakeLevels{1, 1, 1, 1, 1, 1, 45, 50, 55, 60};
constexpr uint16_t kSoulStonesOpen = 10;
/// The demo hero has not yet looked at the last of the places that woke in him.
constexpr uint16_t kHeroSeenPlaces = kOpenableStones - 1;

struct Attribute {
    const char* name;
    uint32_t colour;
    uint32_t low;
    uint32_t high;
};

// Both bounds can be rolled, so Might has 12 - 2 + 1 = 11 values. High must not be below low, as
// that difference plus one is the divisor in roll().
constexpr std::array kAttributes{Attribute{"Might", 0xE06050, 2, 12}, Attribute{"Guard", 0x60A0E0, 3, 15},
                                 Attribute{"Swiftness", 0x70D070, 1, 8}};

// The slot counts from 1 and sits at index slot - 1 of the stone's lines; the attribute is an
// index into kAttributes.
struct Line {
    uint16_t slot = 0;
    size_t attribute = 0;
    uint32_t value = 0;
    uint16_t grade = 0;
    uint16_t lock = kClosed;
    uint32_t progress = 0;
};

// The unsaved lines are whole copies with their slot numbers, and an empty list means that nothing
// waits. The rolls count rolled lines, not refreshes, and drive the next values.
struct Stone {
    uint16_t id = 0;
    std::array<Line, 3> lines{};
    std::vector<Line> unsaved;
    uint32_t rolls = 0;
};

struct SoulStones {
    static constexpr bool kPerRole = true;

    /// A newcomer has gathered no shards and no soul experience, and has seen no place wake.
    static SoulStones startingFor(Realm& realm, uint32_t roleId) {
        SoulStones stones;
        if (isNewcomer(realm, roleId)) {
            stones.shards = 0;
            stones.soulExp = 0;
            stones.seenPlaces = 0;
        }
        return stones;
    }

    SoulStones() {
        for (uint16_t id = 1; id <= kStones; ++id) {
            Stone stone{id};
            for (uint16_t slot = 1; slot <= 3; ++slot) {
                Line& line = stone.lines[slot - 1];
                line.slot = slot;
                // The starting lines follow from the numbers alone, so they are the same for each
                // role. Stone 1 begins with Swiftness 2 at grade 2, Might 3 at grade 0 and Guard 4
                // at grade 1. The attribute must be set before the value, which starts from its
                // low bound.
                line.attribute = (id + slot) % kAttributes.size();
                line.value = kAttributes[line.attribute].low + id % 4;
                line.grade = uint16_t((id + slot) % 3);
                // The first line is open on all stones and the second on those with an odd id; the
                // third always starts closed.
                line.lock = slot == 1 || (slot == 2 && id % 2 == 1) ? kOpen : kClosed;
            }
            stones.push_back(stone);
        }
    }

    // The constructor adds the stones in the order of their ids, and this lookup depends on it.
    // Testing for 0 first keeps id - 1 from reaching outside the vector.
    Stone* find(uint16_t id) { return id >= 1 && id <= stones.size() ? &stones[id - 1] : nullptr; }

    std::vector<Stone> stones;
    uint16_t shards = 40;
    uint32_t soulExp = 450;
    /// How many of the woken places the role has seen on the stone list.
    uint16_t seenPlaces = kHeroSeenPlaces;
};

SoulStones& of(Realm& realm) {
    return realm.state<SoulStones>();
}

bool openable(uint16_t id) {
    return id >= 1 && id <= kOpenableStones;
}

/// The places that have woken in a role of that level: those it may open whose level it has reached.
uint16_t wokenPlaces(uint16_t level) {
    // Level 9 gives 0 places and level 10 gives all six, since each of the openable ones has a
    // wake level of 1.
    if (level < kSoulStonesOpen)
        return 0;
    uint16_t woken = 0;
    for (uint16_t id = 1; id <= kOpenableStones; ++id)
        woken += kWakeLevels[id - 1] <= level ? 1 : 0;
    return woken;
}

/// The value as both screens show it; each draws its own plus sign before it.
std::string valueText(const Line& line) {
    return std::to_string(line.value) + "%";
}

Packet& writeLine(Packet& packet, const Line& line) {
    const Attribute& attribute = kAttributes[line.attribute];
    return packet.u16(line.slot)
        .string(attribute.name)
        .u32(attribute.colour)
        .string(valueText(line))
        .u16(line.lock)
        .u16(line.grade);
}

// The item id is the same whatever the count, so each reply shows one and the same stack with a
// new amount.
Item shard(uint16_t count) {
    Item item = itemOf(kShardTemplate, count);
    item.id = makeId(3, kShardTemplate);
    return item;
}

// Two shards for each locked line, so a stone with one lock adds 2 to the price of a refresh.
uint32_t lockCost(const Stone& stone) {
    return kShardsALock * uint32_t(std::ranges::count(stone.lines, kLocked, &Line::lock));
}

// Takes the diamonds and ignores whether that worked, so callers compare the role's diamonds with
// the price beforehand.
void sendMoney(Realm& realm, uint32_t spent) {
    changePurse(realm, kDiamondPurse, -int64_t(spent));
}

// Reads the stone's id, so it must run before anything else is read from the request. On null the
// refusal has already gone out under the caller's reply type, and the caller just returns.
Stone* stoneOf(Realm& realm, Request& request, uint16_t reply) {
    Stone* stone = of(realm).find(request.u16());
    if (!stone || !openable(stone->id)) {
        realm.send(Packet::refusal(reply, "That stone is not open to you."));
        return nullptr;
    }
    return stone;
}

void list(Realm& realm, Request&) {
    // Looking at the list is what marks the woken places as seen; soulStoneNews then stays silent
    // until more of them wake.
    of(realm).seenPlaces = wokenPlaces(realm.state<Role>().level);
    Packet reply(kList);
    reply.u32(0).u32(0).u8(0).u8(0).string("").u32(kStones);
    for (const Stone& stone : of(realm).stones) {
        const bool open = openable(stone.id);
        reply.u16(stone.id)
            .u16(uint16_t(600 + stone.id))
            .u16(open ? 1 : 0)
            .string("Stone " + std::to_string(stone.id));
        reply.string(open ? ""
                          : "This stone wakes at level " + std::to_string(kWakeLevels[stone.id - 1]) +
                                ". The soul keeper can tell you more.");
    }
    realm.send(reply);
    // Each line that is not closed adds its value times its grade plus one. Stone 1 at its start
    // gives 2 * 3 + 3 * 1 = 9.
    uint32_t power = 0;
    for (const Stone& stone : of(realm).stones)
        for (const Line& line : stone.lines)
            power += line.lock != kClosed ? line.value * (line.grade + 1) : 0;
    realm.send(Packet(kPower).u32(power));
}

void sendDetail(Realm& realm, const Stone& stone) {
    Packet reply(kDetail);
    reply.u16(stone.id)
        .u32(lockCost(stone))
        .string("A thorough refresh takes 3 shards more, and rolls higher grades.");
    reply.u32(kShardsThorough);
    // The first stone carries a line of a fourth slot, which the client has no row for.
    const bool extra = stone.id == 1;
    // The count must include the extra line, or the client would read that line as the start of
    // the unsaved list. It is made up for the reply, and requests for slot 4 are refused or passed
    // over.
    reply.u32(uint32_t(stone.lines.size() + (extra ? 1 : 0)));
    for (const Line& line : stone.lines)
        writeLine(reply, line);
    if (extra)
        writeLine(reply, Line{4, 0, 99, 4, kOpen, 0});
    reply.u32(uint32_t(stone.unsaved.size()));
    for (const Line& line : stone.unsaved)
        writeLine(reply, line);
    reply.u32(1).u16(kShardsARefresh).u16(of(realm).shards);
    writeItem(reply, shard(of(realm).shards));
    realm.send(reply);
}

void detail(Realm& realm, Request& request) {
    if (Stone* stone = stoneOf(realm, request, kDetail))
        sendDetail(realm, *stone);
}

// The slot must have passed closedLine, as it is used as an index without a test.
void openLine(Realm& realm, Stone& stone, uint16_t slot) {
    Line& line = stone.lines[slot - 1];
    line.lock = kOpen;
    Packet reply(kOpened);
    reply.u16(stone.id);
    writeLine(reply, line);
    realm.send(reply);
}

// Reads the slot and accepts only a closed second or third line. The range is tested before the
// index is used, and slot 1 never qualifies because it starts open.
std::optional<uint16_t> closedLine(Realm& realm, Stone& stone, Request& request, uint16_t reply) {
    const uint16_t slot = request.u16();
    if (slot < 2 || slot > 3 || stone.lines[slot - 1].lock != kClosed) {
        realm.send(Packet::refusal(reply, "That line is open already."));
        return std::nullopt;
    }
    return slot;
}

void open(Realm& realm, Request& request) {
    Stone* stone = stoneOf(realm, request, kOpened);
    if (!stone)
        return;
    const auto slot = closedLine(realm, *stone, request, kOpened);
    if (!slot)
        return;
    // The third line is only offered here: nothing is charged or opened until the client sends the
    // separate request for diamonds.
    if (*slot == 3)
        return realm.send(Packet(kOpened, kOfferDiamondOpening)
                              .string("The third line opens only for " + std::to_string(kDiamondsAnOpening) +
                                      " diamonds. Open it?"));
    openLine(realm, *stone, *slot);
}

void openForDiamonds(Realm& realm, Request& request) {
    Stone* stone = stoneOf(realm, request, kOpened);
    if (!stone)
        return;
    const auto slot = closedLine(realm, *stone, request, kOpened);
    if (!slot)
        return;
    if (realm.state<Role>().diamonds < kDiamondsAnOpening)
        return realm.send(Packet::refusal(kOpened, "You have too few diamonds."));
    // Stone, line and purse have all been checked by now, so diamonds are not taken for a line
    // that cannot open.
    sendMoney(realm, kDiamondsAnOpening);
    openLine(realm, *stone, *slot);
}

void roll(Stone& stone, bool thorough) {
    // A new refresh replaces values that still wait, and it starts from the saved lines, not from
    // those.
    stone.unsaved.clear();
    for (const Line& line : stone.lines) {
        if (line.lock == kClosed)
            continue;
        // A locked line goes into the list as an unchanged copy, so saving writes back the same
        // attribute, value and grade.
        Line next = line;
        if (line.lock == kOpen) {
            ++stone.rolls;
            next.attribute = (line.attribute + stone.rolls) % kAttributes.size();
            const Attribute& attribute = kAttributes[next.attribute];
            next.value =
                attribute.low + (stone.rolls * 7 + line.slot * 3) % (attribute.high - attribute.low + 1);
            next.grade = uint16_t(std::min<uint32_t>((stone.rolls + (thorough ? 2 : 0)) % 5, kHighestGrade));
            next.progress = 0;
        }
        stone.unsaved.push_back(next);
    }
}

void refresh(Realm& realm, Request& request) {
    Stone* stone = stoneOf(realm, request, kRefreshed);
    if (!stone)
        return;
    const bool thorough = request.u16() == 1;
    // A thorough refresh with one locked line needs 2 + 2 + 3 = 7 shards.
    const uint32_t needed = kShardsARefresh + lockCost(*stone) + (thorough ? kShardsThorough : 0);
    SoulStones& stones = of(realm);
    // Too few shards lead to an offer and not a plain refusal; nothing is taken or rolled. This
    // test also keeps the subtraction below from wrapping.
    if (stones.shards < needed)
        return realm.send(Packet(kRefreshed, kOfferDiamondRefresh)
                              .string("You lack soul shards. Refresh for " +
                                      std::to_string(kDiamondsARefresh) + " diamonds instead?"));
    stones.shards = uint16_t(stones.shards - needed);
    roll(*stone, thorough);
    // The reply carries no values; the client finds them as the unsaved lines of the stone's
    // detail.
    realm.send(Packet(kRefreshed));
}

void refreshForDiamonds(Realm& realm, Request& request) {
    Stone* stone = stoneOf(realm, request, kRefreshed);
    if (!stone)
        return;
    const bool thorough = request.u16() == 1;
    if (realm.state<Role>().diamonds < kDiamondsARefresh)
        return realm.send(Packet::refusal(kRefreshed, "You have too few diamonds."));
    // The price in diamonds is flat: neither locks nor a thorough refresh add to it.
    sendMoney(realm, kDiamondsARefresh);
    roll(*stone, thorough);
    realm.send(Packet(kRefreshed));
}

void save(Realm& realm, Request& request) {
    Stone* stone = stoneOf(realm, request, kSaved);
    if (!stone)
        return;
    if (stone->unsaved.empty())
        return realm.send(Packet::refusal(kSaved, "There is nothing to save."));
    // Lines are matched by slot and not by position, because closed lines are missing from the
    // unsaved list. The whole line is replaced, so a re-rolled one starts again at progress 0.
    for (const Line& line : stone->unsaved)
        stone->lines[line.slot - 1] = line;
    stone->unsaved.clear();
    realm.send(Packet(kSaved));
}

void lock(Realm& realm, Request& request) {
    Stone* stone = stoneOf(realm, request, kLockChanged);
    if (!stone)
        return;
    const uint16_t slot = request.u16();
    const uint16_t state = request.u16();
    if (slot < 1 || slot > 3 || stone->lines[slot - 1].lock == kClosed ||
        (state != kLocked && state != kOpen))
        return realm.send(Packet::refusal(kLockChanged, "That line cannot be locked."));
    // Locked lines count among the open ones here, since both states differ from closed.
    const auto open =
        std::ranges::count_if(stone->lines, [](const Line& line) { return line.lock != kClosed; });
    const auto locked = std::ranges::count(stone->lines, kLocked, &Line::lock);
    // With two lines open the first lock passes (0 + 1 < 2) and the second is refused (1 + 1 >=
    // 2). A stone with a single open line can have no lock at all. Locking a line again that is
    // already locked passes and changes nothing.
    if (state == kLocked && stone->lines[slot - 1].lock != kLocked && locked + 1 >= open)
        return realm.send(Packet::refusal(kLockChanged, "One line at least must stay free to refresh."));
    stone->lines[slot - 1].lock = state;
    realm.send(Packet(kLockChanged).u16(stone->id).u16(slot).u16(state).u32(lockCost(*stone)));
}

void material(Realm& realm, Request& request) {
    if (request.u32() != kShardTemplate)
        return realm.send(Packet::refusal(kMaterial, "There is no such material."));
    Packet reply(kMaterial);
    realm.send(writeDetail(reply, shard(of(realm).shards), &realm));
}

void discard(Realm& realm, Request& request) {
    if (Stone* stone = stoneOf(realm, request, kDiscarded)) {
        stone->unsaved.clear();
        realm.send(Packet(kDiscarded));
    }
}

// 0 means finished, 1 that only diamonds enhance the line, as for the third, and 2 that soul
// experience works too. enhance() relies on these values to choose its lines.
uint8_t enhanceState(const Line& line) {
    if (line.grade >= kHighestGrade && line.progress >= kFullProgress)
        return 0;
    return line.slot == 3 ? 1 : 2;
}

Packet& writeEnhanceAttr(Packet& packet, const Line& line) {
    const Attribute& attribute = kAttributes[line.attribute];
    const std::string share = std::to_string(line.progress / 100) + "%";
    return packet.u16(line.slot)
        .string(attribute.name)
        .u32(0xFF000000 | attribute.colour)
        .string(valueText(line))
        .u32(line.grade)
        .u32(line.progress)
        .string("<f color=\"ffffffff\">" + share + "</f>")
        .string("<f color=\"ffffffff\">" + share + " to the next step</f>")
        .u8(enhanceState(line));
}

void enhanceDetail(Realm& realm, Request& request) {
    Stone* stone = stoneOf(realm, request, kEnhanceDetail);
    if (!stone)
        return;
    std::vector<const Line*> open;
    for (const Line& line : stone->lines)
        if (line.lock != kClosed)
            open.push_back(&line);
    Packet reply(kEnhanceDetail);
    reply.u32(of(realm).soulExp).u32(kEnhanceSoulExp).u32(kEnhanceDiamonds);
    // While refreshed values wait, the flag is 0 and a reason follows it. That string is left out
    // otherwise, so the reader must go by the flag.
    const bool can = !stone->unsaved.empty() ? false : true;
    reply.u8(can ? 1 : 0);
    if (!can)
        reply.string("Save or discard the refreshed values first.");
    reply.u16(uint16_t(open.size()));
    for (const Line* line : open)
        writeEnhanceAttr(reply, *line);
    realm.send(reply);
}

void enhance(Realm& realm, Request& request) {
    Stone* stone = stoneOf(realm, request, kEnhanced);
    if (!stone)
        return;
    const uint8_t mode = request.u8();
    std::vector<Line*> chosen;
    // Each slot is read even when it cannot be used, to stay in step with the packet. Closed,
    // finished and out-of-range ones are passed over without a refusal.
    for (uint16_t left = request.u16(); left > 0; --left) {
        const uint16_t slot = request.u16();
        if (slot >= 1 && slot <= 3 && stone->lines[slot - 1].lock != kClosed &&
            enhanceState(stone->lines[slot - 1]) != 0)
            chosen.push_back(&stone->lines[slot - 1]);
    }
    // Mode 1 pays with soul experience, which the third line does not take, so that line is
    // dropped before the price is worked out. Any other mode pays with diamonds.
    if (mode == 1)
        std::erase_if(chosen, [](const Line* line) { return enhanceState(*line) != 2; });
    if (chosen.empty())
        return realm.send(Packet::refusal(kEnhanced, "None of these attributes can be enhanced so."));
    SoulStones& stones = of(realm);
    // Only the lines that remain are charged: two of them cost 200 soul experience or 40 diamonds.
    const uint32_t cost = uint32_t(chosen.size()) * (mode == 1 ? kEnhanceSoulExp : kEnhanceDiamonds);
    if (mode == 1 && stones.soulExp < cost)
        return realm.send(Packet::refusal(kEnhanced, "You have too little soul experience."));
    if (mode != 1 && realm.state<Role>().diamonds < cost)
        return realm.send(Packet::refusal(kEnhanced, "You have too few diamonds."));
    if (mode == 1)
        stones.soulExp -= cost;
    else
        sendMoney(realm, cost);
    Packet reply(kEnhanced);
    // Written after the payment, so the client gets the experience that is left.
    reply.u32(stones.soulExp).u16(uint16_t(chosen.size()));
    for (Line* line : chosen) {
        line->progress += kProgressAStep;
        std::string gain = "<f color=\"ff63ff02\">+" + std::to_string(kProgressAStep / 100) + "%</f>";
        // A line at 7500 reaches 10000 with this step, so it drops to 0 and gains one grade and
        // one point of value. At the highest grade it stays at 10000 instead, which enhanceState
        // reports as finished.
        if (line->progress >= kFullProgress && line->grade < kHighestGrade) {
            line->progress = 0;
            ++line->grade;
            ++line->value;
            gain = "<f color=\"ffd9b25f\">Grade up</f>";
        }
        line->progress = std::min(line->progress, kFullProgress);
        const std::string share = std::to_string(line->progress / 100) + "%";
        reply.u16(line->slot)
            .u32(line->progress)
            .string("<f color=\"ffffffff\">" + share + " to the next step</f>")
            .string(gain)
            .u8(enhanceState(*line));
    }
    realm.send(reply);
}

const Module kSoulStones([](Routes& routes) {
    routes.on(kListAsked, list);
    routes.on(kDetailAsked, detail);
    routes.on(kOpenAsked, open);
    routes.on(kOpenForDiamonds, openForDiamonds);
    routes.on(kRefreshAsked, refresh);
    routes.on(kRefreshForDiamonds, refreshForDiamonds);
    routes.on(kSaveAsked, save);
    routes.on(kLockAsked, lock);
    routes.on(kMaterialAsked, material);
    routes.on(kDiscardAsked, discard);
    routes.on(kEnhanceDetailAsked, enhanceDetail);
    routes.on(kEnhanceAsked, enhance);
});

} // namespace

// Clears the waiting values of all stones at once and sends the client nothing, unlike the discard
// request for a single stone.
void discardRefreshedValues(Realm& realm) {
    for (Stone& stone : of(realm).stones)
        stone.unsaved.clear();
}

std::optional<std::string> soulStoneNews(Realm& realm) {
    // The default state has seen 5 places, so at level 10 or above, with 6 woken, there is news
    // until the list is opened. A newcomer has none up to level 9, as 0 woken equals 0 seen.
    if (wokenPlaces(realm.state<Role>().level) <= of(realm).seenPlaces)
        return std::nullopt;
    return "A new soul stone place has woken in you.";
}

} // namespace sample
