// The leader's tax and chat-group screens, opened from the frame's information tab or with a level in force.

#include "Classes/legion/tax/LegionQQSetting.h"
#include "Classes/legion/tax/LegionTaxSetting.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/legion/GuildPages.h"

namespace test {
namespace {

using namespace quivane;

using GuildSettings = GuildPages;

// Checks what the tax and chat-group screens send and when they close: an accepted request closes
// the screen, while a refused one shows the server's words and leaves it open for another try.
// Toggles count from 1 and tax levels from 0, so level 2 shows as check3 and check1 sends 0.
TEST_F(GuildSettings, TheTaxLevelIsChosenOnceAndSent) {
    waitForReplies();
    openScreen(LegionTaxSetting::create(2));
    runFrames(2);
    auto* tax = findNode<LegionTaxSetting>();
    ASSERT_NE(tax, nullptr);
    const LayoutView view(tax->getSurface());
    EXPECT_TRUE(view.isChecked("check3"));
    tap("check1");
    // The second tap must not clear the toggle, as it would on a plain check box.
    tap("check1");
    runFrames(1);
    EXPECT_TRUE(view.isChecked("check1")) << "touching the chosen level again changes nothing";
    EXPECT_FALSE(view.isChecked("check3"));
    EXPECT_EQ(tax->chosenLevel(), 0);
    saveScreenshot("guild_tax");
    tap("button5");
    EXPECT_EQ(server.next(0x3874).u32(), 0u);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionTaxSetting>(), nullptr) << "accepted";
}

// Opened from the frame, the screen is given kNoLevel, so no toggle starts checked.
TEST_F(GuildSettings, TheLeaderOpensTheTaxWithNoLevelChosenAndARefusalKeepsIt) {
    ASSERT_NE(openFrame(), nullptr);
    tap("sl");
    runFrames(2);
    auto* tax = findNode<LegionTaxSetting>();
    ASSERT_NE(tax, nullptr);
    const LayoutView view(tax->getSurface());
    for (const auto& name : numbered("check", 1, 4))
        EXPECT_FALSE(view.isChecked(name)) << name;
    // Without a level chosen, the level that the screen was given goes to the server, which refuses it.
    tap("button5");
    EXPECT_EQ(server.next(0x3874).u32(), uint32_t(LegionTaxSetting::kNoLevel));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Choose one of the tax levels.");
    // The same screen must still stand, since the steps below go on tapping in it.
    ASSERT_EQ(findNode<LegionTaxSetting>(), tax);

    server.replyTo(0x3874, Packet::refusal(0x3875, "The tax was changed today already."));
    tap("check4");
    tap("button5");
    // The fourth toggle is level 3.
    EXPECT_EQ(server.next(0x3874).u32(), 3u);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The tax was changed today already.");
    EXPECT_NE(findNode<LegionTaxSetting>(), nullptr);
}

// Takes one field through an empty, an overlong, a refused and an accepted number. The screen
// itself stops the empty one; the digits are checked by the server.
TEST_F(GuildSettings, TheChatGroupNumberIsSentAsTyped) {
    ASSERT_NE(openFrame(), nullptr);
    tap("qq");
    runFrames(2);
    const LegionQQSetting* setting = findNode<LegionQQSetting>();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(textOf("bt"), "Guild chat group");
    EXPECT_EQ(textOf("button1"), "Save");
    ASSERT_NE(setting->getInputNode(), nullptr);
    // The layout's input wraps a text control, which in turn holds the engine's field; the
    // placeholder and keyboard type are read from the innermost.
    const engine::TextField* field = setting->getInputNode()->getTextField()->getTextField();
    EXPECT_EQ(field->getPlaceHolder(), "Group number");
    EXPECT_EQ(field->keyboardType(), LegionQQSetting::kKeyboard);
    tap("button1");
    EXPECT_EQ(warningLine(), "Give the group's number.");
    EXPECT_FALSE(server.received(0x3872));

    tap("sr");
    type("123456789012");
    runFrames(2);
    EXPECT_EQ(textOf("sr"), "12345678901") << "eleven characters at most";
    saveScreenshot("guild_chat_group");
    // Four of the eleven characters are erased, leaving "1234567", and two letters follow.
    type("\b\b\b\bab");
    tap("button1");
    EXPECT_EQ(server.next(0x3872).string(), "1234567ab") << "only emptiness is checked";
    waitForReplies();
    EXPECT_EQ(warningLine(), "A group number has digits only.");
    ASSERT_NE(findNode<LegionQQSetting>(), nullptr);

    tap("sr");
    // The refusal left "1234567ab" in the field, so erasing two characters is enough to leave
    // digits alone.
    type("\b\b");
    tap("button1");
    EXPECT_EQ(server.next(0x3872).string(), "1234567");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionQQSetting>(), nullptr);
}

} // namespace
} // namespace test
