// The opening stage's local player: everything comes from the stage's configuration.

#include "Classes/app/UserData.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/unit/player/Equipment.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/XMLNode.h"

namespace quivane {
namespace {

constexpr uint32_t kBasicAttackId = 1000;
// Pad ids count up from here by slot. A slot is a byte, so they stay below 1000 and cannot meet
// the plain attack's id.
constexpr uint32_t kFirstPadSkillId = 500;
constexpr float kHundredths = 100;
constexpr float kTenths = 10;
constexpr int32_t kNationOne = 1;

/// The element at the end of the path from the stage's configuration, or null.
const qv::XMLNode* configElement(std::initializer_list<std::string_view> path) {
    // Once a name is not found, element stays null through the remaining names. Callers therefore
    // need one check for the whole path, wherever it broke off.
    const qv::XMLNode* element = userData().getSingleConfig();
    for (const std::string_view name : path)
        element = element ? element->findChild(name) : nullptr;
    return element;
}

std::string professionElement(int profession) {
    return qv::stringFormat("p{0%d}", profession);
}

} // namespace

// Must run before initSingleFast(), which reads the profession set here and fills the pad after
// this method has cleared the shortcuts.
void SingleUser::setSingleData() {
    // Set ahead of the lookup, so it holds even when the profession is missing and nothing else
    // here is filled in.
    lowSynchro_ = false;
    const qv::XMLNode* element = configElement({"procfg", professionElement(userData().pro)});
    if (!element)
        return engine::log("the stage has no profession %d", int(userData().pro));
    const auto number = [&](const char* name) { return element->getAttributeAsInt(name); };
    setPro(uint8_t(number("pro")));
    setLevel(uint16_t(number("lv")));
    setMaxHP(uint32_t(number("hp")));
    setHP(getMaxHP());
    setMaxMP(uint32_t(number("mp")));
    setMP(getMaxMP());
    getMoveData().speed = int16_t(number("speed"));
    // The configuration holds whole numbers: a wspeed of 150 becomes 1.5.
    weaponSpeed = float(number("wspeed")) / kHundredths;
    hpRegen_ = int16_t(number("hr"));
    mpRegen_ = int16_t(number("mr"));
    // The timer starts at a full interval, not at zero.
    regenInterval_ = regenTimer_ = float(number("rt"));

    reset();
    // Only the weapon's entry is changed before the whole array is handed back, so the other slots
    // keep what they hold.
    EquipArray equipment = getEquipArray();
    equipment[equip_slot::kWeapon] = uint32_t(number("anim"));
    setEquipArray(equipment);
    setWeaponType(uint16_t(number("type")));

    userData().clearFast();
    const qv::XMLNode* plain = element->findChild("pg");
    // The profession only names its plain attack; the figures are under skilllist. If either is
    // missing, the slot gets no attack and no config is added.
    const qv::XMLNode* attack = plain ? configElement({"skilllist", plain->getAttribute("name")}) : nullptr;
    if (attack) {
        userData().setFast(UtilExt::xmlCreateFast(attack, true, uint8_t(FastKind::Skill), kBasicAttackId),
                           UserData::kBasicAttackSlot);
        addSkillCfg(*attack, kBasicAttackId);
    }
    // Assigns a whole new value: the fields not named here return to their defaults.
    combat_ = {.normalCritical = 5000, .skillCritical = 5000, .skillRate = 100};

    const qv::XMLNode* horse =
        configElement({"user", "horse", userData().nation == kNationOne ? "n1" : "n2"});
    if (horse)
        changeHorse(uint16_t(horse->getAttributeAsInt("horse")),
                    int16_t(horse->getAttributeAsInt("hoffest")));
}

void SingleUser::initSingleFast() {
    // Stops short of the plain attack's slot, so the shortcut from setSingleData() survives.
    for (uint8_t slot = 0; slot < UserData::kBasicAttackSlot; ++slot) {
        if (getFast(slot) && !getFast(slot)->isNull())
            userData().setFast(engine::makeRef<NULLFast>(), slot);
    }
    // The element's number is one less than getPro(): a profession of 2 reads p1.
    const qv::XMLNode* element = configElement({"procfg", professionElement(getPro() - 1), "skill"});
    if (!element)
        return engine::log("the stage gives profession %d no skills", int(getPro()));
    // A skill that the configuration lacks leaves its slot empty; the others keep their slots and ids. The
    // pad ends before the plain attack's slot, which stays, and so never writes past the last slot.
    const auto& skills = element->children();
    for (uint8_t slot = 0; slot < skills.size() && slot < UserData::kBasicAttackSlot; ++slot) {
        const qv::XMLNode* skill = configElement({"skilllist", skills[slot]->getAttribute("name")});
        if (!skill) {
            engine::log("the stage lacks the skill of pad slot %d", int(slot));
            continue;
        }
        // The id follows the place in the list, not the skill: the entry for slot 3 gets 503, even
        // if slot 2 was skipped.
        const uint32_t id = kFirstPadSkillId + slot;
        const engine::Ref<SkillFast> shortcut =
            UtilExt::xmlCreateFast(skill, true, uint8_t(FastKind::Skill), id);
        userData().setFast(shortcut, slot);
        if (FastChangeListner* listener = getFastChangeListner())
            listener->fastChanged(shortcut, slot);
        addSkillCfg(*skill, id);
    }
}

// The first description of an id wins; a later call with the same id changes nothing.
void SingleUser::addSkillCfg(const qv::XMLNode& element, uint32_t id) {
    if (getSkillConfig(id))
        return;
    SkillConfig config{.id = id,
                       .min = element.getAttributeAsInt("min"),
                       .max = element.getAttributeAsInt("max"),
                       .anim = element.getAttributeAsInt("anim"),
                       .sound = element.getAttributeAsInt("sound")};
    // Only the first child counts as the extra; further children are not read.
    if (!element.children().empty()) {
        const qv::XMLNode& extra = *element.children().front();
        // Kept in a byte; a kind that names no effect has none.
        config.type = SkillConfig::Extra(uint8_t(extra.getAttributeAsInt("type")));
        // Tenths of a second in the configuration: a maxtime of 50 lasts 5 seconds.
        config.maxtime = float(extra.getAttributeAsInt("maxtime")) / kTenths;
        config.time = float(extra.getAttributeAsInt("time")) / kTenths;
        // The extra's effect replaces the skill's own; with 0 the skill's own stays.
        if (const int anim = extra.getAttributeAsInt("anim"); anim != 0)
            config.anim = anim;
    }
    skillConfigs_.push_back(config);
}

} // namespace quivane
