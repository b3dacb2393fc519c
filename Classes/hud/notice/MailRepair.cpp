// The notification column: building it, its two rows, and what a touch on an icon opens.

#include "Classes/hud/notice/MailRepair.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/transform/AvatarMenuUI.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/item/notice/EquipChangeUi.h"
#include "Classes/item/repair/RepairController.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/firstrecharge/FirstRecharge.h"
#include "Classes/reward/login/LoginRewardUI.h"
#include "Classes/reward/online/OnLineBigReward.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/mystery/MysteryShop.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/update/reward/SlicedDownReward.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quivane {

namespace {

constexpr TextId kCaravanLevelTooLow{TextFile::Warning, 287};
constexpr TextId kLeaveRobotHall{TextFile::Warning, 253};
constexpr TextId kRobotHallLevel{TextFile::Warning, 548};
constexpr TextId kRobotHallLocked{TextFile::Warning, 549};

/// The durability figure, which never moves, stands at the first row's right end; these follow it leftward.
constexpr const char* kFigure = "naijiu";
// The order matters twice: basePositions_ is filled and read by the same index, and update() takes
// entry 0 for the mail icon, so the mail must stay first.
constexpr const char* kFirstRow[] = {"youjian", "jiantou", "chengshu", "zbtx", "smsd", "paoshang"};
constexpr const char* kMail = "youjian";
constexpr const char* kLevelUp = "jiantou";
constexpr const char* kHarvest = "chengshu";
constexpr const char* kBetterEquipment = "zbtx";
constexpr const char* kSecondRow = "erpaikuang";
constexpr const char* kAvatarFrame = "hskuang";
constexpr const char* kRewardFrame = "zxljkuang";
constexpr const char* kDownloadReward = "gxyl";
constexpr const char* kActivityShop = "hdsd";
constexpr const char* kInstanceBackdrop = "pbk";

constexpr int kSecondRowGap = 5;
constexpr float kMailBobSeconds = 0.3f;
constexpr int32_t kMailBob = 5;
constexpr float kLevelUpEffectRise = 16;
constexpr uint16_t kLowestLevelForArrow = 10;
constexpr uint16_t kLowestCaravanLevel = 34;

// Tints of the durability figure's parts, by their state.
constexpr uint32_t kPartWornTint = 0xC07007;
constexpr uint32_t kPartBrokenTint = 0xB30F14;
constexpr uint32_t kPartOtherTint = 0x7B7B7B;

// What the icons open.
constexpr int kSocialFrame = 4;
constexpr int kMailTab = 25;
constexpr int kCharacterFrame = 1;
constexpr int kSkillTab = 22;
constexpr int kRepairByVip = 2;
constexpr int kRobotHallPage = 1;

// State 0 falls under the default too: as soon as one part has another state the whole figure is
// drawn, and the parts at 0 get the last tint.
uint32_t partTint(uint8_t state) {
    switch (state) {
    case 1:
        return kPartWornTint;
    case 2:
        return kPartBrokenTint;
    default:
        return kPartOtherTint;
    }
}

/// Its animation at frame 0, at the centre of `parent`, looping.
void addCentredAnimation(engine::Node* parent, const char* path, const char* sprite, int tag) {
    ui::SimpleAnimat* animation = loopingAnimation(path, sprite);
    if (!parent || !animation)
        return;
    animation->setAnimateWithIndex(0);
    animation->setPosition(parent->getContentSize().centre());
    parent->addChild(animation, 0, tag);
}

} // namespace

// While a column is open a second call returns that one and builds nothing.
MailRepair* MailRepair::node() {
    if (MailRepair* open = openInstance())
        return open;
    return engine::create<MailRepair>();
}

MailRepair::~MailRepair() {
    unscheduleAll();
}

bool MailRepair::init() {
    // Failing here comes before becomeOpen(), so a column without its layout is not taken for the
    // open one.
    if (!layout_.open(*this, kLayout))
        return false;
    layout_.forwardTo(this);
    // Only the icons take touches. Switching off the surface's own flag alone leaves that to the layout's
    // root, which spans the whole screen: a root that takes touches would hold every touch of the game, so
    // the root is switched off as well.
    layout_.letTouchesThrough();
    becomeOpen();

    for (const char* name : {kMail, kLevelUp, "lb1", "lb2"})
        layout_.setEnabled(name, true);
    layout_.hide("lb1", "jyt", "lb2");
    for (const char* name : {kSecondRow, kInstanceBackdrop, kInstanceFrame})
        layout_.setEnabled(name, false);

    initAvatarButtonAndLabel();
    initFirstRechargeIconUI();
    layout_.show(kRewardFrame);
    if (userData().isInFB())
        layout_.hide(kDownloadReward, kRewardFrame, kRechargeFrame, kInstanceBackdrop);
    inSceneChangeMap();

    // The places are recorded as the layout gives them, before the setters below reach
    // updatePosition(). That method places the icons from these values and moves them, so places
    // taken later would already contain a shift.
    for (size_t i = 0; i < basePositions_.size(); ++i) {
        if (engine::Node* icon = layout_.get(kFirstRow[i]))
            basePositions_[i] = icon->getPosition();
    }
    // The count is read as a signed 16-bit number, so 65535 is -1 and shows no icon. The icon is
    // set directly, not through setMailIcon(), so building the column plays no sound.
    layout_.setVisible(kMail, int16_t(userData().unreadMailCount) > 0);
    layout_.hide(kHarvest, kBetterEquipment, "smsd", "paoshang");
    // The notices live in the user data, so a column that is built anew shows again what was
    // pending.
    setLvUpShow(userData().levelUpNotice);
    setEquipChangePopupShow(userData().noticeFlags[UserData::kBetterEquipNotice] != 0);
    showManorMatureIcon(userData().manorNotice);
    updateEquipIcon();
    // Besides hiding the button, this lays out the second row through updateSecondPosition().
    setShowSlicedDownBtn(false);
    layout_.hide(kInstanceFrame, kUndercityWord, kUndercityCount, kRevivesWord, kRevivesCount);
    return true;
}

void MailRepair::onEnter() {
    ui::UIComponent::onEnter();
    // onExit() stops every timer of the column, so the tick, once a second, has to be started
    // again at each entry.
    schedule(&MailRepair::updateUndercityTickCount, 1);
}

void MailRepair::onExit() {
    unscheduleAll();
    ui::UIComponent::onExit();
}

// The first row

void MailRepair::setMailIcon(bool show) {
    // The sound belongs to the change from hidden to shown, so this has to be tested before the
    // icon is made visible; further mail while it shows is silent.
    if (show && !layout_.isVisible(kMail))
        SoundController::getInstance(true)->playOggEffectEffectByIndex(UiSound::Mail);
    layout_.setVisible(kMail, show);
    updatePosition();
}

void MailRepair::setLvUpShow(bool show) {
    // Below level 10 a request to show drops the stored notice, so that init() does not bring it
    // up later, and leaves the arrow as it is. Hiding works at any level.
    if (show && playerLevel() < kLowestLevelForArrow) {
        userData().levelUpNotice = false;
        return;
    }
    layout_.setVisible(kLevelUp, show);
    updatePosition();
    engine::Node* arrow = layout_.get(kLevelUp);
    if (!arrow)
        return;
    if (!show)
        return arrow->removeChildByTag(kLevelUpEffectTag);
    // A repeated notice keeps the running effect instead of laying a second one over it.
    if (arrow->getChildByTag(kLevelUpEffectTag))
        return;
    if (ui::SimpleAnimat* effect = loopingAnimation("uieffect/mainui/levelup/jineng.xml", "unamed_Sprite")) {
        const engine::Size size = arrow->getContentSize();
        // Above the centre by the fixed rise in y: on an arrow of 60 by 60 the effect stands at
        // (30, 46).
        effect->setPosition(size.width * 0.5f, size.height * 0.5f + kLevelUpEffectRise);
        arrow->addChild(effect, 0, kLevelUpEffectTag);
    }
}

void MailRepair::showManorMatureIcon(bool show) {
    engine::Node* harvest = layout_.get(kHarvest);
    if (!harvest)
        return;
    if (!show) {
        // Hiding drops the effect as well, so the next show builds a new one, while a show that is
        // repeated finds the old one by its tag.
        harvest->removeAllChildren();
        harvest->setVisible(false);
    } else {
        harvest->setVisible(true);
        if (!harvest->getChildByTag(kHarvestEffectTag))
            addCentredAnimation(harvest, "uieffect/manor/shouhuo.xml", "gif", kHarvestEffectTag);
    }
    updatePosition();
}

void MailRepair::showIconAnimat(bool show, const char* canvasName, const char* effectPath,
                                const char* spriteName) {
    engine::Node* icon = layout_.find(canvasName);
    if (!icon)
        return;
    // Cleared when showing too, so a repeated call starts a fresh animation in place of the old
    // one. That is why the animation needs no tag of its own.
    icon->removeAllChildren();
    icon->setVisible(show);
    if (show)
        addCentredAnimation(icon, effectPath, spriteName, kNoTag);
    updatePosition();
}

void MailRepair::setEquipChangePopupShow(bool show) {
    // Outside the open world the icon is hidden whatever `show` says. The stored flag is not
    // touched, so a later call in the open world can still bring the icon up.
    showIconAnimat(show && userData().mapKind == MapKind::OpenWorld, kBetterEquipment,
                   "uieffect/equip_change_popup/output/paimaihang.xml", "gif");
}

void MailRepair::setMysteryShopIconShow(int value) {
    showIconAnimat(value != 0, "smsd", "uieffect/shenmishangdian/output/effect.xml", "shenmishangdian");
}

void MailRepair::setRunBusinessIconShow(int value) {
    showIconAnimat(value != 0, "paoshang", "uieffect/effect_xiaoxi1/output/effect.xml", "xiaoxi1");
}

bool MailRepair::equipIconShow() {
    const auto& flags = userData().noticeFlags;
    // The parts are numbered from 1, so entry 0 is skipped and the last one read is entry
    // kEquipParts. Any state but 0 makes the figure show.
    return std::any_of(flags.begin() + 1, flags.begin() + 1 + kEquipParts,
                       [](uint8_t state) { return state; });
}

// Each part has a box in the figure. Its picture is made once and found again by kPartTag, so
// later calls only change the tint; when no part has a state, the boxes are emptied and the figure
// is hidden.
void MailRepair::updateEquipIcon() {
    const bool shown = equipIconShow();
    layout_.setVisible(kFigure, shown);
    const LayoutView figure = layout_.inside(kFigure);
    for (int part = 1; part <= kEquipParts; ++part) {
        engine::Node* box = figure.get(numbered("", part));
        if (!box)
            continue;
        if (!shown) {
            box->removeAllChildren();
            continue;
        }
        auto* sprite = dynamic_cast<engine::Sprite*>(box->getChildByTag(kPartTag));
        if (!sprite) {
            sprite = uprightSprite(qv::stringFormat("txtimg/zjm{0%d}.png", part));
            // A missing picture costs only its own part, and the next call tries it again.
            if (!sprite)
                continue;
            sprite->setPosition(box->getContentSize().centre());
            box->addChild(sprite, 0, kPartTag);
        }
        sprite->setColor(UtilExt::getColor3B(partTint(userData().noticeFlags[size_t(part)])));
    }
    // The figure's visibility decides where the whole first row begins, so the icons are placed
    // anew.
    updatePosition();
}

// Closes the gaps of the first row and must follow each change of what shows in it. The shift
// starts with the figure's width if that is hidden and grows by the width of each hidden icon.
// With a hidden figure 80 wide, a mail icon recorded at 500 goes to 580; a hidden arrow 40 wide
// raises the shift to 120, so a harvest icon recorded at 420 goes to 540.
void MailRepair::updatePosition() {
    int32_t shift = equipIconShow() ? 0 : int32_t(layout_.sizeOf(kFigure).width);
    for (size_t i = 0; i < basePositions_.size(); ++i) {
        engine::Node* icon = layout_.get(kFirstRow[i]);
        if (!icon)
            continue;
        if (icon->isVisible())
            icon->setPosition(basePositions_[i].x + float(shift), basePositions_[i].y);
        else
            shift += int32_t(icon->getContentSize().width);
    }
}

// The second row

void MailRepair::setShowSlicedDownBtn(bool show) {
    // A refusal is stored like a plain false, so the button does not return by itself when the
    // reason ends; someone has to call this again with true.
    if (userData().isInFB() || !slicedDownRewardAvailable_)
        show = false;
    engine::Node* button = layout_.find(kDownloadReward);
    if (!button)
        return;
    // Must be set before updateSecondPosition(), which hides the button and shows it again only if
    // this flag is set.
    slicedDownBtnShown_ = show;
    button->setVisible(show);
    if (show)
        UtilExt::drawPrizeAnimOL(button, kDownloadHighlightTag);
    else
        button->removeChildByTag(kDownloadHighlightTag);
    updateSecondPosition();
}

void MailRepair::setSecondButtonVisibile(bool visible) {
    layout_.setVisible(kSecondRow, visible);
}

// True shows the icon and false hides it, whatever the name suggests.
void MailRepair::hideHSUI(bool visible) {
    if (engine::Node* button = layout_.find("hs"))
        button->setVisible(visible);
}

void MailRepair::updateSecondPosition() {
    // Everything is hidden first and only what is due is shown again, so an item that is no longer
    // due leaves no hole.
    layout_.hide(kRewardFrame, kDownloadReward, kRechargeFrame, kActivityShop);
    // The row is packed by right edges: `right` is where the next item ends, and the next item ends where
    // the last began, but for the gap. Placing each item where the last began, less the last one's width,
    // would lay an item wider than the one before it over that one.
    engine::Node* avatar = layout_.get(kAvatarFrame);
    if (!avatar)
        return;
    // With the avatar frame at 600 and 60 wide, the row ends at 660 if the frame is not shown, so
    // the first item takes its place. If it is shown, the row ends at 600 - 5 = 595.
    float right = std::trunc(avatar->getPositionX() + avatar->getContentSize().width);
    const bool avatarShown = userData().getShowAvatarButton() && userData().mapKind != MapKind::SnowBattle &&
                             userData().mapKind != MapKind::Quiz;
    if (avatarShown) {
        avatar->setVisible(true);
        right = std::trunc(avatar->getPositionX()) - kSecondRowGap;
    }
    // Here the row stays empty but for the avatar frame, which has been dealt with above.
    if (userData().isInFB()) {
        layout_.hide(kRewardFrame, kDownloadReward, kRechargeFrame, kInstanceBackdrop);
        return;
    }
    // Each call moves `right` on, so the order of the calls is the order on the screen from right
    // to left. An item 70 wide placed at 595 begins at 525, and the next one ends at 520. An item
    // that is not due or not in the layout takes no room.
    const auto placeNext = [&](const char* name, bool shown) {
        engine::Node* item = layout_.get(name);
        if (!shown || !item)
            return;
        const float left = std::trunc(right - item->getContentSize().width);
        item->setVisible(true);
        item->setPosition(left, item->getPositionY());
        right = left - kSecondRowGap;
    };
    // One frame serves both rewards, so either of them is enough to show it.
    placeNext(kRewardFrame, haveOnLineReward || userData().getLoginReward());
    placeNext(kDownloadReward, slicedDownBtnShown_ && slicedDownRewardAvailable_);
    placeNext(kRechargeFrame, userData().firstRechargeSeconds != 0);
    placeNext(kActivityShop, userData().getActivityOpenState() != 0);
}

// Makes a visible mail icon hop: each time more than 0.3 seconds have gathered, its height changes
// between the recorded one and 5 beyond it. Only y is written from the record; x is kept, because
// updatePosition() may have shifted the icon.
void MailRepair::update(float seconds) {
    engine::Node* mail = layout_.get(kMail);
    if (!mail || !mail->isVisible())
        return;
    mailBobTimer_ += seconds;
    if (mailBobTimer_ <= kMailBobSeconds)
        return;
    // Set to 0 instead of lowered by the step, so after a long frame the icon still moves just
    // once.
    mailBobTimer_ = 0;
    mail->setPosition(mail->getPositionX(), basePositions_[0].y + float(mailBobOffset_));
    mailBobOffset_ = mailBobOffset_ != 0 ? 0 : kMailBob;
}

// Touches

void MailRepair::onTouchFromUEComp(const std::string& name, qv::UICompoment*) {
    using Opener = void (MailRepair::*)();
    // The names must match those in the layout, and a name that is not listed does nothing. An
    // icon added to the column needs a row here to open something.
    static const std::pair<const char*, Opener> kOpeners[] = {
        {kMail, &MailRepair::openMailUI},
        {kLevelUp, &MailRepair::openSkillUI},
        {kHarvest, &MailRepair::openManor},
        {kFigure, &MailRepair::repairEquipment},
        {kBetterEquipment, &MailRepair::openEquipChangePopup},
        {"smsd", &MailRepair::openMysteryShop},
        {"paoshang", &MailRepair::openCaravan},
        {"lb1", &MailRepair::openOnlineReward},
        {"lb2", &MailRepair::openOnlineReward},
        {"hs", &MailRepair::openTransformation},
        {kDownloadReward, &MailRepair::openSlicedDownReward},
        {"scrk", &MailRepair::openFirstRecharge},
        {"dl", &MailRepair::openLoginReward},
        {kActivityShop, &MailRepair::openActivityShop},
    };
    for (const auto& [icon, open] : kOpeners) {
        if (name == icon)
            return (this->*open)();
    }
}

void MailRepair::openMailUI() {
    // Mail that is open already is left alone, since openScreen() would put a second copy of the
    // menu up.
    if (MailMenuUI::getInstance())
        return;
    openScreen(ChildMenuUI::node(kSocialFrame, kMailTab));
}

void MailRepair::openSkillUI() {
    // Other screens are closed before this one is made; closing afterwards could take the new one
    // with them.
    closeScreens();
    openScreen(ChildMenuUI::node(kCharacterFrame, kSkillTab));
    setLvUpShow(false);
}

void MailRepair::openManor() {
    showManorMatureIcon(false);
    openScreen(ManorUI::node());
}

void MailRepair::openEquipChangePopup() {
    setEquipChangePopupShow(false);
    // init() reads this flag, so hiding the icon alone would let it return with the next column.
    userData().noticeFlags[UserData::kBetterEquipNotice] = 0;
    openScreen(EquipChangeUi::create());
}

void MailRepair::repairEquipment() {
    RepairController::getInstance()->repairByVIPFast(kRepairByVip);
}

void MailRepair::openMysteryShop() {
    openScreen(MysteryShop::node());
}

void MailRepair::openCaravan() {
    // The level is tested before the map: at 33 the player gets the level warning and checkMap()
    // is not asked, from 34 on the map decides.
    if (playerLevel() < kLowestCaravanLevel)
        return showError(kCaravanLevelTooLow);
    if (!refusedByRule(userData().checkMap()))
        openScreen(RunBusiness::node());
}

void MailRepair::openOnlineReward() {
    openScreen(OnLineBigReward::node(uint8_t(onlineRewardState), onlineRewardTimes));
}

void MailRepair::openTransformation() {
    // Without an avatar no screen opens here; a request for the list is sent instead.
    if (userData().getAvator() != 0)
        openScreen(AvatarMenuUI::create());
    else
        SendHandler::reqAvatarPropList();
}

void MailRepair::openSlicedDownReward() {
    openScreen(SlicedDownReward::create());
}

void MailRepair::openFirstRecharge() {
    openScreen(FirstRecharge::getInstance());
    // The effect is ended on the icon that shows now and switched off in the user data too, so the
    // two agree.
    showFirstRechargeIconEffect(false);
    userData().setShouChongIconAnim(false);
}

void MailRepair::openLoginReward() {
    showNetWait();
    // A screen that cannot open sends nothing, so the wait would only run out into a time-out warning.
    LoginRewardUI* screen = LoginRewardUI::create();
    if (!screen)
        return closeNetWait();
    openScreen(screen);
}

void MailRepair::openActivityShop() {
    // No screen is opened here. The wait goes up before the request is sent, so it is in place
    // when the reply comes.
    showNetWait();
    SendHandler::activityShop();
}

// One entry for two cases: inside the robot hall it only asks whether to leave, elsewhere it
// checks the map, then the level, and opens the hall's page or says that it is locked.
void MailRepair::openPKRobot() {
    if (userData().mapKind == MapKind::RobotHall) {
        if (PopUpNode* holder = popUpHolder())
            holder->createPopUpUI("pkrobot_surrender", "pkrobot_sback", text(kLeaveRobotHall),
                                  GameWorld::current());
        return;
    }
    if (refusedByRule(userData().checkMap(false, false, false, false, true, false)))
        return;
    // The level needed is kept as a text, which must begin with the number: "30" asks for level
    // 30, while a text without a leading number gives 0, which any level meets.
    const int needed = std::atoi(text(kRobotHallLevel).c_str());
    if (playerLevel() >= needed) {
        if (MenuManage* stack = mainScreenStack())
            stack->setMenuController(PKRobotManage::node(kRobotHallPage), false);
    } else if (PopUpNode* holder = popUpHolder()) {
        holder->createPopUpUI("yinld_ok", "", text(kRobotHallLocked), nullptr);
    }
}

} // namespace quivane
