// Renaming the role with a name scroll from the bag: the dialog, its checks and the server's verdict.

#include "Classes/avatar/rename/ModifyName.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

constexpr int16_t kNameScroll = 24;

// Asks for the bag before each test, because scroll() and openDialog() both look the item up in
// the packsack that the reply fills.
class Renaming : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        SendHandler::getPacksack();
        waitForReplies();
    }

    // Looks the scroll up afresh on each call, so its count and id are those of the bag as the
    // last reply left it. Without a bag it gives null.
    PropItemDisplay* scroll() const {
        Pack* bag = userData().getPacksack();
        return bag ? bag->getItem(kNameScroll) : nullptr;
    }

    /// Uses the scroll from its detail, as the player does.
    ModifyName* openDialog() {
        PropItemDisplay* item = scroll();
        EXPECT_TRUE(item && item->name == "Name Scroll");
        engine::Ref<ItemDetail> popUp(ItemDetail::roleBagAndEquipNode(item, ItemContext::Bag, true, false));
        openScreen(popUp);
        EXPECT_TRUE(runUntil([&] { return popUp->getDetail() && popUp->isVisible(); }));
        runFor(0.6);
        // The button is found by the item function in its tag and not by its place, so the order
        // of the buttons in the detail does not matter.
        for (int index = 0; index < popUp->getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp->getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(ItemFunction::Use))
                tap(*popUp->getButtonWithIndex(index));
        }
        runFrames(2);
        // Null when no dialog came up, which is why the tests assert on the result before they use
        // it.
        return findNode<ModifyName>();
    }

    /// Into a dialog's empty field.
    void typeName(std::string_view name) {
        // Typing goes on after the text that the field already holds: a second call in the same
        // dialog joins both names.
        tap("sr");
        type(name);
    }
};

TEST_F(Renaming, TheThaiEditionTakesNamesOfEighteenCharacters) {
    const int16_t edition = PublicConst::getInstance()->getCocode();
    PublicConst::getInstance()->setCocode(1286);
    ModifyName* dialog = openDialog();
    // Put back before the assertion, because a failed ASSERT leaves the test at once and the
    // shared instance would keep the Thai code for the tests that follow.
    PublicConst::getInstance()->setCocode(edition);
    ASSERT_NE(dialog, nullptr);
    // Of these 22 letters the field keeps the first 18, up to R.
    typeName("ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_EQ(textOf("sr"), "ABCDEFGHIJKLMNOPQR");
}

TEST_F(Renaming, AnEmptyNameIsNotSentAndALongOneIsCutToSixLetters) {
    ModifyName* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->itemId(), scroll()->unitId);
    EXPECT_EQ(textOf("bt"), "A new name");
    EXPECT_EQ(textOf("button1"), "OK");
    tap("button1");
    EXPECT_EQ(textOf("tx0"), "Type the new name");
    // The empty name is stopped in the dialog itself: the hint appears and no request leaves.
    EXPECT_FALSE(server.received(0x2A05));

    typeName("Rowanberry");
    EXPECT_EQ(textOf("sr"), "Rowanb");
    saveScreenshot("rename_dialog");
}

// Over a layout whose description line says something, the dialog empties it and hints at the name in the
// field.
TEST_F(Renaming, TheDialogHasNoDescriptionAndHintsAtTheNewName) {
    setInFile("cdkey/ui_cdkey1.gui.xml", "tx", "text", "Left in the layout");
    ModifyName* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf("tx"), "");
    ASSERT_NE(dialog->getInputNode(), nullptr);
    EXPECT_EQ(dialog->getInputNode()->getTextField()->getTextField()->getPlaceHolder(), "Type the new name");
}

TEST_F(Renaming, TheCrossAndATapBesideTheDialogCloseItUnsent) {
    for (const bool beside : {true, false}) {
        SCOPED_TRACE(beside ? "beside the dialog" : "on the cross");
        ASSERT_NE(openDialog(), nullptr);
        // With a name in the field there is something that closing could send by mistake.
        typeName("Dara");
        if (beside)
            tap(engine::Point{4, 4});
        else
            tap("close");
        runFrames(2);
        EXPECT_EQ(findNode<ModifyName>(), nullptr);
    }
    EXPECT_FALSE(server.received(0x2A05));
}

TEST_F(Renaming, ARefusalStaysUnderTheFieldAndTheAcceptedNameClosesTheDialog) {
    ModifyName* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    const UnitId firstScroll = dialog->itemId();

    typeName("Dara");
    tap("button1");
    sample::Request asked = server.next(0x2A05);
    // The request carries the scroll's id first and the name second, and the reads have to keep
    // that order.
    EXPECT_EQ(UnitId(asked.id().data()), firstScroll);
    EXPECT_EQ(asked.string(), "Dara");
    waitForReplies();
    EXPECT_EQ(textOf("tx0"), "The name Dara is taken.");
    // The same dialog has to outlive the refusal, since the next attempt presses its button again
    // with Dara still in the field.
    ASSERT_EQ(findNode<ModifyName>(), dialog);

    // A refusal may name another scroll for the next attempt.
    const sample::Id other = sample::makeId(0, 0x10099);
    server.replyTo(0x2A05, Packet::refusal(0x2A06, "").string("Try again later.").id(other));
    tap("button1");
    waitForReplies();
    EXPECT_EQ(textOf("tx0"), "Try again later.");
    EXPECT_EQ(dialog->itemId(), UnitId(other.data()));

    // Ends the prepared refusal, so that the next request gets the sample server's own verdict.
    server.restore(0x2A05);
    tap("close");
    runFrames(2);
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    typeName("Rowan");
    tap("button1");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<ModifyName>(), nullptr);
    EXPECT_EQ(warningLine(), "");
    // The server's role is looked at as well, since a closed dialog alone would not prove that the
    // name was stored.
    server.with([](sample::Realm& realm) { EXPECT_EQ(realm.state<sample::Role>().name, "Rowan"); });
    EXPECT_EQ(scroll()->count, 1);
}

TEST_F(Renaming, TheAcceptedNameShowsAtOnce) {
    const std::string oldName = userData().name;
    // The label has to show the old name first, or the match at the end would prove no change.
    ASSERT_EQ(textOf("mingzi"), oldName);
    ASSERT_NE(openDialog(), nullptr);
    typeName("Rowan");
    tap("button1");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(textOf("mingzi"), "Rowan");
    EXPECT_EQ(userData().name, "Rowan");
    ASSERT_NE(GameWorld::current(), nullptr);
    EXPECT_EQ(GameWorld::current()->getUser()->getPlayerName(), "Rowan");
}

TEST_F(Renaming, AnAcceptanceThatComesLateTakesTheNameThatItAnswers) {
    ModifyName* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    // With an empty list of packets the request arrives but gets no answer, so the wait runs out.
    server.replyTo(0x2A05, std::vector<Packet>{});
    typeName("Dara");
    tap("button1");
    const sample::Id scrollUsed = server.next(0x2A05).id();
    EXPECT_TRUE(netWaitShown()) << "the dialog waits for the verdict";
    ASSERT_TRUE(runUntil([&] { return !netWaitShown(); }));
    ASSERT_EQ(findNode<ModifyName>(), dialog) << "a wait that runs out leaves the dialog open";

    typeName("Rowan");
    tap("button1");
    sample::Request second = server.next(0x2A05);
    // Reads past the id, so that the next read starts at the name.
    second.id();
    // Dara was still in the field, so typing Rowan makes DaraRowan, which the limit of six letters
    // cuts to DaraRo.
    EXPECT_EQ(second.string(), "DaraRo");
    // The late acceptance carries the id of the scroll from the first request and arrives while a
    // second request is open.
    push(Packet(0x2A06).string("").string("You are now Dara.").id(scrollUsed));
    runFrames(2);
    EXPECT_EQ(findNode<ModifyName>(), nullptr);
    EXPECT_EQ(userData().name, "Dara") << "the acceptance answers the first name, not the one sent since";
}

} // namespace
} // namespace test
