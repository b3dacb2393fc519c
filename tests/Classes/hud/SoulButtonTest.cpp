// The soul button as it is played: its bar follows the server's power messages and the souls that fly to
// it, a tap casts at full power, a held press catches, and it lets go of the shortcuts that are replaced.

#include "Classes/hud/pad/SoulButton.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/Parabola.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/net/messages/character.h"
#include "Classes/net/messages/dungeon.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/net/messages/world.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "sample/server/modules/Role.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/game/InGame.h"

#include <algorithm>
#include <filesystem>

namespace quivane {
namespace {

using engine::TouchPhase;
using test::Packet;

const sample::Id kSlime = sample::makeId(sample::kMonsterUnit, 1);
constexpr uint8_t kSoulKind = 4;

/// In the field, six tiles from a slime, with soul catching open.
class SoulButtonPlay : public test::InGame {
protected:
    void prepare(sample::Realm& realm) override {
        sample::placeRole(realm, sample::kField, {6, 22});
        realm.state<sample::Role>().soulsOpen = true;
    }

    static SoulButton& button() { return *MainUI::getInstance()->getSoulButton(); }
    static engine::Point centre() { return test::viewRect(button()).centre(); }
    void press() { touch(TouchPhase::Began, centre()); }
    void release() { touch(TouchPhase::Ended, centre()); }
    void tapButton() {
        press();
        release();
    }
    void power(uint32_t value, uint32_t maximum, uint8_t result = 0) {
        push(Packet(msg::SoulPower, result).u32(value).u32(maximum));
    }
    /// How often the full-power sound has played.
    size_t fullSounds() {
        return std::ranges::count_if(host.audio().effects, [](const test::RecordingAudio::Sound& sound) {
            return std::filesystem::path(sound.path).stem() == "soul";
        });
    }
    bool cast() {
        const bool sent = runUntil([&] { return server.received(msg::UserAttack); }, 1);
        server.forgetRequests();
        return sent;
    }
};

TEST_F(SoulButtonPlay, ATapCastsTheSoulSkillOnlyOnceThePowerIsFull) {
    ASSERT_TRUE(button().isVisible());
    EXPECT_EQ(button().getShownPercent(), 40);
    EXPECT_FALSE(button().getIcon()->isVisible());
    EXPECT_FALSE(button().getHintText()->isVisible());
    tapButton();
    EXPECT_FALSE(cast());

    // Full power shows only after a while, with its effect and its sound.
    power(100, 100);
    runFor(4);
    EXPECT_FALSE(button().showsFullEffect());
    EXPECT_EQ(button().getShownPercent(), 40);
    EXPECT_EQ(fullSounds(), 0u);
    runFor(1.5);
    EXPECT_TRUE(button().showsFullEffect());
    EXPECT_EQ(button().getShownPercent(), 100);
    EXPECT_TRUE(button().getIcon()->isVisible());
    EXPECT_EQ(fullSounds(), 1u);
    // The bar that already shows the share changes nothing, and sounds no more.
    button().setIconShowProportion(SoulButton::kFullPower, true);
    EXPECT_EQ(fullSounds(), 1u);
    saveScreenshot("soul_button_full");
    tapButton();
    EXPECT_TRUE(cast());

    // A reset shows the proportion at once; one below full takes the effect away and stops the tap.
    power(99, 100, 1);
    EXPECT_EQ(button().getShownPercent(), 99);
    EXPECT_FALSE(button().showsFullEffect());
    tapButton();
    EXPECT_FALSE(cast());
    power(50, 100); // Neither empty nor full: the bar stays.
    EXPECT_EQ(button().getShownPercent(), 99);
    power(0, 100);
    EXPECT_EQ(button().getShownPercent(), 0);

    // The game pad's soul key is a tap.
    power(100, 100);
    power(100, 100, 1);
    button().skillSoul();
    EXPECT_TRUE(cast());
}

// The power is full at once, and the bar shows it five seconds later. Online a tap casts in between; in the
// offline stage it waits for the bar as well.
TEST_F(SoulButtonPlay, OfflineATapAlsoWaitsForTheBarToShowFull) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        power(40, 100, 1);
        power(100, 100);
        ASSERT_TRUE(user().isPowerFull());
        userData().setSingleMode(offline);
        tapButton();
        EXPECT_EQ(cast(), !offline);
        runFor(5.5);
        ASSERT_EQ(button().getShownPercent(), 100);
        tapButton();
        EXPECT_TRUE(cast());
        userData().setSingleMode(false);
    }
}

TEST_F(SoulButtonPlay, AFlyingSoulAddsItsPowerToWhatTheBarShows) {
    power(100, 200, 1);
    EXPECT_EQ(button().getShownPercent(), 50);
    user().setPower(150);
    push(Packet(msg::SoulAbsorbed).u32(20).u32(12).u32(22));
    ASSERT_EQ(findAll<Parabola>().size(), 1u);
    // It flies in the world layer's own space, over the map and all on it.
    EXPECT_EQ(findAll<Parabola>()[0]->getParent(), static_cast<engine::Node*>(&world()));
    EXPECT_EQ(findAll<Parabola>()[0]->getZOrder(), 999);
    runFor(0.4);
    saveScreenshot("soul_flying");
    ASSERT_TRUE(runUntil([] { return button().getShownPercent() != 50; }));
    EXPECT_EQ(button().getShownPercent(), 60);
    EXPECT_TRUE(findAll<Parabola>().empty());

    // The player's own power caps it.
    push(Packet(msg::SoulAbsorbed).u32(500).u32(12).u32(22));
    ASSERT_TRUE(runUntil([] { return button().getShownPercent() != 60; }));
    EXPECT_EQ(button().getShownPercent(), 75);

    // A tile so far that its pixels overflow sends no soul; one merely off the map still does.
    for (const uint32_t tile : {0x7FFFFFFFu, 0x80000000u})
        push(Packet(msg::SoulAbsorbed).u32(20).u32(tile).u32(22));
    EXPECT_TRUE(findAll<Parabola>().empty());
    push(Packet(msg::SoulAbsorbed).u32(20).u32(400).u32(22));
    EXPECT_EQ(findAll<Parabola>().size(), 1u);
}

TEST_F(SoulButtonPlay, AHeldPressCatchesTheTargetsSoulWhileAutoFightWaits) {
    userData().setSoulTotolSize(10);
    auto* slime = unit<Monster>(kSlime);
    ASSERT_NE(slime, nullptr);
    slime->soulId = 5;
    slime->soulIcon = 7;
    user().setAim(slime);
    EXPECT_TRUE(button().showsSoulMonsterHint());
    EXPECT_TRUE(button().getHintText()->isVisible());
    runFor(0.3);
    saveScreenshot("soul_monster_targeted");

    userData().onHookActionStart(false);
    OnHookAI& autoFight = *userData().getOnHookAI();
    press();
    EXPECT_FALSE(autoFight.isRunning());
    runFor(1.6);
    EXPECT_TRUE(button().isCatchingSould());
    release();
    EXPECT_TRUE(autoFight.isRunning());
    EXPECT_EQ(button().getPressState(), SoulButton::Press::Idle);

    // A press that the guide takes away, as it does when it takes over the screen, catches nothing and
    // lets auto-fight go on.
    press();
    EXPECT_FALSE(autoFight.isRunning());
    engine::Director::instance().freeAllNodeTouches(true);
    runFor(1.6);
    EXPECT_FALSE(button().isCatchingSould());
    EXPECT_EQ(button().getPressState(), SoulButton::Press::Idle);
    EXPECT_TRUE(autoFight.isRunning());
    userData().onHookActionStop(false);

    user().setAim(nullptr);
    EXPECT_FALSE(button().showsSoulMonsterHint());
}

TEST_F(SoulButtonPlay, AutoFightsWaitStandsStillWhileASoulIsCaught) {
    userData().setSoulTotolSize(10);
    auto* slime = unit<Monster>(kSlime);
    ASSERT_NE(slime, nullptr);
    slime->soulId = 5;
    slime->soulIcon = 7;
    user().setAim(slime);
    userData().onHookActionStart(false);
    // About 2.5 s of it are left when the catch begins.
    userData().getOnHookAI()->setWaitTime(4);
    press();
    ASSERT_TRUE(runUntil([&] { return button().isCatchingSould(); }, 2));
    runFor(3);
    ASSERT_TRUE(button().isCatchingSould());
    release();
    user().removeAim();
    // The hunt looks for its next target only once the rest of the wait has run.
    EXPECT_FALSE(runUntil([&] { return user().getAim() != nullptr; }, 1.5));
    EXPECT_TRUE(runUntil([&] { return user().getAim() == slime; }, 3));
    userData().onHookActionStop(false);
}

TEST_F(SoulButtonPlay, AHoldThatCannotCatchEndsItsTimeWithoutCatchingOrCasting) {
    userData().setSoulTotolSize(10);
    auto* slime = unit<Monster>(kSlime);
    ASSERT_NE(slime, nullptr);
    slime->soulId = 5;
    slime->soulIcon = 7;
    user().setAim(slime);
    // At full power a release that still counted as a tap would cast.
    power(100, 100);
    power(100, 100, 1);

    // Without a catching skill in its slot, and in the tower of fate, which warns.
    push(Packet(msg::ShortcutCleared).u8(UserData::kSoulCatchSlot));
    for (const bool inTower : {false, true}) {
        SCOPED_TRACE(inTower ? "tower" : "no catching skill");
        if (inTower) {
            sample::Role role;
            server.with([&](sample::Realm& realm) { role = realm.state<sample::Role>(); });
            push(sample::roleData(role));
            ASSERT_TRUE(button().getCatchFast()->isSkillFast());
            push(Packet(msg::InTowerOfFate));
        }
        press();
        runFor(1.6);
        EXPECT_EQ(button().getPressState(), SoulButton::Press::HeldWithoutCatch);
        EXPECT_FALSE(button().isCatchingSould());
        EXPECT_EQ(warningLine() == "Souls cannot be caught in the tower.", inTower);
        release();
        EXPECT_EQ(button().getPressState(), SoulButton::Press::Idle);
        EXPECT_FALSE(cast());
    }
    // A tap still casts.
    tapButton();
    EXPECT_TRUE(cast());
}

TEST_F(SoulButtonPlay, ItLetsGoOfTheShortcutsThatTheServerReplaces) {
    EXPECT_EQ(button().getSoulFast(), user().getFast(UserData::kSoulSkillSlot));
    EXPECT_EQ(button().getCatchFast(), user().getFast(UserData::kSoulCatchSlot));

    push(Packet(msg::ShortcutCleared).u8(UserData::kSoulSkillSlot));
    EXPECT_EQ(button().getSoulFast(), nullptr);
    EXPECT_EQ(button().getIcon(), nullptr);
    EXPECT_TRUE(button().getHintText()->isVisible());
    power(100, 100);
    power(100, 100, 1);
    tapButton();
    EXPECT_FALSE(cast());

    sample::Skill storm{.id = 77, .name = "Soul Tide", .icon = 8};
    Packet set(msg::ShortcutSet);
    // A soul skill goes to its own slot, whatever slot the message names.
    push(sample::writeShortcut(set.u8(kSoulKind).u8(5), storm));
    EXPECT_EQ(button().getSoulFast(), user().getFast(UserData::kSoulSkillSlot));
    EXPECT_EQ(button().getSoulFast()->getId(), 77u);
    // Bound while the bar stands full, it comes grey, and turns coloured when the bar next fills.
    ASSERT_NE(button().getIcon(), nullptr);
    EXPECT_EQ(button().getShownPercent(), 100);
    EXPECT_FALSE(button().getIcon()->isVisible());
    power(0, 100);
    power(100, 100, 1);
    EXPECT_TRUE(button().getIcon()->isVisible());

    push(Packet(msg::ShortcutCleared).u8(UserData::kSoulCatchSlot));
    EXPECT_TRUE(button().getCatchFast()->isNull());
    Packet catching(msg::ShortcutSet);
    push(sample::writeShortcut(catching.u8(0).u8(UserData::kSoulCatchSlot),
                               sample::Skill{.id = 78, .icon = 9}));
    EXPECT_EQ(button().getCatchFast(), user().getFast(UserData::kSoulCatchSlot));
    EXPECT_EQ(button().getCatchFast()->getId(), 78u);

    // The role's data, in the game, replaces them all.
    sample::Role role;
    role.soulsOpen = true;
    role.soulSkill = storm;
    push(sample::roleData(role));
    EXPECT_EQ(button().getSoulFast(), user().getFast(UserData::kSoulSkillSlot));
    EXPECT_EQ(button().getCatchFast(), user().getFast(UserData::kSoulCatchSlot));
    // So do the pad's buttons.
    for (int slot = 0; slot < RightPad::kPadSlots; ++slot)
        EXPECT_EQ(MainUI::getInstance()->getRightPad()->getSkillButton(slot)->getFast(),
                  user().getFast(slot));
}

TEST_F(SoulButtonPlay, TheSceneGoesCleanlyWithEveryHudChildAndATargetPanel) {
    userData().setSoulTotolSize(10);
    auto* slime = unit<Monster>(kSlime);
    slime->soulId = 5;
    slime->soulIcon = 7;
    user().setAim(slime);
    ASSERT_TRUE(button().showsSoulMonsterHint());
    // The game pad's soul key goes with the button that holds it, and only with that one.
    ASSERT_EQ(ThirdSdkMgr::s2gb_keySoul, &button());
    engine::Ref<SoulButton> spare = SoulButton::node();
    ASSERT_NE(spare, nullptr);
    // The panel goes after the button, and must not reach it.
    engine::Director::instance().replaceScene(engine::Scene::create());
    runFrames(3);
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    EXPECT_EQ(MainUI::getInstance(), nullptr);
    EXPECT_EQ(ThirdSdkMgr::s2gb_keySoul, spare.get());
    spare = nullptr;
    EXPECT_EQ(ThirdSdkMgr::s2gb_keySoul, nullptr);
}

} // namespace
} // namespace quivane
