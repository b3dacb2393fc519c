#pragma once

// The one way in which the modules change what a role has gained: its experience and level, its purses and
// the items that it is given. Each change is told to the client with the notices that the game server sends
// for it, in the order in which it sends them.

#include "sample/server/Realm.h"
#include "sample/server/modules/Items.h"
#include "sample/server/modules/Role.h"

#include <string>
#include <vector>

namespace sample {

/// What a mission, a mail or a chest gives.
struct Gains {
    uint32_t exp = 0;
    uint32_t gold = 0;
    uint32_t diamonds = 0;
    uint32_t coupons = 0;
    std::vector<Item> items{};
};

/// The balance of the role's purse of that kind.
uint32_t& balanceOf(Role& role, PurseKind kind);
/// The refusal of a price that the purse of that kind cannot pay, in the words that every shop uses.
std::string tooLittleIn(PurseKind kind);

/// Adds experience (0x3505), then raises the level as far as it reaches, each level with its figures
/// (0x3502) and the power that they bring (0x3518). At the highest level the experience stops at what the
/// level holds.
void gainExperience(Realm& realm, uint32_t amount);
/// The level that the role would reach with that much more experience, as `gainExperience` raises it.
uint8_t levelReachedWith(const Role& role, uint32_t amount);
/// Raises the role to that level, with its figures, and tells the client (0x3502, and the power 0x3518).
void raiseLevel(Realm& realm, uint8_t level);
/// Changes the purse by `change` (0x350C); `line` is the chat line that the client shows instead of its own.
/// A spending of more than the purse holds changes nothing and gives false.
bool changePurse(Realm& realm, PurseKind kind, int64_t change, const std::string& line = "");
/// The role's tallies that are no purses, each told with its own notice: the honour medals (0x260D, with the
/// battle score), the contribution to its guild (0xD063), the marks (0x2610) and the arena medals (0x2615,
/// with the arena score).
enum class Tally : uint8_t { Honour, Contribution, Marks, ArenaMedals };
/// The role's count of that tally.
uint32_t& countOf(Role& role, Tally tally);
/// Changes the tally by `change` and tells the client. A spending of more than the tally holds changes
/// nothing and gives false.
bool changeTally(Realm& realm, Tally tally, int64_t change);
/// The scores that fights earn: the battlefields' (told with the honour medals, 0x260D) and the arena's (told
/// with the arena medals, 0x2615).
enum class Score : uint8_t { Battle, Arena };
/// Changes the score by `change`, down to no lower than 0, and tells the client.
void changeScore(Realm& realm, Score score, int64_t change);
/// Puts each item into the bag as new (0x2504), onto the stacks of its template as far as they have room and
/// the rest in slots of their own with ids of their own, shows it obtained (0x2517) and says it in a line of
/// the system's. When the bag has too few free slots nothing is given, and it gives false.
bool giveItems(Realm& realm, const std::vector<Item>& items);
/// Puts the items into the bag as `giveItems` does, but shows nothing obtained.
bool putIntoBag(Realm& realm, const std::vector<Item>& items);
/// The bag's free slots.
size_t freeBagSlots(Realm& realm);
/// The free slots that the items would take, after filling the stacks of their templates.
size_t bagSlotsNeeded(Realm& realm, const std::vector<Item>& items);
/// How many of the template the bag holds, over all its stacks.
uint32_t bagCountOf(Realm& realm, uint32_t templateId);
/// Takes that many of the template out of the bag, stack by stack, each change told (0x2504). When the bag
/// holds fewer nothing is taken, and it gives false.
bool useUpFromBag(Realm& realm, uint32_t templateId, uint32_t count);
/// Items, then experience, then the purses; the Gold Coins among the items are paid as gold. Nothing is
/// given, and it gives false, when the bag is too full.
bool grant(Realm& realm, const Gains& gains);

/// How a purchase went.
enum class Purchase { Made, TooFewFunds, BagFull };
/// Takes the price from the purse (0x350C) and puts the items into the bag as new (0x2504), as `giveItems`
/// does: both, or neither when the purse holds too little or the bag has too few free slots. A purchase shows
/// nothing as obtained, as the player sees what was bought.
Purchase purchase(Realm& realm, PurseKind kind, uint64_t price, const std::vector<Item>& items);

} // namespace sample
