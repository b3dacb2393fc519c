#pragma once

// The local player and the current login: the role's figures, the map, the shortcut bar, the item
// containers, the teams, and what the screens remember between them. The one instance is
// `MainController::userData`. The fields of its three bases are in UserRecords.h. GL thread only.

#include "Classes/app/ListenerList.h"
#include "Classes/app/UserRecords.h"
#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <span>

namespace qv {
class XMLNode;
}

namespace quivane {

class AutoRunListener;
class BotTeam;
class EquipChangeNotify;
class Fast;
class NetPackage;
class OnHookAI;
class Pack;
class PacksackResponse;
class ProtectionAI;
class TaskListNotifify;
class TaskListNotifyMission;
class Team;
class UndercityTickCount;
class User;
struct SkillDisplay;

class UserUpdateListener : public SlotListener {
public:
    virtual ~UserUpdateListener() = default;

    virtual void updateMoney(int32_t /*money*/) {}
    virtual void updateDiamond(int32_t /*diamond*/) {}
};

class UserData : public RoleFigures, public MapEntry, public PowerSavingState {
public:
    static constexpr uint32_t kFastSlotCount = 24;
    static constexpr uint32_t kSoulSkillSlot = 21;
    static constexpr uint32_t kSoulCatchSlot = 22;
    static constexpr uint32_t kBasicAttackSlot = 23;
    using FastSlots = std::array<engine::Ref<Fast>, kFastSlotCount>;

    /// The keys of `getSaveIconConfig`.
    static constexpr int kMysteryShopIcon = 1;
    static constexpr int kCaravanIcon = 2;

    /// The key under which `getCurTaskAccetp` keeps the mission that was just accepted.
    static constexpr int kJustAccepted = 1;
    static constexpr int32_t kNoTask = -1;

    /// In `noticeFlags`, the better-equipment notice. Entries 1 to 7 are the durability states of the
    /// equipment parts: 0 sound, 1 worn, 2 broken.
    static constexpr size_t kBetterEquipNotice = 0;

    UserData();
    virtual ~UserData();

    /// Drops everything that belongs to a role, and starts afresh.
    void initGame();
    void deletAll();
    void releaseNextMap() { neighbours.clear(); }
    /// Forgets the events and notices of the login that has ended.
    void resetLoginData();

    /// Whole seconds since 1970.
    static int64_t getCurrentTime();

    void setName(std::string value) { name = std::move(value); }

    // Messages. One that is cut short changes nothing. The role data, the map entry, the challenge missions
    // and the tower-of-fate notes are read whatever the header's result; the others are skipped when it is
    // not 0.

    /// Reads the role data and asks for the auto-fight settings.
    void fileProcess(NetPackage& package);
    /// True when the map has every package it needs, and the loading scene comes next; false offers the
    /// download with `getSlicedDownTip()`. A record cut short leaves `package` truncated, changes nothing and
    /// gives false: the caller then stays where it is.
    bool enterMapProcess(NetPackage& package);
    void procUserSoulInfo(NetPackage& package);
    void challengeMissionProcess(NetPackage& package);
    void getTOFContentProcess(NetPackage& package, int32_t kind);
    /// Takes any of the messages of net/messages/backlog.h; a type that is none of them changes nothing.
    void setBackLogData(NetPackage& package);
    const BackLogData& getBackLogData() const { return backLogData_; }
    /// Also raises `noticeFlags[kBetterEquipNotice]`.
    void setEquipChangeNotifyData(NetPackage& package);
    EquipChangeNotify* getEquipChangeNotifyData() const { return equipChangeNotify_; }

    // The local player's unit, which is made anew for each map.

    void saveUserData(User* user);
    void setUserData(User* user);
    void clearParticleEffectArray();

    // The shortcut bar. A slot that is not in use holds the empty shortcut.

    void initFast();
    void clearFast() { initFast(); }
    /// A slot beyond the bar is ignored.
    void setFast(engine::Ref<Fast> fast, uint32_t slot);
    FastSlots& getFastSlots() { return fastSlots_; }

    // Item containers; each is null until its reply has come. The listeners of one that is replaced move to
    // the new one.

    Pack* getEquipPack() const { return equipPack_; }
    void setEquipPack(engine::Ref<Pack> pack);
    Pack* getPacksack() const;
    PacksackResponse* getPacksackResponse() const { return bag_.response; }
    void setPacksack(engine::Ref<PacksackResponse> response);
    Pack* getFashionPacksack() const;
    PacksackResponse* getFashionPacksackResponse() const { return fashionBag_.response; }
    void setFashionPacksack(engine::Ref<PacksackResponse> response);

    // Teams and tasks.

    Team* getTeam() const { return team_; }
    void setTeam(engine::Ref<Team> team) { team_ = std::move(team); }
    BotTeam* getBotTeam() const { return botTeam_; }
    void setBotTeam(engine::Ref<BotTeam> team) { botTeam_ = std::move(team); }

    /// Null when there is none and `create` is false.
    TaskListNotifify* getTaskList(bool create);
    void setCurTaskAccept(int key, int32_t taskId) { taskAccept_[key] = taskId; }
    int32_t getCurTaskAccetp(int key) const;

    // Money. Setting it tells the listeners.

    int32_t getMoney() const { return money_; }
    void setMoney(int32_t money);
    int32_t getDiamond() const { return diamond_; }
    void setDiamond(int32_t diamond);
    void registeredListener(UserUpdateListener* listener) { listeners_.add(listener); }
    void cancellationListener(UserUpdateListener* listener) { listeners_.removeFirst(listener); }

    // Automatic play.

    void onHookActionStart(bool testHp);
    void onHookActionStop(bool tellServer);
    bool isOnHook() const { return onHookAI_ != nullptr; }
    /// Counts the runs of automatic play since login; the current one while `isOnHook`.
    uint32_t getOnHookRun() const { return onHookRun_; }
    OnHookAI* getOnHookAI() const { return onHookAI_.get(); }
    ProtectionAI* getProtectionAI() const { return protectionAI_.get(); }

    // The offline prologue.

    void setSingleRoleData(uint8_t roleGender, uint8_t roleNation, uint8_t profession);
    bool haveSingleData() const { return singleRoleData_.has_value(); }
    /// Builds the prologue's role and map. False when its configuration cannot be read.
    bool createSingleData();
    qv::XMLNode* getSingleConfig() const { return singleConfig_.get(); }
    void singleDataRelease();

    // How skills look.

    void initSkillDisplayConfig() { skillDisplays_.clear(); }
    /// Null when the record has not come yet; the server is then asked for it.
    SkillDisplay* getSkillDisplayConfig(uint32_t skillId);
    /// The first record of a skill stays.
    void addSkillDisplayConfig(uint32_t skillId, std::shared_ptr<SkillDisplay> display);

    // The map's rules. A check gives 0, or the id in `TextFile::Warning` of the reason against.

    /// Whether the player may turn to another activity. Each flag leaves one test out: kind 1 is a dungeon,
    /// kind 10 the hall of heroes' duel and kind 11 a caravan run.
    int checkMap(bool skipKind1 = false, bool skipBattlefield = false, bool skipPvpMatch = false,
                 bool skipSealBattle = false, bool skipKind10 = false, bool skipKind11 = false) const;
    int checkMapLeave() const;
    bool isInFB() const { return mapKind != MapKind::OpenWorld; }
    bool isInBattleMapExceptUC() const;
    uint8_t getTipsType() const { return tipsType; }
    bool isShowHorse() const { return showHorse; }
    bool getIsLowSynchro() const { return lowSynchro; }

    /// Seconds; -1 stops the dungeon timer, and is what a stopped one gives.
    void setCurUndercityTickCount(int32_t count, bool countUp);
    int32_t getCurUndercityTickCount() const;

    // Resource packages, which are numbered by the level from which they are needed.

    /// Lists what a map of that level still needs in `downloadList`. True when that is nothing.
    bool getSlicedDownloadScene(int32_t mapLevel);
    virtual const std::string& getSlicedDownTip() const { return slicedDownTip_; }
    static bool isResourceExist(int package);
    void addDownloadRes(int package);
    /// Replaces `downloadList` by those of the packages that are missing.
    void addDownloadResources(std::span<const int> packages);
    /// Lists every missing package but the basic one, and gives their size in bytes.
    int64_t needToDownloadAllOthersRes();
    static std::vector<int> getCurLocalRes();

    /// Whether the player has dismissed an icon's badge.
    bool getSaveIconConfig(int icon) const;
    void addSaveIconConfig(int icon, bool dismissed) { saveIconConfig_[icon] = dismissed; }

    /// Whether there are souls left to collect.
    bool needSoule() const { return soulCount < soulTotolSize_; }

    // The role.

    /// The role that was chosen in the role list.
    uint32_t getLoginDataRoleId() const { return loginDataRoleId_; }
    void setLoginDataRoleId(uint32_t value) { loginDataRoleId_ = value; }
    virtual int32_t getCoupon() const { return coupon_; }
    virtual void setCoupon(int32_t value) { coupon_ = value; }
    int32_t getBattleScore() const { return battleScore_; }
    void setBattleScore(int32_t value) { battleScore_ = value; }
    int32_t getPvpScore() const { return pvpScore_; }
    void setPvpScore(int32_t value) { pvpScore_ = value; }
    /// As the role data gave it.
    virtual int32_t getVipLevel() const { return vipLevel_; }
    virtual void setVipLevel(int32_t value) { vipLevel_ = value; }
    /// As the server last pushed it.
    uint8_t getCurVIP() const { return curVIP_; }
    void setCurVIP(uint8_t value) { curVIP_ = value; }
    /// 2 while the role is transformed.
    virtual uint8_t getAvator() const { return avator_; }
    virtual void setAvator(uint8_t value) { avator_ = value; }
    uint32_t getGuideTag() const { return guideTag_; }
    void setGuideTag(uint32_t value) { guideTag_ = value; }
    uint32_t getGuideAlert() const { return guideAlert_; }
    void setGuideAlert(uint32_t value) { guideAlert_ = value; }
    /// Set while the new-player guide points the player at the skills; the skill tree clears it.
    uint8_t getSkillHint() const { return skillHint_; }
    void setSkillHint(uint8_t value) { skillHint_ = value; }
    /// 1 when other players are shown.
    uint32_t getIsShow() const { return isShow_; }
    void setIsShow(uint32_t value) { isShow_ = value; }
    /// The blood-soul cards are open to the role.
    virtual bool getHaveXuehun() const { return haveXuehun_; }
    virtual void setHaveXuehun(bool value) { haveXuehun_ = value; }
    virtual uint16_t getSoulTotolSize() const { return soulTotolSize_; }
    virtual void setSoulTotolSize(uint16_t value) { soulTotolSize_ = value; }
    /// Automatic fighting starts when the map has been entered.
    bool getStartOnHookFlag() const { return startOnHookFlag_; }
    void saveStartOnHookFlag(bool value) { startOnHookFlag_ = value; }
    virtual uint8_t getOnHookFight() const { return onHookFight_; }
    virtual void setOnHookFight(uint8_t value) { onHookFight_ = value; }
    /// The offline prologue is being played.
    bool getIsSingleMode() const { return singleMode_; }
    void setSingleMode(bool value) { singleMode_ = value; }

    // The events that the player takes part in.

    bool isInBattlefield() const { return inBattlefield_; }
    void setBattlefieldFlag(bool value) { inBattlefield_ = value; }
    bool isInPvpMatch() const { return inPvpMatch_; }
    void setPvpMatchFlag(bool value) { inPvpMatch_ = value; }
    virtual bool getSealBattleFlag() const { return sealBattleFlag_; }
    virtual void setSealBattleFlag(bool value) { sealBattleFlag_ = value; }
    virtual bool getEndLessTrialFlag() const { return endLessTrialFlag_; }
    virtual void setEndLessTrialFlag(bool value) { endLessTrialFlag_ = value; }
    virtual int32_t getEndLessStoneCount() const { return endLessStoneCount_; }
    virtual void setEndLessStoneCount(int32_t value) { endLessStoneCount_ = value; }
    virtual bool getWorldBossFlag() const { return worldBossFlag_; }
    virtual void setWorldBossFlag(bool value) { worldBossFlag_ = value; }
    virtual bool getLegionBattleMap() const { return legionBattleMap_; }
    virtual void setLegionBattleMap(bool value) { legionBattleMap_ = value; }
    virtual bool getAnswerFlag() const { return answerFlag_; }
    virtual void setAnswerFlag(bool value) { answerFlag_ = value; }
    /// The tower of fate shows how many revivals are left.
    virtual bool getShowLiftCount() const { return showLiftCount_; }
    virtual void setShowLiftCount(bool value) { showLiftCount_ = value; }
    virtual uint8_t getLeftReviveCount() const { return leftReviveCount_; }
    virtual void setLeftReviveCount(uint8_t value) { leftReviveCount_ = value; }
    virtual uint8_t getMaxReviveCount() const { return maxReviveCount_; }
    virtual void setMaxReviveCount(uint8_t value) { maxReviveCount_ = value; }

    // What the HUD and the feature screens remember.

    virtual bool getChallengeButton() const { return challengeButton_; }
    virtual void setChallengeButton(bool value) { challengeButton_ = value; }
    virtual uint8_t getActivityOpenState() const { return activityOpenState_; }
    virtual void setActivityOpenState(uint8_t value) { activityOpenState_ = value; }
    virtual uint8_t getlegionRewardCanPublishCount() const { return legionRewardCanPublishCount_; }
    virtual void setlegionRewardCanPublishCount(uint8_t value) { legionRewardCanPublishCount_ = value; }
    virtual int32_t getLastTOFPage() const { return lastTOFPage_; }
    virtual void setLastTOFPage(int32_t value) { lastTOFPage_ = value; }
    /// The first-recharge icon animates.
    virtual bool getShouChongIconAnim() const { return shouChongIconAnim_; }
    virtual void setShouChongIconAnim(bool value) { shouChongIconAnim_ = value; }
    virtual bool getIsGetEquip() const { return isGetEquip_; }
    virtual void setIsGetEquip(bool value) { isGetEquip_ = value; }
    virtual int32_t getUnderCityIndex() const { return underCityIndex_; }
    virtual void setUnderCityIndex(int32_t value) { underCityIndex_ = value; }
    /// A reward notice is waiting.
    virtual bool getJiangLiInfo() const { return jiangLiInfo_; }
    virtual void setJiangLiInfo(bool value) { jiangLiInfo_ = value; }
    /// An activity notice is waiting.
    virtual bool getHuodongInfo() const { return huodongInfo_; }
    virtual void setHuodongInfo(bool value) { huodongInfo_ = value; }
    /// Seconds for which the guild dungeon stays open.
    virtual int32_t getOpenLegionUndercity() const { return openLegionUndercity_; }
    virtual void setOpenLegionUndercity(int32_t value) { openLegionUndercity_ = value; }
    virtual bool getShowAvatarButton() const { return showAvatarButton_; }
    virtual void setShowAvatarButton(bool value) { showAvatarButton_ = value; }
    virtual bool getLoginReward() const { return loginReward_; }
    virtual void setLoginReward(bool value) { loginReward_ = value; }
    /// 1 once the plaza has been loaded.
    virtual uint8_t getSquareCacheFlag() const { return squareCacheFlag_; }
    virtual void setSquareCacheFlag(uint8_t value) { squareCacheFlag_ = value; }
    int32_t getTouchChatLineIndex() const { return touchChatLineIndex_; }
    void setTouchChatLineIndex(int32_t value) { touchChatLineIndex_ = value; }

    // What the local player's unit leaves for the next one.

    std::vector<uint32_t> effectIds;
    std::vector<uint32_t> effectValues;
    uint16_t autoRunMap = 0; ///< 0 for none.
    uint16_t autoRunX = 0;
    uint16_t autoRunY = 0;
    engine::Ref<TaskListNotifyMission> autoRunMission;
    // The walk's companion: its listener and the listener's own data.
    ListenerSlot<AutoRunListener> autoRunListener;
    intptr_t autoRunListenerData = 0;
    /// The walk's listener was the world of the map left, whose place the next map's world takes.
    bool autoRunHeardByWorld = false;

    // The HUD's notices.

    bool manorNotice = false;
    bool levelUpNotice = false;
    std::array<uint8_t, 8> noticeFlags{};
    uint16_t unreadMailCount = 0;
    uint64_t firstRechargeSeconds = 0;
    bool sidePanelUnfolded = false;

    // Written and read by the scenes and screens themselves.

    uint8_t playedOffline = 0;
    uint32_t loadStartTime = 0;   ///< When the loading scene was made, by `getCurrentTime`.
    bool worldMapOpen = false;    ///< The game scene opens the world map again when it is entered.
    int32_t worldMapTargetId = 0; ///< The template of the NPC at the end of a trip; -1 for none.
    bool inRobotHall = false;
    bool inCaravan = false;
    bool monstersPresent = false;  ///< The client simulates monsters on this map.
    uint8_t worldMade = 0;         ///< 1 once a map's world has been made.
    uint8_t undercityListMode = 0; ///< The list at which the dungeon screen opens.
    int32_t teamWaitEndTime = 0;   ///< By `getCurrentTime`; 0 for none.

    std::map<uint32_t, uint8_t> souls; ///< The level of each soul that is held.
    uint16_t soulCount = 0;
    std::vector<_ChallengeMission> challengeMissions;
    std::vector<_TOFContentItem> tofContents;
    std::vector<LegionBattleResultInfo> legionBattleResults;
    std::vector<std::string> downloadList;

private:
    struct Bag {
        void replace(engine::Ref<PacksackResponse> reply);

        engine::Ref<PacksackResponse> response;
        /// The latest container there has been. It keeps the listeners while the reply has none.
        engine::Ref<Pack> followed;
    };

    void clearAutoRun();
    void takeCaravanNotice(NetPackage& package);
    void takeMysteryShopNotice(NetPackage& package);

    FastSlots fastSlots_;
    engine::Ref<Pack> equipPack_;
    Bag bag_;
    Bag fashionBag_;
    engine::Ref<Team> team_;
    engine::Ref<BotTeam> botTeam_;
    engine::Ref<TaskListNotifify> taskList_;
    engine::Ref<EquipChangeNotify> equipChangeNotify_;
    std::shared_ptr<ProtectionAI> protectionAI_;
    std::shared_ptr<OnHookAI> onHookAI_;
    uint32_t onHookRun_ = 0;
    std::unique_ptr<UndercityTickCount> undercityTick_;
    std::unique_ptr<qv::XMLNode> singleConfig_;
    std::optional<SingleRoleData> singleRoleData_;

    ListenerList<UserUpdateListener> listeners_;
    std::map<int, bool> saveIconConfig_;
    std::map<int, int32_t> taskAccept_;
    std::map<uint32_t, std::shared_ptr<SkillDisplay>> skillDisplays_;
    BackLogData backLogData_;
    std::string slicedDownTip_;
    int32_t money_ = 0;
    int32_t diamond_ = 0;

    uint32_t loginDataRoleId_ = 0;
    int32_t coupon_ = 0;
    int32_t battleScore_ = 0;
    int32_t pvpScore_ = 0;
    int32_t vipLevel_ = 0;
    uint8_t curVIP_ = 0;
    uint8_t avator_ = 0;
    uint32_t guideTag_ = 0;
    uint32_t guideAlert_ = 0;
    uint8_t skillHint_ = 0;
    uint32_t isShow_ = 0;
    bool haveXuehun_ = false;
    uint16_t soulTotolSize_ = 0;
    bool startOnHookFlag_ = false;
    uint8_t onHookFight_ = 0;
    bool singleMode_ = false;

    bool inBattlefield_ = false;
    bool inPvpMatch_ = false;
    bool sealBattleFlag_ = false;
    bool endLessTrialFlag_ = false;
    int32_t endLessStoneCount_ = 0;
    bool worldBossFlag_ = false;
    bool legionBattleMap_ = false;
    bool answerFlag_ = false;
    bool showLiftCount_ = false;
    uint8_t leftReviveCount_ = 0;
    uint8_t maxReviveCount_ = 0;

    bool challengeButton_ = false;
    uint8_t activityOpenState_ = 0;
    uint8_t legionRewardCanPublishCount_ = 0;
    int32_t lastTOFPage_ = -1;
    bool shouChongIconAnim_ = true;
    bool isGetEquip_ = false;
    int32_t underCityIndex_ = 0;
    bool jiangLiInfo_ = false;
    bool huodongInfo_ = false;
    int32_t openLegionUndercity_ = 0;
    bool showAvatarButton_ = false;
    bool loginReward_ = false;
    uint8_t squareCacheFlag_ = 0;
    int32_t touchChatLineIndex_ = -1;
};

/// The current login's data, `*MainController::userData`. It is replaced at each login: keep no reference.
UserData& userData();

} // namespace quivane
