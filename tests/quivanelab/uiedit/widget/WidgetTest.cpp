/*
 * Drives button and container widgets with simulated touches on a stage, then checks what is drawn
 * and which actions are heard. Actions reach itemAction of the fixture, which appends them to
 * events as name and number, such as "buy 7". That list grows until takeEvents empties it, so a
 * check that reads events directly also sees what earlier steps of the same test left there. Looks
 * are judged by the colour of single pixels, which count only after a frame has run. Positions and
 * sizes are therefore chosen so that a wrong layout changes the colour at the sampled point.
 */
#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "quivanelab/uiedit/widget/UIButtonControl.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/quivanelab/uiedit/widget/WidgetFixture.h"

namespace {

using test::IsColor;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using MoveType = ui::uiContainerMoveType;

// Pixels read from the stage are compared as red, green and blue without alpha, while writePicture
// takes a fourth byte for alpha: a picture of 0xFF0000FF is expected to read as 0xFF0000.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
// A button of 80 by 40 placed at (100, 100) covers x from 100 to 180 and y from 100 to 140, so the
// first point is on it and the second well off it. Moving or resizing the button means checking
// both again.
constexpr engine::Point kOnButton{120, 120};
constexpr engine::Point kOffButton{300, 300};

// Gives each look of a button a picture of its own colour but the same size, so that one pixel
// tells which of them is showing.
class Widgets : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        writePicture("red.png", 80, 40, 0xFF0000FF);
        writePicture("green.png", 80, 40, 0x00FF00FF);
        writePicture("blue.png", 80, 40, 0x0000FFFF);
    }

    /// Red, green when selected and blue when disabled.
    ui::UIButtonControl* addButton(engine::Node* parent = nullptr) {
        auto* button =
            ui::UIButtonControl::buttonWithFileName("res://red.png", "res://green.png", "res://blue.png");
        // The number 7 comes back as the event's data, which is why a press is expected as "buy
        // 7".
        button->setEventActionByTag(7, this, "buy");
        return place(button, {100, 100}, parent);
    }

    // Draws a frame before it reads the pixel, so that changes made since the last frame are in
    // it. It samples one fixed point, so it tells something about a widget only while that widget
    // covers (120, 120).
    uint32_t look() {
        runFrame();
        return colorAt(kOnButton);
    }
};

/// Hears a widget's actions as a window beside it does, such as the world beside the HUD's buttons.
class WindowBeside : public engine::Node, public ui::ActionListener {
public:
    // Keeps a reference to the caller's list and not a copy, so the list must outlive this
    // listener. In the test it is the fixture's own events, where its entries mix in order with
    // the others.
    explicit WindowBeside(std::vector<std::string>& heard) : heard_(heard) {}
    void itemAction(ui::UIComponent*, ui::ActionEvent* event) override {
        // The prefix tells these entries from the fixture's, and the number is left out: "beside
        // buy", not "buy 7".
        heard_.push_back("beside " + event->name());
    }

private:
    std::vector<std::string>& heard_;
};

// Three listeners hear one tap: the fixture, then the two added here in order. The second renames
// the action and takes the button off the stage, yet the third must still be called and still see
// the name the tap began with, "buy" and not "other".
TEST_F(Widgets, AHandlerMayReplaceTheActionAndDestroyTheWidget) {
    ui::UIButtonControl* button = addButton();
    button->actionDelegate += [](ui::UIComponent* source, ui::ActionEvent*) {
        source->setAction("other");
        source->removeFromParent();
    };
    button->actionDelegate +=
        [this](ui::UIComponent*, ui::ActionEvent* event) { events.push_back("then " + event->name()); };
    // The button is not touched through its pointer after this, since the tap has taken it out of
    // the stage.
    tap(kOnButton);
    EXPECT_THAT(events, ElementsAre("buy 7", "then buy"));
    EXPECT_EQ(stage->getChildrenCount(), 0);
}

TEST_F(Widgets, AButtonWhoseListenerHasGoneTellsNobody) {
    ui::UIButtonControl* button = addButton();
    auto beside = engine::makeRef<WindowBeside>(events);
    // This takes the place of the fixture as listener for the action, which is why the first tap
    // writes "beside buy" alone, without a "buy 7".
    button->setEventActionByTag(7, beside.get(), "buy");
    tap(kOnButton);
    // Lets go of the test's reference while the button still has its action set. The second tap
    // must then add nothing to the list.
    beside.reset();
    tap(kOnButton);
    EXPECT_THAT(events, ElementsAre("beside buy"));
}

// The tap at (120, 120) lies outside a node of 50 by 50 at the origin and inside one of 400 by
// 400. With the first flag alone only the direct parent counts, so case 2 refuses the tap and case
// 3 lets it through despite a small grandparent. With both flags the grandparent counts too, which
// is what refuses it in case 4.
TEST_F(Widgets, TheParentFilterClimbsAsFarAsItIsAsked) {
    const struct {
        engine::Size parent, grandparent;
        bool inParent, allParents, fires;
    } cases[] = {
        {{50, 50}, {50, 50}, false, false, true},   {{50, 50}, {400, 400}, true, false, false},
        {{400, 400}, {50, 50}, true, false, true},  {{400, 400}, {50, 50}, true, true, false},
        {{400, 400}, {400, 400}, true, true, true},
    };
    for (const auto& each : cases) {
        stage->removeAllChildren();
        // The inner add makes the grandparent on the stage and the outer one puts the parent into
        // it, so the sizes are given in the reverse order of nesting.
        addButton(add({{}, each.parent}, add({{}, each.grandparent})))
            ->setTouchInParents(each.inParent, each.allParents);
        tap(kOnButton);
        // Emptying the list here keeps the count to one case. The pointer difference prints the
        // index of the case, from 0.
        EXPECT_EQ(takeEvents().size(), each.fires ? 1u : 0u) << "case " << &each - cases;
    }

    // A plain node, of no size, ends the climb and lets the touch through.
    stage->removeAllChildren();
    auto* plain = engine::Node::create();
    // This outer node does not cover (120, 120), so it would refuse the touch if the climb went on
    // past the plain node.
    add({{}, {50, 50}})->addChild(plain);
    addButton(plain)->setTouchInParents(true, true);
    tap(kOnButton);
    EXPECT_EQ(takeEvents().size(), 1u);
}

TEST_F(Widgets, OnlyACentredBackgroundWithAPictureBecomesASprite) {
    // Its centre is (120, 120), the point that look samples, so a centred dot of 20 by 20 is seen
    // there.
    auto* widget = add<ui::UIComponent>({80, 100, 80, 40});
    const auto setBackground = [&](qv::UILayerStyle style, const char* image) {
        auto background = std::make_unique<qv::UILayerRect>(style);
        background->imageName = image;
        widget->setLayerRect(std::move(background), "res://pictures");
    };
    // The picture exists only in the folder that setBackground passes along, so the bare name
    // "dot.png" has to be looked up there.
    writePicture("pictures/dot.png", 20, 20, 0x00FF00FF);
    setBackground(qv::UILayerStyle::Back4, "dot.png");
    setBackground(qv::UILayerStyle::Back4Center, "missing.png");
    // Checked after two attempts: a picture with the uncentred style and a centred style whose
    // picture is missing. Neither may leave a child behind.
    EXPECT_EQ(widget->getChildrenCount(), 0);
    setBackground(qv::UILayerStyle::Back4Center, "dot.png");
    EXPECT_THAT(look(), IsColor(kGreen));
}

// The card is 300 wide in a container of 200, so x = 250 is on the card but off the container, 350
// is off both and 150 is on both. Only the answer for 250 changes once the container moves.
TEST_F(Widgets, AReleaseOffADragContainerThatIsMovingIsACancel) {
    auto* container = place(ui::UIContainer::containerWithSize(200, 100), {100, 100});
    container->setMoveType(MoveType::Horizontal);
    container->setClipBounds(false);
    auto* card = add<ui::UIComponent>({0, 0, 300, 50}, container);
    card->setTouchInParents(true, true);
    const auto releasedAt = [&](float x) {
        // Only the local point is filled in, as the release test is called directly and no touch
        // runs through the stage. The y of 20 is within the card's height of 50, which leaves x to
        // decide.
        qv::TouchEvent event{};
        event.localPoint = {x, 20};
        return card->testCacheTouchEnded(event);
    };
    // At rest the base test decides, without the parent filter of a touch that begins.
    EXPECT_TRUE(releasedAt(250));
    EXPECT_FALSE(releasedAt(350));
    container->moving(-10, 0);
    // The two checks below mean something only in the moving state, so the test stops here if the
    // container did not enter it.
    ASSERT_TRUE(container->getInMoveState());
    EXPECT_FALSE(releasedAt(250)) << "on the card, off the container";
    EXPECT_TRUE(releasedAt(150));
}

// Sliding off gives the press up for good: the normal look returns at once, and coming back before
// letting go does not fire. An ImageButton behaves differently in this, as its own test shows.
TEST_F(Widgets, APushButtonFiresOnlyWhenReleasedWithoutLeavingIt) {
    ui::UIButtonControl* button = addButton();
    touchDown(kOnButton);
    EXPECT_THAT(look(), IsColor(kGreen));
    touchMove(kOffButton);
    EXPECT_THAT(look(), IsColor(kRed));
    touchMove(kOnButton);
    touchUp(kOnButton);
    touchDown(kOnButton);
    touchUp(kOffButton);
    EXPECT_THAT(look(), IsColor(kRed)) << "let go off it without a move";
    EXPECT_THAT(events, IsEmpty());

    // Starts as true so that the later check also fails if the handler is never called.
    bool heardWhileSelected = true;
    button->actionDelegate +=
        [&](ui::UIComponent*, ui::ActionEvent*) { heardWhileSelected = button->isSelected(); };
    // This changes the look and does not block touches: the tap still fires, and its release
    // leaves the normal image showing instead of the disabled one. It is setTouchEnable(false),
    // further down, that keeps a tap from firing.
    button->setIsEnabled(false);
    EXPECT_THAT(look(), IsColor(kBlue));
    tap(kOnButton);
    EXPECT_THAT(takeEvents(), ElementsAre("buy 7"));
    EXPECT_FALSE(heardWhileSelected) << "the action comes after the normal look is back";
    EXPECT_THAT(look(), IsColor(kRed));

    button->setTouchEnable(false);
    tap(kOnButton);
    EXPECT_THAT(events, IsEmpty());

    // Without a selected image, pressing leaves the normal image as it was: hidden by the disabled look.
    auto* plain = place(ui::UIButtonControl::buttonWithFileName("res://red.png", nullptr, "res://blue.png"),
                        {100, 100});
    // Both buttons stand in the same place, so the first has to go before a pixel can tell
    // anything about the second.
    button->removeFromParent();
    plain->setIsEnabled(false);
    touchDown(kOnButton);
    // The press has hidden the blue image, the red one is still hidden from before, and there is
    // no green one to show. The release then brings the red one out.
    EXPECT_THAT(look(), Not(AnyOf(IsColor(kRed), IsColor(kBlue))));
    touchUp(kOnButton);
    EXPECT_THAT(look(), IsColor(kRed));
}

// A button that already is 200 wide keeps its size and has the 80 by 40 picture put at (100, 50).
// One without a width takes the picture's size, so the centre becomes (40, 20).
TEST_F(Widgets, ANormalImageIsCentredAndSizesOnlyAButtonWithoutAWidth) {
    auto* sized = ui::UIButtonControl::create();
    sized->setContentSize({200, 100});
    sized->setNormalImage(engine::Sprite::create("res://red.png"));
    EXPECT_EQ(sized->getContentSize(), engine::Size(200, 100));
    EXPECT_EQ(sized->getNormalImage()->getPosition(), engine::Point(100, 50));

    auto* bare = ui::UIButtonControl::create();
    bare->setNormalImage(engine::Sprite::create("res://green.png"));
    EXPECT_EQ(bare->getContentSize(), engine::Size(80, 40));
    EXPECT_EQ(bare->getNormalImage()->getPosition(), engine::Point(40, 20));
}

TEST_F(Widgets, ALabelStandsAtTheCentreOverEveryImage) {
    ui::UIButtonControl* button = addButton();
    auto* label = engine::Sprite::create("res://green.png");
    // An anchor at the corner has to be overruled for the label to be centred. Left as it is, the
    // label would start at the button's centre, (140, 120), and miss the sample at (104, 104).
    label->setAnchorPoint({0, 0});
    button->setLabel(label);
    // Set after the label on purpose: a new image must still go beneath the label that is already
    // there. The two samples lie near opposite corners of the button.
    button->setNormalImage(engine::Sprite::create("res://red.png"));
    runFrame();
    EXPECT_THAT(colorAt({104, 104}), IsColor(kGreen));
    EXPECT_THAT(colorAt({176, 136}), IsColor(kGreen));
}

// The order on release is to stop the effects first and to fire the action second. After the first
// tap the scale is still 1 although an effect towards 2 was set.
TEST_F(Widgets, ReleasingAPushButtonStopsItsEffectsBeforeItsActionFires) {
    ui::UIButtonControl* button = addButton();
    button->setUnselectEffectAction(engine::act::scaleTo(0.5f, 2));
    tap(kOnButton);
    runFrames(30);
    EXPECT_EQ(button->getScale(), 1);

    // Starts an effect from inside the action. If the stop came after the action it would end this
    // one too, and the scale would not reach 3.
    button->actionDelegate +=
        [&](ui::UIComponent*, ui::ActionEvent*) { button->runAction(engine::act::scaleTo(0.1f, 3)); };
    tap(kOnButton);
    runFrames(30);
    EXPECT_EQ(button->getScale(), 3) << "what the action starts plays";
    EXPECT_THAT(takeEvents(), ElementsAre("buy 7", "buy 7"));
}

// The first tap turns the toggle on and fires, the second turns it off in silence, hence one event
// for two taps. Once it may not be turned off, the third tap turns it on and the fourth leaves it
// on, and both fire.
TEST_F(Widgets, AToggleFiresWhenItTurnsOrStaysOn) {
    ui::UIButtonControl* button = addButton();
    button->setToggleButton(true);
    tap(kOnButton);
    EXPECT_THAT(look(), IsColor(kGreen));
    tap(kOnButton);
    EXPECT_THAT(look(), IsColor(kRed));
    EXPECT_EQ(takeEvents().size(), 1u);

    button->setToggleNoUnselect(true);
    tap(kOnButton);
    tap(kOnButton);
    EXPECT_THAT(look(), IsColor(kGreen));
    EXPECT_EQ(events.size(), 2u);

    button->setIsEnabled(false);
    EXPECT_THAT(look(), IsColor(kBlue));
    // The toggle is still on at this point, so the disabled look has to hide the selected image as
    // well as show its own.
    EXPECT_FALSE(button->getSelectedImage()->isVisible());
}

// The colours of the two states win over the white given to setText. While the toggle is on, the
// select label takes the place of the normal one, which is hidden but gets the selected colour all
// the same.
TEST_F(Widgets, TheLabelsAndTheirColoursFollowTheLookOfAToggle) {
    constexpr engine::Color3 kOn{255, 255, 0};
    constexpr engine::Color3 kOff{0, 255, 255};
    ui::UIButtonControl* button = addButton();
    button->setToggleButton(true);
    button->setSelectColor(kOn);
    button->setUnSelectColor(kOff);
    button->setText("Buy", {255, 255, 255}, 16, "song");
    auto* chosen = engine::LabelTTF::create("Chosen", "song", 16);
    button->setSelectLabel(chosen);
    EXPECT_FALSE(chosen->isVisible());

    tap(kOnButton);
    EXPECT_TRUE(chosen->isVisible());
    EXPECT_FALSE(button->getLabel()->isVisible());
    EXPECT_EQ(static_cast<engine::LabelTTF*>(button->getLabel())->getColor(), kOn);
    // Installed while the toggle is on, so it has to start hidden and wait for the next tap, which
    // shows it in the unselected colour.
    auto* later = engine::LabelTTF::create("Later", "song", 16);
    button->setLabel(later);
    EXPECT_FALSE(later->isVisible());

    tap(kOnButton);
    EXPECT_FALSE(chosen->isVisible());
    EXPECT_TRUE(later->isVisible());
    EXPECT_EQ(later->getColor(), kOff);
}

// The move of 20 ends at (140, 120), still on the button. So it is the scroll view taking over the
// touch, and not leaving the button, that ends the press without an action.
TEST_F(Widgets, ScrollingAwayFromAPressedButtonRestoresItsLookAndScale) {
    auto* view = add<qv::UIScrollView>({0, 0, 400, 400});
    ui::UIButtonControl* button = addButton(view->getPanContainer());
    button->setSelectEffectAction(engine::act::scaleTo(1, 2), true);
    touchDown(kOnButton);
    runFrames(5);
    // Makes sure that the effect is under way, since a scale of 1 at the end would otherwise prove
    // nothing.
    EXPECT_GT(button->getScale(), 1);
    touchMove(kOnButton + engine::Point(20, 0));
    runFrames(5);
    touchUp(kOnButton + engine::Point(20, 0));
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(button->getScale(), 1);
    EXPECT_THAT(events, IsEmpty());

    auto* image = place(ui::ImageButton::buttonWithEngineNode(engine::Sprite::create("res://red.png"),
                                                              engine::Sprite::create("res://green.png")),
                        {100, 100}, view->getPanContainer());
    button->removeFromParent();
    touchDown(kOnButton);
    EXPECT_THAT(look(), IsColor(kGreen));
    touchMove(kOnButton + engine::Point(20, 0));
    EXPECT_THAT(look(), IsColor(kRed)) << "given up by the scroll view";
    touchUp(kOnButton + engine::Point(20, 0));
    EXPECT_TRUE(image->getButtonSprite()->isVisible());
}

TEST_F(Widgets, AButtonControlComesBackFromItsSelectedLookWhole) {
    ui::UIButtonControl* button = addButton();
    auto* normal = button->getNormalImage();
    button->setNormalImage(normal);
    EXPECT_EQ(normal->getParent(), button) << "given again, it stays";
    EXPECT_THAT(look(), IsColor(kRed));

    // The second selection comes when the scale has already grown to 2. If the button took its
    // scale afresh each time it would return to 2, so it has to keep the 1 from before the first
    // selection.
    button->setSelectEffectAction(engine::act::scaleTo(0.1f, 2), true);
    button->selected();
    runFrames(30);
    button->selected();
    runFrames(30);
    // Installed while selected and without a select label to take turns with.
    auto* caption = engine::LabelTTF::create("Buy", "song", 16);
    button->setLabel(caption);
    EXPECT_FALSE(caption->isVisible());
    button->unselected();
    EXPECT_EQ(button->getScale(), 1) << "the scale before the first selection";
    EXPECT_TRUE(caption->isVisible());
}

// The press shows in advance what letting go will leave: red on a toggle that is about to turn
// off, green on one that may not turn off. The button has no images, so both looks come from its
// two layer backgrounds alone.
TEST_F(Widgets, AToggleShowsItsSelectedBackgroundAndWhilePressedTheLookThatItsReleaseLeaves) {
    auto* button = place(ui::UIButtonControl::create(), {100, 100});
    button->setContentSize({80, 40});
    button->setToggleButton(true);
    button->setLayerRect(qv::UILayerRect::createWithColor(qv::COLOR_RED, qv::COLOR_RED));
    button->setSelectLayerOut(qv::UILayerRect::createWithColor(qv::COLOR_GREEN, qv::COLOR_GREEN));
    EXPECT_THAT(look(), IsColor(kRed));
    tap(kOnButton);
    EXPECT_THAT(look(), IsColor(kGreen));
    touchDown(kOnButton);
    EXPECT_THAT(look(), IsColor(kRed)) << "it turns off when let go";
    touchUp(kOnButton);
    EXPECT_THAT(look(), IsColor(kRed));

    button->setToggleNoUnselect(true);
    // The toggle was left off above, so this tap turns it on before the press that is checked.
    tap(kOnButton);
    touchDown(kOnButton);
    EXPECT_THAT(look(), IsColor(kGreen)) << "it stays on";
    touchUp(kOnButton);
}

// Only a negative vertical scale counts as flipped: -1 becomes 1, while 0.5 and 1 stay as they
// were. The label is made after the switch, so it comes out unflipped from the start.
TEST_F(Widgets, TurningTheUpwardSpaceOffUnflipsOnlyFlippedImagesAndLaterLabels) {
    ui::UIButtonControl* button = addButton();
    button->getNormalImage()->setScaleY(-1);
    button->getSelectedImage()->setScaleY(0.5f);
    button->setUiPosition(true);
    EXPECT_EQ(button->getNormalImage()->getScaleY(), -1) << "turning it on flips nothing";
    button->setUiPosition(false);
    EXPECT_EQ(button->getNormalImage()->getScaleY(), 1);
    EXPECT_EQ(button->getSelectedImage()->getScaleY(), 0.5f);
    EXPECT_EQ(button->getDisabledImage()->getScaleY(), 1);
    button->setText("Buy", {255, 255, 255}, 16, "song");
    EXPECT_EQ(button->getLabel()->getScaleY(), 1);
}

TEST_F(Widgets, PicturesOfFramesAndImageButtonsStandUprightAndFilesOfAButtonControlAsTheyAre) {
    // Red over green, in the picture's own rows.
    engine::Image halves;
    // Rows 0 to 19 are red and rows 20 to 39 green. The samples at y 104 and 136 fall on rows 4
    // and 36 of a picture that stands upright, and a flipped one swaps their colours.
    halves.initWithSize(80, 40);
    halves.setPixels(0xFF0000FF, 0, 0, 80, 20);
    halves.setPixels(0x00FF00FF, 0, 20, 80, 20);
    host.writeAsset("halves.png", halves.encodePng());
    host.writeAsset("halves.frames", std::string_view("halves 0 0 80 40\n"));
    ui::UIResourcesManage::addSpriteFramesWithFile("res://halves.frames", "res://halves.png");
    // The makers capture nothing, so each converts to a plain function pointer and the different
    // factories fit in one table.
    const struct {
        const char* kind;
        ui::UIComponent* (*make)();
        uint32_t top;
        uint32_t bottom;
    } cases[] = {
        {"frame",
         []() -> ui::UIComponent* { return ui::UIButtonControl::buttonWithSpriteFrameName("halves"); }, kRed,
         kGreen},
        {"file",
         []() -> ui::UIComponent* { return ui::UIButtonControl::buttonWithFileName("res://halves.png"); },
         kGreen, kRed},
        {"image", []() -> ui::UIComponent* { return ui::ImageButton::buttonWithFile("res://halves.png"); },
         kRed, kGreen},
        {"centred rect",
         []() -> ui::UIComponent* {
             // Both samples near the opposite corners must be blue, so the centred rectangle has
             // to fill the button from edge to edge.
             return ui::ImageButton::buttonWithColorRect({0, 0, 255, 255}, 80, 40, true);
         },
         kBlue, kBlue},
    };
    for (const auto& [kind, make, top, bottom] : cases) {
        ui::UIComponent* button = place(make(), {100, 100});
        runFrame();
        EXPECT_THAT(colorAt({104, 104}), IsColor(top)) << kind;
        EXPECT_THAT(colorAt({176, 136}), IsColor(bottom)) << kind;
        button->removeFromParent();
    }
}

// Black tint and zero opacity both read as colour 0, the latter because nothing is drawn over the
// empty stage. The press switches to the green image, which shows that the opacity reached more
// than the image on view.
TEST_F(Widgets, AButtonControlTintsAndFadesEveryImageAndRenamesOnlyATextLabel) {
    ui::UIButtonControl* button = addButton();
    button->setColor({0, 0, 0});
    EXPECT_THAT(look(), IsColor(0));
    button->setColor({255, 255, 255});
    button->setOpacity(0);
    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_THAT(look(), IsColor(0));
    touchDown(kOnButton);
    EXPECT_THAT(look(), IsColor(0)) << "the selected image fades too";
    touchUp(kOnButton);

    button->setText("Buy", {255, 255, 255}, 16, "song");
    button->setText("Sell");
    EXPECT_EQ(static_cast<engine::LabelTTF*>(button->getLabel())->getString(), "Sell");
    EXPECT_EQ(button->getTextString(), "Sell");
    button->setLabel(engine::Sprite::create("res://red.png"));
    // The label is a sprite by now, so there is no text to replace and the last string, "Sell",
    // remains.
    button->setText("Keep");
    EXPECT_EQ(button->getTextString(), "Sell");
}

TEST_F(Widgets, AnImageButtonShowsBothSpritesWhilePressedOnlyWhenAskedTo) {
    for (bool both : {false, true}) {
        auto* button = ui::ImageButton::buttonWithEngineNode(engine::Sprite::create("res://red.png"),
                                                             engine::Sprite::create("res://green.png"));
        place(button, {100, 100})->setIsMultShow(both);
        touchDown(kOnButton);
        EXPECT_TRUE(button->getSelectSprite()->isVisible());
        EXPECT_EQ(button->getButtonSprite()->isVisible(), both);
        touchUp(kOnButton);
        EXPECT_TRUE(button->getButtonSprite()->isVisible());
        EXPECT_FALSE(button->getSelectSprite()->isVisible());
        button->removeFromParent();
    }
}

// Sliding out ends the selected look, and it stays red on the way back, yet the release on the
// button fires. The two later releases, off the button with and without a move, do not, which
// leaves one event in the list. Its number is 0, as setAction was given none.
TEST_F(Widgets, AnImageButtonStillFiresAfterSlidingOutAndBack) {
    EXPECT_EQ(ui::ImageButton::buttonWithFile("res://missing.png"), nullptr);
    auto* button = ui::ImageButton::buttonWithEngineNode(engine::Sprite::create("res://red.png"),
                                                         engine::Sprite::create("res://green.png"));
    place(button, {100, 100})->setAction("open", this);
    touchDown(kOnButton);
    EXPECT_THAT(look(), IsColor(kGreen));
    touchMove(kOffButton);
    touchMove(kOnButton);
    EXPECT_THAT(look(), IsColor(kRed));
    touchUp(kOnButton);
    drag(kOnButton, kOffButton);
    touchDown(kOnButton);
    touchUp(kOffButton);
    EXPECT_THAT(look(), IsColor(kRed)) << "let go off it without a move";
    EXPECT_THAT(events, ElementsAre("open 0"));
}

// At 160 by 80 the button's centre is (180, 140), so the 80 by 40 picture spans (140, 120) to
// (220, 160). That holds (200, 150) and not (104, 104). A picture left in the corner or stretched
// would fail one of the two.
TEST_F(Widgets, AnImageButtonThatIsResizedKeepsItsPictureAtItsCentre) {
    auto* button = place(ui::ImageButton::buttonWithFile("res://red.png"), {100, 100});
    button->setBtnContentSize({160, 80});
    EXPECT_EQ(button->getContentSize(), engine::Size(160, 80));
    runFrame();
    EXPECT_THAT(colorAt({200, 150}), IsColor(kRed));
    EXPECT_THAT(colorAt({104, 104}), Not(IsColor(kRed)));
}

TEST_F(Widgets, AContainerClickGoesToTheFirstHandlerThatIsSet) {
    // A missing picture gives a container without children here, whereas
    // ImageButton::buttonWithFile gives null.
    EXPECT_EQ(ui::UIContainer::containerWithImage("res://missing.png")->getChildrenCount(), 0);
    auto* container = place(ui::UIContainer::containerWithImage("res://red.png"), {100, 100});
    container->setAction("card", this);
    tap(kOnButton);
    // The handlers are added on top of each other and none is taken away, so each tap shows which
    // one wins: the select handle before the click callback, and that before the action. The drag
    // that ends off the container reaches none of them.
    container->setClickCallback([this](auto*) { events.push_back("click"); });
    tap(kOnButton);
    container->setSelectHandle([this](auto*) { events.push_back("select"); });
    tap(kOnButton);
    drag(kOnButton, kOffButton);
    EXPECT_THAT(events, ElementsAre("card 0", "click", "select"));
}

// A container with no type and nothing in it becomes a click target as soon as it is touched.
TEST_F(Widgets, AnEmptyContainerIsClickedAsATargetOfItsOwn) {
    auto* empty = place(ui::UIContainer::containerWithSize(100, 60), {300, 300});
    empty->setAction("empty", this);
    // The type changes on the first touch, so it has to be checked before the tap to show that the
    // touch made the difference.
    ASSERT_EQ(empty->getMoveType(), MoveType::None);
    tap({320, 320});
    EXPECT_EQ(empty->getMoveType(), MoveType::Click);
    EXPECT_THAT(takeEvents(), ElementsAre("empty 0"));

    // One that drags, with nothing in it to drag, leaves the touch to what lies beneath.
    auto* window = place(ui::UIContainer::containerWithSize(100, 60), {300, 300});
    window->setMoveType(MoveType::Both);
    tap({320, 320});
    EXPECT_THAT(events, ElementsAre("empty 0"));
}

TEST_F(Widgets, OneContainerAtATimeTakesTouchesUntilItsOwnTouchIsOver) {
    // The mode is static and would carry over into other tests. The destructor turns it off
    // however this test is left.
    struct OneAtATime {
        OneAtATime() { ui::UIContainer::setMoveStaticOneMode(true); }
        ~OneAtATime() { ui::UIContainer::setMoveStaticOneMode(false); }
    } mode;
    // The second card lies in a drag container, which tests the touch before its children do.
    auto* board = place(ui::UIContainer::containerWithSize(100, 60), {200, 100});
    board->setMoveType(MoveType::Horizontal);
    place(ui::UIContainer::containerWithImage("res://red.png"), {0, 0}, board)
        ->setEventActionByTag(200, this, "card");
    place(ui::UIContainer::containerWithImage("res://red.png"), {100, 100})
        ->setEventActionByTag(100, this, "card");
    // Touches none of the containers, and must not shut the cards out of the taps that follow.
    tap(kOffButton);
    tap({120, 120});
    tap({220, 120});
    tap({120, 120});
    EXPECT_THAT(events, ElementsAre("card 100", "card 200", "card 100"));

    // A card whose touch a scroll view takes over lets the others in again.
    auto* view = add<qv::UIScrollView>({0, 200, 400, 200});
    place(ui::UIContainer::containerWithImage("res://red.png"), {0, 0}, view->getPanContainer())
        ->setEventActionByTag(300, this, "card");
    // The move of 20 stays on the card, but the scroll view takes the touch, so card 300 never
    // fires. Card 100 firing afterwards shows that the hold was given up without a normal release.
    touchDown({20, 220});
    touchMove({40, 220});
    touchUp({40, 220});
    tap({120, 120});
    EXPECT_THAT(events, ElementsAre("card 100", "card 200", "card 100", "card 100"));
}

// The green node is added after the card and so drawn after it. Green at (150, 80), outside the
// card, shows that the card's own clip is gone, and no green at (250, 150) shows that the pane's
// clip is in force again.
TEST_F(Widgets, AClippingContainerLeavesTheClipAroundItAsItFoundIt) {
    auto* pane = add({0, 0, 200, 100});
    pane->setClipBounds(true);
    auto* card = place(ui::UIContainer::containerWithSize(50, 50), {0, 0}, pane);
    card->setIsScissor(true);
    paint(add({0, 0, 400, 400}, pane), qv::COLOR_GREEN);
    runFrame();
    EXPECT_THAT(colorAt({150, 80}), IsColor(kGreen));
    EXPECT_THAT(colorAt({250, 150}), Not(IsColor(kGreen))) << "outside the pane, after the card";
}

TEST_F(Widgets, ADragContainerClipsItsContentAndStopsItAtTheEdges) {
    auto* container = place(ui::UIContainer::containerWithSize(200, 100), {100, 100});
    container->setMoveType(MoveType::Horizontal);
    container->setColor({255, 0, 0});
    auto* content = add<ui::UIComponent>({0, 0, 300, 50}, container);
    content->setEnable(false);
    paint(content, qv::COLOR_GREEN);
    // Wider than the content: counted for the bounds, it would let the content go further.
    auto* background = add<ui::UIComponent>({0, 0, 400, 1}, container);
    background->setTag(ui::UIComponent::kBackgroundTag);

    // The moved touch moves the content, and the drag that began on the container moves it again.
    drag({280, 150}, {260, 170}, 2);
    // The touch went 20 to the left and is counted twice, which makes -40. The y stays 0, as a
    // horizontal container ignores the 20 downwards.
    EXPECT_EQ(content->getPosition(), engine::Point(-40, 0));
    EXPECT_TRUE(container->getInMoveState());
    touchDown({260, 150});
    EXPECT_FALSE(container->getInMoveState()) << "cleared as the next drag begins";
    touchUp({260, 150});

    drag({280, 150}, {110, 170}, 10);
    // The content is 300 wide in a container of 200, so it stops at 200 - 300 = -100. With the
    // background of 400 counted, the limit would have been -200.
    EXPECT_EQ(content->getPosition(), engine::Point(-100, 0));
    EXPECT_EQ(background->getPosition(), engine::Point(0, 0));
    // The content is 50 high, so y 120 is on it and y 180 shows the container's own red. The
    // content now begins at x 0 on the stage, and no green at x 80 shows that it is clipped.
    EXPECT_THAT(colorAt({120, 120}), IsColor(kGreen));
    EXPECT_THAT(colorAt({120, 180}), IsColor(kRed));
    EXPECT_THAT(colorAt({80, 120}), testing::Not(IsColor(kGreen)));

    drag({110, 150}, {280, 150}, 10);
    EXPECT_EQ(content->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(container->getMoveHeight(), 50);

    container->setOpacity(0);
    container->setColor({0, 0, 255});
    runFrame();
    EXPECT_THAT(colorAt({120, 180}), Not(IsColor(kBlue))) << "a new colour keeps the opacity";
}

TEST_F(Widgets, AVerticalContainerMovesItsContentToItsEndAndStopsAnEdgeThatAMoveBringsIn) {
    auto* container = ui::UIContainer::containerWithSize(200, 100);
    container->setMoveType(MoveType::Vertical);
    auto* content = ui::UIComponent::create(200, 300);
    container->addChild(content);
    place(container, {100, 100});
    EXPECT_EQ(container->getMoveHeight(), 300) << "measured as it enters";
    // Each move goes on from where the last one ended. Content of 300 in a container of 100 may
    // lie between -200 and 0, so -500 stops at -200, 150 leads to -50, and 100 would reach 50 but
    // stops at 0.
    const struct { float dy, y; } moves[] = {{-500, -200}, {150, -50}, {100, 0}, {10, 0}};
    for (const auto& move : moves) {
        container->moveToOffetY(move.dy);
        EXPECT_EQ(content->getPositionY(), move.y) << "after " << move.dy;
    }
    EXPECT_EQ(container->getMovePositionY(), 0);
    container->moveToEndY();
    EXPECT_EQ(content->getPositionY(), -200) << "its foot at the container's";

    // Content that shrinks gives back what it no longer fills, down to none.
    content->setContentSize({200, 200});
    // With a height of 200 the lowest position is 100 - 200 = -100, so the content is drawn back
    // from -200. At 50 it is shorter than the container, and the position goes to 0 and not to 100
    // - 50 = 50.
    container->childMoveNotify();
    EXPECT_EQ(container->getMovePositionY(), -100);
    content->setContentSize({200, 50});
    container->childMoveNotify();
    EXPECT_EQ(container->getMovePositionY(), 0);
}

// In a space whose y grows upward an edge is a node's origin or its origin plus its height, and a move that
// brings an edge in stops it at the margin given for that side.
TEST_F(Widgets, AContainerInAnUpwardSpaceStopsItsContentAtItsMargins) {
    auto* upward = engine::create<engine::Node>();
    upward->setScaleY(-1);
    stage->addChild(upward);
    // Sets the margins to 10 at the top and 5 at the foot, so in a container of 100 the upper one
    // lies at y 90 and the lower one at -5.
    const auto containerWith = [&](std::initializer_list<engine::Rect> children) {
        auto* container = ui::UIContainer::containerWithSize(200, 100);
        container->setUiPosition(false);
        container->setMoveType(MoveType::Vertical);
        container->setMoveMaxYOffet(10);
        container->setMoveMinYOffet(5);
        upward->addChild(container);
        for (const engine::Rect& bounds : children) {
            auto* child = engine::create<engine::Node>();
            child->setPosition(bounds.origin);
            child->setContentSize(bounds.size);
            container->addChild(child);
        }
        return container;
    };
    // The tall one reaches highest though it starts lowest: its top comes in and stops below the upper
    // margin.
    auto* two = containerWith({{0, -400, 200, 300}, {0, -450, 200, 400}});
    // The tops start at -100 and -50. A full move of 150 would bring the higher one to 100, so it
    // is stopped at 90 and both children move by 140: -450 to -310 and -400 to -260.
    two->moveToOffetY(150);
    EXPECT_EQ(two->getChildren()[1]->getPositionY(), -310);
    EXPECT_EQ(two->getChildren()[0]->getPositionY(), -260);
    // A foot that comes in past the upper margin stops past the lower one.
    auto* one = containerWith({{0, 150, 200, 50}});
    // The foot goes from 150 to 95, which has not passed 90, so the move is left as it is. The
    // next one would end at 35, and the foot is set to -5 instead.
    one->moveToOffetY(-55);
    EXPECT_EQ(one->getChildren()[0]->getPositionY(), 95) << "still above the upper margin";
    one->moveToOffetY(-60);
    EXPECT_EQ(one->getChildren()[0]->getPositionY(), -5);
}

TEST_F(Widgets, AContainerMeasuresAsManyLevelsAsItIsToldOrElseTheNodeItIsGiven) {
    auto* container = place(ui::UIContainer::containerWithSize(200, 100), {100, 100});
    container->setMoveType(MoveType::Vertical);
    auto* content = add<ui::UIComponent>({0, 0, 200, 300}, container);
    auto* below = add<ui::UIComponent>({0, 300, 200, 100}, content);
    auto* beside = add<ui::UIComponent>({0, 0, 200, 150}, container);
    // Called after each change to the children or the depth and before the height is read. At this
    // first level the feet are at 300 and 150. With two levels the nested node counts too, at 300
    // + 100 = 400.
    container->childMoveNotify();
    EXPECT_EQ(container->getMoveHeight(), 300);
    container->setMoveNodeDepth(2);
    container->childMoveNotify();
    EXPECT_EQ(container->getMoveHeight(), 400);
    beside->setPositionY(350);
    container->childMoveNotify();
    EXPECT_EQ(container->getMoveHeight(), 500) << "the lowest of all";
    // From now on the edges are those of the node given, however the rest lies.
    container->setMoveOuterNode(below);
    // The given node has its foot at 400, so the content stops at 100 - 400 = -300. The sibling
    // whose foot is at 500 moves along by the same 300 but no longer sets the limit, which would
    // have been -400.
    container->moveToOffetY(-500);
    EXPECT_EQ(content->getPositionY(), -300) << "its foot at the container's";
    EXPECT_EQ(beside->getPositionY(), 50);
}

} // namespace
