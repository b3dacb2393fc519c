// The auction market as it is played: searching, sorting, paging and buying on the search page, and the
// player's own listings with selling and cancelling on the other tab.

#include "Classes/shop/auction/NpcMarket.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/PagedRows.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/ItemFlags.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Items.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

const sample::Id kAuctioneer = sample::makeId(sample::kNpcUnit, 107);

/// The request's body after the NPC's id.
struct Search {
    uint32_t page;
    uint8_t category;
    uint8_t type;
    uint8_t levelFrom;
    uint8_t levelTo;
    uint8_t sort;
    std::string name;

    bool operator==(const Search&) const = default;
};

[[maybe_unused]] Search readSearch(sample::Request request) {
    request.id();
    Search search{.page = request.u32()};
    EXPECT_EQ(request.u8(), NpcMarket::kPageSize);
    search.category = request.u8();
    search.type = request.u8();
    EXPECT_EQ(request.u8(), 0);
    EXPECT_EQ(request.u8(), 0);
    search.levelFrom = request.u8();
    search.levelTo = request.u8();
    search.sort = request.u8();
    search.name = request.string();
    return search;
}

constexpr int16_t kGlaiveSlot = 2;
constexpr int16_t kRubySlot = 16;
/// Longer than the long tap of the pages that hold the slots, 1.5 s, after which the held slot follows the
/// finger.
constexpr float kLongTap = 1.6f;

/// Beside the auctioneer, in the town.
class Market : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {38, 21}); }

    void openMarket() {
        const UnitId nobody;
        market = NpcMarket::node(&nobody, mainScreenStack());
        ASSERT_TRUE(market);
        openScreen(market);
        waitForReplies();
        server.forgetRequests();
    }

    LayoutView page(const char* layout) const {
        for (auto* surface : findAll<ui::UESurfaceNode>()) {
            if (surface->getConfigXmlName() == layout)
                return surface;
        }
        return {};
    }
    LayoutView frame() const { return page("paimai/paimai_wk.gui.xml"); }
    LayoutView searchPage() const { return page("paimai/paimai1.gui.xml"); }
    LayoutView listingsPage() const { return page("paimai/paimai2.gui.xml"); }
    bool shown(const char* layout) const {
        const LayoutView view = page(layout);
        return view && view.root()->isVisible();
    }

    /// The rows of the list on a page, records and paging rows, from the top.
    std::vector<LayoutView> rows(LayoutView view) const {
        std::vector<LayoutView> found;
        engine::Node* pane = view.get("nrk");
        forEachRow(*pane, [&](engine::Node& row) { found.emplace_back(&row); });
        std::ranges::sort(found, {}, [](const LayoutView& row) { return row.root()->getPositionY(); });
        return found;
    }
    static void forEachRow(engine::Node& node, const std::function<void(engine::Node&)>& visit) {
        for (engine::Node* child : node.getChildren()) {
            auto* component = dynamic_cast<qv_uiedit::UEComponent*>(child);
            if (component && component->getName() == "li" && component->isVisible())
                visit(*child);
            else
                forEachRow(*child, visit);
        }
    }
    void tapRow(LayoutView view, size_t index) {
        const auto all = rows(view);
        ASSERT_LT(index, all.size());
        view.scrollView("nrk")->lookAt(0, all[index].root()->getPositionY());
        runFrames(2);
        tap(*all[index].get("wpwk"));
    }

    Search nextSearch() { return readSearch(server.next(0x4004)); }
    /// The listing of the request of that type, after the auctioneer's id.
    sample::Id listingOf(uint16_t type) {
        sample::Request request = server.next(type);
        request.id();
        return request.id();
    }
    sample::Id listingAsked() { return listingOf(0x4010); }

    ItemDetail* popUp() {
        // Until it has its detail and has finished opening.
        EXPECT_TRUE(runUntil([&] {
            const ItemDetail* detail = findNode<ItemDetail>();
            return detail && detail->getDetail() && detail->isVisible();
        }));
        runFor(0.6);
        return findNode<ItemDetail>();
    }
    void press(ItemFunction function) {
        ItemDetail* detail = popUp();
        ASSERT_TRUE(detail);
        for (int index = 0; index < detail->getMenuButtonCount(); ++index) {
            auto* button = dynamic_cast<qv_uiedit::UEComponent*>(detail->getButtonWithIndex(index));
            if (button && button->getEditUserTag() == int(function))
                return tap(*button);
        }
        ADD_FAILURE() << "no such button";
    }
    void typeOnKeypad(const std::string& digits) {
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
        runFrames(2);
    }
    Packsack& bag() const { return *Packsack::getInstance(); }
    ItemShow& bagCell(int16_t slot) const { return *bag().getItemShow(slot); }
    LayoutView saleForm() const { return page("paimai/paimai4.gui.xml"); }
    /// The label that shows the count or the price in its button on the sale form.
    const engine::LabelTTF* entry(const char* button) const { return addedLabel(*saleForm().get(button)); }

    void openBag() {
        tap("title2");
        waitForReplies();
        tap("bt4");
        ASSERT_TRUE(shown("paimai/paimai3.gui.xml"));
        runFrames(2);
    }
    /// The frame and both list pages take touches as the market sets them, whatever their layouts say.
    void expectOwnTouchFlags() const {
        for (const LayoutView& layout : {frame(), searchPage(), listingsPage()}) {
            const auto* surface = dynamic_cast<ui::UESurfaceNode*>(layout.root());
            ASSERT_TRUE(surface && surface->getMainRoot());
            EXPECT_FALSE(surface->getMainRoot()->isEnable()) << surface->getConfigXmlName() << " main root";
        }
        EXPECT_FALSE(frame().get("total")->isEnable()) << "the frame's total";
        for (const LayoutView& list : {searchPage(), listingsPage()}) {
            const auto* surface = dynamic_cast<ui::UESurfaceNode*>(list.root());
            const std::string layout = surface ? surface->getConfigXmlName() : "";
            for (const char* name : {"dakuang", "total", "wk"})
                EXPECT_FALSE(list.get(name)->isEnable()) << layout << " " << name;
            EXPECT_TRUE(list.get("nrk")->isEnable()) << layout;
        }
    }

    /// The first component of that name in the layout is given the other name.
    void rename(const std::string& layout, const std::string& from, const std::string& to) {
        changeFile(layout, [&](std::string document) {
            const std::string name = " name=\"" + from + "\"";
            const size_t at = document.find(name);
            EXPECT_NE(at, std::string::npos) << layout << " has no " << from;
            return at == std::string::npos ? document
                                           : document.replace(at, name.size(), " name=\"" + to + "\"");
        });
    }

    NpcMarket* market = nullptr;
};

TEST(MarketSaleFee, IsWholePercentsOfOneItemTimesTheCountAndAtLeastAHundred) {
    struct Case {
        uint32_t value;
        uint8_t percent;
        uint32_t count;
        uint64_t fee;
    };
    for (const auto& [value, percent, count, fee] :
         {Case{50, 5, 3, 100}, Case{1000, 5, 4, 200}, Case{0, 5, 9, 100}, Case{99, 5, 1000, 4000},
          Case{4'000'000'000u, 50, 65535, 131'070'000'000'000ull}}) {
        EXPECT_EQ(saleFee(value, percent, count), fee) << value << " " << int(percent) << " " << count;
    }
}

using MarketListingName = OnBareStage;

TEST_F(MarketListingName, IsColouredByQualityWithTheRefineLevelAndTheRepairNoteOfEquipmentOnly) {
    struct Case {
        ItemKind kind;
        uint8_t quality;
        uint8_t refine;
        uint8_t marker;
        std::string markup;
    };
    const std::vector<Case> cases{
        {ItemKind::Equipment, 2, 3, 1,
         "<f size=\"18\" color=\"FF3D84DC\"><f color=\"ff63ff02\">+3</f><f>A <b></f>"
         "<f color=\"ffff0000\">(needs repair)</f></f>"},
        {ItemKind::Equipment, 4, 0, 0, "<f size=\"18\" color=\"FFF19C9F\"><f>A <b></f></f>"},
        {ItemKind::Gem, 0, 3, 1, "<f size=\"18\" color=\"FFFFFFFF\"><f>A <b></f></f>"},
        {ItemKind::Equipment, 9, 0, 2, "<f size=\"18\" color=\"FFFFFFFF\"><f>A <b></f></f>"},
    };
    for (const Case& each : cases) {
        AuctionItemInfoReponse listing;
        listing.item = engine::makeRef<PropItemDisplay>(false);
        listing.item->name = "A <b>";
        listing.item->kind = each.kind;
        listing.item->quality = each.quality;
        listing.refineLevel = each.refine;
        listing.marker = each.marker;
        EXPECT_EQ(listingNameMarkup(listing), each.markup) << int(each.quality);
    }
}

TEST_F(Market, TheAuctioneersMenuOpensItWithTheAuctioneersId) {
    tapUnit(kAuctioneer);
    tapUnit(kAuctioneer);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("Market"));
    waitForReplies();
    EXPECT_EQ(server.next(0x4004).id(), kAuctioneer);
    EXPECT_EQ(server.next(0x400C).id(), kAuctioneer);
    EXPECT_TRUE(findNode<NpcMarket>());
    ASSERT_TRUE(NpcMarket::getNpcId());
    EXPECT_EQ(*NpcMarket::getNpcId(), toUnitId(kAuctioneer));
    saveScreenshot("market_at_auctioneer");
}

TEST_F(Market, WithoutALayoutOfItsPagesTheMarketDoesNotOpenAndAsksNothing) {
    loseFile("paimai/paimai4.gui.xml");
    tapUnit(kAuctioneer);
    tapUnit(kAuctioneer);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    server.forgetRequests();
    ASSERT_TRUE(tapText("Market"));
    runFor(0.5);
    EXPECT_FALSE(findNode<NpcMarket>());
    EXPECT_FALSE(server.received(0x4004));
    EXPECT_TRUE(NpcMenu::getNpcMenu());
}

TEST_F(Market, WithoutTheDropDownsLayoutItsButtonsOpenNothing) {
    loseFile(DropDown::kLayout);
    openMarket();
    tap("bt1");
    EXPECT_FALSE(searchPage().isChecked("bt1"));
    tap("bt2");
    EXPECT_EQ(warningLine(), "Choose a category first.");
    tap("bt4");
    EXPECT_EQ(nextSearch().page, 0u);
}

TEST_F(Market, OpensOnTheFirstPageOfEveryListingWithAPageRowToTheNext) {
    openMarket();
    const auto shown = rows(searchPage());
    ASSERT_EQ(shown.size(), NpcMarket::kPageSize + 1u);
    EXPECT_EQ(shown.front().root()->getTag(), 0);
    EXPECT_EQ(shown.back().root()->getTag(), PagedRows::kNextTag);
    EXPECT_FALSE(shown.back().isVisible("d1"));
    EXPECT_EQ(frame().isChecked("title1"), true);
    EXPECT_EQ(searchPage().textOf("m2"), "25000");
    saveScreenshot("market_search");
}

// A page drawn into either list leaves nothing in its pane but its rows: the hidden template goes too.
TEST_F(Market, EachListsPaneHoldsOnlyTheRowsOfItsPage) {
    openMarket();
    EXPECT_EQ(searchPage().scrollView("nrk")->getComponentCount(), int(rows(searchPage()).size()));
    tap("title2");
    waitForReplies();
    EXPECT_EQ(listingsPage().scrollView("nrk")->getComponentCount(), int(rows(listingsPage()).size()));
}

TEST_F(Market, ASearchThatFindsNothingEmptiesTheListInTheFrameThatTakesIt) {
    openMarket();
    const size_t shown = rows(searchPage()).size();
    ASSERT_GT(shown, 0u);
    // Any other refusal leaves the list as it was.
    pushAndTake(Packet(0x4005, 1).string("The market is busy."));
    EXPECT_EQ(rows(searchPage()).size(), shown);
    EXPECT_EQ(warningLine(), "The market is busy.");
    pushAndTake(Packet(0x4005, 13).string("Nothing on the market matches your search."));
    EXPECT_TRUE(rows(searchPage()).empty());
    EXPECT_EQ(warningLine(), "Nothing on the market matches your search.");
}

TEST_F(Market, ShowsTheMoneyAsItChangesAndAFilledOrderAsksForThePublishedOrders) {
    openMarket();
    EXPECT_EQ(searchPage().textOf("m2"), "25000");
    EXPECT_EQ(listingsPage().textOf("m2"), "0") << "until its list comes";
    userData().setMoney(31000);
    EXPECT_EQ(searchPage().textOf("m2"), "31000");
    EXPECT_EQ(listingsPage().textOf("m2"), "31000");

    pushAndTake(Packet(0x401D, 1).string("The order is filled already."));
    EXPECT_FALSE(server.received(0x4016));
    pushAndTake(Packet(0x401D));
    sample::Request asked = server.next(0x4016);
    EXPECT_EQ(asked.id(), sample::Id{});
    EXPECT_EQ(asked.u32(), 0u);
    EXPECT_EQ(asked.u8(), NpcMarket::kPageSize);
    for (int criterion = 0; criterion < 7; ++criterion)
        EXPECT_EQ(asked.u8(), 0) << criterion;
    EXPECT_EQ(asked.string(), "");
}

// The level in a listing's row is the one that the item's detail gives, and that wearing it asks. What asks
// for none, as a draught or a gem, lists as level 1, and its detail names no level.
TEST_F(Market, AListingsLevelIsTheOneItsDetailGives) {
    openMarket();
    int compared = 0;
    for (size_t index = 0; index < 12 && compared < 4; ++index) {
        const std::string level = rows(searchPage()).at(index).textOf("f1");
        EXPECT_NE(level, "0") << "row " << index;
        if (level == "1")
            continue;
        ++compared;
        tapRow(searchPage(), index);
        ASSERT_TRUE(popUp()) << index;
        EXPECT_TRUE(showsText("Level:" + level)) << "row " << index << " says level " << level;
        runFor(0.6);
        ASSERT_TRUE(tap("close"));
        ASSERT_TRUE(runUntil([&] { return !findNode<ItemDetail>(); }, 2));
    }
    EXPECT_EQ(compared, 4) << "the first page lists equipment";
}

TEST_F(Market, SearchesByTheDropDownsAndTheNameFromTheFirstPage) {
    openMarket();
    // Types and levels belong to a category.
    tap("bt2");
    EXPECT_EQ(warningLine(), "Choose a category first.");
    EXPECT_FALSE(showsText("All weapons"));

    tap("bt1");
    EXPECT_TRUE(searchPage().isChecked("bt1"));
    saveScreenshot("market_categories");
    ASSERT_TRUE(tapText("Weapons"));
    tap("bt2");
    ASSERT_TRUE(tapText("Bows"));
    tap("bt3");
    ASSERT_TRUE(tapText("20"));
    EXPECT_EQ(searchPage().textOf("bt1"), "Weapons");
    EXPECT_EQ(searchPage().textOf("bt2"), "Bows");
    EXPECT_EQ(searchPage().textOf("bt3"), "20");
    EXPECT_FALSE(searchPage().isChecked("bt3"));
    tap("txin");
    EXPECT_FALSE(searchPage().isVisible("txxs"));
    type("bow\n");

    // The search button asks the first page, whatever page was shown; nothing matches at level 20.
    tapRow(searchPage(), NpcMarket::kPageSize);
    waitForReplies();
    EXPECT_EQ(nextSearch().page, 1u);
    tap("bt4");
    EXPECT_EQ(nextSearch(), (Search{0, 1, 3, 20, 20, 0, "bow"}));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Nothing on the market matches your search.");
    EXPECT_TRUE(rows(searchPage()).empty());

    tap("bt3");
    ASSERT_TRUE(tapText("10"));
    tap("bt4");
    EXPECT_EQ(nextSearch(), (Search{0, 1, 3, 10, 10, 0, "bow"}));
    waitForReplies();
    const auto found = rows(searchPage());
    ASSERT_FALSE(found.empty());
    // Level 10 takes in the ten levels from 10 on.
    for (const LayoutView& row : found) {
        const int level = std::stoi(row.textOf("f1"));
        EXPECT_TRUE(level >= 10 && level < 20) << level;
    }

    // A new category starts its type and level afresh, and one without levels says so.
    tap("bt1");
    ASSERT_TRUE(tapText("Gems"));
    EXPECT_EQ(searchPage().textOf("bt2"), "All types");
    EXPECT_EQ(searchPage().textOf("bt3"), "All levels");
    tap("bt3");
    EXPECT_EQ(warningLine(), "This category has no levels to choose from.");

    // The paging of a search keeps its criteria.
    tap("bt1");
    ASSERT_TRUE(tapText("All categories"));
    tap("txin");
    type("\b\b\bi\n");
    tap("bt4");
    EXPECT_EQ(nextSearch(), (Search{0, 0, 0, 0, 0, 0, "i"}));
    waitForReplies();
    tap("p2");
    EXPECT_EQ(nextSearch(), (Search{1, 0, 0, 0, 0, 0, "i"}));
}

/// A category of the market's settings: its id, name and level options, and its types as id and name.
struct SettingsCategory {
    uint8_t id;
    std::string name;
    std::vector<std::string> levels;
    std::vector<std::pair<uint8_t, std::string>> types;
};

Packet marketSettings(const std::vector<SettingsCategory>& categories) {
    Packet settings = Packet(0x400D).u8(3).u8(5).u8(6).u8(0).u8(uint8_t(categories.size()));
    for (const SettingsCategory& category : categories) {
        settings.u8(category.id).string(category.name).u8(uint8_t(category.levels.size()));
        for (const std::string& level : category.levels)
            settings.string(level);
        settings.u8(uint8_t(category.types.size()));
        for (const auto& [id, name] : category.types)
            settings.u8(id).string(name);
    }
    return settings;
}

// Settings that come while a drop-down is open may hold its options in another order, or no longer hold one:
// a choice searches by the option that the player tapped, wherever it stands now, and by nothing new where it
// has gone.
TEST_F(Market, ADropDownChoiceIsTheOptionThatTheListShowed) {
    const SettingsCategory anyCategory{0, "All categories", {}, {}};
    const SettingsCategory armour{2, "Armour", {}, {{0, "All armour"}}};
    const SettingsCategory jewels{3, "Jewels", {}, {{0, "All jewels"}}};
    const SettingsCategory weapons{
        1, "Weapons", {"Any level", "10", "20", "30"}, {{0, "All weapons"}, {1, "Swords"}, {3, "Bows"}}};
    const SettingsCategory weaponsReordered{
        1, "Weapons", {"Any level", "20", "30", "10"}, {{0, "All weapons"}, {3, "Bows"}, {1, "Swords"}}};
    // The weapons stay third in every list that comes here, so that only the open drop-down's choice differs.
    const Packet withArmour = marketSettings({anyCategory, armour, weapons, jewels});
    const Packet reordered = marketSettings({anyCategory, jewels, weaponsReordered});
    const Packet withoutArmour = marketSettings({anyCategory, jewels, weapons});
    openMarket();
    const auto chooseAfter = [&](const char* dropDown, const Packet& settings, const char* option) {
        waitForReplies();
        tap(dropDown);
        runFrames(2);
        push(settings);
        runFrames(2);
        ASSERT_TRUE(tapText(option));
        runFrames(2);
        tap("bt4");
    };
    // The sample's list shows the weapons second.
    chooseAfter("bt1", withArmour, "Weapons");
    EXPECT_EQ(searchPage().textOf("bt1"), "Weapons");
    EXPECT_EQ(nextSearch(), (Search{0, 1, 0, 0, 0, 0, ""}));
    chooseAfter("bt3", reordered, "20");
    EXPECT_EQ(searchPage().textOf("bt3"), "20");
    EXPECT_EQ(nextSearch(), (Search{0, 1, 0, 20, 20, 0, ""}));
    chooseAfter("bt2", withArmour, "Bows");
    EXPECT_EQ(searchPage().textOf("bt2"), "Bows");
    EXPECT_EQ(nextSearch(), (Search{0, 1, 2, 20, 20, 0, ""}));

    chooseAfter("bt1", withoutArmour, "Armour");
    EXPECT_EQ(searchPage().textOf("bt1"), "Weapons");
    EXPECT_EQ(searchPage().textOf("bt2"), "Bows");
    EXPECT_FALSE(searchPage().isChecked("bt1"));
    EXPECT_EQ(nextSearch(), (Search{0, 1, 2, 20, 20, 0, ""}));
}

TEST_F(Market, ACategoryWithoutTypesOpensNoTypeListAndSaysNothing) {
    openMarket();
    // Settings with a category that has neither types nor levels.
    push(sample::Packet(0x400d)
             .u8(3)
             .u8(5)
             .u8(6)
             .u8(0)
             .u8(2)
             .u8(0)
             .string("All categories")
             .u8(0)
             .u8(0)
             .u8(9)
             .string("Relics")
             .u8(0)
             .u8(0));
    runFrames(2);
    tap("bt1");
    ASSERT_TRUE(tapText("Relics"));
    tap("bt2");
    EXPECT_EQ(warningLine(), "");
    tap("bt3");
    EXPECT_EQ(warningLine(), "This category has no levels to choose from.");
    tap("bt4");
    EXPECT_EQ(nextSearch().category, 9);
}

TEST_F(Market, EveryDropDownOpensAtOnePlaceInTheSearchPagesCanvas) {
    openMarket();
    const LayoutView::Component* canvas = searchPage().get("total");
    ASSERT_NE(canvas, nullptr);
    // The list's layout lies at (-112, 21) in the canvas, and the sample's layout has its frame at (112, 20).
    const engine::Point expected = viewRect(*canvas).origin + engine::Point(-112 + 112, 21 + 20);
    // Each opening lays a new copy of the list into the canvas; the copies before it stay there, hidden.
    const auto lists = [&] {
        std::vector<ui::UESurfaceNode*> found;
        for (auto* surface : findAll<ui::UESurfaceNode>()) {
            if (surface->getConfigXmlName() == DropDown::kLayout && surface->getParent() == canvas)
                found.push_back(surface);
        }
        return found;
    };
    const auto frameCorner = [&] {
        for (ui::UESurfaceNode* list : lists()) {
            const LayoutView::Component* frame = LayoutView(list).get("kuang");
            if (list->isVisible() && frame)
                return viewRect(*frame).origin;
        }
        return engine::Point{-1, -1};
    };
    tap("bt1");
    EXPECT_EQ(frameCorner(), expected);
    ASSERT_TRUE(tapText("Potions"));
    tap("bt2");
    EXPECT_EQ(frameCorner(), expected) << "not under its own button";
    const auto copies = lists();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(copies, [](auto* list) { return list->isVisible(); }), 1);
}

// The list lies in the search page's canvas and takes no touches but its entries'; a tap beside it lands on
// the page's frame, whose own components wait until it has closed. Both contrary builds hold the other state.
TEST_F(Market, ATapBesideAnOpenDropDownOnlyClosesIt) {
    for (const Contrary build : {Contrary::On, Contrary::Off}) {
        SCOPED_TRACE(build == Contrary::On ? "every canvas takes touches" : "no canvas takes touches");
        useContraryLayouts(build);
        openMarket();
        auto* frame = searchPage().get("dakuang");
        ASSERT_TRUE(frame);
        tap("bt1");
        ASSERT_TRUE(showsText("Potions"));
        const LayoutView list = page(DropDown::kLayout);
        ASSERT_TRUE(list);
        EXPECT_EQ(list.root()->getParent(), searchPage().get("total"));
        EXPECT_FALSE(dynamic_cast<ui::UESurfaceNode*>(list.root())->getMainRoot()->isEnable());
        EXPECT_FALSE(list.get("totalcontainers")->isEnable());
        EXPECT_TRUE(frame->isEnable());
        EXPECT_FALSE(frame->isEnableChildren());

        tap("bt4");
        EXPECT_FALSE(showsText("Potions"));
        EXPECT_FALSE(searchPage().isChecked("bt1"));
        EXPECT_FALSE(frame->isEnable());
        EXPECT_TRUE(frame->isEnableChildren());
        runFor(0.5);
        EXPECT_FALSE(server.received(0x4004)) << "the tap only closed the list";
        tap("close");
        runFrames(2);
    }
}

TEST_F(Market, SortingAColumnTwiceTurnsItsOrderAndAnotherColumnTakesTheArrow) {
    openMarket();
    const auto price = [&](size_t row) { return std::stoul(rows(searchPage())[row].textOf("j1")); };
    tap("sbq4");
    EXPECT_EQ(nextSearch().sort, 8);
    waitForReplies();
    EXPECT_TRUE(searchPage().isVisible("ssbq4"));
    EXPECT_TRUE(searchPage().isChecked("ssbq4"));
    EXPECT_GE(price(0), price(1));

    tap("sbq4");
    EXPECT_EQ(nextSearch().sort, 7);
    waitForReplies();
    EXPECT_FALSE(searchPage().isChecked("ssbq4"));
    EXPECT_LE(price(0), price(1));

    tap("sbq1");
    EXPECT_EQ(nextSearch().sort, 2);
    EXPECT_FALSE(searchPage().isVisible("ssbq4"));
    EXPECT_TRUE(searchPage().isVisible("ssbq1"));
}

TEST_F(Market, ItsActionButtonSortColumnsAndTheBagsNamesAreKnownByNameWhereverTheyLie) {
    // A frame whose button is the action button, and a sort column whose name goes on past its number.
    rename("paimai/paimai_wk.gui.xml", "close", "bt4");
    rename("paimai/paimai1.gui.xml", "sbq2", "sbq2a");
    // And a search page button that bears the name of the bag's sort.
    rename("paimai/paimai1.gui.xml", "p1", "zhenglianniu");
    openMarket();
    server.forgetRequests();
    ASSERT_TRUE(tap("zhenglianniu"));
    EXPECT_TRUE(server.received(0x2502)) << "a name that the market leaves goes to the bag panel";
    waitForReplies();
    ASSERT_TRUE(tap("sbq2a"));
    EXPECT_EQ(nextSearch().sort, 4);
    waitForReplies();
    auto* button = frame().get("bt4");
    ASSERT_TRUE(button);
    tap(*button);
    const Search search = nextSearch();
    EXPECT_EQ(search.page, 0u) << "the frame's button searches from the first page";
    EXPECT_EQ(search.sort, 4);
}

// The market goes by a tapped component's name, whichever of its layouts holds it: a page may carry a tab or
// the sale form's price button, the frame a paging button, and the listings a sort column.
TEST_F(Market, ItsTabsPagingSortColumnsAndKeypadsAnswerOnAnyOfItsLayouts) {
    rename("paimai/paimai_wk.gui.xml", "close", "p2");
    rename("paimai/paimai1.gui.xml", "p1", "title2");
    rename("paimai/paimai1.gui.xml", "sbq2", "jszjsr");
    rename("paimai/paimai2.gui.xml", "p1", "title1");
    rename("paimai/paimai2.gui.xml", "p2", "sbq3");
    openMarket();

    tap(*frame().get("p2"));
    EXPECT_EQ(nextSearch().page, 1u) << "the frame's button turns the search page";
    waitForReplies();
    tap(*searchPage().get("jszjsr"));
    typeOnKeypad("70");
    const engine::LabelTTF* price = entry("jszjsr");
    ASSERT_TRUE(price) << "the search page's button types the price";
    EXPECT_EQ(price->getString(), "70");

    tap(*searchPage().get("title2"));
    EXPECT_TRUE(server.received(0x4008)) << "the search page's tab asks for the listings";
    waitForReplies();
    EXPECT_TRUE(shown("paimai/paimai2.gui.xml"));
    EXPECT_FALSE(shown("paimai/paimai1.gui.xml"));
    tap(*listingsPage().get("sbq3"));
    EXPECT_EQ(nextSearch().sort, 6) << "the listings' column sorts the search";
    waitForReplies();
    tap(*listingsPage().get("title1"));
    EXPECT_EQ(nextSearch().sort, 6) << "the listings' tab searches again";
    EXPECT_TRUE(shown("paimai/paimai1.gui.xml"));
    EXPECT_FALSE(shown("paimai/paimai2.gui.xml"));
}

TEST_F(Market, ACriteriaButtonOnTheFrameOpensItsListOverTheSearchPage) {
    rename("paimai/paimai_wk.gui.xml", "close", "bt1");
    openMarket();
    tap(*frame().get("bt1"));
    EXPECT_TRUE(searchPage().isChecked("bt1"));
    ASSERT_TRUE(tapText("Weapons"));
    EXPECT_EQ(searchPage().textOf("bt1"), "Weapons");
}

TEST_F(Market, PagesByItsRowsAndButtonsOnlyWhereThereIsAPage) {
    openMarket();
    tap("p1");
    runFor(0.5);
    EXPECT_FALSE(server.received(0x4004)) << "there is no page before the first";
    for (uint32_t page = 1; page <= 3; ++page) {
        tap("p2");
        EXPECT_EQ(nextSearch(), (Search{page, 0, 0, 0, 0, 0, ""}));
        waitForReplies();
    }
    const auto last = rows(searchPage());
    EXPECT_EQ(last.front().root()->getTag(), PagedRows::kPreviousTag);
    EXPECT_NE(last.back().root()->getTag(), PagedRows::kNextTag) << "the fourth page is the last";
    saveScreenshot("market_last_page");

    tapRow(searchPage(), 0);
    EXPECT_EQ(nextSearch().page, 2u);
    waitForReplies();
    tap("p2");
    EXPECT_EQ(nextSearch().page, 3u);
    waitForReplies();
    tap("p2");
    EXPECT_EQ(nextSearch().page, 4u) << "the button asks while the page is below the count";
}

TEST_F(Market, ItsFrameAndListPagesTakeTouchesAsItSetsThemOverEitherBuildOfItsLayouts) {
    openMarket();
    expectOwnTouchFlags();
    tap("close");
    runFor(0.2);
    ASSERT_FALSE(findNode<NpcMarket>());
    useContraryLayouts();
    openMarket();
    expectOwnTouchFlags();
}

// The frame's and the list pages' main roots are theirs whatever the layouts call them; the rows still
// answer.
TEST_F(Market, ItsFrameAndListPagesSwitchOffTheirMainRootsWhateverTheirNames) {
    for (const char* layout :
         {"paimai/paimai_wk.gui.xml", "paimai/paimai1.gui.xml", "paimai/paimai2.gui.xml"})
        nestMainRoot(layout, "pagetop");
    openMarket();
    expectOwnTouchFlags();
    tapRow(searchPage(), 1);
    EXPECT_EQ(server.next(0x4010).type, 0x4010) << "the row's listing is asked for";
}

TEST_F(Market, BuyingAListingPaysForItAndAsksThePageAgain) {
    openMarket();
    tapRow(searchPage(), 1);
    const sample::Id listing = listingAsked();
    ASSERT_TRUE(popUp());
    EXPECT_TRUE(rows(searchPage())[1].isVisible("b1"));
    EXPECT_FALSE(rows(searchPage())[0].isVisible("b1"));
    const uint32_t price = uint32_t(std::stoul(rows(searchPage())[1].textOf("j1")));
    saveScreenshot("market_listing");

    press(ItemFunction::BuyOffer);
    EXPECT_EQ(listingOf(0x4006), listing);
    waitForReplies();
    EXPECT_EQ(searchPage().textOf("m2"), std::to_string(25000 - price));
    EXPECT_EQ(nextSearch(), (Search{0, 0, 0, 0, 0, 0, ""})) << "the page is asked again";
    EXPECT_FALSE(findNode<ItemDetail>());
}

TEST_F(Market, CloseHidesTheSaleFormThenTheBagThenTheMarket) {
    openMarket();
    tap("title2");
    waitForReplies();
    tap("bt4");
    ASSERT_TRUE(shown("paimai/paimai3.gui.xml"));
    tap(bagCell(kGlaiveSlot));
    press(ItemFunction::PutOnAuction);
    ASSERT_TRUE(runUntil([&] { return shown("paimai/paimai4.gui.xml"); }));
    tap("close");
    EXPECT_FALSE(shown("paimai/paimai4.gui.xml"));
    EXPECT_TRUE(shown("paimai/paimai3.gui.xml"));
    tap("close");
    EXPECT_FALSE(shown("paimai/paimai3.gui.xml"));
    EXPECT_TRUE(findNode<NpcMarket>());
    // A close event from elsewhere leaves it open.
    findNode<NpcMarket>()->setClosedEvent();
    runFor(0.2);
    ASSERT_TRUE(findNode<NpcMarket>());
    tap("close");
    runFor(0.2);
    EXPECT_FALSE(findNode<NpcMarket>());
    EXPECT_FALSE(NpcMarket::display()) << "the next visit chooses its item afresh";
}

// The kept order replies show nothing, but their refusals are shown.
TEST_F(Market, TheOrderRepliesItKeepsShowOnlyTheirRefusals) {
    openMarket();
    for (const MessageType type : {0x400B, 0xD040, 0xD041}) {
        SCOPED_TRACE(type);
        pushAndTake(Packet(type, 1).string("No orders today."));
        EXPECT_EQ(warningLine(), "No orders today.");
        EXPECT_FALSE(netWaitShown());
    }
}

// A refused listings page or settings reply shows its text and leaves the page, its figures and the limit
// as they were.
TEST_F(Market, ARefusedListingsPageOrSettingsReplyChangesNothing) {
    openMarket();
    tap("title2");
    waitForReplies();
    ASSERT_EQ(rows(listingsPage()).size(), 4u);
    for (const auto& [type, refusal] :
         {std::pair{MessageType(0x4009), "No listings now."}, {MessageType(0x400D), "No settings now."}}) {
        SCOPED_TRACE(type);
        pushAndTake(Packet(type, 1).string(refusal));
        EXPECT_EQ(warningLine(), refusal);
        EXPECT_FALSE(netWaitShown());
        EXPECT_EQ(rows(listingsPage()).size(), 4u);
        EXPECT_EQ(listingsPage().textOf("sl5"), "4/6");
        EXPECT_EQ(listingsPage().textOf("sl3"), "3%");
        EXPECT_EQ(NpcMarket::maxOnsaleNum, 6);
    }
}

TEST_F(Market, TheNameFieldsHintComesBackOnlyOverAnEmptyField) {
    openMarket();
    tap("txin");
    EXPECT_FALSE(searchPage().isVisible("txxs"));
    type("\n");
    runFrames(2);
    EXPECT_TRUE(searchPage().isVisible("txxs"));
    tap("txin");
    type("bow\n");
    runFrames(2);
    EXPECT_FALSE(searchPage().isVisible("txxs"));
}

// One edition has no listings tab.
TEST_F(Market, AnEditionWithoutListingsHidesTheirTab) {
    PublicConst& build = *PublicConst::getInstance();
    const int16_t cocode = build.getCocode();
    const int32_t appid = build.getAppid();
    build.setCocode(1278);
    build.setAppid(41);
    openMarket();
    EXPECT_FALSE(frame().isVisible("title2"));
    EXPECT_TRUE(frame().isVisible("title1"));
    build.setCocode(cocode);
    build.setAppid(appid);
}

TEST_F(Market, TheMarketTabHidesTheListingsAndLeavesTheBagForCloseToTakeAway) {
    openMarket();
    openBag();
    tap("title1");
    waitForReplies();
    EXPECT_TRUE(shown("paimai/paimai1.gui.xml"));
    EXPECT_FALSE(shown("paimai/paimai2.gui.xml"));
    EXPECT_TRUE(shown("paimai/paimai3.gui.xml"));
    saveScreenshot("market_bag_over_search");
    tap("close");
    runFor(0.2);
    EXPECT_FALSE(shown("paimai/paimai3.gui.xml"));
    EXPECT_TRUE(findNode<NpcMarket>());
}

// A look-up answered while the sale form shows takes the bag away and leaves the form over the search page,
// where its "bt1" is the name of the category button and sells nothing.
TEST_F(Market, OverTheSearchPageTheSaleFormsFirstButtonOpensTheCategories) {
    openMarket();
    openBag();
    tap(bagCell(kGlaiveSlot));
    press(ItemFunction::PutOnAuction);
    ASSERT_TRUE(runUntil([&] { return shown("paimai/paimai4.gui.xml"); }));
    pushAndTake(Packet(0x4024).u32(301).u32(1).u32(0).u8(0));
    runFor(0.2);
    EXPECT_TRUE(shown("paimai/paimai1.gui.xml"));
    EXPECT_FALSE(shown("paimai/paimai3.gui.xml"));
    ASSERT_TRUE(shown("paimai/paimai4.gui.xml"));
    server.forgetRequests();
    tap(*saleForm().get("bt1"));
    EXPECT_TRUE(showsText("Potions"));
    runFor(0.5);
    EXPECT_FALSE(server.received(0x4000));
    tap("close");
    EXPECT_FALSE(showsText("Potions"));
    EXPECT_TRUE(shown("paimai/paimai4.gui.xml")) << "the tap only closed the list";
}

TEST_F(Market, ALookUpAnsweredOnTheListingsTabWithoutAPopUpLeavesTheMarketOpen) {
    openMarket();
    tap("title2");
    waitForReplies();
    pushAndTake(Packet(0x4024).u32(301).u32(1).u32(0).u8(0));
    runFor(0.2);
    EXPECT_TRUE(findNode<NpcMarket>());
    EXPECT_TRUE(shown("paimai/paimai1.gui.xml"));
    EXPECT_FALSE(shown("paimai/paimai2.gui.xml"));
    EXPECT_TRUE(frame().isChecked("title1"));
    EXPECT_FALSE(frame().isChecked("title2"));
}

TEST_F(Market, TheListingsTabShowsTheTimeLeftAndTheCountAgainstTheLimit) {
    openMarket();
    tap("title2");
    EXPECT_EQ(server.next(0x4008).body, Packet(0).id({}).u8(NpcMarket::kPageSize).u32(0).body);
    waitForReplies();
    EXPECT_FALSE(shown("paimai/paimai1.gui.xml"));
    const auto own = rows(listingsPage());
    ASSERT_EQ(own.size(), 4u);
    EXPECT_EQ(listingsPage().textOf("sl5"), "4/6");
    EXPECT_EQ(listingsPage().textOf("sl3"), "3%");
    EXPECT_EQ(listingsPage().textOf("m2"), std::to_string(userData().getMoney()))
        << "with no change of money";
    EXPECT_EQ(own[0].textOf("f1"), "<1h");
    EXPECT_EQ(own[2].textOf("f1"), "30h");
    saveScreenshot("market_listings");
}

// Each listings page shows from its top, however far down the page before was looked at.
TEST_F(Market, EachListingsPageShowsFromItsTop) {
    openMarket();
    tap("title2");
    waitForReplies();
    const auto page = [](uint32_t index) {
        Packet reply = Packet(0x4009).u8(0).u32(2).u32(index).u8(12);
        for (uint32_t listing = 0; listing < 12; ++listing) {
            reply.id(sample::makeId(0x42, 900 + listing));
            sample::writeItem(reply, sample::Item{.templateId = 301, .name = "Sunleaf", .icon = 29});
            reply.u32(600).string("Brenna").u32(100).u8(1).u8(0).u8(0).u8(0);
        }
        return reply;
    };
    push(page(0));
    runFrames(2);
    qv::UIScrollView* list = listingsPage().scrollView("nrk");
    ASSERT_TRUE(list);
    const float top = list->getViewPortRect().y;
    list->lookAt(0, 10000);
    runFrames(1);
    ASSERT_NE(list->getViewPortRect().y, top) << "the page is longer than the list";
    push(page(1));
    runFrames(2);
    EXPECT_EQ(list->getViewPortRect().y, top);
}

// The listings page keeps the low byte of each page figure that its reply gives in 32 bits.
TEST_F(Market, TheListingsPageKeepsTheLowBytesOfItsPageFigures) {
    openMarket();
    tap("title2");
    waitForReplies();
    push(Packet(0x4009).u8(0).u32(0x101).u32(0x100).u8(0));
    runFrames(2);
    EXPECT_FALSE(showsText("Previous page")) << "page 0 of 1";
    server.forgetRequests();
    tap(*listingsPage().get("p2"));
    EXPECT_EQ(server.next(0x4008).body, Packet(0).id({}).u8(NpcMarket::kPageSize).u32(1).body);
}

TEST_F(Market, AStackIsSoldByDragWithItsCountPriceAndFee) {
    openMarket();
    tap("title2");
    waitForReplies();
    tap("bt4");
    ASSERT_TRUE(shown("paimai/paimai3.gui.xml"));
    runFrames(2);
    saveScreenshot("market_bag");
    const UnitId rubies = bag().getPropItemDisplay(kRubySlot)->unitId;
    drag(viewRect(bagCell(kRubySlot)).centre(), centreOf("shoumai"), kLongTap);
    // Both count keypads go no higher than the stack of four; the price's has no such bound.
    typeOnKeypad("9");
    ASSERT_TRUE(shown("paimai/paimai4.gui.xml"));
    ASSERT_TRUE(entry("jsslsr"));
    EXPECT_EQ(entry("jsslsr")->getString(), "4");
    tap("jsslsr");
    typeOnKeypad("8");
    EXPECT_EQ(entry("jsslsr")->getString(), "4");
    tap("jsslsr");
    typeOnKeypad("3");
    EXPECT_EQ(page("paimai/paimai4.gui.xml").textOf("sxfsz"), "100");
    EXPECT_EQ(page("paimai/paimai4.gui.xml").textOf("wpmz"), "Ruby");
    const int quality = bagCell(kRubySlot).getData()->quality;
    ASSERT_NE(qualityColor(quality), rgb::kWhite) << "the layout's own colour would pass unseen";
    const auto* name = page("paimai/paimai4.gui.xml").get<qv_uiedit::UELabel>("wpmz");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getLabel()->getColor(), engine::Color3::fromRgb(qualityColor(quality)));

    tap("bt4");
    EXPECT_EQ(warningLine(), "Enter a price first.");
    tap("jszjsr");
    typeOnKeypad("450");
    saveScreenshot("market_sale_form");
    tap("bt4");
    EXPECT_EQ(server.next(0x4000).body,
              Packet(0).id({}).bytes(std::span(rubies.getData(), 8)).u16(3).u32(450).u8(0).body);
    waitForReplies();
    EXPECT_FALSE(shown("paimai/paimai4.gui.xml"));
    EXPECT_EQ(listingsPage().textOf("sl5"), "5/6");
    EXPECT_EQ(userData().getMoney(), 25000 - 100);
    EXPECT_EQ(bagCell(kRubySlot).getData()->count, 1);
}

// A refused sale shows the server's text; the form stays with its count for another try.
TEST_F(Market, ARefusedSaleKeepsTheFormAndItsCount) {
    openMarket();
    openBag();
    const UnitId rubies = bag().getPropItemDisplay(kRubySlot)->unitId;
    drag(viewRect(bagCell(kRubySlot)).centre(), centreOf("shoumai"), kLongTap);
    typeOnKeypad("3");
    tap("bt1");
    EXPECT_EQ(server.next(0x4000).body,
              Packet(0).id({}).bytes(std::span(rubies.getData(), 8)).u16(3).u32(0).u8(0).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Set a price above nothing.");
    EXPECT_TRUE(shown("paimai/paimai4.gui.xml"));
    ASSERT_TRUE(entry("jsslsr"));
    EXPECT_EQ(entry("jsslsr")->getString(), "3");
    EXPECT_EQ(listingsPage().textOf("sl5"), "4/6");

    tap("jszjsr");
    typeOnKeypad("450");
    tap("bt4");
    EXPECT_EQ(server.next(0x4000).body,
              Packet(0).id({}).bytes(std::span(rubies.getData(), 8)).u16(3).u32(450).u8(0).body);
    waitForReplies();
    EXPECT_FALSE(shown("paimai/paimai4.gui.xml"));
    EXPECT_EQ(listingsPage().textOf("sl5"), "5/6");
}

TEST_F(Market, ASingleItemIsSoldThroughItsPopUpUntilTheLimit) {
    openMarket();
    tap("title2");
    waitForReplies();
    tap("bt4");
    for (const int16_t slot : {kGlaiveSlot, int16_t(kGlaiveSlot + 1)}) {
        tap(bagCell(slot));
        press(ItemFunction::PutOnAuction);
        ASSERT_TRUE(runUntil([&] { return shown("paimai/paimai4.gui.xml"); }));
        EXPECT_EQ(page("paimai/paimai4.gui.xml").textOf("sxfsz"), "100");
        tap("jszjsr");
        typeOnKeypad("1200");
        tap("bt4");
        waitForReplies();
    }
    EXPECT_EQ(listingsPage().textOf("sl5"), "6/6");
    tap("close");
    tap("bt4");
    EXPECT_EQ(warningLine(), "You have as many listings as the market allows.");
    EXPECT_FALSE(shown("paimai/paimai3.gui.xml"));
}

TEST_F(Market, AChosenItemIsSoldAtOnceForItsCountAndTheTypedPrice) {
    openMarket();
    openBag();
    const UnitId glaive = bag().getPropItemDisplay(kGlaiveSlot)->unitId;
    tap(bagCell(kGlaiveSlot));
    press(ItemFunction::PutOnAuction);
    ASSERT_TRUE(runUntil([&] { return shown("paimai/paimai4.gui.xml"); }));
    tap("jszjsr");
    typeOnKeypad("1200");
    tap("bt1");
    EXPECT_EQ(server.next(0x4000).body,
              Packet(0).id({}).bytes(std::span(glaive.getData(), 8)).u16(1).u32(1200).u8(0).body);
    waitForReplies();
    EXPECT_FALSE(shown("paimai/paimai4.gui.xml"));
    EXPECT_EQ(listingsPage().textOf("sl5"), "5/6");
}

TEST_F(Market, TheBagGreysWhatCannotBeAuctionedAndATouchOnItSaysSo) {
    openMarket();
    openBag();
    int greyed = -1;
    for (int16_t slot = 0; slot < BagController::kSlotsPerPage; ++slot) {
        const PropItemDisplay* item = bag().getPropItemDisplay(slot);
        if (!item)
            continue;
        const bool masked = bagCell(slot).getChildByTag(ItemShow::kMask) != nullptr;
        EXPECT_EQ(masked, !ItemFlags::canAuction(item->functionFlags)) << slot;
        if (masked && greyed < 0)
            greyed = slot;
    }
    EXPECT_FALSE(bagCell(kGlaiveSlot).getChildByTag(ItemShow::kMask));
    ASSERT_GE(greyed, 0) << "the sample's bag holds something that the market does not take";
    tap(bagCell(int16_t(greyed)));
    runFor(0.3);
    EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, 179}));
    EXPECT_EQ(findNode<ItemDetail>(), nullptr);
}

// A sorted bag moves its items; each slot is grey exactly while it holds something that the market does not
// take, so a slot that is emptied or filled with an item for sale loses the grey of what it held.
TEST_F(Market, TheGreysFollowTheItemsOfASortedBag) {
    openMarket();
    openBag();
    const auto greyed = [&](int16_t slot) { return bagCell(slot).getChildByTag(ItemShow::kMask) != nullptr; };
    const PacksackResponse& before = *userData().getPacksackResponse();
    sample::ItemsBySlot items;
    server.with([&](sample::Realm& realm) {
        items = realm.state<sample::Containers>().at(sample::Place::Bag).items;
    });
    // Each item one slot on, the last of the page to the first.
    sample::ItemsBySlot moved;
    for (const auto& [slot, item] : items)
        moved[int16_t(slot < BagController::kSlotsPerPage - 1 ? slot + 1 : 0)] = item;
    Packet sorted = Packet(0x2503).u16(before.capacity).u16(before.openSize);
    sample::writeItems(sorted, moved).u32(0);
    std::vector<int16_t> wereGrey;
    for (int16_t slot = 0; slot < BagController::kSlotsPerPage; ++slot) {
        if (greyed(slot))
            wereGrey.push_back(slot);
    }
    push(sorted);
    runFrames(1);
    int lost = 0;
    for (int16_t slot = 0; slot < BagController::kSlotsPerPage; ++slot) {
        const PropItemDisplay* item = bag().getPropItemDisplay(slot);
        EXPECT_EQ(greyed(slot), item && !ItemFlags::canAuction(item->functionFlags)) << slot;
        if (!greyed(slot) && std::ranges::count(wereGrey, slot))
            ++lost;
    }
    EXPECT_GT(lost, 0) << "the sample's bag has a greyed item beside an empty slot or one for sale";
}

TEST_F(Market, ADraggedItemKeepsTheFormsCountAndTheTypedCountIsTheOneSold) {
    openMarket();
    openBag();
    // A single item shows the form at once; before anything set a count there is none to send.
    drag(viewRect(bagCell(kGlaiveSlot)).centre(), centreOf("shoumai"), kLongTap);
    ASSERT_TRUE(runUntil([&] { return shown("paimai/paimai4.gui.xml"); }));
    EXPECT_FALSE(entry("jsslsr"));
    tap("bt4");
    EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, 168}));
    EXPECT_FALSE(server.received(0x4000));
    tap("jsslsr");
    typeOnKeypad("1");
    tap("jszjsr");
    typeOnKeypad("450");
    for (const char* button : {"jsslsr", "jszjsr"}) {
        ASSERT_TRUE(entry(button)) << button;
        EXPECT_EQ(entry(button)->getFontName(), "Arial") << button;
    }

    tap("close");
    const UnitId rubies = bag().getPropItemDisplay(kRubySlot)->unitId;
    drag(viewRect(bagCell(kRubySlot)).centre(), centreOf("shoumai"), kLongTap);
    typeOnKeypad("0");
    EXPECT_EQ(entry("jsslsr")->getString(), "0");
    EXPECT_EQ(entry("jszjsr")->getString(), "450");
    // The count is the market's to refuse.
    for (const char* button : {"bt4", "bt1"}) {
        tap(button);
        EXPECT_EQ(server.next(0x4000).body,
                  Packet(0).id({}).bytes(std::span(rubies.getData(), 8)).u16(0).u32(450).u8(0).body)
            << button;
        waitForReplies();
    }

    // The single item again: the form keeps the count and the price typed for the stack.
    tap("close");
    drag(viewRect(bagCell(kGlaiveSlot)).centre(), centreOf("shoumai"), kLongTap);
    ASSERT_TRUE(runUntil([&] { return shown("paimai/paimai4.gui.xml"); }));
    EXPECT_EQ(entry("jsslsr")->getString(), "0");
    EXPECT_EQ(entry("jszjsr")->getString(), "450");
}

// The pop-up's sell action starts the form afresh with the whole stack and no price, whatever was typed
// before; a negative number from a keypad changes nothing.
TEST_F(Market, TheSellActionSetsTheWholeStackAndNoPrice) {
    openMarket();
    openBag();
    drag(viewRect(bagCell(kRubySlot)).centre(), centreOf("shoumai"), kLongTap);
    typeOnKeypad("3");
    tap("jszjsr");
    typeOnKeypad("450");
    tap("close");
    ASSERT_FALSE(shown("paimai/paimai4.gui.xml"));

    const UnitId rubies = bag().getPropItemDisplay(kRubySlot)->unitId;
    tap(bagCell(kRubySlot));
    press(ItemFunction::PutOnAuction);
    ASSERT_TRUE(runUntil([&] { return shown("paimai/paimai4.gui.xml"); }));
    ASSERT_TRUE(entry("jsslsr") && entry("jszjsr"));
    EXPECT_EQ(entry("jsslsr")->getString(), "4");
    EXPECT_EQ(entry("jszjsr")->getString(), "0");
    for (const uint8_t kind : {NpcMarket::kCountKeypad, NpcMarket::kPriceKeypad})
        market->getInputNum(-2, kind);
    EXPECT_EQ(entry("jsslsr")->getString(), "4");
    EXPECT_EQ(entry("jszjsr")->getString(), "0");
    tap("bt1");
    EXPECT_EQ(server.next(0x4000).body,
              Packet(0).id({}).bytes(std::span(rubies.getData(), 8)).u16(4).u32(0).u8(0).body);
}

TEST_F(Market, CancellingAListingTakesItOffThePage) {
    openMarket();
    tap("title2");
    waitForReplies();
    tapRow(listingsPage(), 1);
    // The touched listing alone is marked.
    EXPECT_TRUE(rows(listingsPage())[1].isVisible("b1"));
    EXPECT_FALSE(rows(listingsPage())[0].isVisible("b1"));
    const sample::Id listing = listingAsked();
    press(ItemFunction::CancelAuction);
    EXPECT_EQ(listingOf(0x4002), listing);
    waitForReplies();
    EXPECT_EQ(rows(listingsPage()).size(), 3u);
    EXPECT_EQ(listingsPage().textOf("sl5"), "3/6");
}

TEST_F(Market, ABagItemIsLookedUpOnTheMarketAndTheListingsTabTakesItBack) {
    openMarket();
    tap("sbq2");
    waitForReplies();
    tap("title2");
    waitForReplies();
    tap("bt4");
    tap(bagCell(kRubySlot));
    ASSERT_TRUE(popUp());
    tap("but7"); // The pop-up's own button for a look at the market.
    sample::Request asked = server.next(0x4023);
    asked.id();
    EXPECT_EQ(asked.u32(), 301u);
    EXPECT_EQ(asked.u32(), 0u);
    asked.u8();
    EXPECT_EQ(asked.u8(), 0) << "the look-up asks its first page unsorted";
    waitForReplies();
    EXPECT_TRUE(shown("paimai/paimai1.gui.xml"));
    EXPECT_FALSE(shown("paimai/paimai3.gui.xml"));
    EXPECT_TRUE(frame().isChecked("title1"));
    EXPECT_FALSE(findNode<ItemDetail>());
    EXPECT_TRUE(showsText("Ruby"));
    EXPECT_FALSE(showsText("Guard's Glaive"));
    saveScreenshot("market_quick_search");

    // Sorting stays with the bag item's listings.
    tap("sbq4");
    sample::Request sorted = server.next(0x4023);
    sorted.id();
    EXPECT_EQ(sorted.u32(), 301u);
    waitForReplies();
    // The page button pages the criteria, while the page is below the count; the rows still page the bag
    // item's listings.
    server.forgetRequests();
    tap("p2");
    const Search paged = nextSearch();
    EXPECT_EQ(paged.page, 1u);
    EXPECT_EQ(paged.sort, 8);
    waitForReplies();
    EXPECT_FALSE(server.received(0x4023));
    server.forgetRequests();
    ASSERT_EQ(rows(searchPage()).front().root()->getTag(), PagedRows::kPreviousTag);
    tapRow(searchPage(), 0);
    sample::Request back = server.next(0x4023);
    back.id();
    EXPECT_EQ(back.u32(), 301u);
    EXPECT_EQ(back.u32(), 0u);
    waitForReplies();

    // Meanwhile the bag changes: the ruby and the item in the last slot change places.
    const UnitId ruby = userData().getPacksack()->getItem(kRubySlot)->unitId;
    const int16_t otherSlot = userData().getPacksack()->getItems().rbegin()->first;
    ASSERT_NE(otherSlot, kRubySlot);
    server.with([otherSlot](sample::Realm& realm) {
        std::optional<sample::Item> gem = sample::takeItem(realm, sample::Place::Bag, kRubySlot);
        std::optional<sample::Item> other = sample::takeItem(realm, sample::Place::Bag, otherSlot);
        if (gem && other) {
            sample::setItem(realm, sample::Place::Bag, kRubySlot, *other);
            sample::setItem(realm, sample::Place::Bag, otherSlot, *gem);
        }
    });
    ASSERT_TRUE(runUntil([&] {
        const PropItemDisplay* moved = userData().getPacksack()->getItem(otherSlot);
        return moved && moved->unitId == ruby;
    }));

    tap("title2");
    waitForReplies();
    EXPECT_TRUE(shown("paimai/paimai3.gui.xml"));
    ASSERT_TRUE(popUp()) << "the bag item's pop-up opens again";
    ASSERT_TRUE(popUp()->getDisplay());
    EXPECT_EQ(popUp()->getDisplay()->unitId, ruby) << "on the ruby, wherever the bag has put it";

    // The market tab shows the whole market again, but until the listings tab its paging rows page the bag
    // item's listings.
    tap("but7");
    waitForReplies();
    tap("title1");
    waitForReplies();
    server.forgetRequests();
    ASSERT_EQ(rows(searchPage()).back().root()->getTag(), PagedRows::kNextTag);
    tapRow(searchPage(), rows(searchPage()).size() - 1);
    sample::Request turned = server.next(0x4023);
    turned.id();
    EXPECT_EQ(turned.u32(), 301u);
    EXPECT_EQ(turned.u32(), 1u);
    EXPECT_FALSE(server.received(0x4004));
}

// After a purchase during a bag item's look-up, that item's listings are asked again at the page shown and in
// the order chosen; once the item has left the bag, the whole market's page is.
TEST_F(Market, APurchaseAmongABagItemsListingsAsksThemAgain) {
    openMarket();
    openBag();
    tap(bagCell(kRubySlot));
    ASSERT_TRUE(popUp());
    tap("but7");
    waitForReplies();
    tap("sbq4");
    waitForReplies();
    // The page button turns the page of the whole market, and the look-up goes on.
    tap("p2");
    waitForReplies();
    server.forgetRequests();

    const auto buySecondRow = [&] {
        tapRow(searchPage(), 1);
        press(ItemFunction::BuyOffer);
        ASSERT_TRUE(server.received(0x4006));
        waitForReplies();
    };
    buySecondRow();
    sample::Request asked = server.next(0x4023);
    asked.id();
    EXPECT_EQ(asked.u32(), 301u);
    EXPECT_EQ(asked.u32(), 1u) << "the page shown";
    asked.u8();
    EXPECT_EQ(asked.u8(), 8) << "the order chosen";
    EXPECT_FALSE(server.received(0x4004));
    waitForReplies();

    // The ruby has one page of listings: the whole market shows again, a page further on.
    tap("title1");
    waitForReplies();
    server.forgetRequests();
    tap("p2");
    const uint32_t shown = nextSearch().page;
    ASSERT_GT(shown, 0u);
    waitForReplies();
    const UnitId ruby = userData().getPacksack()->getItem(kRubySlot)->unitId;
    server.with([](sample::Realm& realm) { sample::takeItem(realm, sample::Place::Bag, kRubySlot); });
    ASSERT_TRUE(runUntil([&] { return !userData().getPacksack()->getItemByUnitId(ruby); }));
    server.forgetRequests();
    buySecondRow();
    EXPECT_EQ(nextSearch(), (Search{shown, 0, 0, 0, 0, 8, ""}));
    EXPECT_FALSE(server.received(0x4023));
}

TEST_F(Market, AListingNamesItsSellerByTheNameThatTheRoleBearsNow) {
    const PropItemDisplay* scroll = userData().getPacksack()->getItemByTempId(1801);
    ASSERT_TRUE(scroll);
    SendHandler::modifyName(scroll->unitId, "Aldwin");
    waitForReplies();
    openMarket();
    tap("title2");
    waitForReplies();
    tapRow(listingsPage(), 0);
    ASSERT_TRUE(popUp());
    EXPECT_TRUE(showsText("Seller: Aldwin")) << "listed before the rename";
    EXPECT_FALSE(showsText("Seller: Aldric")) << tree();
    saveScreenshot("market_listing_renamed_seller");
}

/// With too little gold for most of the market.
class PoorMarket : public Market {
protected:
    void prepare(sample::Realm& realm) override {
        Market::prepare(realm);
        realm.state<sample::Role>().money = 50;
    }
};

TEST_F(PoorMarket, APurchaseThatCannotBePaidForIsRefusedWithAText) {
    openMarket();
    tapRow(searchPage(), 0);
    press(ItemFunction::BuyOffer);
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("to buy this."));
    EXPECT_EQ(searchPage().textOf("m2"), "50");
    EXPECT_FALSE(server.received(0x4004));
}

} // namespace
} // namespace test
