/*
 * Builds the homeland from its layout, hangs badges on its buildings and ties a tap on each
 * building to the feature behind it. `init` has to load the layout first, since badges and taps
 * both find their places in it by name. The caravan, the roulette and the mystery shop are gated
 * by level: a player below it gets a notice and nothing opens. The caravan must also pass a rule
 * on the present map. The shop differs from the other features in that its panel becomes a child
 * of this screen.
 */
#include "Classes/hud/menu/HomeLand.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/hud/Badge.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/quiz/ActivityAnswer.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/reward/roulette/RouletteUI.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/mystery/MysteryShop.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"

namespace quivane {

namespace {

constexpr char kLayout[] = "jiayuan/ui_jiayuan.gui.xml";

constexpr TextId kNotOpen{TextFile::Warning, 77};
constexpr TextId kCaravanLocked{TextFile::Warning, 287};
constexpr TextId kRouletteLocked{TextFile::Warning, 290};
// Not a message: `openMysteryShop` parses this entry as a number and takes it for the least level,
// so the text has to stay a plain number.
constexpr TextId kMysteryShopLevel{TextFile::Warning, 552};
constexpr TextId kMysteryShopLocked{TextFile::Warning, 553};

// Least levels, so a player at 34 gets in and one at 33 is refused. The notices are fetched
// without the number, so a change here does not change their words.
constexpr int kCaravanLevel = 34;
constexpr int kRouletteLevel = 41;

/// The shop of the homeland, and how it trades.
constexpr uint32_t kShopId = 1;
constexpr eNpcTradeType kShopTradeType = eNpcTradeType::Coupon;

/// Of the buildings' buttons that carry their badge themselves: where the badge's top left is, from the
/// button's right edge and its top.
struct ButtonBadge {
    const char* button;
    int kind;
    float y;
};
constexpr float kButtonBadgeInset = 30;
constexpr ButtonBadge kButtonBadges[] = {{"ps", HomeLand::kCaravanBadge, 175},
                                         {"gc", HomeLand::kMysteryShopBadge, 95}};

// For buildings whose layout has a node of its own for the badge. The badge is centred on that
// node, so no offsets are needed here.
struct HolderBadge {
    const char* holder;
    int kind;
};
constexpr HolderBadge kHolderBadges[] = {{"zpjb", HomeLand::kRouletteBadge},
                                         {"zyjb", HomeLand::kManorBadge},
                                         {"yldjb", HomeLand::kHallOfHeroesBadge},
                                         {"myztjb", HomeLand::kDailyTaskBadge},
                                         {"dtjb", HomeLand::kQuizBadge}};

/// What the OK buttons of the notices send: no one listens, and the button only closes the notice.
constexpr char kTradersCommand[] = "paoshang_ok";
constexpr char kMysteryShopCommand[] = "yld";

// Returns nothing, so that a handler can refuse and leave in one `return` statement.
void tellLocked(TextId why, const char* okCommand) {
    showNoticeBox(text(why), okCommand);
}

} // namespace

HomeLand* HomeLand::create() {
    return engine::create<HomeLand>();
}

void HomeLand::setClosedEvent() {
    setClosed();
}

bool HomeLand::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    addBadges();
    layout_.onTap("zy", [this] { openScreenAbove(*this, ManorUI::node()); });
    layout_.onTap("dt", [this] { openScreenAbove(*this, ActivityAnswer::getInstance(true)); });
    layout_.onTap("cbg", [] { showError(kNotOpen); });
    layout_.onTap("ps", {this, &HomeLand::openCaravan});
    layout_.onTap("zp", {this, &HomeLand::openRoulette});
    layout_.onTap("myzt", [this] { openScreenAbove(*this, DailyTaskUI::getInstance(true)); });
    layout_.onTap("lqsd", {this, &HomeLand::openShop});
    layout_.onTap("yld", [] { MailRepair::openPKRobot(); });
    layout_.onTap("gc", {this, &HomeLand::openMysteryShop});
    return true;
}

void HomeLand::addBadges() {
    for (const auto& [name, kind] : kHolderBadges) {
        engine::Node* holder = layout_.find(name);
        // A holder that the layout lacks, or a null badge, is passed over: the building goes
        // without its badge and the screen still opens.
        if (engine::Node* badge = holder ? hangBadge(holder, kind) : nullptr) {
            badge->setAnchorPoint({0.5f, 0.5f});
            badge->setPosition(holder->getContentSize().centre());
        }
    }
    for (const auto& [name, kind, y] : kButtonBadges) {
        engine::Node* button = layout_.find(name);
        if (engine::Node* badge = button ? hangBadge(button, kind) : nullptr) {
            const float width = button->getContentSize().width;
            // Measured back from the right edge: on a button 200 wide, a badge 40 wide stands at x
            // = 200 - 40 - 30 = 130.
            badge->setPosition(width - badge->getContentSize().width - kButtonBadgeInset, y);
        }
    }
}

void HomeLand::openCaravan() {
    if (playerLevel() < kCaravanLevel)
        return tellLocked(kCaravanLocked, kTradersCommand);
    // Asked after the level, so a player who is too low hears about the level and not about the
    // map.
    if (refusedByRule(userData().checkMap()))
        return;
    openScreen(RunBusiness::node());
}

void HomeLand::openRoulette() {
    if (playerLevel() < kRouletteLevel)
        return tellLocked(kRouletteLocked, kTradersCommand);
    openScreenAbove(*this, RouletteUI::node(0));
}

void HomeLand::openShop() {
    // The panel lies over the homeland and ends with it.
    const UnitId shop(kShopId);
    if (NpcTradeUI* panel =
            NpcTradeUI::getNpcTradeUI(&shop, nullptr, getControllerMenuManage(), kShopTradeType))
        addChild(panel);
}

void HomeLand::openMysteryShop() {
    // The level is read again at each tap. If the text says 30, a player at 29 is refused and one
    // at 30 gets in.
    if (playerLevel() < qv::stringToInt(text(kMysteryShopLevel)))
        return tellLocked(kMysteryShopLocked, kMysteryShopCommand);
    openScreen(MysteryShop::node());
}

} // namespace quivane
