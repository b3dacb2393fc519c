/*
 * Runs one of the player's own fields: locked with an opening condition, open and empty, or
 * planted. A timer lowers the crop's remaining time every half second and asks the server for the
 * crop's looks once at half growth and once when ripe. `updateCropStatus` takes in new looks and
 * redraws, and `setNewSeed` starts the cycle over. A touch leads to the opening fee, the seed
 * picker, the fee for an early harvest or the harvest, according to the state.
 */
#include "Classes/manor/field/ManorFieldSelf.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/manor/ManorSeed.h"
#include "Classes/manor/ManorSeedSelect.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {
namespace {

constexpr TextId kRipe{TextFile::Manor, 2};
constexpr TextId kTimeTakenOff{TextFile::Manor, 15};

constexpr char kHarvestFile[] = "txtimg/light/output/effect.xml";
constexpr char kPloughFile[] = "uieffect/manor/zhuangyuan.xml";
constexpr float kCountDownStep = 0.5f;
constexpr float kReductionMove = 2.0f;
constexpr uint32_t kReductionColour = 0xff00ff00;
constexpr float kReductionSize = 18;

/// A crop record follows only when the flag is exactly this.
constexpr uint8_t kPlanted = 1;
constexpr uint8_t kHarvestThisField = 1;

} // namespace

OwnFieldRecord OwnFieldRecord::read(NetPackage& package) {
    OwnFieldRecord record;
    record.fieldId = package.popU8();
    // The flag decides what follows it: a seed record for 1, a string for anything else. Reading
    // the wrong one would put all later reads from the package out of step.
    if (package.popU8() == kPlanted)
        record.seed = ManorSeed::read(package);
    else
        record.openCondition = package.popString();
    return record;
}

ManorFieldSelf* ManorFieldSelf::create() {
    return engine::create<ManorFieldSelf>();
}

ManorFieldSelf::~ManorFieldSelf() = default;

void ManorFieldSelf::setSeed(ManorSeed* seed) {
    seed_ = seed;
}

// Also 0 without a seed, so a result of 0 means ripe only where a crop is known to be there.
float ManorFieldSelf::remaining() const {
    return seed_ ? seed_->getLeavGrownTime() : 0;
}

void ManorFieldSelf::initDate(ui::UESurfaceNode* surface, const OwnFieldRecord& record) {
    setFieldId(record.fieldId);
    hasCrop_ = record.seed != nullptr;
    if (hasCrop_) {
        // A planted field is open, so a condition left from before is dropped.
        openCondition_.clear();
        setSeed(record.seed);
        startCountDown();
        // Marks the stages that the crop had passed before it was loaded, so the timer does not
        // ask about them.
        checkSeedState();
    } else {
        openCondition_ = record.openCondition;
    }
    ManorField::initDate(surface);
}

void ManorFieldSelf::initDate(ui::UESurfaceNode* surface, NetPackage& package) {
    const OwnFieldRecord record = OwnFieldRecord::read(package);
    if (!package.truncated())
        initDate(surface, record);
}

// The timer is set once and then kept: a later planting finds it running, and `updateCountDown`
// returns at once while there is no crop.
void ManorFieldSelf::startCountDown() {
    if (countingDown_)
        return;
    countingDown_ = true;
    schedule(&ManorFieldSelf::updateCountDown, kCountDownStep);
}

// Only sets the flags and never clears them. A ripe crop sets both, since its half growth lies
// behind it as well.
void ManorFieldSelf::checkSeedState() {
    if (!seed_)
        return;
    if (seed_->isWholeGrown()) {
        halfGrownReported_ = true;
        matureReported_ = true;
    } else if (seed_->isHalfGrown()) {
        halfGrownReported_ = true;
    }
}

void ManorFieldSelf::updateFieldShow() {
    ManorField::updateFieldShow();
    const LayoutView components = view();
    // A locked field shows its lock and condition and nothing of a crop. Fields 1 to 7 have the
    // condition written into a label, while 8 to 10 just show their picture.
    if (!isOpened()) {
        showFieldLock();
        if (conditionIsText() && components.has(conditionName())) {
            components.show(conditionName());
            components.setText(conditionName(), openCondition_);
        } else if (conditionIsPicture() && components.has(conditionName())) {
            components.show(conditionName());
        }
        return;
    }
    hideFieldLock();
    if (!hasCrop_ || !seed_)
        return;
    // The picture id, not the seed's anime id, picks the sprite and animation here.
    showCropAnime(seed_->getPictureId());
    showSeedCountDownInSelfManor();
    showHarvestIndicator();
    showSeedNameLabelInSelfManor();
}

void ManorFieldSelf::showSeedCountDownInSelfManor() {
    const LayoutView components = view();
    if (!hasCrop_ || !components.has(timeLabel()))
        return;
    components.show(timeLabel());
    const float left = remaining();
    // Comparing a float with exactly 0 works because the countdown and the reductions stop at 0
    // instead of passing it.
    components.setText(timeLabel(), left != 0 ? ManorUI::formatTimeWithSeccons(left) : text(kRipe));
}

// Reached through a redraw and not through the countdown, so the light appears when the field is
// next drawn after ripening.
void ManorFieldSelf::showHarvestIndicator() {
    if (!hasCrop_ || remaining() != 0)
        return;
    const engine::Size size = getContentSize();
    // The middle of the field's upper edge, as y grows downwards.
    const engine::Point top{size.width / 2, 0};
    if (auto* light = addCanvasAnimation(kHarvestFile, "light", 0, kHarvestIndicatorTag, &top)) {
        light->setEnableCyc(true);
        light->play(true);
    }
}

void ManorFieldSelf::showSeedNameLabelInSelfManor() {
    const LayoutView components = view();
    if (!seed_ || !components.has(seedNameLabel()))
        return;
    components.show(seedNameLabel());
    components.setText(seedNameLabel(), seed_->getSeedName(), seedQualityColour(seed_->getQuality()));
}

void ManorFieldSelf::updateCountDown(float seconds) {
    if (!hasCrop_ || !seed_)
        return;
    if (view().has(timeLabel()))
        view().hide(timeLabel());
    if (seed_->getLeavGrownTime() > 0) {
        // With 0.3 seconds left, a step of 0.5 gives 0 and not -0.2, so the label turns to the
        // ripe text on this very step.
        seed_->setLeavGrownTime(std::max(0.0f, seed_->getLeavGrownTime() - seconds));
    } else if (!matureReported_) {
        // The ripe crop's looks come with the answer, on the step after the time ran out.
        SendHandler::cropInfoRq(getFieldId());
        matureReported_ = true;
    }
    // The flag is set with the request, so later steps do not send it again while the answer is on
    // its way.
    if (!halfGrownReported_ && seed_->isHalfGrown()) {
        SendHandler::cropInfoRq(getFieldId());
        halfGrownReported_ = true;
    }
    showSeedCountDownInSelfManor();
}

// The ids are stored whatever the type. Type 1 redraws, type 2 also makes the crop ripe at once,
// and other types leave the screen as it is.
void ManorFieldSelf::updateCropStatus(int type, uint32_t pictureId, uint32_t animeId) {
    if (seed_) {
        seed_->setPictureId(pictureId);
        seed_->setAnimeId(animeId);
    }
    if (type == 1)
        return updateFieldShow();
    if (type == 2 && hasCrop_ && seed_) {
        seed_->setLeavGrownTime(0);
        // Comes after the time is set to 0, so the stages now passed are marked and the timer need
        // not ask for them.
        checkSeedState();
        updateFieldShow();
    }
}

void ManorFieldSelf::setNewSeed(ManorSeed* seed) {
    if (!seed)
        return;
    startCountDown();
    setSeed(seed);
    hasCrop_ = true;
    openCondition_.clear();
    // A new crop asks for its states again, even on a field that has been harvested before.
    halfGrownReported_ = false;
    matureReported_ = false;
    // Has to follow the clearing of both flags, as it can only set them: a seed that arrives half
    // grown gets its first flag back here.
    checkSeedState();
    updateFieldShow();
}

void ManorFieldSelf::openFieldFinished() {
    openCondition_.clear();
    updateFieldShow();
    // Added after the redraw, under a tag that redraws do not clear, so planting at once does not
    // cut it short. It ends its own life when the play is over.
    if (auto* plough = addCanvasAnimation(kPloughFile, "gengtian", 0, kPloughTag)) {
        plough->setLifeEndWithPlayEnd(true);
        plough->play(true);
    }
}

// The time is not taken off here but when the text has finished rising, two seconds later; until
// then the countdown runs on as before.
void ManorFieldSelf::showReduceTime(int32_t seconds) {
    reduceSeconds_ = uint32_t(seconds);
    const std::string words = text(kTimeTakenOff) + ManorUI::formatTimeWithSecconsInChinese(float(seconds));
    // Each text takes off the time it told of: a second reduction may start while the first still rises.
    showLabelDynamic(0, kReductionMove, words, kReductionColour, kReductionSize,
                     [this, seconds](engine::Node* label) { showLabelDynamicFinishCB(label, seconds); });
}

void ManorFieldSelf::showLabelDynamicFinishCB(engine::Node* label, int32_t seconds) {
    // This takes the place of the default end, so the label must be removed here.
    label->removeFromParent();
    if (seed_) {
        // Subtracts from the time left now, not from that at the reply: 100 seconds with a
        // reduction of 30 have run down to about 98 when the text ends, which leaves 68. A larger
        // reduction stops at 0, and the next countdown step then asks for the ripe looks if they
        // are still due.
        const float left = seed_->getLeavGrownTime() - float(seconds);
        seed_->setLeavGrownTime(left > 0 ? left : 0);
    }
    showSeedCountDownInSelfManor();
}

void ManorFieldSelf::touchEvent() {
    if (!isOpened()) {
        SendHandler::openLandFeeInManorRq(getFieldId());
        return showNetWait();
    }
    if (!hasCrop_)
        return openSeedPicker();
    // A growing crop asks for the price of harvesting it early; a ripe one is harvested directly.
    if (remaining() > 0)
        SendHandler::immediateHarvestFeeRq(getFieldId());
    else
        SendHandler::harvestCropRq(kHarvestThisField, getFieldId());
    showNetWait();
}

void ManorFieldSelf::openSeedPicker() {
    // One picker at a time: while one exists, another touch changes neither it nor its field.
    if (ManorSeedSelect::getInstance())
        return;
    auto* picker = ManorSeedSelect::node();
    if (!picker)
        return;
    // The picker has to know its field before it opens, as the seed chosen there is meant for this
    // one.
    picker->setFieldId(getFieldId());
    openScreen(picker);
}

} // namespace quivane
