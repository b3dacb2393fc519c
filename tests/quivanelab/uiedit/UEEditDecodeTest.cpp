/*
 * Opens small layouts through the screen decoder and checks the screens, components and pictures
 * that come out of them, along with the lines logged for what is missing. Layouts are assembled as
 * text, packed into the test's file system and opened as screens, which the tests then tap, copy,
 * draw or close. Many tests ask who still holds a picture, using weak pointers or the number of
 * live textures. Several unload the file system midway, so that whatever opens afterwards must
 * come from memory. The atlas tests share a second fixture that packs one atlas and its picture.
 */
#include "quivanelab/file/FileSystemReader.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "tests/quivanelab/uiedit/ScreenFixture.h"

namespace test {
namespace {

using namespace testing;
using ui::UESurfaceNode;

using UEEditDecodeTest = ScreenFixture;

TEST_F(UEEditDecodeTest, KeepsTheOpenScreensInOrderAndReusesTheirIds) {
    pack("a.gui.xml", root(""));
    UESurfaceNode* first = openFile("a.gui.xml");
    UESurfaceNode* second = openFile("a.gui.xml");
    UESurfaceNode* third = open("");
    EXPECT_EQ(decoder().getSurfaceWithName("a.gui.xml"), first);
    EXPECT_THAT(decoder().getMultiSurfaceWithName("a.gui.xml"), ElementsAre(first, second));

    // The screen to be closed is made current first, so that closing it has to choose a successor:
    // the last one opened.
    decoder().setCurSurface(second);
    close(second);
    EXPECT_EQ(decoder().getCurSurface(), third);
    // Closing the second screen freed id 1, so the next screen takes it. The preloaded one then
    // finds 0 to 2 in use and gets 3.
    EXPECT_EQ(decoder().createFromFile("a.gui.xml")->getId(), 1);
    decoder().preLoad("a.gui.xml");
    EXPECT_EQ(decoder().getCurSurfaceId(), 3);
    EXPECT_EQ(decoder().getCurSurface()->getXmlNode(), nullptr) << "a preloaded screen keeps no document";
    runFrame();
    EXPECT_THAT(decoder().getAllSurface(), ElementsAre(first, third)) << "nobody claimed the other two";

    decoder().closeCurSurface();
    EXPECT_EQ(decoder().getCurSurface(), first);
    // The closed screen is looked for only after frames have run, while the current screen has
    // already changed at the call.
    runFrames(2);
    EXPECT_THAT(decoder().getAllSurface(), ElementsAre(first));
    close(first);
    EXPECT_EQ(decoder().getCurSurface(), nullptr);
}

TEST_F(UEEditDecodeTest, ALayoutWithASchemeTakesItsPicturesFromThatSchemeAndTheRootComesBack) {
    host.writeAsset("ui_edit/box.gui.xml",
                    root(component("Canvas", "c", 0, "", background("img='only-here.png'"))));
    // Written beside the layout as a loose asset and not packed, so the picture is found only if
    // the layout's scheme is carried over to it.
    host.writeAsset("ui_edit/res/only-here.png", quarters(8, 8).encodePng());
    UESurfaceNode* surface = decoder().createFromFile("res://box.gui.xml");
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->getConfigXmlName(), "res://box.gui.xml");
    EXPECT_EQ(surface->getConfigXmlPath(), "res://ui_edit/box.gui.xml");
    EXPECT_NE(surface->getUECanvas("c")->getLayerRect()->getImage(), nullptr);
    // The scheme applies during the one load; a root left changed would send later layouts to the
    // wrong place.
    EXPECT_EQ(decoder().getRoot(), "ui_edit");
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(UEEditDecodeTest, TheDisplayIsMeasuredInDesignUnitsAroundTheDesignArea) {
    director().setDesignSize({800, 480});
    // The design area is scaled to fit the display and centred in it. For 1600x1200 the factors
    // are 2 and 2.5; the smaller gives 800x600 units, and (480 - 600) / 2 puts the corner at -60.
    // At 1600x960 both factors are 2 and nothing is left over.
    const struct {
        engine::PixelSize display;
        engine::Size used;
        engine::Point zero;
        bool offsetAlongOneAxis;
    } cases[] = {
        {{1000, 480}, {1000, 480}, {-100, 0}, true},
        {{1600, 1200}, {800, 600}, {0, -60}, true},
        {{1600, 960}, {800, 480}, {0, 0}, false},
    };
    for (const auto& [display, used, zero, offsetAlongOneAxis] : cases) {
        resize(display);
        EXPECT_EQ(ui::UEEditDecode::getRealUsedScreenSize(), used) << display.width;
        EXPECT_EQ(ui::UEEditDecode::getRealZeroPositon(), zero) << display.width;
        // The offset is the zero point with its signs turned round.
        EXPECT_EQ(ui::UEEditDecode::getRealOffetPoint(), engine::Point() - zero) << display.width;
        EXPECT_EQ(ui::UEEditDecode::isDirectinalViewPt(), offsetAlongOneAxis) << display.width;
    }
}

TEST_F(UEEditDecodeTest, LogsWhatIsMissingUnlessAskedQuietly) {
    // Two buttons share a name on purpose: the first one keeps it. The second is still read, as
    // its missing picture gets logged.
    pack("a.gui.xml", root(component("ToggleButton", "tab") + component("Button", "ok", 0) +
                           component("Button", "ok", 99, "", background("img='gone.png'"))));
    UESurfaceNode* surface = openFile("a.gui.xml");
    EXPECT_EQ(surface->getUEButton("ok")->getPositionX(), 0);
    EXPECT_THAT(surface->getTypeNodes("UEPButton"), ElementsAre(surface->getUENode("ok")));
    // Both spellings of the type name lead to the same nodes.
    EXPECT_EQ(surface->getTypeNodes("UEButton"), surface->getTypeNodes("UEPButton"));
    EXPECT_THAT(surface->getTypeNodes("UEPToggleButton"), ElementsAre(surface->findUENode("tab")));
    // The find call adds no line for the wrong kind, whereas the get call after it adds one; the
    // list at the end therefore names "tab" once.
    EXPECT_EQ(surface->findUEButton("tab"), nullptr);
    EXPECT_EQ(surface->getUEButton("tab"), nullptr);
    EXPECT_EQ(decoder().copyWithSurface(surface, "row", 0), nullptr);
    // A layout that cannot be loaded must leave the current screen and the root as they were.
    EXPECT_EQ(decoder().createFromFile("res://b.gui.xml"), nullptr);
    EXPECT_EQ(decoder().getCurSurface(), surface);
    EXPECT_EQ(decoder().getRoot(), "ui_edit");
    decoder().preLoad("c.gui.xml");
    UESurfaceNode* preloaded = decoder().getCurSurface();
    ASSERT_NE(preloaded, surface) << "a preloaded layout has its screen even when the file is missing";
    EXPECT_EQ(preloaded->getXmlNode(), nullptr);
    runFrame();
    // Nobody put the preloaded screen into the scene, so one frame removes it and the earlier
    // screen is current again.
    EXPECT_EQ(decoder().getCurSurface(), surface);
    EXPECT_THAT(decoder().getAllSurface(), ElementsAre(surface));
    // The order matters too: the picture is reported while the layout opens, the others as each
    // call asks for them.
    EXPECT_THAT(missing,
                ElementsAre("missing: picture ui_edit/res/gone.png",
                            "missing: component \"tab\" in a.gui.xml (it is of another kind)",
                            "missing: component \"row\" in a.gui.xml",
                            "missing: layout res://ui_edit/b.gui.xml", "missing: layout ui_edit/c.gui.xml"));
}

TEST_F(UEEditDecodeTest, NestedLayoutsKeepTheirNamesToThemselves) {
    const auto nested = [](const char* name, const std::string& file) {
        return component("FileNode", name, 0, "fileName='" + file + "'");
    };
    // The two files include each other. The inner reference back to outer.xml gets a node without
    // content, which stops the recursion.
    pack("inner.xml", root(component("Label", "deep") + nested("again", "outer.xml")));
    pack("outer.xml", root(nested("inner", "inner.xml") + component("Label", "after")));
    UESurfaceNode* surface = open(nested("one", "outer.xml") + nested("two", "outer.xml") +
                                  nested("lost", "lost.xml") + component("Label", "last"));

    ui::UEPFileNode* one = surface->getUEFileNode("one");
    // Names inside a nested layout are reached through its holder. This lets "one" and "two" load
    // the same file without their labels clashing.
    EXPECT_THAT(surface->getNodeMap(),
                ElementsAre(Key("last"), Key("lost"), Key("one"), Key("root"), Key("two")));
    EXPECT_THAT(one->getNodeMap(), ElementsAre(Key("after"), Key("inner"), Key("root")));
    EXPECT_NE(one->getUELabel("after"), surface->getUEFileNode("two")->getUELabel("after"));
    EXPECT_EQ(ui::UEEditDecode::getParentFileNode(one->getUELabel("after")), one);
    EXPECT_EQ(one->getUEFileNode("inner")->getUEFileNode("again")->getContent(), nullptr);
    // A holder whose file is missing still exists under its name, with null content, so callers
    // have to check the content and not just the node.
    EXPECT_EQ(surface->getUEFileNode("lost")->getContent(), nullptr);
    // The typed getter gives null for a label, the untyped one below finds it.
    EXPECT_EQ(one->getUEButton("after"), nullptr);
    EXPECT_NE(one->getUENode("after"), nullptr);
    missing.clear();

    std::string wideRoot = root("");
    // 22 is the length of the text searched for. If the fixture's root were written differently,
    // find would give npos and replace would throw.
    wideRoot.replace(wideRoot.find("width='50' height='50'"), 22, "width='120' height='40'");
    pack("wide.xml", wideRoot);
    ui::UEPFileNode* wide = open(component("FileNode", "wide", 0, "fileName='wide.xml' clipbounds='true'",
                                           background("img='lost.png'")))
                                ->getUEFileNode("wide");
    ASSERT_NE(wide->getContent(), nullptr);
    EXPECT_EQ(wide->getContentSize(), engine::Size(120, 40)) << "the nested root's, not the element's";
    // The background given on the element is dropped, so the holder has no layer of its own.
    EXPECT_EQ(wide->getLayerRect(), nullptr);
    EXPECT_FALSE(wide->isClipBounds()) << "the element asks for clipping; the holder never clips";
}

TEST_F(UEEditDecodeTest, ANestedLayoutTakesTouchesOnlyThroughItsOwnComponents) {
    std::string wideRoot = root(component("Button", "inside"));
    wideRoot.replace(wideRoot.find("width='50' height='50'"), 22, "width='120' height='50'");
    pack("press.xml", wideRoot);
    // The element says the opposite of what the node does: it takes touches and keeps them from its children.
    std::string node = component("FileNode", "holder", 0, "fileName='press.xml'");
    node.replace(node.find("enable_childs='true'"), 20, "enable_childs='false'");
    UESurfaceNode* surface = open(node);
    // The first tap lands on the nested button. The second is within the holder's 120 units but
    // beside the button, and nobody hears it.
    tap({25, 25});
    tap({100, 25});
    EXPECT_THAT(heard.names, ElementsAre("inside"));

    // Once code lets it take touches, the holder reports the end of one on itself.
    surface->getUEFileNode("holder")->setEnable(true, -128, true);
    tap({100, 25});
    // Names pile up over the whole test, so "inside" is still the first tap's.
    EXPECT_THAT(heard.names, ElementsAre("inside", "holder"));
}

TEST_F(UEEditDecodeTest, CopiesCarryTheirTagAndReportToTheirScreen) {
    pack("card.xml", root(component("Label", "note")));
    const std::string parts =
        component("FileNode", "card", 0, "fileName='card.xml'") + component("Button", "buy");
    UESurfaceNode* surface = open(component("Canvas", "row", 0, "", "<childs>" + parts + "</childs>"));
    close(open(""));
    // Taken before copying, to show that no copy enters its names into the screen's map.
    const ui::NodeMap names = surface->getNodeMap();

    // The tag of a copy is its index, so the third one carries 2, down to the label inside its
    // nested layout.
    const auto rows = decoder().copyWithSurfaceMulti(surface, "row", 3);
    ASSERT_THAT(rows, SizeIs(3));
    // Moved away from the template, so that the tap at 210, 210 can reach only this copy's button.
    rows[2]->setPosition(200, 200);
    surface->getMainRoot()->addChild(rows[2]);
    EXPECT_EQ(rows[2]->findChild("buy", false)->getTag(), 2);
    EXPECT_EQ(static_cast<ui::UEPFileNode*>(rows[2]->findChild("card", false))->getUELabel("note")->getTag(),
              2);
    EXPECT_EQ(surface->getNodeMap(), names);
    tap({210, 210});
    EXPECT_THAT(heard.names, ElementsAre("buy"));

    // Built into a screen that has none of the template's names, the copy still gives it none, not even those
    // after the nested layout.
    UESurfaceNode* other = open("");
    const ui::NodeMap otherNames = other->getNodeMap();
    // Here the template is found by the name of its layout while another screen is the current
    // one.
    ASSERT_NE(decoder().copyWithSurfaceName(surface->getConfigXmlName(), "row", 5), nullptr);
    EXPECT_EQ(other->getNodeMap(), otherNames);
}

TEST_F(UEEditDecodeTest, APictureGoesWithTheLastScreenUnlessReleaseIsOff) {
    pack("res/a.png", quarters(8, 8).encodePng());
    const std::string canvas = component("Canvas", "c", 0, "", background("img='a.png'"));
    UESurfaceNode* first = open(canvas);
    UESurfaceNode* second = open(canvas);
    // A weak pointer watches the picture without holding it, so expired() tells when the last real
    // owner let go.
    std::weak_ptr<qv::IImage> picture = second->getUECanvas("c")->getLayerRect()->image;
    close(second);
    EXPECT_FALSE(picture.expired());
    close(first);
    EXPECT_TRUE(picture.expired());

    UESurfaceNode* keeper = open(canvas);
    picture = keeper->getUECanvas("c")->getLayerRect()->image;
    // With release off, closing leaves the picture behind without a user, until removeUnusedRes()
    // sweeps it away.
    keeper->setAutoReleseRes(false);
    close(keeper);
    EXPECT_FALSE(picture.expired());
    decoder().removeUnusedRes();
    EXPECT_TRUE(picture.expired());

    // The decoder's switch keeps what any screen leaves, whatever the screen's own says.
    decoder().setAutoReleseRes(false);
    UESurfaceNode* left = open(canvas);
    picture = left->getUECanvas("c")->getLayerRect()->image;
    close(left);
    EXPECT_FALSE(picture.expired());
    decoder().removeUnusedRes();
    EXPECT_TRUE(picture.expired());
}

TEST_F(UEEditDecodeTest, AMissingPictureIsTriedAgainOnceTheScreensThatAskedForItAreGone) {
    const std::string canvas = component("Canvas", "c", 0, "", background("img='late.png'"));
    const auto pictureOf = [](UESurfaceNode* surface) {
        return surface->getUECanvas("c")->getLayerRect()->getImage();
    };
    UESurfaceNode* first = open(canvas);
    EXPECT_EQ(pictureOf(first), nullptr);
    // The file appears between the two openings, so the second null can come only from the
    // remembered miss. Closing both screens forgets it.
    pack("res/late.png", quarters(8, 8).encodePng());
    UESurfaceNode* second = open(canvas);
    EXPECT_EQ(pictureOf(second), nullptr) << "remembered as missing while a screen that asked is open";
    close(first);
    close(second);
    EXPECT_NE(pictureOf(open(canvas)), nullptr);
}

TEST_F(UEEditDecodeTest, ABackgroundMadeForCodeLeavesItsPictureToTheScreenResources) {
    pack("res/a.png", quarters(8, 8).encodePng());
    auto background = decoder().createUILayoutRectFormImage("a.png", qv::UILayerStyle::Back4, 8);
    ASSERT_NE(background->getImage(), nullptr);
    // With this flag off, destroying the background does not release the picture. The cache still
    // has it after the reset, and the sweep takes it.
    EXPECT_FALSE(background->releaseData);
    const std::weak_ptr<qv::IImage> picture = background->image;
    background.reset();
    EXPECT_FALSE(picture.expired()) << "kept for a sweep";
    decoder().removeUnusedRes();
    EXPECT_TRUE(picture.expired());
}

TEST_F(UEEditDecodeTest, ALayoutIsReadOnceAndReopeningAClosedScreenOnlyBuildsItsComponents) {
    const std::string row =
        component("Canvas", "row", 0, "", "<childs>" + component("Label", "cell") + "</childs>");
    pack("a.gui.xml", root(row));
    pack("b.gui.xml", root(component("Label", "title")));
    // This layout is opened nowhere before the files go, so its opening at the end rests on the
    // preload alone.
    decoder().preLoad("b.gui.xml");
    close(openFile("a.gui.xml"));
    decoder().removeUnusedRes();
    // From now on no layout file can be read again.
    qv::getFileSystem()->unloadAll();

    // The first pass opens the layout after a plain close and a sweep; the second opens it after a
    // close that released resources. Neither may drop the parsed document, which copying the row
    // needs as well.
    for (const bool release : {true, false}) {
        UESurfaceNode* again = decoder().createFromFile("a.gui.xml");
        ASSERT_NE(again, nullptr) << "release " << release;
        // Put into the scene because a screen without a parent is removed on the next frame.
        holder->addChild(again);
        EXPECT_THAT(decoder().copyWithSurfaceMulti(again, "row", 2), SizeIs(2));
        again->setAutoReleseRes(release);
        close(again);
    }
    EXPECT_NE(decoder().createFromFile("b.gui.xml"), nullptr) << "what was loaded beforehand";
    EXPECT_THAT(missing, IsEmpty());
}

class UEEditDecodeAtlasTest : public ScreenFixture {
protected:
    void SetUp() override {
        // The base sets up the host and file system that the lines below write to, so it has to
        // run first.
        ScreenFixture::SetUp();
        // The atlas is first written as loose files and then packed under res, where the decoder
        // looks for pictures.
        writeResource("loose", "atlas");
        pack("res/atlas.xml", readFile(host.assets() / "loose/atlas.xml"));
        pack("res/tiles.png", readFile(host.assets() / "loose/tiles.png"));
    }

    // The manager is shared by the whole process, so tests compare with a count taken at their
    // start and not with zero.
    static size_t textures() { return qv::QVTexture2DManager::getInstance()->getTextureCount(); }

    const std::string greenTile = component("Canvas", "c", 0, "", background("atlas='#atlas.xml|tiles|1'"));
};

TEST_F(UEEditDecodeAtlasTest, AnAtlasStaysWhileASpriteOrAComponentStillDrawsFromIt) {
    const size_t before = textures();
    UESurfaceNode* tiles = open(greenTile);
    UESurfaceNode* sprite =
        open(component("Canvas", "s", 100, "", "<layout style='SPRITE' sprite='@atlas.xml|tiles|blink|0'/>"));
    // Holds the component past its screen, and with it the layer that draws from the atlas.
    const engine::Ref<ui::UEPCanvas> survivor = tiles->getUECanvas("c");
    close(tiles);
    runFrame();
    EXPECT_THAT(colorAt({129, 29}), IsColor(kRed));

    close(sprite);
    // Even a release of all images must not take the texture from a layer that still refers to it;
    // the green pixel below shows that it is there.
    decoder().releaseAllImages();
    holder->addChild(survivor);
    runFrame();
    EXPECT_THAT(colorAt({25, 25}), IsColor(kGreen));
    // The layer was the last holder, so dropping it brings the count back without a sweep.
    survivor->setLayerRect(nullptr);
    EXPECT_EQ(textures(), before);
}

TEST_F(UEEditDecodeAtlasTest, AnImageBoxTakesATileAsItsBackgroundAndKeepsItsImage) {
    ui::UEPImageBox* box =
        open(component("ImageBox", "box", 0, "x_scaleX='100' x_scaleY='100'"))->getUEImageBox("box");
    // An image made beforehand becomes the box's picture, drawn in the middle with nothing behind
    // it at 12, 12. The overload with a tile number, used below, sets the background and leaves
    // that picture on top.
    box->setImage(decoder().createUILayerImageFromAtlas("atlas.xml", "tiles", 2));
    runFrame();
    EXPECT_THAT(colorAt({25, 25}), IsColor(kBlue));
    EXPECT_THAT(colorAt({12, 12}), IsColor(kBlack));

    box->setImage("atlas.xml", "tiles", 4);
    runFrame();
    EXPECT_THAT(colorAt({25, 25}), IsColor(kBlue));
    EXPECT_THAT(colorAt({12, 12}), IsColor(kRed));
}

TEST_F(UEEditDecodeAtlasTest, ElementsOutsideScreensHoldTheirPicturesUnderIdsOfTheirOwn) {
    const size_t before = textures();
    UESurfaceNode* surface = open(greenTile);
    engine::Size size;
    // The frame takes id 0 and the icon id 1. The request for tile 5 fails and uses up none, so
    // the next free id is 2.
    auto frame =
        decoder().createUILayoutRectFromAtlas("atlas.xml", "tiles", 4, qv::UILayerStyle::Back4, 0, &size);
    auto icon = decoder().createUILayerImageFromAtlas("atlas.xml", "tiles", 0);
    EXPECT_EQ(size, engine::Size(32, 32));
    EXPECT_EQ(decoder().createUILayerImageFromAtlas("atlas.xml", "tiles", 5), nullptr);
    EXPECT_EQ(decoder().requestVirtualSurfaceId(), 2);
    // These ids are separate from screens: making elements does not change which screen is
    // current.
    EXPECT_EQ(decoder().getCurSurface(), surface);

    close(surface);
    frame.reset();
    decoder().removeUnusedRes();
    // Id 0 is free again with the frame gone, while the icon still holds id 1 and the one texture.
    EXPECT_EQ(decoder().requestVirtualSurfaceId(), 0);
    EXPECT_EQ(textures(), before + 1);
    icon.reset();
    EXPECT_EQ(textures(), before);
}

TEST_F(UEEditDecodeAtlasTest, AnElementGivesUpItsIdWhenDestroyedThoughACopyStillDrawsItsPicture) {
    auto frame = decoder().createUILayoutRectFromAtlas("atlas.xml", "tiles", 4, qv::UILayerStyle::Back4, 0);
    auto icon = decoder().createUILayerImageFromAtlas("atlas.xml", "tiles", 0);
    ASSERT_NE(icon, nullptr);
    // Copies share the picture but take no id, so the answer is 2 with four objects alive.
    const auto frameCopy = frame->copy();
    const auto iconCopy = icon->copy();
    EXPECT_EQ(decoder().requestVirtualSurfaceId(), 2);
    icon.reset();
    EXPECT_EQ(decoder().requestVirtualSurfaceId(), 1);
    frame.reset();
    // Asking for an id does not reserve it. After the answers 2, 1 and 0, the two elements made
    // below still get 0 and 1, and the next answer is 2 again.
    EXPECT_EQ(decoder().requestVirtualSurfaceId(), 0);
    EXPECT_NE(frameCopy->getImage(), nullptr);
    EXPECT_NE(iconCopy->image, nullptr);

    // A frame that found nothing to hold still keeps its id, or the next element would share it and lose its
    // holds when the frame goes.
    const auto empty =
        decoder().createUILayoutRectFromAtlas("lost.xml", "tiles", 0, qv::UILayerStyle::Back4, 0);
    const auto held = decoder().createUILayerImageFromAtlas("atlas.xml", "tiles", 0);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(decoder().requestVirtualSurfaceId(), 2);
}

TEST_F(UEEditDecodeAtlasTest, AnElementReleasesWhatOnlyItHeldAsItsOwnPictureFlagStandsAtItsEnd) {
    const size_t before = textures();
    auto frame = decoder().createUILayoutRectFromAtlas("atlas.xml", "tiles", 4, qv::UILayerStyle::Back4, 0);
    // Frames start with the flag off and icons with it on. Each is turned round here before the
    // reset, which shows that the value at destruction counts.
    EXPECT_FALSE(frame->releaseData);
    frame->setAutoReleaseData(true);
    frame.reset();
    EXPECT_EQ(textures(), before) << "a frame told to own its picture takes the atlas with it";

    auto icon = decoder().createUILayerImageFromAtlas("atlas.xml", "tiles", 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->releaseData);
    icon->releaseData = false;
    icon.reset();
    // The icon was the last user, yet with its flag off the texture stays until the sweep.
    EXPECT_EQ(textures(), before + 1) << "kept for a sweep";
    decoder().removeUnusedRes();
    EXPECT_EQ(textures(), before);
}

// A resource goes with the last record that names it: an image set that a sprite draws from is never given up
// alone, so it cannot wait until the resource has no set left, nor leave while a screen still shows its
// tiles.
TEST_F(UEEditDecodeAtlasTest, AnAtlasWhoseSetASpriteDrawsFromGoesWithTheLastScreenUsingIt) {
    const size_t before = textures();
    const std::string blink =
        component("Canvas", "s", 100, "", "<layout style='SPRITE' sprite='@atlas.xml|tiles|blink|0'/>");
    UESurfaceNode* sprite = open(blink);
    // A tile screen opened and closed at once: its release must not take the set from which the
    // sprite is still drawing.
    close(open(greenTile));
    runFrame();
    EXPECT_THAT(colorAt({129, 29}), IsColor(kRed)) << "the sprite keeps its set";

    // From now on the atlas cannot be read again.
    qv::getFileSystem()->unloadAll();
    UESurfaceNode* tiles = open(greenTile);
    EXPECT_NE(tiles->getUECanvas("c")->getLayerRect()->getImage(), nullptr) << "cached for the sprite";
    // The order passes the atlas from one holder to the next: the sprite goes while the tiles are
    // open, and the screen opened after that must still find it in memory.
    close(sprite);
    UESurfaceNode* again = open(greenTile);
    EXPECT_NE(again->getUECanvas("c")->getLayerRect()->getImage(), nullptr) << "cached for the tiles on show";
    close(tiles);
    close(again);
    EXPECT_EQ(textures(), before);
}

TEST_F(UEEditDecodeAtlasTest, AnAtlasStaysCachedWhileAnyScreenThatAskedForItIsOpen) {
    const std::string blink =
        component("Canvas", "s", 100, "", "<layout style='SPRITE' sprite='@atlas.xml|tiles|blink|0'/>");
    const auto spriteOf = [](UESurfaceNode* surface) {
        return surface->getUECanvas("s")->getLayerRect()->getSprite();
    };
    UESurfaceNode* first = open(blink);
    UESurfaceNode* second = open(blink);
    // Checked before the files go, as a sprite missing here would make the last check say nothing
    // about the cache.
    ASSERT_NE(spriteOf(second), nullptr);
    // From now on the atlas cannot be read again.
    qv::getFileSystem()->unloadAll();
    // Each screen holds the atlas on its own account, so closing one may not clear it for the
    // other.
    close(first);
    EXPECT_NE(spriteOf(open(blink)), nullptr) << "the second screen still holds it";
}

TEST_F(UEEditDecodeAtlasTest, APictureIsCachedByItsNameWithoutTheSchemeAndOnlyXmlFilesAreResources) {
    host.writeAsset("ui_edit/res/loose.png", quarters(8, 8).encodePng());
    // The file exists as a loose asset and is not packed. The plain name below gets the same image
    // because both names lead to one cache entry.
    const qv::SharedImage loose = decoder().getUIResImage("res://loose.png");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(decoder().getUIResImage("loose.png"), loose) << "the first to ask decided the folder";
    // Asked for before the file is written, and without the scheme; the miss is kept under the
    // same shared name.
    EXPECT_EQ(decoder().getUIResImage("gone.png"), nullptr);
    host.writeAsset("ui_edit/res/gone.png", quarters(8, 8).encodePng());
    EXPECT_EQ(decoder().getUIResImage("res://gone.png"), nullptr) << "remembered as missing";

    std::vector<std::string> lines;
    // Replaces the fixture's sink for two calls and keeps the lines that start with "###". It has
    // to be put back before its local vector goes out of scope.
    const engine::LogSink fixtureSink = engine::setLogSink([&](std::string_view line) {
        if (line.starts_with("###"))
            lines.emplace_back(line);
    });
    EXPECT_EQ(decoder().getCellResource("tiles.png"), nullptr);
    EXPECT_NE(decoder().getCellResource("atlas.xml"), nullptr);
    engine::setLogSink(fixtureSink);
    // These three lines belong to the one load of atlas.xml, so the refused picture file left
    // none.
    EXPECT_THAT(lines,
                ElementsAre("### parse xml file", "### Create UECellResource : ui_edit/res/atlas.xml\n",
                            "### Create CellResource complete: \n"));
}

TEST_F(UEEditDecodeAtlasTest, AnAtlasAskedOnlyForASetItLacksStaysCachedAfterItsScreen) {
    // The set does not exist, so the screen ends up holding nothing of the atlas and its closing
    // has nothing to give up. The file has been read all the same and stays in memory.
    close(open(component("Canvas", "c", 0, "", background("atlas='#atlas.xml|gone|0'"))));
    qv::getFileSystem()->unloadAll();
    EXPECT_NE(decoder().getCellResource("atlas.xml"), nullptr);
}

TEST_F(UEEditDecodeAtlasTest, AListedPictureIsSmoothedOnlyAsItLoadsAndAListedAtlasSetAtEveryLookUp) {
    constexpr uint32_t kLinear = engine::TextureParameters::kLinear;
    const auto filterOf = [](const qv::QVTexture2D* texture) {
        return texture->getTexParameters().minFilter;
    };
    host.writeAsset("ui_edit/res/plain.png", quarters(8, 8).encodePng());
    const qv::SharedImage plain = decoder().getUIResImage("res://plain.png");
    // Turned off by hand first, so that a linear filter seen later could come only from the list.
    plain->getTexture2D()->setAliasTexParameters();
    decoder().addToSetAntiAliasTexture("plain.png");
    EXPECT_NE(filterOf(decoder().getUIResImage("plain.png")->getTexture2D()), kLinear) << "only when loaded";

    qv::SharedImage tile;
    qv::Rectangle2D clip;
    ASSERT_TRUE(decoder().getUIResCPJ("atlas.xml", "tiles", 1, tile, clip));
    qv::QVTexture2D* sheet = tile->getTexture2D();
    sheet->setAliasTexParameters();
    // Neither the beginning of a set's name nor the resource without a set matches; the filter
    // changes once the full pair is listed.
    decoder().addToSetAntiAliasTexture("atlas.xml", "til");
    decoder().addToSetAntiAliasTexture("atlas.xml");
    ASSERT_TRUE(decoder().getUIResCPJ("atlas.xml", "tiles", 1, tile, clip));
    EXPECT_NE(filterOf(sheet), kLinear);
    decoder().addToSetAntiAliasTexture("atlas.xml", "tiles");
    ASSERT_TRUE(decoder().getUIResCPJ("atlas.xml", "tiles", 1, tile, clip));
    EXPECT_EQ(filterOf(sheet), kLinear);
}

TEST_F(UEEditDecodeTest, OnlyAnEntryOfExactlyTheResourceAndItsSetSmoothsAnAtlas) {
    // Needs no files, as this checks the list alone.
    decoder().addToSetAntiAliasTexture("atlas.xml", "tiles");
    // Entered as a plain name that contains the separator. Joined with "|", the pairs "a|b" with
    // "c" and "a" with "b|c" would both give this text, and neither may match it.
    decoder().addToSetAntiAliasTexture("a|b|c");
    const struct {
        std::string resource, set;
        bool smooth;
    } cases[] = {
        {"atlas.xml", "tiles", true}, {"atlas.xml", "til", false}, {"atlas", "xml|tiles", false},
        {"a|b", "c", false},          {"a", "b|c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decoder().checkNeedToAntiAliasTex(c.resource, c.set), c.smooth)
            << c.resource << " " << c.set;
    // An entry for one set does not cover the resource asked for by itself.
    EXPECT_FALSE(decoder().checkNeedToAntiAliasTex("atlas.xml"));
    EXPECT_TRUE(decoder().checkNeedToAntiAliasTex("a|b|c"));
}

} // namespace
} // namespace test
