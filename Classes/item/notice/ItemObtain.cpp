/*
 * Builds the two notices of a gain and runs each through a timed sequence of actions. The shared
 * base opens the layout and hangs a content node in its container; the notices then fill that node
 * with pictures and animate it, so nothing may touch it before the layout has opened. A touch goes
 * through the base to the creator's handler, once. When a sequence runs to its closing call, the
 * notice closes and removes itself; a card that the guide points at gets a shorter sequence
 * without that call.
 */
#include "Classes/item/notice/ItemObtain.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/NodeRGB.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <array>

namespace quivane {
namespace act = engine::act;

namespace {

constexpr char kBigPictures[] = "ui_edit/res/big_picture/";
constexpr char kContainer[] = "totalcontainers";

/// The frames of `ChildMenuUI` whose screens the notices belong to.
constexpr int32_t kItemFrame = 4;
constexpr int32_t kSoulFrame = 3;

// ItemObtain.

struct KindLook {
    const char* frame;
    UiSound sound;
    const char* title;
};

// Looked up with the kind less one, so the rows must keep the order of `ItemObtain::Kind`: a
// title, kind 4, takes row 3 with "wpk3.png". A new kind needs its row here, as the size of this
// table is also the upper bound that `initWith` accepts.
constexpr std::array<KindLook, 7> kKinds{{
    {"wpk.png", UiSound::GetItem, "wpk_wupin.png"},
    {"wpk1.png", UiSound::GetRide, "wpk1_zuoji.png"},
    {"wpk2.png", UiSound::GetSoul, "wpk2_xuehun.png"},
    {"wpk3.png", UiSound::GetItem, "wpk2_chenghao.png"},
    {"wpk4.png", UiSound::GetItem, "wpk2_dacheng.png"},
    {"wpk5.png", UiSound::GetItem, "wpk_huanshou.png"},
    {"wpk6.png", UiSound::GetItem, "wpk6_tiaozhan.png"},
}};
constexpr char kTitleIcon[] = "chenghao.png";
constexpr char kSparkle[] = "uieffect/itemObtain/wupinbianji.xml";
constexpr char kGuideTrail[] = "uieffect/track/230_85/effect.xml";
constexpr float kGuideTrailWidth = 246;
constexpr float kGuideTrailHeight = 95;
constexpr uint32_t kGuideAlertRaised = 1;
constexpr int kGuideKindOfGains = 4;

constexpr float kCardRise = 60;
constexpr float kCardFadeIn = 1;
constexpr float kCardStay = 2;
constexpr float kCardFadeOut = 0.5f;
// The drawing order within the content: the quality frame at 1, the icon at 2 over it, the count
// at 3 over both.
constexpr int kIconZ = 2;
constexpr int kCountZ = 3;
constexpr float kCountSize = 14;
constexpr float kNameSize = 20;
constexpr float kTraditionalNameSize = 18;
constexpr char kSong[] = "song";

// PropObtain.

constexpr char kIconBackground[] = "wphd.png";
constexpr float kIconRise = 100;
constexpr float kBaseFadeTime = 0.4f;
constexpr float kFadeOutFactor = 1.5f;
constexpr float kDrift = 120;
constexpr engine::Point kIconOffset{-9, -7};
constexpr int kQualityFrameZ = 1;

// An empty path goes straight to the fallback, and so does a path whose picture can't be made. The
// fallback may fail too, so callers test the result for null.
engine::Sprite* pictureOr(const std::string& path, const std::string& fallback) {
    engine::Sprite* picture = path.empty() ? nullptr : uprightSprite(path);
    return picture ? picture : uprightSprite(fallback);
}

engine::Size screenSize() {
    return ui::UEEditDecode::getRealUsedScreenSize();
}

} // namespace

// GainNotice.

GainNotice::~GainNotice() {
    // The closing call in the sequence holds a bare pointer to this notice, so the actions must
    // stop before the notice is gone. The content is null when the layout never opened.
    if (content_)
        content_->stopAllActions();
    NewPlayerHelper::clearStaticTramPoint(this);
}

bool GainNotice::openNotice(const std::string& layout, TouchHandler onTouch) {
    if (!openLayout(layout))
        return false;
    // Touches beside its components reach what lies below.
    getSurface()->setTouchEnable(false);
    onTouch_ = std::move(onTouch);
    layout_.onTap(kContainer, {this, &GainNotice::touched});
    content_ = NodeRGB::node();
    layout_.get(kContainer)->addChild(content_);
    return true;
}

void GainNotice::touched() {
    if (!onTouch_)
        return;
    // Each notice answers one touch; it goes on fading as before.
    const engine::Ref<GainNotice> alive(this);
    // The handler is moved out and the member emptied before the call, so a second touch that
    // comes in while the handler runs finds nothing to call. The reference above keeps the notice
    // alive for the lines after the call, even if the handler removes it.
    const TouchHandler handler = std::move(onTouch_);
    onTouch_ = {};
    handler(this);
    layout_.setEnabled(kContainer, false);
    NewPlayerHelper::cleanStaticTramEffect();
}

void GainNotice::exitDialogue() {
    setClosedEvent();
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

// The user value decides which frame counts. A notice marked `kItem` matches the item frame, one
// marked `kSoulSkill` the soul frame if the caller allows it; `kMount` and `kOther` match neither.
// Any screen that is not a `ChildMenuUI` gives false.
bool GainNotice::belongsToFrame(MenuController* screen, bool soulFrameToo) const {
    const auto* frame = dynamic_cast<const ChildMenuUI*>(screen);
    if (!frame)
        return false;
    const intptr_t source = getUserValue();
    return (source == kItem && frame->getMenuXmlIndex() == kItemFrame) ||
           (soulFrameToo && source == kSoulSkill && frame->getMenuXmlIndex() == kSoulFrame);
}

// Takes the component's position as its corner and adds half its size: at x 10 with a width of 40
// the centre is 30. A missing component gives the origin, so its picture is still drawn, only in
// the wrong spot.
engine::Point GainNotice::centreOf(const char* component) const {
    const auto* found = layout_.get(component);
    if (!found)
        return {};
    const engine::Size size = found->getContentSize();
    return {found->getPositionX() + size.width / 2, found->getPositionY() + size.height / 2};
}

// ItemObtain.

bool ItemObtain::g_isShow = true;

ItemObtain* ItemObtain::itemObtainWith(const char* iconPath, int16_t count, uint8_t kind,
                                       const std::string& name, int16_t quality, TouchHandler onTouch) {
    // This reference ends with the function and frees a notice whose set-up failed. On success the
    // extra retain, balanced by the autorelease, keeps the notice alive until the caller has added
    // it to a parent.
    auto notice = engine::makeRef<ItemObtain>();
    if (!notice->initWith(iconPath, count, kind, name, quality, std::move(onTouch)))
        return nullptr;
    notice->retain();
    notice->autorelease();
    return notice;
}

bool ItemObtain::initWith(const char* iconPath, int16_t count, uint8_t kind, const std::string& name,
                          int16_t quality, TouchHandler onTouch) {
    // The range must be checked before anything else, since the kind less one is used as an index
    // further on: 1 to 7 pass, while 0 or 8 fail without opening the layout.
    if (kind < kItemGain || kind > kKinds.size() ||
        !openNotice("wupin/ui_wupinhuode.gui.xml", std::move(onTouch)))
        return false;
    const engine::Size screen = screenSize();
    // Half the container's width is taken off to centre the card: on a screen 800 wide, a
    // container of 200 starts at 300. The height is not corrected in this way; the card sits 60
    // above the middle.
    setPosition(screen.width / 2 - layout_.sizeOf(kContainer).width / 2, screen.height / 2 + kCardRise);
    addPictures(iconPath, count, kind, name, quality);
    startActions();
    return true;
}

void ItemObtain::addPictures(const char* iconPath, int16_t count, uint8_t kind, const std::string& name,
                             int16_t quality) {
    const KindLook& look = kKinds[kind - 1];
    playSound(look.sound);
    if (engine::Sprite* frame = uprightSprite(std::string(kBigPictures) + look.frame)) {
        frame->setAnchorPoint({0, 1});
        content_->addChild(frame);
    }

    // A title always shows the title picture, whatever path was given. For the other kinds a null
    // path becomes an empty one, which leads to the placeholder.
    const std::string path = kind == kTitleGain ? std::string(kBigPictures) + kTitleIcon
                             : iconPath         ? iconPath
                                                : "";
    engine::Sprite* icon = pictureOr(path, ItemShow::kUnknownIcon);
    if (icon) {
        icon->setPosition(centreOf("tb"));
        content_->addChild(icon, kIconZ);
    }
    // A single item shows no number, and without an icon there is nothing to place the number
    // against.
    if (icon && count >= 2) {
        auto* number = uprightLabel(qv::stringFormat("{0%d}", count), kCountSize, rgb::kWhite, kSong);
        number->setAnchorPoint({1, 0});
        const engine::Size iconSize = icon->getContentSize();
        // With the icon at x 100 and 60 wide, and a number 10 wide, x becomes 100 + 30 - 5 = 125.
        number->setPosition(icon->getPositionX() + iconSize.width / 2 - number->getContentSize().width / 2,
                            icon->getPositionY() + iconSize.height / 2);
        content_->addChild(number, kCountZ);
    }
    if (engine::Sprite* title = uprightSprite(std::string(kBigPictures) + look.title)) {
        title->setPosition(centreOf("ms1"));
        content_->addChild(title);
    }
    const float nameSize = ThirdSdkMgr::isTCVersion() ? kTraditionalNameSize : kNameSize;
    auto* label = uprightLabel(name, nameSize, qualityColor(quality), kSong);
    label->setPosition(centreOf("ms2"));
    content_->addChild(label);

    // A framework node, drawn as it comes.
    if (auto* sparkle = ui::SimpleAnimat::createFromPathAndSrcId(kSparkle, "gif")) {
        sparkle->setAnimateWithIndex(0);
        sparkle->setPosition(0, 0);
        sparkle->setScale(1);
        // Set before the animation starts, so that its end can't be missed.
        sparkle->setEndFrameCallback(&ItemObtain::animFinishCB);
        content_->addChild(sparkle);
        sparkle->play(false);
    }
}

void ItemObtain::animFinishCB(ui::SimpleAnimat* sparkle) {
    sparkle->safeRemoveFromParent(true);
}

// Chooses between two lives for the card. It stays if the running or the queued guide is that of
// the gains, or if the player's alert is raised; otherwise it goes by itself. Both the guide and
// the player may be null, and then count as not asking for it.
void ItemObtain::startActions() {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    const bool guidePointsHere = guide && (guide->getSecondeType() == kGuideKindOfGains ||
                                           guide->getNextGuideType() == kGuideKindOfGains);
    UserData* player = MainController::userData.get();
    const bool alertRaised = player && player->getGuideAlert() == kGuideAlertRaised;
    if (guidePointsHere || alertRaised) {
        // The guide points at the card, which stays until the player touches it. A raised alert is spent
        // only by a card that no running or queued guide points at.
        if (alertRaised && !guidePointsHere)
            player->setGuideAlert(0);
        // No fade-out and no closing call follow, so time alone does not take this card away.
        content_->runAction(act::sequence(act::fadeIn(kCardFadeIn), act::delay(kCardStay)));
        NewPlayerHelper::createStaticTramEffect(this, layout_.get(kContainer), false, kGuideTrail,
                                                kGuideTrailWidth, kGuideTrailHeight);
        // The guide of the gains follows the one that runs.
        if (guide && guide->getNextGuideType() == kGuideKindOfGains)
            guide->setClose(true);
        return;
    }
    // Clears a trail that an earlier card may have left. This card then lasts 1 + 2 + 0.5 = 3.5
    // seconds before it closes itself.
    NewPlayerHelper::cleanStaticTramEffect();
    content_->runAction(act::sequence(act::fadeIn(kCardFadeIn), act::delay(kCardStay),
                                      act::fadeOut(kCardFadeOut), act::call([this] { exitDialogue(); })));
}

// PropObtain.

PropObtain* PropObtain::PropObtainWith(const char* iconPath, int index, int total, uint8_t kind,
                                       const std::string& name, int16_t quality, TouchHandler onTouch) {
    auto notice = engine::makeRef<PropObtain>();
    if (!notice->initWith(iconPath, index, total, kind, name, quality, std::move(onTouch)))
        return nullptr;
    notice->retain();
    notice->autorelease();
    return notice;
}

// Gives 0.4 seconds for up to 4 items, about 0.27 for 5 to 14, 0.2 for 15 to 49 and 0.16 from 50
// on. The wait before each icon is derived from it too, so a large batch also starts its icons
// closer together.
float PropObtain::fadeTimeFor(int total) {
    if (total <= 4)
        return kBaseFadeTime;
    if (total < 15)
        return kBaseFadeTime / 1.5f;
    if (total < 50)
        return kBaseFadeTime / 2;
    return kBaseFadeTime / 2.5f;
}

bool PropObtain::initWith(const char* iconPath, int index, int total, uint8_t kind, const std::string&,
                          int16_t quality, TouchHandler onTouch) {
    if (!openNotice("wupin/ui_wupinhuode2.gui.xml", std::move(onTouch)))
        return false;
    const engine::Size screen = screenSize();
    setPosition(screen.width / 2, screen.height / 2 + kIconRise);
    fadeTime_ = fadeTimeFor(total);
    // The rise at the end moves to an absolute position, so it has to start from zero to cover its
    // full 120.
    content_->setPosition(0, 0);

    // Other kinds are accepted as well, but come without the sound and the background.
    if (kind == ItemObtain::kItemGain) {
        playSound(UiSound::GetItem);
        if (engine::Sprite* background = uprightSprite(std::string(kBigPictures) + kIconBackground)) {
            background->setAnchorPoint({0, 1});
            content_->addChild(background);
        }
    }
    const engine::Point spot = centreOf("tb") + kIconOffset;
    // Quality 3 gives "pz3.png" in the folder of the big pictures; without such a picture the icon
    // stands unframed.
    if (engine::Sprite* frame = uprightSprite(qv::stringFormat("{0%s}pz{1%d}.png", kBigPictures, quality))) {
        frame->setPosition(spot);
        content_->addChild(frame, kQualityFrameZ);
    }
    if (engine::Sprite* icon = pictureOr(iconPath ? iconPath : "", ItemShow::kUnknownIcon)) {
        icon->setPosition(spot);
        content_->addChild(icon, kIconZ);
    }

    // The icon must stay unseen while it waits for its turn.
    content_->setOpacity(0);
    const float fade = fadeTime_;
    // Each index starts half a fade after the one before, so neighbours overlap. In a batch of 4
    // the fade is 0.4: index 0 waits 0.2 seconds, index 1 waits 0.4 and index 3 waits 0.8. After
    // its wait an icon takes 0.4 to appear and 0.6 to rise and vanish together, then the notice
    // closes.
    content_->runAction(act::sequence(
        act::delay(fade / 2 + static_cast<float>(index) * fade / 2), act::fadeIn(fade),
        act::spawn(act::fadeOut(kFadeOutFactor * fade), act::moveTo(kFadeOutFactor * fade, {0, kDrift})),
        act::call([this] { exitDialogue(); })));
    return true;
}

} // namespace quivane
