// The plaza as it is played: opened from the main menu, its lists, the searches, and making the own card.

#include "Classes/social/plaza/SquareMainUI.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextInputAreaUI.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquareFlowers.h"
#include "Classes/social/plaza/SquareInfoModify.h"
#include "Classes/social/plaza/SquarePlayerList.h"
#include "Classes/social/plaza/SquarePlayerSearchExact.h"
#include "Classes/social/plaza/SquarePlayerSearchFuzzy.h"
#include "Classes/social/plaza/SquareUtils.h"
#include "Classes/social/plaza/photo/AlbumManager.h"
#include "Classes/social/plaza/photo/PhotoRequest.h"
#include "Classes/social/plaza/photo/SquareResManager.h"
#include "Classes/social/plaza/profile/SquarePlayerDetail.h"
#include "Classes/social/plaza/profile/SquareUserDetail.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Plaza.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// A card of the window body: id, name, sex, age 1, region 1, no photo, flowers, no signature.
void addCard(Packet& window, uint32_t id, const std::string& name, uint32_t flowers = 0) {
    window.u32(id).string(name).u8(1).u8(1).u8(1).string("").u32(flowers).string("");
}

class Plaza : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        openPlaza();
    }

    void openPlaza() {
        tap("nk2");
        ASSERT_NE(MainMenuUI::getInstance(), nullptr);
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
        tap("11");
        waitForReplies();
        plaza = findNode<SquareMainUI>();
        ASSERT_NE(plaza, nullptr);
    }

    SquarePlayerList* list() const { return findNode<SquarePlayerList>(); }

    /// Which of the four items of that page of the list are shown; none when there is no such page.
    std::vector<bool> itemsShown(int page) const {
        ui::UESurfaceNode* surface = nullptr;
        for (engine::Node* child : list()->getChildren())
            if (auto* found = dynamic_cast<ui::UESurfaceNode*>(child))
                surface = found;
        if (!surface)
            return {};
        const LayoutView view(surface);
        qv::UIScrollView* pane = view.scrollView("77");
        engine::Node* node = page == 0 ? view.find("78") : pane ? pane->getComponentByTag(page) : nullptr;
        std::vector<bool> shown;
        for (int item = 1; node && item <= 4; ++item)
            if (const auto* found = LayoutView(node).find(std::to_string(item)))
                shown.push_back(found->isVisible());
        return shown;
    }

    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (const SquareCardData& card : list()->cards())
            shown.push_back(card.name);
        return shown;
    }

    SquareMainUI* plaza = nullptr;
};

TEST_F(Plaza, OpensOnAnEmptyListAndFindsPlayersByNameAndByCriteria) {
    EXPECT_TRUE(server.received(0x7501));
    EXPECT_TRUE(SquareCacheData::getInstance()->dataCached());
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kAllPlayers);
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->cards().empty());
    EXPECT_THAT(itemsShown(0), testing::ElementsAre(false, false, false, false));
    EXPECT_TRUE(itemsShown(1).empty());
    EXPECT_FALSE(isShown("5"));
    EXPECT_FALSE(isShown("6"));
    EXPECT_FALSE(server.received(0x7503));
    EXPECT_TRUE(plaza->getSurface()->getIsBackBlack()) << "it darkens what lies behind it";
    EXPECT_TRUE(GameWorld::current()->isVisible()) << "and the world goes on behind the backdrop";
    saveScreenshot("plaza_empty");

    // By name: too short first, then a name that is found.
    tap("b2");
    ASSERT_NE(findNode<SquarePlayerSearchExact>(), nullptr);
    tap("sr");
    type("M");
    tap("button1");
    EXPECT_TRUE(showsText("A plaza name has 2 to 10 letters."));
    EXPECT_FALSE(server.received(0x7506));
    tap("sr");
    type("ir");
    tap("button1");
    waitForReplies();
    EXPECT_EQ(findNode<SquarePlayerSearchExact>(), nullptr);
    EXPECT_THAT(names(), testing::ElementsAre("Mira"));
    EXPECT_EQ(SquareCacheData::getInstance()->name, "Mir");
    EXPECT_TRUE(showsText("Tea by the fountain at noon."));
    // Her photo comes from the photo server.
    ASSERT_TRUE(runUntil([] { return SquareResManager::photoImageCount() == 1; }));
    saveScreenshot("plaza_found_by_name");

    // A refusal shows in the dialog's result line, and the list behind it tells it in red.
    tap("b2");
    tap("button1");
    waitForReplies();
    EXPECT_EQ(findNode<SquarePlayerSearchExact>(), nullptr);
    tap("b2");
    tap("sr");
    type("\b\b\bZed");
    tap("button1");
    waitForReplies();
    EXPECT_EQ(textOf("tx0"), "Nobody of that name is in the plaza.");
    EXPECT_EQ(warningLine(), "Nobody of that name is in the plaza.");
    EXPECT_EQ(SquareCacheData::getInstance()->name, "Mir") << "a refused search keeps nothing";
    EXPECT_THAT(names(), testing::ElementsAre("Mira")) << "the list keeps its window";
    tap("close");

    // By criteria: men with a photo, then without the photo criterion.
    tap("b1");
    ASSERT_NE(findNode<SquarePlayerSearchFuzzy>(), nullptr);
    tap("sx1");
    saveScreenshot("plaza_fuzzy_menu");
    ASSERT_TRUE(tapText("Male"));
    EXPECT_TRUE(showsText("Male"));
    tap("b4");
    waitForReplies();
    EXPECT_EQ(server.next(0x7505).body, fromHex("00000000 03 04 01 00 00 01"));
    EXPECT_THAT(names(), testing::ElementsAre("Fenwick"));
    EXPECT_EQ(SquareCacheData::getInstance()->sex, 1);
    tap("b1");
    EXPECT_TRUE(showsText("Male"));
    tap("button3");
    tap("b4");
    waitForReplies();
    EXPECT_EQ(server.next(0x7505).body, fromHex("00000000 03 04 01 00 00 00"));
    EXPECT_THAT(names(), testing::ElementsAre("Fenwick", "Nyle", "Kell"));

    // The photos and the photo client go with the plaza.
    ASSERT_GT(SquareResManager::photoImageCount(), 0u);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<SquareMainUI>(), nullptr);
    EXPECT_EQ(SquareResManager::photoImageCount(), 0u);
    EXPECT_EQ(PhotoRequest::existing(), nullptr);
}

TEST_F(Plaza, ASearchByCriteriaOpenedBeforeTheConfigurationStartsFromNone) {
    SquareCacheData& cache = *SquareCacheData::getInstance();
    cache.sex = 1;
    cache.sexData.clear();
    server.forgetRequests();
    server.stall(true);
    tap("b1");
    ASSERT_NE(findNode<SquarePlayerSearchFuzzy>(), nullptr);
    EXPECT_TRUE(server.received(0x7501));
    EXPECT_TRUE(netWaitShown());
    server.stall(false);
    waitForReplies();
    runFrames(2);
    ASSERT_TRUE(cache.dataCached()) << "the plaza reads the configuration";
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(showsText("Male")) << "the criteria stay as they start";
    tap("sx1");
    ASSERT_TRUE(tapText("Male")) << "the menus offer the options once they have come";
    tap("b4");
    EXPECT_EQ(server.next(0x7505).body, fromHex("00000000 03 04 01 00 00 01"));
}

TEST_F(Plaza, ACriterionsToggleComesUpAfterAPickAndARefusedSearchKeepsTheDialogAndTheSavedCriteria) {
    SquareCacheData& cache = *SquareCacheData::getInstance();
    cache.sex = 0;
    tap("b1");
    auto* fuzzy = findNode<SquarePlayerSearchFuzzy>();
    ASSERT_NE(fuzzy, nullptr);
    const LayoutView dialog(fuzzy->getSurface());
    tap("sx1");
    EXPECT_TRUE(dialog.isChecked("sx1")) << "down while its menu is open";
    ASSERT_TRUE(tapText("Male"));
    runFrames(2);
    EXPECT_FALSE(dialog.isChecked("sx1")) << "a pick brings it up";
    // So does a menu closed without a pick, when the dialog has the focus again.
    tap("sx2");
    ASSERT_TRUE(dialog.isChecked("sx2"));
    ASSERT_NE(findNode<FunctionMenu>(), nullptr);
    tap(engine::Point{4, 4});
    runFrames(2);
    EXPECT_EQ(findNode<FunctionMenu>(), nullptr);
    EXPECT_FALSE(dialog.isChecked("sx2"));

    server.replyTo(0x7505, test::Packet::refusal(0x7504, "Nobody in the plaza fits that."));
    server.stall(true);
    tap("b4");
    EXPECT_TRUE(netWaitShown());
    server.stall(false);
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "Nobody in the plaza fits that.");
    EXPECT_EQ(warningColour(), 0xff0000u);
    EXPECT_EQ(findNode<SquarePlayerSearchFuzzy>(), fuzzy) << "the dialog stays for another try";
    EXPECT_EQ(cache.sex, 0) << "a refused search keeps nothing";

    // The photo criterion is read back from the cache's, whatever its toggle shows.
    tap("button3");
    ASSERT_FALSE(dialog.isChecked("button3"));
    ASSERT_EQ(cache.photo, 1);
    fuzzy->loadSearchConfig();
    EXPECT_TRUE(dialog.isChecked("button3"));
    server.forgetRequests();
    tap("b4");
    EXPECT_EQ(server.next(0x7505).body, fromHex("00000000 03 04 01 00 00 01"));
    waitForReplies();
}

TEST_F(Plaza, TheSearchesKeepOnlyWhatASuccessfulSearchUsed) {
    SquareCacheData& cache = *SquareCacheData::getInstance();
    // A stored criterion past its list is dropped, and its button keeps the layout's text.
    cache.region = 9;
    cache.photo = 0;
    tap("b1");
    auto* fuzzy = findNode<SquarePlayerSearchFuzzy>();
    ASSERT_NE(fuzzy, nullptr);
    EXPECT_EQ(cache.region, 0);
    EXPECT_EQ(textOf("sx3"), "Any");
    EXPECT_FALSE(LayoutView(fuzzy->getSurface()).isChecked("button3")) << "the layout has it checked";

    // Criteria chosen in a dialog closed without a search are not kept.
    tap("sx1");
    ASSERT_TRUE(tapText("Female"));
    tap("close");
    runFrames(2);
    EXPECT_EQ(cache.sex, 0);
    tap("b1");
    EXPECT_FALSE(showsText("Female"));
    // The first option is a choice like the others.
    tap("sx3");
    ASSERT_TRUE(tapText("Anywhere"));
    EXPECT_EQ(textOf("sx3"), "Anywhere");
    tap("b4");
    waitForReplies();
    EXPECT_EQ(server.next(0x7505).body, fromHex("00000000 03 04 00 00 00 00"));
    EXPECT_EQ(findNode<SquarePlayerSearchFuzzy>(), nullptr);

    // The minimum length of a name counts bytes: one letter of three bytes is enough. The field takes at most
    // the longest name.
    cache.nameLenMax = 7;
    tap("b2");
    auto* exact = findNode<SquarePlayerSearchExact>();
    ASSERT_NE(exact, nullptr);
    ASSERT_NE(exact->getInputNode(), nullptr);
    EXPECT_EQ(exact->getInputNode()->getTextField()->getMaxCharCount(), 7);
    tap("sr");
    type("\xe5\x90\x8d");
    tap("button1");
    EXPECT_EQ(server.next(0x7506).body, fromHex("00000000 03 04 0300 e5908d 45"));
    waitForReplies();
}

TEST_F(Plaza, TheNameSearchAsksForANameAndHoldsItsMinimumOnlyWithTheConfiguration) {
    tap("b2");
    auto* exact = findNode<SquarePlayerSearchExact>();
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(textOf("bt"), "Find a player");
    EXPECT_EQ(textOf("button1"), "Search");
    EXPECT_EQ(textOf("tx"), "");
    ASSERT_NE(exact->getInputNode(), nullptr);
    EXPECT_EQ(exact->getInputNode()->getTextField()->getTextField()->getPlaceHolder(), "Type a plaza name");

    tap("button1");
    EXPECT_EQ(textOf("tx0"), "Type a plaza name");
    EXPECT_FALSE(server.received(0x7506));
    tap("close");
    runFrames(2);

    // Before the configuration has come, one letter is enough.
    SquareCacheData::getInstance()->sexData.clear();
    tap("b2");
    tap("sr");
    type("M");
    server.stall(true);
    tap("button1");
    EXPECT_EQ(server.next(0x7506).body, fromHex("00000000 03 04 0100 4d 45"));
    EXPECT_TRUE(netWaitShown());
    server.stall(false);
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
}

TEST_F(Plaza, ACriteriaSearchWhoseConfigurationNeverComesOffersNoOptionsAndStaysOpen) {
    SquareCacheData::getInstance()->sexData.clear();
    server.replyTo(0x7501, std::vector<Packet>{});
    tap("b1");
    auto* fuzzy = findNode<SquarePlayerSearchFuzzy>();
    ASSERT_NE(fuzzy, nullptr);
    ASSERT_TRUE(netWaitShown());
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(findNode<SquarePlayerSearchFuzzy>(), fuzzy);
    tap("sx1");
    runFrames(2);
    EXPECT_EQ(findNode<FunctionMenu>(), nullptr);
}

TEST_F(Plaza, TheFriendsListPagesThroughItsWindowsAndAsksForTheNext) {
    tap("num2");
    waitForReplies();
    EXPECT_EQ(server.next(0x7503).body, fromHex("00000000 03 04 01"));
    EXPECT_THAT(names(), testing::ElementsAre("Mira", "Fenwick", "Nyle"));
    EXPECT_FALSE(isShown("b1"));
    // Touches beside the cards go on to the plaza's tabs; the cards' own components still fire.
    const ui::UESurfaceNode* surface = nullptr;
    for (engine::Node* child : list()->getChildren())
        if (auto* found = dynamic_cast<const ui::UESurfaceNode*>(child))
            surface = found;
    ASSERT_TRUE(surface);
    EXPECT_TRUE(surface->isTouchEnable());
    EXPECT_FALSE(surface->getMainRoot()->isEnable());
    tap("num2");
    EXPECT_FALSE(server.received(0x7503));

    // A window of nine cards brings a third page, which the window of five below takes away again.
    qv::UIScrollView* pages = LayoutView(const_cast<ui::UESurfaceNode*>(surface)).scrollView("77");
    ASSERT_TRUE(pages);
    Packet nine(0x7504);
    nine.u8(1).u8(3).u8(0).u8(9);
    for (uint32_t id = 1; id <= 9; ++id)
        addCard(nine, id, "N" + std::to_string(id));
    push(nine);
    EXPECT_TRUE(pages->getComponentByTag(2));

    // A window of five cards of four pages in all: pages 0 and 1 are there, page 2 is not.
    Packet window(0x7504);
    window.u8(1).u8(4).u8(0).u8(5);
    for (uint32_t id = 1; id <= 5; ++id)
        addCard(window, id, "P" + std::to_string(id), id);
    push(window);
    ASSERT_EQ(list()->cards().size(), 5u);
    EXPECT_TRUE(pages->getComponentByTag(1));
    EXPECT_FALSE(pages->getComponentByTag(2));
    EXPECT_THAT(itemsShown(0), testing::ElementsAre(true, true, true, true));
    EXPECT_THAT(itemsShown(1), testing::ElementsAre(true, false, false, false))
        << "the nine before showed all";
    EXPECT_TRUE(isShown("6"));
    tap("6");
    runFor(1);
    EXPECT_EQ(list()->pageIndex(), 1);
    EXPECT_TRUE(showsText("P5"));
    saveScreenshot("plaza_friends_page_two");

    // A flower sent to P5 elsewhere shows on its card.
    push(Packet(0x7512).u32(5).u32(77).u8(1).u8(1).u32(10));
    EXPECT_EQ(list()->cards()[4].flowers, 77u);
    EXPECT_TRUE(showsText("77")) << "the card is drawn again";
    push(Packet(0x7512).u32(99).u32(1).u8(1).u8(1).u32(10));
    EXPECT_EQ(list()->cards()[4].flowers, 77u);
    push(Packet(0x7512).u32(5).u32(90).u8(1).u8(1));
    EXPECT_EQ(list()->cards()[4].flowers, 77u) << "a short record changes nothing";

    // On the last page of the page total the next arrow goes and the previous one stays.
    Packet last(0x7504);
    last.u8(1).u8(2).u8(0).u8(5);
    for (uint32_t id = 1; id <= 5; ++id)
        addCard(last, id, "L" + std::to_string(id));
    push(last);
    ASSERT_EQ(list()->pageIndex(), 1);
    EXPECT_FALSE(isShown("6"));
    EXPECT_TRUE(isShown("5"));

    // Twelve cards of five pages: paging past the window's third page asks for the window from page 3.
    EXPECT_TRUE(isShown("5")) << "past the first page";
    Packet full(0x7504);
    full.u8(1).u8(5).u8(0).u8(12);
    for (uint32_t id = 1; id <= 12; ++id)
        addCard(full, id, "F" + std::to_string(id));
    push(full);
    bool waited = false;
    for (int taps = 0; taps < 4 && !server.received(0x7503); ++taps) {
        tap("6");
        waited = netWaitShown();
        runFor(1);
    }
    EXPECT_EQ(server.next(0x7503).body, fromHex("03000000 03 04 01"));
    EXPECT_TRUE(waited) << "the next window is waited for";
    waitForReplies();

    tap("num3");
    waitForReplies();
    EXPECT_EQ(server.next(0x7503).body, fromHex("00000000 03 04 02"));
    EXPECT_THAT(names(), testing::ElementsAre("Tamsin"));
    EXPECT_TRUE(list()->cards()[0].concern);
    // A follow elsewhere reloads the window the list holds, from its first page, without a wait.
    Packet later(0x7504);
    later.u8(2).u8(5).u8(3).u8(1);
    addCard(later, 8, "Tamsin");
    push(later);
    ASSERT_EQ(list()->windowStart(), 3);
    push(refused(Packet(0x750E).u32(5).u8(1)));
    EXPECT_FALSE(server.received(0x7503)) << "a refused follow reloads nothing";
    push(Packet(0x750E).u32(5).u8(1));
    EXPECT_EQ(server.next(0x7503).body, fromHex("03000000 03 04 02"));
    EXPECT_FALSE(netWaitShown());
}

// A refused window or flower is told in red; the cards already shown stay as they were.
TEST_F(Plaza, ARefusedWindowOrFlowerKeepsTheCardsTheListHolds) {
    tap("num2");
    waitForReplies();
    const std::vector<std::string> before = names();
    ASSERT_FALSE(before.empty());
    const uint32_t flowers = list()->cards()[0].flowers;
    push(Packet(0x7504, 1).string("The list is resting."));
    EXPECT_EQ(warningLine(), "The list is resting.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_EQ(names(), before);
    EXPECT_THAT(itemsShown(0), testing::Contains(true));
    push(Packet(0x7512, 1).string("No flowers today."));
    EXPECT_EQ(warningLine(), "No flowers today.");
    EXPECT_EQ(list()->cards()[0].flowers, flowers);

    // Nor do refusals whose bytes would read as flowers for the first card or as an empty window.
    push(Packet(0x7512, 1).u32(list()->cards()[0].id).u32(flowers + 50).u8(0).u8(1).u32(70));
    EXPECT_EQ(list()->cards()[0].flowers, flowers);
    push(Packet(0x7504, 1).u8(1).u8(1).u8(0).u8(0));
    EXPECT_EQ(names(), before);
}

TEST_F(Plaza, ACardShowsAnotherPlayersSignatureAsWritten) {
    tap("num2");
    waitForReplies();
    const std::string signature = R"(<f color="ffff0000">Red</f> ink)";
    Packet window(0x7504);
    window.u8(1).u8(1).u8(0).u8(1);
    window.u32(7).string("Quill").u8(1).u8(1).u8(1).string("").u32(0).string(signature);
    push(window);
    EXPECT_TRUE(showsText(signature)) << "the player's words are no markup of the card";
}

// A card is drawn for its player's sex, shows the placeholder of that sex until its photo has come, and opens
// the profile of its own player.
TEST_F(Plaza, ACardShowsItsPlayerAndItsPhotoOnceItComes) {
    tap("num2");
    waitForReplies();
    ASSERT_THAT(names(), testing::ElementsAre("Mira", "Fenwick", "Nyle"));
    ui::UESurfaceNode* surface = nullptr;
    for (engine::Node* child : list()->getChildren())
        if (auto* found = dynamic_cast<ui::UESurfaceNode*>(child))
            surface = found;
    ASSERT_TRUE(surface);
    const auto card = [&](int item) {
        return LayoutView(LayoutView(LayoutView(surface).find("78")).find(std::to_string(item)));
    };
    const auto nameColour = [&](int item) {
        return card(item).get<qv_uiedit::UELabel>("3")->getLabel()->getColor();
    };
    EXPECT_EQ(nameColour(1), engine::Color3::fromRgb(0xe776d2)) << "Mira";
    EXPECT_EQ(nameColour(2), engine::Color3::fromRgb(0x0590bb)) << "Fenwick";
    // Age and region each by its own index, which differ on Mira's card.
    const SquareCardData& mira = list()->cards()[0];
    ASSERT_NE(SquareUtils::getCacheAgeFromIndex(mira.age), SquareUtils::getCacheAgeFromIndex(mira.region));
    EXPECT_EQ(card(1).textOf("4"), SquareUtils::getCacheAgeFromIndex(mira.age));
    EXPECT_EQ(card(1).textOf("41"), SquareUtils::getCacheRegionFromIndex(mira.region));
    const auto sexIcon = [&](int item) { return card(item).get("2")->getLayerRect()->image; };
    EXPECT_EQ(sexIcon(1), SquareResManager::getSexIcon(false)->image) << "Mira";
    EXPECT_EQ(sexIcon(2), SquareResManager::getSexIcon(true)->image) << "Fenwick";

    // Only the two players with a photo wait for one; each card shows its picture once it is there.
    const auto picture = [&](int item) { return card(item).get("1")->getLayerRect()->image; };
    ASSERT_TRUE(runUntil([] { return SquareResManager::photoImageCount() == 2; }));
    runFrames(2);
    EXPECT_EQ(picture(1), SquareResManager::getPhotoImageWithPath("/photos/3/3-0.jpg"));
    EXPECT_EQ(picture(2), SquareResManager::getPhotoImageWithPath("/photos/5/5-0.jpg"));
    EXPECT_NE(picture(3), nullptr) << "Nyle's placeholder";
    EXPECT_NE(picture(3), picture(1));

    ASSERT_TRUE(tapText("Fenwick"));
    waitForReplies();
    ASSERT_NE(findNode<SquarePlayerDetail>(), nullptr);
    EXPECT_EQ(server.next(0x7507).body, fromHex("05000000"));
}

TEST_F(Plaza, TheOwnCardIsMadeFirstAndThenItsTabOpens) {
    tap("num4");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Make your plaza card first?"));
    const auto* box = findNode<PopUpUI>();
    ASSERT_TRUE(box && box->getOkAction() && box->getCancelAction());
    EXPECT_EQ(box->getOkAction()->toString(), "modifyInfo");
    EXPECT_EQ(box->getCancelAction()->toString(), "cancel");
    EXPECT_EQ(box->getUIPriority(), 0);
    EXPECT_EQ(box->getUIEvent(), PopUpEvent::None);
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kAllPlayers);
    const LayoutView tabs(plaza->getSurface());
    EXPECT_TRUE(tabs.isChecked("num1")) << "the current tab's toggle is checked again";
    EXPECT_FALSE(tabs.isChecked("num4"));
    confirm();
    ASSERT_NE(findNode<SquareInfoModify>(), nullptr);
    auto* nameInput =
        LayoutView(findNode<SquareInfoModify>()->getSurface()).get<qv_uiedit::UETextInput>("ip1");
    ASSERT_TRUE(nameInput && nameInput->getTextField());
    EXPECT_EQ(nameInput->getTextField()->getTag(), 1);
    EXPECT_EQ(nameInput->getTextField()->getMaxCharCount(), 30);

    // Each missing part is named in turn.
    tap("b3");
    EXPECT_EQ(warningLine(), "Type your plaza name.");
    tap("ip1");
    EXPECT_FALSE(isShown("xs1"));
    type("Q");
    tap("b3");
    EXPECT_EQ(warningLine(), "A plaza name has 2 to 10 letters.");
    tap("ip1");
    type("uill");
    tap("b3");
    EXPECT_EQ(warningLine(), "Choose your sex.");
    tap("sx2");
    EXPECT_FALSE(showsText("Any"));
    ASSERT_TRUE(tapText("Female"));
    EXPECT_EQ(textOf("sx2"), "Female");
    tap("b3");
    EXPECT_EQ(warningLine(), "Choose your age.");
    tap("sx1");
    ASSERT_TRUE(tapText("18 to 25"));
    tap("sx3");
    ASSERT_TRUE(tapText("West"));
    saveScreenshot("plaza_card_editor");
    tap("b3");
    waitForReplies();
    EXPECT_EQ(server.next(0x7509).body, fromHex("0500 5175696c6c 45 02 02 04"));
    EXPECT_EQ(warningLine(), "Your plaza card is saved.");
    EXPECT_EQ(warningColour(), 0xff0000u);
    EXPECT_EQ(findNode<SquareInfoModify>(), nullptr);
    EXPECT_TRUE(SquareCacheData::getInstance()->isRegistered());

    // The next configuration moves a registered player to the own card, which is asked for.
    push(Packet(0x7502)
             .u32(100)
             .u8(2)
             .u8(10)
             .u8(3)
             .string("Any")
             .string("Male")
             .string("Female")
             .u8(3)
             .string("Any")
             .string("Young")
             .string("18 to 25")
             .u8(5)
             .string("Anywhere")
             .string("North")
             .string("South")
             .string("East")
             .string("West"));
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kOwnProfile);
    EXPECT_TRUE(tabs.isChecked("num4"));
    EXPECT_FALSE(tabs.isChecked("num1")) << "the layout has the first tab down";
    waitForReplies();
    EXPECT_EQ(server.next(0x7507).body, fromHex("64000000"));
    auto* own = findNode<SquareUserDetail>();
    ASSERT_NE(own, nullptr);
    // Touches beside the card go on to the plaza's tabs; the card's own components still fire.
    EXPECT_TRUE(own->getSurface()->isTouchEnable());
    EXPECT_FALSE(own->getSurface()->getMainRoot()->isEnable());
    // The signature is edited in place, inside its label and within the label's own count of letters.
    auto* holder = LayoutView(own->getSurface()).find("15");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isEnable());
    EXPECT_TRUE(holder->isEnableChildren());
    auto* editor = dynamic_cast<TextInputAreaUI*>(holder->getChildByTag(1));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getMaxCount(), holder->getEditUserTag());
    EXPECT_EQ(editor->getMaxCount(), 24);
    EXPECT_EQ(editor->getPosition(), (engine::Point{5, 5}));
    EXPECT_EQ(editor->getTextAttribute().color, qv::COLOR_WHITE);
    EXPECT_EQ(editor->getTextAttribute().size, 16);
    EXPECT_EQ(editor->getContentSize(),
              (engine::Size{holder->getContentSize().width - 10, holder->getContentSize().height - 10}));
    EXPECT_EQ(own->info().name, "Quill");
    EXPECT_TRUE(showsText("Quill"));
    EXPECT_TRUE(showsText("West"));
    EXPECT_TRUE(isShown("97"));
    EXPECT_TRUE(isShown("12"));
    EXPECT_FALSE(isShown("button2"));

    // The signature is written in place and sent when the editor lets go; left empty, it is not sent.
    tap("15");
    EXPECT_FALSE(isShown("97"));
    tap("15");
    EXPECT_TRUE(isShown("97"));
    EXPECT_FALSE(server.received(0x750B));
    tap("15");
    type("Hello");
    tap("15");
    EXPECT_EQ(server.next(0x750B).body, fromHex("0500 48656c6c6f 45"));
    EXPECT_FALSE(isShown("97"));
    saveScreenshot("plaza_own_card");
    // The profile's signature is the server's: a refused one is sent again the next time the editor lets go.
    server.replyTo(0x750B, refused(Packet(0x750C).string("Not now.")));
    waitForReplies();
    tap("15");
    tap("15");
    waitForReplies();
    EXPECT_EQ(server.next(0x750B).body, fromHex("0500 48656c6c6f 45"));
    EXPECT_EQ(warningLine(), "Not now.");
    tap("15");
    tap("15");
    EXPECT_EQ(server.next(0x750B).body, fromHex("0500 48656c6c6f 45"));
    // Flowers sent from a board over the own card and refused are told by the card, which keeps its count.
    const uint32_t flowers = own->info().flowers;
    push(refused(Packet(0x7512).string("No flowers today.")));
    EXPECT_EQ(warningLine(), "No flowers today.");
    EXPECT_EQ(warningColour(), 0xff0000u);
    EXPECT_EQ(own->info().flowers, flowers);

    // The card is edited again from the own profile.
    tap("b2");
    runFrames(2);
    ASSERT_NE(findNode<SquareInfoModify>(), nullptr);
    tap("close");
    runFrames(2);
    ASSERT_EQ(findNode<SquareInfoModify>(), nullptr);

    // Without a plaza id the album and the board ask for the card first, and its editor opens over the plaza.
    SquareCacheData::getInstance()->id = 0;
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    cancel();
    EXPECT_EQ(findNode<AlbumManager>(), nullptr);
    tap("13");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    runFrames(2);
    EXPECT_NE(findNode<SquareInfoModify>(), nullptr);
}

TEST_F(Plaza, ATabIsAToggleNamedAfterItsOwnUserTag) {
    const LayoutView tabs(plaza->getSurface());
    // The current tab, touched or switched to again, keeps its panel.
    engine::Node* panel = plaza->getChildByTag(SquareMainUI::kPanelTag);
    ASSERT_NE(panel, nullptr);
    const auto watched = panel->watch();
    tap("num1");
    plaza->switchLabel(SquareMainUI::kAllPlayers);
    runFrames(2);
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(plaza->getChildByTag(SquareMainUI::kPanelTag), panel);

    auto* friends = tabs.find("num2");
    ASSERT_NE(friends, nullptr);
    friends->setUEUserTag(3);
    tap("num2");
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kAllPlayers);
    EXPECT_FALSE(server.received(0x7503));

    tap("num3");
    waitForReplies();
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kConcern);
    EXPECT_EQ(server.next(0x7503).body, fromHex("00000000 03 04 02"));
    for (int tab = 1; tab <= 4; ++tab)
        EXPECT_EQ(tabs.isChecked("num" + std::to_string(tab)), tab == 3) << tab;
    EXPECT_TRUE(isShown("totalcontainers2"));
    EXPECT_FALSE(isShown("totalcontainers1"));
    EXPECT_TRUE(watched.expired()) << "the panel of the tab before goes";
    EXPECT_NE(dynamic_cast<SquarePlayerListConcern*>(plaza->getChildByTag(SquareMainUI::kPanelTag)), nullptr);

    tap("num1");
    waitForReplies();
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kAllPlayers);
    EXPECT_TRUE(isShown("totalcontainers1"));
    EXPECT_FALSE(isShown("totalcontainers2"));
}

TEST_F(Plaza, TheSharedHelpersShowAndEnableANamedComponent) {
    ui::UESurfaceNode* surface = plaza->getSurface();
    auto* frame = LayoutView(surface).find("totalcontainers2");
    auto* tabs = LayoutView(surface).find("totalcontainers");
    ASSERT_TRUE(frame && tabs);
    for (const bool visible : {!frame->isVisible(), frame->isVisible()}) {
        SquareUtils::setVisibleUENode(surface, "totalcontainers2", visible);
        EXPECT_EQ(frame->isVisible(), visible);
    }
    const struct {
        bool enable;
        bool children;
    } cases[] = {{false, true}, {true, false}, {!tabs->isEnable(), !tabs->isEnableChildren()}};
    for (const auto& [enable, children] : cases) {
        SquareUtils::setEnableUENode(surface, "totalcontainers", enable, children);
        EXPECT_EQ(tabs->isEnable(), enable);
        EXPECT_EQ(tabs->isEnableChildren(), children);
    }
    SquareUtils::setVisibleUENode(nullptr, "totalcontainers2", true);
    SquareUtils::setEnableUENode(surface, "no such component", true, true);
}

TEST_F(Plaza, TheCardEditorsHintAndChoicesFollowItsFocus) {
    tap("num4");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    auto* editor = findNode<SquareInfoModify>();
    ASSERT_NE(editor, nullptr);
    const LayoutView view(editor->getSurface());

    // The hint comes back when the name is left empty.
    tap("ip1");
    EXPECT_FALSE(isShown("xs1"));
    tap("sx2");
    EXPECT_TRUE(isShown("xs1"));
    // A menu closed without a choice leaves its toggle up again.
    ASSERT_TRUE(showsText("Female"));
    EXPECT_TRUE(view.isChecked("sx2"));
    tap(engine::Point{10, 10});
    runFrames(2);
    ASSERT_EQ(findNode<SquareInfoModify>(), editor);
    EXPECT_FALSE(showsText("Female"));
    EXPECT_FALSE(view.isChecked("sx2"));

    // The minimum length counts bytes: one letter of three bytes passes the minimum of two.
    tap("ip1");
    type("\xe5\x90\x8d");
    tap("b3");
    EXPECT_EQ(warningLine(), "Choose your sex.");
}

TEST_F(Plaza, TheCardEditorWithoutTheConfigurationAsksForItAndHoldsNoNameToTheMinimum) {
    SquareCacheData::getInstance()->sexData.clear();
    server.replyTo(0x7501, std::vector<Packet>{});
    server.forgetRequests();
    tap("num4");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    ASSERT_NE(findNode<SquareInfoModify>(), nullptr);
    EXPECT_TRUE(server.received(0x7501));
    ASSERT_TRUE(netWaitShown());
    runFor(21);
    ASSERT_FALSE(netWaitShown());

    // The minimum of two comes with the configuration: until then one letter goes on to the next check.
    tap("ip1");
    type("Q");
    tap("b3");
    EXPECT_EQ(warningLine(), "Choose your sex.");
    EXPECT_FALSE(server.received(0x7509));
}

TEST_F(Plaza, TheNextRoleAsksForItsOwnConfigurationAndSeesItsOwnCard) {
    SquareCacheData& cache = *SquareCacheData::getInstance();
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kAllPlayers);
    cache.name = "Mir";
    cache.sex = 1;
    cache.getUserInfo().name = "Someone";

    MainController::leaveForRoleList();
    ASSERT_TRUE(runUntil([] { return !GameWorld::current(); }));
    MainController::getInstance()->closeConnect();
    EXPECT_FALSE(cache.dataCached());
    EXPECT_FALSE(cache.isRegistered());
    EXPECT_EQ(cache.getUserInfo().name, "");
    EXPECT_EQ(cache.name, "Mir") << "the last search's criteria stay for the process";
    EXPECT_EQ(cache.sex, 1);

    // The role that enters next has a card of its own.
    server.with(
        [](sample::Realm& realm) { sample::makeOwnPlazaCard(realm, realm.state<sample::Role>().name); });
    server.forgetRequests();
    enterAsTheRole();
    openPlaza();
    EXPECT_TRUE(server.received(0x7501));
    EXPECT_TRUE(cache.isRegistered());
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kOwnProfile);
}

TEST_F(Plaza, RefusalsAreShownAndChangeNothing) {
    // A refused configuration keeps the tab, and the cache keeps no player.
    push(refused(Packet(0x7502).string("The plaza is closed.")));
    EXPECT_EQ(warningLine(), "The plaza is closed.");
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kAllPlayers);
    EXPECT_FALSE(SquareCacheData::getInstance()->isRegistered());
    // Even one whose bytes would read as a configuration with an own plaza id.
    push(refused(Packet(0x7502).u32(77).u8(2).u8(10).u8(0).u8(0).u8(0)));
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kAllPlayers);
    EXPECT_FALSE(SquareCacheData::getInstance()->isRegistered());
    EXPECT_TRUE(SquareCacheData::getInstance()->dataCached());

    // A refused save keeps the editor open and registers nobody.
    tap("num4");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    ASSERT_NE(findNode<SquareInfoModify>(), nullptr);
    push(refused(Packet(0x750A).string("That name is taken.")));
    EXPECT_EQ(warningLine(), "That name is taken.");
    EXPECT_NE(findNode<SquareInfoModify>(), nullptr);
    EXPECT_FALSE(SquareCacheData::getInstance()->isRegistered());
}

/// On the contrary layouts every root and container takes touches and the top node is not the one named
/// root; the player already has a card, so the plaza opens on it.
class PlazaOnAnyLayout : public Plaza {
protected:
    void SetUp() override {
        InGame::SetUp();
        server.with(
            [](sample::Realm& realm) { sample::makeOwnPlazaCard(realm, realm.state<sample::Role>().name); });
        useContraryLayouts(Contrary::On);
        openPlaza();
        waitForReplies();
    }

    /// The surface's top node and its containers by their names take no touch of their own.
    static void expectNoTouchOfItsOwn(ui::UESurfaceNode& surface) {
        const ui::UEPRoot* top = surface.getMainRoot();
        ASSERT_NE(top, nullptr);
        EXPECT_FALSE(top->isEnable());
        const LayoutView view(&surface);
        ASSERT_NE(view.find("root"), top) << "the top node is not the one named root";
        for (const char* name : {"root", "totalcontainers"}) {
            SCOPED_TRACE(name);
            if (const auto* container = view.find(name)) {
                EXPECT_FALSE(container->isEnable());
            }
        }
    }
};

TEST_F(PlazaOnAnyLayout, TheOwnCardAndTheListLetTouchesBesideTheirComponentsThroughWhateverTheLayoutSays) {
    EXPECT_EQ(plaza->currentTab(), SquareMainUI::kOwnProfile);
    auto* own = findNode<SquareUserDetail>();
    ASSERT_NE(own, nullptr);
    expectNoTouchOfItsOwn(*own->getSurface());

    // The tab beside the card takes the touch.
    tap("num2");
    waitForReplies();
    ASSERT_NE(list(), nullptr);
    ui::UESurfaceNode* surface = nullptr;
    for (engine::Node* child : list()->getChildren())
        if (auto* found = dynamic_cast<ui::UESurfaceNode*>(child))
            surface = found;
    ASSERT_NE(surface, nullptr);
    expectNoTouchOfItsOwn(*surface);
}

/// The player has a card whose photo is the first of the album.
class PlazaWithAPhoto : public Plaza {
protected:
    void SetUp() override {
        InGame::SetUp();
        server.with([](sample::Realm& realm) {
            sample::makeOwnPlazaCardWithPhoto(realm, realm.state<sample::Role>().name);
        });
        openPlaza();
        waitForReplies();
    }
};

TEST_F(PlazaWithAPhoto, ThePhotoPagesOfTheOwnCardFollowTheAlbum) {
    auto* own = findNode<SquareUserDetail>();
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->info().photos.size(), 1u);
    const LayoutView card(own->getSurface());
    EXPECT_FALSE(card.isVisible("12"));

    tap("b1");
    runFrames(2);
    AlbumManager* album = AlbumManager::getInstance();
    ASSERT_NE(album, nullptr);
    ASSERT_NE(album->slot(0), nullptr);
    tap(*album->slot(0));
    runFrames(2);
    ASSERT_NE(findNode<PhotoDetail>(), nullptr);
    tap("b2");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    ASSERT_TRUE(runUntil([&] { return album->photos().empty(); }));
    EXPECT_TRUE(own->info().photos.empty());
    EXPECT_TRUE(card.isVisible("12")) << "the pages are drawn again without the photo";
    EXPECT_FALSE(card.isVisible("xk1"));
}

using PlazaWithoutLayout = InGame;

TEST_F(PlazaWithoutLayout, OpensNoPanelAndLeavesTheMainMenuHiddenAsAnyFunctionDoes) {
    loseFile("guangchang/ui_gc_kuang1.gui.xml");
    tap("nk2");
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
    tap("11");
    runFrames(2);
    EXPECT_EQ(findNode<SquareMainUI>(), nullptr);
    EXPECT_EQ(mainScreenStack()->getController(), MainMenuUI::getInstance());
    EXPECT_FALSE(MainMenuUI::getInstance()->isVisible());
}

TEST_F(Plaza, AnotherPlayersCardTakesFlowersAndFollows) {
    tap("num2");
    waitForReplies();
    ASSERT_TRUE(tapText("Mira"));
    waitForReplies();
    auto* detail = findNode<SquarePlayerDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(server.next(0x7507).body, fromHex("03000000"));
    EXPECT_TRUE(showsText("Tea by the fountain at noon."));
    ASSERT_EQ(detail->info().photos.size(), 1u);
    EXPECT_FALSE(isShown("12"));
    EXPECT_FALSE(isShown("b3"));
    // Her photo and that of Fenwick, whom the list of friends shows too: two players' photos are two.
    ASSERT_TRUE(runUntil([] { return SquareResManager::photoImageCount() == 2; }));
    runFrames(2);
    saveScreenshot("plaza_other_card");
    tap("11");
    runFrames(2);
    ASSERT_NE(findNode<PhotoShow>(), nullptr);
    tap(engine::Point{20, 20});
    runFrames(2);
    EXPECT_EQ(findNode<PhotoShow>(), nullptr);

    // Without an own card, flowers ask for one first; stopping to follow does not.
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Make your plaza card first?"));
    cancel();
    tap("b2");
    ASSERT_TRUE(waitForConfirm());
    cancel();
    EXPECT_FALSE(server.received(0x750D));
    SquareCacheData::getInstance()->id = 100;

    tap("b1");
    waitForReplies();
    ASSERT_NE(findNode<SquareFlowers>(), nullptr);
    qv::UIScrollView* pane = LayoutView(findNode<SquareFlowers>()->getSurface()).scrollView("xhgdk");
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isEnableElasticity()) << "the layout has elastic edges";
    EXPECT_FALSE(pane->isShowSlider()) << "the layout has a scroll bar";
    EXPECT_TRUE(showsText("Free flower"));
    EXPECT_TRUE(showsText("50"));
    // Each offer's button carries the offer's index in its user tag.
    std::map<std::string, int> offerTags;
    for (const Widget& button : visibleWidgets(*findNode<SquareFlowers>()))
        if (button.name == "b1" || button.name == "b2")
            if (const auto* component = dynamic_cast<const qv_uiedit::UEComponent*>(button.node))
                offerTags[button.name] = component->getEditUserTag();
    EXPECT_EQ(offerTags, (std::map<std::string, int>{{"b1", 0}, {"b2", 1}}));
    // A button whose tag names another offer than its name sends none.
    auto* first = LayoutView(findNode<SquareFlowers>()->getSurface()).get("b1");
    ASSERT_NE(first, nullptr);
    first->setUEUserTag(1);
    tap("b1");
    runFrames(2);
    EXPECT_FALSE(server.received(0x7511));
    first->setUEUserTag(0);
    tap("b1");
    waitForReplies();
    EXPECT_EQ(server.next(0x7511).body, fromHex("03000000 00"));
    EXPECT_TRUE(showsText("30s"));
    EXPECT_EQ(detail->info().flowers, 13u);
    saveScreenshot("plaza_flowers_waiting");
    // Refusals are told and change no offer, whatever their bytes would read as.
    const size_t offers = findNode<SquareFlowers>()->offers().size();
    push(refused(Packet(0x7510).string("The stall is shut.")));
    EXPECT_EQ(warningLine(), "The stall is shut.");
    push(refused(Packet(0x7510).u8(1).u8(1).u32(70)));
    EXPECT_EQ(findNode<SquareFlowers>()->offers().size(), offers);
    push(refused(Packet(0x7512).u32(3).u32(99).u8(0).u8(1).u32(70)));
    EXPECT_FALSE(showsText("70"));
    EXPECT_EQ(detail->info().flowers, 13u);
    tap("b1");
    EXPECT_EQ(warningLine(), "The free flower is not ready yet.");
    EXPECT_FALSE(server.received(0x7511));
    runFor(30.5);
    EXPECT_TRUE(showsText("Free flower"));
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<SquareFlowers>(), nullptr);

    tap("b2");
    waitForReplies();
    EXPECT_EQ(server.next(0x750D).body, fromHex("03000000 01"));
    EXPECT_TRUE(detail->info().concern);
    EXPECT_TRUE(isShown("b3"));
    EXPECT_TRUE(isShown("18"));
    push(Packet(0x750E).u32(9).u8(0));
    EXPECT_TRUE(detail->info().concern);
    push(refused(Packet(0x750E).string("Not now.")));
    EXPECT_EQ(warningLine(), "Not now.");
    EXPECT_TRUE(detail->info().concern);
    SquareCacheData::getInstance()->id = 0;
    tap("b3");
    waitForReplies();
    EXPECT_EQ(server.next(0x750D).body, fromHex("03000000 00"));
    EXPECT_FALSE(isShown("b3"));
}

// Each profile that comes redraws the whole card over what the one before left.
TEST_F(Plaza, AnotherPlayersCardIsDrawnAnewFromEachProfile) {
    tap("num2");
    waitForReplies();
    ASSERT_TRUE(tapText("Mira"));
    waitForReplies();
    auto* detail = findNode<SquarePlayerDetail>();
    ASSERT_NE(detail, nullptr);
    const LayoutView card(detail->getSurface());
    const auto nameColour = [&] { return card.get<qv_uiedit::UELabel>("3")->getLabel()->getColor(); };
    const auto sexIcon = [&] {
        const qv::UILayerRect* icon = card.get("2")->getLayerRect();
        return icon ? icon->getImage() : nullptr;
    };
    auto* holder = card.get("15");
    ASSERT_NE(holder, nullptr);
    const auto signatureViews = [holder] {
        std::vector<TextShow*> views;
        for (engine::Node* child : holder->getChildren())
            if (auto* view = dynamic_cast<TextShow*>(child))
                views.push_back(view);
        return views;
    };
    qv::UIScrollView* messages = card.scrollView("78");
    ASSERT_NE(messages, nullptr);

    const struct {
        uint8_t sex;
        uint32_t flowers;
        bool followed;
        std::string signature;
        int messages;
        std::string age;
        std::string region;
        uint32_t nameColour;
    } profiles[] = {{1, 1234, true, "First words", 2, "18 to 25", "East", 0x0590bb},
                    {2, 0, false, "", 0, "Under 18", "North", 0xe776d2}};
    for (const auto& each : profiles) {
        SCOPED_TRACE(int(each.sex));
        Packet profile(0x7508);
        profile.string("Orrin")
            .u8(each.sex)
            .u8(each.sex == 1 ? 2 : 1)
            .u8(each.sex == 1 ? 3 : 1)
            .u32(each.flowers);
        profile.u8(each.followed ? 1 : 0).string(each.signature).u8(0).u8(uint8_t(each.messages));
        for (int message = 1; message <= each.messages; ++message)
            profile.u8(2).string("Ada").string("Line " + std::to_string(message)).string("");
        push(profile);
        EXPECT_EQ(card.textOf("3"), "Orrin");
        EXPECT_EQ(nameColour(), engine::Color3::fromRgb(each.nameColour));
        ASSERT_NE(sexIcon(), nullptr);
        EXPECT_EQ(sexIcon(), SquareResManager::getSexIcon(each.sex == 1)->getImage());
        EXPECT_EQ(card.textOf("4"), each.age);
        EXPECT_EQ(card.textOf("9"), each.region);
        EXPECT_EQ(card.textOf("8"), std::to_string(each.flowers));

        // The signature is the player's own words, in white, in one view as wide as its label.
        const std::vector<TextShow*> views = signatureViews();
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]->getTag(), 255);
        EXPECT_EQ(views[0]->getContentSize().width, holder->getContentSize().width);
        std::string shown = views[0]->displayedText();
        while (!shown.empty() && shown.back() == '\n')
            shown.pop_back();
        EXPECT_EQ(shown, each.signature) << "the signature before it is gone";
        if (!each.signature.empty()) {
            EXPECT_EQ(views[0]->getLayer()->getText().attributeAt(0).color, qv::Color::fromARGB(0xffffffff));
        }
        EXPECT_EQ(isShown("97"), each.signature.empty());

        EXPECT_EQ(isShown("18"), each.followed);
        EXPECT_EQ(isShown("b3"), each.followed);
        EXPECT_EQ(isShown("b2"), !each.followed);

        // The messages are blocks as wide as their view, one under the other, 10 points apart.
        EXPECT_EQ(isShown("14"), each.messages == 0);
        const engine::ChildList blocks = messages->getComponents();
        ASSERT_EQ(blocks.size(), size_t(each.messages));
        float next = 0;
        for (engine::Node* block : blocks) {
            ASSERT_NE(dynamic_cast<TextShow*>(block), nullptr);
            EXPECT_EQ(block->getPositionX(), 0);
            EXPECT_EQ(block->getPositionY(), next);
            EXPECT_EQ(block->getContentSize().width, messages->getContentSize().width);
            next += block->getContentSize().height + 10;
        }
    }

    // A refused profile changes nothing and tells nothing, even where its bytes would read as a profile.
    const std::string warning = warningLine();
    push(refused(
        Packet(0x7508).string("No such card.").u8(1).u8(2).u8(3).u32(9).u8(1).string("Gone").u8(0).u8(0)));
    EXPECT_EQ(detail->info().name, "Orrin");
    EXPECT_EQ(card.textOf("9"), "North");
    EXPECT_EQ(warningLine(), warning);
}

TEST_F(Plaza, ARedrawnProfileShowsItsMessagesFromTheFirst) {
    tap("num2");
    waitForReplies();
    ASSERT_TRUE(tapText("Mira"));
    waitForReplies();
    auto* detail = findNode<SquarePlayerDetail>();
    ASSERT_NE(detail, nullptr);
    const auto profile = [] {
        Packet reply(0x7508);
        reply.string("Mira").u8(2).u8(1).u8(1).u32(12).u8(0).string("").u8(0).u8(30);
        for (int message = 1; message <= 30; ++message)
            reply.u8(1).string("Orrin").string("Message " + std::to_string(message)).string("");
        return reply;
    };
    push(profile());
    ASSERT_EQ(detail->info().msg.size(), 30u);
    qv::UIScrollView* pane = LayoutView(detail->getSurface()).scrollView("78");
    ASSERT_NE(pane, nullptr);
    pane->lookAt(0, 400);
    ASSERT_GT(pane->getViewPortRect().y, 0);

    push(profile());
    EXPECT_EQ(pane->getViewPortRect().y, 0);
}

TEST_F(Plaza, APricedFlowerIsPaidInDiamondsAndRefusedWhenThePurseIsShort) {
    tap("num2");
    waitForReplies();
    ASSERT_TRUE(tapText("Mira"));
    waitForReplies();
    auto* detail = findNode<SquarePlayerDetail>();
    ASSERT_NE(detail, nullptr);
    SquareCacheData::getInstance()->id = 100;
    tap("b1");
    waitForReplies();
    ASSERT_NE(findNode<SquareFlowers>(), nullptr);
    const uint32_t diamonds = recordedView(server).figures.diamonds;
    // A later list of offers goes after the one shown, beyond the rows, which keep the first offers.
    const size_t listed = findNode<SquareFlowers>()->offers().size();
    push(Packet(0x7510).u8(2).u8(1).u32(25).u8(1).u32(40));
    EXPECT_EQ(findNode<SquareFlowers>()->offers().size(), listed + 2);
    EXPECT_TRUE(showsText("50"));
    EXPECT_FALSE(showsText("40"));

    // The rose, of 10 diamonds.
    tap("b2");
    waitForReplies();
    EXPECT_EQ(server.next(0x7511).body, fromHex("03000000 01"));
    EXPECT_EQ(detail->info().flowers, 13u);
    EXPECT_EQ(recordedView(server).figures.diamonds, diamonds - 10);
    runFor(0.5);
    EXPECT_THAT(differences(clientView(*this).figures, recordedView(server).figures), testing::IsEmpty());

    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 9; });
    tap("b2");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too few diamonds for that flower.");
    EXPECT_EQ(detail->info().flowers, 13u);
    EXPECT_EQ(recordedView(server).figures.diamonds, 9u);

    // An offer beyond the rows has no label, and its waiting time runs all the same.
    const auto offer = [this](size_t index) -> const SquareFlowersData& {
        return *findNode<SquareFlowers>()->offers()[index];
    };
    push(Packet(0x7512).u32(99).u32(1).u8(3).u8(0).u32(1));
    runFor(1.6);
    EXPECT_EQ(offer(3).type, SquareFlowersData::kFree);
    EXPECT_EQ(offer(3).value, 0.0f);
    // A waiting free flower that the server turns into a priced one keeps its price.
    push(Packet(0x7512).u32(99).u32(1).u8(0).u8(0).u32(20));
    push(Packet(0x7512).u32(99).u32(1).u8(0).u8(1).u32(5));
    runFor(1.6);
    EXPECT_EQ(offer(0).value, 5.0f);
    EXPECT_EQ(LayoutView(findNode<SquareFlowers>()->getSurface()).textOf("12"), "5");
    // A reply about an offer that the list does not hold changes nothing.
    const size_t held = findNode<SquareFlowers>()->offers().size();
    push(Packet(0x7512).u32(99).u32(1).u8(uint8_t(held)).u8(0).u32(7));
    EXPECT_EQ(findNode<SquareFlowers>()->offers().size(), held);
    EXPECT_EQ(offer(0).value, 5.0f);
}

TEST_F(Plaza, ProfilePhotosArePagedWithOneMarkCheckedForThePageShown) {
    tap("num2");
    waitForReplies();
    ASSERT_TRUE(tapText("Mira"));
    waitForReplies();
    auto* detail = findNode<SquarePlayerDetail>();
    ASSERT_NE(detail, nullptr);
    // The last photo is on the photo server, and nothing has fetched it yet.
    photos.holdDownloads();
    push(Packet(0x7508)
             .string("Mira")
             .u8(2)
             .u8(1)
             .u8(1)
             .u32(12)
             .u8(0)
             .string("")
             .u8(3)
             .string("/p/3/a.jpg")
             .u8(1)
             .string("/p/3/b.jpg")
             .u8(1)
             .string(sample::kOwnAlbumPhoto)
             .u8(1)
             .u8(0));
    ASSERT_EQ(detail->info().photos.size(), 3u);
    qv::UIScrollView* pages = LayoutView(detail->getSurface()).scrollView("95");
    ASSERT_NE(pages, nullptr);
    const auto background = [pages](int page) {
        const auto* component = dynamic_cast<const qv::UICompoment*>(pages->getComponentByTag(page));
        return component ? component->getLayerRect() : nullptr;
    };
    // A photo that is not there yet is a plain colour until its download ends and its page is drawn again.
    ASSERT_NE(background(2), nullptr);
    EXPECT_EQ(background(2)->style, qv::UILayerStyle::Color);
    photos.releaseDownloads();
    ASSERT_TRUE(runUntil([&] { return background(2) && background(2)->getImage(); }));
    EXPECT_EQ(background(2)->style, qv::UILayerStyle::Back4);
    ASSERT_NE(background(0), nullptr);
    EXPECT_EQ(background(0)->getImage(), nullptr) << "a photo that the server has not";
    const auto checked = [detail](int mark) {
        auto* toggle =
            LayoutView(detail->getSurface()).find<qv_uiedit::UEToggleButton>("but" + std::to_string(mark));
        return toggle && toggle->getIsChecked();
    };
    for (int mark = 1; mark <= 5; ++mark)
        EXPECT_EQ(isShown("but" + std::to_string(mark)), mark <= 3) << mark;
    // The marks only show the page.
    auto* frame = LayoutView(detail->getSurface()).find("xk1");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isEnable());
    EXPECT_FALSE(frame->isEnableChildren());
    EXPECT_FALSE(isShown("button"));
    EXPECT_TRUE(isShown("button2"));
    EXPECT_TRUE(checked(1));

    tap("button2");
    runFrames(10);
    tap("button2");
    runFrames(10);
    EXPECT_EQ(detail->photoPage(), 2);
    EXPECT_TRUE(isShown("button"));
    EXPECT_FALSE(isShown("button2"));
    for (int mark = 1; mark <= 5; ++mark)
        EXPECT_EQ(checked(mark), mark == 3) << mark;
    // The page shown opens its own photo.
    ASSERT_NE(pages->getComponentByTag(2), nullptr);
    tap(*pages->getComponentByTag(2));
    runFrames(2);
    const PhotoShow* view = findNode<PhotoShow>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->photoHolder(), nullptr);
    EXPECT_NE(view->photoHolder()->getLayerRect(), nullptr) << "the photo of the page, which is here";
    tap(engine::Point{20, 20});
    runFrames(2);
    ASSERT_EQ(findNode<PhotoShow>(), nullptr);
    tap("button");
    runFrames(10);
    EXPECT_EQ(detail->photoPage(), 1);
    EXPECT_TRUE(checked(2));

    // Seven photos on five marks make five pages.
    Packet seven(0x7508);
    seven.string("Mira").u8(2).u8(1).u8(1).u32(12).u8(0).string("").u8(7);
    for (int photo = 1; photo <= 7; ++photo)
        seven.string("/p/3/" + std::to_string(photo) + ".jpg").u8(1);
    push(seven.u8(0));
    EXPECT_NE(pages->getComponentByTag(4), nullptr);
    EXPECT_EQ(pages->getComponentByTag(5), nullptr);
    for (int mark = 1; mark <= 5; ++mark)
        EXPECT_TRUE(isShown("but" + std::to_string(mark))) << mark;
}

} // namespace
} // namespace test
