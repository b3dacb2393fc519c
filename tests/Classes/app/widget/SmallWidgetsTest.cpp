/*
 * Builds small widgets on a bare stage and reads back their positions, sizes, colours and child
 * nodes: colour groups, waving labels, menus, text buttons, frames, gift icons and particle
 * effects. The pictures' frames and the avatars come from packages that a test writes and mounts
 * first, since the widgets look them up by name or id when they are made. The fixture is also the
 * listener that the menus ask before they select an item. Particle managers share one count of
 * effects, so those tests follow that count from step to step, and run a few frames before they
 * expect removed nodes to be gone.
 */
#include "Classes/app/widget/ColorLayers.h"
#include "Classes/app/widget/LabelDynamic.h"
#include "Classes/app/widget/MainFrame.h"
#include "Classes/app/widget/ParticleManage.h"
#include "Classes/app/widget/QVDrawPic.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UIMenuList.h"
#include "Classes/app/widget/UITextButton.h"
#include "Classes/app/widget/UtilExt.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Image.h"
#include "quivanelab/engine/LabelNativeFont.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/fx/AvatarEffectNode.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UILayerRectManager.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/GameTest.h"

#include <fstream>

namespace quivane {
namespace {

// The fixture is itself a menu listener, so that the tests can hand `this` to the menus they
// create.
class SmallWidgets : public test::OnBareStage, public UIMenuListListener {
protected:
    // Writes the package under the writable root and loads it from there. Each call writes over
    // the same file, and a failed load ends this helper but not the test that called it.
    void mount(test::PackageBuilder& files) {
        const auto bytes = files.build();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is loaded.
        std::ofstream(writableRoot() / "extra.mpq", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ASSERT_TRUE(qv::loadFileSystem("extra.mpq"));
    }

    /// Frames of 32 x 32, all of the standard panel's picture.
    void addFrames(std::initializer_list<std::string> names) {
        std::string frames;
        for (const std::string& name : names)
            frames += name + " 0 0 32 32\n";
        // The list must be mounted before its frames are registered, because registering reads it
        // by name. A line of it reads `button.png 0 0 32 32`.
        mount(test::PackageBuilder().add("/frames.txt", frames));
        ui::UIResourcesManage::addSpriteFramesWithFile("frames.txt", "ui_edit/mu88.png");
    }

    // Refuses the tag 102, and whatever comes from a menu with another id than 9, so that a test
    // can tell a refused tap from an allowed one.
    bool onMenuItemSelected(int menuId, int tag) override { return menuId == 9 && tag != 102; }
};

TEST_F(SmallWidgets, AGroupAveragesOverAllChildrenAndFadesThoseThatCan) {
    NodeRGB* group = show(NodeRGB::node());
    // Without children there is nothing to average, and the group answers with the default colour
    // and full opacity.
    EXPECT_EQ(group->getColor(), engine::Color3());
    EXPECT_EQ(group->getOpacity(), 255);
    auto* layer = LayerColorEx::layerWithColorWidthHeight({200, 100, 50, 255}, 10, 10);
    auto* inner = LayerColorScreen::create({0, 0, 0, 255});
    layer->addChild(inner);
    group->addChild(layer);
    group->addChild(engine::Node::create());
    // The plain node takes no colour but still counts in the divisor: 200, 100 and 50 shared by
    // two children give 100, 50 and 25.
    EXPECT_EQ(group->getColor(), (engine::Color3{100, 50, 25}));

    // The new opacity passes through the layer to its own child, while the plain node adds 0 to
    // the average: (128 + 0) / 2 is 64.
    group->setOpacity(128);
    EXPECT_EQ(inner->getOpacity(), 128);
    EXPECT_EQ(group->getOpacity(), 64);
}

TEST_F(SmallWidgets, AGroupPassesItsColourSwitchesOnToItsChildrenAndDisplaysWhite) {
    NodeRGB* group = show(NodeRGB::node());
    // The calls go through the engine's interface, the way code that knows nothing of groups would
    // make them.
    engine::Tintable& tint = *group;
    EXPECT_FALSE(tint.isOpacityModifyRGB()) << "without children";
    auto* plain = engine::Node::create();
    group->addChild(plain);
    EXPECT_TRUE(tint.isOpacityModifyRGB()) << "a first child that takes no colour";

    NodeRGB* inner = NodeRGB::node();
    auto* label = qv::LabelNativeFont::create("ab", "song", 16);
    ASSERT_TRUE(label);
    inner->addChild(label);
    // The z-order of -1 sorts this group ahead of `plain`, so it becomes the first child, the one
    // that answers for the whole group.
    group->addChild(inner, -1);
    tint.setOpacityModifyRGB(false);
    EXPECT_FALSE(label->isOpacityModifyRGB()) << "through the inner group";
    EXPECT_FALSE(tint.isOpacityModifyRGB()) << "the first child's, now the inner group";
    tint.setOpacityModifyRGB(true);
    EXPECT_TRUE(label->isOpacityModifyRGB());
    EXPECT_TRUE(tint.isOpacityModifyRGB());

    // Colour and opacity travel down two levels here, from the outer group through the inner one
    // to the label.
    tint.setColor({200, 0, 0});
    tint.setOpacity(40);
    EXPECT_EQ(label->getColor(), (engine::Color3{200, 0, 0}));
    EXPECT_EQ(label->getOpacity(), 40);
    // Neither switching the cascade on nor handing in a black, clear parent value has an effect:
    // the group goes on reporting white, full opacity and no cascade.
    tint.setCascadeColorEnabled(true);
    tint.setCascadeOpacityEnabled(true);
    tint.updateDisplayedColor({0, 0, 0});
    tint.updateDisplayedOpacity(0);
    EXPECT_EQ(tint.getDisplayedColor(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(tint.getDisplayedOpacity(), 255);
    EXPECT_FALSE(tint.isCascadeColorEnabled() || tint.isCascadeOpacityEnabled());
}

// The children's box always holds the group's origin; arranging moves them all until the box starts there.
TEST_F(SmallWidgets, AGroupsBoxHoldsItsOriginAndArrangingMovesItThere) {
    // With the anchor in the corner, a child's position is the corner of its 10 x 10 box, which
    // keeps the sums below simple.
    const auto child = [](NodeRGB& group, engine::Point at) {
        auto* node = engine::Node::create();
        node->setAnchorPoint({0, 0});
        node->setContentSize({10, 10});
        node->setPosition(at);
        group.addChild(node);
        return node;
    };
    NodeRGB* apart = show(NodeRGB::node());
    child(*apart, {10, 10});
    // The child covers 10 to 20 on both axes, yet the box starts at 0 because the origin belongs
    // to it.
    EXPECT_EQ(apart->unionBBoxOfChildren(), (engine::Rect{0, 0, 20, 20}));

    NodeRGB* group = show(NodeRGB::node());
    engine::Node* left = child(*group, {-5, -3});
    engine::Node* right = child(*group, {20, 4});
    // Across, the box runs from -5 to 20 + 10 = 30, which makes 35; along the other axis it runs
    // from -3 to 4 + 10 = 14, which makes 17.
    EXPECT_EQ(group->unionBBoxOfChildren(), (engine::Rect{-5, -3, 35, 17}));
    EXPECT_EQ(group->contentSizeOfChildren(), (engine::Size{35, 17}));
    // Both children move by (5, 3), the distance from the box's corner to the origin, so their
    // places relative to each other stay the same.
    group->arrangeChildrenPositionAccordingToSelfOrigin();
    EXPECT_EQ(left->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(right->getPosition(), engine::Point(25, 7));
}

TEST_F(SmallWidgets, CharactersStandInARowAndRideOneWholeWave) {
    LabelDynamicSin* label = show(LabelDynamicSin::labelWithStr("wavés", 2, 6, 3, "song", 20, true));
    const auto& characters = label->getLabels();
    // The text is split by characters and not by bytes: é takes two bytes in UTF-8 but gets one
    // label.
    ASSERT_EQ(characters.size(), 5u);
    // A character starts where the one before it ends, plus the gap of 2. The row ends at the last
    // character's edge, with no gap after it.
    EXPECT_EQ(characters[1]->getPositionX(), characters[0]->getContentSize().width + 2);
    EXPECT_EQ(label->getContentSize().width, characters[4]->getBoundingBox().maxX());

    EXPECT_EQ(characters[2]->getColor().rgb(), 0xFFFFFFu) << "white at first";
    EXPECT_EQ(characters[2]->getOutlineColor().rgb(), 0x000000u);
    label->setColor(0x00FF00, 0x0000FF);
    // The hexadecimal call sets the text and outline colours. The engine's own colour call that
    // follows must leave both as they are.
    label->setColor(engine::Color3{255, 0, 0});
    EXPECT_EQ(characters[2]->getColor().rgb(), 0x00FF00u);
    EXPECT_EQ(characters[2]->getOutlineColor().rgb(), 0x0000FFu);

    EXPECT_FALSE(label->isStarted());
    label->startAction();
    EXPECT_TRUE(label->isStarted());
    runFrames(5);
    const float first = characters[0]->getPositionY();
    // Five characters span one whole wave, so the last is in step with the first and neighbours
    // lie a quarter wave apart. Their heights are then sine and cosine of one angle, and the root
    // of their summed squares is the wave's height, 6.
    EXPECT_NEAR(characters[4]->getPositionY(), first, 0.01);
    EXPECT_NEAR(std::hypot(first, characters[1]->getPositionY()), 6, 0.01);
    // The wave follows the clock, not the frames it has run: a wave started later is in step with it.
    LabelDynamicSin* later = show(LabelDynamicSin::labelWithStr("ab", 0, 6, 3, "song", 20, false));
    later->startAction();
    // One more frame moves both labels at the same clock time, which is what makes their first
    // characters comparable.
    runFrames(1);
    EXPECT_NEAR(later->getLabels()[0]->getPositionY(), characters[0]->getPositionY(), 0.01);
    EXPECT_NE(characters[0]->getPositionY(), first);
    const float last = characters[0]->getPositionY();
    // Finishing freezes the characters at their present height; it does not bring them back to the
    // base line.
    label->finishAction();
    EXPECT_FALSE(label->isStarted());
    runFrames(5);
    EXPECT_EQ(characters[0]->getPositionY(), last);

    // A character beyond the first 65536 stays itself rather than becoming another.
    LabelDynamic* wide = show(LabelDynamic::labelWithStr("a\U0001F600", 0, "song", 20, false));
    // The second character takes four bytes in UTF-8 and two units in UTF-16, but counts as one
    // label.
    ASSERT_EQ(wide->getLabels().size(), 2u);
    EXPECT_EQ(wide->getLabels()[1]->getString(), "\U0001F600");
    // Plain characters take the text colour alone.
    wide->setColor(0x00FF00, 0xFF000000);
    for (const auto& character : wide->getLabels())
        EXPECT_EQ(character->getColor().rgb(), 0x00FF00u);
}

// Containers are numbered from 1, whereas the select index counts from 0: container 2 holds the
// item with index 1 and tag 101.
TEST_F(SmallWidgets, AMenuWrapsItsRowsAndSelectsWhatItsListenerAllows) {
    addFrames({"button.png"});
    std::vector<std::unique_ptr<MENU_ITEM>> items;
    for (int index = 0; index < 4; ++index) {
        MENU_ITEM& item = *items.emplace_back(std::make_unique<MENU_ITEM>());
        item.tag = 100 + index;
        item.rect = {0, 0, 80, 40};
        item.normal = std::make_unique<BUTTON_LAYER>();
        item.normal->bgFrame = "button.png";
        // The selected look is a copy made after the background was set, so it shares the picture,
        // and the text added next does not reach the normal look.
        item.selected = std::make_unique<BUTTON_LAYER>(*item.normal);
        item.selected->text = "on";
        item.selected->textSize = 16;
    }
    auto* menu = show(engine::create<UIMenuList>(this));
    // The menu takes over the records, so whatever a test wants to set in them must be set before
    // this call.
    menu->setMenuList(9, std::move(items), UIMenuList::Layout::Rows, 10, 0, 200);
    // The row starts at 10 and is 200 wide. The second item covers 90 to 170; a third beside it
    // would reach 250, so it wraps to x 10, one item height of 40 down.
    EXPECT_EQ(menu->getUIContainer(2)->getPosition(), engine::Point(90, 0));
    EXPECT_EQ(menu->getUIContainer(3)->getPosition(), engine::Point(10, 40));
    // The last one would overflow its row, but starts none: the list ends where it stands.
    EXPECT_EQ(menu->getUIContainer(4)->getPosition(), engine::Point(90, 40));
    // The place after the last item is x 170; adding one item of 80 and taking off the start of 10
    // gives 240. Two rows of 40 give 80.
    EXPECT_EQ(menu->getContentSize(), engine::Size(240, 80));

    menu->setSelectTag(100);
    tap(*menu->getUIContainer(2));
    // The listener allows the tap on tag 101 and refuses this one on 102, so the selection stays
    // at index 1. A tag that no item has leaves it there too.
    tap(*menu->getUIContainer(3));
    EXPECT_EQ(menu->getSelectIndex(), 1);
    menu->setSelectTag(999);
    EXPECT_EQ(menu->getSelectIndex(), 1);
    // Selecting the selected item again builds no new look.
    const engine::Node* look = menu->getUIContainer(2)->getChildByTag(int(UIMenuList::State::Selected));
    menu->setSelectTag(101);
    EXPECT_EQ(menu->getUIContainer(2)->getChildByTag(int(UIMenuList::State::Selected)), look);
    // The look's state is its child tag: the item selected first has its normal look back, and the
    // one tapped carries the selected look.
    EXPECT_NE(menu->getUIContainer(1)->getChildByTag(int(UIMenuList::State::Normal)), nullptr);
    EXPECT_NE(menu->getUIContainer(2)->getChildByTag(int(UIMenuList::State::Selected)), nullptr);
    saveScreenshot("menu_list");
}

// Without a size of their own, the buttons keep their picture's.
TEST_F(SmallWidgets, AColumnStacksItsButtonsAtTheirOwnSize) {
    addFrames({"button.png"});
    std::vector<std::unique_ptr<MENU_ITEM>> items;
    for (int index = 0; index < 2; ++index) {
        MENU_ITEM& item = *items.emplace_back(std::make_unique<MENU_ITEM>());
        item.normal = std::make_unique<BUTTON_LAYER>();
        item.normal->bgFrame = "button.png";
    }
    auto* menu = show(engine::create<UIMenuList>(this));
    menu->setMenuList(9, std::move(items), UIMenuList::Layout::Column, 5, 7, 0);
    EXPECT_EQ(menu->getUIContainer(1)->getPosition(), engine::Point(5, 7));
    // The second button stands one picture height below the first: 7 + 32 = 39.
    EXPECT_EQ(menu->getUIContainer(2)->getPosition(), engine::Point(5, 39));
    EXPECT_EQ(menu->getUIContainer(2)->getScaleX(), 1);
    // The list measures from its start to one button past the place where the next one would stand.
    EXPECT_EQ(menu->getContentSize(), engine::Size(32, 96));
}

TEST_F(SmallWidgets, AFixedMenuStandsWhereItsRecordsSayAndMeasuresInWholePoints) {
    addFrames({"button.png", "icon.png"});
    std::vector<std::unique_ptr<MENU_ITEM>> items;
    for (const engine::Rect rect : {engine::Rect{4.5f, 2, 30, 20}, engine::Rect{50.5f, 6.5f, 30.8f, 20.9f}}) {
        MENU_ITEM& item = *items.emplace_back(std::make_unique<MENU_ITEM>());
        item.rect = rect;
        item.normal = std::make_unique<BUTTON_LAYER>();
        item.normal->bgFrame = "button.png";
    }
    items[0]->normal->iconFrame = "icon.png";
    items[0]->normal->offsetX = 3;
    items[0]->normal->offsetY = 4;
    items[1]->anchor = {0.5f, 0.5f};
    auto* menu = show(engine::create<UIMenuList>(this));
    // This must come before the records are moved into the menu on the next statement.
    items[1]->isButton = false;
    menu->setMenuList(9, std::move(items), UIMenuList::Layout::Fixed, 0, 0, 0);
    EXPECT_EQ(menu->getUIContainer(2)->getPosition(), engine::Point(50.5f, 6.5f));
    EXPECT_EQ(menu->getUIContainer(2)->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    // Position and size lose their fractions before they are added: 50 + 30 = 80 and 6 + 20 = 26.
    // Adding first would give 81 and 27. The centred anchor does not enter into the sum.
    EXPECT_EQ(menu->getContentSize(), engine::Size(80, 26));

    // A look is a button that leaves the taps to its container, at the look's offset, with its icon upright
    // in the middle, a point lower.
    ui::UIContainer* first = menu->getUIContainer(1);
    auto* button = first->getChildByTag<UITextButton>(int(UIMenuList::State::Normal));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), engine::Point(3, 4));
    // The button is disabled so that the container gets the tap and can ask the listener.
    EXPECT_FALSE(button->isEnable());
    EXPECT_EQ(first->getContentSize(), button->getContentSize());
    // Its picture, then the icon.
    ASSERT_EQ(button->getChildrenCount(), 2);
    const engine::Node* icon = button->getChildren()[1];
    // The flip keeps the icon upright where y grows downwards. Its place is measured in the
    // picture's own 32 x 32 and not in the record's 30 x 20: 32 / 2 = 16 across, and 16 + 1 = 17
    // down.
    EXPECT_EQ(icon->getScaleY(), -1);
    EXPECT_EQ(icon->getPosition(), engine::Point(16, 17));

    // Without a selected look, the selected item keeps its normal one.
    tap(*menu->getUIContainer(1));
    EXPECT_EQ(menu->getSelectIndex(), 0);
    EXPECT_NE(menu->getUIContainer(1)->getChildByTag(int(UIMenuList::State::Normal)), nullptr);
    // An item that is no button takes no taps, though the listener would let it be selected.
    tap(*menu->getUIContainer(2));
    EXPECT_EQ(menu->getSelectIndex(), 0);
}

TEST_F(SmallWidgets, AButtonsTextTakesItsSizeAndAnEmptyTextOnlyRemovesIt) {
    addFrames({"button.png"});
    UITextButton* button = show(UITextButton::buttonWithSpriteFrameName("button.png"));
    ASSERT_NE(button, nullptr);
    // This frame is missing on purpose: the factory must then return null and not a button without
    // a picture.
    allowMissing("none.png");
    EXPECT_EQ(UITextButton::buttonWithSpriteFrameName("none.png"), nullptr);
    button->setText("Go", 24);
    const auto* text = findNode<TextShow>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getFontSize(), 24);
    // Black, and centred.
    EXPECT_EQ(text->getLayer()->getAnchor(), qv::TextAnchor::Center);
    EXPECT_EQ(text->getLayer()->getText().attributeAt(0).color, qv::COLOR_BLACK);
    EXPECT_GT(text->getContentSize().height, 0);
    // As wide as the button, and halfway down it.
    EXPECT_EQ(text->getContentSize().width, button->getContentSize().width);
    // The space left over is halved: in a button 32 high, a text 24 high would stand at 4.
    EXPECT_EQ(text->getPosition(),
              engine::Point(0, (button->getContentSize().height - text->getContentSize().height) / 2));
    // The old text node goes at once, with no frame run in between, and no empty one takes its
    // place.
    button->setText("", 20);
    EXPECT_EQ(findNode<TextShow>(), nullptr);

    const UITextButton* fromFile = UITextButton::buttonWithFile("ui_edit/mu88.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_GT(fromFile->getContentSize().width, 0);
}

TEST_F(SmallWidgets, AFrameStandsOnItsRectangleAndDrawsOnlyWithABackground) {
    MainFrame* framed = show(MainFrame::node(engine::Rect{20, 30, 200, 50}));
    EXPECT_EQ(framed->getPosition(), engine::Point(20, 30));
    EXPECT_EQ(framed->getContentSize(), engine::Size(200, 50));
    EXPECT_TRUE(framed->getDrawGraphics2D());
    const qv::UILayerRect* look = framed->getLayerRect();
    ASSERT_NE(look, nullptr);
    // Comparing one tuple checks style, picture and clip size together, and a failure prints all
    // three.
    EXPECT_EQ(std::tuple(look->style, look->getImgName(), look->getClipSize()),
              std::tuple(qv::UILayerStyle::All9, "ui_edit/mu88.png", uint16_t(8)));
    EXPECT_NE(look->getImage(), nullptr);

    // Without a background of its own, a frame keeps the one that every component starts with.
    qv::UILayerRectManager& backgrounds = *qv::UILayerRectManager::getInstance();
    // The clip size of 4 tells this background from the 8 of the frame above.
    backgrounds.addRect("default",
                        UtilExt::getUILayerRect(qv::UILayerStyle::All9, "ui_edit/mu88.png", 4, true));
    MainFrame* bare = show(MainFrame::node({60, 40}, nullptr));
    // The entry is taken out of the shared manager before the checks, so the frame must hold on to
    // its look by itself, and later tests do not find this default.
    backgrounds.destoryRect("default");
    EXPECT_EQ(bare->getContentSize(), engine::Size(60, 40));
    ASSERT_NE(bare->getLayerRect(), nullptr);
    EXPECT_EQ(bare->getLayerRect()->getClipSize(), 4);
    // Having a look is not enough to be drawn: this frame holds the default one but leaves its
    // drawing switched off.
    EXPECT_FALSE(bare->getDrawGraphics2D());
}

TEST_F(SmallWidgets, ARowOfGiftsEndsAtTheFirstEmptyOne) {
    addFrames({"mu5.png", "mu7.png"});
    // Each pair is an id and a count, and id 5 shows the frame `mu5.png`. The id 0 ends the row,
    // so 7 is not drawn although its frame exists.
    const QVVIPLevelResponse::VipGiftBagDetailed gifts[] = {{5, 12}, {0, 1}, {7, 1}};
    engine::Node* canvas = show(engine::Node::create());
    engine::create<QVDrawPic>(200, gifts)->drawPic(canvas, false);
    EXPECT_EQ(canvas->getChildrenCount(), 1);
    EXPECT_TRUE(showsText("12"));
    // Each icon is a cell named by its id, tagged from 2.
    auto* cell = canvas->getChildByTag<ui::UEPCanvas>(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getName(), "5");
    EXPECT_EQ(cell->getZOrder(), 2);
    EXPECT_TRUE(cell->isEnable());

    // Icons after the first stand side by side, each holding its count.
    engine::Node* row = show(engine::Node::create());
    const QVVIPLevelResponse::VipGiftBagDetailed pair[] = {{5, 12}, {7, 3}};
    engine::create<QVDrawPic>(2, pair)->drawPic(row, false);
    // Tags run on from 2, so the second icon has tag 3. It stands one icon width, 32, to the
    // right.
    const engine::Node* second = row->getChildByTag(3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPosition(), engine::Point(32, 0));
    ASSERT_EQ(second->getChildrenCount(), 1);
    // The nesting is cell, then icon, then count label, so the count moves along with its icon.
    const engine::Node* icon = second->getChildren()[0];
    EXPECT_EQ(icon->getPosition(), engine::Point(1, 0));
    ASSERT_EQ(icon->getChildrenCount(), 1);
    const auto* count = dynamic_cast<const engine::LabelTTF*>(icon->getChildren()[0]);
    ASSERT_TRUE(count);
    EXPECT_EQ(std::tuple(count->getString(), count->getFontName(), count->getColor().rgb()),
              std::tuple("3", "Arial", 0xFFFF00u));
    // Across, the count sits at half the icon's width: 32 / 2 = 16 here, and 20 / 2 = 10 for the
    // buff picture below.
    EXPECT_EQ(count->getPosition(), engine::Point(16, 13));

    // One icon alone shows no count of 0, and id 0 is no icon.
    engine::Node* single = show(engine::Node::create());
    QVDrawPic::drawOnePic(single, 0, 4, false);
    EXPECT_EQ(single->getChildrenCount(), 0);
    QVDrawPic::drawOnePic(single, 7, 0, false);
    const engine::Node* alone = single->getChildByTag(2);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getChildrenCount(), 0);
    EXPECT_EQ(alone->getPosition(), engine::Point(16, 32));
    // The anchor (0, 1) makes the position a corner of the icon, not its middle: it covers 16 to
    // 48 across and 0 to 32 on the other axis.
    EXPECT_EQ(alone->getAnchorPoint(), engine::Point(0, 1));

    // With `fromFile` the icon is a buff's picture.
    engine::Image picture;
    // A size unlike the 32 x 32 frames shows that the icon really came from the file.
    ASSERT_TRUE(picture.initWithSize(20, 10));
    const std::vector<uint8_t> png = picture.encodePng();
    // The length goes along with the bytes because PNG data contains zeros, at which a plain C
    // string would end.
    mount(test::PackageBuilder().add("/buff/6.png", {reinterpret_cast<const char*>(png.data()), png.size()}));
    engine::Node* buff = show(engine::Node::create());
    QVDrawPic::drawOnePic(buff, 6, 2, true);
    const engine::Node* buffIcon = buff->getChildByTag(2);
    ASSERT_NE(buffIcon, nullptr);
    EXPECT_EQ(buffIcon->getContentSize(), engine::Size(20, 10));
    ASSERT_EQ(buffIcon->getChildrenCount(), 1);
    EXPECT_EQ(buffIcon->getChildren()[0]->getPosition(), engine::Point(10, 14));
}

TEST_F(SmallWidgets, ParticleEffectsShareOneLimit) {
    using enum ParticleManage::Kind;
    test::PackageBuilder avatars;
    // An empty avatar record is enough for an effect to be made. The id 9999 gets none, which the
    // test relies on.
    for (int id = 9001; id <= 9012; ++id) {
        avatars.add("/g2d/project.g2d.save/objects/tavatar.obj/" + std::to_string(id) + ".xml",
                    "<object-stream><com.cell.rpg.template.TAvatar/></object-stream>");
    }
    mount(avatars);
    allowMissing("9999");
    engine::Node* unit = show(engine::Node::create());
    engine::Node* layer = show(engine::Node::create());

    // The sample's limit is 8, so that the game holds 9 at most.
    auto crowd = std::make_unique<ParticleManage>(unit, layer);
    for (int id = 9001; id <= 9007; ++id)
        crowd->createParticleEffect(id, OnOwner);
    // The crowd holds 7 of the 9 shares. The managers keep separate lists of effects, so 9007 may
    // be in both, but they draw on one count.
    ParticleManage effects(unit, layer);
    for (const auto& [id, kind] :
         {std::pair{9007, OnLayer}, {9007, OnOwner}, {9999, OnOwner}, {9003, ParticleManage::Kind(0x102)}})
        EXPECT_TRUE(effects.createParticleEffect(id, kind)) << id;
    // The repeated 9007 keeps its first kind, and the missing 9999 is neither saved nor counted,
    // though both calls return true. So 7 + 2 = 9 shares are taken. The list comes sorted by id,
    // and the kind 0x102 comes back as OnOwner.
    EXPECT_EQ(effects.saveEffectId(),
              (std::vector<ParticleManage::SavedEffect>{{9003, OnOwner}, {9007, OnLayer}}));
    EXPECT_EQ(effects.getAvatarEffectNode(9007)->getZOrder(), 10);
    EXPECT_EQ(effects.getAvatarEffectNode(9003)->getZOrder(), 0);
    EXPECT_FALSE(effects.createParticleEffect(9010, OnOwner));

    // This gives one share back, 9 down to 8, so 9010 fits and 9011 does not. The node itself
    // leaves the layer within the next frames.
    effects.removeParticleEffect(9007);
    runFrames(2);
    EXPECT_EQ(layer->getChildrenCount(), 0);
    EXPECT_TRUE(effects.createParticleEffect(9010, OnOwner));
    EXPECT_FALSE(effects.createParticleEffect(9011, OnOwner));
    // An effect that was taken off already is forgotten without giving its share back.
    effects.getAvatarEffectNode(9010)->removeFromParent();
    effects.removeParticleEffect(9010);
    EXPECT_EQ(effects.getAvatarEffectNode(9010), nullptr);
    EXPECT_FALSE(effects.createParticleEffect(9011, OnOwner));
    // Destroying a manager returns the shares of its effects: 9 - 7 leaves 2, and 9011 fits.
    crowd.reset();
    EXPECT_TRUE(effects.createParticleEffect(9011, OnOwner));
}

// The effects turn with their unit; hiding them hides all that hangs on the unit and on its layer.
TEST_F(SmallWidgets, ParticleEffectsTurnWithTheirUnitAndComeOffTogether) {
    using enum ParticleManage::Kind;
    test::PackageBuilder avatars;
    for (int id = 9001; id <= 9013; ++id) {
        avatars.add("/g2d/project.g2d.save/objects/tavatar.obj/" + std::to_string(id) + ".xml",
                    "<object-stream><com.cell.rpg.template.TAvatar/></object-stream>");
    }
    mount(avatars);
    engine::Node* unit = show(engine::Node::create());
    engine::Node* layer = show(engine::Node::create());
    // A plain child of the unit that no manager made, there to show how far hiding reaches.
    engine::Node* shadow = engine::Node::create();
    unit->addChild(shadow);

    ParticleManage effects(unit, layer);
    ASSERT_TRUE(effects.createParticleEffect(9001, OnOwner));
    ASSERT_TRUE(effects.createParticleEffect(9002, OnLayer));
    ParticleManage crowd(unit, layer);
    // These seven and the two above fill all nine shares.
    for (int id = 9003; id <= 9009; ++id)
        crowd.createParticleEffect(id, OnOwner);
    ASSERT_FALSE(crowd.createParticleEffect(9012, OnOwner))
        << "nine in the game, one past the sample's limit";

    // The arguments are the animation, the frame and the horizontal scale, where -1 mirrors the
    // effect. They reach the effects on the unit and on the layer alike.
    effects.updateFrame(1, 2, -1);
    effects.setVisable(false);
    for (const int id : {9001, 9002}) {
        EXPECT_EQ(effects.getAvatarEffectNode(id)->getScaleX(), -1) << id;
        EXPECT_EQ(effects.getAvatarEffectNode(id)->getCurrentAnimate(), 1) << id;
        EXPECT_EQ(effects.getAvatarEffectNode(id)->getCurrentFrame(), 2) << id;
        EXPECT_FALSE(effects.getAvatarEffectNode(id)->isVisible()) << id;
    }
    EXPECT_FALSE(shadow->isVisible());
    effects.setVisable(true);
    EXPECT_TRUE(shadow->isVisible());

    // Taking them all off gives back the share of each.
    effects.removeAllEffect();
    EXPECT_TRUE(effects.isEmpty());
    runFrames(2);
    EXPECT_EQ(layer->getChildrenCount(), 0);
    EXPECT_TRUE(crowd.createParticleEffect(9012, OnOwner));
    EXPECT_TRUE(crowd.createParticleEffect(9013, OnOwner));
}

// The effects leave their particles in the layer that their unit stood on when its manager was made, until
// the manager is asked again after the unit has moved.
TEST_F(SmallWidgets, ParticleEffectsTrailIntoTheLayerTheirUnitStandsOn) {
    using enum ParticleManage::Kind;
    test::PackageBuilder avatars;
    // The avatars below name this effect by its id, so each avatar node gets a particle system as
    // a child, whose target the test can read.
    avatars.add("/g2d/project.g2d.save/objects/teffect.obj/9901.xml",
                "<object-stream><com.cell.rpg.template.TEffect><particles><layers><layer><particles__"
                "capacity>1</particles__capacity></layer></layers></particles>"
                "</com.cell.rpg.template.TEffect></object-stream>");
    for (int id = 9001; id <= 9003; ++id) {
        avatars.add(
            "/g2d/project.g2d.save/objects/tavatar.obj/" + std::to_string(id) + ".xml",
            "<object-stream><com.cell.rpg.template.TAvatar><particles><e><effectID>9901</effectID></e>"
            "</particles></com.cell.rpg.template.TAvatar></object-stream>");
    }
    mount(avatars);
    engine::Node* map = show(engine::Node::create());
    engine::Node* town = show(engine::Node::create());
    engine::Node* unit = engine::Node::create();
    map->addChild(unit);
    engine::Node* layer = engine::Node::create();
    unit->addChild(layer);
    // Returns the node into which the first particle system among the children spawns, or null
    // when there is none, which fails the comparison with either map or town.
    const auto trailsInto = [](const qv::AvatarEffectNode* effect) -> engine::Node* {
        for (engine::Node* child : effect->getChildren())
            if (auto* system = dynamic_cast<qv::ParticleSystem*>(child))
                return system->getSpawnTargetSpace();
        return nullptr;
    };

    ParticleManage effects(unit, layer);
    ASSERT_TRUE(effects.createParticleEffect(9001, OnOwner));
    ASSERT_TRUE(effects.createParticleEffect(9002, OnLayer));
    ASSERT_NE(effects.getAvatarEffectNode(9001), nullptr);
    ASSERT_EQ(effects.getAvatarEffectNode(9001)->getChildrenCount(), 1) << "one effect to trail";
    // The reference keeps the unit alive between its two parents: removing it drops the map's hold
    // on it, and without another owner it could be destroyed.
    const engine::Ref<engine::Node> keep(unit);
    unit->removeFromParent();
    town->addChild(unit);
    // This effect is made after the move and still trails into the map, because the manager hands
    // out the target it remembers.
    ASSERT_TRUE(effects.createParticleEffect(9003, OnOwner));
    for (const int id : {9001, 9002, 9003})
        EXPECT_EQ(trailsInto(effects.getAvatarEffectNode(id)), map) << id;

    // Asking again finds the town and redirects the effects that already exist, the one on the
    // layer included.
    effects.updateTargetNode();
    for (const int id : {9001, 9002, 9003})
        EXPECT_EQ(trailsInto(effects.getAvatarEffectNode(id)), town) << id;
}

} // namespace
} // namespace quivane
