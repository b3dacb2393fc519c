// The role's stable of eight mounts: riding, training with gold or diamonds, fostering their four
// attributes, passing growth from one to another, and evolving to a higher grade with materials of the bag.
// Each change is followed by the mount's new values, and riding by the role's new horse.

#include "sample/server/modules/Mounts.h"
#include "sample/server/modules/DayClock.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace sample {
namespace {

// Runs the role's stable: handlers fetch it through ofToday, look a mount up by its id, settle the
// refusals, and only then change it. Answers go out under the request's number plus one, and
// sendChanged follows where training, fostering, inheriting or evolving has altered the mount. The
// requests that merely ask for a price or a preview reserve nothing, so the handlers that act
// check everything again. An ordinary or VIP foster takes two requests, with the changes waiting
// in Mount::unsaved in between. Riding also copies the mount's look into the Role.
constexpr uint16_t kRoleHorse = 0x6000;
constexpr uint16_t kListAsked = 0x6001;
constexpr uint16_t kList = 0x6002;
constexpr uint16_t kRide = 0x6005;
constexpr uint16_t kFosterAsked = 0x6007;
constexpr uint16_t kFoster = 0x6009;
constexpr uint16_t kFosterSave = 0x600B;
constexpr uint16_t kTrain = 0x600D;
constexpr uint16_t kTrainAffirm = 0x600F;
constexpr uint16_t kChanged = 0x6011;
constexpr uint16_t kSeen = 0x6013;
constexpr uint16_t kInherit = 0x6015;
constexpr uint16_t kQuoteAsked = 0x6017;
constexpr uint16_t kEvolveAsked = 0x6019;
constexpr uint16_t kEvolve = 0x601B;
constexpr uint16_t kSuperTrain = 0x601D;
constexpr uint16_t kSuperTrainAffirm = 0x601F;

// The ceiling of each attribute and also of each bonus, applied through capped(); the two are
// limited separately, so together they can reach 800.
constexpr uint32_t kCap = 400;
constexpr uint32_t kTrainPrice = 1000;
constexpr int32_t kTrainGain = 120;
constexpr uint32_t kSuperTrainPrice = 10;
constexpr int32_t kSuperTrainGain = 600;
constexpr uint32_t kFosterPrice = 500;
constexpr uint32_t kSuperFosterPrice = 20;
// Counted for each mount, not for the whole stable.
constexpr int kSuperFostersADay = 2;
constexpr uint8_t kSuperFosterLevel = 30;
constexpr uint8_t kVipFosterLevel = 3;
constexpr uint8_t kLeastEvolveLevel = 55;
/// Evolving a mount of this quality or above costs diamonds, below it gold.
constexpr uint8_t kEvolveForDiamondsFrom = 3;
constexpr uint32_t kEvolveDiamonds = 120;
constexpr uint32_t kEvolveGold = 5000;
constexpr uint32_t kInheritMoney = 2000;
constexpr uint32_t kPerfectDiamonds = 50;
/// Refusals that the client tells apart.
constexpr uint8_t kRefused = 1;
constexpr uint8_t kTooLittleMoney = 10;
constexpr uint8_t kNoMore = 13;

const std::array<const char*, 4> kAttributeNames{"Strength", "Agility", "Intelligence", "Focus"};
/// What each foster adds, in turn; the rolls repeat.
const std::array<std::array<int16_t, 4>, 3> kRolls{{{12, -4, 7, 0}, {-6, 9, 3, 5}, {4, 4, -2, 11}}};

struct Mount {
    uint64_t id = 0;
    std::string name;
    uint16_t icon = 0;
    /// The look that the role rides, in the coat that the icon shows.
    uint16_t horse = 0;
    int16_t offset = 0;
    uint8_t level = 1;
    bool riding = false;
    bool seen = true;
    int32_t exp = 0;
    uint8_t quality = 0;
    uint8_t maxQuality = 5;
    std::array<uint16_t, 4> attr{};
    std::array<uint16_t, 4> bonus{};
    int superFosters = 0;
    // Holds the changes, not the resulting values, so that saving adds them to whatever the
    // attributes are by then. Empty when nothing waits.
    std::optional<std::array<int16_t, 4>> unsaved;

    // The cost of the next level alone, not a running total: level 12 needs 200 + 40 * 12 = 680.
    int32_t nextExp() const { return 200 + 40 * level; }
    // Worked out afresh on each call, so it cannot fall behind the attributes. Ember has
    // attributes of 540 and bonuses of 54 at level 56, which gives 594 * 3 + 560 = 2342.
    int32_t power() const {
        int32_t sum = 0;
        for (size_t index = 0; index < attr.size(); ++index)
            sum += attr[index] + bonus[index];
        return sum * 3 + level * 10;
    }
};

struct Stable {
    static constexpr bool kPerRole = true;

    /// A newcomer has no mount yet.
    static Stable startingFor(Realm& realm, uint32_t roleId) {
        Stable stable;
        if (isNewcomer(realm, roleId))
            stable.mounts.clear();
        return stable;
    }

    /// Each dawn every mount may be super fostered again.
    uint32_t day = 0;
    // Only the count of super fosters starts over; changes waiting in unsaved and the place in the
    // rolls outlast the day.
    void newDay() {
        for (Mount& mount : mounts)
            mount.superFosters = 0;
    }

    std::vector<Mount> mounts{
        {.id = 7001,
         .name = "Ember",
         .icon = 801,
         .horse = 3,
         .offset = 8,
         .level = 56,
         .quality = 2,
         .maxQuality = 4,
         .attr = {180, 150, 120, 90},
         .bonus = {18, 15, 12, 9}},
        {.id = 7002,
         .name = "Frostmane",
         .icon = 802,
         .horse = 2,
         .offset = 8,
         .level = 60,
         .riding = true,
         .exp = 900,
         .quality = 3,
         .maxQuality = 5,
         .attr = {220, 240, 160, 200},
         .bonus = {22, 24, 16, 20}},
        {.id = 7003,
         .name = "Bluewind",
         .icon = 803,
         .horse = 4,
         .offset = 8,
         .level = 40,
         .seen = false,
         .exp = 300,
         .quality = 3,
         .maxQuality = 3,
         .attr = {200, 180, 150, 170},
         .bonus = {20, 18, 15, 17}},
        {.id = 7004,
         .name = "Meadow",
         .icon = 804,
         .horse = 5,
         .offset = 8,
         .level = 20,
         .seen = false,
         .exp = 120,
         .quality = 1,
         .attr = {60, 70, 50, 40},
         .bonus = {6, 7, 5, 4}},
        {.id = 7005,
         .name = "Dusk",
         .icon = 805,
         .horse = 6,
         .offset = 8,
         .level = 33,
         .quality = 4,
         .maxQuality = 5,
         .attr = {260, 210, 230, 190},
         .bonus = {26, 21, 23, 19}},
        {.id = 7006,
         .name = "Cinder",
         .icon = 806,
         .horse = 7,
         .offset = 8,
         .level = 12,
         .exp = 40,
         .attr = {30, 40, 20, 30},
         .bonus = {3, 4, 2, 3}},
        {.id = 7007,
         .name = "Sunrunner",
         .icon = 807,
         .horse = 8,
         .offset = 8,
         .level = 70,
         .quality = 5,
         .maxQuality = 5,
         .attr = {400, 400, 400, 400},
         .bonus = {40, 40, 40, 40}},
        {.id = 7008,
         .name = "Ironhoof",
         .icon = 808,
         .horse = 9,
         .offset = 8,
         .level = 20,
         .exp = 180,
         .quality = 1,
         .attr = {80, 60, 70, 50},
         .bonus = {8, 6, 7, 5}},
    };
    // Counts the fosters paid for in the whole stable, so fostering one mount moves the next mount
    // on to the following roll.
    size_t rolls = 0;

    // The pointer leads into the vector and holds only while no mount is added or removed. Null
    // means that the role has no mount of that id, and each caller has to test for it.
    Mount* find(uint64_t id) {
        const auto mount = std::ranges::find(mounts, id, &Mount::id);
        return mount == mounts.end() ? nullptr : &*mount;
    }
};

// Writes one whole mount for the list. The order and the widths of the fields are what the client
// reads, so a change here needs the same change there.
Packet& writeMount(Packet& packet, const Mount& mount) {
    packet.u64(mount.id)
        .string(mount.name)
        .u16(mount.icon)
        .u16(mount.horse)
        .u16(mount.offset)
        .u8(mount.level);
    packet.u8(mount.riding).u8(mount.seen).u32(mount.exp).u32(mount.nextExp()).u16(0).u8(mount.quality);
    for (uint16_t value : mount.attr)
        packet.u16(value);
    for (uint16_t value : mount.bonus)
        packet.u16(value);
    return packet.u32(mount.power()).u8(mount.maxQuality);
}

// Leaves out the name, icon, horse, riding and seen, which none of its callers change. The quality
// is included because evolving raises it.
void sendChanged(Realm& realm, const Mount& mount) {
    Packet changed(kChanged);
    changed.u64(mount.id).u8(mount.level).u32(mount.exp).u32(mount.nextExp());
    for (uint16_t value : mount.attr)
        changed.u16(value);
    for (uint16_t value : mount.bonus)
        changed.u16(value);
    realm.send(changed.u32(mount.power()).u8(mount.quality));
}

/// Takes the price from the role, and tells the client. False when the role cannot pay.
bool pay(Realm& realm, PurseKind kind, uint32_t price) {
    // Widened to 64 bits before the minus: negating a uint32_t of 1000 would wrap round to
    // 4294966296 instead of giving -1000.
    return changePurse(realm, kind, -int64_t(price));
}

// Takes an int so that a sum below zero arrives as such and ends at 0. Passed as uint16_t, -4
// would become 65532 and end at 400.
uint16_t capped(int value) {
    return uint16_t(std::clamp(value, 0, int(kCap)));
}

void sendList(Realm& realm, Request&) {
    Stable& stable = ofToday<Stable>(realm);
    Packet list(kList);
    list.u8(1).u32(stable.mounts.size());
    for (const Mount& mount : stable.mounts)
        writeMount(list, mount);
    realm.send(list);
}

void ride(Realm& realm, Request& request) {
    Stable& stable = ofToday<Stable>(realm);
    Mount* mount = stable.find(request.u64());
    if (!mount)
        return realm.send(Packet::refusal(kRide + 1, "You have no such mount."));
    // Asking for the mount already ridden means dismounting. The new state must be read before the
    // loop clears every mark, or the role could never get off.
    const bool riding = !mount->riding;
    // Clearing all of them first keeps at most one mount ridden.
    for (Mount& each : stable.mounts)
        each.riding = false;
    mount->riding = riding;
    Role& role = realm.state<Role>();
    // The role carries a copy of the look, with 0 for both values when on foot. Riding Ember gives
    // horse 3 and offset 8.
    role.mount = riding ? mount->horse : 0;
    role.mountOffset = riding ? mount->offset : 0;
    realm.send(Packet(kRide + 1));
    realm.send(Packet(kRoleHorse).u32(role.id).u16(role.mount).u16(role.mountOffset));
}

void markSeen(Realm& realm, Request& request) {
    // An unknown id is passed over quietly, and the reply below is sent either way.
    if (Mount* mount = ofToday<Stable>(realm).find(request.u64()))
        mount->seen = true;
    realm.send(Packet(kSeen + 1));
}

// Training: the price is asked first, then the training is done.

void gainExp(Mount& mount, int32_t gain) {
    mount.exp += gain;
    // One gain may bring several levels, and nextExp() grows with each. Cinder at level 12 with
    // 640 experience gains 600: 1240 - 680 leaves 560 at level 13, which now needs 720, so the
    // loop ends. At level 99 it stops, and the experience stays in exp.
    while (mount.exp >= mount.nextExp() && mount.level < 99) {
        mount.exp -= mount.nextExp();
        ++mount.level;
        // Each level adds 2 to every attribute but nothing to the bonuses.
        for (uint16_t& value : mount.attr)
            value = capped(value + 2);
    }
}

// Only puts the question; neither the purse nor the mount is touched until train() is asked.
void askTraining(Realm& realm, Request& request, bool super) {
    const Mount* mount = ofToday<Stable>(realm).find(request.u64());
    const uint16_t reply = super ? kSuperTrain + 1 : kTrain + 1;
    if (!mount)
        return realm.send(Packet(reply).string(""));
    // The figures are written out in these texts, so they have to be changed together with the
    // price and gain constants. The same goes for the refusals in train().
    realm.send(Packet(reply).string(
        super ? "Super-train " + mount->name + " for 10 diamonds? It gains 600 experience."
              : "Train " + mount->name + " for 1000 gold? It gains 120 experience."));
}

void train(Realm& realm, Request& request, bool super) {
    Mount* mount = ofToday<Stable>(realm).find(request.u64());
    const uint16_t reply = super ? kSuperTrainAffirm + 1 : kTrainAffirm + 1;
    if (!mount)
        return realm.send(Packet(reply, kTooLittleMoney).string("You have no such mount."));
    // The super flag is tested before pay(), so only the purse of the chosen training is ever
    // charged. Payment comes before the gain, and a short purse leaves the mount as it was.
    if (super && !pay(realm, kDiamondPurse, kSuperTrainPrice))
        return realm.send(Packet(reply, kRefused).string("You need 10 diamonds for that. Top up now?"));
    if (!super && !pay(realm, kGoldPurse, kTrainPrice))
        return realm.send(Packet(reply, kTooLittleMoney).string("You have too little gold to train."));
    const int32_t gain = super ? kSuperTrainGain : kTrainGain;
    gainExp(*mount, gain);
    realm.send(Packet(reply).u32(gain));
    sendChanged(realm, *mount);
}

// Fostering: an ordinary or VIP foster waits to be saved; a super foster holds at once.

void sendFosterInfo(Realm& realm, Request& request) {
    const Mount* mount = ofToday<Stable>(realm).find(request.u64());
    if (!mount)
        return realm.send(Packet(kFosterAsked + 1, kRefused));
    Packet info(kFosterAsked + 1);
    info.u8(kAttributeNames.size());
    for (size_t index = 0; index < kAttributeNames.size(); ++index)
        info.string(kAttributeNames[index]).u16(mount->attr[index]);
    // The last byte says only whether the mount's level allows super fostering, not whether any is
    // left for today.
    realm.send(info.u32(kCap).u32(kFosterPrice).u32(kSuperFosterPrice).u8(mount->level >= kSuperFosterLevel));
}

void foster(Realm& realm, Request& request) {
    // The mode comes before the mount's id in the request, so the two reads must keep this order.
    const uint8_t mode = request.u8();
    Stable& stable = ofToday<Stable>(realm);
    Mount* mount = stable.find(request.u64());
    const uint16_t reply = kFoster + 1;
    // Mode 1 is the ordinary foster for 500 gold, 2 the VIP one and 3 the super one, both for 20
    // diamonds.
    if (!mount || mode < 1 || mode > 3)
        return realm.send(Packet::refusal(reply, "That mount cannot be fostered."));
    if (mode == 2 && realm.state<Role>().vipLevel < kVipFosterLevel)
        return realm.send(Packet::refusal(reply, "VIP fostering opens at VIP level 3. Top up now?"));
    // Stands before the payment, so a mount under level 30 or with two super fosters today costs
    // nothing.
    if (mode == 3 && (mount->level < kSuperFosterLevel || mount->superFosters >= kSuperFostersADay))
        return realm.send(
            Packet(reply, kNoMore).string("This mount has had all the super fosters it can take today."));
    const bool paid =
        mode == 1 ? pay(realm, kGoldPurse, kFosterPrice) : pay(realm, kDiamondPurse, kSuperFosterPrice);
    if (!paid)
        return realm.send(Packet::refusal(reply, mode == 1
                                                     ? "You have too little gold to foster."
                                                     : "You have too few diamonds to foster. Top up now?"));
    // The counter moves on only after payment, so a refused foster does not use up a roll. Fosters
    // 0, 1 and 2 take the three rolls in turn, and foster 3 begins again with the first.
    std::array<int16_t, 4> changes = kRolls[stable.rolls++ % kRolls.size()];
    // Cuts each change down to what the limits let through, so the client is shown the true
    // effect. At 390 a roll of 12 becomes 10, and at 400 it becomes 0, while a roll of -4 stays
    // whole.
    for (size_t index = 0; index < changes.size(); ++index)
        changes[index] = int16_t(capped(mount->attr[index] + changes[index]) - mount->attr[index]);
    Packet result(reply);
    result.u8(kAttributeNames.size());
    // A negative change travels as its 16-bit two's complement, so -4 is sent as 65532 and the
    // client has to read it as signed.
    for (size_t index = 0; index < kAttributeNames.size(); ++index)
        result.string(kAttributeNames[index]).u16(mount->attr[index]).u16(changes[index]);
    realm.send(result.u32(kFosterPrice).u32(kSuperFosterPrice));
    if (mode != 3) {
        // Replaces any changes still waiting, so only the latest foster of a mount can be saved.
        // The attributes themselves stay as they are until then.
        mount->unsaved = changes;
        return;
    }
    ++mount->superFosters;
    // Changes still waiting were worked out from the values before this foster, so they are
    // dropped and cannot be saved on top of it.
    mount->unsaved.reset();
    for (size_t index = 0; index < changes.size(); ++index)
        mount->attr[index] = capped(mount->attr[index] + changes[index]);
    sendChanged(realm, *mount);
}

void saveFoster(Realm& realm, Request& request) {
    Mount* mount = ofToday<Stable>(realm).find(request.u64());
    // Saving twice is refused, because the first save empties unsaved.
    if (!mount || !mount->unsaved)
        return realm.send(Packet(kFosterSave + 1, kRefused));
    // Capped once more, because training may have raised the attribute since the roll. A change of
    // 10 worked out at 390 meets 392 after one level, and 402 is cut to 400.
    for (size_t index = 0; index < mount->attr.size(); ++index)
        mount->attr[index] = capped(mount->attr[index] + (*mount->unsaved)[index]);
    mount->unsaved.reset();
    realm.send(Packet(kFosterSave + 1));
    sendChanged(realm, *mount);
}

// Inheritance: the receiving mount moves towards the giving one, by half, or by three quarters when perfect.

std::array<int16_t, 4> inheritance(const Mount& source, const Mount& target, bool perfect) {
    std::array<int16_t, 4> changes{};
    for (size_t index = 0; index < changes.size(); ++index) {
        // Signed on purpose: where the target is already the stronger one the gap is negative, and
        // the target loses points.
        const int gap = int(source.attr[index]) - int(target.attr[index]);
        // Multiplied before it is divided, so that whole-number division drops less than one
        // point. From 200 to 80 the gap is 120: half adds 60 and makes 140, three quarters add 90
        // and make 170.
        changes[index] =
            int16_t(capped(target.attr[index] + gap * (perfect ? 3 : 2) / 4) - target.attr[index]);
    }
    return changes;
}

void quote(Realm& realm, Request& request) {
    Stable& stable = ofToday<Stable>(realm);
    const Mount* source = stable.find(request.u64());
    const Mount* target = stable.find(request.u64());
    // Both pointers come from the same stable, so equal pointers mean that one mount was named
    // twice.
    if (!source || !target || source == target)
        return realm.send(Packet::refusal(kQuoteAsked + 1, "Choose another of your mounts."));
    Packet reply(kQuoteAsked + 1);
    reply.u32(2);
    // Both offers are sent at once, the ordinary as kind 1 and the perfect as kind 2, the number
    // by which inherit() knows it. Each costs 2000 gold, and the perfect one 50 diamonds on top.
    for (const bool perfect : {false, true}) {
        reply.u8(perfect ? 2 : 1).u32(kInheritMoney).u32(perfect ? kPerfectDiamonds : 0);
        for (int16_t change : inheritance(*source, *target, perfect))
            reply.u16(uint16_t(change));
        reply.string((perfect ? "Pass three quarters of " : "Pass half of ") + source->name +
                     "'s growth to " + target->name + "?");
    }
    realm.send(reply);
}

void inherit(Realm& realm, Request& request) {
    // Any number other than 2 counts as the ordinary inheritance.
    const bool perfect = request.u8() == 2;
    Stable& stable = ofToday<Stable>(realm);
    Mount* source = stable.find(request.u64());
    Mount* target = stable.find(request.u64());
    const uint16_t reply = kInherit + 1;
    if (!source || !target || source == target)
        return realm.send(Packet::refusal(reply, "Choose another of your mounts."));
    const Role& role = realm.state<Role>();
    // Both purses are tested before either is charged. Otherwise a perfect inheritance with 49
    // diamonds would take the gold and then fail.
    if (role.money < kInheritMoney || (perfect && role.diamonds < kPerfectDiamonds))
        return realm.send(Packet::refusal(reply, "You cannot pay for that inheritance."));
    pay(realm, kGoldPurse, kInheritMoney);
    if (perfect)
        pay(realm, kDiamondPurse, kPerfectDiamonds);
    const auto changes = inheritance(*source, *target, perfect);
    // Only the receiving mount changes; the giving one keeps all its attributes.
    for (size_t index = 0; index < changes.size(); ++index)
        target->attr[index] = capped(target->attr[index] + changes[index]);
    realm.send(Packet(reply));
    sendChanged(realm, *target);
}

// Evolving takes a mount of level 55 or more a grade higher, for materials from the bag and gold or diamonds.

/// A material of the evolution, as the bag holds it.
struct Material {
    uint32_t templateId;
    uint32_t needed;
};

constexpr uint32_t kSunleaf = 402;

/// Sunleaf feeds it; the finer grades take more emeralds.
std::vector<Material> materials(const Mount& mount) {
    // Depends on the grade before evolving: from quality 2 it takes 5 sunleaf and 1 emerald, from
    // quality 3 it takes 5 and 3.
    const bool fine = mount.quality >= kEvolveForDiamondsFrom;
    return {{.templateId = kSunleaf, .needed = 5}, {.templateId = kEmerald, .needed = fine ? 3u : 1u}};
}

// Accepts the null that find() may return, so callers can use the mount freely once this is true.
// Level 55 is enough, but a mount at its own maxQuality is finished, as Sunrunner is at 5 of 5.
bool canEvolve(const Mount* mount) {
    return mount && mount->level >= kLeastEvolveLevel && mount->quality < mount->maxQuality;
}

struct Price {
    PurseKind purse;
    uint32_t amount;
};

// Like materials(), it goes by the present grade: Ember at quality 2 pays 5000 gold, Frostmane at
// 3 pays 120 diamonds.
Price evolvePrice(const Mount& mount) {
    if (mount.quality >= kEvolveForDiamondsFrom)
        return {kDiamondPurse, kEvolveDiamonds};
    return {kGoldPurse, kEvolveGold};
}

void askEvolve(Realm& realm, Request& request) {
    const Mount* mount = ofToday<Stable>(realm).find(request.u64());
    if (!canEvolve(mount))
        return realm.send(Packet::refusal(kEvolveAsked + 1, "This mount cannot evolve yet."));
    const Price price = evolvePrice(*mount);
    Packet info(kEvolveAsked + 1);
    // The next grade never passes maxQuality, since canEvolve() has just made sure that there is
    // room for one more.
    info.u64(mount->id).u8(mount->quality).u8(mount->quality + 1);
    // Gold and diamonds each have their own field, and the one not asked for is 0.
    info.u32(price.purse == kGoldPurse ? price.amount : 0)
        .u32(price.purse == kDiamondPurse ? price.amount : 0);
    const auto needs = materials(*mount);
    info.u32(needs.size());
    for (const Material& material : needs) {
        const Item shown = itemOf(material.templateId);
        // The count held goes next to the count needed, so the client can show what is lacking.
        info.u32(shown.templateId)
            .u32(bagCountOf(realm, material.templateId))
            .u32(material.needed)
            .u8(shown.quality)
            .u32(shown.icon);
    }
    realm.send(info);
}

/// The materials leave the bag and the price the purse only once the role has all of them.
void evolve(Realm& realm, Request& request) {
    Mount* mount = ofToday<Stable>(realm).find(request.u64());
    const uint16_t reply = kEvolve + 1;
    if (!canEvolve(mount))
        return realm.send(Packet(reply, kRefused).string("This mount cannot evolve yet.").u8(0));
    // Needs and price are both taken before the grade rises; afterwards Ember, then at quality 3,
    // would be asked for diamonds and 3 emeralds.
    const auto needs = materials(*mount);
    // This loop only counts. Taking each material as it is checked would lose the sunleaf of a
    // role that turns out to lack the emeralds. The templates differ, so counting them one by one
    // is enough.
    for (const Material& material : needs) {
        if (bagCountOf(realm, material.templateId) < material.needed)
            return realm.send(Packet(reply, kRefused).string("You lack the materials to evolve it.").u8(0));
    }
    const Price price = evolvePrice(*mount);
    // The balance is only read here, because the materials go first below and must not be used up
    // for a price that cannot be paid. The last byte is 1 in this refusal alone, the one that
    // offers a top-up.
    if (balanceOf(realm.state<Role>(), price.purse) < price.amount)
        return realm.send(Packet(reply, kRefused).string("You cannot pay for evolving. Top up now?").u8(1));
    for (const Material& material : needs)
        useUpFromBag(realm, material.templateId, material.needed);
    pay(realm, price.purse, price.amount);
    ++mount->quality;
    // Evolving raises the bonuses and leaves the attributes alone. Four times 10 adds 120 to the
    // power, so Ember goes from 2342 to 2462.
    for (uint16_t& bonus : mount->bonus)
        bonus = capped(bonus + 10);
    realm.send(Packet(reply));
    sendChanged(realm, *mount);
}

const Module kMounts([](Routes& routes) {
    routes.on(kListAsked, sendList);
    routes.on(kRide, ride);
    routes.on(kSeen, markSeen);
    // Each pair of training requests shares one handler, and the flag given here decides price,
    // gain and reply number.
    routes.on(kTrain, [](Realm& realm, Request& request) { askTraining(realm, request, false); });
    routes.on(kSuperTrain, [](Realm& realm, Request& request) { askTraining(realm, request, true); });
    routes.on(kTrainAffirm, [](Realm& realm, Request& request) { train(realm, request, false); });
    routes.on(kSuperTrainAffirm, [](Realm& realm, Request& request) { train(realm, request, true); });
    routes.on(kFosterAsked, sendFosterInfo);
    routes.on(kFoster, foster);
    routes.on(kFosterSave, saveFoster);
    routes.on(kQuoteAsked, quote);
    routes.on(kInherit, inherit);
    routes.on(kEvolveAsked, askEvolve);
    routes.on(kEvolve, evolve);
});

} // namespace

// Stands outside the unnamed namespace so that other modules can call it, and hands out names
// only, as Mount is not visible to them. A role without mounts gets an empty list.
std::vector<std::string> mountNamesByPower(Realm& realm) {
    std::vector<const Mount*> mounts;
    for (const Mount& mount : ofToday<Stable>(realm).mounts)
        mounts.push_back(&mount);
    // Sorts pointers, so the stable keeps its own order and no mount is copied. Equal powers stay
    // in stable order. The starting eight begin with Sunrunner at 5980, Frostmane at 3306 and Dusk
    // at 3267.
    std::ranges::stable_sort(mounts, std::ranges::greater(),
                             [](const Mount* mount) { return mount->power(); });
    std::vector<std::string> names;
    for (const Mount* mount : mounts)
        names.push_back(mount->name);
    return names;
}

} // namespace sample
