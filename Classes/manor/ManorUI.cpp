/*
 * Runs the manor screen: taps become requests, and the replies to them rebuild or update what is
 * shown. The first manor reply opens the layout if it is not there yet, then builds a manor object
 * and one widget per field. The own manor, a visited friend's and the game take turns in `manor_`,
 * and `viewMode_` says which is on, so that late replies meant for another mode can be dropped.
 * `baseData_` holds the player's own figures across all three modes. A finished game's score waits
 * until the own manor is back, then it is sent.
 */
#include "Classes/manor/ManorUI.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/manor/ManorBaseData.h"
#include "Classes/manor/ManorReplies.h"
#include "Classes/manor/ManorSeed.h"
#include "Classes/manor/friends/ManorFriendList.h"
#include "Classes/manor/view/Manor.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/manor.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <cctype>

namespace quivane {
namespace {

constexpr TextId kNoFreeField{TextFile::Manor, 3};
constexpr TextId kExpGained{TextFile::Manor, 14};
constexpr TextId kHours{TextFile::Manor, 20};
constexpr TextId kMinutes{TextFile::Manor, 21};
constexpr TextId kSeconds{TextFile::Manor, 22};
constexpr TextId kAddFriendCoolingDown{TextFile::Manor, 25};

constexpr char kLayoutFile[] = "zhuanyuan/ui_zhuangyuan1.gui.xml";
// The trailing space is part of the name looked up; trimming it would search for a different
// component.
constexpr char kFieldsArea[] = "zhuangyuan ";
constexpr char kExpBar[] = "tutiao";
constexpr char kRowTemplate[] = "f1";
constexpr char kFingerCanvas[] = "1";
constexpr char kFingerFile[] = "uieffect/uieffect_000001/output/uieffect.xml";
constexpr char kFingerSprite[] = "000001";
constexpr int kFingerTag = 133;
constexpr char kHarvestSound[] = "manorharvest";

/// Field widgets are tagged from here on, in the order of the reply; a field button "t" + n touches the
/// widget tagged n - 1 + `kFieldTagBase`.
constexpr int kFieldTagBase = 1000;
// One less than `kFieldTagBase`, since buttons count from 1 and widgets from 0: button "t3" gives
// 1002, the third widget.
constexpr int kFieldButtonTagOffset = 999;

constexpr uint8_t kFriendPageSize = 50;
// Sent in place of a field id. Single fields count from 1, so it collides with none.
constexpr uint8_t kAllFields = 0;
constexpr uint8_t kHarvestAll = 2;
constexpr uint8_t kHarvestNow = 3;
constexpr uint8_t kHarvestAllConfirmed = 4;
constexpr uint8_t kFirstAsk = 0;
constexpr uint8_t kConfirmed = 1;
constexpr float kAddFriendSlack = 0.5f;

// Results that ask a question instead of refusing.
constexpr uint8_t kCannotOpen = 1;
constexpr uint8_t kHarvestAllQuestion = 30;
constexpr uint8_t kOpeningNeedsVip = 8;
constexpr uint8_t kGameQuestion = 37;

// Back types of the screens that this one opens.
constexpr int kBackFromRecharge = 6;
constexpr int kBackFromVip = 9;

// The floating exp gain, over the exp figures.
constexpr int kExpGainTag = 300;
constexpr float kExpGainLeft = 237;
constexpr float kExpGainTop = 66;
constexpr float kExpGainSize = 20;
/// In seconds: it stands, then fades, while it rises by `kExpGainRise` points and goes.
constexpr float kExpGainStands = 1;
constexpr float kExpGainFades = 0.46f;
// A little longer than standing and fading together (1 + 0.46 seconds), so the label is gone from
// sight before the end of the rise removes it.
constexpr float kExpGainRises = 1.5f;
constexpr float kExpGainRise = 30;

/// Whole seconds, from hours down.
struct Clock {
    int hours;
    int minutes;
    int seconds;
};

// Rounds to the nearest second before splitting: 3725.6 becomes 3726, which is 1 hour, 2 minutes
// and 6 seconds. Hours do not wrap into days, so 90000 seconds give 25 hours.
Clock clockOf(float seconds) {
    const auto total = int64_t(seconds + 0.5f);
    return {int(total / 3600), int(total / 60 % 60), int(total % 60)};
}

} // namespace

// The numbers are not padded: 3726 seconds read "1:2:6".
std::string ManorUI::formatTimeWithSeccons(float seconds) {
    const Clock clock = clockOf(seconds);
    return qv::stringFormat("{0%d}:{1%d}:{2%d}", clock.hours, clock.minutes, clock.seconds);
}

// Parts that are zero are left out, so 3605 seconds name only hours and seconds. Under half a
// second nothing is left and the result is empty, which callers have to expect.
std::string ManorUI::formatTimeWithSecconsInChinese(float seconds) {
    const Clock clock = clockOf(seconds);
    std::string words;
    for (const auto& [number, unit] : {std::pair{clock.hours, kHours}, std::pair{clock.minutes, kMinutes},
                                       std::pair{clock.seconds, kSeconds}})
        if (number != 0)
            words += qv::stringFormat("{0%d}", number) + text(unit);
    return words;
}

ManorUI* ManorUI::node() {
    if (ManorUI* open = openInstance())
        return open;
    return engine::create<ManorUI>();
}

ManorUI::~ManorUI() {
    GetRewardMainUI::closeIfOpen();
}

// Only registers the replies and asks for the own manor. The layout is opened later by
// openManor(), once a reply allows it, so until then getSurface() is null and handlers must cope
// with that.
bool ManorUI::init() {
    if (!Screen::init())
        return false;
    replies_.on(msg::OpenManorRqReply, {this, &ManorUI::onOpened});
    // Handlers registered with onSuccess do not look at the result themselves; those under on and
    // onAnswer do. Moving a handler from one kind to the other means adding or dropping that
    // check.
    replies_.onSuccess(msg::ManorInfoRqReply, {this, &ManorUI::onManorInfo},
                       {this, &ManorUI::onManorInfoRefused});
    replies_.onSuccess(msg::FriendManorRqReply, {this, &ManorUI::onFriendPage});
    replies_.onSuccess(msg::EnterFriendManorRqReply, {this, &ManorUI::onFriendManor});
    replies_.onAnswer(msg::OpenLandRqReply, {this, &ManorUI::onFieldOpened});
    replies_.onAnswer(msg::PlantCropRqReply, {this, &ManorUI::onPlanted});
    replies_.on(msg::CropInfoRqReply, {this, &ManorUI::onCropState});
    replies_.onAnswer(msg::HarvestCropRqReply, {this, &ManorUI::onHarvest});
    replies_.on(msg::ManorLevelChanged, {this, &ManorUI::onProgress});
    replies_.onAnswer(msg::HelpFriendWateringRqReply, {this, &ManorUI::onWatered});
    replies_.onAnswer(msg::ImmediateHarvestFeeRqReply, {this, &ManorUI::onHarvestFee});
    replies_.onAnswer(msg::OpenLandFeeInManorRqReply, {this, &ManorUI::onOpeningFee});
    replies_.on(msg::ManorBottleUpdateReply, {this, &ManorUI::onBottles});
    replies_.onAnswer(msg::ManorGameStartReply, {this, &ManorUI::onGameStart});
    replies_.onSuccess(msg::ManorGameFinishReply, {this, &ManorUI::onTimeTakenOff});
    replies_.onAnswer(msg::ManorFriendAddReply, {this, &ManorUI::onFriendAdded});
    SendHandler::manorInfoRq();
    showNetWait();
    return true;
}

void ManorUI::setManorBaseData(ManorBaseData* data) {
    baseData_ = data;
}

// Swaps the manor on show, keeping at most one as a child. Null just takes the present one away.
void ManorUI::setManor(Manor* manor) {
    // Without this, setting the same manor again would take it off the screen and put it back.
    if (manor_ == manor)
        return;
    if (manor_)
        manor_->removeFromParent();
    manor_ = manor;
    if (manor_)
        addChild(manor_);
}

// Returning from the recharge or VIP screen fetches the own manor anew, so that changes made there
// show up. During a visit or a game nothing is asked, as the reply would throw the player out of
// it.
void ManorUI::goBack(int backType, int) {
    if ((backType == kBackFromRecharge || backType == kBackFromVip) && showingOwn())
        requestOwnManor();
}

// Opens and wires the layout once; later calls return true at once, so every own manor reply may
// call it. False means that there is no layout, and the callers then close the screen.
bool ManorUI::openManor() {
    if (getSurface())
        return true;
    if (auto* column = MailRepair::getInstance())
        column->showManorMatureIcon(false);
    userData().manorNotice = false;
    if (!openLayout(kLayoutFile, Presentation::FullScreen))
        return false;
    if (auto* bar = layout_.find<qv::UICompoment>(kExpBar)) {
        bar->setClipBounds(true);
        // Keeps the bar's full width as laid out. The number itself sits in the pointer, so it
        // must be cast back and never followed.
        bar->setUserData(reinterpret_cast<const void*>(intptr_t(bar->getContentSize().width)));
    }
    layout_.onTap("close", [this] { setClosedEvent(); });
    for (const char* name : {"button1", "button2", "button3", "back", "zcz", "zcz1", "tjhybut"})
        layout_.onTap(name, {this, &ManorUI::onTap});
    // Field buttons and the friend list's buttons are not among the names above, so they reach the
    // same onTap() through this catch-all.
    layout_.onOtherTap({this, &ManorUI::onTap});
    // The list is built on the opened layout, so it cannot be made earlier, in init().
    if (!friendList_) {
        friendList_ = ManorFriendList::node(layout_);
        addChild(friendList_);
    }
    if (layout_.has(kRowTemplate))
        layout_.hide(kRowTemplate);
    SendHandler::friendManorRq(kFriendPageSize, 1);
    showNetWait();
    return true;
}

void ManorUI::ask(const std::string& question, Callback<> onOk, std::string okCommand,
                  std::string cancelCommand) {
    boxes_.open({.text = question,
                 .onOk = std::move(onOk),
                 .okCommand = std::move(okCommand),
                 .cancelCommand = std::move(cancelCommand)});
}

// Touches.

void ManorUI::onTap(LayoutView::Component& component) {
    // The fixed buttons are tried first, then the friend list, and what neither takes may still be
    // a field button.
    const std::string& name = component.getName();
    if (name == "button1")
        return plantAll();
    if (name == "button2")
        return harvestAll();
    if (name == "button3")
        return waterAll();
    if (name == "back" || name == "zcz1")
        return requestOwnManor();
    if (name == "zcz")
        return startGame();
    if (name == "tjhybut")
        return addFriends();
    if (friendList_ && friendList_->onTouchFromListPageButton(name, &component))
        return;
    const int number = component.getEditUserTag();
    // A field button is one whose name is "t" followed by its own edit tag, such as "t3" with tag
    // 3. Any other component ends here.
    if (name != qv::stringFormat("t{0%d}", number))
        return;
    auto* area = layout_.find(kFieldsArea);
    auto* field = area ? area->getChildByTag<ManorField>(number + kFieldButtonTagOffset) : nullptr;
    if (!field)
        return;
    showFingerAnim(false);
    field->touchEvent();
}

void ManorUI::plantAll() {
    // Answered on the spot: with a crop on every field no request is sent.
    if (!hasEmptyLand())
        return showError(kNoFreeField);
    SendHandler::plantCropRq(kAllFields, 0);
    showNetWait();
}

void ManorUI::harvestAll() {
    // This may come back as a question instead of a harvest; onHarvest() then asks the player and
    // sends `kHarvestAllConfirmed`.
    SendHandler::harvestCropRq(kHarvestAll, kAllFields);
    showNetWait();
}

uint32_t ManorUI::visitedFriendId() const {
    // A page turned during a visit drops the list's selection, but the visit goes on.
    if (const auto* visit = dynamic_cast<const ManorFriend*>(manor_.get()))
        return visit->getFriendRoleID();
    return friendList_ ? friendList_->getSelectedFriendId() : 0;
}

void ManorUI::waterAll() {
    SendHandler::helpFriendWateringRq(visitedFriendId(), kAllFields);
    showNetWait();
}

void ManorUI::requestOwnManor() {
    SendHandler::manorInfoRq();
    showNetWait();
}

void ManorUI::startGame() {
    SendHandler::manorGameStart(kFirstAsk);
    showNetWait();
}

void ManorUI::addFriends() {
    const float left = manor_ ? manor_->getAddFriendInterval() : 0;
    // Half a second or less counts as over. Anything above it rounds to at least one second, so
    // the message has a time to name.
    if (left > kAddFriendSlack) {
        if (const std::string words = formatTimeWithSecconsInChinese(left); !words.empty())
            showError(text(kAddFriendCoolingDown, words));
        return;
    }
    SendHandler::manorFriendAdd();
    showNetWait();
}

// Queries of the fields.

ManorField* ManorUI::searchFieldWithID(uint8_t id) const {
    if (!manor_)
        return nullptr;
    for (const auto& field : manor_->getFields())
        if (field->getFieldId() == id)
            return field;
    return nullptr;
}

// Null when no field has that id, and also when the field is a friend's. Replies about own fields
// therefore skip what is not on screen without a further check.
ManorFieldSelf* ManorUI::ownField(uint8_t id) const {
    return dynamic_cast<ManorFieldSelf*>(searchFieldWithID(id));
}

bool ManorUI::hasEmptyLand() const {
    if (!manor_)
        return false;
    for (const auto& field : manor_->getFields()) {
        const auto* own = dynamic_cast<const ManorFieldSelf*>(field.get());
        // Any field that is not a ManorFieldSelf counts as empty too. A manor without fields has
        // no empty land.
        if (!own || !own->hasCroped())
            return true;
    }
    return false;
}

// Answers 1 for an opened own field with a crop, 0 for anything else and -1 while there is no
// manor at all. The field number is what follows the first character of the name: "t12" asks for
// field 12.
int16_t ManorUI::checkHasCrop(std::string_view name) const {
    if (!manor_)
        return -1;
    if (!showingOwn() || name.empty())
        return 0;
    int number = 0;
    for (const char digit : name.substr(1)) {
        // Reading stops at the first character that is no digit, so "t12b" still means field 12.
        if (!std::isdigit(static_cast<unsigned char>(digit)))
            break;
        number = number * 10 + (digit - '0');
        // Field ids are one byte. Without this stop, 257 would wrap to 1 in the cast below and
        // answer for the wrong field, and a long number would overflow the int.
        if (number > 255)
            return 0;
    }
    // Covers names without digits, such as "t", as well as "t0".
    if (number == 0)
        return 0;
    const ManorFieldSelf* field = ownField(uint8_t(number));
    return field && field->isOpened() && field->hasCroped() ? 1 : 0;
}

// Asking to show the hint is only a wish: it is turned down as soon as one own field has a crop.
// Callers can therefore pass true after any change and leave the decision to this method.
void ManorUI::showFingerAnim(bool show) {
    if (show && manor_) {
        for (const auto& field : manor_->getFields()) {
            const auto* own = dynamic_cast<const ManorFieldSelf*>(field.get());
            if (own && own->hasCroped())
                show = false;
        }
    }
    // The animation is made when it is first needed and then kept; later calls only switch its
    // visibility. If the canvas or the animation is missing, the next call tries again.
    if (show && !fingerHint_) {
        if (auto* canvas = layout_.find(kFingerCanvas)) {
            auto* hint = ui::SimpleAnimat::createFromPathAndSrcId(kFingerFile, kFingerSprite);
            if (hint) {
                hint->setEnableCyc(true);
                hint->play(true);
                hint->setPosition(canvas->getContentSize().width / 2, canvas->getContentSize().height / 2);
                hint->setAnchorPoint({0.5f, 0.5f});
                canvas->removeChildByTag(kFingerTag);
                canvas->addChild(hint, 0, kFingerTag);
                fingerHint_ = hint;
            }
        }
    }
    if (fingerHint_)
        fingerHint_->setVisible(show);
}

void ManorUI::showManorExperienceGainLabelWith(int exp) {
    auto* surface = getSurface();
    auto* root = surface ? surface->getMainRoot() : nullptr;
    // A harvest or watering that brought nothing shows no "+0", and before the layout is open
    // there is no root to hang the label on.
    if (exp < 1 || !root)
        return;
    auto* label = uprightLabel(qv::stringFormat("+{0%d}", exp), kExpGainSize, rgb::kGreen, "song");
    label->setPosition(kExpGainLeft + layout_.sizeOf("expshow").width / 2, kExpGainTop);
    root->addChild(label, 0, kExpGainTag);
    // Both sequences run at the same time on the label. The second also removes it, so nobody has
    // to keep or clean it up.
    label->runAction(
        engine::act::sequence(engine::act::delay(kExpGainStands), engine::act::fadeOut(kExpGainFades)));
    label->runAction(engine::act::sequence(engine::act::moveBy(kExpGainRises, {0, -kExpGainRise}),
                                           engine::act::removeSelf()));
}

void ManorUI::gameOverCallBack(int score) {
    // Kept, not sent at once: the answer shows the time taken off on the own fields, and those
    // exist again only after showOwnManor() has built them.
    pendingScore_ = score;
    requestOwnManor();
}

// Replies.

void ManorUI::onOpened(NetPackage& package) {
    // Only this one result refuses; every other one opens the screen.
    if (package.getResult() != kCannotOpen) {
        // Without its layout the screen could show nothing and never be closed.
        if (!openManor()) {
            closeNetWait();
            setClosedEvent();
        }
        return;
    }
    closeNetWait();
    showRefusal(package);
    setClosedEvent();
}

void ManorUI::removeFieldWidgets() {
    auto* area = layout_.find(kFieldsArea);
    if (!area)
        return;
    // Every widget goes, also those past the count of a manor that now has fewer fields.
    for (engine::Node* child : area->getChildren())
        if (dynamic_cast<ManorField*>(child))
            area->removeChild(child, true);
}

// Treats the layout's field places that the current manor has no field for. It goes by `manor_`,
// so the new manor must be set and have its fields before this is called; otherwise the former
// manor's fields would decide.
void ManorUI::showAbsentFields() {
    for (uint8_t id = 1; id <= ManorField::kLayoutFields; ++id)
        if (!searchFieldWithID(id))
            ManorField::showAbsentField(getSurface(), id);
}

void ManorUI::onManorInfo(NetPackage& package) {
    ManorInfo info = ManorInfo::read(package);
    // Nothing has been touched yet, so a truncated reply leaves the present manor standing.
    if (package.truncated())
        return;
    // The first reply opens the layout here; for later ones this does nothing.
    if (!openManor())
        return setClosedEvent();
    showOwnManor(info);
}

void ManorUI::showOwnManor(ManorInfo& info) {
    viewMode_ = kOwnManor;
    // Each reply starts a fresh set of figures, which the manor gets below. Later replies change
    // this same object and then have the manor redraw from it.
    auto* data = ManorBaseData::create();
    data->setName(info.name);
    info.progress.applyTo(*data);
    data->setBottleCur(info.bottles);
    data->setBottleMax(info.bottleMax);
    data->setRecoverTime(float(info.recoverSeconds));
    baseData_ = data;

    auto* own = ManorSelf::create();
    // The former widgets go before new ones take the same tags, or a tag lookup in onTap() could
    // find an old one.
    removeFieldWidgets();
    auto* area = layout_.find(kFieldsArea);
    for (size_t index = 0; index < info.fields.size(); ++index) {
        auto* field = ManorFieldSelf::create();
        field->initDate(getSurface(), info.fields[index]);
        field->updateFieldShow();
        own->addField(field);
        if (area)
            area->addChild(field, 0, kFieldTagBase + int(index));
    }
    own->initUiShow(baseData_, getSurface());
    setManor(own);
    showAbsentFields();
    if (friendList_)
        friendList_->setUnSelect();
    // Negative means that no score waits. A score of 0 is a real one and is sent as well.
    // Resetting it to -1 afterwards keeps the next own manor reply from sending it again.
    if (pendingScore_ >= 0) {
        SendHandler::manorGameFinish(uint32_t(pendingScore_));
        showNetWait();
        pendingScore_ = -1;
    }
    // Comes last because it looks for crops in the manor that was just set.
    showFingerAnim(true);
}

void ManorUI::onManorInfoRefused(NetPackage& package) {
    // The refusal's text is the reply's own, and the screen closes along with it.
    showNoticeBox(package.popString(), "manor_ok");
    setClosedEvent();
}

void ManorUI::onFriendPage(NetPackage& package) {
    if (friendList_)
        friendList_->initListData(package);
}

void ManorUI::onFriendManor(NetPackage& package) {
    FriendManorInfo info = FriendManorInfo::read(package);
    // A visit needs the layout that the own manor opened; without it there is nothing to draw on.
    if (package.truncated() || !getSurface())
        return;
    viewMode_ = kFriendManor;
    auto* visit = ManorFriend::create();
    visit->setFriendRoleID(info.roleId);
    visit->setName(info.name);
    visit->setLevel(info.level);
    visit->setExp(info.exp);
    visit->setExpForUpgrade(info.expForUpgrade);
    // `baseData_` remains the player's own; the friend's name, level and exp live in the visit
    // object alone.
    visit->initUiShow(baseData_, getSurface());
    // Set before its fields are added, which is fine as long as they are all in by the time
    // showAbsentFields() runs.
    setManor(visit);
    removeFieldWidgets();
    auto* area = layout_.find(kFieldsArea);
    for (size_t index = 0; index < info.fields.size(); ++index) {
        auto* field = ManorFieldFriend::create(info.roleId);
        field->initDate(getSurface(), info.fields[index]);
        field->updateFieldShow();
        visit->addField(field);
        if (area)
            area->addChild(field, 0, kFieldTagBase + int(index));
    }
    showAbsentFields();
    showFingerAnim(false);
}

void ManorUI::onFieldOpened(NetPackage& package) {
    if (package.getResult() != 0) {
        // A refusal is shown only while the own manor is on screen; during a visit or a game it is
        // dropped.
        if (showingOwn())
            showRefusal(package);
        return;
    }
    const uint8_t id = package.popU8();
    if (package.truncated() || !showingOwn())
        return;
    if (auto* field = ownField(id))
        field->openFieldFinished();
}

void ManorUI::onPlanted(NetPackage& package) {
    if (package.getResult() != 0) {
        if (showingOwn())
            showRefusal(package);
        return;
    }
    const auto crops = readPlantedCrops(package);
    if (package.truncated() || !showingOwn())
        return;
    // One reply can carry several crops, as when all fields are planted at once. A crop whose
    // field is not shown is passed over.
    for (const auto& crop : crops)
        if (auto* field = ownField(crop->getFieldId()))
            field->setNewSeed(crop);
    showFingerAnim(false);
}

void ManorUI::onCropState(NetPackage& package) {
    if (!showingOwn())
        return;
    if (package.getResult() != 0)
        return showRefusal(package);
    const uint8_t id = package.popU8();
    const uint8_t status = package.popU8();
    const uint32_t picture = package.popU32();
    const uint32_t animation = package.popU32();
    // All four values are popped first, so a short package changes no field at all.
    if (package.truncated())
        return;
    if (auto* field = ownField(id))
        field->updateCropStatus(status, picture, animation);
}

void ManorUI::onHarvest(NetPackage& package) {
    if (!showingOwn())
        return;
    if (package.getResult() == kHarvestAllQuestion) {
        return ask(
            package.popString(),
            [] {
                // The second request differs from the first only in its kind, which marks the
                // player's consent.
                SendHandler::harvestCropRq(kHarvestAllConfirmed, kAllFields);
                showNetWait();
            },
            "harvestAll_ok", "harvestAll_no");
    }
    if (package.getResult() != 0)
        return showRefusal(package);
    const ManorHarvest harvest = ManorHarvest::read(package);
    if (package.truncated())
        return;
    // The reply brings the new exp itself, so it is set, not added to. The gains summed up below
    // serve only the floating label.
    if (baseData_)
        baseData_->setExp(harvest.manorExp);
    if (manor_)
        manor_->updateUiBaseData();
    int gained = 0;
    for (const auto& entry : harvest.entries) {
        auto* field = ownField(entry.fieldId);
        if (!field)
            continue;
        // Has to happen before showFingerAnim() at the end, which would otherwise still find this
        // crop and keep the hint hidden.
        field->setHasCrop(false);
        field->showLabelDynamic(0, entry.gained);
        field->showLabelDynamic(0.4f, qv::stringFormat("{0%s}{1%d}", text(kExpGained), int64_t(entry.exp)));
        gained += int(entry.exp);
    }
    if (auto* sound = SoundController::getInstance(true))
        sound->playOggEffect(kHarvestSound, false);
    showManorExperienceGainLabelWith(gained);
    showFingerAnim(true);
}

void ManorUI::onProgress(NetPackage& package) {
    if (package.getResult() != 0)
        return showRefusal(package);
    const ManorProgress progress = ManorProgress::read(package);
    // The mode is not checked: the figures are the player's own and stay valid during a visit or a
    // game.
    if (package.truncated() || !baseData_)
        return;
    progress.applyTo(*baseData_);
    if (manor_)
        manor_->updateUiBaseData();
}

void ManorUI::onWatered(NetPackage& package) {
    if (viewMode_ != kFriendManor)
        return;
    if (package.getResult() != 0)
        return showRefusal(package);
    // The friend's id stands in front of the watering record, so it is popped and compared before
    // the rest is read.
    const uint32_t friendId = package.popU32();
    // A watering of another friend than the one on screen is none of this visit's.
    if (package.truncated() || !friendList_ || friendId != visitedFriendId())
        return;
    const ManorWatering watering = ManorWatering::read(package);
    if (package.truncated())
        return;
    if (!watering.notice.empty())
        showError(watering.notice);
    int gained = 0;
    for (const auto& entry : watering.entries) {
        auto* field = dynamic_cast<ManorFieldFriend*>(searchFieldWithID(entry.fieldId));
        if (!field)
            continue;
        // Fields that were watered without a reward still play their animation, with 0 exp. With 5
        // exp per field and two of three fields earning, the label shows +10.
        const uint32_t exp = entry.earnedExp ? watering.expPerField : 0;
        gained += int(exp);
        field->setWateringAnimeData(entry.secondsTakenOff, entry.animeId, exp);
    }
    if (baseData_)
        watering.progress.applyTo(*baseData_);
    if (manor_)
        manor_->updateUiBaseData();
    if (!watering.moreHelp)
        friendList_->hideCanHelpInFriendListWithFriendID(friendId);
    showManorExperienceGainLabelWith(gained);
}

void ManorUI::onHarvestFee(NetPackage& package) {
    if (!showingOwn())
        return;
    if (package.getResult() != 0)
        return showRefusal(package);
    const uint8_t id = package.popU8();
    std::string question = package.popString();
    if (package.truncated())
        return;
    // The id is captured by value: the player may answer long after this package is gone.
    ask(
        question,
        [id] {
            SendHandler::harvestCropRq(kHarvestNow, id);
            showNetWait();
        },
        "immediateHarvestOK", "cancel");
}

void ManorUI::onOpeningFee(NetPackage& package) {
    if (!showingOwn())
        return;
    if (package.getResult() == kOpeningNeedsVip)
        return ask(
            package.popString(),
            [] {
                // Opens the VIP screen only if none is there, so a second one is not put on top.
                if (!QVVipMainScene::getInstance(false))
                    openScreen(QVVipMainScene::getInstance(true));
            },
            "intoVipUI", "cancel");
    if (package.getResult() != 0)
        return showRefusal(package);
    const uint8_t id = package.popU8();
    std::string question = package.popString();
    if (package.truncated())
        return;
    // The field is opened only after consent: this reply just brings the price question, and the
    // request below does the opening.
    ask(
        question,
        [id] {
            SendHandler::openLandRq(id);
            showNetWait();
        },
        "showOpenFeeFieldRequestOK", "cancel");
}

void ManorUI::onBottles(NetPackage& package) {
    // A failed update is dropped without a message, unlike most refusals on this screen.
    if (package.getResult() != 0)
        return;
    const uint8_t bottles = package.popU8();
    const uint32_t seconds = package.popU32();
    if (package.truncated() || !baseData_)
        return;
    baseData_->setBottleCur(bottles);
    baseData_->setRecoverTime(float(seconds));
    // The new figures are kept even without a manor on show; only the redrawing needs one.
    if (manor_) {
        manor_->updateUiBaseData();
        manor_->resetUiElement();
    }
}

void ManorUI::onGameStart(NetPackage& package) {
    if (package.getResult() == kGameQuestion) {
        return ask(
            package.popString(),
            [] {
                SendHandler::manorGameStart(kConfirmed);
                showNetWait();
            },
            "enterGameConfirm", "enterGameCancel");
    }
    if (package.getResult() != 0)
        return showRefusal(package);
    ManorGameStart start = ManorGameStart::read(package);
    if (package.truncated() || !baseData_ || !getSurface())
        return;
    // Set only after the question, the refusal and the incomplete cases have returned, so none of
    // them leaves the present mode.
    viewMode_ = kGame;
    // Counted now, because setManor() below replaces the manor whose fields these are.
    const int fieldCount = manor_ ? int(manor_->getFields().size()) : 0;
    baseData_->setBottleCur(start.bottles);
    baseData_->setRecoverTime(float(start.recoverSeconds));
    auto* game = ManorGame::create();
    game->setFieldAnimeId(start.fieldAnimeId);
    game->setRuleDesc(start.ruleDesc);
    game->setBedbugLimit(start.bedbugLimit);
    game->setScoreRate(start.scoreRate);
    game->setHarvestLimit(start.harvestLimit);
    game->setRule(std::move(start.rules));
    game->setSpriteData(std::move(start.sprites));
    game->setFormation(std::move(start.formations));
    // The game reports its end through gameOverCallBack(), which leads back to the own manor.
    game->setGameOverListerer(this);
    game->initUiShow(baseData_, getSurface(), fieldCount, kFieldTagBase);
    setManor(game);
    showAbsentFields();
    if (start.showRules) {
        // The callback holds its own reference, so the game stays alive as long as the box can
        // still be confirmed.
        engine::Ref<ManorGame> shown(game);
        PopUpUI* rules = boxes_.open({.text = game->getRuleDesc(),
                                      .onOk =
                                          [this, shown] {
                                              // If another manor took over while the rules were
                                              // open, confirming them must not start a game that
                                              // is no longer shown.
                                              if (manor_ == shown.get())
                                                  shown->readyToGame();
                                          },
                                      .withCancel = false,
                                      .okCommand = "gameRule"});
        // The rules are a text to read, not a question: they run from the left.
        if (rules)
            rules->setTextAnchor(qv::TextAnchor::Left);
    } else {
        // Without rules to confirm, nothing else would start the game, so it starts here.
        game->readyToGame();
    }
    showFingerAnim(false);
}

void ManorUI::onTimeTakenOff(NetPackage& package) {
    const auto entries = readList<uint8_t>(package, ManorTimeTakenOff::read);
    if (package.truncated())
        return;
    // Entries with no time taken off would only show a zero, so they are skipped, as are fields
    // that are not on screen.
    for (const auto& entry : entries)
        if (entry.seconds > 0)
            if (auto* field = ownField(entry.fieldId))
                field->showReduceTime(entry.seconds);
}

void ManorUI::onFriendAdded(NetPackage& package) {
    // Popped before the result is looked at, because a refusal brings a cool-down as well. It also
    // has to be out of the way before showRefusal() gets the package.
    const uint8_t coolDown = package.popU8();
    // Without even its cool-down byte the answer says nothing: the running cool-down stays.
    if (package.truncated())
        return;
    if (manor_)
        manor_->setAddFriendInterval(coolDown);
    if (package.getResult() != 0)
        return showRefusal(package);
    // Only a success gets here; it fetches the first page of the list again.
    SendHandler::friendManorRq(kFriendPageSize, 1);
    showNetWait();
}

} // namespace quivane
