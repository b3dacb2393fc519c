// The leader board frame and its pages, against the stand-in server's boards.

#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/board/AwardsArticlesUI.h"
#include "Classes/instance/board/LBPages.h"
#include "Classes/instance/board/LBScorePages.h"
#include "Classes/item/ItemShow.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "sample/server/modules/Mounts.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/SamplePlayers.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Medals.h"
#include "tests/support/game/Received.h"

#include <cmath>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

uint32_t colorOf(const LayoutView& row, const std::string& label) {
    return row.get<qv_uiedit::UELabel>(label)->getLabel()->getColor().rgb();
}

/// The words of the own-rank line, which the line draws as a label of its own.
std::string lineOf(ui::UESurfaceNode* page) {
    std::string words;
    const std::function<void(engine::Node&)> look = [&](engine::Node& node) {
        if (const auto* label = dynamic_cast<engine::LabelTTF*>(&node))
            words += label->getString();
        for (engine::Node* child : node.getChildren())
            look(*child);
    };
    if (engine::Node* line = LayoutView(page).get("paihang"))
        for (engine::Node* child : line->getChildren())
            look(*child);
    return words;
}

/// The canvas over the own-rank line that takes its tap, or null.
const ui::UEPCanvas* linkOf(ui::UESurfaceNode* page) {
    if (engine::Node* line = LayoutView(page).get("paihang"))
        for (engine::Node* child : line->getChildren())
            if (const auto* canvas = dynamic_cast<const ui::UEPCanvas*>(child))
                return canvas;
    return nullptr;
}

/// A pet-card board of 30 rows in which the player holds the places 27 and 14; the figure of place 30 is
/// below zero.
Packet petCardBoard() {
    Packet packet(0xD05C);
    packet.u32(3).u32(27).u32(14).u32(0).u32(30);
    for (uint32_t place = 1; place <= 30; ++place)
        packet.u32(place)
            .string("Card " + std::to_string(place))
            .string("Keeper")
            .u32(place == 30 ? uint32_t(-4) : 900 - place);
    return packet;
}

/// Words that a layout gives a line, which a page that draws no such line leaves.
constexpr char kLaidOut[] = "As laid out";

class LeaderBoards : public OnBareStage {
protected:
    LeaderBoardContainer* boards = nullptr;

    LayoutView frame() const { return LayoutView(boards->getSurface()); }

    void openBoards() {
        // The profession column names what the login would have read.
        PublicConst::getInstance()->init();
        boards = open(LeaderBoardContainer::create());
        ASSERT_TRUE(boards);
        waitForReplies();
    }

    /// The pet-card page by itself, as no tab leads to it, drawn from that board. Its value line first holds
    /// words of its own, as a layout may give it.
    LBPetCard* showPetCards(const Packet& board) {
        LBPetCard* page = show(LBPetCard::create());
        LayoutView(page->getSurface()).setText("paihang2", kLaidOut);
        LBPetCardResponse reply;
        reply.read(*received(board));
        page->GetPageNode(reply.rows, reply.ownPlaces);
        runFrames(1);
        return page;
    }

    /// A tab's visit, with its reply.
    void visit(const std::string& tab) {
        tap(tab);
        waitForReplies();
        runFrames(1);
    }
};

TEST_F(LeaderBoards, EachTabAsksForItsBoardOnceWhileItHasRows) {
    openBoards();
    EXPECT_TRUE(server.next(0xD054).type) << "the power board is the first page";
    EXPECT_TRUE(boards->capablePage()->isVisible());
    EXPECT_TRUE(frame().isChecked("shili"));

    struct Tab {
        const char* name;
        uint16_t request;
    };
    for (const Tab& tab :
         {Tab{"juntuan", 0xD056}, Tab{"zuoji", 0xD058}, Tab{"jingji", 0x5C29}, Tab{"zhanchang", 0x5C2E}}) {
        visit(tab.name);
        EXPECT_TRUE(server.next(tab.request).type) << tab.name;
        EXPECT_TRUE(frame().isChecked(tab.name));
        EXPECT_FALSE(frame().isChecked("shili"));
    }
    server.forgetRequests();
    for (const char* tab : {"shili", "juntuan", "zuoji", "jingji", "zhanchang"})
        visit(tab);
    for (uint16_t request : {0xD054, 0xD056, 0xD058, 0x5C29, 0x5C2E})
        EXPECT_FALSE(server.received(request)) << std::hex << request;
    EXPECT_EQ(boards->shownPage(), boards->battlePage());

    // A later board without rows takes back what the earlier one brought: the next visit asks again.
    push(Packet(0xD055).u32(0).u32(0).u16(0));
    visit("shili");
    EXPECT_TRUE(server.received(0xD054));
}

TEST_F(LeaderBoards, ABoardThatWasRefusedCutOrEmptyIsAskedForAgain) {
    struct Case {
        const char* tab;
        uint16_t request;
        Packet reply;
        std::string warning;
    };
    const Case cases[] = {
        {"zuoji", 0xD058, Packet::refusal(0xD059, "The stables are closed."), "The stables are closed."},
        {"juntuan", 0xD056, Packet(0xD057).u32(0).u32(0).u16(2).u8(1).string("Dawn Watch"), ""},
        {"zhanchang", 0x5C2E, Packet(0xD05D).u32(0).u32(0).u32(0), ""},
        {"jingji", 0x5C29, Packet(0xD05A).u32(0).u32(0).u32(1).u32(1), ""},
    };
    for (const Case& each : cases)
        server.replyTo(each.request, each.reply);
    openBoards();
    for (const Case& each : cases) {
        visit(each.tab);
        EXPECT_EQ(warningLine(), each.warning) << each.tab;
        EXPECT_FALSE(netWaitShown()) << each.tab;
        visit("shili");
        server.forgetRequests();
        visit(each.tab);
        EXPECT_TRUE(server.received(each.request)) << each.tab << " is asked for again";
        runFor(5);
    }

    // An arena board without rows is kept: the tab does not ask again.
    server.replyTo(0x5C29, Packet(0xD05A).u32(0).u32(0).u32(0));
    visit("jingji");
    visit("shili");
    server.forgetRequests();
    visit("jingji");
    EXPECT_FALSE(server.received(0x5C29));
}

TEST_F(LeaderBoards, ThePetCardTypeEndsTheWaitButComesToNoPage) {
    server.replyTo(0x5C29, std::vector<Packet>{});
    openBoards();
    visit("jingji");
    const size_t powerRows = boards->capablePage()->rows().size();
    ASSERT_TRUE(netWaitShown());
    // The reward screen's achievement ranking comes with the pet-card board's type.
    push(Packet(0xD05C).u32(0).u32(1).u32(1).u32(1).u32(0).string("Ivo").u32(11).u32(1).u32(40).u32(2));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(boards->pvpMatchPage()->board(LBScorePage::kMain).size(), 0u);
    EXPECT_EQ(boards->capablePage()->rows().size(), powerRows);
    EXPECT_EQ(boards->shownPage(), boards->pvpMatchPage());

    push(Packet::refusal(0xD05C, "The card hall is shut."));
    EXPECT_EQ(warningLine(), "The card hall is shut.");

    // Asked for, the pet-card board has no page to go to either.
    runFor(5);
    server.replyTo(0xD05B, petCardBoard());
    boards->GetPetCard();
    EXPECT_TRUE(netWaitShown());
    EXPECT_TRUE(isEmptyRequest(server.next(0xD05B)));
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(boards->shownPage(), boards->pvpMatchPage());
    EXPECT_EQ(boards->pvpMatchPage()->board(LBScorePage::kMain).size(), 0u);
}

TEST_F(LeaderBoards, WithTheActivityHallOpenAChoiceOfNoBoardShowsNoPageUntilATabIsTouched) {
    // No activity was chosen, so the hall's child is 0: no page of that type.
    ASSERT_TRUE(open(CHuoDong::node(CHuoDong::kFirstTab, "")));
    waitForReplies();
    ASSERT_EQ(CHuoDong::getChlidId(), 0);
    server.forgetRequests();
    openBoards();
    EXPECT_EQ(boards->shownPage(), nullptr);
    for (const char* tab : {"shili", "juntuan", "zuoji", "jingji", "zhanchang"})
        EXPECT_FALSE(frame().isChecked(tab)) << tab;
    for (uint16_t request : {0xD054, 0xD056, 0xD058, 0x5C29, 0x5C2E})
        EXPECT_FALSE(server.received(request)) << std::hex << request;
    visit("zuoji");
    EXPECT_TRUE(server.received(0xD058));
    EXPECT_EQ(boards->shownPage(), boards->ridingPage());

    // Asked for later, a type without a page takes the checked tab and the shown page away as well.
    ASSERT_TRUE(frame().isChecked("zuoji"));
    server.forgetRequests();
    boards->InitPage(4);
    boards->ShowPage(4);
    EXPECT_EQ(boards->shownPage(), nullptr);
    for (const char* tab : {"shili", "juntuan", "zuoji", "jingji", "zhanchang"})
        EXPECT_FALSE(frame().isChecked(tab)) << tab;
    EXPECT_FALSE(server.received(0xD058));
}

TEST_F(LeaderBoards, APageWithoutItsLayoutIsNotShownButItsBoardIsAskedForOnce) {
    loseFile("ui_paihangbang4.gui.xml");
    openBoards();
    server.forgetRequests();
    for (const char* tab : {"jingji", "zhanchang"}) {
        visit(tab);
        EXPECT_FALSE(frame().isChecked(tab)) << tab;
        EXPECT_FALSE(boards->shownPage()) << tab;
    }
    EXPECT_FALSE(boards->pvpMatchPage());
    EXPECT_TRUE(server.next(0x5C29).type);
    EXPECT_TRUE(server.next(0x5C2E).type);
    // The arena board came and is held: its tab does not ask again.
    visit("jingji");
    EXPECT_FALSE(server.received(0x5C29));
    visit("shili");
    EXPECT_EQ(boards->shownPage(), boards->capablePage());
}

TEST_F(LeaderBoards, ThePowerBoardMarksThePlayersRowAndScrollsToIt) {
    openBoards();
    LBCapable* page = boards->capablePage();
    const RankingRows& rows = page->rows();
    // The role stands among the sample's players by the power that its figures give it.
    uint32_t power = 0;
    size_t own = 0;
    server.with([&](sample::Realm& realm) {
        power = sample::rolePower(realm);
        own = size_t(std::ranges::count_if(sample::samplePlayers(),
                                           [&](const auto& other) { return other.power() >= power; }));
    });
    ASSERT_EQ(rows.size(), sample::samplePlayers().size() + 1);
    ASSERT_GT(own, 0u);
    EXPECT_EQ(rows.row(own - 1).textOf("1"), std::to_string(own));
    EXPECT_NE(rows.row(own - 1).textOf("3"), "") << "the profession of the board's code";
    EXPECT_EQ(rows.ownRow(), rows.row(own).root());
    EXPECT_EQ(colorOf(rows.row(own), "5"), ranking::kOwnColor);
    EXPECT_EQ(colorOf(rows.row(own + 1), "5"), ranking::kTextColor);
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: " + std::to_string(own + 1));
    EXPECT_EQ(LayoutView(page->getSurface()).textOf("paihang2"), "Your power: " + std::to_string(power));
    ASSERT_TRUE(linkOf(page->getSurface()));
    EXPECT_EQ(linkOf(page->getSurface())->getTag(), engine::Node::kNoTag) << "only the score pages tag it";
    saveScreenshot("leader_board_power");

    const auto greenUnderline = page->line().words()->getUnderLine();
    ASSERT_TRUE(greenUnderline);
    EXPECT_EQ(greenUnderline->second, engine::Color3::fromRgb(0x00FF00));
    EXPECT_GT(greenUnderline->first, 0);

    // The demo hero belongs to no guild, so the guild board has no row of his. The line's white underline
    // is set before its words, so it has no length.
    visit("juntuan");
    EXPECT_EQ(lineOf(boards->legionPage()->getSurface()), "Your rank: not ranked yet");
    EXPECT_FALSE(isShown("LBLegion"));
    EXPECT_FALSE(boards->legionPage()->rows().ownRow());
    const auto whiteUnderline = boards->legionPage()->line().words()->getUnderLine();
    ASSERT_TRUE(whiteUnderline);
    EXPECT_EQ(*whiteUnderline, std::pair(0.0f, engine::Color3::fromRgb(0xFFFFFF)));
    saveScreenshot("leader_board_guilds");
}

TEST_F(LeaderBoards, ThePowerRowsColourTheOwnRankButBringTheRowAtThatPositionIntoView) {
    openBoards();
    LBCapable* page = boards->capablePage();
    const RankingRows& rows = page->rows();
    // Places that differ from the positions: place 3 is second, and the third row is at position 3.
    page->GetPageNode({LBC{.rank = 7, .name = "Ada", .power = 4000000000u}, LBC{.rank = 3, .name = "Ivo"},
                       LBC{.rank = 9, .name = "Una"}},
                      12, 3);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t index = 0; index < rows.size(); ++index)
        for (const char* column : {"1", "3", "4", "5"})
            EXPECT_EQ(colorOf(rows.row(index), column) == ranking::kOwnColor, index == 1) << index << column;
    EXPECT_EQ(rows.ownRow(), rows.row(2).root());
    EXPECT_EQ(rows.row(0).textOf("5"), "4000000000");
    EXPECT_EQ(rows.row(0).textOf("1"), "7");

    // A rank past the rows received: the line is green and tappable, and a tap scrolls nothing.
    page->GetPageNode({LBC{.rank = 1, .name = "Ada"}}, 12, 40);
    EXPECT_FALSE(rows.ownRow());
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 40");
    EXPECT_TRUE(isShown("LBCapable"));
    tap("LBCapable");
    EXPECT_FALSE(rows.ownRow());
}

TEST_F(LeaderBoards, RowsLieFromTheTemplateOneItsHeightApartWhereTheirMakerPutsThem) {
    openBoards();
    LBCapable* page = boards->capablePage();
    const engine::Node* shape = LayoutView(page->getSurface()).get("1");
    ASSERT_TRUE(shape);
    const engine::Size size = shape->getContentSize();
    ASSERT_GT(size.height, 0);
    page->GetPageNode({LBC{.rank = 5}, LBC{.rank = 6}, LBC{.rank = 7}}, 0, 0);
    ASSERT_EQ(page->rows().size(), 3u);
    int y = int(shape->getPositionY());
    for (size_t index = 0; index < 3; ++index) {
        const engine::Node* row = page->rows().row(index).root();
        EXPECT_EQ(row->getTag(), int(index));
        EXPECT_EQ(row->getPosition(), engine::Point(float(int(shape->getPositionX())), float(y))) << index;
        y = int(y + size.height);
    }

    // A row goes where its maker is told, with the tag of its index.
    visit("zuoji");
    const LayoutView made = boards->ridingPage()->CreateLegionItem(9, size, 4, 200, LBR{.rank = 2}, true);
    ASSERT_TRUE(made.root());
    EXPECT_EQ(made.root()->getTag(), 9);
    EXPECT_EQ(made.root()->getPosition(), engine::Point(4, 200));
    EXPECT_EQ(colorOf(made, "1"), ranking::kOwnColor);

    // Each board of a score page lies from its own template, "1" or "11", cut to whole points; both are
    // copies of "1".
    visit("jingji");
    LBPvpMatch* arena = boards->pvpMatchPage();
    const LayoutView view(arena->getSurface());
    struct Case {
        const char* shape;
        engine::Point at;
        float height;
        LBScorePage::Board board;
    };
    for (const Case& each : {Case{"1", {3.6f, 9.4f}, 40.5f, LBScorePage::kMain},
                             Case{"11", {5.2f, 17.8f}, 30.5f, LBScorePage::kSecond}}) {
        SCOPED_TRACE(each.shape);
        Layout::Component* shape = view.get(each.shape);
        ASSERT_TRUE(shape);
        shape->setPosition(each.at);
        shape->setContentSize({shape->getContentSize().width, each.height});
        PVPResponseToCharts reply;
        reply.rows = {LBB{.rank = 5}, LBB{.rank = 6}, LBB{.rank = 7}};
        if (each.board == LBScorePage::kMain)
            arena->getPageNode(reply);
        else
            arena->getPageNode2(reply);
        const RankingRows& rows = arena->board(each.board);
        ASSERT_EQ(rows.size(), 3u);
        int y = int(each.at.y);
        for (size_t index = 0; index < 3; ++index) {
            EXPECT_EQ(rows.row(index).root()->getTag(), int(index));
            EXPECT_EQ(rows.row(index).root()->getPosition(), engine::Point(float(int(each.at.x)), float(y)))
                << index;
            y = int(float(y) + each.height);
        }
    }
}

TEST_F(LeaderBoards, TheMedalsOfTheFirstThreePlacesStandInsideTheirRowsClearOfTheNames) {
    openBoards();
    const RankingRows& rows = boards->capablePage()->rows();
    ASSERT_GE(rows.size(), 3u);
    for (size_t index : {0, 1, 2}) {
        const LayoutView row = rows.row(index);
        const engine::Node* medal = nullptr;
        for (const engine::Node* child : row.root()->getChildren())
            medal = dynamic_cast<const ui::UIComponent*>(child) ? child : medal;
        ASSERT_NE(medal, nullptr) << index;
        const engine::Rect drawn = viewRect(*medal);
        const engine::Rect shape = viewRect(*row.root());
        EXPECT_TRUE(drawn.minY() > shape.minY() && drawn.maxY() < shape.maxY()) << index;
        EXPECT_EQ(medal->getPositionX(), row.get("1")->getContentSize().width) << index;
        EXPECT_LE(drawn.maxX(), viewRect(*row.get("2")).minX()) << "clear of the name: " << index;
    }
}

TEST_F(LeaderBoards, NamesWithTheirVipMarksAreTheSizeOfTheRowsOtherWords) {
    // The name and its mark are a label of their own on the column's label, as the VIP badges have them.
    constexpr int kNameTag = 633;
    constexpr int kBadgeTag = 11;
    struct Board {
        const char* tab;
        const RankingRows& (*rows)(const LeaderBoardContainer&);
        const char* nameColumn;
        const char* otherColumn;
    };
    const Board cases[] = {
        {"shili",
         [](const LeaderBoardContainer& all) -> const RankingRows& { return all.capablePage()->rows(); }, "2",
         "4"},
        {"juntuan",
         [](const LeaderBoardContainer& all) -> const RankingRows& { return all.legionPage()->rows(); }, "3",
         "2"},
        {"zuoji",
         [](const LeaderBoardContainer& all) -> const RankingRows& { return all.ridingPage()->rows(); }, "3",
         "2"},
        {"jingji",
         [](const LeaderBoardContainer& all) -> const RankingRows& {
             return all.pvpMatchPage()->board(LBScorePage::kMain);
         },
         "2", "5"},
        {"zhanchang",
         [](const LeaderBoardContainer& all) -> const RankingRows& {
             return all.battlePage()->board(LBScorePage::kMain);
         },
         "2", "5"},
    };
    openBoards();
    for (const Board& board : cases) {
        visit(board.tab);
        const RankingRows& rows = board.rows(*boards);
        size_t marked = 0;
        for (size_t index = 0; index < rows.size(); ++index) {
            const LayoutView row = rows.row(index);
            const auto* name = row.get(board.nameColumn)->getChildByTag<engine::LabelTTF>(kNameTag);
            ASSERT_TRUE(name) << board.tab << " " << index;
            marked += name->getChildByTag(kBadgeTag) ? 1 : 0;
            EXPECT_EQ(name->getFontSize(),
                      row.get<qv_uiedit::UELabel>(board.nameColumn)->getLabel()->getFontSize())
                << board.tab << " " << index;
            EXPECT_EQ(name->getFontSize(),
                      row.get<qv_uiedit::UELabel>(board.otherColumn)->getLabel()->getFontSize())
                << board.tab << " " << index;
        }
        EXPECT_GT(marked, 0u) << board.tab << ": a board with VIP marks";
    }
    saveScreenshot("leader_board_battle_names");
}

// The names with their marks are drawn over their columns' labels, which keep the words of the row's layout.
TEST_F(LeaderBoards, TheNameColumnsKeepTheWordsOfTheRowsLayout) {
    for (const auto& [layout, column] : {std::pair{"paihangbang/ui_paihangbang_row5.gui.xml", "2"},
                                         std::pair{"paihangbang/ui_paihangbang_row5.gui.xml", "3"},
                                         std::pair{"paihangbang/ui_paihangbang_row4.gui.xml", "3"}})
        setInFile(layout, column, "text", kLaidOut);
    LBCapable* power = show(LBCapable::create());
    power->GetPageNode({LBC{.rank = 4, .name = "Ada"}}, 0, 0);
    ASSERT_EQ(power->rows().size(), 1u);
    EXPECT_EQ(power->rows().row(0).textOf("2"), kLaidOut);
    LBLegion* guilds = show(LBLegion::create());
    guilds->GetPageNode({LBL{.rank = 4, .guild = "Reeds", .player = "Ada"}}, 0, 0);
    ASSERT_EQ(guilds->rows().size(), 1u);
    EXPECT_EQ(guilds->rows().row(0).textOf("2"), "Reeds");
    EXPECT_EQ(guilds->rows().row(0).textOf("3"), kLaidOut);
    LBRiding* mounts = show(LBRiding::create());
    mounts->GetPageNode(0, {LBR{.rank = 4, .mount = "Reed Pony", .owner = "Ada"}}, {});
    ASSERT_EQ(mounts->rows().size(), 1u);
    EXPECT_EQ(mounts->rows().row(0).textOf("3"), kLaidOut);
}

TEST_F(LeaderBoards, OnTheMountBoardThePlayerHoldsEachPlaceOfItsMounts) {
    openBoards();
    visit("zuoji");
    LBRiding* page = boards->ridingPage();
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 3,12");
    const RankingRows& rows = page->rows();
    for (size_t index = 0; index < rows.size(); ++index)
        EXPECT_EQ(colorOf(rows.row(index), "2") == ranking::kOwnColor, index == 2 || index == 11) << index;
    EXPECT_EQ(rows.ownRow(), rows.row(2).root()) << "the first of them";
    // They are the player's two strongest mounts, as its stable names them.
    std::vector<std::string> stable;
    server.with([&](sample::Realm& realm) { stable = sample::mountNamesByPower(realm); });
    ASSERT_GE(stable.size(), 2u);
    EXPECT_EQ(rows.row(2).textOf("2"), stable[0]);
    EXPECT_EQ(rows.row(11).textOf("2"), stable[1]);
    saveScreenshot("leader_board_mounts");

    // Another board replaces the rows and both lines.
    page->GetPageNode(7, {LBR{.rank = 1, .mount = "Reed Pony", .owner = "Ivo"}}, {});
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows.ownRow());
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: not ranked yet");
    EXPECT_EQ(LayoutView(page->getSurface()).textOf("paihang2"), "Your best mount: 7");
}

/// Where the own row's top stands in the pet cards' view, over the view's height.
float ownRowInView(const RankingRows& rows) {
    const qv::Rectangle2D shown = rows.scrollView()->getViewPortRect();
    return (rows.ownRow()->getPositionY() - shown.y) / shown.height;
}

TEST_F(LeaderBoards, ThePetCardBoardMarksEachOfThePlayersCardsAndScrollsToTheFirst) {
    LBPetCard* page = showPetCards(petCardBoard());
    const RankingRows& rows = page->rows();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.row(2).textOf("1"), "") << "a medal";
    EXPECT_EQ(rows.row(3).textOf("1"), "4");
    EXPECT_EQ(rows.row(13).textOf("2"), "Card 14");
    EXPECT_EQ(rows.row(13).textOf("3"), "Keeper");
    EXPECT_EQ(rows.row(13).textOf("4"), "886");
    EXPECT_EQ(rows.row(29).textOf("4"), "-4");
    for (size_t index = 0; index < rows.size(); ++index) {
        const bool own = index == 13 || index == 26;
        for (const char* column : {"1", "2", "3", "4"}) {
            const uint32_t other = std::string(column) == "1" ? ranking::kPlaceColor : ranking::kTextColor;
            EXPECT_EQ(colorOf(rows.row(index), column), own ? ranking::kOwnColor : other) << index << column;
        }
    }
    EXPECT_EQ(rows.ownRow(), rows.row(13).root()) << "the first of them";
    EXPECT_EQ(lineOf(page->getSurface()), "Your cards' places:\u00a014,27");
    EXPECT_EQ(LayoutView(page->getSurface()).textOf("paihang2"), kLaidOut) << "the board has no value line";
    saveScreenshot("leader_board_pet_cards");

    EXPECT_GT(ownRowInView(rows), 1.0f) << "below the view at first";
    tap("LBPetCardTTT");
    runFor(1);
    EXPECT_NEAR(ownRowInView(rows), 0.5, 0.05);

    // Places below 1 hold nothing, and a figure may be below zero.
    page->GetPageNode({LBP{.rank = 1, .first = "Moth", .second = "Ivo", .figure = -4}}, {0, -2});
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.row(0).textOf("4"), "-4");
    EXPECT_EQ(lineOf(page->getSurface()), "Your cards' places:\u00a0not ranked yet");
    EXPECT_FALSE(rows.ownRow());
    EXPECT_FALSE(isShown("LBPetCardTTT"));
}

TEST_F(LeaderBoards, WithoutTheBoardsTextsThePagesHaveRowsButNeitherLine) {
    loseFile("legion.ini");
    LBPetCard* page = showPetCards(petCardBoard());
    EXPECT_EQ(page->rows().size(), 30u);
    EXPECT_EQ(page->rows().ownRow(), page->rows().row(13).root());
    EXPECT_EQ(lineOf(page->getSurface()), "");
    EXPECT_FALSE(isShown("LBPetCardTTT"));
    EXPECT_EQ(LayoutView(page->getSurface()).textOf("paihang2"), kLaidOut);

    // Nor does the power board draw either line, its value line included.
    LBCapable* power = show(LBCapable::create());
    LayoutView(power->getSurface()).setText("paihang2", kLaidOut);
    power->GetPageNode({LBC{.rank = 1, .name = "Ada"}}, 12, 1);
    EXPECT_EQ(power->rows().size(), 1u);
    EXPECT_EQ(lineOf(power->getSurface()), "");
    EXPECT_EQ(LayoutView(power->getSurface()).textOf("paihang2"), kLaidOut);

    // Nor the battle page, past the first refresh that draws nothing anyway.
    LBBattle* battle = show(LBBattle::create());
    LayoutView(battle->getSurface()).setText("paihang2", kLaidOut);
    battle->changeFuRank();
    battle->GetPageNode({LBB{.rank = 1, .name = "Ada"}}, 12, 1);
    EXPECT_EQ(battle->board(LBScorePage::kMain).size(), 1u);
    EXPECT_EQ(lineOf(battle->getSurface()), "");
    EXPECT_EQ(LayoutView(battle->getSurface()).textOf("paihang2"), kLaidOut);
}

TEST_F(LeaderBoards, ThisSeasonsArenaAndBattleBoardsCountTheRolesOwnScores) {
    uint32_t arenaScore = 0;
    uint32_t battleScore = 0;
    server.with([&](sample::Realm& realm) {
        arenaScore = realm.state<sample::Role>().arenaScore;
        battleScore = realm.state<sample::Role>().battleScore;
    });
    openBoards();
    visit("jingji");
    // The arena shop and the sheet show the same score; the role stands among the others by it.
    LBPvpMatch* arena = boards->pvpMatchPage();
    EXPECT_EQ(LayoutView(arena->getSurface()).textOf("paihang2"),
              "Your arena points: " + std::to_string(arenaScore));
    const RankingRows& rows = arena->board(LBScorePage::kMain);
    ASSERT_TRUE(rows.ownRow());
    size_t own = 0;
    while (own < rows.size() && rows.row(own).root() != rows.ownRow())
        ++own;
    ASSERT_GT(own, 0u);
    ASSERT_LT(own, rows.size());
    EXPECT_EQ(lineOf(arena->getSurface()), "Your rank: " + std::to_string(own + 1));
    EXPECT_EQ(rows.row(own).textOf("6"), std::to_string(arenaScore));
    EXPECT_GE(std::stoul(rows.row(own - 1).textOf("6")), arenaScore);
    if (own + 1 < rows.size()) {
        EXPECT_LT(std::stoul(rows.row(own + 1).textOf("6")), arenaScore);
    }
    // Last season's board stands the role at a place of its own, each figure below the one above it.
    tap("qiehuan");
    waitForReplies();
    runFrames(1);
    const RankingRows& last = arena->board(LBScorePage::kSecond);
    ASSERT_GT(last.size(), 2u);
    for (size_t row = 1; row < last.size(); ++row)
        EXPECT_LT(std::stoul(last.row(row).textOf("6")), std::stoul(last.row(row - 1).textOf("6"))) << row;

    visit("zhanchang");
    EXPECT_EQ(LayoutView(boards->battlePage()->getSurface()).textOf("paihang2"),
              "Your battle score: " + std::to_string(battleScore));
}

TEST_F(LeaderBoards, TheArenaPageSwitchesToItsSecondBoardAndAsksForItOnce) {
    server.replyTo(0x5C29, std::vector<Packet>{});
    openBoards();
    visit("jingji");
    LBPvpMatch* page = boards->pvpMatchPage();
    EXPECT_EQ(lineOf(page->getSurface()), "") << "nothing until the board comes";
    push(Packet(0xD05A)
             .u32(2120)
             .u32(7)
             .u32(1)
             .u32(1)
             .u32(0)
             .string("Corwin")
             .u8(21)
             .u8(2)
             .u32(2150)
             .u32(30)
             .u8(0));
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 7");
    EXPECT_EQ(LayoutView(page->getSurface()).textOf("paihang2"), "Your arena points: 2120");
    // The first figure stands in the last column and the second in the fourth.
    const LayoutView corwin = page->board(LBScorePage::kMain).row(0);
    EXPECT_EQ(corwin.textOf("6"), "2150");
    EXPECT_EQ(corwin.textOf("4"), "30");
    EXPECT_EQ(corwin.textOf("5"), PublicConst::getInstance()->getCountry(2));
    ASSERT_NE(PublicConst::getInstance()->getRecommendProfession(21), "");
    EXPECT_EQ(corwin.textOf("3"), PublicConst::getInstance()->getRecommendProfession(21));
    EXPECT_EQ(colorOf(corwin, "1"), ranking::kPlaceColor);
    EXPECT_EQ(colorOf(corwin, "6"), ranking::kTextColor);
    EXPECT_FALSE(isShown("LBBattle")) << "the battle page's name for the line";
    ASSERT_TRUE(isShown("LBMyNode"));
    ASSERT_TRUE(linkOf(page->getSurface()));
    EXPECT_EQ(linkOf(page->getSurface())->getName(), "LBMyNode");
    EXPECT_EQ(linkOf(page->getSurface())->getTag(), 100);
    tap("LBMyNode");
    runFor(1);
    EXPECT_FALSE(page->board(LBScorePage::kMain).ownRow()) << "no row stands at the seventh place";

    server.replyTo(0x5C39, std::vector<Packet>{});
    tap("qiehuan");
    EXPECT_TRUE(server.next(0x5C39).type);
    EXPECT_EQ(page->shownBoard(), LBScorePage::kSecond);
    push(Packet(0xD05F)
             .u32(1990)
             .u32(2)
             .u32(2)
             .u32(1)
             .u32(0)
             .string("Corwin")
             .u8(21)
             .u8(2)
             .u32(2150)
             .u32(30)
             .u8(0)
             .u32(2)
             .u32(0)
             .string("Me")
             .u8(11)
             .u8(1)
             .u32(1990)
             .u32(28)
             .u8(2));
    EXPECT_EQ(page->board(LBScorePage::kSecond).size(), 2u);
    // The boards' views turn, and their titles; the panes stay as the layout has them.
    EXPECT_FALSE(page->board(LBScorePage::kMain).scrollView()->isVisible());
    EXPECT_TRUE(page->board(LBScorePage::kSecond).scrollView()->isVisible());
    EXPECT_TRUE(isShown("nrk"));
    EXPECT_FALSE(isShown("biaoti"));
    EXPECT_TRUE(isShown("biaoti1"));
    // Its rows are copies of the main board's row, whatever the second board's own template holds.
    EXPECT_EQ(page->board(LBScorePage::kSecond).row(1).textOf("4"), "28");
    EXPECT_EQ(page->board(LBScorePage::kSecond).ownRow(), page->board(LBScorePage::kSecond).row(1).root());
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 2");
    EXPECT_EQ(LayoutView(page->getSurface()).textOf("paihang2"), "Your arena points: 1990");

    // Later switches only turn the boards.
    tap("qiehuan");
    runFrames(1);
    EXPECT_EQ(page->shownBoard(), LBScorePage::kMain);
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 7");
    tap("qiehuan");
    runFrames(1);
    EXPECT_FALSE(server.received(0x5C39)) << "asked for once";
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 2");
    // The same board once more replaces its rows rather than laying them over the first ones.
    push(Packet(0xD05F).u32(1990).u32(1).u32(1).u32(1).u32(0).string("Me").u8(11).u8(1).u32(1990).u32(28).u8(
        2));
    ASSERT_EQ(page->board(LBScorePage::kSecond).size(), 1u);
    EXPECT_EQ(page->board(LBScorePage::kSecond).row(0).textOf("4"), "28");
    saveScreenshot("leader_board_arena_second");

    // Showing the page again brings the main board back.
    visit("shili");
    visit("jingji");
    EXPECT_EQ(page->shownBoard(), LBScorePage::kMain);
    EXPECT_TRUE(page->board(LBScorePage::kMain).scrollView()->isVisible());
    EXPECT_FALSE(page->board(LBScorePage::kSecond).scrollView()->isVisible());
    EXPECT_TRUE(isShown("biaoti"));
    EXPECT_FALSE(isShown("biaoti1"));
}

TEST_F(LeaderBoards, TheBattlePagesSecondBoardComingLateKeepsTheLineOfTheBoardInViewAndTheMainScore) {
    server.replyTo(0x5C2E, Packet(0xD05D).u32(310).u32(3).u32(0));
    server.replyTo(0x5C38, std::vector<Packet>{});
    openBoards();
    visit("zhanchang");
    LBBattle* page = boards->battlePage();
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 3");
    const LayoutView view(page->getSurface());
    EXPECT_EQ(view.textOf("paihang2"), "Your battle score: 310");

    // Switched there and, once the wait has run out, back before its board comes, the page asks once and
    // shows the main board's line.
    tap("qiehuan");
    EXPECT_TRUE(server.next(0x5C38).type);
    EXPECT_TRUE(netWaitShown()) << "while its board is asked for";
    runFor(21);
    ASSERT_FALSE(netWaitShown());
    tap("qiehuan");
    runFrames(1);
    EXPECT_FALSE(server.received(0x5C38));
    EXPECT_EQ(page->shownBoard(), LBScorePage::kMain);
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 3");

    // The second board's reply draws the line of the board in view, and its own score is not shown.
    push(Packet(0xD05E).u32(999).u32(2).u32(0));
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 3");
    EXPECT_EQ(view.textOf("paihang2"), "Your battle score: 310");
    tap("qiehuan");
    runFrames(1);
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: 2");
    EXPECT_EQ(view.textOf("paihang2"), "Your battle score: 310");
    EXPECT_FALSE(server.received(0x5C38));
}

// Each page is a component of no size that takes no touch itself and offers each to its layout; the power,
// guild and mount pages are widgets, the others plain components.
TEST_F(LeaderBoards, EachPageIsAComponentThatLeavesItsTouchesToItsLayout) {
    openBoards();
    for (const char* tab : {"shili", "juntuan", "zuoji", "zhanchang", "jingji"})
        visit(tab);
    LBPetCard* petCards = showPetCards(petCardBoard());
    const std::pair<engine::Node*, bool> pages[] = {
        {boards->capablePage(), true}, {boards->legionPage(), true},
        {boards->ridingPage(), true},  {petCards, false},
        {boards->battlePage(), false}, {boards->pvpMatchPage(), false}};
    for (const auto& [page, widget] : pages) {
        const auto* component = dynamic_cast<const qv::UICompoment*>(page);
        ASSERT_TRUE(component);
        EXPECT_EQ(dynamic_cast<const ui::UIComponent*>(page) != nullptr, widget);
        EXPECT_FALSE(component->isEnable());
        EXPECT_TRUE(component->isEnableChildren());
        EXPECT_EQ(component->getContentSize(), engine::Size());
    }
}

// Over layouts whose every root and canvas takes touches and whose panes scroll both ways, each page switches
// off the touch of its top node and its body and the sideways scrolling of its lists.
TEST_F(LeaderBoards, EachPageSwitchesOffItsBackdropOverLayoutsThatTakeTouches) {
    useContraryLayouts();
    openBoards();
    for (const char* tab : {"juntuan", "zuoji", "zhanchang", "jingji"})
        visit(tab);
    const std::pair<engine::Node*, ui::UESurfaceNode*> pages[] = {
        {boards->capablePage(), boards->capablePage()->getSurface()},
        {boards->legionPage(), boards->legionPage()->getSurface()},
        {boards->ridingPage(), boards->ridingPage()->getSurface()},
        {boards->battlePage(), boards->battlePage()->getSurface()},
        {boards->pvpMatchPage(), boards->pvpMatchPage()->getSurface()}};
    for (const auto& [page, surface] : pages) {
        ASSERT_TRUE(surface && surface->getMainRoot());
        EXPECT_FALSE(surface->getMainRoot()->isEnable());
        const LayoutView view(surface);
        ASSERT_TRUE(view.get("totalcontainers"));
        EXPECT_FALSE(view.get("totalcontainers")->isEnable());
    }
    // The power, guild and mount lists scroll up and down only.
    for (const RankingRows* rows :
         {&boards->capablePage()->rows(), &boards->legionPage()->rows(), &boards->ridingPage()->rows()}) {
        ASSERT_TRUE(rows->scrollView());
        EXPECT_FALSE(rows->scrollView()->isEnableScrollX());
        EXPECT_TRUE(rows->scrollView()->isEnableScrollY());
    }
    for (LBScorePage* page : {static_cast<LBScorePage*>(boards->battlePage()),
                              static_cast<LBScorePage*>(boards->pvpMatchPage())}) {
        for (const auto board : {LBScorePage::kMain, LBScorePage::kSecond}) {
            ASSERT_TRUE(page->board(board).scrollView()) << board;
            EXPECT_FALSE(page->board(board).scrollView()->isEnableScrollX()) << board;
        }
    }
    // The frame's tabs beside the pages still answer.
    visit("shili");
    EXPECT_TRUE(frame().isChecked("shili"));
}

TEST_F(LeaderBoards, TheUnrankedBattleLineSitsMidLabelUnderlinedAndTakesNoTap) {
    openBoards();
    visit("zhanchang");
    EXPECT_EQ(lineOf(boards->battlePage()->getSurface()), "Your rank: not ranked yet");
    const engine::LabelTTF* words = boards->battlePage()->line().words();
    ASSERT_TRUE(words);
    // Upright words from the left of the label, at its middle, over a strip twice its width.
    const engine::Size room = LayoutView(boards->battlePage()->getSurface()).sizeOf("paihang");
    EXPECT_EQ(std::pair(words->getFontName(), words->getFontSize()), std::pair(std::string("song"), 20.0f));
    EXPECT_EQ(words->getAnchorPoint(), (engine::Point{0, 0.5f}));
    EXPECT_EQ(words->getScaleY(), -1.0f);
    EXPECT_EQ(words->getPosition(), (engine::Point{0, room.height / 2}));
    EXPECT_EQ(words->getZOrder(), 2);
    ASSERT_TRUE(linkOf(boards->battlePage()->getSurface()));
    EXPECT_EQ(linkOf(boards->battlePage()->getSurface())->getContentSize(),
              (engine::Size{2 * room.width, room.height}));
    EXPECT_EQ(linkOf(boards->battlePage()->getSurface())->getZOrder(), 1);
    // Unranked, the line is underlined in white under its words.
    const auto underline = words->getUnderLine();
    ASSERT_TRUE(underline);
    EXPECT_EQ(underline->second, engine::Color3::fromRgb(0xFFFFFF));
    EXPECT_EQ(underline->first, words->getContentSize().width);
    EXPECT_GT(underline->first, 0);
    // Unranked, the line's canvas has no name and takes no tap, but keeps its tag.
    const ui::UEPCanvas* link = linkOf(boards->battlePage()->getSurface());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getTag(), 100);
    EXPECT_EQ(link->getName(), "");
    saveScreenshot("leader_board_battle");
}

TEST_F(LeaderBoards, AScorePageDrawsItsLineFromItsSecondRefreshEvenWithoutABoard) {
    server.replyTo(0x5C2E, Packet::refusal(0xD05D, "The battle scores are being counted."));
    openBoards();
    visit("zhanchang");
    LBBattle* page = boards->battlePage();
    EXPECT_EQ(lineOf(page->getSurface()), "") << "the first showing draws nothing";
    visit("shili");
    visit("zhanchang");
    EXPECT_EQ(lineOf(page->getSurface()), "Your rank: not ranked yet");
    EXPECT_EQ(LayoutView(page->getSurface()).textOf("paihang2"), "Your battle score: 0");
}

TEST_F(LeaderBoards, TheBattleBoardSignsItsLastColumnAndTheArenaBoardDoesNot) {
    openBoards();
    visit("zhanchang");
    visit("jingji");
    const LBB row{.rank = 4, .name = "Ada", .firstFigure = 0xFFFFFFFFu};
    boards->battlePage()->GetPageNode({row}, 0, 0);
    EXPECT_EQ(boards->battlePage()->board(LBScorePage::kMain).row(0).textOf("6"), "-1");
    EXPECT_EQ(boards->battlePage()->board(LBScorePage::kMain).row(0).textOf("1"), "4");
    PVPResponseToCharts arena;
    arena.rows = {row};
    boards->pvpMatchPage()->getPageNode(arena);
    EXPECT_EQ(boards->pvpMatchPage()->board(LBScorePage::kMain).row(0).textOf("6"), "4294967295");
}

TEST_F(LeaderBoards, TheScorePagesFirstThreePlacesWearTheirMedalsBesideThePlace) {
    openBoards();
    visit("zhanchang");
    visit("jingji");
    const std::vector<LBB> rows{{.rank = 1, .name = "Ada"},
                                {.rank = 2, .name = "Bram"},
                                {.rank = 3, .name = "Cato"},
                                {.rank = 4, .name = "Dara"}};
    boards->battlePage()->GetPageNode(rows, 0, 0);
    PVPResponseToCharts arena;
    arena.rows = rows;
    boards->pvpMatchPage()->getPageNode(arena);
    for (LBScorePage* page : {static_cast<LBScorePage*>(boards->battlePage()),
                              static_cast<LBScorePage*>(boards->pvpMatchPage())}) {
        const RankingRows& board = page->board(LBScorePage::kMain);
        ASSERT_EQ(board.size(), 4u);
        const std::string placeWords = LayoutView(page->getSurface()).inside("1").textOf("1");
        for (const int place : {1, 2, 3})
            expectMedalBesideThePlace(board.row(size_t(place - 1)), place + 19, placeWords);
        EXPECT_EQ(medalOf(board.row(3)), nullptr);
        EXPECT_EQ(board.row(3).textOf("1"), "4");
    }
}

// The arena page scrolls a board up and down only while its reply has rows; the battle page leaves it as the
// layout has it. Each pane starts in the state the page must change.
TEST_F(LeaderBoards, OnlyTheArenaBoardsScrollUpAndDownAsTheirRowsGive) {
    openBoards();
    visit("zhanchang");
    visit("jingji");
    const LBB row{.rank = 1, .name = "Ada"};
    struct Case {
        LBScorePage* page;
        std::function<void(const std::vector<LBB>&)> build;
        bool scrollsEmpty;
    };
    LBBattle* battle = boards->battlePage();
    LBPvpMatch* arena = boards->pvpMatchPage();
    const Case cases[] = {
        {battle, [&](const std::vector<LBB>& rows) { battle->GetPageNode(rows, 5, 0); }, true},
        {arena,
         [&](const std::vector<LBB>& rows) {
             PVPResponseToCharts reply;
             reply.rows = rows;
             reply.ownFigure = 5;
             arena->getPageNode(reply);
         },
         false},
    };
    for (const Case& each : cases) {
        qv::UIScrollView* view = each.page->board(LBScorePage::kMain).scrollView();
        ASSERT_TRUE(view);
        view->setEnableScrollY(true);
        each.build({});
        EXPECT_EQ(view->isEnableScrollY(), each.scrollsEmpty);
        EXPECT_EQ(each.page->board(LBScorePage::kMain).size(), 0u);
        EXPECT_THAT(LayoutView(each.page->getSurface()).textOf("paihang2"), HasSubstr(": 5"))
            << "the line is drawn without rows";
        view->setEnableScrollY(false);
        each.build({row});
        EXPECT_EQ(view->isEnableScrollY(), !each.scrollsEmpty);
    }
}

// In the world, where the rules open on the game's own stack of screens.
using ScoreRewardRules = InGame;

TEST_F(ScoreRewardRules, EachScorePagesRewardButtonOpensTheRulesOfItsOwnBoard) {
    openScreen(LeaderBoardContainer::create());
    waitForReplies();
    const std::pair<const char*, int> pages[] = {{"zhanchang", AwardsArticlesUI::kBattleScores},
                                                 {"jingji", AwardsArticlesUI::kArena}};
    for (const auto& [tab, kind] : pages) {
        tap(tab);
        waitForReplies();
        tap("b1");
        waitForReplies();
        const AwardsArticlesUI* rules = findNode<AwardsArticlesUI>();
        ASSERT_TRUE(rules) << tab;
        EXPECT_EQ(rules->kind(), kind) << tab;
        tap("b3");
        runFrames(2);
        ASSERT_FALSE(findNode<AwardsArticlesUI>()) << tab;
    }
}

using RewardRules = OnBareStage;

TEST_F(RewardRules, EachBracketOfPlacesIsNamed) {
    server.replyTo(0x5C36, std::vector<Packet>{});
    const Packet brackets = Packet(0x5C37)
                                .u32(6)
                                .u8(0)
                                .u32(3)
                                .u32(3)
                                .u32(1)
                                .u32(9303)
                                .u32(2)
                                .u32(33)
                                .u8(3)
                                .string("Gold")
                                .u8(0)
                                .u32(0)
                                .u32(10)
                                .u32(1)
                                .u32(9304)
                                .u32(1)
                                .u32(34)
                                .u8(2)
                                .string("Silver")
                                .u8(0)
                                .u32(0)
                                .u32(0)
                                .u32(0)
                                .u8(0)
                                .u32(4)
                                .u32(10)
                                .u32(0)
                                .u8(1)
                                .u32(5)
                                .u32(5)
                                .u32(0)
                                .u8(1)
                                .u32(2)
                                .u32(9)
                                .u32(0);
    auto* rules = open(AwardsArticlesUI::node(AwardsArticlesUI::kArena));
    ASSERT_TRUE(rules);
    EXPECT_EQ(server.next(0x5C36).body, (Bytes{1}));
    EXPECT_FALSE(rules->isVisible()) << "until the brackets come";
    // A cell that gets a reward holds its slot alone, whatever its layout put in it; one that gets none keeps
    // what it has.
    const LayoutView own(rules->getSurface());
    auto* const placed = engine::create<qv_uiedit::UEComponent>();
    auto* const kept = engine::create<qv_uiedit::UEComponent>();
    own.inside("1").get("itemshow1")->addComponent(placed);
    own.inside("1").get("itemshow2")->addComponent(kept);
    // The rows go down from where the template lies, on whole points.
    auto* const shape = own.get("1");
    const engine::Point origin = shape->getPosition();
    shape->setPosition(origin.x + 0.75f, origin.y + 0.5f);
    push(brackets);
    ASSERT_TRUE(rules->isVisible());
    saveScreenshot("reward_rules");
    const auto* first = own.inside("1").get("itemshow1");
    ASSERT_EQ(first->getChildrenCount(), 1);
    const auto* slot = dynamic_cast<const ItemShow*>(*first->getChildren().begin());
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->getPosition(),
              engine::Point(first->getContentSize().width / 2, first->getContentSize().height / 2))
        << "the slot stands in the middle of its cell";
    EXPECT_EQ(slot->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(kept->getParent(), own.inside("1").get("itemshow2"));
    std::vector<std::string> shown;
    for (size_t index = 0; index < rules->brackets().size(); ++index)
        shown.push_back(rules->brackets().row(index).textOf("1"));
    EXPECT_EQ(shown, (std::vector<std::string>{"Place 3", "The first 10 places", "Place 0", "Places 4 to 10",
                                               "Guild place 5", "Guild places 2 to 9"}));
    float top = std::trunc(origin.y);
    for (size_t index = 0; index < rules->brackets().size(); ++index) {
        const engine::Node* row = rules->brackets().row(index).root();
        EXPECT_EQ(row->getPosition(), engine::Point(std::trunc(origin.x), top)) << index;
        EXPECT_EQ(colorOf(rules->brackets().row(index), "1"), rgb::kYellow) << index;
        top += row->getContentSize().height;
    }
    // The first bracket's row is the layout's own, and the copies are tagged from 2.
    EXPECT_EQ(rules->brackets().row(0).root(), LayoutView(rules->getSurface()).get("1"));
    EXPECT_EQ(rules->brackets().row(1).root()->getTag(), 2);

    // The first cell of the first bracket has its item; the second has none and opens nothing.
    tap(*rules->brackets().row(0).get("itemshow2"));
    runFrames(2);
    EXPECT_FALSE(server.received(0x2B50));
    tap(*rules->brackets().row(0).get("itemshow1"));
    EXPECT_EQ(server.next(0x2B50).body, (Bytes{0x57, 0x24, 0, 0}));
    // A copied row's cell opens its own bracket's item, once the detail of an item the server does not
    // describe has given up waiting.
    runFor(21);
    tap(*rules->brackets().row(1).get("itemshow1"));
    EXPECT_EQ(server.next(0x2B50).body, (Bytes{0x58, 0x24, 0, 0}));

    // Brackets that come again without rewards leave no item of the last ones in the layout's own row.
    push(Packet(0x5C37).u32(1).u8(0).u32(1).u32(1).u32(0));
    ASSERT_EQ(rules->brackets().size(), 1u);
    const auto* cell = rules->brackets().row(0).get("itemshow1");
    ASSERT_TRUE(cell);
    EXPECT_TRUE(std::ranges::none_of(
        cell->getChildren(), [](const engine::Node* child) { return dynamic_cast<const ItemShow*>(child); }));
}

TEST_F(RewardRules, WithoutBracketsTheRowOfTheLayoutStillShows) {
    server.replyTo(0x5C36, std::vector<Packet>{});
    auto* rules = open(AwardsArticlesUI::node(AwardsArticlesUI::kArena));
    ASSERT_TRUE(rules);
    auto* row = LayoutView(rules->getSurface()).get("1");
    ASSERT_TRUE(row);
    row->setVisible(false);
    // Unanswered, the wait ends and the screen stays, unseen, for the reply.
    EXPECT_TRUE(quivane::isNetWaiting());
    runFor(21);
    EXPECT_FALSE(quivane::isNetWaiting());
    ASSERT_EQ(findNode<AwardsArticlesUI>(), rules);
    EXPECT_FALSE(rules->getClosed());
    EXPECT_FALSE(rules->isVisible());
    push(Packet(0x5C37).u32(0));
    ASSERT_TRUE(rules->isVisible());
    EXPECT_EQ(rules->brackets().size(), 0u);
    EXPECT_TRUE(row->isVisible());
    EXPECT_TRUE(showsText("The arena points are counted each night at ten."));
    EXPECT_TRUE(showsText("The rewards come by mail when the season ends."));
}

TEST_F(RewardRules, AnItemOfTheServersRulesOpensItsOwnDetail) {
    auto* rules = open(AwardsArticlesUI::node(AwardsArticlesUI::kBattleScores));
    ASSERT_TRUE(rules);
    waitForReplies();
    ASSERT_GT(rules->brackets().size(), 0u);
    EXPECT_TRUE(showsText("The battle scores are counted each night at ten."));
    const uint64_t sent = server.traffic().packetsSent;
    tap(*rules->brackets().row(0).get("itemshow1"));
    waitForReplies();
    runFrames(2);
    EXPECT_TRUE(showsText("Champion's Crest"));
    EXPECT_EQ(server.traffic().packetsSent, sent + 1) << "one answer, for this item alone";
}

TEST_F(RewardRules, RefusedOnesCloseUnseen) {
    server.replyTo(0x5C36, Packet::refusal(0x5C37, "The season has not begun."));
    open(AwardsArticlesUI::node(AwardsArticlesUI::kBattleScores));
    waitForReplies();
    EXPECT_EQ(server.next(0x5C36).body, (Bytes{0}));
    runFrames(2);
    EXPECT_EQ(warningLine(), "The season has not begun.");
    EXPECT_FALSE(findNode<AwardsArticlesUI>());
}

} // namespace
} // namespace test
