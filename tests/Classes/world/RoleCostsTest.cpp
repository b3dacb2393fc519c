// What making and keeping cost comes out of the role's own purse and bag, and a kill pays its experience and
// counts for the missions that name it; each time the client's view of the role follows the server's record.

#include "Classes/app/UserData.h"
#include "Classes/avatar/transform/AvatarChange.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/item/gem/ItemComp.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Monster.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"
#include "tests/Classes/item/forge/ForgeFixture.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kSlimeMission = 1002;
constexpr int16_t kRubySlot = 16;
constexpr uint32_t kRuby = 301;
constexpr uint16_t kExperienceGained = 0x3505;
constexpr uint16_t kMissionChanged = 0x271C;
const sample::Id kSlime = sample::makeId(sample::kMonsterUnit, 1);
const sample::Id kWayfarer = sample::makeId(sample::kNpcUnit, 104);

class RoleCosts : public ForgeFixture {
protected:
    Figures serverFigures() { return recordedView(server).figures; }
    Figures clientFigures() { return clientView(*this).figures; }
    BagContents serverBag() { return recordedView(server).bag; }
    /// The client sees the role as the server records it.
    void expectViewsAgree() {
        waitForReplies();
        runFor(0.5);
        // A blow, a regeneration or a mission that a level opens comes of the server's own accord.
        EXPECT_TRUE(waitForDelivery()) << "the client leaves what came unread";
        const RoleView client = clientView(*this);
        const RoleView record = recordedView(server);
        EXPECT_THAT(differences(client.figures, record.figures), testing::IsEmpty());
        EXPECT_THAT(bagDifferences(client.bag, record.bag), testing::IsEmpty());
    }
};

class PaysFromTheRolesOwnRecord;

/// One thing that the role pays for, played through its screen.
struct Paid {
    const char* name;
    void (PaysFromTheRolesOwnRecord::*play)();
    /// What the role must have had taken, so that a step that charged nothing fails.
    bool gold;
    bool diamonds;
    bool materials;
    /// What the role must be for the road to the screen to be open.
    void (*prepare)(sample::Realm&) = nullptr;
};

class PaysFromTheRolesOwnRecord : public RoleCosts, public testing::WithParamInterface<Paid> {
public:
    void prepare(sample::Realm& realm) override {
        if (GetParam().prepare)
            GetParam().prepare(realm);
    }

    /// Three rubies and 400 gold make a flawless one.
    void composeRubies() {
        engine::Ref<ItemDetail> popUp(
            ItemDetail::roleBagAndEquipNode(bagItem(kRubySlot), ItemContext::Bag, true, false));
        openScreen(popUp);
        ASSERT_TRUE(runUntil([&] { return popUp->getDetail() && popUp->isVisible(); }));
        runFor(0.6);
        press(*popUp, ItemFunction::Compose);
        waitForReplies();
        ASSERT_NE(findNode<ItemComp>(), nullptr);
        tap("zuidazhi");
        tap("hc");
        EXPECT_EQ(server.next(0x5F02).u8(), 0);
        saveScreenshot("role-costs-gem-composed");
    }

    /// The first engraving is free; the second costs 20 gold, as the question says.
    void reengrave() {
        for (const char* words : {"Old", "Ember"}) {
            openDetail(wornItem(kWornWeapon), true);
            tap("but8");
            runFor(0.3);
            tap("sr");
            type(words);
            runFrames(2);
            tap("button1");
            waitForReplies();
        }
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForReplies();
        EXPECT_EQ(warningLine(), "The words are engraved.");
    }

    /// A new form learns a calling that it does not know for diamonds.
    void buyCalling() {
        ASSERT_TRUE(waitFor("hs"));
        tap("hs");
        waitForReplies();
        tap("hsqd");
        confirm();
        waitForReplies();
        tap("num4");
        waitForReplies();
        runFrames(2);
        auto* page = findNode<AvatarChange>();
        ASSERT_NE(page, nullptr);
        tap(*page->buttons().row(5).root());
        tap("b11");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForReplies();
        EXPECT_EQ(page->layout().textOf("2"), std::to_string(userData().getDiamond()))
            << "the screen's figure is the purse's";
        saveScreenshot("role-costs-calling-bought");
    }

    /// The wayfarer's road to the fields costs 20 gold.
    void travelByTheWayfarer() {
        for (int touch = 0; touch < 2; ++touch) // The first takes aim, the second talks.
            tapUnit(kWayfarer);
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
        ASSERT_TRUE(tapText("Teleport"));
        waitForReplies();
        ASSERT_TRUE(tapText("Windmere Lv.5"));
        waitForMap();
        EXPECT_EQ(userData().mapId, sample::kField);
    }

    /// A locked field of the manor opens for 2000 gold.
    void openManorField() {
        tap("nk2");
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
        tap("5");
        tap("zy");
        waitForReplies();
        ASSERT_NE(ManorUI::getInstance(), nullptr);
        tap("t6");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForReplies();
        saveScreenshot("role-costs-manor-field");
    }
};

/// The manor opens to roles from level 30.
void ofLevel30(sample::Realm& realm) {
    realm.state<sample::Role>().reachLevel(30);
}

TEST_P(PaysFromTheRolesOwnRecord, AndTheClientSeesWhatItPaid) {
    const Paid& paid = GetParam();
    const Figures before = serverFigures();
    const BagContents bagBefore = serverBag();
    (this->*paid.play)();
    const Figures after = serverFigures();
    EXPECT_EQ(after.gold < before.gold, paid.gold) << after;
    EXPECT_EQ(after.diamonds < before.diamonds, paid.diamonds) << after;
    EXPECT_EQ(serverBag() != bagBefore, paid.materials);
    expectViewsAgree();
}

INSTANTIATE_TEST_SUITE_P(
    Costs, PaysFromTheRolesOwnRecord,
    testing::Values(Paid{"GemCompose", &PaysFromTheRolesOwnRecord::composeRubies, true, false, true},
                    Paid{"Reengraving", &PaysFromTheRolesOwnRecord::reengrave, true, false, false},
                    Paid{"TransformationCalling", &PaysFromTheRolesOwnRecord::buyCalling, false, true, false},
                    Paid{"Journey", &PaysFromTheRolesOwnRecord::travelByTheWayfarer, true, false, false},
                    Paid{"ManorField", &PaysFromTheRolesOwnRecord::openManorField, true, false, false,
                         ofLevel30}),
    [](const testing::TestParamInfo<Paid>& info) { return std::string(info.param.name); });

/// The bag with no slot free, so that a flawless ruby would need one that it lacks.
class FullBag : public RoleCosts {
protected:
    void prepare(sample::Realm& realm) override {
        constexpr uint32_t kIronPick = 406;
        sample::Containers& containers = realm.state<sample::Containers>();
        sample::Container& bag = containers.at(sample::Place::Bag);
        for (int16_t slot = 0; slot < int16_t(bag.openSize); ++slot) {
            if (!bag.items.contains(slot))
                bag.items[slot] = containers.mint(sample::itemOf(kIronPick));
        }
    }
};

TEST_F(FullBag, AGemComposeWithoutRoomForTheGemTakesNothing) {
    const Figures before = serverFigures();
    const BagContents bagBefore = serverBag();
    SendHandler::gemComp(0, kRuby, 1);
    waitForReplies();
    const auto replies = server.samples()[0x5F03];
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies.front().body, sample::Packet::refusal(0, "Your bag is full.").body);
    EXPECT_EQ(serverFigures(), before);
    EXPECT_EQ(serverBag(), bagBefore);
}

/// At the field's gate, six tiles from a slime, with the elder's slimes to clear.
class SlimeHunt : public RoleCosts {
protected:
    void prepare(sample::Realm& realm) override {
        sample::placeRole(realm, sample::kField, {6, 22});
        sample::Quests& quests = realm.state<sample::Quests>();
        sample::QuestMission slimes = quests.later.front();
        ASSERT_EQ(slimes.id, kSlimeMission);
        slimes.state = sample::QuestMission::kAccepted;
        quests.missions.push_back(slimes);
        // Forty experience short of the next level.
        realm.state<sample::Role>().exp = 1180;
    }

    std::string slimeCount() const {
        const TaskListNotifify* tasks = userData().getTaskList(false);
        const TaskListNotifyMission* mission = tasks ? tasks->getMissionFromId(kSlimeMission) : nullptr;
        return mission && !mission->conditions.empty() ? mission->conditions.front().text : "";
    }
};

TEST_F(SlimeHunt, AKillByTheGamesOwnAttackPaysItsExperienceAndCountsForTheMission) {
    ASSERT_TRUE(runUntil([this] { return slimeCount() == "Pond Slimes cleared 0/3"; })) << slimeCount();
    // Entering with a guided mission accepted restarts its guide; the hunt is played without it.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->setClose(false);
    runFrames(2);
    Monster* slime = unit<Monster>(kSlime);
    ASSERT_NE(slime, nullptr);
    const Figures before = clientFigures();
    server.forgetRequests();

    // The first touch takes aim, the second attacks.
    tap(*slime);
    runFor(0.2);
    tap(*slime);
    ASSERT_TRUE(runUntil([&] { return !unit<Monster>(kSlime) || unit<Monster>(kSlime)->isDead(); }, 30));
    waitForReplies();
    runFor(0.5);
    saveScreenshot("role-costs-slime-slain");

    // 1180 of 1200 and a slime's 40: level 13, with 20 towards its 1300.
    const Figures after = clientFigures();
    EXPECT_EQ(after.level, before.level + 1);
    EXPECT_EQ(after.exp, 20u);
    EXPECT_EQ(after.maxExp, 1300u);
    EXPECT_EQ(slimeCount(), "Pond Slimes cleared 1/3");
    const auto sent = server.samples();
    ASSERT_TRUE(sent.contains(kExperienceGained));
    EXPECT_EQ(sent.at(kExperienceGained).front().body.front(), 40) << "the slime's experience";
    EXPECT_TRUE(sent.contains(kMissionChanged));
    expectViewsAgree();
}

} // namespace
} // namespace test
