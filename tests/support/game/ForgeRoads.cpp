/*
 * Plays three errands with items by touches: using a bag slot, claiming and opening a VIP gift
 * bag, and awakening the worn weapon. A step walks to its screen over a small table of roads,
 * reads the game's own panels to find what to touch, and waits for the outcome. The gift bag's
 * step builds on `useFromBag`, once the VIP screen has been left. What goes wrong is handed to the
 * driver with its reason, and the step returns false.
 */
#include "tests/support/game/ForgeRoads.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemContext.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/ItemMenuUI.h"
#include "Classes/item/forge/wake/ItemWake.h"
#include "Classes/item/forge/wake/WakeMaterialsResponse.h"
#include "Classes/item/notice/ItemListUI.h"
#include "Classes/reward/vip/QVVipGiftBag.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "tests/support/driver/GameDriver.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/driver/Widgets.h"

#include <array>

namespace test {
namespace {

constexpr ScreenRow kVipScreen{"QVVipMainScene", menu("8"), "vip/ui_vip1.gui.xml"};
constexpr ScreenRow kBag{"RoleBag", menu("1"), "beibao/ui_beiba.gui.xml"};
/// Seconds; what a claim's answer and the bag's news are given.
constexpr double kPatience = 5;

// Always gives false, so that a step can report and return in one statement.
bool stepFailed(GameDriver& game, const std::string& why) {
    game.fail(why);
    return false;
}

/// Leaves every screen as a player would.
bool leave(GameDriver& game, RoadWalker& roads, const std::string& after) {
    // `wayOut` gives an empty text when nothing is left in the way, and otherwise the name that
    // goes into the message.
    if (const std::string holding = roads.wayOut(); !holding.empty())
        return stepFailed(game, "after " + after + " " + holding + " keeps the touches");
    return true;
}

/// The claim button of that row; the rows are copies of one another, told apart by their tags.
const Widget* claimButton(const std::vector<Widget>& shown, int row) {
    // The result points into `shown`, so the caller has to keep that list for as long as it uses
    // the button.
    for (const Widget& widget : shown) {
        if (widget.name == "b1" && widget.node->getTag() == row)
            return &widget;
    }
    return nullptr;
}

/// Whether the whole of the node lies on the screen.
bool onScreen(const engine::Node& node) {
    const engine::Rect shown = engine::Director::instance().getViewport().visibleRect();
    const engine::Rect rect = viewRect(node);
    // The cut with the screen equals the box only when nothing is cut off: on a screen 800 wide, a
    // box from 780 to 830 shrinks to 20 wide and does not count.
    return rect.intersection(shown) == rect;
}

} // namespace

bool useFromBag(GameDriver& game, int slot) {
    RoadWalker roads(game);
    roads.follow(std::span(&kBag, 1), kBag);
    quivane::Packsack* bag = quivane::Packsack::getInstance();
    quivane::BagController* grid = bag ? bag->getBagController() : nullptr;
    quivane::ItemShow* shown = grid ? grid->getItemShow(slot) : nullptr;
    // Each link before this may be null, and a missing one leaves `shown` null, so a closed bag,
    // an unknown slot and an empty one all end here.
    if (!shown || !shown->getData())
        return stepFailed(game, "the bag shows nothing in slot " + std::to_string(slot));
    // A swipe to the left turns to the next page.
    for (int page = 0; page < grid->getPageCount() && !onScreen(*shown); ++page) {
        const engine::Rect first = viewRect(*grid->getItemShow(0));
        const engine::Point from{first.origin.x + 4 * first.size.width, first.centre().y};
        game.drag(from, {from.x - 4 * first.size.width, from.y});
        game.runFor(1);
    }
    // The paging ends either with the slot in view or with the pages used up, and only this check
    // tells the two apart.
    if (!onScreen(*shown))
        return stepFailed(game, "no page of the bag shows slot " + std::to_string(slot));
    game.tap(*shown);
    game.waitForReplies();
    // The pop-up's own buttons carry their function as their tag.
    const auto useButton = [&]() -> const engine::Node* {
        // The detail is looked up at each call, as it opens some time after the tap. While it is
        // missing or hidden the loop does not run, and the result is null.
        quivane::ItemDetail* detail = game.findNode<quivane::ItemDetail>();
        for (int index = 0; detail && detail->isVisible() && index < detail->getMenuButtonCount(); ++index) {
            const auto* made = dynamic_cast<const qv_uiedit::UEComponent*>(detail->getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(quivane::ItemFunction::Use) &&
                made->isVisible() && onScreen(*made))
                return made;
        }
        return nullptr;
    };
    if (!game.runUntil([&] { return useButton() != nullptr; }, kPatience))
        return stepFailed(game, "the detail of slot " + std::to_string(slot) + " offers no Use");
    // A detail that has just opened takes no touch yet.
    game.runFor(1);
    game.tap(*useButton());
    game.waitForReplies();
    return true;
}

bool claimAndOpenVipGiftBag(GameDriver& game, int row) {
    RoadWalker roads(game);
    roads.follow(std::span(&kVipScreen, 1), kVipScreen);
    if (!game.tap("lq"))
        return stepFailed(game, "the VIP screen has no gift bags' tab");
    game.waitForReplies();
    quivane::QVVipGiftBag* panel = quivane::QVVipGiftBag::getInstance(false);
    // The row is checked for a negative value before it is turned into an unsigned index, and the
    // list's presence before its size.
    if (!panel || !panel->bags() || row < 0 || size_t(row) >= panel->bags()->bags.size())
        return stepFailed(game, "the gift bags list no row " + std::to_string(row));
    // A copy, because the name is still needed after the VIP screen and its panel have been left.
    const std::string name = panel->bags()->bags[size_t(row)].name;
    // Kept in a local, as `claim` points into it until the tap below.
    const std::vector<Widget> shown = game.widgets();
    const Widget* claim = claimButton(shown, row);
    if (!claim)
        return stepFailed(game, "the gift bag " + name + " has no claim button");
    game.tap(*claim->node);
    game.waitForReplies();
    // The VIP screen has to go first, since the road to the bag starts from the main menu.
    if (!leave(game, roads, "the claim"))
        return false;

    quivane::Pack* bag = quivane::MainController::userData->getPacksack();
    const quivane::PropItemDisplay* claimed = bag ? bag->getItemByItemName(name) : nullptr;
    if (!claimed)
        return stepFailed(game, "the claimed " + name + " is not in the bag");
    // The claim puts the gift bag in whichever slot the pack gives it, so the slot is read from
    // the item found by name.
    if (!useFromBag(game, claimed->slot))
        return false;
    // The list of what was inside is the proof that the bag was opened, and not merely tapped.
    if (!game.runUntil([&] { return game.findNode<quivane::ItemListUI>() != nullptr; }, kPatience))
        return stepFailed(game, "opening the " + name + " lists nothing of what it held");
    game.tap("but1");
    game.runFor(0.5);
    return leave(game, roads, "opening the " + name);
}

bool awakenWornWeapon(GameDriver& game, int direction) {
    RoadWalker roads(game);
    // Both rows are needed, as the forge's road begins at the bag, whose own road is the first
    // row.
    const std::array table{kBag,
                           ScreenRow{"ItemMenuUI", fromScreen("RoleBag", "itemshow6 {Forge} enchantbutton")}};
    roads.follow(table, table[1]);
    // Asked anew each time: it gives null while the forge is closed or shows another tab, and so
    // the waits below simply go on.
    const auto page = [] {
        quivane::ItemMenuUI* forge = quivane::ItemMenuUI::itemMenu();
        return forge ? dynamic_cast<quivane::ItemWake*>(forge->currentTab()) : nullptr;
    };
    if (!game.runUntil([&] { return page() && page()->response(); }, kPatience))
        return stepFailed(game, "the forge shows no awakening page for the worn weapon");
    // The number is kept and not the response, as the answer to the awakening changes what the
    // page holds.
    const int before = page()->response()->itemInfo.wakeState;
    // A weapon in state 0 has no direction to choose and gets no question. From state 1 on the
    // button is named by the direction counted from 1, so direction 0 taps "nk21".
    if (before != 0 && !game.tap("nk2" + std::to_string(direction + 1)))
        return stepFailed(game, "the awakening page offers no direction " + std::to_string(direction));
    game.tap("jxbut");
    if (before != 0) {
        if (!game.runUntil([&] { return !game.confirmText().empty(); }, kPatience))
            return stepFailed(game, "the awakening asks nothing before a step in a direction");
        game.confirm();
    }
    game.waitForReplies();
    // Any higher state will do: from state 2, state 3 ends the wait, while an unchanged 2 runs
    // into the limit and fails.
    if (!game.runUntil([&] { return page() && page()->response()->itemInfo.wakeState > before; }, kPatience))
        return stepFailed(game,
                          "the worn weapon has not awakened further than state " + std::to_string(before));
    return leave(game, roads, "the awakening");
}

} // namespace test
