/*
 * Writes a manor's figures into the named components of a layout and runs its countdowns on one
 * clock. The base initUiShow keeps the data and the surface, then writes the figures; the
 * subclasses call it first, then choose which components show and start the clock. Labels are
 * looked up by name and passed over when the layout lacks them. The bottle countdown lives in the
 * ManorBaseData, the add-friend one in the view itself.
 */
#include "Classes/manor/view/Manor.h"

#include "Classes/app/Text.h"
#include "Classes/manor/ManorBaseData.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/manor/field/ManorField.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr TextId kYieldBonus{TextFile::Manor, 1};
// The trailing space belongs to the name that is looked up.
constexpr char kFieldsArea[] = "zhuangyuan ";
constexpr char kExpBar[] = "tutiao";
// In seconds; a countdown's end is noticed at the first tick after it, so up to about half a
// second late.
constexpr float kClockStep = 0.5f;

} // namespace

Manor::~Manor() = default;

LayoutView Manor::view() const {
    return LayoutView(surface_.get());
}

void Manor::addField(ManorField* field) {
    if (field)
        fields_.emplace_back(field);
}

void Manor::setShown(std::string_view name, bool shown) const {
    if (view().has(name))
        view().setVisible(name, shown);
}

void Manor::initUiShow(ManorBaseData* baseData, ui::UESurfaceNode* surface) {
    baseData_ = baseData;
    surface_ = surface;
    // Without this area the view keeps the position and size it had, but the figures are still
    // written.
    if (auto* area = view().find(kFieldsArea)) {
        setPosition(area->getPosition());
        setContentSize(area->getContentSize());
    }
    updateUiBaseData();
}

void Manor::startClock() {
    schedule(&Manor::updateTime, kClockStep);
}

void Manor::updateUiBaseData() {
    if (!baseData_)
        return;
    updateManorName(baseData_->getName());
    updateLevel(baseData_->getLevel());
    updateExp(baseData_->getExp(), baseData_->getExpForUpgrade());
    updateExtraYieldRate(baseData_->getExtraYieldRate());
    updateBottle(baseData_->getBottleMax(), baseData_->getBottleCur());
    updateRecoverTime(uint32_t(baseData_->getRecoverTime()));
}

void Manor::updateManorName(const std::string& name) {
    if (view().has("name"))
        view().setText("name", name);
}

void Manor::updateLevel(uint16_t level) {
    if (view().has("level"))
        view().setText("level", qv::stringFormat("Lv.{0%d}", int(level)));
}

// A bar 300 wide with 50 of 200 exp gives 300 * 50 / 200 = 75. The fraction is cut off, not
// rounded.
uint16_t Manor::expBarWidth(float fullWidth, uint32_t exp, uint32_t expForUpgrade) {
    // No level to reach shows an empty bar.
    if (expForUpgrade == 0)
        return 0;
    // The whole width, kept to 16 bits.
    const float width = fullWidth * float(exp) / float(expForUpgrade);
    return uint16_t(uint32_t(std::clamp(width, 0.0f, float(UINT32_MAX))));
}

void Manor::updateExp(uint32_t exp, uint32_t expForUpgrade) {
    // Widened to 64 bits because a uint32_t above 2147483647 would turn negative in a 32-bit int.
    if (view().has("expshow"))
        view().setText("expshow", qv::stringFormat("{0%d}/{1%d}", int64_t(exp), int64_t(expForUpgrade)));
    auto* bar = view().find(kExpBar);
    if (!bar)
        return;
    // The user data holds the full width as an integer, not a pointer. The bar's own content size
    // cannot serve as the full width, since the next line overwrites it on each update.
    const auto fullWidth = float(reinterpret_cast<intptr_t>(bar->getUserData()));
    bar->setContentSize({float(expBarWidth(fullWidth, exp, expForUpgrade)), bar->getContentSize().height});
}

void Manor::updateExtraYieldRate(uint16_t percent) {
    if (view().has("shouyi"))
        view().setText("shouyi", qv::stringFormat("{0%s}+{1%d}%", text(kYieldBonus), int(percent)));
}

void Manor::updateBottle(uint8_t, uint8_t now) {
    if (view().has("csxs1"))
        view().setText("csxs1", qv::stringFormat("x{0%d}", int(now)));
}

void Manor::updateRecoverTime(uint32_t seconds) {
    if (view().has("jtsj"))
        view().setText("jtsj", ManorUI::formatTimeWithSeccons(float(seconds)));
}

void Manor::updateTime(float seconds) {
    if (baseData_) {
        float left = baseData_->getRecoverTime();
        // With 0.4 left and a step of 0.5 the rest falls below zero: the server is asked once and
        // 0 is stored, so later ticks skip this block until a new time is set.
        if (left > 0) {
            left -= seconds;
            if (left <= 0) {
                SendHandler::manorBottleUpdate();
                left = 0;
            }
            baseData_->setRecoverTime(left);
            updateRecoverTime(uint32_t(left));
        }
    }
    // Stops at exactly 0, so the getter does not report a negative wait from here.
    if (addFriendInterval_ > 0)
        addFriendInterval_ = std::max(0.0f, addFriendInterval_ - seconds);
}

ManorSelf* ManorSelf::create() {
    return engine::create<ManorSelf>();
}

ManorSelf::~ManorSelf() {
    unschedule(&Manor::updateTime);
}

void ManorSelf::initUiShow(ManorBaseData* baseData, ui::UESurfaceNode* surface) {
    Manor::initUiShow(baseData, surface);
    // Comes after the base call because it reads the bottle counts through baseData().
    resetUiElement();
    startClock();
}

// Hides the friend's components as well as showing the own ones, so the result does not depend on
// what the surface showed before.
void ManorSelf::resetUiElement() {
    for (const char* name : {"button1", "button2", "zcz", "yj1", "csxs1", "hykb"})
        setShown(name, true);
    for (const char* name : {"button3", "back", "hyname", "hylevel", "dh11", "xxxs", "xxxsts", "zckb"})
        setShown(name, false);
    if (auto* panel = view().find<qv::UICompoment>("zck")) {
        panel->setVisible(true);
        panel->setEnable(false);
        panel->setEnableChildren(true);
    }
    // The countdown shows while bottles are missing, as with 3 of 5. With a full stock, or without
    // data, both components are hidden.
    const bool recovering = baseData() && baseData()->getBottleCur() != baseData()->getBottleMax();
    setShown("jtsj", recovering);
    setShown("hfsj1", recovering);
}

ManorFriend* ManorFriend::create() {
    return engine::create<ManorFriend>();
}

void ManorFriend::initUiShow(ManorBaseData* baseData, ui::UESurfaceNode* surface) {
    Manor::initUiShow(baseData, surface);
    // The name and level must be set before this call: their setters store the value and do not
    // touch the labels.
    updateManorName(name_);
    updateLevel(level_);
    resetUiElement();
    startClock();
}

void ManorFriend::updateManorName(const std::string& name) {
    if (view().has("hyname"))
        view().setText("hyname", name);
}

void ManorFriend::updateLevel(uint16_t level) {
    if (view().has("hylevel"))
        view().setText("hylevel", qv::stringFormat("Lv.{0%d}", int(level)));
}

// Components in neither list, such as "jtsj" and "csxs1", keep the state they had.
void ManorFriend::resetUiElement() {
    for (const char* name : {"button3", "back", "hyname", "hylevel", "hykb"})
        setShown(name, true);
    for (const char* name : {"button1", "button2", "zck", "dh11", "zckb"})
        setShown(name, false);
}

} // namespace quivane
