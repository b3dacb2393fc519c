// The pictures that the in-game download shows while the player waits.

#include "Classes/update/download/PictureShow.h"
#include "Classes/update/download/DownloadAside.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

// Plays the download's pictures on a bare stage and checks them against the clock: one picture at
// a time, then the tips, then the round again. The first test steps a whole OneByOneShow second by
// second and reads shownPicture() beside the state of its children. The second needs only a
// DownloadAside and follows the position of its rolling column.
class PictureShows : public test::OnBareStage {};

TEST_F(PictureShows, OneByOneShowsEachPictureAloneAndThenStartsAgainWithTheTips) {
    auto* pictures = show(engine::create<OneByOneShow>(engine::Size{800, 480}, PictureShow::kUsualTips));
    const DownloadAside& tips = *findNode<DownloadAside>();
    // The tips roll above the pictures, and each picture lies above the one before.
    EXPECT_EQ(tips.getZOrder(), 100);
    // Doubles as the count of pictures: each must have the next z-order in the order of the
    // children, so a final 6 stands for the z-orders 0 to 5. The animation is left out because it
    // would repeat 0.
    int z = 0;
    for (engine::Node* child : pictures->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<ui::SimpleAnimat*>(child)) {
            EXPECT_EQ(child->getZOrder(), z++);
        }
    }
    EXPECT_EQ(z, 6);
    // The animation shares the first picture's z-order and came after it: it draws over that one alone.
    const auto* animation = dynamic_cast<ui::SimpleAnimat*>(pictures->getChildren()[1]);
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(runUntil([&] { return pictures->shownPicture() == 0; }, 40));
    EXPECT_FALSE(tips.isVisible());

    int highest = 0;
    const auto visiblePictures = [&] {
        int visible = 0;
        for (engine::Node* child : pictures->getChildren()) {
            const auto* picture = dynamic_cast<engine::Sprite*>(child);
            visible += picture && picture->isVisible() && picture->getOpacity() > 0 ? 1 : 0;
        }
        return visible;
    };
    // One look a second. shownPicture() is -1 while no picture shows, which leaves the highest
    // index as it is.
    for (int second = 0; second < 47; ++second) {
        runFor(1);
        highest = std::max(highest, pictures->shownPicture());
        EXPECT_LE(visiblePictures(), 1) << second;
    }
    EXPECT_EQ(highest, 5);
    ASSERT_TRUE(runUntil([&] { return pictures->shownPicture() == -1; }, 2));
    EXPECT_TRUE(tips.isVisible());
    runFor(1);
    EXPECT_TRUE(animation->isLastFrame()) << "it fades in as it ended";
    runFor(3);
    EXPECT_FALSE(animation->isLastFrame()) << "and then plays from the start";
}

TEST_F(PictureShows, AStripRollsItsTipsFromTheStart) {
    DownloadAside* strip = DownloadAside::daWithWidthHeight({"one", "two"}, 400, 52);
    ASSERT_NE(strip, nullptr);
    show(strip);
    // Y grows downwards here, so a falling y means that the column rises into the strip.
    const engine::Node& column = *strip->getChildren()[0];
    runFor(1);
    const float entering = column.getPositionY();
    EXPECT_GT(entering, 52) << "placed below the strip, by the strip and the column's height";
    runFor(1);
    EXPECT_LT(column.getPositionY(), entering);
}

} // namespace
} // namespace quivane
