// The bar width rule and the floating label that the card screens lend the others.

#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CSwallowUI.h"
#include "engine/text/LabelTTF.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using quivane::CCardMegBox;
using quivane::CSwallowUI;

TEST(CardBar, IsEmptyWithoutProgressFullFromTheMaximumOnAndAShareBetween) {
    struct Case {
        int width, current, maximum;
        float expected;
    };
    for (const Case& each :
         {Case{200, 0, 100, 0}, Case{200, 0, 0, 0}, Case{200, 50, 100, 100}, Case{200, 1, 3, 66.666664f},
          Case{200, 100, 100, 200}, Case{200, 150, 100, 200}, Case{200, 7, 0, 200}, Case{200, -5, 10, -100},
          Case{200, 20'000'000, 30'000'000, 133.33333f}}) {
        EXPECT_FLOAT_EQ(CCardMegBox::getScaleExpBar(each.width, each.current, each.maximum), each.expected)
            << each.width << " " << each.current << " " << each.maximum;
    }
}

class FloatingLabel : public OnBareStage {};

TEST_F(FloatingLabel, RisesGreenToTheTopOrSinksRedAndIsThenRemoved) {
    auto* canvas = show(engine::Node::create());
    CSwallowUI::createBloodAction(canvas, {100, 10}, {100, 0}, "+120", false);
    CSwallowUI::createBloodAction(canvas, {50, 10}, {50, 30}, "-5", true);
    CSwallowUI::createBloodAction(nullptr, {0, 0}, {0, 0}, "nowhere", false);
    ASSERT_EQ(canvas->getChildrenCount(), 2);
    auto* rising = dynamic_cast<engine::LabelTTF*>(canvas->getChildren()[0]);
    auto* sinking = dynamic_cast<engine::LabelTTF*>(canvas->getChildren()[1]);
    ASSERT_TRUE(rising && sinking);
    EXPECT_EQ(rising->getColor(), engine::Color3(0, 255, 0));
    EXPECT_EQ(sinking->getColor(), engine::Color3(255, 0, 0));
    EXPECT_EQ(rising->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(sinking->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_LT(rising->getScaleY(), 0) << "upright in a layout";
    runFor(0.75);
    EXPECT_NEAR(rising->getPositionY(), 5, 1);
    runFor(1);
    EXPECT_EQ(canvas->getChildrenCount(), 0);
}

} // namespace
} // namespace test
