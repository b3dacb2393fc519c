// The guild's declaration, as the leader reaches it at the guild treasurer: reading, editing against the
// count, saving, a page that may not be changed, and a membership change that closes it.

#include "Classes/legion/found/LegionDeclaration.h"
#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

const sample::Id kTreasurer = sample::makeId(sample::kNpcUnit, 111);
// This must match the text of the first listed guild in the sample realm. It is 37 characters
// long, and the tests rely on that for the count "37/200" and for the 37 backspaces that empty the
// field.
constexpr char kDeclared[] = "We guard the roads between the towns.";

// The role is already a member of the first listed guild when a test begins. The tests reach the
// page through openDeclaration, and a subclass picks the guild that may not change its text by way
// of the editable flag.
class GuildDeclaration : public InGame {
protected:
    // Reads editable, so a subclass has to set the flag in its constructor; a change made in a
    // test's body comes too late.
    void prepare(sample::Realm& realm) override {
        sample::placeRole(realm, sample::kTown, {47, 28});
        // Taken by reference, since a copy would leave the realm's guild unchanged.
        auto& guilds = realm.state<sample::Guilds>();
        guilds.listed[0].declarationEditable = editable;
        sample::joinListedGuild(realm, 0);
    }

    // Gives null when the page did not open, because of a refusal or a missing layout; the request
    // to the server is expected in those cases too.
    LegionDeclaration* openDeclaration() {
        waitForReplies();
        tapUnit(kTreasurer);
        tapUnit(kTreasurer);
        if (!runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
            ADD_FAILURE() << "the menu was not built";
        EXPECT_TRUE(tapText("Guild affairs"));
        runFrames(2);
        EXPECT_TRUE(tapText("Guild declaration"));
        // The text is asked of the server before the page opens, so the reply has to be waited for
        // before the page is looked up.
        EXPECT_EQ(server.next(0x38FA).id(), kTreasurer);
        waitForReplies();
        runFrames(2);
        return findNode<LegionDeclaration>();
    }

    bool editable = true;
};

// The server answers a save with its own copy, which differs from what was typed by a full stop;
// that difference shows whose text the page ends up with.
TEST_F(GuildDeclaration, TheLeaderEditsItAndTheServersCopyReplacesTheText) {
    LegionDeclaration* page = openDeclaration();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(), kDeclared);
    EXPECT_TRUE(showsText("37/200"));
    // The hint belongs to an empty text, and the declaration is not empty.
    EXPECT_FALSE(isShown("shuoming"));
    saveScreenshot("guild_declaration");
    const auto* input = LayoutView(page->getSurface()).get<qv_uiedit::UETextInput>("srwz");
    ASSERT_TRUE(input && input->getTextField());
    EXPECT_FALSE(input->getTextField()->isEnable()) << "the layout's own input takes no typing";
    // The field, as wide as the canvas less 10, stands at (5, 5) in its view, which stands at (5, 10).
    const engine::Node* canvas = LayoutView(page->getSurface()).get("nrk");
    const auto* field = findNode<ComboxTextInputArea>();
    ASSERT_TRUE(canvas && field && field->getParent());
    EXPECT_EQ(field->getPosition(), (engine::Point{5, 5}));
    EXPECT_EQ(field->getContentSize().width, canvas->getContentSize().width - 10);
    const engine::Node* view = field->getParent();
    // The field need not be a direct child of the scroll view, so the search climbs through the
    // parents. It ends with null at the root, which the check below catches.
    while (view && !dynamic_cast<const qv::UIScrollView*>(view))
        view = view->getParent();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPosition(), (engine::Point{5, 10}));
    EXPECT_EQ(view->getContentSize(),
              (engine::Size{canvas->getContentSize().width - 10, canvas->getContentSize().height - 20}));
    const qv::TextAttribute style = field->getTextAttribute();
    EXPECT_EQ(std::tuple(style.color.toARGB(), style.face, style.size),
              std::tuple(0xFFFF0000u, std::string("fonts/123.ttf"), 18.0f));
    // The count, over the text in the same canvas, at the foot of its label.
    const TextShow* count = nullptr;
    // Looks at the canvas's direct children alone and keeps the last TextShow among them.
    for (engine::Node* child : canvas->getChildren())
        if (auto* shown = dynamic_cast<const TextShow*>(child))
            count = shown;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getZOrder(), 2);
    const engine::Node* label = LayoutView(page->getSurface()).get("2");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(count->getPosition(),
              (engine::Point{label->getPositionX(),
                             canvas->getContentSize().height - label->getContentSize().height}));
    // White figures, centred, outlined 4 wide in black.
    const qv::TextLayer* figures = count->getLayer();
    // An empty text has no attribute at index 0, so the text is checked before its style is read.
    ASSERT_TRUE(figures && !figures->getText().empty());
    EXPECT_EQ(std::tuple(figures->getText().attributeAt(0).color.toARGB(), figures->getAnchor(),
                         figures->getBorderWidth(), figures->getBorderColor().toARGB()),
              std::tuple(0xFFFFFFFFu, qv::TextAnchor::Center, 4, 0xFF000000u));

    tap("nrk");
    // One backspace for each character of kDeclared. Reaching 0 also shows that the tap left the
    // caret at the end of the text.
    type(std::string(37, '\b'));
    runFrames(2);
    EXPECT_TRUE(showsText("0/200"));
    // Emptying the text brings the hint up although the field was not left.
    EXPECT_TRUE(isShown("shuoming"));
    // Ten letters more than the limit of 200, typed one at a time; the surplus is dropped and the
    // earlier letters stay.
    for (int typed = 0; typed < 210; ++typed)
        type("a");
    runFrames(2);
    EXPECT_EQ(page->text(), std::string(200, 'a')) << "no more than the limit";
    EXPECT_TRUE(showsText("200/200"));
    // Empties the full field first, then types 11 characters.
    type(std::string(200, '\b') + "Roads first");
    runFrames(2);
    EXPECT_FALSE(isShown("shuoming"));
    tap("qd");
    sample::Request saved = server.next(0x38F8);
    EXPECT_EQ(saved.id(), kTreasurer);
    EXPECT_EQ(saved.string(), "Roads first");
    waitForReplies();
    // 11 characters were sent and 12 came back, which the count below has to follow.
    EXPECT_EQ(page->text(), "Roads first.");
    EXPECT_TRUE(showsText("12/200")) << "the server's copy is counted";
    EXPECT_EQ(warningLine(), "The declaration is saved.");

    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionDeclaration>(), nullptr);
    ASSERT_NE(LegionNpcMenu::instance(), nullptr);
    // Closing the page by hand brings the dialog back, unlike the closing by a membership change
    // tested further down.
    EXPECT_TRUE(LegionNpcMenu::instance()->isVisible());
}

// Over an empty text the hint goes while the player types into the field, and comes back when the field lets
// the keyboard go.
TEST_F(GuildDeclaration, TheHintMakesWayForTypingIntoAnEmptyText) {
    ASSERT_NE(openDeclaration(), nullptr);
    tap("nrk");
    type(std::string(37, '\b'));
    // A tap outside the field takes the keyboard from it.
    tap("2");
    runFrames(2);
    EXPECT_TRUE(isShown("shuoming"));
    EXPECT_TRUE(showsText("0/200"));
    tap("nrk");
    runFrames(2);
    EXPECT_FALSE(isShown("shuoming")) << "the field has the keyboard";
    tap("2");
    runFrames(2);
    EXPECT_TRUE(isShown("shuoming")) << "the field let it go with nothing typed";
}

// The events are sent straight to the notify centre, with no change in the realm behind them, so
// the page's answer to each kind is tested by itself.
TEST_F(GuildDeclaration, AMembershipChangeClosesItAndTheDialogStaysHidden) {
    ASSERT_NE(openDeclaration(), nullptr);
    LegionNotifyCenter* centre = LegionManager::Intance()->LM_GetNotify();
    // These two come first, while the page from the treasurer is still open, because the event
    // after them closes it.
    for (const _LegionUIType kind : {LUT_MEMBERSHIP_0, LUT_SELF_INFO}) {
        centre->Notify(kind, -1);
        runFrames(2);
        ASSERT_NE(findNode<LegionDeclaration>(), nullptr) << "event " << int(kind) << " leaves it open";
    }
    centre->Notify(LUT_MEMBERSHIP_2, -1);
    runFrames(2);
    EXPECT_EQ(findNode<LegionDeclaration>(), nullptr);
    ASSERT_NE(LegionNpcMenu::instance(), nullptr);
    // After a membership change the dialog is not shown again, as it would be after a tap on
    // "close".
    EXPECT_FALSE(LegionNpcMenu::instance()->isVisible());

    // The first and third membership events close it as well.
    for (const _LegionUIType kind : {LUT_MEMBERSHIP_1, LUT_MEMBERSHIP_3}) {
        // The event of each round closes the page, so every round needs a new one. It is built
        // directly, with the centre handed to it, instead of through the treasurer's menu.
        ASSERT_NE(LegionDeclaration::node(true, kDeclared, nullptr, centre), nullptr);
        runFrames(2);
        centre->Notify(kind, -1);
        runFrames(2);
        EXPECT_EQ(findNode<LegionDeclaration>(), nullptr) << "event " << int(kind);
    }
}

TEST_F(GuildDeclaration, AnUnreadableDeclarationOpensNothing) {
    // The refusal has to be in place before openDeclaration sends its request. The warning checked
    // below is the client's own sentence, not the server's "busy".
    server.replyTo(0x38FA, Packet::refusal(0x38FB, "busy"));
    EXPECT_EQ(openDeclaration(), nullptr);
    EXPECT_EQ(warningLine(), "The declaration cannot be read just now.");
}

TEST_F(GuildDeclaration, WithoutItsLayoutThePageDoesNotOpenAndTheDialogShowsAgain) {
    waitForReplies();
    // The declaration is still requested and answered; it is the page that cannot be built from
    // its layout.
    loseFile("juntuan/ui_juntuan5.gui.xml");
    EXPECT_EQ(openDeclaration(), nullptr);
    ASSERT_NE(LegionNpcMenu::instance(), nullptr);
    EXPECT_TRUE(LegionNpcMenu::instance()->isVisible());
}

class FixedGuildDeclaration : public GuildDeclaration {
protected:
    // The base class has already set the flag to true when this body runs, and prepare reads it
    // after construction.
    FixedGuildDeclaration() { editable = false; }
};

TEST_F(FixedGuildDeclaration, APageThatMayNotChangeSendsTheTextUnchanged) {
    LegionDeclaration* page = openDeclaration();
    ASSERT_NE(page, nullptr);
    tap("nrk");
    // The keys go to the field but must change nothing.
    type("xyz");
    runFrames(2);
    EXPECT_EQ(page->text(), kDeclared);
    // This answer carries a sentence for the player, which is expected word for word in the
    // warning line.
    server.replyTo(0x38F8, Packet(0x38F9, 1).string("Only the leader and the deputy may declare."));
    tap("qd");
    sample::Request sent = server.next(0x38F8);
    sent.id();
    // The button still sends a request on a fixed page, with the text as it was read.
    EXPECT_EQ(sent.string(), kDeclared);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Only the leader and the deputy may declare.");
    // A save that was turned down leaves the page's text alone.
    EXPECT_EQ(page->text(), kDeclared);
}

} // namespace
} // namespace test
