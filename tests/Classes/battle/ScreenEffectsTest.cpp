/*
 * Plays the battle's screen effects on a bare stage and checks the nodes they put there: result
 * animations with their queue, the countdown ring, floating numbers, charge bars and the flying
 * soul. A test puts an effect on the stage, lets frames or seconds pass, then searches the scene
 * for sprites, labels and animations. Times are picked just before and just after a moment at
 * which something changes, so they add up within a test and their order matters. The effects take
 * themselves off the stage, and many tests end by checking that nothing of them is left.
 */
#include "Classes/app/Text.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/battle/NumEffectShow.h"
#include "Classes/battle/Parabola.h"
#include "Classes/hud/ChargeUI.h"
#include "Classes/net/messages/character.h"
#include "Classes/unit/CombatRecords.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/res/MyResInfo.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/support/game/GameTest.h"

#include <filesystem>

namespace test {
namespace {

using namespace quivane;
using engine::Point;

// The helpers here search the whole scene instead of keeping pointers, because the effects create
// and remove their nodes on their own.
class ScreenEffects : public OnBareStage {
protected:
    // Counts only animations whose direct parent is the given node; one that hangs deeper below it
    // doesn't count. This is how the tests tell whether a result plays on the effects node itself
    // or on its target.
    size_t animationsOn(const engine::Node* parent) const {
        return std::ranges::count(findAll<ui::SimpleAnimat>(), parent, &engine::Node::getParent);
    }
    // Gives the first animation found directly under the parent, or null when there is none. The
    // tests that dereference the result first assert that animationsOn is 1.
    ui::SimpleAnimat* animationOn(const engine::Node* parent) const {
        const auto animations = findAll<ui::SimpleAnimat>();
        const auto found = std::ranges::find(animations, parent, &engine::Node::getParent);
        return found == animations.end() ? nullptr : *found;
    }

    // Builds the number from the record, puts it on the stage and turns its y axis round, so that
    // a growing y inside the number means rising on the screen. The number removes itself when its
    // time is up, so after that tests look for it with findNode and leave the returned pointer
    // alone.
    NumEffectShow* showNumber(const DamagedData& damage, Point position = {}) {
        NumEffectShow* number = show(NumEffectShow::getNode(&damage));
        number->setPosition(position);
        number->setScaleY(-1);
        return number;
    }
};

TEST_F(ScreenEffects, AResultReplacesWhatShowsAndOnlyOneLevelUpQueues) {
    EffectCartoon* effects = show(EffectCartoon::node());
    // One frame per kind lets a result start before the next one pushes it aside. After the last
    // round the result still showing is kExchanged.
    for (int kind = 0; kind <= 19; ++kind) {
        effects->addEffect(kind);
        runFrames(1);
    }
    EXPECT_EQ(effects->getCurrentKind(), EffectCartoon::kExchanged);
    effects->addEffect(EffectCartoon::kLevelUp);
    effects->addEffect(EffectCartoon::kLevelUp);
    // The level-up is already the current kind while its pause runs, which is why no animation
    // exists yet at this point. Kind and animation therefore have to be checked separately.
    ASSERT_TRUE(runUntil([&] { return effects->getCurrentKind() == EffectCartoon::kLevelUp; }));
    EXPECT_EQ(animationsOn(effects), 0u);
    runFor(0.5);
    EXPECT_EQ(animationsOn(effects), 1u);
    runFor(1.5);
    // Two level-ups were asked for, but 2 s after the first became current the kind is back to 0,
    // the value for nothing showing. A second one in the queue would still be under way.
    EXPECT_EQ(effects->getCurrentKind(), 0);

    // During the pause, whose end must then leave the newcomer alone.
    effects->addEffect(EffectCartoon::kLevelUp);
    // Comes at once after the level-up, with no frame between, so the level-up is still in its
    // pause. The 0.5 s that follow reach past the end of that 0.2 s pause, and the refined result
    // must still be the only animation.
    effects->addEffect(EffectCartoon::kRefined);
    runFor(0.5);
    EXPECT_EQ(effects->getCurrentKind(), EffectCartoon::kRefined);
    EXPECT_EQ(animationsOn(effects), 1u);

    // A pause asked for by itself clears what shows. A level-up asked for while it waits neither starts it
    // again nor cuts it short: its own pause follows, and it shows 0.2 s after the first pause began.
    effects->addEffect(EffectCartoon::kPause);
    EXPECT_EQ(animationsOn(effects), 0u);
    runFrames(2);
    effects->addEffect(EffectCartoon::kLevelUp);
    runFrames(3);
    EXPECT_EQ(animationsOn(effects), 0u);
    // Seven frames have now passed since the pause began, but only five since the level-up was
    // asked for. Five frames into the first pause nothing showed, so a pause started again by the
    // request would still show nothing here.
    runFrames(2);
    EXPECT_EQ(animationsOn(effects), 1u);
}

TEST_F(ScreenEffects, AResultSoundsAsItsAnimationStarts) {
    EffectCartoon* effects = show(EffectCartoon::node());
    // Pairs a kind with the file name of its sound, without folder or extension; null means that
    // the kind is silent. The rounds don't wait for an animation to end, since the next result
    // replaces it.
    const std::pair<int, const char*> sounds[] = {{EffectCartoon::kLevelUp, "lvup"},
                                                  {EffectCartoon::kTaskAccepted, "accepttask"},
                                                  {EffectCartoon::kTaskFinished, "finishtask"},
                                                  {EffectCartoon::kRefined, nullptr}};
    for (const auto& [kind, sound] : sounds) {
        // The audio log keeps growing through the loop, so a round compares with the count from
        // before its own effect instead of with a fixed number.
        const size_t before = host.audio().effects.size();
        effects->addEffect(char(kind));
        if (kind == EffectCartoon::kLevelUp) {
            EXPECT_EQ(host.audio().effects.size(), before) << "not during the pause before it";
            runFor(0.2);
        }
        // Asserted, not just expected, because back() below needs at least one entry in the log.
        ASSERT_EQ(host.audio().effects.size(), before + (sound ? 1 : 0)) << kind;
        if (sound) {
            EXPECT_EQ(std::filesystem::path(host.audio().effects.back().path).stem(), sound) << kind;
        }
    }
}

TEST_F(ScreenEffects, TheQueueGoesOnWhenItsTargetIsLost) {
    EffectCartoon* effects = show(EffectCartoon::node());
    engine::Node* screen = show(engine::Node::create());
    // The target is set before it gets its size. The centre found below, (100, 50) for a size of
    // 200 by 100, shows that the size is read when the animation is placed and not when the target
    // is set.
    effects->setCNode(screen);
    screen->setContentSize({200, 100});
    effects->addEffect(EffectCartoon::kMountPromoted);
    // Waits behind the promotion that is playing on the target, and is still waiting when that
    // target goes.
    effects->addEffect(EffectCartoon::kLevelUp);
    runFrames(2);
    ASSERT_EQ(animationsOn(screen), 1u);
    EXPECT_EQ(animationOn(screen)->getPosition(), Point(100, 50)) << "in the middle of its target";
    // Its pictures are never given up under memory pressure while it may still play.
    const auto* pictures = dynamic_cast<const ui::MyResInfo*>(animationOn(screen)->getCellResource());
    ASSERT_TRUE(pictures);
    EXPECT_TRUE(pictures->resident);
    EXPECT_EQ(pictures->releaseLevel, 100u);
    // Takes the promotion's animation away together with its parent, so it can't play to its end.
    // The effects node has to notice this, or the waiting level-up would never come.
    screen->removeFromParent();
    runFor(0.3);
    EXPECT_EQ(effects->getCurrentKind(), EffectCartoon::kLevelUp);
    // With the target gone, the animation hangs on the effects node itself and stands in the
    // middle of the window. The 0.3 s above cover the level-up's pause of 0.2 s.
    ASSERT_EQ(animationsOn(effects), 1u);
    EXPECT_EQ(animationOn(effects)->getPosition(), engine::Director::instance().getWinSize().centre());
}

TEST_F(ScreenEffects, AResultWhoseAnimationIsMissingEndsAtOnceAndALevelUpAfterItStillPlays) {
    loseFile("jinsheng.xml");
    EffectCartoon* effects = show(EffectCartoon::node());
    effects->addEffect(EffectCartoon::kMountPromoted);
    // No frame runs between the request and this check: the kind must be back to 0 before
    // addEffect returns. Were it to stay set, the level-up below would wait for an animation that
    // never ends.
    EXPECT_EQ(effects->getCurrentKind(), 0);
    effects->addEffect(EffectCartoon::kLevelUp);
    ASSERT_TRUE(runUntil([&] { return animationsOn(effects) == 1; }, 1));
    EXPECT_EQ(effects->getCurrentKind(), EffectCartoon::kLevelUp);
}

TEST_F(ScreenEffects, ACountdownPulsesCallsBackOnceAndGoes) {
    CDCartoon* countdown = show(CDCartoon::node(30));
    std::vector<const engine::Node*> calls;
    // Keeps the nodes handed to the callback, so that both the number of calls and their argument
    // can be checked. The vector is filled through a reference and has to outlive the countdown.
    countdown->seTimeOVerCallback([&](engine::Node* node) { calls.push_back(node); });
    auto* ring = findNode<engine::ProgressTimer>();
    const auto* digits = findNode<engine::LabelAtlas>();
    ASSERT_TRUE(ring && digits);
    EXPECT_EQ(ring->getType(), engine::ProgressTimer::Type::Radial);
    EXPECT_EQ(countdown->getContentSize(), ring->getContentSize());
    // Both stand upright in the middle of the countdown, in a space whose y grows downward.
    for (const engine::Node* part :
         {static_cast<const engine::Node*>(ring), static_cast<const engine::Node*>(digits)}) {
        EXPECT_EQ(part->getParent(), countdown);
        EXPECT_EQ(part->getScaleY(), -1);
        EXPECT_EQ(part->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_EQ(part->getPosition(), countdown->getContentSize().centre());
    }

    countdown->start();
    runFrames(1);
    // A countdown from 30 reads 29 as soon as a first frame has passed, since only the whole
    // seconds left are shown.
    EXPECT_TRUE(showsText("29"));
    EXPECT_EQ(ring->getPercentage(), 100) << "a full ring: swollen past it, it stays full";
    // The ring shrinks in steps of 8.3 per cent and swells by 8 for 0.3 s out of every 0.6 s.
    const std::pair<double, float> pulses[] = {{0.12, 100}, {0.3, 92}, {0.3, 100}};
    for (const auto& [seconds, percent] : pulses) {
        runFor(seconds);
        EXPECT_EQ(ring->getPercentage(), percent) << seconds;
    }
    // Together with the pulses this makes 4.72 s and the first frame, so a little under 25.3 s are
    // left and the digits read 25.
    runFor(4.0);
    EXPECT_TRUE(showsText("25"));
    // Brings the total to 30.02 s and the first frame, just past the end. The countdown has
    // removed itself by then, so the next line compares only the address it passed to the
    // callback.
    runFor(25.3);
    EXPECT_THAT(calls, testing::ElementsAre(countdown));
    EXPECT_FALSE(findNode<CDCartoon>());
}

TEST_F(ScreenEffects, AGainRisesInGreenALossSinksInRedAndBothGo) {
    EffectCartoon* effects = show(EffectCartoon::node());
    // A change of zero makes no label at all.
    effects->doNumEffect(0, msg::MoneyKind);
    EXPECT_EQ(effects->getChildrenCount(), 0u);

    effects->doNumEffect(30, msg::MoneyKind);
    effects->doNumEffect(-50, msg::DiamondsKind);
    const auto labels = findAll<engine::LabelTTF>();
    ASSERT_EQ(labels.size(), 2u);
    // What is expected of the two labels, in the order in which they were made. The stage's y
    // grows downward, so a travel of -80 is a rise and one of 80 a fall.
    const struct {
        engine::LabelTTF* label;
        const char* ends;
        uint8_t red, green;
        float travel;
    } lines[] = {{labels[0], "+30", 0, 255, -80}, {labels[1], "-50", 255, 0, 80}};
    std::vector<float> starts;
    for (const auto& line : lines) {
        EXPECT_TRUE(line.label->getString().ends_with(line.ends)) << line.label->getString();
        EXPECT_EQ(line.label->getColor().r, line.red) << line.ends;
        EXPECT_EQ(line.label->getColor().g, line.green) << line.ends;
        EXPECT_LT(line.label->getScaleY(), 0) << line.ends;
        // Taken before a frame has run, so these are the true starting heights against which the
        // travel is measured later.
        starts.push_back(line.label->getPositionY());
    }
    const engine::Size window = engine::Director::instance().getWinSize();
    // The half window size is cut to whole points before the offset is taken off, so the label
    // never starts on a half point in a window of odd size. The loss starts 10 lower, at 75 above
    // the middle.
    EXPECT_EQ(lines[0].label->getPosition(),
              Point(std::trunc(window.width * 0.5f), std::trunc(window.height * 0.5f) - 85));
    EXPECT_FLOAT_EQ(starts[1] - starts[0], 10);
    EXPECT_EQ(lines[0].label->getFontName(), "Arial");
    EXPECT_EQ(lines[0].label->getFontSize(), 22);
    EXPECT_EQ(lines[0].label->getOutlineColor(), engine::Color3::fromRgb(0));
    EXPECT_EQ(lines[0].label->getZOrder(), 1);
    runFor(0.5);
    EXPECT_FLOAT_EQ(lines[0].label->getPositionY(), starts[0]) << "it holds still for 0.55 s";
    EXPECT_EQ(lines[0].label->getOpacity(), 255);
    // At 1.6 s the labels are close to the end of their way, hence the margin of 4 points; at 1.7
    // s both must be gone.
    runFor(1.1);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(lines[i].label->getPositionY() - starts[i], lines[i].travel, 4) << lines[i].ends;
    runFor(0.1);
    EXPECT_TRUE(findAll<engine::LabelTTF>().empty());

    // The caption follows from the kind, kFigures included, which belongs to the effects node and
    // not to the messages. The label reads the caption and then the signed amount.
    const std::pair<int, TextId> captions[] = {{msg::DiamondsKind, {TextFile::Menu, 127}},
                                               {msg::MoneyKind, {TextFile::Menu, 113}},
                                               {msg::CouponsKind, {TextFile::Warning, 528}},
                                               {EffectCartoon::kFigures, {TextFile::Attribute, 89}}};
    for (const auto& [kind, caption] : captions) {
        effects->doNumEffect(7, kind);
        EXPECT_EQ(findNode<engine::LabelTTF>()->getString(), text(caption) + "+7") << kind;
        // Lets the label leave before the next round, so that findNode can only meet the new one.
        runFor(1.7);
    }
}

TEST_F(ScreenEffects, NumbersTakeTurnsAtTheSidesAndRemoveThemselves) {
    // Positive counters alternate from 1 on the right: 1 right, 2 left, 3 right. A negative
    // counter takes the other side from its positive twin, as -1 and -2 show. Zero goes right,
    // while 7 goes left although it is odd.
    const std::pair<int, bool> goesRight[] = {{0, true},  {1, true}, {-1, false}, {2, false},
                                              {-2, true}, {3, true}, {7, false}};
    for (const auto& [index, right] : goesRight) {
        const auto* miss =
            showNumber({.kind = DamagedData::kStatus, .value = 7, .burstIndex = index, .halfSize{30, 50}});
        // A miss has no digits, so its first child is the word. No frame runs in this loop, and
        // all seven misses are still there when the hit is added.
        const engine::Node* word = *miss->getChildren().begin();
        EXPECT_EQ(word->getPositionX() > 0, right) << index;
        EXPECT_EQ(word->getAnchorPoint(), Point(right ? 0 : 1, 0.5f)) << "it stands out away from the unit";
    }
    const auto* hit = showNumber({.kind = DamagedData::kHit, .value = 5});
    // The clock now runs for the seven misses and the hit together. At 0.4 s the hit has landed
    // straight above its origin, at 0.7 s the misses are gone, at 0.9 s the hit is still there and
    // at 1.1 s it has left.
    runFor(0.4);
    EXPECT_LT((*hit->getChildren().begin())->getPosition().distanceTo({0, 10}), 0.01f);
    runFor(0.3);
    EXPECT_EQ(findAll<NumEffectShow>().size(), 1u) << "a miss shows for 0.6 s";
    runFor(0.2);
    EXPECT_TRUE(findNode<NumEffectShow>()) << "a hit shows for 1.0 s";
    runFor(0.2);
    EXPECT_FALSE(findNode<NumEffectShow>());
    // A kind that has no number gives null instead of an empty node, and so does a null record.
    // Callers have to check before they add the result to a parent.
    const DamagedData otherAmount{.kind = DamagedData::kOtherAmount};
    EXPECT_FALSE(NumEffectShow::getNode(&otherAmount));
    EXPECT_FALSE(NumEffectShow::getNode(nullptr));
}

TEST_F(ScreenEffects, ACriticalHitSwellsAndShrinksBackBeforeItJumps) {
    // An extra of 1 makes the hit critical, which gives it a second child, the mark, beside the
    // digits.
    const NumEffectShow* hit =
        showNumber({.kind = DamagedData::kHit, .value = 50, .extra = 1, .halfSize{30, 50}});
    const engine::Node* digits = nullptr;
    // The digits are picked by their type, so the test doesn't depend on which of the two children
    // was added first.
    for (engine::Node* child : hit->getChildren()) {
        if (dynamic_cast<engine::LabelAtlas*>(child))
            digits = child;
    }
    ASSERT_NE(digits, nullptr);
    // Near the peak of the swelling, about one and a half times the size. At 0.25 s the digits are
    // back to size 1, at 1.1 s the number still shows and at 1.3 s it is gone.
    runFor(0.1);
    EXPECT_NEAR(digits->getScale(), 1.5f, 0.25f);
    EXPECT_EQ(digits->getPosition(), Point(0, 0)) << "it jumps once it is back to its size";
    runFor(0.15);
    EXPECT_FLOAT_EQ(digits->getScale(), 1);
    runFor(0.85);
    EXPECT_TRUE(findNode<NumEffectShow>()) << "a critical hit shows for 1.2 s";
    runFor(0.2);
    EXPECT_FALSE(findNode<NumEffectShow>());
}

TEST_F(ScreenEffects, AHitLandsFartherOutAsItsCounterGrowsAndItsCriticalMarkGoesFirst) {
    const struct {
        int index;
        // With n as the counter's size modulo 7, the bounds are n times 3 to 5 sideways and 10 + n
        // times 3.7 to 9.4 upwards. For 6 that gives 18 to 30 sideways and 32.2 to 66.4 up; for 7,
        // n is 0 and only the point (0, 10) remains.
        float left, right, bottom, top; ///< Where it may land.
    } landings[] = {
        {7, 0, 0, 10, 10},           // Seven steps on, it starts again straight up.
        {1, 3, 5, 13.7f, 19.4f},     // On the right, one step out.
        {6, -30, -18, 32.2f, 66.4f}, // On the left, six steps out.
        {-6, 18, 30, 32.2f, 66.4f},
    };
    for (const auto& landing : landings) {
        SCOPED_TRACE(landing.index);
        const NumEffectShow* hit =
            showNumber({.kind = DamagedData::kHit, .value = 5, .burstIndex = landing.index});
        // The hit has landed after 0.25 s and rests where it is measured. The further second takes
        // it past its 1.0 s, so the next round starts on an empty stage.
        runFor(0.25);
        const Point at = (*hit->getChildren().begin())->getPosition();
        EXPECT_GE(at.x, landing.left - 0.01f);
        EXPECT_LE(at.x, landing.right + 0.01f);
        EXPECT_GE(at.y, landing.bottom - 0.01f);
        EXPECT_LE(at.y, landing.top + 0.01f);
        runFor(1);
        EXPECT_FALSE(findNode<NumEffectShow>());
    }

    // The mark stands out beside the unit's upper half and goes after 0.6 s, the digits playing on.
    const NumEffectShow* critical =
        showNumber({.kind = DamagedData::kHit, .value = 9, .extra = 1, .burstIndex = -1, .halfSize{30, 50}});
    const engine::Node* mark = nullptr;
    for (engine::Node* child : critical->getChildren()) {
        if (!dynamic_cast<engine::LabelAtlas*>(child))
            mark = child;
    }
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getZOrder(), 2);
    EXPECT_EQ(mark->getAnchorPoint(), Point(1, 0.5f)) << "on the left it stands out to the left";
    EXPECT_GE(mark->getPositionX(), -50);
    EXPECT_LE(mark->getPositionX(), -30);
    EXPECT_GE(mark->getPositionY(), -50);
    EXPECT_LE(mark->getPositionY(), 0);
    runFor(0.65);
    ASSERT_TRUE(findNode<NumEffectShow>());
    // At 0.65 s only the digits are left as a child. At 1.25 s the whole number has passed the 1.2
    // s of a critical hit.
    EXPECT_EQ(critical->getChildrenCount(), 1u);
    runFor(0.6);
    EXPECT_FALSE(findNode<NumEffectShow>());
}

TEST_F(ScreenEffects, RecoveriesRestAtTheirHeightThenRiseFadingToTheirTop) {
    // For HP the resting band is 7.5 to 15 per cent of the top: 2.25 to 4.5 for a top of 30, and
    // 3.15 to 6.3 for 42. The counter raises the top, here by 12 for a counter of 3.
    const struct {
        uint8_t kind;
        int index;
        float restLow, restHigh, top;
    } recoveries[] = {
        {DamagedData::kRecoveryHp, 0, 2.25f, 4.5f, 30},
        {DamagedData::kRecoveryHp, 3, 3.15f, 6.3f, 42},
        {DamagedData::kRecoveryMp, 0, 22.875f, 26.25f, 45}, // MP stands 15 higher.
    };
    for (const auto& recovery : recoveries) {
        SCOPED_TRACE(int(recovery.kind) * 10 + recovery.index);
        const NumEffectShow* number =
            showNumber({.kind = recovery.kind, .value = 40, .burstIndex = recovery.index});
        const auto* digits = dynamic_cast<const engine::LabelAtlas*>(*number->getChildren().begin());
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->getZOrder(), 1);
        runFor(0.45);
        EXPECT_GE(digits->getPositionY(), recovery.restLow - 0.01f);
        EXPECT_LE(digits->getPositionY(), recovery.restHigh + 0.01f);
        EXPECT_EQ(digits->getOpacity(), 255);
        // At 1.45 s the number is almost at its top and almost faded out, so both checks leave
        // some room. It goes 0.05 s later.
        runFor(1);
        EXPECT_NEAR(digits->getPositionY(), recovery.top, 3);
        EXPECT_LT(digits->getOpacity(), 40);
        runFor(0.1);
        EXPECT_FALSE(findNode<NumEffectShow>()) << "a recovery shows for 1.5 s";
    }
}

TEST_F(ScreenEffects, ANumberTakesItsPicturesFromItsKindAndFromWhomItStruck) {
    // The strip of a hit and the picture of a word depend on whether the local player was struck:
    // files with t against files with m, strip 1 against strip 4. The value of a status picks its
    // word. An amount is read as signed, so uint32_t(-5) is drawn as -5.
    const struct {
        uint8_t kind;
        uint32_t value;
        uint32_t extra;
        bool local;
        std::string digits; ///< The strip's file and the text, or empty for no digits.
        std::string word;
    } cases[] = {
        {DamagedData::kHit, uint32_t(-5), 0, false, "num/4.png -5", ""},
        {DamagedData::kHit, 12, 1, true, "num/1.png 12", "num/t1.png"},
        {DamagedData::kHit, 12, 1, false, "num/4.png 12", "num/m1.png"},
        {DamagedData::kStatus, 0, 0, true, "", "num/t2.png"},
        {DamagedData::kStatus, 1, 0, false, "", "num/m3.png"},
        {DamagedData::kStatus, 3, 0, false, "", "num/m5.png"},
        {DamagedData::kStatus, 7, 0, true, "", "num/t3.png"},
        {DamagedData::kRecoveryHp, 40, 0, true, "num/2.png 40", ""},
        {DamagedData::kRecoveryMp, 40, 0, false, "num/3.png 40", ""},
    };
    for (const auto& expected : cases) {
        // Names the failing row by its kind and the last two digits of its value, which are 91 for
        // uint32_t(-5).
        SCOPED_TRACE(int(expected.kind) * 100 + int(expected.value % 100));
        const NumEffectShow* number = showNumber({.kind = expected.kind,
                                                  .value = expected.value,
                                                  .extra = expected.extra,
                                                  .onLocalPlayer = expected.local,
                                                  .halfSize{30, 50}});
        std::string digits;
        std::string word;
        for (engine::Node* child : number->getChildren()) {
            if (const auto* label = dynamic_cast<engine::LabelAtlas*>(child))
                digits = label->getTexture()->getPath() + " " + label->getString();
            else if (const auto* sprite = dynamic_cast<engine::Sprite*>(child))
                word = sprite->getTexture()->getPath();
        }
        EXPECT_THAT(digits, testing::EndsWith(expected.digits));
        // EndsWith matches everything when the expected text is empty, so this line is what proves
        // that a row without digits has none. The same holds for the word below.
        EXPECT_EQ(digits.empty(), expected.digits.empty());
        EXPECT_THAT(word, testing::EndsWith(expected.word));
        EXPECT_EQ(word.empty(), expected.word.empty());
    }
    const DamagedData nothing{.kind = 0};
    EXPECT_FALSE(NumEffectShow::getNode(&nothing));
}

TEST_F(ScreenEffects, AGainRisesInGreenAndGoes) {
    const NumEffectShow* gain = showNumber({.kind = NumEffectShow::kGain, .value = 30, .burstIndex = 5});
    const auto* label = findNode<engine::LabelTTF>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getParent(), gain);
    EXPECT_EQ(label->getString(), text({TextFile::Menu, 124}) + "+30");
    EXPECT_EQ(label->getColor().r, 0);
    EXPECT_EQ(label->getColor().g, 255);
    EXPECT_EQ(label->getOutlineColor(), engine::Color3::fromRgb(0));
    EXPECT_EQ(label->getFontName(), "song");
    EXPECT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getZOrder(), 1);
    runFor(0.45);
    EXPECT_NEAR(label->getPositionY(), 15, 0.5f);
    // Now 1.45 s in, the label is close to its top of 50 but may not have reached it, hence the
    // margin of 4. At 1.55 s the number must be gone.
    runFor(1);
    EXPECT_NEAR(label->getPositionY(), 50, 4);
    runFor(0.1);
    EXPECT_FALSE(findNode<NumEffectShow>());
}

TEST_F(ScreenEffects, AChargeBarBreaksWhereItWasInterrupted) {
    // Finds strips by the width cut out of their texture, which shows how much of the picture is
    // used whatever the node's scale is. The small tolerance takes up float rounding.
    const auto stripsOf = [&](float width) {
        return std::ranges::count_if(findAll<engine::Sprite>(), [=](const engine::Sprite* sprite) {
            return std::abs(sprite->getTextureRect().size.width - width) < 0.001f;
        });
    };
    ChargeUI* broken = show(ChargeUI::getChargeUI(400, 200, ChargeUI::kCast, "Fireball"));
    broken->setPercentage(37);
    broken->doFinish();
    ChargeUI* complete = show(ChargeUI::getChargeUI(400, 300, ChargeUI::kGathering, ""));
    complete->setPercentage(100);
    complete->doFinish();
    // A full strip is 163 wide, so 37 per cent is 163 * 0.37 = 60.31. Two such strips exist after
    // the interruption, the fill and the broken bar laid over it. The completed bar adds no broken
    // one, so a width of 163 occurs once.
    EXPECT_EQ(stripsOf(60.31f), 2);
    EXPECT_EQ(stripsOf(163), 1);
    runFor(1.9);
    EXPECT_EQ(findAll<ChargeUI>().size(), 2u);
    runFor(0.2);
    EXPECT_FALSE(findNode<ChargeUI>());
}

// An interrupted bar flashes, blinks its broken part and fades from the inside out; a completed one fades
// whole over a second.
TEST_F(ScreenEffects, AChargeBarsEndIsPlayedOnItsOwnClock) {
    // The cast to a reference throws when a node can't be tinted, so a wrong child ends the test
    // instead of being read as some opacity.
    const auto opacity = [](const engine::Node& node) {
        return int(dynamic_cast<const engine::Tintable&>(node).getOpacity());
    };
    ChargeUI* interrupted = show(ChargeUI::getChargeUI(400, 200, ChargeUI::kCast, "Fireball"));
    interrupted->setPercentage(37);
    engine::Node& background = *interrupted->getChildren()[0];
    engine::Node& fill = *background.getChildren()[0];
    const engine::Node& name = *background.getChildByTag(987);
    // doFinish appends its two nodes at the end, the broken bar first and the flash second, so the
    // count from before it gives their positions. The references taken here stay valid because
    // neither bar leaves the stage during the test.
    const size_t before = background.getChildrenCount();
    interrupted->doFinish();
    ASSERT_EQ(background.getChildrenCount(), before + 2);
    const engine::Node& broken = *background.getChildren()[before];
    const engine::Node& flash = *background.getChildren()[before + 1];
    ChargeUI* completed = show(ChargeUI::getChargeUI(400, 300, ChargeUI::kGathering, "Herbs"));
    completed->setPercentage(100);
    engine::Node& whole = *completed->getChildren()[0];
    completed->doFinish();

    // Both bars finished with no frame between them, so they share one clock. The checks below
    // stand at 0.05, 0.15, 0.25 and 0.8 s.
    runFor(0.05);
    EXPECT_EQ(opacity(broken), 0) << "the broken bar waits a tenth";
    EXPECT_GT(opacity(flash), 128);
    runFor(0.1);
    EXPECT_EQ(opacity(broken), 255);
    EXPECT_LT(opacity(flash), 255);
    EXPECT_NEAR(opacity(fill), 128, 40) << "the fill goes in 0.3 s";
    runFor(0.1);
    EXPECT_EQ(opacity(flash), 0);
    EXPECT_EQ(opacity(background), 255) << "the background waits 0.4 s";
    runFor(0.55);
    // The background is half gone at 0.8 s, twice its wait of 0.4 s. The completed bar has lost
    // 0.8 of its opacity by then, which leaves 255 * 0.2 = 51, and its name fades in step with it.
    EXPECT_NEAR(opacity(background), 128, 30);
    EXPECT_NEAR(opacity(broken), 128, 30);
    EXPECT_LT(opacity(name), 20) << "the name goes in 0.8 s";
    EXPECT_EQ(opacity(fill), 0);
    EXPECT_NEAR(opacity(whole), 255 * 0.2, 30) << "a completed bar fades over a second";
    EXPECT_EQ(opacity(*whole.getChildByTag(987)), opacity(whole));
}

TEST_F(ScreenEffects, AChargeBarsFillIsCutToItsShareAndItsEndStandsOnAWholePoint) {
    const struct {
        uint32_t percent;
        float fillWidth;
        float endX;
    } cases[] = {{50, 81.5f, 81}, {0, 0, 0}, {100, 163, 163}};
    ChargeUI* bar = show(ChargeUI::getChargeUI(400, 200, ChargeUI::kCast, ""));
    for (const auto& [percent, fillWidth, endX] : cases) {
        bar->setPercentage(percent);
        const auto* fill = dynamic_cast<engine::Sprite*>(bar->getChildren()[0]->getChildren()[0]);
        ASSERT_NE(fill, nullptr);
        EXPECT_FLOAT_EQ(fill->getTextureRect().size.width, fillWidth) << percent;
        // Stays at one child however often the percentage is set: the end piece is moved, not
        // added again.
        ASSERT_EQ(fill->getChildrenCount(), 1) << percent;
        EXPECT_EQ(fill->getChildren()[0]->getPosition(), Point(endX, 4.5f)) << percent;
    }
}

TEST_F(ScreenEffects, AMonstersBarIsSmallerItsNameStandsUnderItAndItBreaksWhole) {
    ChargeUI* bar = show(ChargeUI::getMonstChargeUI(nullptr, ChargeUI::kMonsterCast, "Ogre"));
    ASSERT_EQ(bar->getChildrenCount(), 1);
    engine::Node& background = *bar->getChildren()[0];
    EXPECT_FLOAT_EQ(background.getScaleX(), 0.7f);
    const engine::Node* name = background.getChildByTag(987);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getPosition(), Point(background.getContentSize().width / 2, 0));
    EXPECT_EQ(name->getAnchorPoint(), Point(0.5f, 0));
    EXPECT_EQ(name->getScaleY(), -1);
    EXPECT_EQ(name->getZOrder(), 0);

    bar->setPercentage(37);
    const size_t before = background.getChildrenCount();
    bar->doFinish();
    ASSERT_EQ(background.getChildrenCount(), before + 2) << "the broken bar and the flash";
    const auto* broken = dynamic_cast<engine::Sprite*>(background.getChildren()[before]);
    ASSERT_NE(broken, nullptr);
    // Made only to measure the uncut picture; it is never given a parent. The broken bar of a
    // monster has this full width, not the 60.31 that a cut at 37 per cent would give.
    const engine::Sprite* whole = ui::UIResourcesManage::create("fonts/k2.png");
    ASSERT_NE(whole, nullptr);
    EXPECT_FLOAT_EQ(broken->getTextureRect().size.width, whole->getTextureRect().size.width);
    EXPECT_NE(broken->getTextureRect().size.width, 60.31f);
}

TEST_F(ScreenEffects, ASoulCatchesGaugeFillsUpwardsUnderItsNameAndGoesWithItsCircle) {
    ChargeUI* bar = show(ChargeUI::getChargeUI(400, 200, ChargeUI::kSoulCatch, "Catching"));
    const engine::Node* circle = bar->getChildByTag(1988);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getAnchorPoint(), Point(0.5f, 0));
    EXPECT_EQ(circle->getScaleY(), -1);
    engine::ProgressTimer* gauges[2] = {};
    std::ranges::transform(bar->getChildren(), gauges,
                           [](engine::Node* child) { return dynamic_cast<engine::ProgressTimer*>(child); });
    // The circle and the gauge are the only direct children, the gauge second. The name hangs on
    // the gauge, at its far end.
    ASSERT_EQ(bar->getChildrenCount(), 2);
    ASSERT_NE(gauges[1], nullptr);
    engine::ProgressTimer& gauge = *gauges[1];
    EXPECT_EQ(gauge.getAnchorPoint(), Point(0.5f, 0));
    EXPECT_EQ(gauge.getScaleY(), -1);
    const auto* name = dynamic_cast<engine::LabelTTF*>(gauge.getChildByTag(987));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Catching");
    EXPECT_EQ(name->getPosition(), Point(gauge.getContentSize().width / 2, gauge.getContentSize().height));

    bar->setPercentage(40);
    EXPECT_EQ(gauge.getPercentage(), 40);
    bar->doFinish();
    // The circle is a child of the bar, so it leaves with it; the gauge needs no step of its own.
    runFor(2.1);
    EXPECT_FALSE(findNode<ChargeUI>());
}

TEST_F(ScreenEffects, AChargeBarWithoutItsBackgroundPictureKeepsItsNameAndStillBreaks) {
    loseFile("fonts/13.png");
    ChargeUI* bar = show(ChargeUI::getChargeUI(400, 200, ChargeUI::kCast, "Fireball"));
    // A lambda, since the labels have to be searched anew when it is called.
    const auto names = [&] {
        return std::ranges::count_if(findAll<engine::LabelTTF>(), [](const engine::LabelTTF* label) {
            return label->getString() == "Fireball";
        });
    };
    EXPECT_EQ(names(), 1);
    bar->setPercentage(37);
    const size_t before = findAll<engine::Sprite>().size();
    bar->doFinish();
    EXPECT_EQ(findAll<engine::Sprite>().size(), before + 3) << "the broken bar, its end and the flash";
}

TEST_F(ScreenEffects, ASoulTurnsAlongTheShorterArcAndArrivesOnce) {
    // Rows are heading, goal and result. Headings 80 degrees apart turn by 10, 40 apart take the
    // goal at once even across zero, and 5 apart keep the heading.
    const float turns[][3] = {{90, 10, 80}, {10, 90, 20}, {-10, 30, 30}, {30, -10, -10}, {15, 10, 15}};
    for (const auto& [heading, goal, expected] : turns)
        EXPECT_EQ(Parabola::turnTowards(heading, goal), expected) << heading << " to " << goal;

    // Notes the name of the action it is sent, so a second arrival would show as a second entry.
    // It is declared before the soul, which is handed its address, and so outlives it.
    struct : ui::ActionListener {
        void itemAction(ui::UIComponent*, ui::ActionEvent* event) override { names.push_back(event->name()); }
        std::vector<std::string> names;
    } listener;
    // The Ref keeps the soul alive after it has left its parent; without it, the loop below would
    // ask a dead object for its position and parent.
    const engine::Ref<Parabola> soul =
        show(Parabola::node({300, 200}, {700, 200}, &listener, engine::makeRef<ui::Action>("soul")));
    runFor(0.2);
    // The target lies to the right, at 700, yet the soul first flies to the left of its start at
    // 300.
    EXPECT_LT(soul->getCurrentX(), 300);
    // Its hops shorten to 16 pixels and quicken until it takes one a frame.
    float longestStep = 0;
    // Runs its own single frame and measures the distance covered in it, so the longest step found
    // is a step of one frame. It ends when the soul has removed itself.
    ASSERT_TRUE(runUntil([&] {
        const Point before{soul->getCurrentX(), soul->getCurrentY()};
        runFrames(1);
        longestStep = std::max(longestStep, before.distanceTo({soul->getCurrentX(), soul->getCurrentY()}));
        return !soul->getParent();
    }));
    EXPECT_NEAR(longestStep, 16, 0.5);
    EXPECT_THAT(listener.names, testing::ElementsAre("soul"));
}

// Shows them side by side for a picture to look at; the only value checked is one caption, the
// rest is that nothing fails.
TEST_F(ScreenEffects, AllOfThemHaveTheirPicturesAndTexts) {
    EffectCartoon* effects = show(EffectCartoon::node());
    effects->addEffect(EffectCartoon::kTaskFinished);
    effects->doNumEffect(-50, 2);
    CDCartoon* countdown = show(CDCartoon::node(2));
    countdown->setPosition(680, 200);
    countdown->start();
    // The bars stand at x 100, 300, 550 and 700; the extra 50 for kind 1 keeps it clear of its
    // neighbour.
    for (const uint32_t kind : {0, 1, 3, 4})
        show(ChargeUI::getChargeUI(100 + 150 * kind + (kind == 1) * 50, 420, kind, "Casting"))
            ->setPercentage(60);
    for (const uint8_t kind : {1, 2, 3, 4, 99}) {
        // The kind is capped at 5 for the position only, so the numbers stand at x 60, 200, 340,
        // 480 and 620 and the last one, of kind 99, stays in the row.
        showNumber({.kind = kind, .value = 1234, .extra = 1, .burstIndex = 3, .halfSize{30, 50}},
                   {std::min<int>(kind, 5) * 140 - 80, 80});
    }
    // Late enough for the effects to be under way and short of the 0.6 s after which the first
    // numbers leave.
    runFor(0.4);
    EXPECT_TRUE(showsText("Diamonds-50"));
    saveScreenshot("battle-screen-effects");
}

} // namespace
} // namespace test
