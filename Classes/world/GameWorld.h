#pragma once

// The layer on which the game is played, made anew for each visit of a map. It owns the map, the local player
// and the list of all units, moves them each frame, and takes the server's messages before the screens do.
// Positions are map pixels, with y growing downward. GL thread only.
//
// Its bodies are split by topic into the files named below.

#include "Classes/hud/message/PopUpTimeOverListener.h"
#include "Classes/pay/SdkBridges.h"
#include "Classes/unit/Unit.h"
#include "Classes/world/AutoRunListener.h"
#include "Classes/world/UnitInfo.h"
#include "engine/scene/Layer.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace quivane {

class Fast;
class FlySkill;
class FollowTarget;
class GameMap;
class GatherAI;
class Monster;
class Pet;
class Player;
class SkillFast;
class UnitSprite;
class User;
struct ActPack;
struct SkillDisplay;
struct MoveData;
struct WorldNotes;

namespace spawn {
struct Fighter;
struct Head;
} // namespace spawn

class GameWorld : public engine::Layer,
                  public SpriteTouchListener,
                  public ui::ActionListener,
                  public AddSpriteListener,
                  public PopUpTimeOverListener,
                  public Sdk2GameBridge_Microblog,
                  public AutoRunListener {
public:
    using UnitList = std::vector<engine::Ref<Unit>>;

    // The map's layers, for `addSp`.
    static constexpr int kUnitLayer = 3;
    static constexpr int kEffectLayer = 4;
    static constexpr int kTouchMarkerLayer = 5;

    // The layer and its frame: GameWorld.cpp.

    /// Autoreleased; null when the map cannot be loaded.
    static GameWorld* create();
    static GameWorld* initGameWorld() { return create(); }
    /// The world of the running game scene, or null.
    static GameWorld* current();
    /// Its local player, or null.
    static User* localUser();

    GameWorld();
    ~GameWorld() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void setVisible(bool visible) override;
    /// Moves the units, and the camera after the local player.
    void move(float seconds);

    // Neither is ever null.
    GameMap* getMap() const { return map_; }
    User* getUser() const { return user_; }
    /// Whether `unit`, which may be null, is the local player.
    bool isUser(const Unit* unit) const;

    WorldNotes& notes() { return *notes_; }
    const WorldNotes& notes() const { return *notes_; }
    bool isInTOF() const;
    /// -1 while there is none.
    int32_t getActivityID() const;

    /// Gives the message to its route, in routes/. False when it has none, and in the offline prologue.
    bool processMess(NetPackage& package);
    /// Until the scene has handled its first package. An attack that old is not shown.
    bool isFresh() const { return fresh_; }
    void clearFresh() { fresh_ = false; }

    /// Closes the screens and hands the local player's state on to the next map.
    void changeMap();
    /// Whether the camera follows the local player.
    void setAutoCamera(bool follow) { autoCamera_ = follow; }

    /// The direction from one point to another. A tie goes to up or down.
    static int16_t getDirToAim(engine::Point from, engine::Point to);
    static int16_t dirctionToDegree(int direction);

    // The units: GameWorldRegistry.cpp. A search gives null when it finds nothing.

    /// The local player first, then roughly by their distance to it.
    virtual const UnitList& getAllSprite() const { return units_; }
    /// Those of one class. The pointers are good until the next unit is removed.
    template <typename T> std::vector<T*> unitsOf() const {
        std::vector<T*> found;
        for (const auto& unit : units_) {
            if (auto* match = dynamic_cast<T*>(unit.get()))
                found.push_back(match);
        }
        return found;
    }
    void addSp(Unit* unit, bool ignored, bool listed, int layer) override;
    void removeSp(Unit* unit) override;
    /// The unit has gone out of view.
    void spRemove(const UnitId& id);
    /// Shows the obtained items, and brings the list a step nearer to its order.
    void sortAllsprite(float seconds);

    Unit* getSpFromId(const UnitId& id) override;
    UnitSprite* getFighterFromId(const UnitId& id);
    Player* getPlayerFromUnitId(const UnitId& id) const;
    Player* getPlayerFromRoleId(uint32_t roleId) const;
    Pet* playerFindPet(const UnitId& masterId) const;
    virtual Unit* getSpNearNpc() const;
    /// The nearest NPC, monster or visible gatherable of that template.
    virtual Unit* getSpFromTemId(uint32_t templateId) const;

    // How many players and pets of the local player's nation are shown. Those of other nations, who may
    // attack, always are.

    /// Sets, by the picture quality, how many units of the local player's nation are shown.
    void setNationCounterMax();
    /// Whether one more unit of that nation may be shown; one of the local player's nation is then counted.
    /// One that is not `limited` always may.
    bool checkNationCounter(uint8_t nation, bool limited);
    void removeNationCounter(uint8_t nation);

    // The info records: GameWorldInfo.cpp. Their addresses hold for as long as the world is in the scene.

    void addNpcInfo(NetPackage& package);
    void addMonsterInfo(NetPackage& package);
    void addPlayerInfo(NetPackage& package);
    void addRobotInfo(NetPackage& package);
    const NpcInfo* getNpcMode(uint32_t templateId) const;
    const MonsterInfo* getMonsterMode(uint32_t templateId) const;
    PlayerInfo* getPlayerModeByRoleId(uint32_t roleId);
    PlayerInfo* getPlayerModeByUnitId(const UnitId& id);
    void setPlayerModePro(uint32_t roleId, uint8_t profession);

    // Spawning: GameWorldSpawning.cpp.

    void parseSprite(NetPackage& package);
    /// Gives a monster or a pet its template's name, look and rank.
    static void applyTemplate(Monster& monster, const MonsterInfo& info);

    // Movement: GameWorldMovement.cpp. An order for a unit that is not on the map is dropped.

    /// Where a unit is after one step from `position`.
    static engine::Point unitMove(const MoveData& move, engine::Point position, float seconds);
    void setPosition(Unit* unit, engine::Point position) override;
    using Layer::setPosition;

    /// `kind` is an `ActPack::Kind`. `position` is a tile for a monster or a pet.
    void addMove(Unit* unit, int8_t kind, engine::Point position, int16_t direction, int16_t speed,
                 int16_t heading);
    void addPlayerMove(int8_t kind, engine::Point position, int16_t direction, uint32_t roleId, int16_t speed,
                       int16_t heading);
    void addRobotMove(int8_t kind, engine::Point position, int16_t direction, const UnitId& id,
                      int16_t speed);
    void spActAddMove(int8_t kind, engine::Point position, int16_t direction, const UnitId& id,
                      int16_t speed);
    /// Queues an attack or a skill on the unit of `id`; the order keeps its own copies of the display and the
    /// aim. A robot's position is given as a tile.
    void spActAddAttack(int8_t kind, engine::Point position, int16_t direction, const UnitId& id,
                        uint32_t skillId, const SkillDisplay& display, const UnitId* aimId,
                        uint8_t attackParam, uint8_t attackSound);

    // Touch, selection and targeting: map/GameWorldTargeting.cpp. Ranges are in pixels.

    enum class PickMode : uint8_t { Touch, ActionButton };
    enum class EnemyFilter : uint8_t { Monsters, Players, Fighters };

    void spriteTouched(Unit* unit) override;
    /// The action button. With `fromPanel`, a player who is aimed at gets the player menu.
    virtual void doOk(bool fromPanel);
    void doInteract(Unit* player, Unit* target) override;
    Unit* checkTouchUnit(PickMode mode, engine::Point point, engine::Size size = {});
    Unit* checkTouchUnitByPoint(engine::Point point);
    static int getSelectOrderPriority(PickMode mode, bool mapFight, bool canFight, const Unit* unit);

    Unit* getTargetToNearEnemy(const Unit* from, int range, EnemyFilter filter);
    Unit* getRandomTargetToNearEnemy(const Unit* from, int range, EnemyFilter filter);
    Unit* getTargetToNearNPC(int range);
    Unit* getTargetToNearMaterial(int range);
    // These make what they find the aim, and tell whether there was any.
    bool changeTargetToNearEnemy(const Unit* from, int range, EnemyFilter filter);
    /// As `changeTargetToNearEnemy`, for the auto-fight's hunt: it passes over a guild dungeon's sacrifice,
    /// which is offered at and which no skill strikes.
    bool changeTargetToNearFoe(const Unit* from, int range, EnemyFilter filter);
    bool changeTargetToNearNpc(int range);
    bool changeTargetToNearMaterial(int range);
    void changeMoveTarget();
    static int getDistance(const Unit* a, const Unit* b);
    static int getDistance(engine::Point point, const Unit* unit);
    /// Not 0 when the player must first give up the protection from other players.
    int checkPVP();

    void startGatherAI();
    void stopGatherAI() { gatherAI_.reset(); }
    bool isGather() const { return gatherAI_ != nullptr; }

    // Auto-run: map/GameWorldAutoRun.cpp.

    /// Starts a walk to that place of any map, which replaces the walk under way. It tells the listener set
    /// before it (`setAutoRunLiser`, or the local player's own with data) of its arrival.
    void setAutoRun(uint16_t mapId, uint16_t x, uint16_t y);
    /// The way on this map; null while the local player cannot act.
    std::unique_ptr<FollowTarget> caculateAutoRun(engine::Point from, engine::Point to);
    /// The listener of the walk under way, with no data; null for none.
    void setAutoRunLiser(AutoRunListener* listener);
    /// Talks to the NPC whose template `data` is.
    bool autoRunFinishCallback(intptr_t data) override;

    // Combat and the state of units: GameWorldCombat.cpp.

    /// Whether the settings or the memory guard leave out the effects of other units' skills.
    static bool areSkillEffectsReduced();

    /// A buff as the server describes one that a unit takes on.
    struct BuffRecord {
        static BuffRecord read(NetPackage& package);

        uint32_t templateId = 0;
        uint32_t stackCount = 0;
        uint16_t level = 0;
        std::string name;
        uint16_t iconId = 0;
        uint16_t sound = 0;  ///< Heard when it is attached.
        uint16_t effect = 0; ///< Shown when it is attached.
        uint32_t tenths = 0; ///< Of a second; 0 is for ever.
        uint8_t flag = 0;
    };

    void processBuffData(NetPackage& package);
    /// Gives the fighting unit of that id the buff, or renews the one it has of that id.
    void spStateAdd(const UnitId& buffId, const UnitId& unitId, uint32_t templateId, uint16_t level,
                    const std::string& name, uint16_t iconId, uint16_t sound, uint16_t effect,
                    uint32_t timeTenths, uint32_t stackCount, uint8_t flag);
    /// A stack count of 0 takes the buff off; any other only sets its count.
    void spStateRemove(const UnitId& buffId, const UnitId& unitId, uint32_t stackCount, uint8_t flag = 0);
    void readAttackEffect(NetPackage& package);
    /// Shows a skill's hit, at once or when its projectile arrives.
    /// The attacker's id is not read: the route has already judged what it may show.
    void spSkilledAnimi(const UnitId& attackerId, const UnitId& targetId, uint32_t skillId, uint16_t sound,
                        uint16_t effect, uint32_t direction);
    void battleInfoUpdate(const UnitId& id, uint8_t kind, uint32_t value);
    void deadProcess(const UnitId& id);
    void spReborn(const UnitId& id);
    void npcQuestTipUpdate(const UnitId& npcId, uint32_t use);

    void addDamageNum(const DamagedData& damage, engine::Point position) override;
    void createFlySkill(Unit* from, Unit* target, uint32_t skillId, uint32_t effectId,
                        uint32_t soundId) override;
    /// What callers hand the soul's flight besides its value.
    static constexpr uint32_t kSoulFlight = 2011;
    /// A soul flies between two points of the screen; then `listener` gets an action with `data`. The three
    /// numbers between are not read.
    virtual void createSoulParabola(engine::Point from, engine::Point to, int32_t a, uint32_t b, uint32_t c,
                                    int32_t data, ui::ActionListener* listener);
    void addAbsorbSoulEffect(const UnitId& id);
    void removeAbsorbSoulEffect();

    // The local player's shortcuts: GameWorldShortcuts.cpp.

    /// As a press on the pad does.
    void useShortcut(Fast* shortcut);
    /// True when the skill is cast, or the player is on the way to cast it.
    bool doSkillFast(SkillFast* shortcut, bool showWarning, bool turnToAim);

    // Pop-ups, menus and keys: GameWorldPopUps.cpp.

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void timeOver(PopUpEvent event) override;
    void timeOverOf(const PopUpUI& box) override;
    void keyBackClicked() override;
    /// The menu key does nothing on the map.
    void keyMenuClicked() override {}
    void sendMicroblogSucceed() override;
    /// For the player who is aimed at.
    void createPlayerMenu();
    static void backToSelectRole();
    static void backToLogin();

    struct KillNotice {
        uint32_t icon = 0;
        int32_t mountLevel = 0;
        int32_t ballLevel = 0;
        std::string content{};
        std::string text{};
        int32_t waitTime = 0;
        int32_t messageKind = 0;
        std::string message{};
        int32_t reviveTime = 0;
    };
    void ShowKillPopup(uint32_t icon, int32_t mountLevel, int32_t ballLevel, const std::string& content,
                       const std::string& text, int32_t waitTime, int32_t messageKind,
                       const std::string& message, int32_t reviveTime);
    /// The same for a notice kept until the guide lets it show.
    void ShowKillPopup(const KillNotice& notice) {
        ShowKillPopup(notice.icon, notice.mountLevel, notice.ballLevel, notice.content, notice.text,
                      notice.waitTime, notice.messageKind, notice.message, notice.reviveTime);
    }

    /// True when that resource package is missing. It is then listed for download, which `ask` offers.
    bool isNeedDownloadRes(int packageId, bool ask);
    /// Asks whether to fetch the listed packages now.
    void offerDownload(const std::string& question);

    // What a touch on the notice of an obtained thing opens.
    void touchGetItem(engine::Node* notice);
    void touchGetReward(engine::Node* notice);
    void touchGetTitle(engine::Node* notice);
    void touchGetPet(engine::Node* notice);
    void touchGetMount(engine::Node* notice);
    void touchGetSoulSkill(engine::Node* notice);
    /// Takes the node's parent off the map.
    void finishShow(engine::Node* node);

    // The looks of players and pets: GameWorldDisplay.cpp. A null player is ignored.

    void upDateEquip(NetPackage& package);
    void playerChangeDisplay(uint32_t roleId, uint16_t displayId, uint8_t slot, uint16_t itemId,
                             uint16_t extra);
    static void changePlayerHorse(Player* player, uint16_t mountId, int16_t offset);
    static void changeToLowResHorse(Player* player, bool low);
    void updatePetName(Player* player);

    // After a setting has changed.
    void resetPlayerInfoShow();
    void resetPlayerEquipShow();
    void resetPetShow();
    /// Stops the cooldown sweeps of the HUD's skill buttons.
    void removeSkillButtonUpdate();

    // Married couples: GameWorldCouples.cpp.

    void updatePlyaerCouple(uint32_t roleId, uint32_t spouseId);
    static void addMarrageState(Player* player);
    static void removeMarrageState(Player* player);

    // The memory guard: GameWorldMemory.cpp.

    /// Reduces or restores the picture for the memory now free of the budget.
    void checkMemory();
    /// Reduces or restores the picture for that many free MiB.
    void checkMemory(int32_t freeMemory);
    static void setEquipLimited(bool on);
    static void setSkillLimited(bool on);
    static void setPetLimited(bool on);

private:
    void showDueResults(float seconds);
    void sendFirstRequests();
    /// The next leg of the walk under way, to the destination that the local player keeps.
    void requestRouteLeg();
    void closeOwnPopUps();

    void addToAllSprite(Unit* unit);
    void countDistance(Unit& unit) const;
    void showObtainedItems(float seconds);
    void removePlayerInfo();
    void removeNpcInfo();
    void removeMonsterInfo();
    void removeAllInfo();

    void addUser();
    void placeUser();
    void npcAdd(const spawn::Head& head, NetPackage& package);
    void makeNpc(const spawn::Head& head, const NpcInfo& info, uint8_t friendly);
    void monsterAdd(const spawn::Head& head, NetPackage& package);
    void petAdd(const spawn::Head& head, NetPackage& package);
    void robotAdd(const spawn::Head& head, NetPackage& package);
    void playerAdd(const spawn::Head& head, NetPackage& package);
    void materialAdd(const spawn::Head& head, NetPackage& package);
    void tripAdd(const spawn::Head& head, NetPackage& package);
    void enterMonster(Monster& monster, const spawn::Head& head, const spawn::Fighter& fighter);
    void enterPlayer(Player& player, const PlayerInfo& info, const spawn::Head& head,
                     const spawn::Fighter& fighter);

    void playerMove(float seconds);
    void moveUser(float seconds);
    void walkTo(Player& player, engine::Point goal, float seconds);
    void moveMonster(UnitSprite& monster, float seconds);
    void moveProjectile(FlySkill& projectile, float seconds);

    void onUserAttacked(const UnitId& attackerId);

    bool isWalkingToCast(const SkillFast& shortcut);
    bool castOnEnemy(SkillFast& shortcut, bool showWarning);

    static void showParticleEffects(Player& player, const PlayerInfo& info);
    void updateParticleEffectTargetNode();

    void coupleMatch(uint32_t roleId, uint32_t spouseId);
    void coupleOutView(uint32_t roleId);
    void updateCoupleBuff();

    static void checkMemoryBudget();
    void releaseHorse();
    void releaseEquip();
    void releasePet();

    engine::Ref<GameMap> map_;
    engine::Ref<User> user_;
    UnitList units_;
    std::deque<NpcInfo> npcInfos_;
    std::deque<MonsterInfo> monsterInfos_;
    std::deque<PlayerInfo> playerInfos_;
    int16_t nationCounterMax_ = 0;
    int16_t nationCount_ = 0;
    /// From a role's id to its spouse's.
    std::map<uint32_t, uint32_t> couples_;

    std::unique_ptr<WorldNotes> notes_;
    std::shared_ptr<GatherAI> gatherAI_;
    engine::Ref<engine::Node> absorbLine_;
    float obtainedItemTimer_ = 0;
    uint32_t frame_ = 0;
    bool fresh_ = true;
    bool autoCamera_ = true;
};

/// The local player's level, or 0 when there is no world.
uint16_t playerLevel();

} // namespace quivane
