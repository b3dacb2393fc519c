// The guide's overlay in the running game: the dark mask and its holes as they are seen, the pointers and
// their hosts, the note box, the trails, and the touch lock.

#include "Classes/guide/NewPlayerHelper.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/texture/Image.h"
#include "engine/texture/PixelFormat.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "tests/support/SampleContent.h"
#include "tests/support/game/InGame.h"

#include <fstream>
#include <iterator>

namespace quivane {
namespace {

using H = NewPlayerHelper;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kTrail[] = "uieffect/track/230_85/effect.xml";

// The pointer description.

struct DescriptionCase {
    std::vector<std::string> subKeys;
    std::string text;
    bool arrow;
    bool none;
    std::array<float, 8> values;
};

TEST(GuidePointerDescription, ReadsItsSubKeysInOrder) {
    const DescriptionCase cases[] = {
        {{"text=Go on", "arrow"}, "Go on", true, false, {}},
        // A text that holds "=" itself is not one.
        {{"text=a=b"}, "", false, false, {}},
        {{"offet(10%20)"}, "", false, false, {10, 20}},
        {{"offet(%10%20)"}, "", false, false, {10, 20}},
        // One value moves the pointer only across; one that is no number leaves its slot.
        {{"offet(10)"}, "", false, false, {10}},
        {{"offet(x%7%1%2%3%4%5%6%99)"}, "", false, false, {0, 7, 1, 2, 3, 4, 5, 6}},
        // "null" drops what came before it.
        {{"arrow", "text=hi", "null"}, "", false, true, {}},
    };
    for (const DescriptionCase& entry : cases) {
        SCOPED_TRACE(testing::PrintToString(entry.subKeys));
        const H::PointerDescription pointer = H::parsePointerDescription(entry.subKeys);
        EXPECT_EQ(pointer.text, entry.text);
        EXPECT_EQ(pointer.arrow, entry.arrow);
        EXPECT_EQ(pointer.none, entry.none);
        EXPECT_EQ(pointer.values, entry.values);
    }

    const H::PointerDescription note =
        H::parsePointerDescription({"note(%Tap <b>here</b>%100%50%300%80%touch)"});
    EXPECT_TRUE(note.note);
    EXPECT_EQ(note.noteText, "Tap <b>here</b>");
    EXPECT_TRUE(note.noteTouch);
    EXPECT_FALSE(note.noteArrow);
    EXPECT_EQ(note.values, (std::array<float, 8>{0, 0, 0, 0, 100, 50, 300, 80}));
    const H::PointerDescription flipped =
        H::parsePointerDescription({"flip", "noTouch", "note(a%1%2%3%4%arrow)"});
    EXPECT_TRUE(flipped.flip);
    EXPECT_TRUE(flipped.noTouch);
    EXPECT_TRUE(flipped.noteArrow);

    // "null" stops the reading at once: a "noTouch" before it still counts, one after it does not.
    const H::PointerDescription untouched = H::parsePointerDescription({"arrow", "noTouch", "null"});
    EXPECT_TRUE(untouched.none);
    EXPECT_TRUE(untouched.noTouch);
    EXPECT_FALSE(untouched.arrow);
    EXPECT_FALSE(H::parsePointerDescription({"null", "noTouch"}).noTouch);
}

// In the game.

/// A guide laid over the game scene as the game lays it: at the layouts' zero position, as big as the
/// screen that they use.
class GuideOverlay : public test::InGame {
protected:
    explicit GuideOverlay(engine::PixelSize size = {800, 480}) : InGame(size) {}

    void SetUp() override {
        InGame::SetUp();
        GameSetData::getInstance()->setFrameQuality(1, false);
        guide = engine::makeRef<H>();
        const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
        guide->setSize(static_cast<uint16_t>(screen.width), static_cast<uint16_t>(screen.height));
        guide->setPosition(ui::UEEditDecode::getRealZeroPositon());
        GameScene::getInstance()->getScene()->addChild(guide.get(), H::kSceneZ);
        runFrames(1);
    }

    /// The picture on the screen now.
    engine::Image picture(const std::string& name) {
        saveScreenshot(name);
        const auto file = test::sampleContent().parent_path() / "screenshots" / (name + ".png");
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        engine::Image image;
        EXPECT_TRUE(image.initWithImageData(bytes));
        return image;
    }

    /// The mean brightness of the screen's pixels in a rectangle of the view.
    static double brightness(const engine::Image& image, const engine::Rect& view) {
        const engine::Viewport viewport = engine::Director::instance().getViewport();
        const engine::Point from = viewport.toPixel(view.origin);
        const engine::Point to = viewport.toPixel({view.maxX(), view.maxY()});
        double sum = 0;
        int count = 0;
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                const uint32_t colour = image.getColor(x, y);
                sum += (colour >> 24) + ((colour >> 16) & 0xff) + ((colour >> 8) & 0xff);
                ++count;
            }
        }
        return count ? sum / count : 0;
    }

    static engine::Node& hudButton() { return *MainUI::getInstance()->getMenuButton(MainUI::kRewardButton); }

    engine::Ref<H> guide;
};

class GuideOverlayOnDisplay : public testing::WithParamInterface<engine::PixelSize>, public GuideOverlay {
protected:
    GuideOverlayOnDisplay() : GuideOverlay(GetParam()) {}

    std::string shotName(const std::string& name) const {
        return name + "_" + std::to_string(GetParam().width);
    }
};

TEST_P(GuideOverlayOnDisplay, TheHoleLiesOverItsTargetAndTheRestIsDark) {
    engine::Node& target = hudButton();
    const engine::Rect rect = test::viewRect(target);
    ASSERT_GT(rect.size.width, 8);
    const engine::Image before = picture(shotName("guide_without_mask"));

    guide->resetDrawPixel();
    guide->actionWithDark(true);
    guide->addCurStepNode(&target, false);
    runFrames(2);
    const engine::Image after = picture(shotName("guide_hole"));

    // Inside the target the screen is as bright as without the mask, just beside it and in the margins of a
    // screen of another shape it is darkened.
    const auto inset = [](const engine::Rect& area, float by) {
        return engine::Rect{area.minX() + by, area.minY() + by, area.size.width - 2 * by,
                            area.size.height - 2 * by};
    };
    const engine::Rect screen = engine::Director::instance().getViewport().visibleRect();
    const engine::Rect inside = inset(rect, 3);
    EXPECT_NEAR(brightness(after, inside), brightness(before, inside), brightness(before, inside) * 0.04);
    for (const engine::Rect outside : {engine::Rect{rect.minX() - 8, rect.minY(), 5, rect.size.height},
                                       engine::Rect{rect.maxX() + 3, rect.minY(), 5, rect.size.height},
                                       engine::Rect{rect.minX(), rect.maxY() + 3, rect.size.width, 5},
                                       engine::Rect{screen.minX(), screen.minY(), 6, 6},
                                       engine::Rect{screen.maxX() - 6, screen.maxY() - 6, 6, 6}}) {
        SCOPED_TRACE(testing::PrintToString(std::pair{outside.minX(), outside.minY()}));
        EXPECT_NEAR(brightness(after, outside), brightness(before, outside) * (255 - H::kMaskAlpha) / 255, 8);
    }

    bool noTouch = false;
    guide->createArrowAndTextBox(&target, {"arrow", "text=The rewards are here"}, noTouch);
    runFrames(2);
    saveScreenshot(shotName("guide_pointer"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, GuideOverlayOnDisplay,
                         testing::Values(engine::PixelSize{800, 480}, engine::PixelSize{1024, 600}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_F(GuideOverlay, AClosedHoleIsDarkerAndTheLowestQualityDrawsNoMask) {
    engine::Node& target = hudButton();
    guide->resetDrawPixel();
    const engine::Image& mask = guide->getMaskImage();
    ASSERT_EQ(mask.getWidth(), guide->getWidth());
    ASSERT_EQ(mask.getHeight(), guide->getHeigh());
    EXPECT_EQ(mask.getPixel(0, 0), H::kMaskAlpha);

    guide->addCurStepNode(&target, false);
    const engine::Point origin = guide->convertToNodeSpace(target.convertToWorldSpace({2, 2}));
    const int x = static_cast<int>(origin.x);
    const int row = static_cast<int>(origin.y) - 4;
    EXPECT_EQ(mask.getPixel(x, row), 0);
    EXPECT_TRUE(guide->removeCurStepNode(&target));
    EXPECT_EQ(mask.getPixel(x, row), H::kClosedHoleAlpha);

    // A step cleared to point again leaves its holes open; only a reset of the mask, as an advance does,
    // takes them away.
    guide->addCurStepNode(&target, false);
    guide->actionWithDestroy(false, false);
    EXPECT_TRUE(guide->getCurStepNodes().empty());
    EXPECT_EQ(mask.getPixel(x, row), 0);
    guide->resetDrawPixel();
    EXPECT_EQ(mask.getPixel(x, row), H::kMaskAlpha);

    GameSetData::getInstance()->setFrameQuality(2, false);
    guide->actionWithDark(true);
    EXPECT_FALSE(guide->isDark());
    guide->addCurStepNode(&target, false);
    EXPECT_EQ(guide->getDarkTexture(), nullptr);

    GameSetData::getInstance()->setFrameQuality(0, false);
    guide->actionWithDark(true);
    EXPECT_TRUE(guide->isDark());
    ASSERT_NE(guide->getDarkTexture(), nullptr);
    EXPECT_EQ(guide->getDarkTexture()->getPixelFormat(), engine::defaultAlphaPixelFormat());
    EXPECT_NE(engine::defaultAlphaPixelFormat(), engine::PixelFormat::A8);
    // A lost GL context has the guide fill the texture again from its mask.
    auto* texture = const_cast<qv::QVTexture2D*>(guide->getDarkTexture());
    texture->reloadContext();
    EXPECT_NE(texture->beginRender(), 0U);
    EXPECT_EQ(texture->getContentW(), static_cast<uint32_t>(mask.getWidth()));
    guide->actionWithDark(false);
    EXPECT_EQ(guide->getDarkTexture(), nullptr);
}

/// A component of the given size that may clip its children.
qv::UICompoment* box(engine::Node& parent, uint16_t width, uint16_t height, bool clip) {
    auto* component = ui::UIComponent::create(width, height);
    component->setClipBounds(clip);
    parent.addChild(component);
    return component;
}

TEST_F(GuideOverlay, AHoleOverTheLeftEdgeKeepsItsWholeWidthFromTheEdge) {
    guide->resetDrawPixel();
    const engine::Image& mask = guide->getMaskImage();
    // A 60 x 40 target whose left 20 units lie off the mask, half way up the screen.
    qv::UICompoment* target = box(*GameScene::getInstance(), 60, 40, false);
    const engine::Point at = guide->convertToNodeSpace(target->convertToWorldSpace({0, 0}));
    target->setPosition(target->getPosition() + engine::Point{-20 - at.x, mask.getHeight() / 2.0f - at.y});
    guide->addCurStepNode(target, false);

    const int row = mask.getHeight() / 2 - 20;
    EXPECT_EQ(mask.getPixel(0, row), 0);
    EXPECT_EQ(mask.getPixel(59, row), 0) << "the hole starts at the edge and is as wide as its target";
    EXPECT_EQ(mask.getPixel(60, row), H::kMaskAlpha);
}

TEST_F(GuideOverlay, AHoleIsItsTargetsWholeUnitsAndTakesNoOffsetLeftByAnEarlierOne) {
    // Pointed at before there is a mask, the joystick's finder moves its hole; that hole spends the offset.
    H::StepAction create;
    guide->explainAction("create:touchwheel,,arrow", create);
    ASSERT_TRUE(guide->getMaskImage().isEmpty());
    ASSERT_TRUE(guide->actionWithCreate(create));
    EXPECT_EQ(guide->getHoleOffset(), engine::Point());

    guide->resetDrawPixel();
    const engine::Image& mask = guide->getMaskImage();
    // A target of 60.75 x 40.5 units, its corner on whole units half way up the screen.
    qv::UICompoment* target = box(*GameScene::getInstance(), 60, 40, false);
    target->setContentSize({60.75f, 40.5f});
    const engine::Point at = guide->convertToNodeSpace(target->convertToWorldSpace({0, 0}));
    target->setPosition(target->getPosition() + engine::Point{100 - at.x, mask.getHeight() / 2.0f - at.y});
    guide->addCurStepNode(target, false);

    const int row = mask.getHeight() / 2 - 20;
    EXPECT_EQ(mask.getPixel(99, row), H::kMaskAlpha);
    EXPECT_EQ(mask.getPixel(100, row), 0);
    EXPECT_EQ(mask.getPixel(159, row), 0);
    EXPECT_EQ(mask.getPixel(160, row), H::kMaskAlpha) << "60 whole units wide";
    // Its first row is the one in which its lower edge lies, half a unit below 41 rows down.
    EXPECT_EQ(mask.getPixel(130, mask.getHeight() / 2 - 41), 0);
    EXPECT_EQ(mask.getPixel(130, mask.getHeight() / 2 - 2), 0);
    EXPECT_EQ(mask.getPixel(130, mask.getHeight() / 2 - 1), H::kMaskAlpha) << "40 whole units high";
}

TEST_F(GuideOverlay, APointerInAClippingAreaIsCarriedAboveIt) {
    auto* outer = box(*GameScene::getInstance(), 800, 480, false);
    auto* scroll = box(*outer, 200, 100, true);
    engine::Node* target = engine::Node::create();
    target->setContentSize({40, 30});
    box(*scroll, 60, 40, false)->addChild(target);
    bool noTouch = true;
    engine::Node* holder = guide->createArrowAndTextBox(target, {"arrow"}, noTouch);
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(noTouch);
    EXPECT_EQ(holder->getParent(), outer);
    EXPECT_EQ(guide->getBoundHolder(target), holder);

    // Above a clipping area whose parent clips too, the next one up carries it.
    auto* inner = box(*box(*scroll, 100, 50, true), 50, 50, false);
    engine::Node* deeper = engine::Node::create();
    inner->addChild(deeper);
    EXPECT_EQ(guide->createArrowAndTextBox(deeper, {"arrow"}, noTouch)->getParent(), outer);

    // A forced guide carries its pointers itself; "noTouch" is passed on.
    guide->actionWithForce(true);
    engine::Node* forced = guide->createArrowAndTextBox(target, {"arrow", "noTouch"}, noTouch);
    EXPECT_EQ(forced->getParent(), guide.get());
    EXPECT_TRUE(noTouch);
    EXPECT_EQ(guide->getBoundHolder(target), forced);
    guide->actionWithForce(false);
    EXPECT_EQ(guide->createArrowAndTextBox(target, {"arrow", "null"}, noTouch), nullptr);
    EXPECT_FALSE(noTouch);
    // Without a pointer the target may still be kept from the step's nodes.
    EXPECT_EQ(guide->createArrowAndTextBox(target, {"noTouch", "null"}, noTouch), nullptr);
    EXPECT_TRUE(noTouch);
    EXPECT_EQ(guide->getPointerHolders().size(), 3U);

    // A pointer whose host goes is forgotten with its target's entry.
    outer->removeFromParent(true);
    runFrames(1);
    EXPECT_THAT(guide->getPointerHolders(), ElementsAre(forced));
    EXPECT_EQ(guide->getBoundHolder(target), forced);
    EXPECT_EQ(guide->getChildrenCount(), 1);
    guide->cleanArrowAndTextBox();
    EXPECT_EQ(guide->getChildrenCount(), 0);
    EXPECT_THAT(guide->getPointerHolders(), IsEmpty());
}

TEST_F(GuideOverlay, ArrowAndBubbleStandUprightOnEitherKindOfHostAndFlip) {
    // A host whose y axis runs down, as the layouts' does, and one whose y axis runs up.
    engine::Node* downward = engine::Node::create();
    downward->setScaleY(-1);
    GameScene::getInstance()->addChild(downward);
    engine::Node* upward = engine::Node::create();
    GameScene::getInstance()->addChild(upward);
    const auto pointer = [&](engine::Node& host, const std::vector<std::string>& subKeys) {
        engine::Node* target = engine::Node::create();
        target->setPosition(200, 300);
        host.addChild(target);
        bool noTouch = false;
        engine::Node* holder = guide->createArrowAndTextBox(target, subKeys, noTouch);
        EXPECT_EQ(holder->getParent(), &host);
        engine::Node* arrow = nullptr;
        engine::Node* bubble = nullptr;
        for (engine::Node* child : holder->getChildren()) {
            (dynamic_cast<ui::SimpleAnimat*>(child) ? arrow : bubble) = child;
        }
        return std::pair{arrow, bubble};
    };

    const auto [downArrow, downBubble] = pointer(*downward, {"arrow", "text=Here", "offet(10%20%5%6)"});
    ASSERT_TRUE(downArrow && downBubble);
    EXPECT_FLOAT_EQ(downArrow->getScaleY(), 1);
    EXPECT_FLOAT_EQ(downBubble->getScaleY(), -1);
    // The offsets move the anchor right and down on the screen; the bubble stands below and right of it.
    EXPECT_EQ(downArrow->getPosition(), (engine::Point{210, 320}));
    EXPECT_EQ(downBubble->getPosition(), (engine::Point{210 + 5 + 50, 320 + 6 + 40}));

    const auto [upArrow, upBubble] = pointer(*upward, {"arrow", "text=Here", "flip"});
    ASSERT_TRUE(upArrow && upBubble);
    EXPECT_FLOAT_EQ(upArrow->getScaleY(), -1);
    EXPECT_FLOAT_EQ(upArrow->getScaleX(), -1);
    EXPECT_FLOAT_EQ(upBubble->getScaleY(), 1);
    EXPECT_EQ(upBubble->getPosition(),
              (engine::Point{200 + 50 - upBubble->getContentSize().width - 100, 300 - 40}));
}

TEST_F(GuideOverlay, PointersShowOnlyWhileTheirTargetIsSeen) {
    auto* panel = box(*GameScene::getInstance(), 300, 200, false);
    engine::Node* target = engine::Node::create();
    panel->addChild(target);
    bool noTouch = false;
    engine::Node* holder = guide->createArrowAndTextBox(target, {"arrow"}, noTouch);
    panel->setVisible(false);
    runFrames(1);
    EXPECT_FALSE(holder->isVisible());
    panel->setVisible(true);
    runFrames(1);
    EXPECT_TRUE(holder->isVisible());

    // Without a parent the pointer is attached nowhere, and gone after the frame.
    engine::Ref<engine::Node> loose = engine::makeRef<engine::Node>();
    guide->createArrowAndTextBox(loose.get(), {"arrow"}, noTouch);
    EXPECT_EQ(guide->getPointerHolders().size(), 2U);
    runFrames(1);
    EXPECT_THAT(guide->getPointerHolders(), ElementsAre(holder));
}

TEST_F(GuideOverlay, ANoteBoxStandsWhereItsScriptSaysAndATouchAnywhereIsTheSteps) {
    // The step holds the touches and waits for one; its Touch list then sets a mark and holds.
    qv::IniSimpleToolA script;
    ASSERT_EQ(script.LoadData("[1]\nInitAction=force darken\nTouchAction=exitTime:77 return\n"),
              qv::IniDocument::kOk);
    guide->takeScript(std::move(script));
    guide->setCurStep(1);
    guide->explainWithStep();
    runFrames(2);
    ASSERT_TRUE(guide->isForced());
    ASSERT_EQ(guide->getWaitState(), H::touch);
    bool noTouch = false;
    guide->createArrowAndTextBox(&hudButton(), {"note(%Follow the road to the gate.%100%50%300%80%touch)"},
                                 noTouch);
    runFrames(2);
    saveScreenshot("guide_note");

    auto* mask = guide->getChildByTag<ui::UIComponent>(H::kNoteMaskChildTag);
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(mask->getChildrenCount(), 1);
    auto* note = dynamic_cast<qv::UICompoment*>(mask->getChildren()[0]);
    EXPECT_EQ(note->getWidth(), 300);
    EXPECT_EQ(note->getHeigh(), 80);
    // 100 from the left and 50 from the top of the screen.
    const engine::Rect seen = test::viewRect(*note);
    const engine::Point offset = ui::UEEditDecode::getRealOffetPoint();
    EXPECT_NEAR(seen.minX() + offset.x, 100, 1);
    EXPECT_NEAR(seen.minY() + offset.y, 50, 1);
    for (engine::Node* child : note->getChildren()) {
        EXPECT_EQ(dynamic_cast<ui::SimpleAnimat*>(child), nullptr);
    }
    // The note and the line that asks for the touch are one text, in the guide's font: black, then white.
    const auto* words = note->getChildByTag<TextShow>(H::kPointerTextTag);
    ASSERT_NE(words, nullptr);
    const qv::AttributedString& text = words->getLayer()->getText();
    EXPECT_EQ(text.toString(), "Follow the road to the gate.\nTouch to finish.");
    for (size_t index = 0; index < text.length(); ++index) {
        const qv::TextAttribute& look = text.attributeAt(index);
        SCOPED_TRACE(index);
        EXPECT_EQ(std::pair(look.face, look.size), std::pair(std::string("song"), 20.0f));
        EXPECT_EQ(look.color, index < text.toString().find('\n') ? qv::COLOR_BLACK : qv::COLOR_WHITE);
    }

    EXPECT_NE(H::getExitTime(), 77);
    tap(engine::Point{700, 400});
    runFrames(1);
    EXPECT_EQ(H::getExitTime(), 77);
    // A second note of the step takes the first one's place, and the destroy takes the mask away.
    // With "arrow" the box shows that more follows, in its bottom right corner.
    guide->createArrowAndTextBox(&hudButton(), {"note(%Then through the gate.%100%50%300%80%arrow)"},
                                 noTouch);
    mask = guide->getChildByTag<ui::UIComponent>(H::kNoteMaskChildTag);
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(mask->getChildrenCount(), 1);
    const ui::SimpleAnimat* next = nullptr;
    for (engine::Node* child : mask->getChildren()[0]->getChildren()) {
        if (auto* animation = dynamic_cast<ui::SimpleAnimat*>(child))
            next = animation;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getPosition(), engine::Point(280, 20));
    guide->actionWithDestroy(true, false);
    EXPECT_EQ(guide->getChildByTag(H::kNoteMaskChildTag), nullptr);

    // A note without a text is a bare mask, which a touch on it does not end.
    guide->createArrowAndTextBox(&hudButton(), {"note(%%100%50%300%80%touch)"}, noTouch);
    mask = guide->getChildByTag<ui::UIComponent>(H::kNoteMaskChildTag);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getChildrenCount(), 0);
    EXPECT_NE(mask->getEventActionTag(), H::kNoteMaskTag);
}

TEST_F(GuideOverlay, TrailsFitTheirTargetAndTheStaticOneHasOneOwner) {
    auto* target = box(*GameScene::getInstance(), 123, 190, false);
    guide->createTramEffect(target, false, {kTrail, "246", "95"});
    guide->createTramEffect(target, false, {"effect.xml"});
    ASSERT_THAT(guide->getTrailEffects(), testing::SizeIs(1));
    engine::Node* trail = guide->getTrailEffects()[0];
    EXPECT_EQ(trail->getTag(), H::kTrailEffectTag);
    EXPECT_EQ(trail->getParent(), target);
    EXPECT_FLOAT_EQ(trail->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(trail->getScaleY(), -2);
    // A reference size that is not a positive number leaves that scale alone.
    guide->createTramEffect(target, true, {kTrail, "0", "x"});
    EXPECT_FLOAT_EQ(guide->getTrailEffects()[1]->getScaleX(), 1);
    EXPECT_FLOAT_EQ(guide->getTrailEffects()[1]->getScaleY(), 1);
    guide->cleanEffect();
    EXPECT_THAT(guide->getTrailEffects(), IsEmpty());
    EXPECT_EQ(target->getChildrenCount(), 0);

    engine::Ref<engine::Node> first = box(*GameScene::getInstance(), 10, 10, false);
    H::createStaticTramEffect(first.get(), target, false, kTrail, 246, -1);
    ASSERT_EQ(target->getChildrenCount(), 1);
    EXPECT_FLOAT_EQ(target->getChildren()[0]->getScaleY(), -1);
    EXPECT_EQ(H::getStaticTramOwner(), first.get());
    // The same owner again keeps its place; a new one closes the old.
    H::createStaticTramEffect(first.get(), target, false, kTrail, 246, 95);
    EXPECT_NE(first->getParent(), nullptr);
    engine::Ref<engine::Node> second = box(*GameScene::getInstance(), 10, 10, false);
    H::createStaticTramEffect(second.get(), target, false, kTrail, 246, 95);
    EXPECT_EQ(first->getParent(), nullptr);
    H::clearStaticTramPoint(first.get());
    EXPECT_EQ(H::getStaticTramOwner(), second.get());
    H::cleanStaticTramEffect();
    EXPECT_EQ(H::getStaticTramOwner(), nullptr);
    runFrames(2);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(GuideOverlay, AForcedGuideLetsOnlyItsTargetTakeTouches) {
    engine::Node& target = hudButton();
    // A step node whose screen closes stays the guide's until the step lets it go.
    auto* panel = box(*GameScene::getInstance(), 100, 100, false);
    engine::Node* closing = engine::Node::create();
    panel->addChild(closing);
    guide->addCurStepNode(closing, true);
    panel->removeFromParent(true);
    guide->addCurStepNode(&target, false);

    guide->actionWithForce(true);
    EXPECT_TRUE(guide->isForced());
    EXPECT_TRUE(guide->isEnable());
    EXPECT_TRUE(guide->isAllToggleBtnChecked());

    // The joystick beneath takes no touch.
    const engine::Node& plate = *MainUI::getInstance()->getTouchWheel()->getTouchWheelBackNode();
    const engine::Point stick = test::viewRect(plate).centre() + engine::Point{-30, 0};
    touch(engine::TouchPhase::Began, stick);
    runFrames(2);
    EXPECT_FALSE(user().getMoveData().moving);
    touch(engine::TouchPhase::Ended, stick);

    // Without a pointer the watchdog counts the frames; a pointer stops it.
    runFrames(5);
    EXPECT_GE(guide->getWatchdogCounter(), 5U);
    bool noTouch = false;
    guide->createArrowAndTextBox(&target, {"arrow"}, noTouch);
    runFrames(1);
    EXPECT_EQ(guide->getWatchdogCounter(), 0U);

    guide->actionWithForce(false);
    EXPECT_FALSE(guide->isEnable());
    touch(engine::TouchPhase::Began, stick);
    runFrames(2);
    EXPECT_TRUE(user().getMoveData().moving);
    touch(engine::TouchPhase::Ended, stick);

    // The target takes its touch while the rest is held.
    guide->actionWithForce(true);
    tap(target);
    EXPECT_EQ(engine::Director::instance().getLatestTouchUpNode(), &target);

    // A guide that goes without clearing its step takes its target's priority with it: a screen over the
    // target takes the touch again.
    guide->addCurStepNode(&target, false);
    guide->removeFromParent(true);
    guide.reset();
    auto* cover = box(*GameScene::getInstance(), 800, 480, false);
    cover->setEnable(true);
    tap(target);
    EXPECT_NE(engine::Director::instance().getLatestTouchUpNode(), &target);
}

// While the touches are held the walk stops, the reward buttons of the HUD step aside and a box that comes up
// waits out of sight, newest first; letting go shows the buttons again, and the boxes by their priority.
TEST_F(GuideOverlay, HoldingTheTouchesPutsTheWalkTheRewardButtonsAndNewBoxesAside) {
    MailRepair& column = *MailRepair::getInstance();
    column.setHaveOnLineReward(0, 600, 900);
    column.setSlicedDownRewardAvailable(true);
    column.setShowSlicedDownBtn(true);
    world().setAutoRun(sample::kTown, 57, 22);
    runFrames(2);
    ASSERT_TRUE(isShown("lb2"));
    ASSERT_TRUE(isShown("gxyl"));
    ASSERT_TRUE(user().isAutoRunning());

    guide->actionWithForce(true);
    runFrames(2);
    EXPECT_FALSE(user().isAutoRunning());
    EXPECT_FALSE(isShown("lb2"));
    EXPECT_FALSE(isShown("gxyl"));
    openConfirmBox({.text = "older", .priority = 9});
    openConfirmBox({.text = "newest"});
    runFrames(2);
    ASSERT_NE(PopUpNode::getInstance(), nullptr);
    EXPECT_FALSE(PopUpNode::getInstance()->isVisible());
    EXPECT_THAT(confirmText(), HasSubstr("newest"));

    guide->actionWithForce(false);
    runFrames(2);
    EXPECT_TRUE(PopUpNode::getInstance()->isVisible());
    EXPECT_TRUE(isShown("lb2"));
    EXPECT_TRUE(isShown("gxyl"));
    PopUpNode::release();
    openConfirmBox({.text = "urgent", .priority = 9});
    openConfirmBox({.text = "later"});
    runFrames(2);
    EXPECT_THAT(confirmText(), HasSubstr("urgent"));
    PopUpNode::release();
}

// A guide that leaves the screens open lets go of no finger, and still stops a player steering with the
// stick.
TEST_F(GuideOverlay, HoldingTheTouchesStopsAPlayerSteeringWithTheStick) {
    H::StepAction leaveScreensOpen;
    leaveScreensOpen.type = H::kActionDisable;
    leaveScreensOpen.params = {"autoCloseMenu"};
    guide->actionWithStateChange(leaveScreensOpen);
    const engine::Node& plate = *MainUI::getInstance()->getTouchWheel()->getTouchWheelBackNode();
    const engine::Point stick = test::viewRect(plate).centre();
    touch(engine::TouchPhase::Began, stick + engine::Point{10, 0});
    touch(engine::TouchPhase::Moved, stick + engine::Point{40, 0});
    runFrames(2);
    ASSERT_TRUE(user().getMoveData().moving);

    guide->actionWithForce(true);
    runFrames(2);
    EXPECT_FALSE(user().getMoveData().moving);
    touch(engine::TouchPhase::Ended, stick + engine::Point{40, 0});
}

TEST_F(GuideOverlay, AForcedStepWithoutAPointerEndsAfterItsExitTimeAndUnforcingShowsAKeptKill) {
    // A kill while the touches were held shows when they are let go.
    guide->actionWithForce(true);
    guide->saveDeadData(7, 0, 0, "", "", 0, 10, 0, "Gorrum");
    user().setHP(0);
    guide->actionWithForce(false);
    runFrames(2);
    EXPECT_TRUE(KillPopup::getInstance());

    H::StepAction limit;
    limit.params = {"20"};
    H::actionWithExitTime(limit);
    guide->setMissionId(1500);
    TouchTaskTeam::getInstance()->Fold(true);
    runFrames(30);
    guide->actionWithForce(true);
    runFrames(15);
    ASSERT_EQ(guide->getParent(), GameScene::getInstance()->getScene());
    runFrames(10);
    EXPECT_TRUE(guide->isClosing());
    EXPECT_EQ(guide->getParent(), nullptr);
    // The mission's guide leaves its task panel open.
    EXPECT_NE(TouchTaskTeam::getInstance()->getCurState(), TouchTaskTeam::kFolded);
}

TEST_F(GuideOverlay, TheHoleOfATargetFoundWithAnOffsetCoversItToo) {
    // The joystick's plate is a picture whose origin is its bottom left corner; its finder moves the hole.
    H::StepAction create;
    guide->explainAction("create:touchwheel,,arrow", create);
    guide->resetDrawPixel();
    ASSERT_TRUE(guide->actionWithCreate(create));
    const engine::Image& mask = guide->getMaskImage();
    engine::Rect hole{9999, 9999, 0, 0};
    float right = -1;
    float bottom = -1;
    for (int row = 0; row < mask.getHeight(); ++row) {
        for (int x = 0; x < mask.getWidth(); ++x) {
            if (mask.getPixel(x, row) != 0)
                continue;
            // The mask's first row is the screen's bottom one.
            const float top = static_cast<float>(mask.getHeight() - 1 - row);
            hole.origin = {std::min(hole.minX(), static_cast<float>(x)), std::min(hole.minY(), top)};
            right = std::max(right, static_cast<float>(x + 1));
            bottom = std::max(bottom, top + 1);
        }
    }
    const engine::Rect plate =
        test::viewRect(*MainUI::getInstance()->getTouchWheel()->getTouchWheelBackNode());
    const engine::Point offset = ui::UEEditDecode::getRealOffetPoint();
    EXPECT_NEAR(hole.minX(), plate.minX() + offset.x, 1);
    EXPECT_NEAR(right, plate.maxX() + offset.x, 1);
    EXPECT_NEAR(hole.minY(), plate.minY() + offset.y, 1);
    EXPECT_NEAR(bottom, plate.maxY() + offset.y, 1);
}

} // namespace
} // namespace quivane
