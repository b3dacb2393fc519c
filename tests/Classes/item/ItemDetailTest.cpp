// The item detail pop-up, as it is played against the stand-in server's demo belongings.

#include "Classes/item/detail/ItemDetail.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/look/EquipShow.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/shop/ActivityShopRecords.h"
#include "Classes/shop/AuctionRecords.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// The demo bag, by slot.
enum DemoSlot : int16_t {
    // The bag's item that is called Worn Sword, not the weapon that the role wears: that one is
    // the Training Sword and lies in the equipment pack.
    kWornSword = 0,
    kIronSword = 1,
    kStormStaff = 4,
    kSunforgedBlade = 5,
    kRubyRing = 11,
    kRedPotion = 13,
    kReturnScroll = 15,
    kRuby = 16,
    kIronOre = 19,
    kRecipe = 21,
};

// Starts the game with the role's packs loaded and holds the ways in which the tests open, find
// and touch a pop-up. openBagItem puts one on the screen alone; tapBagItem and openAboveBag put it
// above the role bag, where it also hears when its item changes or leaves. They end in settle,
// because a pop-up that has just appeared takes no touch yet. The tests keep the pop-up in a Ref,
// so that getClosed can still be asked after it has left the screen.
class ItemDetailPopUp : public InGame {
protected:
    // The window size is a parameter so that a derived fixture can run the same helpers in another
    // window, as ItemDetailBesideBars does with 1024 by 600.
    explicit ItemDetailPopUp(engine::PixelSize size = {800, 480}) : InGame(size) {}

    void SetUp() override {
        InGame::SetUp();
        // The tests take their items straight from the packs, so the replies must be in before a
        // test's body runs. A failed ASSERT in SetUp keeps the body from running at all, which
        // spares it a missing bag.
        SendHandler::getEquipPack();
        SendHandler::getPacksack();
        SendHandler::getFashionPacksack();
        waitForReplies();
        ASSERT_NE(bag(), nullptr);
    }

    Pack* bag() const { return userData().getPacksack(); }
    // Null for an empty slot as well as for a missing bag, so a test can wait for an item to leave
    // by comparing this with null.
    PropItemDisplay* bagItem(int16_t slot) const { return bag() ? bag()->getItem(slot) : nullptr; }

    /// Opens the pop-up of a bag item and waits until it can be touched.
    engine::Ref<ItemDetail> openBagItem(int16_t slot, ItemContext context = ItemContext::Bag) {
        // The third argument goes with the pack that the item was taken from: true for the bag, as
        // here, and false where a test opens a piece of the equipment pack.
        engine::Ref<ItemDetail> popUp(ItemDetail::roleBagAndEquipNode(bagItem(slot), context, true, false));
        openScreen(popUp);
        settle(popUp);
        return popUp;
    }

    /// Opens the role bag on the page of that slot: its grid tells the pop-up above it of its item's changes.
    BagController& openRoleBagAt(int16_t slot) {
        // Both answers are laid down before the bag is opened, so that they stand ready for what
        // it asks while it opens.
        server.replyTo(0x3517, Packet(0x3518).u32(1234));
        server.replyTo(0x3523, Packet(0x3524).u32(56));
        // openRoleBag takes a pointer, so the id is copied into a local that lives until the
        // replies are in. An empty slot gives the default id instead of a read through null.
        const UnitId item = bagItem(slot) ? bagItem(slot)->unitId : UnitId();
        GameMenu::current()->openRoleBag(&item);
        waitForReplies();
        EXPECT_TRUE(RoleBag::getInstance());
        return *RoleBag::getInstance()->getPacksack()->getBagController();
    }

    /// Opens the pop-up of a bag item as the player does, by a tap on its slot in the role bag.
    engine::Ref<ItemDetail> tapBagItem(int16_t slot) {
        BagController& grid = openRoleBagAt(slot);
        // The tap goes through the grid's own slot, so the pop-up is made by the bag and not by
        // the test. It is looked up afterwards among the nodes, and counts as found only once its
        // description has come.
        tap(*grid.getItemShow(slot));
        EXPECT_TRUE(runUntil([&] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getDetail(); }));
        engine::Ref<ItemDetail> popUp(findNode<ItemDetail>());
        if (popUp)
            settle(popUp);
        return popUp;
    }

    /// Opens the pop-up of a bag item in that context on top of the role bag's screens.
    engine::Ref<ItemDetail> openAboveBag(int16_t slot, ItemContext context) {
        openRoleBagAt(slot);
        engine::Ref<ItemDetail> popUp(ItemDetail::roleBagAndEquipNode(bagItem(slot), context, true, false));
        // The bag's menu manager takes the pop-up, in place of openScreen: this puts it where the
        // grid finds it and passes on the changes of its item. A pop-up opened with openScreen is
        // not told of them.
        RoleBag::getInstance()->getPacksack()->getMenuMange()->setMenuController(popUp);
        settle(popUp);
        return popUp;
    }

    /// A touch on the pop-up's own close.
    void tapClose(ItemDetail& popUp) {
        // The close button is looked up in this pop-up's own surface, since the bag or another
        // pop-up beneath may have a button of the same name. The frames after the tap let the
        // closing take effect, as it is not done within the touch itself.
        tap(*LayoutView(popUp.getSurface()).get("close"));
        runFrames(2);
    }

    // Waits for the description and for the pop-up to be visible, then for 0.6 seconds more:
    // touches in the first half second are ignored, so a tap made at once would do nothing.
    // TouchesOfTheFirstHalfSecondDoNothing leaves this helper out for that reason.
    ItemDetail* settle(ItemDetail* popUp) {
        EXPECT_TRUE(runUntil([&] { return popUp->getDetail() && popUp->isVisible(); }));
        runFor(0.6);
        return popUp;
    }

    /// The action button of that function, among the two columns.
    qv::UICompoment* button(ItemDetail& popUp, ItemFunction function) {
        // A button of the columns carries the number of its function as its user tag, so the
        // search goes by the tag and not by name or caption. Buttons with a fixed place, such as
        // but2, are not among those counted here; the tests tap them by name. Null means that the
        // function is not offered in the columns.
        for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(function))
                return popUp.getButtonWithIndex(index);
        }
        return nullptr;
    }

    void press(ItemDetail& popUp, ItemFunction function) {
        qv::UICompoment* found = button(popUp, function);
        // This ASSERT ends press alone, not the test that called it. The test goes on, and its
        // later expectations then fail as well, without the tap on a null button.
        ASSERT_NE(found, nullptr) << functionName(function);
        tap(*found);
    }
};

TEST_F(ItemDetailPopUp, ReadingAnItemShowsItsDescriptionAndTheButtonsOfTheBag) {
    PropItemDisplay* blade = bagItem(kSunforgedBlade);
    ASSERT_NE(blade, nullptr);
    engine::Ref<ItemDetail> popUp = openBagItem(kSunforgedBlade);
    const sample::Request asked = server.next(0x2509);
    // The description of a bag item is asked for by its slot, in two bytes, followed by the eight
    // bytes of its id.
    EXPECT_EQ(asked.body, Packet(0).u16(kSunforgedBlade).bytes(std::span(blade->unitId.getData(), 8)).body);
    EXPECT_TRUE(waitForText("Sunforged Blade"));
    EXPECT_TRUE(showsText("Sunforged set"));
    EXPECT_TRUE(showsText("Strength"));
    EXPECT_NE(button(*popUp, ItemFunction::Equip), nullptr);
    EXPECT_TRUE(isShown("but2")) << "discard";
    EXPECT_EQ(button(*popUp, ItemFunction::Use), nullptr) << "equipment is not used";
    saveScreenshot("item-detail-equipment");
    // This button turns the suit panel to its second page, where the awakening set stands.
    tap("but222");
    runFor(1);
    EXPECT_TRUE(showsText("Storm regalia")) << "the awakening that the forge shows for it";
    saveScreenshot("item-detail-awakening-set");

    openScreen(ItemDetail::roleBagAndEquipNode(bagItem(kRecipe), ItemContext::Bag, true, false));
    EXPECT_TRUE(waitForText("Materials needed"));
    // What the player has of each material: the demo bag's 40 Iron Ore and 4 Rubies.
    EXPECT_TRUE(showsText("40/10"));
    EXPECT_TRUE(showsText("4/5"));
    saveScreenshot("item-detail-recipe");
}

// The score line compares with the weapon in the same place: against 200, the Worn Sword's 100
// reads "down 100", the Storm Staff's 500 reads "up 300", and the Iron Sword's 200 has nothing
// after its score.
TEST_F(ItemDetailPopUp, AWeaponIsForItsOwnProfessionsAndScoresAgainstWhatIsWornInItsPlace) {
    // The demo role is a warrior and wears a Training Sword, of score 200.
    const struct {
        int16_t slot;
        const char* name;
        const char* forWhom;
        const char* leading;
        const char* absent;
        const char* level;
        const char* score;
    } weapons[] = {
        {kWornSword, "Worn Sword", "For:Warrior", "Strength:", "Intelligence:", "Level:1",
         "Score 100 down 100"},
        {kIronSword, "Iron Sword", "For:Warrior", "Strength:", "Intelligence:", "Level:5", "Score 200"},
        {kStormStaff, "Storm Staff", "For:Mage", "Intelligence:", "Strength:", "Level:20",
         "Score 500 up 300"},
    };
    for (const auto& weapon : weapons) {
        SCOPED_TRACE(weapon.name);
        engine::Ref<ItemDetail> popUp = openBagItem(weapon.slot);
        ASSERT_TRUE(waitForText(weapon.name));
        EXPECT_TRUE(showsText(weapon.forWhom));
        EXPECT_TRUE(showsText(weapon.leading));
        EXPECT_FALSE(showsText(weapon.absent));
        EXPECT_TRUE(showsText(weapon.level));
        ASSERT_TRUE(findText(weapon.score));
        // The whole text is compared, not just a part of it: a line "Score 200 up 5" would contain
        // "Score 200" and has to fail here.
        EXPECT_EQ(findText(weapon.score)->text, weapon.score);
        // The pop-up is closed before the next one opens, or its lines would still be on the
        // screen and could satisfy or break the next weapon's checks.
        popUp->setClosedEvent();
        runFrames(2);
    }

    // The worn sword has nothing to be compared with.
    engine::Ref<ItemDetail> worn(ItemDetail::roleBagAndEquipNode(
        userData().getEquipPack()->getItem(sample::worn_slot::kWeapon), ItemContext::Worn, false, false));
    openScreen(worn);
    settle(worn);
    ASSERT_TRUE(findText("Score 200"));
    EXPECT_EQ(findText("Score 200")->text, "Score 200");
}

TEST_F(ItemDetailPopUp, GearIsWornFromItsLevelByItsProfessionAndASetCountsWhatIsWorn) {
    const auto setLevel = [this](uint8_t level) {
        // The level is set in the server's role and nowhere in the client, so whether a piece may
        // be worn is settled by the server's answer to Equip.
        server.with([level](sample::Realm& realm) { realm.state<sample::Role>().level = level; });
    };
    const auto wornWeapon = [this] {
        const PropItemDisplay* worn = userData().getEquipPack()->getItem(sample::worn_slot::kWeapon);
        // An empty place gives an empty name, so the comparisons fail with a readable value
        // instead of reading through null.
        return worn ? worn->name : std::string();
    };
    // The blade is for level 25 and the staff for mages, which the detail says in red to a warrior of 12.
    engine::Ref<ItemDetail> blade = openBagItem(kSunforgedBlade);
    EXPECT_TRUE(showsText("Level:25"));
    EXPECT_TRUE(showsText("Sunforged set(0/4)")) << "lying in the bag, the blade is no piece worn";
    EXPECT_FALSE(showsText("Ruby")) << "no gem was ever set into it";
    // The button is offered although the level is too low. The refusal comes as the server's
    // reply, and the Training Sword stays on.
    press(*blade, ItemFunction::Equip);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your level is too low to wear that.");
    EXPECT_EQ(wornWeapon(), "Training Sword");
    blade->setClosedEvent();
    runFrames(2);

    // Level 25 is just enough for the blade and more than the staff's 20. The staff's refusal that
    // follows can then only be about the profession, and the blade, refused before at 12, is
    // accepted at the end.
    setLevel(25);
    engine::Ref<ItemDetail> staff = openBagItem(kStormStaff);
    press(*staff, ItemFunction::Equip);
    waitForReplies();
    EXPECT_EQ(warningLine(), "That is not for your profession.");
    EXPECT_EQ(wornWeapon(), "Training Sword");
    staff->setClosedEvent();
    runFrames(2);

    blade = openBagItem(kSunforgedBlade);
    press(*blade, ItemFunction::Equip);
    waitForReplies();
    ASSERT_EQ(wornWeapon(), "Sunforged Blade");
    runFrames(2);
    // The blade has moved to the equipment pack, so the pop-up is made anew from there, with the
    // context of worn items. Its set now counts it: 0 of 4 in the bag has become 1 of 4.
    engine::Ref<ItemDetail> worn(ItemDetail::roleBagAndEquipNode(
        userData().getEquipPack()->getItem(sample::worn_slot::kWeapon), ItemContext::Worn, false, false));
    openScreen(worn);
    settle(worn);
    EXPECT_TRUE(showsText("Sunforged set(1/4)"));
    saveScreenshot("item-detail-set-worn");
}

TEST_F(ItemDetailPopUp, ItsButtonsStandClearOfTheDescriptionsLines) {
    // The worn sword scores below the sword worn now; the blade can be engraved too.
    for (const int16_t slot : {kIronSword, kSunforgedBlade}) {
        engine::Ref<ItemDetail> popUp = openBagItem(slot);
        // Without this the loop below could pass for want of any button to compare.
        ASSERT_TRUE(isShown("but2")) << slot << ": discard";
        const std::vector<Widget> shown = visibleWidgets(*LayoutView(popUp->getSurface()).get("tz1"));
        for (const Widget& button : shown) {
            if (button.kind != "UEPButton")
                continue;
            for (const Widget& line : shown) {
                // An overlap counts only when it is more than 1 wide and more than 1 high, so a
                // button that merely touches the edge of a line, or crosses it by a rounding, is
                // let through.
                const engine::Rect both = line.rect.intersection(button.rect);
                const bool text = line.kind == "TextShow" || line.kind == "LabelTTF";
                EXPECT_FALSE(text && both.size.width > 1 && both.size.height > 1)
                    << slot << ": " << button.name << " over \"" << line.text << "\"";
            }
        }
        saveScreenshot("item-detail-buttons-" + std::to_string(slot));
        popUp->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(ItemDetailPopUp, TheSuitsPagesFollowTheSwipeAndItsSecondPageNeedsAnAwakeningSet) {
    engine::Ref<ItemDetail> popUp = openBagItem(kSunforgedBlade);
    const LayoutView layout(popUp->getSurface());
    qv::UIScrollView* pages = layout.scrollView("hd1");
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->isEnableScrollX());
    const engine::Rect pan = viewRect(*layout.get("hd1"));
    // A swipe covers 40 percent of the width to one side of the middle, so the finger stays inside
    // the view. In a view 200 wide it goes from 100 to 20, which turns to the second page, and
    // later from 100 to 180, which turns back.
    const float reach = pan.size.width * 0.4f;
    const struct {
        float by;
        bool firstChecked;
    } swipes[] = {{-reach, false}, {reach, true}};
    for (const auto& swipe : swipes) {
        drag(pan.centre(), {pan.centre().x + swipe.by, pan.centre().y});
        // The page slides to its place after the finger is lifted; the checked button is read once
        // that has come to rest.
        runFor(3);
        EXPECT_EQ(layout.isChecked("but111"), swipe.firstChecked) << swipe.by;
        EXPECT_EQ(layout.isChecked("but222"), !swipe.firstChecked) << swipe.by;
    }
    // A page button turns to the page of its tag, whatever its name and place: the first, tagged for the
    // second.
    layout.get<qv_uiedit::UEComponent>("but111")->setUEUserTag(2);
    tap("but111");
    runFor(3);
    // Tags count the pages from 1 and the index counts them from 0, so the tag 2 leads to index 1.
    EXPECT_EQ(pages->getPageIndex(qv::ScrollAxis::Horizontal), 1);
    EXPECT_TRUE(layout.isChecked("but222"));
    EXPECT_FALSE(layout.isChecked("but111"));

    // Without an awakening set there is one page; without set effects, no header on it.
    EQUIP_DETAIL& equip = *popUp->getDetail()->equip;
    ASSERT_TRUE(equip.hasWake());
    equip.wake->hasSuit = false;
    equip.suitEffects.clear();
    popUp->show();
    runFrames(2);
    EXPECT_FALSE(isShown("but111"));
    EXPECT_FALSE(isShown("but222"));
    EXPECT_FALSE(pages->isEnableScrollX());
    EXPECT_EQ(pages->getPageIndex(qv::ScrollAxis::Horizontal), 0) << "the suit's page, which it can't leave";
    EXPECT_TRUE(layout.isChecked("but111"));
    std::vector<std::string> firstPage;
    // Gathers the texts at any depth below a node. It is a std::function because a lambda held by
    // auto could not name itself for the recursive call. It appends to firstPage, which has to be
    // cleared before a second reading.
    const std::function<void(engine::Node&)> read = [&](engine::Node& node) {
        for (engine::Node* child : node.getChildren()) {
            if (auto* box = dynamic_cast<TextShow*>(child))
                firstPage.push_back(box->displayedText());
            read(*child);
        }
    };
    read(*layout.get("tz11"));
    EXPECT_THAT(firstPage, testing::Contains(HasSubstr("Sunforged helm")));
    EXPECT_THAT(firstPage, testing::Not(testing::Contains(HasSubstr(text({TextFile::UtilExt, 70})))));

    // A set effect is the server's own markup.
    equip.suitEffects = {{.text = "<f color=\"ffff0000\">Wards all blows</f>", .active = true, .pieces = 2}};
    popUp->show();
    runFrames(2);
    firstPage.clear();
    read(*layout.get("tz11"));
    EXPECT_THAT(firstPage, testing::Contains(HasSubstr("Wards all blows")));
}

// Each page of the suit panel shows its own set: the suit's pieces by whether they are worn, and the
// awakening set's counts and effects, never the suit's.
TEST_F(ItemDetailPopUp, TheSuitPagesShowWhatIsWornOfEachSetAndFitTheirViewsToTheirLines) {
    // Both sets are given by hand and differ in each number: the suit reads 1 of 2, the total
    // being the length of its list of parts, and the awakening set reads 3 of 7 from its own two
    // fields. A page that took its counts or effects from the other set would show it.
    engine::Ref<ItemDetail> popUp = openBagItem(kSunforgedBlade);
    EQUIP_DETAIL& equip = *popUp->getDetail()->equip;
    // Checked with an ASSERT because the awakening set is read through a pointer below, which a
    // piece without one may not have.
    ASSERT_TRUE(equip.hasWake());
    equip.suitOwned = 1;
    equip.suitParts = {{"Sunforged helm", true}, {"Sunforged plate", false}};
    equip.suitEffects = {{.text = "Strength +30", .active = true, .pieces = 2},
                         {.text = "Crit. hits +5%", .active = false, .pieces = 4}};
    // Counts that neither the suit nor the set's own list of effects gives.
    WAKE_INFO& wake = *equip.wake;
    wake.hasSuit = true;
    wake.suitName = "Storm regalia";
    wake.suitOwned = 3;
    wake.suitTotal = 7;
    wake.suitBonuses = {{.text = "Storm ward", .active = false, .pieces = 3},
                        {.text = "Storm call", .active = true, .pieces = 5}};
    popUp->show();
    runFrames(2);

    const LayoutView layout(popUp->getSurface());
    struct Line {
        std::string text;
        uint32_t color; ///< Of its first character.
    };
    // Gives the text lines of one page, the lower edge of its lowest element and its scroll view,
    // which is the canvas's child with the tag 3. A missing canvas or view gives no lines and a
    // null view, which the ASSERTs after the calls catch.
    const auto page = [&](const char* name) {
        engine::Node* canvas = layout.get(name);
        auto* view = canvas ? dynamic_cast<ui::UIScrollViewExt*>(canvas->getChildByTag(3)) : nullptr;
        std::vector<Line> lines;
        float bottom = 0;
        if (!view)
            return std::tuple(lines, bottom, view);
        for (engine::Node* child : view->getPanContainer()->getChildren()) {
            // The edge is taken over all children and not over the text boxes alone, so that
            // pictures and separators count towards the height as well.
            bottom = std::max(bottom, child->getBoundingBox().maxY());
            if (auto* box = dynamic_cast<TextShow*>(child)) {
                qv::TextAttribute first;
                box->getLayer()->getText().getAttribute(0, first);
                lines.push_back({box->displayedText(), first.color.toARGB()});
            }
        }
        return std::tuple(lines, bottom, view);
    };
    // Gives the colour of the first line that contains the part, or nothing when no line does. A
    // comparison with nullopt therefore says that the text is nowhere on that page.
    const auto colorOf = [](const std::vector<Line>& lines, const std::string& part) {
        for (const Line& line : lines) {
            if (line.text.find(part) != std::string::npos)
                return std::optional(line.color);
        }
        return std::optional<uint32_t>();
    };

    const auto [first, firstBottom, firstView] = page("tz11");
    const auto [second, secondBottom, secondView] = page("tz22");
    ASSERT_NE(firstView, nullptr);
    ASSERT_NE(secondView, nullptr);
    // The colours tell the states apart: gold for the set's name and count, orange for a worn
    // part, grey for a missing part or an effect that is not active, and green for an active
    // effect.
    EXPECT_EQ(colorOf(first, "Sunforged set(1/2)"), 0xFFE8B01Au);
    EXPECT_EQ(colorOf(first, "Sunforged helm"), 0xFFFF8C00u) << "worn";
    EXPECT_EQ(colorOf(first, "Sunforged plate"), 0xFF8D8B89u) << "missing";
    EXPECT_EQ(colorOf(first, "Strength +30"), 0xFF63FF02u) << "in effect";
    EXPECT_EQ(colorOf(first, "Crit. hits"), 0xFF8D8B89u);
    // No awakening text may stray onto the suit's page; the checks below the second page's colours
    // ask the same the other way round.
    EXPECT_EQ(colorOf(first, "Storm"), std::nullopt);

    EXPECT_EQ(colorOf(second, "Storm regalia(3/7)"), 0xFFE8B01Au);
    EXPECT_EQ(colorOf(second, "Storm ward"), 0xFF8D8B89u);
    EXPECT_EQ(colorOf(second, "Storm call"), 0xFF63FF02u) << "in effect";
    EXPECT_EQ(colorOf(second, text({TextFile::UtilExt, 70})), 0xFFFFFFFFu) << "the effects' header";
    EXPECT_EQ(colorOf(second, "Strength +30"), std::nullopt) << "the suit's effects stay on its own page";
    EXPECT_EQ(colorOf(second, "Sunforged"), std::nullopt) << "the set lists no pieces";

    // A page fills its canvas less its margin, and its view, 16 below the canvas's top, is only as high as
    // the lines in it.
    const float tall = float(layout.get("tz1")->getHeigh());
    for (const auto& [name, view, bottom] :
         {std::tuple("tz11", firstView, firstBottom), std::tuple("tz22", secondView, secondBottom)}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(layout.get(name)->getContentSize().height, tall - 16);
        EXPECT_EQ(view->getPosition(), engine::Point(0, 16));
        // If the lines reached the limit, the view would be cut to its canvas and no longer follow
        // them, and the comparison below would test something else. Longer pages have a test of
        // their own.
        ASSERT_LT(bottom + 7, tall - 16 - 32) << "the fixture's lines fit";
        EXPECT_FLOAT_EQ(view->getContentSize().height, bottom + 7);
    }
}

TEST_F(ItemDetailPopUp, ADescriptionOrASuitPageLongerThanItsViewScrollsUnderTheFinger) {
    engine::Ref<ItemDetail> popUp = openBagItem(kSunforgedBlade);
    EQUIP_DETAIL& equip = *popUp->getDetail()->equip;
    // Thirty lines in each list are meant to outgrow both views, so that there is something to
    // scroll.
    for (int line = 0; line < 30; ++line) {
        equip.notes.push_back({"Forged in the sun's own fire, line " + std::to_string(line)});
        equip.suitParts.push_back({"Sunforged piece " + std::to_string(line)});
    }
    popUp->show();
    runFrames(2);
    const LayoutView layout(popUp->getSurface());
    // The description's scroll view has the tag 2 on its canvas and a suit page's view the tag 3.
    const struct {
        const char* canvas;
        int viewTag;
    } views[] = {{"tz1", 2}, {"tz11", 3}};
    for (const auto& shown : views) {
        SCOPED_TRACE(shown.canvas);
        auto* view =
            dynamic_cast<ui::UIScrollViewExt*>(layout.get(shown.canvas)->getChildByTag(shown.viewTag));
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->isEnableScrollX());
        EXPECT_TRUE(view->isEnableScrollY());
        EXPECT_FALSE(view->isEnableElasticity()) << "held at its edges";
        EXPECT_FALSE(view->isShowSlider());
        const engine::Node* content = view->getPanContainer();
        const float before = content->getPositionY();
        const engine::Rect area = viewRect(*view);
        // The finger goes up over 80 percent of the view, from 0.9 to 0.1 of its height, so both
        // ends of the drag lie inside it. Only the fact that the content moved is checked, not how
        // far.
        drag({area.centre().x, area.centre().y + area.size.height * 0.4f},
             {area.centre().x, area.centre().y - area.size.height * 0.4f});
        runFor(2);
        EXPECT_NE(content->getPositionY(), before) << "the end of the text can be read";
    }
    const engine::Node* suit = layout.get("tz11");
    // The 32 are the 16 that the view stands below the top of its canvas and as much again beneath
    // it.
    EXPECT_EQ(suit->getChildByTag(3)->getContentSize().height, suit->getContentSize().height - 32)
        << "a long page is cut to its canvas";
}

// A shop's limits stand on the canvas above the description, not in its scrolled lines; a rebuild replaces
// them, and drops them when the goods no longer have any.
TEST_F(ItemDetailPopUp, AShopsLimitsStandAboveTheDescriptionOnceWhateverTheRebuilds) {
    engine::Ref<ItemDetail> popUp = openBagItem(kRedPotion);
    PropItemDetailInfoReponse& detail = *popUp->getDetail();
    // The price group is written straight into the description that the pop-up holds; it shows at
    // the next show, without any request.
    detail.priceKind = PriceKind::GroupC;
    detail.priceC = PRICE_GROUP_C{.amount = 40, .shopTextIndex = 1, .value1 = 5, .value2 = 3};
    engine::Node* canvas = LayoutView(popUp->getSurface()).get("tz1");
    // Looks at the direct children of the canvas and not inside the scroll view. A limit line that
    // had slipped into the scrolled text would therefore not be found, and the size check would
    // fail.
    const auto limits = [&] {
        std::vector<TextShow*> found;
        for (engine::Node* child : canvas->getChildren()) {
            auto* box = dynamic_cast<TextShow*>(child);
            if (box && box->displayedText().find(text({TextFile::Shop, 18})) != std::string::npos)
                found.push_back(box);
        }
        return found;
    };
    // The first round shows that the line appears, the second that a rebuild takes the old one
    // away before it adds its own: two lines would mean that the builds pile up.
    for (int build = 0; build < 2; ++build) {
        popUp->show();
        runFrames(2);
        const std::vector<TextShow*> shown = limits();
        ASSERT_EQ(shown.size(), 1u) << "build " << build;
        const std::string line = shown[0]->displayedText();
        EXPECT_THAT(line, HasSubstr("(" + text({TextFile::Shop, 15})));
        EXPECT_THAT(line, HasSubstr("5"));
        EXPECT_THAT(line, HasSubstr("3"));
        const float width = canvas->getChildByTag(2)->getContentSize().width;
        // The line starts at 28 percent of the width of the scroll view, not of the canvas. With a
        // view 300 wide that is 84.
        EXPECT_EQ(shown[0]->getPosition(), engine::Point(width * 0.28f, 6));
    }
    // An index of 0 stands for goods without limits, even though the two values are still there.
    detail.priceC->shopTextIndex = 0;
    popUp->show();
    runFrames(2);
    EXPECT_TRUE(limits().empty());
}

TEST_F(ItemDetailPopUp, AHurtHeroDrinksADraughtThatHealsItAndTheChangedStackClosesThePopUp) {
    // At full HP the draught would do nothing: the server keeps it and says why.
    engine::Ref<ItemDetail> full = tapBagItem(kRedPotion);
    press(*full, ItemFunction::Use);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your HP are full already.");
    EXPECT_EQ(bagItem(kRedPotion)->count, 12);
    runFrames(2);
    // The refusal does not change the stack, so the bag has nothing to tell the pop-up and it
    // stays open for another try.
    EXPECT_FALSE(full->getClosed());
    tapClose(*full);

    // HP are kept twice, in the server's role and in the client's user, and the test sets both.
    // The server decides from its own figure whether the draught does anything.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().hp = 100; });
    user().setHP(100);
    const UnitId potion = bagItem(kRedPotion)->unitId;
    engine::Ref<ItemDetail> popUp = tapBagItem(kRedPotion);
    saveScreenshot("item-detail-potion");
    press(*popUp, ItemFunction::Use);
    const sample::Request use = server.next(0x2A00);
    // The 17 bytes are the item's id in 8, the target's id in 8, and a last byte that is 0 on the
    // first try and 1 once the player has confirmed a question.
    ASSERT_EQ(use.body.size(), 17u);
    EXPECT_EQ(Bytes(use.body.begin(), use.body.begin() + 8), Bytes(potion.getData(), potion.getData() + 8));
    EXPECT_EQ(use.body.back(), 0);
    waitForReplies();
    EXPECT_EQ(bagItem(kRedPotion)->count, 11);
    // From 100 HP the draught's 300 lead to 400, in the client as well as in the server's role.
    EXPECT_EQ(user().getHP(), 400u) << "the Healing Draught restores 300 HP";
    server.with([](sample::Realm& realm) { EXPECT_EQ(realm.state<sample::Role>().hp, 400u); });
    runFrames(2);
    // The pop-up was opened from the bag, which tells it that the stack has gone from 12 to 11;
    // that is what closes it.
    EXPECT_TRUE(popUp->getClosed());
}

TEST_F(ItemDetailPopUp, APotionPutOnThePadTakesItsSlotThere) {
    const UnitId potion = bagItem(kRedPotion)->unitId;
    engine::Ref<ItemDetail> popUp = openBagItem(kRedPotion);
    press(*popUp, ItemFunction::QuickSlot);
    // The picker appears with a button for each place on the pad, and button13 is the one of slot
    // 2. The slot is the first byte of the request that follows, before the eight bytes of the
    // item's id.
    ASSERT_TRUE(waitFor("button13"));
    tap("button13");
    const sample::Request put = server.next(0x3405);
    EXPECT_EQ(Bytes(put.body.begin(), put.body.end()),
              (Bytes{2, potion.getData()[0], potion.getData()[1], potion.getData()[2], potion.getData()[3],
                     potion.getData()[4], potion.getData()[5], potion.getData()[6], potion.getData()[7]}));
    waitForReplies();
    const Fast& slot = *user().getFast(2);
    EXPECT_TRUE(slot.isItemFast());
    // The shortcut remembers the item by its template and not by the id of the stack that was put
    // there, although the request named the stack.
    EXPECT_EQ(slot.getId(), bagItem(kRedPotion)->templateId);
    EXPECT_EQ(warningLine(), "The shortcut is set.");
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());
    EXPECT_FALSE(netWaitShown());
}

TEST_F(ItemDetailPopUp, AHurtHeroTapsThePadsDraughtAndTheBagAndThePadCountWhatIsLeft) {
    constexpr uint8_t kPadSlot = 2;
    engine::Ref<ItemDetail> popUp = openBagItem(kRedPotion);
    press(*popUp, ItemFunction::QuickSlot);
    ASSERT_TRUE(waitFor("button13"));
    tap("button13");
    waitForReplies();
    runFrames(2);
    SkillButton& padButton = *MainUI::getInstance()->getRightPad()->getSkillButton(kPadSlot);
    // Reads the number that the pad's button really shows. A button without a number label gives
    // "none", which equals no count and so fails with a plain message.
    const auto padCount = [&] {
        const engine::LabelAtlas* label = padButton.getNumLabel();
        return label ? label->getString() : "none";
    };
    ASSERT_EQ(padCount(), "12");

    // At full HP the pad's draught is kept, with the bag's word why.
    tap(padButton);
    // A use from the pad names the slot alone at the start of its body; which item that is, the
    // server knows from the shortcut.
    EXPECT_EQ(server.next(msg::UseItemFast).body.front(), kPadSlot);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your HP are full already.");
    EXPECT_EQ(bagItem(kRedPotion)->count, 12);

    server.with([](sample::Realm& realm) { realm.state<sample::Role>().hp = 100; });
    user().setHP(100);
    runFor(1); // the pad's shared cooldown
    tap(padButton);
    // The pad is waited for by its request, because the tap may be taken a little later than the
    // frame in which it is made.
    ASSERT_TRUE(runUntil([&] { return server.received(msg::UseItemFast); }));
    waitForReplies();
    EXPECT_EQ(user().getHP(), 400u) << "the Healing Draught restores 300 HP";
    server.with([](sample::Realm& realm) { EXPECT_EQ(realm.state<sample::Role>().hp, 400u); });
    EXPECT_EQ(bagItem(kRedPotion)->count, 11);
    EXPECT_EQ(user().getFast(kPadSlot)->getNum(), 11);
    EXPECT_EQ(padCount(), "11");

    // A draught drunk from the bag is counted off the pad as well.
    engine::Ref<ItemDetail> again = openBagItem(kRedPotion);
    press(*again, ItemFunction::Use);
    waitForReplies();
    EXPECT_EQ(bagItem(kRedPotion)->count, 10);
    EXPECT_EQ(padCount(), "10");
    // The server keeps a count with the shortcut as well, and it has to go down with a draught
    // drunk from the bag: the bag, the label and this record all say 10.
    server.with([&](sample::Realm& realm) {
        EXPECT_EQ(realm.state<sample::Role>().itemShortcuts.at(kPadSlot).count, 10u);
    });
    // Opened over no bag, the pop-up stays until it is closed.
    runFrames(2);
    EXPECT_FALSE(again->getClosed());
    tapClose(*again);

    // Draughts that come by any other road (a purchase, a reward, a letter) are counted on the pad at once,
    // and so is a stack that leaves the bag.
    const uint32_t draught = bagItem(kRedPotion)->templateId;
    // Five more bring the 10 that are left to 15. Taking 15 afterwards empties the slot of the
    // bag, so the shortcut stays on the pad with a count of 0.
    server.with([&](sample::Realm& realm) { sample::giveItems(realm, {sample::itemOf(draught, 5)}); });
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(padCount(), "15");
    server.with([&](sample::Realm& realm) { sample::takeItem(realm, sample::Place::Bag, kRedPotion, 15); });
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(user().getFast(kPadSlot)->getNum(), 0);
    // The stack gone, the pad's draught is refused with a word why.
    runFor(1);
    tap(padButton);
    ASSERT_TRUE(runUntil([&] { return server.received(msg::UseItemFast); }));
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have none left.");
}

TEST_F(ItemDetailPopUp, AUseThatAsksFirstIsSentAgainOnlyOnceConfirmed) {
    // The scroll home asks only away from the town.
    travelTo(sample::kField, {12, 18});
    engine::Ref<ItemDetail> popUp = openBagItem(kReturnScroll);
    press(*popUp, ItemFunction::Use);
    // next takes the request out of the ones received, so the check below, that nothing of this
    // type is there, speaks of a second use sent before the player has answered.
    EXPECT_EQ(server.next(0x2A00).body.back(), 0);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("return to town"));
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), popUp.get()) << "the question is tied to the pop-up";
    EXPECT_FALSE(server.received(0x2A00));
    confirm();
    EXPECT_EQ(server.next(0x2A00).body.back(), 1);
    // The use ends in a change of map; the position and the bag are read only after the new map is
    // there.
    waitForMap();
    EXPECT_EQ(roleMap(), sample::kTown);
    EXPECT_EQ(bagItem(kReturnScroll)->count, 2);
}

TEST_F(ItemDetailPopUp, AGenderChangeIsAskedBeforeTheItemIsUsedOnThePlayer) {
    PropItemDisplay* ring = bagItem(kRubyRing);
    // The two bits are set in the client's record, and that is enough for the button and the
    // question: the item itself is an ordinary ring in the server's bag.
    ring->functionFlags |= 0x4 | 0x2000; // usable, and it changes the gender
    // The question names the gender of the role's own data, whatever the figure on the map shows.
    MainController::userData->gender = 1;
    GameWorld::current()->getUser()->setGender(0);
    engine::Ref<ItemDetail> popUp = openBagItem(kRubyRing);
    press(*popUp, ItemFunction::Use);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), text({TextFile::Warning, 334}, text({TextFile::UtilExt, 194})));
    EXPECT_FALSE(server.received(0x2A00));
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), popUp.get());
    confirm();
    // A use from the pop-up's button names the player as the target, so the second block of eight
    // bytes is the player's own id. The last byte is 0: this question is the client's, and the
    // server has not asked anything.
    const UnitId player = *GameWorld::current()->getUser()->getUnitId();
    EXPECT_EQ(server.next(0x2A00).body, Packet(0)
                                            .bytes(std::span(ring->unitId.getData(), 8))
                                            .bytes(std::span(player.getData(), 8))
                                            .u8(0)
                                            .body);
}

TEST_F(ItemDetailPopUp, AFunctionWithoutAnActionWarnsInRed) {
    engine::Ref<ItemDetail> popUp = openBagItem(kRedPotion);
    // The warning line has to be empty first, or an older warning could pass for the one that this
    // call gives.
    ASSERT_TRUE(warningLine().empty());
    popUp->doFunction(ItemFunction(53));
    EXPECT_EQ(warningLine(), text({TextFile::Menu, 72}));
    EXPECT_FALSE(popUp->getClosed());
}

TEST_F(ItemDetailPopUp, AUseWithoutATargetSendsEightZeroBytesWhereTheTargetStands) {
    const UnitId potion = bagItem(kRedPotion)->unitId;
    engine::Ref<ItemDetail> popUp = openBagItem(kRedPotion);
    // A null target still fills its eight bytes, with zeros, so the request keeps its length of 17
    // and the final byte its place. The true in the call is what becomes that 1.
    popUp->doUse(potion, nullptr, true);
    const sample::Request use = server.next(0x2A00);
    ASSERT_EQ(use.body.size(), 17u);
    EXPECT_EQ(use.body,
              Packet(0).bytes(std::span(potion.getData(), 8)).bytes(std::vector<uint8_t>(8, 0)).u8(1).body);
}

TEST_F(ItemDetailPopUp, EquippingByButtonWearsTheItemAndClosesThePopUp) {
    const UnitId sword = bagItem(kIronSword)->unitId;
    engine::Ref<ItemDetail> popUp = openBagItem(kIronSword);
    press(*popUp, ItemFunction::Equip);
    EXPECT_EQ(server.next(0x2802).body, Packet(0).u16(kIronSword).bytes(std::span(sword.getData(), 8)).body);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());
    // The sword is looked up by its id, which it keeps when it moves from the bag to the equipment
    // pack.
    const PropItemDisplay* worn = userData().getEquipPack()->getItemByUnitId(sword);
    ASSERT_NE(worn, nullptr);
    // The two swords change places: the one taken off lies in the slot that the new one has left.
    EXPECT_EQ(bagItem(kIronSword)->name, "Training Sword");
}

TEST_F(ItemDetailPopUp, TakingEquipmentOffClosesItsPopUp) {
    PropItemDisplay* glaive = userData().getEquipPack()->getItem(sample::worn_slot::kWeapon);
    ASSERT_NE(glaive, nullptr);
    engine::Ref<ItemDetail> popUp(ItemDetail::roleBagAndEquipNode(glaive, ItemContext::Worn, false, false));
    openScreen(popUp);
    settle(popUp);
    // A worn piece is asked for with a request type of its own, not with 0x2509, the one for the
    // bag.
    EXPECT_TRUE(server.received(0x2808));
    press(*popUp, ItemFunction::TakeOff);
    EXPECT_TRUE(server.received(0x2804));
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());
    EXPECT_EQ(userData().getEquipPack()->getItem(sample::worn_slot::kWeapon), nullptr);
}

TEST_F(ItemDetailPopUp, DiscardingPartOfAStackAsksTheCountThenConfirmsIt) {
    engine::Ref<ItemDetail> popUp = openBagItem(kIronOre);
    // Discard has a fixed button in the layout, so it is tapped by its name and not through press,
    // which searches the columns.
    tap("but2");
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    tap("5");
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Throw away 5 of Iron Ore?"));
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), popUp.get()) << "the question is tied to the pop-up";
    saveScreenshot("item-detail-discard");
    confirm();
    const sample::Request discard = server.next(0x2505);
    // The count is the end of the request, in two bytes. Of 40 pieces 5 are thrown away and 35
    // stay, so the stack changes and the server's answer ends the pop-up.
    EXPECT_EQ(Bytes(discard.body.end() - 2, discard.body.end()), Packet(0).u16(5).body);
    waitForReplies();
    EXPECT_EQ(bagItem(kIronOre)->count, 35);
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());
}

TEST_F(ItemDetailPopUp, ASingleItemIsDiscardedAfterOneQuestionWithoutACount) {
    engine::Ref<ItemDetail> popUp = openBagItem(kRubyRing);
    tap("but2");
    ASSERT_TRUE(waitForConfirm());
    // A stack of one leaves nothing to choose, so the question comes at once, without a number in
    // its wording, and the request still carries the count 1.
    EXPECT_EQ(findNode<NumInput>(), nullptr);
    EXPECT_THAT(confirmText(), HasSubstr("Throw away Ruby Ring?"));
    confirm();
    const sample::Request discard = server.next(0x2505);
    EXPECT_EQ(Bytes(discard.body.end() - 2, discard.body.end()), Packet(0).u16(1).body);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());
    EXPECT_EQ(bagItem(kRubyRing), nullptr);
}

TEST_F(ItemDetailPopUp, AnItemThatTheServerRemovesClosesThePopUpAboveTheBag) {
    // The bag tells the pop-up above it; over no bag the pop-up shows what it was given until it is closed.
    engine::Ref<ItemDetail> alone = openBagItem(kRubyRing);
    // The Ref keeps the record alive after the bag has let it go, so that the comparison below is
    // made with an object that still exists.
    const engine::Ref<PropItemDisplay> shown(alone->getDisplay());
    server.with([](sample::Realm& realm) { sample::takeItem(realm, sample::Place::Bag, kRubyRing); });
    ASSERT_TRUE(runUntil([&] { return bagItem(kRubyRing) == nullptr; }));
    runFrames(2);
    EXPECT_FALSE(alone->getClosed());
    EXPECT_EQ(alone->getDisplay(), shown);
    tapClose(*alone);

    engine::Ref<ItemDetail> sword = tapBagItem(kIronSword);
    // From here on the pop-ups stand above the bag, and the same removal that left the first one
    // open closes this one.
    saveScreenshot("item-detail-before-removal");
    server.with([](sample::Realm& realm) { sample::takeItem(realm, sample::Place::Bag, kIronSword); });
    ASSERT_TRUE(runUntil([&] { return bagItem(kIronSword) == nullptr; }));
    runFrames(2);
    EXPECT_TRUE(sword->getClosed());

    // A stack that only changes is described anew, and asked for where it lies, in the bag, whichever of the
    // bag's modes opened it: asked for as a worn slot, it would be described as what is worn there.
    runFrames(2);
    // Follows the stack through the rounds: 40, then 38, 36 and 34 in the loop, and 32 for the
    // shop's pop-up at the end. Each wait compares with it, so a description that is still the old
    // one does not count.
    uint16_t left = 40;
    engine::Ref<ItemDetail> ore;
    for (const ItemContext context :
         {ItemContext::BagBesideMail, ItemContext::ItemPicker, ItemContext::Bag}) {
        SCOPED_TRACE(contextName(context));
        ore = openAboveBag(kIronOre, context);
        // The opening has already sent a request of the same type. Without forgetting it, next
        // below would find that one and say nothing about the refresh.
        server.forgetRequests();
        server.with([](sample::Realm& realm) { sample::takeItem(realm, sample::Place::Bag, kIronOre, 2); });
        left -= 2;
        ASSERT_TRUE(runUntil([&] { return ore->getDetail()->count == left; }));
        // The slot stands first in the body with its low byte in front, so slot 19 shows as a 19
        // in the first byte.
        EXPECT_EQ(server.next(0x2509).body.at(0), kIronOre);
        EXPECT_FALSE(server.received(0x2808));
        EXPECT_FALSE(ore->getClosed());
        EXPECT_EQ(ore->getDisplay(), bagItem(kIronOre));
        // The last of the three stays open, because the step after the loop needs it.
        if (context != ItemContext::Bag) {
            ore->setClosedEvent();
            runFrames(2);
        }
    }

    // Once closed it asks for nothing more, though it lives until the next frame.
    ore->setClosedEvent();
    // The pop-up is marked as closed but still exists in this frame, and a change of the bag could
    // reach it now. reset must then send nothing, since a reply would come back to a pop-up that
    // is gone.
    ore->reset(bagItem(kIronOre));
    runFrames(3);
    EXPECT_FALSE(server.received(0x2509));

    // Opened for the NPC shop beside the bag, it is asked for in the bag too.
    const sample::Id merchant = sample::makeId(sample::kNpcUnit, 103);
    engine::Ref<ItemDetail> beside(ItemDetail::depotAndSaleNode(toUnitId(merchant), bagItem(kIronOre),
                                                                ItemContext::BagBesideNpcShop, false));
    RoleBag::getInstance()->getPacksack()->getMenuMange()->setMenuController(beside);
    settle(beside);
    server.forgetRequests();
    server.with([](sample::Realm& realm) { sample::takeItem(realm, sample::Place::Bag, kIronOre, 2); });
    left -= 2;
    ASSERT_TRUE(runUntil([&] { return beside->getDetail()->count == left; }));
    EXPECT_EQ(server.next(0x2509).body.at(0), kIronOre);
    EXPECT_FALSE(server.received(0x2808));
    EXPECT_EQ(beside->getDisplay(), bagItem(kIronOre));
}

TEST_F(ItemDetailPopUp, AnItemIsStoredOnlyFromAboveTheWarehouse) {
    // Told of a keeper, but opened over no warehouse: nothing is stored. The warehouse's own test stores.
    const sample::Id keeper = sample::makeId(sample::kNpcUnit, 104);
    // This pop-up gets the keeper's id and the context of the warehouse, and so offers its button.
    // What it lacks is a warehouse screen beneath it to store into, and pressing the button then
    // sends nothing and shows no wait.
    engine::Ref<ItemDetail> popUp(ItemDetail::depotAndSaleNode(toUnitId(keeper), bagItem(kRubyRing),
                                                               ItemContext::BagBesideWarehouse, false));
    openScreen(popUp);
    settle(popUp);
    press(*popUp, ItemFunction::PutIn);
    runFrames(2);
    EXPECT_FALSE(server.received(0x2909));
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(popUp->getClosed()) << "a pop-up stays; only a holder ends";
}

TEST_F(ItemDetailPopUp, SellingAStackToAnNpcAsksTheCount) {
    const sample::Id merchant = sample::makeId(sample::kNpcUnit, 103);
    engine::Ref<ItemDetail> popUp(ItemDetail::depotAndSaleNode(toUnitId(merchant), bagItem(kRedPotion),
                                                               ItemContext::BagBesideNpcShop, false));
    openScreen(popUp);
    settle(popUp);
    press(*popUp, ItemFunction::SellToNpc);
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    tap("4");
    tap("enter");
    const sample::Request sale = server.next(0x2604);
    // A sale begins with the eight bytes of the merchant's id and ends with the count in two
    // bytes. Four of the 12 potions are sold, so 8 stay.
    EXPECT_EQ(Bytes(sale.body.begin(), sale.body.begin() + 8), Bytes(merchant.begin(), merchant.end()));
    EXPECT_EQ(Bytes(sale.body.end() - 2, sale.body.end()), Packet(0).u16(4).body);
    waitForReplies();
    EXPECT_EQ(bagItem(kRedPotion)->count, 8);
}

TEST_F(ItemDetailPopUp, AKoreanSaleOfAStackNamesItsWholePriceAndSellsOnlyOnceConfirmed) {
    constexpr int16_t kKoreanEdition = 1170;
    // Sets the edition for the length of this test. The old code is saved in the initialiser,
    // before the constructor's body replaces it, and the destructor puts it back even when an
    // ASSERT leaves the test early; other tests would otherwise run in the changed edition.
    struct InKoreanEdition {
        InKoreanEdition() : cocode(PublicConst::getInstance()->getCocode()) {
            PublicConst::getInstance()->setCocode(kKoreanEdition);
        }
        ~InKoreanEdition() { PublicConst::getInstance()->setCocode(cocode); }
        const int16_t cocode;
    } korean;
    const sample::Id merchant = sample::makeId(sample::kNpcUnit, 103);
    PropItemDisplay* potions = bagItem(kRedPotion);
    // A price of 7 for one piece and a count of 4 make the 28 of the question; the total is shown,
    // not the price of one.
    potions->salePrice = 7;
    engine::Ref<ItemDetail> popUp(
        ItemDetail::depotAndSaleNode(toUnitId(merchant), potions, ItemContext::BagBesideNpcShop, false));
    openScreen(popUp);
    settle(popUp);
    press(*popUp, ItemFunction::SellToNpc);
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    tap("4");
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr(potions->name + "4 for 28 gold?"));
    // With this edition the count alone sells nothing: the request goes out after the question has
    // been confirmed.
    EXPECT_FALSE(server.received(0x2604));
    confirm();
    const sample::Request sale = server.next(0x2604);
    EXPECT_EQ(Bytes(sale.body.end() - 2, sale.body.end()), Packet(0).u16(4).body);
}

TEST_F(ItemDetailPopUp, ABagItemsDescriptionBecomesItsCacheWhicheverPopUpAskedForIt) {
    const UnitId merchant = toUnitId(sample::makeId(sample::kNpcUnit, 103));
    const std::function<ItemDetail*(PropItemDisplay*)> openers[] = {
        [&](PropItemDisplay* item) {
            return ItemDetail::depotAndSaleNode(merchant, item, ItemContext::BagBesideNpcShop, false);
        },
        [&](PropItemDisplay* item) {
            return ItemDetail::marketNode(merchant, item, ItemContext::BagBesideAuction, nullptr);
        },
    };
    for (const auto& open : openers) {
        PropItemDisplay* potion = bagItem(kRedPotion);
        ASSERT_NE(potion, nullptr);
        // The remembered description is dropped first, so the one found afterwards can only come
        // from the reply to this pop-up. It has to be the same object that the pop-up shows, not
        // just an equal one.
        potion->setDetailInfo(nullptr);
        engine::Ref<ItemDetail> popUp(open(potion));
        openScreen(popUp);
        settle(popUp);
        EXPECT_NE(potion->getDetailInfo(), nullptr) << int(popUp->getContext());
        EXPECT_EQ(potion->getDetailInfo(), popUp->getDetail());
        tapClose(*popUp);
    }
}

TEST_F(ItemDetailPopUp, ARefusedActionKeepsThePopUpsOpenAndASuccessEndsEveryOne) {
    // Two pop-ups are opened, one over the other, and both listen to results. The ruby's is
    // beneath and asks for nothing itself; it is there to show what reaches a pop-up that did not
    // act.
    bagItem(kRuby)->discardable = false;
    engine::Ref<ItemDetail> key = openBagItem(kRuby);
    EXPECT_FALSE(isShown("but2")) << "this one cannot be thrown away";
    engine::Ref<ItemDetail> sword = openBagItem(kIronSword);
    server.replyTo(0x2802, Packet::refusal(0x2803, "You are too weak to wield it."));
    press(*sword, ItemFunction::Equip);
    waitForReplies();
    EXPECT_EQ(warningLine(), "You are too weak to wield it.");
    EXPECT_FALSE(netWaitShown());
    runFrames(2);
    EXPECT_FALSE(sword->getClosed());
    EXPECT_FALSE(key->getClosed());

    // A description that no pop-up asked for changes nothing.
    Packet stray(0x250A);
    // Pushed without a request before it. A description is matched to the pop-up that asked for
    // it, so this one belongs to none and neither pop-up shows its name.
    push(sample::writeDetail(stray, sample::Item{.name = "Stray record"}));
    runFrames(2);
    EXPECT_FALSE(showsText("Stray record"));

    // The result of an action reaches every pop-up: its success ends the one beneath as well.
    push(Packet(0x2803));
    runFrames(2);
    EXPECT_TRUE(sword->getClosed());
    EXPECT_TRUE(key->getClosed());
}

TEST_F(ItemDetailPopUp, APublishedOrdersAnswerShowsAndItsSuccessEndsThePopUp) {
    engine::Ref<ItemDetail> popUp = openBagItem(kIronOre);
    // Refusal and success are of the same reply type and both bring a text for the warning line.
    // What differs is the end: the pop-up outlives the refusal and goes with the success.
    push(Packet::refusal(0x4013, "You cannot pay the fee."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "You cannot pay the fee.");
    EXPECT_FALSE(popUp->getClosed());
    push(Packet(0x4013).string("Your order is posted."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "Your order is posted.") << "in red, as a refusal";
    EXPECT_TRUE(popUp->getClosed());
}

TEST_F(ItemDetailPopUp, RepliesToRequestsThatAnotherScreenSentStillReachThePopUp) {
    // The manor's seed list makes the pop-up in its seed mode and asks for the description itself.
    engine::Ref<ItemDetail> seed(engine::create<ItemDetail>(ItemContext::SeedChoice));
    openScreen(seed);
    EXPECT_TRUE(netWaitShown());
    Packet seedDetail(0x6319);
    push(sample::writeDetail(seedDetail, sample::Item{.name = "Moon lily seed"}));
    EXPECT_TRUE(waitForText("Moon lily seed"));
    EXPECT_FALSE(netWaitShown());

    // Moving shortcuts on the bar of the quick-slot picker answers in place of the set.
    engine::Ref<ItemDetail> potion = openBagItem(kRedPotion);
    press(*potion, ItemFunction::QuickSlot);
    runFrames(2);
    // This is not the reply type that setting a shortcut waits for, yet it has to end the pop-up
    // and leave a word in the warning line in the same way.
    push(Packet(0x340F));
    runFrames(3);
    EXPECT_TRUE(potion->getClosed());
    EXPECT_FALSE(warningLine().empty());
}

TEST_F(ItemDetailPopUp, TouchesOfTheFirstHalfSecondDoNothing) {
    engine::Ref<ItemDetail> popUp(
        ItemDetail::roleBagAndEquipNode(bagItem(kIronOre), ItemContext::Bag, true, false));
    openScreen(popUp);
    // The limit of 0.3 seconds keeps this wait inside the time in which touches are ignored; the
    // first tap has to fall there. settle would wait too long.
    ASSERT_TRUE(runUntil([&] { return popUp->isVisible(); }, 0.3));
    tap("close");
    runFrames(2);
    EXPECT_FALSE(popUp->getClosed());
    // With half a second more the time is over, whatever part of it the wait above has used, and
    // the same tap closes the pop-up.
    runFor(0.5);
    tap("close");
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());
}

/// A node below every screen that takes each touch that reaches it.
struct TouchCounter : engine::Node {
    // Returning the node claims the touch, so nothing below it gets it, and the count is the
    // number of touches that reached it.
    engine::Node* onNodeTouchBegan(const engine::Touch&, engine::Event*) override {
        ++began;
        return this;
    }
    int began = 0;
};

TEST_F(ItemDetailPopUp, ANodeListedAsPriorityStaysTouchableBelowTheModalPopUp) {
    const engine::Ref<TouchCounter> guide(engine::create<TouchCounter>());
    guide->setContentSize({40, 40});
    guide->setPosition(4, 4);
    // The order of -100 puts the node beneath the pop-ups, where a modal one keeps touches from
    // it.
    engine::Director::instance().getRunningScene()->addChild(guide, -100);
    // The destroyed pop-up takes its priority nodes with it.
    for (const bool listed : {false, true, false}) {
        SCOPED_TRACE(listed);
        guide->began = 0;
        engine::Ref<ItemDetail> popUp(
            ItemDetail::roleBagAndEquipNode(bagItem(kIronOre), ItemContext::Bag, true, false));
        if (listed) {
            popUp->setPriorityTouchNode(guide);
            // Listing the same node a second time changes nothing: one tap is still counted once
            // and not twice.
            popUp->setPriorityTouchNode(guide);
        }
        openScreen(popUp);
        settle(popUp);
        tap(*guide);
        runFrames(2);
        EXPECT_EQ(guide->began, listed ? 1 : 0);
        popUp->setClosedEvent();
        runFrames(2);
    }
    guide->removeFromParent();
}

/// A display wider than the layouts, with bars beside them.
class ItemDetailBesideBars : public ItemDetailPopUp {
protected:
    ItemDetailBesideBars() : ItemDetailPopUp({1024, 600}) {}
};

// Waiting for its description or shown at once from the cached one, it is modal over the window, whatever
// bars stand beside it.
TEST_F(ItemDetailBesideBars, ThePopUpIsModalOverTheWindow) {
    const engine::Size window = engine::Director::instance().getWinSize();
    // The test means something only if the layouts are smaller than the window. In a window that
    // they fill, a pop-up of the layouts' size would pass as well.
    ASSERT_NE(ui::UEEditDecode::getRealUsedScreenSize(), window) << "bars beside the layouts";
    engine::Ref<ItemDetail> waiting = openBagItem(kIronOre);
    EXPECT_EQ(waiting->getContentSize(), window);
    waiting->setClosedEvent();
    runFrames(2);
    PropItemDisplay* ore = bagItem(kIronOre);
    // The first pop-up has left its description on the item. That is what lets the second be shown
    // at once, by the other of the two ways that are compared here.
    ASSERT_NE(ore->getDetailInfo(), nullptr);
    engine::Ref<ItemDetail> cached(
        ItemDetail::roleBagAndEquipNodeWithCache(ore, ItemContext::Bag, true, false));
    openScreen(cached);
    runFrames(2);
    EXPECT_EQ(cached->getContentSize(), window);
}

TEST_F(ItemDetailPopUp, AFailedOrMissingDescriptionEndsThePopUp) {
    server.replyTo(0x2509, Packet::refusal(0x250A, "That item is gone."));
    engine::Ref<ItemDetail> refused(
        ItemDetail::roleBagAndEquipNode(bagItem(kIronOre), ItemContext::Bag, true, false));
    openScreen(refused);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(refused->getClosed());
    EXPECT_EQ(warningLine(), "That item is gone.");

    // Without a cached description the pop-up waits as any other, and gives up with the wait.
    server.replyTo(0x2509, std::vector<Packet>{});
    PropItemDisplay* ore = bagItem(kIronOre);
    ore->setDetailInfo(nullptr);
    engine::Ref<ItemDetail> unanswered(
        ItemDetail::roleBagAndEquipNodeWithCache(ore, ItemContext::Bag, true, false));
    openScreen(unanswered);
    EXPECT_TRUE(netWaitShown());
    // 21 seconds are longer than the net wait lasts, so it has run out by then, and the pop-up
    // closes as if it had been refused.
    runFor(21);
    runFrames(2);
    EXPECT_TRUE(unanswered->getClosed());
}

} // namespace
} // namespace test

namespace test {
namespace {

/// A screen that hears what the pop-up reports.
struct Opener final : ItemDetailListener {
    // Keeps the reports in their order, so a test can check both what was said and when. The
    // pop-up gets this object by its address: the tests declare it before the pop-up's Ref, and it
    // is destroyed after it.
    void detailButtonClick(const std::string& command, int32_t value) override {
        heard.emplace_back(command, value);
    }
    std::vector<std::pair<std::string, int32_t>> heard;
};

// Builds a reply of the given type that holds a description. The contexts ask with different
// requests, but the replies share this form, so the tests pair one item with many reply types.
Packet describing(uint16_t replyType, const sample::Item& item) {
    Packet reply(replyType);
    return sample::writeDetail(reply, item);
}

// The piece that the server describes in most of the tests below. Its flag 0x20 is the one that
// lets an item be sold to an NPC, and its template number 1201 comes back in the requests that
// name goods by their template.
const sample::Item kGown{.templateId = 1201,
                         .count = 1,
                         .name = "Rose gown",
                         .kind = 1,
                         .subtype = 15,
                         .quality = 4,
                         .icon = 17,
                         .flags = 0x20,
                         .price = 50};

class ItemDetailMenu : public ItemDetailPopUp {
protected:
    /// Opens the order pop-up of the gown at an NPC, whose order allows 5 and 5, and waits until it can be
    /// touched.
    engine::Ref<ItemDetail> openGownOrder(UnitId npc) {
        Packet detail(0x400F);
        // The two limits of the order stand before the description, not after it. The request is
        // answered from now on with this reply, including the one sent when a count has been
        // quoted.
        detail.u32(5).u32(5);
        server.replyTo(0x400E, sample::writeDetail(detail, kGown));
        engine::Ref<ItemDetail> popUp(
            ItemDetail::supplyNode(npc, UnitId(9u), kGown.templateId, ItemContext::SupplyCount));
        openScreen(popUp);
        settle(popUp);
        return popUp;
    }
    /// The count of an order's item, typed on the keypad that its button opens, and entered.
    void typeSupplyCount(ItemDetail& popUp, const std::string& digits) {
        // Opens the keypad, types the digits one after the other and enters them. A keypad that
        // does not open ends this helper alone; the calling test goes on to its own checks.
        press(popUp, ItemFunction::ChooseSupplyCount);
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
    }
};

TEST_F(ItemDetailMenu, TheMallAsksThePriceThenBuysWhatWasConfirmed) {
    server.replyTo(0x4E04, describing(0x4E05, kGown));
    // The purchase takes two steps, each with its own request: first the price is asked, then the
    // answer's text is shown as a question, and a yes sends the purchase.
    server.replyTo(0x4E12, Packet(0x4E13).string("Buy a Rose gown for 80 diamonds?"));
    server.replyTo(0x4E06, Packet(0x4E07).string("The gown is yours."));
    engine::Ref<ItemDetail> popUp(ItemDetail::shoppingNode(1201, 31, ItemContext::Mall));
    popUp->setShopType(2);
    openScreen(popUp);
    settle(popUp);
    EXPECT_EQ(server.next(0x4E04).body, Packet(0).u32(1201).body);
    saveScreenshot("item-detail-mall");
    press(*popUp, ItemFunction::BuyFromMall);
    // Both requests hold the number of the goods in the mall, 31, and the count, each in two
    // bytes. The template 1201 served only to get the description.
    EXPECT_EQ(server.next(0x4E12).body, Packet(0).u16(31).u16(1).body);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("80 diamonds"));
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), nullptr) << "the mall's price question is not tied";
    confirm();
    EXPECT_EQ(server.next(0x4E06).body, Packet(0).u16(31).u16(1).body);
    waitForReplies();
    EXPECT_THAT(infoBox(), HasSubstr("The gown is yours."));
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());
}

// After the wait for a price has run out the player may ask again for another count: the late price's box
// buys the count it was given for.
TEST_F(ItemDetailMenu, ALatePriceOfTheMallBuysTheCountItWasAskedFor) {
    server.replyTo(0x4E04, describing(0x4E05, kGown));
    server.replyTo(0x4E12, std::vector<Packet>{});
    engine::Ref<ItemDetail> popUp(ItemDetail::shoppingNode(1201, 31, ItemContext::Mall));
    // This makes the button ask for a count first; the test before, which does not set it, buys
    // one piece without a keypad.
    popUp->setShopStack(1);
    openScreen(popUp);
    settle(popUp);
    for (const char* count : {"3", "5"}) {
        press(*popUp, ItemFunction::BuyFromMall);
        ASSERT_TRUE(runUntil([this] { return findNode<NumInput>() != nullptr; }));
        tap(count);
        tap("enter");
        EXPECT_EQ(server.next(0x4E12).body, Packet(0).u16(31).u16(uint16_t(std::stoi(count))).body);
        // Each question is left unanswered until its wait is over, so the player can press the
        // button again. In the end two questions are open, for 3 and for 5.
        ASSERT_TRUE(runUntil([] { return !isNetWaiting(); }, 21));
    }
    // One answer comes for the two open questions. It belongs to the one asked first, so the
    // purchase has to be for 3; the last count typed, 5, would buy more than the price was given
    // for.
    push(Packet(0x4E13).string("Buy 3 Rose gowns for 240 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x4E06).body, Packet(0).u16(31).u16(3).body);
}

TEST_F(ItemDetailMenu, TryingOnRebuildsTheFixedButtonsAndTellsTheMall) {
    server.replyTo(0x4E04, describing(0x4E05, kGown));
    Opener mall;
    engine::Ref<ItemDetail> popUp(ItemDetail::shoppingNode(1201, 31, ItemContext::Mall));
    popUp->setClickListener(&mall);
    popUp->setParabyte(1);
    popUp->setShopType(1);
    openScreen(popUp);
    settle(popUp);
    // The mall's state decides which of the two buttons is there: but4 before the item is tried
    // on, but6 while it is. They take turns, and one of them is always missing.
    EXPECT_TRUE(isShown("but4"));
    EXPECT_FALSE(isShown("but6"));
    const int columns = popUp->getMenuButtonCount();
    tap("but4");
    runFrames(2);
    EXPECT_FALSE(isShown("but4"));
    EXPECT_TRUE(isShown("but6"));
    EXPECT_EQ(popUp->getMenuButtonCount(), columns) << "fixed buttons take no place in the columns";
    tap("but6");
    runFrames(2);
    EXPECT_TRUE(isShown("but4")) << "the mall's own state is back";
    // Each tap is reported once: the first with an empty command and 1, the second with the
    // command "1" and 99. The opener tells the two apart by these values.
    ASSERT_EQ(mall.heard.size(), 2u);
    EXPECT_EQ(mall.heard[0], std::pair(std::string(), 1));
    EXPECT_EQ(mall.heard[1], std::pair(std::string("1"), 99));
}

TEST_F(ItemDetailMenu, ALoneButtonStandsAtItsTemplateAndAGreyedOneDoesNothing) {
    // An item that cannot be mailed has its one button in the other style.
    bagItem(kRuby)->functionFlags &= ~uint32_t(sample::Item::kMailable);
    engine::Ref<ItemDetail> popUp = openBagItem(kRuby, ItemContext::BagBesideMail);
    EXPECT_EQ(popUp->checkMenu(ItemFunction::AttachToMail), MenuState::Inert);
    ASSERT_EQ(popUp->getMenuButtonCount(), 1);
    auto* alone = dynamic_cast<qv_uiedit::UEComponent*>(popUp->getButtonWithIndex(0));
    ASSERT_NE(alone, nullptr);
    // A single button is not placed in the columns: it gets the name but0, its own corner as
    // anchor and the x of the layout's but1. In the columns the anchor is the middle of the upper
    // or lower edge instead.
    EXPECT_EQ(alone->getName(), "but0");
    EXPECT_EQ(alone->getAnchorPoint(), engine::Point(0, 0));
    const auto* template_ = LayoutView(static_cast<engine::Node*>(popUp->getSurface())).find("but1");
    ASSERT_NE(template_, nullptr);
    EXPECT_EQ(alone->getPositionX(), template_->getPositionX());
    saveScreenshot("item-detail-greyed");
    // The tap that follows has to leave no trace: the pop-up stays, no warning appears, and the
    // log has no word of the mail screen that an active button would open.
    server.forgetRequests();
    tap(*alone);
    runFor(0.3);
    EXPECT_FALSE(popUp->getClosed());
    EXPECT_TRUE(warningLine().empty());
    EXPECT_THAT(logged(), testing::Not(HasSubstr("MailMenuUI")));
}

TEST_F(ItemDetailMenu, ItsButtonsFillTwoColumnsRowByRowAndTheCanvasEndsBelowTheLastRow) {
    // Every function that the item's own flags allow.
    bagItem(kIronSword)->functionFlags = ~0u;
    engine::Ref<ItemDetail> popUp = openBagItem(kIronSword);
    const int count = popUp->getMenuButtonCount();
    ASSERT_GE(count, 3) << "a second row";
    const LayoutView layout(popUp->getSurface());
    const engine::Node& canvas = *layout.get("tz1");
    const float width = canvas.getContentSize().width;
    // A row is as high as the layout's but1 with a gap of 6 under it.
    const float row = layout.sizeOf("but1").height + 6;
    const float top = popUp->getButtonWithIndex(0)->getPositionY();
    for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(index);
        const engine::Node& made = *popUp->getButtonWithIndex(index);
        // Even numbers go to the left column and odd ones to the right, at a quarter and three
        // quarters of the width, cut to whole pixels. With a width of 310 they stand at 77 and
        // 232, and button 3 is the right one of the second row.
        EXPECT_EQ(made.getPositionX(), float(int(index % 2 == 0 ? width / 4 : width * 3 / 4)));
        EXPECT_EQ(made.getPositionY(), top + float(index / 2) * row);
        EXPECT_EQ(made.getAnchorPoint(), engine::Point(0.5f, 0));
    }
    // The integer division gives the row of the last button for even and odd counts alike: with 5
    // buttons it is row 2, with 6 also row 2. The canvas then ends one row and a margin of 16
    // below the top of that row.
    const float lastRow = top + float((count - 1) / 2) * row;
    EXPECT_EQ(canvas.getContentSize().height, lastRow + row + 16) << "the last row and the margin";
}

// Another player's item stands where the opener says, unless it is of a suit, which takes the suit's place.
TEST_F(ItemDetailMenu, AnotherPlayersItemStandsAtItsOpenersXUnlessItIsOfASuit) {
    constexpr int32_t kAtX = 120;
    const sample::Item blade{
        .templateId = 106, .name = "Sunforged blade", .kind = 1, .subtype = 1, .icon = 3};
    for (const sample::Item& worn : {kGown, blade}) {
        SCOPED_TRACE(worn.name);
        server.replyTo(0x220E, describing(0x220F, worn));
        engine::Ref<ItemDetail> popUp(
            ItemDetail::otherPlayerNode(2004, UnitId(77u), ItemContext::ViewOnly, worn.templateId, 3));
        popUp->setParaInt(kAtX);
        openScreen(popUp);
        settle(popUp);
        EXPECT_EQ(server.next(0x220E).type, 0x220E);
        const LayoutView layout(popUp->getSurface());
        const engine::Node& detail = *layout.get("tz1");
        // Only equipment has this part of the description, so it is checked before its suit is
        // asked for.
        const bool suit = popUp->getDetail()->equip && popUp->getDetail()->equip->hasSuit;
        EXPECT_EQ(suit, worn.templateId == blade.templateId);
        EXPECT_EQ(detail.getAnchorPoint(), engine::Point(0, 0.5f));
        // The x given by the opener holds for the gown. With the suit's panel beside it the
        // description is placed by the two widths together, and must not stand at 120.
        EXPECT_EQ(detail.getPositionX() == float(kAtX), !suit);
        EXPECT_EQ(layout.get("tz")->isVisible(), suit);
        popUp->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(ItemDetailMenu, AnObtainedItemCanBeWornAtOnce) {
    PropItemDisplay* sword = bagItem(kIronSword);
    const UnitId swordId = sword->unitId;
    engine::Ref<ItemDetail> popUp(ItemDetail::ObtainNode(swordId, true, kIronSword, false));
    openScreen(popUp);
    settle(popUp);
    // An item that was just obtained is asked for by its id alone; the slot that the notice named
    // is not in the request.
    EXPECT_EQ(server.next(0x2510).body, Packet(0).bytes(std::span(swordId.getData(), 8)).body);
    EXPECT_NE(button(*popUp, ItemFunction::ShowInBag), nullptr);
    press(*popUp, ItemFunction::Equip);
    EXPECT_EQ(server.next(0x2802).body,
              Packet(0).u16(kIronSword).bytes(std::span(swordId.getData(), 8)).body);
    waitForReplies();
    EXPECT_NE(userData().getEquipPack()->getItemByUnitId(swordId), nullptr);

    // The notice named the slot where the item came; the item is worn from where it lies when asked.
    PropItemDisplay* piece = bagItem(kWornSword);
    const UnitId pieceId = piece->unitId;
    engine::Ref<ItemDetail> moved(ItemDetail::ObtainNode(pieceId, true, kWornSword, false));
    openScreen(moved);
    settle(moved);
    constexpr int16_t kFreeSlot = 30;
    // The target has to be empty, or the move below would overwrite another item.
    ASSERT_EQ(bagItem(kFreeSlot), nullptr);
    server.with([](sample::Realm& realm) {
        // Moves the item on the server while the pop-up is open, as a player who tidies the bag
        // might. The pop-up still has the slot of its opening, 0.
        if (std::optional<sample::Item> item = sample::takeItem(realm, sample::Place::Bag, kWornSword))
            sample::setItem(realm, sample::Place::Bag, kFreeSlot, *item);
    });
    ASSERT_TRUE(runUntil([&] { return bagItem(kFreeSlot) && bagItem(kFreeSlot)->unitId == pieceId; }));
    server.forgetRequests();
    press(*moved, ItemFunction::Equip);
    // The request names slot 30: the pop-up looks the id up in the bag when the button is pressed.
    // With the old slot it would ask to wear whatever lies there now.
    EXPECT_EQ(server.next(0x2802).body, Packet(0).u16(kFreeSlot).bytes(std::span(pieceId.getData(), 8)).body);
    waitForReplies();
    EXPECT_NE(userData().getEquipPack()->getItemByUnitId(pieceId), nullptr) << warningLine();
}

TEST_F(ItemDetailMenu, GoodsOfAnNpcAreBoughtByTheirTemplate) {
    const sample::Id merchant = sample::makeId(sample::kNpcUnit, 103);
    server.replyTo(0x260B, describing(0x260C, kGown));
    server.replyTo(0x2602, Packet(0x2603));
    engine::Ref<PropItemDisplay> goods = engine::makeRef<PropItemDisplay>(false);
    goods->templateId = 1201;
    goods->name = "Rose gown";
    engine::Ref<ItemDetail> popUp(
        ItemDetail::tradeNode(toUnitId(merchant), goods, false, ItemContext::NpcGoods, 1));
    openScreen(popUp);
    settle(popUp);
    press(*popUp, ItemFunction::BuyFromNpc);
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    tap("3");
    tap("enter");
    // Goods that are named by their template have a 0 after the template number, then the count.
    // The merchant's id leads the request.
    EXPECT_EQ(server.next(0x2602).body, Packet(0).id(merchant).u32(1201).u32(0).u16(3).body);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());
}

TEST_F(ItemDetailMenu, GoodsAskACountUpToAThousandFromOneAndGoodsOfAnInstanceUpToTheirStack) {
    const sample::Id merchant = sample::makeId(sample::kNpcUnit, 103);
    server.replyTo(0x260B, describing(0x260C, kGown));
    server.replyTo(0x2602, Packet(0x2603));
    struct Case {
        bool byInstance;
        // An untouched keypad that stands at 1 buys one piece; one that stands at 0 buys nothing
        // when it is entered, so no request is expected.
        std::optional<uint16_t> atOnce; ///< What the keypad sends untouched; nothing when it starts at 0.
        uint16_t most;                  ///< What typing past the limit sends.
    };
    for (const Case& c : {Case{false, 1, 1000}, Case{true, std::nullopt, 7}}) {
        SCOPED_TRACE(c.byInstance ? "goods of an instance" : "goods of a template");
        engine::Ref<PropItemDisplay> goods = engine::makeRef<PropItemDisplay>(false);
        goods->templateId = 1201;
        goods->name = "Rose gown";
        goods->count = 7;
        goods->unitId = bagItem(kRedPotion)->unitId; // any instance the shop may name
        for (const bool typed : {false, true}) {
            server.forgetRequests();
            engine::Ref<ItemDetail> popUp(
                ItemDetail::tradeNode(toUnitId(merchant), goods, c.byInstance, ItemContext::NpcGoods, 1));
            openScreen(popUp);
            settle(popUp);
            press(*popUp, ItemFunction::BuyFromNpc);
            ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
            if (typed)
                for (const char* digit : {"9", "9", "9", "9"})
                    tap(digit);
            tap("enter");
            // Four nines are typed, far past either limit, and the keypad holds the number at its
            // limit: 1000 for goods of a template and 7, the size of the stack, for goods of an
            // instance.
            const std::optional<uint16_t> sent = typed ? std::optional(c.most) : c.atOnce;
            // Nothing was bought, so no reply will end the pop-up. It is closed by hand, or it
            // would lie over the next round's.
            if (!sent) {
                runFrames(2);
                EXPECT_FALSE(server.received(0x2602));
                popUp->setClosedEvent();
                runFrames(2);
                continue;
            }
            const sample::Request purchase = server.next(0x2602);
            EXPECT_EQ(Bytes(purchase.body.end() - 2, purchase.body.end()), Packet(0).u16(*sent).body);
            waitForReplies();
            runFrames(2);
            EXPECT_TRUE(popUp->getClosed());
        }
    }
}

TEST_F(ItemDetailMenu, TheRemoteShopTradesForItsAllZeroKeeper) {
    // The VIP privileges open the shop with no keeper behind it, and the server knows it by that id.
    const Bytes noKeeper(8, 0);
    const auto keeperOf = [](const sample::Request& request) {
        // A request too short to hold an id gives an empty value, which differs from the eight
        // zeros and fails the comparison without reading past the end.
        return request.body.size() < 8 ? Bytes() : Bytes(request.body.begin(), request.body.begin() + 8);
    };
    engine::Ref<ItemDetail> sale(
        ItemDetail::depotAndSaleNode(UnitId(), bagItem(kRubyRing), ItemContext::BagBesideNpcShop, true));
    openScreen(sale);
    settle(sale);
    press(*sale, ItemFunction::SellToNpc);
    EXPECT_EQ(keeperOf(server.next(0x2604)), noKeeper) << "a sale";
    waitForReplies();

    server.replyTo(0x260B, describing(0x260C, kGown));
    engine::Ref<PropItemDisplay> goods = engine::makeRef<PropItemDisplay>(false);
    goods->templateId = 1201;
    goods->name = "Rose gown";
    // Goods that are sold singly need no count, so the press sends the purchase at once and no
    // keypad has to be answered.
    goods->singleBuy = 1;
    engine::Ref<ItemDetail> purchase(ItemDetail::tradeNode(UnitId(), goods, false, ItemContext::NpcGoods, 1));
    openScreen(purchase);
    settle(purchase);
    press(*purchase, ItemFunction::BuyFromNpc);
    EXPECT_EQ(keeperOf(server.next(0x2602)), noKeeper) << "a purchase";
}

TEST_F(ItemDetailMenu, ACachedDescriptionShowsAtOnceAndOffersNoButtonUntilTheFreshOne) {
    PropItemDisplay* ore = bagItem(kIronOre);
    ore->functionFlags = ~0u; // buttons in the columns
    sample::Item described{
        .templateId = 401, .count = 40, .name = "Iron ore (remembered)", .quality = 0, .icon = 28};
    // The record is read from a packet in the way of a real reply, so the remembered description
    // has all that a description from the server has.
    ore->setDetailInfo(PropItemDetailInfoReponse::readFrom(*received(describing(0x250A, described))));
    ASSERT_NE(ore->getDetailInfo(), nullptr);
    // The request is sent but not answered, which holds the pop-up in the state between the
    // remembered description and the fresh one.
    server.replyTo(0x2509, std::vector<Packet>{});
    engine::Ref<ItemDetail> popUp(
        ItemDetail::roleBagAndEquipNodeWithCache(ore, ItemContext::Bag, true, false));
    openScreen(popUp);
    runFrames(2);
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_TRUE(showsText("Iron ore (remembered)"));
    EXPECT_FALSE(netWaitShown());
    // The remembered text may be out of date, so no action is offered on it, although the item's
    // flags would allow many. The request for the fresh one has gone out already, without a wait
    // on the screen.
    EXPECT_EQ(popUp->getButtonWithIndex(0), nullptr);
    EXPECT_TRUE(server.received(0x2509));

    // The fresh description rebuilds it with its buttons, and is the item's cache from now on.
    described.name = "Iron ore (fresh)";
    push(describing(0x250A, described));
    runFrames(2);
    EXPECT_TRUE(showsText("Iron ore (fresh)"));
    EXPECT_FALSE(showsText("Iron ore (remembered)"));
    EXPECT_NE(popUp->getButtonWithIndex(0), nullptr);
    EXPECT_EQ(ore->getDetailInfo(), popUp->getDetail());

    // A screen that stands in its place may have it pass over the descriptions that still come.
    popUp->setParseDetail(false);
    server.forgetRequests();
    popUp->reset(ore);
    EXPECT_EQ(server.next(0x2509).type, 0x2509);
    described.name = "Iron ore (passed over)";
    push(describing(0x250A, described));
    runFrames(2);
    EXPECT_TRUE(showsText("Iron ore (fresh)"));
    EXPECT_FALSE(showsText("Iron ore (passed over)"));
    EXPECT_EQ(ore->getDetailInfo(), popUp->getDetail());
}

TEST_F(ItemDetailMenu, ANameFromTheItemTablesGoesIntoTheMarkupAsItIs) {
    sample::Item odd = kGown;
    odd.kind = sample::Item::kMaterial;
    odd.name = "<f color=\"ff00ff00\">Green gown</f>";
    odd.quality = 9;
    // The name holds markup and the quality is one that has no colour in the table, so the line is
    // built from both odd values at once.
    server.replyTo(0x2B1E, describing(0x2B1F, odd));
    engine::Ref<ItemDetail> popUp(ItemDetail::tempIdNode(1201, ItemContext::ViewOnly));
    openScreen(popUp);
    settle(popUp);
    EXPECT_TRUE(showsText("Green gown"));
    EXPECT_FALSE(showsText("<f color")) << "the name's own markup is read as markup";
    EXPECT_EQ(popUp->getMenuButtonCount(), 0);
    const auto views = findAll<ui::UIScrollViewExt>();
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views.back()->getContentSize().height, 320) << "a short description takes the least height";
}

TEST_F(ItemDetailMenu, APopUpThatIsAPlainChildLeavesItsParentOnlyOnceItsTouchOrReplyIsHandled) {
    // The mission screen adds the pop-up to itself and keeps no hold of it.
    const auto openAsChild = [&] {
        // A plain pointer is enough here, because the scene is the pop-up's one owner. After it
        // has closed, the pointer no longer leads to an object; the checks therefore count the
        // pop-ups in the scene and do not ask the old one.
        ItemDetail* popUp =
            ItemDetail::missionRewardNode(7, MissionRewardProp{}, nullptr, ItemContext::ViewOnly);
        if (popUp)
            engine::Director::instance().getRunningScene()->addChild(popUp);
        return popUp;
    };
    server.replyTo(0x2B1C, describing(0x2B1D, kGown));
    ItemDetail* shown = openAsChild();
    ASSERT_NE(shown, nullptr);
    settle(shown);
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_TRUE(findAll<ItemDetail>().empty());

    server.replyTo(0x2B1C, Packet::refusal(0x2B1D, "The reward is gone."));
    ASSERT_NE(openAsChild(), nullptr);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The reward is gone.");
    EXPECT_TRUE(findAll<ItemDetail>().empty());
}

TEST_F(ItemDetailMenu, ARefusedResolveEndsTheWait) {
    PropItemDisplay* ring = bagItem(kRubyRing);
    // Bit 19 is 0x80000, the flag that offers Resolve. The demo ring does not need it elsewhere,
    // so it is set for this test in the client's record.
    ring->functionFlags |= 1u << 19;
    server.replyTo(0x5F24, Packet(0x5F25).string("Break the ring into gold dust?"));
    server.replyTo(0x5F26, Packet::refusal(0x5F27, "The ring will not break."));
    engine::Ref<ItemDetail> popUp = openBagItem(kRubyRing);
    press(*popUp, ItemFunction::Resolve);
    ASSERT_TRUE(waitForConfirm());
    // The question is the server's answer to a first request. The yes sends a second one, 0x5F26,
    // and its refusal is what has to end the wait.
    confirm();
    EXPECT_TRUE(server.received(0x5F26));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The ring will not break.");
    EXPECT_FALSE(netWaitShown());
}

TEST_F(ItemDetailMenu, ARefusedCountForAnOrderEndsTheWait) {
    const UnitId npc(7u);
    const UnitId order(9u);
    Packet detail(0x400F);
    detail.u32(5).u32(5);
    server.replyTo(0x400E, sample::writeDetail(detail, kGown));
    engine::Ref<ItemDetail> popUp(
        ItemDetail::supplyNode(npc, order, kGown.templateId, ItemContext::SupplyCount));
    openScreen(popUp);
    settle(popUp);
    // The count's request is answered by a reply of the type 0xD043, not by the number that
    // follows its own. This is the type that price evaluations get too.
    server.replyTo(0x401C, Packet::refusal(0xD043, "Nobody asks for that now."));
    typeSupplyCount(*popUp, "3");
    waitForReplies();
    EXPECT_TRUE(server.received(0x401C));
    EXPECT_EQ(warningLine(), "Nobody asks for that now.");
    EXPECT_FALSE(netWaitShown());
}

TEST_F(ItemDetailMenu, AnOrdersDetailOrCountCutShortChangesNothing) {
    const UnitId npc(7u);
    // The order's limits whole, the detail after them cut short: the limits count for nothing.
    NpcSupply::maxCanSupplyNum = 4;
    server.replyTo(0x400E, Packet(0x400F).u32(5).u32(9).u16(1));
    engine::Ref<ItemDetail> cut(
        ItemDetail::supplyNode(npc, UnitId(9u), kGown.templateId, ItemContext::SupplyCount));
    openScreen(cut);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(NpcSupply::maxCanSupplyNum, 4);
    EXPECT_FALSE(netWaitShown());

    engine::Ref<ItemDetail> popUp = openGownOrder(npc);
    EXPECT_EQ(NpcSupply::maxCanSupplyNum, 5);
    // A count accepted without its quote asks for no quoted detail, and the pop-up stays to be answered.
    server.forgetRequests();
    // Two bytes stand where a quote needs four. The reply is a success by its form, but it has no
    // price to show, so the pop-up does not go on to ask for the quoted description.
    server.replyTo(0x401C, Packet(0xD043).u16(0));
    typeSupplyCount(*popUp, "3");
    waitForReplies();
    runFor(0.5);
    EXPECT_TRUE(server.received(0x401C));
    EXPECT_FALSE(server.received(0x400E));
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_FALSE(popUp->getClosed());
}

// The order board beneath the pop-up asks for price evaluations, whose answers are of the type that answers
// the pop-up's count: the pop-up takes only the answer to its own question.
TEST_F(ItemDetailMenu, APriceEvaluationOfTheBoardIsNoAnswerToTheCountOfThePopUp) {
    const UnitId npc(7u);
    engine::Ref<ItemDetail> popUp = openGownOrder(npc);
    server.replyTo(0x401C, Packet(0xD043).u32(120));
    press(*popUp, ItemFunction::ChooseSupplyCount);
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    // The limit of the order is 5, so a typed 9 becomes 5 at once. The del after it clears the
    // digit, and the 3 that is entered is a count within the limit.
    tap("9");
    EXPECT_EQ(findNode<NumInput>()->getNum(), 5u) << "no more than the order's supply limit";
    tap("del");
    tap("3");
    tap("enter");
    waitForReplies();
    runFor(0.5);
    ASSERT_TRUE(server.received(0x401C));
    // An accepted count makes the pop-up ask for its description again, now with the quote. This
    // request is the sign by which the rest of the test knows that a reply was taken for a quote.
    ASSERT_TRUE(server.received(0x400E)) << "the quoted detail of the count";
    server.forgetRequests();

    server.replyTo(0x401F, Packet(0xD043).u32(80).u32(80));
    // Sent as the board would send it, and answered with the same reply type as the count. The
    // pop-up has no question open now, so it must not ask for a quoted description.
    SendHandler::evaluatePrice(npc, kGown.templateId);
    waitForReplies();
    runFor(0.5);
    EXPECT_TRUE(server.received(0x401F));
    EXPECT_FALSE(server.received(0x400E));
}

// A quote that comes after its wait ran out, while another count was asked since, confirms the count quoted.
TEST_F(ItemDetailMenu, ALateQuoteConfirmsTheSupplyCountItWasGivenFor) {
    engine::Ref<ItemDetail> popUp = openGownOrder(UnitId(7u));
    server.replyTo(0x401C, std::vector<Packet>{});
    // Two counts are asked and neither is answered in time. The single quote that comes later
    // belongs to the first, so 3 has to be confirmed and not the 4 typed last.
    for (const char* count : {"3", "4"}) {
        typeSupplyCount(*popUp, count);
        EXPECT_TRUE(server.received(0x401C));
        ASSERT_TRUE(runUntil([] { return !isNetWaiting(); }, 21));
    }
    server.forgetRequests();
    push(Packet(0xD043).u32(120));
    ASSERT_TRUE(
        runUntil([&] { return popUp->getContext() == ItemContext::SupplyQuote && popUp->isVisible(); }));
    press(*popUp, ItemFunction::ConfirmSupply);
    const sample::Request supply = server.next(0x401C);
    ASSERT_EQ(supply.body.size(), 25u);
    // The two 3s are different fields: this byte, right after the first eight, says what kind of
    // request it is, and the last four bytes are the count.
    EXPECT_EQ(supply.body[8], 3) << "the confirmation";
    EXPECT_EQ(Bytes(supply.body.end() - 4, supply.body.end()), Packet(0).u32(3).body);
}

TEST_F(ItemDetailMenu, TheOrdersForAnItemAreAskedFiveToAPageByTheLowByteOfItsTemplate) {
    const UnitId npc(7u);
    engine::Ref<ItemDetail> popUp = openGownOrder(npc);
    server.forgetRequests();
    press(*popUp, ItemFunction::PublishOrder);
    EXPECT_TRUE(netWaitShown());
    sample::Request asked = server.next(0x4016);
    // The request is read field by field from its start, so each call moves on to the next field.
    // This one reads the id and passes over it.
    asked.id();
    EXPECT_EQ(asked.u32(), 0u) << "the first page";
    EXPECT_EQ(asked.u8(), 5);
    // The template number 1201 is 4 times 256 and 177, so the byte sent is 177. The higher part of
    // the number is not in this field.
    EXPECT_EQ(asked.u8(), kGown.templateId & 0xFF);
    for (int filter = 0; filter < 6; ++filter)
        EXPECT_EQ(asked.u8(), 0);
    EXPECT_EQ(asked.string(), "");
    EXPECT_FALSE(server.received(0x4012)) << "nothing is published";
    waitForReplies();
    EXPECT_FALSE(popUp->getClosed());
}

TEST_F(ItemDetailMenu, APartAndATypeThatNoNameStandsForShowNoName) {
    sample::Item odd = kGown;
    odd.name = "Odd";
    Packet reply = describing(0x2B1F, odd);
    // The part and the type follow the header, the empty description, the flags, the kind and the gender.
    const size_t part = 4 + 2 + (2 + odd.name.size() + 1) + 2 + 2 + 4 + 4 + 3 + 4 + 1 + 1;
    reply.body.at(part) = 200;
    // The type is two bytes with the low one first: E7 and 03 make 999. Neither 200 for the part
    // nor 999 for the type has a name.
    reply.body.at(part + 1) = 0xE7;
    reply.body.at(part + 2) = 0x03;
    server.replyTo(0x2B1E, reply);
    engine::Ref<ItemDetail> popUp(ItemDetail::tempIdNode(1201, ItemContext::ViewOnly));
    openScreen(popUp);
    settle(popUp);
    // The rest of the description has to be there all the same; the two unknown numbers only leave
    // out their own words.
    EXPECT_TRUE(showsText("Odd"));
    EXPECT_FALSE(showsText("Clothes"));
}

TEST_F(ItemDetailMenu, AnItemDroppedBesideAShopIsSoldToItsNpc) {
    const sample::Id merchant = sample::makeId(sample::kNpcUnit, 103);
    engine::Ref<ItemDetail> holder(ItemDetail::detailNode(bagItem(kRubyRing), ItemContext::BagBesideNpcShop));
    openScreen(holder);
    // detailNode makes a holder that carries an item to a function without being shown as a
    // pop-up. It has no NPC yet, so the sale sends nothing; unlike a pop-up, it ends even so.
    holder->doFunction(ItemFunction::SellToNpc);
    runFrames(2);
    EXPECT_FALSE(server.received(0x2604)) << "not to no one";
    EXPECT_TRUE(holder->getClosed());

    engine::Ref<ItemDetail> told(ItemDetail::detailNode(bagItem(kRubyRing), ItemContext::BagBesideNpcShop));
    // With the id set before the function is called, the same sale goes out with that id at its
    // head, and the item leaves the bag.
    told->setNpcId(toUnitId(merchant));
    openScreen(told);
    told->doFunction(ItemFunction::SellToNpc);
    const sample::Request sale = server.next(0x2604);
    EXPECT_EQ(Bytes(sale.body.begin(), sale.body.begin() + 8), Bytes(merchant.begin(), merchant.end()));
    waitForReplies();
    EXPECT_EQ(bagItem(kRubyRing), nullptr);
    runFrames(2);
    EXPECT_TRUE(told->getClosed());
}

TEST_F(ItemDetailMenu, TheBagAndItsEquipmentOpenThePopUpAboveThem) {
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().hp = 100; });
    server.replyTo(0x3517, Packet(0x3518).u32(1234));
    server.replyTo(0x3523, Packet(0x3524).u32(56));
    // A null item opens the bag without turning to the page of a certain one; the potion's slot is
    // on the page that shows first.
    GameMenu::current()->openRoleBag(nullptr);
    waitForReplies();
    ASSERT_TRUE(RoleBag::getInstance());
    BagController& grid = *RoleBag::getInstance()->getPacksack()->getBagController();
    tap(*grid.getItemShow(kRedPotion));
    ASSERT_TRUE(runUntil([&] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getDetail(); }));
    engine::Ref<ItemDetail> popUp(findNode<ItemDetail>());
    runFor(0.6);
    EXPECT_EQ(popUp->getContext(), ItemContext::Bag);
    saveScreenshot("item-detail-over-the-bag");
    press(*popUp, ItemFunction::Use);
    waitForReplies();
    EXPECT_EQ(bagItem(kRedPotion)->count, 11);
    // The grid's own slot is asked as well as the pack: the first could still show the old count
    // after the second has changed.
    EXPECT_EQ(grid.getItemShow(kRedPotion)->getData()->count, 11);
    runFrames(2);
    EXPECT_TRUE(popUp->getClosed());

    // A tap on the weapon's place in the bag's equipment view opens the other kind of pop-up, the
    // one of a worn piece, after the potion's has closed.
    tap(*RoleBag::getInstance()->getEquipShow()->getEquipByPart(sample::worn_slot::kWeapon));
    ASSERT_TRUE(runUntil([&] { return findNode<ItemDetail>() && findNode<ItemDetail>()->getDetail(); }));
    engine::Ref<ItemDetail> worn(findNode<ItemDetail>());
    runFor(0.6);
    EXPECT_TRUE(showsText("Training Sword"));
    saveScreenshot("item-detail-worn");
    press(*worn, ItemFunction::TakeOff);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(worn->getClosed());
    EXPECT_FALSE(
        RoleBag::getInstance()->getEquipShow()->getEquipByPart(sample::worn_slot::kWeapon)->getData());
}

TEST_F(ItemDetailMenu, ASocketsGemIsRemovedWholeAfterItsFeeIsShown) {
    // A gold fee is asked for in gold; without one, the diamond fee is asked for, even when it is 0.
    struct Fee {
        uint32_t gold;
        uint32_t diamonds;
        std::string asked;
        std::u32string figure;
        std::string picture;
    };
    // With no gold fee the diamonds are asked, so the first case asks for 0 diamonds and not for
    // nothing. In the third both fees are given, and the gold goes first.
    const Fee fees[] = {
        {0, 0, "Removing it whole costs .0 diamonds.", U".0", "txtimg/zsb.png"},
        {0, 20, "Removing it whole costs .20 diamonds.", U".20", "txtimg/zsb.png"},
        {500, 20, "Removing it whole costs .500 gold.", U".500", "txtimg/jb.png"},
    };
    const UnitId blade = bagItem(kSunforgedBlade)->unitId;
    // The fee's request and the removal have this same body: a byte 2, the id of the piece, and
    // the hole in one byte. The request for the gem's description has the hole in four bytes
    // instead.
    const Packet socket = Packet(0).u8(2).bytes(std::span(blade.getData(), 8)).u8(1);
    server.replyTo(
        0x580C, describing(0x580D, sample::Item{.templateId = 301, .name = "Ruby", .kind = 3, .icon = 25}));
    server.replyTo(0x5808, Packet(0x5809));
    for (const Fee& fee : fees) {
        SCOPED_TRACE(fee.asked);
        server.replyTo(0x580E, Packet(0x580F).u32(fee.gold).u32(fee.diamonds));
        engine::Ref<ItemDetail> popUp(ItemDetail::holeNode(301, ItemContext::GemSocket, 2, blade, 1));
        openScreen(popUp);
        settle(popUp);
        EXPECT_EQ(server.next(0x580C).body, Packet(0).u8(2).bytes(std::span(blade.getData(), 8)).u32(1).body);
        press(*popUp, ItemFunction::RemoveGemForFee);
        EXPECT_EQ(server.next(0x580E).body, socket.body);
        ASSERT_TRUE(waitForConfirm());
        ASSERT_EQ(confirmText(), fee.asked);
        const TextShow* question = nullptr;
        for (TextShow* each : findAll<TextShow>())
            question = each->displayedText() == confirmText() ? each : question;
        ASSERT_TRUE(question);
        const qv::AttributedString& said = question->getLayer()->getText();
        // The dot in front of the figure is the character that carries the picture of the
        // currency. Its place in the text is found through the figure, and the picture's name is
        // read from the attributes there.
        EXPECT_EQ(said.attributeAt(said.toWString().find(fee.figure)).img, fee.picture);
        confirm();
        EXPECT_EQ(server.next(0x5808).body, socket.body);
        waitForReplies();
        runFrames(2);
        EXPECT_TRUE(popUp->getClosed());
    }
}

TEST_F(ItemDetailMenu, AnInlayOrAPurchaseTriedAgainAfterARefusalStillEndsThePopUp) {
    // Refused first, then granted.
    const auto tryTwice = [&](ItemDetail& popUp, ItemFunction function, uint16_t request, uint16_t reply) {
        server.replyTo(request, Packet::refusal(reply, "Not now."));
        press(popUp, function);
        waitForReplies();
        EXPECT_EQ(warningLine(), "Not now.");
        EXPECT_FALSE(popUp.getClosed()) << "the player may try again";
        server.replyTo(request, Packet(reply));
        press(popUp, function);
        // Both presses have sent a request; taking two of them shows that the second press was not
        // swallowed.
        EXPECT_EQ(server.next(request).type, request);
        EXPECT_EQ(server.next(request).type, request);
        waitForReplies();
        runFrames(2);
        EXPECT_FALSE(netWaitShown()) << request;
        EXPECT_TRUE(popUp.getClosed()) << request;
    };
    const sample::Item ruby{.templateId = 301, .name = "Ruby", .kind = 3, .icon = 25};
    server.replyTo(0x580C, describing(0x580D, ruby));
    engine::Ref<ItemDetail> inlay(ItemDetail::gemNode(
        301, ItemContext::BagBesideGemInlay, 2, bagItem(kSunforgedBlade)->unitId, bagItem(kRuby)->unitId));
    openScreen(inlay);
    settle(inlay);
    tryTwice(*inlay, ItemFunction::InlayGem, 0x5804, 0x5805);

    Opener opener;
    // Declared before the pop-up that reports to it, so it is still there when the pop-up goes.
    auto offer = engine::makeRef<AuctionItemInfoReponse>();
    offer->item = bagItem(kRuby);
    offer->sellerName = "Tam";
    server.replyTo(0x4010, describing(0x4011, ruby));
    engine::Ref<ItemDetail> auction(ItemDetail::marketNode(
        toUnitId(sample::makeId(sample::kNpcUnit, 104)), UnitId(9), offer.get(), ItemContext::AuctionOffer));
    auction->setClickListener(&opener);
    openScreen(auction);
    settle(auction);
    tryTwice(*auction, ItemFunction::BuyOffer, 0x4006, 0x4007);
    EXPECT_THAT(opener.heard, testing::Contains(std::pair<std::string, int32_t>("", 1)));
}

TEST_F(ItemDetailMenu, AnOfferOrAnOrderEndsTheDescriptionWithItsLinesAndOtherContextsWithNone) {
    const sample::Item ruby{.templateId = 301, .name = "Ruby", .kind = 3, .icon = 25};
    const UnitId keeper = toUnitId(sample::makeId(sample::kNpcUnit, 104));
    // The frame of "dongtai" that stands before the amount, and the amount.
    const auto priceFrame = [&](const std::string& amount) -> std::optional<qv::Rectangle2D> {
        for (engine::LabelTTF* label : findAll<engine::LabelTTF>()) {
            auto* icon = dynamic_cast<qv::UICompoment*>(label->getParent());
            // The amount is a label on the currency's icon, so the icon is the label's parent. Its
            // region in the picture is the one thing that tells the two currencies apart.
            if (label->getString() == amount && icon && icon->getLayerRect())
                return icon->getLayerRect()->region;
        }
        return std::nullopt;
    };
    const auto frameOf = [](int frame) { return UtilExt::getAtlasPicture("dongtai", frame)->region; };
    const auto sameRect = [](const qv::Rectangle2D& a, const qv::Rectangle2D& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    };
    // How far the label that begins with `caption` stands below the bottom of the separator above it, which
    // is 4 high and centred on its position; -1 without either.
    const auto belowTheLine = [&](const std::string& caption) -> float {
        for (engine::LabelTTF* label : findAll<engine::LabelTTF>()) {
            // rfind with the position 0 asks whether the text begins with the caption; the name or
            // number that follows it is left open.
            if (label->getString().rfind(caption, 0) != 0 || !label->getParent())
                continue;
            float lineY = -1;
            for (engine::Node* sibling : label->getParent()->getChildren()) {
                const bool isLine = dynamic_cast<qv::UICompoment*>(sibling) &&
                                    sibling->getContentSize().height == 4 && sibling->getChildrenCount() == 0;
                if (isLine && sibling->getPositionY() < label->getPositionY())
                    lineY = std::max(lineY, sibling->getPositionY());
            }
            return lineY < 0 ? -1 : label->getPositionY() - (lineY + 2);
        }
        return -1;
    };
    // The caption of a price stands level with the middle of its icon, which follows it on the line.
    const auto expectPriceRow = [&](const std::string& caption, const std::string& amount) {
        const TextShow* words = nullptr;
        for (TextShow* box : findAll<TextShow>())
            if (box->displayedText().rfind(caption, 0) == 0)
                words = box;
        const engine::Node* icon = nullptr;
        for (engine::LabelTTF* label : findAll<engine::LabelTTF>())
            if (label->getString() == amount)
                icon = label->getParent();
        ASSERT_TRUE(words && icon) << caption;
        EXPECT_NEAR(icon->getBoundingBox().minX(), words->getBoundingBox().maxX(), 0.5) << caption;
        EXPECT_NEAR(icon->getBoundingBox().centre().y, words->getBoundingBox().centre().y, 0.5) << caption;
    };
    const auto numberX = [&](const std::string& amount) {
        for (engine::LabelTTF* label : findAll<engine::LabelTTF>())
            if (label->getString() == amount)
                return label->getPositionX();
        return -1.0f;
    };

    // Each round changes the currency together with the context: an offer in the second currency
    // shows frame 32, and an own listing in the first shows frame 2.
    for (const bool second : {true, false}) {
        auto offer = engine::makeRef<AuctionItemInfoReponse>();
        offer->item = bagItem(kRuby);
        offer->sellerName = "Tam";
        offer->price = 345;
        offer->secondCurrency = second;
        server.replyTo(0x4010, describing(0x4011, ruby));
        engine::Ref<ItemDetail> popUp(ItemDetail::marketNode(
            keeper, UnitId(9), offer.get(), second ? ItemContext::AuctionOffer : ItemContext::OwnListing));
        openScreen(popUp);
        settle(popUp);
        EXPECT_TRUE(showsText("Seller: Tam")) << second;
        EXPECT_TRUE(showsText("Price: ")) << second;
        const std::optional<qv::Rectangle2D> frame = priceFrame("345");
        ASSERT_TRUE(frame) << second;
        EXPECT_TRUE(sameRect(*frame, frameOf(second ? 32 : 2))) << "the currency of the offer, " << second;
        EXPECT_NEAR(belowTheLine("Seller: "), 7, 1) << second;
        // The label's x is measured within its icon, so 30 is the distance of the amount from the
        // icon's edge.
        EXPECT_EQ(numberX("345"), 30) << second;
        expectPriceRow("Price: ", "345");
        // Closed before the next pop-up opens, because the helpers above search the whole scene
        // and would find the old labels.
        popUp->setClosedEvent();
        runFrames(2);
    }

    OrderFormItem order;
    order.item = bagItem(kRuby);
    order.publisherName = "Wren";
    order.quantity = 7;
    order.unitPrice = 40;
    Packet orderDetail(0x400F);
    // Here the order's second limit is 0, while the gown's order has 5; the lines of the order do
    // not depend on it.
    orderDetail.u32(5).u32(0);
    server.replyTo(0x400E, sample::writeDetail(orderDetail, ruby));
    engine::Ref<ItemDetail> supply(
        ItemDetail::supplyNode(keeper, UnitId(11), 301, order, ItemContext::OrderToSupply));
    openScreen(supply);
    settle(supply);
    EXPECT_TRUE(showsText("Ordered by: Wren"));
    EXPECT_TRUE(showsText("Wanted: 7"));
    EXPECT_TRUE(showsText("Unit price: "));
    ASSERT_TRUE(priceFrame("40"));
    EXPECT_TRUE(sameRect(*priceFrame("40"), frameOf(2)));
    // An order's lines stand 16 lower under the separator than those of an offer, 23 in all.
    EXPECT_NEAR(belowTheLine("Ordered by: "), 7 + 16, 1);
    EXPECT_EQ(numberX("40"), 30);
    expectPriceRow("Unit price: ", "40");
    supply->setClosedEvent();
    runFrames(2);

    // A count that the board quotes ends the order's description with the quote.
    engine::Ref<ItemDetail> quoted = openGownOrder(UnitId(7u));
    server.replyTo(0x401C, Packet(0xD043).u32(120));
    typeSupplyCount(*quoted, "3");
    // Two replies are needed: the first brings the quote and makes the pop-up ask for its
    // description again, the second brings that description. The half second between them leaves
    // time for the second request to go out.
    waitForReplies();
    runFor(0.5);
    waitForReplies();
    EXPECT_TRUE(showsText("Quote: 120"));
    EXPECT_NEAR(belowTheLine("Quote: "), 7 + 16, 1);
    EXPECT_TRUE(showsText(text({TextFile::UtilExt, 163})));
    quoted->setClosedEvent();
    runFrames(2);

    server.replyTo(0x2B1E, describing(0x2B1F, ruby));
    engine::Ref<ItemDetail> plain(ItemDetail::tempIdNode(301, ItemContext::ViewOnly));
    openScreen(plain);
    settle(plain);
    for (const char* caption : {"Seller: ", "Price: ", "Quote: ", "Ordered by: ", "Wanted: ", "Unit price: "})
        EXPECT_FALSE(showsText(caption)) << caption;
    // Nor does it draw a separator for lines that it does not write: the description ends on its own text.
    const auto views = findAll<ui::UIScrollViewExt>();
    ASSERT_FALSE(views.empty());
    const engine::Node* lowest = nullptr;
    // Finds the child whose lower edge lies furthest down. A separator is known by its shape, 4
    // high and without children, and may not be the last thing in the text.
    for (const engine::Node* child : views.back()->getPanContainer()->getChildren())
        if (!lowest || child->getBoundingBox().maxY() > lowest->getBoundingBox().maxY())
            lowest = child;
    ASSERT_NE(lowest, nullptr);
    EXPECT_FALSE(dynamic_cast<const qv::UICompoment*>(lowest) && lowest->getContentSize().height == 4 &&
                 lowest->getChildrenCount() == 0)
        << "the lowest element is a separator";
}

TEST_F(ItemDetailMenu, AMaterialsGemAndASupplyAreAnsweredWhateverTheResult) {
    // Each removal of a material's gem is heard, the one after a refusal too.
    engine::Ref<ItemDetail> recipe = openBagItem(kRecipe);
    ASSERT_TRUE(recipe->getDetail()->recipe);
    const UnitId material(77);
    // An entry is added to the pop-up's own list, since the removal's reply names a material by
    // its id and the pop-up has to find it there.
    recipe->getDetail()->recipe->owned.push_back({.unitId = material, .goldFee = 500});
    push(Packet::refusal(0x5F0B, "The gem is stuck."));
    EXPECT_EQ(warningLine(), "The gem is stuck.");
    push(Packet(0x5F0B).bytes(std::span(material.getData(), 8)));
    // The refusal before it changed nothing. The success finds the material by its id and sets its
    // fee to 0, as no gem is left to be paid for.
    EXPECT_EQ(recipe->getDetail()->recipe->owned.back().goldFee, 0u);

    // The supply's answer is reported and ends the pop-up, refused or not.
    Opener opener;
    engine::Ref<ItemDetail> order = openBagItem(kIronOre);
    // Set on a pop-up that was opened from the bag and not from an order: the function is called
    // directly, and what counts is how its answer is handled.
    order->setClickListener(&opener);
    server.replyTo(0x401C, Packet::refusal(0x401D, "The order is already filled."));
    order->doFunction(ItemFunction::ConfirmSupply);
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(order->getClosed());
    EXPECT_EQ(warningLine(), "The order is already filled.");
    EXPECT_THAT(opener.heard, testing::Contains(std::pair<std::string, int32_t>("refreshSupply", 0)));
}

TEST_F(ItemDetailMenu, TheGemBoxesOfAComposeRemoveTheGemOrComposeWithTheGemOnWhateverTheFee) {
    engine::Ref<ItemDetail> recipe = openBagItem(kRecipe);
    const UnitId target = bagItem(kRecipe)->unitId;
    const UnitId material(77);
    server.replyTo(0x5F0A, std::vector<Packet>{});
    server.replyTo(0x5F06, std::vector<Packet>{});
    // The piece's fee changes while its box is open; the box's OK does what it asked all the same.
    MATERIAL_ENTRY feed{.unitId = material, .entryByte = 4};
    feed.goldFee = 500;
    // The list is replaced by one piece, so it is clear which one the box asks about. With a gold
    // fee the box is about removing the gem, and its yes sends the piece's id and its place, 4.
    recipe->getDetail()->recipe->owned = {feed};
    press(*recipe, ItemFunction::ComposeEquipment);
    ASSERT_TRUE(waitForConfirm());
    recipe->getDetail()->recipe->owned.back().goldFee = 0;
    confirm();
    EXPECT_EQ(server.next(0x5F0A).body, Packet(0).bytes(std::span(material.getData(), 8)).u8(4).body);
    EXPECT_FALSE(server.received(0x5F06));
    // Nobody answers here: the wait is let go by hand.
    closeNetWait();

    // Now the piece has its flag set and no fee, which leads to the other box: its yes composes
    // with the gem still in. The body holds the recipe's id, a 1, and the piece with its place.
    recipe->getDetail()->recipe->owned = {{.unitId = material, .flag = true, .entryByte = 4}};
    press(*recipe, ItemFunction::ComposeEquipment);
    ASSERT_TRUE(waitForConfirm());
    // The fee is set after the box has opened. A yes that looked at the fee again would remove the
    // gem instead of composing.
    recipe->getDetail()->recipe->owned.back().goldFee = 500;
    confirm();
    EXPECT_EQ(server.next(0x5F06).body, Packet(0)
                                            .bytes(std::span(target.getData(), 8))
                                            .u8(1)
                                            .bytes(std::span(material.getData(), 8))
                                            .u8(4)
                                            .body);
    EXPECT_FALSE(server.received(0x5F0A));
}

TEST_F(ItemDetailMenu, TheFeeBoxOfAComposeGoesWithItsPopUp) {
    // Left open, its OK would answer for a pop-up that is gone.
    {
        // The Ref ends with this block, so the bag's screens alone hold the pop-up. With the test
        // holding it too, it would not be destroyed and could not take its box along.
        engine::Ref<ItemDetail> recipe = openAboveBag(kRecipe, ItemContext::Bag);
        recipe->getDetail()->recipe->owned = {{.unitId = UnitId(77u), .goldFee = 500}};
        press(*recipe, ItemFunction::ComposeEquipment);
    }
    ASSERT_TRUE(waitForConfirm());
    // Taking the recipe out of the bag closes the pop-up above it while the question is still
    // open. An empty text afterwards means that no box is left.
    server.with([](sample::Realm& realm) { sample::takeItem(realm, sample::Place::Bag, kRecipe); });
    ASSERT_TRUE(runUntil([&] { return bagItem(kRecipe) == nullptr; }));
    runFrames(3);
    EXPECT_EQ(confirmText(), "");
}

TEST_F(ItemDetailMenu, AComposeBoxAnswersForThePieceItAskedAboutThoughANewDescriptionCame) {
    engine::Ref<ItemDetail> recipe = openBagItem(kRecipe);
    const std::vector<MATERIAL_ENTRY> listed = recipe->getDetail()->recipe->owned;
    ASSERT_GE(listed.size(), 2u) << "the demo recipe lists two swords of the role";
    server.replyTo(0x5F06, std::vector<Packet>{});
    server.replyTo(0x5F0A, std::vector<Packet>{});
    const UnitId gone(77);
    // The box asks about the second listed piece, which the next description lists behind another, or about
    // one that the next description no longer lists.
    const struct {
        UnitId piece;
        uint8_t place;
        bool listedAgain;
    } cases[] = {{listed[1].unitId, listed[1].entryByte, true}, {gone, 4, false}};
    // Four rounds: each piece is asked about once in the gem box, with the flag and no fee, and
    // once in the fee box, with a fee of 500 and no flag.
    for (const auto& asked : cases) {
        for (const bool withFee : {false, true}) {
            SCOPED_TRACE(testing::Message() << (asked.listedAgain ? "listed again" : "gone") << ", "
                                            << (withFee ? "the fee box" : "the gem box"));
            MATERIAL_ENTRY only{.unitId = asked.piece, .flag = !withFee, .entryByte = asked.place};
            only.goldFee = withFee ? 500 : 0;
            recipe->getDetail()->recipe->owned = {only};
            recipe->doFunction(ItemFunction::ComposeEquipment);
            ASSERT_TRUE(waitForConfirm());
            // The recipe's stack changes meanwhile, and the pop-up shows its new description.
            recipe->reset(bagItem(kRecipe));
            // The list made by hand has one piece and the server's has at least two, so the size
            // tells when the new description has replaced it.
            ASSERT_TRUE(runUntil([&] { return recipe->getDetail()->recipe->owned.size() == listed.size(); }));
            runFrames(2);
            confirm();
            waitForReplies();
            const uint16_t sent = withFee ? 0x5F0A : 0x5F06;
            if (!asked.listedAgain) {
                // The piece is gone from the new list, so the yes has nothing to act on and must
                // send nothing, rather than turn to another piece in its stead.
                EXPECT_FALSE(server.received(sent));
                continue;
            }
            Packet piece = Packet(0).bytes(std::span(asked.piece.getData(), 8)).u8(asked.place);
            if (!withFee) {
                const UnitId target = bagItem(kRecipe)->unitId;
                piece = Packet(0)
                            .bytes(std::span(target.getData(), 8))
                            .u8(1)
                            .bytes(std::span(asked.piece.getData(), 8))
                            .u8(asked.place);
            }
            // The id and the place are those of the piece that the box asked about. Going by its
            // position in the list would give the first listed piece, since the one asked about
            // stood alone before.
            EXPECT_EQ(server.next(sent).body, piece.body);
        }
    }
}

TEST_F(ItemDetailMenu, ARebuiltPopUpKeepsOneOfWhatItsCanvasShowsAboveTheDescription) {
    const sample::Item goods{.templateId = 401, .name = "Guild banner", .icon = 28};
    Packet condition = describing(0x250A, goods);
    // The last byte of a description is the kind of its price. Changing it announces the fields
    // that the next line adds; one without the other would leave the packet longer or shorter than
    // its reader expects.
    condition.body.back() = 3; // priced in the second currency, which this player may not pay
    condition.u8(0).u16(40).u8(0).string("Only for guild members.");
    Packet limited = describing(0x250A, goods);
    limited.body.back() = 4; // in a shop that limits the count
    limited.u8(1).u32(90).u8(1).u32(3).u32(5);
    for (const Packet& reply : {condition, limited}) {
        PropItemDisplay* ore = bagItem(kIronOre);
        ore->setDetailInfo(PropItemDetailInfoReponse::readFrom(*received(reply)));
        server.replyTo(0x2509, reply);
        engine::Ref<ItemDetail> popUp(
            ItemDetail::roleBagAndEquipNodeWithCache(ore, ItemContext::Bag, true, false));
        openScreen(popUp);
        // The request shows that the pop-up has been built from the cache and is waiting for more.
        // After the reply it is built a second time, and the count below is made over both.
        EXPECT_EQ(server.next(0x2509).type, 0x2509);
        waitForReplies();
        runFrames(2);
        auto* canvas = LayoutView(popUp->getSurface()).get("tz1");
        ASSERT_NE(canvas, nullptr);
        int above = 0;
        // Counts the texts that lie directly on the canvas. The description's own lines are
        // deeper, in the scroll view, and stay out of the count.
        for (engine::Node* child : canvas->getChildren())
            above += dynamic_cast<engine::LabelTTF*>(child) || dynamic_cast<TextShow*>(child) ? 1 : 0;
        EXPECT_EQ(above, 1) << "the cached description and the fresh one each built the pop-up";
        popUp->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(ItemDetailMenu, TheSlotsOfARecipeOpenTheDetailOfWhatTheyShow) {
    // The topmost slot of the description that shows that icon.
    const auto slotShowing = [&](int16_t icon) -> ItemShow* {
        ItemShow* found = nullptr;
        for (ItemShow* slot : findAll<ItemShow>()) {
            bool described = false;
            // Climbs from the slot to the root and looks for a scroll view on the way. This leaves
            // out slots that stand elsewhere, outside a description.
            for (engine::Node* up = slot->getParent(); up && !described; up = up->getParent())
                described = dynamic_cast<ui::UIScrollViewExt*>(up) != nullptr;
            if (described && slot->getData() && slot->getData()->iconId == icon)
                found = slot;
        }
        return found;
    };
    // The result, the main material and the second material of the demo recipe.
    const struct {
        int16_t icon;
        // The icon is what the slot shows and so how it is found; the template number is what the
        // tap must ask for.
        uint32_t templateId;
    } slots[] = {{2, 106}, {1, 102}, {25, 301}};
    for (const auto& shown : slots) {
        openBagItem(kRecipe);
        ItemShow* slot = slotShowing(shown.icon);
        ASSERT_NE(slot, nullptr) << shown.icon;
        tap(*slot);
        // The request holds the template alone. What the recipe shows is a kind of item, not a
        // piece that lies somewhere.
        EXPECT_EQ(server.next(0x5F04).body, Packet(0).u32(shown.templateId).body) << shown.icon;
        waitForReplies();
    }
}

TEST_F(ItemDetailMenu, ThePriceConditionStandsInRedBelowTheButtonsAndOnlyWhileUnmet) {
    constexpr char kCondition[] = "Only for guild members.";
    const sample::Item goods{.templateId = 401, .name = "Guild banner", .icon = 28};
    // With all flags set there are buttons in the columns for certain, so the line has something
    // to stand below.
    bagItem(kIronOre)->functionFlags = ~0u; // a row of buttons above the line
    for (const uint8_t met : {0, 1}) {
        SCOPED_TRACE(int(met));
        Packet reply = describing(0x250A, goods);
        reply.body.back() = 3; // priced in the second currency
        reply.u8(0).u16(40).u8(met).string(kCondition);
        server.replyTo(0x2509, reply);
        engine::Ref<ItemDetail> popUp = openBagItem(kIronOre);
        const engine::Node& canvas = *LayoutView(popUp->getSurface()).get("tz1");
        const float width = canvas.getContentSize().width;
        engine::LabelTTF* line = nullptr;
        for (engine::Node* child : canvas.getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            if (label && label->getString() == kCondition)
                line = label;
        }
        ASSERT_GT(popUp->getMenuButtonCount(), 0);
        const engine::Node& last = *popUp->getButtonWithIndex(popUp->getMenuButtonCount() - 1);
        // The buttons are anchored at an edge, so the place of the last one and its height give
        // the lower end of the columns.
        const float belowButtons = last.getPositionY() + last.getContentSize().height;
        if (met) {
            EXPECT_EQ(line, nullptr);
            EXPECT_LE(canvas.getContentSize().height, belowButtons + 6 + 16);
        } else {
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->getFontName(), "song");
            EXPECT_EQ(line->getFontSize(), 18);
            EXPECT_EQ(line->getColor(), engine::Color3::fromRgb(0xFF0000));
            EXPECT_EQ(line->getDimensions(), engine::Size(width, 45));
            EXPECT_EQ(line->getHorizontalAlignment(), engine::TextAlignment::Center);
            EXPECT_EQ(line->getScaleY(), -1);
            EXPECT_EQ(line->getPositionX(), width / 2);
            // The line is 45 high and centred on its position, so it reaches 22.5 to either side.
            // With buttons that end at 300 it stands at 322.5 or lower, and at 322.5 the canvas
            // would end at 361, with its margin of 16.
            EXPECT_GE(line->getPositionY() - 22.5f, belowButtons)
                << "below the buttons, not in the description";
            EXPECT_EQ(canvas.getContentSize().height, line->getPositionY() + 22.5f + 16);
        }
        popUp->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(ItemDetailPopUp, AnItemWithoutAnIdIsTheShownOneOnlyOfAPopUpThatShowsNoId) {
    const engine::Ref<PropItemDisplay> idless = engine::makeRef<PropItemDisplay>(true);
    idless->slot = kRuby;
    idless->templateId = 9;
    engine::Ref<ItemDetail> ore = openBagItem(kIronOre);
    // This pop-up is made for a slot and the default id, so it has no id to compare with.
    engine::Ref<ItemDetail> none(ItemDetail::itemListNode(kRuby, UnitId()));
    openScreen(none);
    EXPECT_FALSE(ore->isOldDisplay(idless));
    // An item without an id never counts as the one shown, not even for a pop-up that has no id
    // itself. Closing goes by another rule: there, two missing ids do match, as the call further
    // below shows.
    EXPECT_FALSE(none->isOldDisplay(idless));
    EXPECT_TRUE(ore->isOldDisplay(bagItem(kIronOre)));
    ore->checkCloseItemByUID(idless);
    none->checkCloseItemByUID(bagItem(kIronOre));
    runFrames(2);
    EXPECT_FALSE(ore->getClosed());
    EXPECT_FALSE(none->getClosed());
    none->checkCloseItemByUID(idless);
    runFrames(2);
    EXPECT_TRUE(none->getClosed());

    // Without a template id of its own it takes the record's, and keeps it.
    const uint32_t oreTemplate = bagItem(kIronOre)->templateId;
    EXPECT_EQ(ore->getTempId(), oreTemplate);
    // The new record has the template 9. The pop-up has taken its number from the first one
    // already, and keeps it when the shown record is exchanged.
    ore->setDisplayOnly(idless);
    EXPECT_EQ(ore->getTempId(), oreTemplate);

    // A screen above may leave it hidden; a back that closes a holder leaves a pop-up open.
    ore->setFocus(1);
    EXPECT_TRUE(ore->isVisible());
    // Any other number, such as the 1 before, makes the pop-up visible when the focus comes back;
    // this one leaves it hidden, though not closed.
    ore->setFocus(ItemDetail::kStayHidden);
    EXPECT_FALSE(ore->isVisible());
    ore->goBack(1, 1);
    runFrames(2);
    EXPECT_FALSE(ore->getClosed());
    ore->checkCloseItemByUID(bagItem(kIronOre));
    runFrames(2);
    EXPECT_TRUE(ore->getClosed());
}

TEST_F(ItemDetailPopUp, TwoPopUpsThatWaitAtOnceAreEachDescribedByTheReplyToTheirOwnRequest) {
    engine::Ref<ItemDetail> ore(
        ItemDetail::roleBagAndEquipNode(bagItem(kIronOre), ItemContext::Bag, true, false));
    openScreen(ore);
    // The second pop-up is opened while the first still waits, so two replies of the same type are
    // on their way. Giving each to the newest pop-up, or to both, would put the wrong name on one
    // of them.
    engine::Ref<ItemDetail> ruby(
        ItemDetail::roleBagAndEquipNode(bagItem(kRuby), ItemContext::Bag, true, false));
    openScreen(ruby);
    waitForReplies();
    runFrames(2);
    ASSERT_NE(ore->getDetail(), nullptr);
    ASSERT_NE(ruby->getDetail(), nullptr);
    EXPECT_EQ(ore->getDetail()->name, bagItem(kIronOre)->name);
    EXPECT_EQ(ruby->getDetail()->name, bagItem(kRuby)->name);
}

TEST_F(ItemDetailPopUp, ASuitsPanelStandsLeftOfTheDescriptionAndTheTwoAreCentredTogether) {
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    engine::Ref<ItemDetail> ore = openBagItem(kIronOre);
    const engine::Node& alone = *LayoutView(ore->getSurface()).get("tz1");
    EXPECT_EQ(alone.getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(alone.getPosition(), engine::Point(screen.width / 2, screen.height / 2));
    ore->setClosedEvent();
    runFrames(2);

    engine::Ref<ItemDetail> blade = openBagItem(kSunforgedBlade);
    const LayoutView layout(blade->getSurface());
    const engine::Node& detail = *layout.get("tz1");
    const engine::Node& suit = *layout.get("tz");
    ASSERT_TRUE(suit.isVisible());
    EXPECT_EQ(suit.getContentSize().height, detail.getContentSize().height);
    // On a screen 800 wide with a suit of 200 and a description of 300, x is (800 - 500) / 2 + 200
    // = 350. The suit ends there with its right edge, from 150 on, and the description begins
    // there and goes to 650, so 150 are left on either side.
    const float x = (screen.width - (detail.getContentSize().width + suit.getContentSize().width)) / 2 +
                    suit.getContentSize().width;
    EXPECT_EQ(detail.getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(suit.getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(detail.getPosition(), engine::Point(x, screen.height / 2));
    EXPECT_EQ(suit.getPosition(), engine::Point(x, screen.height / 2));
    for (const char* name : {"but111", "but222"})
        EXPECT_EQ(layout.get(name)->getPositionY(), suit.getContentSize().height - 35) << name;
    EXPECT_EQ(layout.scrollView("hd1")->getDragThreshold(), 50);
    saveScreenshot("item-detail-suit-beside");
}

TEST_F(ItemDetailPopUp, AStackThatChangesUnderItsCountInputClosesThePopUpInsteadOfDescribingItAnew) {
    engine::Ref<ItemDetail> ore = tapBagItem(kIronOre);
    tap(*LayoutView(ore->getSurface()).get("but2"));
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    // While the keypad is open the pop-up is in the middle of using its item. A change of the
    // stack then closes it, since a count chosen for the old stack may no longer fit.
    EXPECT_TRUE(ore->nextUiUseItem());
    server.forgetRequests();
    server.with([](sample::Realm& realm) { sample::takeItem(realm, sample::Place::Bag, kIronOre, 2); });
    ASSERT_TRUE(runUntil([&] { return bagItem(kIronOre)->count == 38; }));
    runFrames(2);
    EXPECT_TRUE(ore->getClosed());
    // A pop-up without an open keypad would have asked for the description of the changed stack.
    EXPECT_FALSE(server.received(0x2509));
}

TEST_F(ItemDetailPopUp, EachFunctionIsShownGreyedOrHiddenByItsItemsKindAndFlags) {
    using F = ItemFunction;
    using S = MenuState;
    // Kind 0 is used as a mark for the cases without a record, so no case with an item may have
    // that kind.
    constexpr auto kNoItem = ItemKind{0};
    struct Case {
        F function;
        ItemKind kind;
        uint8_t subtype;
        uint32_t flags;
        S state;
    };
    // kNoItem asks a pop-up without an item record.
    const Case cases[] = {
        {F::Forge, ItemKind::Equipment, 10, 0, S::Shown},
        {F::Forge, ItemKind::Equipment, 11, 0, S::Hidden},
        {F::Forge, ItemKind::Consumable, 1, 0, S::Hidden},
        {F::Forge, kNoItem, 0, 0, S::Hidden},
        {F::Compose, ItemKind::Gem, 0, 0x40, S::Shown},
        {F::Compose, ItemKind::Gem, 0, 0, S::Hidden},
        {F::Compose, kNoItem, 0, 0, S::Shown},
        {F::PutIn, ItemKind::Unstorable, 0, 0, S::Inert},
        {F::PutIn, ItemKind::Consumable, 0, 0, S::Shown},
        {F::QuickSlot, ItemKind::SecondConsumable, 0, 0, S::Shown},
        {F::QuickSlot, ItemKind::Gem, 0, 0, S::Hidden},
        {F::SellToNpc, ItemKind::Gem, 0, 0x20, S::Shown},
        {F::SellToNpc, ItemKind::Gem, 0, 0, S::Hidden},
        {F::ComposeEquipment, ItemKind::Recipe, 0, 0x8, S::Shown},
        {F::ComposeEquipment, ItemKind::Recipe, 0, 0, S::Hidden},
        {F::Decompose, ItemKind::Equipment, 0, 0x200, S::Shown},
        {F::Decompose, ItemKind::Equipment, 0, 0, S::Hidden},
        {F::Engrave, ItemKind::Equipment, 0, 0x10000, S::Shown},
        {F::Engrave, ItemKind::Gem, 0, 0x10000, S::Hidden},
        {F::Engrave, ItemKind::Equipment, 0, 0, S::Hidden},
        {F::Engrave, kNoItem, 0, 0, S::Hidden},
        {F::TransformGem, ItemKind::Gem, 0, 0x20000, S::Shown},
        {F::TransformGem, ItemKind::Gem, 0, 0, S::Hidden},
        {F::TransformGem, kNoItem, 0, 0, S::Shown},
        {F::Resolve, ItemKind::Equipment, 0, 0x80000, S::Shown},
        {F::Resolve, ItemKind::Equipment, 0, 0, S::Hidden},
        {F::Resolve, kNoItem, 0, 0, S::Shown},
        {F::BestEquipment, ItemKind::Equipment, 0, 0, S::Shown},
        {F::BestEquipment, ItemKind::Equipment, 0, 0x100000, S::Hidden},
        {F::BestEquipment, kNoItem, 0, 0, S::Shown},
        {F::Exchange, ItemKind::Equipment, 0, 0x200000, S::Shown},
        {F::Exchange, ItemKind::Equipment, 0, 0, S::Hidden},
        {F::Exchange, kNoItem, 0, 0, S::Shown},
        {F::Intimacy, ItemKind::Consumable, 0, 0x400000, S::Shown},
        {F::Intimacy, ItemKind::Consumable, 0, 0, S::Hidden},
        {F::Intimacy, kNoItem, 0, 0, S::Shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << functionName(c.function) << " kind " << int(c.kind) << " subtype "
                                        << int(c.subtype) << " flags " << std::hex << c.flags);
        engine::Ref<ItemDetail> popUp;
        // A pop-up that was made without an item has no flags to go by. Forge and Engrave are then
        // hidden, while functions such as Compose and Exchange are shown.
        if (c.kind == kNoItem) {
            popUp = engine::create<ItemDetail>();
        } else {
            const auto item = engine::makeRef<PropItemDisplay>(true);
            item->kind = c.kind;
            item->subtype = c.subtype;
            // Each item has just the one flag of its case, so a function that looked at another
            // bit would be found out. BestEquipment goes the other way: its bit hides the button.
            item->functionFlags = c.flags;
            popUp = ItemDetail::detailNode(item, ItemContext::Bag);
        }
        EXPECT_EQ(popUp->checkMenu(c.function), c.state);
    }
}

TEST_F(ItemDetailPopUp, TheFunctionsOfADescriptionAreShownByItsFlagsAndItsPrices) {
    using F = ItemFunction;
    using S = MenuState;
    // Puts the description on a fresh item as its cache, and the pop-up takes it from there.
    // checkMenu can be asked at once, without a screen or a reply from the server.
    const auto withDetail = [&](const std::function<void(PropItemDetailInfoReponse&)>& fill) {
        auto detail = engine::makeRef<PropItemDetailInfoReponse>();
        fill(*detail);
        const auto item = engine::makeRef<PropItemDisplay>(true);
        item->slot = kIronOre;
        item->kind = ItemKind::Equipment;
        item->setDetailInfo(detail);
        return engine::Ref<ItemDetail>(
            ItemDetail::roleBagAndEquipNodeWithCache(item, ItemContext::NpcGoods, true, false));
    };
    const auto goods = [](bool limited, bool available) {
        auto offer = engine::makeRef<tActivityShopIemDetail>();
        // The limit and the permission are set apart from each other, because the permission
        // counts only for goods that have a limit.
        offer->limitType = limited ? tActivityShopIemDetail::kDaily : tActivityShopIemDetail::kUnlimited;
        offer->canBuy = available;
        return offer;
    };
    EXPECT_EQ(withDetail([](auto& d) { d.detailFlags = 0x1000; })->checkMenu(F::ComposeFashion), S::Shown);
    EXPECT_EQ(withDetail([](auto&) {})->checkMenu(F::ComposeFashion), S::Hidden);
    EXPECT_EQ(withDetail([](auto& d) { d.detailFlags = 0x800; })->checkMenu(F::RenewFashion), S::Shown);
    EXPECT_EQ(withDetail([](auto&) {})->checkMenu(F::RenewFashion), S::Hidden);

    // Goods that the player may not buy yet are offered without their button.
    struct Case {
        const char* what;
        std::function<void(PropItemDetailInfoReponse&)> fill;
        S state;
    };
    const Case cases[] = {
        {"no condition", [](auto&) {}, S::Shown},
        {"condition B unmet", [](auto& d) { d.priceB = PRICE_GROUP_B{.flag = false}; }, S::Hidden},
        {"condition B met", [](auto& d) { d.priceB = PRICE_GROUP_B{.flag = true}; }, S::Shown},
        {"condition C unmet", [](auto& d) { d.priceC = PRICE_GROUP_C{.flag = false}; }, S::Hidden},
        {"condition C met", [](auto& d) { d.priceC = PRICE_GROUP_C{.flag = true}; }, S::Shown},
        {"limited goods sold out",
         [&](auto& d) {
             d.priceKind = PriceKind::ActivityShop;
             d.activityShopDetail = goods(true, false);
         },
         S::Hidden},
        {"limited goods left",
         [&](auto& d) {
             d.priceKind = PriceKind::ActivityShop;
             d.activityShopDetail = goods(true, true);
         },
         S::Shown},
        {"unlimited goods",
         [&](auto& d) {
             d.priceKind = PriceKind::ActivityShop;
             d.activityShopDetail = goods(false, false);
         },
         S::Shown},
        {"limited goods of another price",
         [&](auto& d) {
             d.priceKind = PriceKind::GroupC;
             d.activityShopDetail = goods(true, false);
         },
         S::Shown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withDetail(c.fill)->checkMenu(F::BuyFromNpc), c.state) << c.what;
}

TEST_F(ItemDetailPopUp, TheBestEquipmentOffersWhatItsAnswerSaysOfWhereTheItemIsHad) {
    using F = ItemFunction;
    using S = MenuState;
    const sample::Item best{.templateId = 101,
                            .id = sample::makeId(0, 0x1f000),
                            .name = "Best Blade",
                            .kind = sample::Item::kEquipment,
                            .flags = sample::Item::kComposesEquipment};
    struct Case {
        const char* what;
        // Chooses between two requests whose answers are laid out differently: the one for a best
        // piece begins its tail with how the item is had, the one for the compose begins with
        // where it drops.
        bool fromCompose;
        std::function<void(Packet&)> tail;
        S equip, compose, dungeon;
    };
    const Case cases[] = {
        {"owned, with a slot", false, [&](Packet& p) { p.u8(1).id(best.id).u16(3).u32(0).u8(255).u8(0); },
         S::Shown, S::Shown, S::Hidden},
        {"owned, no slot", false, [&](Packet& p) { p.u8(2).id(best.id).u32(7).u8(2).u8(30); }, S::Hidden,
         S::Shown, S::Hidden},
        {"dropped in a dungeon", true, [](Packet& p) { p.u32(7).u8(2).u8(30).u8(0); }, S::Hidden, S::Hidden,
         S::Shown},
        {"nowhere", true, [](Packet& p) { p.u32(0).u8(255).u8(0).u8(0); }, S::Hidden, S::Hidden, S::Hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tail is written right behind the description, in the order in which the pop-up reads
        // it. The second and the third case both carry 7, 2 and 30, yet only the third, where the
        // item is not owned, offers the dungeon.
        Packet answer(c.fromCompose ? 0x5f2b : 0x5f29);
        sample::writeDetail(answer, best);
        c.tail(answer);
        server.replyTo(c.fromCompose ? 0x5f2a : 0x5f28, answer);
        engine::Ref<ItemDetail> popUp(c.fromCompose ? ItemDetail::besetEquipFromComp(4)
                                                    : ItemDetail::bestEquip(3, nullptr));
        openScreen(popUp);
        ASSERT_TRUE(runUntil([&] { return popUp->getDetail() != nullptr; }));
        EXPECT_EQ(popUp->checkMenu(F::EquipBest), c.equip);
        EXPECT_EQ(popUp->checkMenu(F::ComposeBest), c.compose);
        EXPECT_EQ(popUp->checkMenu(F::GetInDungeon), c.dungeon);
        popUp->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(ItemDetailPopUp, TheForgesPopUpsAskForAPieceWhereItLiesAndCountAsTheBags) {
    PropItemDisplay* worn = nullptr;
    // Takes the first filled place from 1 to 12 of the equipment pack, so the test does not depend
    // on which of these places the demo role has filled.
    for (int16_t slot = 1; slot <= 12 && !worn; ++slot)
        worn = userData().getEquipPack()->getItem(slot);
    ASSERT_NE(worn, nullptr);
    struct Case {
        const char* what;
        // The pop-up is made by a function and not in the table itself, so that it comes into
        // being after the requests of the round before have been forgotten.
        std::function<ItemDetail*()> open;
        uint16_t request;
        int16_t slot;
        ItemContext context;
    };
    const Case cases[] = {
        {"compose, worn", [&] { return ItemDetail::composeNode(worn, false); }, 0x2808, worn->slot,
         ItemContext::ComposeMaterial},
        {"compose, bag", [&] { return ItemDetail::composeNode(bagItem(kIronOre), true); }, 0x2509, kIronOre,
         ItemContext::ComposeMaterial},
        {"refining, worn", [&] { return ItemDetail::ReiningNode(worn, false); }, 0x2808, worn->slot,
         ItemContext::ViewOnly},
        {"refining, bag", [&] { return ItemDetail::ReiningNode(bagItem(kIronSword), true); }, 0x2509,
         kIronSword, ItemContext::ViewOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.forgetRequests();
        engine::Ref<ItemDetail> popUp(c.open());
        openScreen(popUp);
        const sample::Request asked = server.next(c.request);
        // Both requests start with the slot in two bytes. The type says in which pack it lies:
        // 0x2808 for the equipment, 0x2509 for the bag.
        EXPECT_EQ(Bytes(asked.body.begin(), asked.body.begin() + 2), Packet(0).u16(uint16_t(c.slot)).body);
        EXPECT_EQ(popUp->getContext(), c.context);
        // The equipment view refreshes only pop-ups that are not the bag's.
        EXPECT_TRUE(popUp->getIsBag());
        ASSERT_TRUE(runUntil([&] { return popUp->getDetail() != nullptr; }));
        popUp->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(ItemDetailPopUp, APopUpThatGoesEndsTheNetWaitThoughItWasNotItsOwn) {
    {
        // The Ref is kept inside this block on purpose: the wait is ended by the pop-up's going,
        // and while the test still held it, it would not be gone.
        engine::Ref<ItemDetail> ore = openBagItem(kIronOre);
        // The wait is put up by the test, so no request of the pop-up stands behind it and no
        // reply will come to end it.
        showNetWait();
        ASSERT_TRUE(netWaitShown());
        ore->setClosedEvent();
        runFrames(2);
    }
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
}

} // namespace
} // namespace test
