/*
 * Runs the dialog shown to a player who has died: it offers the choices that fit the map, counts
 * the seconds down and passes the chosen option to `SendHandler`. `init` has to come first, as it
 * opens the layout that the other methods look names up in. The two levels must be set before
 * `ShowPopupInfo`, which reads them once; a revive time set later still shows with the next tick.
 */
#include "Classes/battle/KillPopup.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"

namespace quivane {
namespace {

constexpr const char* kLayoutPath = "fuben/ui_fuhuo.gui.xml";
constexpr TextId kKilledBy{TextFile::Warning, 322};
constexpr TextId kKilledByAvengeable{TextFile::Warning, 323};
constexpr TextId kReallyLeaveBossMap{TextFile::Warning, 289};
constexpr int kCountdownTag = 100;
constexpr char kCountdownFont[] = "Arial";
constexpr float kCountdownFontSize = 18;
constexpr float kCountdownInset = 10;
constexpr float kSecond = 1;
constexpr int32_t kFriendListFrame = 4;
constexpr int32_t kFriendListTab = 29;

} // namespace

KillPopup::KillPopup() : windowSize_(engine::Director::instance().getWinSize()) {}

KillPopup* KillPopup::create() {
    return engine::create<KillPopup>();
}

KillPopup* KillPopup::getInstance() {
    return openInstance();
}

bool KillPopup::onWorldBossMap() const {
    return userData().mapKind == MapKind::WorldBoss;
}

bool KillPopup::init() {
    if (!openLayout(kLayoutPath, Presentation::Modal))
        return false;
    // Closing the dialog counts as taking the free revival, so the choice is sent in that case
    // too.
    layout_.onTap("close", {this, &KillPopup::chooseFree});
    layout_.onTap("b1", {this, &KillPopup::chooseFree});
    layout_.onTap("b2", {this, &KillPopup::choosePriced});
    layout_.onTap("b3", {this, &KillPopup::askToLeave});
    layout_.onTap("fuchoubut", {this, &KillPopup::takeRevenge});
    // Revenge stays hidden until `setEnemyMessage` learns of a killer who allows it, so that call
    // has to follow `init`.
    layout_.hide("fuchoubut", "miao1");
    // On a world boss map leaving takes the place of the free button. `ShowPopupInfo` makes the
    // same split when it picks the holder of the countdown, so the two have to agree.
    if (onWorldBossMap()) {
        layout_.hide("miao", "b1");
        layout_.show("miao1", "b3");
    } else {
        layout_.hide("b3");
    }
    // A snow battle offers no priced revival: the button goes, and so do the price labels, which a
    // layout may lack.
    if (userData().mapKind == MapKind::SnowBattle) {
        for (const char* name : {"gs", "jiage", "gs1"}) {
            if (layout_.has(name))
                layout_.hide(name);
        }
        layout_.hide("biankuang", "b2");
    }
    if (layout_.has("diamondshowed"))
        layout_.setNumber("diamondshowed", userData().getDiamond());
    return true;
}

// Zero keeps the time set before; otherwise one second is taken off, so 10 starts the count at 9.
void KillPopup::setReviveTime(int seconds) {
    if (seconds != 0)
        reviveTime_ = seconds - 1;
}

void KillPopup::setReviveContent(std::string first, std::string second) {
    reviveContent_[0] = std::move(first);
    reviveContent_[1] = std::move(second);
}

void KillPopup::setMountsAndBollLvele(int mountsLevel, int bollLevel) {
    mountsLevel_ = mountsLevel;
    bollLevel_ = bollLevel;
}

void KillPopup::ShowPopupInfo() {
    // `update` runs once a second rather than with each frame, which is what lets it count by
    // ones.
    schedule(&KillPopup::update, kSecond);
    const char* holder = onWorldBossMap() ? "miaosh1" : "miaosh";
    if (auto* label = layout_.get(holder)) {
        countdownLabel_ =
            outlinedLabel(std::to_string(reviveTime_), kCountdownFontSize, rgb::kRed, kCountdownFont);
        // Anchored at the middle of its right edge, the number grows to the left. In a holder 60
        // wide it ends at x = 20, or at 30 on a world boss map.
        countdownLabel_->setAnchorPoint({1, 0.5f});
        const engine::Size size = label->getContentSize();
        const float inset = onWorldBossMap() ? 0 : kCountdownInset;
        countdownLabel_->setPosition({size.width * 0.5f - inset, size.height * 0.5f});
        label->addChild(countdownLabel_.get(), 1, kCountdownTag);
    }
    ShowCondition(mountsLevel_, "djbz");
    ShowCondition(bollLevel_, "djbz1");
}

void KillPopup::update(float) {
    // Both counters stop at 0, and reaching it closes nothing here. The label is null when the
    // layout has no holder for it.
    if (reviveTime_ > 0)
        --reviveTime_;
    if (reviveWaitTime_ > 0)
        --reviveWaitTime_;
    if (countdownLabel_)
        countdownLabel_->setString(std::to_string(reviveTime_));
}

void KillPopup::ShowIcon(uint32_t price) {
    // `init` has hidden the price labels on this map, and going on would make some of them visible
    // again.
    if (userData().mapKind == MapKind::SnowBattle)
        return;
    // The three are switched together, a price of 0 showing the first and any other price the last
    // two; if one is missing, all stay as they are.
    if (!layout_.has("jiage") || !layout_.has("gs") || !layout_.has("gs1"))
        return;
    layout_.setVisible("jiage", price == 0);
    layout_.setVisible("gs", price != 0);
    layout_.setVisible("gs1", price != 0);
    if (price != 0)
        layout_.setNumber("gs1", int32_t(price));
}

void KillPopup::ShowCondition(int level, const std::string& labelName) {
    const int own = playerLevel();
    // What is written is the player's own level, and only when it falls short: level 30 against a
    // required 40 shows 30, while 40 against 40 leaves the label alone.
    if (own < level && layout_.has(labelName))
        layout_.setNumber(labelName, own);
}

void KillPopup::setEnemyMessage(int kind, const std::string& killerName) {
    std::string line;
    // This kind is tested first and gives a line even without a name. With any other kind an empty
    // name leaves the dialog unchanged.
    if (kind == kUnavengeableKiller) {
        layout_.hide("fuchoubut");
        // The name is escaped because `TextShow` would otherwise read characters in it as markup.
        line = text(kKilledBy, escapeMarkup(killerName));
    } else if (!killerName.empty()) {
        layout_.show("fuchoubut", "mianzhantixing");
        line = text(kKilledByAvengeable, escapeMarkup(killerName));
    }
    if (line.empty())
        return;
    auto* holder = layout_.get("sharenxinxi");
    if (!holder)
        return;
    TextShow* view = TextShow::node(0, 0, qv::COLOR_BLACK);
    view->addText(line, qv::TextAnchor::Center);
    view->setAnchorPoint(align::kCenter);
    const engine::Size size = holder->getContentSize();
    view->setPosition({size.width / 2, size.height / 2});
    holder->addChild(view);
}

void KillPopup::choose(Option option) {
    SendHandler::deadSelect(option);
}

void KillPopup::chooseFree() {
    // The dialog closes at once, without waiting for a reply; `choosePriced` leaves it open behind
    // the wait display.
    choose(kFreeRevival);
    setClosed();
}

void KillPopup::choosePriced() {
    showNetWait();
    choose(kPricedRevival);
}

void KillPopup::askToLeave() {
    // The request goes out only once the player confirms. The callback captures nothing, so it
    // does not depend on this dialog still existing.
    boxes_.open({.text = text(kReallyLeaveBossMap),
                 .onOk =
                     [] {
                         showNetWait();
                         SendHandler::reqQuitWorldBoss(nullptr);
                     },
                 .okCommand = "exitworldboss",
                 .cancelCommand = "backworldboss"});
}

void KillPopup::takeRevenge() {
    // The list opens on the blacklist. No revival option is sent, so the choice is still to be
    // made.
    FriendListUI* enemies = FriendListUI::node(PlayerListResponse::kBlacklist, FriendListUI::kInFrame, true);
    openScreen(ChildMenuUI::node(kFriendListFrame, kFriendListTab, enemies));
}

} // namespace quivane
