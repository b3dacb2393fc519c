#include "Classes/unit/SpriteExt.h"

#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/texture/Image.h"
#include "quivanelab/g2d/world/CCellSprite.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/res/ResourceSets.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

using EditorSprite = test::OnBareStage;
using AnimationFile = test::FrameworkTest;

struct LoadLog : LoadResutlListener {
    void loadResutl(bool ok, int) override { results.push_back(ok); }
    void loadExt(const std::string&, const std::string&) override {}

    std::vector<bool> results;
};

TEST_F(EditorSprite, MirrorsAndHidesByItsAction) {
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL());
    EXPECT_FALSE(sprite->setAction(1, true));
    sprite->loadActor(2002, true, false, 80);

    sprite->setActionAndFrame(-4, 2, 0);
    EXPECT_EQ(sprite->getCurrentAction(), -4);
    EXPECT_EQ(sprite->getCurentFrame(), 2);
    sprite->setActionAndFrame(sprite->getAnimateCount(), 0, 0);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getCurrentAction(), -4);

    sprite->setNeedVisible(false);
    sprite->setActionAndFrame(0, 0, 0);
    EXPECT_FALSE(sprite->isVisible());
    sprite->setNeedVisible(true);
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(EditorSprite, LoadsOnceAndOutlivesItsResource) {
    allowMissing("999999");
    LoadLog log;
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL(&log));
    sprite->loadActor(2002, true, false, 80);
    sprite->loadActor(2002, true, false, 80);
    EXPECT_THAT(log.results, testing::ElementsAre(true));

    MyResourceManager::getInstance(true)->ClearByResType(MyResourceManager::ResType::Actor, true);
    runFrames(1);
    sprite->loadActor(2002, true, false, 80);
    sprite->loadAnimation(sprite->getKey(), "999999", true, false, 80);
    EXPECT_THAT(log.results, testing::ElementsAre(true, true, false));
    EXPECT_FALSE(sprite->isLoadFinish());
}

TEST_F(EditorSprite, AScaleLineScalesTheDrawingAndNotTheNode) {
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL());
    sprite->loadActor(2002, true, false, 80);
    qv::CellResource* resource = MyResourceManager::getInstance(true)->addResource(sprite->getKey(), false);
    ASSERT_TRUE(resource && resource->getSetSprite(sprite->getId()));
    // The sample's actors carry no scale line, so this one is given two: a broken one and a good one.
    auto& lines = const_cast<qv::SpriteSet*>(resource->getSetSprite(sprite->getId()))->appendData;
    const size_t before = lines.size();
    lines.insert(lines.end(), {"scale", "scale=0.8"});
    sprite->setAction(-1, true);
    // The same sprite again only reads its lines.
    const qv::CCellSprite* node = sprite->getCellSprite();
    sprite->loadActor(2002, true, false, 80);
    EXPECT_EQ(sprite->getCellSprite(), node);
    EXPECT_FLOAT_EQ(sprite->getCellSprite()->getDrawScale(), 0.8f);
    EXPECT_EQ(sprite->getNodeScaleX(), -1);
    lines.resize(before);
}

TEST_F(EditorSprite, AHandedOverNodeGivesWayToTheNextLoad) {
    LoadLog log;
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL(&log));
    sprite->loadActor(2002, true, false, 80);
    SpriteExt1* other = show(SpriteExt1::spriteWithNULL());
    other->loadActor(1001, true, false, 80);
    ASSERT_TRUE(sprite->getCellSprite() && other->getMeta());

    const engine::Ref<qv::CCellSprite> stranger = engine::makeRef<qv::CCellSprite>(other->getMeta());
    sprite->setCellResoure(stranger);
    EXPECT_EQ(sprite->getCellSprite(), stranger.get());
    EXPECT_EQ(stranger->getParent(), sprite);
    runFrames(1);
    // Asked for its own figure again, it loads it in the stranger's place.
    sprite->loadActor(2002, true, false, 80);
    EXPECT_NE(sprite->getCellSprite(), stranger.get());
    EXPECT_EQ(stranger->getParent(), nullptr);
    EXPECT_THAT(log.results, testing::ElementsAre(true, true));
}

const std::string kModules = "00000000 0100  0000 0000 1400 0a00 ";
// Frame 0 has the module 10 lower and, mirrored, 40 to the right. Frame 1 is empty.
const std::string kFrames = "00000000 0200  0200 0000 0000 0a00 0000  0000 2800 0000 0100  0000 ";
const std::string kActions = "00000000 0100  0200 0000 0100";

TEST_F(AnimationFile, IsDrawnCutByCut) {
    constexpr uint32_t kRed = 0xFF0000;
    constexpr uint32_t kBlue = 0x0000FF;
    engine::Image picture;
    picture.initWithSize(20, 10);
    picture.setPixels(kRed << 8 | 0xFF, 0, 0, 10, 10);
    picture.setPixels(kBlue << 8 | 0xFF, 10, 0, 10, 10);
    host.writeAsset("sheet.png", picture.encodePng());
    host.writeAsset("walk.anim", test::hex(kModules + kFrames + kActions));

    SpriteExt* sprite = show(SpriteExt::spriteWithFile("res://sheet.png"));
    sprite->loadAnimation("walk.anim");
    sprite->setPosition(100, 200);
    EXPECT_FALSE(sprite->setAction(1));
    ASSERT_TRUE(sprite->setAction(0));
    runFrames(2);
    EXPECT_THAT(colorAt(toView(scene(), {105, 185})), test::IsColor(kRed));
    EXPECT_THAT(colorAt(toView(scene(), {145, 195})), test::IsColor(kBlue));

    sprite->changeToNextFrame();
    sprite->changeToNextFrame();
    EXPECT_EQ(sprite->getCurentFrame(), 1);
    sprite->update(0);
    EXPECT_EQ(sprite->getCurentFrame(), 0);
}

TEST_F(AnimationFile, ReadsEveryTransformCodeAndAnEmptyFile) {
    using enum AnimInfo::Transform;
    const std::pair<int16_t, AnimInfo::Transform> cases[] = {
        {0, None},    {1, Mirror},       {2, MirrorTurn180}, {3, Turn180}, {4, Turn90},
        {5, Turn270}, {6, MirrorTurn90}, {7, MirrorTurn270}, {8, None},    {-1, None},
    };
    for (const auto& [code, transform] : cases)
        EXPECT_EQ(AnimInfo::getTransPara(code), transform) << code;

    host.writeAsset("empty.anim", test::hex("00000000 0000 00000000 0000 00000000 0000"));
    const engine::Ref<AnimInfo> empty(AnimInfo::animInfoWithFile("empty.anim"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getActNum(), 0);
    EXPECT_TRUE(empty->getModules().empty() && empty->getFrames().empty());
    SpriteExt* sprite = SpriteExt::spriteWithNULL();
    sprite->loadAnimation("empty.anim");
    EXPECT_FALSE(sprite->setAction(0));
}

TEST_F(AnimationFile, ADamagedOneIsRefused) {
    for (const std::string& content : {kModules + kFrames, kModules + kFrames + "00000000 0100 0100 0200",
                                       "00000000 0000" + kFrames + kActions, std::string("00000000 ffff")}) {
        host.writeAsset("bad.anim", test::hex(content));
        EXPECT_EQ(AnimInfo::animInfoWithFile("bad.anim"), nullptr) << content;
    }
    EXPECT_EQ(AnimInfo::animInfoWithFile("absent.anim"), nullptr);
}

} // namespace
} // namespace quivane
