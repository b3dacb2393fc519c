// The enemy list inside the blacklist page: its rows and menus, adding by name, removing, the way back, and
// the death pop-up's revenge button, which opens it at once.

#include "Classes/social/friend/FoeListUI.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/social/friend/FoeNameInput.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/team/TeamListUI.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/MenuPlacement.h"

namespace test {
namespace {

using namespace quivane;
using sample::Request;
using testing::ElementsAre;

constexpr uint32_t kUlfar = 2004;
constexpr uint32_t kVex = 3201;

class Enemies : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        if (overTouchingLayouts)
            useContraryLayouts();
        if (!nameColumnWords.empty())
            setInFile("shejiao/ui_chouren_hang.gui.xml", "1", "text", nameColumnWords);
        openScreen(ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kFriendsSecondMode));
        waitForReplies();
        runFrames(2);
        ASSERT_NE(findNode<FriendListUI>(), nullptr);
        tap("button2");
        waitForReplies();
        ASSERT_NE(enemies(), nullptr);
    }

    FoeListUI* enemies() const { return findNode<FriendListUI>()->foeList(); }

    /// Layouts whose every root and canvas takes touches, as the sample's pages do not.
    bool overTouchingLayouts = false;
    /// Words that the row's layout gives its name column, as the sample's does not.
    std::string nameColumnWords;

    /// The touch area of the enemy's row.
    qv_uiedit::UEComponent* rowArea(uint32_t roleId) const {
        const auto& records = enemies()->records();
        const auto row = std::ranges::find(records, roleId, &ROLE_INFO::roleId) - records.begin();
        for (auto* area : findAll<qv_uiedit::UEComponent>()) {
            if (area->getName() == "xuanzhong" && area->getTag() == row &&
                enemies()->findChildRecursion(area) && area->isVisible())
                return area;
        }
        ADD_FAILURE() << "no row for " << roleId;
        return nullptr;
    }

    const engine::LabelTTF* label(const std::string& text) const {
        for (auto* each : findAll<engine::LabelTTF>()) {
            if (each->getString() == text && enemies()->findChildRecursion(each))
                return each;
        }
        return nullptr;
    }

    /// The copied row of the enemy.
    engine::Node* rowOf(uint32_t roleId) const {
        engine::Node* row = rowArea(roleId);
        while (row && !(dynamic_cast<const qv_uiedit::UEComponent*>(row) &&
                        static_cast<const qv_uiedit::UEComponent*>(row)->getName() == "1"))
            row = row->getParent();
        return row;
    }

    /// The separators of the enemy's row.
    size_t linesOfRow(uint32_t roleId) const {
        const engine::Node* row = rowOf(roleId);
        if (!row)
            return 0;
        size_t lines = 0;
        std::vector<const engine::Node*> nodes{row};
        while (!nodes.empty()) {
            const engine::Node* node = nodes.back();
            nodes.pop_back();
            if (const auto* line = dynamic_cast<const qv_uiedit::UEComponent*>(node);
                line && line->getName() == "xian1")
                ++lines;
            for (const engine::Node* child : node->getChildren())
                nodes.push_back(child);
        }
        return lines;
    }

    void tapRow(uint32_t roleId) {
        if (const auto* area = rowArea(roleId))
            tap(*area);
        runFrames(2);
    }

    std::vector<int32_t> menuEntries() const {
        std::vector<int32_t> ids;
        if (const FunctionMenu* menu = findNode<FunctionMenu>())
            for (const FunctionMenuItem& item : menu->items())
                ids.push_back(item.id);
        return ids;
    }
};

class EnemiesOverTouchingLayouts : public Enemies {
protected:
    EnemiesOverTouchingLayouts() { overTouchingLayouts = true; }
};

TEST_F(EnemiesOverTouchingLayouts, TheFramesTabsAndCloseStillAnswer) {
    ASSERT_TRUE(enemies()->isVisible());
    tap("teambutton");
    runFrames(3);
    EXPECT_NE(findNode<TeamListUI>(), nullptr) << "the frame's tab is not answered";
    tap("blackbutton");
    waitForReplies();
    runFrames(3);
    ASSERT_NE(findNode<FriendListUI>(), nullptr) << "the frame's tab is not answered";
    tap("button2");
    waitForReplies();
    ASSERT_NE(enemies(), nullptr);
    tap("close");
    runFrames(3);
    EXPECT_EQ(findNode<ChildMenuUI>(), nullptr) << "the frame's close is not answered";
}

class EnemiesInWordedRows : public Enemies {
protected:
    EnemiesInWordedRows() { nameColumnWords = "Laid out"; }
};

// A name and its VIP mark are drawn over the name column, which keeps the words of the row's layout.
TEST_F(EnemiesInWordedRows, TheNameColumnKeepsTheWordsOfTheRowsLayout) {
    EXPECT_TRUE(showsText("Laid out"));
    EXPECT_TRUE(showsText("Ulfar"));
}

TEST_F(Enemies, ListsTheEnemiesInPlaceOfTheBlacklistAndGoesBack) {
    EXPECT_TRUE(server.received(0xD061));
    ASSERT_EQ(enemies()->records().size(), 2u);
    EXPECT_TRUE(showsText("Ulfar"));
    EXPECT_TRUE(showsText("Not fought"));
    // Ulfar is online and Vex is not: their rows are white and grey.
    struct Row {
        uint32_t roleId;
        const char* name;
        const char* profession;
        const char* said;
        qv::Color colour;
    };
    for (const Row& each : {Row{kUlfar, "Ulfar", "Warrior", "Defeated you", qv::Color{1, 1, 1, 1}},
                            Row{kVex, "Vex", "Archer", "Marked", qv::Color{0.5f, 0.5f, 0.5f, 1}}}) {
        const LayoutView row(rowOf(each.roleId));
        ASSERT_TRUE(row) << each.name;
        EXPECT_EQ(row.textOf("2"), each.profession) << each.name;
        EXPECT_EQ(row.textOf("4"), each.said) << each.name;
        for (const char* name : {"2", "3", "4", "5"})
            EXPECT_EQ(row.get<qv_uiedit::UELabel>(name)->getTextColor(), each.colour)
                << each.name << " " << name;
        ASSERT_NE(label(each.name), nullptr);
        EXPECT_EQ(label(each.name)->getColor(), engine::Color3::fromRgb(each.colour.toARGB() & 0xffffff))
            << each.name;
    }
    EXPECT_NE(label("14"), nullptr) << "Ulfar's level";
    EXPECT_NE(label("1h30m"), nullptr) << "how long ago Ulfar was fought";
    // The last row closes the list with a second separator at its foot.
    EXPECT_EQ(linesOfRow(kUlfar), 1u);
    EXPECT_EQ(linesOfRow(kVex), 2u);
    // The blacklist's components give way; its surface stays.
    const ui::UESurfaceNode* blacklist = findNode<FriendListUI>()->getSurface();
    EXPECT_TRUE(blacklist->isVisible());
    ASSERT_NE(blacklist->getMainRoot(), nullptr);
    EXPECT_FALSE(blacklist->getMainRoot()->isVisible());
    saveScreenshot("enemy_list");

    using enum FunctionMenu::Entry;
    // The menu opens where the row was touched.
    const engine::Rect row = viewRect(*rowArea(kUlfar));
    const engine::Point touched{row.origin.x + 30, row.origin.y + 6};
    tap(touched);
    runFrames(2);
    EXPECT_THAT(menuEntries(), ElementsAre(kAddEnemy, kBlacklist, kRemoveEnemy, kViewPlayer));
    const engine::Rect frame = viewRect(*find("kuang")->node);
    EXPECT_EQ(frame.origin, menuCornerFor(touched, frame.size));
    leaveMenu();
    tapRow(kVex);
    EXPECT_THAT(menuEntries(), ElementsAre(kBlacklist, kRemoveEnemy));

    // Blacklisting from the enemy menu has the enemy list asked again.
    server.forgetRequests();
    tapMenuEntry(kBlacklist);
    EXPECT_EQ(server.next(0x2200).body, fromHex("00 810c0000 0000 45 01"));
    runFrames(3);
    EXPECT_TRUE(server.received(0xD061));
    waitForReplies();

    server.forgetRequests();
    tap("button2");
    runFrames(2);
    EXPECT_EQ(enemies(), nullptr);
    EXPECT_TRUE(findNode<FriendListUI>()->getSurface()->isVisible());
    EXPECT_TRUE(findNode<FriendListUI>()->getSurface()->getMainRoot()->isVisible());
    EXPECT_EQ(server.next(0xD004).body, fromHex("01 01"));
    waitForReplies();

    // Opened again, the list is asked for and waited for.
    ASSERT_FALSE(netWaitShown());
    server.replyTo(0xD061, std::vector<Packet>{});
    tap("button2");
    EXPECT_EQ(server.next(0xD061).type, 0xD061);
    EXPECT_TRUE(netWaitShown());
    server.restore(0xD061);
}

TEST_F(Enemies, AnEnemyAddedByNameClosesThePopUpAndARemovedOneIsSaidInYellow) {
    // Enemy names stay short even in the Thai edition, where friends' names are longer.
    PublicConst::getInstance()->setCocode(1286);
    tap("button1");
    runFrames(2);
    ASSERT_NE(findNode<FoeNameInput>(), nullptr);
    EXPECT_TRUE(showsText("Add an enemy"));
    tap("button1");
    EXPECT_EQ(warningLine(), "Type a name");
    EXPECT_FALSE(server.received(0x2210));
    tap("sr");
    type("Abcdefghijk");
    EXPECT_EQ(findNode<FoeNameInput>()->inputText(), "Abcdefghij");
    type(std::string(10, '\b') + "Pell");
    server.forgetRequests();
    tap("button1");
    EXPECT_EQ(server.next(0x2210).body, fromHex("01 0400 50656c6c 45"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Pell is of your own nation.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_NE(findNode<FoeNameInput>(), nullptr);
    EXPECT_FALSE(server.received(0xD061));
    saveScreenshot("enemy_name_refused");

    tap("sr");
    type("\b\b\b\bSable");
    server.forgetRequests();
    tap("button1");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<FoeNameInput>(), nullptr);
    EXPECT_TRUE(server.received(0xD061));
    waitForReplies();
    EXPECT_EQ(enemies()->records().size(), 3u);

    tapRow(kVex);
    tapMenuEntry(FunctionMenu::kRemoveEnemy);
    EXPECT_EQ(server.next(0x2212).u32(), kVex);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Vex is off your enemy list.");
    EXPECT_EQ(warningColour(), 0xFFFF00u);
    waitForReplies();
    EXPECT_EQ(enemies()->records().size(), 2u);

    // An enemy added while a row's menu is on top leaves the menu open, and the list is asked again.
    tapRow(kUlfar);
    ASSERT_NE(findNode<FunctionMenu>(), nullptr);
    server.forgetRequests();
    push(Packet(0x2211).string("Mira is on your enemy list."));
    waitForReplies();
    runFrames(2);
    ASSERT_NE(findNode<FunctionMenu>(), nullptr);
    EXPECT_TRUE(server.received(0xD061));
    EXPECT_EQ(warningLine(), "Mira is on your enemy list.");
    EXPECT_EQ(warningColour(), 0xFFFF00u);
    leaveMenu();
    waitForReplies();

    // A refused removal is said in red and leaves the list unasked.
    server.replyTo(0x2212, Packet::refusal(0x2213, "Ulfar cannot be struck off now."));
    server.forgetRequests();
    tapRow(kUlfar);
    tapMenuEntry(FunctionMenu::kRemoveEnemy);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Ulfar cannot be struck off now.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_FALSE(server.received(0xD061));

    // A refused list keeps the rows.
    server.replyTo(0xD061, Packet::refusal(0xD062, "The list is out of reach."));
    enemies()->init();
    waitForReplies();
    EXPECT_EQ(warningLine(), "The list is out of reach.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_EQ(enemies()->records().size(), 2u);
    // So does one whose bytes would read as an empty list.
    push(Packet(0xD062, 1).u32(0).u32(60));
    EXPECT_EQ(enemies()->records().size(), 2u);

    // A level is shown as a signed number.
    Packet low = Packet(0xD062).u32(1).u32(kVex).u8(1).u16(0xFFFE).u8(0).string("Vex").string("Marked");
    server.replyTo(0xD061, low.u32(60));
    enemies()->init();
    waitForReplies();
    ASSERT_EQ(enemies()->records().size(), 1u);
    EXPECT_TRUE(showsText("-2"));

    // The time goes down to whole minutes, a part of one counted whole.
    server.replyTo(0xD061, Packet(0xD062)
                               .u32(1)
                               .u32(kUlfar)
                               .u8(1)
                               .u16(14)
                               .u8(1)
                               .string("Ulfar")
                               .string("Defeated you")
                               .u32(5430));
    enemies()->init();
    waitForReplies();
    EXPECT_NE(label("1h31m"), nullptr);

    // An empty list takes the rows away, and the add button still opens its pop-up.
    server.replyTo(0xD061, Packet(0xD062).u32(0));
    enemies()->init();
    waitForReplies();
    EXPECT_TRUE(enemies()->records().empty());
    EXPECT_EQ(label("Defeated you"), nullptr);
    tap("button1");
    runFrames(2);
    auto* input = findNode<FoeNameInput>();
    ASSERT_NE(input, nullptr);

    // An enemy added while another screen lies over the pop-up leaves both, and the list is asked again.
    FunctionMenu* over = FunctionMenu::node();
    over->addMenu(FunctionMenu::kViewPlayer, "");
    ASSERT_TRUE(over->createMenu(FunctionMenu::kEnemies, nullptr));
    openScreenAbove(*input, over);
    runFrames(2);
    server.forgetRequests();
    push(Packet(0x2211).string("Mira is on your enemy list."));
    runFrames(2);
    EXPECT_NE(findNode<FoeNameInput>(), nullptr);
    EXPECT_NE(findNode<FunctionMenu>(), nullptr);
    EXPECT_TRUE(server.received(0xD061));
}

class Revenge : public InGame {};

TEST_F(Revenge, TheDeathPopUpOpensTheEnemyList) {
    world().ShowKillPopup({.icon = 0, .messageKind = 3, .message = "Ulfar"});
    ASSERT_TRUE(runUntil([] { return KillPopup::getInstance() != nullptr; }));
    runFrames(2);
    tap("fuchoubut");
    waitForReplies();
    runFrames(2);
    const auto* frame = findNode<ChildMenuUI>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getMenuXmlIndex(), ChildMenuUI::kSocialFrame);
    ASSERT_NE(findNode<FriendListUI>(), nullptr);
    EXPECT_EQ(findNode<FriendListUI>()->listKind(), 1);
    EXPECT_NE(findNode<FriendListUI>()->foeList(), nullptr);
    EXPECT_TRUE(showsText("Ulfar"));
    EXPECT_FALSE(server.received(0xD004));
    saveScreenshot("revenge_enemy_list");
}

} // namespace
} // namespace test
