#pragma once

// A fighting unit that plays the server's orders with a figure of six actions. It shows a bar while a skill
// winds up and its name while it is selected. One template changes its whole look as its HP falls.

#include "Classes/unit/UnitSprite.h"

namespace quivane {

/// One look of the monster that has several, from "diffdisplay.ini".
struct DiffMonsterDisplay {
    int minHP = 0; ///< In percent.
    int maxHP = 0;
    int index = 0;
    std::string fileID;
    std::string show;
};

class Monster : public UnitSprite {
public:
    enum Action : int16_t { kStand, kWalk, kAttack, kCast, kSkillFire, kDeath };

    /// How readily the cache gives up the figure's textures, unless `setShow` is told otherwise.
    static constexpr float kReleaseLevel = 80;
    static constexpr uint8_t kBossGrade = 3;
    /// The `touchMode` of a guild dungeon's sacrifice, which is not attacked.
    static constexpr uint8_t kSacrificeTouch = 100;

    /// Autoreleased.
    static Monster* initMonster();

    bool init() override;
    void update(float seconds) override;
    void onExit() override { UnitSprite::onExit(); }

    // From the template and the spawn message.

    uint32_t templateId = 0;
    uint16_t kindValue = 0;
    uint16_t flagValue = 0;
    uint16_t scale = 10; ///< In tenths.
    uint8_t grade = 0;
    uint8_t touchMode = 0;
    uint32_t soulId = 0;
    uint8_t soulLimit = 0;
    uint16_t soulIcon = 0;

    void setMonsterName(std::string name) { name_ = std::move(name); }
    const std::string& getMonsterName() const { return name_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getTitle() const { return title_; }

    // Looks.

    /// Loads the figure of `actorId`; `templateId` must be set. The kind of look is the template's, which the
    /// figure does not need, and every load is made at once, whatever `async` says. See
    /// `SpriteExt1::loadAnimation` for the last two.
    virtual void setShow(uint16_t showKind, uint16_t actorId, bool async, bool keep, float level);
    virtual void setAction(int action);
    int getAction() const { return action_; }
    void changeDir(int16_t direction) override;
    void setShowName(bool show) override;
    void setSelectedEffect(bool on) override;
    void doInGameAnimation() override;

    // Orders.

    /// Starts or ends the walk. A direction that is none keeps the present one. A monster walks along its
    /// direction, so the heading in degrees that comes with a move is not used.
    void setMoveData(int direction, bool moving, int angle);
    /// Nothing: the world moves a monster by its move record.
    virtual void move(float) {}
    /// Works off the queue as far as it can now.
    virtual void actProcess();
    /// With more orders waiting than this, the monster jumps to catch up.
    virtual size_t getActListLimit() const;
    /// Ends the first order, `done`, which is of that kind and direction, and goes on with the next.
    void getNewAct(int8_t kind, int16_t direction, const ActPack* done);

    void toWait() override;
    void toAttack() override;
    void toDeath() override;
    void doSkill(const SkillDisplay& display, uint32_t skillId, Unit* target) override;
    void toSkillFire(uint8_t fireMode) override;
    void cancelChannel() override {}
    void cancelSkill() override {}
    void playSoundBySkillDisplay(const SkillDisplay& display);

    // The wind-up bar.

    void initCharging(const SkillDisplay& display);
    void updateCharging();
    void deadCharing();

    // The looks that follow the HP.

    bool isDiffDisplay() const;
    void initDiffDisplay();
    void delDisplay();
    /// Null when there are none.
    const DiffMonsterDisplay* getDisPlay(uint32_t hp, uint32_t maxHp) const;
    void changeShow(const DiffMonsterDisplay* variant);
    void setDiffShow(const std::string& fileId, const std::string& show);
    void checkDiffShow();

protected:
    /// Takes on the first order, and says whether the next is due at once.
    virtual bool processOrder();
    /// Ends the first order; whether the next is due at once.
    bool finishOrder(int8_t kind, int16_t direction);

private:
    // Each takes on the first order of its kind, as `processOrder` does.
    bool processMove(const ActPack& order);
    bool processStop(const ActPack& order);
    bool processTurn(const ActPack& order);
    bool processAttack(const ActPack& order);
    bool processCancel();

    void stepAnimation();
    uint32_t chargePercent() const;
    /// The y of the head at the body's present scale.
    float headY() const;

    std::string name_;
    std::string title_;
    std::vector<DiffMonsterDisplay> variants_;
    const DiffMonsterDisplay* variant_ = nullptr;
    int16_t action_ = kStand;
};

} // namespace quivane
