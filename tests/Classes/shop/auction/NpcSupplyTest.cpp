// The purchase-order board as it is played: the board of open orders with its picker, search and pages, the
// quick search for one kind, the player's own orders and the order form.

#include "Classes/shop/auction/NpcSupply.h"
#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

const sample::Id kAuctioneer = sample::makeId(sample::kNpcUnit, 107);

/// The board request's body: the page, its size, then the check box, the search flag, the category, the
/// type, a zero, the grade twice, and the name.
Bytes boardRequest(const sample::Id& npc, uint32_t page, std::array<uint8_t, 7> filters = {},
                   const std::string& name = "") {
    Packet body(0);
    body.id(npc).u32(page).u8(50);
    for (uint8_t filter : filters)
        body.u8(filter);
    return body.string(name).body;
}

sample::Item herb(uint32_t templateId, const std::string& name) {
    return {.templateId = templateId, .count = 1, .name = name, .quality = 2, .icon = 29};
}

/// A page of orders, one for each name.
Packet ordersPage(uint16_t type, uint32_t page, uint32_t pages, const std::vector<std::string>& names,
                  uint32_t unitPrice = 120) {
    Packet packet(type);
    if (type == 0xD040)
        packet.u8(0);
    if (type == 0xD04F)
        packet.u32(0);
    packet.u32(pages).u32(page).u8(names.size());
    for (size_t index = 0; index < names.size(); ++index) {
        packet.id(sample::makeId(0x40, uint32_t(100 + index)));
        sample::writeItem(packet, herb(uint32_t(400 + index), names[index]));
        packet.u32(90).string("Brenna").u32(0).u32(uint32_t(10 + index)).u32(unitPrice).u8(0).u8(3);
    }
    return packet;
}

/// Beside the auctioneer, in the town.
class SupplyBoard : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {39, 21}); }

    void openBoard(const sample::Id& npc = kAuctioneer) {
        npcId = toUnitId(npc);
        board = NpcSupply::node(&npcId);
        ASSERT_TRUE(board);
        openScreen(board);
        waitForReplies();
    }
    void openOwnOrders() {
        tap("title2");
        waitForReplies();
    }
    /// The own orders' goods grid, as "bt4" opens it.
    void openGoods() {
        openOwnOrders();
        tap("bt4");
        waitForReplies();
    }
    /// Taps the goods cell of that slot as a player does: its pop-up, or null.
    ItemDetail* tapGoods(int slot) {
        ItemShow* cell = board->getGoodsPanel() ? board->getGoodsPanel()->getItemShow(slot) : nullptr;
        if (!cell)
            return nullptr;
        tap(*cell);
        ItemDetail* popUp = nullptr;
        return runUntil([&] { return (popUp = findNode<ItemDetail>()) != nullptr; }) ? popUp : nullptr;
    }
    /// As the goods' pop-up does when the player orders the kind in the grid's first cell.
    void chooseFirstGoods() {
        ASSERT_TRUE(board->getGoodsPanel());
        NpcSupply::display = board->getGoodsPanel()->getPropItemDisplay(0);
        ASSERT_TRUE(NpcSupply::display);
        board->setsupplyID(0);
        runFrames(1);
    }
    /// Types on the keypad that a tap on the form's `button` opens, and enters it.
    void typeInto(const std::string& button, const std::string& digits) {
        tap(button);
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; })) << button;
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
        runFrames(2);
        ASSERT_EQ(findNode<NumInput>(), nullptr) << "the keypad closes once it has told the number";
    }

    /// Whether the goods grid's page shows.
    static bool goodsShown() {
        const auto* goods = ui::UEEditDecode::getInstance()->getSurfaceWithName("paimai/paimai3.gui.xml");
        return goods && goods->isVisible();
    }

    UnitId npcId;
    NpcSupply* board = nullptr;
};

TEST_F(SupplyBoard, ListsTheOpenOrdersAndTurnsTheirPagesByTheRows) {
    openBoard();
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0));
    EXPECT_EQ(server.next(0x4021).body, Packet(0).id(kAuctioneer).body);
    saveScreenshot("supply_board");

    server.replyTo(0x4016, ordersPage(0xD041, 0, 2, {"Sunleaf", "Iron Ore"}));
    board->detailButtonClick("refreshSupply", 0);
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0));
    waitForReplies();
    EXPECT_TRUE(showsText("Next page"));
    EXPECT_FALSE(showsText("Previous page")) << "the first page has none before it";

    server.replyTo(0x4016, ordersPage(0xD041, 1, 2, {"Ruby"}));
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1));
    waitForReplies();
    EXPECT_TRUE(showsText("Previous page"));
    EXPECT_FALSE(showsText("Next page")) << "the second page is the last";

    tap("p2");
    runFor(0.5);
    EXPECT_FALSE(server.received(0x4016)) << "there is no page past the last";
    server.replyTo(0x4016, ordersPage(0xD041, 0, 2, {"Sunleaf", "Iron Ore"}));
    ASSERT_TRUE(tapText("Previous page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0));
    waitForReplies();
    tap("p1");
    runFor(0.5);
    EXPECT_FALSE(server.received(0x4016)) << "there is no page before the first";

    // A long page is looked at from its top again when the rows turn it.
    std::vector<std::string> many;
    for (int order = 0; order < 12; ++order)
        many.push_back("Herb " + std::to_string(order));
    server.replyTo(0x4016, ordersPage(0xD041, 0, 2, many));
    tap("p2");
    waitForReplies();
    qv::UIScrollView* list = nullptr;
    for (auto* surface : findAll<ui::UESurfaceNode>())
        if (surface->getConfigXmlName() == "paimai/gongying1.gui.xml")
            if (auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(LayoutView(surface).get("nrk")))
                list = pane->getUIScrollView();
    ASSERT_TRUE(list);
    const float top = list->getViewPortRect().y;
    list->lookAt(0, 10000);
    runFrames(1);
    ASSERT_NE(list->getViewPortRect().y, top) << "the page is longer than the list";
    server.replyTo(0x4016, std::vector<Packet>{}); // the turn alone, before any page comes
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1));
    EXPECT_EQ(list->getViewPortRect().y, top);
}

// The board turns to the page that the server sends: a refused turn leaves it on the page it shows, and the
// next turn asks for the same page again rather than the one after it.
TEST_F(SupplyBoard, ARefusedTurnLeavesTheBoardOnThePageItShows) {
    openBoard();
    server.replyTo(0x4016, ordersPage(0xD041, 0, 3, {"Sunleaf"}));
    board->detailButtonClick("refreshSupply", 0);
    waitForReplies();
    server.forgetRequests();
    server.replyTo(0x4016, Packet::refusal(0xD041, "The order book is busy."));
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The order book is busy.");
    EXPECT_TRUE(showsText("Sunleaf"));
    EXPECT_FALSE(showsText("Previous page"));

    server.replyTo(0x4016, ordersPage(0xD041, 1, 3, {"Ruby"}));
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1));
    waitForReplies();
    server.replyTo(0x4016, Packet::refusal(0xD041, "The order book is busy."));
    tap("p1");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0));
    waitForReplies();
    board->detailButtonClick("refreshSupply", 0);
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1)) << "the page that shows";
}

// An item shows in its cell "d1" beside its name in the colour of its quality: on the board's rows, on the
// own orders' and on the order form.
TEST_F(SupplyBoard, AnItemShowsInItsCellWithItsNameInItsQualityColour) {
    const auto labelOf = [this](const std::string& words) -> qv_uiedit::UELabel* {
        for (auto* label : findAll<qv_uiedit::UELabel>())
            if (label->getText() == words && label->getLabel())
                return label;
        return nullptr;
    };
    const auto colourOf = [&](const std::string& words) -> std::optional<engine::Color3> {
        const auto* label = labelOf(words);
        return label ? std::optional(label->getLabel()->getColor()) : std::nullopt;
    };
    // The cell beside the name, in the nearest node above it that holds a "d1".
    const auto cellBeside = [&](const std::string& words) {
        for (engine::Node* node = labelOf(words); node; node = node->getParent()) {
            if (const auto* cell = LayoutView(node).find("d1"))
                return std::ranges::any_of(
                    cell->getChildren(), [](engine::Node* child) { return dynamic_cast<ItemShow*>(child); });
        }
        return false;
    };
    const auto ofQuality2 = engine::Color3::fromRgb(0x3D84DC);
    server.replyTo(0x4016, ordersPage(0xD041, 0, 1, {"Sunleaf"}));
    server.replyTo(0x4014, ordersPage(0xD040, 0, 1, {"Ruby"}));
    Packet goods(0x400B);
    goods.u32(1).u32(0).u8(1);
    sample::writeItem(goods, herb(400, "Kind 400"));
    server.replyTo(0x400A, goods);
    openBoard();
    EXPECT_EQ(colourOf("Sunleaf"), ofQuality2) << "an order on the board";
    EXPECT_TRUE(cellBeside("Sunleaf"));
    openGoods();
    EXPECT_EQ(colourOf("Ruby"), ofQuality2) << "an own order";
    EXPECT_TRUE(cellBeside("Ruby"));
    chooseFirstGoods();
    EXPECT_EQ(textOf("wpmz"), "Kind 400");
    EXPECT_EQ(colourOf("Kind 400"), ofQuality2) << "the order form's goods";
    EXPECT_TRUE(cellBeside("Kind 400"));
}

// The paging rows of both lists hide the row's item cell and bar, and carry their caption in green,
// underlined, in the game's font at 30, upright.
TEST_F(SupplyBoard, ThePagingRowsOfBothListsHideTheCellAndCarryAGreenCaption) {
    server.replyTo(0x4016, ordersPage(0xD041, 1, 3, {"Sunleaf"}));
    server.replyTo(0x4014, ordersPage(0xD040, 1, 3, {"Ruby"}));
    openBoard();
    openOwnOrders();
    for (const char* layout : {"paimai/gongying1.gui.xml", "paimai/gongying2.gui.xml"}) {
        ui::UESurfaceNode* page = ui::UEEditDecode::getInstance()->getSurfaceWithName(layout);
        ASSERT_TRUE(page) << layout;
        for (const char* caption : {"Previous page", "Next page"}) {
            SCOPED_TRACE(std::string(layout) + ": " + caption);
            engine::LabelTTF* words = nullptr;
            for (auto* label : findAll<engine::LabelTTF>())
                if (label->getString() == caption && page->findChildRecursion(label))
                    words = label;
            ASSERT_TRUE(words);
            EXPECT_EQ(words->getColor().rgb(), 0x00FF00u);
            ASSERT_TRUE(words->getUnderLine());
            EXPECT_EQ(words->getUnderLine()->second.rgb(), 0x00FF00u);
            EXPECT_EQ(words->getFontName(), "fonts/123.ttf");
            EXPECT_EQ(words->getFontSize(), 30);
            EXPECT_LT(words->getScaleY(), 0);
            const LayoutView row(words->getParent());
            EXPECT_FALSE(row.isVisible("d1"));
            EXPECT_FALSE(row.isVisible("i1"));
        }
    }
}

// An order's figures are unsigned on the wire and read so in its row, however large.
TEST_F(SupplyBoard, AnOrdersPriceShowsInFull) {
    openBoard();
    server.replyTo(0x4016, ordersPage(0xD041, 0, 1, {"Sunleaf"}, 3'000'000'000u));
    board->detailButtonClick("refreshSupply", 0);
    waitForReplies();
    EXPECT_TRUE(showsText("3000000000"));

    // So in the player's own orders.
    server.replyTo(0x4014, ordersPage(0xD040, 0, 1, {"Ruby"}, 4'000'000'000u));
    openOwnOrders();
    EXPECT_TRUE(showsText("Ruby"));
    EXPECT_TRUE(showsText("4000000000"));
}

TEST_F(SupplyBoard, ItsListsTakeTouchesWithoutASideBarOrElasticEdgesOverALayoutWhosePanesTakeNone) {
    useContraryLayouts(Contrary::Off);
    openBoard();
    for (auto* surface : findAll<ui::UESurfaceNode>()) {
        const std::string layout = surface->getConfigXmlName();
        if (layout != "paimai/gongying1.gui.xml" && layout != "paimai/gongying2.gui.xml")
            continue;
        auto* pane = LayoutView(surface).get("nrk");
        ASSERT_TRUE(pane) << layout;
        auto* scrollPane = dynamic_cast<qv_uiedit::UEScrollPan*>(pane);
        qv::UIScrollView* view = scrollPane ? scrollPane->getUIScrollView() : nullptr;
        ASSERT_TRUE(view) << layout;
        EXPECT_TRUE(view->isEnable()) << layout;
        EXPECT_FALSE(view->isShowSlider()) << layout;
        EXPECT_FALSE(view->isEnableElasticity()) << layout;
    }
}

TEST_F(SupplyBoard, ThePickerNarrowsASearchWhosePagesKeepEveryFilter) {
    openBoard();
    tap("bt2");
    EXPECT_THAT(warningLine(), HasSubstr("Choose a category first"));
    EXPECT_FALSE(board->picker().isOpen());

    tap("bt1");
    runFrames(1);
    ASSERT_TRUE(board->picker().isOpen());
    EXPECT_EQ(board->picker().size(), 6u);
    saveScreenshot("supply_picker");
    ASSERT_TRUE(tapText("Weapons"));
    runFrames(1);
    EXPECT_FALSE(board->picker().isOpen());
    EXPECT_TRUE(showsText("All types"));
    EXPECT_TRUE(showsText("All levels"));
    tap("bt3");
    runFrames(1);
    ASSERT_TRUE(tapText("20"));
    tap("bt2");
    runFrames(1);
    ASSERT_TRUE(tapText("Bows"));

    server.forgetRequests();
    server.replyTo(0x4016, ordersPage(0xD041, 0, 2, {"Hunter's Bow"}));
    tap("bt4");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {0, 1, 1, 3, 0, 20, 20}));
    waitForReplies();
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1, {0, 1, 1, 3, 0, 20, 20}));
    waitForReplies();

    // The check box asks for the whole board, but the search lasts: the rows page it with the check box's
    // new state, while the buttons page the whole board without the check box.
    tap("checkbox");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {1, 0, 0, 0, 0, 0, 0}));
    waitForReplies();
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1, {1, 1, 1, 3, 0, 20, 20}));
    waitForReplies();
    tap("p2");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1));
    waitForReplies();

    // So after the board's tab; and the refresh after a fill asks for the whole board with the check box.
    tap("title1");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {1, 0, 0, 0, 0, 0, 0}));
    waitForReplies();
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1, {1, 1, 1, 3, 0, 20, 20}));
    waitForReplies();
    board->detailButtonClick("refreshSupply", 0);
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(SupplyBoard, ANewCategoryPutsItsTypeAndLevelBackToAny) {
    openBoard();
    for (const char* button : {"bt1", "bt2", "bt3"}) {
        tap(button);
        runFrames(1);
        ASSERT_TRUE(board->picker().isOpen()) << button;
        ASSERT_TRUE(tapText(button == std::string("bt1")   ? "Weapons"
                            : button == std::string("bt2") ? "Bows"
                                                           : "30"));
    }
    EXPECT_TRUE(showsText("Bows"));
    EXPECT_FALSE(showsText("All types"));
    EXPECT_FALSE(showsText("All levels"));
    tap("bt1");
    runFrames(1);
    ASSERT_TRUE(tapText("Armour"));
    EXPECT_TRUE(showsText("All types"));
    EXPECT_TRUE(showsText("All levels"));
    EXPECT_FALSE(showsText("Bows"));
    server.forgetRequests();
    tap("bt4");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {0, 1, 2, 0, 0, 0, 0}));
}

TEST_F(SupplyBoard, EveryPickerListOpensAtOnePlaceInTheBoardsCanvas) {
    openBoard();
    const qv_uiedit::UEComponent* canvas = nullptr;
    for (auto* surface : findAll<ui::UESurfaceNode>()) {
        if (surface->getConfigXmlName() == "paimai/gongying1.gui.xml")
            canvas = LayoutView(surface).get("total");
    }
    ASSERT_NE(canvas, nullptr);
    // The list's layout lies at (-112, 21) in the canvas, and the sample's layout has its frame at (112, 20).
    const engine::Point expected = viewRect(*canvas).origin + engine::Point(-112 + 112, 21 + 20);
    tap("bt1");
    runFrames(1);
    ASSERT_TRUE(board->picker().isOpen());
    EXPECT_EQ(viewRect(*board->picker().frame()).origin, expected);
    ASSERT_TRUE(tapText("Weapons"));
    tap("bt3");
    runFrames(1);
    ASSERT_TRUE(board->picker().isOpen());
    EXPECT_EQ(viewRect(*board->picker().frame()).origin, expected) << "not under its own button";
}

// The picker lies in the board's canvas and takes no touches but its entries'; a tap beside it lands on the
// board's frame, whose own components wait until it has closed. Both contrary builds hold the other state.
TEST_F(SupplyBoard, AnOpenPickerLeavesTheTapsBesideItToTheBoardsFrame) {
    for (const Contrary build : {Contrary::On, Contrary::Off}) {
        SCOPED_TRACE(build == Contrary::On ? "every canvas takes touches" : "no canvas takes touches");
        useContraryLayouts(build);
        openBoard();
        const auto surfaceOf = [this](const std::string& layout) -> ui::UESurfaceNode* {
            for (auto* surface : findAll<ui::UESurfaceNode>())
                if (surface->getConfigXmlName() == layout)
                    return surface;
            return nullptr;
        };
        ui::UESurfaceNode* page = surfaceOf("paimai/gongying1.gui.xml");
        ASSERT_TRUE(page);
        auto* frame = LayoutView(page).get("dakuang");
        ASSERT_TRUE(frame);

        tap("bt1");
        runFrames(1);
        ASSERT_TRUE(board->picker().isOpen());
        ui::UESurfaceNode* picker = surfaceOf("liaotian/ui_liaotian_tanchu.gui.xml");
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->getParent(), LayoutView(page).get("total"));
        EXPECT_FALSE(picker->getMainRoot()->isEnable());
        EXPECT_FALSE(LayoutView(picker).get("totalcontainers")->isEnable());
        EXPECT_TRUE(frame->isEnable());
        EXPECT_FALSE(frame->isEnableChildren());

        server.forgetRequests();
        tap("bt4");
        runFor(0.5);
        EXPECT_FALSE(board->picker().isOpen());
        EXPECT_FALSE(server.received(0x4016)) << "the tap only closed the picker";
        EXPECT_FALSE(frame->isEnable());
        EXPECT_TRUE(frame->isEnableChildren());
        EXPECT_TRUE(page->getMainRoot()->isEnableChildren());
        tap("close");
        runFrames(2);
        ASSERT_FALSE(NpcSupply::getInstance());
    }
}

TEST_F(SupplyBoard, ALevelListThatIsEmptyWarnsAndATapBesideThePickerOnlyClosesIt) {
    openBoard();
    tap("bt1");
    runFrames(1);
    ASSERT_TRUE(tapText("Materials"));
    tap("bt3");
    EXPECT_THAT(warningLine(), HasSubstr("no levels"));

    tap("bt2");
    runFrames(1);
    ASSERT_TRUE(board->picker().isOpen());
    server.forgetRequests();
    tap("title2");
    runFor(0.5);
    EXPECT_FALSE(board->picker().isOpen());
    EXPECT_FALSE(server.received(0x4014)) << "the tap only closed the picker";
}

TEST_F(SupplyBoard, APickerButtonIsDownOnlyWhileItsListIsOpen) {
    // The file puts every picker button down; the board opens with them up.
    changeFile("paimai/gongying1.gui.xml", [](std::string document) {
        for (const char* button : {"bt1", "bt2", "bt3"})
            document = test::withAttribute(std::move(document), button, "isChecked", "true", "false");
        return document;
    });
    openBoard();
    const auto pressed = [this](const std::string& name) {
        const auto button = find(name);
        auto* toggle = button ? dynamic_cast<ui::UEPToggleButton*>(button->node) : nullptr;
        return toggle && toggle->getSelected();
    };
    for (const char* button : {"bt1", "bt2", "bt3"})
        EXPECT_FALSE(pressed(button)) << button << " as the board opens";
    struct Case {
        const char* button;
        const char* warning;
        const char* why;
    };
    for (const auto& [button, warning, why] : {Case{"bt2", "Choose a category first", "no category yet"},
                                               Case{"bt3", "Choose a category first", "no category yet"}}) {
        tap(button);
        EXPECT_THAT(warningLine(), HasSubstr(warning)) << why;
        EXPECT_FALSE(pressed(button)) << why;
    }
    tap("bt1");
    runFrames(1);
    EXPECT_TRUE(pressed("bt1"));
    ASSERT_TRUE(tapText("Materials"));
    EXPECT_FALSE(pressed("bt1"));
    tap("bt3");
    EXPECT_THAT(warningLine(), HasSubstr("no levels"));
    EXPECT_FALSE(pressed("bt3"));

    push(Packet(0x4022).u8(5).u8(5).u8(0));
    for (const char* button : {"bt1", "bt2", "bt3"}) {
        tap(button);
        EXPECT_FALSE(pressed(button)) << button << " before there are categories";
    }
}

TEST_F(SupplyBoard, AFreshSettingsReplyForgetsTheChoiceThatPointedIntoTheOldTables) {
    openBoard();
    tap("bt1");
    runFrames(1);
    ASSERT_TRUE(tapText("Armour"));
    push(Packet(0x4022).u8(5).u8(5).u8(1).u8(9).string("Only").u8(0).u8(0));
    server.forgetRequests();
    tap("bt4");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {0, 1, 9, 0, 0, 0, 0}));
}

TEST_F(SupplyBoard, TheSettingsReplyEndsTheWaitAndARefusalIsShownInRed) {
    openBoard();
    server.handle(0x4016, [](sample::Realm&, sample::Request&) {});
    tap("bt4");
    ASSERT_TRUE(isNetWaiting());
    push(Packet(0x4022).u8(5).u8(5).u8(1).u8(9).string("Only").u8(0).u8(0));
    runFrames(2);
    EXPECT_FALSE(isNetWaiting()) << "every reply of the board ends the wait";
    tap("bt4");
    ASSERT_TRUE(isNetWaiting());
    push(Packet::refusal(0x4022, "The order book is closed."));
    runFrames(2);
    EXPECT_EQ(warningLine(), "The order book is closed.");
    EXPECT_FALSE(isNetWaiting());
}

TEST_F(SupplyBoard, TheNameFieldsHintGoesWithTheFocusAndComesBackOnlyOverAnEmptyField) {
    openBoard();
    EXPECT_TRUE(isShown("txxs"));
    tap("txin");
    EXPECT_FALSE(isShown("txxs"));
    tap("txin");
    EXPECT_TRUE(isShown("txxs")) << "the field let go empty";
    tap("txin");
    type("Ore");
    tap("txin");
    EXPECT_FALSE(isShown("txxs")) << "the field let go with a name";
    server.forgetRequests();
    tap("bt4");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {0, 1, 0, 0, 0, 0, 0}, "Ore"));
}

// The search and the check box look at the board from its top at once, before any page comes.
TEST_F(SupplyBoard, TheSearchAndTheCheckBoxLookAtTheBoardFromItsTop) {
    openBoard();
    std::vector<std::string> many;
    for (int order = 0; order < 12; ++order)
        many.push_back("Herb " + std::to_string(order));
    auto* page = ui::UEEditDecode::getInstance()->getSurfaceWithName("paimai/gongying1.gui.xml");
    ASSERT_TRUE(page);
    auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(LayoutView(page).get("nrk"));
    qv::UIScrollView* list = pane ? pane->getUIScrollView() : nullptr;
    ASSERT_TRUE(list);
    for (const char* button : {"bt4", "checkbox"}) {
        SCOPED_TRACE(button);
        server.replyTo(0x4016, ordersPage(0xD041, 0, 1, many));
        board->detailButtonClick("refreshSupply", 0);
        waitForReplies();
        const float top = list->getViewPortRect().y;
        list->lookAt(0, 10000);
        runFrames(1);
        ASSERT_NE(list->getViewPortRect().y, top) << "the page is longer than the list";
        server.replyTo(0x4016, std::vector<Packet>{});
        server.forgetRequests();
        tap(button);
        EXPECT_EQ(server.next(0x4016).type, 0x4016);
        EXPECT_EQ(list->getViewPortRect().y, top);
    }
}

TEST_F(SupplyBoard, TheCheckBoxNarrowsTheBoardAndItsRefreshButNotItsPaging) {
    openBoard();
    server.forgetRequests();
    server.replyTo(0x4016, ordersPage(0xD041, 0, 2, {"Sunleaf"}));
    tap("checkbox");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {1, 0, 0, 0, 0, 0, 0}));
    waitForReplies();
    board->detailButtonClick("refreshSupply", 0);
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0, {1, 0, 0, 0, 0, 0, 0}));
    waitForReplies();
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1));
    waitForReplies();
    tap("p2");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1)) << "nor its paging buttons";
}

TEST_F(SupplyBoard, AnOrderOpensItsPopUpToFillItAndIsMarked) {
    // Every row's mark shows in the file, so that only the touched row's showing tells the choice.
    setVisibleInFile("paimai/gongying_li.gui.xml", "b1", true);
    openBoard();
    server.replyTo(0x4016, ordersPage(0xD041, 0, 1, {"Sunleaf", "Iron Ore"}));
    board->detailButtonClick("refreshSupply", 0);
    waitForReplies();
    const auto marks = [&] {
        std::vector<float> shown;
        for (const Widget& widget : widgets())
            if (widget.name == "b1")
                shown.push_back(widget.rect.centre().y);
        return shown;
    };
    ASSERT_EQ(marks().size(), 2u);
    const std::optional<Widget> ore = findText("Iron Ore");
    ASSERT_TRUE(ore);
    ASSERT_TRUE(tapText("Iron Ore"));
    sample::Request asked = server.next(0x400E);
    asked.id();
    EXPECT_EQ(asked.u32(), 401u);
    waitForReplies();
    auto* popUp = findNode<ItemDetail>();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->getBackFlag(), 100);
    const std::vector<float> marked = marks();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NEAR(marked[0], ore->rect.centre().y, 30) << "the touched row's mark";
    EXPECT_GT(NpcSupply::maxCanSupplyNum, 0) << "the pop-up keeps the most that may be ordered";

    // The fill made through the pop-up, refused or not, brings the board's page again.
    server.forgetRequests();
    server.replyTo(0x401C, Packet::refusal(0x401D, "The order is already filled."));
    popUp->doFunction(ItemFunction::ConfirmSupply);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0));
}

// An order's level in its row is the one that the wanted item's detail gives.
TEST_F(SupplyBoard, AnOrdersLevelIsTheOneItsItemsDetailGives) {
    openBoard();
    const std::vector<Widget> shown = widgets();
    const auto helm = std::ranges::find(shown, std::string("Iron Helm"), &Widget::text);
    ASSERT_NE(helm, shown.end()) << "an order for an Iron Helm on the first page";
    const auto level = std::ranges::find_if(shown, [&](const Widget& widget) {
        return widget.name == "f1" && std::abs(widget.rect.centre().y - helm->rect.centre().y) < 12;
    });
    ASSERT_NE(level, shown.end());
    ASSERT_TRUE(tapText("Iron Helm"));
    waitForReplies();
    runFor(0.6);
    EXPECT_TRUE(showsText("Level:" + level->text)) << "the row says level " << level->text;
}

TEST_F(SupplyBoard, AQuickSearchShowsTheOrdersOfOneKindUntilTheSecondTab) {
    openBoard();
    // The board stands on its second page.
    server.replyTo(0x4016, ordersPage(0xD041, 0, 3, {"Sunleaf"}));
    board->detailButtonClick("refreshSupply", 0);
    waitForReplies();
    server.replyTo(0x4016, ordersPage(0xD041, 1, 3, {"Ruby"}));
    ASSERT_TRUE(tapText("Next page"));
    waitForReplies();
    ASSERT_TRUE(showsText("Ruby"));
    server.restore(0x4016);
    openGoods();
    const engine::Ref<ItemDetail> popUp(tapGoods(0));
    ASSERT_TRUE(popUp);
    waitForReplies();
    runFor(0.6);
    ASSERT_TRUE(NpcSupply::display);
    const uint32_t kind = NpcSupply::display->templateId;

    // The pop-up's search asks for the first page of the orders of its kind, whatever page the board showed,
    // and waits hidden behind them.
    server.replyTo(0x4025, ordersPage(0xD04F, 0, 3, {"Iron Sword"}));
    tap("but7");
    sample::Request asked = server.next(0x4025);
    EXPECT_EQ(asked.id(), kAuctioneer);
    EXPECT_EQ(asked.u32(), kind);
    EXPECT_EQ(asked.u32(), 0u);
    EXPECT_EQ(asked.u8(), 50u);
    waitForReplies();
    EXPECT_TRUE(board->inQuickSearch());
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(NpcSupply::getInstance(), board);
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(showsText("Only what my bag holds"));
    EXPECT_FALSE(goodsShown());

    server.replyTo(0x4025, ordersPage(0xD04F, 1, 3, {"Iron Sword"}));
    ASSERT_TRUE(tapText("Next page"));
    asked = server.next(0x4025);
    asked.id();
    EXPECT_EQ(asked.u32(), kind);
    EXPECT_EQ(asked.u32(), 1u);
    waitForReplies();
    board->detailButtonClick("refreshSupply", 0);
    asked = server.next(0x4025);
    asked.id();
    EXPECT_EQ(asked.u32(), kind);
    EXPECT_EQ(asked.u32(), 1u) << "the refresh after a fill asks for the page that shows";
    waitForReplies();
    server.replyTo(0x4025, ordersPage(0xD04F, 0, 3, {"Iron Sword"}));

    // The board's tab shows the whole board, but the quick search lasts until the second tab: the refresh
    // after a fill and the rows ask for the kind again, while the buttons page the whole board.
    tap("title1");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0));
    waitForReplies();
    EXPECT_TRUE(board->inQuickSearch());
    server.forgetRequests();
    board->detailButtonClick("refreshSupply", 0);
    asked = server.next(0x4025);
    asked.id();
    EXPECT_EQ(asked.u32(), kind);
    EXPECT_EQ(asked.u32(), 0u);
    waitForReplies();
    ASSERT_TRUE(tapText("Next page"));
    asked = server.next(0x4025);
    asked.id();
    EXPECT_EQ(asked.u32(), kind);
    EXPECT_EQ(asked.u32(), 1u);
    waitForReplies();
    tap("p2");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1));
    waitForReplies();

    openOwnOrders();
    EXPECT_FALSE(board->inQuickSearch());
    EXPECT_TRUE(goodsShown()) << "the goods come back";
    EXPECT_TRUE(popUp->isVisible()) << "and so does the pop-up";
}

// The tabs show which page stands, whatever the tap itself leaves them: each step that changes the page
// sets both, from the contrary state. The file leaves the board's tab up, so the tab's own tap cannot.
TEST_F(SupplyBoard, TheTabsFollowThePageThatShows) {
    changeFile("paimai/paimai_wk2.gui.xml", [](std::string document) {
        return test::withAttribute(std::move(document), "title1", "isChecked", "false", "true");
    });
    openBoard();
    const auto down = [this](const std::string& name) {
        const auto button = find(name);
        auto* toggle = button ? dynamic_cast<ui::UEPToggleButton*>(button->node) : nullptr;
        EXPECT_TRUE(toggle) << name;
        return toggle && toggle->getSelected();
    };
    const auto expectTabs = [&](bool boardTab, const char* why) {
        EXPECT_EQ(down("title1"), boardTab) << why;
        EXPECT_EQ(down("title2"), !boardTab) << why;
    };
    ASSERT_FALSE(down("title1"));

    // A tap beside the open picker, here on the second tab, only closes it, with the board's tab up.
    tap("bt1");
    runFrames(1);
    ASSERT_TRUE(board->picker().isOpen());
    tap("title2");
    runFrames(1);
    ASSERT_FALSE(board->picker().isOpen());
    expectTabs(true, "the picker closed the short way");

    openOwnOrders();
    expectTabs(false, "the own orders");
    tap("title1");
    waitForReplies();
    expectTabs(true, "the board");

    // A quick-search reply shows the board from the own orders.
    openOwnOrders();
    ASSERT_FALSE(down("title1"));
    push(ordersPage(0xD04F, 0, 1, {"Iron Sword"}));
    ASSERT_TRUE(board->inQuickSearch());
    expectTabs(true, "the quick search's board");
}

// A drop that ends on any of the board's layouts, the goods page's too once its panel is made, ends on the
// board, which takes nothing from it and only says so.
TEST_F(SupplyBoard, ADropOnAnyOfItsLayoutsEndsOnTheBoard) {
    openBoard();
    openOwnOrders();
    tap("bt4");
    waitForReplies();
    ASSERT_TRUE(board->getGoodsPanel());
    const auto drops = [this] {
        size_t count = 0;
        const std::string lines = logged();
        for (size_t at = lines.find("NpcSupply: a drop ends"); at != std::string::npos;
             at = lines.find("NpcSupply: a drop ends", at + 1))
            ++count;
        return count;
    };
    for (const char* layout :
         {"paimai/paimai_wk2.gui.xml", "paimai/gongying1.gui.xml", "paimai/gongying2.gui.xml",
          "paimai/paimai3.gui.xml", "paimai/gongying4.gui.xml"}) {
        auto* surface = ui::UEEditDecode::getInstance()->getSurfaceWithName(layout);
        ASSERT_TRUE(surface) << layout;
        const size_t before = drops();
        surface->onStopDragDrop(nullptr, board->getGoodsPanel()->getItemShow(0));
        EXPECT_EQ(drops(), before + 1) << layout;
    }
    EXPECT_FALSE(findNode<ItemDetail>());
}

// A quick-search reply that no kind was chosen for shows its page, but there is no kind to page by: its rows
// page the whole board.
TEST_F(SupplyBoard, AnUnaskedQuickSearchReplyLeavesItsRowsToTheWholeBoard) {
    openBoard();
    openOwnOrders();
    tap("bt4");
    waitForReplies();
    ASSERT_TRUE(board->getGoodsPanel());
    ASSERT_FALSE(NpcSupply::display);
    push(ordersPage(0xD04F, 0, 2, {"Iron Sword"}));
    EXPECT_TRUE(board->inQuickSearch());
    EXPECT_TRUE(board->isVisible()) << "with nothing over it, the board hides nothing";
    server.forgetRequests();
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 1));
    EXPECT_FALSE(server.received(0x4025));
}

// The goods' pop-up that a quick search hides stays hidden when its detail comes only after the search.
TEST_F(SupplyBoard, APopUpHiddenByAQuickSearchStaysHiddenWhenItsDetailComesLate) {
    openBoard();
    openGoods();
    server.replyTo(0x400E, std::vector<Packet>{});
    const engine::Ref<ItemDetail> popUp(tapGoods(0));
    ASSERT_TRUE(popUp);
    ASSERT_TRUE(NpcSupply::display);
    const uint32_t kind = NpcSupply::display->templateId;

    push(ordersPage(0xD04F, 0, 1, {"Iron Sword"}));
    ASSERT_TRUE(board->inQuickSearch());
    ASSERT_FALSE(popUp->isVisible());
    Packet detail(0x400F);
    detail.u32(10).u32(5);
    push(sample::writeDetail(detail, herb(kind, "Sunleaf")));
    runFrames(2);
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_TRUE(board->isVisible());
}

TEST_F(SupplyBoard, TheOwnOrdersShowTheirFiguresAndTheLimitRefusesAnother) {
    openBoard();
    openOwnOrders();
    EXPECT_EQ(server.next(0x4014).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
    EXPECT_EQ(textOf("sl5"), "2/5");
    EXPECT_EQ(textOf("sl3"), "5%");
    saveScreenshot("supply_own_orders");
    tap("bt4");
    waitForReplies();
    EXPECT_TRUE(goodsShown());
    tap("close");

    server.replyTo(0x4014, ordersPage(0xD040, 0, 1, {"A", "B", "C", "D", "E"}));
    tap("title2");
    waitForReplies();
    server.forgetRequests();
    tap("bt4");
    EXPECT_THAT(warningLine(), HasSubstr("as many orders"));
    runFor(0.5);
    EXPECT_FALSE(server.received(0x400A));
}

// Every row's mark shows in the file, so that only the opened order's showing tells the choice.
TEST_F(SupplyBoard, TheOwnOrdersTurnTheirPagesByTheRowsAndMarkTheOrderOpened) {
    setVisibleInFile("paimai/gongying_li.gui.xml", "b1", true);
    server.replyTo(0x4014, ordersPage(0xD040, 0, 2, {"Sunleaf", "Iron Ore"}));
    openBoard();
    openOwnOrders();
    const auto marked = [&](const std::string& name) {
        const std::optional<Widget> order = findText(name);
        EXPECT_TRUE(order) << name;
        return order && std::ranges::any_of(widgets(), [&](const Widget& widget) {
                   return widget.name == "b1" &&
                          std::abs(widget.rect.centre().y - order->rect.centre().y) < 12;
               });
    };
    ASSERT_TRUE(marked("Sunleaf"));
    ASSERT_TRUE(marked("Iron Ore"));
    ASSERT_TRUE(tapText("Iron Ore"));
    runFrames(1);
    auto* popUp = findNode<ItemDetail>();
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(marked("Iron Ore"));
    EXPECT_FALSE(marked("Sunleaf"));
    popUp->setClosedEvent();
    runFrames(2);

    server.forgetRequests();
    server.replyTo(0x4014, ordersPage(0xD040, 1, 2, {"Ruby"}));
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4014).body, Packet(0).id(kAuctioneer).u8(50).u32(1).body);
    waitForReplies();
    EXPECT_TRUE(showsText("Ruby"));
    EXPECT_FALSE(showsText("Next page"));
    server.replyTo(0x4014, ordersPage(0xD040, 0, 2, {"Sunleaf"}));
    ASSERT_TRUE(tapText("Previous page"));
    EXPECT_EQ(server.next(0x4014).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
    waitForReplies();
    EXPECT_FALSE(showsText("Previous page"));
}

// Each page of own orders shows from its top, however far down the page before was looked at.
TEST_F(SupplyBoard, EachPageOfOwnOrdersShowsFromItsTop) {
    const std::vector<std::string> many(12, "Sunleaf");
    server.replyTo(0x4014, ordersPage(0xD040, 0, 2, many));
    openBoard();
    openOwnOrders();
    qv::UIScrollView* list =
        LayoutView(ui::UEEditDecode::getInstance()->getSurfaceWithName("paimai/gongying2.gui.xml"))
            .scrollView("nrk");
    ASSERT_TRUE(list);
    const float top = list->getViewPortRect().y;
    list->lookAt(0, 10000);
    runFrames(1);
    ASSERT_NE(list->getViewPortRect().y, top) << "the page is longer than the list";
    push(ordersPage(0xD040, 1, 2, many));
    runFrames(1);
    EXPECT_EQ(list->getViewPortRect().y, top);
}

// A quick search holds the own orders' paging rows as it holds the board's, until the second tab ends it:
// the order form closed over a quick search's board shows the own orders with the search still on.
TEST_F(SupplyBoard, AQuickSearchHoldsTheOwnOrdersPagingUntilTheSecondTab) {
    server.replyTo(0x4014, ordersPage(0xD040, 0, 2, {"Sunleaf"}));
    openBoard();
    openGoods();
    chooseFirstGoods();
    server.replyTo(0x4025, ordersPage(0xD04F, 0, 1, {"Iron Sword"}));
    board->setsupplyID(1);
    waitForReplies();
    ASSERT_TRUE(board->inQuickSearch());
    tap("close");
    waitForReplies();
    ASSERT_TRUE(showsText("Sunleaf")) << "the own orders show again";
    server.forgetRequests();
    ASSERT_TRUE(tapText("Next page"));
    runFor(0.5);
    EXPECT_FALSE(server.received(0x4014));
}

// The board's tab takes away only the own orders: the goods shown over them stay, over the board, until
// "close", which then leaves the board.
TEST_F(SupplyBoard, TheBoardsTabLeavesTheGoodsOverItUntilClose) {
    openBoard();
    openOwnOrders();
    tap("bt4");
    waitForReplies();
    ASSERT_TRUE(goodsShown());
    tap("title1");
    waitForReplies();
    EXPECT_TRUE(goodsShown());
    saveScreenshot("supply_goods_over_board");
    tap("close");
    runFrames(2);
    EXPECT_FALSE(goodsShown());
    EXPECT_TRUE(showsText("Only what my bag holds"));
    ASSERT_EQ(NpcSupply::getInstance(), board);

    // So the order form, over which the board's own buttons page the goods, not the board.
    openOwnOrders();
    tap("bt1");
    waitForReplies();
    server.replyTo(0x4016, ordersPage(0xD041, 0, 3, {"Iron Sword"}));
    tap("title1");
    waitForReplies();
    server.forgetRequests();
    auto* boardPage = ui::UEEditDecode::getInstance()->getSurfaceWithName("paimai/gongying1.gui.xml");
    ASSERT_NE(boardPage, nullptr);
    tap(*LayoutView(boardPage).get("p2"));
    runFrames(1);
    EXPECT_FALSE(server.received(0x4016));
}

// Each list's rows answer for that list. The goods and the order form, once closed over the board, leave the
// own orders over it with both showing: a tap on an own order opens it as its owner's, not the board's order
// at its place to be filled.
TEST_F(SupplyBoard, AnOwnOrderShownOverTheBoardOpensAsTheOwners) {
    server.replyTo(0x4014, ordersPage(0xD040, 0, 1, {"Ruby"}));
    openBoard();
    openGoods();
    tap("title1");
    waitForReplies();
    chooseFirstGoods();
    tap("close");
    waitForReplies();
    tap("close");
    runFrames(2);
    ASSERT_FALSE(goodsShown());
    ASSERT_TRUE(isShown("sl5")) << "the own orders";
    ASSERT_TRUE(showsText("Only what my bag holds")) << "over the board";
    server.forgetRequests();
    ASSERT_TRUE(tapText("Ruby"));
    runFrames(1);
    auto* popUp = findNode<ItemDetail>();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->getContext(), ItemContext::OwnOrder);
    sample::Request asked = server.next(0x400E);
    asked.id();
    EXPECT_EQ(asked.u32(), 400u) << "the kind of the own order";
}

// The screen goes by a tapped component's name, whichever of its layouts holds it: a page may carry a tab.
TEST_F(SupplyBoard, ATabAnswersOnAnyOfItsLayouts) {
    const auto rename = [this](const std::string& layout, const std::string& from, const std::string& to) {
        changeFile(layout, [layout, from, to](std::string document) {
            const std::string old = " name=\"" + from + "\"";
            const size_t at = document.find(old);
            EXPECT_NE(at, std::string::npos) << layout << " " << from;
            return at == std::string::npos ? document
                                           : document.replace(at, old.size(), " name=\"" + to + "\"");
        });
    };
    rename("paimai/gongying1.gui.xml", "p1", "title2");
    rename("paimai/gongying2.gui.xml", "bt4", "title1");
    openBoard();
    const auto onPage = [](const std::string& layout, const std::string& name) {
        return LayoutView(ui::UEEditDecode::getInstance()->getSurfaceWithName(layout)).get(name);
    };
    auto* ownTab = onPage("paimai/gongying1.gui.xml", "title2");
    auto* boardTab = onPage("paimai/gongying2.gui.xml", "title1");
    ASSERT_TRUE(ownTab && boardTab);

    server.forgetRequests();
    tap(*ownTab);
    EXPECT_EQ(server.next(0x4014).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
    waitForReplies();
    EXPECT_TRUE(isShown("sl5"));
    tap(*boardTab);
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0));
    waitForReplies();
    EXPECT_FALSE(isShown("sl5"));
}

// The type and level lists open over the board only: the same names on the own orders open nothing, and the
// next tap there is heard.
TEST_F(SupplyBoard, TheTypeAndLevelButtonsOpenNoListBesideTheBoard) {
    changeFile("paimai/gongying2.gui.xml", [](std::string document) {
        for (const auto& [from, to] : {std::pair{"bt1", "bt2"}, std::pair{"bt4", "bt3"}}) {
            const std::string old = std::string(" name=\"") + from + "\"";
            const size_t at = document.find(old);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                document.replace(at, old.size(), std::string(" name=\"") + to + "\"");
        }
        return document;
    });
    openBoard();
    tap("bt1");
    runFrames(1);
    ASSERT_TRUE(tapText("Weapons"));
    tap("title2");
    waitForReplies();
    const LayoutView ownPage(ui::UEEditDecode::getInstance()->getSurfaceWithName("paimai/gongying2.gui.xml"));
    for (const char* button : {"bt2", "bt3"}) {
        auto* onOwnPage = ownPage.get(button);
        ASSERT_TRUE(onOwnPage) << button;
        tap(*onOwnPage);
        runFrames(1);
        EXPECT_FALSE(board->picker().isOpen()) << button;
    }
    server.forgetRequests();
    tap("title1");
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0)) << "the tab is not taken by a list";
}

TEST_F(SupplyBoard, TheActionButtonActsOnTheFrameByWhatShows) {
    // A frame whose button is the action button.
    changeFile("paimai/paimai_wk2.gui.xml", [](std::string document) {
        const size_t at = document.find(" name=\"close\"");
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? document : document.replace(at, 13, " name=\"bt4\"");
    });
    openBoard();
    auto* frame = ui::UEEditDecode::getInstance()->getSurfaceWithName("paimai/paimai_wk2.gui.xml");
    ASSERT_NE(frame, nullptr);
    server.forgetRequests();
    tap(*LayoutView(frame).get("bt4"));
    const Bytes search = server.next(0x4016).body;
    ASSERT_GT(search.size(), 14u);
    EXPECT_EQ(search[14], 1) << "over the board the frame's button searches";
    waitForReplies();

    openOwnOrders();
    server.forgetRequests();
    tap(*LayoutView(frame).get("bt4"));
    EXPECT_TRUE(server.received(0x400A)) << "over the own orders it starts an order";
    waitForReplies();
    EXPECT_TRUE(goodsShown());
    EXPECT_FALSE(server.received(0x4012));
}

TEST_F(SupplyBoard, TheOrderFormShowsTotalAndFeeInSixtyFourBitsAndPublishes) {
    openBoard();
    openOwnOrders();
    tap("bt1");
    EXPECT_EQ(server.next(0x400A).body, Packet(0).id(kAuctioneer).u32(0).u8(80).u8(0).u8(0).u8(0).body);
    waitForReplies();
    tap("bt4");
    EXPECT_THAT(warningLine(), HasSubstr("Choose the goods")) << "publishing before the form is filled";
    chooseFirstGoods();
    saveScreenshot("supply_order_form");
    // Each number stands upright in its button, in Arial at 16.
    for (const char* button : {"jsslsr", "jszjsr"}) {
        const auto field = find(button);
        const engine::LabelTTF* number = field ? addedLabel(*field->node) : nullptr;
        ASSERT_TRUE(number) << button;
        EXPECT_EQ(number->getString(), "0") << button;
        EXPECT_EQ(number->getFontName(), "Arial") << button;
        EXPECT_EQ(number->getFontSize(), 16) << button;
        EXPECT_LT(number->getScaleY(), 0) << button;
    }

    // The price stops at its most, typed past it.
    struct Case {
        std::string count;
        std::string price;
        std::string total;
        std::string fee;
    };
    for (const auto& [count, price, total, fee] :
         {Case{"3", "1000", "3000", "150"}, Case{"50", "999999999", "4999999950", "249999997"}}) {
        typeInto("jsslsr", count);
        typeInto("jszjsr", price);
        EXPECT_EQ(textOf("yzfysz"), total);
        EXPECT_EQ(textOf("sxfsz"), fee);
    }

    // A refused publish keeps the form with its values, and says why.
    server.push(Packet::refusal(0x4013, "The market is closed."));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The market is closed.");
    EXPECT_TRUE(isShown("yzfysz")) << "the form stays open";
    EXPECT_EQ(textOf("yzfysz"), "4999999950");

    typeInto("jsslsr", "3");
    typeInto("jszjsr", "40");
    server.forgetRequests();
    tap("bt4");
    EXPECT_EQ(server.next(0x4012).body,
              Packet(0).id(kAuctioneer).u32(NpcSupply::display->templateId).u32(3).u32(40).u8(0).body);
    waitForReplies();
    EXPECT_EQ(server.next(0x4014).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
    EXPECT_THAT(warningLine(), HasSubstr("is on the board"));
    EXPECT_FALSE(isShown("yzfysz"));
    EXPECT_FALSE(isShown("sl5")) << "the form that \"bt1\" opened had put the own orders away";
    openOwnOrders();
    EXPECT_EQ(textOf("sl5"), "3/5");

    // From the goods grid, which "bt4" opens over the own orders, a publish comes back to the grid.
    tap("bt4");
    waitForReplies();
    chooseFirstGoods();
    typeInto("jsslsr", "2");
    typeInto("jszjsr", "40");
    tap("bt4");
    waitForReplies();
    EXPECT_EQ(textOf("sl5"), "4/5");
    EXPECT_FALSE(isShown("yzfysz"));
    EXPECT_TRUE(goodsShown()) << "the goods grid";
}

// The price evaluation's reply brings the total and the fee to the numbers on the form: a form filled anew,
// with noughts, over a priced one shows noughts again once the evaluation comes.
TEST_F(SupplyBoard, APriceEvaluationShowsTheTotalAndFeeOfTheFormsNumbers) {
    openBoard();
    openOwnOrders();
    tap("bt1");
    waitForReplies();
    chooseFirstGoods();
    typeInto("jsslsr", "3");
    typeInto("jszjsr", "1000");
    chooseFirstGoods();
    ASSERT_EQ(textOf("yzfysz"), "3000") << "filling the form leaves the figures";
    board->detailButtonClick("supply", 0);
    EXPECT_EQ(server.next(0x401F).body, Packet(0).id(kAuctioneer).u32(NpcSupply::display->templateId).body);
    waitForReplies();
    EXPECT_EQ(textOf("yzfysz"), "0");
    EXPECT_EQ(textOf("sxfsz"), "0");
}

TEST_F(SupplyBoard, AnOwnOrderOpensAsTheOwnersAndTheFormClosesBackToTheOwnOrders) {
    server.replyTo(0x4014, ordersPage(0xD040, 0, 1, {"Sunleaf", "Iron Ore"}));
    openBoard();
    openOwnOrders();
    EXPECT_EQ(textOf("m2"), std::to_string(userData().getMoney()));
    EXPECT_TRUE(showsText("1h")) << "ninety left of each order";
    ASSERT_TRUE(tapText("Iron Ore"));
    runFrames(1);
    auto* popUp = findNode<ItemDetail>();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->getContext(), ItemContext::OwnOrder);
    EXPECT_EQ(popUp->getParabyte(), 50) << "a withdrawal asks for the first page of fifty";
    popUp->setClosedEvent();
    runFrames(2);

    // The grid holds the kinds without the items that the list carried.
    Packet goods(0x400B);
    goods.u32(1).u32(0).u8(2);
    for (uint32_t kind : {400u, 401u}) {
        sample::Item item = herb(kind, "Kind " + std::to_string(kind));
        item.id = sample::makeId(0x40, kind);
        sample::writeItem(goods, item);
    }
    server.replyTo(0x400A, goods);
    tap("bt1");
    waitForReplies();
    ASSERT_TRUE(board->getGoodsPanel());
    for (int slot : {0, 1}) {
        const auto record = board->getGoodsPanel()->getPropItemDisplay(slot);
        ASSERT_TRUE(record) << slot;
        EXPECT_EQ(record->templateId, uint32_t(400 + slot));
        EXPECT_EQ(record->slot, slot);
        EXPECT_EQ(record->unitId, UnitId());
    }

    chooseFirstGoods();
    board->getInputNum(3, NpcSupply::kCountKeypad);
    board->getInputNum(40, NpcSupply::kPriceKeypad);
    EXPECT_EQ(NpcSupply::display->count, 3);
    EXPECT_EQ(textOf("yzfysz"), "120");
    server.forgetRequests();
    tap("close");
    EXPECT_EQ(server.next(0x4014).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
    waitForReplies();
    EXPECT_TRUE(isShown("sl5"));
    EXPECT_FALSE(isShown("yzfysz"));
    tap("bt1");
    waitForReplies();
    EXPECT_EQ(textOf("yzfysz"), "0");
    EXPECT_EQ(textOf("sxfsz"), "0");
}

// The goods are asked by the positions that the board's picker chose, not by the ids they stand for, and an
// order for which nothing was typed asks for none at no price.
TEST_F(SupplyBoard, TheGoodsFollowThePickersPositionsAndTurnTheirPagesOnTheForm) {
    openBoard();
    tap("bt1");
    runFrames(1);
    ASSERT_TRUE(tapText("Armour"));
    tap("bt2");
    runFrames(1);
    ASSERT_TRUE(tapText("Helmets"));
    openOwnOrders();

    Packet goods(0x400B);
    goods.u32(2).u32(0).u8(1);
    sample::writeItem(goods, herb(400, "Kind 400"));
    server.replyTo(0x400A, goods);
    server.forgetRequests();
    tap("bt1");
    EXPECT_EQ(server.next(0x400A).body, Packet(0).id(kAuctioneer).u32(0).u8(80).u8(2).u8(1).u8(0).body);
    waitForReplies();
    tap("p1");
    runFor(0.5);
    EXPECT_FALSE(server.received(0x400A)) << "there is no page before the first";
    tap("p2");
    EXPECT_EQ(server.next(0x400A).body, Packet(0).id(kAuctioneer).u32(1).u8(80).u8(2).u8(1).u8(0).body);
    waitForReplies();

    chooseFirstGoods();
    server.forgetRequests();
    tap("bt4");
    EXPECT_EQ(server.next(0x4012).body,
              Packet(0).id(kAuctioneer).u32(NpcSupply::display->templateId).u32(0).u32(0).u8(0).body);
}

// Before the form is filled the keypads change no figure; each later page of goods takes the grid's cells,
// and the price evaluation shows the chosen kind on the form.
TEST_F(SupplyBoard, TheFormTakesNumbersOnceFilledAndItsGoodsAndEvaluationFollowTheKind) {
    openBoard();
    openOwnOrders();
    Packet first(0x400B);
    first.u32(2).u32(0).u8(1);
    sample::writeItem(first, herb(400, "Kind 400"));
    server.replyTo(0x400A, first);
    tap("bt1");
    waitForReplies();
    const std::string total = textOf("yzfysz");
    board->getInputNum(3, NpcSupply::kCountKeypad);
    board->getInputNum(40, NpcSupply::kPriceKeypad);
    EXPECT_EQ(textOf("yzfysz"), total);

    Packet second(0x400B);
    second.u32(2).u32(1).u8(1);
    sample::writeItem(second, herb(401, "Kind 401"));
    server.replyTo(0x400A, second);
    tap("p2");
    waitForReplies();
    ASSERT_TRUE(board->getGoodsPanel()->getPropItemDisplay(0));
    EXPECT_EQ(board->getGoodsPanel()->getPropItemDisplay(0)->templateId, 401u);

    chooseFirstGoods();
    server.forgetRequests();
    board->detailButtonClick("menu", 0);
    EXPECT_EQ(server.next(0x401F).body, Packet(0).id(kAuctioneer).u32(401).body);
    const auto* form = ui::UEEditDecode::getInstance()->getSurfaceWithName("paimai/gongying4.gui.xml");
    ASSERT_TRUE(form);
    const engine::Node* icon = LayoutView(const_cast<ui::UESurfaceNode*>(form)).get("icon");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(std::ranges::any_of(icon->getChildren(),
                                    [](engine::Node* child) { return dynamic_cast<ItemShow*>(child); }));
}

// As a player orders: a goods cell, its pop-up's order button, the two keypads, and the action button.
TEST_F(SupplyBoard, AnOrderIsPublishedFromTheGoodsCellThroughTheKeypads) {
    openBoard();
    openGoods();
    ItemDetail* popUp = tapGoods(0);
    ASSERT_TRUE(popUp);
    ASSERT_TRUE(runUntil([&] { return popUp->getDetail() && popUp->isVisible(); }));
    runFor(0.6);
    ASSERT_TRUE(NpcSupply::display);
    const uint32_t kind = NpcSupply::display->templateId;
    const std::string name = NpcSupply::display->name;
    qv_uiedit::UEComponent* order = nullptr;
    for (int index = 0; index < popUp->getMenuButtonCount(); ++index) {
        auto* button = dynamic_cast<qv_uiedit::UEComponent*>(popUp->getButtonWithIndex(index));
        if (button && button->getEditUserTag() == int(ItemFunction::SellToOrder))
            order = button;
    }
    ASSERT_TRUE(order);
    tap(*order);
    runFrames(2);
    EXPECT_EQ(textOf("wpmz"), name);

    for (const auto& [button, digits] : {std::pair{"jsslsr", "3"}, {"jszjsr", "40"}}) {
        tap(button);
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; })) << button;
        for (const char digit : std::string(digits))
            tap(std::string(1, digit));
        tap("enter");
        runFrames(2);
    }
    EXPECT_EQ(textOf("yzfysz"), "120");
    EXPECT_EQ(textOf("sxfsz"), "6");
    server.forgetRequests();
    tap("bt4");
    EXPECT_EQ(server.next(0x4012).body, Packet(0).id(kAuctioneer).u32(kind).u32(3).u32(40).u8(0).body);
}

TEST_F(SupplyBoard, ARefusedPriceEvaluationEndsTheWaitAtOnce) {
    openBoard();
    openOwnOrders();
    tap("bt1");
    waitForReplies();
    chooseFirstGoods();
    server.replyTo(0x401F, Packet::refusal(0xD043, "Nobody trades in that here."));
    board->detailButtonClick("menu", 0);
    waitForReplies();
    runFrames(1);
    EXPECT_TRUE(server.received(0x401F));
    EXPECT_EQ(warningLine(), "Nobody trades in that here.");
    EXPECT_FALSE(isNetWaiting());

    // The board hears every count answer while it is open, also one that it did not ask for.
    push(Packet::refusal(0xD043, "The order book is shut."));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The order book is shut.");
}

TEST_F(SupplyBoard, TheNpcMenuOpensItAndAClosedBoardForgetsTheChosenKind) {
    tapUnit(kAuctioneer);
    tapUnit(kAuctioneer);
    ASSERT_TRUE(waitForText("Supplies"));
    ASSERT_TRUE(tapText("Supplies"));
    ASSERT_TRUE(runUntil([] { return NpcSupply::getInstance() != nullptr; }));
    NpcSupply* board = NpcSupply::getInstance();
    EXPECT_EQ(server.next(0x4016).body, boardRequest(kAuctioneer, 0));

    waitForReplies();
    saveScreenshot("supply_from_menu");
    // The board stands on the NPC menu's own stack: an unasked quick search hides neither.
    tap("title2");
    waitForReplies();
    tap("bt4");
    waitForReplies();
    ASSERT_TRUE(board->getGoodsPanel());
    push(ordersPage(0xD04F, 0, 2, {"Iron Sword"}));
    ASSERT_TRUE(NpcMenu::getNpcMenu());
    EXPECT_TRUE(NpcMenu::getNpcMenu()->isVisible());
    EXPECT_TRUE(board->isVisible());
    NpcSupply::display = engine::makeRef<PropItemDisplay>(false);
    tap(*LayoutView(board->getSurface()).get("close"));
    runFor(0.5);
    EXPECT_FALSE(NpcSupply::getInstance());
    EXPECT_FALSE(NpcSupply::display);
}

TEST_F(SupplyBoard, WithoutItsOrderFormTheAuctioneerOpensNothing) {
    loseFile("paimai/gongying4.gui.xml");
    const UnitId auctioneer = toUnitId(kAuctioneer);
    EXPECT_EQ(NpcSupply::node(&auctioneer), nullptr);
    EXPECT_FALSE(NpcSupply::getInstance());
    tapUnit(kAuctioneer);
    tapUnit(kAuctioneer);
    ASSERT_TRUE(waitForText("Supplies"));
    ASSERT_TRUE(tapText("Supplies"));
    runFrames(2);
    EXPECT_FALSE(NpcSupply::getInstance());
    EXPECT_TRUE(showsText("Supplies"));
}

TEST_F(SupplyBoard, FromAfarEveryRequestCarriesTheNullId) {
    openBoard(sample::Id{});
    EXPECT_EQ(server.next(0x4016).body, boardRequest(sample::Id{}, 0));
    EXPECT_EQ(server.next(0x4021).body, Packet(0).id(sample::Id{}).body);
    openOwnOrders();
    EXPECT_EQ(server.next(0x4014).body, Packet(0).id(sample::Id{}).u8(50).u32(0).body);
}

} // namespace
} // namespace test
