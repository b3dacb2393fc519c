// The reward board as it is played: claims that the server keeps, the category counts and the HUD ring that
// follow them, the entry that needs a package, and the achievement ranking, which is the page's only when it
// asked for it.

#include "Classes/app/GameScene.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/item/Pack.h"
#include "Classes/reward/board/AchievementRank.h"
#include "Classes/reward/board/JiangliUI.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/World.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

class RewardBoard : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        openScreen(GetRewardMainUI::node(1, 0));
        waitForReplies();
        ASSERT_TRUE(board());
    }
    static JiangliUI* board() { return pageOf<JiangliUI>(); }
    static LayoutView view() { return viewOf(board()); }
    static std::vector<LayoutView> categories() { return rowsOf(view(), "kuang"); }
    static std::vector<LayoutView> entries() { return rowsOf(view(), "kuang2"); }
    void tapIn(const LayoutView& row, const std::string& name) { tap(*row.get(name)); }
    static bool ringShown() {
        return MainUI::getInstance()->getMenuButton(MainUI::kRewardButton)->getChildByTag(600) != nullptr;
    }
    void claim(size_t entry) {
        tapIn(entries().at(entry), "lq");
        waitForReplies();
    }
};

TEST_F(RewardBoard, ClaimsAreKeptAndTheLastClaimableOneTakesTheRingAway) {
    ASSERT_TRUE(userData().getJiangLiInfo()) << "the server told of waiting rewards";
    ASSERT_TRUE(ringShown());
    EXPECT_EQ(board()->claimableCategories(), 2);
    EXPECT_EQ(categories().at(0).textOf("sz1"), "2");
    EXPECT_EQ(view().textOf("txt3"), "160/1000");

    claim(0);
    EXPECT_EQ(warningLine(), "The reward is yours.");
    EXPECT_TRUE(entries().at(0).isVisible("bj"));
    EXPECT_FALSE(entries().at(0).isVisible("lq"));
    EXPECT_EQ(categories().at(0).textOf("sz1"), "1");
    EXPECT_EQ(view().textOf("txt3"), "170/1000") << "the server's new points";
    claim(1);
    EXPECT_FALSE(categories().at(0).isVisible("sz1"));
    EXPECT_FALSE(categories().at(0).isVisible("cj"));
    EXPECT_TRUE(ringShown()) << "the second category still has one";
    saveScreenshot("reward_board_claimed");

    tapIn(categories().at(1), "bt1");
    waitForReplies();
    EXPECT_EQ(server.next(0x5304).body, Packet(0).u32(11).u32(101).body);
    claim(0);
    EXPECT_EQ(board()->claimableCategories(), 0);
    EXPECT_FALSE(ringShown());
    EXPECT_FALSE(userData().getJiangLiInfo());

    // The hub opens afresh on what the server kept.
    tap("close");
    runFrames(2);
    openScreen(GetRewardMainUI::node(1, 0));
    waitForReplies();
    EXPECT_TRUE(entries().at(1).isVisible("bj"));
    EXPECT_FALSE(categories().at(0).isVisible("sz1"));
}

TEST_F(RewardBoard, ClaimedGoldGoesIntoThePurseWithItsLine) {
    const int64_t gold = userData().getMoney();
    constexpr uint32_t kGoldCoin = 6001;
    claim(0); // First blood, 500 gold.
    EXPECT_EQ(userData().getMoney(), gold + 500);
    EXPECT_EQ(userData().getPacksack()->countTempIdItems(kGoldCoin), 0) << "no Gold Coin in the bag";
    EXPECT_TRUE(showsText("Gold gained: 500"));
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
}

TEST_F(RewardBoard, TheEntriesUnderWayCountTheKillsLevelsAndGoldThatComeAndTheRingComesBackForThem) {
    claim(0);
    claim(1);
    tapIn(categories().at(1), "bt1");
    waitForReplies();
    claim(0);
    ASSERT_FALSE(ringShown());
    EXPECT_EQ(entries().at(1).textOf("txt3"), "12/30");
    tap("close");
    runFrames(2);

    travelTo(sample::kField, {6, 22});
    server.with([](sample::Realm& realm) {
        sample::Monster& slime =
            *sample::currentRegion(realm).findMonster(sample::makeId(sample::kMonsterUnit, 1));
        sample::hurtMonster(realm, slime, 100000);
        sample::raiseLevel(realm, 13);
    });
    runFor(1.5);
    EXPECT_FALSE(ringShown()) << "a kill and a level more leave the slayer and the journeyman under way";
    server.with([](sample::Realm& realm) { sample::changePurse(realm, sample::kGoldPurse, 80000); });
    runFor(1.5);
    EXPECT_TRUE(ringShown()) << "100 000 gold make the hoarder's reward claimable";

    openScreen(GetRewardMainUI::node(1, 0));
    waitForReplies();
    EXPECT_EQ(entries().at(2).textOf("txt3"), "213/500");
    EXPECT_EQ(categories().at(3).textOf("sz1"), "1");
    tapIn(categories().at(1), "bt1");
    waitForReplies();
    EXPECT_EQ(entries().at(1).textOf("txt3"), "13/30");
    tapIn(categories().at(3), "bt1");
    waitForReplies();
    claim(0);
    EXPECT_EQ(warningLine(), "The reward is yours.");
    EXPECT_FALSE(ringShown());
}

/// A role that the player made, of level 2.
class NewcomersRewardBoard : public RewardBoard {
protected:
    void prepare(sample::Realm& realm) override {
        sample::Role& role = realm.state<sample::Role>();
        role.newcomer = true;
        role.reachLevel(2);
    }
};

// Each of a newcomer's battle entries counts from nothing towards a goal of its own.
TEST_F(NewcomersRewardBoard, EachEntryCountsFromNothingTowardsItsGoal) {
    const std::vector<std::string> counts{entries().at(0).textOf("txt3"), entries().at(1).textOf("txt3"),
                                          entries().at(2).textOf("txt3"), entries().at(3).textOf("txt3")};
    EXPECT_EQ(counts, (std::vector<std::string>{"0/1", "0/50", "0/500", "0/1"}));
}

TEST_F(RewardBoard, TheChosenCategoryIsNotAskedForAgainAndARefusalLeavesTheBoard) {
    server.forgetRequests();
    tapIn(categories().at(0), "bt1");
    waitForReplies();
    EXPECT_FALSE(server.received(0x5302));
    EXPECT_TRUE(categories().at(0).isChecked("bt1")) << "it stays down";

    server.replyTo(0x5304, Packet::refusal(0x5305, "The vault is closed."));
    claim(0);
    EXPECT_EQ(warningLine(), "The vault is closed.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(entries().at(0).isVisible("lq"));
    EXPECT_TRUE(ringShown());
    // Nothing was claimed: the entries of a category without claimable ones count no claim.
    tapIn(categories().at(2), "bt1");
    waitForReplies();
    EXPECT_EQ(board()->claimableCategories(), 2);
    tapIn(categories().at(0), "bt1");
    waitForReplies();
    server.forgetRequests();

    // A row beyond the list chooses none, until the player does.
    tap("close");
    runFrames(2);
    openScreen(GetRewardMainUI::node(9, 0));
    waitForReplies();
    EXPECT_FALSE(board()->selectedCategory());
    EXPECT_FALSE(server.received(0x5302));
    EXPECT_TRUE(entries().empty());
    tapIn(categories().at(2), "bt1");
    EXPECT_EQ(server.next(0x5302).body, Packet(0).u32(13).body);
}

TEST_F(RewardBoard, AnEntryInProgressFillsItsBarByItsShare) {
    const LayoutView slayer = entries().at(2);
    EXPECT_EQ(categories().at(1).get("bt1")->getTag(), 1) << "categories by their place";
    EXPECT_EQ(slayer.root()->getTag(), 102) << "entries from 100";
    EXPECT_EQ(slayer.get("lq")->getTag(), 102);
    EXPECT_TRUE(slayer.isVisible("nk22"));
    EXPECT_EQ(slayer.textOf("txt3"), "212/500");
    EXPECT_EQ(slayer.textOf("12"), "50");
    const auto* bar = slayer.inside("jingyan").get("jingyan1");
    EXPECT_EQ(bar->getWidth(), uint16_t(120 * 212 / 500));
    EXPECT_TRUE(bar->isClipBounds()) << "the layout leaves the bar unclipped";
    EXPECT_TRUE(view().get("jingyan1")->isClipBounds()) << "the points bar too";

    // The reward's cell asks for its detail by item and kind.
    tapIn(slayer, "3");
    EXPECT_EQ(server.next(0x5306).body, Packet(0).u32(301).u32(3).body) << "a ruby, a gem";
    waitForReplies();
    EXPECT_TRUE(showsText("Ruby"));
    closeScreens();
    openScreen(GetRewardMainUI::node(1, 0));
    waitForReplies();

    // A goal of 0, or a state the board does not know, shows no bar and no button; a share beyond the goal
    // is drawn as it stands.
    Packet odd(0x5303);
    odd.u32(0).u8(0).u8(0).u8(2).u16(3);
    for (const auto& [state, goal] : {std::pair{uint8_t(0), 0u}, {uint8_t(7), 0u}, {uint8_t(0), 2u}})
        odd.u32(1).u32(1).u32(1).u8(0).u16(1).u8(0).string("Odd").string("").u32(3).u32(goal).u8(state).u32(
            0);
    server.replyTo(0x5302, odd);
    tapIn(categories().at(3), "bt1");
    waitForReplies();
    EXPECT_EQ(entries().at(0).inside("jingyan").get("jingyan1")->getWidth(), 0);
    for (const char* part : {"lq", "lq1", "lq2", "bj", "nk22"})
        EXPECT_FALSE(entries().at(1).isVisible(part)) << part;
    EXPECT_EQ(entries().at(2).inside("jingyan").get("jingyan1")->getWidth(), 120 * 3 / 2);

    // So is the points bar's, whose track is 260 wide.
    push(Packet(0x531C).u32(1500));
    runFrames(1);
    EXPECT_EQ(view().textOf("txt3"), "1500/1000");
    EXPECT_EQ(view().get("jingyan1")->getWidth(), 260 * 3 / 2);
}

TEST_F(RewardBoard, AnotherCategoryShowsItsEntriesFromTheStart) {
    // More entries than the pane shows, so that it can stand scrolled.
    Packet many(0x5303);
    many.u32(0).u8(0).u8(6).u8(6).u16(6);
    for (uint32_t id = 1; id <= 6; ++id)
        many.u32(id).u32(301).u32(1).u8(0).u16(1).u8(3).string("Done").string("").u32(1).u32(1).u8(2).u32(0);
    server.replyTo(0x5302, many);
    tapIn(categories().at(1), "bt1");
    waitForReplies();
    qv::UIScrollView* list = view().scrollView("kuang2");
    ASSERT_TRUE(list);
    list->lookAt(0, 100);
    ASSERT_EQ(list->getViewPortRect().y, 100);

    tapIn(categories().at(2), "bt1");
    waitForReplies();
    EXPECT_EQ(list->getViewPortRect().y, 0);
}

// Only another category chosen starts its entries from the top: the refresh after a claim, and entries that
// come after a claim or a fetch made on those shown, stand where the player scrolled to.
TEST_F(RewardBoard, AfterAClaimOrAFetchTheEntriesStandWhereTheyWereScrolled) {
    // More entries than the pane shows, ready to claim and waiting for a package by turns.
    Packet ready(0x5303);
    ready.u32(0).u8(3).u8(6).u8(6).u16(6);
    for (uint32_t id = 1; id <= 6; ++id) {
        ready.u32(id).u32(301).u32(1).u8(0).u16(1).u8(3).string("Ready").string("").u32(1).u32(1);
        ready.u8(id % 2 ? 1 : 3).u32(0);
    }
    const auto tapShown = [&](const char* button) {
        const engine::Rect pane = viewRect(*view().get("kuang2"));
        const std::vector<LayoutView> rows = entries();
        const auto shown = std::ranges::find_if(rows, [&](const LayoutView& entry) {
            return entry.isVisible(button) && pane.contains(viewRect(*entry.get(button)).centre());
        });
        ASSERT_NE(shown, rows.end()) << button;
        tapIn(*shown, button);
    };
    server.replyTo(0x5302, ready);
    server.replyTo(0x5304, Packet(0x5305));
    tapIn(categories().at(1), "bt1");
    waitForReplies();
    qv::UIScrollView* list = view().scrollView("kuang2");
    ASSERT_TRUE(list);
    list->lookAt(0, 100);
    ASSERT_EQ(list->getViewPortRect().y, 100);

    server.forgetRequests();
    tapShown("lq");
    waitForReplies();
    ASSERT_TRUE(server.received(0x5302)) << "the claim's refresh";
    EXPECT_EQ(list->getViewPortRect().y, 100);

    // Another category whose entries are slow to come, and a claim or a fetch on the entries still shown.
    server.replyTo(0x5302, std::vector<Packet>{});
    server.replyTo(0x5304, std::vector<Packet>{});
    server.replyTo(0x5317, std::vector<Packet>{});
    for (const auto& [category, button] : {std::pair{2, "lq"}, std::pair{0, "lq2"}}) {
        SCOPED_TRACE(button);
        tapIn(categories().at(category), "bt1");
        runFor(21);
        tapShown(button);
        push(ready); // the chosen category's, late
        runFrames(1);
        EXPECT_EQ(list->getViewPortRect().y, 100);
    }
}

// Entries name no category: those that come once their wait has run out and another category was chosen
// give their counts to the row that asked for them, and leave the chosen category's list to its own.
TEST_F(RewardBoard, LateEntriesCountOnTheCategoryThatAskedForThem) {
    const std::string chosenShare = categories().at(2).textOf("sz2");
    server.replyTo(0x5302, std::vector<Packet>{});
    tapIn(categories().at(1), "bt1");
    runFor(21); // Until the wait gives up.
    tapIn(categories().at(2), "bt1");
    Packet late(0x5303);
    late.u32(0).u8(0).u8(4).u8(9).u16(1);
    late.u32(1).u32(301).u32(1).u8(0).u16(1).u8(3).string("Late").string("").u32(1).u32(1).u8(2).u32(0);
    push(late);
    EXPECT_EQ(categories().at(1).textOf("sz2"), "4/9");
    EXPECT_EQ(categories().at(2).textOf("sz2"), chosenShare);
    EXPECT_FALSE(showsText("Late"));
}

// A claim names the category of the entries that it was made on, even while those of a category chosen since
// have not come; its late yes refreshes that category, and only that category's entries count as its.
TEST_F(RewardBoard, ALateClaimRefreshesTheCategoryItWasMadeIn) {
    const auto counts = [](uint8_t canAward) {
        return Packet(0x5303).u32(0).u8(canAward).u8(0).u8(2).u16(0);
    };
    server.replyTo(0x5302, std::vector<Packet>{});
    server.replyTo(0x5304, std::vector<Packet>{});
    server.forgetRequests();
    tapIn(categories().at(2), "bt1");
    runFor(21);
    tapIn(entries().at(0), "lq"); // still the first category's
    EXPECT_EQ(server.next(0x5304).body, Packet(0).u32(11).u32(101).body);
    runFor(21);

    push(Packet(0x5305));
    runFrames(1);
    EXPECT_EQ(server.next(0x5302).body, Packet(0).u32(13).body);
    EXPECT_EQ(server.next(0x5302).body, Packet(0).u32(11).body);
    push(counts(0)); // the third category's, late
    runFrames(1);
    push(counts(1)); // the first's, after the claim
    runFrames(1);
    EXPECT_EQ(categories().at(0).textOf("sz1"), "1");
    EXPECT_EQ(board()->claimableCategories(), 2);
    EXPECT_TRUE(ringShown());
}

// Claims name no category in their answers: each yes refreshes the category of the claim that it answers.
TEST_F(RewardBoard, EachYesRefreshesTheCategoryOfItsOwnClaim) {
    server.replyTo(0x5302, std::vector<Packet>{});
    server.replyTo(0x5304, std::vector<Packet>{});
    tapIn(categories().at(1), "bt1");
    runFor(21);
    tapIn(entries().at(0), "lq"); // the first category's
    Packet second(0x5303);
    second.u32(0).u8(1).u8(0).u8(3).u16(1);
    second.u32(201)
        .u32(301)
        .u32(1)
        .u8(0)
        .u16(1)
        .u8(3)
        .string("Apprentice")
        .string("")
        .u32(1)
        .u32(1)
        .u8(1)
        .u32(0);
    push(second);
    runFrames(1);
    tapIn(entries().at(0), "lq"); // the second's
    server.forgetRequests();

    push(Packet(0x5305));
    push(Packet(0x5305));
    runFrames(1);
    EXPECT_EQ(server.next(0x5302).body, Packet(0).u32(11).body);
    EXPECT_EQ(server.next(0x5302).body, Packet(0).u32(12).body);
    // Both refreshes count as their claims'.
    const Packet emptied = Packet(0x5303).u32(0).u8(0).u8(0).u8(2).u16(0);
    push(emptied);
    runFrames(1);
    EXPECT_EQ(board()->claimableCategories(), 1);
    push(emptied);
    runFrames(1);
    EXPECT_EQ(board()->claimableCategories(), 0);
    EXPECT_FALSE(ringShown());
}

TEST_F(RewardBoard, TwoYesesInOneCategoryCountItOffOnce) {
    server.replyTo(0x5302, std::vector<Packet>{});
    server.replyTo(0x5304, std::vector<Packet>{});
    tapIn(entries().at(0), "lq");
    runFor(21);
    tapIn(entries().at(1), "lq");
    const Packet emptied = Packet(0x5303).u32(0).u8(0).u8(0).u8(2).u16(0);
    for (const Packet& reply : {Packet(0x5305), Packet(0x5305), emptied, emptied})
        push(reply);
    runFrames(1);
    EXPECT_EQ(board()->claimableCategories(), 1);
    EXPECT_TRUE(ringShown()) << "the second category still has one";
}

TEST_F(RewardBoard, AnEntryThatNeedsAPackageOffersToFetchIt) {
    tapIn(categories().at(1), "bt1");
    waitForReplies();
    tapIn(entries().at(2), "lq2");
    EXPECT_EQ(server.next(0x5317).body, Packet(0).u32(12).u32(203).body);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("beyond Ironpeak"));
    cancel();
    EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::instance().getRunningScene()), nullptr);

    // A reply without a level asks nothing of the downloads.
    server.replyTo(0x5317, Packet(0x5318).string("Fetch it?").u32(0xFFFFFFFF));
    tapIn(entries().at(2), "lq2");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    runFrames(5);
    EXPECT_NE(dynamic_cast<GameScene*>(engine::Director::instance().getRunningScene()), nullptr);

    // While the entries of a category chosen since have not come, the fetch names the shown entry's.
    server.replyTo(0x5302, std::vector<Packet>{});
    tapIn(categories().at(2), "bt1");
    runFor(21);
    server.forgetRequests();
    tapIn(entries().at(2), "lq2");
    EXPECT_EQ(server.next(0x5317).body, Packet(0).u32(12).u32(203).body);
}

TEST_F(RewardBoard, TheRankingHeaderCentresTheOwnRow) {
    tap("22");
    waitForReplies();
    auto* ranking = findNode<AchievementRank>();
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(showsText("Your rank: 5"));
    EXPECT_TRUE(showsText("Your achievement points: 160"));
    const auto rows = copiedRowsOf(viewOf(ranking), "nrk");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[3].textOf("1"), "4");
    EXPECT_EQ(rows[0].textOf("1"), "") << "a medal instead";
    EXPECT_EQ(rows[4].textOf("2"), "Aldric");
    EXPECT_EQ(ranking->ownRow(), rows[4].root());
    // The others are the sample's players, each with the profession and nation of its one record.
    for (const LayoutView& row : rows) {
        if (row.root() == ranking->ownRow())
            continue;
        const sample::SamplePlayer* player = sample::samplePlayer(row.textOf("2"));
        ASSERT_TRUE(player) << row.textOf("2") << " has no record";
        EXPECT_EQ(row.textOf("3"), PublicConst::getInstance()->getRecommendProfession(player->profession))
            << player->name;
        EXPECT_EQ(row.textOf("4"), PublicConst::getInstance()->getCountry(player->nation)) << player->name;
    }
    saveScreenshot("achievement_ranking");
}

TEST_F(RewardBoard, APetCardBoardThatThePageDidNotAskForOpensNoRanking) {
    // The pet cards' leader board comes back with the ranking's type.
    const Packet petCards = Packet(0xD05C)
                                .u32(1)
                                .u32(2)
                                .u32(2)
                                .u32(1)
                                .string("Void Drake")
                                .string("Corwin")
                                .u32(12400)
                                .u32(2)
                                .string("Sun Lion")
                                .string("Aldric")
                                .u32(9800);
    push(petCards);
    runFrames(1);
    EXPECT_FALSE(findNode<AchievementRank>());
    EXPECT_EQ(warningLine(), "");

    // Nor does one that comes after a ranking that never came, even where its body reads as a ranking.
    server.replyTo(0xD05B, {});
    tap("22");
    EXPECT_TRUE(server.next(0xD05B).type);
    EXPECT_TRUE(netWaitShown());
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    push(Packet(0xD05C).u32(0).u32(1).u32(1).u32(1).u32(0).string("Ivo").u32(11).u32(1).u32(40).u32(2));
    runFrames(1);
    EXPECT_FALSE(findNode<AchievementRank>());
}

using RewardBoardWithoutPoints = InGame;

TEST_F(RewardBoardWithoutPoints, ThePointsKeepTheLayoutsTextAndBarUntilTheyCome) {
    server.replyTo(0x3523, std::vector<Packet>{});
    openScreen(GetRewardMainUI::node(1, 0));
    waitForReplies();
    const LayoutView page = viewOf(pageOf<JiangliUI>());
    ASSERT_FALSE(rowsOf(page, "kuang").empty()) << "the categories and their total came";
    EXPECT_EQ(page.textOf("txt3"), "0/0");
    EXPECT_EQ(page.get("jingyan1")->getWidth(), 260);

    push(Packet(0x531C).u32(500));
    runFrames(1);
    EXPECT_EQ(page.textOf("txt3"), "500/1000");
    EXPECT_EQ(page.get("jingyan1")->getWidth(), 130);
}

TEST_F(RewardBoardWithoutPoints, PointsThatCameBeforeTheTotalAreShownAgainstItOnceItComes) {
    server.replyTo(0x5300, std::vector<Packet>{});
    openScreen(GetRewardMainUI::node(1, 0));
    waitForReplies();
    const LayoutView page = viewOf(pageOf<JiangliUI>());
    ASSERT_EQ(page.textOf("txt3"), "160/0");
    EXPECT_EQ(page.get("jingyan1")->getWidth(), 0);

    push(Packet(0x5301).u16(1).u32(21).u32(1).u8(0).u8(1).u8(2).u32(1000));
    runFrames(1);
    EXPECT_EQ(page.textOf("txt3"), "160/1000");
    EXPECT_EQ(page.get("jingyan1")->getWidth(), 260 * 160 / 1000);
}

TEST_F(RewardBoard, EachCategoryButtonCarriesItsPictureUprightAtItsCentre) {
    for (const LayoutView& row : categories()) {
        const auto* button = row.get("bt1");
        const ui::UIContainer* picture = nullptr;
        for (const engine::Node* child : button->getChildren())
            if (const auto* container = dynamic_cast<const ui::UIContainer*>(child))
                picture = container;
        ASSERT_TRUE(picture);
        EXPECT_GT(picture->getContentSize().width, 0) << "its picture loaded";
        EXPECT_EQ(picture->getZOrder(), 2);
        EXPECT_EQ(picture->getScaleY(), -1);
        EXPECT_EQ(picture->getAnchorPoint(), (engine::Point{0.65f, 0.5f}));
        EXPECT_EQ(picture->getPosition(), button->getContentSize().centre());
    }
}

TEST_F(RewardBoard, EachListGoesDownFromWhereItsTemplateStands) {
    view().get("1")->setPosition(9.5f, 13.25f);
    tapIn(categories().at(1), "bt1");
    waitForReplies();
    const float entryHeight = view().get("1")->getContentSize().height;
    ASSERT_GE(entries().size(), 2u);
    for (size_t index = 0; index < 2; ++index) {
        EXPECT_EQ(entries()[index].root()->getPositionX(), 9) << index;
        EXPECT_EQ(entries()[index].root()->getPositionY(), 13 + float(index) * entryHeight) << index;
    }

    view().get("nk1")->setPosition(7.5f, 11.25f);
    push(Packet(0x5301).u16(2).u32(21).u32(1).u8(0).u8(1).u8(2).u32(22).u32(2).u8(1).u8(0).u8(3).u32(1000));
    runFrames(1);
    const float categoryHeight = view().get("nk1")->getContentSize().height;
    ASSERT_EQ(categories().size(), 2u);
    for (size_t index = 0; index < 2; ++index) {
        EXPECT_EQ(categories()[index].root()->getPositionX(), 7) << index;
        EXPECT_EQ(categories()[index].root()->getPositionY(), 11 + float(index) * categoryHeight) << index;
    }
}

TEST_F(RewardBoard, EveryRefusalShowsTheServersTextAsItsMarkupReads) {
    const auto inRed = [](const std::string& words) { return R"(<f color="ffff0000">)" + words + "</f>"; };
    server.replyTo(0xD05B, Packet::refusal(0xD05C, inRed("The ranking is drawn up at noon.")));
    tap("22");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The ranking is drawn up at noon.");
    EXPECT_FALSE(findNode<AchievementRank>());
    for (const uint16_t type : {0x5301, 0x5303, 0x5305, 0x5318, 0x3524, 0x531C}) {
        const std::string words = "The board is shut (" + std::to_string(type) + ").";
        push(Packet::refusal(type, inRed(words)));
        runFrames(1);
        EXPECT_EQ(warningLine(), words) << type;
    }
}

} // namespace
} // namespace test
