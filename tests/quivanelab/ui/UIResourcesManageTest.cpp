#include "quivanelab/ui/UIResourcesManage.h"

#include "engine/sprite/Sprite.h"
#include "tests/quivanelab/ui/StageFixture.h"

namespace ui {
namespace {

using Resources = test::StageFixture;

TEST_F(Resources, TheBudgetIsKeptInBytesAndDecidesNothing) {
    UIResourcesManage::destroyInstance();
    UIResourcesManage& manage = *UIResourcesManage::sharedResManage();
    EXPECT_EQ(manage.getMaxMemory(), 0);
    writePicture("panel.png", 40, 20, 0xFF0000FF);
    EXPECT_NE(UIResourcesManage::create("res://panel.png", false), nullptr) << "a budget of 0";
    EXPECT_EQ(UIResourcesManage::create("res://absent.png"), nullptr);

    manage.setMaxMemory(30);
    manage.setReleaseProportion(80);
    EXPECT_EQ(manage.getMaxMemory(), 30 * 1048576);
    EXPECT_EQ(manage.getReleaseProportion(), 80);
    manage.setMaxMemory(4096);
    EXPECT_EQ(manage.getMaxMemory(), 0) << "32 bits of bytes";
    EXPECT_TRUE(manage.checkMemory(false));

    UIResourcesManage::destroyInstance();
    EXPECT_EQ(UIResourcesManage::sharedResManage()->getMaxMemory(), 0);
    EXPECT_EQ(UIResourcesManage::sharedResManage()->getReleaseProportion(), 0);
}

TEST_F(Resources, SpritesComeFromARegionOrFromFramesWhileTheirFileIsLoaded) {
    writePicture("sheet.png", 64, 32, 0x00FF00FF);
    engine::Sprite* region = UIResourcesManage::create("res://sheet.png", engine::Rect{8, 4, 24, 12});
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->getContentSize(), (engine::Size{24, 12}));

    host.writeAsset("sheet.frames", std::string_view("corner 0 0 16 8\n"));
    EXPECT_EQ(UIResourcesManage::spriteWithFrameName("corner"), nullptr);
    UIResourcesManage::addSpriteFramesWithFile("res://sheet.frames", "res://sheet.png");
    engine::Sprite* corner = UIResourcesManage::spriteWithFrameName("corner", false);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->getContentSize(), (engine::Size{16, 8}));
    UIResourcesManage::removeSpriteFramesFromFile("res://sheet.frames");
    EXPECT_EQ(UIResourcesManage::spriteWithFrameName("corner"), nullptr);
}

} // namespace
} // namespace ui
