// The gem tab as it is played against the stand-in forge, and as it reads the setting blocks that matter.

#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Items.h"
#include "tests/Classes/item/forge/ForgeFixture.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// A setting block: `punched` of `sockets`, a Ruby in each of `gems`, and one in the bag.
Packet settingBlock(uint8_t punched, uint8_t sockets, std::vector<uint8_t> gems) {
    // One item serves for the socket gems and the bag gem alike, so a block built here tells gems
    // apart by their place only.
    const sample::Item ruby{.templateId = 301, .name = "Ruby", .kind = 3, .quality = 2, .icon = 25};
    Packet block(0x580B);
    // The number of set gems goes before the pairs of socket and item that the loop appends, and
    // must agree with them.
    block.u16(0).string("").u16(0).u8(punched).u8(gems.size());
    for (const uint8_t socket : gems)
        sample::writeItem(block.u8(socket), ruby);
    // The 1 is the bag list's own count, and the socket total closes the block. So
    // `settingBlock(8, 12, {2, 9})` writes 8 punched, 2 set gems for sockets 2 and 9, 1 bag gem
    // and 12 sockets.
    sample::writeItem(block.u8(1), ruby);
    return block.u8(sockets);
}

// The helpers reach the tab through `ItemSet::getInstance()` instead of keeping a pointer, so a
// test opens the tab first, as a rule with `openGems()`. Sockets count from 1, while cells of the
// bag panel count from 0.
class GemSetting : public ForgeFixture {
protected:
    ItemSet& openGems() {
        openForgeOnWornWeapon();
        tap("setbutton");
        waitForReplies();
        EXPECT_TRUE(ItemSet::getInstance());
        return *ItemSet::getInstance();
    }
    // Built anew on each call, so a check reads the surface that the tab has at that moment.
    LayoutView page() const { return LayoutView(ItemSet::getInstance()->getSurface()); }
    // A set gem is the child with tag 1 of its socket's component.
    bool holdsGem(int socket) const {
        return page().get(numbered("eq", socket))->getChildByTag(1) != nullptr;
    }
    // A closed socket is known by a plain sprite lying in it. The second cast leaves item slots
    // out, so a gem that has been set is not taken for the cover of a closed socket.
    bool unpunched(int socket) const {
        for (engine::Node* child : page().get(numbered("eq", socket))->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<ItemShow*>(child))
                return true;
        }
        return false;
    }
    ItemShow& bagCell(int slot) const { return *ItemSet::getInstance()->getPacksack()->getItemShow(slot); }
    /// Drags a gem of the panel as a player does, held past the long tap of the pages that hold the slots.
    void dragGem(int slot, engine::Point to) { drag(viewRect(bagCell(slot)).centre(), to, 1.6); }
};

// One gem goes the whole way round: dragged in with 0x5804, looked at with 0x580C, its fee asked
// with 0x580E, and taken out with 0x5808. The steps build on each other, so their order cannot be
// changed.
TEST_F(GemSetting, SetsAGemDraggedOntoTheItemAndTakesItOutFromItsSocket) {
    ItemSet& tab = openGems();
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    // The requests name the forge item by a byte, 2 for the worn weapon, and the 8 raw bytes of
    // its unit id. Just the bodies are compared, so the type 0 of the expected packet does not
    // matter.
    EXPECT_EQ(server.next(0x580A).body, Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).body);
    // The weapon starts with socket 1 open and socket 2 closed, and the rest of the test depends
    // on it: the gem must come to lie in socket 1.
    EXPECT_FALSE(unpunched(1));
    EXPECT_TRUE(unpunched(2));
    EXPECT_TRUE(page().isVisible("eq4")) << "the four sockets that the socket tab shows too";
    EXPECT_FALSE(page().isVisible("eq5"));
    ASSERT_TRUE(tab.getPacksack());
    PropItemDisplay* ruby = tab.getPacksack()->getPropItemDisplay(0);
    ASSERT_TRUE(ruby);
    EXPECT_EQ(ruby->name, "Ruby");
    // Copied before the drag, so the expected request does not depend on what `ruby` points to
    // once the server has answered.
    const UnitId rubyId = ruby->unitId;
    saveScreenshot("forge-gems");

    // The gem is dropped on socket 4, yet the request holds the item and the gem and no socket.
    // The place of the drop therefore does not choose the socket.
    dragGem(0, centreOf("eq4"));
    EXPECT_EQ(
        server.next(0x5804).body,
        Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).bytes(std::span(rubyId.getData(), 8)).body);
    waitForReplies();
    ASSERT_TRUE(holdsGem(1)) << "in the first open socket";
    const auto* inSocket = dynamic_cast<ItemShow*>(page().get("eq1")->getChildByTag(1));
    ASSERT_TRUE(inSocket && inSocket->getData());
    EXPECT_EQ(inSocket->getData()->count, 1);
    EXPECT_EQ(
        std::ranges::count_if(host.audio().effects,
                              [](const auto& sound) { return sound.path.find("bsxq") != std::string::npos; }),
        1)
        << "the setting's sound";
    // One gem has left the stack: the socket shows a count of 1 and the first bag cell keeps 3.
    EXPECT_EQ(tab.getPacksack()->getPropItemDisplay(0)->count, 3);
    saveScreenshot("forge-gem-set");
    // The item's detail lists the gem in its socket, with what the gem's own detail gives.
    tap("equipname");
    ASSERT_TRUE(waitForText("Strength+36"));
    saveScreenshot("forge-gem-set-detail");
    // Closed before the next detail is opened, so that the later `findNode<ItemDetail>()` finds
    // the socket's detail and not this one.
    findNode<ItemDetail>()->setClosedEvent();
    runFrames(2);

    tap("eq1");
    // The socket number travels as 32 bits here, but as a single byte in the request 0x5808 that
    // takes the gem out.
    EXPECT_EQ(server.next(0x580C).body, Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).u32(1).body);
    EXPECT_EQ(tab.getHoleIndex(), 1u);
    ASSERT_TRUE(tab.GetItemSetPropItemDisplay());
    EXPECT_EQ(tab.GetItemSetPropItemDisplay()->name, "Ruby");
    EXPECT_FALSE(server.received(0x5802)) << "a set gem is no punching";
    ASSERT_TRUE(waitForText("Set it into a socket"));
    runFor(0.6);
    auto* socketDetail = findNode<ItemDetail>();
    ASSERT_TRUE(socketDetail);
    press(*socketDetail, ItemFunction::RemoveGemForFee);
    // Pressing the button only asks for the fee. The removal itself, 0x5808, is sent after the
    // player has confirmed the 500 named in the box.
    EXPECT_TRUE(server.next(0x580E).type);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("500"));
    confirm();
    EXPECT_EQ(server.next(0x5808).body, Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).u8(1).body);
    EXPECT_TRUE(server.next(0x580A).type) << "the tab asks again";
    waitForReplies();
    EXPECT_FALSE(holdsGem(1));
}

// A gem of the panel is set from its detail as well, into the forge item where it lies.
TEST_F(GemSetting, AGemOfThePanelIsSetFromItsDetail) {
    ItemSet& tab = openGems();
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    const UnitId rubyId = tab.getPacksack()->getPropItemDisplay(0)->unitId;
    // Counted before the tap, because a detail may be open already; a rise by exactly one shows
    // that the tap opened its own.
    const size_t details = findAll<ItemDetail>().size();
    tap(bagCell(0));
    waitForReplies();
    runFor(0.6);
    ASSERT_EQ(findAll<ItemDetail>().size(), details + 1);
    // Whatever opening the detail has sent is dropped, so the 0x5804 below comes from the button.
    server.forgetRequests();
    press(*findNode<ItemDetail>(), ItemFunction::InlayGem);
    EXPECT_EQ(
        server.next(0x5804).body,
        Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).bytes(std::span(rubyId.getData(), 8)).body);
}

TEST_F(GemSetting, WithTheSettingOnAGemIsTakenOutWholeWithoutAsking) {
    openGems();
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    dragGem(0, centreOf("eq4"));
    waitForReplies();
    ASSERT_TRUE(holdsGem(1));
    // Switched on after the gem is set and before the removal. The press still sends 0x580E, but
    // its answer then leads straight to 0x5808 with no box between them.
    GameSetData::getInstance()->setDeleteGem(true, false);
    tap("eq1");
    ASSERT_TRUE(waitForText("Set it into a socket"));
    runFor(0.6);
    auto* socketDetail = findNode<ItemDetail>();
    ASSERT_TRUE(socketDetail);
    press(*socketDetail, ItemFunction::RemoveGemForFee);
    EXPECT_TRUE(server.next(0x580E).type);
    waitForReplies();
    // Checked after the replies are in, since the box would open on the answer to 0x580E and not
    // on the press.
    EXPECT_EQ(findNode<PopUpUI>(), nullptr) << "the fee is not asked for";
    EXPECT_EQ(server.next(0x5808).body, Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).u8(1).body);
    waitForReplies();
    EXPECT_FALSE(holdsGem(1));
}

TEST_F(GemSetting, PunchesUpToTheTouchedSocketAndShowsHowManyOpened) {
    openGems();
    server.forgetRequests();
    const UnitId sword = wornItem(kWornWeapon)->unitId;
    tap("eq3");
    // The last byte is the touched socket, not the number to open. With socket 1 open already,
    // touching 3 opens sockets 2 and 3.
    EXPECT_EQ(server.next(0x5802).body, Packet(0).u8(2).bytes(std::span(sword.getData(), 8)).u8(3).body);
    waitForReplies();
    EXPECT_TRUE(server.next(0x5800).type);
    EXPECT_TRUE(server.next(0x580A).type);
    EXPECT_FALSE(unpunched(2));
    EXPECT_FALSE(unpunched(3));
    EXPECT_TRUE(unpunched(4));
    // Gives null for an empty box as well as for a child that is no sprite, so the assertion below
    // must pass before the textures are read.
    const auto shownIn = [this](const char* box) -> engine::Sprite* {
        const auto children = page().get(box)->getChildren();
        return children.empty() ? nullptr : dynamic_cast<engine::Sprite*>(children[0]);
    };
    ASSERT_TRUE(shownIn("jieguo") && shownIn("jieguo1"));
    // The expected sprite is a node of its own, so the two are compared by their texture and not
    // by address.
    EXPECT_EQ(shownIn("jieguo")->getTexture(),
              uprightSprite("ui_edit/res/big_picture/qh6.png")->getTexture());
    EXPECT_EQ(shownIn("jieguo1")->getTexture(),
              uprightSprite("ui_edit/res/big_picture/qh8.png")->getTexture())
        << "two sockets";
    saveScreenshot("forge-gems-punched");
    runFor(1.6);
    EXPECT_TRUE(page().get("jieguo")->getChildren().empty() && page().get("jieguo1")->getChildren().empty())
        << "the pictures go";

    server.forgetRequests();
    tap("eq2");
    // That nothing was sent can be told only after some time has passed, hence the pause before
    // the check.
    runFor(0.5);
    EXPECT_FALSE(server.received(0x5802)) << "an open socket without a gem does nothing";
}

// The frame that holds the sockets takes touches, whatever its layout says.
TEST_F(GemSetting, ItsFrameTakesTouchesOverALayoutThatGivesItNone) {
    openForgeOnWornWeapon();
    // The layouts change after the forge has opened and before the tab does, a moment that
    // `openGems()` leaves no room for. The tab's page is then built from the contrary layout.
    useContraryLayouts(Contrary::Off);
    tap("setbutton");
    waitForReplies();
    ASSERT_TRUE(ItemSet::getInstance());
    EXPECT_TRUE(page().get("dakuang")->isEnable());
}

// The setting's answer ends the wait that stands, whatever its result: a success is heard, a refusal read
// out.
TEST_F(GemSetting, TheSettingsAnswerEndsTheWait) {
    struct Case {
        Packet answer;
        int sounds;
        std::string warning;
    };
    const Case cases[] = {{Packet(0x5805), 1, ""},
                          {Packet(0x5805, 1).string("The socket is taken."), 0, "The socket is taken."}};
    openGems();
    // An empty list of replies leaves the punching unanswered, so the wait that the tap starts
    // stands until the test pushes an answer of its own.
    server.replyTo(0x5802, std::vector<Packet>{});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sounds);
        // Cleared in each round, or the success's sound would be counted again for the refusal,
        // which expects 0.
        host.audio().effects.clear();
        tap("eq3");
        ASSERT_TRUE(netWaitShown());
        // The wait was started by a punching, but what is pushed is the answer to a setting: it
        // must end the wait all the same.
        push(test.answer);
        EXPECT_FALSE(netWaitShown());
        EXPECT_EQ(std::ranges::count_if(
                      host.audio().effects,
                      [](const auto& sound) { return sound.path.find("bsxq") != std::string::npos; }),
                  test.sounds);
        EXPECT_EQ(warningLine(), test.warning);
    }
}

// An answer names no punching: one that comes once its wait has run out and a farther socket was touched
// shows the sockets that its own punching opened.
TEST_F(GemSetting, ALatePunchingShowsTheSocketsThatItOpened) {
    openGems();
    server.replyTo(0x5802, std::vector<Packet>{});
    tap("eq2");
    runFor(21); // Until the wait gives up.
    tap("eq4");
    EXPECT_EQ(server.next(0x5802).body.back(), 2);
    EXPECT_EQ(server.next(0x5802).body.back(), 4);
    // The answer has no body to say which punching it belongs to. Counted for the touch on socket
    // 2 it opened one socket, 2 - 1 = 1; counted for the later touch on socket 4 it would be
    // three.
    push(Packet(0x5803));
    const auto& shown = page().get("jieguo1")->getChildren();
    ASSERT_FALSE(shown.empty());
    auto* oneOpened = uprightSprite("ui_edit/res/big_picture/qh5.png");
    ASSERT_TRUE(dynamic_cast<engine::Sprite*>(shown[0]));
    EXPECT_EQ(static_cast<engine::Sprite*>(shown[0])->getTexture(), oneOpened->getTexture()) << "one socket";
}

TEST_F(GemSetting, ShowsTheSocketsThatTheBlockNamesAndNoMore) {
    openGems();
    userData().setMoney(1234); // The purse that each block shows anew.
    // One punched of three: socket 1 is open, 2 and 3 are closed, and 4 to 8 are hidden.
    push(settingBlock(1, 3, {}));
    EXPECT_EQ(page().textOf("jinbi3"), "1234");
    EXPECT_FALSE(unpunched(1));
    EXPECT_TRUE(unpunched(2));
    EXPECT_TRUE(unpunched(3));
    for (int socket = 4; socket <= 8; ++socket)
        EXPECT_FALSE(page().isVisible(numbered("eq", socket))) << socket;

    // The page has eight sockets, so a total of 12 shows them all and no more. Socket 9 lies
    // beyond them, and its gem must not keep the one in socket 2 from being drawn.
    push(settingBlock(8, 12, {2, 9}));
    for (int socket = 1; socket <= 8; ++socket)
        EXPECT_TRUE(page().isVisible(numbered("eq", socket))) << "at most eight: " << socket;
    EXPECT_TRUE(holdsGem(2));
    EXPECT_FALSE(ItemSet::getInstance()->getPacksack()->getPropItemDisplay(1)) << "one gem in the bag";

    // A refused block changes nothing and says nothing, whatever it holds.
    Packet refused = settingBlock(1, 3, {});
    // With result 0 this block would hide socket 8, empty socket 2 and renew the purse to 99. Each
    // of the checks below would catch one of these.
    refused.result = 1;
    userData().setMoney(99);
    push(refused);
    EXPECT_EQ(warningLine(), "");
    EXPECT_EQ(page().textOf("jinbi3"), "1234");
    EXPECT_TRUE(page().isVisible("eq8"));
    EXPECT_TRUE(holdsGem(2));

    // A gem dropped back on the panel stays where it was.
    server.forgetRequests();
    dragGem(0, viewRect(bagCell(3)).centre());
    runFor(0.5);
    EXPECT_FALSE(server.received(0x5804));

    // The panel's page buttons reach it through the tab.
    Packsack& bag = *ItemSet::getInstance()->getPacksack();
    // Page indexes count from 0 but the buttons' tags from 1, so the button tagged 3 leads to
    // index 2.
    ASSERT_EQ(bag.getCurPageIndex(), 0);
    const auto buttons = findAll<qv_uiedit::UEComponent>();
    // The tag is compared as well as the name "but", which alone does not say which page a button
    // leads to.
    const auto third = std::ranges::find_if(buttons, [](const qv_uiedit::UEComponent* button) {
        return button->getName() == "but" && button->getEditUserTag() == 3;
    });
    ASSERT_NE(third, buttons.end());
    tap(**third);
    runFor(1);
    EXPECT_EQ(bag.getCurPageIndex(), 2);
}

} // namespace
} // namespace test
