// The coin exchange as it is played: the market of offers with its bounds, sorting and pages, buying, the
// player's own offers with withdrawing, and the pop-up that publishes one.

#include "Classes/shop/auction/CoinExchange.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <functional>

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;

// The server's form of the id, as it stands in request bodies; openExchange turns it into the
// client's form with toUnitId.
const sample::Id kAuctioneer = sample::makeId(sample::kNpcUnit, 107);
// The two pages use the same widget names, such as "12" for the gold and "b1" for the mark, so
// helpers take one of these paths to tell which page is meant.
constexpr char kFrameLayout[] = "paimai/paimai_wk.gui.xml";
constexpr char kMarketLayout[] = "paimai/jinbi1.gui.xml";
constexpr char kOwnLayout[] = "paimai/jinbi2.gui.xml";

// The body that a 0x4035 request must have, compared byte for byte. The type 0 has no meaning,
// since only the body is returned. Bounds and sort left at 0 describe the plain list, as the
// market tab asks for it.
Bytes listRequest(const sample::Id& npc, uint32_t page, uint32_t lower = 0, uint32_t upper = 0,
                  uint8_t sort = 0) {
    return Packet(0).id(npc).u8(50).u32(page).u32(lower).u32(upper).u8(sort).body;
}

struct Offer {
    uint32_t gold;
    uint32_t diamonds;
    uint32_t seconds = 90;
};

/// A list body; the own list starts with the count of open offers.
Packet offers(uint16_t type, uint32_t page, uint32_t pages, const std::vector<Offer>& list, int open = -1,
              uint32_t firstId = 500) {
    // The parameters name the page before the page count, but the wire has the count first:
    // offers(type, 1, 3, list) writes 3 and then 1, the middle one of three pages.
    Packet packet(type);
    // The default of -1 leaves the byte out, as a market list needs; a count of 0 would still be
    // written.
    if (open >= 0)
        packet.u8(uint64_t(open));
    packet.u32(pages).u32(page).u8(list.size());
    for (size_t index = 0; index < list.size(); ++index) {
        // Ids rise by one from firstId, so the second offer of a list that starts at 700 is 701.
        // Lists with different starts let a test tell which of them an id in a request came from.
        packet.id(sample::makeId(0x41, uint32_t(firstId + index)))
            .u32(list[index].gold)
            .u32(list[index].diamonds)
            .u32(list[index].seconds)
            .u8(0);
    }
    return packet;
}

/// Beside the auctioneer, in the town.
class CoinExchangeScreen : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {39, 21}); }

    // Opens the screen and lets its first requests be answered. Replies or layouts that a test
    // wants changed from the start must be set before this call. CoinExchange::node can return
    // null, hence the check before the screen is shown.
    void openExchange(const sample::Id& npc = kAuctioneer) {
        const UnitId id = toUnitId(npc);
        exchange = CoinExchange::node(&id);
        ASSERT_TRUE(exchange);
        openScreen(exchange);
        waitForReplies();
    }
    // Needs an open exchange, since the tab belongs to its frame; on return the own list has been
    // asked for and the wait for its answer is over.
    void openOwnOffers() {
        tap("title2");
        waitForReplies();
    }
    // The price button belongs to the publishing pop-up, so its showing stands for the whole
    // pop-up's.
    bool publishingShown() const { return isShown("jszjsr"); }
    /// The rows' selection marks that show.
    size_t marksShown() const {
        // The search below the exchange leaves out widgets of the same name on other screens.
        return size_t(std::ranges::count_if(widgets(), [this](const Widget& each) {
            return each.name == "b1" && exchange->findChildRecursion(each.node);
        }));
    }

    /// Gives the first component of that layout named `from` the name `to`.
    void rename(const std::string& layout, const std::string& from, const std::string& to) {
        // Changes the layout file itself, so call it before openExchange builds its surfaces from
        // the files.
        changeFile(layout, [&](std::string document) {
            // The leading space and both quotes make the whole attribute match: a search for
            // "sbq2" does not stop at a component named "ssbq2".
            const std::string name = " name=\"" + from + "\"";
            const size_t at = document.find(name);
            // A missing name fails the test but returns the document as it was, because replacing
            // at npos would throw.
            EXPECT_NE(at, std::string::npos) << layout << " has no " << from;
            return at == std::string::npos ? document
                                           : document.replace(at, name.size(), " name=\"" + to + "\"");
        });
    }

    /// The exchange's surface of that layout.
    ui::UESurfaceNode* surfaceOf(const std::string& path) const {
        // Looks at direct children only and tells surfaces apart by the path of their layout. The
        // result is null when none has that path, so callers check it or pass it on with care.
        for (engine::Node* child : exchange->getChildren()) {
            auto* surface = dynamic_cast<ui::UESurfaceNode*>(child);
            if (surface && surface->getConfigXmlName() == path)
                return surface;
        }
        return nullptr;
    }

    /// The texts of a column of the rows that show on that page, from the top.
    std::vector<std::string> column(const std::string& path, const std::string& name) const {
        // Cells are gathered with their height on the screen because the order of widgets() need
        // not be that of the rows. Cells without text count too, so a paging row whose template
        // has this column adds an empty string.
        std::vector<std::pair<float, std::string>> cells;
        ui::UESurfaceNode* page = surfaceOf(path);
        for (const Widget& each : widgets()) {
            if (each.name == name && page && page->findChildRecursion(each.node))
                cells.emplace_back(each.rect.origin.y, each.text);
        }
        // Sorts by the vertical position alone; the text takes no part, so equal heights do not
        // fall back on the alphabet.
        std::ranges::sort(cells, {}, &std::pair<float, std::string>::first);
        std::vector<std::string> texts;
        for (auto& [y, text] : cells)
            texts.push_back(std::move(text));
        return texts;
    }
    /// The gold of the offers whose rows show their selection mark on that page.
    std::vector<std::string> markedOffers(const std::string& path) const {
        std::vector<std::string> gold;
        ui::UESurfaceNode* page = surfaceOf(path);
        for (const Widget& each : widgets()) {
            // The mark is a direct child of its row, so its parent is the row itself, where the
            // cell "12" holds the gold.
            if (each.name == "b1" && page && page->findChildRecursion(each.node))
                gold.push_back(
                    LayoutView(dynamic_cast<qv::UICompoment*>(each.node->getParent())).textOf("12"));
        }
        return gold;
    }

    /// Types on the keypad that a tap on `button` opens, and enters it.
    void typeOn(const char* button, const std::string& digits) {
        // A failed assertion leaves only this helper, and the calling test goes on. The two waits
        // bracket the typing: digits must not be tapped before the keypad is there, and the number
        // has been handed over once it is gone.
        ASSERT_TRUE(tap(button));
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; })) << button;
        // The keypad's keys are named after their digits, so "20" becomes a tap on "2" and one on
        // "0".
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() == nullptr; }));
    }

    // Set by openExchange and null before it. It is not owned here and must not be used after the
    // screen is closed; findNode then tells whether an exchange is left.
    CoinExchange* exchange = nullptr;
};

TEST_F(CoinExchangeScreen, ListsTheOffersAndPagesThemOnTheBoundsOfTheSearch) {
    openExchange();
    // Opening sends two requests: one for the settings, with an empty body, and one for the first
    // page of the market.
    EXPECT_TRUE(isEmptyRequest(server.next(0x4039)));
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0));
    saveScreenshot("coin_exchange");

    // Page 0 of 3 has a page after it and none before, which decides the paging rows expected
    // below.
    server.replyTo(0x4035, offers(0xD045, 0, 3, {{1000, 3}, {500, 0}}));
    // Hands the number over as the keypad would, with the keypad's tag saying which field it is
    // for.
    exchange->getInputNum(500, CoinExchange::kLowerBoundKeypad);
    tap("bt4");
    // A lower bound alone sends kNoUpperBound as the upper one; a 0 there would stand beside a
    // lower bound of 500.
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0, 500, CoinExchange::kNoUpperBound));
    waitForReplies();
    EXPECT_THAT(column(kMarketLayout, "12"), ElementsAre("1000", "500"));
    // 1000 gold for 3 diamonds gives 333 with the fraction dropped. A price of 0 cannot be divided
    // by and shows "0".
    EXPECT_THAT(column(kMarketLayout, "24"), ElementsAre("333", "0"))
        << "gold per diamond, 0 without a price";
    EXPECT_THAT(column(kMarketLayout, "32"), ElementsAre("3", "0"));
    EXPECT_TRUE(showsText("Next page"));
    EXPECT_FALSE(showsText("Previous page"));

    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 1, 500, CoinExchange::kNoUpperBound));
    waitForReplies();

    // Each column's arrow turns at each touch, and the first page is asked for with the bounds, without the
    // waiting overlay: what shows while the list is on its way is what the sort did.
    server.replyTo(0x4035, std::vector<Packet>{});
    tap("sbq2");
    EXPECT_FALSE(netWaitShown()) << "a sort asks without the waiting overlay";
    // The first touch of column 2 sends sort 4 and the second sends 3. The page goes back to 0,
    // although page 1 was the last one asked for.
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0, 500, CoinExchange::kNoUpperBound, 4));
    waitForReplies();
    tap("sbq2");
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0, 500, CoinExchange::kNoUpperBound, 3));
}

// Only the arrow of the column sorted by shows. The market tab asks for the first page without bounds or
// sort, while the paging rows keep both.
TEST_F(CoinExchangeScreen, OneSortArrowShowsAndTheMarketTabAsksWithoutBoundsOrSort) {
    openExchange();
    exchange->getInputNum(500, CoinExchange::kLowerBoundKeypad);
    // Opening has already sent a list request; without this, next() could return that one in place
    // of the search's.
    server.forgetRequests();
    tap("bt4");
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0, 500, CoinExchange::kNoUpperBound));
    waitForReplies();
    struct Case {
        int column;
        uint8_t sort;
    };
    // A first touch sends twice the column's number: 6 for column 3 and 2 for column 1. Going from
    // one column to the other also shows that the earlier arrow goes away.
    for (const auto& [column, sort] : {Case{3, 6}, Case{1, 2}}) {
        tap("sbq" + std::to_string(column));
        EXPECT_EQ(server.next(0x4035).body,
                  listRequest(kAuctioneer, 0, 500, CoinExchange::kNoUpperBound, sort));
        waitForReplies();
        for (int each = 1; each <= 3; ++each)
            EXPECT_EQ(isShown("ssbq" + std::to_string(each)), each == column) << column << " " << each;
    }
    // Two pages are needed so that the list the tab brings has a "Next page" row to tap.
    server.replyTo(0x4035, offers(0xD045, 0, 2, {{1000, 3}}));
    server.forgetRequests();
    tap("title1");
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0));
    waitForReplies();
    ASSERT_TRUE(tapText("Next page"));
    // The tab's own request left out the bound 500 and sort 2, but did not clear them: the paging
    // row sends both again.
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 1, 500, CoinExchange::kNoUpperBound, 2));
}

// The amounts show from the start and follow the player's on both pages, the hidden one too; each tab is
// checked while its page shows.
TEST_F(CoinExchangeScreen, TheAmountsFollowThePlayersOnBothPagesAndEachTabIsCheckedWithItsPage) {
    openExchange();
    // With a balance of 0 the next check could pass on a label that was never filled in.
    ASSERT_NE(userData().getMoney(), 0);
    EXPECT_EQ(textOf("n2"), std::to_string(userData().getMoney()));
    EXPECT_EQ(textOf("m2"), std::to_string(userData().getDiamond()));
    // Changes the player's data directly, without a reply from the server, so the labels can only
    // follow by watching that data.
    userData().setMoney(4321);
    userData().setDiamond(87);
    EXPECT_EQ(textOf("n2"), "4321");
    openOwnOffers();
    // The amounts were changed while the market page showed, so this page was hidden when they
    // did.
    EXPECT_EQ(textOf("n2"), "4321");
    EXPECT_EQ(textOf("m2"), "87");

    const LayoutView frame(surfaceOf(kFrameLayout));
    EXPECT_FALSE(frame.isChecked("title1"));
    EXPECT_TRUE(frame.isChecked("title2"));
    tap("title1");
    waitForReplies();
    EXPECT_TRUE(frame.isChecked("title1"));
    EXPECT_FALSE(frame.isChecked("title2"));
}

TEST_F(CoinExchangeScreen, TheDovevivBuildHasNoOwnOffersTab) {
    PublicConst* build = PublicConst::getInstance();
    // The build's codes live in an object shared by the whole process. They are kept here and put
    // back at the end, so that later tests see the usual build.
    const int16_t code = build->getCocode();
    const int32_t appid = build->getAppid();
    // Both codes must be set before the exchange is opened, since the tab is checked on the screen
    // as it was built with them.
    build->setCocode(1278);
    build->setAppid(41);
    openExchange();
    EXPECT_TRUE(isShown("title1"));
    EXPECT_FALSE(isShown("title2"));
    build->setCocode(code);
    build->setAppid(appid);
}

// Each bound is typed on a keypad of its own; its number shows in place of the hint while it is above 0.
TEST_F(CoinExchangeScreen, TheBoundsAreTypedOnTheirKeypadsAndTakeTheHintsPlaces) {
    openExchange();
    const auto typeBound = [&](const char* button, const std::string& digits) {
        ASSERT_TRUE(tap(button));
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
        ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() == nullptr; }));
    };
    /// The number in the bound's button, while it shows.
    const auto bound = [&](const char* button) -> std::string {
        // Gives an empty text both when the button has no label and when the label is hidden, so a
        // hidden number reads as no number.
        const auto found = find(button);
        const engine::LabelTTF* label = found ? addedLabel(*found->node) : nullptr;
        return label && label->isVisible() ? label->getString() : "";
    };
    EXPECT_TRUE(isShown("txxs0"));
    EXPECT_TRUE(isShown("txxs"));
    EXPECT_EQ(bound("txin0"), "");
    // The labels exist before anything is typed and are merely hidden, so their font can be
    // checked here.
    for (const char* button : {"txin0", "txin"}) {
        const auto found = find(button);
        const engine::LabelTTF* label = found ? addedLabel(*found->node) : nullptr;
        ASSERT_TRUE(label) << button;
        EXPECT_EQ(label->fontFace(), "Arial") << button;
        EXPECT_EQ(label->getFontSize(), 16) << button;
    }
    typeBound("txin0", "20");
    typeBound("txin", "900");
    EXPECT_FALSE(isShown("txxs0"));
    EXPECT_FALSE(isShown("txxs"));
    EXPECT_EQ(bound("txin0"), "20");
    EXPECT_EQ(bound("txin"), "900");
    server.forgetRequests();
    tap("bt4");
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0, 20, 900));
    waitForReplies();

    // Typing 0 takes a bound back: its hint returns, and the other bound stays at 20.
    typeBound("txin", "0");
    EXPECT_TRUE(isShown("txxs"));
    EXPECT_EQ(bound("txin"), "");
    EXPECT_EQ(bound("txin0"), "20");
}

TEST_F(CoinExchangeScreen, ASearchWithBothBoundsZeroStillKeepsItsBoundsForThePages) {
    openExchange();
    server.forgetRequests();
    server.replyTo(0x4035, offers(0xD045, 0, 2, {{1000, 3}}));
    tap("bt4");
    // With neither bound set, both go out as 0, and the upper one is not replaced by
    // kNoUpperBound.
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0));
    waitForReplies();
    exchange->getInputNum(700, CoinExchange::kUpperBoundKeypad);
    // The -1 must leave the 700 in place, as the next request shows. Both calls come after the
    // search, so the paging row sends the bounds as they stand when it is tapped.
    exchange->getInputNum(-1, CoinExchange::kUpperBoundKeypad);
    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 1, 0, 700));
}

TEST_F(CoinExchangeScreen, AnOfferIsBoughtAfterTheQuestionAndTheMoneyFollows) {
    openExchange();
    const int32_t gold = userData().getMoney();
    const int32_t diamonds = userData().getDiamond();
    EXPECT_EQ(marksShown(), 0u);
    tap("wpwk");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("diamonds for"));
    cancel();
    // Gives a request that was wrongly sent on cancelling half a second to arrive, so that its
    // absence means something.
    runFor(0.5);
    EXPECT_FALSE(server.received(0x4037));

    // A question that another asked, waiting out of sight, goes first: one question at a time.
    PopUpUI* elsewhere = showNoticeBox("A notice from elsewhere.");
    ASSERT_TRUE(elsewhere);
    // A weak handle: the notice may be destroyed when the question replaces it, so the raw pointer
    // must not be asked later.
    const auto notice = elsewhere->watch();
    PopUpNode::getInstance()->setVisible(false);
    tap("wpwk");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("diamonds for"));
    // The notice may be gone altogether or still exist in its closed state; either counts as out
    // of the way.
    EXPECT_TRUE(!notice.lock() || notice.lock()->getIsClosed());
    EXPECT_EQ(marksShown(), 1u) << "the chosen offer's row alone is marked";
    server.forgetRequests();
    confirm();
    EXPECT_FALSE(server.next(0x4037).body.empty());
    waitForReplies();
    // A bought offer leaves the market, so the exchange asks for its first page again without
    // waiting for the player.
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0));
    EXPECT_THAT(warningLine(), HasSubstr("You bought"));
    // Only the direction is checked, because the amounts depend on which offer the sample server
    // lists first.
    EXPECT_GT(userData().getMoney(), gold);
    EXPECT_LT(userData().getDiamond(), diamonds);
    EXPECT_EQ(textOf("m2"), std::to_string(userData().getDiamond()));
}

// A purchase asks for the first page again without the search's bounds and without the sort, which the
// paging rows keep; a sort asks without a wait.
TEST_F(CoinExchangeScreen, APurchaseAsksForThePlainFirstPageWhateverTheSearchAndSort) {
    // Set before opening, so the first list is this one as well and has a known offer of 1000 gold
    // on page 0 of 2.
    server.replyTo(0x4035, offers(0xD045, 0, 2, {{1000, 3}}));
    server.replyTo(0x4037, Packet(0x4038).string("You bought 1000 gold."));
    openExchange();
    exchange->getInputNum(500, CoinExchange::kLowerBoundKeypad);
    tap("bt4");
    waitForReplies();
    server.forgetRequests();
    // An empty answer list leaves the request unanswered, so the check for the waiting overlay
    // sees the moment while the list is still out.
    server.replyTo(0x4035, std::vector<Packet>{});
    tap("sbq1");
    // The sort is the last byte of the request, so the body's end is enough to read it.
    EXPECT_EQ(server.next(0x4035).body.back(), 2) << "sorted by the first column";
    EXPECT_FALSE(netWaitShown());
    server.replyTo(0x4035, offers(0xD045, 0, 2, {{1000, 3}}));
    // Takes the place of the answer that the sort never got, so that there is an offer to tap.
    push(offers(0xD045, 0, 2, {{1000, 3}}));
    ASSERT_TRUE(tapText("1000"));
    ASSERT_TRUE(waitForConfirm());
    server.forgetRequests();
    confirm();
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("You bought"));
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0));
    ASSERT_TRUE(tapText("Next page"));
    // The plain request after the purchase did not wipe the search or the sort: the next page is
    // asked for with bound 500 and sort 2.
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 1, 500, CoinExchange::kNoUpperBound, 2));
}

// The market's paging rows carry their words alone, without the offers' columns.
TEST_F(CoinExchangeScreen, TheMarketsPagingRowsHideTheOffersColumns) {
    openExchange();
    // Page 1 of 3 is the only kind of page with both paging rows, one above the offers and one
    // below.
    push(offers(0xD045, 1, 3, {{1000, 3}, {900, 3}}));
    ASSERT_TRUE(showsText("Previous page"));
    ASSERT_TRUE(showsText("Next page"));
    for (const char* caption : {"Previous page", "Next page"}) {
        SCOPED_TRACE(caption);
        const auto labels = findAll<engine::LabelTTF>();
        const auto label = std::ranges::find(labels, std::string(caption), &engine::LabelTTF::getString);
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->getFontName(), "fonts/123.ttf");
        EXPECT_EQ((*label)->getFontSize(), 30);
        EXPECT_EQ((*label)->getColor(), engine::Color3::fromRgb(0x00ff00));
        ASSERT_TRUE((*label)->getUnderLine());
        EXPECT_EQ((*label)->getUnderLine()->second, engine::Color3::fromRgb(0x00ff00));
        EXPECT_EQ((*label)->getScaleY(), -1);
    }
    for (const char* column : {"1", "2", "3"}) {
        // Two offers give two canvases for each column; paging rows that showed theirs would make
        // it four.
        const auto shown = std::ranges::count_if(widgets(), [&](const Widget& each) {
            return each.name == column && exchange->findChildRecursion(each.node);
        });
        EXPECT_EQ(shown, 2) << "column " << column << " of the two offers alone";
    }
}

// The own offers' paging rows keep what their template shows, the market's columns too where it has them.
TEST_F(CoinExchangeScreen, TheOwnOffersPagingRowsKeepTheTemplatesColumns) {
    // An own row that holds the market's column canvases, beneath its touch area.
    changeFile("paimai/jinbi_li2.gui.xml", [](std::string document) {
        // Finds the attribute first and goes back to the nearest "<", which is the start of the
        // element that carries it, whatever its kind.
        const size_t start = document.rfind('<', document.find(" name=\"wpwk\""));
        const std::string kind = document.substr(start + 1, document.find(' ', start) - start - 1);
        const size_t opened = document.find('>', start);
        // An element closed in its own tag ends just after ">". Otherwise it ends after its
        // closing tag, whose length is the kind's plus 3 for "</" and ">": 9 for "</Canvas>". The
        // first closing tag of that kind is taken, so the element must not hold another of the
        // same kind.
        const size_t end = document[opened - 1] == '/'
                               ? opened + 1
                               : document.find("</" + kind + ">", start) + kind.size() + 3;
        EXPECT_NE(kind.find("Canvas"), std::string::npos) << kind;
        std::string columns;
        for (const char* name : {"1", "2", "3"}) {
            std::string column = document.substr(start, end - start);
            // The 12 is the length of the attribute with its leading space, quotes and the four
            // letters of wpwk. The first match in the copy is the element's own name, since its
            // opening tag comes first.
            column.replace(column.find(" name=\"wpwk\""), 12, " name=\"" + std::string(name) + "\"");
            columns += column;
        }
        // The copies go in before the original, so the touch area stays the last of them and lies
        // on top.
        return document.insert(start, columns);
    });
    openExchange();
    openOwnOffers();
    push(offers(0xD044, 1, 3, {{5000, 50}, {6000, 60}}, 2));
    ASSERT_TRUE(showsText("Previous page"));
    ASSERT_TRUE(showsText("Next page"));
    ui::UESurfaceNode* own = surfaceOf("paimai/jinbi2.gui.xml");
    ASSERT_TRUE(own);
    for (const char* column : {"1", "2", "3"}) {
        const auto shown = std::ranges::count_if(widgets(), [&](const Widget& each) {
            return each.name == column && own->findChildRecursion(each.node);
        });
        // Two offers and two paging rows make four rows, each with its own copy of the column.
        EXPECT_EQ(shown, 4) << "column " << column << " of the two offers and of both paging rows";
    }
}

// The question stands for the offer that it names: a list that comes while it waits changes nothing of it.
TEST_F(CoinExchangeScreen, TheOfferBoughtIsTheOneAskedAboutEvenAfterANewListCame) {
    openExchange();
    // The ids start at 700, so the offer of 900 gold, second in the list, has the id 701.
    push(offers(0xD045, 0, 1, {{1000, 3}, {900, 3}}, -1, 700));
    ASSERT_TRUE(tapText("900"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Pay 3 diamonds for 900 gold?");
    EXPECT_THAT(markedOffers(kMarketLayout), ElementsAre("900"));
    // This list has ids 800 and 801 and also two rows, so a purchase that looked up the row's
    // position again would send 801 in place of 701.
    push(offers(0xD045, 0, 1, {{50, 1}, {60, 1}}, -1, 800));
    server.forgetRequests();
    confirm();
    sample::Request bought = server.next(0x4037);
    // Reading moves through the request: the first call of id() takes the auctioneer's id and the
    // second the offer's.
    EXPECT_EQ(bought.id(), kAuctioneer);
    EXPECT_EQ(bought.id(), sample::makeId(0x41, 701));
}

TEST_F(CoinExchangeScreen, RowsShowTheirTemplatesMarkUntilAnOfferIsChosen) {
    useContraryLayouts();
    openExchange();
    push(offers(0xD045, 0, 1, {{1000, 3}, {900, 3}, {800, 2}}));
    // No offer has been chosen yet, so all three rows keep the mark that this layout shows, and
    // the own page's two rows do the same below.
    EXPECT_EQ(marksShown(), 3u);
    openOwnOffers();
    push(offers(0xD044, 0, 1, {{1, 1}, {2, 1}}, 2));
    EXPECT_EQ(marksShown(), 2u);
}

TEST_F(CoinExchangeScreen, APurchaseThatCannotBePaidForIsRefusedWithAText) {
    // The server's own record of the role is emptied before the exchange opens. The question still
    // comes up, and the refusal follows only after it is confirmed.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 0; });
    openExchange();
    tap("wpwk");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("not have enough diamonds"));
}

TEST_F(CoinExchangeScreen, ASearchThatFindsNothingEmptiesTheMarket) {
    openExchange();
    // Makes sure there are rows to begin with, or their absence at the end would prove nothing.
    EXPECT_TRUE(find("wpwk"));
    exchange->getInputNum(1, CoinExchange::kLowerBoundKeypad);
    exchange->getInputNum(2, CoinExchange::kUpperBoundKeypad);
    tap("bt4");
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("No offer lies within"));
    EXPECT_FALSE(find("wpwk"));
}

TEST_F(CoinExchangeScreen, EachListIsDrawnInTheFrameThatTakesItAndARefusalAfterOneEmptiesTheMarket) {
    openExchange();
    pushAndTake(offers(0xD045, 0, 1, {{1000, 3}}));
    EXPECT_TRUE(showsText("333")) << "gold per diamond, drawn at once";
    // The second offer gives 700 / 2 = 350, and the 333 of the list before must be gone, since a
    // new list replaces the old one.
    pushAndTake(offers(0xD045, 0, 1, {{900, 0}, {700, 2}}));
    EXPECT_TRUE(showsText("350"));
    EXPECT_FALSE(showsText("333"));

    // The second argument is the reply's status: 3 shows its text and leaves the rows, while the
    // 46 used below also empties the market.
    push(Packet(0xD045, 3).string("The market is busy."));
    EXPECT_EQ(warningLine(), "The market is busy.");
    EXPECT_TRUE(showsText("350")) << "another refusal leaves the list";
    // Both replies are queued back to back, so the list must not be drawn late, after the refusal
    // has cleared the rows.
    server.push(offers(0xD045, 0, 1, {{1000, 3}}));
    server.push(Packet(0xD045, 46).string("No offer lies within those bounds."));
    waitForReplies();
    EXPECT_FALSE(find("wpwk")) << "a list drawn after the refusal";
}

TEST_F(CoinExchangeScreen, AnOwnOfferIsWithdrawnAndTheLimitKeepsThePopUpShut) {
    openExchange();
    openOwnOffers();
    // An own list is asked for with the page alone; unlike the market's request, it has no bounds
    // and no sort.
    EXPECT_EQ(server.next(0x4034).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
    EXPECT_EQ(textOf("sl5"), "2/4");
    EXPECT_TRUE(showsText("<1h")) << "an offer with less than an hour left";
    saveScreenshot("coin_exchange_own");

    ASSERT_TRUE(tapText("5000"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Withdraw your offer of 5000 gold for 50 diamonds?");
    confirm();
    EXPECT_FALSE(server.next(0x4032).body.empty());
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("withdrawn"));
    EXPECT_EQ(server.next(0x4034).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
    // The figure follows the list that was asked for again after the withdrawal: one open offer is
    // left of the four allowed.
    EXPECT_EQ(textOf("sl5"), "1/4");

    // The last argument is the count of open offers that the page compares with its limit. At 4 of
    // 4 the button gives a warning and does not open the pop-up.
    push(offers(0xD044, 0, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 4));
    EXPECT_EQ(textOf("sl5"), "4/4");
    tap("bt4");
    EXPECT_THAT(warningLine(), HasSubstr("as many"));
    EXPECT_FALSE(publishingShown());
}

// The paging rows of the own offers ask for the page before and after; a tapped offer alone is marked.
TEST_F(CoinExchangeScreen, TheOwnOffersTurnTheirPagesAndMarkTheOfferAskedAbout) {
    openExchange();
    openOwnOffers();
    push(offers(0xD044, 1, 3, {{5000, 50}, {6000, 60}}, 2));
    // The paging rows have this column as well, with no text in it, so an empty cell stands at
    // each end.
    EXPECT_THAT(column(kOwnLayout, "32"), ElementsAre("", "50", "60", "")) << "between the paging rows";
    EXPECT_EQ(marksShown(), 0u);
    ASSERT_TRUE(tapText("6000"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(markedOffers(kOwnLayout), ElementsAre("6000"));
    cancel();
    server.forgetRequests();

    ASSERT_TRUE(tapText("Next page"));
    EXPECT_EQ(server.next(0x4034).body, Packet(0).id(kAuctioneer).u8(50).u32(2).body);
    waitForReplies();
    // The answer to the request for page 2 may have replaced the list, so page 1 is put back to
    // have a "Previous page" row again.
    push(offers(0xD044, 1, 3, {{5000, 50}, {6000, 60}}, 2));
    server.forgetRequests();
    ASSERT_TRUE(tapText("Previous page"));
    EXPECT_EQ(server.next(0x4034).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
}

// A withdrawal and a published offer each ask for the first page of own offers again, from any page.
TEST_F(CoinExchangeScreen, AWithdrawalOrANewOfferAsksForTheFirstOwnPage) {
    server.replyTo(0x4032, Packet(0x4033).string("Your offer is withdrawn."));
    server.replyTo(0x4030, Packet(0x4031).string("Your offer is published."));
    openExchange();
    openOwnOffers();
    // Starts each half from page 1, so a request for page 0 cannot be mistaken for a repeat of the
    // page that shows.
    const auto onTheSecondPage = [&] {
        push(offers(0xD044, 1, 3, {{5000, 50}}, 1));
        server.forgetRequests();
    };
    onTheSecondPage();
    ASSERT_TRUE(tapText("5000"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("withdrawn"));
    EXPECT_EQ(server.next(0x4034).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);

    onTheSecondPage();
    tap("bt4");
    runFrames(1);
    ASSERT_TRUE(publishingShown());
    exchange->getInputNum(1000, CoinExchange::kGoldKeypad);
    exchange->getInputNum(20, CoinExchange::kPriceKeypad);
    // The page's button and the pop-up's share the name "bt4". The first tap opened the pop-up,
    // and this one publishes.
    tap("bt4");
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("published"));
    EXPECT_EQ(server.next(0x4034).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body);
    EXPECT_FALSE(publishingShown());
}

// The gold keypad stops at the gold the player has when it opens; an own offer's time counts whole minutes.
TEST_F(CoinExchangeScreen, TheGoldKeypadStopsAtThePlayersGoldAndOwnOffersCountWholeMinutes) {
    openExchange();
    openOwnOffers();
    // The time is divided by 60 with the rest dropped: 120 and 179 both give 2 and read "2h",
    // while 59 gives 0 and reads "<1h".
    push(offers(0xD044, 0, 1, {{5000, 50, 120}, {6000, 60, 179}, {7000, 70, 59}}, 3));
    EXPECT_TRUE(showsText("2h"));
    EXPECT_FALSE(showsText("3h")) << "179 seconds are two whole minutes";
    EXPECT_TRUE(showsText("<1h")) << "59 seconds are less than a minute";
    // The limit is taken when the keypad opens, so the gold must be changed before the button is
    // tapped.
    userData().setMoney(1234);
    tap("bt4");
    runFrames(1);
    ASSERT_TRUE(publishingShown());
    ASSERT_TRUE(tap("jsslsr"));
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    for (const char digit : std::string("9999"))
        tap(std::string(1, digit));
    tap("enter");
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() == nullptr; }));
    const auto button = find("jsslsr");
    ASSERT_TRUE(button);
    const engine::LabelTTF* label = addedLabel(*button->node);
    ASSERT_TRUE(label);
    // 9999 was typed, but the number ends up at the 1234 gold that the player has.
    EXPECT_EQ(label->getString(), "1234");
    typeOn("jszjsr", "99999");
    EXPECT_EQ(addedLabel(*find("jszjsr")->node)->getString(), "99999") << "the price has no maximum";
}

// Each page's rows stand for the list that they were drawn from: a market list that arrives while the own
// offers show, as the one that follows a purchase may, leaves a tapped own offer the one withdrawn.
TEST_F(CoinExchangeScreen, AMarketListArrivingBehindTheOwnOffersLeavesTheirRowsTheirOwn) {
    openExchange();
    openOwnOffers();
    push(offers(0xD044, 0, 1, {{5000, 50}}, 1));
    // The market's offer has the id 900 and the own one 500. Rows that looked into the list
    // received last would withdraw 900.
    push(offers(0xD045, 0, 1, {{7000, 70}}, -1, 900));
    server.forgetRequests();
    ASSERT_TRUE(tapText("5000"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Withdraw your offer of 5000 gold for 50 diamonds?");
    confirm();
    sample::Request withdrawal = server.next(0x4032);
    // Steps past the auctioneer's id, which comes first in the request; the next id is the
    // offer's.
    withdrawal.id();
    EXPECT_EQ(withdrawal.id(), sample::makeId(0x41, 500));
}

TEST_F(CoinExchangeScreen, PublishingChecksItsFiguresShowsTheRateAndLeavesTheRestToTheServer) {
    openExchange();
    openOwnOffers();
    tap("bt4");
    runFrames(1);
    ASSERT_TRUE(publishingShown());
    // Matches on the parent, because other text lines may be on the screen. It gives null as long
    // as the canvas holds no rate line.
    const auto rateLine = [this]() -> const TextShow* {
        const auto canvas = find("djjs");
        for (TextShow* each : findAll<TextShow>())
            if (canvas && each->getParent() == canvas->node)
                return each;
        return nullptr;
    };
    EXPECT_FALSE(rateLine()) << "the rate line comes with the first number typed";
    // The line takes its canvas alone, whatever the canvas held.
    const engine::Ref<engine::Node> stale = engine::create<qv_uiedit::UEComponent>();
    // The reference keeps this node alive after the canvas lets go of it, so its parent can still
    // be asked for at the end.
    find("djjs")->node->addChild(stale);
    tap("bt4");
    EXPECT_THAT(warningLine(), HasSubstr("gold to sell"));
    typeOn("jsslsr", "1000");
    ASSERT_TRUE(rateLine());
    // The dot is the place of the gold icon in the plain text, so ".0" is the icon followed by a
    // rate of 0.
    EXPECT_THAT(rateLine()->displayedText(), testing::EndsWith(".0")) << "no price, no rate";
    tap("bt4");
    EXPECT_THAT(warningLine(), HasSubstr("price in diamonds"));
    typeOn("jszjsr", "3");
    // The price of 3 is taken although the warning shows: the rate is worked out from it, and the
    // offer can still be sent.
    EXPECT_THAT(warningLine(), HasSubstr("at least 10"));
    EXPECT_TRUE(showsText("333")) << "one diamond for 333 gold";
    // The line stands across the middle of its canvas.
    const auto canvas = find("djjs");
    ASSERT_TRUE(canvas);
    const TextShow* rate = rateLine();
    ASSERT_TRUE(rate);
    EXPECT_NEAR(viewRect(*rate).centre().y, canvas->rect.centre().y, 1);
    EXPECT_NEAR(viewRect(*rate).size.width, canvas->rect.size.width, 1);
    // The diamond's icon, one equals, the gold's icon and the rate.
    const qv::AttributedString& runs = rate->getLayer()->getText();
    const std::string shown = runs.toString();
    // Each icon counts as one character, written as a dot. So ".1 =" is the diamond icon, the 1
    // and the equals sign, and ".333" the gold icon and 1000 / 3 without its fraction.
    ASSERT_TRUE(shown.starts_with(".1 =") && shown.ends_with(".333")) << shown;
    EXPECT_EQ(runs.attributeAt(0).img, "txtimg/zsb.png");
    // The text ends in ".333", four characters, so this index is that of the dot in it, the gold
    // icon.
    EXPECT_EQ(runs.attributeAt(shown.size() - 4).img, "txtimg/jb.png");
    EXPECT_EQ(stale->getParent(), nullptr);
    EXPECT_EQ(canvas->node->getChildrenCount(), 1);
    saveScreenshot("coin_exchange_publish");

    server.forgetRequests();
    tap("bt4");
    // The offer goes out with the price of 3 that the client has warned about; the refusal that
    // follows is the server's.
    EXPECT_EQ(server.next(0x4030).body, Packet(0).id(kAuctioneer).u32(1000).u32(3).u8(0).body);
    waitForReplies();
    EXPECT_THAT(warningLine(), HasSubstr("at least 10 diamonds"));
    EXPECT_TRUE(publishingShown()) << "a refused offer leaves the pop-up open";

    const int32_t gold = userData().getMoney();
    typeOn("jszjsr", "20");
    tap("bt4");
    waitForReplies();
    EXPECT_FALSE(publishingShown());
    // The gold on offer leaves the player's balance when it is published, not when it is sold.
    EXPECT_EQ(userData().getMoney(), gold - 1000);
    EXPECT_EQ(textOf("sl5"), "3/4");
}

TEST_F(CoinExchangeScreen, ThePublishingPopUpStaysOverTheMarketAndItsButtonPublishesUntilItIsClosed) {
    // A pop-up whose layout lets the taps beside it through leaves the tabs within reach.
    useContraryLayouts(Contrary::Off);
    openExchange();
    openOwnOffers();
    tap("bt4");
    runFrames(1);
    ASSERT_TRUE(publishingShown());
    // The pop-up needs figures that pass its checks, or its button would only give a warning and
    // send nothing.
    exchange->getInputNum(1000, CoinExchange::kGoldKeypad);
    exchange->getInputNum(20, CoinExchange::kPriceKeypad);
    tap("title1");
    waitForReplies();
    EXPECT_TRUE(publishingShown()) << "the market tab leaves the pop-up over the market";
    server.forgetRequests();
    tap("bt4");
    EXPECT_TRUE(server.received(0x4030)) << "the pop-up's button publishes";
    // The market page under the pop-up has a "bt4" too, which searches. Which of the two actions
    // runs depends on whether the pop-up shows, not on the page behind it.
    EXPECT_FALSE(server.received(0x4035)) << "no search while the pop-up shows";
    waitForReplies();
    EXPECT_FALSE(publishingShown());
    server.forgetRequests();
    tap("bt4");
    EXPECT_TRUE(server.received(0x4035)) << "with the pop-up gone the button searches";
    EXPECT_FALSE(server.received(0x4030));
}

TEST_F(CoinExchangeScreen, AnOwnOfferBesideThePublishingPopUpTakesNoTapWhileThePopUpShows) {
    openExchange();
    openOwnOffers();
    // The row's place is taken before the pop-up opens, while nothing covers it.
    const auto offer = find("wpwk");
    ASSERT_TRUE(offer);
    tap("bt4");
    runFrames(1);
    ASSERT_TRUE(publishingShown());
    const auto popUp = find("tanchu");
    ASSERT_TRUE(popUp);
    // Halfway between the left edges of the row and of the pop-up: with edges at 100 and 300 the
    // tap falls at 200, on the row and short of the pop-up. The next check makes sure of both.
    const engine::Point beside{(offer->rect.origin.x + popUp->rect.origin.x) / 2, offer->rect.centre().y};
    ASSERT_TRUE(offer->rect.contains(beside) && !popUp->rect.contains(beside));
    tap(beside);
    // A few frames give a question that should not come the time to appear.
    runFrames(5);
    EXPECT_EQ(confirmText(), "") << "the pop-up's layout keeps the tap from the offer beneath";
    EXPECT_TRUE(publishingShown());
}

// A search and each turned page show their list from its top, however far down it was looked at.
TEST_F(CoinExchangeScreen, ASearchOrATurnedPageShowsItsListFromTheTop) {
    // Twelve offers and the two paging rows make 14 rows, enough to scroll.
    const std::vector<Offer> many(12, Offer{1000, 3});
    openExchange();
    const auto fromTheTop = [&](const char* path, const Packet& list, const std::function<void()>& step) {
        SCOPED_TRACE(list.type);
        push(list);
        qv::UIScrollView* view = LayoutView(surfaceOf(path)).scrollView("nrk");
        ASSERT_TRUE(view);
        // 14 rows of 44 are 616 high; less the height of the view, that is the position that shows
        // the end of the list.
        view->lookAt(0, 14 * 44 - view->getContentSize().height);
        runFrames(1);
        // If the list had not moved, the check after the step would pass without the step doing
        // anything.
        ASSERT_GT(view->getViewPortRect().y, 0);
        step();
        EXPECT_EQ(view->getViewPortRect().y, 0);
    };
    // Asked for, the lists are not answered: what shows is what the step did.
    server.replyTo(0x4035, std::vector<Packet>{});
    server.replyTo(0x4034, std::vector<Packet>{});
    fromTheTop("paimai/jinbi1.gui.xml", offers(0xD045, 1, 3, many),
               [&] { ASSERT_TRUE(tapText("Next page")); });
    fromTheTop("paimai/jinbi1.gui.xml", offers(0xD045, 1, 3, many), [&] { ASSERT_TRUE(tap("bt4")); });
    // The unanswered search came before this; a fresh list is pushed before the own offers' page
    // is opened.
    push(offers(0xD045, 1, 3, many));
    openOwnOffers();
    fromTheTop("paimai/jinbi2.gui.xml", offers(0xD044, 1, 3, many, 1),
               [&] { ASSERT_TRUE(tapText("Next page")); });
}

// "close" takes the publishing pop-up away first, and the exchange with the next.
TEST_F(CoinExchangeScreen, CloseHidesThePublishingPopUpBeforeTheExchange) {
    openExchange();
    openOwnOffers();
    tap("bt4");
    runFrames(1);
    ASSERT_TRUE(publishingShown());
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_FALSE(publishingShown());
    EXPECT_NE(findNode<CoinExchange>(), nullptr);
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    // Looks for the screen by its type, because the exchange pointer is stale once the screen has
    // closed.
    EXPECT_EQ(findNode<CoinExchange>(), nullptr);
}

// Each page of offers takes touches on its list's pane alone, whatever its layout gives its frame; its list
// scrolls up and down only, without a side bar or elastic edges; each row's touch area keeps the touches on
// what it holds.
TEST_F(CoinExchangeScreen, EachPageOfOffersSettlesItsFrameListAndRowsWhateverItsLayoutGives) {
    // Runs once with the layouts set each way, so a setting that happens to match a layout's own
    // value in one round is still tested in the other.
    for (const Contrary build : {Contrary::On, Contrary::Off}) {
        SCOPED_TRACE(build == Contrary::On ? "on" : "off");
        useContraryLayouts(build);
        openExchange();
        const auto settled = [&](const std::string& path) {
            SCOPED_TRACE(path);
            ui::UESurfaceNode* page = surfaceOf(path);
            ASSERT_TRUE(page && page->getMainRoot());
            const LayoutView view(page);
            // Only the list's pane "nrk" may take touches; the root and the frames around it must
            // let them through to what lies beneath.
            EXPECT_FALSE(page->getMainRoot()->isEnable());
            EXPECT_FALSE(view.get("dakuang")->isEnable());
            EXPECT_FALSE(view.get("total")->isEnable());
            EXPECT_TRUE(view.get("nrk")->isEnable());
            const qv::UIScrollView* list = view.scrollView("nrk");
            ASSERT_TRUE(list);
            EXPECT_FALSE(list->isEnableScrollX());
            EXPECT_FALSE(list->isShowSlider());
            EXPECT_FALSE(list->isEnableElasticity());
            int rows = 0;
            for (const Widget& each : widgets()) {
                if (each.name != "wpwk" || !page->findChildRecursion(each.node))
                    continue;
                ++rows;
                EXPECT_FALSE(dynamic_cast<const qv::UICompoment&>(*each.node).isEnableChildren());
            }
            // Without a single row the loop would have checked nothing, and the test would pass on
            // an empty page.
            EXPECT_GT(rows, 0);
        };
        ui::UESurfaceNode* frame = surfaceOf("paimai/paimai_wk.gui.xml");
        ASSERT_TRUE(frame && frame->getMainRoot());
        EXPECT_FALSE(frame->getMainRoot()->isEnable());
        EXPECT_FALSE(LayoutView(frame).get("total")->isEnable());
        settled("paimai/jinbi1.gui.xml");
        openOwnOffers();
        settled("paimai/jinbi2.gui.xml");
        // The exchange has to be gone before the next round, so that the following one is built
        // from the layouts of that round.
        tap("close");
        runFrames(2);
        ASSERT_EQ(findNode<CoinExchange>(), nullptr);
    }
}

TEST_F(CoinExchangeScreen, TheCloseAndActionButtonsActOnTheFrameAndOnEveryPage) {
    // A frame whose button is the action button, and a market page whose button closes.
    rename("paimai/paimai_wk.gui.xml", "close", "bt4");
    // Together the two changes swap the names between frame and page. A button tied to one layout,
    // and not to its name, would do nothing here.
    rename("paimai/jinbi1.gui.xml", "bt4", "close");
    openExchange();
    server.forgetRequests();
    ASSERT_TRUE(tap("bt4"));
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0)) << "the frame's button searches";
    waitForReplies();
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_EQ(findNode<CoinExchange>(), nullptr) << "the market page's button closes";
}

// The tabs and the keypads answer by their names on any of the exchange's layouts: here the market page holds
// the publishing pop-up's gold button and the tab of the own offers.
TEST_F(CoinExchangeScreen, ItsTabsAndKeypadsAnswerOnAnyOfItsLayouts) {
    rename(kMarketLayout, "sbq3", "jsslsr");
    // The sort arrows of columns 2 and 3 give up their names, so these two widgets must now act as
    // the tab and the gold button.
    rename(kMarketLayout, "sbq2", "title2");
    openExchange();
    // The names now occur on two layouts, so the taps go to widgets fetched from the market page
    // and not to whatever a search by name finds.
    const LayoutView market(surfaceOf(kMarketLayout));
    tap(*market.get("jsslsr"));
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; })) << "the gold keypad opens";
    for (const char digit : std::string("1000"))
        tap(std::string(1, digit));
    tap("enter");
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() == nullptr; }));
    // The number typed from the market page still lands on the pop-up's own gold button, although
    // the pop-up has not been opened.
    const engine::LabelTTF* gold = addedLabel(*LayoutView(surfaceOf("paimai/jinbi4.gui.xml")).get("jsslsr"));
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->getString(), "1000");
    server.forgetRequests();
    tap(*market.get("title2"));
    EXPECT_EQ(server.next(0x4034).body, Packet(0).id(kAuctioneer).u8(50).u32(0).body)
        << "the market page's tab shows the own offers";
}

TEST_F(CoinExchangeScreen, FromAfarEveryRequestButTheSettingsCarriesTheNullId) {
    // A default id stands for no auctioneer at hand; the requests keep their layout and carry it
    // where the auctioneer's would be.
    openExchange(sample::Id{});
    EXPECT_EQ(server.next(0x4035).body, listRequest(sample::Id{}, 0));
    openOwnOffers();
    EXPECT_EQ(server.next(0x4034).body, Packet(0).id(sample::Id{}).u8(50).u32(0).body);
}

TEST_F(CoinExchangeScreen, TheAuctioneerOpensIt) {
    tapUnit(kAuctioneer);
    tapUnit(kAuctioneer);
    ASSERT_TRUE(waitForText("Coin exchange"));
    ASSERT_TRUE(tapText("Coin exchange"));
    EXPECT_EQ(server.next(0x4035).body, listRequest(kAuctioneer, 0));
}

TEST_F(CoinExchangeScreen, WithoutItsPublishingLayoutTheAuctioneerOpensNothing) {
    loseFile("paimai/jinbi4.gui.xml");
    const UnitId auctioneer = toUnitId(kAuctioneer);
    // One lost layout is enough for node() to give null, even though the pop-up would not show
    // until later. Callers must be ready for that.
    EXPECT_EQ(CoinExchange::node(&auctioneer), nullptr);
    tapUnit(kAuctioneer);
    tapUnit(kAuctioneer);
    ASSERT_TRUE(waitForText("Coin exchange"));
    ASSERT_TRUE(tapText("Coin exchange"));
    runFrames(2);
    EXPECT_EQ(findNode<CoinExchange>(), nullptr);
    // The auctioneer's dialogue stays open with its choice when the exchange cannot be built.
    EXPECT_TRUE(showsText("Coin exchange"));
}

} // namespace
} // namespace test
