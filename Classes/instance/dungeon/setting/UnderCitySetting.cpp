/*
 * Runs the box in which a dungeon's pattern is picked and its targets are looked at. init() wires
 * the buttons and asks the server; onSetting() stores both target lists and draws the pattern
 * remembered in ucSelcted. From then on a change of pattern goes through updatePatternButton(),
 * which sets pattern_ and redraws the rest from it. The start buttons turn pattern_ into the
 * number that the dungeon screen gets.
 */
#include "Classes/instance/dungeon/setting/UnderCitySetting.h"

#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/dungeon/gift/UCRewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/dungeon.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {

namespace {

constexpr TextId kNoChallenge{TextFile::Warning, 347};

constexpr const char* kNormalButton = "button2";
constexpr const char* kChallengeButton = "button3";
constexpr const char* kDescription = "mubiaomiaoshu";
constexpr const char* kAchieved = "tzcg1";
constexpr const char* kFriendName = "haoyoumingzi";
constexpr const char* kFriendColor = "FECCCCCC";
const std::vector<std::string> kTargetButtons = {"mb1", "mb2", "mb3"};
// The one target button that the normal pattern uses.
constexpr const char* kNormalTarget = "mb2";
/// Where a challenge target's first three rewards go.
const std::vector<std::string> kChallengeRewards = {"itemshow1", "itemshow2", "itemshow11"};
/// The normal target's reward at position i (from 1) goes to this followed by i.
constexpr const char* kNormalRewards = "itemshow2";

// Shown in one pattern each.
constexpr const char* kChallengeParts[] = {"unname5", "unname6", "scjlwp", "tgjlwp"};
constexpr const char* kNormalParts[] = {"unname7", "ewjlwp"};

} // namespace

// Shared by all instances, so a box opened later for the same dungeon starts from the pattern that
// an earlier one left.
std::map<uint32_t, _kPattern> UnderCitySetting::ucSelcted;

// Pops the fields in wire order, and just the value 1 counts as achieved. It does not test for a
// short body: onSetting() does that once both lists are through.
_milesSone _milesSone::read(NetPackage& package) {
    _milesSone target;
    target.id = package.popU32();
    target.description = package.popString();
    target.achieved = package.popU8() == 1;
    target.rewards = readList<uint8_t>(package, _UCRewardItem::read);
    return target;
}

UnderCitySetting* UnderCitySetting::create(uint32_t cityId, uint8_t fatherType) {
    return engine::create<UnderCitySetting>(cityId, fatherType);
}

void UnderCitySetting::setUndercityUI(UndercityUI* undercityUI) {
    undercityUI_ = undercityUI;
}

bool UnderCitySetting::init() {
    setVisible(false);
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // The toggles are looked up once and kept. A lookup may give null, so each later use tests its
    // pointer.
    normalButton = layout_.get<ui::UEPToggleButton>(kNormalButton);
    challengeButton = layout_.get<ui::UEPToggleButton>(kChallengeButton);
    for (size_t i = 0; i < targetButtons.size(); ++i)
        targetButtons[i] = layout_.get<ui::UEPToggleButton>(kTargetButtons[i]);
    for (ui::UEPToggleButton* toggle :
         {normalButton, challengeButton, targetButtons[0], targetButtons[1], targetButtons[2]}) {
        if (toggle)
            toggle->setSelectedTouchInvalid(true);
    }
    // The two conditions are opposites, so one start button shows: b2 when the setting was opened
    // for a team wait, b1 for any other type.
    layout_.setVisible("b1", fatherType_ != kFromTeamWait);
    layout_.setVisible("b2", fatherType_ == kFromTeamWait);
    layout_.onTap(kNormalButton, [this] { updatePatternButton(kNormalPattern); });
    layout_.onTap(kChallengeButton, {this, &UnderCitySetting::askForChallenge});
    layout_.onTap("b1", {this, &UnderCitySetting::quickStart});
    layout_.onTap("b2", {this, &UnderCitySetting::teamWait});
    // The index is used as a position in challengeTargets, so kTargetButtons must keep the order
    // in which showInfo() draws the targets. In the normal pattern these taps do nothing.
    layout_.onTapOneOf(kTargetButtons, [this](int index) {
        if (pattern_ == kChallengePattern)
            showAimInfo(size_t(index));
    });
    // A setting hidden by a team wait stays open: the reply to a later setting's request is that one's.
    replies_.once(msg::ReqYJFBSettingReply, {this, &UnderCitySetting::onSetting});
    // The request goes out last, when the reply's handler is already registered.
    showNetWait();
    SendHandler::reqYJFBSetting(cityId_);
    return true;
}

void UnderCitySetting::onSetting(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return setClosedEvent();
    // Everything is popped into locals first, so the members change together and not at all on a
    // short body.
    const uint32_t challengeId = package.popU32();
    auto normal = readList<uint8_t>(package, _milesSone::read);
    auto challenge = readList<uint8_t>(package, _milesSone::read);
    const std::string friendName = package.popString();
    if (package.truncated())
        return;
    challengeId_ = challengeId;
    normalTargets = std::move(normal);
    challengeTargets = std::move(challenge);
    if (engine::Node* label = layout_.get(kFriendName)) {
        // Anchored at its middle and placed at half the label's size, the text is centred: in a
        // label of 120 by 30 it sits at (60, 15).
        const engine::Size size = label->getContentSize();
        TextShow* view = TextShow::node(int(size.width), 0, qv::COLOR_BLACK);
        view->setAnchorPoint({0.5f, 0.5f});
        view->setPosition(size.width / 2, size.height / 2);
        // The name is a player's: escaped, it shows as it stands whatever it holds.
        view->addText(qv::stringFormat("<a color=\"{0%s}\" size=\"18\"> {1%s}</a> ", kFriendColor,
                                       escapeMarkup(friendName)),
                      qv::TextAnchor::Left);
        label->addChild(view);
    }
    // A dungeon seen for the first time reads as the normal pattern.
    updatePatternButton(ucSelcted[cityId_]);
    // An id of 0 stands for a dungeon without a challenge. One caption takes the other's place
    // here, and askForChallenge() turns the tap down.
    if (challengeId_ == 0) {
        layout_.hide("tzms");
        layout_.show("tzmshs");
    }
    setVisible(true);
}

void UnderCitySetting::askForChallenge() {
    if (challengeId_ == 0) {
        // Taken back so that the refused choice does not show as selected; pattern_ has not
        // changed.
        if (challengeButton)
            challengeButton->setChecked(false);
        return showError(kNoChallenge);
    }
    updatePatternButton(kChallengePattern);
}

// The one place where the pattern changes. pattern_ has to be set before showInfo() runs, because
// showAimInfo() tests it: were it still normal on a switch to the challenge, the description would
// be blanked and no target drawn.
void UnderCitySetting::updatePatternButton(uint8_t pattern) {
    ucSelcted[cityId_] = _kPattern(pattern);
    pattern_ = pattern;
    if (normalButton)
        normalButton->setChecked(pattern == kNormalPattern);
    if (challengeButton)
        challengeButton->setChecked(pattern == kChallengePattern);
    layout_.setVisible("unname41", pattern == kNormalPattern);
    layout_.setVisible("unname4", pattern == kChallengePattern);
    updateRightInfo(pattern);
    showInfo(pattern);
}

void UnderCitySetting::updateRightInfo(uint8_t pattern) {
    if (pattern != kNormalPattern && pattern != kChallengePattern)
        return;
    const bool challenge = pattern == kChallengePattern;
    layout_.setVisible("mb1", challenge);
    layout_.setVisible("mb3", challenge);
    // The middle button serves both patterns. In the normal one it stands alone, unchecked and
    // disabled, as a mere picture of the target; in the challenge it is one of three that can be
    // picked.
    layout_.show(kNormalTarget);
    if (!challenge)
        layout_.setChecked(kNormalTarget, false);
    layout_.setEnabled(kNormalTarget, challenge);
    for (const char* name : kChallengeParts)
        layout_.setVisible(name, challenge);
    for (const char* name : kNormalParts)
        layout_.setVisible(name, !challenge);
}

void UnderCitySetting::showInfo(uint8_t pattern) {
    if (pattern == kNormalPattern) {
        // The normal pattern shows just the first target of its list. Without one the description
        // is cleared and the rest is left alone.
        if (normalTargets.empty())
            return layout_.setText(kDescription, "");
        const _milesSone& target = normalTargets.front();
        layout_.setVisible(kAchieved, target.achieved);
        for (size_t i = 0; i < target.rewards.size(); ++i) {
            // The number is appended to the stem: the first reward goes to "itemshow21", the
            // second to "itemshow22". A reward for which the layout has no canvas is passed over.
            const std::string canvas = numbered(kNormalRewards, int(i + 1));
            if (layout_.has(canvas))
                putRewardSlot(canvas, target.rewards[i]);
        }
        showTargetPictures(kNormalTarget, target.id);
        return layout_.setText(kDescription, target.description);
    }
    if (pattern != kChallengePattern)
        return;
    if (challengeTargets.empty())
        return layout_.setText(kDescription, "");
    // Bounded by both counts: with two targets the third button gets no picture, and with five the
    // last two targets are not drawn.
    for (size_t i = 0; i < challengeTargets.size() && i < kChallengeTargets; ++i)
        showTargetPictures(kTargetButtons[i], challengeTargets[i].id);
    // Drawing starts at the first target, whichever was picked before the pattern was switched.
    showAimInfo(0);
}

void UnderCitySetting::showAimInfo(size_t index) {
    // With two targets, a touch on the third button comes with index 2, and 2 >= 2 ends here: the
    // description is cleared and the checks go back to shownTarget_.
    if (pattern_ == kNormalPattern || index >= challengeTargets.size()) {
        layout_.setText(kDescription, "");
        // A touch on a button without a target leaves the selection as it was.
        if (pattern_ == kChallengePattern)
            updateChallengeButton(shownTarget_);
        return;
    }
    // Hidden first because targets can differ in their number of rewards. After a target with
    // three, one with a single reward would otherwise leave the other two canvases showing.
    for (const std::string& canvas : kChallengeRewards)
        layout_.hide(canvas);
    updateChallengeButton(index);
    const _milesSone& target = challengeTargets[index];
    layout_.setText(kDescription, target.description);
    layout_.setVisible(kAchieved, target.achieved);
    for (size_t i = 0; i < target.rewards.size() && i < kChallengeRewards.size(); ++i)
        putRewardSlot(kChallengeRewards[i], target.rewards[i]);
}

void UnderCitySetting::updateChallengeButton(size_t index) {
    // Kept for showAimInfo(), which uses it to restore the checks. At its initial value, the count
    // of buttons, no i matches and all of them end up unchecked.
    shownTarget_ = index;
    for (size_t i = 0; i < targetButtons.size(); ++i) {
        if (targetButtons[i])
            targetButtons[i]->setChecked(i == index);
    }
}

void UnderCitySetting::showTargetPictures(const std::string& button, uint32_t targetId) {
    // The pictures follow from the id: target 12 takes 12b.png for the down state and 12a.png for
    // the up state.
    auto* toggle = layout_.get<ui::UEPToggleButton>(button);
    if (!toggle)
        return;
    // A picture that cannot be loaded leaves the state without one, not with an earlier target's.
    toggle->setImgTextDown(qv::UILayerImage::createFromPath(
        qv::stringFormat("ui_edit/res/big_picture/event/{%d}b.png", targetId)));
    toggle->setImgTextUp(qv::UILayerImage::createFromPath(
        qv::stringFormat("ui_edit/res/big_picture/event/{%d}a.png", targetId)));
}

void UnderCitySetting::putRewardSlot(const std::string& canvas, const _UCRewardItem& reward) {
    if (!layout_.has(canvas))
        return;
    // Passing *this and kRewardAction ties the slot to itemAction(). The canvas is shown
    // afterwards, since showAimInfo() may have hidden it.
    showRewardSlot(layout_.get(canvas), reward, *this, kRewardAction);
    layout_.show(canvas);
}

void UnderCitySetting::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    // Other actions, and a null event, are ignored. The event's data is taken as the id whose
    // details open.
    if (event && event->name() == kRewardAction)
        openScreen(ItemDetail::vipNode(uint32_t(event->data())));
}

void UnderCitySetting::quickStart() {
    // The normal pattern is reported as 0 and the challenge by its id: with challengeId_ 7, the
    // screen gets 0 or 7. Without a dungeon screen nothing is started, but the box still closes.
    if (undercityUI_)
        undercityUI_->doQuickStart(pattern_ == kNormalPattern ? 0 : int(challengeId_));
    setClosedEvent();
}

void UnderCitySetting::teamWait() {
    if (undercityUI_)
        undercityUI_->doTeamWait(pattern_ == kNormalPattern ? 0 : int(challengeId_));
    // Hidden and not closed, unlike after a quick start, so this object and its choice outlast the
    // wait.
    setVisible(false);
}

} // namespace quivane
