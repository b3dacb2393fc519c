#pragma once

// What the local player's 24 shortcut slots hold: a skill, an item or the empty shortcut. The server may
// replace a slot at any time, so whoever keeps a shortcut holds it by `engine::Ref`. Cooldowns are in
// seconds.

#include "Classes/battle/ShortcutRecords.h"
#include "Classes/unit/CombatRecords.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace quivane {

class Fast : public engine::Object {
public:
    /// Reads the record that follows a kind on the wire, and the count that follows an item's. A kind without
    /// a record gives the empty shortcut. The caller checks `package.truncated()`.
    static engine::Ref<Fast> read(FastKind kind, NetPackage& package);

    /// Reads the record of this class.
    virtual void readFast(NetPackage& package) = 0;

    /// Of the skill, or of the item's template.
    uint32_t getId() const { return id_; }
    void setId(uint32_t id) { id_ = id; }

    FastKind getType() const { return kind_; }
    /// To another kind of the same class.
    void setType(FastKind kind) { kind_ = kind; }
    bool isNull() const { return kind_ == FastKind::Empty; }
    bool isSkillFast() const { return kind_ == FastKind::Skill; }
    bool isItemFast() const { return kind_ == FastKind::Item || kind_ == FastKind::SecondItem; }
    bool isSoulFast() const { return kind_ == FastKind::Soul; }
    bool isSkillAndSoulFast() const { return isSkillFast() || isSoulFast(); }

    float getCdNow() const { return cdNow_; }
    virtual void setCdNow(float seconds) { cdNow_ = seconds; }
    float getTotalCD() const { return totalCd_; }
    void setTotalCD(float seconds) { totalCd_ = seconds; }
    /// Starts a cooldown of that length.
    void resetCd(float seconds) { cdNow_ = totalCd_ = seconds; }
    /// The server has reported what is left of the cooldown.
    virtual void upDateCd(float seconds) = 0;

    /// The server's word that it may be used now.
    virtual bool isAvailable() const { return available_; }
    void setAvailable(bool available) { available_ = available; }
    /// Whether the player could pay its cost at the last update.
    bool isAffordable() const { return affordable_; }
    void setAffordable(bool affordable) { affordable_ = affordable; }

    /// A skill's uses left, or how many of the item the player carries.
    virtual int getNum() const { return 0; }
    virtual void setNum(int) {}

    /// Autoreleased, and not flipped; null when there is no picture.
    virtual engine::Sprite* getIcon() const = 0;

protected:
    explicit Fast(FastKind kind) : kind_(kind) {}

private:
    uint32_t id_ = 0;
    float cdNow_ = 0;
    float totalCd_ = 0;
    FastKind kind_;
    bool available_ = false;
    bool affordable_ = false;
};

class NULLFast : public Fast {
public:
    NULLFast() : Fast(FastKind::Empty) {}

    void readFast(NetPackage&) override {}
    void upDateCd(float) override {}
    engine::Sprite* getIcon() const override { return nullptr; }
};

/// How a skill is listed.
struct SkillShow {
    uint8_t level = 0;
    std::string name;
    uint16_t iconId = 0;

    void readSkillShow(NetPackage& package);
};

class SkillFast : public Fast {
public:
    enum TargetType : uint8_t {
        kHostileTarget = 0,
        kUnitTarget = 1, ///< The aim when that is a player or a monster, else the player.
        kSelfTarget = 2,
        kAreaTarget = 4,
    };

    static constexpr uint16_t kUnlimitedUses = 0xFFFF;

    SkillFast() : Fast(FastKind::Skill) {}
    explicit SkillFast(const SkillShortcutRecord& record, FastKind kind = FastKind::Skill);

    /// Also makes it a plain skill.
    void readFast(NetPackage& package) override;
    void upDateCd(float seconds) override;
    int getNum() const override { return usesLeft_; }
    void setNum(int uses) override { usesLeft_ = uint16_t(uses); }
    engine::Sprite* getIcon() const override;
    /// The grey one.
    virtual engine::Sprite* getUnuseIcon() const;

    SkillShow show;
    SkillDisplay display;
    bool active = false; ///< It can be fired from a button.
    uint8_t targetType = kHostileTarget;
    uint8_t targetRange = 0; ///< In tiles.
    uint8_t effectType = 0;
    engine::Size size; ///< Of its area, in tiles.
    uint32_t mpCost = 0;
    uint32_t hpCost = 0;

private:
    void apply(const SkillShortcutRecord& record);

    uint16_t usesLeft_ = 0;
};

class ItemFast : public Fast {
public:
    ItemFast() : Fast(FastKind::Item) {}
    explicit ItemFast(const ItemShortcutRecord& record, FastKind kind = FastKind::Item);

    /// The record alone: the count that follows it in a list is the list's, given to `setNum`.
    void readFast(NetPackage& package) override;
    void upDateCd(float seconds) override;
    int getNum() const override { return count_; }
    void setNum(int count) override { count_ = count; }
    engine::Sprite* getIcon() const override;

    /// Null until one is given.
    virtual UnitId* getUnitId() const { return unitId_.get(); }
    /// Takes `id`, which may be null, and deletes the one held so far.
    virtual void setUId(UnitId* id) { unitId_.reset(id); }
    uint16_t getPic_id() const { return pictureId_; }
    void setPic_id(uint16_t id) { pictureId_ = id; }
    /// In tenths of a second.
    float getChannelTime() const { return channelTime_; }
    void setChannelTime(float tenths) { channelTime_ = tenths; }

private:
    void apply(const ItemShortcutRecord& record);

    std::unique_ptr<UnitId> unitId_;
    float channelTime_ = 0;
    int32_t count_ = 0;
    uint16_t pictureId_ = 0;
};

} // namespace quivane
