// Each role of an account has what it gained of its own: a new role starts with none of another's skills,
// mounts, fashions or letters, and switching roles shows each its own.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/item/Pack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/role/RoleSelectScene.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/social/mail/MailListUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/social/mail/MailMessages.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/Mail.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/AtLogin.h"

namespace quivane {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// What the client shows of the role that it plays.
struct Holdings {
    std::string name;
    size_t skillsOnBar = 0;
    size_t mounts = 0;
    size_t fashions = 0;
    size_t petCards = 0;

    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        return out << held.name << ": " << held.skillsOnBar << " skills on the bar, " << held.mounts
                   << " mounts, " << held.fashions << " fashions, " << held.petCards << " pet cards";
    }
};

class OwnRoles : public test::AtLogin {
protected:
    /// The power of the role being played, as its figures give it.
    std::string playedPower() {
        uint32_t power = 0;
        server.with([&](sample::Realm& realm) { power = sample::rolePower(realm); });
        return std::to_string(power);
    }
    void SetUp() override {
        AtLogin::SetUp();
        start(kOverHttp);
        logIn();
        tapServer(0);
        ASSERT_TRUE(LoginScene::isShown(LoginScene::kRoleList));
    }

    /// From the role list, through the creation screen, into the world.
    void create(const std::string& name) {
        findNode<RoleSelectScene>()->createRole();
        ASSERT_TRUE(waitFor("suiji"));
        waitForReplies();
        fill("kuang", name);
        waitForReplies();
        tapText("Create");
        enterWorld();
    }
    void enterWorld() {
        ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }))
            << tree();
        waitForReplies();
        runFor(1);
    }
    /// Back to the server list, as the settings' change of server does, and into the world as the role named.
    void switchTo(const std::string& name) {
        MainController::getInstance()->goToSelectServerScreen();
        ASSERT_TRUE(waitFor("fuwuqi")) << tree();
        tapServer(0);
        ASSERT_TRUE(LoginScene::isShown(LoginScene::kRoleList)) << tree();
        // The list opens at the role that entered last; its arrows step on and back.
        for (int steps = 0; steps < 4 && textOf("text1").find(name) == std::string::npos; ++steps) {
            tap(isShown("button2") ? "button2" : "button");
            runFor(0.5);
        }
        ASSERT_THAT(textOf("text1"), HasSubstr(name));
        tap("jinruyouxi");
        enterWorld();
    }

    static UnitId auctioneer() { return toUnitId(sample::makeId(sample::kNpcUnit, 107)); }

    void mail(const std::string& receiver, const std::string& title) {
        SendMailRequest request;
        request.receiverName = receiver;
        request.title = title;
        request.text = "See you there.";
        SendHandler::sendMessage(request);
        waitForReplies();
    }
    /// The rows of the mailbox's first page, as its screen lists them.
    std::vector<MAIL_ITEM> inboxRows() {
        openScreen(MailMenuUI::node(MailMenuUI::kInbox));
        waitForReplies();
        std::vector<MAIL_ITEM> rows;
        if (MailMenuUI* screen = MailMenuUI::getInstance()) {
            if (const MailListReponse* list = screen->getMailListUI()->getMailList())
                rows = list->rows;
        }
        closeScreens();
        return rows;
    }
    std::vector<std::string> inbox() {
        std::vector<std::string> captions;
        for (const MAIL_ITEM& row : inboxRows())
            captions.push_back(row.caption);
        return captions;
    }
    /// Takes what the mail of that caption carries; false when there is none.
    bool takeMail(const std::string& caption) {
        const std::vector<MAIL_ITEM> rows = inboxRows();
        const auto row = std::ranges::find(rows, caption, &MAIL_ITEM::caption);
        if (row == rows.end())
            return false;
        SendHandler::mailGetItem(row->id);
        waitForReplies();
        return true;
    }
    int32_t goldAfter(const std::function<void()>& request) {
        const int32_t before = MainController::userData->getMoney();
        request();
        waitForReplies();
        return MainController::userData->getMoney() - before;
    }

    Holdings shown() {
        Holdings held;
        const User& user = *GameWorld::current()->getUser();
        held.name = user.getPlayerName();
        for (size_t slot = 0; slot < 5; ++slot)
            held.skillsOnBar += dynamic_cast<SkillFast*>(user.getFast(slot)) != nullptr;
        openScreen(CMountsUI::getInstance(false));
        waitForReplies();
        if (CMountsUI* mounts = CMountsUI::getInstance(true)) {
            held.mounts = size_t(mounts->getMountsNum());
            mounts->setClosedEvent();
            runFor(0.2);
        }
        openScreen(PetCardUI::getInstance(false));
        waitForReplies();
        if (PetCardUI* pets = PetCardUI::getInstance(true)) {
            if (const PetCardListResponse* list = pets->cardList())
                held.petCards = list->cards.size();
            pets->setClosedEvent();
            runFor(0.2);
        }
        if (const Pack* fashions = MainController::userData->getFashionPacksack())
            held.fashions = fashions->getItems().size();
        return held;
    }
};

TEST_F(OwnRoles, ANewRoleStartsWithNothingOfTheOtherAndEachKeepsItsOwn) {
    create("Linnet");
    const Holdings newcomer = shown();
    EXPECT_EQ(newcomer, (Holdings{"Linnet", 0, 0, 0, 0}))
        << "a newcomer has learnt nothing and owns nothing yet";
    saveScreenshot("own-roles-newcomer");

    switchTo("Seren");
    const Holdings seren = shown();
    EXPECT_EQ(seren.name, "Seren");
    EXPECT_EQ(seren.skillsOnBar, 5u);
    EXPECT_EQ(seren.mounts, 8u);
    EXPECT_EQ(seren.fashions, 4u);
    EXPECT_GT(seren.petCards, 0u);

    switchTo("Linnet");
    EXPECT_EQ(shown(), newcomer) << "the newcomer's things stay its own";
}

TEST_F(OwnRoles, EachRoleHasItsOwnFightingScore) {
    create("Linnet");
    GameMenu::current()->openRoleBag(nullptr);
    waitForReplies();
    ASSERT_TRUE(RoleBag::getInstance());
    const std::string newcomers = playedPower();
    EXPECT_EQ(textOf("shili"), newcomers) << "a newcomer's own score, not the demo hero's";
    EXPECT_EQ(textOf("chengjiu"), "0") << "nor the demo hero's feats";
    closeScreens();

    switchTo("Seren");
    GameMenu::current()->openRoleBag(nullptr);
    waitForReplies();
    EXPECT_EQ(textOf("shili"), playedPower());
    EXPECT_NE(textOf("shili"), newcomers);
}

TEST_F(OwnRoles, AMailGoesToTheRoleOfItsNameAndStaysWithItThroughARename) {
    create("Linnet");
    EXPECT_THAT(inbox(), (std::vector<std::string>{"Welcome to Greenhollow"})) << "a newcomer's one letter";
    mail("Seren", "Meet at the well");

    switchTo("Seren");
    EXPECT_THAT(inbox(), Contains("Linnet: Meet at the well"));
    const PropItemDisplay* scroll = MainController::userData->getPacksack()->getItemByTempId(1801);
    ASSERT_TRUE(scroll);
    SendHandler::modifyName(scroll->unitId, "Seraphine");
    waitForReplies();

    switchTo("Linnet");
    mail("Seraphine", "Congratulations");
    mail("Seren", "Lost");

    switchTo("Seraphine");
    const std::vector<std::string> letters = inbox();
    EXPECT_THAT(letters, Contains("Linnet: Congratulations"));
    EXPECT_THAT(letters, Contains("Linnet: Meet at the well")) << "the renamed role keeps its mail";
    EXPECT_THAT(letters, testing::Not(Contains("Linnet: Lost"))) << "the old name is nobody's now";
    EXPECT_EQ(std::ranges::count(letters, "Welcome to Greenhollow"), 1)
        << "its own welcome, not the newcomer's";
}

TEST_F(OwnRoles, AnOfferAtTheCoinExchangeIsItsMakersToWithdrawAndAnothersToBuy) {
    // The demo hero's first offer, 5000 gold, comes after the other players' 112; the newcomer's follow.
    const UnitId herosOffer = toUnitId(sample::makeId(0x41, 113));
    const UnitId firstOffer = toUnitId(sample::makeId(0x41, 115));
    const UnitId secondOffer = toUnitId(sample::makeId(0x41, 116));
    const auto withdraw = [&](const UnitId& offer) {
        return goldAfter([&] { SendHandler::exchangeCancel(auctioneer(), offer); });
    };
    create("Linnet");
    EXPECT_EQ(withdraw(herosOffer), 0) << "the demo hero's offer is not the newcomer's";
    ASSERT_EQ(goldAfter([&] { SendHandler::exchange(auctioneer(), 40, 10, 0); }), -40)
        << "the offer holds its gold";
    ASSERT_EQ(goldAfter([&] { SendHandler::exchange(auctioneer(), 60, 10, 0); }), -60);
    const int32_t diamonds = MainController::userData->getDiamond();

    switchTo("Seren");
    EXPECT_EQ(withdraw(firstOffer), 0) << "another role of the account cannot take the newcomer's gold";
    EXPECT_EQ(goldAfter([&] { SendHandler::exchangeConfirm(auctioneer(), secondOffer); }), 60)
        << "but it can buy the offer";

    switchTo("Linnet");
    EXPECT_EQ(withdraw(firstOffer), 40) << "its maker withdraws it";
    EXPECT_EQ(MainController::userData->getDiamond(), diamonds);
    ASSERT_TRUE(takeMail("Your gold has sold")) << "the sold offer's diamonds wait in a letter";
    EXPECT_EQ(MainController::userData->getDiamond(), diamonds + 10);
}

TEST_F(OwnRoles, WhatAnotherSuppliesOrPaysToARoleThatIsAwayWaitsForItInALetter) {
    // After the others' and the demo hero's: the board's 67th order.
    const UnitId order = toUnitId(sample::makeId(0x40, 67));
    constexpr uint32_t kRuby = 301;
    constexpr uint32_t kRubysGoingPrice = 120;
    const auto rubies = [] { return MainController::userData->getPacksack()->countTempIdItems(kRuby); };
    create("Linnet");
    ASSERT_EQ(goldAfter([&] { SendHandler::orderPublish(auctioneer(), kRuby, 1, 10, 0); }), -10);

    switchTo("Seren");
    const int heldRubies = rubies();
    ASSERT_EQ(goldAfter([&] { SendHandler::supply(auctioneer(), 1, order, kRuby, 1); }), 10);
    const PropItemDisplay* ruby = MainController::userData->getPacksack()->getItemByTempId(kRuby);
    ASSERT_TRUE(ruby);
    // At the going price, a buyer comes within a minute.
    SendHandler::auctionOnSale(auctioneer(), ruby->unitId, 1, kRubysGoingPrice, 0);
    waitForReplies();
    ASSERT_EQ(rubies(), heldRubies - 2);

    switchTo("Linnet");
    runFor(60);
    EXPECT_EQ(rubies(), 0);
    ASSERT_TRUE(takeMail("Your order is supplied"));
    EXPECT_EQ(rubies(), 1) << "the supplied ruby";

    switchTo("Seren");
    openScreen(MailMenuUI::node(MailMenuUI::kInbox));
    waitForReplies();
    saveScreenshot("own-roles-sale-letter");
    closeScreens();
    // The market keeps its 3 % sales tax, in whole gold.
    const auto paid = int32_t(kRubysGoingPrice - kRubysGoingPrice * 3 / 100);
    EXPECT_EQ(goldAfter([&] { ASSERT_TRUE(takeMail("Your goods have sold")); }), paid)
        << "the ruby sold while Seren was away";
}

TEST_F(OwnRoles, ADeletedRolesListingOffersAndOrdersGoWithItAndNothingIsOwedToIt) {
    // After the others' and the demo hero's: the market's 177th listing, the exchange's 115th offer and the
    // board's 67th order.
    const UnitId listing = toUnitId(sample::makeId(0x40, 177));
    const UnitId firstOffer = toUnitId(sample::makeId(0x41, 115));
    const UnitId secondOffer = toUnitId(sample::makeId(0x41, 116));
    const UnitId order = toUnitId(sample::makeId(0x40, 67));
    constexpr uint32_t kRuby = 301;
    constexpr uint32_t kReturnScroll = 1701;
    const auto rubies = [] { return MainController::userData->getPacksack()->countTempIdItems(kRuby); };
    const auto supplyARuby = [&] { SendHandler::supply(auctioneer(), 1, order, kRuby, 1); };

    create("Linnet");
    uint32_t wren = 0;
    server.with([&](sample::Realm& realm) { wren = realm.playing(); });
    ASSERT_TRUE(takeMail("Welcome to Greenhollow"));
    const PropItemDisplay* scroll = MainController::userData->getPacksack()->getItemByTempId(kReturnScroll);
    ASSERT_TRUE(scroll);
    ASSERT_EQ(goldAfter([&] { SendHandler::auctionOnSale(auctioneer(), scroll->unitId, 1, 5, 0); }), -100);
    ASSERT_EQ(goldAfter([&] { SendHandler::exchange(auctioneer(), 40, 10, 0); }), -40);
    ASSERT_EQ(goldAfter([&] { SendHandler::exchange(auctioneer(), 20, 10, 0); }), -20);
    ASSERT_EQ(goldAfter([&] { SendHandler::orderPublish(auctioneer(), kRuby, 2, 10, 0); }), -21);

    switchTo("Seren");
    const int heldRubies = rubies();
    ASSERT_EQ(goldAfter([&] { SendHandler::exchangeConfirm(auctioneer(), secondOffer); }), 20);
    ASSERT_EQ(goldAfter(supplyARuby), 10);
    ASSERT_EQ(rubies(), heldRubies - 1) << "while Linnet is there, its order takes a ruby and pays for it";

    MainController::getInstance()->goToSelectServerScreen();
    ASSERT_TRUE(waitFor("fuwuqi")) << tree();
    tapServer(0);
    for (int steps = 0; steps < 4 && textOf("text1").find("Linnet") == std::string::npos; ++steps) {
        tap(isShown("button2") ? "button2" : "button");
        runFor(0.5);
    }
    ASSERT_THAT(textOf("text1"), HasSubstr("Linnet"));
    tap("shanchujiaose");
    fill("sr", "Linnet");
    tap("button1");
    waitForReplies();
    ASSERT_THAT(textOf("text1"), HasSubstr("Seren")) << "Linnet is deleted";
    tap("jinruyouxi");
    enterWorld();

    const int32_t diamonds = MainController::userData->getDiamond();
    EXPECT_EQ(goldAfter([&] { SendHandler::exchangeConfirm(auctioneer(), firstOffer); }), 0)
        << "its offer is gone";
    EXPECT_EQ(MainController::userData->getDiamond(), diamonds);
    EXPECT_EQ(goldAfter(supplyARuby), 0) << "its order is gone";
    EXPECT_EQ(rubies(), heldRubies - 1);
    EXPECT_EQ(goldAfter([&] { SendHandler::auctionBuy(auctioneer(), listing); }), 0) << "its listing is gone";
    server.with([&](sample::Realm& realm) {
        EXPECT_FALSE(sample::roleExists(realm, wren));
        EXPECT_FALSE(sample::post(realm, wren, {.title = "Late", .sender = "Auctioneer", .gold = 5}))
            << "nobody keeps a letter for a role that is gone";
    });
}

TEST_F(OwnRoles, AMarketListingStaysWithItsRoleThroughARename) {
    // After the demo hero's 4 listings and the other players' 172.
    const UnitId newestListing = toUnitId(sample::makeId(0x40, 177));
    const auto rubies = [] { return MainController::userData->getPacksack()->countTempIdItems(301); };
    create("Linnet");
    switchTo("Seren");
    const int heldRubies = rubies();
    const PropItemDisplay* ruby = MainController::userData->getPacksack()->getItemByTempId(301);
    ASSERT_TRUE(ruby);
    SendHandler::auctionOnSale(auctioneer(), ruby->unitId, 1, 90'000, 0);
    waitForReplies();
    ASSERT_EQ(rubies(), heldRubies - 1);
    const PropItemDisplay* scroll = MainController::userData->getPacksack()->getItemByTempId(1801);
    ASSERT_TRUE(scroll);
    SendHandler::modifyName(scroll->unitId, "Seraphine");
    waitForReplies();

    switchTo("Linnet");
    SendHandler::cancelAuction(auctioneer(), newestListing);
    waitForReplies();
    EXPECT_EQ(MainController::userData->getPacksack()->countTempIdItems(301), 0)
        << "not the newcomer's to take";

    switchTo("Seraphine");
    SendHandler::cancelAuction(auctioneer(), newestListing);
    waitForReplies();
    EXPECT_EQ(rubies(), heldRubies) << "the renamed role takes its listing back";
}

TEST_F(OwnRoles, TheServersOnOfferShowTheRoleThatEnteredLastAndTheServersOwnNames) {
    create("Linnet");
    MainController::getInstance()->goToSelectServerScreen();
    ASSERT_TRUE(waitFor("fuwuqi")) << tree();
    runFrames(2);
    EXPECT_TRUE(showsText("Lv. 1")) << "the newcomer entered last";
    EXPECT_FALSE(showsText("Lv. 12")) << "not the account's first role";
    EXPECT_TRUE(showsText("Greenhollow")) << "a recommendation names its server as the list does";
    saveScreenshot("servers-last-role");
}

} // namespace
} // namespace quivane
