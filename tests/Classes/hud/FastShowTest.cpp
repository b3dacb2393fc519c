// The shortcut setting screen as it is played: it opens over a detail screen, and its slots move and empty
// the pad's shortcuts by dragging.

#include "Classes/hud/pad/FastShow.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/battle/Fast.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/unit/player/User.h"
#include "engine/base/Create.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using test::Packet;

/// What opens the screen: a detail screen of a kind that sets no shortcut itself.
class Opener : public Screen {
public:
    bool init() override { return true; }
};

class ShortcutSetting : public test::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        opener = engine::create<Opener>();
        openScreen(opener);
        screen = FastShow::node(FastShow::kItemDetail);
        ASSERT_NE(screen, nullptr);
        openScreenAbove(*opener, screen);
        runFrames(2);
        ASSERT_TRUE(isShown("button11"));
    }

    static std::string slotName(int slot) { return "button1" + std::to_string(slot + 1); }
    engine::Point slotCentre(int slot) { return centreOf(slotName(slot)); }
    bool hasIcon(int slot) const { return screen->getSlotButton(slot)->getChildByTag(FastShow::kIconTag); }
    bool draggable(int slot) const { return screen->getSlotButton(slot)->isEnableDragDrop(); }
    bool hasTrack(int slot) const {
        for (const engine::Node* child : screen->getSlotButton(slot)->getChildren())
            if (dynamic_cast<const ui::SimpleAnimat*>(child))
                return true;
        return false;
    }
    uint32_t padSkill(int slot) const {
        return MainUI::getInstance()->getRightPad()->getSkillButton(slot)->getFast()->getId();
    }
    static std::vector<uint8_t> bodyOf(const sample::Request& request) {
        return {request.body.begin(), request.body.end()};
    }

    Opener* opener = nullptr;
    FastShow* screen = nullptr;
};

TEST_F(ShortcutSetting, DraggingMovesAndEmptiesThePadsSlots) {
    EXPECT_EQ(screen->getFather(), opener);
    saveScreenshot("shortcut_setting");
    for (int slot = 0; slot < FastShow::kSlots; ++slot) {
        const bool held = !user().getFast(slot)->isNull();
        EXPECT_EQ(hasIcon(slot), held) << slot;
        EXPECT_EQ(draggable(slot), held) << slot;
        // No guide runs, so every slot shows its track, held or not.
        EXPECT_TRUE(hasTrack(slot)) << slot;
    }

    // Onto another slot: the pad follows the server's notices, and the two swap.
    const uint32_t second = padSkill(2);
    const uint32_t fifth = padSkill(4);
    drag(slotCentre(2), slotCentre(4));
    EXPECT_EQ(bodyOf(server.next(msg::UpdateFast)), (std::vector<uint8_t>{2, 4}));
    waitForReplies();
    EXPECT_EQ(padSkill(4), second);
    EXPECT_EQ(padSkill(2), fifth);
    EXPECT_TRUE(hasIcon(2));

    // Beside every slot: the slot is emptied, and its icon goes.
    drag(slotCentre(1), {200, 240});
    EXPECT_EQ(bodyOf(server.next(msg::DelFast)), (std::vector<uint8_t>{1}));
    waitForReplies();
    EXPECT_FALSE(hasIcon(1));
    EXPECT_FALSE(draggable(1));
    EXPECT_TRUE(user().getFast(1)->isNull());
    saveScreenshot("shortcut_setting_emptied");

    // Onto itself: nothing.
    drag(slotCentre(0), slotCentre(0) + engine::Point{4, 4});
    runFrames(5);
    EXPECT_FALSE(server.received(msg::UpdateFast));
    EXPECT_FALSE(server.received(msg::DelFast));
}

TEST_F(ShortcutSetting, WhileAGuideRunsTheSlotsShowNoTracks) {
    ASSERT_TRUE(mountWaitingGuide());
    const engine::Ref<NewPlayerHelper> guide(NewPlayerHelper::initInstance("waiting.ini", 1));
    ASSERT_TRUE(guide);
    // As a forced step holds it.
    guide->setEnable(true);
    ASSERT_TRUE(NewPlayerHelper::isRunningAndEnabled());

    const engine::Ref<FastShow> held(screen = FastShow::node(FastShow::kItemDetail));
    openScreenAbove(*opener, screen);
    runFrames(2);
    for (int slot = 0; slot < FastShow::kSlots; ++slot)
        EXPECT_FALSE(hasTrack(slot)) << slot;
}

TEST_F(ShortcutSetting, ARefusedEmptyKeepsTheIconAndStrangeSlotsAreIgnored) {
    server.replyTo(msg::DelFast, Packet::refusal(msg::DelFastReply, "That slot is locked."));
    drag(slotCentre(0), {200, 240});
    waitForReplies();
    EXPECT_EQ(warningLine(), "That slot is locked.");
    EXPECT_TRUE(hasIcon(0));
    EXPECT_TRUE(draggable(0));

    // Only the pad's six slots have a button here.
    for (const uint8_t slot : {6, 21, 255})
        push(Packet(msg::DelFastReply).u8(slot));
    push(Packet(msg::DelFastReply)); // Short.
    EXPECT_TRUE(hasIcon(0));
    push(Packet(msg::DelFastReply).u8(0));
    EXPECT_FALSE(hasIcon(0));
}

TEST_F(ShortcutSetting, ATapOnASlotOrOnOkClosesTheScreenOneStepLater) {
    engine::Ref<FastShow> held(screen);
    const engine::Point ok = centreOf("queding");
    touch(engine::TouchPhase::Began, ok);
    runFrames(1);
    touch(engine::TouchPhase::Ended, ok);
    EXPECT_FALSE(screen->getClosed());
    runFrames(2);
    EXPECT_TRUE(screen->getClosed());
    runFrames(2);
    EXPECT_FALSE(isShown("button11"));

    for (const char* name : {"queding", "button16"}) {
        held = screen = FastShow::node(FastShow::kAvatarSkillDetail);
        openScreenAbove(*opener, screen);
        runFrames(2);
        ASSERT_TRUE(tap(name));
        runFrames(3);
        EXPECT_TRUE(screen->getClosed()) << name;
        EXPECT_FALSE(isShown("button16")) << name;
    }

    // The opener here is no detail screen of the kind named, so a slot only closes.
    for (const FastShow::Opener kind : {FastShow::kItemDetail, FastShow::kSkillDetail}) {
        held = screen = FastShow::node(kind);
        openScreenAbove(*opener, screen);
        runFrames(2);
        ASSERT_TRUE(tap(slotName(3)));
        runFrames(3);
        EXPECT_TRUE(screen->getClosed()) << int(kind);
    }
    EXPECT_FALSE(server.received(msg::SetItemFast));
    EXPECT_FALSE(server.received(msg::UpdateFast));
    EXPECT_FALSE(server.received(msg::DelFast));
}

} // namespace
} // namespace quivane
