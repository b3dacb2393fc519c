// The manor: its fields, crops and seeds, which are sown from the bag, the harvest, whose crops go into the
// bag with a line in the chat, the friends and their watering, the bottles and the insect game.

#include "sample/server/modules/Manor.h"

#include "sample/server/modules/ActivePoints.h"
#include "sample/server/modules/Chat.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <cmath>

namespace sample {
namespace {

// Runs a role's manor: sowing seeds from the bag, harvesting into it, opening fields, visiting and
// watering friends' fields, and an insect hunt that speeds the crops up. The handlers share the
// role's `Manor`, which they fetch through `manorOf`, so that bottles due by then are counted
// first. Crops are not ticked: a field keeps the moment it was sown, and `remaining` works out the
// time left whenever it is asked. Sowing fills a field's crop, harvesting empties it, and the hunt
// moves its sowing time back. Fees are quoted by requests that change nothing; the request that
// acts checks everything again.
constexpr uint16_t kOpenManor = 0x6300;
constexpr uint16_t kManorInfo = 0x6302;
constexpr uint16_t kFriendPage = 0x6303;
constexpr uint16_t kEnterFriend = 0x6304;
constexpr uint16_t kOpenField = 0x6305;
constexpr uint16_t kPlant = 0x6307;
constexpr uint16_t kCropState = 0x6309;
constexpr uint16_t kHarvest = 0x630B;
// Not a request: the server sends it through `sendLevelIfRaised` when experience has raised the
// manor's level.
constexpr uint16_t kLevelChanged = 0x630D;
constexpr uint16_t kWater = 0x630E;
constexpr uint16_t kHarvestFee = 0x630F;
constexpr uint16_t kOpeningFee = 0x6310;
constexpr uint16_t kBottles = 0x6311;
constexpr uint16_t kGameStart = 0x6312;
constexpr uint16_t kGameFinish = 0x6313;
constexpr uint16_t kAddFriends = 0x6314;
constexpr uint16_t kSeedPack = 0x6316;
constexpr uint16_t kSeedDetail = 0x6318;
// Requests without a reply id in this block are answered under their own id plus one, as 0x6307 is
// by 0x6308, so that next number has to stay free.
constexpr uint16_t kManorInfoReply = 0xD046;
constexpr uint16_t kFriendPageReply = 0xD047;
constexpr uint16_t kFriendManorReply = 0xD048;
constexpr uint16_t kCropStateReply = 0xD049;
constexpr uint16_t kWaterReply = 0xD04A;
constexpr uint16_t kHarvestFeeReply = 0xD04C;
constexpr uint16_t kOpeningFeeReply = 0xD04D;
constexpr uint16_t kCropRipe = 0xD04E;
constexpr uint16_t kBottlesReply = 0xD071;
constexpr uint16_t kGameStartReply = 0xD072;
constexpr uint16_t kGameFinishReply = 0xD073;

// The modes of a harvest request. One takes a single field if it is ripe, Now takes it at any
// stage for diamonds, All only asks for confirmation, and AllConfirmed does the reaping.
constexpr uint8_t kHarvestOne = 1;
constexpr uint8_t kHarvestAll = 2;
constexpr uint8_t kHarvestNow = 3;
constexpr uint8_t kHarvestAllConfirmed = 4;
// This and the next two are codes given to a reply beside its id, which let the client tell a
// question or a VIP offer from a plain answer.
constexpr uint8_t kAskHarvestAll = 30;
constexpr uint8_t kNeedsVip = 8;
constexpr uint8_t kAskGame = 37;

constexpr size_t kFriendsPerPage = 6;
// Sent to the client as one byte, so it has to stay within 255.
constexpr uint8_t kAddFriendsCoolDown = 60;
constexpr double kBottleSeconds = 90;
// The texts of `openingFee` and `openField` spell out 2000, so they must change with it.
constexpr uint32_t kOpeningGold = 2000;
// Also written out as 5 in the texts of `harvest` and `harvestFee`.
constexpr uint32_t kHarvestNowDiamonds = 5;
constexpr uint32_t kExpPerHarvest = 30;
constexpr uint16_t kCropsPerField = 3;
constexpr uint32_t kExpPerWatering = 5;
constexpr uint32_t kWateringSeconds = 300;
/// The hunt's reward in minutes off every crop: its score raised to this rate, in thousandths, and no more
/// than the limit. The result box promises what the fields then lose.
constexpr uint16_t kHuntScoreRate = 500;
constexpr uint16_t kHuntMinutesLimit = 30;

/// The seeds that the manor's fields take, and what grows of them; the manor's record names each too.
const ItemShelf kManorItems({
    {.id = 7101,
     .name = "Wheat seed",
     .kind = Item::kMaterial,
     .quality = 1,
     .icon = 63,
     .price = 2,
     .description = "Sown in a field of the manor, it stands ripe in ten minutes."},
    {.id = 7102,
     .name = "Pumpkin seed",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 54,
     .price = 4,
     .description = "Sown in a field of the manor, it swells to a pumpkin in half an hour."},
    {.id = 7103,
     .name = "Rose seed",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 55,
     .price = 6,
     .description = "Sown in a field of the manor, it blooms within the hour."},
    {.id = 7201,
     .name = "Wheat",
     .kind = Item::kMaterial,
     .quality = 1,
     .icon = 48,
     .price = 10,
     .description = "A sheaf from the manor's fields; the miller pays for it."},
    {.id = 7202,
     .name = "Pumpkin",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 49,
     .price = 15,
     .description = "Round and orange, grown on the manor; the cook wants it for pies."},
    {.id = 7203,
     .name = "Rose",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 50,
     .price = 20,
     .description = "A red rose of the manor's beds, cut with a long stem."},
});

// Packs picture and stage into one number: sprite 2 at stage 3 is 23. The stage must stay below
// 10, or it would run into the next sprite's numbers.
uint32_t cropLook(uint8_t sprite, uint8_t stage) {
    return uint32_t(sprite) * 10 + stage;
}

/// 1 a seedling, 2 growing, 3 ripe.
uint8_t stageOf(double remaining, uint32_t total) {
    // Exactly 0 counts as ripe, in agreement with the test in `harvest`. Otherwise the halfway
    // point decides: wheat with 301 of its 600 seconds left is a seedling, and with 300 it is
    // growing.
    if (remaining <= 0)
        return 3;
    return remaining * 2 > total ? 1 : 2;
}

// The field must have a crop, as it is read without a check. The seconds are rounded up, so a crop
// with 0.3 seconds to go shows 1 and not 0 while it still cannot be harvested.
void writeCrop(Packet& packet, const Manor& manor, const ManorField& field, double now) {
    const ManorSeed& seed = manor.seeds[field.crop->seed];
    const double left = manor.remaining(field, now);
    const uint32_t look = cropLook(seed.sprite, stageOf(left, seed.growSeconds));
    packet.u8(field.id).u32(seed.templateId).string(seed.crop).u32(uint32_t(std::ceil(left)));
    packet.u32(look).u32(look).u8(seed.quality).u32(seed.growSeconds);
}

void writeProgress(Packet& packet, const Manor& manor) {
    packet.u16(manor.level).u32(manor.exp).u32(manor.expForUpgrade()).u16(manor.yieldRate);
}

// A `nextBottleAt` of 0 means that no bottle is on its way.
double bottleSecondsLeft(const Manor& manor, double now) {
    return manor.nextBottleAt > 0 ? std::max(0.0, manor.nextBottleAt - now) : 0;
}

/// Bottles that have come back by now.
void recoverBottles(Manor& manor, double now) {
    // Catches up on every bottle due since the last request. The next time is counted from the
    // previous due time, not from now, so waiting is not lost: with one due at 90, room for three
    // and the clock at 200, two come back and the third is due at 270. A full set stops the timer
    // by setting it to 0.
    while (manor.nextBottleAt > 0 && now >= manor.nextBottleAt && manor.bottles < manor.bottleMax) {
        ++manor.bottles;
        manor.nextBottleAt = manor.bottles < manor.bottleMax ? manor.nextBottleAt + kBottleSeconds : 0;
    }
}

// Handlers should take the manor from here and not from the realm directly, or they could show or
// spend an outdated number of bottles.
Manor& manorOf(Realm& realm) {
    Manor& manor = realm.state<Manor>();
    recoverBottles(manor, realm.now());
    return manor;
}

// Looks the id up and does not use it as an index, since ids start at 1. Null for an unknown id,
// so callers must check before they use the field.
ManorField* fieldOf(Manor& manor, uint8_t id) {
    for (auto& field : manor.fields)
        if (field.id == id)
            return &field;
    return nullptr;
}

/// One of the sample's players as a neighbour with a manor of that level: its id, name and VIP level are its
/// record's.
ManorFriendEntry neighbour(const std::string& name, uint16_t manorLevel,
                           std::vector<ManorFriendField> fields) {
    const SamplePlayer& player = thePlayer(name);
    return {.roleId = player.roleId,
            .name = player.name,
            .vipLevel = player.vipLevel,
            .level = manorLevel,
            .fields = std::move(fields)};
}

// Null when the role is not among the friends; `addFriends` relies on that to avoid a double
// entry.
ManorFriendEntry* friendOf(Manor& manor, uint32_t roleId) {
    for (auto& entry : manor.friends)
        if (entry.roleId == roleId)
            return &entry;
    return nullptr;
}

/// Tells the client when the crop is ripe, as the world does for a manor that is not on screen.
void announceRipening(Realm& realm, double seconds) {
    // The message names no field. The callback is handed the realm when it runs and captures
    // nothing from the request.
    realm.after(seconds, [](Realm& later) { later.send(Packet(kCropRipe)); });
}

void manorInfo(Realm& realm, Request&) {
    Manor& manor = manorOf(realm);
    const double now = realm.now();
    Packet info(kManorInfoReply);
    info.string(manor.name);
    writeProgress(info, manor);
    info.u8(manor.fields.size());
    // Each field is its id, then a flag: 1 with the crop's record, or 0 with the condition. An
    // empty condition means that the field is open and can be sown.
    for (const ManorField& field : manor.fields) {
        info.u8(field.id);
        if (field.crop) {
            // The record repeats the field's id, because `writeCrop` also serves the reply of
            // `plant`, where no id is written ahead of it.
            writeCrop(info.u8(1), manor, field, now);
        } else {
            info.u8(0).string(field.condition);
        }
    }
    info.u8(manor.bottles).u8(manor.bottleMax).u32(uint32_t(std::ceil(bottleSecondsLeft(manor, now))));
    realm.send(info);
}

void friendPage(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    request.u8(); // The client's page size; the stand-in keeps pages short, so that there are two.
    // Division rounded up: 8 friends give (8 + 5) / 6 = 2 pages. At least one page is kept for an
    // empty list, since `std::clamp` needs its upper bound to be no lower than the 1 below it.
    const size_t pages = std::max<size_t>(1, (manor.friends.size() + kFriendsPerPage - 1) / kFriendsPerPage);
    // Pages count from 1, and a number out of range becomes the nearest page.
    const size_t page = std::clamp<size_t>(request.u8(), 1, pages);
    const size_t first = (page - 1) * kFriendsPerPage;
    // On page 2 of 8 friends `first` is 6, which leaves 2 entries. The inner minimum keeps the
    // unsigned subtraction from wrapping round.
    const size_t count =
        std::min(kFriendsPerPage, manor.friends.size() - std::min(first, manor.friends.size()));
    Packet reply(kFriendPageReply);
    reply.u8(pages).u8(page).u8(count);
    for (size_t index = first; index < first + count; ++index) {
        const ManorFriendEntry& entry = manor.friends[index];
        reply.u32(entry.roleId).string(entry.name).u8(entry.needsWater() ? 1 : 0).u8(entry.vipLevel);
    }
    if (count == 0)
        reply.string("You have no friends yet. Add some to visit their manors.");
    realm.send(reply);
}

// Only friends can be visited; any other role id is refused. The two numbers after the level are
// scaled from it, so level 5 sends 200 and 1000.
void enterFriend(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    const ManorFriendEntry* entry = friendOf(manor, request.u32());
    if (!entry)
        return realm.send(Packet::refusal(kFriendManorReply, "That manor cannot be visited."));
    Packet reply(kFriendManorReply);
    reply.u32(entry->roleId)
        .string(entry->name)
        .u16(entry->level)
        .u32(40u * entry->level)
        .u32(200u * entry->level);
    reply.u8(entry->fields.size());
    // Friends' fields have no ids of their own: their position plus one is sent, and `water` turns
    // it back the same way.
    for (size_t index = 0; index < entry->fields.size(); ++index) {
        const ManorFriendField& field = entry->fields[index];
        reply.u8(index + 1)
            .u8(field.state)
            .u32(cropLook(field.sprite, field.thirsty ? 2 : 3))
            .u8(field.thirsty);
    }
    realm.send(reply);
}

// Only asks. A condition that is not empty is what marks a field as closed, so an open field and
// an unknown id get the same refusal.
void openingFee(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    const uint8_t id = request.u8();
    const ManorField* field = fieldOf(manor, id);
    if (!field || field->condition.empty())
        return realm.send(Packet::refusal(kOpeningFeeReply, "This field is open already."));
    // VIP fields are answered with an offer instead of a price, and `openField` refuses them
    // whatever the role can pay.
    if (field->vipOnly) {
        return realm.send(Packet(kOpeningFeeReply, kNeedsVip)
                              .string("Fields 8 to 10 are for VIP players. Would you like to become one?"));
    }
    realm.send(Packet(kOpeningFeeReply).u8(id).string("Open this field for 2000 gold?"));
}

// Repeats the checks of `openingFee`, as a client may send this without having asked for the fee.
void openField(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    ManorField* field = fieldOf(manor, request.u8());
    if (!field || field->condition.empty() || field->vipOnly)
        return realm.send(Packet::refusal(kOpenField + 1, "This field cannot be opened."));
    // Paid after the checks and before the field changes, so a refused payment leaves it closed.
    if (!changePurse(realm, kGoldPurse, -int64_t(kOpeningGold)))
        return realm.send(Packet::refusal(kOpenField + 1, "You need 2000 gold to open this field."));
    // Clearing the condition is the whole of opening: `plant` and `manorInfo` look at nothing
    // else.
    field->condition.clear();
    realm.send(Packet(kOpenField + 1).u8(field->id));
}

/// The first stack of the template in the bag, whose id the seed strip shows; null when the bag holds none.
const Item* firstInBag(Realm& realm, uint32_t templateId) {
    // The pointer leads into the bag itself, so use it before the bag's contents change.
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.templateId == templateId)
            return &item;
    }
    return nullptr;
}

/// The seed in the bag as one item of all its stacks.
Item seedInBag(Realm& realm, const ManorSeed& seed, const Item& first) {
    // Keeps the first stack's id and other values but shows the total. The total is capped at
    // 65535 because the count has 16 bits; 65536 would otherwise come out as 0.
    Item item = first;
    item.count = uint16_t(std::min<uint32_t>(bagCountOf(realm, seed.templateId), UINT16_MAX));
    return item;
}

// Sows one kind of seed per request. A target of 0 means every open, empty field, and a seed id of
// 0 means the first kind in `manor.seeds` that the bag holds, so wheat goes before pumpkin.
void plant(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    const uint8_t target = request.u8();
    const uint32_t seedId = request.u32();
    auto seed = std::find_if(manor.seeds.begin(), manor.seeds.end(), [&](const ManorSeed& known) {
        return bagCountOf(realm, known.templateId) > 0 && (seedId == 0 || known.templateId == seedId);
    });
    if (seed == manor.seeds.end())
        return realm.send(Packet::refusal(kPlant + 1, "You have no seed of that kind."));
    // Each field sown takes one seed out of the bag.
    const uint32_t inBag = bagCountOf(realm, seed->templateId);
    std::vector<ManorField*> planted;
    for (ManorField& field : manor.fields) {
        const bool chosen = target == 0 || field.id == target;
        // Stops when the seeds run out: with 2 seeds and 5 empty fields, the first two in field
        // order are sown.
        if (chosen && field.condition.empty() && !field.crop && planted.size() < inBag) {
            // The crop keeps the position of its seed in `manor.seeds`, not its template id, so
            // reordering that list would change what is already growing.
            field.crop = ManorCrop{size_t(seed - manor.seeds.begin()), realm.now()};
            planted.push_back(&field);
        }
    }
    if (planted.empty())
        return realm.send(Packet::refusal(kPlant + 1, "There is no empty field to plant."));
    // Taken once after the loop, when the number of sown fields is known; the loop's limit keeps
    // it within what the bag holds.
    useUpFromBag(realm, seed->templateId, uint32_t(planted.size()));
    Packet reply(kPlant + 1);
    reply.u8(planted.size());
    for (const ManorField* field : planted)
        writeCrop(reply, manor, *field, realm.now());
    realm.send(reply);
    // One timer is enough for the request, since all its fields were sown with the same seed.
    announceRipening(realm, seed->growSeconds);
}

// The state byte is 2 for a ripe crop and 1 for one still growing. An empty field is refused,
// because it has no seed to read.
void cropState(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    const ManorField* field = fieldOf(manor, request.u8());
    if (!field || !field->crop)
        return realm.send(Packet::refusal(kCropStateReply, "Nothing grows on this field."));
    const ManorSeed& seed = manor.seeds[field->crop->seed];
    const double left = manor.remaining(*field, realm.now());
    const uint32_t look = cropLook(seed.sprite, stageOf(left, seed.growSeconds));
    realm.send(Packet(kCropStateReply).u8(field->id).u8(left <= 0 ? 2 : 1).u32(look).u32(look));
}

/// What a field of the seed yields.
Item cropOf(const ManorSeed& seed) {
    return itemOf(seed.cropTemplate, kCropsPerField);
}

// Callers note the level before `gainExp` and pass it here after their own reply, so the client
// hears of the result first and of the new level second.
void sendLevelIfRaised(Realm& realm, const Manor& manor, uint16_t before) {
    if (manor.level == before)
        return;
    Packet changed(kLevelChanged);
    writeProgress(changed, manor);
    realm.send(changed);
}

// Picks the fields first, then checks the bag, then the purse, and only then hands out crops and
// clears fields. Every refusal and the question to the client come before the first change, so
// they leave the manor as it was.
void harvest(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    const uint8_t mode = request.u8();
    const uint8_t id = request.u8();
    const double now = realm.now();
    std::vector<ManorField*> reaped;
    for (ManorField& field : manor.fields) {
        if (!field.crop)
            continue;
        const bool ripe = manor.remaining(field, now) <= 0;
        if ((mode == kHarvestOne && field.id == id && ripe) || (mode == kHarvestNow && field.id == id) ||
            (mode == kHarvestAllConfirmed && ripe))
            reaped.push_back(&field);
        // Gathers the ripe fields only to learn whether there is anything to ask about; this mode
        // returns before any reaping.
        if (mode == kHarvestAll && ripe)
            reaped.push_back(&field);
    }
    if (mode == kHarvestAll) {
        if (reaped.empty())
            return realm.send(Packet::refusal(kHarvest + 1, "No crop is ripe yet."));
        return realm.send(
            Packet(kHarvest + 1, kAskHarvestAll)
                .string("Harvest every ripe field at once? The helpers ask for nothing today."));
    }
    if (reaped.empty())
        return realm.send(Packet::refusal(kHarvest + 1, "There is nothing to harvest."));
    std::vector<Item> crops;
    for (const ManorField* field : reaped)
        crops.push_back(cropOf(manor.seeds[field->crop->seed]));
    // Counts one free slot for each field, without regard to stacks already in the bag: four ripe
    // fields need four free slots. It stands before the payment, so a full bag costs no diamonds.
    if (crops.size() > freeBagSlots(realm))
        return realm.send(Packet::refusal(kHarvest + 1, "Your bag has no room for the harvest."));
    // The purse is touched in the paid mode alone, since the other modes stop at the first half of
    // the condition.
    if (mode == kHarvestNow && !changePurse(realm, kDiamondPurse, -int64_t(kHarvestNowDiamonds)))
        return realm.send(Packet::refusal(kHarvest + 1, "You need 5 diamonds to harvest at once."));
    giveItems(realm, crops);
    std::string harvested;
    for (const Item& crop : crops)
        harvested += (harvested.empty() ? "" : ", ") + crop.name + " x" + std::to_string(crop.count);
    systemLine(realm, "Harvested: " + harvested + ".");
    // Must be read before `gainExp`, or a raised level could not be noticed below.
    const uint16_t level = manor.level;
    Packet reply(kHarvest + 1);
    // Comes before the reply is filled, so the experience sent is what is left after any rise in
    // level. Two fields bring 2 x 30 = 60.
    manor.gainExp(kExpPerHarvest * uint32_t(reaped.size()));
    reply.u32(manor.exp).u8(reaped.size());
    for (ManorField* field : reaped) {
        // Read before the reset below, since the crop holds the index of its seed. The reference
        // itself leads into the list of seeds and outlives the crop.
        const ManorSeed& seed = manor.seeds[field->crop->seed];
        reply.u8(field->id)
            .u8(0)
            .u32(kExpPerHarvest)
            .string(seed.crop + " x" + std::to_string(kCropsPerField));
        // Emptying the crop is what lets `plant` use the field again.
        field->crop.reset();
    }
    realm.send(reply);
    sendLevelIfRaised(realm, manor, level);
    // Counts once per harvest, however many fields were reaped.
    countActivity(realm, DayActivity::Manor);
}

// Words the question for a harvest in the `kHarvestNow` mode, which takes the 5 diamonds; nothing
// is charged here.
void harvestFee(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    const ManorField* field = fieldOf(manor, request.u8());
    if (!field || !field->crop)
        return realm.send(Packet::refusal(kHarvestFeeReply, "Nothing grows on this field."));
    const ManorSeed& seed = manor.seeds[field->crop->seed];
    realm.send(
        Packet(kHarvestFeeReply).u8(field->id).string("Harvest the " + seed.crop + " now for 5 diamonds?"));
}

// Waters one field of a friend, or all of them when the id is 0. The friend's entry loses its
// thirst, while the experience goes to the role's own manor.
void water(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    const uint32_t roleId = request.u32();
    const uint8_t id = request.u8();
    ManorFriendEntry* entry = friendOf(manor, roleId);
    if (!entry)
        return realm.send(Packet::refusal(kWaterReply, "That friend cannot be found."));
    std::vector<uint8_t> watered;
    for (size_t index = 0; index < entry->fields.size(); ++index) {
        ManorFriendField& field = entry->fields[index];
        // Ids are positions plus one. Clearing the thirst below means that a second watering finds
        // nothing and earns nothing.
        if ((id == 0 || id == index + 1) && field.state == 2 && field.thirsty) {
            field.thirsty = false;
            watered.push_back(uint8_t(index + 1));
        }
    }
    const uint16_t level = manor.level;
    // With nothing watered this adds 0, and the reply still goes out with a text that says so and
    // an empty list.
    manor.gainExp(kExpPerWatering * uint32_t(watered.size()));
    Packet reply(kWaterReply);
    reply.u32(roleId).u32(kExpPerWatering);
    reply.string(watered.empty() ? "These fields need no water now." : "");
    reply.u8(watered.size());
    // The id is turned back into an index to find the sprite. Stage 3 is the look that
    // `enterFriend` shows for a field without thirst.
    for (const uint8_t field : watered)
        reply.u8(field).u32(kWateringSeconds).u32(cropLook(entry->fields[field - 1].sprite, 3)).u8(1);
    writeProgress(reply, manor);
    // The same flag as in the friend page, so the client can update its mark for this friend
    // without asking for the list again.
    reply.u8(entry->needsWater() ? 1 : 0);
    realm.send(reply);
    sendLevelIfRaised(realm, manor, level);
}

void bottles(Realm& realm, Request&) {
    Manor& manor = manorOf(realm);
    realm.send(Packet(kBottlesReply)
                   .u8(manor.bottles)
                   .u32(uint32_t(std::ceil(bottleSecondsLeft(manor, realm.now())))));
}

// The same request asks and starts: a first byte of 0 brings the question and costs nothing, any
// other value takes a bottle and starts the hunt.
void gameStart(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    // Checked before the question too, and it keeps the count from being lowered below 0.
    if (manor.bottles == 0)
        return realm.send(
            Packet::refusal(kGameStartReply, "You have no bottle left. Wait for one to return."));
    if (request.u8() == 0)
        return realm.send(
            Packet(kGameStartReply, kAskGame).string("The insect hunt takes one bottle. Start it?"));
    // Only a full set starts the timer; otherwise a bottle is on its way already and keeps its
    // time. This must stand before the count is lowered, or the set would no longer look full.
    if (manor.bottles == manor.bottleMax)
        manor.nextBottleAt = realm.now() + kBottleSeconds;
    --manor.bottles;
    Packet start(kGameStartReply);
    start.u8(manor.bottles).u32(uint32_t(std::ceil(bottleSecondsLeft(manor, realm.now()))));
    start.u32(cropLook(1, 2)).u8(1);
    start.string("Touch the insects before they fly off. A bedbug brings nothing, and a swarm comes to those "
                 "who catch many.");
    // Stages: a spawn every second for eight, then faster for ten; an insect stays 2.5 s, then 2 s.
    start.u8(2).u16(10).u32(8).u16(25).u16(7).u32(10).u16(20);
    // Kinds: type, picture, chance in percent, score. The least likely, listed last, comes by default.
    start.u8(4).u8(2).u32(2).u8(15).u16(0).u8(1).u32(1).u8(25).u16(8).u8(0).u32(3).u8(50).u16(10);
    start.u8(0).u32(1).u8(1).u16(5);
    start.u8(12); // Other insects before a bedbug comes.
    // A swarm over the second row once the score reaches 40.
    start.u8(1).u16(40).u16(0x3E0).u16(30);
    // The same two constants that `gameFinish` calculates with, so the client can work out the
    // same reward.
    start.u16(kHuntScoreRate).u16(kHuntMinutesLimit);
    realm.send(start);
}

// Turns the score into minutes and takes them off each crop still growing. The rate of 500
// thousandths is a square root: a score of 50 gives 7.07, rounded to 7 minutes or 420 seconds, and
// from 900 on the limit of 30 holds.
void gameFinish(Realm& realm, Request& request) {
    Manor& manor = manorOf(realm);
    const uint32_t score = request.u32();
    const double minutes =
        std::min(std::pow(double(score), kHuntScoreRate / 1000.0), double(kHuntMinutesLimit));
    const double hastened = std::round(minutes) * 60;
    Packet reply(kGameFinishReply);
    std::vector<std::pair<uint8_t, uint32_t>> reductions;
    for (ManorField& field : manor.fields) {
        // Empty fields count as 0 seconds left, so they are skipped together with the ripe ones.
        const double left = field.crop ? manor.remaining(field, realm.now()) : 0;
        if (left <= 0)
            continue;
        // No crop loses more than it has left. The cut to whole seconds can leave a fraction, so
        // 100.5 seconds less 100 still leaves half a second to grow.
        const auto taken = uint32_t(std::min(left, hastened));
        // Moving the sowing time back shortens the wait everywhere, since `remaining` is worked
        // out from it.
        field.crop->plantedAt -= taken;
        reductions.emplace_back(field.id, taken);
    }
    reply.u8(reductions.size());
    for (const auto& [field, seconds] : reductions)
        reply.u8(field).u32(seconds);
    realm.send(reply);
}

void addFriends(Realm& realm, Request&) {
    Manor& manor = manorOf(realm);
    const double since = realm.now() - manor.friendsAddedAt;
    if (since < kAddFriendsCoolDown) {
        // Rounded up, so the client is told at least 1 second for as long as the request is
        // refused.
        return realm.send(Packet(kAddFriends + 1, 1)
                              .u8(uint8_t(std::ceil(kAddFriendsCoolDown - since)))
                              .string("New neighbours are not ready yet."));
    }
    // Set whether or not the neighbour turns out to be new, so each accepted request starts the
    // wait again.
    manor.friendsAddedAt = realm.now();
    const ManorFriendEntry newcomer = neighbour("Mira", 4, {{2, 2, true}, {1, 0, false}, {0, 0, false}});
    // Without this check, every later request would add the same neighbour to the list once more.
    if (!friendOf(manor, newcomer.roleId))
        manor.friends.push_back(newcomer);
    realm.send(Packet(kAddFriends + 1).u8(kAddFriendsCoolDown));
}

/// The seeds that the bag holds, each with the count of all its stacks.
void seedPack(Realm& realm, Request&) {
    std::vector<Item> owned;
    // Goes through the manor's seeds and not the bag's slots, so a kind spread over several stacks
    // gives one entry, in the order of `manor.seeds`.
    for (const ManorSeed& seed : manorOf(realm).seeds) {
        if (const Item* first = firstInBag(realm, seed.templateId))
            owned.push_back(seedInBag(realm, seed, *first));
    }
    Packet pack(kSeedPack + 1);
    pack.u8(uint8_t(owned.size()));
    for (const Item& item : owned)
        writeItem(pack, item);
    realm.send(pack);
}

void seedDetail(Realm& realm, Request& request) {
    const uint32_t seedId = request.u32();
    for (const ManorSeed& seed : manorOf(realm).seeds) {
        // The bag is searched only for a seed that the manor knows, so any other item is refused
        // even if the role owns it.
        const Item* first = seed.templateId == seedId ? firstInBag(realm, seedId) : nullptr;
        if (!first)
            continue;
        Packet detail(kSeedDetail + 1);
        return realm.send(writeDetail(detail, seedInBag(realm, seed, *first), &realm));
    }
    realm.send(Packet::refusal(kSeedDetail + 1, "You have no such seed."));
}

const Module kManor([](Routes& routes) {
    // Opening is only acknowledged; the fields and bottles come with a separate `kManorInfo`
    // request.
    routes.on(kOpenManor, [](Realm& realm, Request&) { realm.send(Packet(kOpenManor + 1)); });
    routes.on(kManorInfo, manorInfo);
    routes.on(kFriendPage, friendPage);
    routes.on(kEnterFriend, enterFriend);
    routes.on(kOpeningFee, openingFee);
    routes.on(kOpenField, openField);
    routes.on(kPlant, plant);
    routes.on(kCropState, cropState);
    routes.on(kHarvest, harvest);
    routes.on(kHarvestFee, harvestFee);
    routes.on(kWater, water);
    routes.on(kBottles, bottles);
    routes.on(kGameStart, gameStart);
    routes.on(kGameFinish, gameFinish);
    routes.on(kAddFriends, addFriends);
    routes.on(kSeedPack, seedPack);
    routes.on(kSeedDetail, seedDetail);
});

} // namespace

// One thirsty field is enough; a friend without fields needs nothing.
bool ManorFriendEntry::needsWater() const {
    return std::any_of(fields.begin(), fields.end(),
                       [](const ManorFriendField& field) { return field.thirsty; });
}

// A newcomer gets level 1 with no experience, crops or friends, but keeps the constructor's seeds,
// closed fields and bottle timer. Any other role starts with the full sample manor.
Manor Manor::startingFor(Realm& realm, uint32_t roleId) {
    Manor manor;
    if (!isNewcomer(realm, roleId))
        return manor;
    manor.level = 1;
    manor.exp = 0;
    for (ManorField& field : manor.fields)
        field.crop.reset();
    manor.friends.clear();
    return manor;
}

// Builds the sample manor. Crops refer to seeds by position, so 0 is wheat, 1 pumpkin and 2 rose,
// and the template ids must match those in `kManorItems`.
Manor::Manor() {
    seeds = {{7101, "Wheat seed", "Wheat", 1, 1, 600, 7201},
             {7102, "Pumpkin seed", "Pumpkin", 2, 2, 1800, 7202},
             {7103, "Rose seed", "Rose", 3, 3, 3600, 7203}};
    for (uint8_t id = 1; id <= 10; ++id)
        fields.push_back({id, "", false, std::nullopt});
    // Ripe, ripening within the minute, and growing for most of an hour.
    fields[0].crop = ManorCrop{0, -700};
    // Sowing times below zero lie before the clock's start. At time 0 the pumpkin has 1800 - 1755
    // = 45 seconds left, and the rose next to it 3600 - 600 = 3000.
    fields[1].crop = ManorCrop{1, -1755};
    fields[2].crop = ManorCrop{2, -600};
    // Positions run one behind ids: this is field 6, and the loop below closes fields 8 to 10, the
    // ones that the text in `openingFee` names.
    fields[5].condition = "Manor Lv.4";
    for (size_t index : {7, 8, 9}) {
        fields[index].condition = "VIP";
        fields[index].vipOnly = true;
    }
    nextBottleAt = kBottleSeconds;
    const std::vector<ManorFriendField> thirsty{{2, 1, true}, {2, 2, false}, {1, 0, false}, {0, 0, false}};
    const std::vector<ManorFriendField> tended{{2, 3, false}, {2, 1, false}, {1, 0, false}};
    // Eight friends are more than `kFriendsPerPage`, so the list fills one page and starts a
    // second.
    friends = {neighbour("Brenna", 5, thirsty), neighbour("Corwin", 3, tended),
               neighbour("Dara", 6, thirsty),   neighbour("Ulfar", 2, tended),
               neighbour("Kestrel", 7, tended), neighbour("Hale", 4, thirsty),
               neighbour("Isolde", 3, thirsty), neighbour("Jory", 5, tended)};
}

// Loops because one gain may be worth several levels, and the cost is asked for again after each.
// What is left over counts towards the next level. `expForUpgrade` must stay above 0, or the loop
// would not end.
void Manor::gainExp(uint32_t gained) {
    exp += gained;
    while (exp >= expForUpgrade()) {
        exp -= expForUpgrade();
        ++level;
    }
}

// Returns 0 both for a ripe crop and for an empty field, so callers that need to tell them apart
// check the crop first. Wheat sown at 100 has 600 - (250 - 100) = 450 seconds left at 250.
double Manor::remaining(const ManorField& field, double now) const {
    if (!field.crop)
        return 0;
    return std::max(0.0, double(seeds[field.crop->seed].growSeconds) - (now - field.crop->plantedAt));
}

} // namespace sample
