// Fostering the chosen mount: the bars, the three modes, saving, and the refusals that come back.

#include "Classes/avatar/mount/CMountsMore.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "tests/Classes/avatar/mount/MountScreens.h"

#include <regex>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

class Fostering : public MountsOpen {
protected:
    static constexpr float kBarWidth = 260;
    static constexpr float kCap = 400;

    CMountsMore& openFoster(size_t mountRow = 0) {
        if (mountRow != 0)
            chooseRow(mountRow);
        tap("b3");
        waitForReplies();
        EXPECT_NE(screen().fosterScreen(), nullptr);
        return *screen().fosterScreen();
    }
    LayoutView bar(size_t index) const {
        return screen().fosterScreen()->layout().inside(numbered("jindu", int(index)));
    }
    float width(size_t index, const char* part) const { return bar(index).get(part)->getContentSize().width; }
    static float widthOf(int value) { return float(uint16_t(kBarWidth * value / kCap)); }
    const Layout& foster() const { return screen().fosterScreen()->layout(); }
    /// The rich text that the screen wrote into a component.
    static std::string written(const LayoutView& view, const char* name) {
        for (const engine::Node* child : view.get(name)->getChildren()) {
            if (const auto* text = dynamic_cast<const TextShow*>(child)) {
                std::string shown = text->displayedText();
                while (!shown.empty() && shown.back() == '\n')
                    shown.pop_back();
                return shown;
            }
        }
        return "(nothing written)";
    }
};

TEST_F(Fostering, ShowsTheSavedValuesAgainstTheCapAndTheOpenModes) {
    openFoster();
    EXPECT_EQ(server.next(0x6007).u64(), 7002u);
    EXPECT_FLOAT_EQ(width(0, "huang"), widthOf(220));
    EXPECT_FLOAT_EQ(width(1, "lv"), widthOf(240));
    // The layout's pictures draw whole; each part of a bar is cut at its width.
    for (const char* part : {"huang", "lv", "hong"})
        EXPECT_TRUE(bar(2).get<qv::UICompoment>(part)->isClipBounds()) << part;
    EXPECT_EQ(written(bar(0), "max"), "220/400");
    EXPECT_EQ(written(bar(3), "max"), "200/400");
    EXPECT_EQ(written(foster(), "p1"), "500");
    EXPECT_EQ(written(foster(), "p2"), "0") << "the info carries no VIP price";
    EXPECT_EQ(written(foster(), "p3"), "20");
    EXPECT_EQ(written(foster(), "shuliang"), "25000");
    // The prices and purses are found again by their tags.
    EXPECT_TRUE(dynamic_cast<const TextShow*>(foster().get("p1")->getChildByTag(1000000)));
    EXPECT_TRUE(dynamic_cast<const TextShow*>(foster().get("shuliang")->getChildByTag(20)));
    EXPECT_TRUE(dynamic_cast<const TextShow*>(foster().get("shuangliang1")->getChildByTag(21)));
    EXPECT_FALSE(foster().isVisible("b4"));
    // The super foster is open; the VIP foster, without its flag, is not offered beside it.
    EXPECT_TRUE(foster().isVisible("b3"));
    for (const char* hidden : {"hui3", "b2", "hui2", "tiaojian", "tiaojian1"})
        EXPECT_FALSE(foster().isVisible(hidden)) << hidden;
    saveScreenshot("mount-foster");
}

TEST_F(Fostering, AnOrdinaryFosterShowsEachRiseAndFallUntilItIsSaved) {
    CMountsMore& screen = openFoster();
    tap("b1");
    waitForReplies();
    sample::Request asked = server.next(0x6009);
    EXPECT_EQ(asked.u8(), 1);
    EXPECT_EQ(asked.u64(), 7002u);
    EXPECT_EQ(screen.getfosterType(), CMountsMore::kMoney);
    // The first roll: +12, -4, +7, 0.
    EXPECT_TRUE(foster().isVisible("jia0"));
    EXPECT_FALSE(foster().isVisible("jiang0"));
    EXPECT_TRUE(foster().isVisible("jiang1"));
    EXPECT_FALSE(foster().isVisible("jia3") || foster().isVisible("jiang3"));
    EXPECT_EQ(written(foster(), "shuzi1"), "4");
    EXPECT_EQ(written(foster(), "shuzi3"), "0");
    EXPECT_EQ(written(bar(0), "max"), "232/400");
    EXPECT_FLOAT_EQ(width(0, "huang"), widthOf(220));
    EXPECT_FLOAT_EQ(width(0, "lv"), widthOf(232));
    EXPECT_TRUE(bar(0).isVisible("lv"));
    EXPECT_FALSE(bar(0).isVisible("hong"));
    EXPECT_FLOAT_EQ(width(1, "huang"), widthOf(236));
    EXPECT_TRUE(bar(1).isVisible("hong"));
    EXPECT_FALSE(bar(1).isVisible("lv"));
    EXPECT_FALSE(bar(3).isVisible("hong") || bar(3).isVisible("lv")) << "no change: the yellow part alone";
    EXPECT_TRUE(foster().isVisible("b4"));
    EXPECT_EQ(foster().get("tsbc")->getChildrenCount(), 1) << "the fading picture";
    EXPECT_EQ(written(foster(), "shuliang"), "24500");
    saveScreenshot("mount-foster-result");

    tap("b1");
    waitForReplies();
    // The second roll replaces the first, measured from the same saved values: -6, +9, +3, +5.
    EXPECT_EQ(written(bar(0), "max"), "214/400");
    EXPECT_TRUE(foster().isVisible("jiang0"));
    EXPECT_FALSE(foster().isVisible("jia0"));

    // A red part of its own height moves as tall as the yellow one.
    auto* red = bar(1).get<qv::UICompoment>("hong");
    red->setSize(uint16_t(red->getContentSize().width), 3);

    TopMessage::getInstance()->setDrawWarningY(7);
    tap("b4");
    EXPECT_FALSE(netWaitShown()) << "saving shows no wait";
    EXPECT_EQ(server.next(0x600B).u64(), 7002u);
    ASSERT_TRUE(runUntil([this] { return !foster().isVisible("b4"); }));
    EXPECT_EQ(warningLine(), "The new values are saved.");
    EXPECT_EQ(TopMessage::getInstance()->getDrawWarningY(),
              int32_t(ui::UEEditDecode::getRealZeroPositon().y * 0.5f + 100))
        << "the saved line stands above the layout's origin";
    EXPECT_FALSE(foster().isVisible("jiang0") || foster().isVisible("shuzi0"));
    EXPECT_TRUE(runUntil([&] { return !screen.barMoving(0) && !screen.barMoving(1); }));
    EXPECT_FLOAT_EQ(width(1, "huang"), widthOf(249));
    EXPECT_FLOAT_EQ(width(1, "hong"), widthOf(249));
    EXPECT_FLOAT_EQ(red->getContentSize().height, bar(1).get("huang")->getContentSize().height);
    EXPECT_FLOAT_EQ(width(0, "hong"), widthOf(214)) << "the red part shrinks to the new value";
}

// Each result brings the prices of the next gold and super foster, which need not be those of the info.
// Where the layout shows every arrow and hides a change box, a roll still shows only what its changes give.
TEST_F(Fostering, ARollShowsItsOwnArrowsAndBoxesWhateverTheLayoutSays) {
    useContraryLayouts(Contrary::On);
    setVisibleInFile(CMountsMore::kLayout, "shuzi1", false);
    openFoster();
    ASSERT_TRUE(foster().isVisible("jiang0"));
    tap("b1");
    waitForReplies();
    // +12, -4, +7, 0.
    EXPECT_TRUE(foster().isVisible("jia0") && foster().isVisible("jiang1"));
    EXPECT_FALSE(foster().isVisible("jiang0") || foster().isVisible("jia1"));
    EXPECT_FALSE(foster().isVisible("jia3") || foster().isVisible("jiang3"));
    EXPECT_TRUE(foster().isVisible("shuzi1"));
}

TEST_F(Fostering, AResultBringsTheNextGoldAndSuperPrices) {
    openFoster();
    Packet result(0x600A);
    result.u8(4);
    for (int index = 0; index < 4; ++index)
        result.string("a").u16(220).u16(1);
    server.replyTo(0x6009, result.u32(650).u32(35));
    tap("b1");
    waitForReplies();
    EXPECT_EQ(written(foster(), "p1"), "650");
    EXPECT_EQ(written(foster(), "p3"), "35");
}

// The boxes of the changes' sizes may be left out of the layout; the arrows still tell each change.
TEST_F(Fostering, WithoutItsChangeBoxesAFosterStillShowsItsArrowsAndBars) {
    changeFile(CMountsMore::kLayout, [](std::string document) {
        return std::regex_replace(document, std::regex(R"re(name="shuzi(\d)")re"), R"re(name="spare$1")re");
    });
    openFoster();
    ASSERT_FALSE(foster().has("shuzi0"));
    tap("b1");
    waitForReplies();
    EXPECT_TRUE(foster().isVisible("jia0"));
    EXPECT_TRUE(foster().isVisible("jiang1"));
    EXPECT_EQ(written(bar(0), "max"), "232/400");
    EXPECT_TRUE(foster().isVisible("b4"));
}

TEST_F(Fostering, ASuperFosterHoldsAtOnceUntilTheServerAllowsNoMore) {
    CMountsMore& screen = openFoster();
    for (int time = 0; time < 2; ++time) {
        tap("b3");
        waitForReplies();
        EXPECT_TRUE(screen.getSuperFo());
        EXPECT_FALSE(foster().isVisible("b4"));
        EXPECT_EQ(warningLine(), "The new values are saved.");
        EXPECT_EQ(foster().get("tsbc")->getChildrenCount(), 0);
        if (time == 0) {
            // The fourth attribute is unchanged (+12, -4, +7, 0): its bar stops at once, where it stood.
            runFrames(1);
            EXPECT_FALSE(screen.barMoving(3));
            EXPECT_FLOAT_EQ(width(3, "huang"), widthOf(200));
            EXPECT_FLOAT_EQ(width(3, "hong"), widthOf(200));
        }
    }
    EXPECT_TRUE(runUntil([&] { return !screen.barMoving(0); }));
    EXPECT_FLOAT_EQ(width(0, "huang"), widthOf(226)) << "+12, then -6";
    EXPECT_EQ(written(foster(), "shuangliang1"), "260");
    tap("b3");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("all the super fosters"));
    confirm();
    EXPECT_FALSE(server.received(0x4C00));
}

TEST_F(Fostering, ClosedModesAskForVipAndTheCapRefusesAtOnce) {
    openFoster(5);
    EXPECT_EQ(server.next(0x6007).u64(), 7008u) << "Ironhoof, too young for the super foster";
    for (const char* shown : {"hui2", "tiaojian", "hui3", "tiaojian1"})
        EXPECT_TRUE(foster().isVisible(shown)) << shown;
    EXPECT_FALSE(foster().isVisible("b2") || foster().isVisible("b3"));
    tap("hui2");
    waitForReplies();
    EXPECT_EQ(server.next(0x6009).u8(), 2);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("VIP level 3"));
    confirm();
    EXPECT_EQ(server.next(0x4C00).type, 0x4C00) << "the recharge screen opens";
    waitForReplies();
    runFrames(quivane::CardRecharge::kFramesBeforeTouch + 2);
    tap("close");
    runFrames(2);
    tap("close");
    runFor(0.1);
    EXPECT_EQ(screen().fosterScreen(), nullptr);

    server.replyTo(0x6009, Packet::refusal(0x600A, "You have too little money to foster."));
    openFoster(1);
    EXPECT_EQ(written(bar(0), "max"), "400/400");
    tap("b1");
    EXPECT_EQ(warningLine(), "Every attribute of this mount is at its cap.");
    EXPECT_FALSE(server.received(0x6009));
}

TEST_F(Fostering, AVipNoticeRedrawsTheModesOfTheOpenFosterScreen) {
    openFoster(5);
    ASSERT_TRUE(foster().isVisible("hui2"));
    // Drawn otherwise meanwhile, the modes come back as the foster's record gives them.
    foster().show("b2", "b3");
    foster().hide("hui2", "tiaojian", "hui3", "tiaojian1");
    push(Packet(0x5608).u8(3).u8(3).u32(0).u32(0));
    for (const char* shown : {"hui2", "tiaojian", "hui3", "tiaojian1"})
        EXPECT_TRUE(foster().isVisible(shown)) << shown;
    EXPECT_FALSE(foster().isVisible("b2") || foster().isVisible("b3"));
}

// A gold foster's refusal is a warning line whatever its result, the cap's too.
TEST_F(Fostering, AGoldFosterRefusedAtTheCapIsAWarningNotABox) {
    openFoster();
    server.replyTo(0x6009, Packet(0x600A, 13).string("This mount can be fostered no further today."));
    tap("b1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "This mount can be fostered no further today.");
    EXPECT_EQ(confirmText(), "");
}

TEST_F(Fostering, ARepeatedInfoOpensNoSecondScreen) {
    CMountsMore& first = openFoster();
    Packet again(0x6008);
    again.u8(4);
    for (int index = 0; index < 4; ++index)
        again.string("a").u16(1);
    push(again.u32(400).u32(900).u32(90).u8(1));
    EXPECT_EQ(screen().fosterScreen(), &first);
    EXPECT_EQ(written(first.layout(), "p1"), "500");
}

// A result says nothing of its mode: one that comes once its wait has run out and the player has fostered
// again is taken as the foster that it answers, a gold one as unsaved and a super one as saved.
TEST_F(Fostering, ALateResultIsTakenInTheModeOfTheFosterThatItAnswers) {
    CMountsMore& screen = openFoster();
    Packet roll(0x600A);
    roll.u8(4);
    for (int index = 0; index < 4; ++index)
        roll.string("a").u16(220).u16(12);
    roll.u32(500).u32(20);
    const std::string saved = "The new values are saved.";
    server.replyTo(0x6009, std::vector<Packet>{});
    const auto goldThenSuper = [&] {
        tap("b1");
        runFor(21); // Until the wait gives up.
        tap("b3");
        EXPECT_EQ(server.next(0x6009).u8(), 1);
        EXPECT_EQ(server.next(0x6009).u8(), 3);
    };

    goldThenSuper();
    push(roll);
    EXPECT_TRUE(foster().isVisible("b4")) << "the gold roll waits to be saved";
    EXPECT_NE(warningLine(), saved);
    EXPECT_EQ(foster().get("tsbc")->getChildrenCount(), 1) << "the gold roll's fading picture";
    push(roll);
    EXPECT_EQ(warningLine(), saved);
    EXPECT_TRUE(screen.getSuperFo());
    EXPECT_TRUE(runUntil([&] { return !screen.barMoving(0); }));
    EXPECT_FLOAT_EQ(width(0, "huang"), widthOf(232)) << "the super roll holds at once";

    // A refusal of the gold foster is a line, and the super foster's own refusal a box.
    goldThenSuper();
    push(Packet(0x600A, 13).string("Too little gold."));
    EXPECT_EQ(warningLine(), "Too little gold.");
    EXPECT_EQ(confirmText(), "");
    push(Packet(0x600A, 13).string("No further today."));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "No further today.");
}

TEST_F(Fostering, AResultAfterTheScreenClosedTouchesNothing) {
    openFoster();
    server.replyTo(0x6009, std::vector<Packet>{});
    tap("b1");
    runFor(21); // Until the wait gives up.
    tap("close");
    runFor(0.1);
    ASSERT_EQ(screen().fosterScreen(), nullptr);
    Packet late(0x600A);
    late.u8(4);
    for (int index = 0; index < 4; ++index)
        late.string("a").u16(10).u16(1);
    push(late.u32(500).u32(20));
    push(Packet(0x600C));
    EXPECT_NE(warningLine(), "The new values are saved.");
}

} // namespace
} // namespace test
