/*
 * Turns shortcut records from the network into skill, item or empty shortcuts and keeps their
 * cooldowns current. `Fast::read` picks the class by kind; after that the constructors and
 * `readFast` share one `apply`, so a reread slot takes its values the same way as a new one.
 */
#include "Classes/battle/Fast.h"

#include "Classes/net/NetPackage.h"
#include "quivanelab/ui/UIResourcesManage.h"

#include <algorithm>

namespace quivane {
namespace {

/// The records' cooldowns lose their fraction.
float wholeSeconds(uint32_t tenths) {
    // The division is done on integers: 25 gives 2 seconds, and 9 gives 0, which is no cooldown.
    return float(tenths / 10);
}

engine::Sprite* loadIcon(const std::string& folder, uint16_t id) {
    return ui::UIResourcesManage::create(folder + std::to_string(id) + ".png", false);
}

} // namespace

engine::Ref<Fast> Fast::read(FastKind kind, NetPackage& package) {
    switch (kind) {
    case FastKind::Skill:
    case FastKind::Soul:
        return engine::makeRef<SkillFast>(SkillShortcutRecord::read(package), kind);
    case FastKind::Item:
    case FastKind::SecondItem: {
        auto item = engine::makeRef<ItemFast>(ItemShortcutRecord::read(package), kind);
        // The count has to be popped straight after the record, or the next read from the package
        // would start on it.
        item->setNum(package.popI32());
        return item;
    }
    default:
        return engine::makeRef<NULLFast>();
    }
}

void SkillShow::readSkillShow(NetPackage& package) {
    level = package.popU8();
    name = package.popString();
    iconId = package.popU16();
}

// Skills

SkillFast::SkillFast(const SkillShortcutRecord& record, FastKind kind) : Fast(kind) {
    // While the constructor runs, the virtual setters that `apply` calls do not reach overrides in
    // a derived class.
    apply(record);
}

void SkillFast::readFast(NetPackage& package) {
    setType(FastKind::Skill);
    apply(SkillShortcutRecord::read(package));
}

void SkillFast::apply(const SkillShortcutRecord& record) {
    setAvailable(record.available);
    setId(record.id);
    show = {record.level, record.name, record.iconId};
    active = record.active != 0;
    targetType = record.targetType;
    targetRange = record.targetRange;
    effectType = record.effectType;
    size = {record.width, record.height};
    usesLeft_ = record.usesLeft;
    mpCost = record.mpCost;
    hpCost = record.hpCost;
    // Only the two cooldowns are converted to seconds; charge and channel times keep the record's
    // unit.
    display = {.chargeTime = record.castTime,
               .castSound = record.castEffect.soundId,
               .castEffect = record.castEffect.effectId,
               .channelTime = float(record.channelTime),
               .castSoundAlt = record.channelEffect.soundId,
               .castEffectAlt = record.channelEffect.effectId,
               .cooldownTotal = wholeSeconds(record.cooldown),
               .cooldownLeft = wholeSeconds(record.cooldownLeft),
               .fireSound = record.fireEffect.soundId,
               .fireEffect = record.fireEffect.effectId,
               .flySound = record.flightEffect.soundId,
               .flyEffect = record.flightEffect.effectId,
               .fireMode = record.displayType};
    setCdNow(display.cooldownLeft);
    setTotalCD(display.cooldownTotal);
}

void SkillFast::upDateCd(float seconds) {
    setCdNow(seconds);
    // Measured against the record's total, so a longer cooldown stretches it only until the next
    // report: with 10 on record, 15 left gives a total of 15, and 8 left then gives 10 again.
    setTotalCD(std::max(seconds, display.cooldownTotal));
}

engine::Sprite* SkillFast::getIcon() const {
    return loadIcon("skillicon/", show.iconId);
}

engine::Sprite* SkillFast::getUnuseIcon() const {
    return loadIcon("skillicongray/", show.iconId);
}

// Items

ItemFast::ItemFast(const ItemShortcutRecord& record, FastKind kind) : Fast(kind) {
    apply(record);
}

void ItemFast::readFast(NetPackage& package) {
    apply(ItemShortcutRecord::read(package));
}

void ItemFast::apply(const ItemShortcutRecord& record) {
    setAvailable(record.available);
    setId(record.templateId);
    setTotalCD(wholeSeconds(record.cooldown));
    setCdNow(wholeSeconds(record.cooldownLeft));
    // The id held before is deleted here, so a pointer taken from `getUnitId` must not be kept
    // across a reread.
    setUId(new UnitId(record.unitId));
    pictureId_ = record.pictureId;
    channelTime_ = float(record.channelTime);
}

void ItemFast::upDateCd(float seconds) {
    setCdNow(seconds);
    // Measured against the current total, which reports can therefore only raise: from 10, 15 left
    // gives 15, and 8 left keeps 15.
    setTotalCD(std::max(seconds, getTotalCD()));
}

engine::Sprite* ItemFast::getIcon() const {
    return loadIcon("item/", pictureId_);
}

} // namespace quivane
