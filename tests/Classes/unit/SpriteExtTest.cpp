/*
 * Tests two sprites: SpriteExt1, which shows a loaded actor through a cell node of its own, and
 * SpriteExt, which draws the cuts of an animation file from one picture. The first group loads
 * sample actors, steps their actions and frames, and looks at the node, the listener and the entry
 * in MyResourceManager. The second writes small pictures and hex-built animation files to the test
 * host, then checks the parsed AnimInfo, the stepping and the pixels on the scene. Where a value
 * is passed on by a visit, such as the alpha or the release level, a frame has to run before the
 * check.
 */
#include "Classes/unit/SpriteExt.h"

#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/base/Log.h"
#include "engine/texture/Image.h"
#include "quivanelab/g2d/world/CCellSprite.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/res/MyResInfo.h"
#include "quivanelab/res/ResourceSets.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

using EditorSprite = test::OnBareStage;
using AnimationFile = test::FrameworkTest;

// Keeps what it is told in call order, so that a test can compare the whole sequence and also
// notice a call too many.
struct LoadLog : LoadResutlListener {
    void loadResutl(bool ok, int) override { results.push_back(ok); }
    void loadExt(const std::string& key, const std::string& value) override {
        // Joined again with the equals sign, so an expectation reads like the line in the
        // resource: "shield" and "3" become "shield=3".
        extensions.push_back(key + "=" + value);
    }

    std::vector<bool> results;
    std::vector<std::string> extensions;
};

TEST_F(EditorSprite, MirrorsAndHidesByItsAction) {
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL());
    // Nothing is loaded yet, so there is no action to take and the call is refused.
    EXPECT_FALSE(sprite->setAction(1, true));
    sprite->loadActor(2002, true, false, 80);

    // The sign carries the mirroring. The action is reported with its sign, as -4, and a negative
    // one shows as an x scale of -1 on the node.
    sprite->setActionAndFrame(-4, 2, 0);
    EXPECT_EQ(sprite->getCurrentAction(), -4);
    EXPECT_EQ(sprite->getCurentFrame(), 2);
    // An action set afresh starts from its first frame; one kept keeps its frame.
    sprite->setActionAndFrame(3, 1, 0);
    ASSERT_EQ(sprite->getCurentFrame(), 1);
    // Action 3 is already the current one and the flag is false, so frame 1 stays.
    sprite->setAction(3, false);
    EXPECT_EQ(sprite->getCurentFrame(), 1);
    // The number is the same and the sign alone differs, yet with the flag true the frame goes
    // from 1 back to 0.
    EXPECT_TRUE(sprite->setAction(-3, true));
    EXPECT_EQ(sprite->getCurrentAction(), -3);
    EXPECT_EQ(sprite->getNodeScaleX(), -1);
    EXPECT_EQ(sprite->getCurentFrame(), 0);
    sprite->setActionAndFrame(-4, 2, 0);
    // The count is one past the last action. Such an action hides the sprite and is not taken
    // over, so the current one is still -4.
    sprite->setActionAndFrame(sprite->getAnimateCount(), 0, 0);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getCurrentAction(), -4);

    // Two things decide whether the sprite shows: a valid action and this flag. Action 0 undoes
    // the hiding from above, but the sprite stays hidden until the flag is true again.
    sprite->setNeedVisible(false);
    sprite->setActionAndFrame(0, 0, 0);
    EXPECT_FALSE(sprite->isVisible());
    sprite->setNeedVisible(true);
    EXPECT_TRUE(sprite->isVisible());
}

// Empty, it answers the defaults; loaded, its node takes the blend given before and the alpha before every
// visit, and it knows the first frame's bounds. Its frames loop, or stay on the last.
TEST_F(EditorSprite, GivesItsNodeItsBlendAndAlphaAndStepsItsFrames) {
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL());
    EXPECT_TRUE(sprite->isEnd());
    EXPECT_EQ(sprite->getCurentFrame(), 0);
    EXPECT_EQ(sprite->getCurrentAction(), 0);
    EXPECT_EQ(sprite->getNodeScaleX(), 1);
    EXPECT_EQ(sprite->getMaxFrame(), 0);

    constexpr qv::Blend kAdding{GL_SRC_ALPHA, GL_ONE};
    // Blend and alpha are given while there is no node to take them, so the sprite has to keep
    // both until loadActor makes one.
    sprite->setBlend(kAdding);
    sprite->setAlpha(0.25f);
    sprite->loadActor(2002, true, false, 80);
    ASSERT_NE(sprite->getCellSprite(), nullptr);
    EXPECT_EQ(sprite->getCellSprite()->getBlend(), kAdding);
    EXPECT_FLOAT_EQ(sprite->getCellSprite()->getAlpha(), 0.25f);
    sprite->setAlpha(0.5f);
    runFrames(1);
    EXPECT_FLOAT_EQ(sprite->getCellSprite()->getAlpha(), 0.5f);
    qv::CCD bounds;
    ASSERT_TRUE(sprite->getMeta()->getVisibleBounds(0, 0, bounds));
    // Two empty boxes would also be equal, so the comparison below means something only if the
    // first frame has a width.
    EXPECT_NE(bounds.x2 - bounds.x1, 0) << "the sample's first frame has a size";
    EXPECT_EQ(std::tuple(sprite->getVisibleBounds().x1, sprite->getVisibleBounds().y1,
                         sprite->getVisibleBounds().x2, sprite->getVisibleBounds().y2),
              std::tuple(bounds.x1, bounds.y1, bounds.x2, bounds.y2));

    // Looks for the first action with at least two frames, because with a single frame the first
    // is also the last, and looping could not be told from stopping. The index is tested before
    // getFrameCount is asked, so the search ends at the count.
    int action = 0;
    while (action < sprite->getAnimateCount() &&
           sprite->getCellSprite()->getMeta()->getFrameCount(action) < 2)
        ++action;
    ASSERT_LT(action, sprite->getAnimateCount()) << "the sample has an action of several frames";
    sprite->setAction(action, true);
    const int last = sprite->getMaxFrame() - 1;
    sprite->setCurrentFrame(last);
    ASSERT_TRUE(sprite->isEnd());
    // From the last frame this step stays where it is, while updateFrame below goes round to frame
    // 0.
    sprite->changeToNextFrame();
    EXPECT_EQ(sprite->getCurentFrame(), last);
    sprite->updateFrame(0);
    EXPECT_EQ(sprite->getCurentFrame(), 0);
    EXPECT_FALSE(sprite->isEnd());
}

TEST_F(EditorSprite, LoadsOnceAndOutlivesItsResource) {
    // The load of 999999 at the end of this test is meant to fail, so the name is announced
    // beforehand.
    allowMissing("999999");
    LoadLog log;
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL(&log));
    sprite->loadActor(2002, true, false, 80);
    // The same request again is skipped, and the listener does not hear a second result.
    sprite->loadActor(2002, true, false, 80);
    EXPECT_THAT(log.results, testing::ElementsAre(true));

    // Clears the actors from the cache while the sprite is still on the stage, then runs a frame,
    // so the sprite has to get through a visit after its resource was cleared.
    MyResourceManager::getInstance(true)->ClearByResType(MyResourceManager::ResType::Actor, true);
    runFrames(1);
    // This is the request that was skipped before. After the clearing it loads again and reports,
    // which gives the second true in the list below.
    sprite->loadActor(2002, true, false, 80);
    // Copied first, so that neither the argument nor the expected message depends on what the load
    // does to the sprite's own key.
    const std::string key = sprite->getKey();
    sprite->loadAnimation(key, "999999", true, false, 80);
    EXPECT_THAT(log.results, testing::ElementsAre(true, true, false));
    EXPECT_FALSE(sprite->isLoadFinish());
    EXPECT_THAT(host.messageBoxes(), testing::ElementsAre(key + " 999999"));
}

TEST_F(EditorSprite, AScaleLineScalesTheDrawingAndNotTheNodeAndAShieldLineGoesToTheListener) {
    LoadLog log;
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL(&log));
    sprite->loadActor(2002, true, false, 80);
    // Asks for the resource under the sprite's own key, so that the edit below reaches the lines
    // that the sprite reads.
    qv::CellResource* resource = MyResourceManager::getInstance(true)->addResource(sprite->getKey(), false);
    ASSERT_TRUE(resource && resource->getSetSprite(sprite->getId()));
    // The sample's actors carry no such lines, so this one is given a broken one, a scale, a shield and one
    // that nothing reads.
    auto& lines = const_cast<qv::SpriteSet*>(resource->getSetSprite(sprite->getId()))->appendData;
    // The lines belong to a resource held by the cache, so the old length is noted and the
    // additions are cut off again at the end. Otherwise they would stay with the actor for later
    // loads from the same entry.
    const size_t before = lines.size();
    // "scale" has no equals sign and "shield=4=5" has two, so both are passed over. The 0.8
    // becomes the draw scale and "shield=3" goes to the listener, while "glow=1" reaches neither.
    lines.insert(lines.end(), {"scale", "scale=0.8", "shield=3", "glow=1", "shield=4=5"});
    // Mirrored before the lines are read, so that the x scale of -1 checked below proves that the
    // 0.8 did not overwrite it.
    sprite->setAction(-1, true);
    // The same sprite again only reads its lines.
    const qv::CCellSprite* node = sprite->getCellSprite();
    sprite->loadActor(2002, true, false, 80);
    EXPECT_EQ(sprite->getCellSprite(), node);
    EXPECT_FLOAT_EQ(sprite->getCellSprite()->getDrawScale(), 0.8f);
    EXPECT_EQ(sprite->getNodeScaleX(), -1);
    EXPECT_THAT(log.extensions, testing::ElementsAre("shield=3"));
    lines.resize(before);
}

TEST_F(EditorSprite, EveryVisitReportsItsResourceToTheCacheAlsoWhileItIsHidden) {
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL());
    // The two makers differ in their anchor: the empty sprite hangs from 0, 1 and the one made
    // from a file from 0, 0.
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Point(0, 1));
    EXPECT_EQ(show(SpriteExt1::spriteWithFile("res://sheet.png"))->getAnchorPoint(), engine::Point(0, 0));
    // The fraction is there on purpose. The level has to arrive in the cache entry as 80, cut off,
    // where rounding would give 81.
    sprite->loadActor(2002, true, false, 80.7f);
    sprite->setNeedVisible(false);
    // The cache hands out the general resource type, while the render count and the levels are in
    // MyResInfo, hence the cast.
    auto* info = dynamic_cast<ui::MyResInfo*>(
        MyResourceManager::getInstance(true)->addResource(sprite->getKey(), false));
    ASSERT_NE(info, nullptr);
    // The check is on the difference, so visits counted before this point do not matter.
    const uint32_t drawn = info->renderTotal;
    runFrames(1);
    EXPECT_EQ(info->renderTotal, drawn + 1);
    EXPECT_EQ(info->releaseLevel, 80u);
    EXPECT_EQ(info->secondLevel, 20u);
    EXPECT_FALSE(info->resident);

    // Asked for the same sprite, it keeps its node but takes the new keep flag and level at once.
    sprite->loadActor(2002, true, true, 90);
    runFrames(1);
    EXPECT_TRUE(info->resident);
    EXPECT_EQ(info->releaseLevel, 90u);
}

TEST_F(EditorSprite, AHandedOverNodeGivesWayToTheNextLoad) {
    LoadLog log;
    SpriteExt1* sprite = show(SpriteExt1::spriteWithNULL(&log));
    sprite->loadActor(2002, true, false, 80);
    SpriteExt1* other = show(SpriteExt1::spriteWithNULL());
    // A second actor supplies the picture data for a node that the first sprite did not load
    // itself.
    other->loadActor(1001, true, false, 80);
    ASSERT_TRUE(sprite->getCellSprite() && other->getMeta());

    // The maker hands its own reference over; the test watches the node with one more.
    auto* made = new qv::CCellSprite(other->getMeta());
    // Makes two references: the maker's, which setCellResoure takes over, and this one. Once the
    // sprite lets go of the node the count has to be 1. A higher count would mean a leak, and
    // without this reference the node could not be looked at any more.
    const engine::Ref<qv::CCellSprite> stranger(made);
    sprite->setCellResoure(made);
    EXPECT_EQ(sprite->getCellSprite(), stranger.get());
    EXPECT_EQ(stranger->getParent(), sprite);
    runFrames(1);
    // Asked for its own figure again, it loads it in the stranger's place.
    sprite->loadActor(2002, true, false, 80);
    EXPECT_NE(sprite->getCellSprite(), stranger.get());
    EXPECT_EQ(stranger->getParent(), nullptr);
    EXPECT_EQ(stranger->retainCount(), 1u) << "only the test's own reference is left";
    EXPECT_THAT(log.results, testing::ElementsAre(true, true));
}

// The three parts of an animation file, in the order in which they are joined: modules, frames,
// actions. They are separate so that tests can swap one or leave it out. The one module is the
// rectangle 0, 0, 20, 10, which covers the whole of the pictures used here.
const std::string kModules = "00000000 0100  0000 0000 1400 0a00 ";
// Frame 0 has the module 10 lower and, mirrored, 40 to the right. Frame 1 is empty.
const std::string kFrames = "00000000 0200  0200 0000 0000 0a00 0000  0000 2800 0000 0100  0000 ";
// Action 0 plays both frames, action 1 the empty one alone.
const std::string kActions = "00000000 0200  0200 0000 0100  0100 0100";

// Colours without alpha, red in the highest byte. Pixels are written as colour << 8 | 0xFF, which
// makes kRed 0xFF0000FF, while the colour matcher takes the constant as it is.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

/// 20 x 10, red on the left and blue on the right.
void writeTwoColourSheet(test::TestHost& host) {
    engine::Image picture;
    picture.initWithSize(20, 10);
    picture.setPixels(kRed << 8 | 0xFF, 0, 0, 10, 10);
    picture.setPixels(kBlue << 8 | 0xFF, 10, 0, 10, 10);
    host.writeAsset("sheet.png", picture.encodePng());
}

TEST_F(AnimationFile, IsDrawnCutByCut) {
    writeTwoColourSheet(host);
    host.writeAsset("walk.anim", test::hex(kModules + kFrames + kActions));

    SpriteExt* sprite = show(SpriteExt::spriteWithFile("res://sheet.png"));
    sprite->loadAnimation("walk.anim");
    // The fractions are dropped when drawing, not rounded: 100.6 counts as 100, so the second cut,
    // 40 to the right, begins at 140 and not at 141.
    sprite->setPosition(100.6f, 200.4f);
    // The file has actions 0 and 1. A negative action is refused here; it does not mean a mirrored
    // one as it does for SpriteExt1.
    EXPECT_FALSE(sprite->setAction(2));
    EXPECT_FALSE(sprite->setAction(-1));
    ASSERT_TRUE(sprite->setAction(0));
    // Two frames show that the offsets do not add up. Each draw starts from the given position, so
    // x is 140 after both, not 180.
    runFrames(2);
    // The cuts hang down from y 200. The first lies 10 lower, at x 100 to 120 and y 180 to 190,
    // with red in its left half. The second lies at x 140 to 160 and y 190 to 200, and its left
    // half is blue because it is mirrored.
    EXPECT_THAT(colorAt(toView(scene(), {105, 185})), test::IsColor(kRed));
    EXPECT_THAT(colorAt(toView(scene(), {145, 195})), test::IsColor(kBlue));
    // The node stands where the last cut was drawn, at whole pixels.
    EXPECT_EQ(sprite->getPosition(), (engine::Point{140, 200}));

    // The offsets grow with the node's scale.
    sprite->setScale(2);
    // At scale 2 the offset of 40 becomes 80, so the node ends at 180. The first cut is now 40 x
    // 20 and begins 20 lower, at y 160 to 180, with red up to x 120.
    runFrames(1);
    EXPECT_THAT(colorAt(toView(scene(), {110, 170})), test::IsColor(kRed));
    EXPECT_EQ(sprite->getPosition(), (engine::Point{180, 200}));
}

TEST_F(AnimationFile, StepsThroughAnActionAndStopsOrLoopsAtItsEnd) {
    host.writeAsset("walk.anim", test::hex(kModules + kFrames + kActions));
    SpriteExt* sprite = SpriteExt::spriteWithNULL();
    // Without an animation the frame stands still.
    sprite->setActionAndFrame(0, 0, 2);
    sprite->update(0);
    sprite->changeToNextFrame();
    EXPECT_EQ(sprite->getCurentFrame(), 0);

    sprite->loadAnimation("walk.anim");
    ASSERT_TRUE(sprite->setAction(0));
    EXPECT_EQ(sprite->getMaxFrame(), 2);
    EXPECT_FALSE(sprite->isEnd());
    // Frames 0 and 1 exist. The first step goes to 1 and the second stays there, whereas update
    // goes on from the end to 0.
    sprite->changeToNextFrame();
    sprite->changeToNextFrame();
    EXPECT_EQ(sprite->getCurentFrame(), 1);
    EXPECT_TRUE(sprite->isEnd());
    sprite->update(0);
    EXPECT_EQ(sprite->getCurentFrame(), 0);
    // Frame 2 is one past the last, so the call is ignored and frame 0 stays.
    sprite->setCurrentFrame(2);
    EXPECT_EQ(sprite->getCurentFrame(), 0);
    sprite->setCurrentFrame(1);
    EXPECT_EQ(sprite->getCurentFrame(), 1);

    // An action that it lacks is still taken, from its first frame, and keeps the last one's length.
    EXPECT_FALSE(sprite->setAction(5));
    EXPECT_EQ(sprite->getCurrentAction(), 5);
    EXPECT_EQ(sprite->getCurentFrame(), 0);
    EXPECT_EQ(sprite->getMaxFrame(), 2);

    // With one frame, it is always at the end.
    ASSERT_TRUE(sprite->setAction(1));
    EXPECT_TRUE(sprite->isEnd());
    sprite->update(0);
    sprite->changeToNextFrame();
    EXPECT_EQ(sprite->getCurentFrame(), 0);
    EXPECT_TRUE(sprite->isEnd());
}

TEST_F(AnimationFile, DrawsNothingWithoutAPictureOrBeyondItsAction) {
    writeTwoColourSheet(host);
    host.writeAsset("walk.anim", test::hex(kModules + kFrames + kActions));
    SpriteExt* sprite = show(SpriteExt::spriteWithNULL());
    sprite->loadAnimation("walk.anim");
    sprite->setPosition(100, 200);
    ASSERT_TRUE(sprite->setAction(0));
    // Action and position are already set, so the absent picture is the one reason for the black
    // spot. The same place turns red below, once a picture is loaded.
    runFrames(1);
    EXPECT_THAT(colorAt(toView(scene(), {105, 185})), test::IsColor(kBlack));

    // A load that fails leaves the sprite without a texture. One that succeeds sets the texture
    // rectangle to the whole picture.
    sprite->loadTexture("res://absent.png");
    EXPECT_EQ(sprite->getTexture(), nullptr);
    sprite->loadTexture("res://sheet.png");
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTextureRect(), (engine::Rect{0, 0, 20, 10}));
    EXPECT_EQ(sprite->getAnchorPoint(), (engine::Point{0, 1}));
    runFrames(1);
    EXPECT_THAT(colorAt(toView(scene(), {105, 185})), test::IsColor(kRed));

    // A frame or an action beyond the file's is not drawn.
    for (const auto& [action, frame] : {std::pair{0, 2}, {2, 0}, {-1, 0}, {0, -1}}) {
        // The pairs are one past the last frame, one past the last action, and a negative value of
        // each. If the first were ignored, frame 0 would stay and the spot would still be red, so
        // setActionAndFrame lets through a frame that setCurrentFrame turns away.
        sprite->setActionAndFrame(action, frame, 9);
        runFrames(1);
        EXPECT_THAT(colorAt(toView(scene(), {105, 185})), test::IsColor(kBlack)) << action << " " << frame;
    }
}

TEST_F(AnimationFile, TurnsAndMirrorsEachCutByItsCode) {
    // Quarters of 10 x 5: red and blue above, green and white below.
    engine::Image picture;
    // Four colours tell all eight orientations apart. With red on the left and blue on the right
    // alone, the picture upside down would look like the picture as it is.
    picture.initWithSize(20, 10);
    picture.setPixels(kRed << 8 | 0xFF, 0, 0, 10, 5);
    picture.setPixels(kBlue << 8 | 0xFF, 10, 0, 10, 5);
    picture.setPixels(kGreen << 8 | 0xFF, 0, 5, 10, 5);
    picture.setPixels(kWhite << 8 | 0xFF, 10, 5, 10, 5);
    host.writeAsset("quarters.png", picture.encodePng());
    // Frame N is the whole picture once, with file code N; the one action plays them in turn.
    std::string frames = "00000000 0900 ";
    std::string actions = "00000000 0100 0900 ";
    for (int code = 0; code < 9; ++code) {
        // Adds a frame with one cut that carries this code, and an entry in the action that plays
        // this frame. The digit behind a 0 makes one hex byte, which works for codes up to 9 and
        // would break the string from 10 on.
        frames += "0100 0000 0000 0000 0" + std::to_string(code) + "00 ";
        actions += "0" + std::to_string(code) + "00 ";
    }
    host.writeAsset("turns.anim", test::hex(kModules + frames + actions));

    // The colours are those expected in the middle of each quarter of the box. The scene's y grows
    // upwards, so the top has the greater y.
    struct Case {
        int code;
        engine::Rect box; ///< In the scene, from its lower left corner.
        uint32_t topLeft, topRight, bottomLeft, bottomRight;
    };
    // The sprite stands at 100, 200. A quarter turn changes the 20 x 10 cut to 10 x 20 and also
    // moves it to another side of that point: code 4 covers x 90 to 100 and y 180 to 200, code 5
    // covers x 100 to 110 and y 200 to 220.
    const Case cases[] = {
        {0, {100, 190, 20, 10}, kRed, kBlue, kGreen, kWhite}, // as it is
        {1, {100, 190, 20, 10}, kBlue, kRed, kWhite, kGreen}, // mirrored
        {2, {100, 190, 20, 10}, kGreen, kWhite, kRed, kBlue}, // upside down
        {3, {100, 190, 20, 10}, kWhite, kGreen, kBlue, kRed}, // turned 180
        {4, {90, 180, 10, 20}, kGreen, kRed, kWhite, kBlue},  // turned 90
        {5, {100, 200, 10, 20}, kBlue, kWhite, kRed, kGreen}, // turned 270
        {6, {90, 200, 10, 20}, kWhite, kBlue, kGreen, kRed},  // mirrored and turned 90
        {7, {100, 180, 10, 20}, kRed, kGreen, kBlue, kWhite}, // mirrored and turned 270
        {8, {100, 190, 20, 10}, kRed, kBlue, kGreen, kWhite}, // unknown: as it is
    };
    SpriteExt* sprite = show(SpriteExt::spriteWithFile("res://quarters.png"));
    sprite->loadAnimation("turns.anim");
    sprite->setPosition(100, 200);
    ASSERT_TRUE(sprite->setAction(0));
    for (const Case& c : cases) {
        // Frame N carries code N, so the code also selects the frame.
        sprite->setCurrentFrame(c.code);
        runFrames(1);
        // Samples lie a quarter of the way in from the edges, well clear of the borders between
        // colours. For code 0 that is x 105 and 115, y 192.5 and 197.5.
        const float left = c.box.origin.x + c.box.size.width / 4;
        const float right = c.box.origin.x + c.box.size.width * 3 / 4;
        const float bottom = c.box.origin.y + c.box.size.height / 4;
        const float top = c.box.origin.y + c.box.size.height * 3 / 4;
        EXPECT_THAT(colorAt(toView(scene(), {left, top})), test::IsColor(c.topLeft)) << c.code;
        EXPECT_THAT(colorAt(toView(scene(), {right, top})), test::IsColor(c.topRight)) << c.code;
        EXPECT_THAT(colorAt(toView(scene(), {left, bottom})), test::IsColor(c.bottomLeft)) << c.code;
        EXPECT_THAT(colorAt(toView(scene(), {right, bottom})), test::IsColor(c.bottomRight)) << c.code;
    }
}

TEST_F(AnimationFile, ShowsItsContentInTheLog) {
    host.writeAsset("walk.anim", test::hex(kModules + kFrames + kActions));
    const engine::Ref<AnimInfo> info(AnimInfo::animInfoWithFile("walk.anim"));
    ASSERT_TRUE(info);
    std::vector<std::string> logged;
    // Every line goes to the vector for the length of one call. The earlier sink is put back
    // before the check, because the lambda refers to a local of this test.
    const auto before = engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    info->showInLog();
    engine::setLogSink(before);
    // An entry is one call of the sink, so the line breaks inside some of them belong to the text.
    // The number after trans is that of the Transform value, not the file's code: the mirrored cut
    // has code 1 and is logged as 2.
    EXPECT_THAT(logged,
                testing::ElementsAre(
                    "modules: 1\nframes:2\nacts: 2", "####################show modules###################",
                    "module index : 0", "moduls rect(0,0,20,10)",
                    "####################end show modules###################",
                    "####################show frame###################", "frame index: 0", "cut num: 2",
                    "cut attr(module index :0, off_x: 0, off_y: 10, trans:0 )",
                    "cut attr(module index :0, off_x: 40, off_y: 0, trans:2 )", "frame index: 1",
                    "cut num: 0", "####################end show frame###################",
                    "####################show action###################", "action index: 0",
                    "frame num: 2\nframe: ", "0", "1", "action index: 1", "frame num: 1\nframe: ", "1",
                    "####################end show action###################"));
}

TEST_F(AnimationFile, ReadsEveryTransformCodeAndAnEmptyFile) {
    using enum AnimInfo::Transform;
    // Code 2 is the picture upside down, which equals mirroring plus a half turn, hence
    // MirrorTurn180. Codes outside 0 to 7 fall back to None.
    const std::pair<int16_t, AnimInfo::Transform> cases[] = {
        {0, None},    {1, Mirror},       {2, MirrorTurn180}, {3, Turn180}, {4, Turn90},
        {5, Turn270}, {6, MirrorTurn90}, {7, MirrorTurn270}, {8, None},    {-1, None},
    };
    for (const auto& [code, transform] : cases)
        EXPECT_EQ(AnimInfo::getTransPara(code), transform) << code;

    // Three sections with a count of zero are a valid file. It yields an object without content,
    // not null, and even action 0 is then refused.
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
    // Each content breaks one rule: the actions are absent, an action plays frame 2 where there
    // are just 0 and 1, the cuts name a module where there is none, and a count has no entries
    // behind it. The result is null, as it is for an absent file.
    for (const std::string& content : {kModules + kFrames, kModules + kFrames + "00000000 0100 0100 0200",
                                       "00000000 0000" + kFrames + kActions, std::string("00000000 ffff")}) {
        host.writeAsset("bad.anim", test::hex(content));
        EXPECT_EQ(AnimInfo::animInfoWithFile("bad.anim"), nullptr) << content;
    }
    EXPECT_EQ(AnimInfo::animInfoWithFile("absent.anim"), nullptr);
}

} // namespace
} // namespace quivane
