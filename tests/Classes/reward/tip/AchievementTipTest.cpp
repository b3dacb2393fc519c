// The achievement banner as the server's notice brings it up over the town.

#include "Classes/reward/tip/AchievementTip.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/item/notice/ItemObtain.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Looks only at the menu's direct children and keeps their order, so the front is the earliest in
// that list. The pointers own nothing and go stale once a banner leaves, which is why the tests
// call this again after time has run.
std::vector<AchievementTip*> banners() {
    std::vector<AchievementTip*> found;
    for (engine::Node* child : GameMenu::current()->getChildren())
        if (auto* banner = dynamic_cast<AchievementTip*>(child))
            found.push_back(banner);
    return found;
}

class AchievementTipTest : public InGame {};

TEST_F(AchievementTipTest, ANoticeShowsItsTextOnThePlateForThreeSeconds) {
    push(Packet(0xD008).string("<p>Wolf hunter: <p color=\"FF3D84DC\">ten wolves</p></p>"));
    // No frame runs between the push and this check, so the banner is expected as soon as the
    // notice has been pushed. The ASSERT also guards front(), which is undefined on an empty
    // vector.
    ASSERT_EQ(banners().size(), 1u);
    AchievementTip* banner = banners().front();
    EXPECT_THAT(banner->textView()->displayedText(), testing::HasSubstr("ten wolves"));
    const float screenWidth = ui::UEEditDecode::getRealUsedScreenSize().width;
    EXPECT_FLOAT_EQ(banner->picture()->getPositionX(), screenWidth * 0.5f - 45);
    EXPECT_FLOAT_EQ(banner->picture()->getPositionY(), banner->picture()->getContentSize().height * 0.5f);
    EXPECT_FLOAT_EQ(banner->picture()->getScaleY(), -1) << "upright in the menu's downward y";
    EXPECT_EQ(banner->getZOrder(), 100);
    // The text is the plate's child, centred across it at the plate's own height, upright.
    TextShow* text = banner->textView();
    EXPECT_EQ(text->getParent(), banner->picture());
    EXPECT_FLOAT_EQ(text->getPositionX(), banner->picture()->getContentSize().width * 0.5f);
    EXPECT_FLOAT_EQ(text->getPositionY(), banner->picture()->getPositionY());
    EXPECT_EQ(text->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(text->getScaleY(), -1);
    saveScreenshot("achievement_tip");

    runFor(1.5);
    // Each banner keeps its own time. The first is 1.5 s old here; after 1.6 s more it has reached
    // 3.1 s and is gone, while the second stands at 1.6 s. The last 1.5 s brings that one to 3.1 s
    // too.
    push(Packet(0xD008).string("<p>Second notice</p>"));
    EXPECT_EQ(banners().size(), 2u) << "the second lies over the first";
    runFor(1.6);
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_THAT(banners().front()->textView()->displayedText(), testing::HasSubstr("Second notice"));
    runFor(1.5);
    EXPECT_TRUE(banners().empty());
}

TEST_F(AchievementTipTest, ContentWithoutThePlateStillShowsTheNotice) {
    loseFile("zjm78.png");
    push(Packet(0xD008).string("<p>Wolf hunter</p>"));
    ASSERT_EQ(banners().size(), 1u);
    EXPECT_TRUE(showsText("Wolf hunter"));
    saveScreenshot("achievement_tip_without_plate");
    runFor(3.1);
    EXPECT_TRUE(banners().empty());
}

TEST_F(AchievementTipTest, NoBannerWhileGainNoticesAreOff) {
    // The switch is set through a static call, not on an object of this test, so it goes back on
    // before the check and does not stay off for whatever runs next.
    ItemObtain::setShow(false);
    push(Packet(0xD008).string("Ten wolves hunted"));
    ItemObtain::setShow(true);
    EXPECT_TRUE(banners().empty());
}

} // namespace
} // namespace test
