/*
 * Shows a friend's field from its record and sends the request to water it. `initDate` stores the
 * record without drawing, and `updateFieldShow` draws what is stored. A watering's result enters
 * through `setWateringAnimeData`, which plays the water, and at its end floating texts tell the
 * time taken off and the experience. The start of such a text redraws the field, which is when the
 * new crop picture appears.
 */
#include "Classes/manor/field/ManorFieldFriend.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

constexpr TextId kExpGained{TextFile::Manor, 14};
constexpr TextId kTimeTakenOff{TextFile::Manor, 15};

constexpr char kHelpFile[] = "uieffect/manor/yan.xml";
constexpr char kWaterFile[] = "uieffect/manor/zhuangyuan.xml";
constexpr float kAnimationScale = 0.7f;
// Both texts take the same path, so the experience starts 0.4 seconds after the time and follows
// below it.
constexpr float kExpDelay = 0.4f;

} // namespace

// The pops follow the order in the package: number, state, a 32-bit animation id, help flag. All
// four are read whatever the state is, so a locked field's record is as long as a planted one's. A
// help flag other than 1 counts as no help.
FriendFieldRecord FriendFieldRecord::read(NetPackage& package) {
    FriendFieldRecord record;
    record.fieldId = package.popU8();
    record.state = package.popU8();
    record.cropAnimeId = package.popU32();
    record.needHelp = package.popU8() == 1;
    return record;
}

ManorFieldFriend* ManorFieldFriend::create(uint32_t friendId) {
    return engine::create<ManorFieldFriend>(friendId);
}

void ManorFieldFriend::initDate(ui::UESurfaceNode* surface, const FriendFieldRecord& record) {
    // Must come before the base `initDate`, which finds the canvas by this number.
    setFieldId(record.fieldId);
    fieldState_ = record.state;
    cropAnimeId_ = record.cropAnimeId;
    needHelp_ = record.needHelp;
    ManorField::initDate(surface);
}

void ManorFieldFriend::initDate(ui::UESurfaceNode* surface, NetPackage& package) {
    const FriendFieldRecord record = FriendFieldRecord::read(package);
    // The check comes after the last pop, so it covers the whole record before any member of the
    // field is changed.
    if (!package.truncated())
        initDate(surface, record);
}

void ManorFieldFriend::updateFieldShow() {
    ManorField::updateFieldShow();
    switch (fieldState_) {
    case FriendFieldRecord::kLocked:
        return showFieldLock();
    case FriendFieldRecord::kOpen:
        return hideFieldLock();
    case FriendFieldRecord::kPlanted:
        hideFieldLock();
        showCropAnime(cropAnimeId_);
        // Smoke marks a planted crop that needs help and loops until a redraw or a watering
        // removes it.
        if (needHelp_) {
            if (auto* smoke = addCanvasAnimation(kHelpFile, "yan", 1, kHelpIndicatorTag)) {
                smoke->setEnableCyc(true);
                smoke->play(true);
            }
        }
        return;
    // An unknown state leaves the field cleared and its lock as it was.
    default:
        return;
    }
}

void ManorFieldFriend::touchEvent() {
    // The friend's id goes along because field numbers repeat from manor to manor.
    SendHandler::helpFriendWateringRq(friendId_, getFieldId());
    showNetWait();
}

// The new state is stored at once, but only the smoke goes immediately; the crop picture waits for
// the redraw that the first text brings.
void ManorFieldFriend::setWateringAnimeData(uint32_t reducedSeconds, uint32_t animeId, uint32_t experience) {
    reducedSeconds_ = reducedSeconds;
    cropAnimeId_ = animeId;
    gainedExp_ = experience;
    needHelp_ = false;
    removeCanvasChild(kHelpIndicatorTag);
    auto* water = ui::SimpleAnimat::createFromPathAndSrcId(MyResourceManager::getInstance(true), kWaterFile,
                                                           "jiaoshui");
    if (!water) {
        // Without the animation the field still tells what the watering did.
        return wateringAnimeFinishCB(nullptr, reducedSeconds, experience);
    }
    water->setAnimateWithIndex(0);
    water->setScale(kAnimationScale);
    water->setPosition(getContentSize().width, 0);
    // The values are captured by copy, so a second watering that overwrites the members does not
    // change what this one tells.
    water->setEndFrameCallback([this, reducedSeconds, experience](ui::SimpleAnimat* animation) {
        wateringAnimeFinishCB(animation, reducedSeconds, experience);
    });
    // Added to the field and not to its canvas, so `updateFieldShow` does not remove it while it
    // plays.
    addChild(water);
    water->play(true);
}

void ManorFieldFriend::wateringAnimeFinishCB(ui::SimpleAnimat* animation, uint32_t reducedSeconds,
                                             uint32_t experience) {
    // Null when the animation could not be made. Otherwise an action takes it away, since this
    // call comes from the animation's own callback.
    if (animation)
        animation->runAction(engine::act::removeSelf());
    showLabelDynamic(0, text(kTimeTakenOff) + ManorUI::formatTimeWithSecconsInChinese(float(reducedSeconds)));
    // A watering that gained no experience shows the time alone.
    if (experience != 0)
        showLabelDynamic(kExpDelay, qv::stringFormat("{0%s}{1%d}", text(kExpGained), int(experience)));
}

} // namespace quivane
