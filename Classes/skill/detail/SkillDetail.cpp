/*
 * Shows one skill's details in a pop-up and sends the player's choices about it to the server. A
 * factory creates the pop-up, sets its id and mode, and then either draws a reply handed in or
 * asks for one, which `onInfo` decodes and draws through `show`. The mode and the skill's figures
 * decide which buttons stand there; a tap sends a request, and its reply redraws or closes the
 * pop-up. The same code serves the character and the transformation, with the differing message
 * types and requests held in a `SkillDetailEdition`.
 */
#include "Classes/skill/detail/SkillDetail.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/hud/pad/FastShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/net/messages/skill.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <utility>

namespace quivane {

/// What tells the character's pop-up from the transformation's.
struct SkillDetailEdition {
    MessageType infoReply;
    MessageType learnReply;
    MessageType lowerReply;
    MessageType raiseReply;
    MessageType shortcutReply;
    void (*requestInfo)(int32_t skillId);
    void (*learn)(int32_t skillId);
    void (*lower)(int32_t skillId);
    void (*raise)(int32_t skillId);
    void (*setShortcut)(int32_t skillId, uint8_t slot);
    void (*requestList)();
    void (*requestEmblems)(int32_t skillId);
    uint8_t picker; ///< The opener kind that `FastShow` is told.
    std::unique_ptr<SkillInfoReponse> (*makeReply)();
    /// The soul slot, the soul tree and the soul skill view, with their buttons and replies.
    bool soulModes;
};

namespace {

constexpr TextId kShortcutSet{TextFile::Warning, 37};
constexpr TextId kReallyRemoveSoulShortcut{TextFile::Warning, 66};
constexpr TextId kReallyLower{TextFile::Warning, 143};
constexpr TextId kNotOnThisMap{TextFile::Warning, 320};

/// A learn refused with it changes nothing: the pop-up stays as it is.
constexpr uint8_t kLearnIgnored = 3;
/// Of the local player: the soul skill on the HUD's soul button.
constexpr size_t kSoulShortcutSlot = 21;
/// The menu buttons stand on this line of "wk".
constexpr float kMenuY = 320;
/// Where the detail text starts below the emblem block.
constexpr int kBelowEmblem = 70;
// For menu types without a caption of their own. `kShortcut` is one, but it uses the layout's
// ready button and so never asks for a caption.
constexpr int kNoCaption = 53;

// `createMenu` tries the types 0 to 7, so a type numbered 8 or higher would never get a button.
constexpr int kMenuTypes = 8;

bool learnt(const SkillInfoData& skill) {
    return skill.level != 0;
}

} // namespace

// Opening

SkillDetailPopUp::SkillDetailPopUp(const SkillDetailEdition& edition) : edition_(edition) {
    setBackUIType(5);
    for (const char* name : {"close", "totalcontainers"})
        layout_.onTap(name, [this] { setClosedEvent(); });
    // One handler serves both, because it tells the action from the button's user tag, which
    // `createMenu` sets, and not from its name.
    for (const char* name : {"but1", "but2"})
        layout_.onTap(name, {this, &SkillDetailPopUp::onMenuButton});
    layout_.onTap("but3", {this, &SkillDetailPopUp::openEmblems});

    // Raising and lowering share a handler: after either, the list and the details have to be
    // asked for again.
    replies_.on(edition.raiseReply, {this, &SkillDetailPopUp::onRaisedOrLowered});
    replies_.on(edition.lowerReply, {this, &SkillDetailPopUp::onRaisedOrLowered});
    replies_.on(edition.learnReply, {this, &SkillDetailPopUp::onLearnt});
    replies_.on(edition.shortcutReply, {this, &SkillDetailPopUp::onShortcutSet});
    // The details of a skill, of a soul skill and the pad's update are heard only by the pop-up that asked
    // for them: once it asks for its details, in `soulSkillNode`, and once its picker opens. Heard by every
    // pop-up, they would redraw one as another's skill, or close it on a change that it never asked for.
    if (edition.soulModes) {
        replies_.on(msg::SetSoulFastReply, {this, &SkillDetailPopUp::onSoulShortcutSet});
        replies_.on(msg::DelSoulFastReply, {this, &SkillDetailPopUp::onSoulShortcutRemoved});
    }
}

// `busy_` is set when a learn or a raise is sent. A pop-up that goes while it is set takes the
// wait display down itself.
SkillDetailPopUp::~SkillDetailPopUp() {
    if (busy_)
        closeNetWait();
}

// Has to come before `start` or `askFirst`: the id goes into the request, and `checkMenu` chooses
// the buttons by the mode.
void SkillDetailPopUp::setDetail(int32_t id, Mode mode) {
    detailId_ = id;
    mode_ = mode;
}

bool SkillDetailPopUp::init() {
    if (!Screen::init())
        return false;
    // Modal: nothing behind it takes a touch while it is open.
    setInterceptTouch(true, engine::Director::instance().getWinSize());
    // Hidden until `show` has details to draw, so no empty frame appears while the request is
    // under way.
    setVisible(false);
    menuButtonCount_ = 0;
    return true;
}

// A reply handed in is drawn at once without a request. It is only pointed to, not taken over, so
// its owner must keep it alive until `onInfo` puts a reply of the pop-up's own in its place.
void SkillDetailPopUp::start(SkillInfoReponse* handedIn) {
    if (handedIn) {
        reply_ = handedIn;
        return show();
    }
    askFirst(edition_.infoReply, [this] { edition_.requestInfo(detailId_); });
}

// The listener is set before the request goes out, so that the answer finds it. The reply type is
// a parameter because skills, soul skills and tree nodes are answered by different messages.
void SkillDetailPopUp::askFirst(MessageType reply, const std::function<void()>& request) {
    if (auto* overlay = TopMessage::getInstance())
        overlay->setNetWaiting(this);
    replies_.on(reply, {this, &SkillDetailPopUp::onInfo});
    request();
}

// Asks for the details of any skill, which need not be the one shown. `detailId_` stays as it was,
// while `onInfo` replaces the reply and redraws.
void SkillDetailPopUp::refresh(int32_t skillId) {
    showNetWait();
    replies_.on(edition_.infoReply, {this, &SkillDetailPopUp::onInfo});
    edition_.requestInfo(skillId);
}

// Drawing

void SkillDetailPopUp::show() {
    // Without decoded details the pop-up stays as it is, which for a new one means hidden.
    if (!reply_ || !reply_->info)
        return;
    setVisible(true);
    if (!layout_.open(*this, kLayout))
        return;
    const SkillInfoData& skill = *reply_->info;
    if (auto* canvas = layout_.get("jineng"))
        createIcon(*canvas, *reply_);
    if (auto* canvas = layout_.get("wk"))
        createMenu(*canvas);
    showUpContent(*reply_);
    layout_.setVisible("but3", skill.hasEmblem == 1);
    qv::UIScrollView* view = layout_.scrollView("nk1");
    // The text starts at 0, or at 70 when an emblem block was sent and takes up the space above
    // it.
    int top = 0;
    if (skill.emblemSection == 1) {
        showEmblem();
        top = kBelowEmblem;
    }
    if (view)
        createContent(*view, *reply_, top, false);
}

// Gives the number of the caption's picture in the "dongtai" atlas. Skills and soul tree nodes
// share the captions for learning and raising.
int SkillDetailPopUp::getMenuNamePic(int type) {
    switch (type) {
    case kRaise:
    case kRaiseSoulNode:
        return 82;
    case kLower:
        return 83;
    case kLearn:
    case kLearnSoulNode:
        return 88;
    case kSetSoulShortcut:
        return 89;
    case kRemoveSoulShortcut:
        return 90;
    default:
        return kNoCaption;
    }
}

// Tells whether a button of this type belongs on the pop-up; `reply_->info` must be set. For a
// learnable, active skill at level 3 of 5 that gives raise, lower and shortcut. At level 5 raise
// goes, and at level 0 only learn is left.
bool SkillDetailPopUp::checkMenu(int type) const {
    const SkillInfoData& skill = *reply_->info;
    // Only the second requirement counts for a tree node, as its format carries no first one.
    // Having 2 where 3 are needed gives no button, while a need of 0 is met by any value.
    const bool meetsTreeNeed = skill.requireHave2 >= skill.requireNeed2 && skill.level != skill.maxLevel;
    switch (mode_) {
    case Mode::Skill:
        switch (type) {
        case kRaise:
            return skill.learnable && learnt(skill) && skill.level < skill.maxLevel;
        case kLower:
            return skill.learnable && learnt(skill);
        case kLearn:
            return skill.learnable && !learnt(skill);
        case kShortcut:
            return skill.active && learnt(skill);
        default:
            return false;
        }
    case Mode::SoulSlot:
        // Setting is offered unless this very soul skill already sits in the soul slot; then only
        // removal is left. Without a local player the slot counts as empty, so both buttons show.
        if (type == kSetSoulShortcut) {
            const User* player = GameWorld::localUser();
            const Fast* soul = player ? player->getFast(kSoulShortcutSlot) : nullptr;
            return !(soul && soul->isSoulFast() && soul->getId() == skill.skillId);
        }
        return type == kRemoveSoulShortcut;
    case Mode::SoulTree:
        if (type == kLearnSoulNode)
            return meetsTreeNeed && !learnt(skill);
        if (type == kRaiseSoulNode)
            return meetsTreeNeed && learnt(skill);
        return false;
    case Mode::SoulSkillView:
        return false;
    }
    return false;
}

// Rebuilds the buttons for the current details. The copies made last time are removed first, found
// by their consecutive tags from `kFirstMenuTag`; otherwise a redraw would leave old buttons under
// the new ones.
void SkillDetailPopUp::createMenu(engine::Node& canvas) {
    for (int index = 0; index < menuButtonCount_; ++index)
        canvas.removeChildByTag(kFirstMenuTag + index);
    const float width = canvas.getContentSize().width;
    // The casts cut to whole units: a canvas 450 wide gives 112 and 337 instead of 112.5 and
    // 337.5.
    const float left = float(int(width / 4));
    const float right = float(int(width * 3 / 4));
    float x = left;
    int count = 0;
    int onlyType = -1;
    for (int type = 0; type < kMenuTypes; ++type) {
        if (!checkMenu(type))
            continue;
        // The shortcut uses the fixed "but2" of the layout. It skips the count, so it neither
        // takes the left or right place nor keeps a single other button from being treated as the
        // only one.
        if (type == kShortcut) {
            if (auto* fixed = layout_.get("but2")) {
                fixed->setUEUserTag(kShortcut);
                fixed->setVisible(true);
            }
            continue;
        }
        Layout::Component* button = layout_.copy("but1", type);
        if (!button)
            continue;
        // `onMenuButton` reads this tag to know what was tapped.
        button->setUEUserTag(type);
        auto* caption = engine::create<qv::UICompoment>(button->getWidth(), button->getHeigh());
        caption->setLayerRect(UtilExt::getAtlasPicture("dongtai", getMenuNamePic(type)));
        button->addChild(caption);
        button->setVisible(true);
        button->setAnchorPoint({0.5f, 0});
        button->setPosition(x, kMenuY);
        // The child tag comes from the running count and not from the type, which leaves no gaps.
        // The removal loop above and `getMenuButton` depend on that.
        canvas.addChild(button, 0, kFirstMenuTag + count);
        ++count;
        onlyType = type;
        // The first button stands on the left and any later one on the right. That suffices, as
        // `checkMenu` allows at most two types besides the shortcut in any mode.
        x = right;
    }
    menuButtonCount_ = count;
    // Two buttons already stand in their places, and with none there is nothing to move.
    if (count != 1)
        return;
    engine::Node* only = canvas.getChildByTag(kFirstMenuTag);
    if (!only)
        return;
    float onlyX = layout_.get("but1") ? layout_.get("but1")->getPositionX() : left;
    // A lone button of the soul tree goes to the middle. A lone lower or remove button keeps the
    // right-hand place it has beside its partner, so it stands still when raise disappears at the
    // top level. A lone learn button stays on the left.
    if (mode_ == Mode::SoulTree)
        onlyX = width / 2;
    else if (onlyType == kLower || onlyType == kRemoveSoulShortcut)
        onlyX = right;
    else if (onlyType == kLearn)
        onlyX = left;
    only->setAnchorPoint({0.5f, 0});
    only->setPosition(onlyX, kMenuY);
}

// Counts the buttons in the order drawn, from 0, without the fixed shortcut button. A negative
// number is refused, since it would reach tags below the menu's own. Null also comes back when the
// canvas is missing.
engine::Node* SkillDetailPopUp::getMenuButton(int n) const {
    if (n < 0)
        return nullptr;
    auto* canvas = layout_.find("wk");
    return canvas ? canvas->getChildByTag(kFirstMenuTag + n) : nullptr;
}

// The player

void SkillDetailPopUp::onMenuButton(Layout::Component& button) {
    if (!reply_ || !reply_->info)
        return;
    const MapKind map = userData().mapKind;
    // On these two maps every menu button is refused, before anything is sent or asked.
    if (map == MapKind::SnowBattle || map == MapKind::Quiz)
        return showError(kNotOnThisMap);
    // Taken once here and copied into the questions below, so each acts on the skill shown at the
    // tap.
    const int32_t skillId = int32_t(reply_->info->skillId);
    switch (button.getEditUserTag()) {
    case kRaise:
        busy_ = true;
        edition_.raise(skillId);
        break;
    case kLower:
        // Whatever else was asked is dropped: this question comes alone.
        PopUpNode::release();
        // Its OK lowers the skill it asks about, though another skill's details may come while it waits.
        boxes_.open({.text = text(kReallyLower),
                     .onOk = [this, skillId] { lowerConfirmed(skillId); },
                     .okCommand = "confirm",
                     .cancelCommand = "back",
                     .owner = this});
        break;
    case kLearn:
        busy_ = true;
        edition_.learn(skillId);
        break;
    case kShortcut:
        // Without a picker nothing is remembered and no listener is added, so the tap has no
        // effect.
        if (FastShow* picker = FastShow::node(edition_.picker)) {
            // Another skill's details may come while the player picks a slot.
            pickedFor_ = skillId;
            openScreenAbove(*this, picker);
            replies_.on(msg::UpdateFastReply, {this, &SkillDetailPopUp::onPadUpdated});
        }
        break;
    case kSetSoulShortcut:
        showNetWait();
        SendHandler::setSoulFast(skillId);
        break;
    case kRemoveSoulShortcut:
        boxes_.open({.text = text(kReallyRemoveSoulShortcut),
                     .onOk = [this, skillId] { removeSoulShortcutConfirmed(skillId); },
                     .okCommand = "delsoul",
                     .cancelCommand = "back",
                     .owner = this});
        break;
    // Learning and raising a node are the same request. It names the node by the id the pop-up was
    // opened with, not by the skill id in the reply.
    case kLearnSoulNode:
    case kRaiseSoulNode:
        showNetWait();
        SendHandler::learnSoulSkill(detailId_);
        break;
    default:
        break;
    }
}

// Runs only from the question's OK; until then no request has gone out and no wait is shown.
void SkillDetailPopUp::lowerConfirmed(int32_t skillId) {
    showNetWait();
    edition_.lower(skillId);
}

void SkillDetailPopUp::removeSoulShortcutConfirmed(int32_t skillId) {
    showNetWait();
    SendHandler::delSoulFast(skillId);
}

void SkillDetailPopUp::openEmblems() {
    if (!reply_ || !reply_->info)
        return;
    // The tree behind takes the answer and opens the emblems.
    showNetWait();
    edition_.requestEmblems(int32_t(reply_->info->skillId));
}

// Sends the slot chosen for the remembered skill and forgets that skill in the same step, so it
// counts once. If the picker opened for skill 12 and the details of 15 came meanwhile, the slot
// goes to 12. With nothing remembered the skill shown is used, and without details nothing is
// sent.
void SkillDetailPopUp::doSetFast(uint8_t slot) {
    std::optional<int32_t> skillId = std::exchange(pickedFor_, std::nullopt);
    if (!skillId && reply_ && reply_->info)
        skillId = int32_t(reply_->info->skillId);
    if (!skillId)
        return;
    showNetWait();
    edition_.setShortcut(*skillId, slot);
}

// The server

void SkillDetailPopUp::onInfo(NetPackage& package) {
    // The wait ends before the result is looked at, so a refusal ends it too. A refused request
    // then closes the pop-up, as there is nothing to show.
    closeNetWait();
    if (!package.succeeded())
        return setClosedEvent();
    // The edition makes the object, so the transformation gets its own class. The package's type
    // then chooses the format: a tree node's body read by `read` would put values into the wrong
    // fields.
    std::unique_ptr<SkillInfoReponse> fresh = edition_.makeReply();
    if (package.getType() == msg::SoulTreeDetailReply)
        fresh->soulTreeRead(package);
    else
        fresh->read(package);
    // A reply cut short shows what it holds, with zeros and empty texts for what it lacked.
    ownedReply_ = std::move(fresh);
    // Moving the new reply in has freed the one owned before, to which `reply_` may still point.
    // It has to be set anew before `show` or anything else reads it.
    reply_ = ownedReply_.get();
    show();
}

// A change of level alters both the list and the details, so both are asked for. The listener is
// set again here because a pop-up opened with a reply handed in has not yet asked for details and
// so has none.
void SkillDetailPopUp::requestRefresh() {
    edition_.requestList();
    replies_.on(edition_.infoReply, {this, &SkillDetailPopUp::onInfo});
    // The skill on display comes first; the id from opening serves only when there are no details.
    edition_.requestInfo(reply_ && reply_->info ? int32_t(reply_->info->skillId) : detailId_);
}

// Success keeps the pop-up open and fetches the new figures. A refusal with `kLearnIgnored` ends
// here without a message, and any other closes the pop-up and shows the server's reason.
void SkillDetailPopUp::onLearnt(NetPackage& package) {
    if (package.succeeded())
        return requestRefresh();
    if (package.getResult() == kLearnIgnored)
        return;
    busy_ = false;
    const std::string reason = package.popString();
    setClosedEvent();
    showError(reason);
}

// A refusal, unlike that of a learn, leaves the pop-up open with its old figures, which still
// hold.
void SkillDetailPopUp::onRaisedOrLowered(NetPackage& package) {
    if (package.succeeded())
        return requestRefresh();
    busy_ = false;
    showError(package.popString());
    closeNetWait();
}

// The pop-up closes whatever the result, and only the message differs.
void SkillDetailPopUp::onShortcutSet(NetPackage& package) {
    setClosedEvent();
    if (package.succeeded())
        showInfo(kShortcutSet);
    else
        showError(package.popString());
    closeNetWait();
}

void SkillDetailPopUp::onPadUpdated(NetPackage& package) {
    if (package.succeeded())
        showError(kShortcutSet);
    else
        showError(package.popString());
    setClosedEvent();
}

void SkillDetailPopUp::onSoulShortcutSet(NetPackage&) {
    setBackFlag(1);
    closeNetWait();
    setClosedEvent();
}

void SkillDetailPopUp::onSoulShortcutRemoved(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded() || !reply_ || !reply_->info)
        return;
    // The reply names the skill that was removed. If it is not the one shown, this pop-up stays
    // open and asks for nothing.
    if (package.popU32() != reply_->info->skillId)
        return;
    SendHandler::getSoulPack();
    // The first wait ended above; this one covers the request for the soul pack.
    showNetWait();
    setClosedEvent();
}

// The two editions

namespace {

const SkillDetailEdition kCharacterDetail{
    .infoReply = msg::GetSkillInfoReply,
    .learnReply = msg::SkillLearnReply,
    .lowerReply = msg::SkillDownReply,
    .raiseReply = msg::SkillUpReply,
    .shortcutReply = msg::SkillEquipReply,
    .requestInfo = SendHandler::getSkillInfo,
    .learn = SendHandler::skillLearn,
    .lower = SendHandler::skillDown,
    .raise = SendHandler::skillUp,
    .setShortcut = SendHandler::skillEquip,
    .requestList = SendHandler::getSkillList,
    .requestEmblems = SendHandler::getSkillHeraldry,
    .picker = FastShow::kSkillDetail,
    .makeReply = [] { return std::make_unique<SkillInfoReponse>(); },
    .soulModes = true,
};

// The reply is wrapped in a pointer to the base class explicitly, because the lambda's return type
// has to match that of the function pointer exactly. A lambda returning a pointer to the derived
// class would not convert. With `soulModes` false the constructor adds no listeners for the soul
// shortcut.
const SkillDetailEdition kTransformationDetail{
    .infoReply = msg::GetAvatarSkillInfoReply,
    .learnReply = msg::AvatarSkillLearnReply,
    .lowerReply = msg::AvatarSkillDownReply,
    .raiseReply = msg::AvatarSkillUpReply,
    .shortcutReply = msg::AvatarSkillEquipReply,
    .requestInfo = SendHandler::getAvatarSkillInfo,
    .learn = SendHandler::avatarSkillLearn,
    .lower = SendHandler::avatarSkillDown,
    .raise = SendHandler::avatarSkillUp,
    .setShortcut = SendHandler::avatarSkillEquip,
    .requestList = SendHandler::getAvatarSkillList,
    .requestEmblems = SendHandler::getAvatarSkillHeraldry,
    .picker = FastShow::kAvatarSkillDetail,
    .makeReply = [] { return std::unique_ptr<SkillInfoReponse>(std::make_unique<AvatarSkillInfoReponse>()); },
    .soulModes = false,
};

} // namespace

SkillDetail::SkillDetail() : SkillDetailPopUp(kCharacterDetail) {}

// The mode arrives as a plain number and is cast unchecked; one that `checkMenu` doesn't know
// gives a pop-up without menu buttons. With a null reply the details are requested by id.
SkillDetail* SkillDetail::skillNode(int32_t id, uint8_t mode, SkillInfoReponse* reply) {
    auto* popUp = engine::create<SkillDetail>();
    if (!popUp)
        return nullptr;
    popUp->setDetail(id, Mode(mode));
    popUp->start(reply);
    return popUp;
}

// Opens a soul skill to look at only, as its mode allows no menu buttons. The answer has a message
// type of its own but the ordinary format, so `onInfo` decodes it with `read`.
SkillDetail* SkillDetail::soulSkillNode(int32_t id, int32_t value) {
    auto* popUp = engine::create<SkillDetail>();
    if (!popUp)
        return nullptr;
    popUp->setDetail(id, Mode::SoulSkillView);
    popUp->askFirst(msg::GetSoulSkillReply, [id, value] { SendHandler::getSoulSkill(id, value); });
    return popUp;
}

// The answer comes as `SoulTreeDetailReply`, the one type that `onInfo` hands to `soulTreeRead`.
SkillDetail* SkillDetail::nodeBySoulTree(int32_t id) {
    auto* popUp = engine::create<SkillDetail>();
    if (!popUp)
        return nullptr;
    popUp->setDetail(id, Mode::SoulTree);
    popUp->askFirst(msg::SoulTreeDetailReply, [id] { SendHandler::soulTreeDetail(id); });
    return popUp;
}

// Asks for the node's details again under the id from opening; in any other mode the call does
// nothing. The answer takes the same way through `onInfo` as the first one.
void SkillDetail::updateDetail() {
    if (!isSoulTreeUI())
        return;
    const int32_t id = getDetailId();
    forgetMenuButtons();
    askFirst(msg::SoulTreeDetailReply, [id] { SendHandler::soulTreeDetail(id); });
}

// True only when a soul tree pop-up is asked about a `SoulMenu`. A null controller gives false,
// since the cast of null is null.
bool SkillDetail::checkController(MenuController* controller) {
    return isSoulTreeUI() && dynamic_cast<SoulMenu*>(controller);
}

AvatarSkillDetail::AvatarSkillDetail() : SkillDetailPopUp(kTransformationDetail) {}

// The mode is fixed to that of plain skills, so the buttons for soul skills and tree nodes can't
// appear.
AvatarSkillDetail* AvatarSkillDetail::AvatarskillNode(int32_t id, AvatarSkillInfoReponse* reply) {
    auto* popUp = engine::create<AvatarSkillDetail>();
    if (!popUp)
        return nullptr;
    popUp->setDetail(id, Mode::Skill);
    popUp->start(reply);
    return popUp;
}

} // namespace quivane
