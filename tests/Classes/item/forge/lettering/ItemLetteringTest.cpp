// Engraving a piece of equipment from its detail pop-up, against the stand-in server: at once, after the
// server's question, refused, and the input's limit and hint.

#include "Classes/item/forge/lettering/ItemLettering.h"
#include "Classes/app/PublicConst.h"
#include "Classes/item/ItemShow.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/item/forge/ForgeFixture.h"

namespace test {
namespace {

using namespace quivane;

// The blade's slot in the demo bag, which is also the number that 0x2509 carries when its
// description is asked for.
constexpr int16_t kSunforgedBlade = 5;

// `openEngraving()` comes first in each test that uses the page, since it sets the pointer that
// `page()` and `write()` work through. A second call, after a screen has closed, points them to
// the new one.
class Engraving : public ForgeFixture {
protected:
    ItemLettering& openEngraving(PropItemDisplay* item, bool worn) {
        openDetail(item, worn);
        tap("but8"); // Engrave, a button of the pop-up's own layout.
        runFor(0.3);
        lettering_ = findNode<ItemLettering>();
        EXPECT_TRUE(lettering_) << "the pop-up has an engrave button";
        return *lettering_;
    }

    LayoutView page() const { return LayoutView(lettering_->getSurface()); }

    // The field is still being edited when this returns. A test that needs the field left types
    // "\n" afterwards.
    void write(const std::string& words) {
        tap("sr");
        type(words);
        runFrames(2);
    }

    // The item is named by its unit id alone, without a byte for the bag or the worn equipment.
    // `confirmed` is 0 when the button is pressed and 1 once the player has agreed to replace an
    // engraving.
    Packet request(const PropItemDisplay& item, const std::string& words, uint8_t confirmed) const {
        return Packet(0).bytes(std::span(item.unitId.getData(), 8)).string(words).u8(confirmed);
    }

    // Not reset when the screen closes, so `page()` and `write()` may be used only while the
    // screen found last is open.
    ItemLettering* lettering_ = nullptr;
};

TEST_F(Engraving, AFirstEngravingIsDoneAtOnceAndThePopUpShowsTheItemAgain) {
    PropItemDisplay* blade = bagItem(kSunforgedBlade);
    openEngraving(blade, false);
    EXPECT_TRUE(showsText("Sunforged Blade"));
    EXPECT_TRUE(page().isVisible("xgts"));
    // The piece's slot shows its picture and quality, and neither count nor refining level.
    const ItemShow* slot = nullptr;
    for (engine::Node* child : page().get("equipname")->getChildren())
        if (auto* shown = dynamic_cast<const ItemShow*>(child))
            slot = shown;
    ASSERT_TRUE(slot && slot->getData());
    EXPECT_EQ(slot->getData()->iconId, int16_t(blade->iconId));
    EXPECT_EQ(slot->getData()->quality, int8_t(blade->quality));
    EXPECT_EQ(slot->getData()->count, 0);
    EXPECT_EQ(slot->getData()->refineLevel, 0);

    // The button is first tried with the field empty: the warning must come from the client
    // itself, with no 0x2B60 sent.
    server.forgetRequests();
    tap("button1");
    EXPECT_EQ(warningLine(), "Write the words to engrave first.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_FALSE(server.received(0x2B60));

    write("ab");
    EXPECT_FALSE(page().isVisible("xgts")) << "while the field is being edited";
    // Two backspaces take away "ab" and the line break leaves the field, so the hint must return.
    type("\b\b\n");
    EXPECT_TRUE(page().isVisible("xgts")) << "the field was left empty";

    write("Dawnbringer");
    EXPECT_EQ(page().textOf("sr"), "Dawnbr") << "six letters at most";
    auto* input = page().get<qv_uiedit::UETextInput>("sr");
    ASSERT_TRUE(input);
    EXPECT_EQ(input->getTextField()->getTextField()->getFontSize(), 18) << "where the layout gives 16";
    type("\n");
    EXPECT_FALSE(page().isVisible("xgts")) << "the field was left with words in it";
    saveScreenshot("engraving");
    tap("button1");
    EXPECT_TRUE(netWaitShown()) << "until the server answers";
    // The request carries the six letters that the field kept, not the eleven typed.
    EXPECT_EQ(server.next(0x2B60).body, request(*blade, "Dawnbr", 0).body);
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "The words are engraved.");
    EXPECT_EQ(warningColour(), 0xFFFF00u);
    runFor(0.5);
    EXPECT_FALSE(findNode<ItemLettering>());
    EXPECT_EQ(server.next(0x2509).u16(), kSunforgedBlade)
        << "the pop-up asks for the item's description again";
    // The blade had no engraving before, so the server had nothing to ask about.
    EXPECT_EQ(confirmText(), "");
}

TEST_F(Engraving, ThePopUpShowsTheEngravedPieceAgainWhereverTheBagHasMovedIt) {
    PropItemDisplay* blade = bagItem(kSunforgedBlade);
    // The id stays with the blade while its slot changes, so the moved blade is looked up by it.
    const UnitId bladeId = blade->unitId;
    openEngraving(blade, false);
    write("Sun");
    // The blade changes places with the bag's first item meanwhile, and the client learns of it.
    server.with([](sample::Realm& realm) {
        sample::ItemsBySlot& items = realm.state<sample::Containers>().at(sample::Place::Bag).items;
        // The swap happens in the server's bag alone. The client still believes the blade to be in
        // slot 5 until it fetches the bag again below.
        std::swap(items.at(0), items.at(kSunforgedBlade));
    });
    SendHandler::getPacksack();
    waitForReplies();
    const PropItemDisplay* moved = userData().getPacksack()->getItemByUnitId(bladeId);
    ASSERT_TRUE(moved);
    ASSERT_NE(moved->slot, kSunforgedBlade);
    // Another item now lies in the old slot, so a pop-up that kept the slot number would show a
    // wrong piece and not simply fail.
    ASSERT_TRUE(bagItem(kSunforgedBlade));

    server.forgetRequests();
    tap("button1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The words are engraved.");
    EXPECT_EQ(server.next(0x2509).u16(), moved->slot) << "the blade's description, not that of its old slot";
}

TEST_F(Engraving, ReplacingAnEngravingIsAskedFirstAndSentAgainWithTheSameWords) {
    PropItemDisplay* sword = wornItem(kWornWeapon);
    // "Old" is engraved first to give the server something to ask about. The screen is then opened
    // again, because a successful engraving closes it.
    openEngraving(sword, true);
    write("Old");
    tap("button1");
    waitForReplies();
    openEngraving(sword, true);

    write("Ember");
    server.forgetRequests();
    tap("button1");
    EXPECT_EQ(server.next(0x2B60).body, request(*sword, "Ember", 0).body);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Replace \"Old\" with \"Ember\"? It costs 20 gold.");
    cancel();
    runFor(0.5);
    // `next()` has already taken the request that led to the question, so a 0x2B60 found here
    // would have been sent by the cancelling.
    EXPECT_FALSE(server.received(0x2B60));
    EXPECT_TRUE(findNode<ItemLettering>());

    tap("button1");
    ASSERT_TRUE(waitForConfirm());
    // What the field holds by the time of the answer is not what was asked about.
    page().get<qv_uiedit::UETextInput>("sr")->getTextField()->getTextField()->setString("Zed");
    ASSERT_EQ(page().textOf("sr"), "Zed");
    confirm();
    EXPECT_TRUE(netWaitShown()) << "the confirmed request waits too";
    // Two requests are due: the one from the button with 0, then the one from the confirmation
    // with 1. Both hold "Ember", although the field reads "Zed" by now.
    EXPECT_EQ(server.next(0x2B60).body, request(*sword, "Ember", 0).body);
    EXPECT_EQ(server.next(0x2B60).body, request(*sword, "Ember", 1).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The words are engraved.");
    EXPECT_TRUE(server.received(0x2808)) << "the pop-up shows the worn sword again";
}

TEST_F(Engraving, ARefusalLeavesTheScreenOpenForAnotherTry) {
    openEngraving(bagItem(kSunforgedBlade), false);
    // Three spaces are not an empty field: they are sent, and the line shown is the server's
    // refusal, not the client's own "Write the words to engrave first."
    write("   ");
    tap("button1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Engrave some letters, not only spaces.");
    runFor(0.5);
    EXPECT_TRUE(findNode<ItemLettering>());
    EXPECT_FALSE(netWaitShown());

    // The piece's slot opens its detail, asked of the bag.
    server.forgetRequests();
    tap("equipname");
    EXPECT_EQ(server.next(0x2509).u16(), kSunforgedBlade);
}

TEST_F(Engraving, WithoutItsLayoutNothingOpensAndThePopUpOffersItAgain) {
    loseFile(ItemLettering::kLayout);
    openDetail(bagItem(kSunforgedBlade), false);
    tap("but8");
    runFor(0.3);
    EXPECT_FALSE(findNode<ItemLettering>()) << "no empty screen over the pop-up";
    // The detail pop-up is not opened again in between, so the second tap shows that the failed
    // one left its button working.
    restoreFile(ItemLettering::kLayout);
    tap("but8");
    runFor(0.3);
    EXPECT_TRUE(findNode<ItemLettering>());
}

TEST_F(Engraving, TheThaiEditionsTakeEighteenLetters) {
    PublicConst& constants = *PublicConst::getInstance();
    const int16_t before = constants.getCocode();
    // Set before the screen opens, so that the field is built under this code. Of the 26 letters
    // typed the first 18 stay, "a" to "r".
    constants.setCocode(1286);
    openEngraving(bagItem(kSunforgedBlade), false);
    write("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(page().textOf("sr"), "abcdefghijklmnopqr");
    // `PublicConst` is one shared instance, so the old code is put back for the tests that run
    // later in the same process.
    constants.setCocode(before);
}

} // namespace
} // namespace test
