// The bar width rule and the floating label that the card screens lend the others.

#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/pack/CardCells.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Image.h"
#include "tests/support/SampleContent.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/GameTest.h"

#include <fstream>
#include <iterator>

namespace test {
namespace {

using quivane::CCardMegBox;
using quivane::CCardpack;
using quivane::CSwallowUI;

TEST(CardBar, IsEmptyWithoutProgressFullFromTheMaximumOnAndAShareBetween) {
    struct Case {
        int width, current, maximum;
        float expected;
    };
    // Progress 0 is empty even when the maximum is 0, while 7 of 0 is full. Negative progress is
    // not held at 0: -5 of 10 gives -100. In the last case 200 times 20,000,000 is 4,000,000,000,
    // more than a 32-bit int holds, so the share must not be worked out in plain int.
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
    CSwallowUI::createBloodAction(canvas, {100, 10}, {100, 0}, "+120", canvas, false);
    CSwallowUI::createBloodAction(canvas, {50, 10}, {50, 30}, "-5", nullptr, true);
    // Without a parent nothing may be created, which is why the count below is 2 and not 3.
    CSwallowUI::createBloodAction(nullptr, {0, 0}, {0, 0}, "nowhere", nullptr, false);
    ASSERT_EQ(canvas->getChildrenCount(), 2);
    auto* rising = dynamic_cast<engine::LabelTTF*>(canvas->getChildren()[0]);
    auto* sinking = dynamic_cast<engine::LabelTTF*>(canvas->getChildren()[1]);
    ASSERT_TRUE(rising && sinking);
    EXPECT_EQ(rising->getColor(), engine::Color3(0, 255, 0));
    EXPECT_EQ(sinking->getColor(), engine::Color3(255, 0, 0));
    EXPECT_EQ(rising->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(sinking->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_LT(rising->getScaleY(), 0) << "upright in a layout";
    // After 0.75 seconds the label is halfway from 10 to 0. A smaller y is higher up here, so the
    // falling number is a rise.
    runFor(0.75);
    EXPECT_NEAR(rising->getPositionY(), 5, 1);
    runFor(1);
    EXPECT_EQ(canvas->getChildrenCount(), 0);
}

class LevelMark : public OnBareStage {
protected:
    /// The picture on the screen now.
    engine::Image screen(const std::string& name) {
        saveScreenshot(name);
        std::ifstream in(sampleContent().parent_path() / "screenshots" / (name + ".png"), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        engine::Image image;
        // An ASSERT cannot be used in a function that returns a value, so a picture that fails to
        // load is reported and the empty image is still returned.
        EXPECT_TRUE(image.initWithImageData(bytes));
        return image;
    }
};

TEST_F(LevelMark, LeavesTheDigitsThatFollowItClear) {
    // The soul skills draw the same mark and digits at the same places.
    auto* icon = show(engine::Node::create());
    icon->setContentSize({56, 56});
    icon->setPosition(200, 200);
    CCardpack::drawNumberIcon(icon, icon->getContentSize(), 1, 3);
    engine::Node* digits = icon->getChildByTag(quivane::cardtag::kLevel);
    engine::Node* mark = nullptr;
    // The mark has no tag to look it up by, so it is taken as the child that is not the digits.
    for (engine::Node* child : icon->getChildren())
        mark = child != digits ? child : mark;
    ASSERT_TRUE(digits && mark);
    auto* tinted = dynamic_cast<engine::Tintable*>(mark);
    ASSERT_NE(tinted, nullptr);
    // Pure green for the mark and pure red for the digits let a pixel be told apart by its
    // channels. The frame run afterwards draws the new colours before the picture is taken.
    tinted->setColor({0, 255, 0});
    dynamic_cast<engine::Tintable*>(digits)->setColor({255, 0, 0});
    runFrames(1);

    const engine::Image image = screen("level_mark");
    const engine::Viewport viewport = engine::Director::instance().getViewport();
    const engine::Rect box = viewRect(*digits);
    // The digits' box is in view coordinates and the picture in pixels, so both corners are
    // converted before the loop.
    const engine::Point from = viewport.toPixel(box.origin);
    const engine::Point to = viewport.toPixel({box.maxX(), box.maxY()});
    int markInDigits = 0;
    for (int y = int(from.y); y < int(to.y); ++y) {
        for (int x = int(from.x); x < int(to.x); ++x) {
            const uint32_t colour = image.getColor(x, y);
            // Red lies in the top byte and green in the one below. A pixel counts as the mark's
            // when green is above 120 and red below 80, so the red digits themselves never count.
            const uint32_t red = colour >> 24;
            const uint32_t green = (colour >> 16) & 0xff;
            markInDigits += green > 120 && red < 80;
        }
    }
    EXPECT_EQ(markInDigits, 0);
}

} // namespace
} // namespace test
