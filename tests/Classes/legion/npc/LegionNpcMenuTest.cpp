// The guild NPC's dialog, reached through the NPC menu of the guild treasurer: its entries by position, their
// rebuilding on a guild event, and what each does.

#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/list/LegionTable.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/quest/npc/NpcMenuUI.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "engine/scene/Director.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;

const sample::Id kTreasurer = sample::makeId(sample::kNpcUnit, 111);

class GuildNpc : public InGame {
protected:
    void prepare(sample::Realm& realm) override {
        sample::placeRole(realm, sample::kTown, {47, 28});
        if (position > 6)
            return;
        sample::joinListedGuild(realm, position);
    }

    LegionNpcMenu* openDialog() {
        waitForReplies();
        tapUnit(kTreasurer);
        tapUnit(kTreasurer);
        if (!runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
            ADD_FAILURE() << "the menu was not built";
        EXPECT_TRUE(tapText("Guild affairs"));
        runFrames(2);
        return LegionNpcMenu::instance();
    }

    uint8_t position = 255;
};

TEST_F(GuildNpc, WithoutAGuildThePlayerMayBrowseOrFoundAndAFailedCheckBringsTheDialogBack) {
    LegionNpcMenu* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(dialog->entries(), ElementsAre(LegionManager::kGuildList, LegionManager::kFound));
    EXPECT_TRUE(showsText("Browse the guilds"));
    EXPECT_TRUE(showsText("Hedda"));
    saveScreenshot("guild_npc_dialog");

    server.replyTo(0x38FE, Packet::refusal(0x38FF, "Come back at level 10."));
    ASSERT_TRUE(tapText("Found a guild"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(server.next(0x38FE).id(), kTreasurer);
    waitForReplies();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(warningLine(), "Come back at level 10.");

    ASSERT_TRUE(tapText("Browse the guilds"));
    waitForReplies();
    runFrames(2);
    ASSERT_NE(findNode<LegionTable>(), nullptr);
    tap("close");
    runFrames(3);
    EXPECT_EQ(findNode<LegionTable>(), nullptr);

    tap("close");
    runFrames(3);
    EXPECT_EQ(LegionNpcMenu::instance(), nullptr);
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
}

class LeaderAtGuildNpc : public GuildNpc {
protected:
    LeaderAtGuildNpc() { position = 0; }
};

TEST_F(LeaderAtGuildNpc, TheEntriesFollowThePositionAsItChanges) {
    LegionNpcMenu* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(dialog->entries(),
                ElementsAre(LegionManager::kGuildList, LegionManager::kDeclaration, LegionManager::kQuit));
    EXPECT_TRUE(showsText("The guilds"));
    saveScreenshot("guild_npc_dialog_leader");
    // The guide finds an entry by its button's name and the entry's own number.
    std::vector<int> tags;
    for (const Widget& shown : widgets()) {
        if (shown.name == "question")
            tags.push_back(shown.node->getTag());
    }
    EXPECT_THAT(tags, testing::UnorderedElementsAre(10, 12, 13));

    // The dialog offers no disbanding; the operation asks first and names the NPC and the guild.
    const UnitId treasurer = toUnitId(kTreasurer);
    LegionManager::Intance()->DisbandItem(&treasurer);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Disband your guild?"));
    server.forgetRequests();
    confirm();
    sample::Request disband = server.next(0x3808);
    EXPECT_EQ(disband.id(), kTreasurer);
    EXPECT_EQ(toUnitId(disband.id()), *userData().legionId);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your guild is disbanded.");
    EXPECT_THAT(dialog->entries(), ElementsAre(LegionManager::kGuildList, LegionManager::kFound));
}

TEST_F(LeaderAtGuildNpc, ARebuildClipsTheWordsAndLetsEachEntryAndItsButtonTakeTouches) {
    LegionNpcMenu* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // The entries are copied from the row's file, so the button's contrary state is laid out there too.
    changeFile("shangdian/ui_npc_row.gui.xml", [](std::string document) {
        return withAttribute(std::move(document), "b1", "enable", "false", "true");
    });
    // The contrary of the sample's layout: words that do not clip, and an entry template that takes no touch,
    // whose button takes none either and is clipped by its parent.
    LayoutView::Component* words = layoutsOwn(*dialog, "neirong");
    LayoutView::Component* entry = layoutsOwn(*dialog, "1");
    ASSERT_TRUE(words && entry);
    LayoutView::Component* button = LayoutView(entry).get("b1");
    ASSERT_NE(button, nullptr);
    auto* holder = dynamic_cast<LayoutView::Component*>(button->getParent());
    ASSERT_NE(holder, nullptr);
    words->setClipBounds(false);
    entry->setEnable(false);
    button->setEnable(false);
    holder->setClipBounds(true);

    push(Packet(0xD060).u8(0).u32(0));
    waitForReplies();
    EXPECT_TRUE(words->isClipBounds());
    EXPECT_TRUE(showsText("..............."));
    EXPECT_EQ(dialog->getContentSize(), engine::Director::instance().getWinSize());
    std::vector<int> tags;
    for (const Widget& shown : widgets()) {
        if (shown.name != "question" || !dialog->findChildRecursion(shown.node))
            continue;
        auto* copy = dynamic_cast<LayoutView::Component*>(shown.node);
        ASSERT_NE(copy, nullptr);
        // The copy of the template "1" that holds the button.
        LayoutView::Component* copiedEntry = nullptr;
        for (engine::Node* up = copy->getParent(); up && !copiedEntry; up = up->getParent()) {
            if (auto* component = dynamic_cast<LayoutView::Component*>(up);
                component && component->getName() == "1")
                copiedEntry = component;
        }
        ASSERT_NE(copiedEntry, nullptr);
        EXPECT_EQ(copiedEntry->getTag(), copy->getTag());
        tags.push_back(copy->getTag());
        EXPECT_TRUE(copy->isEnable());
        EXPECT_TRUE(copiedEntry->isEnable());
        auto* parent = dynamic_cast<LayoutView::Component*>(copy->getParent());
        EXPECT_TRUE(parent && !parent->isClipBounds());
        EXPECT_EQ(copy->getHeigh(), copiedEntry->getHeigh()) << "the button is as tall as its entry";
    }
    EXPECT_THAT(tags, testing::UnorderedElementsAre(10, 12, 13));
    ASSERT_TRUE(tapText("Guild declaration"));
    EXPECT_TRUE(server.received(0x38FA));
}

TEST_F(LeaderAtGuildNpc, ARefusedDeclarationLeavesTheDialogHiddenAndTheWorldAtHand) {
    LegionNpcMenu* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    server.replyTo(0x38FA, Packet::refusal(0x38FB, "Not now."));
    ASSERT_TRUE(tapText("Guild declaration"));
    EXPECT_FALSE(dialog->isVisible());
    waitForReplies();
    EXPECT_FALSE(dialog->isVisible()) << "only a refused founding check brings the dialog back";
    EXPECT_EQ(warningLine(), "The declaration cannot be read just now.");
    tapTile({44, 28});
    EXPECT_TRUE(runUntil([&] { return tileAt(user().getPosition()) == engine::Point(44, 28); }))
        << "the hidden dialog holds no touches";
}

TEST_F(LeaderAtGuildNpc, ADemotedLeaderSeesTheEntriesOfTheNewPosition) {
    LegionNpcMenu* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);

    server.with([](sample::Realm& realm) { realm.state<sample::Role>().guildPosition = 3; });
    push(Packet(0x38F6).id(sample::Id{1}).string("Oakmen").u8(3).u16(7).u8(0));
    waitForReplies();
    EXPECT_THAT(dialog->entries(), ElementsAre(LegionManager::kGuildList, LegionManager::kQuit));
    EXPECT_FALSE(showsText("Guild declaration"));

    ASSERT_TRUE(tapText("Leave the guild"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Leave your guild?");
    cancel();
    EXPECT_FALSE(server.received(0x380C));
}

} // namespace
} // namespace test
