// What the player does has its consequences on the server's record of the role, and the client's view of the
// role follows each of them: its level and figures, its purses and its bag.

#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/instance/tower/TowerMessages.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/detail/MissionDetail.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/shop/NpcTradeMessages.h"
#include "Classes/shop/npc/NpcTrade.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/social/mail/MailListUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "sample/server/modules/Activities.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Plays single actions through the client's screens and requests against a sample server, then
// checks that the server's record and the client's view changed alike. RoleRecord holds the shared
// helpers; fixtures derived from it seed the realm in prepare or open the screen a test needs. A
// typical test takes the figures before an action, waits for the replies, checks exact differences
// and ends on expectViewsAgree. The RoleViews test runs without a game and proves the comparison
// that the others rest on.
constexpr uint32_t kElderMission = 1001;
constexpr uint32_t kSlimeMission = 1002;
constexpr uint32_t kTidyPack = 1040;
constexpr uint32_t kTodaysEvents = 1035;
constexpr uint32_t kTowerClimb = 1036;
constexpr uint32_t kHealingDraught = 201;
constexpr uint32_t kStairOfRain = 202;
// These message numbers are looked up in server.samples(), to prove that the server announced a
// change and did not merely record it.
constexpr uint16_t kExperienceGained = 0x3505;
constexpr uint16_t kLevelUp = 0x3502;
constexpr uint16_t kItemObtained = 0x2517;
// Kept in the server's id type; calls into client code convert it with toUnitId.
const sample::Id kGrocer = sample::makeId(sample::kNpcUnit, 102);

class RoleRecord : public InGame {
protected:
    // Returned by value, so figures taken before an action stay as they were and can be compared
    // with a later call.
    Figures clientFigures() { return clientView(*this).figures; }
    /// The client sees the role as the server records it.
    void expectViewsAgree() {
        // The order matters: replies first, then half a second for what the server sends unasked,
        // then the comparison. Compared too early, a record already changed would stand against a
        // client that has yet to read the message.
        waitForReplies();
        runFor(0.5);
        // A blow, a regeneration or a mission that a level opens comes of the server's own accord.
        EXPECT_TRUE(waitForDelivery()) << "the client leaves what came unread";
        // An empty list means agreement; otherwise the failure prints each differing field with
        // both values. What the client has not been told, such as an unopened warehouse, is left
        // out.
        EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
    }
    /// The power that the bag shows.
    int bagPower() {
        // Opening the bag is itself an action that the server counts: it completes the kTidyPack
        // counter, so a test of that counter must not call this first.
        GameMenu::current()->openRoleBag(nullptr);
        waitForReplies();
        const std::string shown = textOf("shili");
        closeScreens();
        // An empty label gives -1, because std::stoi throws on an empty string.
        return shown.empty() ? -1 : std::stoi(shown);
    }
    // Reads the server's record, not the client's bag; expectViewsAgree is what ties the two
    // together.
    int countInBag(uint32_t templateId) { return countOf(recordedView(server).bag, templateId); }

    // Finds the button by the function number in its edit tag, so neither its place nor its
    // caption matters. Buttons that are not UEComponents are passed over. If none matches, the
    // failure is recorded but the calling test runs on.
    void press(ItemDetail& popUp, ItemFunction function) {
        for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(function))
                return tap(*popUp.getButtonWithIndex(index));
        }
        ADD_FAILURE() << "no button for function " << static_cast<int>(function);
    }
    // Waits for the keypad that an earlier press brings up, then taps one button per character:
    // "12" taps "1", "2" and "enter". A failed ASSERT here leaves this helper only, not the test
    // that called it.
    void typeOnKeypad(const std::string& digits) {
        ASSERT_TRUE(runUntil([this] { return findNode<NumInput>() != nullptr; }));
        for (char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
    }
};

TEST(RoleViews, EachDifferenceNamesItsFieldAndBothValuesAndWhatTheClientLacksIsNotCompared) {
    RoleView record;
    // The values go by position, so the order of the members in Figures matters; 25000 is the
    // gold, as the expected texts below show.
    record.figures = {12, 340, 1200, 860, 860, 240, 240, 25000, 300, 120};
    record.bag = {{3, {201, 5}}, {7, {501, 1}}};
    record.worn = {{1, {101, 1}}};
    record.warehouse = BagContents{{0, {302, 2}}};
    record.missions = std::map<uint32_t, MissionView>{{1001, {1, true, {"Slimes cleared 1/3"}}}};
    record.battleScore = 340;

    RoleView client = record;
    // Reset means that the client does not know the value, which differs from knowing it to be
    // empty.
    client.warehouse.reset();
    client.battleScore.reset();
    EXPECT_THAT(differences(client, record), testing::IsEmpty()) << "the warehouse and the score go unasked";

    client.figures.gold = 25434;
    client.bag.erase(7);
    client.bag[3].count = 4;
    client.missions->at(1001).conditions = {"Slimes cleared 0/3"};
    // Now the client claims a warehouse with nothing in it, so it is compared again and slot 0 is
    // reported as lacking.
    client.warehouse = BagContents{};
    // ElementsAre also checks the order: figures, bag by rising slot, warehouse, missions.
    EXPECT_THAT(differences(client, record),
                testing::ElementsAre(
                    "gold: client 25434, record 25000", "bag slot 3: client 201 x4, record 201 x5",
                    "bag slot 7: client none, record 501 x1", "warehouse slot 0: client none, record 302 x2",
                    "mission 1001: client state 1, unfinished, \"Slimes cleared 0/3\", record "
                    "state 1, unfinished, \"Slimes cleared 1/3\""));
    // The narrower comparisons report their own part alone, although bag, warehouse and mission
    // differ as well.
    EXPECT_THAT(differences(client.figures, record.figures),
                testing::ElementsAre("gold: client 25434, record 25000"));
    EXPECT_THAT(bagDifferences(client.bag, record.bag),
                testing::ElementsAre("bag slot 3: client 201 x4, record 201 x5",
                                     "bag slot 7: client none, record 501 x1"));
}

/// The elder has been heard, and her mission waits to be handed in, with experience enough for a level.
class MissionHandedIn : public RoleRecord {
protected:
    void prepare(sample::Realm& realm) override {
        // Taken by reference, so the changes reach the realm; a copy would be lost.
        sample::QuestMission& mission = *realm.state<sample::Quests>().find(kElderMission);
        mission.state = sample::QuestMission::kAccepted;
        mission.reached = 1;
        // Near enough to the limit for the mission's 150 to cross it. From 1000 the role would end
        // at 1150 of 1200, and the level checks would fail.
        realm.state<sample::Role>().exp = 1100;
    }

    void SetUp() override {
        RoleRecord::SetUp();
        // The task list can be null until the server has sent it. The test uses the list and this
        // mission without checking, so it relies on this wait.
        ASSERT_TRUE(runUntil([this] {
            const TaskListNotifify* tasks = userData().getTaskList(false);
            return tasks && tasks->getMissionFromId(kElderMission);
        }));
        // Entering with an entry mission accepted restarts its guide; the hand-in is played without it.
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
            guide->setClose(false);
        runFrames(2);
    }
};

TEST_F(MissionHandedIn, PaysItsExperienceGoldAndItemsWithTheLevelTheyReach) {
    // Read first, since it opens the bag and closes the screens again, which would shut the
    // mission's pop-up.
    const int powerBefore = bagPower();
    const Figures before = clientFigures();
    const int draughts = countInBag(kHealingDraught);
    const size_t stacks = recordedView(server).bag.size();
    // Drops the requests made so far, so that the one read below comes from the hand-in.
    server.forgetRequests();
    // Opens the pop-up straight from the task list, without the walk to the elder that
    // SlimesCleared plays.
    ASSERT_TRUE(
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kElderMission)));
    waitForReplies();
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2706).u32(), kElderMission);
    waitForReplies();

    // 1100 of 1200 and 150 more: level 13, with 50 towards its 1300.
    const Figures after = clientFigures();
    EXPECT_EQ(after.level, 13u);
    EXPECT_EQ(after.exp, 50u);
    EXPECT_EQ(after.maxExp, 1300u);
    EXPECT_GT(after.maxHp, before.maxHp);
    EXPECT_EQ(after.hp, after.maxHp) << "a new level fills HP";
    EXPECT_EQ(after.gold, before.gold + 200);
    EXPECT_EQ(countInBag(kHealingDraught), draughts + 3);
    EXPECT_EQ(recordedView(server).bag.size(), stacks) << "the draughts join the bag's own";
    EXPECT_GT(bagPower(), powerBefore) << "the level raises the power that the bag shows";
    const auto sent = server.samples();
    EXPECT_TRUE(sent.contains(kExperienceGained));
    EXPECT_TRUE(sent.contains(kItemObtained)) << "the draughts show as obtained";
    // Must hold before the next line, which looks the message up and reads its first byte, the new
    // level.
    ASSERT_TRUE(sent.contains(kLevelUp));
    EXPECT_EQ(sent.at(kLevelUp).front().body.front(), 13);
    expectViewsAgree();
    saveScreenshot("mission-reward-level-up");

    // Handed in, it pays nothing twice.
    SendHandler::sendMessage(MissionFinishRequest(kElderMission));
    waitForReplies();
    EXPECT_EQ(clientFigures(), after);
}

/// The slimes are cleared, and the elder, who gave the mission, waits to hear of it.
class SlimesCleared : public RoleRecord {
protected:
    void prepare(sample::Realm& realm) override {
        sample::Quests& quests = realm.state<sample::Quests>();
        // A copy of the first mission still to come; it takes effect only once pushed into the
        // current missions. The check below guards the assumption that the slimes come first.
        sample::QuestMission slimes = quests.later.front();
        ASSERT_EQ(slimes.id, kSlimeMission);
        slimes.state = sample::QuestMission::kAccepted;
        // The whole count is reached, so only the report to the elder remains.
        slimes.reached = slimes.needed;
        quests.missions.push_back(slimes);
    }

    // Closed pop-ups may still be found among the nodes, so they are skipped. Gives null when no
    // open one shows the mission.
    MissionDetailPop* popUpOf(uint32_t missionId) const {
        for (MissionDetailPop* popUp : findAll<MissionDetailPop>()) {
            if (!popUp->isClosed() && popUp->getMission()->missionId == missionId)
                return popUp;
        }
        return nullptr;
    }
};

TEST_F(SlimesCleared, TheTaskLineLeadsToTheElderWhoTakesTheReportAndTheHandIn) {
    ASSERT_TRUE(runUntil([this] {
        const TaskListNotifify* tasks = userData().getTaskList(false);
        return tasks && tasks->getMissionFromId(kSlimeMission) && TaskListDispatcher::getInstance();
    }));
    const TaskListNotifyMission& line = *userData().getTaskList(false)->getMissionFromId(kSlimeMission);
    EXPECT_EQ(line.unfinished, 1);
    EXPECT_EQ(line.target.targetUnit, 101u) << "the line leads to the elder";
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);

    const Figures before = clientFigures();
    // Entering with a guided mission accepted restarts its guide; the walk is played without it.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->setClose(false);
    runFrames(2);
    ASSERT_TRUE(tapText("Slimes in the fields"));
    // The pop-up comes only after the walk to the elder, hence the limit of 60.
    ASSERT_TRUE(runUntil([this] { return popUpOf(kSlimeMission) != nullptr; }, 60));
    EXPECT_EQ(server.next(0x3606).id(), sample::makeId(sample::kNpcUnit, 101));
    // Arrived, the player talks to her; the hand-in waits beneath her menu.
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    EXPECT_TRUE(waitForText("Slimes in the fields (to hand in)"));
    saveScreenshot("mission-reported");
    NpcMenu::getNpcMenu()->goBack(1, nullptr); // As its close button does.
    runFor(0.3);
    waitForReplies();
    // The pop-up is looked up again and must have stayed open beneath the menu. The tag tells that
    // its button now hands the mission in.
    EXPECT_EQ(popUpOf(kSlimeMission)->layout().get("js")->getTag(), MissionDetail::kHandIn);
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    // A plain sum holds only while the 400 stays short of the next level; past it the experience
    // would start again from the remainder, as in MissionHandedIn.
    EXPECT_EQ(clientFigures().exp, before.exp + 400);
    expectViewsAgree();
}

TEST_F(RoleRecord, EachDailyCounterCountsWhatItNames) {
    // Gives the text of the first condition, or an empty one if the mission is missing, so that a
    // missing mission fails the comparison instead of crashing. The task list itself must already
    // be there, hence the wait below.
    const auto counter = [this](uint32_t id) {
        const TaskListNotifyMission* mission = userData().getTaskList(false)->getMissionFromId(id);
        return mission && !mission->conditions.empty() ? mission->conditions.front().text : "";
    };
    ASSERT_TRUE(runUntil([this] { return userData().getTaskList(false) != nullptr; }));
    EXPECT_EQ(counter(kTidyPack), "Bag looked through 0/1");

    GameMenu::current()->openRoleBag(nullptr);
    waitForReplies();
    EXPECT_EQ(counter(kTidyPack), "Bag looked through 1/1");
    closeScreens();

    SendHandler::getHuoDongCanYu(sample::ActivityJoins::kHarvestRun);
    waitForReplies();
    EXPECT_EQ(counter(kTodaysEvents), "Event joined 0/1") << "a run counts once its errand is handed in";
    constexpr int32_t kDailySignIn = 102;
    // Unlike the harvest run, this event counts on joining, and so moves the same counter to 1/1.
    SendHandler::getHuoDongCanYu(kDailySignIn);
    waitForReplies();
    closeScreens();
    EXPECT_EQ(counter(kTodaysEvents), "Event joined 1/1");

    SendHandler::sendMessage(TOFRequstToEnterFB(kStairOfRain));
    waitForMap();
    EXPECT_EQ(counter(kTowerClimb), "Floor entered 1/1");
    // The texts above are the client's; this asks the server's own record whether the three
    // missions are done.
    server.with([](sample::Realm& realm) {
        for (const uint32_t id : {kTidyPack, kTodaysEvents, kTowerClimb})
            EXPECT_FALSE(realm.state<sample::Quests>().find(id)->unfinished()) << id;
    });
}

class MailAttachments : public RoleRecord {};

TEST_F(MailAttachments, BringTheirGoldDiamondsVouchersAndItems) {
    const Figures before = clientFigures();
    ASSERT_TRUE(tap("youjian"));
    waitForReplies();
    ASSERT_TRUE(MailMenuUI::getInstance());
    // Makes sure that the mail opened is the one whose attachments are expected below.
    ASSERT_EQ(MailMenuUI::getInstance()->getMailListUI()->getMailInfoReponse()->info.senderName, "Brenna");
    tap("extraction");
    waitForReplies();
    EXPECT_THAT(confirmText(),
                HasSubstr("3 Healing Draughts, Sapphire, 500 gold, 20 diamonds and 10 coupons"));
    // The text tells of a payment already made, so cancelling only closes it; the purses below
    // have grown all the same.
    cancel();

    const Figures after = clientFigures();
    EXPECT_EQ(after.gold, before.gold + 500);
    EXPECT_EQ(after.diamonds, before.diamonds + 20);
    EXPECT_EQ(after.coupons, before.coupons + 10);
    expectViewsAgree();

    // The mail is empty now.
    SendHandler::mailGetItem(toUnitId(sample::makeId(9, 1)));
    waitForReplies();
    // All the figures are compared, so a second payment into any purse would show.
    EXPECT_EQ(clientFigures(), after);
}

class GrocerTrade : public RoleRecord {
protected:
    void openGrocer() {
        const UnitId npc = toUnitId(kGrocer);
        openScreen(NpcTrade::node(&npc, nullptr, mainScreenStack(), eNpcTradeType::Ordinary));
        waitForReplies();
        ASSERT_TRUE(NpcTradeUI::getInstance());
    }
};

TEST_F(GrocerTrade, ASalePaysAtOnceAndTheNextPurchaseCostsItsPriceAlone) {
    openGrocer();
    PropItemDisplay* draughts = userData().getPacksack()->getItemByTempId(201);
    ASSERT_TRUE(draughts);
    const Figures before = clientFigures();
    // The pop-up is built directly for selling at the grocer's, and the reference is held because
    // its buttons are pressed after it opens.
    engine::Ref<ItemDetail> popUp(
        ItemDetail::depotAndSaleNode(toUnitId(kGrocer), draughts, ItemContext::BagBesideNpcShop, false));
    openScreen(popUp);
    waitForReplies();
    runFor(0.6);
    press(*popUp, ItemFunction::SellToNpc);
    typeOnKeypad("4");
    waitForReplies();
    // A draught of the first quality fetches 20.
    EXPECT_EQ(clientFigures().gold, before.gold + 4 * 20);
    expectViewsAgree();

    // A fresh starting point, so that the purchase is judged apart from the sale: 80 came in, 40
    // goes out, and the role ends 40 above its first figure.
    const uint32_t afterSale = clientFigures().gold;
    // Names the goods by template, so the test does not depend on their place in the shop.
    SendHandler::sendMessage(NpcBuyRequest(toUnitId(kGrocer), NpcBuyRequest::goodsOfTemplate(201), 2));
    waitForReplies();
    EXPECT_EQ(clientFigures().gold, afterSale - 2 * 20);
    expectViewsAgree();
}

} // namespace
} // namespace test
