// Using intimacy items on a friend: the window that the item's detail opens, its count from the keypad,
// the friend from the list, the use and the server's verdict; and the explanation of intimacy.

#include "Classes/social/intimacy/IntimacyToolsUsed.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/intimacy/Intimacy.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

constexpr int16_t kCharmSlot = 25;
constexpr uint32_t kCharm = 1901;
constexpr uint32_t kCorwin = 2002;

// The helpers act by taps and keypad digits and not by calls on the window, so each test also
// covers the way from the bag's item to the window. They need the bag that SetUp() has asked for.
class IntimacyItems : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // openWindow() looks the charm up in the local bag, which this reply is to fill, so the
        // bag is asked for and its reply awaited before a test begins.
        SendHandler::getPacksack();
        waitForReplies();
    }

    /// From the charm's detail, as the player does.
    IntimacyToolsUsed* openWindow() {
        Pack* bag = userData().getPacksack();
        PropItemDisplay* charm = bag ? bag->getItem(kCharmSlot) : nullptr;
        EXPECT_TRUE(charm && charm->name == "Friendship Charm");
        // EXPECT_TRUE records a failure and goes on, so a null charm has to be turned away here
        // before a detail is built from it.
        if (!charm)
            return nullptr;
        // The reference keeps the pop-up alive through the loop below, even if a tap on one of its
        // buttons closes it.
        engine::Ref<ItemDetail> popUp(ItemDetail::roleBagAndEquipNode(charm, ItemContext::Bag, true, false));
        openScreen(popUp);
        // The detail is set some time after the pop-up is made, so the buttons are not looked for
        // until it is there and shown.
        EXPECT_TRUE(runUntil([&] { return popUp->getDetail() && popUp->isVisible(); }));
        runFor(0.6);
        for (int index = 0; index < popUp->getMenuButtonCount(); ++index) {
            // The button is known by its edit user tag, which carries the ItemFunction number, so
            // neither its place nor its caption matters. A button of another class casts to null
            // and is passed over.
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp->getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(ItemFunction::Intimacy))
                tap(*popUp->getButtonWithIndex(index));
        }
        waitForReplies();
        runFrames(2);
        // Null if no button matched or no window opened, so callers assert on it first.
        return findNode<IntimacyToolsUsed>();
    }

    // Each digit is the name of its key: "99" is two taps on the key 9. The number is typed whole,
    // and holding it to the allowed most is left to the game.
    void pickCount(const std::string& digits) {
        tap("jszjsr");
        runFrames(2);
        for (const char digit : digits)
            tap(std::string(1, digit));
        tap("enter");
        runFrames(2);
    }

    /// The label that the window lays over the count button, after the button's own caption.
    const engine::LabelTTF* countLabel() const {
        const auto button = find("jszjsr");
        if (!button)
            return nullptr;
        // The walk does not stop at the first label but keeps the last, so the button's caption is
        // passed over for the count laid on it. Without a button or a label the result is null.
        const engine::LabelTTF* last = nullptr;
        for (const engine::Node* child : button->node->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child))
                last = label;
        }
        return last;
    }

    // The window must be open, as the check below follows the found node untested. It is hidden
    // and not closed while the list shows, so a pointer to it that a test holds stays good.
    void pickFriend(const std::string& name) {
        tap("insert");
        waitForReplies();
        runFrames(2);
        EXPECT_FALSE(findNode<IntimacyToolsUsed>()->isVisible());
        EXPECT_TRUE(tapText(name));
        runFrames(2);
    }
};

TEST_F(IntimacyItems, UsesTheChosenCountOnThePickedFriend) {
    IntimacyToolsUsed* window = openWindow();
    ASSERT_NE(window, nullptr);
    // Opening the window asks the server about the item, and the points line further down is
    // worked out from the reply.
    EXPECT_EQ(server.next(0x7100).u32(), kCharm);
    EXPECT_EQ(textOf("wpmz"), "Friendship Charm");
    EXPECT_EQ(window->count(), 1);
    const engine::LabelTTF* count = countLabel();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "1");
    EXPECT_EQ(count->getFontName(), "Arial");
    EXPECT_EQ(count->getFontSize(), 16);
    EXPECT_EQ(count->getScaleY(), -1);
    // The expected middle is taken from the button's own size, so the check does not depend on the
    // layout's measures.
    const engine::Size button = find("jszjsr")->node->getContentSize();
    EXPECT_EQ(count->getPosition(), (engine::Point{button.width / 2, button.height / 2}));

    // The keypad stops at the ten that the player holds.
    pickCount("99");
    EXPECT_EQ(window->count(), 10);
    pickCount("5");
    EXPECT_EQ(window->count(), 5);
    // Five charms at 20 points each make 100, so the line has to follow the count and not stay at
    // the gain of one.
    EXPECT_EQ(textOf("syxg"), text(IntimacyToolsUsed::kPoints) + "+100");
    EXPECT_EQ(count->getString(), "5");

    // Two picks in a row: the second must replace the first, so Corwin's id and name are the ones
    // expected below.
    pickFriend("Dara");
    pickFriend("Corwin");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->friendRoleId(), kCorwin);
    EXPECT_EQ(textOf("jsslsr"), "Corwin");
    // The callback is reached through the class and not through one list, so if it stayed set, a
    // later list could call it after this window has gone.
    EXPECT_EQ(FriendListUI::friendNameCallBack(), nullptr);
    saveScreenshot("intimacy_window");

    tap("bt4");
    // Each read takes the next field off the body, so the reads keep the order of writing: item,
    // 16-bit count, friend.
    sample::Request used = server.next(0x7102);
    EXPECT_EQ(used.u32(), kCharm);
    EXPECT_EQ(used.u16(), 5);
    EXPECT_EQ(used.u32(), kCorwin);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "Your friendship with Corwin grows.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    // An accepted use closes the window, so the pointers in window and count are not to be used
    // from here on.
    EXPECT_EQ(findNode<IntimacyToolsUsed>(), nullptr);
    ASSERT_NE(EffectCartoon::current(), nullptr);
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kItemUsed);
}

// The layout puts a placeholder where the item's cell goes.
TEST_F(IntimacyItems, TheItemsCellTakesThePlaceOfWhatTheLayoutPutsThere) {
    // The layout is changed before the window opens, as the window is built from it then.
    changeFile("wupin/ui_qinmidu.gui.xml", [](std::string document) {
        const std::string holder =
            "<com.g2d.studio.ui.edit.gui.UEButton name=\"placeholder\" x=\"0\" y=\"0\" width=\"64\" "
            "height=\"64\" lock=\"false\" enable_childs=\"true\" visible=\"true\" enable=\"true\">"
            "<childs /></com.g2d.studio.ui.edit.gui.UEButton>";
        // The first childs element after the cell's name is taken for the cell's own. If the name
        // is missing, npos is passed on, so the one check below covers both searches.
        const size_t cell = document.find(" name=\"d1\"");
        const size_t childs = cell == std::string::npos ? cell : document.find("<childs", cell);
        EXPECT_NE(childs, std::string::npos);
        if (childs == std::string::npos)
            return document;
        // An empty element has no inside to insert into, so the whole tag, up to and including its
        // closing bracket, gives way to an open pair around the holder. It may be written with or
        // without a space, hence 9 or 10 characters.
        if (document.compare(childs, 9, "<childs/>") == 0 || document.compare(childs, 10, "<childs />") == 0)
            return document.replace(childs, document.find('>', childs) + 1 - childs,
                                    "<childs>" + holder + "</childs>");
        // An element with children gets the holder directly after its opening tag, before the
        // children it has.
        return document.insert(document.find('>', childs) + 1, holder);
    });
    ASSERT_NE(openWindow(), nullptr);
    const auto cell = find("d1");
    ASSERT_TRUE(cell);
    EXPECT_FALSE(find("placeholder"));
    // Exactly one child shows that the item's cell was not merely added beside the placeholder.
    ASSERT_EQ(cell->node->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<const ItemShow*>(cell->node->getChildren()[0]), nullptr);
}

TEST_F(IntimacyItems, ARefusalLeavesTheWindowAndAnEmptyVerdictSaysNothing) {
    IntimacyToolsUsed* window = openWindow();
    ASSERT_NE(window, nullptr);
    tap("bt4");
    // The use is sent even with no friend picked: 6d070000 is 1901 (0x076D) with its low byte
    // first, 0100 is the untouched count of 1, and the zeros are the friend's id.
    EXPECT_EQ(server.next(0x7102).body, fromHex("6d070000 0100 00000000"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Pick a friend to give them to.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_NE(findNode<IntimacyToolsUsed>(), nullptr);

    // An empty verdict still counts as a use, so the window closes and the effect plays as after a
    // worded one.
    server.replyTo(0x7102, Packet(0x7103).string(""));
    tap("bt4");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<IntimacyToolsUsed>(), nullptr);
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kItemUsed);
}

TEST_F(IntimacyItems, TheGainOfALargeItemIsShownWhole) {
    // The scripted reply must be in place before openWindow() sends the request that it answers.
    server.replyTo(
        0x7100,
        Packet(0x7101).u32(kCharm).string("Friendship Charm").u16(1).u8(2).u16(10).u32(3'000'000'000u));
    ASSERT_NE(openWindow(), nullptr);
    // 3,000,000,000 is more than 2,147,483,647, the largest signed 32-bit number, so a signed
    // reading would show a negative gain.
    EXPECT_EQ(textOf("syxg"), text(IntimacyToolsUsed::kPoints) + "+3000000000");
    pickCount("2");
    // Twice the gain is also more than 4,294,967,295, the largest unsigned 32-bit number, so the
    // product has to be made in a wider type.
    EXPECT_EQ(textOf("syxg"), text(IntimacyToolsUsed::kPoints) + "+6000000000");
}

TEST_F(IntimacyItems, TheFriendListExplainsIntimacy) {
    openScreen(FriendListUI::node(0, FriendListUI::kInFrame, false));
    waitForReplies();
    tap("button5");
    // Frames alone are enough here: the explanation opens without waiting for an answer from the
    // server.
    runFrames(2);
    ASSERT_NE(findNode<Intimacy>(), nullptr);
    saveScreenshot("intimacy_explanation");
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<Intimacy>(), nullptr);
}

} // namespace
} // namespace test
