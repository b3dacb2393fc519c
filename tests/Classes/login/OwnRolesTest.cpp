// Each role of an account has what it gained of its own: a new role starts with none of another's skills,
// mounts, fashions or letters, and switching roles shows each its own.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/battle/Fast.h"
#include "Classes/item/Pack.h"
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
    /// The captions of the mailbox's first page, as its screen lists them.
    std::vector<std::string> inbox() {
        openScreen(MailMenuUI::node(MailMenuUI::kInbox));
        waitForReplies();
        std::vector<std::string> captions;
        if (MailMenuUI* screen = MailMenuUI::getInstance()) {
            if (const MailListReponse* list = screen->getMailListUI()->getMailList()) {
                for (const MAIL_ITEM& row : list->rows)
                    captions.push_back(row.caption);
            }
        }
        closeScreens();
        return captions;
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
    create("Wren");
    const Holdings newcomer = shown();
    EXPECT_EQ(newcomer, (Holdings{"Wren", 0, 0, 0, 0}))
        << "a newcomer has learnt nothing and owns nothing yet";
    saveScreenshot("own-roles-newcomer");

    switchTo("Seren");
    const Holdings seren = shown();
    EXPECT_EQ(seren.name, "Seren");
    EXPECT_EQ(seren.skillsOnBar, 5u);
    EXPECT_EQ(seren.mounts, 8u);
    EXPECT_EQ(seren.fashions, 4u);
    EXPECT_GT(seren.petCards, 0u);

    switchTo("Wren");
    EXPECT_EQ(shown(), newcomer) << "the newcomer's things stay its own";
}

TEST_F(OwnRoles, AMailGoesToTheRoleOfItsNameAndStaysWithItThroughARename) {
    create("Wren");
    EXPECT_THAT(inbox(), (std::vector<std::string>{"Welcome to Greenhollow"})) << "a newcomer's one letter";
    mail("Seren", "Meet at the well");

    switchTo("Seren");
    EXPECT_THAT(inbox(), Contains("Wren: Meet at the well"));
    const PropItemDisplay* scroll = MainController::userData->getPacksack()->getItemByTempId(1801);
    ASSERT_TRUE(scroll);
    SendHandler::modifyName(scroll->unitId, "Seraphine");
    waitForReplies();

    switchTo("Wren");
    mail("Seraphine", "Congratulations");
    mail("Seren", "Lost");

    switchTo("Seraphine");
    const std::vector<std::string> letters = inbox();
    EXPECT_THAT(letters, Contains("Wren: Congratulations"));
    EXPECT_THAT(letters, Contains("Wren: Meet at the well")) << "the renamed role keeps its mail";
    EXPECT_THAT(letters, testing::Not(Contains("Wren: Lost"))) << "the old name is nobody's now";
    EXPECT_EQ(std::ranges::count(letters, "Welcome to Greenhollow"), 1)
        << "its own welcome, not the newcomer's";
}

TEST_F(OwnRoles, AnOfferAtTheCoinExchangeIsItsMakersToWithdrawAndAnothersToBuy) {
    // The demo hero's first offer, 5000 gold, comes after the other players' 112; the newcomer's follow.
    const UnitId herosOffer = toUnitId(sample::makeId(0x41, 113));
    const UnitId firstOffer = toUnitId(sample::makeId(0x41, 115));
    const UnitId secondOffer = toUnitId(sample::makeId(0x41, 116));
    const auto goldAfter = [&](auto request) {
        const int32_t before = MainController::userData->getMoney();
        request();
        waitForReplies();
        return MainController::userData->getMoney() - before;
    };
    const auto withdraw = [&](const UnitId& offer) {
        return goldAfter([&] { SendHandler::exchangeCancel(auctioneer(), offer); });
    };
    create("Wren");
    EXPECT_EQ(withdraw(herosOffer), 0) << "the demo hero's offer is not the newcomer's";
    ASSERT_EQ(goldAfter([&] { SendHandler::exchange(auctioneer(), 40, 10, 0); }), -40)
        << "the offer holds its gold";
    ASSERT_EQ(goldAfter([&] { SendHandler::exchange(auctioneer(), 60, 10, 0); }), -60);
    const int32_t diamonds = MainController::userData->getDiamond();

    switchTo("Seren");
    EXPECT_EQ(withdraw(firstOffer), 0) << "another role of the account cannot take the newcomer's gold";
    EXPECT_EQ(goldAfter([&] { SendHandler::exchangeConfirm(auctioneer(), secondOffer); }), 60)
        << "but it can buy the offer";

    switchTo("Wren");
    EXPECT_EQ(withdraw(firstOffer), 40) << "its maker withdraws it";
    runFor(2);
    EXPECT_EQ(MainController::userData->getDiamond(), diamonds + 10) << "the sold offer is paid for";
}

TEST_F(OwnRoles, AMarketListingStaysWithItsRoleThroughARename) {
    // After the demo hero's 4 listings and the other players' 172.
    const UnitId newestListing = toUnitId(sample::makeId(0x40, 177));
    const auto rubies = [] { return MainController::userData->getPacksack()->countTempIdItems(301); };
    create("Wren");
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

    switchTo("Wren");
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
    create("Wren");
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
