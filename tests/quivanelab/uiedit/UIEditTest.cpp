/*
 * Checks the layout reader from XML text to pixels: a test builds an element as a string, the
 * fixture's reader turns it into live nodes, and the test then examines their state or the colours
 * of a rendered frame. Within a test one reader serves every read, so a picture loaded for one
 * element is found again by the next, and some tests depend on that. The fixture writes two
 * pictures and an atlas of different widths, which lets a size or a colour tell where a picture
 * came from. Anything drawn must be rendered first: drawnAt renders a frame and reads it, while
 * colorAt only reads the last one. Touches change state at once but show only in the next frame.
 */
#include "quivanelab/uiedit/UIEdit.h"

#include "engine/base/Log.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/res/G2DStudio.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextBox.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/ui/text/TextLayerLine.h"
#include "quivanelab/uiedit/kinds/UECanvas.h"
#include "quivanelab/uiedit/kinds/UECheckBox.h"
#include "quivanelab/uiedit/kinds/UEFileNode.h"
#include "quivanelab/uiedit/kinds/UEGauge.h"
#include "quivanelab/uiedit/kinds/UEImageBox.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/kinds/UETextBox.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "tests/quivanelab/ui/StageFixture.h"
#include "tests/support/SampleContent.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace qv_uiedit {
namespace {

using engine::Point;
using test::IsColor;

// Colours as RRGGBB, the form in which drawn pixels are compared. The pictures written by the
// fixture carry an alpha byte at the end instead, and the layouts write theirs in front.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
// The empty lock matters: its mere presence makes enable alone decide the element's own touch.
// Without visible the element would start hidden and no pixel test could see it. The trailing
// space lets further attributes be appended directly.
const std::string kShown =
    "visible='true' lock='' enable='true' enable_childs='true' width='100' height='40' ";

// The attributes and the inner elements are spliced in as they are, without escaping, so values
// have to be quoted by the caller with single quotes and kept free of markup characters.
std::string element(const std::string& kind, const std::string& attributes, const std::string& inside = "") {
    const std::string tag = "com.g2d.studio.ui.edit.gui.UE" + kind;
    return "<" + tag + " " + attributes + ">" + inside + "</" + tag + ">";
}

std::string childs(const std::string& elements) {
    return "<childs>" + elements + "</childs>";
}

// The fill is written as bare hex digits and the border with a 0x prefix, so both spellings are in
// constant use. Both are opaque and equal, which keeps pixels at the very edge the same colour as
// the middle.
std::string panel(const std::string& tag, const std::string& rgb) {
    return "<" + tag + " style='COLOR' bgc='ff" + rgb + "' bdc='0xff" + rgb + "'/>";
}

class Layouts : public test::StageFixture {
protected:
    // Red is 10 wide, green is 20, and the atlas clip cut from green is 8 by 6, so a preferred
    // width of 10, 20 or 8 names the source. The atlas has a single clip, index 0, which makes
    // index 1 the first one out of range.
    Layouts() {
        writePicture("ui/res/red.png", 10, 10, 0xFF0000FF);
        writePicture("ui/res/green.png", 20, 10, 0x00FF00FF);
        host.writeAsset("ui/res/atlas.xml", std::string(R"(<output><IMAGE_TYPE>png</IMAGE_TYPE><resource>
            <images name="green" size="1"><clip index="0" x="4" y="0" width="8" height="6"/></images>
            <sprite name="dot" images_name="green" scene_part_count="1" scene_frame_count="1" animate_count="1">
              <scene_part index="0" tile="0" alpha="1"/><scene_frame index="0" data_size="1" data="0"/>
              <frames names="1,1,a," counts="1" animates="{0}," alpha="{1},"/>
            </sprite></resource></output>)"));
    }

    /// Reads one element and puts it on the stage.
    template <class T = UEComponent> T* read(const std::string& text) {
        // The parsed document is a temporary that ends with this statement, so nothing the reader
        // builds may refer back to it. The node joins the stage before the cast, so an element
        // that became another type is still shown although the result is null.
        engine::Node* node = reader.readInternal(*qv::XMLNode::parseFromText(text));
        stage->addChild(node);
        return dynamic_cast<T*>(node);
    }

    // A failed assertion leaves only this function, not the test that called it. The packages are
    // copied into the home folder before they are mounted, and afterwards the reader's root is
    // ui_edit, no longer the folder of the fixture's own pictures.
    void mountSamples() {
        for (const std::string package : {"ui.mpq", "world.mpq"}) {
            const auto folder = test::sampleContent() / "installed/res/updates__etc_g3z/all";
            host.writeHome(package, test::readFile(folder / package));
            ASSERT_TRUE(qv::loadFileSystem(package));
        }
        reader.setRoot("ui_edit");
    }

    // Renders a fresh frame on each call. To compare several points of the same frame, use this
    // for the first and colorAt for the rest.
    uint32_t drawnAt(Point point) {
        runFrame();
        return colorAt(point);
    }

    /// A project whose output files are binary, as the game's is.
    struct BinaryStudio : qv::G2DStudio {
        BinaryStudio() : G2DStudio("g2d") { setExt("bin"); }
    };
    // Declared before the reader, which is given its address: members are destroyed in reverse
    // order, so the studio outlives the reader.
    BinaryStudio studio;
    UIEdit reader{"res://ui", &studio};
};

TEST_F(Layouts, TheTouchSwitchesDependOnLockAlsoWhenADocumentIsReadAgain) {
    // Without lock, an element takes touches only if enable and enable_focus are both true, and
    // its children only if enable and enable_childs are. If lock is present, even as false or
    // empty, enable alone decides for the element and enable_childs alone for the children. The
    // value True counts as true.
    const struct {
        const char* attributes;
        bool itself, children;
    } cases[] = {
        {"", false, false},
        {"enable='true' enable_childs='true'", false, true},
        {"enable='true' enable_focus='True'", true, false},
        {"enable_focus='true' enable_childs='true'", false, false},
        {"lock='false' enable='true'", true, false},
        {"lock='' enable_childs='true'", false, true},
    };
    for (const auto& [attributes, itself, children] : cases) {
        const auto document = qv::XMLNode::parseFromText(element("Canvas", attributes));
        // Taken before the read and compared after it: if the reader wrote its derived switches
        // back into the document, a second read of the same document would start from different
        // attributes.
        const auto written = document->attributes();
        const auto* canvas = dynamic_cast<UECanvas*>(reader.readInternal(*document));
        EXPECT_EQ(canvas->isEnable(), itself) << attributes;
        EXPECT_EQ(canvas->isEnableChildren(), children) << attributes;
        // None of the cases writes visible, so this pins that an element is hidden unless its
        // layout says otherwise.
        EXPECT_FALSE(canvas->isVisible());
        EXPECT_EQ(document->attributes(), written);
    }
}

TEST_F(Layouts, OddValuesReadAsTheEditorMeansThem) {
    auto* label =
        read<UELabel>(element("Label", "width='12.5' height='70000' x='-1.5' userTag='7' uiAnchor='?' "
                                       "textFont='hei,30' textFontSize='9'"));
    // Sizes end up in 16 unsigned bits: 70000 - 65536 = 4464 for the height. The width 12.5 is not
    // a whole number and comes out as 65535, which is what -1 becomes in 16 bits.
    EXPECT_EQ(label->getContentSize(), engine::Size(65535, 4464));
    // Unlike the size, a position keeps its fraction and its sign, and the y that was not written
    // is 0.
    EXPECT_EQ(label->getPosition(), Point(-1.5, 0));
    EXPECT_EQ(label->getEditUserTag(), 7);
    EXPECT_EQ(label->getUiAnchor(), qv::ImageAnchor::Center);
    // Neither written size is used: a textFont of two parts does not supply its 30, and a
    // textFontSize of 9 is passed over. The next label has three parts and a size of 10, and there
    // the 10 is taken.
    EXPECT_EQ(label->getLabel()->getFontSize(), 16);
    EXPECT_FALSE(label->isClipBounds());
    EXPECT_TRUE(read(element("Canvas", "clipbounds='True'"))->isClipBounds());

    label =
        read<UELabel>(element("Label", kShown + "textFont='hei,30,1' textFontSize='10' text_anchor='R_B'"));
    EXPECT_EQ(label->getLabel()->getFontName(), "hei");
    EXPECT_EQ(label->getLabel()->getFontSize(), 10);
    // The anchor's y is 0 although the label sits on the bottom edge. That is the pairing
    // setAnchorFormImageAnchor gives to a node whose y scale is negative.
    EXPECT_EQ(label->getLabel()->getAnchorPoint(), Point(1, 0));
    EXPECT_EQ(label->getLabel()->getPosition(), Point(100, 40));

    // The ends of the range are written in the wrong order and get swapped to 10 and 50. The value
    // 70 is then held to the upper end.
    auto* gauge = read<UEGauge>(element("Gauge", "gaugeMax='10' gaugeMin='50' gaugeValue='70'"));
    EXPECT_EQ(gauge->getMin(), 10);
    EXPECT_EQ(gauge->getMax(), 50);
    EXPECT_EQ(gauge->getValue(), 50);
}

TEST_F(Layouts, ABackgroundTakesItsPictureFromTheFirstAttributeThatIsPresent) {
    // Presence decides, not success: once sprite or atlas is written, img is not consulted, so an
    // empty sprite beside a good img still gives no picture.
    const std::string image = "style='IMAGE_STYLE_BACK_4' ";
    // An atlas value starting with # names file, sheet and clip index, and further parts are
    // ignored; without the # it is a plain picture. A sprite value starts with @ and needs four
    // parts. Too few parts, an index that is out of range or no number, and an unknown sheet or
    // file all give width 0, as do the COLOR style and a style name in lower case.
    const std::pair<std::string, float> pictureWidths[] = {
        {image + "img='red.png'", 10},
        {image + "atlas='green.png' img='red.png'", 20},
        {image + "atlas='#atlas.xml|green|0|more'", 8},
        {image + "sprite='@atlas.xml|green|dot|0' img='red.png'", 8},
        {image + "sprite='' img='red.png'", 0},
        {image + "sprite='@atlas.xml|green|dot'", 0},
        {image + "atlas='#atlas.xml|green'", 0},
        {image + "atlas='#atlas.xml|green|1'", 0},
        {image + "atlas='#atlas.xml|green|x'", 0},
        {image + "atlas='#atlas.xml|other|0'", 0},
        {image + "atlas='#none.xml|green|0'", 0},
        {image + "img='none.png'", 0},
        {"style='COLOR' img='red.png'", 0},
        {"style='image_style_back_4' img='red.png'", 0},
    };
    for (const auto& [attributes, width] : pictureWidths) {
        const auto document = qv::XMLNode::parseFromText("<layout " + attributes + "/>");
        EXPECT_EQ(reader.getLayout(document.get(), nullptr)->getPreferSize().width, width) << attributes;
    }

    // What names no picture leaves the rest of the background as written.
    const struct {
        const char* attributes;
        qv::UILayerStyle style;
        uint32_t fill, border;
        bool repeat;
        const char* imageName;
    } looks[] = {
        {"style='IMAGE_STYLE_ALL_9' sprite='@atlas.xml|green|dot' bgc='80ff0000' bdc='0x10203040' repeat='T'",
         qv::UILayerStyle::All9, 0x80FF0000, 0x10203040, true, ""},
        {"style='IMAGE_STYLE_H_012' img='none.png' bgc='ff0000ff' repeat='yes'", qv::UILayerStyle::H012,
         0xFF0000FF, 0, false, "none.png"},
        {"style='COLOR' bgc='zz'", qv::UILayerStyle::Color, 0, 0, false, ""},
    };
    // Colours are read with or without 0x, and unreadable or missing ones become 0. T counts as
    // true for repeat but yes does not. An img that could not be loaded still leaves its name
    // behind, whereas a sprite leaves the name empty.
    for (const auto& look : looks) {
        const auto document = qv::XMLNode::parseFromText(std::string("<layout ") + look.attributes + "/>");
        const auto background = reader.getLayout(document.get(), nullptr);
        EXPECT_EQ(background->style, look.style) << look.attributes;
        EXPECT_EQ(background->fillColor, qv::Color::fromARGB(look.fill)) << look.attributes;
        EXPECT_EQ(background->borderColor, qv::Color::fromARGB(look.border)) << look.attributes;
        EXPECT_EQ(background->repeat, look.repeat) << look.attributes;
        EXPECT_EQ(background->getImgName(), look.imageName) << look.attributes;
        EXPECT_EQ(background->getImage(), nullptr) << look.attributes;
    }
}

TEST_F(Layouts, PicturesAreLoadedOnceAndGoWithTheirLastUser) {
    EXPECT_EQ(reader.getUIResImage("late.png"), nullptr);
    writePicture("ui/res/late.png", 1, 1, 0);
    // The file exists by now, yet the result stays null: a picture that failed once is remembered
    // as missing. Cell resources behave the other way and are tried again.
    EXPECT_EQ(reader.getUIResImage("late.png"), nullptr);

    // The 8 by 6 clip becomes 32 by 6 when scaled and 6 by 32 when turned by 90 degrees. Centred
    // on (50, 20) it covers x 47 to 53 and y 4 to 36, so (50, 33) is green and (56, 20) shows the
    // red background. Without the turn the two colours would be swapped.
    const std::string box = element(
        "ImageBox", kShown + "imageAtlas='#atlas.xml|green|0' x_scaleX='400' x_scaleY='100' x_rotate='90'",
        "<layout style='IMAGE_STYLE_BACK_4' img='red.png'/>");
    read(box);
    const uint64_t bytes = reader.getMemSize();
    EXPECT_GT(bytes, 0u);
    // A second identical element must add nothing to the memory total, since its pictures come
    // from the reader's store.
    read(box);
    EXPECT_EQ(reader.getMemSize(), bytes);

    // Only a weak reference is kept, so that the test itself does not hold the picture and expiry
    // shows when the last real user is gone.
    const std::weak_ptr<qv::IImage> red = reader.getUIResImage("red.png");
    // This drops the reader's own hold and its memory count, while nodes on the stage keep the
    // pictures they use and still draw them below. Removing those nodes is what finally frees the
    // picture.
    reader.releaseAllImages();
    EXPECT_EQ(reader.getMemSize(), 0u);
    EXPECT_THAT(drawnAt({50, 33}), IsColor(kGreen));
    EXPECT_THAT(colorAt({56, 20}), IsColor(kRed));
    stage->removeAllChildren();
    EXPECT_TRUE(red.expired());
}

TEST_F(Layouts, TheReaderSharesWhatItLoadedRetriesWhatFailedAndLogsWhatItCannotMake) {
    std::vector<std::string> logged;
    // The sink captures a local vector by reference, so the earlier sink has to be put back before
    // the test ends. The size queries that follow the restoring call no longer add to the list.
    const engine::LogSink before =
        engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });

    const std::string picture = "<layout style='IMAGE_STYLE_BACK_4' img='red.png'/>";
    // Four children are written and three arrive. The kind nobody can make is skipped with a log
    // line, while the canvas whose picture is missing is still built, only without that picture.
    auto* root =
        read(element("Root", kShown,
                     childs("<com.g2d.studio.ui.edit.gui.UEPanel/>" + element("Canvas", "name='a'", picture) +
                            element("Canvas", "name='b'", picture) +
                            element("Canvas", "", "<layout style='IMAGE_STYLE_BACK_4' img='none.png'/>"))));
    EXPECT_EQ(root->getComponentCount(), 3);
    EXPECT_EQ(root->findChild("a", false)->getLayerRect()->getImage(),
              root->findChild("b", false)->getLayerRect()->getImage());
    std::vector<std::string> readerLines;
    // Other parts may log during the read as well, so only the lines that begin with the reader's
    // own prefix are compared.
    std::ranges::copy_if(logged, std::back_inserter(readerLines),
                         [](const std::string& line) { return line.starts_with("UIEdit"); });
    EXPECT_THAT(readerLines,
                testing::ElementsAre("UIEdit: can not create component: com.g2d.studio.ui.edit.gui.UEPanel"));

    EXPECT_EQ(reader.getCellResource("later.xml"), nullptr);
    host.writeAsset("ui/res/later.xml", test::readFile(host.assets() / "ui/res/atlas.xml"));
    EXPECT_NE(reader.getCellResource("later.xml"), nullptr) << "a resource that failed is not remembered";

    logged.clear();
    reader.dumpResourceInfo();
    engine::setLogSink(before);

    // Each size is cut to whole kilobytes before adding, as in the dump, so the totals are sums of
    // the cut values. Two sizes of 1.5 KB count as 2 KB, not 3. The missing none.png has no line
    // of its own.
    const int red = int(reader.getUIResImage("red.png")->getMemSize() / 1024);
    const int later = int(reader.getCellResource("later.xml")->getMemSize() / 1024);
    const int studioKb = int(studio.getMemSize() / 1024);
    EXPECT_THAT(logged, testing::ElementsAre("------------------begin UI dumpResourceInfo ----------",
                                             "---------red.png => " + std::to_string(red) + " KB",
                                             "---------later.xml => " + std::to_string(later) + " KB",
                                             "------------------UI total memory  " +
                                                 std::to_string(red + later) + " KB-----------",
                                             "------------------end UI dumpResourceInfo total memory  " +
                                                 std::to_string(red + later + studioKb) + " KB-----------"));
}

TEST_F(Layouts, ANodeIsPlacedAtItsAnchorPointUprightOrFlipped) {
    auto* canvas = read(element("Canvas", kShown));
    // The position depends on the anchor alone, while a negative y scale turns the anchor point's
    // y from 1 to 0 or back. A flipped node extends upwards from its anchor, so at y 40 it needs 0
    // to cover the area that an upright one covers with 1. The value 9 matches no anchor and
    // changes nothing.
    const struct {
        qv::ImageAnchor anchor;
        float scaleY;
        Point anchorPoint, position;
    } cases[] = {
        {qv::ImageAnchor::BottomRight, 1, {1, 1}, {100, 40}},
        {qv::ImageAnchor::BottomRight, -1, {1, 0}, {100, 40}},
        {qv::ImageAnchor::TopCenter, 1, {0.5, 0}, {50, 0}},
        {qv::ImageAnchor::TopCenter, -1, {0.5, 1}, {50, 0}},
        {qv::ImageAnchor::CenterLeft, -1, {0, 0.5}, {0, 20}},
        {qv::ImageAnchor(9), 1, {0.25, 0.25}, {7, 7}},
    };
    for (const auto& [anchor, scaleY, anchorPoint, position] : cases) {
        engine::Node* node = engine::Node::create();
        node->setScaleY(scaleY);
        // The start values differ from every expected result except the last case's, so a node
        // that was left untouched is recognised.
        node->setAnchorPoint({0.25, 0.25});
        node->setPosition(7, 7);
        UIEdit::setAnchorFormImageAnchor(anchor, node, canvas);
        EXPECT_EQ(node->getAnchorPoint(), anchorPoint) << int(anchor) << " " << scaleY;
        EXPECT_EQ(node->getPosition(), position) << int(anchor) << " " << scaleY;
    }
}

TEST_F(Layouts, WhatIsNoLayoutOrIncludesItselfIsRefused) {
    // The width of 1 and the red layout are written only to be overridden: a file node takes its
    // size from the file it includes and gets no background of its own.
    const auto nesting = [](const std::string& file) {
        return element("FileNode", "name='node' width='1' fileName='" + file + "'",
                       panel("layout", "ff0000"));
    };
    // The first file has no list of children and the second has one but a root of the wrong kind;
    // both are refused. The last two files include each other and would recurse without end if
    // that were not caught.
    host.writeAsset("ui/bare.xml", element("Root", kShown));
    host.writeAsset("ui/label.xml", element("Label", kShown, childs("")));
    host.writeAsset("ui/a.xml", element("Root", kShown, childs("<unknown/>" + nesting("b.xml"))));
    host.writeAsset("ui/b.xml", element("Root", kShown, childs(nesting("a.xml"))));
    EXPECT_EQ(reader.createFromFile("none.xml"), nullptr);
    EXPECT_EQ(reader.createFromFile("bare.xml"), nullptr);
    EXPECT_EQ(read<UEFileNode>(nesting("label.xml"))->getContent(), nullptr);

    auto* a = dynamic_cast<UERoot*>(reader.createFromFile("a.xml"));
    // The unknown element leaves nothing behind, so only the file node is counted.
    ASSERT_EQ(a->getComponentCount(), 1);
    auto* b = dynamic_cast<UEFileNode*>(a->findChild("node", false));
    EXPECT_EQ(b->getWidth(), 100);
    EXPECT_EQ(b->getLayerRect(), nullptr);
    // Inside b the reader meets a.xml again while still building it. The node is created and can
    // be found, but it has no content, and that ends the recursion.
    EXPECT_EQ(dynamic_cast<UEFileNode*>(b->findChild("node", true))->getContent(), nullptr);
}

TEST_F(Layouts, SearchingAndClearingReachIntoScrollPanes) {
    auto* root = read(element(
        "Root", kShown,
        childs(element("Canvas", "name='twin' userTag='1'") + element("Canvas", "name='twin' userTag='2'") +
               element("ScrollPan", kShown + "name='pane' BorderSize='10'",
                       childs(element("Button", "name='deep'") + element("Canvas", "name='twin'"))))));
    // Components of the level itself are tried before anything deeper, and later ones before
    // earlier ones. The twin with tag 2 therefore wins over the first sibling and over the one
    // inside the pane.
    EXPECT_EQ(root->findChild("twin", true)->getEditUserTag(), 2);
    EXPECT_EQ(root->findChild("deep", false), nullptr);
    auto* button = dynamic_cast<UEButton*>(root->findChild("deep", true));
    auto* pane = dynamic_cast<UEScrollPan*>(root->findChild("pane", false));

    // A plain node goes among the pane's content here and another directly into the button below.
    // The recursive clear must remove both but spare the scroll view and the caption, which are no
    // layout elements either yet belong to their components.
    pane->addComponent(engine::Node::create());
    button->addChild(engine::Node::create());
    root->clearUnUEChirdren(true);
    EXPECT_EQ(pane->getComponentCount(), 2);
    EXPECT_EQ(pane->getChildrenCount(), 1);
    EXPECT_EQ(button->getChildrenCount(), 1);
    EXPECT_EQ(button->getLabel()->getParent(), button);

    EXPECT_EQ(pane->getUIScrollView()->getBoundingBox(), engine::Rect(10, 10, 80, 20));
    // The view keeps a border of 10 on each side: 300 - 20 = 280 wide, while 15 - 20 would be
    // negative and is held at 0.
    pane->setSize(300, 15);
    EXPECT_EQ(pane->getUIScrollView()->getBoundingBox(), engine::Rect(10, 10, 280, 0));
}

TEST_F(Layouts, AScrollPaneDrawsTheBarsOfItsLayoutAndPassesItsAlphaSupportToItsView) {
    // The content is 200 by 200 in a pane of 100 by 40, so it can scroll both ways. The bars are
    // sampled at the right and the bottom edge while the finger is still down, because once it
    // lifts the scrolling no longer depends on the touch.
    const auto barColour = [this](const std::string& bars) {
        stage->removeAllChildren();
        read<UEScrollPan>(
            element("ScrollPan", kShown + "EnableScrollV='true' EnableScrollH='true' ShowSlider='true'",
                    bars + childs(element("Canvas", "visible='true' width='200' height='200'"))));
        touchDown({50, 30});
        touchMove({40, 10});
        touchMove({30, 5});
        const uint32_t vertical = drawnAt({97, 5});
        const uint32_t horizontal = colorAt({5, 37});
        touchUp({30, 5});
        return std::pair(vertical, horizontal);
    };
    const auto [vertical, horizontal] =
        barColour(panel("layout_scroll_v", "ff0000") + panel("layout_scroll_h", "0000ff"));
    EXPECT_THAT(vertical, IsColor(kRed));
    EXPECT_THAT(horizontal, IsColor(kBlue));
    // Only the horizontal bar is written this time. Red at the right edge would mean that the bar
    // of the previous layout had carried over to a new pane.
    const auto [ownVertical, ownHorizontal] = barColour(panel("layout_scroll_h", "00ff00"));
    EXPECT_THAT(ownVertical, testing::Not(IsColor(kRed)))
        << "without a bar of its own, the view keeps its own";
    EXPECT_THAT(ownHorizontal, IsColor(kGreen));

    auto* pane = read<UEScrollPan>(element("ScrollPan", kShown));
    const qv::UICompoment* content = pane->getUIScrollView()->getPanContainer();
    for (const bool on : {true, false}) {
        // The pane hands the setting to the container inside its view and reports false for itself
        // in both rounds.
        pane->setSupportNativeAlpha(on);
        EXPECT_EQ(content->isSupportNativeAlpha(), on);
        EXPECT_FALSE(pane->isSupportNativeAlpha());
    }
}

TEST_F(Layouts, AScrollPaneGivesItsViewOnlyTheTimingsItsLayoutWrites) {
    // Records the calls instead of applying them. The start value -1 stands for a setter that was
    // never called, which keeps a missing attribute apart from one written as 0.
    struct Timings final : qv::UIScrollView {
        using UIScrollView::UIScrollView;
        void setElasticityTime(float frames) override { elasticity = frames; }
        void setScrollFadeTime(float frames) override { fade = frames; }
        float elasticity = -1;
        float fade = -1;
    };
    // Puts the recording view in place of the usual one through the hook that the pane calls while
    // it is being read. The requested size does not matter here, so it is ignored.
    struct Pane final : UEScrollPan {
        qv::UIScrollView* createScrollView(float) override { return timings = engine::create<Timings>(1, 1); }
        Timings* timings = nullptr;
    };
    const struct {
        const char* attributes;
        float elasticity, fade;
    } cases[] = {{"elasticity_time='12' scroll_fade_time_max='30.5'", 12, 30.5f},
                 {"elasticity_time='0'", 0, -1},
                 {"", -1, -1}};
    for (const auto& [attributes, elasticity, fade] : cases) {
        const auto pane = engine::makeRef<Pane>();
        // onRead is called directly because the reader would build its own kind of pane from the
        // tag, and the recording one would never be used.
        pane->onRead(reader, *qv::XMLNode::parseFromText(element("ScrollPan", kShown + attributes)));
        ASSERT_NE(pane->timings, nullptr);
        EXPECT_EQ(pane->timings->elasticity, elasticity) << attributes;
        EXPECT_EQ(pane->timings->fade, fade) << attributes;
    }
}

TEST_F(Layouts, TheLaterSubtreeIsSearchedWholeFirstAndAClearWithoutRecursionStaysAtItsLevel) {
    // The x with tag 1 lies two levels down under a, the one with tag 3 three levels down under b.
    // A search level by level would return 1. This one goes through the whole of b, the later
    // child, before it looks into a.
    auto* root =
        read(element("Root", kShown,
                     childs(element("Canvas", "name='a'", childs(element("Canvas", "name='x' userTag='1'"))) +
                            element("Canvas", "name='b'",
                                    childs(element("Canvas", "name='c'",
                                                   childs(element("Canvas", "name='x' userTag='3'"))))))));
    EXPECT_EQ(root->findChild("x", true)->getEditUserTag(), 3) << "deeper, but in the later subtree";
    EXPECT_EQ(root->findChild("x", false), nullptr);

    // A node added as a component keeps its own z order and tag.
    engine::Node* added = engine::Node::create();
    added->setZOrder(-4);
    added->setTag(9);
    root->addComponent(added);
    EXPECT_EQ(root->getChildByTag(9), added);
    EXPECT_EQ(added->getZOrder(), -4);

    UEComponent* b = root->findChild("b", false);
    // b then holds its own child c and this plain node. The clear at the root removes only the
    // node with tag 9, so both remain.
    b->addChild(engine::Node::create());
    root->clearUnUEChirdren(false);
    EXPECT_EQ(root->getChildByTag(9), nullptr);
    EXPECT_EQ(root->getComponentCount(), 2);
    EXPECT_EQ(b->getChildrenCount(), 2) << "what code added below the root stays";
}

TEST_F(Layouts, EachKindSetsItsOwnNodesWhateverTheBaseReadForIt) {
    // Every element below writes the contrary of what its kind sets.
    host.writeAsset("ui/inner.xml", element("Root", kShown, childs(element("Canvas", "name='c'"))));
    auto* holder =
        read<UEFileNode>(element("FileNode",
                                 "visible='true' enable='true' enable_childs='false' clipbounds='true' "
                                 "width='100' height='40' fileName='inner.xml'",
                                 panel("layout", "ff0000")));
    ASSERT_NE(holder->getContent(), nullptr);
    EXPECT_FALSE(holder->isClipBounds());
    EXPECT_FALSE(holder->isEnable());
    EXPECT_TRUE(holder->isEnableChildren());

    // Both rounds are needed to show that each switch follows its attribute and not a default.
    // scroll_acc is written only in the first, and in the second the view must match a newly
    // created one.
    for (const bool on : {true, false}) {
        const std::string value = on ? "'true'" : "'false'";
        auto* pane = read<UEScrollPan>(element(
            "ScrollPan", std::string("visible='true' width='100' height='40' enable='true' EnableScrollH=") +
                             value + " EnableScrollV=" + value + " EnableElasticity=" + value +
                             " ShowSlider=" + value + (on ? " scroll_acc='0.5'" : "")));
        const qv::UIScrollView* view = pane->getUIScrollView();
        EXPECT_EQ(view->isEnableScrollX(), on);
        EXPECT_EQ(view->isEnableScrollY(), on);
        EXPECT_EQ(view->isEnableElasticity(), on);
        EXPECT_EQ(view->isShowSlider(), on);
        // No clipbounds is written, so the clipping comes from the pane itself. Otherwise content
        // larger than the view would show outside it.
        EXPECT_TRUE(view->isClipBounds());
        EXPECT_FALSE(pane->isEnable());
        EXPECT_EQ(view->getScrollAcc(), on ? 0.5f : engine::create<qv::UIScrollView>(1, 1)->getScrollAcc());
    }

    // The empty lock makes the base follow the written switches exactly, so any difference comes
    // from the kind. ImageBox, for example, is read as on for itself and for its children and ends
    // as off and on; CheckBox is read as off and on and ends as on and off.
    const struct {
        const char* kind;
        const char* attributes;
        bool itself, children;
    } switched[] = {
        {"Label", "lock='' enable='true' enable_childs='true'", false, false},
        {"Gauge", "lock='' enable='true' enable_childs='true'", false, false},
        {"ImageBox", "lock='' enable='true' enable_childs='true'", false, true},
        {"CheckBox", "lock='' enable_childs='true'", true, false},
    };
    for (const auto& [kind, attributes, itself, children] : switched) {
        const auto* component = read(element(kind, attributes));
        EXPECT_EQ(component->isEnable(), itself) << kind;
        EXPECT_EQ(component->isEnableChildren(), children) << kind;
    }

    // The disabled element still has an enabled text box inside, as the two switches are separate.
    auto* box = read<UETextBox>(element("TextBox", "visible='true' width='100' height='40' enable='false'"));
    EXPECT_TRUE(box->getTextBox()->isEnable());
    auto* input = read<UETextInput>(element(
        "TextInput", kShown + "isPassword='true' is_readonly='true' textColor='ff00ff00' Text='name'"));
    EXPECT_TRUE(input->isPassword());
    EXPECT_TRUE(input->isReadOnly());
    EXPECT_EQ(input->getTextColor().toARGB(), 0xFF00FF00);
    // The Text attribute of an input serves as its placeholder and not as typed content.
    EXPECT_EQ(input->getTextField()->getTextField()->getPlaceHolder(), "name");
    EXPECT_TRUE(input->getTextField()->isEnable());
}

TEST_F(Layouts, AButtonLooksPressedUntilTheFingerLiftsOrLeaves) {
    // An atlas picture that cannot be loaded gives way to the text picture here, unlike in a
    // background, where the first attribute present decides. Green covers 20 by 10 at the top
    // left, so (5, 5) shows the picture and (95, 35) the background. There is no pressed picture,
    // and (5, 5) turns blue while the button is held.
    auto* button = read<UEButton>(element(
        "Button", kShown + "text='Up' textDown='Down' imageAtlasUp='none.png' imageTextUp='green.png'",
        panel("layout", "ff0000") + panel("layout_down", "0000ff") + panel("disable_layout", "808080")));
    EXPECT_THAT(drawnAt({5, 5}), IsColor(kGreen));
    EXPECT_THAT(colorAt({95, 35}), IsColor(kRed));
    touchDown({50, 20});
    EXPECT_THAT(drawnAt({5, 5}), IsColor(kBlue));
    EXPECT_EQ(button->getLabel()->getString(), "Down");
    // The button is 40 high, so y 41 is just outside. Leaving releases it at once and gives up the
    // touch, and lifting the finger back inside does not press it again.
    touchMove({50, 41});
    EXPECT_EQ(button->getLabel()->getString(), "Up");
    EXPECT_FALSE(director().IsGetTouchingNode(button));
    touchUp({50, 20});
    button->setEnable(false);
    EXPECT_THAT(drawnAt({5, 5}), IsColor(0x808080));

    button->setEnable(true);
    button->setDownText("");
    touchDown({50, 20});
    EXPECT_EQ(button->getLabel()->getString(), "Up") << "without a pressed text the caption stays";
    touchUp({50, 20});
    button->setEnableDragDrop(true);
    // A drag also begins with a press, so the pressed state must be cleared when the drag takes
    // over or ends. Otherwise the button would stay in its held look.
    drag({50, 20}, {300, 200});
    EXPECT_EQ(stage->getDraggedObject(), nullptr);
    EXPECT_FALSE(button->isTouchPressed()) << "a drag that ends is no press";

    stage->removeAllChildren();
    auto* plain =
        read<UEButton>(element("Button", kShown + "imageTextUp='green.png'", panel("layout", "ff0000")));
    plain->setEnable(false);
    EXPECT_THAT(drawnAt({5, 5}), IsColor(kGreen)) << "without a disabled look it draws as released";
    EXPECT_THAT(colorAt({95, 35}), IsColor(kRed));
}

TEST_F(Layouts, AKindTakesItsPictureFromTheAtlasAttributeBeforeTheOtherOne) {
    EXPECT_EQ(read<UEImageBox>(element("ImageBox", kShown + "imageAtlas='red.png' imagePath='green.png'"))
                  ->getImagePath(),
              "red.png");
    // Both names of each pair can be loaded, and the pairs are crossed, so only the order of
    // preference can give red for down and green for up.
    auto* button =
        read<UEButton>(element("Button", kShown + "imageAtlasDown='red.png' imageTextDown='green.png' "
                                                  "imageAtlasUp='green.png' imageTextUp='red.png'"));
    ASSERT_NE(button->getImgTextDown(), nullptr);
    ASSERT_NE(button->getImgTextUp(), nullptr);
    EXPECT_EQ(button->getImgTextDown()->path, "red.png");
    EXPECT_EQ(button->getImgTextUp()->path, "green.png");
}

TEST_F(Layouts, TheReaderSetsATextureToSmoothOrPixelExactSampling) {
    // Asks the graphics driver and not the texture object, so a setting that was merely remembered
    // and never applied would be noticed. The texture stays bound afterwards.
    const auto minFilterOf = [](const engine::Texture2D* texture) {
        GLint filter = 0;
        glBindTexture(GL_TEXTURE_2D, texture->getName());
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        return filter;
    };
    const engine::Ref<engine::LabelTTF> label = engine::LabelTTF::create("Go", "song", 16);
    // Going back to pixel-exact at the end shows that smoothing can be taken away again and is not
    // only switched on once.
    for (const auto& [smooth, filter] :
         {std::pair{false, GL_NEAREST}, {true, GL_LINEAR}, {false, GL_NEAREST}}) {
        reader.toTextAntialias(label->getTexture(), smooth);
        EXPECT_EQ(minFilterOf(label->getTexture()), filter) << smooth;
    }
    // A missing texture is accepted and ignored.
    reader.toTextAntialias(nullptr, true);
}

TEST_F(Layouts, ACaptionSitsAtItsAnchorMovedByItsOffsetsWhichTheQueriesReportAsRead) {
    // Without text_anchor the caption is drawn in the centre at (50, 20), yet the queries report
    // TopLeft. The two are kept apart, so neither can be derived from the other.
    const std::tuple<std::string, qv::ImageAnchor, Point> cases[] = {
        {"", qv::ImageAnchor::TopLeft, {50, 20}},
        {"text_anchor='R_B' ", qv::ImageAnchor::BottomRight, {100, 40}},
    };
    for (const auto& [anchor, reported, placed] : cases) {
        auto* button = read<UEButton>(element(
            "Button", kShown + anchor +
                          "text='Up' textDown='Down' text_offset_x='4' text_offset_y='-2' imageAnchor='C_B' "
                          "imageOffsetX='3' imageOffsetY='5' imageTextUp='red.png'"));
        EXPECT_EQ(button->getLabel()->getPosition(), placed + Point(4, -2)) << anchor;
        // A new offset replaces the one that was read and is not added to it: from (50, 20) the
        // caption moves to (44, 21), not to (48, 19).
        button->setTextOffet(-6, 1);
        EXPECT_EQ(button->getLabel()->getPosition(), placed + Point(-6, 1)) << anchor;
        // This places the caption once, at the corner plus (1, 1), but the anchor is not stored.
        // The next offset is applied to the anchor from the layout again.
        button->setTextAnchor(qv::ImageAnchor::TopLeft, 1, 1);
        EXPECT_EQ(button->getLabel()->getPosition(), Point(1, 1)) << anchor;
        button->setTextOffet(0, 0);
        EXPECT_EQ(button->getLabel()->getPosition(), placed) << "the anchor it was read with: " << anchor;

        // Starts with a value that neither query returns, so an output that was left unwritten
        // would show up in the comparison.
        auto shown = qv::ImageAnchor::Center;
        int x = 0;
        int y = 0;
        EXPECT_EQ(button->getDownText(&shown, &x, &y), "Down");
        EXPECT_EQ(std::tuple(shown, x, y), std::tuple(reported, 4, -2)) << "not what was set since";
        // Each output may be null if the caller does not want it.
        EXPECT_EQ(button->getText(nullptr, nullptr, &y), "Up");
        ASSERT_NE(button->getImgTextUp(&shown, &x, &y), nullptr);
        EXPECT_EQ(std::tuple(shown, x, y), std::tuple(qv::ImageAnchor::BottomCenter, 3, 5));
        EXPECT_EQ(button->getImgTextDown(), nullptr);
    }

    // Texts set while pressed show at once; a button that was never read only keeps them.
    auto* button = read<UEButton>(element("Button", kShown + "text='Up'"));
    button->setTouchPressed(true);
    button->setDownText("Held");
    EXPECT_EQ(button->getLabel()->getString(), "Held");
    // Setting the normal text replaces the caption even while the button is held, so the pressed
    // text disappears before the release.
    button->setText("Off");
    EXPECT_EQ(button->getLabel()->getString(), "Off");
    button->setTouchPressed(false);
    EXPECT_EQ(button->getLabel()->getString(), "Off");
    // The caption node is made during reading. Before that the setters store the texts and must
    // cope without a label.
    const auto unread = engine::makeRef<UEButton>();
    unread->setText("a");
    unread->setDownText("b");
    unread->setTouchPressed(true);
    unread->setTextAnchor(qv::ImageAnchor::Center, 1, 1);
    EXPECT_EQ(unread->getLabel(), nullptr);
    EXPECT_EQ(unread->getDownText(), "b");
}

TEST_F(Layouts, ACheckedToggleLooksPressedAndFlipsOnlyWhenTheFingerLifts) {
    auto* toggle = read<UEToggleButton>(element("ToggleButton", kShown + "isChecked='true'",
                                                panel("layout", "ff0000") + panel("layout_down", "0000ff")));
    EXPECT_THAT(drawnAt({5, 5}), IsColor(kBlue));
    // The look follows the checked state and not the finger: pressing changes nothing, and the
    // flip comes with the lift. The first tap thus goes from blue to red and the second from red
    // back to blue.
    touchDown({50, 20});
    EXPECT_THAT(drawnAt({5, 5}), IsColor(kBlue));
    touchUp({50, 20});
    EXPECT_FALSE(toggle->getIsChecked());
    EXPECT_THAT(drawnAt({5, 5}), IsColor(kRed));
    touchDown({50, 20});
    EXPECT_THAT(drawnAt({5, 5}), IsColor(kRed)) << "pressing an unchecked toggle does not show it pressed";
    touchUp({50, 20});
    EXPECT_THAT(drawnAt({5, 5}), IsColor(kBlue));
}

TEST_F(Layouts, InsideAScrollPaneAFingerThatLeavesAButtonIsNoTap) {
    auto* pane = read(element("ScrollPan", kShown + "EnableScrollV='true'",
                              childs(element("ToggleButton", kShown + "name='toggle'"))));
    auto* toggle = dynamic_cast<UEToggleButton*>(pane->findChild("toggle", false));
    // The toggle fills the pane, and the finger moves sideways although only vertical scrolling is
    // on. It ends 100 past the right edge, so the lift must not count as a tap.
    drag({50, 20}, {200, 20});
    EXPECT_FALSE(toggle->getIsChecked());
    tap({50, 20});
    EXPECT_TRUE(toggle->getIsChecked());
    // The finger is already up: a checked toggle reports itself as pressed for as long as it stays
    // checked.
    EXPECT_TRUE(toggle->isTouchPressed());
}

TEST_F(Layouts, AGaugeFillsFromItsEdge) {
    // The points lie 2 pixels on either side of a quarter fill: the border is at x 25 or 75 for
    // the sideways directions and at y 10 or 30 for the others. RIGTH is the spelling the layouts
    // use and must not be corrected here.
    const std::tuple<std::string, Point, Point> cases[] = {{"LEFT_2_RIGHT", {23, 20}, {27, 20}},
                                                           {"RIGTH_2_LEFT", {77, 20}, {73, 20}},
                                                           {"TOP_2_BOTTOM", {50, 8}, {50, 12}},
                                                           {"BOTTOM_2_TOP", {50, 32}, {50, 28}}};
    for (const auto& [orientation, filled, empty] : cases) {
        // With no gaugeMax the written 200 becomes the upper end once the ends are ordered, so 50
        // fills a quarter, as in a range from 0 to 200. The fill is custom_layout_up, drawn over
        // the normal background.
        auto* gauge = read<UEGauge>(element(
            "Gauge", kShown + "gaugeMin='200' gaugeValue='50' render_orientation='" + orientation + "'",
            panel("layout", "0000ff") + panel("custom_layout_up", "ff0000")));
        EXPECT_THAT(drawnAt(filled), IsColor(kRed)) << orientation;
        EXPECT_THAT(colorAt(empty), IsColor(kBlue)) << orientation;
        gauge->setValue(500);
        EXPECT_EQ(gauge->getPercent(), 100);
        // An empty range gives 0 percent; a plain division by its length would have no usable
        // result.
        gauge->setRange(5, 5);
        EXPECT_EQ(gauge->getPercent(), 0);
    }

    auto* gauge = read<UEGauge>(element("Gauge", kShown + "gaugeMax='100'"));
    // Every comparison with a NaN is false, so clamping lets it through. The percentage must still
    // be a usable 0, or the fill would be drawn with a width that is no number.
    gauge->setValue(std::nanf(""));
    EXPECT_TRUE(std::isnan(gauge->getValue())) << "neither below nor above the range";
    EXPECT_EQ(gauge->getPercent(), 0);
    EXPECT_NO_FATAL_FAILURE(runFrame());
}

TEST_F(Layouts, InTheGameALabelIsOutlinedUnlessItsBorderAlphaIsZero) {
    director().setAppType(1);
    // Counts the pixels along one row through the letter that are strongly red with little blue.
    // The white of the letter itself has full blue and is left out, so only the outline is
    // counted.
    const auto outlinePixels = [this](const std::string& alpha) {
        stage->removeAllChildren();
        read(element("Label", kShown + "text='H' textColor='ffffffff' textBorderColor='ffff0000' " + alpha));
        runFrame();
        int count = 0;
        for (int x = 40; x < 60; ++x)
            count += (colorAt({x, 17}) & 0xFF00FF) > 0x800000 && (colorAt({x, 17}) & 0xFF) < 0x60;
        return count;
    };
    EXPECT_GT(outlinePixels("textBorderAlpha='100'"), 0);
    EXPECT_EQ(outlinePixels(""), 0);
}

TEST_F(Layouts, TheBorderAlphaThatMeansPlainDependsOnTheApplication) {
    // With application type 1 a missing alpha or 0 means no outline; with type 0 only 100 does,
    // and a missing one is outlined. An alpha of 50 is outlined under both.
    const struct {
        int appType;
        const char* alpha;
        bool outlined;
    } cases[] = {
        {1, "", false}, {1, "0", false}, {1, "100", true},  {1, "50", true},
        {0, "", true},  {0, "0", true},  {0, "100", false}, {0, "50", true},
    };
    for (const auto& [appType, alpha, outlined] : cases) {
        director().setAppType(appType);
        // An empty entry leaves the attribute out altogether, so the missing case is tested and
        // not an empty value.
        const std::string attribute = *alpha ? std::string("textBorderAlpha='") + alpha + "'" : "";
        const auto* label = read<UELabel>(element(
            "Label", kShown + "text='H' textColor='ff00ff00' textBorderColor='ffff0000' " + attribute));
        EXPECT_EQ(label->getLabel()->getOutlineColor().rgb(), outlined ? 0xFF0000u : 0u)
            << appType << " " << alpha;
        EXPECT_EQ(label->getLabel()->getColor().rgb(), 0x00FF00u) << appType << " " << alpha;
    }

    // A label that was never read has no text node and drops what it is given, so the text comes
    // back empty. An unread button, by contrast, keeps its texts.
    const auto unread = engine::makeRef<UELabel>();
    unread->setText("a");
    unread->setUnderLine(qv::COLOR_RED);
    EXPECT_EQ(unread->getText(), "");
    EXPECT_EQ(unread->getLabel(), nullptr);
}

TEST_F(Layouts, TextKindsSitInsideTheirEdgesInTheLayoutsLook) {
    // Counts pixels with strong red and little green in the left part of the box, where the text
    // starts. The letter colour 2040ff has hardly any red, so only the shadow colour can be
    // counted.
    const auto redPixels = [this](const std::string& shadow) {
        stage->removeAllChildren();
        auto* box = read<UETextBox>(element("TextBox", kShown +
                                                           "Text='H' textColor='ff2040ff' text_size='30' "
                                                           "text_shadow_dcolor='ffff0000' " +
                                                           shadow));
        // The inner box is inset by 3 on every side: 100 - 6 = 94 and 40 - 6 = 34.
        EXPECT_EQ(box->getTextBox()->getBoundingBox(), engine::Rect(3, 3, 94, 34));
        const qv::TextAttribute& look = box->getTextBox()->getTextLayer()->getText().attributeAt(0);
        EXPECT_EQ(look.color.toARGB(), 0xFF2040FF);
        EXPECT_EQ(look.size, 30);
        runFrame();
        int count = 0;
        for (int y = 3; y < 37; ++y) {
            for (int x = 3; x < 40; ++x)
                count += (colorAt({x, y}) & 0xFF0000) > 0x800000 && (colorAt({x, y}) & 0xFF00) < 0x6000;
        }
        return count;
    };
    EXPECT_GT(redPixels("text_shadow_x='1' text_shadow_y='1'"), 0);
    // The same shadow colour with unequal offsets leaves no red at all, so the offsets decide
    // whether the colour is used and not only where it lands.
    EXPECT_EQ(redPixels("text_shadow_x='1' text_shadow_y='2'"), 0);

    const float defaultSize = reader.getDefaultFont().size;
    EXPECT_EQ(read<UETextBox>(element("TextBox", kShown + "Text='H' text_size='9'"))
                  ->getTextBox()
                  ->getTextLayer()
                  ->getText()
                  .attributeAt(0)
                  .size,
              defaultSize);
    // 4 - 6 would be negative, so the width is held at 0 while the height keeps its 34.
    auto* narrow = read<UETextBox>(element("TextBox", "visible='true' width='4' height='40' Text='H'"));
    EXPECT_EQ(narrow->getTextBox()->getContentSize(), engine::Size(0, 34)) << "narrower than its insets";
    // The text layer smooths unless told otherwise: a box whose layout says nothing draws pixel-exact.
    for (const auto& [written, filter] :
         {std::pair{"", engine::TextureParameters::kNearest},
          {"enable_antialiasing='true'", engine::TextureParameters::kLinear}}) {
        const qv::TextLayerLine* line = read<UETextBox>(element("TextBox", kShown + "Text='H' " + written))
                                            ->getTextBox()
                                            ->getTextLayer()
                                            ->getLine(0);
        ASSERT_NE(line, nullptr) << written;
        EXPECT_EQ(line->texture()->getTexParameters().minFilter, filter) << written;
    }
    // A size of 9 is passed over in favour of the default, or of the 30 in a three-part textFont,
    // while 20 is taken as written. The input's field fills the whole 100 by 40, without the
    // insets of a text box.
    const struct {
        const char* attributes;
        std::string face;
        float size;
    } fonts[] = {{"textFontSize='9'", reader.getDefaultFont().face, defaultSize},
                 {"textFontSize='20'", reader.getDefaultFont().face, 20},
                 {"textFont='hei,30,0' textFontSize='9'", "hei", 30}};
    for (const auto& [attributes, face, size] : fonts) {
        auto* input = read<UETextInput>(element("TextInput", kShown + attributes));
        EXPECT_EQ(input->getTextField()->getTextField()->getFontName(), face) << attributes;
        EXPECT_EQ(input->getTextField()->getTextField()->getFontSize(), size) << attributes;
        EXPECT_EQ(input->getTextField()->getContentSize(), engine::Size(100, 40));
    }
    for (const bool touchable : {true, false}) {
        auto* input = read<UETextInput>(
            element("TextInput", std::string("visible='true' lock='' width='100' height='40' enable='") +
                                     (touchable ? "true" : "false") + "'"));
        // The call reaches only the inner field, so switching it off and on leaves the element's
        // own touch as the layout set it.
        input->setEnable(false);
        EXPECT_FALSE(input->getTextField()->isEnable());
        EXPECT_EQ(input->isEnable(), touchable) << "the input's own touch is its layout's";
        input->setEnable(true);
        EXPECT_TRUE(input->getTextField()->isEnable());
        EXPECT_EQ(input->isEnable(), touchable);
    }
}

TEST_F(Layouts, AScaleIsDrawnOnlyWithTheFullTransform) {
    auto* canvas = read(element("Canvas", kShown, panel("layout", "ff0000")));
    // The canvas would now reach to (200, 80), but (150, 60) stays empty: by default only the
    // position is applied when drawing.
    canvas->setScale(2);
    EXPECT_THAT(drawnAt({150, 60}), IsColor(0));
    canvas->setEnableTransForm(true);
    EXPECT_THAT(drawnAt({150, 60}), IsColor(kRed));
    canvas->setEnableTransForm(false);
    // Transparency brings the scale back although the switch is off again, because such a canvas
    // is drawn with its full transform. It has to be opaque again before the checks of the
    // position alone.
    canvas->setAlpha(0.5f);
    EXPECT_NE(drawnAt({150, 60}), 0u);

    // Moved only, it is still placed by its anchor point, unless that is ignored for its position.
    canvas->setAlpha(1);
    // Centred on (100, 40) and drawn unscaled, the canvas covers x 50 to 150 and y 20 to 60, which
    // holds (55, 25) but not (145, 65). Once the anchor is ignored it starts at (100, 40) and the
    // two points change places.
    canvas->setAnchorPoint({0.5, 0.5});
    canvas->setPosition(100, 40);
    EXPECT_THAT(drawnAt({55, 25}), IsColor(kRed));
    EXPECT_THAT(drawnAt({145, 65}), IsColor(0));
    canvas->setIgnoreAnchorForPosition(true);
    EXPECT_THAT(drawnAt({145, 65}), IsColor(kRed));
    EXPECT_THAT(drawnAt({55, 25}), IsColor(0));
}

TEST_F(Layouts, ACopyLooksLikeItsOriginal) {
    const std::string look = kShown + "text='Hi' textColor='ffffffff' unfocusTextColor='ffffffff' ";
    const std::tuple<std::string, std::string, engine::Ref<UEComponent>> cases[] = {
        {"ToggleButton", "isChecked='true' imageTextDown='red.png' text=''",
         engine::create<UEToggleButton>()},
        {"ImageBox", "imagePath='red.png' x_scaleX='200' x_scaleY='50'", engine::create<UEImageBox>()},
        {"CheckBox", look + "checked='true' imagePathChecked='red.png'", engine::create<UECheckBox>()},
        {"Gauge", look + "gaugeMax='10' gaugeValue='3' text_anchor='R_T'", engine::create<UEGauge>()},
    };
    for (const auto& [kind, attributes, copy] : cases) {
        // Some cases already begin with the shared attributes. They are not added a second time,
        // since XML does not allow the same attribute twice in one element.
        auto* original = read(element(kind, attributes.starts_with(kShown) ? attributes : kShown + attributes,
                                      panel("layout_down", "0000ff") + panel("custom_layout_up", "00ff00")));
        runFrame();
        const engine::Image expected = screenshot();
        // The copy is made while the original is still on the stage, as removing the children may
        // end the original. The copy itself is held by the table and survives being removed.
        original->copyTo(copy);
        stage->removeAllChildren();
        stage->addChild(copy);
        runFrame();
        EXPECT_EQ(screenshot(), expected) << kind;
        stage->removeAllChildren();
    }

    auto* button = read<UEButton>(element("Button", look + "name='ok' text_anchor='L_T'"));
    auto* copy = engine::create<UEButton>();
    button->copyTo(copy);
    // Copying twice onto the same target must reuse its caption. A second one would be drawn over
    // the first and would raise the count of children to 2.
    button->copyTo(copy);
    EXPECT_EQ(copy->getName(), "ok");
    EXPECT_EQ(copy->getChildrenCount(), 1);
    EXPECT_EQ(copy->getLabel()->getBoundingBox(), engine::Rect(0, 0, 100, 40));
}

TEST_F(Layouts, ACopyTakesWhatTheLayoutGaveButNotTheKindTheSwitchOrTheListeners) {
    auto* original =
        read(element("Canvas", kShown + "name='slot' userData='gem' userTag='5' uiAnchor='BOTTOM_RIGHT'"));
    original->setId(3);
    original->setEnableTransForm(true);
    int heard = 0;
    original->touchEvent += [&](UEComponent*) { ++heard; };

    // The target is of another kind on purpose: it takes the layout's values and stays a button.
    // It was never read from an element, so its class name stays empty.
    const auto copy = engine::makeRef<UEButton>();
    original->copyTo(copy);
    EXPECT_EQ(copy->getName(), "slot");
    EXPECT_EQ(copy->getEditUserData(), "gem");
    EXPECT_EQ(copy->getEditUserTag(), 5);
    EXPECT_EQ(copy->getUiAnchor(), qv::ImageAnchor::BottomRight);
    EXPECT_EQ(copy->getId(), 3);
    EXPECT_EQ(copy->getMyEdit(), &reader);
    EXPECT_THAT(original->getClassName(), testing::EndsWith("Canvas")) << "the element it was read from";
    EXPECT_EQ(copy->getClassName(), "");
    EXPECT_FALSE(copy->isEnableTransForm());
    // Fires the copy's own event; had the listener been copied along, the count would rise to 1.
    copy->touchEvent(copy.get());
    EXPECT_EQ(heard, 0);

    // A toolkit component takes only the toolkit's share.
    original->setClipBounds(true);
    const auto plain = engine::makeRef<qv::UICompoment>(uint16_t(1), uint16_t(1));
    original->copyTo(plain);
    EXPECT_TRUE(plain->isClipBounds());
    EXPECT_TRUE(plain->isEnableChildren());
    EXPECT_EQ(plain->getContentSize(), original->getContentSize());
}

TEST_F(Layouts, ALayerImageReplacesTheBackgroundWithTheReadersPictureCentred) {
    auto* canvas = read(element("Canvas", kShown, panel("layout", "00ff00")));
    // The 10 by 10 picture is centred and not stretched, so it covers x 45 to 55 and y 15 to 25.
    // The point (5, 5) is empty because the green background is replaced, not drawn beneath.
    canvas->setLayerImage("red.png");
    const qv::UILayerRect* background = canvas->getLayerRect();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->style, qv::UILayerStyle::Back4Center);
    EXPECT_EQ(background->getClipSize(), 8);
    EXPECT_EQ(background->getImgName(), "red.png");
    EXPECT_THAT(drawnAt({50, 20}), IsColor(kRed));
    EXPECT_THAT(drawnAt({5, 5}), IsColor(0));
}

TEST_F(Layouts, AnEffectIsCentredOnItsComponent) {
    mountSamples();
    // The number has to come before the name. The other way round, the component is still created
    // but no effect is added to it.
    EXPECT_EQ(read(element("Canvas", kShown + "uiEffect='sparks|9000'"))->getChildrenCount(), 0);
    const auto children = read(element("Canvas", kShown + "uiEffect='9000|sparks'"))->getChildren();
    ASSERT_NE(dynamic_cast<qv::ParticleSystem*>(children[0]), nullptr);
    EXPECT_EQ(children[0]->getPosition(), Point(50, 20));
}

TEST_F(Layouts, TheShowcaseIsPlayable) {
    mountSamples();
    director().setAppType(1);
    auto* root = dynamic_cast<UERoot*>(reader.createFromFile("showcase/ui_showcase.gui.xml"));
    ASSERT_NE(root, nullptr);
    stage->addChild(root);
    // Works the position out anew on each call, so after scrolling it gives the place where the
    // component is now.
    const auto centreOf = [root](const char* name) {
        const UEComponent* component = root->findChild(name, true);
        return toView(*component, component->getContentSize().centre());
    };
    runFrame();
    saveScreenshot("layout-showcase");

    tap(centreOf("agree"));
    EXPECT_TRUE(dynamic_cast<UECheckBox*>(root->findChild("agree", true))->getIsChecked());

    auto* input = dynamic_cast<UETextInput*>(root->findChild("name", true));
    // What is typed while the field is off must be lost. Had it been taken, the final text would
    // also contain No.
    input->setEnable(false);
    tap(centreOf("name"));
    type("No");
    input->setEnable(true);
    tap(centreOf("name"));
    type("Ada");
    EXPECT_EQ(input->getText(), "Ada");

    auto* story = dynamic_cast<UETextBox*>(root->findChild("story", true));
    story->setText("新的 words");
    EXPECT_EQ(story->getText(), "新的 words");
    EXPECT_EQ(story->getTextBox()->getWidth(), story->getWidth() - 6);

    const Point list = centreOf("list");
    // The centre of the list is taken once before the drag, so it stays a fixed mark while the
    // rows move. The frames afterwards give the view time to move on before the row is measured.
    drag(list + Point(0, 50), list - Point(0, 50));
    for (int frame = 0; frame < 6; ++frame)
        runFrame();
    EXPECT_LT(centreOf("row2").y, list.y);
    saveScreenshot("layout-showcase-used");
    // Checked last so that it covers the whole run, from loading through typing and scrolling:
    // none of it may have raised a message box.
    EXPECT_THAT(host.messageBoxes(), testing::IsEmpty());
}

} // namespace
} // namespace qv_uiedit
