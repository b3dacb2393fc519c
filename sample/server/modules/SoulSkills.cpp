// The soul skills. The soul tree holds ten of them on a grid wider than the page, and teaches them for soul
// experience; it is closed to a role below level 45. The slots hold the role's first soul skill and the
// learnt ones: four are open, the rest of a million are locked, and eight can be opened for diamonds. Opening
// the first awakens the role's soul, which raises it to the tree's level. Any slot's skill may be set as the
// role's soul skill.

#include "sample/server/modules/SoulSkills.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/Skills.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace sample {
namespace {

// Answers requests about a role's soul skills from one per-role state: the tree with each node's
// level, the experience to spend, and the list of slotted skills. Learning spends experience,
// raises a node, opens its children and fills a free slot, and only a slotted skill can then be
// set as the role's soul skill. Buying a slot makes room for another skill and, the first time,
// may lift the role to the level that the tree request demands. Refusals are sent before this
// state changes.
constexpr uint16_t kSlots = 0x3350;
constexpr uint16_t kSlotsReply = 0x3351;
constexpr uint16_t kSetSoulSkill = 0x3352;
constexpr uint16_t kSetSoulSkillReply = 0x3353;
constexpr uint16_t kRemoveSoulSkill = 0x3354;
constexpr uint16_t kRemoveSoulSkillReply = 0x3355;
constexpr uint16_t kSlotFee = 0x3359;
constexpr uint16_t kSlotFeeReply = 0x335A;
constexpr uint16_t kOpenSlot = 0x335B;
constexpr uint16_t kOpenSlotReply = 0x335C;
constexpr uint16_t kTree = 0x3380;
constexpr uint16_t kTreeReply = 0x3381;
constexpr uint16_t kLearn = 0x3382;
constexpr uint16_t kLearnReply = 0x3383;
constexpr uint16_t kNodeDetail = 0x3384;
constexpr uint16_t kNodeDetailReply = 0x3385;
constexpr uint16_t kSkillDetail = 0x3310;
constexpr uint16_t kSkillDetailReply = 0x3311;
constexpr uint16_t kSoulSkillDetail = 0x3317;
constexpr uint16_t kSoulSkillDetailReply = 0x3318;
constexpr uint16_t kShortcutSet = 0x3400;
constexpr uint16_t kShortcutCleared = 0x3401;

// Used twice: the tree request refuses a role below it, and the first slot bought raises such a
// role to it.
constexpr uint8_t kTreeLevel = 45;
// Only reported to the client; no list of this size exists, and buying stops at kOpenableSlots.
constexpr int32_t kTotalSlots = 1'000'000;
/// As many as the slot page shows.
constexpr int32_t kOpenableSlots = 8;
constexpr uint32_t kDiamondsPerSlot = 50;
constexpr uint32_t kExpPerLevel = 100;

constexpr uint8_t kSoulShortcut = 4;
constexpr uint8_t kSoulSlot = 21;
constexpr uint8_t kAreaTarget = 4;
constexpr uint8_t kCastPose = 1;
constexpr uint16_t kSoulBurst = 8017;

// Both ends count as soul skills. They must enclose the ids in the tree below, since isSoulSkill
// tests this range and not the tree.
constexpr uint32_t kFirstSoulSkill = 3001;
constexpr uint32_t kLastSoulSkill = 3010;

// One skill of the tree together with the role's progress in it. Level 0 means not learnt, and
// column and row count from 0.
struct Node {
    uint8_t column;
    uint8_t row;
    uint32_t id;
    std::string name;
    uint16_t icon;
    uint8_t level;
    uint8_t maxLevel;
    uint32_t parent; ///< 0 for none.
    // Whether the node may be learnt from level 0. Learning the parent sets it, and nothing here
    // clears it again.
    bool open;
    std::string description;
};

struct SoulSkills {
    static constexpr bool kPerRole = true;

    /// A newcomer has learnt no soul skill and gathered no soul experience.
    static SoulSkills startingFor(Realm& realm, uint32_t roleId) {
        SoulSkills souls;
        if (!isNewcomer(realm, roleId))
            return souls;
        souls.exp = 0;
        // Only the levels are reset. The open flags keep their defaults, so a newcomer may learn
        // 3001 to 3005 as soon as the experience is there.
        for (Node& node : souls.tree)
            node.level = 0;
        // The role's first soul skill leaves the slots too, yet the four slots themselves stay
        // open.
        souls.slotted.clear();
        return souls;
    }

    uint32_t exp = 450;
    uint32_t maxExp = 1000;
    // Each parent is the id of another node, or 0 at the root. Those links decide what learning
    // opens, so a changed id must change in its children as well.
    std::vector<Node> tree = {
        {0, 1, 3001, "Ember Wraith", 31, 2, 3, 0, true, "A wraith of embers burns every foe around you."},
        {1, 1, 3002, "Grave Warden", 32, 1, 3, 3001, true,
         "A warden of the dead takes the blows meant for you."},
        {1, 0, 3003, "Hollow Gaze", 33, 0, 3, 3002, true, "Foes who meet your gaze forget their aim."},
        {1, 2, 3004, "Bone Lantern", 34, 0, 3, 3002, true,
         "A lantern of bone lights the hidden and the unseen."},
        {2, 1, 3005, "Wailing Tide", 35, 0, 5, 3002, true, "A tide of spirits drags your foes back."},
        {3, 1, 3006, "Spirit Chain", 36, 0, 5, 3005, false, "Chains of souls bind up to three foes."},
        {4, 1, 3007, "Veil Walker", 37, 0, 5, 3006, false, "You step through the veil and out behind a foe."},
        {5, 1, 3008, "Night Choir", 38, 0, 5, 3007, false, "A choir of the lost lulls every foe to sleep."},
        {6, 1, 3009, "Last Ember", 39, 0, 5, 3008, false, "The last ember of a soul burns for a long time."},
        {3, 0, 3010, "Soul Harvest", 40, 0, 1, 3005, false,
         "Each foe that falls near you gives back a soul."},
    };
    int32_t openSlots = 4;
    /// In slot order: the role's first soul skill, then the learnt ones.
    std::vector<uint32_t> slotted = {kSoulStorm, 3001, 3002};
    // Set by the first slot bought, so that the rise in level can happen at most once.
    bool awakened = false;

    // Returns null for an unknown id. The pointer leads into the tree vector, so it would dangle
    // if nodes were added or removed while it is held.
    Node* find(uint32_t id) {
        auto found = std::find_if(tree.begin(), tree.end(), [id](const Node& node) { return node.id == id; });
        return found == tree.end() ? nullptr : &*found;
    }
};

// The price grows with each purchase: with 4 slots open it is 50 * (4 - 3) = 50, and with 7 open
// it is 200. It relies on at least 4 slots being open, as a lower count would give zero or wrap.
uint32_t slotPrice(const SoulSkills& souls) {
    return kDiamondsPerSlot * uint32_t(souls.openSlots - 3);
}

// Priced by the level to be reached: 100 for the first, and 300 to go from level 2 to 3.
uint32_t learnCost(const Node& node) {
    return kExpPerLevel * (node.level + 1u);
}

// Only the id, name, level and icon come from the node; the target, area, cooldown and effect are
// the same for all soul skills. The level is a copy, taken at the moment of the call.
Skill shortcutOf(const Node& node) {
    return Skill{.id = node.id,
                 .name = node.name,
                 .level = node.level,
                 .icon = node.icon,
                 .targetType = kAreaTarget,
                 .range = 5,
                 .width = 7,
                 .height = 7,
                 .cooldown = 300,
                 .fireEffect{0, kSoulBurst},
                 .displayType = kCastPose};
}

/// The shortcut of a slot's skill: a node of the tree, or the role's first soul skill, which the character's
/// tree knows.
std::optional<Skill> slotSkillOf(SoulSkills& souls, uint32_t id) {
    if (const Node* node = souls.find(id))
        return shortcutOf(*node);
    // Only kSoulStorm is looked up outside the tree, so any other id that the tree lacks gives an
    // empty result, even if it names a real technique.
    if (const Technique* technique = id == kSoulStorm ? findTechnique(id) : nullptr) {
        Skill skill = technique->skill;
        skill.level = 0;
        return skill;
    }
    return std::nullopt;
}

Packet slotsOf(SoulSkills& souls) {
    Packet slots(kSlotsReply);
    slots.u32(uint32_t(souls.openSlots)).u32(uint32_t(kTotalSlots)).u32(souls.slotted.size());
    for (uint32_t id : souls.slotted) {
        // A slot whose skill cannot be found is still written, with icon and level 0, so that the
        // number of entries matches the count sent before them.
        const std::optional<Skill> skill = slotSkillOf(souls, id);
        slots.u32(id).u16(skill ? skill->icon : 0).u16(skill ? skill->level : 0);
    }
    return slots;
}

Packet treeOf(const SoulSkills& souls) {
    // These become the highest indices, not counts: the default tree gives 6 and 2 for a grid of
    // seven columns and three rows.
    uint8_t columns = 0;
    uint8_t rows = 0;
    for (const Node& node : souls.tree) {
        columns = std::max(columns, node.column);
        rows = std::max(rows, node.row);
    }
    Packet tree(kTreeReply);
    tree.u32(souls.exp).u32(souls.maxExp).u8(columns).u8(rows).u32(souls.tree.size());
    for (const Node& node : souls.tree) {
        tree.u8(node.column).u8(node.row).u32(node.id).string(node.name).u16(node.icon).u8(node.level);
        tree.u8(node.maxLevel).u32(node.parent).u8(node.open ? 1 : 0);
    }
    return tree;
}

/// The requirement of a node that is not open yet: its parent at level 1.
Packet& requirement(Packet& packet, SoulSkills& souls, const Node& node) {
    // An open node skips the lookup, so its parent is not named even if that parent is still at
    // level 0. A closed one without a known parent is written the same way, with an empty name and
    // two zeros.
    const Node* parent = node.open ? nullptr : souls.find(node.parent);
    if (!parent)
        return packet.string("").u8(0).u8(0);
    return packet.string(parent->name).u8(parent->level).u8(1);
}

Packet nodeDetailOf(SoulSkills& souls, const Node& node) {
    Packet detail(kNodeDetailReply);
    detail.string(node.name).string(node.description);
    requirement(detail, souls, node);
    detail.u8(node.level).u8(node.maxLevel).u32(node.id).u16(node.icon).u8(1);
    // A node at its highest level has no next step, so its cost is sent as 0.
    return detail.u32(node.level < node.maxLevel ? learnCost(node) : 0);
}

// Two requests share this layout and differ only in the reply's type, which the caller may pass.
Packet skillDetailOf(SoulSkills& souls, const Node& node, uint16_t type = kSkillDetailReply) {
    Packet detail(type);
    detail.string(node.name).string(node.description).string("").u8(0).u8(0);
    requirement(detail, souls, node);
    const Skill skill = shortcutOf(node);
    detail.u16(skill.cooldown).u16(skill.castTime).u16(skill.channelTime).u8(skill.range).u8(3);
    // Integer division turns the full width into a reach on either side of the centre: 7 / 2 = 3.
    detail.u8(skill.width / 2).u8(skill.height / 2).u8(0);
    detail.u16(1).string("Deals " + std::to_string(120 * node.level) + " damage around you");
    detail.u16(1).string("Uses no mana");
    detail.u16(0);
    detail.u8(0).u8(node.level).u8(node.maxLevel).u8(1).u32(node.id).u16(node.icon).u8(0);
    return detail.u8(0).u8(0);
}

void openSlot(Realm& realm, Request&) {
    SoulSkills& souls = realm.state<SoulSkills>();
    Role& role = realm.state<Role>();
    if (souls.openSlots >= kOpenableSlots)
        return realm.send(Packet::refusal(kOpenSlotReply, "Every soul slot that can be opened is open."));
    // The price must be taken before the count goes up, or the role would pay for the slot after
    // this one.
    const uint32_t price = slotPrice(souls);
    // The purse change is both the test and the payment; when it fails, the slot stays closed.
    if (!changePurse(realm, kDiamondPurse, -int64_t(price)))
        return realm.send(
            Packet::refusal(kOpenSlotReply, "You need " + std::to_string(price) + " diamonds."));
    ++souls.openSlots;
    realm.send(Packet(kOpenSlotReply).string("A soul slot is open."));
    // The exchange comes first in the condition so that the mark is set even for a role already at
    // level 45 or above. A role at level 30 rises to 45 with its first purchase, and later
    // purchases end here.
    if (std::exchange(souls.awakened, true) || role.level >= kTreeLevel)
        return;
    raiseLevel(realm, kTreeLevel);
}

void learn(Realm& realm, Request& request) {
    SoulSkills& souls = realm.state<SoulSkills>();
    Node* node = souls.find(request.u32());
    if (!node)
        return realm.send(Packet::refusal(kLearnReply, "There is no such soul skill."));
    if (node->level >= node->maxLevel)
        return realm.send(Packet::refusal(kLearnReply, node->name + " is at its highest level."));
    // Openness matters only for the first level. The parent may be missing, so the message has a
    // fallback name.
    if (!node->open && node->level == 0) {
        const Node* parent = souls.find(node->parent);
        return realm.send(
            Packet::refusal(kLearnReply, "Learn " + (parent ? parent->name : "its root") + " first."));
    }
    const uint32_t cost = learnCost(*node);
    if (souls.exp < cost)
        return realm.send(
            Packet::refusal(kLearnReply, "You need " + std::to_string(cost) + " soul experience."));
    // With the default 450 experience, learning 3005 costs 100 and leaves 350. It opens 3006 and
    // 3010, the two nodes that name it as parent, and takes the fourth slot.
    souls.exp -= cost;
    ++node->level;
    for (Node& child : souls.tree) {
        if (child.parent == node->id)
            child.open = true;
    }
    // Only the step to level 1 adds to the slots, which keeps a skill from being listed twice.
    // With all slots taken the skill is still learnt but is not slotted.
    const bool first = node->level == 1;
    if (first && souls.slotted.size() < size_t(souls.openSlots))
        souls.slotted.push_back(node->id);
    realm.send(
        Packet(kLearnReply).string(node->name + " is now at level " + std::to_string(node->level) + "."));
}

void setSoulSkill(Realm& realm, Request& request) {
    SoulSkills& souls = realm.state<SoulSkills>();
    const uint32_t id = request.u32();
    const std::optional<Skill> skill = slotSkillOf(souls, id);
    // Being in the tree is not enough: an unlearnt node yields a skill above, but its id is
    // missing from the slots.
    if (!skill || std::find(souls.slotted.begin(), souls.slotted.end(), id) == souls.slotted.end())
        return realm.send(Packet::refusal(kSetSoulSkillReply, "That soul skill is not in a slot."));
    Role& role = realm.state<Role>();
    role.soulSkill = skill;
    Packet notice(kShortcutSet);
    realm.send(writeShortcut(notice.u8(kSoulShortcut).u8(kSoulSlot), *role.soulSkill));
    realm.send(Packet(kSetSoulSkillReply));
}

void removeSoulSkill(Realm& realm, Request& request) {
    Role& role = realm.state<Role>();
    const uint32_t id = request.u32();
    // The client must name the skill that is set now, so a late request cannot remove one that has
    // replaced it.
    if (!role.soulSkill || role.soulSkill->id != id)
        return realm.send(Packet::refusal(kRemoveSoulSkillReply, "That is not your soul skill."));
    role.soulSkill.reset();
    realm.send(Packet(kShortcutCleared).u8(kSoulSlot));
    realm.send(Packet(kRemoveSoulSkillReply).u32(id));
}

const Module kSoulSkills([](Routes& routes) {
    routes.on(kSlots, [](Realm& realm, Request&) { realm.send(slotsOf(realm.state<SoulSkills>())); });
    routes.on(kSlotFee, [](Realm& realm, Request&) {
        const SoulSkills& souls = realm.state<SoulSkills>();
        if (souls.openSlots >= kOpenableSlots)
            return realm.send(Packet::refusal(kSlotFeeReply, "Every soul slot that can be opened is open."));
        realm.send(Packet(kSlotFeeReply)
                       .string("Open a soul slot for " + std::to_string(slotPrice(souls)) + " diamonds?"));
    });
    routes.on(kOpenSlot, openSlot);
    routes.on(kSetSoulSkill, setSoulSkill);
    routes.on(kRemoveSoulSkill, removeSoulSkill);
    routes.on(kTree, [](Realm& realm, Request&) {
        // This gate covers only the request for the whole tree; the slot requests work below level
        // 45, since buying a slot is what raises such a role.
        if (realm.state<Role>().level < kTreeLevel)
            return realm.send(Packet::refusal(kTreeReply, "The soul tree opens at level 45."));
        realm.send(treeOf(realm.state<SoulSkills>()));
    });
    routes.on(kLearn, learn);
    routes.on(kNodeDetail, [](Realm& realm, Request& request) {
        SoulSkills& souls = realm.state<SoulSkills>();
        const Node* node = souls.find(request.u32());
        if (!node)
            return realm.send(Packet::refusal(kNodeDetailReply, "There is no such soul skill."));
        realm.send(nodeDetailOf(souls, *node));
    });
    // The character's skill tree answers the others.
    routes.on(kSkillDetail, [](Realm& realm, Request& request) {
        SoulSkills& souls = realm.state<SoulSkills>();
        if (const Node* node = souls.find(request.u32()))
            realm.send(skillDetailOf(souls, *node));
    });
    // A soul skill seen elsewhere, such as among a dungeon's drops.
    routes.on(kSoulSkillDetail, [](Realm& realm, Request& request) {
        SoulSkills& souls = realm.state<SoulSkills>();
        const Node* node = souls.find(request.u32());
        if (!node)
            return realm.send(Packet::refusal(kSoulSkillDetailReply, "There is no such soul skill."));
        realm.send(skillDetailOf(souls, *node, kSoulSkillDetailReply));
    });
});

} // namespace

bool isSoulSkill(uint32_t skillId) {
    return skillId >= kFirstSoulSkill && skillId <= kLastSoulSkill;
}

// The narrowing loses nothing, because purchases stop at 8.
uint16_t openSoulSlots(Realm& realm) {
    return uint16_t(realm.state<SoulSkills>().openSlots);
}

} // namespace sample
