// The skill trees of the character and of its transformation: three branches, the last of which holds five
// skills, with a locked skill to unlock and the points to reset, and three emblems for each learnt skill.
// Each exchange is refused once in a while, as a real server would: the first confirmed unlock finds no rune,
// and a reset with nothing spent is refused. Each skill's details come with its times, ranges and effects
// from the sample skills; learning, raising and lowering spend and give back the tree's points, and a learnt
// active skill goes on the pad, in one slot at a time.

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/Skills.h"
#include "sample/server/modules/SoulSkills.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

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
    std::vector<TreeSkill> skills;

    /// The branch's level: the levels learnt in it.
    uint16_t level() const {
        uint16_t sum = 0;
        for (const TreeSkill& skill : skills)
            sum = uint16_t(sum + skill.level);
        return sum;
    }
};

constexpr uint8_t kEmblemLocked = 0;
constexpr uint8_t kEmblemIdle = 1;
constexpr uint8_t kEmblemInUse = 2;
/// A learnt level settles for this long before the next may be learnt.
constexpr uint32_t kEmblemWait = 90;

struct Emblem {
    uint32_t id;
    std::string name;
    uint32_t icon;
    uint8_t state;
    uint32_t requirement;
    std::string description;
    uint8_t level;
    uint8_t maxLevel;
    uint32_t cost;
    uint32_t seconds;
};

/// Rich text of plain runs and one coloured run between them, as the client's text views take it: each run an
/// element of its own, with a space element between two.
std::string highlighted(const std::string& before, const std::string& shown, const char* color,
                        const std::string& after = "") {
    std::string markup = "<f>" + before + "</f><p/><f color=\"" + color + "\">" + shown + "</f>";
    return after.empty() ? markup : markup + "<p/><f>" + after + "</f>";
}

constexpr const char* kGreen = "ff00a000";
constexpr const char* kBlue = "ff0000c0";
constexpr const char* kRed = "ffa00000";

/// Each skill has the same three emblems, numbered after it: one in use, one to learn and one locked.
std::vector<Emblem> emblemsOf(uint32_t skillId) {
    const uint32_t first = skillId * 10;
    return {
        {first + 1, "Emblem of Fury", 1, kEmblemInUse, 0, highlighted("Damage", "+5%", kGreen, "per level."),
         1, 3, 200, 60},
        {first + 2, "Emblem of Frost", 2, kEmblemIdle, 0, highlighted("Slows the target for", "2 s", kBlue),
         0, 3, 300, 90},
        {first + 3, "Emblem of Kings", 3, kEmblemLocked, 3, "Every hit may stun.", 0, 1, 900, 3600},
    };
}

/// Each request of the emblems is refused the first time, as a real server does now and then.
struct EmblemRefusals {
    bool use = true;
    bool cancelUse = true;
    bool finishWait = true;
};

struct Tree {
    std::vector<Branch> branches;
    bool runeMissing = true; ///< The first confirmed unlock is refused.
    /// The transformation's pad, by slot; the character's is the role's.
    std::map<uint8_t, uint32_t> pad;

    const TreeSkill* dependantOf(uint32_t id) const {
        for (const Branch& branch : branches) {
            for (const TreeSkill& skill : branch.skills) {
                if (skill.prerequisite == id)
                    return &skill;
            }
        }
        return nullptr;
    }

    std::map<uint32_t, std::vector<Emblem>> emblems;
    uint32_t emblemWait = 0;
    EmblemRefusals refusals;

    std::vector<Emblem>& emblemsFor(uint32_t skillId) {
        auto [place, added] = emblems.try_emplace(skillId);
        if (added)
            place->second = emblemsOf(skillId);
        return place->second;
    }

    /// The learnt skills that can carry emblems, in tree order; the page shows at most five.
    std::vector<const TreeSkill*> emblemSkills() const {
        std::vector<const TreeSkill*> skills;
        for (const Branch& branch : branches) {
            for (const TreeSkill& skill : branch.skills) {
                if (skill.level > 0 && skill.maxLevel > 1 && skills.size() < 5)
                    skills.push_back(&skill);
            }
        }
        return skills;
    }

    /// As a newcomer has it: the first skill of the first branch at its first level, and the others unlearnt.
    void unlearnAllButFirst() {
        for (Branch& branch : branches) {
            for (TreeSkill& skill : branch.skills)
                skill.level = 0;
        }
        branches.front().skills.front().level = 1;
    }

    /// Each level of the role from the fourth brings a point, the first of which the first skill takes; the
    /// skills of more than one level take one a level.
    uint16_t freePoints(uint8_t roleLevel) const {
        constexpr uint32_t kLevelsWithoutPoints = 3;
        const uint32_t earned = roleLevel > kLevelsWithoutPoints ? roleLevel - kLevelsWithoutPoints : 0;
        uint32_t spent = 0;
        for (const Branch& branch : branches) {
            for (const TreeSkill& skill : branch.skills)
                spent += skill.maxLevel > 1 ? skill.level : 0;
        }
        return uint16_t(earned > spent ? earned - spent : 0);
    }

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

/// The three branches, of which a profession's own comes first.
enum BranchKind : uint8_t { kBlade, kFlame, kShadow };

/// The skills of a branch, the first two needing none.
std::vector<TreeSkill> skillsOf(BranchKind kind, uint32_t base) {
    switch (kind) {
    case kBlade:
        return {{0, 0, base + kStrike, "Strike", 1, 3, 3, kPlain, 1, 0, 1},
                {0, 0, base + kMend, "Mend", 5, 0, 3, kPlain, 0, 0, 1},
                {0, 0, base + kCleave, "Cleave", 2, 1, 5, kRaisable, 0, base + kStrike, 1},
                {0, 0, base + kBattleCry, "Battle Cry", 6, 0, 5, kRaisable, 0, base + kCleave, 1}};
    case kFlame:
        return {{0, 0, base + kFireball, "Fireball", 3, 2, 5, kRaisable, 1, 0, 1},
                {0, 0, base + kFrostNova, "Frost Nova", 4, 0, 5, kPlain, 0, 0, 1},
                {0, 0, base + 12, "Sunfire", 12, 0, 5, kRaisable, 0, base + kFireball, 1}};
    case kShadow:
        break;
    }
    return {{0, 0, base + kShadowBolt, "Shadow Bolt", 9, 1, 5, kRaisable, 0, 0, 1},
            {0, 0, base + kSoulCatch, "Soul Catch", 7, 1, 1, kPlain, 0, 0, 0},
            {0, 0, base + kSoulStorm, "Soul Storm", 8, 0, 5, kRaisable, 0, base + kShadowBolt, 1},
            {0, 0, base + 10, "Frost Ward", 10, 0, 5, kPlain, 0, base + kSoulStorm, 1},
            {0, 0, base + 11, "Wild Growth", 11, 0, 5, kLocked, 0, base + 10, 1}};
}

using Place = std::pair<uint8_t, uint8_t>; ///< Line and slot.

/// Where a branch's skills stand, in their order, on a tree whose first branch is `own`: the first branch's
/// first skill at the first place, and every skill beside the one that it needs, within the first two panels,
/// which a tree of the sample's branches opens.
std::vector<Place> placesOf(BranchKind kind, BranchKind own) {
    static const std::map<BranchKind, std::map<BranchKind, std::vector<Place>>> places{
        {kBlade,
         {{kBlade, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
          {kFlame, {{2, 0}, {2, 2}, {2, 1}}},
          {kShadow, {{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}}}},
        {kShadow,
         {{kShadow, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 1}}},
          {kBlade, {{0, 2}, {1, 2}, {0, 3}, {1, 3}}},
          {kFlame, {{2, 2}, {2, 0}, {2, 3}}}}},
        {kFlame,
         {{kFlame, {{0, 0}, {1, 0}, {0, 1}}},
          {kShadow, {{0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}},
          {kBlade, {{2, 0}, {1, 1}, {2, 1}, {2, 2}}}}},
    };
    return places.at(own).at(kind);
}

/// A profession's branches, its own first, each with its name: the warrior's blade, the spearman's, the
/// archer's shadow and the mage's flame, by the profession's tens digit.
std::vector<std::pair<BranchKind, std::string>> branchesOf(uint8_t profession, bool transformation) {
    const size_t line = profession / 10 % 4;
    static const std::array<std::array<std::pair<BranchKind, const char*>, 3>, 4> characters{{
        {{{kBlade, "Blade"}, {kFlame, "Flame"}, {kShadow, "Shadow"}}},
        {{{kBlade, "Spear"}, {kShadow, "Storm"}, {kFlame, "Flame"}}},
        {{{kShadow, "Hunt"}, {kBlade, "Knife"}, {kFlame, "Flame"}}},
        {{{kFlame, "Flame"}, {kShadow, "Shadow"}, {kBlade, "Staff"}}},
    }};
    static const std::array<const char*, 3> transformed{"Claw", "Ember", "Dusk"};
    std::vector<std::pair<BranchKind, std::string>> branches;
    for (size_t index = 0; index < 3; ++index) {
        const auto& [kind, name] = characters[line][index];
        branches.emplace_back(kind, transformation ? transformed[size_t(kind)] : name);
    }
    return branches;
}

/// `base` sets the transformation's ids apart from the character's.
Tree sampleTree(uint32_t base, uint8_t profession) {
    Tree tree;
    const auto branches = branchesOf(profession, base != 0);
    for (const auto& [kind, name] : branches) {
        std::vector<TreeSkill> skills = skillsOf(kind, base);
        const std::vector<Place> places = placesOf(kind, branches.front().first);
        for (size_t index = 0; index < skills.size() && index < places.size(); ++index)
            std::tie(skills[index].line, skills[index].slot) = places[index];
        tree.branches.push_back({name, std::move(skills)});
    }
    return tree;
}

struct SkillTrees {
    static constexpr bool kPerRole = true;

    /// Each role has the trees of its profession; a newcomer knows the first skill of its tree alone.
    static SkillTrees startingFor(Realm& realm, uint32_t roleId) {
        const uint8_t profession = realm.stateOf<Role>(roleId).profession;
        SkillTrees trees{.character = sampleTree(0, profession),
                         .transformation = sampleTree(1000, profession)};
        if (isNewcomer(realm, roleId)) {
            trees.character.unlearnAllButFirst();
            trees.transformation.unlearnAllButFirst();
        }
        return trees;
    }

    Tree character = sampleTree(0, 1);
    Tree transformation = sampleTree(1000, 1);
};

Packet listOf(uint16_t type, const Tree& tree, uint8_t roleLevel) {
    Packet list(type);
    list.u16(tree.freePoints(roleLevel)).u8(tree.branches.size());
    for (const Branch& branch : tree.branches) {
        list.u8(1).string(branch.name).u16(branch.level()).u8(0).u8(0).u8(branch.skills.size());
        for (const TreeSkill& skill : branch.skills) {
            list.u8(skill.line).u8(skill.slot).u32(skill.id).string(skill.name).u16(skill.icon);
            list.u8(skill.level).u8(skill.maxLevel).u8(skill.state).u8(skill.mark).u32(skill.prerequisite);
            list.u8(skill.showLevel);
        }
    }
    return list.u16(20).u16(40);
}

constexpr uint8_t kPadSlots = 6;
constexpr uint16_t kShortcutSet = 0x3400;
constexpr uint16_t kShortcutCleared = 0x3401;
constexpr uint8_t kSkillShortcut = 0;

/// Of `Skill::targetType`, as the details name it: hostile, friendly or over an area.
uint8_t kindOf(const Skill& skill) {
    switch (skill.targetType) {
    case kSelfTarget:
        return 1;
    case kAreaTarget:
        return 3;
    default:
        return 0;
    }
}

/// The effect lines of a skill at a level; level 0 tells what the first level does.
std::vector<std::string> effectsAt(const Technique& technique, uint8_t level) {
    const uint32_t times = std::max<uint32_t>(level, 1);
    std::vector<std::string> lines;
    if (technique.damage)
        lines.push_back("Deals " + std::to_string(technique.damage * times) + " damage");
    if (technique.healing)
        lines.push_back("Restores " + std::to_string(technique.healing * times) + " life");
    if (technique.buff.templateId)
        lines.push_back(technique.buff.name + " for " + std::to_string(technique.buff.seconds) + " s");
    return lines;
}

Packet& strings(Packet& packet, const std::vector<std::string>& lines) {
    packet.u16(lines.size());
    for (const std::string& line : lines)
        packet.string(line);
    return packet;
}

/// Everything about one skill of the tree. `base` is the tree's first id.
/// The words of an emblem's rich text, its runs joined by spaces.
std::string plainText(const std::string& markup) {
    std::string words;
    bool inTag = false;
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup.compare(i, 4, "<p/>") == 0)
            words += ' ';
        if (markup[i] == '<')
            inTag = true;
        else if (markup[i] == '>')
            inTag = false;
        else if (!inTag)
            words += markup[i];
    }
    return words;
}

/// The detail's emblem block, from the emblems of the skill as the emblem screen shows them: how many are
/// learnt, and the one in use with its effect and level.
Packet& emblemBlock(Packet& detail, const Tree& tree, const TreeSkill& skill) {
    const bool carries = skill.level > 0 && skill.maxLevel > 1;
    detail.u8(carries).u8(carries);
    if (!carries)
        return detail;
    const auto kept = tree.emblems.find(skill.id);
    const std::vector<Emblem> emblems = kept != tree.emblems.end() ? kept->second : emblemsOf(skill.id);
    const auto learnt = std::ranges::count_if(emblems, [](const Emblem& e) { return e.level > 0; });
    detail.string("Emblems").u8(uint8_t(learnt));
    const auto inUse = std::ranges::find(emblems, kEmblemInUse, &Emblem::state);
    if (inUse == emblems.end())
        return detail.u8(0);
    return detail.u8(1)
        .u32(inUse->icon)
        .string(inUse->name + ": " + plainText(inUse->description))
        .u8(inUse->level);
}

Packet detailOf(uint16_t type, const Tree& tree, const TreeSkill& skill, uint32_t base) {
    const Technique* technique = findTechnique(skill.id - base);
    const TreeSkill* prerequisite = nullptr;
    for (const Branch& branch : tree.branches) {
        for (const TreeSkill& each : branch.skills) {
            if (each.id == skill.prerequisite)
                prerequisite = &each;
        }
    }
    Packet detail(type);
    detail.string(skill.name);
    detail.string(technique ? "A technique of the " +
                                  std::string(technique->skill.range > 3 ? "far" : "near") + " fight."
                            : "Always at work, without being used.");
    if (prerequisite)
        detail.string(prerequisite->name).u8(prerequisite->level).u8(1);
    else
        detail.string("").u8(0).u8(0);
    // The last skill of a branch waits for a higher role.
    detail.string("Role level").u8(20).u8(skill.prerequisite && !tree.dependantOf(skill.id) ? 25 : 10);
    if (technique) {
        const Skill& used = technique->skill;
        detail.u16(used.cooldown).u16(used.castTime).u16(used.channelTime).u8(used.range).u8(kindOf(used));
        detail.u8(used.width / 2).u8(used.height / 2).u8(0);
    } else {
        detail.u16(0).u16(0).u16(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    }
    std::vector<std::string> effects =
        technique ? effectsAt(*technique, skill.level) : std::vector<std::string>{};
    std::vector<std::string> summary;
    if (technique)
        summary.push_back("Costs " + std::to_string(technique->skill.mpCost) + " mana");
    std::vector<std::string> next;
    if (technique && skill.level > 0 && skill.level < skill.maxLevel) {
        next.push_back("Next level:");
        for (const std::string& line : effectsAt(*technique, skill.level + 1))
            next.push_back(line);
    }
    strings(strings(strings(detail, effects), summary), next);
    detail.u8(0).u8(skill.level).u8(skill.maxLevel).u8(technique != nullptr).u32(skill.id).u16(skill.icon);
    detail.u8(skill.maxLevel > 1);
    return emblemBlock(detail, tree, skill);
}

/// Learning, raising, lowering and the pad, and the details that they change.
void serveDetails(Routes& routes, uint16_t module, Tree& (*treeOf)(Realm&), uint32_t base) {
    const auto type = [module](uint8_t low) { return uint16_t(module << 8 | low); };
    const bool character = base == 0;
    routes.on(type(0x10), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        const uint32_t id = request.u32();
        const TreeSkill* skill = tree.find(id);
        if (!skill && isSoulSkill(id))
            return;
        if (!skill)
            return realm.send(Packet::refusal(type(0x11), "There is no such skill."));
        realm.send(detailOf(type(0x11), tree, *skill, base));
    });
    routes.on(type(0x02), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        TreeSkill* skill = tree.find(request.u32());
        if (!skill || skill->level != 0 || skill->maxLevel <= 1 || skill->state == kLocked)
            return realm.send(Packet::refusal(type(0x03), "That skill cannot be learnt."));
        if (const TreeSkill* first = tree.find(skill->prerequisite); first && first->level == 0)
            return realm.send(Packet::refusal(type(0x03), "Learn " + first->name + " first."));
        if (tree.freePoints(realm.state<Role>().level) == 0)
            return realm.send(Packet::refusal(type(0x03), "You have no skill points left."));
        skill->level = 1;
        realm.send(Packet(type(0x03)));
    });
    routes.on(type(0x06), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        TreeSkill* skill = tree.find(request.u32());
        if (!skill || skill->level == 0 || skill->level >= skill->maxLevel)
            return realm.send(Packet::refusal(type(0x07), "That skill cannot be raised."));
        if (tree.freePoints(realm.state<Role>().level) == 0)
            return realm.send(Packet::refusal(type(0x07), "You have no skill points left."));
        ++skill->level;
        realm.send(Packet(type(0x07)));
    });
    routes.on(type(0x04), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        TreeSkill* skill = tree.find(request.u32());
        if (!skill || skill->level == 0 || skill->maxLevel <= 1)
            return realm.send(Packet::refusal(type(0x05), "That skill cannot be lowered."));
        if (const TreeSkill* next = tree.dependantOf(skill->id); next && next->level > 0 && skill->level == 1)
            return realm.send(Packet::refusal(type(0x05), next->name + " needs " + skill->name + "."));
        --skill->level;
        realm.send(Packet(type(0x05)));
    });
    routes.on(type(0x12), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        const TreeSkill* skill = tree.find(request.u32());
        const uint8_t slot = request.u8();
        const Technique* technique = skill ? findTechnique(skill->id - base) : nullptr;
        if (!technique || skill->level == 0 || slot >= kPadSlots)
            return realm.send(Packet::refusal(type(0x13), "That cannot go on the pad."));
        Role& role = realm.state<Role>();
        const auto held = role.skillShortcuts.find(slot);
        const bool there = character ? held != role.skillShortcuts.end() && held->second.id == skill->id
                                     : tree.pad.contains(slot) && tree.pad.at(slot) == skill->id;
        if (there)
            return realm.send(Packet::refusal(type(0x13), skill->name + " is already in that slot."));
        // A skill stands on one slot: the one it leaves is emptied first.
        if (character) {
            Skill shortcut = technique->skill;
            shortcut.level = skill->level;
            for (auto held = role.skillShortcuts.begin(); held != role.skillShortcuts.end();) {
                if (held->first == slot || held->second.id != skill->id) {
                    ++held;
                    continue;
                }
                realm.send(Packet(kShortcutCleared).u8(held->first));
                held = role.skillShortcuts.erase(held);
            }
            role.itemShortcuts.erase(slot);
            role.skillShortcuts.insert_or_assign(slot, shortcut);
            Packet notice(kShortcutSet);
            realm.send(writeShortcut(notice.u8(kSkillShortcut).u8(slot), shortcut));
        } else {
            std::erase_if(tree.pad, [&](const auto& held) { return held.second == skill->id; });
            tree.pad.insert_or_assign(slot, skill->id);
        }
        realm.send(Packet(type(0x13)));
    });
}

Packet& emblem(Packet& packet, const Emblem& e) {
    packet.u32(e.id).string(e.name).u32(e.icon).u8(e.state).u32(e.requirement).string(e.description);
    return packet.u8(e.level).u8(e.maxLevel).u32(e.cost).u32(e.seconds);
}

/// The page of `skillId`, or of the first skill with emblems for 0.
Packet emblemPage(uint16_t type, Tree& tree, uint32_t skillId) {
    const std::vector<const TreeSkill*> skills = tree.emblemSkills();
    const TreeSkill* shown = nullptr;
    for (const TreeSkill* skill : skills) {
        if (skill->id == skillId || (skillId == 0 && !shown))
            shown = skill;
    }
    if (!shown)
        return Packet::refusal(type, "No learnt skill carries emblems yet.");
    Packet page(type);
    page.u16(skills.size());
    for (const TreeSkill* skill : skills)
        page.u32(skill->id).u16(skill->icon);
    const std::vector<Emblem>& emblems = tree.emblemsFor(shown->id);
    page.u32(shown->id).string(shown->name).u16(shown->icon).string("Emblem power").u16(10 * shown->level);
    page.string(highlighted("Emblems strengthen", shown->name, kRed)).u32(tree.emblemWait);
    page.u16(emblems.size());
    for (const Emblem& e : emblems)
        emblem(page, e);
    return page;
}

Emblem* findEmblem(Tree& tree, uint32_t skillId, uint32_t emblemId) {
    for (Emblem& e : tree.emblemsFor(skillId)) {
        if (e.id == emblemId)
            return &e;
    }
    return nullptr;
}

/// The emblem requests of one tree. The transformation's learn result also tells the next level's cost and
/// time.
void serveEmblems(Routes& routes, uint16_t module, Tree& (*treeOf)(Realm&)) {
    const auto type = [module](uint8_t low) { return uint16_t(module << 8 | low); };
    const bool nextLevel = module == 0x74;
    routes.on(type(0x20), [=](Realm& realm, Request& request) {
        realm.send(emblemPage(type(0x21), treeOf(realm), request.u32()));
    });
    routes.on(type(0x22), [=](Realm& realm, Request& request) {
        const TreeSkill* skill = treeOf(realm).find(request.u32());
        if (!skill)
            return realm.send(Packet::refusal(type(0x23), "There is no such skill."));
        realm.send(Packet(type(0x23))
                       .string(skill->name + " emblems")
                       .u8(10 * skill->level)
                       .string(highlighted("An emblem in use adds its power to", skill->name, kRed)));
    });
    routes.on(type(0x24), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        const uint32_t skillId = request.u32();
        Emblem* chosen = findEmblem(tree, skillId, request.u32());
        if (!chosen || chosen->state == kEmblemLocked || chosen->level == 0)
            return realm.send(Packet::refusal(type(0x25), "Learn the emblem before you use it."));
        if (std::exchange(tree.refusals.use, false))
            return realm.send(Packet::refusal(type(0x25), "An emblem cannot be changed in battle."));
        uint32_t leaving = 0;
        for (Emblem& e : tree.emblemsFor(skillId)) {
            if (e.state == kEmblemInUse) {
                e.state = kEmblemIdle;
                leaving = e.id;
            }
        }
        chosen->state = kEmblemInUse;
        realm.send(Packet(type(0x25)).u32(leaving).u32(chosen->id));
    });
    routes.on(type(0x26), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        const uint32_t skillId = request.u32();
        Emblem* chosen = findEmblem(tree, skillId, request.u32());
        if (!chosen || chosen->state != kEmblemInUse)
            return realm.send(Packet::refusal(type(0x27), "That emblem is not in use."));
        if (std::exchange(tree.refusals.cancelUse, false))
            return realm.send(Packet::refusal(type(0x27), "An emblem cannot be changed in battle."));
        chosen->state = kEmblemIdle;
        realm.send(Packet(type(0x27)).u32(chosen->id));
    });
    routes.on(type(0x28), [=](Realm& realm, Request& request) {
        Tree& tree = treeOf(realm);
        const uint32_t skillId = request.u32();
        Emblem* chosen = findEmblem(tree, skillId, request.u32());
        if (!chosen || chosen->state == kEmblemLocked)
            return realm.send(Packet::refusal(type(0x29), "That emblem is still locked."));
        if (chosen->level >= chosen->maxLevel)
            return realm.send(Packet::refusal(type(0x29), "That emblem is at its highest level."));
        if (tree.emblemWait > 0)
            return realm.send(Packet::refusal(type(0x29), "The last emblem level is still settling."));
        ++chosen->level;
        chosen->cost += 100;
        tree.emblemWait = kEmblemWait;
        const TreeSkill* skill = tree.find(skillId);
        const uint8_t power = uint8_t(10 * (skill ? skill->level : 0) + chosen->level);
        Packet reply(type(0x29));
        emblem(reply, *chosen).u32(tree.emblemWait).u32(0).u8(power);
        reply.string(highlighted("Emblems strengthen this skill by", std::to_string(power), kGreen));
        if (nextLevel)
            reply.u32(chosen->cost).u32(chosen->seconds);
        realm.send(reply);
    });
    routes.on(type(0x2A), [=](Realm& realm, Request&) {
        Tree& tree = treeOf(realm);
        if (tree.emblemWait == 0)
            return realm.send(Packet::refusal(type(0x2B), "Nothing is settling."));
        if (std::exchange(tree.refusals.finishWait, false))
            return realm.send(Packet::refusal(type(0x2B), "You need an hourglass to finish at once."));
        tree.emblemWait = 0;
        realm.send(Packet(type(0x2B)));
    });
}

/// The requests of one tree; each reply's type is its request's plus one.
void serveTree(Routes& routes, uint16_t module, Tree& (*treeOf)(Realm&)) {
    const auto type = [module](uint8_t low) { return uint16_t(module << 8 | low); };
    routes.on(type(0x00), [=](Realm& realm, Request&) {
        realm.send(listOf(type(0x01), treeOf(realm), realm.state<Role>().level));
    });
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
        realm.send(Packet(type(0x0F)));
    });
}

const Module kSkillTrees([](Routes& routes) {
    serveTree(routes, 0x33, [](Realm& realm) -> Tree& { return realm.state<SkillTrees>().character; });
    serveTree(routes, 0x74, [](Realm& realm) -> Tree& { return realm.state<SkillTrees>().transformation; });
    serveDetails(
        routes, 0x33, [](Realm& realm) -> Tree& { return realm.state<SkillTrees>().character; }, 0);
    serveDetails(
        routes, 0x74, [](Realm& realm) -> Tree& { return realm.state<SkillTrees>().transformation; }, 1000);
    serveEmblems(routes, 0x33, [](Realm& realm) -> Tree& { return realm.state<SkillTrees>().character; });
    serveEmblems(routes, 0x74,
                 [](Realm& realm) -> Tree& { return realm.state<SkillTrees>().transformation; });
});

} // namespace
} // namespace sample
