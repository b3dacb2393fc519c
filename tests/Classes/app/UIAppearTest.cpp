/*
 * Checks panels that move or grow into view and out again. The fixture is itself the listener:
 * each finished movement adds a word and the state to one string, which the tests compare after
 * letting time pass. A test makes an animation for a panel, runs it in, runs it out, and looks at
 * the panel's place or scale on the way.
 */
#include "Classes/app/widget/UIAppear.h"

#include "tests/support/game/GameTest.h"

namespace {

using namespace quivane;
using engine::Point;

class PanelAppearing : public test::OnBareStage, public UIAppearListener {
protected:
    void appearFinished(UIAppear* appear) override {
        // The state is read during the call, so in2 and out4 also show that it has already moved
        // on when the listener hears.
        heard += "in" + std::to_string(appear->getCurState()) + " ";
    }
    void removeFinished(UIAppear* appear) override {
        heard += "out" + std::to_string(appear->getCurState()) + " ";
    }

    engine::Node* panelAt(Point position) {
        auto* panel = show(engine::Node::create());
        panel->setPosition(position);
        return panel;
    }

    std::string heard;
};

TEST_F(PanelAppearing, EachMovementGoesThereAndBackFromWhereThePanelStandsWhenItStarts) {
    // Each panel is moved home after its animation is made: the slides measure from where it stands when
    // they start, and the plain move returns where the panel was when it was handed over.
    constexpr Point kMade{40, 60};
    constexpr Point kHome{100, 200};
    struct Case {
        engine::Ref<UIAppear> appear;
        Point start;
        Point shown;
        Point back;
    };
    // The slides start 480 below, 800 left or 800 right of home: 200 - 480 = -280, 100 - 800 =
    // -700, 100 + 800 = 900.
    const Case cases[] = {
        {UIAppear::createUpDownAnimation(panelAt(kMade), this, 0.2f, 0.1f), {100, -280}, kHome, {100, -280}},
        {UIAppear::createLeftRighAnimation(panelAt(kMade), this, 0.2f, 0.1f),
         {-700, 200},
         kHome,
         {-700, 200}},
        {UIAppear::createRightLeftAnimation(panelAt(kMade), this, 0.2f, 0.1f), {900, 200}, kHome, {900, 200}},
        {UIAppear::createMoveToAnimation(panelAt(kMade), this, {300, 10}, 0.2f, 0.1f),
         kHome,
         {300, 10},
         kMade},
    };
    for (const auto& [appear, start, shown, back] : cases) {
        heard.clear();
        appear->getShowNode()->setPosition(kHome);
        appear->runAppearAnimation();
        EXPECT_EQ(appear->getShowNode()->getPosition(), start);
        runFor(0.4);
        EXPECT_EQ(appear->getShowNode()->getPosition(), shown);
        appear->runRemoveAnimation();
        runFor(0.3);
        EXPECT_EQ(appear->getShowNode()->getPosition(), back);
        EXPECT_EQ(appear->getCurState(), UIAppear::State::Removed);
        EXPECT_EQ(heard, "in2 out4 ");
    }
}

TEST_F(PanelAppearing, TheDroppingPanelBouncesInAndItsStatesMoveWithoutAListener) {
    engine::Node* panel = panelAt({100, 200});
    const engine::Ref<UIAppear> appear = UIAppear::createUpDownAnimation(panel, nullptr, 1, 2);
    appear->runAppearAnimation();
    EXPECT_EQ(appear->getCurState(), UIAppear::State::Appearing);
    runFor(0.5);
    EXPECT_GT(panel->getPositionY(), 60) << "without its bounce it would stand half way, at -40";
    runFor(0.6);
    EXPECT_EQ(appear->getCurState(), UIAppear::State::Appeared);
    appear->runRemoveAnimation();
    EXPECT_EQ(appear->getCurState(), UIAppear::State::Removing);
    runFor(0.5);
    // Half a second of two covers a quarter of 480, so the panel is 120 below 200, at 80; 9 units
    // allow for less than 0.04 seconds of frame timing.
    EXPECT_NEAR(panel->getPositionY(), 80, 9) << "the way out takes its own two seconds, not eased";
    runFor(1.6);
    EXPECT_EQ(appear->getCurState(), UIAppear::State::Removed);
}

TEST_F(PanelAppearing, ASlideTakenBackHalfWayLeavesFromWhereThePanelHasGot) {
    engine::Node* panel = panelAt({100, 200});
    const engine::Ref<UIAppear> appear = UIAppear::createRightLeftAnimation(panel, this, 1, 1);
    appear->runAppearAnimation();
    runFor(0.5);
    const float halfWay = panel->getPositionX();
    ASSERT_GT(halfWay, 100);
    appear->runRemoveAnimation();
    runFor(1.2);
    // The way out is measured from where the panel turns back, not from 100, so it ends beyond the
    // 900 it came in from.
    EXPECT_EQ(panel->getPosition(), (Point{halfWay + 800, 200}));
    EXPECT_EQ(appear->getCurState(), UIAppear::State::Removed);
    // The movement in was cut at half its time, yet its end is reported, and before that of the
    // way out.
    EXPECT_EQ(heard, "in2 out4 ");
}

TEST_F(PanelAppearing, AGrowingPanelKeepsItsPlaceAndOutlivesItsAnimation) {
    engine::Node* panel = panelAt({0, 0});
    panel->setAnchorPoint({0.25f, 0.5f});
    engine::Ref<UIAppear> appear =
        UIAppear::createScaleAnimationByPosition(panel, {200, 100}, {400, 120}, this, 0.2f, 0.1f);
    // The anchor moves to 400 / 800 and 1 - 120 / 480. The position then makes up for the shift:
    // 0.25 * 200 = 50 and 0.25 * 100 = 25.
    EXPECT_EQ(panel->getAnchorPoint(), (Point{0.5f, 0.75f}));
    appear->runAppearAnimation();
    EXPECT_EQ(panel->getPosition(), (Point{50, 25}));
    EXPECT_EQ(panel->getScaleX(), 0) << "it grows from nothing";
    runFor(0.4);
    EXPECT_EQ(panel->getScaleX(), 1);
    EXPECT_EQ(panel->getScaleY(), -1);
    EXPECT_EQ(heard, "in2 ");

    // Let go in mid-movement, the animation still shrinks the panel and reports its end.
    appear->runRemoveAnimation();
    appear.reset();
    runFor(0.3);
    EXPECT_EQ(panel->getScaleX(), 0);
    EXPECT_EQ(panel->getScaleY(), 0);
    EXPECT_EQ(heard, "in2 out4 ");
}

TEST_F(PanelAppearing, APanelThatHasGoneIsNotMoved) {
    engine::Node* panel = panelAt({100, 200});
    const engine::Ref<UIAppear> appear = UIAppear::createLeftRighAnimation(panel, this, 0.2f, 0.1f);
    panel->removeFromParent();
    runFrames(1);
    // The animation does not keep its panel alive: once the panel is gone it yields null, and both
    // runs leave the state Idle and the listener unheard.
    ASSERT_EQ(appear->getShowNode(), nullptr);
    appear->runAppearAnimation();
    appear->runRemoveAnimation();
    runFor(0.4);
    EXPECT_EQ(appear->getCurState(), UIAppear::State::Idle);
    EXPECT_EQ(heard, "");
}

} // namespace
