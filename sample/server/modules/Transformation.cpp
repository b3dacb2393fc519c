// The role's transformation: a second form with a profession of its own, which the role creates once, sends
// into battle for a while in its own place, calls back, and later changes to other professions that it buys
// with diamonds.

#include "sample/server/modules/Transformation.h"
#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace sample {
namespace {

// Handles the client's requests about the role's second form and keeps its battle timer. Two
// states work together: the role's form field says whether there is none, or one resting or
// fighting, while Form holds its calling, the callings it owns and the next price. makeForm leads
// from none to resting, switchForms toggles between resting and fighting, and endBattle brings the
// form back, either on request or when the time is up. Buying only adds to the owned callings;
// change is what puts one to use.
constexpr uint16_t kOffersAsked = 0x7302;
constexpr uint16_t kOffers = 0x7303;
constexpr uint16_t kCreate = 0x7304;
constexpr uint16_t kCreated = 0x7305;
constexpr uint16_t kSwitch = 0x7306;
constexpr uint16_t kSwitched = 0x7307;
constexpr uint16_t kAttributesAsked = 0x7308;
constexpr uint16_t kAttributes = 0x7309;
constexpr uint16_t kChoicesAsked = 0x730E;
constexpr uint16_t kChoices = 0x730F;
constexpr uint16_t kRefused = 0x7310;
constexpr uint16_t kChange = 0x7327;
constexpr uint16_t kChanged = 0x7328;
constexpr uint16_t kTimeLeft = 0x7329;
constexpr uint16_t kFightingEquipmentAsked = 0x732A;
constexpr uint16_t kFightingEquipment = 0x732B;
constexpr uint16_t kLookAsked = 0x732C;
constexpr uint16_t kLook = 0x732D;
constexpr uint16_t kBuy = 0x732E;
constexpr uint16_t kBought = 0x732F;
constexpr uint16_t kButton = 0x7337;
constexpr uint16_t kPlayerForm = 0x7338;

// The values of the role's form field, also sent to the client as they are.
constexpr uint8_t kNone = 0;
constexpr uint8_t kResting = 1;
constexpr uint8_t kFighting = 2;

constexpr uint32_t kBattleSeconds = 180;
// The first calling bought costs 100 diamonds, the next 150, then 200: the price rises with each
// purchase, whichever calling it is. The calling the form was created with is free and does not
// raise it.
constexpr uint32_t kFirstPrice = 100;
constexpr uint32_t kPriceStep = 50;

/// What a new form may become; 2 is never shown to a form.
const std::vector<uint8_t> kFirstCallings{2, 3, 13, 24, 33};
/// What a form may change to, once it exists.
const std::vector<uint8_t> kCallings{3, 4, 13, 14, 24, 25, 33, 35};

// These values can be read before a form is created, with profession 0 and nothing owned, so the
// role's form field is what tells whether there is one.
struct Form {
    static constexpr bool kPerRole = true;
    uint8_t profession = 0;
    std::set<uint8_t> owned;
    uint32_t price = kFirstPrice;
    uint32_t hp = 640;
    uint32_t maxHp = 720;
    uint32_t mp = 310;
    uint32_t maxMp = 360;
    /// Counts the battles, so that the end of an old one does nothing.
    uint32_t battle = 0;
};

std::string callingName(uint8_t code) {
    static const std::array<const char*, 4 * 5> kNames{
        "Warrior",  "Guardian", "Berserker",  "Paladin",     "Warlord",  "Rogue",    "Lancer",
        "Duellist", "Reaver",   "Shadow",     "Archer",      "Scout",    "Hunter",   "Ranger",
        "Warden",   "Mage",     "Pyromancer", "Frostcaller", "Archmage", "Stormlord"};
    // The tens pick a group of five names and the units, 1 to 5, the place in it: 13 gives 1 * 5 +
    // 3 - 1 = 7, the Duellist, and 24 gives 13, the Ranger.
    const size_t index = size_t(code / 10) * 5 + size_t(code % 10) - 1;
    // The units are checked first, because code 0 wraps the index to a huge number and 16 would
    // otherwise land on the next group's first name.
    return code % 10 >= 1 && code % 10 <= 5 && index < kNames.size() ? kNames[index] : "stranger";
}

bool offered(const std::vector<uint8_t>& callings, uint8_t code) {
    return std::ranges::find(callings, code) != callings.end();
}

// Tells which figure stands for the role: callers pass the form's profession while it fights and
// the role's own once it is back.
void tellFigure(Realm& realm, uint8_t form, uint8_t profession) {
    realm.send(Packet(kPlayerForm).u32(realm.state<Role>().id).u8(form).u8(profession));
}

void sendOffers(Realm& realm, Request&) {
    if (realm.state<Role>().form != kNone)
        return realm.send(Packet::refusal(kOffers, "You have a form already."));
    Packet offers(kOffers);
    offers.u32(kFirstCallings.size());
    for (const uint8_t code : kFirstCallings)
        offers.u32(code);
    realm.send(offers);
}

// Shared by the client's request and createForm, so it checks everything itself and sends nothing.
// On false nothing has changed; on true the form rests and owns just the calling it began with.
bool makeForm(Realm& realm, uint8_t calling) {
    Role& role = realm.state<Role>();
    if (role.form != kNone || !offered(kFirstCallings, calling))
        return false;
    Form& form = realm.state<Form>();
    form.profession = calling;
    form.owned = {calling};
    role.form = kResting;
    return true;
}

void create(Realm& realm, Request& request) {
    const uint8_t code = uint8_t(request.u8());
    // makeForm would refuse this too, but with a bare false; asking here first lets the player
    // read the right reason.
    if (realm.state<Role>().form != kNone)
        return realm.send(Packet::refusal(kCreated, "You have a form already."));
    if (!makeForm(realm, code))
        return realm.send(Packet::refusal(kCreated, "No form can take that calling."));
    realm.send(Packet(kCreated).u8(kResting).string("Your form awakens as a " + callingName(code) + "."));
}

// Reached from the switch request and from the timer. It leaves the battle counter alone, since a
// resting form already makes a pending timer do nothing. The final zero clears the countdown that
// the start of the battle set.
void endBattle(Realm& realm) {
    Role& role = realm.state<Role>();
    role.form = kResting;
    realm.send(Packet(kSwitched).u8(kResting));
    tellFigure(realm, kResting, role.profession);
    realm.send(Packet(kTimeLeft).u32(0));
}

void switchForms(Realm& realm, Request&) {
    Role& role = realm.state<Role>();
    Form& form = realm.state<Form>();
    if (role.form == kNone)
        return realm.send(Packet::refusal(kRefused, "You have no form to send."));
    if (role.form == kFighting)
        return endBattle(realm);
    role.form = kFighting;
    // The number is copied for the timer, while the counter in the state moves on with the next
    // battle.
    const uint32_t battle = ++form.battle;
    realm.send(Packet(kSwitched).u8(kFighting));
    tellFigure(realm, kFighting, form.profession);
    realm.send(Packet(kTimeLeft).u32(kBattleSeconds));
    realm.after(kBattleSeconds, [battle](Realm& later) {
        // Both tests are needed. If battle 1 is called back after 60 seconds and battle 2 starts,
        // the first timer fires with 1 against 2 and must not cut the new battle short. If no new
        // battle starts, the numbers still match and the resting form stops it.
        if (later.state<Form>().battle == battle && later.state<Role>().form == kFighting)
            endBattle(later);
    });
}

void sendAttributes(Realm& realm, Request&) {
    const Form& form = realm.state<Form>();
    if (realm.state<Role>().form == kNone)
        return realm.send(Packet::refusal(kAttributes, "You have no form."));
    // Strength to speed, as the character's details list them; the rates in hundredths of a per cent.
    const std::array<int32_t, 22> base{48,    31,  22, 27, 96,  128, 40,  60,  820, 540, 460,
                                       15000, 300, 64, 52, 900, 850, 700, 650, 120, 80,  150};
    const std::array<int32_t, 22> added{12,   8,  6,  7,  24,  32,  10, 15, 120, 90, 60,
                                        2500, 50, 16, 13, 100, 100, 80, 80, 30,  20, 10};
    Packet reply(kAttributes);
    // All 22 base values go first, then the 22 added ones in the same order, not in pairs. Both
    // arrays must keep their length and order together, as no count is sent.
    for (const int32_t value : base)
        reply.u32(uint32_t(value));
    for (const int32_t value : added)
        reply.u32(uint32_t(value));
    reply.u8(form.profession).u32(form.hp).u32(form.maxHp).u32(form.mp).u32(form.maxMp).u32(1380);
    realm.send(reply);
}

constexpr uint32_t kSpiritBlade = 6331;
constexpr uint32_t kSpiritMail = 6332;
constexpr uint32_t kSpiritHelm = 6333;

/// What the form wears while it lasts.
const ItemShelf kFormPieces({
    {.id = kSpiritBlade,
     .name = "Spirit Blade",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kWeapon,
     .quality = 4,
     .icon = 2,
     .look = 21,
     .wornType = 1,
     .price = 40,
     .description = "The form's own blade, as bright as the spirit that lends it."},
    {.id = kSpiritMail,
     .name = "Spirit Mail",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kBody,
     .quality = 3,
     .icon = 8,
     .look = 9,
     .price = 40,
     .description = "Mail of woven light, gone again when the form ends."},
    {.id = kSpiritHelm,
     .name = "Spirit Helm",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kHead,
     .quality = 2,
     .icon = 6,
     .price = 40,
     .description = "A helm that rings softly, as a bell heard far off."},
});

// Builds the pieces afresh on each call and returns them without putting them in the role's
// belongings. They are keyed by slot, so a second piece with the same subtype would replace the
// first.
ItemsBySlot formEquipment() {
    ItemsBySlot pieces;
    for (const uint32_t templateId : {kSpiritBlade, kSpiritMail, kSpiritHelm}) {
        Item piece = itemOf(templateId);
        // The id is derived from the template, so a piece keeps the same one from call to call;
        // the blade's second part is 131072 + 6331 = 137403.
        piece.id = makeId(0, 0x20000 + templateId);
        pieces[piece.subtype] = piece;
    }
    return pieces;
}

void sendFightingEquipment(Realm& realm, Request&) {
    Packet reply(kFightingEquipment);
    realm.send(writeItems(reply, formEquipment()));
}

void sendLook(Realm& realm, Request&) {
    const Role& role = realm.state<Role>();
    const Form& form = realm.state<Form>();
    if (role.form == kNone)
        return realm.send(Packet::refusal(kLook, "You have no form."));
    Packet reply(kLook);
    writeItems(reply, formEquipment());
    reply.u8(form.profession).u8(role.gender);
    // The figure's layer, the weapon type, a value, the look and two more values.
    reply.u8(2);
    // The count above must match these entries. Weapon type 1 and looks 21 and 9 repeat what the
    // Spirit Blade and Spirit Mail declare, so a new look must be changed in both places. The helm
    // declares no look and has no entry.
    reply.u8(worn_slot::kWeapon).u16(1).u16(0).u16(21).u16(0).u16(0);
    reply.u8(worn_slot::kBody).u16(0).u16(0).u16(9).u16(0).u16(0);
    realm.send(reply.u32(0).u32(0));
}

void sendChoices(Realm& realm, Request&) {
    const Form& form = realm.state<Form>();
    if (realm.state<Role>().form == kNone)
        return realm.send(Packet::refusal(kChoices, "You have no form."));
    Packet reply(kChoices);
    reply.u32(kCallings.size());
    for (const uint8_t code : kCallings)
        reply.u32(code).u8(form.owned.contains(code));
    realm.send(reply.u32(form.price));
}

void buy(Realm& realm, Request& request) {
    const uint8_t code = uint8_t(request.u8());
    const Role& role = realm.state<Role>();
    Form& form = realm.state<Form>();
    if (!offered(kCallings, code))
        return realm.send(Packet::refusal(kBought, "Your form cannot learn that calling."));
    if (form.owned.contains(code))
        return realm.send(Packet::refusal(kBought, "Your form knows that calling already."));
    // The reply's figure is for the screen's label; the purse itself changes with its notice.
    if (!changePurse(realm, kDiamondPurse, -int64_t(form.price)))
        return realm.send(Packet::refusal(kBought, "You need " + std::to_string(form.price) + " diamonds."));
    form.price += kPriceStep;
    form.owned.insert(code);
    realm.send(Packet(kBought)
                   .string("Your form has learnt the way of the " + callingName(code) + ".")
                   .u32(role.diamonds)
                   .u32(form.price));
}

void change(Realm& realm, Request& request) {
    const uint8_t code = uint8_t(request.u8());
    Form& form = realm.state<Form>();
    // Ownership alone decides here, not the list of choices: a form created as 2 owns that calling
    // and may return to it, though sendChoices does not list it.
    if (!form.owned.contains(code))
        return realm.send(Packet::refusal(kChanged, "Your form must learn that calling first."));
    // The flag 0 ends this reply, while the reply to a real change sends 1 and then the code, so a
    // reader must check the flag before reading on.
    if (form.profession == code)
        return realm.send(Packet(kChanged).string("Your form follows that calling already.").u8(0));
    form.profession = code;
    // A resting form is not on view, so its figure needs no news; the next battle sends the new
    // profession anyway. The battle and its timer run on unchanged.
    if (realm.state<Role>().form == kFighting)
        tellFigure(realm, kFighting, code);
    realm.send(
        Packet(kChanged)
            .string("Your form now follows the way of the " + callingName(code) + ". Send it into battle?")
            .u8(1)
            .u8(code));
}

// Sent at each map entry, whether or not the role has a form yet, since creating one is also asked
// for by the client.
void showButton(Realm& realm) {
    realm.send(Packet(kButton).u8(1));
}

const Module kTransformation([](Routes& routes) {
    routes.on(kOffersAsked, sendOffers);
    routes.on(kCreate, create);
    routes.on(kSwitch, switchForms);
    routes.on(kAttributesAsked, sendAttributes);
    routes.on(kChoicesAsked, sendChoices);
    routes.on(kBuy, buy);
    routes.on(kChange, change);
    routes.on(kFightingEquipmentAsked, sendFightingEquipment);
    routes.on(kLookAsked, sendLook);
    routes.when(Moment::MapEntered, showButton);
});

} // namespace

// The way in for other modules: it creates the form without a message to the client, so the caller
// must act on the result and tell the player itself.
bool createForm(Realm& realm, uint8_t calling) {
    return makeForm(realm, calling);
}

} // namespace sample
