// The guild NPC's dialog, reached through the NPC menu of the guild treasurer: its entries by position, their
// rebuilding on a guild event, and what each does.

#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/list/LegionTable.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/quest/npc/NpcMenuUI.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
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

// The id as the server writes it; toUnitId turns it into the client's form where an operation of
// the client needs one.
const sample::Id kTreasurer = sample::makeId(sample::kNpcUnit, 111);

// Sets the role down in town near the treasurer, in a guild or in none according to position, and
// opens the dialog the way a player does.
class GuildNpc : public InGame {
protected:
    void prepare(sample::Realm& realm) override {
        sample::placeRole(realm, sample::kTown, {47, 28});
        // Positions 0 to 6 are those of a guild's members. A greater number, such as the 255 that
        // position starts with, leaves the role without a guild.
        if (position > 6)
            return;
        sample::joinListedGuild(realm, position);
    }

    // The dialog opens from an entry of the treasurer's menu, so that menu has to be built first.
    // The result may be null and is checked by the tests.
    LegionNpcMenu* openDialog() {
        waitForReplies();
        tapUnit(kTreasurer);
        tapUnit(kTreasurer);
        // The menu may exist before its list does, so the wait asks for both; a tap on the words
        // before then would find nothing.
        if (!runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
            ADD_FAILURE() << "the menu was not built";
        EXPECT_TRUE(tapText("Guild affairs"));
        runFrames(2);
        return LegionNpcMenu::instance();
    }

    // Read by prepare, so a derived fixture has to set it before the realm is prepared, which
    // LeaderAtGuildNpc does in its constructor.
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
    // Hidden by the tap itself, before the server has answered; the refusal then brings the same
    // dialog back.
    EXPECT_FALSE(dialog->isVisible());
    // The founding check names the NPC it is made at.
    EXPECT_EQ(server.next(0x38FE).id(), kTreasurer);
    waitForReplies();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(warningLine(), "Come back at level 10.");

    ASSERT_TRUE(tapText("Browse the guilds"));
    waitForReplies();
    runFrames(2);
    ASSERT_NE(findNode<LegionTable>(), nullptr);
    // The guild table lies over the dialog, so this tap closes the table and the next one the
    // dialog beneath it.
    tap("close");
    runFrames(3);
    EXPECT_EQ(findNode<LegionTable>(), nullptr);

    tap("close");
    runFrames(3);
    EXPECT_EQ(LegionNpcMenu::instance(), nullptr);
    // The dialog gone, the NPC's own menu that it was opened from is visible again.
    EXPECT_TRUE(NpcMenu::getNpcMenu()->getMenuList()->isVisible());
}

class LeaderAtGuildNpc : public GuildNpc {
protected:
    // 0 is the leader's position. It is set here and not in a test's body, where the realm would
    // already be prepared.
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
    // Kept in a variable because each id() reads the next one from the packet: the NPC's first,
    // then the guild's.
    sample::Request disband = server.next(0x3808);
    EXPECT_EQ(disband.id(), kTreasurer);
    EXPECT_EQ(toUnitId(disband.id()), *userData().legionId);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your guild is disbanded.");
    // The open dialog has followed the loss of the guild without being opened again: it now lists
    // what a player without one may do.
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
    // The direct parent of the button, which may clip it; the entry "1" lies further up.
    auto* holder = dynamic_cast<LayoutView::Component*>(button->getParent());
    ASSERT_NE(holder, nullptr);
    words->setClipBounds(false);
    entry->setEnable(false);
    button->setEnable(false);
    holder->setClipBounds(true);

    // A guild event, which makes the open dialog build its entries again. All that was set wrongly
    // above has to be put right by this rebuild.
    push(Packet(0xD060).u8(0).u32(0));
    waitForReplies();
    EXPECT_TRUE(words->isClipBounds());
    EXPECT_TRUE(showsText("..............."));
    EXPECT_EQ(dialog->getContentSize(), engine::Director::instance().getWinSize());
    std::vector<int> tags;
    for (const Widget& shown : widgets()) {
        // Other nodes on the screen may bear the same name, so those that do not lie under this
        // dialog are passed over.
        if (shown.name != "question" || !dialog->findChildRecursion(shown.node))
            continue;
        auto* copy = dynamic_cast<LayoutView::Component*>(shown.node);
        ASSERT_NE(copy, nullptr);
        // The copy of the template "1" that holds the button.
        LayoutView::Component* copiedEntry = nullptr;
        // Climbs from the button and stops at the nearest ancestor named "1"; the pointer stays
        // null if the top is reached without one.
        for (engine::Node* up = copy->getParent(); up && !copiedEntry; up = up->getParent()) {
            if (auto* component = dynamic_cast<LayoutView::Component*>(up);
                component && component->getName() == "1")
                copiedEntry = component;
        }
        ASSERT_NE(copiedEntry, nullptr);
        // The entry and its button carry the same number, so a touch on either leads to the same
        // operation.
        EXPECT_EQ(copiedEntry->getTag(), copy->getTag());
        tags.push_back(copy->getTag());
        EXPECT_TRUE(copy->isEnable());
        EXPECT_TRUE(copiedEntry->isEnable());
        auto* parent = dynamic_cast<LayoutView::Component*>(copy->getParent());
        // A button stretched to the height of its entry may reach beyond its parent, which would
        // cut it off if it clipped.
        EXPECT_TRUE(parent && !parent->isClipBounds());
        EXPECT_EQ(copy->getHeigh(), copiedEntry->getHeigh()) << "the button is as tall as its entry";
    }
    EXPECT_THAT(tags, testing::UnorderedElementsAre(10, 12, 13));
    ASSERT_TRUE(tapText("Guild declaration"));
    EXPECT_TRUE(server.received(0x38FA));
}

TEST_F(LeaderAtGuildNpc, EachEntryGrowsByWhatItsCaptionNeedsAndTheNextStandsBelowIt) {
    // A caption label far lower than its caption shows each entry growing by the difference, and an odd
    // marker canvas shows the marker lifted by half of it, not rounded.
    changeFile("shangdian/ui_npc_row.gui.xml", [](std::string document) {
        // 33 is odd, so half of it is 16.5 and rounding would show; 7 is lower than a line of the
        // caption, so each entry is bound to grow.
        return withAttribute(withAttribute(std::move(document), "b2", "height", "33"), "b3", "height", "7");
    });
    LegionNpcMenu* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // A second build over the first, so that words or entries left from the first would be found
    // twice.
    push(Packet(0xD060).u8(0).u32(0));
    waitForReplies();

    LayoutView::Component* words = layoutsOwn(*dialog, "neirong");
    ASSERT_NE(words, nullptr);
    std::vector<const TextShow*> said;
    for (const engine::Node* child : words->getChildren())
        if (const auto* text = dynamic_cast<const TextShow*>(child))
            said.push_back(text);
    ASSERT_EQ(said.size(), 1u) << "a rebuild empties the words' canvas first";
    EXPECT_EQ(said[0]->getContentSize().width, words->getContentSize().width);
    EXPECT_EQ(said[0]->getLayer()->getText().attributeAt(0).size, 20);
    EXPECT_EQ(said[0]->getLayer()->getText().attributeAt(0).face, "fonts/123.ttf");

    auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(layoutsOwn(*dialog, "gongneng"));
    ASSERT_NE(pane, nullptr);
    const engine::Node* rowTemplate = layoutsOwn(*dialog, "1");
    ASSERT_NE(rowTemplate, nullptr);
    // The y at which the next entry is due: the sum of the heights of those before it.
    float y = 0;
    std::vector<int> tags;
    for (engine::Node* node : pane->getUIScrollView()->getComponents()) {
        auto* row = dynamic_cast<qv_uiedit::UEComponent*>(node);
        // The pane also holds the template that the entries are copied from, and it is not an
        // entry.
        if (!row || row == rowTemplate)
            continue;
        SCOPED_TRACE(row->getTag());
        tags.push_back(row->getTag());
        EXPECT_EQ(row->getPosition(), engine::Point(0, y)) << "each entry below the one before";

        qv_uiedit::UEComponent* canvas = row->findChild("b2", true);
        ASSERT_NE(canvas, nullptr);
        ASSERT_EQ(canvas->getContentSize().height, 33);
        std::vector<const engine::Sprite*> markers;
        for (const engine::Node* child : canvas->getChildren())
            if (const auto* marker = dynamic_cast<const engine::Sprite*>(child))
                markers.push_back(marker);
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers[0]->getScaleY(), -1);
        EXPECT_EQ(markers[0]->getAnchorPoint(), engine::Point(0, 0.5f));
        // Half of the canvas height of 33. With the anchor in the middle of its left edge, the
        // marker is centred in the canvas.
        EXPECT_EQ(markers[0]->getPosition(), engine::Point(0, 16.5f));

        const qv_uiedit::UEComponent* place = row->findChild("b3", true);
        ASSERT_NE(place, nullptr);
        ASSERT_EQ(place->getContentSize().height, 7);
        const TextShow* caption = nullptr;
        // The caption stands beside "b3" under the same parent, not within it, and takes over its
        // position and width; the first TextShow found is taken.
        for (const engine::Node* child : place->getParent()->getChildren())
            caption = caption ? caption : dynamic_cast<const TextShow*>(child);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), place->getPosition());
        EXPECT_EQ(caption->getContentSize().width, place->getContentSize().width);
        EXPECT_EQ(caption->getLayer()->getText().attributeAt(0).size, 20);
        EXPECT_GT(caption->getContentSize().height, 7);
        // The entry grows by what the caption needs beyond the 7 that the label had. A caption 27
        // high makes the entry 20 higher than the template.
        const float height = rowTemplate->getContentSize().height + caption->getContentSize().height - 7;
        EXPECT_EQ(row->getContentSize().height, height);
        y += row->getContentSize().height;
    }
    // Checked in order here, since the positions above depend on which entry comes first.
    EXPECT_THAT(tags, ElementsAre(10, 12, 13));
}

TEST_F(LeaderAtGuildNpc, ARefusedDeclarationLeavesTheDialogHiddenAndTheWorldAtHand) {
    LegionNpcMenu* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    server.replyTo(0x38FA, Packet::refusal(0x38FB, "Not now."));
    ASSERT_TRUE(tapText("Guild declaration"));
    EXPECT_FALSE(dialog->isVisible());
    waitForReplies();
    // The tap hid the dialog, and this refusal leaves it so, unlike that of the founding check.
    EXPECT_FALSE(dialog->isVisible()) << "only a refused founding check brings the dialog back";
    EXPECT_EQ(warningLine(), "The declaration cannot be read just now.");
    // The role must walk to the tile, which it could not do if the hidden dialog still took the
    // tap.
    tapTile({44, 28});
    EXPECT_TRUE(runUntil([&] { return tileAt(user().getPosition()) == engine::Point(44, 28); }))
        << "the hidden dialog holds no touches";
}

TEST_F(LeaderAtGuildNpc, ADemotedLeaderSeesTheEntriesOfTheNewPosition) {
    LegionNpcMenu* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);

    // The server's own record is changed along with the packet pushed below, so that whatever it
    // sends afterwards agrees with position 3.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().guildPosition = 3; });
    push(Packet(0x38F6).id(sample::Id{1}).string("Oakmen").u8(3).u16(7).u8(0));
    waitForReplies();
    // Position 3 loses the declaration but is still in the guild, so leaving stays on offer and
    // founding does not appear.
    EXPECT_THAT(dialog->entries(), ElementsAre(LegionManager::kGuildList, LegionManager::kQuit));
    EXPECT_FALSE(showsText("Guild declaration"));

    ASSERT_TRUE(tapText("Leave the guild"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Leave your guild?");
    // Leaving asks first, and the request 0x380C would follow a yes; after a no the server must
    // not have received it.
    cancel();
    EXPECT_FALSE(server.received(0x380C));
}

} // namespace
} // namespace test
