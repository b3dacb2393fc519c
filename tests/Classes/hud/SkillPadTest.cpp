// The skill pad as it is played: its buttons follow the shortcut slots, and fire them to the world.

#include "Classes/app/UserData.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/net/messages/world.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using engine::Point;
using engine::TouchPhase;

constexpr uint8_t kEmptySlot = 5;
constexpr uint8_t kSelfSkillSlot = 3;

class SkillPad : public test::InGame {
protected:
    static MainUI& hud() { return *MainUI::getInstance(); }
    static RightPad& pad() { return *hud().getRightPad(); }
    static SkillButton& button(int slot) { return *pad().getSkillButton(slot); }
    static Fast* firedBy(const ui::UIComponent& button) { return button.getAction()->getActionData<Fast>(); }

    static engine::Ref<SkillFast> skillWithUses(uint16_t uses) {
        auto skill = engine::makeRef<SkillFast>();
        skill->setId(7);
        skill->setNum(uses);
        skill->show.iconId = 1;
        return skill;
    }

    bool shows(int slot) const { return button(slot).isVisible(); }
    static bool blockerShown(int slot) {
        return pad().getChildByTag(RightPad::kBlockerTagBase + slot)->isVisible();
    }
    static std::string count(int slot) {
        const engine::LabelAtlas* label = button(slot).getNumLabel();
        return label ? label->getString() : "none";
    }
};

TEST_F(SkillPad, TheJoystickSteersWhileASecondFingerUsesThePad) {
    const Point stick = test::viewRect(*hud().getTouchWheel()->getTouchWheelBackNode()).centre();
    const float startX = user().getPositionX();
    touch(TouchPhase::Began, stick + Point{30, 0});
    const Point mend = test::viewRect(button(kSelfSkillSlot)).centre();
    touch(TouchPhase::Began, mend, 1);
    touch(TouchPhase::Ended, mend, 1);
    ASSERT_TRUE(runUntil([&] { return server.received(msg::UserAttack); }));
    // The first finger still has the stick.
    touch(TouchPhase::Moved, stick + Point{40, 0});
    EXPECT_TRUE(user().getMoveData().moving);
    runFor(1);
    EXPECT_GT(user().getPositionX(), startX + 20);
    touch(TouchPhase::Ended, stick + Point{40, 0});
    EXPECT_FALSE(user().getMoveData().moving);
}

TEST_F(SkillPad, AButtonFollowsItsSlotAndShowsItsUses) {
    EXPECT_FALSE(shows(kEmptySlot));
    EXPECT_FALSE(blockerShown(kEmptySlot));

    user().changeFast(skillWithUses(3), kEmptySlot);
    EXPECT_TRUE(shows(kEmptySlot));
    EXPECT_TRUE(blockerShown(kEmptySlot));
    EXPECT_EQ(count(kEmptySlot), "3");
    EXPECT_EQ(firedBy(button(kEmptySlot)), user().getFast(kEmptySlot));

    // What the button fires is the shortcut the slot was given, and stays alive while it does.
    const engine::Ref<SkillFast> unlimited = skillWithUses(SkillFast::kUnlimitedUses);
    user().changeFast(unlimited, kEmptySlot);
    EXPECT_EQ(firedBy(button(kEmptySlot)), unlimited.get());
    EXPECT_EQ(count(kEmptySlot), "none");
    pad().fastNumChanged(4, kEmptySlot);
    EXPECT_EQ(count(kEmptySlot), "4");

    // Given none, the slot takes an empty shortcut, and the button, told of none, an empty one of its own.
    user().changeFast(nullptr, kEmptySlot);
    EXPECT_FALSE(shows(kEmptySlot));
    EXPECT_FALSE(blockerShown(kEmptySlot));
    EXPECT_TRUE(user().getFast(kEmptySlot)->isNull());
    ASSERT_NE(firedBy(button(kEmptySlot)), nullptr);
    EXPECT_TRUE(firedBy(button(kEmptySlot))->isNull());
    // Slots without a button change nothing on the pad.
    user().changeFast(skillWithUses(2), 12);
    EXPECT_EQ(pad().getSkillButton(12), nullptr);
}

TEST_F(SkillPad, TheSweepCoversWhatCannotBeUsed) {
    Fast& shortcut = *button(0).getFast();
    // Each case follows on from the last: one without a cooldown keeps the sweep that it found.
    const struct {
        float total, left;
        bool available, affordable;
        float sweep;
    } cases[] = {{10, 5, true, true, 50},
                 {0, 0, true, true, 50},
                 {10, 5, false, true, 100},
                 {10, 5, true, false, 100},
                 {4, 0, true, true, 0}};
    for (const auto& [total, left, available, affordable, sweep] : cases) {
        shortcut.setTotalCD(total);
        shortcut.setCdNow(left);
        shortcut.setAvailable(available);
        shortcut.setAffordable(affordable);
        button(0).update(0);
        EXPECT_FLOAT_EQ(button(0).getSweep(), sweep)
            << total << " " << left << " " << available << affordable;
    }
}

// The world can stop the sweeps of all six skill buttons; the attack button is not one of them.
TEST_F(SkillPad, StoppedCooldownsNoLongerSweep) {
    for (int slot = 0; slot < RightPad::kPadSlots; ++slot) {
        Fast& shortcut = *button(slot).getFast();
        shortcut.setTotalCD(10);
        shortcut.setCdNow(5);
        shortcut.setAvailable(true);
        shortcut.setAffordable(true);
    }
    runFrames(2);
    ASSERT_GT(button(0).getSweep(), 40) << "the sweep follows the cooldown";

    GameWorld::current()->removeSkillButtonUpdate();
    std::array<float, RightPad::kPadSlots> stopped{};
    for (int slot = 0; slot < RightPad::kPadSlots; ++slot) {
        stopped[slot] = button(slot).getSweep();
        button(slot).getFast()->setCdNow(2);
    }
    runFrames(2);
    for (int slot = 0; slot < RightPad::kPadSlots; ++slot)
        EXPECT_FLOAT_EQ(button(slot).getSweep(), stopped[slot]) << slot;
}

TEST_F(SkillPad, TheActionButtonMarksTheTargetsKind) {
    const auto markSprite = [] {
        const engine::Node* image = dynamic_cast<ui::ImageButton*>(pad().getOkButton())->getButtonSprite();
        return dynamic_cast<const engine::Sprite*>(*image->getChildren().begin());
    };
    const auto mark = [&] { return markSprite()->getTexture(); };
    const auto textureOf = [](const char* name) { return hudSprite(name)->getTexture(); };
    user().setAim(world().getAllSprite().at(1));
    EXPECT_EQ(mark(), textureOf(world().getAllSprite().at(1)->getKind() == UnitId::kNpc ? "zjm16" : "zjm66"));
    user().setAim(nullptr);
    EXPECT_EQ(mark(), textureOf("zjm53"));

    // The button stands upright with its point at its top left corner; it turns its pictures over itself, and
    // each mark sits at its picture's own place.
    auto& button = dynamic_cast<ui::ImageButton&>(*pad().getOkButton());
    EXPECT_EQ(button.getAnchorPoint(), (engine::Point{0, 1}));
    EXPECT_EQ(button.getScaleY(), 1);
    for (const engine::Node* image : {button.getButtonSprite(), button.getSelectSprite()}) {
        ASSERT_EQ(image->getChildren().size(), 1u);
        EXPECT_EQ((*image->getChildren().begin())->getPosition(), image->getPosition());
    }
    EXPECT_FALSE(test::standsUpright(*markSprite())) << "the marks are drawn for the button's turn";
}

// What a press cannot use is refused with a line that says why, and nothing goes to the server.
TEST_F(SkillPad, APressThatCannotBeUsedSaysWhy) {
    const auto press = [&](int slot) {
        const Point centre = test::viewRect(button(slot)).centre();
        touch(TouchPhase::Began, centre);
        touch(TouchPhase::Ended, centre);
        runFrames(2);
    };
    user().changeFast(skillWithUses(0), kEmptySlot);
    press(kEmptySlot);
    EXPECT_EQ(warningLine(), "That skill has no uses left.");

    sample::Packet set(msg::ShortcutSet);
    push(sample::writeShortcut(set.u8(1).u8(kEmptySlot),
                               sample::ItemShortcut{.templateId = 41, .icon = 42, .count = 2}));
    ASSERT_TRUE(user().getFast(kEmptySlot)->isItemFast());
    push(sample::Packet(msg::ShortcutCooldown).u8(kEmptySlot).u8(0).u32(100));
    press(kEmptySlot);
    EXPECT_EQ(warningLine(), "That item is not ready yet.");

    push(sample::Packet(msg::ShortcutCooldown).u8(kEmptySlot).u8(1).u32(0));
    user().setARL(User::kNoControl);
    press(kEmptySlot);
    EXPECT_EQ(warningLine(), "You are not in control of yourself.");
    press(kSelfSkillSlot);
    EXPECT_EQ(warningLine(), "You are not in control of yourself.");
    waitForReplies();
    EXPECT_FALSE(server.received(msg::UseItemFast));
    EXPECT_FALSE(server.received(msg::UserAttack));
}

// The mark says what the action button would do to the aim: talk, meet, gather, strike or offer.
TEST_F(SkillPad, TheActionButtonsMarkFollowsTheKindOfTheAim) {
    const auto mark = [] {
        const engine::Node* image = dynamic_cast<ui::ImageButton*>(pad().getOkButton())->getButtonSprite();
        return dynamic_cast<const engine::Sprite*>(*image->getChildren().begin())->getTexture();
    };
    const auto aimAt = [&](const sample::Id& id) {
        user().setAim(unit(id));
        EXPECT_EQ(user().getAim(), unit(id));
        return mark();
    };
    const auto picture = [](const char* name) { return hudSprite(name)->getTexture(); };
    EXPECT_EQ(aimAt(sample::makeId(sample::kNpcUnit, 101)), picture("zjm16"));
    EXPECT_EQ(aimAt(sample::makeId(sample::kPlayerUnit, 2001)), picture("zjm66"));
    EXPECT_EQ(aimAt(sample::makeId(sample::kGatherableUnit, 1)), picture("zjm65"));

    travelTo(sample::kField, {6, 22});
    const sample::Id slime = sample::makeId(sample::kMonsterUnit, 1);
    EXPECT_EQ(aimAt(slime), picture("zjm26"));
    user().setAim(nullptr);
    EXPECT_EQ(mark(), picture("zjm53"));
    unit<Monster>(slime)->touchMode = Monster::kSacrificeTouch;
    EXPECT_EQ(aimAt(slime), picture("zjm84"));
}

TEST_F(SkillPad, TheGamePadPressesTheButtons) {
    // The action button gathers the herb that the hero has in aim.
    const sample::Id herb = sample::makeId(sample::kGatherableUnit, 1);
    world().setPosition(unit(herb), user().getPosition() + Point{40, 0});
    user().setAim(unit(herb));
    pad().actionOK();
    EXPECT_TRUE(runUntil([&] { return server.received(msg::GatherItem); }));
    user().setAim(nullptr);

    pad().actionSkill(kSelfSkillSlot);
    ASSERT_TRUE(runUntil([&] { return server.received(msg::UserAttack); }));
    server.next(msg::UserAttack);
    pad().actionSkill(kEmptySlot);
    pad().actionSkill(40);
    runFrames(5);
    EXPECT_FALSE(server.received(msg::UserAttack));
}

// The next scene's pad is made before the old scene goes: the old pad's end must not take the game pad
// from the new one, nor leave it pointing at a pad that has gone.
TEST_F(SkillPad, AnOlderPadThatGoesLeavesTheGamePadToTheNewerOne) {
    engine::Ref<RightPad> older{RightPad::create()};
    engine::Ref<RightPad> newer{RightPad::create()};
    ASSERT_TRUE(older && newer);
    older.reset();
    runFrames(1);
    EXPECT_EQ(ThirdSdkMgr::s2gb_keyAction, newer.get());
    newer.reset();
    runFrames(1);
    EXPECT_EQ(ThirdSdkMgr::s2gb_keyAction, nullptr);
}

TEST_F(SkillPad, TheSnowBattlePadThrowsTheCountedBasicAttack) {
    // The snowball is the mending skill of slot 3, thrown from slot 23 with five of them in hand.
    engine::Ref<Fast> snowballs{user().getFast(kSelfSkillSlot)};
    snowballs->setNum(5);
    user().changeFast(snowballs, UserData::kBasicAttackSlot);
    const Point okPlace = pad().getOkButton()->getPosition();
    server.with([](sample::Realm& realm) {
        realm.state<sample::World>().regions.at(sample::kTown).info.kind = uint8_t(MapKind::SnowBattle);
    });
    travelTo(sample::kTown, {30, 22});
    ASSERT_EQ(userData().mapKind, MapKind::SnowBattle);
    auto* snowPad = dynamic_cast<SBRightPad*>(&pad());
    ASSERT_NE(snowPad, nullptr);
    EXPECT_EQ(snowPad->getOkButton(), nullptr);
    SkillButton& thrower = button(UserData::kBasicAttackSlot);
    EXPECT_EQ(count(UserData::kBasicAttackSlot), "5");
    for (int slot : {3, 4, 5})
        EXPECT_EQ(snowPad->getChildByTag(RightPad::kBlockerTagBase + slot), nullptr) << slot;
    // The thrower wears the snow battle's pictures, in the action button's place.
    const auto* pressed = dynamic_cast<const engine::Sprite*>(thrower.getSelectSprite());
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->getTexture(), hudSprite("sbbclick")->getTexture());
    EXPECT_EQ(thrower.getPosition(), okPlace);
    EXPECT_EQ(thrower.getAnchorPoint(), (Point{0, 0}));
    EXPECT_EQ(thrower.getScaleY(), -1);
    // A touch throws it at the world.
    server.forgetRequests();
    const Point at = test::viewRect(thrower).centre();
    touch(TouchPhase::Began, at);
    touch(TouchPhase::Ended, at);
    EXPECT_TRUE(runUntil([&] { return server.received(msg::UserAttack); }));
    // Only a skill shortcut is counted from the start, even here where every pad button counts.
    auto potions = engine::makeRef<ItemFast>();
    potions->setPic_id(42);
    potions->setNum(3);
    EXPECT_EQ(SBSkillButton::createSBSkillButton(potions.get())->getNumLabel(), nullptr);
    EXPECT_NE(SkillButton::createSkillButton(potions.get())->getNumLabel(), nullptr);

    // The server's count: one that falls does not pop; one that rises does.
    const engine::LabelAtlas& label = *thrower.getNumLabel();
    push(test::Packet(msg::ShortcutState).u8(UserData::kBasicAttackSlot).u8(1).u32(4));
    runFrames(1);
    EXPECT_EQ(label.getString(), "4");
    EXPECT_EQ(label.getRunningActionCount(), 0);
    push(test::Packet(msg::ShortcutState).u8(UserData::kBasicAttackSlot).u8(1).u32(6));
    runFrames(1);
    EXPECT_EQ(label.getString(), "6");
    EXPECT_GT(label.getRunningActionCount(), 0);
    user().changeFast(nullptr, UserData::kBasicAttackSlot);
    EXPECT_FALSE(thrower.isVisible());
}

} // namespace
} // namespace quivane
