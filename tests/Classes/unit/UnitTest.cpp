/*
 * Tests units on the stage: who aims at whom, updates, fading, rings and sparks, damage numbers,
 * channels and buffs. Monsters serve where a loaded body is needed, and Fighter and small local
 * types where the test has to count calls or see protected fields. Time passes in two ways:
 * runFrames and runFor let the stage run, while tick or a direct call steps a single unit by an
 * exact number of updates. Many expectations depend on that count, so adding or dropping an update
 * can change their result.
 */
#include "Classes/battle/BlinkSkill.h"
#include "Classes/unit/State.h"
#include "tests/Classes/unit/UnitStage.h"

namespace quivane {
namespace {

using engine::Point;
using testing::ElementsAre;
using Units = test::UnitStage;

// The caller gives the time in seconds. A permanent buff may have 0, since it does not run out.
State* makeBuff(uint32_t id, float seconds, bool permanent = false) {
    State* buff = State::initState();
    buff->setUId(UnitId(id));
    buff->timeLeft = seconds;
    buff->permanent = permanent;
    return buff;
}

// Writes one line per call, so that order and number of calls can be compared at once. "had"
// carries the number of buffs present when the listener is set, the others the id of the buff.
struct BuffLog : BufferListner {
    void initBuffer(const std::vector<State*>& buffs) override { note("had", buffs.size()); }
    void addBuffer(State* buff) override { note("added", buff->getUnitId()->toNumber()); }
    void removeBuffer(UnitId* id) override { note("removed", id->toNumber()); }
    void note(const std::string& what, uint64_t number) {
        lines.push_back(what + " " + std::to_string(number));
    }

    std::vector<std::string> lines;
};

/// A fighter that shows nothing and notes what it is told to do.
struct Fighter : UnitSprite {
    void toWait() override { ++waits; }
    void toAttack() override {}
    void toSkillFire(uint8_t) override {}
    void changeDir(int16_t) override {}
    void cancelSkill() override { ++cancels; }
    void playHitSound(HitSound sound) override { sounds.push_back(sound); }

    int cancels = 0;
    int waits = 0;
    std::vector<HitSound> sounds;
};

TEST_F(Units, NothingPointsAtAUnitThatHasLeftOrIsGone) {
    struct Touches : SpriteTouchListener {
        void spriteTouched(Unit*) override {}
    } world;
    // This reference keeps the unit alive after it leaves the stage, so leaving and being
    // destroyed can be tested apart.
    engine::Ref<Monster> prey = addMonster({1, 1});
    prey->setTouchListner(&world);
    Monster* hunter = addMonster({2, 1});
    Monster* turncoat = addMonster({3, 1});
    Monster* stalker = addMonster({4, 1});
    const UnitRef<Monster> remembered = prey.get();
    hunter->setAim(prey);
    // Aiming twice at the same unit must leave nothing behind when that unit goes.
    hunter->setAim(prey);
    turncoat->setAim(prey);
    // Changes its mind before prey leaves. If prey still counted turncoat among its aimers,
    // leaving would wipe the new aim at hunter.
    turncoat->setAim(hunter);
    stalker->setAim(prey);

    prey->removeFromParent();
    EXPECT_FALSE(remembered);
    EXPECT_EQ(prey->getUnitId(), nullptr);
    EXPECT_EQ(prey->getTouchListner(), nullptr) << "it has left the world";
    EXPECT_EQ(hunter->getAim(), nullptr);
    EXPECT_EQ(stalker->getAim(), nullptr);
    EXPECT_EQ(turncoat->getAim(), hunter);
    // A unit off the map may still be aimed at; the aim goes with the unit.
    hunter->setAim(prey);
    EXPECT_EQ(hunter->getAim(), prey.get());
    // Gives up the test's reference. Hunter's aim does not keep the unit alive and must be null
    // once it is gone.
    prey = nullptr;
    runFrames(1);
    EXPECT_EQ(hunter->getAim(), nullptr);

    // Never put on the stage and held by no reference, so it lasts until the next frame and is
    // gone after it.
    Unit* neverShown = Unit::initUnit();
    const UnitRef<Unit> passing = neverShown;
    hunter->setAim(neverShown);
    neverShown->setAim(turncoat);
    EXPECT_TRUE(passing);
    runFrames(1);
    EXPECT_FALSE(passing);
    EXPECT_EQ(hunter->getAim(), nullptr);
    // The vanished unit was aiming at turncoat. If it were still listed there, this call would
    // reach for a destroyed unit.
    turncoat->removeFromParent();
}

TEST_F(Units, AnAimerStillNamesItsTargetWhileTheTargetLetsGoOfIt) {
    struct Target : Unit {
        void removeAnAimYou(Unit* aimer) override {
            // Noted before the base class runs, to catch what the aimer names at the moment of the
            // call.
            aimsSeen.push_back(aimer->getAim());
            Unit::removeAnAimYou(aimer);
        }
        std::vector<Unit*> aimsSeen;
    };
    const auto target = engine::makeRef<Target>();
    const auto other = engine::makeRef<Unit>();
    const auto aimer = engine::makeRef<Unit>();
    aimer->setAim(target);
    // The first entry in aimsSeen comes from this change of aim, the second from removeAllAimYou,
    // when other is let go.
    aimer->setAim(other);
    other->setAim(target);
    target->removeAllAimYou();
    EXPECT_THAT(target->aimsSeen, ElementsAre(target.get(), target.get()));
    EXPECT_EQ(other->getAim(), nullptr);
    EXPECT_EQ(aimer->getAim(), other.get());
}

TEST_F(Units, AUnitUpdatesEveryTwentiethOfASecondWhileItStandsOnTheStage) {
    struct Counting : Unit {
        void update(float seconds) override {
            ++updates;
            EXPECT_NEAR(seconds, kUpdateInterval, 0.04f);
        }
        int updates = 0;
    };
    auto* unit = engine::create<Counting>();
    // Holds the unit while it is off the stage, both before it is shown and after it is removed.
    const engine::Ref<Counting> held = unit;
    runFor(1);
    EXPECT_EQ(unit->updates, 0) << "not yet on the stage";
    show(unit);
    runFor(1);
    // One second at a twentieth per update makes 20. One more or less is allowed, as frames need
    // not fall exactly on the interval.
    EXPECT_GE(unit->updates, 19);
    EXPECT_LE(unit->updates, 21);
    const int counted = unit->updates;
    unit->removeFromParent();
    runFor(1);
    EXPECT_EQ(unit->updates, counted);
}

TEST_F(Units, Geometry) {
    // The arguments are the start and then the goal, with y growing downwards. Standing still
    // gives down, and a tie between the axes goes to the vertical: 5, 5 is down, 6, 5 is right.
    EXPECT_EQ(Unit::getMoveDirection(10, 10, 10, 10), dir::kDown);
    EXPECT_EQ(Unit::getMoveDirection(0, 0, 5, 5), dir::kDown);
    EXPECT_EQ(Unit::getMoveDirection(0, 0, 6, 5), dir::kRight);
    EXPECT_EQ(Unit::getMoveDirection(0, 5, 0, 0), dir::kUp);

    Monster* unit = addMonster({});
    unit->setPosition(100, 200);
    // The body stands on its position: a point 50 above it is inside, one 10 below it is not.
    EXPECT_TRUE(unit->inRect({100, 150}));
    EXPECT_FALSE(unit->inRect({100, 210}));
    EXPECT_FALSE(unit->canReach({4, 2}, dir::kUp));
    EXPECT_TRUE(unit->canReach({4, 9}, dir::kDown));

    unit->setPosition(200, 60);
    // Moves the unit just as far as the tile's near edge, not to its centre: x comes down from 200
    // to 127 and y goes up from 60 to 128.
    unit->fixPosition({3, 4});
    EXPECT_EQ(unit->getPosition(), Point(127, 128));
    // Starts from the 127, 128 left by fixPosition, so the two calls cannot change places.
    unit->restPosition({1, 6});
    EXPECT_EQ(unit->getPosition(), Point(52, 202));
}

TEST_F(Units, FadesInAndOutInTwentyStepsAndScalesBodyAndShadowInTenths) {
    Monster* unit = addMonster({4, 4});
    unit->doInGameAnimation();
    EXPECT_EQ(unit->getAlpha(), 0);
    // Nineteen steps of 0.05 make 0.95. The three that follow go beyond the twentieth, and the
    // alpha still has to end at exactly 1.
    for (int step = 0; step < 19; ++step)
        unit->doAlpha();
    EXPECT_NEAR(unit->getAlpha(), 0.95f, 1e-4f);
    for (int step = 0; step < 3; ++step)
        unit->doAlpha();
    EXPECT_EQ(unit->getAlpha(), 1);
    unit->doleaveGameAnimation();
    for (int step = 0; step < 25; ++step)
        unit->doAlpha();
    EXPECT_EQ(unit->getAlpha(), 0);

    unit->setSpriteScale(15);
    EXPECT_FLOAT_EQ(unit->getBody()->getScale(), 1.5f);
    int shadows = 0;
    for (const engine::Node* child : unit->getChildren()) {
        // The shadow is known by its z order of -2. Counting the matches makes sure that the scale
        // was checked at all.
        if (child->getZOrder() == -2) {
            ++shadows;
            EXPECT_FLOAT_EQ(child->getScale(), 1.5f);
        }
    }
    EXPECT_EQ(shadows, 1);
}

TEST_F(Units, AFadePassesItsEndOnceAndSettlesOnItAtTheNextStep) {
    // Opens the two fields to the test, so that a fade can start from any value.
    struct Fading : Unit {
        using Unit::alpha_;
        using Unit::alphaStep_;
    };
    // A step looks at the alpha before adding to it. From 0.98 it therefore reaches 1.03 with the
    // step still 0.05, and the next call finds it past the end and sets 1 and 0. A step of 0
    // leaves the alpha alone.
    const struct {
        float alpha, step, alphaAfter, stepAfter;
    } cases[] = {
        {0.98f, 0.05f, 1.03f, 0.05f},
        {1.03f, 0.05f, 1, 0},
        {1, 0.05f, 1, 0},
        {0.02f, -0.05f, -0.03f, -0.05f},
        {-0.03f, -0.05f, 0, 0},
        {0, -0.05f, 0, 0},
        {0.5f, 0, 0.5f, 0},
    };
    for (const auto& each : cases) {
        const auto unit = engine::makeRef<Fading>();
        unit->alpha_ = each.alpha;
        unit->alphaStep_ = each.step;
        unit->doAlpha();
        EXPECT_FLOAT_EQ(unit->alpha_, each.alphaAfter) << each.alpha << " by " << each.step;
        EXPECT_FLOAT_EQ(unit->alphaStep_, each.stepAfter) << each.alpha << " by " << each.step;
    }
}

TEST_F(Units, AUnitHoldsTheIdThatItWasGivenAndStartsAllZero) {
    const engine::Ref<Unit> unit = Unit::initUnit();
    ASSERT_NE(unit->getUnitId(), nullptr);
    EXPECT_EQ(unit->getUnitId()->toNumber(), 0u);
    // The unit keeps this very object and not a copy. It has to free it too, as nothing here does;
    // after the next setUId the pointer must not be used.
    auto* given = new UnitId(7);
    unit->setUId(given);
    EXPECT_EQ(unit->getUnitId(), given);
    unit->setUId(new UnitId(8));
    EXPECT_EQ(unit->getUnitId()->toNumber(), 8u);
    unit->setUId(nullptr);
    EXPECT_EQ(unit->getUnitId(), nullptr);
    // Without an id the question must still be answered, with false.
    EXPECT_FALSE(unit->isSprite());
}

TEST_F(Units, TheRingUnderTheFeetShowsItsKindUnderTheBodyAndIsMadeOnce) {
    // Kind 7 has no ring of its own and gets the one for kind 2.
    const std::pair<unsigned, std::string> rings[] = {
        {0, "select_friend"}, {1, "select_monster"}, {2, "select_npc"}, {7, "select_npc"}};
    int16_t column = 2;
    for (const auto& [kind, name] : rings) {
        Monster* unit = addMonster({column, 4});
        column += 3;
        unit->setSelect(true, kind);
        BlinkSkill* ring = nullptr;
        for (engine::Node* child : unit->getChildren()) {
            if (auto* effect = dynamic_cast<BlinkSkill*>(child); effect && child->getZOrder() == -3)
                ring = effect;
        }
        ASSERT_NE(ring, nullptr) << name;
        EXPECT_EQ(ring->getBody()->getId(), name);
        EXPECT_THAT(ring->getBody()->getKey(), testing::HasSubstr(name));
        // Counted with the ring in place, so a second ring made by selecting again would show.
        // Deselecting hides the ring and does not remove it.
        const auto children = unit->getChildrenCount();
        unit->setSelect(false, kind);
        EXPECT_FALSE(ring->isVisible()) << name;
        unit->setSelect(true, kind);
        EXPECT_TRUE(ring->isVisible()) << name;
        EXPECT_EQ(unit->getChildrenCount(), children) << name;

        // The ring loops where a spark, played as long, has gone.
        unit->setPhysicEffect(false);
        ASSERT_EQ(unit->getChildrenCount(), children + 1) << name;
        // The unit drops the spark once it has played. This reference keeps it valid, because the
        // loop goes on asking for its parent.
        engine::Ref<engine::Node> spark;
        for (engine::Node* child : unit->getChildren()) {
            if (dynamic_cast<BlinkSkill*>(child) && child->getZOrder() == Unit::kOverlayZ)
                spark = child;
        }
        ASSERT_NE(spark, nullptr) << name;
        // 400 updates are 20 seconds, time enough for the spark to finish while the ring goes on.
        for (int update = 0; update < 400; ++update) {
            ring->update(Unit::kUpdateInterval);
            if (spark->getParent())
                spark->update(Unit::kUpdateInterval);
        }
        EXPECT_EQ(unit->getChildrenCount(), children) << name;
        EXPECT_EQ(ring->getParent(), unit) << name;
    }
}

TEST_F(Units, AHitSparksWithinTheBodyAboveTheFeetOnceTheBodyIsLoaded) {
    Monster* unit = addMonster({5, 5});
    const qv::CCD& box = unit->getBody()->getVisibleBounds();
    const float width = box.getWidth();
    const float height = box.getHeight();
    ASSERT_GT(width, 1);
    ASSERT_GT(height, 1);
    for (const auto& [critical, name] : {std::pair{true, "physic_cri"}, std::pair{false, "physic_hit"}}) {
        // The spot is tested against limits, not one exact place, so twenty hits of each kind are
        // tried.
        for (int hit = 0; hit < 20; ++hit) {
            std::vector<engine::Node*> before;
            for (engine::Node* child : unit->getChildren())
                before.push_back(child);
            unit->setPhysicEffect(critical);
            BlinkSkill* spark = nullptr;
            for (engine::Node* child : unit->getChildren()) {
                // The new child is the one that was not in the list taken before the hit.
                if (std::ranges::find(before, child) == before.end())
                    spark = dynamic_cast<BlinkSkill*>(child);
            }
            ASSERT_NE(spark, nullptr) << name;
            EXPECT_EQ(spark->getBody()->getId(), name);
            EXPECT_THAT(spark->getBody()->getKey(), testing::HasSubstr(name));
            EXPECT_EQ(spark->getZOrder(), 100);
            EXPECT_EQ(spark->getAnchorPoint(), Point(0.5f, 0.5f));
            const Point at = spark->getPosition();
            // The cast cuts towards zero, and one more is allowed on the left: a width of 25 gives
            // -12 and so a limit of -13.
            EXPECT_TRUE(at.x >= int(-width / 2) - 1 && at.x < width / 2) << at.x;
            EXPECT_TRUE(at.y <= 0 && at.y > -height) << at.y;
        }
    }

    Unit* bare = enter(Unit::initUnit(), {40, 40}, UnitId::kMonster);
    bare->setPhysicEffect(true);
    EXPECT_EQ(bare->getChildrenCount(), 0) << "no body, no spark";
}

TEST_F(Units, NumbersFloatUpOneByOneAndFanOutWithinABurst) {
    Monster* unit = addMonster({5, 5});
    for (int hit = 0; hit < 3; ++hit)
        unit->addDamageData({});
    // Three hits wait and two updates show two of them, so one number leaves per update.
    tick(unit, 2);
    EXPECT_EQ(numbers.size(), 2u);
    // Lets the third number out and then leaves a pause long enough to end the burst.
    tick(unit, 40);
    unit->addDamageData({});
    tick(unit);

    ASSERT_EQ(numbers.size(), 4u);
    // The sign of the first index picks the side. The third number lies on the same side three
    // times as far, for example -1 and then -3; after the pause the count starts again at 1 or -1.
    EXPECT_EQ(std::abs(numbers[0].burstIndex), 1);
    EXPECT_EQ(numbers[2].burstIndex, 3 * numbers[0].burstIndex);
    EXPECT_EQ(std::abs(numbers[3].burstIndex), 1);
    EXPECT_EQ(numbers[3].halfSize, engine::Size(30, 54.5));
}

TEST_F(Units, AChannelEndsOnceAndHitSoundsStayAHundredUpdatesApart) {
    Fighter* fighter = enter(engine::create<Fighter>(), {160, 160}, UnitId::kMonster);
    fighter->doSkill({.channelTime = 30}, 7, nullptr);
    // 64 updates make 3.2 seconds, just under the 3.3 that the channel lasts. Ten more pass it,
    // and the updates after the end must not cancel a second time.
    for (int update = 0; update < 64; ++update)
        fighter->skillCharging(Unit::kUpdateInterval);
    EXPECT_EQ(fighter->cancels, 0);
    EXPECT_FLOAT_EQ(fighter->getChannelTimeMax(), 3.3f);
    for (int update = 0; update < 10; ++update)
        fighter->skillCharging(Unit::kUpdateInterval);
    EXPECT_EQ(fighter->cancels, 1);
    EXPECT_EQ(fighter->getChannelTimeMax(), 0);
    // Cut short, a channel goes back to waiting only with a whole second of it left.
    for (const float left : {0.9f, 1.0f}) {
        fighter->resetChannelTime(left);
        fighter->cancelChannel();
        EXPECT_EQ(fighter->getChannelTime(), 0);
    }
    EXPECT_EQ(fighter->waits, 1);

    const auto hit = [&](uint8_t kind) {
        // The damage is taken up by the next update, so every hit is followed by one.
        fighter->addDamageData({.kind = kind});
        tick(fighter);
    };
    hit(DamagedData::kHit);
    tick(fighter, 60);
    // Comes about 60 updates after the first and stays silent. It does not restart the count
    // either: the last hit is about 100 after the first but just 41 after this one, and it is
    // heard.
    hit(DamagedData::kHit);
    tick(fighter, 40);
    hit(DamagedData::kRecoveryMp);
    EXPECT_THAT(fighter->sounds, ElementsAre(UnitSprite::HitSound::Hit, UnitSprite::HitSound::RecoveryMp));
}

TEST_F(Units, AnEffectWithoutAPictureLeavesNothingBehind) {
    Fighter* fighter = enter(engine::create<Fighter>(), {160, 160}, UnitId::kMonster);
    const size_t before = fighter->getChildren().size();
    fighter->addEffect(0, dir::kDown, 5);
    EXPECT_EQ(fighter->getChildren().size(), before);
    // Shows that the count does rise for an effect with a picture, so the equality above is not an
    // accident.
    fighter->addEffect(9, dir::kDown, 0);
    EXPECT_GT(fighter->getChildren().size(), before);
}

TEST_F(Units, BuffsAreRefreshedStackedAndRunOut) {
    Monster* unit = addMonster({5, 5});
    // Added before the listener is set, so it is reported as "had 1" and not as added.
    unit->addBuff(makeBuff(1, 0, true));
    BuffLog log;
    unit->setBufferListner(&log);
    unit->addBuff(makeBuff(2, 0.1f));
    unit->addBuff(makeBuff(3, 0.1f));
    // The same id again refreshes the time from 0.1 to 1 second, without a second "added 3".
    unit->addBuff(makeBuff(3, 1));
    // With a number given, this sets the stack count to 4 and keeps the buff. The next call names
    // an unknown id and has no effect.
    unit->removeBuff(UnitId(3), 4);
    unit->removeBuff(UnitId(9));
    // Five updates make 0.25 seconds: buff 2 runs out and buff 3 remains. After twenty more, 1.25
    // seconds have passed and buff 3 has gone too, while the permanent buff waits to be removed.
    tick(unit, 5);
    EXPECT_EQ(unit->getStateFromUID(UnitId(3))->stackCount, 4u);
    EXPECT_NE(unit->getStateFromUID(UnitId(3))->getEffect(), nullptr);
    tick(unit, 20);
    unit->removeBuff(UnitId(1));
    EXPECT_THAT(log.lines, ElementsAre("had 1", "added 2", "added 3", "removed 2", "removed 3", "removed 1"));
}

TEST_F(Units, AListenerThatLeavesSilencesOnlyItself) {
    Monster* unit = addMonster({5, 5});
    unit->addBuff(makeBuff(1, 0, true));
    BuffLog first;
    BuffLog second;
    unit->setBufferListner(&first);
    unit->setBufferListner(&second);
    // The second listener was set last, so taking out the first must leave it in place to hear of
    // buff 2.
    unit->removeBufferListner(&first);
    unit->addBuff(makeBuff(2, 1));
    unit->removeBufferListner(&second);
    // Nobody listens any more; the buff is added and neither log grows.
    unit->addBuff(makeBuff(3, 1));
    EXPECT_THAT(first.lines, ElementsAre("had 1"));
    EXPECT_THAT(second.lines, ElementsAre("had 1", "added 2"));
}

} // namespace
} // namespace quivane
