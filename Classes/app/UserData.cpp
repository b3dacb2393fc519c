// The life cycle of the player's state, what it holds, and the rules of the current map.

#include "Classes/app/UserData.h"

#include "Classes/app/Text.h"
#include "Classes/app/UndercityTickCount.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/item/PackMessages.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/TaskListNotifify.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/core/XMLNode.h"

namespace quivane {
namespace {

constexpr const char* kSingleConfigPath = "new_player/singleconfig.xml";

// The reasons why a map allows no other activity, in `TextFile::Warning`.
constexpr int kAllowed = 0;
constexpr int kNotInDungeon = 109;
constexpr int kNotInBattlefield = 156;
constexpr int kNotInPvpMatch = 232;
constexpr int kNotInSealBattle = 243;
constexpr int kNotInRobotHall = 254;
constexpr int kNotAtWorldBoss = 274;
constexpr int kNotInEndlessTrial = 275;
constexpr int kNotWithCaravan = 280;
constexpr int kNotInLegionBattle = 284;
constexpr int kNotInSnowBattle = 326;
constexpr int kNotInQuiz = 327;
constexpr int kNotInOtherEvent = 343;

// A missing element reads as 0, like a value of 0, so callers need no test of their own.
int attributeOf(const qv::XMLNode* element, std::string_view name) {
    return element ? element->getAttributeAsInt(name) : 0;
}

/// The value of one of the choices that an element of `user` lists.
uint8_t pickAtRandom(const qv::XMLNode* user, std::string_view name) {
    const qv::XMLNode* choices = user ? user->findChild(name) : nullptr;
    // With no choices there is nothing to index, and the figure becomes 0.
    if (!choices || choices->childCount() == 0)
        return 0;
    const auto& choice = choices->children()[size_t(qv::getRandomI(0, choices->childCount()))];
    return uint8_t(choice->getAttributeAsInt("c"));
}

SingleRoleData randomRole(const qv::XMLNode* user) {
    return {pickAtRandom(user, "gen"), pickAtRandom(user, "nation"), pickAtRandom(user, "pro")};
}

void replacePack(engine::Ref<Pack>& held, engine::Ref<Pack> replacement) {
    // Copied in, not moved, because the replacement is still needed for the hand-over. When it is
    // null, the listeners go with the old pack.
    const engine::Ref<Pack> previous = std::exchange(held, replacement);
    if (previous && replacement)
        previous->handOverListeners(*replacement);
}

} // namespace

UserData::UserData() {
    initGame();
    // Only the constructor does this: initGame and deletAll leave `taskAccept_` alone.
    setCurTaskAccept(kJustAccepted, kNoTask);
}

UserData::~UserData() {
    deletAll();
}

// Clears first and then builds what a role needs from the start: the shortcut bar, the protection
// engine and the dungeon timer. The engine of automatic play is not among them; onHookActionStart
// makes it.
void UserData::initGame() {
    deletAll();
    lastTOFPage_ = -1;
    initFast();
    protectionAI_ = std::make_shared<ProtectionAI>();
    // Entries 1 to 7 go back to 0, while entry 0 keeps its value.
    std::ranges::fill(std::span(noticeFlags).subspan(kBetterEquipNotice + 1), 0);
    initSkillDisplayConfig();
    undercityTick_ = std::make_unique<UndercityTickCount>();
}

// Runs on a new object as well, by way of initGame, so its steps must bear members that are still
// empty.
void UserData::deletAll() {
    // The engines go first, because they work on the rest.
    if (onHookAI_)
        onHookAI_->closeAI();
    // This gives up one reference only. Another holder of the shared pointer would keep the engine
    // alive, which is why it is closed first.
    onHookAI_.reset();
    protectionAI_.reset();

    clearParticleEffectArray();
    clearAutoRun();
    legionId.reset();
    // Leaves null references, not empty shortcuts, until initFast fills the bar again.
    fastSlots_ = {};

    releaseNextMap();
    monsterIds.clear();
    monsterLooks.clear();
    mapPairsA.clear();
    mapPairsB.clear();

    // The better-equipment notice outlives a new game, as its flag in `noticeFlags` does.
    equipPack_.reset();
    bag_ = {};
    fashionBag_ = {};
    team_.reset();
    botTeam_.reset();
    taskList_.reset();
    // Whoever wants to hear of money after initGame has to register again.
    listeners_.clear();
    // A role chosen with setSingleRoleData is lost here, so it must be set after initGame and
    // before createSingleData.
    singleDataRelease();
    undercityTick_.reset();
}

void UserData::resetLoginData() {
    jiangLiInfo_ = false;
    huodongInfo_ = false;
    legionBattleResults.clear();
    legionBattleMap_ = false;
    inBattlefield_ = false;
    worldBossFlag_ = false;
    endLessTrialFlag_ = false;
    answerFlag_ = false;
}

int64_t UserData::getCurrentTime() {
    return static_cast<int64_t>(engine::Host::current().wallTime());
}

void UserData::initFast() {
    // Each slot gets an empty shortcut of its own, not one that all share.
    for (engine::Ref<Fast>& slot : fastSlots_)
        slot = engine::makeRef<NULLFast>();
}

void UserData::setFast(engine::Ref<Fast> fast, uint32_t slot) {
    // The slot is unsigned, so a negative number passed in becomes a very large one and is ignored
    // too.
    if (slot < kFastSlotCount)
        fastSlots_[slot] = std::move(fast);
}

// A reply with a container makes it the followed one. A reply without leaves the former container
// in `followed`, emptied of its item displays but still holding the listeners, so that the next
// container can take them over.
void UserData::Bag::replace(engine::Ref<PacksackResponse> reply) {
    response = std::move(reply);
    if (response && response->pack) {
        response->pack->setShowNewFlag();
        response->pack->removeNewFlag();
        replacePack(followed, response->pack);
    } else if (followed) {
        followed->removeAllItemDisplay();
    }
}

void UserData::setEquipPack(engine::Ref<Pack> pack) {
    replacePack(equipPack_, std::move(pack));
}

Pack* UserData::getPacksack() const {
    // Asks the reply and not `followed`, so this is null after a reply without a container, even
    // though the former one is still held for its listeners.
    return bag_.response ? bag_.response->pack.get() : nullptr;
}

void UserData::setPacksack(engine::Ref<PacksackResponse> response) {
    bag_.replace(std::move(response));
}

Pack* UserData::getFashionPacksack() const {
    return fashionBag_.response ? fashionBag_.response->pack.get() : nullptr;
}

void UserData::setFashionPacksack(engine::Ref<PacksackResponse> response) {
    fashionBag_.replace(std::move(response));
}

TaskListNotifify* UserData::getTaskList(bool create) {
    // A task list grows as its tasks come, so there is no room to set aside first (`mallocListSpace`).
    if (!taskList_ && create)
        taskList_ = engine::makeRef<TaskListNotifify>();
    // The list stays owned by this object, and deletAll lets go of it, so the pointer should not
    // be kept across a new game.
    return taskList_;
}

int32_t UserData::getCurTaskAccetp(int key) const {
    // Looked up with find, because operator[] would add an entry of 0 for an unknown key, and 0 is
    // not `kNoTask`.
    const auto entry = taskAccept_.find(key);
    return entry != taskAccept_.end() ? entry->second : kNoTask;
}

bool UserData::getSaveIconConfig(int icon) const {
    // An icon that was never noted counts as not dismissed.
    const auto entry = saveIconConfig_.find(icon);
    return entry != saveIconConfig_.end() && entry->second;
}

void UserData::setMoney(int32_t money) {
    // Stored before the listeners are told, so that one that calls getMoney meanwhile gets the new
    // amount. They are told even when the amount is the same.
    money_ = money;
    listeners_.forEach([this](UserUpdateListener& listener) { listener.updateMoney(money_); });
}

void UserData::setDiamond(int32_t diamond) {
    diamond_ = diamond;
    listeners_.forEach([this](UserUpdateListener& listener) { listener.updateDiamond(diamond_); });
}

void UserData::onHookActionStart(bool testHp) {
    // A start during a run changes nothing: the engine keeps its first `testHp`, and the run is
    // not counted twice.
    if (onHookAI_)
        return;
    onHookAI_ = std::make_shared<OnHookAI>(testHp);
    // Lets a caller tell runs apart: one that noted 3 and now finds 4 is looking at a new run.
    ++onHookRun_;
}

void UserData::onHookActionStop(bool tellServer) {
    if (!onHookAI_)
        return;
    // Without `tellServer`, the run ends on this side only.
    if (tellServer)
        SendHandler::stopOnHook();
    onHookAI_.reset();
}

void UserData::setSingleRoleData(uint8_t roleGender, uint8_t roleNation, uint8_t profession) {
    singleRoleData_ = SingleRoleData{roleGender, roleNation, profession};
}

bool UserData::createSingleData() {
    soulTip = true;
    singleConfig_ = qv::XMLNode::parseFromFile(kSingleConfigPath);
    // On failure the role and the map keep their values, but the configuration read earlier is
    // gone and `soulTip` is set.
    if (!singleConfig_) {
        engine::log("cannot read %s", kSingleConfigPath);
        return false;
    }

    // A role set beforehand wins; otherwise gender, nation and profession are drawn separately
    // from the lists under "user".
    const SingleRoleData role =
        singleRoleData_ ? *singleRoleData_ : randomRole(singleConfig_->findChild("user"));
    gender = role.gender;
    nation = role.nation;
    pro = role.pro;
    equipLook = {};
    unitId.emplace().setType(UnitId::kPlayer);

    // May be null; attributeOf then gives 0 for the position, the direction and the ids.
    const qv::XMLNode* map = singleConfig_->findChild("map");
    position = {float(attributeOf(map, "x")), float(attributeOf(map, "y"))};
    direction = uint16_t(attributeOf(map, "dir"));
    mapId = uint16_t(attributeOf(map, "id"));
    mapSceneId = mapId;
    mapMusicId = uint16_t(attributeOf(map, "sound"));
    // The attribute holds a text's id, not the name itself. `TextFile::Single` is not among the
    // application's assets, so the resource packages must be mounted before this runs.
    mapName = text({TextFile::Single, attributeOf(map, "name")});
    return true;
}

void UserData::singleDataRelease() {
    singleConfig_.reset();
    singleRoleData_.reset();
}

SkillDisplay* UserData::getSkillDisplayConfig(uint32_t skillId) {
    if (const auto entry = skillDisplays_.find(skillId); entry != skillDisplays_.end())
        return entry->second.get();
    // The reply comes later and nothing is stored now, so the caller must do without the record
    // and ask again once addSkillDisplayConfig has filed it.
    SendHandler::getSkillDisplayConfig(static_cast<int32_t>(skillId));
    return nullptr;
}

void UserData::addSkillDisplayConfig(uint32_t skillId, std::shared_ptr<SkillDisplay> display) {
    // try_emplace leaves an existing record alone, so pointers that getSkillDisplayConfig gave out
    // are not cut off by a second reply.
    skillDisplays_.try_emplace(skillId, std::move(display));
}

int UserData::checkMap(bool skipKind1, bool skipBattlefield, bool skipPvpMatch, bool skipSealBattle,
                       bool skipKind10, bool skipKind11) const {
    // The order decides which reason is given when several apply. In a dungeon with
    // `inBattlefield_` set, the answer is 109; with `skipKind1` it is 156, and with
    // `skipBattlefield` as well, the search goes on. The last six rules cannot be left out by a
    // flag.
    const std::pair<bool, int> rules[] = {
        {mapKind == MapKind::Dungeon && !skipKind1, kNotInDungeon},
        {inBattlefield_ && !skipBattlefield, kNotInBattlefield},
        {inPvpMatch_ && !skipPvpMatch, kNotInPvpMatch},
        {sealBattleFlag_ && !skipSealBattle, kNotInSealBattle},
        {mapKind == MapKind::RobotHall && !skipKind10, kNotInRobotHall},
        {mapKind == MapKind::Caravan && !skipKind11, kNotWithCaravan},
        {mapKind == MapKind::WorldBoss, kNotAtWorldBoss},
        {mapKind == MapKind::EndlessTrial, kNotInEndlessTrial},
        {mapKind == MapKind::Quiz, kNotInQuiz},
        {mapKind == MapKind::LegionBattle, kNotInLegionBattle},
        {mapKind == MapKind::SnowBattle, kNotInSnowBattle},
        {mapKind == MapKind::OtherEvent, kNotInOtherEvent},
    };
    for (const auto& [applies, reason] : rules) {
        if (applies)
            return reason;
    }
    return kAllowed;
}

// Goes by the event flags and not by `mapKind`, so its answer can differ from that of checkMap.
// With several set, the world boss comes before the trial, and the trial before the quiz.
int UserData::checkMapLeave() const {
    if (worldBossFlag_)
        return kNotAtWorldBoss;
    if (endLessTrialFlag_)
        return kNotInEndlessTrial;
    return answerFlag_ ? kNotInQuiz : kAllowed;
}

bool UserData::isInBattleMapExceptUC() const {
    switch (mapKind) {
    case MapKind::Battlefield:
    case MapKind::Caravan:
    case MapKind::LegionBattle:
    case MapKind::EndlessTrial:
    case MapKind::WorldBoss:
    case MapKind::SnowBattle:
    case MapKind::Quiz:
        return true;
    default:
        // Dungeons, the robot hall and other events land here along with the open world, and count
        // only during a PvP match, which is known by its flag and not by a map kind.
        return inPvpMatch_;
    }
}

void UserData::setCurUndercityTickCount(int32_t count, bool countUp) {
    // There is no timer between deletAll and the end of initGame.
    if (!undercityTick_)
        return;
    // The direction comes first, so that the beat started by the count already runs the right way.
    undercityTick_->setCountUp(countUp);
    undercityTick_->setCurTickCount(count);
}

int32_t UserData::getCurUndercityTickCount() const {
    // No timer looks the same to the caller as a stopped one.
    return undercityTick_ ? undercityTick_->getCurTickCount() : UndercityTickCount::kStopped;
}

} // namespace quivane
