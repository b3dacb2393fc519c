// The rig itself: sample content is built, packed, mounted, drawn, and operated through the driver.

#include "Classes/app/screen/Layout.h"
#include "Classes/res/MyResourceManager.h"
#include "quivanelab/g2d/world/CCellMap.h"
#include "quivanelab/g2d/world/CCellSprite.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Showcase : public OnBareStage {
protected:
    void SetUp() override {
        // The base goes first because the layout opens on its stage. A failed ASSERT in here keeps
        // the test body from running.
        OnBareStage::SetUp();
        ASSERT_TRUE(layout.open(stage(), "showcase/ui_showcase.gui.xml"));
        // Each handler copies the name, since the loop's string is gone by the time a tap arrives.
        for (const std::string name : {"go", "locked", "row0", "row7"})
            layout.onTap(name, [this, name] { taps.push_back(name); });
    }

    /// Puts the tile map on the layout's stage, with a unit that walks on it.
    qv::CCellSprite* showMeadow() {
        const qv::CellResource* scene = quivane::MyResourceManager::getInstance(true)->addResource(
            "g2d/scene/showcase/output/scene.bin", false);
        engine::Node* holder = find("stage")->node;
        holder->addChild(engine::makeRef<qv::CCellMapDirect>(scene->getMapMeta("ground"), 384, 160));
        const auto walker = engine::makeRef<qv::CCellSprite>(scene->getSpriteMeta("walker"));
        walker->setPosition(144, 96);
        walker->setCurrentAnimate(1);
        // An interval of 0 calls this on every frame. It captures a plain pointer, so the callback
        // itself does not keep the sprite alive.
        walker->schedule("walk", 0, [unit = walker.get()] { unit->nextCycFrame(); });
        holder->addChild(walker);
        // The local reference ends here, so the returned pointer is good only while the holder
        // keeps its child.
        return walker;
    }

    quivane::Layout layout;
    std::vector<std::string> taps;
};

TEST_F(Showcase, EveryKindOfControlIsSeenAndOperated) {
    const qv::CCellSprite* walker = showMeadow();
    runFrames(4);
    EXPECT_GT(walker->getCurrentFrame(), 1);

    tap("locked");
    tap("go");
    tap("agree");
    tap("name");
    // The backspace takes the last letter typed: "Asta" becomes "Ast", and "ri" makes it "Astri".
    type("Asta\bri");
    EXPECT_EQ(textOf("name"), "Astri");

    EXPECT_FALSE(isShown("row7"));
    // Stops at the first sight of the row; the limit of eight swipes lets a list that does not
    // scroll fail the test instead of hanging it.
    for (int swipe = 0; swipe < 8 && !isShown("row7"); ++swipe) {
        drag(centreOf("list"), centreOf("list") - engine::Point(0, 60));
        runFor(1);
    }
    EXPECT_FALSE(isShown("row0"));
    tapText("Row 7");
    // The exact list also shows that "locked", though it has a handler, reported nothing, and that
    // no swipe over the list counted as a tap on a row.
    EXPECT_THAT(taps, ElementsAre("go", "row7"));
    EXPECT_THAT(tree(), HasSubstr("go UEPButton 690,420 88x38 \"Go\"\n"));
    saveScreenshot("rig-showcase");
}

} // namespace
} // namespace test
