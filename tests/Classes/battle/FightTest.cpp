/*
 * Plays fights against a sample server inside a running game and checks what the client then
 * shows: hit points, projectiles, effect layers, sounds, the soul beam and the attack alarm. The
 * first tests go the whole way, from a skill cast through the server's answer to the changed unit.
 * The later ones call the world or build the effects directly, so that timing and position can be
 * set by hand. Time passes only where a test runs frames, so a check placed straight after a call
 * sees what that call did at once. Pointers to effects and monsters are good only while these are
 * on the map, which is why tests look them up again or hold them in references.
 */
#include "Classes/app/GameScene.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/AttactWarning.h"
#include "Classes/battle/BlinkSkill.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/FlySkill.h"
#include "Classes/battle/Heading.h"
#include "Classes/battle/LineEffect.h"
#include "Classes/battle/NumEffectShow.h"
#include "Classes/battle/SkillElement.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/State.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/GameMap.h"
#include "engine/sprite/ParticleEmitter.h"
#include "engine/texture/TextureCache.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/InGame.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace test {
namespace {

using namespace quivane;

// The same ids serve both sides: the server finds its monster by them, the fixture looks up the
// client's unit, and toUnitId turns them into what the world's calls take.
const sample::Id kSlime = sample::makeId(sample::kMonsterUnit, 1);
const sample::Id kWarlock = sample::makeId(sample::kMonsterUnit, 6);

// The values are positions in the player's shortcuts, handed to getFast as they are, so their
// order has to match the skills that the role brings along.
enum Slot { kCleave, kFireball, kFrostNova, kMend, kBattleCry };
// A swing has six animations, facing up one frame in front and six behind; a mark three, a ring two, a
// burst one.
enum Effect : uint16_t {
    kSwing = 8001,
    kAura = 8004,
    kRing = 8008,
    kMark = 8009,
    kBurst = 8011,
    kComet = 8020
};

/// At the field's gate, six tiles from a slime.
class Fight : public InGame {
protected:
    // The slime's place is tile (12, 22), so this start on the same row makes flights and beams
    // run along a row, with the slime to the right.
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kField, {6, 22}); }

    // Looks the slime up anew with each call and gives null while it is away between its death and
    // its return, so a result must not be kept across a death.
    Monster* slime() const { return unit<Monster>(kSlime); }

    // Waits until the skill may be used, so casts can follow one another without pauses of their
    // own. A failed ASSERT in here ends only this helper: the test itself goes on and fails at its
    // next check.
    void cast(size_t slot) {
        auto* skill = dynamic_cast<SkillFast*>(user().getFast(slot));
        ASSERT_TRUE(runUntil([&] { return user().isAvaible(skill); }));
        ASSERT_TRUE(world().doSkillFast(skill, true, true));
    }

    template <typename T> bool appears() {
        return runUntil([&] { return findNode<T>() != nullptr; }, 5);
    }

    // Looks for the type anywhere, not for one certain node: with two of a kind in the scene it
    // waits until both have left, or gives up after five seconds.
    template <typename T> bool goes() {
        return runUntil([&] { return findNode<T>() == nullptr; }, 5);
    }
};

// The slime has 120 hit points; the fireball takes 95 and leaves 25, which the basic attack then
// has to finish without another cast.
TEST_F(Fight, AMonsterFallsToAFireballAndABlowAndReturns) {
    user().setAim(slime());
    cast(kFireball);
    runFor(0.6);
    saveScreenshot("fight-cast");
    ASSERT_TRUE(appears<FlySkill>());
    runFor(0.15);
    saveScreenshot("fight-projectile");
    ASSERT_TRUE(appears<NumEffectShow>());
    runFor(0.1);
    saveScreenshot("fight-hit");
    EXPECT_TRUE(showsText("95"));
    EXPECT_EQ(slime()->getHP(), 25u);
    EXPECT_EQ(user().getMP(), 222u);

    // The basic attack follows by itself.
    ASSERT_TRUE(runUntil([&] { return slime()->isDead(); }));
    // The dead slime stays on the map for a while. Waiting for it to vanish first keeps the next
    // wait from taking the corpse for the monster that has come back.
    ASSERT_TRUE(runUntil([&] { return !slime(); }));
    ASSERT_TRUE(runUntil([&] { return slime(); }));
    EXPECT_EQ(slime()->getHP(), 120u);
    EXPECT_EQ(tileAt(slime()->getPosition()), engine::Point(12, 22));
}

// The server sets the role to 15 hit points, so that the way from 5 left to death is short. The
// one point of damage is what brings the slime over from its own place to tile (8, 22), two tiles
// from the player.
TEST_F(Fight, AMonsterThatIsHurtComesAndCanKill) {
    server.with([](sample::Realm& realm) {
        realm.state<sample::Role>().hp = 15;
        sample::hurtMonster(realm, *sample::currentRegion(realm).findMonster(kSlime), 1);
    });
    ASSERT_TRUE(runUntil([&] { return user().getHP() == 5; }));
    EXPECT_EQ(tileAt(slime()->getPosition()), engine::Point(8, 22));
    ASSERT_TRUE(runUntil([&] { return user().isDead(); }));
    server.with(sample::reviveRole);
    EXPECT_TRUE(runUntil([&] { return !user().isDead() && user().getHP() == 860; }));
}

TEST_F(Fight, BuffsAndAreaSkillsMeetAWarlocksBolt) {
    travelTo(sample::kField, {34, 24});
    cast(kBattleCry);
    ASSERT_TRUE(runUntil([&] { return user().findStateFromID(501); }));
    cast(kFrostNova);
    ASSERT_TRUE(runUntil([&] { return unit<Monster>(kWarlock)->getHP() == 455; }));
    saveScreenshot("fight-nova");
    ASSERT_TRUE(runUntil([&] { return user().findStateFromID(503); }));
    // Read as soon as state 503 shows, so the damage has to have arrived by then: 820 is 40 short
    // of the 860 that the mend brings back.
    EXPECT_EQ(user().getHP(), 820u);
    cast(kMend);
    ASSERT_TRUE(runUntil([&] { return user().getHP() == 860; }));
    user().setLvUpEffect();
    runFor(0.3);
    saveScreenshot("fight-mend");
    // Nothing here takes the battle cry's state away; it has to run out by itself.
    EXPECT_TRUE(runUntil([&] { return !user().findStateFromID(501); }));
}

// The element is given its effect before it is added, and the slime is both its owner and its
// parent. The number of children is taken first, because the back layer does not hang on the
// element but on the slime, and has to be gone again at the end.
TEST_F(Fight, AnElementsLayersFollowItsDirectionAndLeaveWithIt) {
    const int children = slime()->getChildrenCount();
    const auto play = [&](uint32_t direction, uint16_t effect) {
        SkillElement* element = SkillElement::initSkillElement(direction, slime(), &world());
        element->setShow(0, effect);
        slime()->addChild(element);
        return element;
    };
    // Each row holds a direction, the back layer's action and the front layer's. The front's
    // number lies three further from zero than the back's: 2 and 5, -1 and -4. Directions 1 and 7
    // use the same numbers and differ only in the sign.
    const int actions[][3] = {{0, 2, 5}, {1, -1, -4}, {2, 0, 3}, {7, 1, 4}};
    for (const auto& [direction, back, front] : actions) {
        const SkillElement* swing = play(direction, kSwing);
        EXPECT_EQ(swing->getBackSprite()->getCurrentAction(), back);
        EXPECT_EQ(swing->getBody()->getCurrentAction(), front);
    }
    // Effects with fewer than six animations get no back layer, and the direction does not matter
    // to them: the burst plays its only action 0, the mark its action 1 whichever way it faces.
    for (const auto& [effect, action] : {std::pair{kBurst, 0}, {kMark, 1}}) {
        for (int direction = 0; direction < dir::kCount; ++direction) {
            const SkillElement* element = play(direction, effect);
            EXPECT_FALSE(element->getBackSprite()) << effect;
            EXPECT_EQ(element->getBody()->getCurrentAction(), action) << effect << " " << direction;
        }
    }
    SkillElement* aura = play(dir::kUp, kAura);
    // Only the buff mark keeps the aura alive: the swings, bursts and marks played above have
    // ended and left within the two seconds.
    aura->setIsBuff(true);

    runFor(2);
    ASSERT_THAT(findAll<SkillElement>(), testing::ElementsAre(aura));
    // Two more children are the aura itself and the holder of its back layer, which sits directly
    // on the slime at depth -2 and so is drawn behind it.
    EXPECT_EQ(slime()->getChildrenCount(), children + 2);
    EXPECT_EQ(aura->getBackSprite()->getParent()->getParent(), slime());
    EXPECT_EQ(aura->getBackSprite()->getParent()->getZOrder(), -2);
    aura->removeFromParent();
    EXPECT_EQ(slime()->getChildrenCount(), children);
}

TEST_F(Fight, AnElementLastsAsLongAsItsLongerLayerAndAnEventLoops) {
    // The reference turns empty when the swing leaves the slime, which the test waits for below; a
    // plain pointer could not tell that.
    const UnitRef<SkillElement> swing = SkillElement::initSkillElement(dir::kUp, slime(), &world());
    swing->setShow(0, kSwing);
    slime()->addChild(swing);
    SkillEvent* event = SkillEvent::initSkillEvent();
    event->setShow(0, kAura);
    slime()->addChild(event);
    EXPECT_EQ(event->getBody()->getCurrentAction(), 0);

    runFor(0.2);
    ASSERT_TRUE(swing) << "the front's one frame has ended, the back plays on";
    EXPECT_TRUE(swing->getBody()->isEnd());
    EXPECT_TRUE(swing->getBody()->isVisible());
    EXPECT_FALSE(swing->getBackSprite()->isEnd());
    EXPECT_TRUE(runUntil([&] { return !swing; }, 0.3));

    // An event stays after its last frame. Soon after the end is seen, frame 0 must be showing
    // again, with the event still on the slime.
    ASSERT_TRUE(runUntil([&] { return event->getBody()->isEnd(); }, 1));
    runFor(0.05);
    EXPECT_EQ(event->getBody()->getCurentFrame(), 0);
    EXPECT_EQ(event->getParent(), slime());
}

TEST_F(Fight, AnElementWithoutOwnerLeavesThroughItsListenerAndTurnsOnlyItsLayers) {
    // Stands in for the world. Only removeSp does anything: it notes the unit and then detaches
    // it, as the element leaves the removal to its listener.
    struct : AddSpriteListener {
        void addSp(Unit*, bool, bool, int) override {}
        void removeSp(Unit* unit) override {
            removed.push_back(unit);
            unit->removeFromParent();
        }
        void setPosition(Unit*, engine::Point) override {}
        Unit* getSpFromId(const UnitId&) override { return nullptr; }
        void addDamageNum(const DamagedData&, engine::Point) override {}
        void createFlySkill(Unit*, Unit*, uint32_t, uint32_t, uint32_t) override {}
        void doInteract(Unit*, Unit*) override {}
        std::vector<Unit*> removed;
    } listener;
    // Both elements are added to the slime below, so only the owner given here tells them apart.
    // The trap, which has none, leaves through the listener; the owned one goes without it.
    SkillElement* trap = SkillElement::initSkillElement(dir::kLeft, nullptr, &listener, false);
    SkillElement* owned = SkillElement::initSkillElement(dir::kLeft, slime(), &listener, false);
    for (SkillElement* element : {trap, owned}) {
        element->setShow(0, kSwing);
        slime()->addChild(element);
    }
    // The element keeps an angle of 0 and passes the 30 degrees on to its body and to the holder
    // of its back layer. Without an owner that holder is a child of the element itself, not of the
    // unit it was added to.
    trap->setRotation(30);
    EXPECT_EQ(trap->getRotation(), 0);
    EXPECT_EQ(trap->getBody()->getRotation(), 30);
    EXPECT_EQ(trap->getBackSprite()->getParent()->getRotation(), 30);
    EXPECT_EQ(trap->getBackSprite()->getParent()->getParent(), trap);

    // A sound plays once with its effect, and not at all without one.
    std::filesystem::create_directories(writableRoot() / "sound/tone");
    std::ofstream(writableRoot() / "sound/tone/8003.mp3") << "tone";
    // Counted before the first sound, so that the same total plus one at the end proves that
    // neither of the two elements without an effect was heard.
    const size_t sounds = host.audio().effects.size();
    SkillElement* heard = SkillElement::initSkillElement(dir::kUp, slime(), &listener, false);
    heard->setShow(8003, kBurst);
    slime()->addChild(heard);
    ASSERT_EQ(host.audio().effects.size(), sounds + 1);
    EXPECT_THAT(host.audio().effects.back().path, testing::HasSubstr("8003.mp3"));
    EXPECT_FALSE(host.audio().effects.back().loop);
    SkillEvent* empty = SkillEvent::initSkillEvent();
    empty->setShow(8003, 0);
    slime()->addChild(empty);
    SkillElement* unseen = SkillElement::initSkillElement(dir::kUp, slime(), &listener, false);
    unseen->setShow(8003, 0);
    slime()->addChild(unseen);
    runFor(2);
    EXPECT_THAT(listener.removed, testing::ElementsAre(trap));
    // Without an effect it never ends by itself.
    EXPECT_THAT(findAll<SkillElement>(), testing::ElementsAre(unseen));
    EXPECT_FALSE(empty->getBody()->isLoadFinish());
    EXPECT_EQ(host.audio().effects.size(), sounds + 1);
}

TEST_F(Fight, ABlinkEndsStaysOrLoops) {
    std::vector<UnitRef<BlinkSkill>> blinks;
    // Mode 0 is a plain blink, which leaves when it has played. Mode 1 stays with its animation
    // ended, and mode 2, a buff, starts over from frame 0.
    for (int mode = 0; mode < 3; ++mode) {
        BlinkSkill* blink = BlinkSkill::initBlinkSKill(dir::kLeft);
        blink->setShow(0, kAura);
        blink->setIsShowEnd(mode == 1);
        blink->setIsBuff(mode == 2);
        slime()->addChild(blink);
        blinks.push_back(blink);
    }
    runFor(2);
    EXPECT_FALSE(blinks[0]);
    ASSERT_TRUE(blinks[1] && blinks[2]);
    EXPECT_TRUE(blinks[1]->getBody()->isEnd());
    EXPECT_EQ(blinks[1]->getBody()->getCurrentAction(), -1);
    EXPECT_TRUE(runUntil([&] { return blinks[2]->getBody()->getCurentFrame() == 0; }));

    // The blinks are not added to any node, since setShow alone picks the action. Facing left,
    // effects with one or two animations play action 0, while the mark, which has three, plays -1.
    for (const auto& [effect, action] : {std::pair{kBurst, 0}, {kRing, 0}, {kMark, -1}}) {
        BlinkSkill* blink = BlinkSkill::initBlinkSKill(dir::kLeft);
        blink->setShow(0, effect);
        EXPECT_EQ(blink->getBody()->getCurrentAction(), action) << effect;
    }
}

TEST_F(Fight, AProjectileDeliversItsHitUnlessTheTargetIsLost) {
    // The projectile has to be made before the hit is reported: the hit waits only if a projectile
    // of the same skill is already on its way to that target.
    const auto launch = [&](uint16_t effect) {
        world().createFlySkill(&user(), slime(), 3, effect, 0);
        world().spSkilledAnimi(*user().getUnitId(), toUnitId(kSlime), 3, 0, kBurst, dir::kRight);
    };
    launch(0);
    // The flight takes between 0.2 and 0.4 seconds. At the first check the projectile is in the
    // air and the burst is held back; at the second it has gone and the burst sits on the slime.
    runFor(0.2);
    ASSERT_TRUE(findNode<FlySkill>());
    EXPECT_EQ(findNode<FlySkill>()->getParent(),
              world().getMap()->getMap()->getLayerNode(GameWorld::kUnitLayer))
        << "among the units";
    EXPECT_FALSE(findNode<SkillElement>());
    runFor(0.2);
    EXPECT_FALSE(findNode<FlySkill>());
    ASSERT_TRUE(findNode<SkillElement>());
    EXPECT_EQ(findNode<SkillElement>()->getParent(), slime());

    // Lets the burst play out, since the next search would otherwise find this old element and
    // pass for the wrong reason.
    runFor(1);
    ASSERT_FALSE(findNode<SkillElement>());
    // The hit of another skill on the same target does not wait for this projectile.
    world().createFlySkill(&user(), slime(), 4, 0, 0);
    world().spSkilledAnimi(*user().getUnitId(), toUnitId(kSlime), 3, 0, kBurst, dir::kRight);
    ASSERT_TRUE(findNode<SkillElement>());
    EXPECT_EQ(findNode<SkillElement>()->getParent(), slime());
    runFor(1);
    ASSERT_FALSE(findNode<FlySkill>() || findNode<SkillElement>());
    launch(0);
    // An area of 32 by 32 at the map's corner leaves the projectile outside, so it ends with its
    // next updates. The waiting hit is dropped with it and does not show even after the full
    // flight time.
    findNode<FlySkill>()->setShowRect(0, 0, 32, 32);
    runFor(0.1);
    EXPECT_FALSE(findNode<FlySkill>()) << "out of its area";
    runFor(0.3);
    EXPECT_FALSE(findNode<SkillElement>());

    // Here it is the target that goes in mid-flight. The projectile must then leave without
    // touching the removed slime, and its hit goes with it.
    launch(kComet);
    world().removeSp(slime());
    runFor(0.15);
    EXPECT_FALSE(findNode<FlySkill>());
    EXPECT_FALSE(findNode<SkillElement>());
}

// A pet takes no part in fights: the hit reported for it waits for the projectile, which then arrives
// without it.
TEST_F(Fight, AProjectileAtAPetArrivesWithoutItsHit) {
    // Three tiles to the right of the player, on the same row.
    const sample::Pet pet{.number = 70, .species = 301, .body = {.tile = {9, 22}}};
    push(sample::spawnOf(pet));
    ASSERT_TRUE(unit(pet.id()));
    world().createFlySkill(&user(), unit(pet.id()), 3, 0, 0);
    world().spSkilledAnimi(*user().getUnitId(), toUnitId(pet.id()), 3, 0, kBurst, dir::kRight);
    EXPECT_FALSE(findNode<SkillElement>());
    ASSERT_TRUE(goes<FlySkill>());
    EXPECT_FALSE(findNode<SkillElement>());
}

TEST_F(Fight, AProjectileCarriesOnlyTheHitOnItsOwnTargetAndFacesItsDirection) {
    world().createFlySkill(&user(), slime(), 3, 0, 0);
    world().spSkilledAnimi(*user().getUnitId(), toUnitId(kSlime), 3, 0, kSwing, dir::kLeft);
    EXPECT_FALSE(findNode<SkillElement>()) << "it waits for the projectile";
    // The same skill's hit on another unit plays there at once.
    world().spSkilledAnimi(*slime()->getUnitId(), *user().getUnitId(), 3, 0, kBurst, dir::kUp);
    ASSERT_THAT(findAll<SkillElement>(), testing::SizeIs(1));
    EXPECT_EQ(findNode<SkillElement>()->getParent(), &user());

    // The burst on the player may still be playing, so a search for just any element could return
    // that one.
    const auto onSlime = [&]() -> const SkillElement* {
        for (SkillElement* element : findAll<SkillElement>()) {
            if (element->getParent() == slime())
                return element;
        }
        return nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return onSlime() != nullptr; }, 2));
    // The projectile flies to the right, so -4, the front action of a swing to the left, proves
    // that the reported direction is used and not that of the flight.
    EXPECT_EQ(onSlime()->getBody()->getCurrentAction(), -4) << "a swing to the left";
}

TEST_F(Fight, AProjectileArrivesWhereItsStepPassesOverItsTarget) {
    // The projectile is held here and not put into the world, so nothing moves it between the
    // checks and its position is what the test sets.
    const engine::Ref<FlySkill> projectile = FlySkill::initFlySkill(&user(), slime(), 3, 0, 0);
    EXPECT_EQ(projectile->getPosition(), user().getPosition());
    EXPECT_TRUE(projectile->getMoveData().moving) << "a projectile without a body is aimed as it is made";
    const engine::Point target = slime()->getPosition();
    projectile->setPosition(target - engine::Point{100, 10});
    // Seen from the target, the projectile stands at (-100, -10). The steps to (100, 30) and to
    // the target itself reach it. The step to (-1, 0) ends short of it in x, and the step to (100,
    // -11) stays on one side of it in y.
    EXPECT_FALSE(projectile->checkCollistion());
    EXPECT_TRUE(projectile->checkMove(target + engine::Point{100, 30}));
    EXPECT_TRUE(projectile->checkMove(target));
    EXPECT_FALSE(projectile->checkMove(target - engine::Point{1, 0}));
    EXPECT_FALSE(projectile->checkMove(target + engine::Point{100, -11}));
    // Below and to the left of its target, it flies up the map and to the right at its speed.
    projectile->setPosition(target + engine::Point{-300, 400});
    projectile->caculateDir();
    // The target is 300 to the right and 400 up, so 500 away. At a speed of 600 that gives 600 *
    // 300 / 500 = 360 and 600 * 400 / 500 = 480, negative because y grows down the map.
    EXPECT_NEAR(projectile->getMoveData().vx, 360, 0.01);
    EXPECT_NEAR(projectile->getMoveData().vy, -480, 0.01);
    projectile->setAim(nullptr);
    EXPECT_FALSE(projectile->checkMove(target + engine::Point{100, 30}));

    // The edges of its area are inside it.
    projectile->setShowRect(100, 200, 300, 50);
    const std::pair<engine::Point, bool> places[] = {{{100, 200}, true},     {{400, 250}, true},
                                                     {{99.5f, 220}, false},  {{250, 250.5f}, false},
                                                     {{400.5f, 220}, false}, {{250, 199}, false}};
    for (const auto& [place, inside] : places) {
        projectile->setPosition(place);
        EXPECT_EQ(projectile->checkInBound(), inside) << place.x << "," << place.y;
    }
}

TEST_F(Fight, AProjectilesBodyLoopsAtChestHeightTurnedToItsTarget) {
    // Off the world's list, so that it stays where it is put; it still re-aims with every update.
    const engine::Ref<FlySkill> projectile = FlySkill::initFlySkill(&user(), slime(), 3, kComet, 0);
    // Large enough that the projectile is not removed for leaving its area while it is moved
    // about.
    projectile->setShowRect(0, 0, 100000, 100000);
    slime()->getParent()->addChild(projectile);
    // The projectile has two pictures: its main sprite, given by getBody, and the effect, a
    // SkillElement among its children. This finds the second, and gives null once that has ended
    // and left.
    const auto bodyOf = [&]() -> const SkillElement* {
        for (engine::Node* child : projectile->getChildren()) {
            if (auto* body = dynamic_cast<SkillElement*>(child))
                return body;
        }
        return nullptr;
    };
    ASSERT_TRUE(bodyOf());
    EXPECT_EQ(projectile->getBody()->getPosition(), engine::Point(0, -50));
    EXPECT_EQ(bodyOf()->getBody()->getPosition(), engine::Point(0, -50));

    projectile->setPosition(slime()->getPosition() + engine::Point{0, 100});
    // Its main sprite steps a frame with every update and starts again after the last.
    projectile->setShow("xihun", "xihun");
    std::vector<int> frames;
    // Takes the frame after each of 20 updates. A number lower than the one before it can only
    // come from a restart, so one such drop is enough to show the loop.
    for (int update = 0; update < 20; ++update) {
        runFor(FlySkill::kUpdateInterval);
        frames.push_back(projectile->getBody()->getCurentFrame());
    }
    EXPECT_GT(std::ranges::max(frames), 5);
    EXPECT_TRUE(std::ranges::adjacent_find(frames, std::greater<>()) != frames.end()) << "it loops";
    ASSERT_TRUE(bodyOf()) << "its six frames have played over and over";
    const engine::Point up = slime()->getPosition() - projectile->getPosition();
    EXPECT_NEAR(bodyOf()->getBody()->getRotation(), 90, 30) << "it has turned up the map";
    EXPECT_FLOAT_EQ(bodyOf()->getBody()->getRotation(), heading::of({up.x, -up.y}));
    EXPECT_EQ(bodyOf()->getRotation(), 0);
    projectile->removeFromParent();

    // One shot back at the player is turned towards him as it is made.
    const engine::Ref<FlySkill> back = FlySkill::initFlySkill(slime(), &user(), 3, kComet, 0);
    // The effect is the child added last. No update has run yet, so its angle was set while the
    // projectile was made: beyond 90 degrees either way, as the player stands to the left of the
    // slime.
    const auto* backBody =
        dynamic_cast<const SkillElement*>(back->getChildren()[back->getChildrenCount() - 1]);
    ASSERT_TRUE(backBody);
    EXPECT_GT(std::abs(backBody->getBody()->getRotation()), 90);
}

TEST_F(Fight, AProjectileAndABlinkSoundOnceWithTheirEffectOnly) {
    std::filesystem::create_directories(writableRoot() / "sound/tone");
    std::ofstream(writableRoot() / "sound/tone/8003.mp3") << "tone";
    const std::function<void(uint16_t)> makers[] = {
        [&](uint16_t effect) { world().createFlySkill(&user(), slime(), 3, effect, 8003); },
        [&](uint16_t effect) { BlinkSkill::initBlinkSKill(dir::kLeft)->setShow(8003, effect); },
    };
    for (size_t maker = 0; maker < std::size(makers); ++maker) {
        // The same sound is asked for both times. With effect 0 the count must stay as it was;
        // with the burst it grows by exactly one.
        for (const uint16_t effect : {uint16_t{0}, uint16_t{kBurst}}) {
            const size_t before = host.audio().effects.size();
            makers[maker](effect);
            ASSERT_EQ(host.audio().effects.size(), before + (effect ? 1 : 0)) << maker << " " << effect;
            if (effect) {
                EXPECT_THAT(host.audio().effects.back().path, testing::HasSubstr("8003.mp3"));
                EXPECT_FALSE(host.audio().effects.back().loop);
            }
        }
    }
}

TEST_F(Fight, ADamageNumberStandsUprightAmongTheEffectsAndOneBeamAtATime) {
    world().addDamageNum(DamagedData{.kind = DamagedData::kHit, .value = 95}, {300.7f, 400.6f});
    const NumEffectShow* number = findNode<NumEffectShow>();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->getParent(), world().getMap()->getMap()->getLayerNode(GameWorld::kEffectLayer));
    // The depth is the y coordinate with its fraction cut off: 400.6 gives 400, where rounding
    // would give 401.
    EXPECT_EQ(number->getZOrder(), 400);
    EXPECT_LT(number->getScaleY(), 0) << "the map is flipped";

    world().addAbsorbSoulEffect(toUnitId(kSlime));
    // The second call must leave the beam that is there alone and not add another.
    world().addAbsorbSoulEffect(toUnitId(kSlime));
    EXPECT_EQ(findAll<LineEffect>().size(), 1u);
    world().removeAbsorbSoulEffect();
    EXPECT_TRUE(findAll<LineEffect>().empty());
}

TEST_F(Fight, TheBeamRunsUntilItsSourceIsGone) {
    // Without a shared texture cache, the beam's picture is asked of the framework's, which installs itself.
    engine::TextureCache::purgeSharedTextureCache();
    world().addAbsorbSoulEffect(toUnitId(kSlime));
    const LineEffect* beam = findNode<LineEffect>();
    ASSERT_TRUE(beam);
    EXPECT_TRUE(dynamic_cast<qv::UITextureCache*>(engine::TextureCache::getSharedTextureCache()));
    auto* emitter = dynamic_cast<engine::ParticleEmitter*>(beam->getChildren()[0]);
    ASSERT_TRUE(emitter);
    const engine::Point from = beam->getFromPoint();
    // Points from the player back to the source, against the way the beam flies; the emitter's
    // angle is checked against this heading.
    const engine::Point way = from - beam->getTargetPoint();
    ASSERT_GT(way.x, 150) << "a flight of the shortest time";
    EXPECT_EQ(emitter->getPosition(), from);
    EXPECT_FLOAT_EQ(emitter->settings().angle.mean, heading::of(way));
    EXPECT_FLOAT_EQ(emitter->settings().life.mean, 0.8f);
    EXPECT_FLOAT_EQ(emitter->settings().life.variance, 0.08f);
    EXPECT_EQ(emitter->settings().space, engine::ParticleEmitter::Space::Parent);
    // Its particles stay on the curve where they are let go.
    for (const auto& spread : {emitter->settings().speed, emitter->settings().radialAcceleration,
                               emitter->settings().tangentialAcceleration}) {
        EXPECT_EQ(spread.mean, 0);
        EXPECT_EQ(spread.variance, 0);
    }
    runFor(0.4);
    EXPECT_EQ(emitter->getPosition(), from) << "the next flight starts from the source";
    runFor(1.1);
    saveScreenshot("fight-beam");
    EXPECT_TRUE(findNode<LineEffect>());
    world().removeSp(slime());
    // Checked before another frame runs, while the beam still exists. It leaves only in the frames
    // after this, so the pointer must not be used beyond this line.
    EXPECT_EQ(beam->getFromPoint(), engine::Point()) << "the origin stands for a source that has gone";
    EXPECT_TRUE(goes<LineEffect>());
    world().addAbsorbSoulEffect(toUnitId(kSlime));
    EXPECT_FALSE(findNode<LineEffect>());

    // The time is the distance cut to whole units and divided by 500, but at least 0.4 seconds. So
    // 1000.9 counts as 1000 and takes 2, 250 takes 0.5, and 50, which would take 0.1, is raised to
    // 0.4.
    const float flights[][2] = {{1000, 2}, {1000.9f, 2}, {50, 0.4f}, {0, 0.4f}, {250, 0.5f}};
    for (const auto& [distance, seconds] : flights)
        EXPECT_FLOAT_EQ(LineEffect::flightSeconds(distance), seconds) << distance;
}

TEST_F(Fight, TheBeamSwingsAcrossThePlayersLineOfSight) {
    // Facing along a row, the curves swing above and below the way from the source; facing along a column,
    // only sideways, so that they never leave the band between the two heights.
    for (const auto& [facing, acrossTheRow] :
         {std::pair{dir::kRight, true}, {dir::kUp, false}, {dir::kLeft, true}, {dir::kDown, false}}) {
        user().setDirection(facing);
        world().addAbsorbSoulEffect(toUnitId(kSlime));
        const LineEffect* beam = findNode<LineEffect>();
        ASSERT_TRUE(beam);
        const engine::Node* emitter = beam->getChildren()[0];
        float strayed = 0;
        for (int frame = 0; frame < 240; ++frame) {
            runFrames(1);
            const float from = beam->getFromPoint().y;
            const float to = beam->getTargetPoint().y;
            const float y = emitter->getPositionY();
            // Keeps the furthest that the emitter has been outside the band between the two
            // heights. With ends at 300 and 320, a y of 294 strays by 6, while one inside gives
            // negative values that do not lower the maximum.
            strayed = std::max({strayed, std::min(from, to) - y, y - std::max(from, to)});
        }
        if (acrossTheRow)
            EXPECT_GT(strayed, 5) << facing;
        else
            EXPECT_LT(strayed, 0.5f) << facing;
        // Only one beam can exist at a time, so without this the next direction would still be
        // looking at the old one.
        world().removeAbsorbSoulEffect();
    }
}

TEST_F(Fight, TheAlarmRepeatsItsLineOnlyEveryEightSeconds) {
    // The red frame along the edges shows for 0.3 s and hides for as long.
    const engine::Point leftEdge = ui::UEEditDecode::getRealZeroPositon() +
                                   engine::Point{1, ui::UEEditDecode::getRealUsedScreenSize().height / 2};
    GameScene::getInstance()->setAttackWarning();
    const AttactWarning* alarm = AttactWarning::getInstance(false);
    ASSERT_TRUE(alarm);
    EXPECT_EQ(alarm->getParent(), GameScene::getInstance()->getCommonLayer());
    EXPECT_EQ(alarm->getZOrder(), 3);
    std::string blinks;
    for (int tenth = 1; tenth <= 7; ++tenth) {
        runFor(0.1);
        blinks += colorAt(leftEdge) == 0xff0000 ? 'R' : '.';
    }
    // Samples at 0.1 and 0.2 s see the frame, those from 0.3 to 0.5 s fall into its hidden time,
    // and at 0.6 s it is back.
    EXPECT_EQ(blinks, "RR...RR");
    // Both the alarm and its line have to be gone before the count starts. At most 4.7 seconds
    // have passed by then, yet the line shows again at once, so the eight seconds end with the
    // alarm that counts them.
    ASSERT_TRUE(runUntil([] { return !AttactWarning::getInstance(false); }, 2));
    ASSERT_TRUE(runUntil([&] { return warningLine().empty(); }, 2));

    std::string shown;
    for (int second = 0; second < 10; ++second) {
        GameScene::getInstance()->setAttackWarning();
        runFor(0.2);
        if (second == 0)
            saveScreenshot("fight-alarm");
        runFor(0.95);
        shown += warningLine().empty() ? '.' : 'W';
    }
    // A round lasts 1.15 seconds. The line shown at 0 is still seen at 1.15 and 2.3 s and has gone
    // by 3.45 s. The attack of the eighth round, at 8.05 s, is the first after eight seconds and
    // brings it back for two more samples.
    EXPECT_EQ(shown, "WW.....WW.");
    EXPECT_EQ(findAll<AttactWarning>().size(), 1u);
    runFor(1);
    // The last attack came 2.15 seconds ago, and without new ones the alarm has ended by itself.
    EXPECT_FALSE(AttactWarning::getInstance(false));
}

TEST_F(Fight, TheAlarmsLineAlsoWaitsOutTheSameLineShownElsewhere) {
    double now = 0;
    // Takes times counted from the start of the test, not pauses, and runs up to them. It looks
    // 0.1 seconds after the attack, so the times have to rise by at least that much.
    const auto attackAt = [&](double time) {
        runFor(time - now);
        now = time;
        GameScene::getInstance()->setAttackWarning();
        runFor(0.1);
        now += 0.1;
        return !warningLine().empty();
    };
    EXPECT_TRUE(attackAt(0));
    for (const double time : {1.5, 3.0, 4.5, 6.0})
        attackAt(time);
    ASSERT_TRUE(warningLine().empty());
    // The same line from elsewhere stands for three seconds, until 9.1 s. An attack at 8.2 s finds the gate
    // open and the line still there for 0.9 s: the gate then shuts for those as well as its eight.
    showError(text({TextFile::Warning, 75}));
    for (const double time : {8.2, 9.7, 11.2, 12.7, 14.2, 15.4})
        attackAt(time);
    // The attack at 8.2 s shut the gate for 8 + 0.9 seconds, until 17.1 s. At 16.6 s the eight
    // alone would be over, so this check is the one that shows the extra 0.9; at 17.6 s the line
    // may appear again.
    EXPECT_FALSE(attackAt(16.6));
    EXPECT_TRUE(attackAt(17.6));
    EXPECT_EQ(findAll<AttactWarning>().size(), 1u);
}

} // namespace
} // namespace test
