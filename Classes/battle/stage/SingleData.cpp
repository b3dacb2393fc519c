/*
 * Builds the opening stage from its XML configuration. initData reads the monster templates, makes
 * the monsters and NPCs and puts them into the current world, and then turns the guide into the
 * list of steps that the controller plays. The helpers at the top give a missing attribute a
 * default, and the functions that fill the plain structures rest on them. config_ links the parts
 * during a reading, so the reading functions depend on the caller that sets it. The soul skill is
 * made by a separate call, which fetches the configuration anew.
 */
#include "Classes/battle/stage/SingleData.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/unit/Npc.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/XMLNode.h"

#include <algorithm>
#include <array>

namespace quivane {
namespace {

// Added to the number in the configuration to form the unit id: number 5 becomes 1005 as a monster
// and 105 as an NPC.
constexpr int32_t kMonsterIdBase = 1000;
constexpr int32_t kNpcIdBase = 100;
// A monster that is no boss gets rank 1.
constexpr uint8_t kBossRank = 3;
// In ten-thousandths, as FightValues counts chances, so 1000 is one hit in ten.
constexpr int32_t kStageCritical = 1000;
/// The stage's monsters keep their figures longer than the world's.
constexpr float kStageActorLevel = 100;

struct StepName {
    std::string_view element;
    StepType type;
};

// The names are compared exactly, and an element that is not listed here makes no step. A new step
// type therefore needs a line here, a case in readPayload if it carries data, and one in
// makeStepScreen.
constexpr std::array kStepNames{
    StepName{"blackscreen", StepType::BlackScreen},
    StepName{"dialog", StepType::Dialog},
    StepName{"closeblackscreen", StepType::CloseBlackScreen},
    StepName{"touchwheelteach", StepType::TouchWheelTeach},
    StepName{"moveto", StepType::MoveTo},
    StepName{"automove", StepType::AutoMove},
    StepName{"monster", StepType::Monster},
    StepName{"attackteach", StepType::AttackTeach},
    StepName{"attackmonster", StepType::AttackMonster},
    StepName{"skill", StepType::Skill},
    StepName{"camera", StepType::Camera},
    StepName{"restorecamera", StepType::RestoreCamera},
    StepName{"unlocksoulskill", StepType::UnlockSoulSkill},
    StepName{"usesoulteach", StepType::UseSoulTeach},
    StepName{"wait", StepType::Wait},
    StepName{"over", StepType::Over},
    StepName{"removemonster", StepType::RemoveMonster},
    StepName{"removehorse", StepType::RemoveHorse},
    StepName{"binfo", StepType::BlackInfo},
    StepName{"arrow", StepType::Arrow},
    StepName{"removearrow", StepType::RemoveArrow},
    StepName{"monstermove", StepType::MonsterMove},
};

// A missing attribute counts as 0, so the configuration can leave out what is zero. The result has
// 32 bits; callers that need less cut it down themselves.
int32_t number(const qv::XMLNode& element, std::string_view name) {
    return element.isAttribute(name) ? element.getAttributeAsInt(name) : 0;
}

// Only exactly 1 switches a flag on; a 2, like a missing attribute, leaves it off.
bool isOne(const qv::XMLNode& element, std::string_view name) {
    return number(element, name) == 1;
}

// The attribute holds the number of a text in the Single file, not the words themselves. Without
// the attribute, text 0 is asked for.
std::string stageText(const qv::XMLNode& element, std::string_view name) {
    return text({TextFile::Single, number(element, name)});
}

} // namespace

SingleData::SingleData() = default;
SingleData::~SingleData() = default;

// The step through uint8_t keeps a char above 127 from turning negative before it becomes a type.
SingleCartoonData SingleData::newSingleCartoonData(char type) {
    return {.type = StepType(uint8_t(type))};
}

SingleMonsterData SingleData::newSingleMonsterData(const qv::XMLNode& element) {
    // Keeps the low 16 bits, so values have to stay within 0 to 65535: 70000 would become 4464.
    const auto word = [&](std::string_view name) { return uint16_t(number(element, name)); };
    // Read once, because both the rank and the boss flag depend on it.
    const bool boss = isOne(element, "boss");
    return {.name = stageText(element, "name"),
            .level = uint8_t(number(element, "lv")),
            .pic = word("pic"),
            .actor = word("ani"),
            .speed = word("speed"),
            .rank = boss ? kBossRank : uint8_t(1),
            .hp = uint32_t(number(element, "hp")),
            .mp = uint32_t(number(element, "mp")),
            .displayScale = word("shadow"),
            .patrolRange = word("pr"),
            .aggroRange = word("ar"),
            .attackRange = word("atr"),
            .attackInterval = word("at"),
            .soulValue = word("power"),
            .boss = boss,
            .attackMin = int16_t(number(element, "amin")),
            .attackMax = int16_t(number(element, "amax"))};
}

SingleDialogData SingleData::newSingleDialogData(const qv::XMLNode& element) {
    SingleDialogData dialog;
    // The lines keep the order of the elements. A line without a direction counts like one with 0.
    for (const auto& line : element.children())
        dialog.lines.push_back({stageText(*line, "id"), number(*line, "dir") == 0, number(*line, "icon")});
    return dialog;
}

// One step may name several areas. An element without children gives an empty list, not a failure.
std::vector<engine::Rect> SingleData::newSingleMoveToPointData(const qv::XMLNode& element) {
    std::vector<engine::Rect> areas;
    for (const auto& area : element.children())
        areas.emplace_back(number(*area, "x"), number(*area, "y"), number(*area, "w"), number(*area, "h"));
    return areas;
}

SingleAutoMoveData SingleData::newSingleAutoMoveData(const qv::XMLNode& element) {
    return {.unit = uint8_t(number(element, "id")),
            .tile = {float(number(element, "x")), float(number(element, "y"))},
            .direction = uint8_t(number(element, "dir")),
            .hideOnArrival = isOne(element, "del"),
            .noWait = isOne(element, "end")};
}

// The permission to move belongs to the whole step, while place, direction and the rest are read
// for each monster. The number in an entry is the one that getSingleMonster takes.
SingleMonsterShowData SingleData::newSingleMonsterShowData(const qv::XMLNode& element) {
    SingleMonsterShowData show{.movable = isOne(element, "move")};
    for (const auto& entry : element.children()) {
        show.entries.push_back({.monster = uint16_t(number(*entry, "id")),
                                .tileX = uint16_t(number(*entry, "x")),
                                .tileY = uint16_t(number(*entry, "y")),
                                .direction = uint8_t(number(*entry, "dir")),
                                .rebirth = isOne(*entry, "reborn"),
                                .ai = isOne(*entry, "patrol"),
                                .effect = uint16_t(number(*entry, "anim")),
                                .sound = uint16_t(number(*entry, "sound"))});
    }
    return show;
}

SingleSkillData SingleData::newSingleSkillData(const qv::XMLNode& element) {
    // Mind the attributes: the effect's name comes from "id", and its file from "name".
    SingleSkillData skill{.kind = number(element, "type"),
                          .user = int16_t(number(element, "useid")),
                          .effectName = element.getAttribute("id"),
                          .effectFile = element.getAttribute("name"),
                          .time = float(number(element, "time"))};
    for (const auto& point : element.children())
        skill.points.emplace_back(number(*point, "x"), number(*point, "y"));
    return skill;
}

SingleCameraData SingleData::newSingleCameraData(const qv::XMLNode& element) {
    return {.target = int8_t(number(element, "id")),
            .point = {float(number(element, "x")), float(number(element, "y"))},
            .speed = int16_t(number(element, "speed")),
            .end = isOne(element, "end")};
}

// The skill is found by its element name below mskilllist. The caller gets a new object of its own
// at each call, or null when config_ is not set, the list is missing or the name is not in it.
std::unique_ptr<MonsterSkill> SingleData::getMonsterSkill(const std::string& name) const {
    const qv::XMLNode* skills = config_ ? config_->findChild("mskilllist") : nullptr;
    const qv::XMLNode* found = skills ? skills->findChild(name) : nullptr;
    if (!found)
        return nullptr;
    const qv::XMLNode& element = *found;
    return std::make_unique<MonsterSkill>(MonsterSkill{.min = number(element, "min"),
                                                       .max = number(element, "max"),
                                                       .range = number(element, "range"),
                                                       .interval = float(number(element, "ct")),
                                                       .cet = number(element, "cet"),
                                                       .se = number(element, "se"),
                                                       .anim = number(element, "anim"),
                                                       .mp = number(element, "mp"),
                                                       .sound = number(element, "sound")});
}

// Without a configuration the step list stays as it was; on a new object that is empty, and the
// controller then ends the stage at its first update.
void SingleData::initData() {
    const qv::XMLNode* config = userData().getSingleConfig();
    if (!config)
        return engine::log("the stage has no configuration");
    initData(*config);
}

// The order matters: the monsters pick their figures out of templates_, and their skills are
// looked up through config_, which must still be set at that time.
void SingleData::initData(const qv::XMLNode& config) {
    config_ = &config;
    readTemplates();
    addSingleMonster();
    addSingleNpe();
    readGuide();
    // The pointer is borrowed from the caller, so it is dropped as soon as the reading is done.
    config_ = nullptr;
}

// Reads templates and steps without touching the world, so no monster or NPC is made. config_
// stays set afterwards, and getMonsterSkill can use it for as long as the caller's element lives.
void SingleData::readSteps(const qv::XMLNode& config) {
    config_ = &config;
    readTemplates();
    readGuide();
}

// The place in the list is the template's number, counted from 1 in the configuration, so
// reordering the elements changes which figures a monster gets. config_ must be set: unlike the
// two functions that add units, this one does not test it.
void SingleData::readTemplates() {
    templates_.clear();
    if (const qv::XMLNode* list = config_->findChild("md")) {
        for (const auto& element : list->children())
            templates_.push_back(newSingleMonsterData(*element));
    }
}

// Replaces the earlier steps. The controller keeps an index into this list and hands out pointers
// to its steps, so it must not be read again while a stage runs. config_ has to be set here too.
void SingleData::readGuide() {
    steps_.clear();
    const qv::XMLNode* guide = config_->findChild("guide");
    if (!guide)
        return;
    for (const auto& element : guide->children()) {
        const auto named = std::ranges::find(kStepNames, element->getName(), &StepName::element);
        if (named == kStepNames.end())
            continue;
        // The reference holds only until the next step is appended, which may move the list, so
        // the payload is read at once.
        SingleCartoonData& step = steps_.emplace_back(newSingleCartoonData(char(named->type)));
        readPayload(step, *element);
    }
}

// Fills only the fields that the type uses; the rest keep their defaults. The general fields
// change their meaning with the type: value is the "speed" of an Over step but the "d" of an
// Arrow.
void SingleData::readPayload(SingleCartoonData& step, const qv::XMLNode& element) {
    switch (step.type) {
    case StepType::Dialog:
    case StepType::BlackInfo:
        step.dialog = newSingleDialogData(element);
        break;
    case StepType::MoveTo:
        step.moveAreas = newSingleMoveToPointData(element);
        break;
    case StepType::AutoMove:
        step.autoMove = newSingleAutoMoveData(element);
        break;
    case StepType::Monster:
        step.monsterShow = newSingleMonsterShowData(element);
        break;
    case StepType::AttackMonster:
    case StepType::RemoveMonster:
        step.id = number(element, "id");
        break;
    case StepType::Skill:
        step.skill = newSingleSkillData(element);
        break;
    case StepType::Camera:
        step.camera = newSingleCameraData(element);
        break;
    case StepType::Wait:
        step.time = float(number(element, "time"));
        break;
    case StepType::Over:
        step.value = number(element, "speed");
        break;
    case StepType::Arrow:
        step.time = float(number(element, "time"));
        step.value = number(element, "d");
        step.id = number(element, "id");
        break;
    // These types carry no data; their name alone says what is to be done.
    default:
        break;
    }
}

// Drops the parts that belong to single step types. The type itself and the plain id, time and
// value stay.
void SingleData::releaseSingleCartoonData(SingleCartoonData& step) {
    step.dialog.reset();
    step.moveAreas.clear();
    step.autoMove.reset();
    step.monsterShow.reset();
    step.skill.reset();
    step.camera.reset();
}

// Appends to monsters_, whereas the templates and steps are cleared before they are read. An entry
// that is skipped takes no place in the list and so no number.
void SingleData::addSingleMonster() {
    const qv::XMLNode* list = config_ ? config_->findChild("mlist") : nullptr;
    if (!list)
        return;
    for (const auto& entry : list->children()) {
        const int32_t type = number(*entry, "type");
        // With three templates, types 1 to 3 pass, while 0 and 4 are skipped. A missing type reads
        // as 0 and is skipped as well, which keeps the subtraction below from leaving the list.
        if (type < 1 || size_t(type) > templates_.size())
            continue;
        if (SingleMonster* monster = newMonster(*entry, templates_[size_t(type) - 1], number(*entry, "id")))
            monsters_.emplace_back(monster);
    }
}

// Makes the monster complete and adds it to the world. The caller also keeps it in monsters_,
// where the steps find it; its tile and direction come only later, from a Monster step.
SingleMonster* SingleData::newMonster(const qv::XMLNode& element, const SingleMonsterData& data,
                                      int32_t unitNumber) {
    // Tested before anything is made, so that no monster is left over without a world.
    GameWorld* world = GameWorld::current();
    if (!world)
        return nullptr;
    SingleMonster* monster = SingleMonster::initSingleMonster();
    UnitId id(unitNumber + kMonsterIdBase);
    id.setType(data.boss ? UnitId::kSecondMonster : UnitId::kMonster);
    monster->setUId(id);
    monster->setMonsterName(data.name);
    monster->setTitle(data.title);
    monster->setShow(data.pic, data.actor, true, false, kStageActorLevel);
    monster->getMoveData().speed = int16_t(data.speed);
    monster->grade = data.rank;
    monster->setFriendly(1);
    monster->setLevel(data.level);
    monster->setHP(data.hp);
    // The same figure serves as current value and maximum, so the monster starts with full HP, and
    // likewise with full MP.
    monster->setMaxHP(data.hp);
    monster->setMP(data.mp);
    monster->setMaxMP(data.mp);
    monster->displayScale = int16_t(data.displayScale);
    monster->patrolRange = int16_t(data.patrolRange);
    monster->aggroRange = int16_t(data.aggroRange);
    monster->attackRange = int16_t(data.attackRange);
    monster->attackInterval = int16_t(data.attackInterval);
    monster->soulValue = int16_t(data.soulValue);
    // What is not named here stays 0, defence and skill damage included; the damage of a monster's
    // skills is read separately, into each MonsterSkill.
    monster->fight = {.normalMin = data.attackMin,
                      .normalMax = data.attackMax,
                      .normalCritical = kStageCritical,
                      .skillCritical = kStageCritical};
    if (data.boss)
        monster->setDeathTimeMax(SingleMonster::kBossDeathTime);
    for (const auto& reference : element.children()) {
        // A name that mskilllist does not have gives null and is passed over, so the monster
        // simply has one skill fewer.
        if (auto skill = getMonsterSkill(reference->getAttribute("name")))
            monster->addSkill(std::move(skill));
    }
    monster->setTouchListner(world);
    monster->setAddSpriteListner(world);
    // Comes last, when figures, skills and listeners are all in place.
    world->addSp(monster, true, true, GameWorld::kUnitLayer);
    return monster;
}

// Unlike the monsters, the NPCs are not kept here: after addSp only the world has them, and
// getSingleMonster cannot find them.
void SingleData::addSingleNpe() {
    const qv::XMLNode* list = config_ ? config_->findChild("nlist") : nullptr;
    GameWorld* world = GameWorld::current();
    if (!list || !world)
        return;
    for (const auto& entry : list->children()) {
        Npc* npc = Npc::initNpc();
        // The configuration counts in tiles, and setPosition gets the centre of that tile.
        npc->setPosition(tileCentre({float(number(*entry, "x")), float(number(*entry, "y"))}));
        npc->templateId = uint32_t(number(*entry, "id"));
        npc->setNpcName(stageText(*entry, "name"));
        // The template id above is the plain number; only the unit id has the base added.
        npc->setUId(UnitId(number(*entry, "id") + kNpcIdBase));
        npc->setFriendly(1);
        npc->setShow(uint16_t(number(*entry, "pic")), uint16_t(number(*entry, "anim")), true);
        npc->scale = uint16_t(number(*entry, "shadow"));
        npc->setTouchListner(world);
        world->addSp(npc, true, true, GameWorld::kUnitLayer);
    }
}

// Numbers count from 1: with four monsters, 1 gives the first and 4 the last, while 0, 5 and
// negative numbers give null. Callers have to test the result.
SingleMonster* SingleData::getSingleMonster(int number) const {
    return number >= 1 && size_t(number) <= monsters_.size() ? monsters_[size_t(number) - 1].get() : nullptr;
}

// Leaves out empty references and nothing else: neither HP nor visibility is tested. The pointers
// are borrowed from monsters_ and must not outlive it.
std::vector<SingleMonster*> SingleData::getMonsterList() const {
    std::vector<SingleMonster*> living;
    for (const auto& monster : monsters_) {
        if (monster)
            living.push_back(monster.get());
    }
    return living;
}

// Fetches the configuration itself, because initData has cleared config_ by the time the stage
// runs.
void SingleData::createSoulSkill() {
    const qv::XMLNode* config = userData().getSingleConfig();
    if (!config)
        return engine::log("the stage has no configuration");
    createSoulSkill(*config);
}

// Goes from the player's profession to its entry in procfg, from there to the name of its soul
// skill, and with that to the skill in skilllist. A gap anywhere on the way leaves skill null and
// ends in the one log line below, before the player is changed.
void SingleData::createSoulSkill(const qv::XMLNode& config) {
    SingleUser* player = SingleUser::current();
    if (!player)
        return;
    const qv::XMLNode* professions = config.findChild("procfg");
    const qv::XMLNode* profession =
        professions ? professions->findChild(qv::stringFormat("p{0%d}", player->getPro() - 1)) : nullptr;
    const qv::XMLNode* soul = profession ? profession->findChild("soul") : nullptr;
    const qv::XMLNode* skills = config.findChild("skilllist");
    const qv::XMLNode* skill = soul && skills ? skills->findChild(soul->getAttribute("name")) : nullptr;
    if (!skill)
        return engine::log("the stage has no soul skill for profession %d", int(player->getPro()));
    const engine::Ref<SkillFast> shortcut =
        UtilExt::xmlCreateFast(skill, true, uint8_t(FastKind::Soul), SingleUser::kSoulSkillId);
    // The shortcut and the skill setting below carry the same kSoulSkillId, which ties the slot to
    // the skill.
    userData().setFast(shortcut, UserData::kSoulSkillSlot);
    player->addSkillCfg(*skill, SingleUser::kSoulSkillId);
    // The power starts empty, and the skill's own "power" becomes its maximum.
    player->setPower(0);
    player->setMaxPower(uint32_t(number(*skill, "power")));
}

} // namespace quivane
