// Passing a mount's growth to another: the quote, both modes, and every check before the request.

#include "Classes/avatar/mount/MountsInherit.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsMore.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/avatar/mount/MountScreens.h"
#include "tests/support/game/InterfaceLook.h"
#include "tests/support/game/LayoutOwn.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Starts from the open mount screen, which MountsOpen::SetUp provides. A test calls openInherit
// before the other helpers, since all but becomeVip and boxAfterInherit read inherit_ directly.
class Inheriting : public MountsOpen {
protected:
    MountsInherit& openInherit() {
        tap("b5");
        runFor(0.1);
        inherit_ = findNode<MountsInherit>();
        EXPECT_NE(inherit_, nullptr);
        return *inherit_;
    }
    /// Touches a receiving mount and waits for its quote.
    void chooseTarget(size_t index) {
        // The tap goes to a row of the inherit screen's own list, not to that of the mount screen
        // below it. The index counts the candidates, from which the giver is left out.
        tap(*inherit_->list().row(index).get("leixing"));
        waitForReplies();
    }
    // Pushed without a request. Sent before openInherit it decides the mode in which the screen
    // opens; sent later it lets a tap on checkbox4 switch to the perfect mode.
    void becomeVip(uint8_t level) { push(Packet(0x5608).u8(level).u8(level).u32(0).u32(0)); }
    // Leaves the box open: the caller must confirm or cancel it before going on with the screen.
    // The text is that of the first box only, and a second one may follow the confirmation.
    std::string boxAfterInherit() {
        tap("bt1");
        EXPECT_TRUE(waitForConfirm());
        return confirmText();
    }

    /// The colour, as 0xAARRGGBB, of the target's attribute text where `marker` begins; 0 where none shows
    /// it.
    uint32_t colourOf(const std::string& marker) const {
        // These four labels hold the receiver's attributes; the giver's are in s1 and s2 and are
        // plain label text.
        for (const char* label : {"s5", "s6", "s7", "s8"}) {
            for (const engine::Node* child : inherit_->layout().get(label)->getChildren()) {
                const auto* text = dynamic_cast<const TextShow*>(child);
                if (!text || !text->getLayer())
                    continue;
                const qv::AttributedString& shown = text->getLayer()->getText();
                const std::u32string wide = shown.toWString();
                // The marker is widened char by char, which is right for ASCII only. The search
                // runs on the UTF-32 text so that the position found counts characters, as
                // attributeAt needs.
                const size_t at = wide.find(std::u32string(marker.begin(), marker.end()));
                if (at != std::u32string::npos)
                    return shown.attributeAt(at).color.toARGB();
            }
        }
        // Zero has no alpha, so it can't be mistaken for one of the opaque colours that the tests
        // expect, and a marker that is not shown fails the comparison.
        return 0;
    }

    /// The rich text of the target's attribute in that label.
    std::string targetText(const char* label) const {
        for (const engine::Node* child : inherit_->layout().get(label)->getChildren()) {
            if (const auto* text = dynamic_cast<const TextShow*>(child)) {
                std::string shown = text->displayedText();
                // Trailing line breaks are dropped so that tests can compare with the bare text,
                // such as "180(+20)".
                while (!shown.empty() && shown.back() == '\n')
                    shown.pop_back();
                return shown;
            }
        }
        // The label is named in the result, so a failed comparison tells where the text was
        // missing.
        return std::string("(no rich text in ") + label + ")";
    }

    /// The digits drawn into a level label.
    std::string levelDigits(const char* label) const {
        const engine::Node* holder = inherit_->layout().get(label);
        // Exactly one child is accepted: digits left over from an earlier drawing would make two,
        // and the helper would then report none.
        const auto* digits = holder && holder->getChildren().size() == 1
                                 ? dynamic_cast<const engine::LabelAtlas*>(holder->getChildren()[0])
                                 : nullptr;
        return digits ? digits->getString() : "(no digits)";
    }

    uint32_t nameColour(const char* label) const {
        // The alpha is masked off because qualityColor is compared as plain RGB.
        return inherit_->layout().get<qv_uiedit::UELabel>(label)->getTextColor().toARGB() & 0xFFFFFF;
    }

    // Not owned. Once the screen has closed the pointer must not be used, so the tests that close
    // it look for the node with findNode instead.
    MountsInherit* inherit_ = nullptr;
};

// Walks through one whole inheritance in the normal mode: no target, target chosen, quote shown,
// confirmation, request, and the panel emptied again.
TEST_F(Inheriting, ListsTheOtherMountsAndQuotesTheOneTouched) {
    // Ticked the other way round, the boxes come back to the mode of the player's VIP level.
    setInFile(MountsInherit::kLayout, "checkbox5", "isChecked", "false");
    setInFile(MountsInherit::kLayout, "checkbox4", "isChecked", "true");
    // The layout file has to be altered before this call, as the ticks are read when the screen is
    // built.
    MountsInherit& screen = openInherit();
    EXPECT_EQ(screen.source().name, "Frostmane");
    // Eight mounts in the stable less the giver itself.
    ASSERT_EQ(screen.candidates().size(), 7u);
    EXPECT_EQ(screen.candidates().front().name, "Sunrunner");
    // For the giver the bracket holds the mount's own bonus. For the receiver, in s5 to s8 below,
    // it holds the change that the quote promises.
    EXPECT_EQ(screen.layout().textOf("s1"), "220(+22)");
    EXPECT_EQ(screen.layout().textOf("s2"), "160(+16)");
    EXPECT_EQ(screen.layout().textOf("name"), "Frostmane");
    EXPECT_EQ(nameColour("name"), qualityColor(3)) << "the giver's name in its quality's colour";
    EXPECT_EQ(levelDigits("level"), "60");
    EXPECT_FALSE(screen.list().GetMountsKuang()) << "no target is chosen at first";
    // The screen takes the touches beside its parts: its surface and main root take none.
    EXPECT_FALSE(screen.getSurface()->isTouchEnable());
    EXPECT_FALSE(screen.layout().mainRoot()->isEnable());
    EXPECT_EQ(screen.getSurface()->getTag(), MountsInherit::kLayoutTag);
    EXPECT_EQ(screen.list().getParent(), screen.getSurface()) << "the target list lies in the layout's node";
    EXPECT_EQ(takerAt({1, 1}), &screen);
    EXPECT_EQ(screen.mode(), MountsInherit::kNormal);
    EXPECT_TRUE(screen.layout().isChecked("checkbox5"));
    EXPECT_FALSE(screen.layout().isChecked("checkbox4"));
    // Without a quote the button only gives a hint: no request goes out.
    EXPECT_EQ(boxAfterInherit(), "Choose the mount that is to receive first.");
    confirm();

    chooseTarget(3);
    sample::Request asked = server.next(0x6017);
    // The giver's id goes first and the receiver's second, both in the ask for a quote and in the
    // request to inherit.
    EXPECT_EQ(asked.u64(), 7002u);
    EXPECT_EQ(asked.u64(), 7001u);
    EXPECT_EQ(screen.layout().textOf("name1"), "Ember");
    EXPECT_EQ(nameColour("name1"), qualityColor(2));
    EXPECT_TRUE(screen.layout().isVisible("level1"));
    EXPECT_EQ(screen.layout().textOf("number"), "2000");
    EXPECT_EQ(levelDigits("level1"), "56");
    // Half of each gap to the giver, in the rows of attributes 1, 3, 2 and 4.
    EXPECT_EQ(targetText("s5"), "180(+20)");
    // The label s6 faces the giver's s2, so the gap is 160 - 120 = 40, and half of it is 20.
    EXPECT_EQ(targetText("s6"), "120(+20)");
    EXPECT_EQ(targetText("s7"), "150(+45)");
    EXPECT_EQ(targetText("s8"), "90(+55)");
    // The target's attributes are rich text from their labels' left edge, at half their height.
    const engine::Node* strength = screen.layout().get("s5");
    const auto* written = strength->getChildren().size() == 1
                              ? dynamic_cast<const TextShow*>(*strength->getChildren().begin())
                              : nullptr;
    ASSERT_TRUE(written);
    const qv::AttributedString& shown = written->getLayer()->getText();
    // Value and change are one string with a colour for each character. The colour of the change
    // is therefore read where its bracket begins, and that of the value at index 0.
    const size_t rise = shown.toWString().find(U"(+");
    ASSERT_NE(rise, std::u32string::npos);
    EXPECT_EQ(shown.attributeAt(rise).color.toARGB(), 0xFF00FF00u) << "a rise is green";
    EXPECT_EQ(shown.attributeAt(0).color.toARGB(), 0xFFFFFFFFu) << "the value in the markup's own white";
    EXPECT_EQ(written->getAnchorPoint(), (engine::Point{0, 0.5f}));
    EXPECT_EQ(written->getPositionY(), strength->getContentSize().height / 2);
    saveScreenshot("mount-inherit");

    EXPECT_EQ(boxAfterInherit(), "Pass half of Frostmane's growth to Ember?");
    confirm();
    sample::Request sent = server.next(0x6015);
    // The mode byte comes before the two ids: 1 for the normal mode, 2 for the perfect one.
    EXPECT_EQ(sent.u8(), 1);
    EXPECT_EQ(sent.u64(), 7002u);
    EXPECT_EQ(sent.u64(), 7001u);
    waitForReplies();
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kMountInherited);
    // A quote serves for one inheritance. With it gone the button acts as if no target had been
    // chosen, so a second tap can't send the same request again.
    EXPECT_EQ(screen.layout().textOf("number"), "") << "the quote is used up";
    EXPECT_FALSE(screen.layout().isVisible("level1")) << "and the receiver's level with it";
    EXPECT_EQ(boxAfterInherit(), "Choose the mount that is to receive first.");
    confirm();
}

// On the contrary layouts the top node is not the container and both take touches until the screen says not.
TEST_F(Inheriting, TheTopNodeAndTheContainerTakeNoTouchWhateverTheLayoutSays) {
    // Must come before the screen opens, as the layout is loaded then.
    useContraryLayouts(Contrary::On);
    MountsInherit& screen = openInherit();
    const ui::UEPRoot* top = screen.layout().mainRoot();
    ASSERT_NE(top, nullptr);
    const auto* container = screen.layout().get("totalcontainers");
    ASSERT_NE(container, nullptr);
    // Makes sure that there are two nodes to switch off; were they one, the two checks below would
    // test the same thing. The casts bring both pointers to their common base, so that they can be
    // compared.
    ASSERT_NE(static_cast<const engine::Node*>(top), static_cast<const engine::Node*>(container));
    EXPECT_FALSE(screen.getSurface()->isTouchEnable());
    EXPECT_FALSE(top->isEnable());
    EXPECT_FALSE(container->isEnable());
    EXPECT_EQ(takerAt({1, 1}), &screen);
}

// The component from which the rows are made stays in the layout with the bare kTargetTag. A touch
// on it counts as a choice of candidate 0, although it is no row of the list.
TEST_F(Inheriting, TheRowTemplateChoosesTheFirstTargetAndFramesNoRow) {
    MountsInherit& screen = openInherit();
    chooseTarget(3);
    // Takes the first ask out of the queue, so that the one read after the touch on the template
    // is the new one.
    EXPECT_EQ(server.next(0x6017).type, 0x6017);
    ASSERT_TRUE(screen.list().row(3).isVisible("xuanzhong"));
    qv_uiedit::UEComponent* model = layoutsOwn(screen, "leixing");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->getTag(), MountsList::kTargetTag);
    // Row 0 also answers for the first candidate, so the component found must be shown not to be
    // that row's canvas.
    ASSERT_NE(model, screen.list().rowCanvas(0));
    ui::UESurfaceNode* surface = screen.getSurface();
    // The listener is called directly, with the template as the component touched, instead of
    // tapping a point on the screen.
    surface->getTouchListener()->onTouchFromUEComp(surface, model);
    waitForReplies();
    sample::Request asked = server.next(0x6017);
    EXPECT_EQ(asked.u64(), 7002u);
    EXPECT_EQ(asked.u64(), screen.candidates().front().id);
    EXPECT_EQ(screen.layout().textOf("name1"), "Sunrunner");
    // The old choice loses its frame although no row gets one in its place.
    EXPECT_FALSE(screen.list().row(3).isVisible("xuanzhong"));
    EXPECT_FALSE(screen.list().row(0).isVisible("xuanzhong")) << "the template holds no frame";
}

/// A quote of the normal mode alone, at that price.
Packet quoteAt(uint32_t money) {
    // One entry, mode 1, no diamonds. The four changes of +1 keep the question about a fall from
    // appearing.
    Packet quote(0x6018);
    quote.u32(1).u8(1).u32(money).u32(0).u16(1).u16(1).u16(1).u16(1).string("Pass it on?");
    return quote;
}

// A confirmation holds only for the quote that it showed. If another quote arrives while the box
// is open, even for the same mount, OK must not send a request at a price the player hasn't seen.
TEST_F(Inheriting, TheConfirmationOfAQuoteThatAnotherReplacedInheritsNothing) {
    MountsInherit& screen = openInherit();
    // The first quote is late: the second ask, for the same mount, is answered first by it.
    server.replyTo(0x6017, std::vector<Packet>{});
    tap(*screen.list().row(3).get("leixing"));
    // Long enough for the wait for the missing reply to run out, after which the player can touch
    // a mount again.
    runFor(21);
    server.restore(0x6017);
    chooseTarget(3);
    EXPECT_EQ(boxAfterInherit(), "Pass half of Frostmane's growth to Ember?");
    // The answer to the second ask comes while the box is open.
    push(quoteAt(10));
    // The box still asks about the quote for 2000, while the quote now held costs 10.
    confirm();
    // Leaves time for a request to go out, so that the check for none means something.
    runFor(0.5);
    EXPECT_FALSE(server.received(0x6015));
}

// A quote names no mount, so the screen matches answers to its asks in the order in which they
// were sent. An ask whose wait ran out still counts, or a late answer would be shown as the price
// of the wrong mount.
TEST_F(Inheriting, AQuoteIsForTheMountItWasAskedForEvenAfterItsWaitRanOut) {
    MountsInherit& screen = openInherit();
    chooseTarget(3);
    ASSERT_EQ(screen.layout().textOf("name1"), "Ember");
    // The ask for the next mount gets no answer in time: Ember's quote is no price for it.
    server.replyTo(0x6017, std::vector<Packet>{});
    tap(*screen.list().row(1).get("leixing"));
    runFor(21);
    // The mode is already the normal one. The tap makes the panel show its quote anew, which would
    // bring back Ember's 2000 if it were still held.
    tap("checkbox5");
    EXPECT_EQ(screen.layout().textOf("number"), "");
    EXPECT_EQ(boxAfterInherit(), "Choose the mount that is to receive first.");
    confirm();
    // Then the player asks for the first mount, and both answers come late, in turn.
    tap(*screen.list().row(0).get("leixing"));
    runFor(21);
    // Answers the older open ask, for row 1. Row 0 is chosen by now, so the price is dropped, but
    // the ask is settled.
    push(quoteAt(1234));
    EXPECT_EQ(screen.layout().textOf("number"), "") << "the answer for the second mount, left since";
    EXPECT_EQ(screen.layout().textOf("name1"), "");
    // With the ask for row 1 settled, this answer belongs to row 0 and is shown.
    push(quoteAt(555));
    EXPECT_EQ(screen.layout().textOf("name1"), "Sunrunner");
    EXPECT_TRUE(screen.layout().isVisible("level1")) << "hidden while there was no quote";
    EXPECT_EQ(screen.layout().textOf("number"), "555");
}

TEST_F(Inheriting, ANegativeChangeAsksFirstAndTheMoneyIsChecked) {
    MountsInherit& screen = openInherit();
    chooseTarget(0);
    // Sunrunner is ahead of the giver by 180 in this attribute, and half of that gap is lost.
    EXPECT_TRUE(showsText("(-90)"));
    EXPECT_EQ(colourOf("(-90)"), 0xFFFF0000u) << "a fall is red";
    EXPECT_EQ(boxAfterInherit(), "Pass half of Frostmane's growth to Sunrunner?");
    confirm();
    // The first OK doesn't send yet: a fall in an attribute brings up a second box, and cancelling
    // that one must leave the server without a request.
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("would fall"));
    cancel();
    EXPECT_FALSE(server.received(0x6015));

    // The quote's text is the server's markup, as its refusals are.
    Packet dear(0x6018);
    // Both entries carry the mode byte 1, yet the perfect mode finds its price in the second. The
    // screen picks the entry by its place in the quote: the first is for the normal mode, the
    // second for the perfect one.
    dear.u32(2);
    for (uint32_t diamonds : {0u, 99999u})
        dear.u8(1).u32(999999).u32(diamonds).u16(1).u16(1).u16(1).u16(1).string(
            R"(<f color="ffffff00">Pass it on?</f>)");
    server.replyTo(0x6017, dear);
    chooseTarget(1);
    EXPECT_EQ(boxAfterInherit(), "Pass it on?");
    confirm();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "You have too little money.");
    confirm();

    becomeVip(5);
    // The quote already received holds both modes, so switching needs no further ask.
    tap("checkbox4");
    EXPECT_EQ(screen.mode(), MountsInherit::kPerfect);
    EXPECT_EQ(boxAfterInherit(), "Pass it on?");
    confirm();
    ASSERT_TRUE(waitForConfirm());
    // Money and diamonds are both beyond the player's means here, so the message shows which check
    // runs first.
    EXPECT_EQ(confirmText(), "You have too few diamonds. Top up now?") << "diamonds are checked first";
    confirm();
    EXPECT_EQ(server.next(0x4C00).type, 0x4C00) << "the recharge screen opens";
    waitForReplies();
    // The recharge screen takes no touch in its first frames; a tap on its close button before
    // then would be lost.
    runFrames(quivane::CardRecharge::kFramesBeforeTouch + 2);
    tap("close");
    runFrames(2);
    EXPECT_FALSE(server.received(0x6015));
}

// Past the confirmation, each mode checks its price and then asks again for a fall before it sends.
TEST_F(Inheriting, TheConfirmationChecksThePriceThenAsksAboutAFallInEitherMode) {
    struct Case {
        const char* name;
        bool perfect;
        uint32_t money, diamonds;
        int16_t change;
        const char* box; ///< What the second box says, or "" where the request goes at once.
    };
    // Needed for the cases in the perfect mode, which a lower level can't select.
    becomeVip(5);
    MountsInherit& screen = openInherit();
    // The price decides before the fall does: the case with too little money ends at its box,
    // while those with a fall send their request after a second OK. The last case has neither and
    // sends at once.
    for (const Case& each : {Case{"normal, a fall", false, 1, 0, -1, "would fall"},
                             Case{"perfect, too little money", true, 999999, 1, 1, "too little money"},
                             Case{"perfect, a fall", true, 1, 1, -1, "would fall"},
                             Case{"perfect, all well", true, 1, 1, 1, ""}}) {
        SCOPED_TRACE(each.name);
        Packet quote(0x6018);
        quote.u32(2);
        // Both entries are alike, so whichever mode the case ticks reads the same price and
        // changes. Only the second attribute varies; one fall among the four is enough for the
        // question.
        for (int entry = 0; entry < 2; ++entry)
            quote.u8(1)
                .u32(each.money)
                .u32(each.diamonds)
                .u16(1)
                .u16(uint16_t(each.change))
                .u16(1)
                .u16(1)
                .string("Pass it on?");
        server.replyTo(0x6017, quote);
        tap(each.perfect ? "checkbox4" : "checkbox5");
        chooseTarget(2);
        ASSERT_EQ(screen.mode(), each.perfect ? MountsInherit::kPerfect : MountsInherit::kNormal);
        EXPECT_EQ(boxAfterInherit(), "Pass it on?");
        confirm();
        // An empty text stands for a case without a second box; waiting for one there would fail.
        if (*each.box) {
            ASSERT_TRUE(waitForConfirm());
            EXPECT_THAT(confirmText(), HasSubstr(each.box));
            confirm();
        }
        // This refusal is final: OK only closes the box. Going on to server.next would wait for a
        // request that doesn't come.
        if (std::string_view(each.box) == "too little money") {
            runFor(0.5);
            EXPECT_FALSE(server.received(0x6015));
            continue;
        }
        sample::Request sent = server.next(0x6015);
        EXPECT_EQ(sent.u8(), each.perfect ? 2 : 1);
        EXPECT_EQ(sent.u64(), 7002u);
        EXPECT_EQ(sent.u64(), screen.candidates()[2].id);
        // The reply must be in before the next round sets up its own quote and mode.
        waitForReplies();
    }
}

TEST_F(Inheriting, ThePerfectModeNeedsVipFiveAndShowsItsOwnQuote) {
    MountsInherit& screen = openInherit();
    // One quote brings the prices and changes of both modes, which is why the taps on the boxes
    // below show new numbers without touching the mount again.
    chooseTarget(3);
    tap("checkbox4");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("VIP level 5"));
    // The tap on checkbox4 must not leave its tick behind when the level is too low, or the boxes
    // would show another mode than the one in force.
    EXPECT_EQ(screen.mode(), MountsInherit::kNormal);
    EXPECT_TRUE(screen.layout().isChecked("checkbox5"));
    EXPECT_FALSE(screen.layout().isChecked("checkbox4"));
    confirm();
    EXPECT_EQ(server.next(0x4C00).type, 0x4C00) << "the offer opens the recharge screen";
    waitForReplies();
    runFrames(quivane::CardRecharge::kFramesBeforeTouch + 2);
    ASSERT_TRUE(findNode<CardRecharge>());
    tap("close");
    runFrames(2);

    becomeVip(5);
    tap("checkbox4");
    EXPECT_TRUE(showsText("(+30)")) << "three quarters of 220 - 180";
    tap("checkbox5");
    EXPECT_TRUE(showsText("(+20)"));
    tap("checkbox4");
    EXPECT_EQ(boxAfterInherit(), "Pass three quarters of Frostmane's growth to Ember?");
    confirm();
    // The mode byte 2 tells the server to use the perfect quote.
    EXPECT_EQ(server.next(0x6015).u8(), 2);
    waitForReplies();
    EXPECT_EQ(userData().getDiamond(), 250);
}

TEST_F(Inheriting, FromVipFiveItOpensInThePerfectModeAndEachModeShowsItsOwnPrice) {
    // Must come before the screen opens, since the starting mode is taken from the level at that
    // time.
    becomeVip(5);
    MountsInherit& screen = openInherit();
    EXPECT_EQ(screen.mode(), MountsInherit::kPerfect);
    EXPECT_TRUE(screen.layout().isChecked("checkbox4"));
    EXPECT_FALSE(screen.layout().isChecked("checkbox5"));

    Packet two(0x6018);
    // Prices and changes differ between the two entries, so the number shown tells which of them
    // is in use.
    two.u32(2);
    two.u8(1).u32(1111).u32(0).u16(1).u16(1).u16(1).u16(1).string("Normal?");
    two.u8(2).u32(2222).u32(5).u16(2).u16(2).u16(2).u16(2).string("Perfect?");
    server.replyTo(0x6017, two);
    chooseTarget(3);
    EXPECT_EQ(screen.layout().textOf("number"), "2222");
    tap("checkbox5");
    EXPECT_EQ(screen.layout().textOf("number"), "1111");
    tap("checkbox4");
    EXPECT_EQ(screen.layout().textOf("number"), "2222");
}

// A refused inheritance leaves the quote standing, so the player can try again at the same price.
// A refused quote leaves nothing to confirm, and the panel is emptied.
TEST_F(Inheriting, ARefusalShowsWhyInRedAndOnlyARefusedQuoteClearsThePanel) {
    MountsInherit& screen = openInherit();
    chooseTarget(3);
    server.replyTo(0x6015, Packet::refusal(0x6016, "The stable is busy."));
    EXPECT_EQ(boxAfterInherit(), "Pass half of Frostmane's growth to Ember?");
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "The stable is busy.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_EQ(screen.layout().textOf("number"), "2000") << "the quote stays";
    EXPECT_EQ(boxAfterInherit(), "Pass half of Frostmane's growth to Ember?");
    cancel();

    // The refusal of a quote for a mount left since is shown all the same, and the panel cleared.
    server.replyTo(0x6017, std::vector<Packet>{});
    // Two asks are left open, first for row 1 and then for row 0, which stays the chosen one.
    tap(*screen.list().row(1).get("leixing"));
    runFor(21);
    tap(*screen.list().row(0).get("leixing"));
    runFor(21);
    // Counts as the answer to the older ask, for row 1. Unlike a late quote, which is dropped, a
    // late refusal is shown.
    push(Packet::refusal(0x6018, "Not that one."));
    EXPECT_EQ(warningLine(), "Not that one.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_EQ(screen.layout().textOf("name1"), "");
    // The refusal settled only the first ask, so this quote still reaches row 0.
    push(quoteAt(555));
    EXPECT_EQ(screen.layout().textOf("name1"), "Sunrunner");
    EXPECT_EQ(screen.layout().textOf("number"), "555");
}

// The hint has nothing to report back to the screen, so it may stay when the screen goes. Its OK
// must then work without calling into the closed screen.
TEST_F(Inheriting, ABoxOfOneButtonOutlivesTheScreenAndItsOkClosesIt) {
    openInherit();
    tap("bt1");
    ASSERT_TRUE(waitForConfirm());
    ASSERT_EQ(confirmText(), "Choose the mount that is to receive first.");
    // Closing takes effect while frames run, hence the short run before the node is looked for.
    inherit_->setClosedEvent();
    runFor(0.1);
    ASSERT_EQ(findNode<MountsInherit>(), nullptr);
    EXPECT_EQ(confirmText(), "Choose the mount that is to receive first.") << "the box answers to nobody";
    confirm();
    runFor(0.1);
    EXPECT_EQ(confirmText(), "");
}

// The counterpart of the hint above: OK in this box would act on the screen and its quote, so the
// box must not outlive them.
TEST_F(Inheriting, ItsOwnBoxesCloseWithTheScreen) {
    openInherit();
    chooseTarget(3);
    EXPECT_EQ(boxAfterInherit(), "Pass half of Frostmane's growth to Ember?");
    inherit_->setClosedEvent();
    runFor(0.1);
    ASSERT_EQ(findNode<MountsInherit>(), nullptr);
    EXPECT_EQ(confirmText(), "") << "the confirmation answers to the screen, and goes with it";
    EXPECT_FALSE(server.received(0x6015));
}

TEST_F(Inheriting, ANoticeForTheSourceRedrawsItAndOneWithoutItsModeCountsAsNoQuote) {
    MountsInherit& screen = openInherit();
    // The notice carries 300 with a bonus of 30 as the first attribute, which is what s1 must show
    // at once, without a new ask.
    push(changed(7002, 61));
    EXPECT_EQ(screen.layout().textOf("s1"), "300(+30)");
    EXPECT_EQ(screen.source().level, 61);
    push(changed(7001, 57));
    // A notice for a candidate changes its record in place, so Ember keeps index 3.
    EXPECT_EQ(screen.candidates()[3].level, 57);

    Packet half(0x6018);
    // With a single entry there is a quote for the normal mode and none for the perfect one. In
    // the perfect mode the panel then behaves as if no quote had come, and switching back shows
    // the entry after all.
    half.u32(1).u8(1).u32(10).u32(0).u16(0).u16(0).u16(0).u16(0).string("Only the normal mode.");
    server.replyTo(0x6017, half);
    becomeVip(5);
    tap("checkbox4");
    chooseTarget(2);
    EXPECT_EQ(screen.layout().textOf("number"), "");
    EXPECT_EQ(boxAfterInherit(), "Choose the mount that is to receive first.");
    confirm();
    tap("checkbox5");
    EXPECT_TRUE(showsText("(0)")) << "no change has no sign";
    EXPECT_EQ(colourOf("(0)"), 0xFFFFFFFFu) << "no change is white";

    server.replyTo(0x6017, Packet::refusal(0x6018, "Not that one."));
    chooseTarget(1);
    EXPECT_EQ(warningLine(), "Not that one.");
    EXPECT_EQ(screen.layout().textOf("name1"), "");
}

// The screens that open over the mount screen take its mounts from one made when none is open: it asks for
// its list, and is gone once the frame is over.
TEST_F(MountScreens, WithoutTheMountScreenItsScreensAskOneMadeForThem) {
    // Only the id is filled in: it is all that is needed here to say which mount the list is to
    // leave out.
    MountsInherit* inherit = MountsInherit::node(MountsInfo{.id = 7001});
    ASSERT_NE(inherit, nullptr);
    openScreen(inherit);
    inherit->getMountsListWithoutSelf(MountsInfo{.id = 7001}, false);
    // The mount screen made for this has no mounts yet, so the list begins empty and the request
    // for them goes out.
    EXPECT_EQ(inherit->list().size(), 0u);
    waitForReplies();
    EXPECT_TRUE(server.received(0x6001));
    // The one made for the purpose must not stay behind as the current mount screen.
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);

    // Forgets the first request for the list, so that the check below can only be met by a new
    // one.
    server.forgetRequests();
    CMountsMore* foster = CMountsMore::node();
    ASSERT_NE(foster, nullptr);
    openScreen(foster);
    ASSERT_TRUE(tap("b1"));
    waitForReplies();
    EXPECT_TRUE(server.received(0x6001));
    EXPECT_EQ(CMountsUI::getInstance(true), nullptr);
}

} // namespace
} // namespace test
