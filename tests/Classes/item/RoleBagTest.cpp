// The role bag as it is played: the equipment beside the bag, the tabs, the pages and sorting.

#include "Classes/item/bag/RoleBag.h"
#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/look/EquipShow.h"
#include "Classes/avatar/look/RoleShow.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/RoleChanges.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/GuideActions.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <cstring>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Opens the role bag with two figures under the test's control, and reaches its slots through
// grid(). Derived fixtures change the layout file or the server's containers before the bag is
// opened, so that it loads what they prepared.
class RoleBagScreen : public InGame {
protected:
    // The two replies are set before the opening, since the bag asks for its figures as it opens.
    // The check on the instance is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    RoleBag& openBag() {
        server.replyTo(0x3517, Packet(0x3518).u32(1234));
        server.replyTo(0x3523, Packet(0x3524).u32(56));
        GameMenu::current()->openRoleBag(nullptr);
        waitForReplies();
        EXPECT_TRUE(RoleBag::getInstance());
        return *RoleBag::getInstance();
    }
    // Looks the bag up anew on each call, so it stays right after the bag has been closed and made
    // again. It needs an open bag.
    static BagController& grid() { return *RoleBag::getInstance()->getPacksack()->getBagController(); }
};

TEST_F(RoleBagScreen, ShowsTheWornEquipmentBesideTheBag) {
    RoleBag& bag = openBag();
    ASSERT_TRUE(bag.getEquipShow());
    EXPECT_TRUE(bag.getEquipShow()->getEquipByPart(sample::worn_slot::kWeapon)->getData())
        << "the training sword is worn";
    EXPECT_TRUE(bag.getEquipShow()->getEquipByPart(sample::worn_slot::kBody)->getData())
        << "and the padded vest";
    EXPECT_FALSE(bag.getEquipShow()->getEquipByPart(sample::worn_slot::kHead)->getData());
    // Below level 18 an empty slot is neither marked nor offers better equipment.
    ItemShow* head = bag.getEquipShow()->getEquipByPart(sample::worn_slot::kHead);
    // A mark is a sibling of its slot with the tag slot + 200, so null here means that none was
    // made, which differs from one that is made but hidden.
    EXPECT_EQ(head->getParent()->getChildByTag(sample::worn_slot::kHead + 200), nullptr);
    tap(*head);
    // 0x5F28 is the request for better equipment; from level 18 the same tap sends it.
    EXPECT_FALSE(server.received(0x5F28));
    EXPECT_TRUE(grid().getItemShow(0)->getData());
    // Slots count from 0, so with sixty open the last open one is 59 and slot 60 is the first
    // locked one.
    EXPECT_TRUE(grid().getItemShow(60)->getIsLock()) << "sixty slots are open";
    EXPECT_EQ(textOf("shili"), "1234");
    EXPECT_EQ(textOf("chengjiu"), "56");
    // The figures follow every answer, whoever asked, and a refusal is no figure.
    push(Packet(0x3524).u32(99));
    EXPECT_EQ(textOf("chengjiu"), "99");
    EXPECT_EQ(textOf("shili"), "1234") << "the points are not the power";
    push(Packet::refusal(0x3524, "Not now."));
    EXPECT_EQ(textOf("chengjiu"), "99");
    // 0xFFFFFFF6 is 2^32 - 10, which read as a signed 32-bit number gives -10. Shown unsigned it
    // would be 4294967286.
    push(Packet(0x3518).u32(0xFFFFFFF6));
    EXPECT_EQ(textOf("shili"), "-10") << "the power shows signed";
    EXPECT_EQ(textOf("chengjiu"), "99");
    push(Packet::refusal(0x3518, "Not now."));
    EXPECT_EQ(textOf("shili"), "-10");
    ASSERT_TRUE(bag.getEquipShow()->getRoleShow()->getPlayer());
    EXPECT_EQ(bag.getEquipShow()->getRoleShow()->getPlayer()->getEquipArray(), user().getEquipArray());
    saveScreenshot("role-bag");
    // Held so that the old surface cannot be freed during the second create(). Without that, a
    // reloaded layout could land at the same address and pass the comparison.
    const engine::Ref<ui::UESurfaceNode> surface(bag.getSurface());
    EXPECT_EQ(RoleBag::create(nullptr, RoleBag::kInFrame), &bag) << "there is one role bag";
    EXPECT_EQ(bag.getSurface(), surface.get()) << "and its layout is not loaded again";
}

// A bag whose first slot holds a frame of the layout's own, which carries the layout's tag 0 as the first
// slot does.
class RoleBagWithAFramedSlot : public RoleBagScreen {
protected:
    // The layout is changed after the base set-up and before a test opens the bag, because an open
    // bag does not load its layout again.
    void SetUp() override {
        RoleBagScreen::SetUp();
        changeFile("beibao/ui_beiba.gui.xml", [](std::string document) {
            // Each search starts where the one before ended: the first page, then its cell named
            // "1", then that cell's empty child list. A search that starts from npos finds
            // nothing, so a miss at any step ends as npos in members and the one check covers all
            // three.
            const size_t page = document.find(" name=\"uilistbaseitem0\"");
            const size_t cell = document.find(" name=\"1\"", page);
            const size_t members = document.find("<childs />", cell);
            EXPECT_NE(members, std::string::npos);
            if (page == std::string::npos || cell == std::string::npos || members == std::string::npos)
                return document;
            // Swaps the empty child list for one that holds a single canvas. The length passed is
            // that of the text taken out, so what follows it in the document stays whole.
            return document.replace(
                members, std::strlen("<childs />"),
                "<childs><com.g2d.studio.ui.edit.gui.UECanvas name=\"kuang\" x=\"0\" y=\"0\" "
                "width=\"56\" height=\"56\" lock=\"false\" enable_childs=\"true\" "
                "visible=\"true\" enable=\"false\"><childs /></com.g2d.studio.ui.edit.gui.UECanvas>"
                "</childs>");
        });
    }
};

// With the frame in the cell, a lookup by tag 0 could find the canvas in place of the slot. The
// test asks that the grid's slot 0 is a real ItemShow with data, and that later changes still
// reach it.
TEST_F(RoleBagWithAFramedSlot, TheFirstSlotIsFoundAndFollowsTheBagBesideTheFrame) {
    openBag();
    engine::Node* page = LayoutView(RoleBag::getInstance()->getSurface()).find("uilistbaseitem0");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(LayoutView(page).inside("1").get("kuang"), nullptr) << "the frame lies in the first slot";
    ItemShow* first = grid().getItemShow(0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->getData()) << "the bag's first item";
    // A change of the first item is drawn into that slot.
    Pack& bag = *userData().getPacksack();
    // The change comes as a new record, not as an edit of the one shown, so the count of 7 can
    // appear only if the slot takes up the record passed to updateItem().
    const engine::Ref<PropItemDisplay> changed = bag.getItem(0)->clone();
    changed->count = 7;
    bag.updateItem(Pack::Change::Update, changed);
    ASSERT_TRUE(first->getData());
    EXPECT_EQ(first->getData()->count, 7);
}

// Compares the shown power with what the server computes, after each of two causes: a helm put on
// and a level gained. Both times it must differ from the earlier text and equal the server's own
// figure.
TEST_F(RoleBagScreen, ThePowerFollowsWhatIsPutOnAndTheLevelWhileTheBagIsOpen) {
    constexpr int kIronHelm = 6;
    // The power is computed inside server.with(), which gives access to the realm, and is carried
    // out through the captured local as text, ready to be compared with the label.
    const auto recordedPower = [this] {
        uint32_t power = 0;
        server.with([&](sample::Realm& realm) { power = sample::rolePower(realm); });
        return std::to_string(power);
    };
    // Opened without openBag(), whose fixed answer of 1234 would replace the server's real power
    // and leave nothing to compare.
    GameMenu::current()->openRoleBag(nullptr);
    waitForReplies();
    const std::string before = textOf("shili");
    ASSERT_EQ(before, recordedPower());

    tap(*grid().getItemShow(kIronHelm));
    ASSERT_TRUE(runUntil([this] { return findNode<ItemDetail>() != nullptr; }));
    runFor(0.6);
    ItemDetail& popUp = *findNode<ItemDetail>();
    // The equip button is known by its user tag and not by its place, since the buttons of a
    // pop-up depend on the item. A button that is no UEComponent gives null in the cast and is
    // passed over.
    for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
        auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
        if (made && made->getEditUserTag() == static_cast<int>(ItemFunction::Equip))
            tap(*popUp.getButtonWithIndex(index));
    }
    waitForReplies();
    ASSERT_TRUE(RoleBag::getInstance());
    ASSERT_TRUE(RoleBag::getInstance()->getEquipShow()->getEquipByPart(sample::worn_slot::kHead)->getData());
    EXPECT_NE(textOf("shili"), before) << "the helm adds to the power";
    EXPECT_EQ(textOf("shili"), recordedPower());

    const std::string helmed = textOf("shili");
    // The level is raised on the server alone. The client has to hear of it and refresh the power
    // while the bag stays open.
    server.with([](sample::Realm& realm) { sample::raiseLevel(realm, 13); });
    waitForReplies();
    EXPECT_NE(textOf("shili"), helmed) << "a level reached adds to it";
    EXPECT_EQ(textOf("shili"), recordedPower());
}

// The level is set before the bag is opened, so the view is built for level 18. A mark is then
// made for worn slots too and merely hidden, while the two special parts have none at all.
TEST_F(RoleBagScreen, FromLevelEighteenAnEmptySlotIsMarkedAndOffersBetterEquipment) {
    user().setLevel(18);
    RoleBag& bag = openBag();
    EquipShow& view = *bag.getEquipShow();
    const auto mark = [&view](uint8_t slot) {
        return view.getEquipByPart(slot)->getParent()->getChildByTag(slot + 200);
    };
    ASSERT_NE(mark(sample::worn_slot::kHead), nullptr);
    EXPECT_TRUE(mark(sample::worn_slot::kHead)->isVisible());
    // The mark stands 10 units right of and 10 above its slot's position, in the same parent, so
    // the two positions can be compared directly.
    EXPECT_EQ(mark(sample::worn_slot::kHead)->getPosition(),
              view.getEquipByPart(sample::worn_slot::kHead)->getPosition() + engine::Point(10, 10));
    ASSERT_NE(mark(sample::worn_slot::kWeapon), nullptr);
    EXPECT_FALSE(mark(sample::worn_slot::kWeapon)->isVisible()) << "the sword is worn";
    EXPECT_EQ(mark(sample::worn_slot::kCharm), nullptr) << "the two special parts get no mark";
    EXPECT_EQ(mark(sample::worn_slot::kMedal), nullptr);

    tap(*view.getEquipByPart(sample::worn_slot::kMedal));
    // A special part sends no request even when it is empty, just as it carries no mark.
    EXPECT_FALSE(server.received(0x5F28));
    tap(*view.getEquipByPart(sample::worn_slot::kHead));
    EXPECT_EQ(server.next(0x5F28).u32(), sample::worn_slot::kHead);
    waitForReplies();
    // The offer whole but for where the piece is found shows nothing of it, and the wait ends.
    Packet offer(0x5F29);
    sample::writeDetail(offer, sample::itemOf(sample::kRuby));
    push(offer);
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(findAll<ItemDetail>().empty());

    // A removed item empties its slot alone and brings its mark back.
    Pack& worn = *userData().getEquipPack();
    // The change is made in the client's container without the server, which tests the view's own
    // response to it: the weapon slot empties, its hidden mark shows, and the vest beside it keeps
    // its data.
    worn.updateItem(Pack::Change::Remove, worn.getItem(sample::worn_slot::kWeapon));
    EXPECT_FALSE(view.getEquipByPart(sample::worn_slot::kWeapon)->getData());
    EXPECT_TRUE(mark(sample::worn_slot::kWeapon)->isVisible());
    EXPECT_TRUE(view.getEquipByPart(sample::worn_slot::kBody)->getData());
}

// Walks the whole equipment view with the fashion tab chosen: the container shown, the place and
// caption of each slot, the locks, and then the two tab buttons on the way back to the equipment.
TEST_F(RoleBagScreen, TheFashionTabShowsTheFashionBagAndItsSlots) {
    RoleBag& bag = openBag();
    tap("uitabview1");
    runFrames(2);
    EXPECT_EQ(bag.getEquipShow()->getShowType(), EquipShow::kFashion);
    EXPECT_EQ(bag.getPacksack()->getPackType(), Packsack::kFashionBag);
    EXPECT_EQ(grid().getItemDisplay(0)->name, "Rose Coat");
    saveScreenshot("role-bag-fashion");
    const LayoutView tabs(bag.getSurface());
    // By canvas "itemshow1" to "itemshow12": its equipment slot and its fashion slot, 0 where it has a lock.
    constexpr std::array<std::pair<int, int>, 12> kSlotsByCanvas{{{3, 13},
                                                                  {4, 14},
                                                                  {5, 15},
                                                                  {6, 16},
                                                                  {7, 17},
                                                                  {1, 0},
                                                                  {2, 0},
                                                                  {12, 0},
                                                                  {11, 0},
                                                                  {10, 20},
                                                                  {9, 19},
                                                                  {8, 18}}};
    // The part that each slot names while it is empty: the texts of "txt/utilext.txt", by slot 1 to 20.
    constexpr std::array<int, 21> kPartTexts{0,   124, 125, 126, 127, 128, 129, 130, 131, 132, 133,
                                             134, 191, 150, 6,   151, 152, 7,   79,  248, 252};
    // A filled slot passes only without a caption. An empty one needs its part's text in the set
    // colour, and that text must not be empty, or a missing entry would match an empty caption.
    const auto namesItsPart = [&](const ItemShow& slot, int16_t number) {
        const auto* caption = slot.getChildByTag<engine::LabelTTF>(ItemShow::kCaption);
        if (slot.getData())
            return caption == nullptr;
        const std::string part = text(TextId{TextFile::UtilExt, kPartTexts[size_t(number)]});
        return caption && !part.empty() && caption->getString() == part &&
               caption->getColor() == engine::Color3::fromRgb(0x2e345d);
    };
    // Each equipment slot covers its canvas; each fashion slot, locked or not, stands centred on it.
    const engine::Node* view = tabs.get("equipshow");
    // The view keeps its two layers as children: tag 1 is the equipment and tag 2 the fashion.
    // Choosing a tab changes which one is visible; neither is removed.
    ASSERT_NE(view->getChildByTag(2), nullptr);
    EXPECT_FALSE(view->getChildByTag(1)->isVisible()) << "the fashion tab hides the equipment";
    EXPECT_TRUE(view->getChildByTag(2)->isVisible());
    const engine::ChildList fashions = view->getChildByTag(2)->getChildren();
    size_t locked = 0;
    for (int component = 1; component <= 12; ++component) {
        SCOPED_TRACE(component);
        // Canvas 1, for example, carries equipment slot 3 and fashion slot 13. Canvas 6 carries
        // equipment slot 1 and a fashion slot of 0, which stands for a lock.
        const auto [equipSlot, fashionSlot] = kSlotsByCanvas[size_t(component - 1)];
        const engine::Node* canvas = tabs.get("itemshow" + std::to_string(component));
        const ItemShow* worn = bag.getEquipShow()->getEquipByPart(uint8_t(equipSlot));
        ASSERT_NE(worn, nullptr);
        // The slot and its canvas need not share a parent, so the canvas's origin goes to world
        // space and back into the view's space before the two are compared.
        EXPECT_EQ(worn->getPosition(), view->convertToNodeSpace(canvas->convertToWorldSpace({0, 0})));
        EXPECT_EQ(worn->getContentSize(), canvas->getContentSize());
        EXPECT_TRUE(worn->isEnableDragDrop());
        EXPECT_EQ(worn->getDragDropTag(), EquipShow::kDragTag);
        EXPECT_TRUE(namesItsPart(*worn, int16_t(equipSlot)));
        const engine::Point centre = view->convertToNodeSpace(canvas->convertToWorldSpace(
            {canvas->getContentSize().width / 2, canvas->getContentSize().height / 2}));
        // Fashion slots are looked for by position, because a locked one has no slot number to be
        // found by. The tolerance of 0.01 absorbs the rounding of the conversions.
        const auto at = std::ranges::find_if(fashions, [&](const engine::Node* slot) {
            return std::abs(slot->getPositionX() - centre.x) < 0.01f &&
                   std::abs(slot->getPositionY() - centre.y) < 0.01f;
        });
        ASSERT_NE(at, fashions.end());
        EXPECT_EQ((*at)->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
        const auto* fashion = dynamic_cast<const ItemShow*>(*at);
        ASSERT_NE(fashion, nullptr);
        EXPECT_EQ(fashion->getIsLock(), fashionSlot == 0);
        if (fashionSlot != 0) {
            EXPECT_EQ(fashion->getTag(), fashionSlot);
            EXPECT_TRUE(fashion->isEnableDragDrop());
            EXPECT_TRUE(namesItsPart(*fashion, int16_t(fashionSlot)));
        } else {
            EXPECT_EQ(fashion->getChildByTag(ItemShow::kCaption), nullptr) << "a lock names no part";
        }
        locked += fashion->getIsLock() ? 1 : 0;
    }
    // Four canvases, 6 to 9, have 0 in the table. The total guards against a lock that is found
    // twice or not at all.
    EXPECT_EQ(locked, 4u);
    for (const char* tab : {"uitabview", "uitabview1"})
        EXPECT_TRUE(tabs.get<ui::UEPToggleButton>(tab)->getSelectedTouchInvalid()) << tab;
    // A plain toggle would come up on a second touch. Were that to happen here, neither tab would
    // be down while a layer is still shown.
    tap("uitabview1");
    EXPECT_TRUE(tabs.isChecked("uitabview1")) << "the selected tab stays down when it is touched again";
    EXPECT_FALSE(tabs.isChecked("uitabview"));
    tap("uitabview");
    runFrames(2);
    EXPECT_TRUE(tabs.isChecked("uitabview"));
    EXPECT_FALSE(tabs.isChecked("uitabview1"));
    EXPECT_TRUE(view->getChildByTag(1)->isVisible());
    EXPECT_FALSE(view->getChildByTag(2)->isVisible());
    EXPECT_EQ(bag.getPacksack()->getPackType(), Packsack::kBag);
    EXPECT_NE(grid().getItemDisplay(0)->name, "Rose Coat");
}

// The view shows its equipment first and puts that tab down, whichever tab the layout checks.
TEST_F(RoleBagScreen, TheEquipmentTabIsShownFirstWhateverTheLayoutChecks) {
    // Both tabs are set to the opposite of what the view must show, so the result cannot come from
    // the layout. The edits precede openBag(), which loads the file.
    setInFile("beibao/ui_beiba.gui.xml", "uitabview", "isChecked", "false");
    setInFile("beibao/ui_beiba.gui.xml", "uitabview1", "isChecked", "true");
    RoleBag& bag = openBag();
    const LayoutView tabs(bag.getSurface());
    EXPECT_TRUE(tabs.isChecked("uitabview"));
    EXPECT_FALSE(tabs.isChecked("uitabview1"));
    EXPECT_EQ(bag.getEquipShow()->getShowType(), EquipShow::kEquipment);
    const engine::Node* view = tabs.get("equipshow");
    EXPECT_TRUE(view->getChildByTag(1)->isVisible());
    EXPECT_FALSE(view->getChildByTag(2)->isVisible());
}

// One sort starts a cool-down of 10 s. A second tap within it gives a warning with the time left
// and sends nothing.
TEST_F(RoleBagScreen, SortingWaitsOutItsCooldownAndTheClockShowsIt) {
    openBag();
    tap("zhenglianniu");
    // next() takes the request off the record, so the received() check at the end would find only
    // a second sort.
    EXPECT_TRUE(server.next(0x2502).type);
    waitForReplies();
    tap("zhenglianniu");
    EXPECT_THAT(warningLine(), HasSubstr("10 s"));
    // The clock is redrawn once a second.
    runFor(1.2);
    // About 8.8 s of the 10 s remain after 1.2 s. Either text is right, depending on when the last
    // redraw fell.
    EXPECT_THAT(textOf("djs1"), testing::AnyOf("00:09", "00:08"));
    EXPECT_FALSE(server.received(0x2502));
}

// A guide asks the open bag whether its shop is cooling down.
TEST_F(RoleBagScreen, AGuideAsksTheOpenBagWhetherItsShopIsCoolingDown) {
    openBag();
    server.push(Packet(0x2514).u32(0).u32(0));
    waitForReplies();
    bool decided = false;
    EXPECT_FALSE(guideConditionHolds("if:shoppingCD,exit", decided));
    // The last number is the shop's cool-down in seconds. With 0 the condition fails; with 30 it
    // holds, and decided, false until then, reports that the condition was settled.
    server.push(Packet(0x2514).u32(0).u32(30));
    waitForReplies();
    EXPECT_TRUE(guideConditionHolds("if:shoppingCD,exit", decided));
    EXPECT_TRUE(decided);
}

// A sort reply is read whole before anything is replaced. A record that breaks off must leave the
// container and the clock untouched, and yet end the wait, or the player could not try again.
TEST_F(RoleBagScreen, ASortReplyCutShortChangesNeitherTheBagNorItsCooldown) {
    openBag();
    const Pack* before = MainController::userData->getPacksack();
    // The record ends after its first two numbers. A whole one goes on with a 16-bit count and the
    // cool-down, as the refused record in the next test does with 0 and 12.
    server.replyTo(0x2502, Packet(0x2503).u16(100).u16(60));
    tap("zhenglianniu");
    server.next(0x2502);
    waitForReplies();
    runFrames(1);
    EXPECT_FALSE(netWaitShown());
    // A sort puts a new Pack in place of the old one, so an unchanged pointer is proof that
    // nothing was replaced.
    EXPECT_EQ(MainController::userData->getPacksack(), before);
    EXPECT_TRUE(grid().getItemShow(0)->getData());
    EXPECT_EQ(textOf("djs1"), "") << "no cool-down runs, so the sort may be asked for again";

    // Gives 0x2502 back its normal answer, so the same tap now succeeds. This shows that the
    // failed reply left no cool-down behind.
    server.restore(0x2502);
    tap("zhenglianniu");
    EXPECT_TRUE(server.next(0x2502).type);
    waitForReplies();
    EXPECT_NE(MainController::userData->getPacksack(), before);
    runFor(1.2);
    EXPECT_THAT(textOf("djs1"), testing::AnyOf("00:09", "00:08"));
    // A cut-short record that comes while the cool-down runs does not end it.
    push(Packet(0x2503).u16(100).u16(60));
    runFor(1.2);
    // Some 2.4 s of the 10 s have passed by now, which leaves about 7.6. Had the broken record
    // reset the clock, it would be empty or start again from 10.
    EXPECT_THAT(textOf("djs1"), testing::AnyOf("00:08", "00:07"));
    server.forgetRequests();
    tap("zhenglianniu");
    EXPECT_THAT(warningLine(), testing::AnyOf(HasSubstr(" 8 s"), HasSubstr(" 7 s")));
    // Gives a wrongly sent request half a second to reach the server before its absence is
    // checked.
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2502));
}

TEST_F(RoleBagScreen, ARefusedSortKeepsTheBagAndWarnsWithTheCooldownItCarries) {
    openBag();
    const Pack* before = userData().getPacksack();
    // The second argument marks the answer as a refusal. Its record holds 100, 60, no items and 12
    // s: taken as a sort it would leave the bag empty, so the items must be ignored while the 12 s
    // are used.
    push(Packet(0x2503, 1).u16(100).u16(60).u16(0).u32(12));
    EXPECT_THAT(warningLine(), HasSubstr(" 12 s"));
    EXPECT_EQ(userData().getPacksack(), before) << "the refused record is dropped";
    EXPECT_TRUE(grid().getItemShow(0)->getData());
    // Cleared before the tap, so the last check concerns this tap alone. The tap must be stopped
    // by the cool-down that came with the refusal, although no sort had succeeded.
    server.forgetRequests();
    tap("zhenglianniu");
    EXPECT_THAT(warningLine(), HasSubstr(" 12 s")) << "the cool-down runs";
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2502));
}

// The same button sorts whichever bag is shown: 0x6802 for the fashion bag, 0x2502 for the other.
// Each has its own cool-down, and sorting one must leave the other's container in place.
TEST_F(RoleBagScreen, TheFashionTabSortsTheFashionBagOnItsOwnCooldown) {
    openBag();
    tap("uitabview1");
    runFrames(2);
    const Pack* fashion = userData().getFashionPacksack();
    const Pack* bag = userData().getPacksack();
    server.forgetRequests();
    tap("zhenglianniu");
    EXPECT_TRUE(server.next(0x6802).type);
    waitForReplies();
    EXPECT_FALSE(server.received(0x2502));
    EXPECT_NE(userData().getFashionPacksack(), fashion) << "the sorted fashion bag is made of new records";
    // The grid holds a pointer to the container it draws, so it has to be handed the new one;
    // otherwise the slots would go on showing the old.
    EXPECT_EQ(grid().getPack(), userData().getFashionPacksack()) << "and shown";
    EXPECT_EQ(userData().getPacksack(), bag);
    tap("zhenglianniu");
    EXPECT_THAT(warningLine(), HasSubstr("10 s"));
    runFor(0.5);
    EXPECT_FALSE(server.received(0x6802));

    // The bag's sort does not wait for the fashion bag's.
    tap("uitabview");
    runFrames(2);
    // Both bags use this one clock label. It is empty here because it shows the cool-down of the
    // bag now chosen, which has not been sorted.
    EXPECT_EQ(textOf("djs1"), "");
    tap("zhenglianniu");
    EXPECT_TRUE(server.next(0x2502).type);
}

TEST_F(RoleBagScreen, ASortedBagKeepsTheDescriptionsItHadCached) {
    openBag();
    const PropItemDisplay* before = grid().getItemDisplay(0);
    ASSERT_TRUE(before);
    ASSERT_TRUE(before->getDetailInfo()) << "the world asks for the bag's descriptions";
    // The description is held and the id copied before the sort, because the old records may go
    // with the old container. Afterwards the old pointer serves for comparison only and is not
    // read.
    const engine::Ref<PropItemDetailInfoReponse> cached(before->getDetailInfo());
    const UnitId id = before->unitId;

    tap("zhenglianniu");
    server.next(0x2502);
    waitForReplies();
    const Pack* bag = MainController::userData->getPacksack();
    // The sort may have moved the item, so it is looked up by its id and not in slot 0.
    const PropItemDisplay* after = bag ? bag->getItemByUnitId(id) : nullptr;
    ASSERT_TRUE(after);
    EXPECT_NE(after, before) << "the sorted bag is made of new records";
    EXPECT_EQ(after->getDetailInfo(), cached.get());
}

// Covers the second way in which a sorted item finds its description. When no old record has its
// id, the template and the auction bit decide, and both are read from the cached description.
TEST_F(RoleBagScreen, ASortedItemOfANewIdTakesTheDescriptionOfItsTemplateAndAuctionBit) {
    openBag();
    PropItemDisplay* before = MainController::userData->getPacksack()->getItem(0);
    ASSERT_TRUE(before && before->getDetailInfo());
    const engine::Ref<PropItemDetailInfoReponse> cached(before->getDetailInfo());
    const UnitId id = before->unitId;
    // The description says what the item is; its old record, here with another id and the auction bit the
    // other way, is not what the match reads.
    constexpr uint32_t kAuctionBit = 0x400;
    cached->templateId = before->templateId;
    cached->detailFlags = before->functionFlags;
    // XOR flips this one bit and leaves the other flags alone. The old record now disagrees with
    // the sorted item in both id and auction bit, so a match that read it would fail, while the
    // description still agrees.
    before->functionFlags ^= kAuctionBit;
    before->unitId = UnitId(0x7777);

    tap("zhenglianniu");
    server.next(0x2502);
    waitForReplies();
    // The server still has the original id, so the sorted item arrives with that one and not with
    // 0x7777.
    const PropItemDisplay* after = MainController::userData->getPacksack()->getItemByUnitId(id);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->getDetailInfo(), cached.get());
}

/// Two swords of one template, the second a slot after the demo bag's last item.
class RoleBagWithTwinSwords : public RoleBagScreen {
protected:
    static constexpr int16_t kIronSword = 1;
    static constexpr int16_t kTwin = 40;

    // The twin is made on the server from the first sword, so the client receives two items that
    // share a template and asks for a description of each.
    void prepare(sample::Realm& realm) override {
        auto& containers = realm.state<sample::Containers>();
        sample::Container& bag = containers.at(sample::Place::Bag);
        bag.items[kTwin] = containers.mint(bag.items.at(kIronSword));
    }
};

// A match by template fits both swords, so a match by id has to come first. Were the template
// tried first, the twin could be given the description of the sword in slot 1.
TEST_F(RoleBagWithTwinSwords, ASortedItemKeepsItsOwnDescriptionBeforeItsTwins) {
    openBag();
    const PropItemDisplay* first = grid().getItemDisplay(kIronSword);
    const PropItemDisplay* twin = grid().getItemDisplay(kTwin);
    ASSERT_TRUE(first && twin);
    ASSERT_EQ(first->templateId, twin->templateId);
    ASSERT_TRUE(first->getDetailInfo() && twin->getDetailInfo());
    // Without two separate descriptions, the comparison at the end would pass whichever one the
    // twin was given.
    ASSERT_NE(first->getDetailInfo(), twin->getDetailInfo());
    const engine::Ref<PropItemDetailInfoReponse> twinsOwn(twin->getDetailInfo());
    const UnitId twinId = twin->unitId;

    tap("zhenglianniu");
    server.next(0x2502);
    waitForReplies();
    const PropItemDisplay* after = MainController::userData->getPacksack()->getItemByUnitId(twinId);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->getDetailInfo(), twinsOwn.get()) << "not the first sword's, though that comes first";
}

/// A coat in a fashion slot that the bag, which opens fewer slots, keeps locked.
class RoleBagWithAFarCoat : public RoleBagScreen {
protected:
    static constexpr int16_t kFar = 70;

    // Slot 70 lies beyond the sixty that the bag opens but within what the fashion bag opens. The
    // coat is made from the first fashion item, so only its place is special.
    void prepare(sample::Realm& realm) override {
        auto& containers = realm.state<sample::Containers>();
        sample::Container& fashion = containers.at(sample::Place::FashionBag);
        fashion.items[kFar] = containers.mint(fashion.items.begin()->second);
    }
};

// One set of slots serves both bags. On the way back to the bag slot 70 becomes locked, and being
// locked must also clear what the fashion bag had drawn in it.
TEST_F(RoleBagWithAFarCoat, ASlotThatTheBagLocksShowsNothingOfTheFashionBag) {
    openBag();
    tap("uitabview1");
    runFrames(2);
    ASSERT_TRUE(grid().getItemShow(kFar)->getData()) << "open in the fashion bag";
    tap("uitabview");
    runFrames(2);
    EXPECT_TRUE(grid().getItemShow(kFar)->getIsLock());
    EXPECT_FALSE(grid().getItemShow(kFar)->getData()) << "no frame or count of the coat under the lock";
}

TEST_F(RoleBagScreen, TheOpenDetailFollowsARemovedOrChangedItemOfTheBag) {
    openBag();
    Pack& bag = *userData().getPacksack();
    // Returns null when no pop-up comes in time and leaves it to the caller to assert, since a
    // fatal assertion cannot stand in a lambda that returns a value.
    const auto openDetailOf = [&](int16_t slot) -> ItemDetail* {
        tap(*grid().getItemShow(slot));
        if (!runUntil([this] { return findNode<ItemDetail>() != nullptr; }))
            return nullptr;
        return findNode<ItemDetail>();
    };
    constexpr int16_t kSword = 1;
    ItemDetail* popUp = openDetailOf(kSword);
    ASSERT_TRUE(popUp);
    // A new record with the same id and slot is what a change looks like to the container. The
    // pop-up has to exchange its pointer for this one rather than keep the record that has been
    // replaced.
    const engine::Ref<PropItemDisplay> changed = bag.getItem(kSword)->clone();
    changed->count = 1;
    bag.updateItem(Pack::Change::Update, changed);
    EXPECT_EQ(popUp->getDisplay(), changed.get()) << "a changed item is shown anew";
    EXPECT_FALSE(popUp->getClosed());

    bag.updateItem(Pack::Change::Remove, changed);
    EXPECT_TRUE(popUp->getClosed()) << "a removed one closes it";
}

// All worn items, equipment and fashion, sit in one container, so the open pop-up hears of changes
// to any of them. Three updates follow, and just the last, for its own slot and tab, may change
// what it shows.
TEST_F(RoleBagScreen, AnOpenDetailOfAWornItemFollowsOnlyItsOwnSlotOfItsOwnTab) {
    RoleBag& bag = openBag();
    Pack& worn = *userData().getEquipPack();
    tap(*bag.getEquipShow()->getEquipByPart(sample::worn_slot::kWeapon));
    ASSERT_TRUE(runUntil([this] { return findNode<ItemDetail>() != nullptr; }));
    ItemDetail* popUp = findNode<ItemDetail>();
    PropItemDisplay* shown = popUp->getDisplay();
    // Clones a worn item and gives it a slot number, which makes a new record that can be reported
    // for that slot while the original stays as it is.
    const auto changed = [&](int16_t slot, const PropItemDisplay& from) {
        engine::Ref<PropItemDisplay> copy = from.clone();
        copy->slot = slot;
        return copy;
    };
    worn.updateItem(Pack::Change::Update,
                    changed(sample::worn_slot::kBody, *worn.getItem(sample::worn_slot::kBody)));
    // The same piece reported in a fashion slot is not the equipment that the pop-up shows.
    worn.updateItem(Pack::Change::Add, changed(sample::worn_slot::kFashionHair, *shown));
    EXPECT_EQ(popUp->getDisplay(), shown);
    const engine::Ref<PropItemDisplay> sword = changed(sample::worn_slot::kWeapon, *shown);
    worn.updateItem(Pack::Change::Update, sword);
    EXPECT_EQ(popUp->getDisplay(), sword.get()) << "the worn sword is shown anew";
}

// A worn fashion piece fills its slot of the fashion layer and leaves the equipment alone, and goes from it
// when taken off; an open fashion detail follows no change of an equipment slot. The preview stands centred
// on "roleshow", at its size.
TEST_F(RoleBagScreen, TheFashionLayerFollowsItsOwnSlotsAndAFashionDetailNoEquipment) {
    RoleBag& bag = openBag();
    Pack& worn = *userData().getEquipPack();
    const LayoutView view(bag.getSurface());
    // Fashion slots have their own numbers as tags in layer 2. They are reached through the layout
    // because getEquipByPart() answers for the equipment alone.
    const auto fashionSlot = [&](int16_t slot) {
        return view.get("equipshow")->getChildByTag(2)->getChildByTag<ItemShow>(slot);
    };
    const auto moved = [](const PropItemDisplay& from, int16_t slot) {
        engine::Ref<PropItemDisplay> copy = from.clone();
        copy->slot = slot;
        return copy;
    };
    ASSERT_NE(fashionSlot(sample::worn_slot::kFashionHair), nullptr);
    ASSERT_FALSE(fashionSlot(sample::worn_slot::kFashionHair)->getData());
    ItemShow* sword = bag.getEquipShow()->getEquipByPart(sample::worn_slot::kWeapon);
    const ItemShowData* swordShown = sword->getData();
    // The padded vest serves as the hat: the slot number decides where a worn piece is drawn, not
    // what kind of item it is.
    const engine::Ref<PropItemDisplay> hat =
        moved(*worn.getItem(sample::worn_slot::kBody), sample::worn_slot::kFashionHair);
    worn.updateItem(Pack::Change::Add, hat);
    EXPECT_TRUE(fashionSlot(sample::worn_slot::kFashionHair)->getData());
    EXPECT_EQ(sword->getData(), swordShown);
    // Asking for a fashion slot by part gives null even when that slot is filled, so callers must
    // not rely on it for slots above 12.
    EXPECT_EQ(bag.getEquipShow()->getEquipByPart(uint8_t(sample::worn_slot::kFashionHair)), nullptr);

    const RoleShow* preview = bag.getEquipShow()->getRoleShow();
    ASSERT_NE(preview, nullptr);
    const engine::Size canvas = view.get("roleshow")->getContentSize();
    EXPECT_EQ(preview->getParent(), view.get("roleshow"));
    EXPECT_EQ(preview->getContentSize(), canvas);
    EXPECT_EQ(preview->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // With the anchor at its middle, the preview has to stand at half the canvas's width and
    // height to cover it exactly.
    EXPECT_EQ(preview->getPosition(), engine::Point(canvas.width / 2, canvas.height / 2));

    tap("uitabview1");
    runFrames(2);
    tap(*fashionSlot(sample::worn_slot::kFashionHair));
    ASSERT_TRUE(runUntil([this] { return findNode<ItemDetail>() != nullptr; }));
    ItemDetail* popUp = findNode<ItemDetail>();
    // The pop-up remembers that it was opened from the fashion side. That is how it can pass over
    // the weapon's update, which comes from the same container.
    ASSERT_TRUE(popUp->getIsFormFashionPack());
    const PropItemDisplay* shown = popUp->getDisplay();
    worn.updateItem(Pack::Change::Update,
                    moved(*worn.getItem(sample::worn_slot::kWeapon), sample::worn_slot::kWeapon));
    EXPECT_EQ(popUp->getDisplay(), shown) << "an equipment slot's change is not the fashion shown";

    worn.updateItem(Pack::Change::Remove, hat);
    EXPECT_FALSE(fashionSlot(sample::worn_slot::kFashionHair)->getData());
}

// The detail of a worn item opens in the context of its slot: the two special parts and the fashion have no
// advice; in the chat picker every slot keeps the picker's own.
TEST_F(RoleBagScreen, AWornItemsDetailTakesTheContextOfItsSlotAndOfTheBagsUse) {
    openBag();
    Pack& worn = *userData().getEquipPack();
    // Puts a copy of the worn weapon into the two slots that would otherwise be empty, so that
    // tapping them opens a detail.
    for (const int16_t slot : {sample::worn_slot::kMedal, sample::worn_slot::kFashionHair}) {
        engine::Ref<PropItemDisplay> copy = worn.getItem(sample::worn_slot::kWeapon)->clone();
        copy->slot = slot;
        worn.updateItem(Pack::Change::Add, copy);
    }
    struct Case {
        uint8_t mode;
        int16_t slot;
        ItemContext context;
    };
    // The order matters: the cases in the frame come before those in the chat picker, so the bag
    // is exchanged once, when the first picker case finds the wrong mode.
    for (const Case& each :
         {Case{RoleBag::kInFrame, sample::worn_slot::kWeapon, ItemContext::WornWithAdvice},
          Case{RoleBag::kInFrame, sample::worn_slot::kMedal, ItemContext::Worn},
          Case{RoleBag::kInFrame, sample::worn_slot::kFashionHair, ItemContext::Worn},
          Case{RoleBag::kInChatPicker, sample::worn_slot::kWeapon, ItemContext::ItemPicker},
          Case{RoleBag::kInChatPicker, sample::worn_slot::kFashionHair, ItemContext::ItemPicker}}) {
        SCOPED_TRACE(testing::Message() << int(each.mode) << " " << each.slot);
        if (each.mode == RoleBag::kInChatPicker && RoleBag::getInstance()->getMode() != each.mode) {
            // The frame goes, and the bag with it, as the back key takes them away.
            pressBack();
            ASSERT_TRUE(runUntil([] { return RoleBag::getInstance() == nullptr; }));
            // The old bag must be gone before this call. While one exists, create() returns it,
            // and the mode asked for would have no effect.
            openScreen(RoleBag::create(mainScreenStack(), RoleBag::kInChatPicker));
            waitForReplies();
        }
        RoleBag& bag = *RoleBag::getInstance();
        // Equipment slots run from 1 to 12 and fashion slots from 13 to 20. The tab is chosen
        // first, since a slot of the hidden layer could not be tapped.
        const bool fashion = each.slot > 12;
        tap(fashion ? "uitabview1" : "uitabview");
        runFrames(2);
        engine::Node* layer = LayoutView(bag.getSurface()).get("equipshow")->getChildByTag(fashion ? 2 : 1);
        ASSERT_NE(layer, nullptr);
        ASSERT_NE(layer->getChildByTag<ItemShow>(each.slot), nullptr);
        tap(*layer->getChildByTag<ItemShow>(each.slot));
        ASSERT_TRUE(runUntil([this] { return findNode<ItemDetail>() != nullptr; }));
        // Held because the pop-up may close by itself before the steps below are done with it.
        const engine::Ref<ItemDetail> detail(findNode<ItemDetail>());
        EXPECT_EQ(detail->getContext(), each.context);
        EXPECT_EQ(detail->getIsFormFashionPack(), fashion);
        EXPECT_FALSE(detail->getIsBag());
        // The copies are unknown to the server, whose refusal may close the pop-up first.
        runFor(0.6);
        // A pop-up that has already closed gives null here and is not tapped. One that is still
        // open is closed by its own button.
        if (auto* close = detail->getClosed() ? nullptr : LayoutView(detail->getSurface()).find("close"))
            tap(*close);
        // The pop-up must have left the tree before the next case, or findNode() would return the
        // old one there.
        ASSERT_TRUE(runUntil([this] { return findNode<ItemDetail>() == nullptr; }));
    }
}

// The guide is made and enabled before the bag is opened, so the slots are built while it runs.
// Both layers are checked, the equipment and the fashion.
TEST_F(RoleBagScreen, WhileAGuideRunsNoWornSlotCanBeDragged) {
    ASSERT_TRUE(mountWaitingGuide());
    const engine::Ref<NewPlayerHelper> guide(NewPlayerHelper::initInstance("waiting.ini", 1));
    ASSERT_TRUE(guide);
    guide->setEnable(true);
    RoleBag& bag = openBag();
    const engine::Node* fashions = LayoutView(bag.getSurface()).get("equipshow")->getChildByTag(2);
    ASSERT_NE(fashions, nullptr);
    EXPECT_FALSE(bag.getEquipShow()->getEquipByPart(sample::worn_slot::kWeapon)->isEnableDragDrop());
    EXPECT_FALSE(fashions->getChildByTag<ItemShow>(sample::worn_slot::kFashionHair)->isEnableDragDrop());
}

// Neither answer was asked for by a tap, and the second comes before a frame has run. A check for
// an open shop has to hold at that point already.
TEST_F(RoleBagScreen, ASecondShopAnswerOpensNoSecondShop) {
    openBag();
    push(Packet(0x2614).u32(0));
    push(Packet(0x2614).u32(0));
    runFrames(2);
    EXPECT_EQ(findAll<NpcTradeUI>().size(), 1u);
}

// A remote shop that cannot open leaves the bag its own answers: a sort is still answered.
TEST_F(RoleBagScreen, ARemoteShopThatCannotOpenLeavesTheBagItsSorting) {
    // The layout is taken away before the shop is asked for, so the server's answer arrives but
    // the screen cannot be built.
    loseFile("shangdian/ui_shangdian.gui.xml");
    openBag();
    tap("shangdianniu");
    EXPECT_TRUE(server.next(0x2613).type);
    waitForReplies();
    runFrames(2);
    ASSERT_FALSE(findNode<NpcTradeUI>());
    const Pack* before = userData().getPacksack();
    tap("zhenglianniu");
    EXPECT_TRUE(server.next(0x2502).type);
    waitForReplies();
    // Two things show that the bag still hears its replies: the container has been replaced, and
    // the grid draws the new one. The wait must have ended as well, or the screen would stay
    // blocked.
    EXPECT_NE(userData().getPacksack(), before) << "the bag is sorted";
    EXPECT_EQ(grid().getPack(), userData().getPacksack());
    EXPECT_FALSE(netWaitShown());
}

// A refusal of the remote shop still tells its cool-down; while that runs the button offers the recharge
// screen and asks for no shop.
TEST_F(RoleBagScreen, WhileTheRemoteShopCoolsDownItsButtonOffersTheRechargeScreen) {
    openBag();
    // A refusal with 75 s and a reason. The text goes into a box at once, while the seconds are
    // kept for the next tap on the button.
    push(Packet(0x2614, 1).u32(75).string("The shop is closed today."));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("The shop is closed today."));
    EXPECT_FALSE(findNode<NpcTradeUI>());
    // The first box is dismissed before the button is tapped, so that the next wait for a box
    // finds the new question and not this one.
    confirm();
    server.forgetRequests();
    tap("shangdianniu");
    ASSERT_TRUE(waitForConfirm());
    // What is left of the 75 s, rounded up.
    EXPECT_THAT(confirmText(), HasSubstr(UtilExt::secondToString(75, TimeUnit::Seconds)));
    confirm();
    EXPECT_TRUE(runUntil([this] { return findNode<CardRecharge>() != nullptr; }));
    EXPECT_FALSE(server.received(0x2613));
    EXPECT_FALSE(findNode<NpcTradeUI>());
}

// A fashion item that comes while the bag is shown marks the fashion tab, and is not drawn into the bag's
// slot of the same number.
TEST_F(RoleBagScreen, ANewFashionItemMarksItsTabAndStaysOutOfTheBagShown) {
    openBag();
    int16_t gap = 0;
    // Looks for the first empty slot among the sixty open ones. The range check after the loop
    // catches a full bag, where the gap would have no meaning.
    while (gap < 60 && grid().getItemDisplay(gap))
        ++gap;
    ASSERT_LT(gap, 60);
    ASSERT_TRUE(grid().getItemShow(gap) && !grid().getItemShow(gap)->getIsLock());
    ASSERT_FALSE(isShown("new2"));
    Pack& fashion = *userData().getFashionPacksack();
    ASSERT_FALSE(fashion.getItems().empty());
    // The coat gets the number of the bag's empty slot. Were the fashion bag's change drawn into
    // the grid without asking which bag is shown, it would appear in exactly that slot.
    const engine::Ref<PropItemDisplay> coat = fashion.getItems().begin()->second->clone();
    coat->slot = gap;
    coat->isNew = true;
    fashion.updateItem(Pack::Change::Add, coat);
    runFrames(1);
    // "new2" marks the fashion tab and "new1" the bag's. An item belongs to one container, so one
    // mark alone may light.
    EXPECT_TRUE(isShown("new2"));
    EXPECT_FALSE(isShown("new1"));
    EXPECT_FALSE(grid().getItemShow(gap)->getData()) << "the bag's slot stays empty";
}

TEST_F(RoleBagScreen, ALockedSlotIsBoughtAfterTheQuestion) {
    openBag();
    server.forgetRequests();
    auto* pages = LayoutView(RoleBag::getInstance()->getSurface()).scrollView("wk");
    // Slot 61 lies on the page with index 3, which has to be on the screen before the slot can be
    // tapped.
    pages->setPageIndex(qv::ScrollAxis::Horizontal, 3, false);
    runFrames(2);
    tap(*grid().getItemShow(61));
    // What is sent is the number of slots that would be open afterwards: the index 61 plus 1 gives
    // 62. Sixty are open already, so the question speaks of 62 - 60 = 2 slots.
    EXPECT_EQ(server.next(0x250B).body, Packet(0).u32(62).body);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Open 2 slots"));
    confirm();
    EXPECT_EQ(server.next(0x250D).body, Packet(0).u32(62).body);
    waitForReplies();
    // With 62 slots open the last open index is 61, so slot 62 is the next locked one. The two
    // checks together fix the boundary.
    EXPECT_FALSE(grid().getItemShow(61)->getIsLock());
    EXPECT_TRUE(grid().getItemShow(62)->getIsLock());
    EXPECT_THAT(warningLine(), HasSubstr("New slots are open."));
}

// A price names no count: one that comes once its wait has run out and another slot was touched buys the
// slots that it was asked for.
TEST_F(RoleBagScreen, ALatePriceOfLockedSlotsBuysTheSlotsItWasAskedFor) {
    openBag();
    server.forgetRequests();
    auto* pages = LayoutView(RoleBag::getInstance()->getSurface()).scrollView("wk");
    pages->setPageIndex(qv::ScrollAxis::Horizontal, 3, false);
    runFrames(2);
    // An empty list of replies keeps the server silent, so the first request stays unanswered
    // until its wait runs out.
    server.replyTo(0x250B, std::vector<Packet>{});
    tap(*grid().getItemShow(61));
    EXPECT_EQ(server.next(0x250B).body, Packet(0).u32(62).body);
    runFor(21); // Until the wait gives up.
    tap(*grid().getItemShow(63));
    // The second request asks for 64 slots, index 63 plus 1. From here two requests are without an
    // answer, and the price that comes next has to be counted towards the older one.
    EXPECT_EQ(server.next(0x250B).body, Packet(0).u32(64).body);
    push(Packet(0x250C).string("Open 2 slots for 20 diamonds?"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    // The purchase is for 62, the count behind the first request, and not for the 64 of the slot
    // touched last. Taking the latest count would buy more slots than the price covers.
    EXPECT_EQ(server.next(0x250D).body, Packet(0).u32(62).body);
}

// Slots bought while the fashion bag is shown are the bag's: they are open once the bag is shown again.
TEST_F(RoleBagScreen, SlotsBoughtBesideTheFashionBagOpenInTheBag) {
    openBag();
    const int open = userData().getPacksack()->getPackSize();
    ASSERT_TRUE(grid().getItemShow(open + 2));
    tap("uitabview1");
    runFrames(2);
    // The number in the packet is how many slots were added, not the new total, so the size grows
    // from open to open + 2.
    push(Packet(0x250E).u8(2));
    EXPECT_EQ(userData().getPacksack()->getPackSize(), open + 2);
    // The size is kept twice, in the container and in the response it came from. Both must grow,
    // or a later reader of the response would find the old number.
    EXPECT_EQ(userData().getPacksackResponse()->openSize, open + 2);
    EXPECT_THAT(warningLine(), HasSubstr("New slots are open."));
    tap("uitabview");
    runFrames(2);
    // With open + 2 slots the last open index is open + 1, and slot open + 2, checked to exist at
    // the start, is the first locked one.
    EXPECT_FALSE(grid().getItemShow(open + 1)->getIsLock());
    EXPECT_TRUE(grid().getItemShow(open + 2)->getIsLock());
}

TEST_F(RoleBagScreen, TheTransformationsLookDressesTheEquipmentViewWhateverTheResult) {
    RoleBag& bag = openBag();
    const uint16_t weapon = user().getWeaponType();
    const uint16_t sword = user().getEquipArray()[1];
    // Builds a look reply with two parts and no effects, marked with a result of 1. The weapon
    // type varies from call to call while the blade's look stays the same.
    const auto lookReply = [&](uint16_t weaponType) {
        // Profession, gender, then part, first value, second, third, two skipped values; then the effects.
        Packet reply = Packet(0x7321).u8(user().getPro()).u8(user().getGender()).u8(2);
        reply.u8(1).u16(weaponType).u16(0).u16(sword).u16(0).u16(0);
        reply.u8(20).u16(9).u16(0).u16(4000).u16(0).u16(0);
        reply.u32(0).u32(0);
        reply.result = 1;
        return reply;
    };
    // The looks are Player nodes placed directly under the bag. They are gathered in the order of
    // the children, so the newest is expected last.
    const auto looks = [&bag] {
        std::vector<Player*> found;
        for (engine::Node* child : bag.getChildren()) {
            if (auto* look = dynamic_cast<Player*>(child))
                found.push_back(look);
        }
        return found;
    };
    push(lookReply(weapon));
    ASSERT_EQ(looks().size(), 1u);
    EXPECT_EQ(looks()[0]->getWeaponType(), weapon);
    EXPECT_EQ(looks()[0]->getEquipArray()[1], sword);
    // The node is hidden because it only supplies the look; what the player sees is the preview,
    // whose equipment must equal it.
    EXPECT_FALSE(looks()[0]->isVisible());
    EXPECT_EQ(bag.getEquipShow()->getRoleShow()->getPlayer()->getEquipArray(), looks()[0]->getEquipArray());

    // A further reply does not alter the first node. It adds one, and the preview follows the
    // latest.
    push(lookReply(weapon + 1));
    ASSERT_EQ(looks().size(), 2u) << "a second look is built beside the first";
    EXPECT_EQ(looks()[1]->getWeaponType(), weapon + 1);
    EXPECT_EQ(bag.getEquipShow()->getRoleShow()->getPlayer()->getEquipArray(), looks()[1]->getEquipArray());

    // Cut short, the reply must be dropped before a node is built, so the count stays at two
    // although its weapon type is new.
    push(test::cutShort(lookReply(weapon + 2)));
    EXPECT_EQ(looks().size(), 2u) << "a short reply changes nothing";
}

// While the player is transformed the equipment view waits for the form's look, and the bag is shown
// meanwhile; the look comes with the form's profession, weapon and effects.
TEST_F(RoleBagScreen, ATransformedPlayersBagShowsTheEquipmentOnTheFormsLookOnceItComes) {
    using enum ParticleManage::Kind;
    // The look names two effects, which need templates to be loaded from. A small package with one
    // bare template for each id is written and mounted before the bag is opened.
    PackageBuilder effects;
    for (int id : {9001, 9002})
        effects.add("/g2d/project.g2d.save/objects/tavatar.obj/" + std::to_string(id) + ".xml",
                    "<object-stream><com.cell.rpg.template.TAvatar/></object-stream>");
    writeFile(writableRoot() / "effects.mpq", effects.build());
    ASSERT_TRUE(qv::loadFileSystem("effects.mpq"));
    // The transformation is set before the opening, which makes the bag ask for the form's look
    // with 0x7320 and hold back the equipment view until the answer is in.
    userData().setAvator(Player::kTransformed);
    server.forgetRequests();
    RoleBag& bag = openBag();
    EXPECT_TRUE(server.received(0x7320));
    EXPECT_TRUE(netWaitShown());
    EXPECT_EQ(bag.getEquipShow(), nullptr) << "no view before the look";
    ASSERT_TRUE(grid().getItemShow(0));
    EXPECT_TRUE(grid().getItemShow(0)->getData()) << "the bag is shown meanwhile";

    constexpr uint8_t kFormProfession = 21;
    // The iron sword's look, which the player does not wear.
    constexpr uint16_t kFormBlade = 11;
    ASSERT_NE(user().getEquipArray()[1], kFormBlade);
    Packet look = Packet(0x7321).u8(kFormProfession).u8(user().getGender()).u8(2);
    // Weapon type 7 and look 11 come from the same part but go to different places: the first to
    // the weapon type, the second to index 1 of the look array.
    look.u8(1).u16(7).u16(0).u16(kFormBlade).u16(0).u16(0);
    look.u8(20).u16(9).u16(0).u16(4000).u16(0).u16(0);
    // The last two numbers are the effect ids, and their order has a meaning: the first is put on
    // the owner and the second on the layer.
    push(look.u32(9001).u32(9002));
    ASSERT_NE(bag.getEquipShow(), nullptr);
    EXPECT_FALSE(netWaitShown());
    Player* model = nullptr;
    for (engine::Node* child : bag.getChildren())
        if (auto* found = dynamic_cast<Player*>(child))
            model = found;
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isVisible());
    EXPECT_EQ(model->getPro(), kFormProfession);
    // The form takes its profession from the reply but keeps the player's role id.
    EXPECT_EQ(model->getRoleId(), user().getRoleId());
    EXPECT_EQ(model->getEquipArray()[1], kFormBlade);
    EXPECT_EQ(model->getWeaponType(), 7);
    ASSERT_NE(model->getParticleManage(), nullptr);
    EXPECT_EQ(model->getParticleManage()->saveEffectId(),
              (std::vector<ParticleManage::SavedEffect>{{9001, OnOwner}, {9002, OnLayer}}));
    EXPECT_EQ(bag.getEquipShow()->getRoleShow()->getPlayer()->getEquipArray(), model->getEquipArray());
    EXPECT_NE(model->getEquipArray(), user().getEquipArray()) << "not the player's own look";
}

TEST_F(RoleBagScreen, InTheChatPickerNothingIsDraggedAndNoCooldownIsAskedFor) {
    server.forgetRequests();
    // Made directly, because the game menu opens the bag in its frame. In this mode the bag serves
    // to choose an item, so dragging and the shop button are left out.
    RoleBag* picker = RoleBag::create(mainScreenStack(), RoleBag::kInChatPicker);
    ASSERT_TRUE(picker);
    openScreen(picker);
    runFor(0.5);
    // These are the two requests for cool-downs, one for each bag. Half a second has passed, so a
    // request sent on opening would have arrived.
    EXPECT_FALSE(server.received(0x2513));
    EXPECT_FALSE(server.received(0x6810));
    ASSERT_TRUE(grid().getItemShow(0));
    EXPECT_FALSE(grid().getItemShow(0)->isEnableDragDrop());
    EXPECT_FALSE(isShown("shangdianniu")) << "the remote shop is the bag screen's alone";
}

TEST_F(RoleBagScreen, TheShopClockRunsDownUntilTheVipLevelLiftsIt) {
    openBag();
    EXPECT_TRUE(isShown("shangdianniu"));
    push(Packet(0x2514).u32(0).u32(75));
    // 75 s is one minute and 15 s. After 1.2 s about 73.8 s remain, so both 01:13 and 01:14 are
    // accepted below.
    EXPECT_EQ(textOf("djs2"), "01:15");
    // The clock is redrawn once a second.
    runFor(1.2);
    EXPECT_THAT(textOf("djs2"), testing::AnyOf("01:13", "01:14"));
    // No packet ends the clock here. The label has to notice the new VIP level by itself within
    // two frames, with more than a minute still left.
    MainController::userData->setCurVIP(3);
    runFrames(2);
    EXPECT_EQ(textOf("djs2"), "");
}

TEST_F(RoleBagScreen, EachTabComesBackToItsOwnPage) {
    RoleBag& bag = openBag();
    // As a swipe ends: the pages stop, and tell the panel.
    LayoutView(bag.getSurface()).scrollView("wk")->setPageIndex(qv::ScrollAxis::Horizontal, 2, false);
    // Turning the scroll view by code does not store the page in the panel. This call does what
    // the end of a swipe does, and the stored page is what the tab returns to.
    bag.getPacksack()->updatePage();
    EXPECT_EQ(bag.getPacksack()->getCurPageIndex(), 2);
    // The indicator lights the third of its buttons alone.
    const auto marks = LayoutView(bag.getSurface()).find("nk1")->getChildren();
    ASSERT_GE(marks.size(), 3u);
    for (size_t index = 0; index < marks.size(); ++index)
        EXPECT_EQ(dynamic_cast<qv_uiedit::UEToggleButton&>(*marks[index]).getIsChecked(), index == 2)
            << index;
    tap("uitabview1");
    runFrames(2);
    // The fashion tab was never turned, so it stands on page 0, and page 2 stays with the bag for
    // its return.
    EXPECT_EQ(bag.getPacksack()->getCurPageIndex(), 0);
    tap("uitabview");
    runFrames(2);
    EXPECT_EQ(bag.getPacksack()->getCurPageIndex(), 2);
}

// While a finger holds a worn item the guide turns the bag to the twin's page, which the bag does not take as
// its own; choosing the bag, which is shown already, then leaves the pages where they are.
TEST_F(RoleBagWithTwinSwords, ChoosingTheShownBagAgainLeavesItsPagesAsTheyAre) {
    RoleBag& bag = openBag();
    Packsack& panel = *bag.getPacksack();
    const engine::Point held = viewRect(*bag.getEquipShow()->getEquipByPart(3)).centre();
    touch(engine::TouchPhase::Began, held);
    runFrames(1);
    // The finger is still down, so the page turns without being stored as the bag's own. The
    // panel's current page and its remembered one now differ.
    panel.setPageByPropItemDisplay(grid().getItemDisplay(kTwin));
    runFrames(3);
    touch(engine::TouchPhase::Ended, held);
    runFor(1);
    // The whole-number division gives the page that holds slot 40. This must hold before the bag
    // is chosen again, or the last check would prove nothing.
    ASSERT_EQ(panel.getCurPageIndex(), kTwin / BagController::kSlotsPerPage);
    // The bag is shown already, so this must do nothing. If it went through the usual change of
    // tab, the pages would jump back to the remembered page 0.
    panel.setPackType(Packsack::kBag);
    runFrames(3);
    EXPECT_EQ(panel.getCurPageIndex(), kTwin / BagController::kSlotsPerPage);
}

// While a finger holds an item, a page turned beside it (as the guide does to point at an item) leaves the
// indicator as it was.
TEST_F(RoleBagScreen, WhileAFingerHoldsAnItemTheIndicatorStays) {
    RoleBag& bag = openBag();
    Packsack& panel = *bag.getPacksack();
    const auto marks = LayoutView(bag.getSurface()).find("nk1")->getChildren();
    ASSERT_GE(marks.size(), 3u);
    const auto lit = [&](size_t index) {
        return dynamic_cast<qv_uiedit::UEToggleButton&>(*marks[index]).getIsChecked();
    };
    ASSERT_TRUE(lit(0));
    auto farItem = engine::makeRef<PropItemDisplay>(true);
    // The record needs only a slot number to turn the pages. Five past the start of the third page
    // lies within the page with index 2.
    farItem->slot = 2 * BagController::kSlotsPerPage + 5;

    const engine::Point held =
        viewRect(*bag.getEquipShow()->getEquipByPart(sample::worn_slot::kWeapon)).centre();
    touch(engine::TouchPhase::Began, held);
    runFrames(1);
    panel.setPageByPropItemDisplay(farItem.get());
    runFrames(2);
    EXPECT_EQ(panel.getCurPageIndex(), 2);
    // The page has moved, yet the first button stays lit and the third dark. While a finger holds
    // an item the indicator and the page are allowed to disagree.
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(2));
    touch(engine::TouchPhase::Ended, held);
    runFor(1);

    // Let go, the same turn lights its page.
    panel.setPageByPropItemDisplay(farItem.get());
    // The pages already stand on index 2, so this call moves nothing; it must still bring the
    // indicator up to date.
    EXPECT_TRUE(lit(2));
    EXPECT_FALSE(lit(0));
}

// The bag's pages turn one at a time, and follow a finger only once it has moved further than a tap would.
TEST_F(RoleBagScreen, TheBagsPagesTurnWholeAndFollowOnlyALongerDrag) {
    RoleBag& bag = openBag();
    const qv::UIScrollView* pages = LayoutView(bag.getSurface()).scrollView("wk");
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->isViewPortAlignPage());
    EXPECT_FLOAT_EQ(pages->getDragThreshold(), 50);
    EXPECT_FLOAT_EQ(pages->getElasticityTime(), 2) << "it springs back to its page faster than a pane does";

    // A slow drag a little past the threshold, far short of half a page, turns to the next page and back.
    const engine::Point middle = viewRect(*pages).centre();
    // 70 units pass the threshold of 50. Moving the finger left leads to the next page, and the
    // same distance to the right leads back.
    drag(middle, {middle.x - 70, middle.y}, 14);
    runFor(2);
    EXPECT_EQ(bag.getPacksack()->getCurPageIndex(), 1);
    drag(middle, {middle.x + 70, middle.y}, 14);
    runFor(2);
    EXPECT_EQ(bag.getPacksack()->getCurPageIndex(), 0);
}

TEST_F(RoleBagScreen, OnlyACouponChangeRedrawsTheCoupons) {
    openBag();
    const std::string before = textOf("liquanshowed");
    // Sets the number without telling the screen, so the label is now out of date. That makes
    // visible which of the two packets below redraws it.
    MainController::userData->setCoupon(4321);
    // The first byte names what changed. With 4 the old text must stay, even though another number
    // is stored; with 5 the label is drawn again and shows 4321.
    push(Packet(0x350C).u8(4).u32(0).u32(0).string("").u8(0));
    EXPECT_EQ(textOf("liquanshowed"), before);
    push(Packet(0x350C).u8(5).u32(1).u32(4321).string("").u8(0));
    EXPECT_EQ(textOf("liquanshowed"), "4321");
}

TEST_F(RoleBagScreen, ATabIsMarkedWhileItsBagHoldsSomethingNewUntilTheBagCloses) {
    openBag();
    ASSERT_FALSE(userData().getPacksack()->haveNewIcon());
    EXPECT_FALSE(isShown("new1"));
    // An item of its own slot, not one more on a stack.
    server.with([](sample::Realm& realm) {
        // Takes the first kind of which the bag holds none, since one more of a kind already there
        // could join its stack. If the bag has all three, the test fails with a message and does
        // not go on unnoticed.
        for (const uint32_t kind : {sample::kTreasureChest, sample::kSpiritHerb, sample::kIronOre}) {
            if (sample::bagCountOf(realm, kind) == 0) {
                sample::putIntoBag(realm, {sample::itemOf(kind)});
                return;
            }
        }
        ADD_FAILURE() << "the bag holds one of each already";
    });
    waitForReplies();
    runFrames(2);
    ASSERT_TRUE(userData().getPacksack()->haveNewIcon());
    EXPECT_TRUE(isShown("new1"));
    EXPECT_FALSE(isShown("new2")) << "the fashion bag holds nothing new";

    // Closing the bag is what clears the marks. They stay as long as it is open, and the second
    // opening confirms that nothing is marked again.
    pressBack();
    runFrames(2);
    ASSERT_FALSE(RoleBag::getInstance());
    EXPECT_FALSE(userData().getPacksack()->haveNewIcon()) << "what the bag showed is no longer new";
    openBag();
    EXPECT_FALSE(isShown("new1"));
}

// Needs no game, as the function is static. 75 gives 1 minute and 15 s, and 12.4 shows as 12. A
// negative time counts as zero, and 6000 s give 100 minutes, because the minutes are not carried
// into hours.
TEST(BagClock, ShowsMinutesAndSeconds) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {-3, "00:00"}, {12.4f, "00:12"}, {75, "01:15"}, {6000, "100:00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(Packsack::getTimeString(seconds), shown) << seconds;
}

} // namespace
} // namespace test
