// The skill trees of the character and of its transformation: three branches, the last of which holds five
// skills, with a locked skill to unlock and the points to reset. Each exchange is refused once in a while, as
// a real server would: the first confirmed unlock finds no rune, and a reset with nothing spent is refused.

#include "sample/server/Realm.h"
#include "sample/server/modules/Skills.h"

#include <array>

namespace sample {
namespace {

constexpr uint8_t kPlain = 0;
constexpr uint8_t kRaisable = 1;
constexpr uint8_t kLocked = 2;
/// Of a reset with no point spent.
constexpr uint8_t kNothingToReset = 17;

struct TreeSkill {
    uint8_t line;
    uint8_t slot;
    uint32_t id;
    std::string name;
    uint16_t icon;
    uint8_t level;
    uint8_t maxLevel;
    uint8_t state;
    uint8_t mark;
    uint32_t prerequisite;
    uint8_t showLevel;
};

struct Branch {
    std::string name;
    uint16_t value;
    std::vector<TreeSkill> skills;
};

struct Tree {
    uint16_t freePoints = 2;
    std::vector<Branch> branches;
    bool runeMissing = true; ///< The first confirmed unlock is refused.

    TreeSkill* find(uint32_t id) {
        for (Branch& branch : branches) {
            for (TreeSkill& skill : branch.skills) {
                if (skill.id == id)
                    return &skill;
            }
        }
        return nullptr;
    }
};

/// `base` sets the transformation's ids apart from the character's.
Tree sampleTree(uint32_t base, const std::array<std::string, 3>& branchNames) {
    Tree tree;
    tree.branches = {
        {branchNames[0],
         12,
         {{0, 0, base + kStrike, "Strike", 1, 3, 3, kPlain, 1, 0, 1},
          {1, 0, base + kMend, "Mend", 5, 0, 3, kPlain, 0, 0, 1},
          {0, 1, base + kCleave, "Cleave", 2, 1, 5, kRaisable, 0, base + kStrike, 1},
          {1, 1, base + kBattleCry, "Battle Cry", 6, 0, 5, kRaisable, 0, base + kCleave, 1}}},
        {branchNames[1],
         4,
         {{2, 0, base + kFireball, "Fireball", 3, 2, 5, kRaisable, 1, 0, 1},
          {2, 2, base + kFrostNova, "Frost Nova", 4, 0, 5, kPlain, 0, 0, 1},
          {2, 1, base + 12, "Sunfire", 12, 0, 5, kRaisable, 0, base + kFireball, 1}}},
        {branchNames[2],
         0,
         {{0, 2, base + kShadowBolt, "Shadow Bolt", 9, 1, 5, kRaisable, 0, 0, 1},
          {0, 3, base + kSoulCatch, "Soul Catch", 7, 1, 1, kPlain, 0, 0, 0},
          {1, 2, base + kSoulStorm, "Soul Storm", 8, 0, 5, kRaisable, 0, base + kShadowBolt, 1},
          {1, 3, base + 10, "Frost Ward", 10, 0, 5, kPlain, 0, base + kSoulStorm, 1},
          {2, 3, base + 11, "Wild Growth", 11, 0, 5, kLocked, 0, base + 10, 1}}},
    };
    return tree;
}

struct SkillTrees {
    Tree character = sampleTree(0, {"Blade", "Flame", "Shadow"});
    Tree transformation = sampleTree(1000, {"Claw", "Ember", "Dusk"});
};

Packet listOf(uint16_t type, const Tree& tree) {
    Packet list(type);
    list.u16(tree.freePoints).u8(tree.branches.size());
    for (const Branch& branch : tree.branches) {
        list.u8(1).string(branch.name).u16(branch.value).u8(0).u8(0).u8(branch.skills.size());
        for (const TreeSkill& skill : branch.skills) {
            list.u8(skill.line).u8(skill.slot).u32(skill.id).string(skill.name).u16(skill.icon);
            list.u8(skill.level).u8(skill.maxLevel).u8(skill.state).u8(skill.mark).u32(skill.prerequisite);
            list.u8(skill.showLevel);
        }
    }
    return list.u16(20).u16(40);
}

/// The requests of one tree; each reply's type is its request's plus one.
void serveTree(Routes& routes, uint16_t module, Tree& (*treeOf)(Realm&)) {
    const auto type = [module](uint8_t low) { return uint16_t(module << 8 | low); };
    routes.on(type(0x00), [=](Realm& realm, Request&) { realm.send(listOf(type(0x01), treeOf(realm))); });
    routes.on(type(0x0A), [=](Realm& realm, Request& request) {
        const TreeSkill* skill = treeOf(realm).find(request.u32());
        if (!skill || skill->state != kLocked)
            return realm.send(Packet(type(0x0B), 1));
        realm.send(Packet(type(0x0B)).string("Unlock " + skill->name + " for one Rune of Insight?"));
    });
    routes.on(type(0x0C), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        TreeSkill* skill = tree.find(request.u32());
        if (!skill || skill->state != kLocked)
            return realm.send(Packet::refusal(type(0x0D), "That skill is not locked."));
        if (std::exchange(tree.runeMissing, false))
            return realm.send(Packet::refusal(type(0x0D), "You have no Rune of Insight."));
        skill->state = kRaisable;
        realm.send(Packet(type(0x0D)).string(skill->name + " is unlocked."));
    });
    routes.on(type(0x0E), [=](Realm& realm, Request&) {
        Tree& tree = treeOf(realm);
        uint16_t spent = 0;
        for (Branch& branch : tree.branches) {
            for (TreeSkill& skill : branch.skills) {
                // A skill of one level only comes with the role, and stays.
                if (skill.maxLevel <= 1)
                    continue;
                spent += skill.level;
                skill.level = 0;
                if (skill.state == kPlain && skill.prerequisite)
                    skill.state = kRaisable;
            }
        }
        if (spent == 0)
            return realm.send(Packet(type(0x0F), kNothingToReset));
        tree.freePoints += spent;
        realm.send(Packet(type(0x0F)));
    });
}

const Module kSkillTrees([](Routes& routes) {
    serveTree(routes, 0x33, [](Realm& realm) -> Tree& { return realm.state<SkillTrees>().character; });
    serveTree(routes, 0x74, [](Realm& realm) -> Tree& { return realm.state<SkillTrees>().transformation; });
});

} // namespace
} // namespace sample
