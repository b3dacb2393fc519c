#pragma once

// The unit of a player character, on the map and in previews. Its figure is a stack of sprites, one for each
// thing worn or ridden, which all follow the action and frame of the clothes. It works off the server's
// orders, and carries a name plate in the colour of how it stands to the local player.

#include "Classes/app/widget/ParticleManage.h"
#include "Classes/unit/NamePlate.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/UnitSprite.h"
#include "Classes/unit/player/Equipment.h"
#include "Classes/unit/player/PlayerAction.h"
#include "Classes/unit/player/PlayerListeners.h"

#include <span>

namespace quivane {

class Player : public UnitSprite, public LoadResutlListener {
public:
    /// Also the tags of the sprites in the body container.
    enum Layer : uint8_t {
        kClothesLayer,
        kPantsLayer,
        kHairLayer,
        kFaceLayer,
        kBackLayer,
        kWeaponLayer,
        kMountFrontLayer,
        kMountRearLayer,
        kShieldLayer,
        kLayerCount,
    };

    /// The `getAvatar` of a player who is transformed.
    static constexpr uint8_t kTransformed = 2;
    /// The fire mode of a skill that is fired without an attack pose.
    static constexpr uint8_t kFireWithoutPose = 3;

    /// Autoreleased.
    static Player* initPlayer();

    Player();
    ~Player() override;

    bool init() override;
    void update(float seconds) override;
    void onExit() override { UnitSprite::onExit(); }
    /// A player other than the local one does nothing of its own each frame.
    void updateSelf(float) override {}
    /// The figure shows only once all that it wears has been loaded.
    void visit() override;

    // Identity. None of the setters loads anything.

    virtual uint32_t getRoleId() const { return roleId_; }
    virtual void setRoleId(uint32_t id) { roleId_ = id; }
    virtual uint8_t getNation() const { return nation_; }
    virtual void setNation(uint8_t nation) { nation_ = nation; }
    virtual uint8_t getGender() const { return gender_; }
    /// Any but 0 is 1.
    virtual void setGender(uint8_t gender) { gender_ = gender != 0; }
    void setDirectGender(uint8_t gender) { gender_ = gender; }
    virtual uint8_t getPro() const { return profession_; }
    virtual void setPro(uint8_t profession) { profession_ = profession; }
    virtual uint8_t getSameServer() const { return sameServer_; }
    virtual void setSameServer(uint8_t same) { sameServer_ = same; }
    virtual uint8_t getAvatar() const { return avatar_; }
    virtual void setAvatar(uint8_t avatar) { avatar_ = avatar; }
    virtual int getVipLevel() const { return vipLevel_; }
    virtual void setVipLevel(int level) { vipLevel_ = level; }
    uint32_t getCoupleId() const { return coupleId_; }
    void setCoupleId(uint32_t id) { coupleId_ = id; }
    bool isMarriageAuraShown() const { return marriageAuraShown_; }
    void setMarriageAuraShown(bool shown) { marriageAuraShown_ = shown; }
    bool isTeamMate() const { return teamMate_; }
    void setTeamMate(bool mate) { teamMate_ = mate; }
    /// A display copy stands in a panel: it is never heard, and it wears its whole look at any frame quality
    /// and under the map's equipment limit, as the local player does.
    bool isDisplay() const { return display_; }
    void setDisplay(bool display) { display_ = display; }

    const std::string& getPlayerName() const { return name_; }
    void setPlayerName(std::string name) { name_ = std::move(name); }
    virtual const std::string& getServerName() const { return serverName_; }
    virtual void setServerName(std::string name) { serverName_ = std::move(name); }
    const std::string& getLegionName() const { return guildName_; }
    void setLegionName(std::string name) { guildName_ = std::move(name); }
    const std::string& getCouplesName() const { return coupleName_; }
    void setCouplesName(std::string name) { coupleName_ = std::move(name); }
    const std::string& getPlayerTitle() const { return title_; }
    /// Also shows the plate.
    void setPlayerTitle(std::string title);

    // Equipment. Of a span, as many slots are taken as it has.

    const EquipArray& getEquipArray() const { return equip_; }
    /// Stores and loads every slot, which leaves the weapon type 0.
    virtual void setEquipArray(std::span<const uint32_t> ids);
    /// `listenerId` is the look that the listener gets instead while the local player is transformed.
    void changeEquip(int16_t slot, uint32_t id, uint16_t weaponType, uint32_t listenerId);
    /// Loads everything again, and keeps the weapon type.
    void refreshEquip();
    /// Only stores.
    void setDefaultEquip(uint32_t gender, uint32_t profession);
    /// Only stores, and leaves the plain hair, clothes and trousers alone.
    void setFashion(std::span<const uint32_t> ids);
    /// Back to the default looks of the profession.
    void reset();
    void changePro(uint8_t profession);
    /// Changes profession and weapon type, with a flash.
    void changeAvatar(uint8_t profession);
    void setChangeEquipListener(ChangeEquipListener* listener) { equipListener_.set(listener); }

    /// From 0 for none to 8. It chooses the stance and the attack.
    uint16_t getWeaponType() const { return weaponType_; }
    void setWeaponType(uint16_t type) { weaponType_ = type; }
    /// That of a profession's own weapon.
    static uint16_t getWeaponType(uint8_t profession);

    // The layers. `keep` is as for `SpriteExt1::loadAnimation`. The first three show a look for id 0 too.

    void addClothes(uint32_t id, bool async, bool keep);
    void addPants(uint32_t id, bool async, bool keep);
    void addHair(uint32_t id, bool async, bool keep);
    void addFace(uint32_t id);
    void addRoleBack(uint32_t id);
    virtual void addWeapon(uint16_t id);
    void addShield(uint32_t id);
    void addHorse(uint16_t id, bool async, bool keep);

    SpriteExt1* getLayer(Layer layer) const { return layers_[layer]; }
    bool isLoaded(Layer layer) const;
    bool checkLoading() override;
    bool checkEquipIsLoadFinish() const;
    void loadResutl(bool ok, int code) override;
    void loadExt(const std::string& key, const std::string& value) override;

    /// Brings all layers to the body's action, frame and alpha.
    void setFrame();
    void resetZorder() override;
    void doInGameAnimation() override;

    // The mount. The offset is how many pixels higher its rider sits.

    void changeHorse(uint16_t id, int16_t offset);
    uint16_t getHorse() const { return horse_; }
    int16_t getHorseOffset() const { return horseOffset_; }
    bool isMounted() const { return mounted_; }
    /// Takes the riding poses, and loads nothing.
    void setHorse(uint16_t id);
    /// Remembers a mount that is not ridden.
    void setHorseData(uint16_t id, int16_t offset);
    void setEquipPos(int16_t offset);
    void showAll();
    void onlyHorse();

    // Saving memory.

    void changeToLowResEquip(bool on);
    void changeToLowResHorse(bool on);

    // Actions; see `player_action`.

    virtual void setAction(int action);
    int getAction() const { return action_; }
    void changeDir(int16_t direction) override;
    virtual bool isFireAction() const { return player_action::isFire(action_); }
    bool canStopAction() const;
    /// Standing, walking or in a stance.
    bool isWaiting() const;

    void toWait() override;
    /// Also leaves the charging pose.
    void forceWait();
    void preFire() { toWait(); }
    void changeBattleWait() { toWait(); }
    void setAttackWait();

    void toDeath() override;
    virtual void afterDeath(engine::Node*) {}
    void reborn() override;

    // Walking. Headings are in degrees: 0 is right and 90 is up.

    /// A direction that is none keeps the present one.
    void setMoveData(int direction, bool moving, float angle);
    int16_t getMoveSpeed() const { return move_.speed; }
    void setMoveSpeed(int16_t speed) { move_.speed = speed; }
    virtual bool canMove() const { return true; }
    virtual void toMove();

    /// Works off the queue as far as it can now.
    virtual void actProcess();
    /// Ends the first order, `done`, which is of that kind and direction, and goes on with the next.
    void getNewAct(int8_t kind, int16_t direction, const ActPack* done);

    static int16_t getDirFromDegree(int degrees);
    /// The heading from one point to another.
    static float fixDegree(engine::Point from, engine::Point to);
    /// The point far ahead of `point`.
    static engine::Point createDesPosition(engine::Point point, float angle);
    /// The heading that draws a unit at `from` onto the line that leaves `target` at that angle.
    static float fixMoveDegree(engine::Point target, float angle, engine::Point from);

    // Fighting.

    void toAttack() override;
    void setAttackAction();
    /// A player's own start of a skill, which takes the fighting unit's in turn.
    virtual void doSkill(const SkillDisplay& display, int skillId, Unit* target);
    void toSkillFire(uint8_t fireMode) override;
    /// Gives the sound that goes with the pose.
    uint32_t setSkillFireAction(uint8_t fireMode);
    static uint32_t getDefaultSoundFromAction(int action);
    void cancelSkill() override;
    void cancelChannel() override;
    virtual bool isSkilling() const { return skilling_; }
    /// The channel is in tenths of a second.
    void useItem(float channel);

    void setBattle(bool on);
    bool isBattle() const { return battleTime_ > 0; }
    void countBattle(float seconds);

    // Only the local player is heard.

    void playAttackSound();
    void playHitSound(HitSound kind) override;
    virtual void playEffectSound(uint32_t) {}

    // The name plate and the selection ring.

    void setShowName(bool show) override;
    void setSelectedEffect(bool on) override;
    /// Colours both anew.
    virtual void updateSelectEff();
    void updateVipSp(int level);
    /// The next `setShowName` writes the name anew.
    void resetDrawNameType() { nameColourState_ = NameColorKind::None; }
    bool needUpdateInfo() const;

    NameColorKind checkPVPInfo() const;
    void setPVPFlag(uint16_t flags);
    uint16_t getPVPFlag() const { return pvpFlag_; }
    bool canPK() const { return !(pvpFlag_ & kOutOfFights); }

    // Effects. The kinds are those of `ParticleManage`.

    void createParticleEffect(int id, int kind);
    /// Id 0 removes all.
    void removeParticleEffect(int id, int kind);
    void createParticleEffectByArray(std::span<const ParticleManage::SavedEffect> effects);
    /// May be null.
    ParticleManage* getParticleManage() const { return particles_.get(); }
    /// Leaves an after-image every `step` pixels.
    void createIncidentalImage(engine::Point from, engine::Point to, float step);

protected:
    /// In the PvP flags.
    static constexpr uint16_t kOutOfFights = 1 << 0;

    static bool areMountsShown();

    /// Adds the body container and its empty layers.
    void initLayers();
    /// The y of the lowest line over the head.
    float plateY() const;
    /// Makes the label with that tag, or gives it the text and colour.
    void writePlateLine(int tag, const std::string& line, Rgb color);

    std::string name_;
    std::string title_;
    std::string guildName_;
    NameColorKind nameColourState_ = NameColorKind::None; ///< What the name was last drawn in.
    uint16_t horse_ = 0;
    int16_t horseOffset_ = 0;

private:
    void addWeaponEffect();
    void showWeaponEffect();
    void loadSlot(int16_t slot, uint32_t id, uint16_t weaponType);
    /// What stands in for the fashion of that slot.
    void loadPlainLook(int16_t fashionSlot);
    void loadPart(Layer layer, uint32_t file, uint32_t sprite, bool async, bool keep, float level);
    void loadGarment(Layer layer, uint32_t number, bool async, bool keep);
    /// Both genders are in one file. File 0 clears the layer.
    void loadAccessory(Layer layer, uint32_t file, bool async, float level);
    /// The look that is shown for the one that is worn.
    uint32_t loadEquipWithCheck(int16_t slot, uint32_t id, bool keep) const;
    uint32_t genderOffset() const;
    float partLevel(float forOthers) const;
    bool areGarmentsLoaded() const;
    template <typename Visit> void forEachRiderLayer(Visit visit);

    void stepAnimation();
    void showDeath();

    // Each takes on the first order, and says whether the next is due at once.
    bool processOrder();
    bool processStop(const ActPack& order);
    bool processWalk(const ActPack& order);
    bool walkToHalt(const ActPack& order, engine::Point halt);
    bool processBlink(const ActPack& order);
    bool processAttack(const ActPack& order);
    bool finishOrder(int8_t kind, int16_t direction);

    /// The local player and display copies; the others on the map may be shown plainer to save memory.
    bool wearsWholeLook() const { return isLocalPlayer() || display_; }
    bool isSelected() const;
    void removeRing();
    void showPlate();
    void placePlate();
    ParticleManage& particleManager();
    void dropEmptyParticleManager();

    engine::Node* figure_ = nullptr; ///< The body container.
    std::array<engine::Ref<SpriteExt1>, kLayerCount> layers_;
    engine::Ref<SpriteExt1> weaponEffect_;
    std::unique_ptr<ParticleManage> particles_;
    ListenerSlot<ChangeEquipListener> equipListener_;
    EquipArray equip_{};

    std::string serverName_;
    std::string coupleName_;
    uint32_t roleId_ = 0;
    uint32_t coupleId_ = 0;
    bool marriageAuraShown_ = false;
    int vipLevel_ = 0;
    uint8_t nation_ = 0;
    uint8_t gender_ = 0;
    uint8_t profession_ = 1;
    uint8_t sameServer_ = 0;
    uint8_t avatar_ = 0;
    uint16_t weaponType_ = 0;
    uint16_t pvpFlag_ = 0;
    NameColorKind selectState_ = NameColorKind::None; ///< What the ring was last made for.

    int16_t action_ = player_action::kStand;
    float battleTime_ = 0;
    bool teamMate_ = false;
    bool display_ = false;
    std::optional<int> silentAttacks_; ///< Since the last cry; none before the first.
    bool mounted_ = false;
    bool skilling_ = false;
    bool bodyReady_ = false;
    bool lowResEquip_ = false;
    bool lowResHorse_ = false;
};

} // namespace quivane
