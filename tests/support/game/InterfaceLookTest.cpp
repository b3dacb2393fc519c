/*
 * Opens one layout on a bare stage, as the sample or a contrary build, and checks its roots
 * directly or compares two looks taken with `lookAtTheInterface`. The build is chosen with
 * `useContraryLayouts` before the layout is opened. An empty `before` set leaves no open surface
 * out of a look, so a test that compares two builds removes the first surface before it opens the
 * second.
 */
#include "tests/support/game/InterfaceLook.h"

#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/Controls.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/GameTest.h"

#include <algorithm>

namespace test {
namespace {

constexpr char kSearchPage[] = "paimai/paimai1.gui.xml";

class LookOfTheLayouts : public OnBareStage {
protected:
    // Null when the decoder makes no surface, so a test asserts on the result before it reads it.
    ui::UESurfaceNode* openLayout(const char* path) {
        ui::UESurfaceNode* surface = ui::UEEditDecode::getInstance()->createFromFile(path);
        return surface ? show(surface) : nullptr;
    }
};

// The component must match exactly; the layout, the screen and the wording of the difference are
// ignored.
bool has(const std::vector<LookDifference>& found, LookKind kind, std::string_view component) {
    return std::ranges::any_of(found, [&](const LookDifference& difference) {
        return difference.kind == kind && difference.component == component;
    });
}

TEST_F(LookOfTheLayouts, TheContraryMainRootIsALargerOneOffTheCentreWithTheSampleRootWhereItWas) {
    ui::UESurfaceNode* plain = openLayout(kSearchPage);
    ASSERT_TRUE(plain && plain->getMainRoot());
    const engine::Rect screen = viewRect(*plain->getMainRoot());
    plain->removeFromParent();
    runFrames(1);

    for (const Contrary build : {Contrary::On, Contrary::Off}) {
        useContraryLayouts(build);
        ui::UESurfaceNode* surface = openLayout(kSearchPage);
        ASSERT_TRUE(surface && surface->getMainRoot());
        const ui::UEPRoot& main = *surface->getMainRoot();
        EXPECT_NE(main.getName(), "root");
        EXPECT_EQ(main.isEnable(), build == Contrary::On);
        const engine::Rect outer = viewRect(main);
        EXPECT_GT(outer.size.width, screen.size.width);
        EXPECT_NE(outer.centre(), screen.centre());
        const ui::UEPRoot* sample = surface->getUERoot("root");
        ASSERT_TRUE(sample);
        // `isLayoutRoot` relies on this parentage to key the inner root "(sample root)" instead of
        // by its name.
        EXPECT_EQ(sample->getParent(), &main);
        EXPECT_EQ(viewRect(*sample), screen) << "the sample's components stay where they were";
        EXPECT_FALSE(sample->isEnable()) << "no longer a root of the layout, it holds no touches";
        EXPECT_EQ(surface->getUECanvas("dakuang")->isEnable(), build == Contrary::On);
        EXPECT_EQ(surface->getUELabel("txxs")->getLabel()->fontFace(),
                  build == Contrary::On ? "contrary-on" : "contrary-off");
        surface->removeFromParent();
        runFrames(1);
    }
}

TEST_F(LookOfTheLayouts, StateThatShowsNothingDiffersByStateAndAFaceOnlyWhereTheCodeGaveIt) {
    ui::UESurfaceNode* surface = openLayout(kSearchPage);
    ASSERT_TRUE(surface);
    const InterfaceLook before = lookAtTheInterface(*this, {});

    // A canvas beneath the page's components, switched on: nothing that a touch or a look finds changes.
    surface->getUECanvas("dakuang")->setEnable(true);
    // The label's face now differs from the one its layout gave, so `differences` cannot skip it
    // as the layouts' own doing.
    surface->getUELabel("txxs")->getLabel()->setFontName("Arial");
    auto* note = engine::LabelTTF::create("note", "song", 16);
    surface->getMainRoot()->addChild(note, 3);
    const InterfaceLook moved = lookAtTheInterface(*this, {});
    const std::vector<LookDifference> found = differences(before, moved);
    EXPECT_TRUE(has(found, LookKind::Touch, "dakuang"));
    EXPECT_TRUE(has(found, LookKind::Font, "txxs"));

    // The same text put on the surface, at the same place, is another parent's.
    note->removeFromParent();
    // A look holds copied text and numbers, no nodes, so this one still describes the note under
    // the main root after its removal.
    const InterfaceLook onRoot = moved;
    surface->addChild(engine::LabelTTF::create("note", "song", 16), 3);
    const std::vector<LookDifference> placed = differences(onRoot, lookAtTheInterface(*this, {}));
    // Added nodes are numbered by kind across the whole surface, so the new note gets the old
    // one's key. Its "parent" aspect goes from "(main root)" to "(surface)", and the difference is
    // named after the holder in the first look.
    EXPECT_TRUE(has(placed, LookKind::Placed, "(main root)"));
    // The canvas was already switched on in `onRoot`, so its flag is equal in both looks.
    EXPECT_FALSE(has(placed, LookKind::Touch, "dakuang"));
}

TEST_F(LookOfTheLayouts, AFaceThatEachLayoutGivesIsNoDifference) {
    ui::UESurfaceNode* plain = openLayout(kSearchPage);
    ASSERT_TRUE(plain);
    const InterfaceLook sample = lookAtTheInterface(*this, {});
    plain->removeFromParent();
    runFrames(1);
    useContraryLayouts(Contrary::On);
    ASSERT_TRUE(openLayout(kSearchPage));
    // Each label's face equals what its own layout gave, such as "song" against "contrary-on", and
    // such a pair is skipped.
    const std::vector<LookDifference> found = differences(sample, lookAtTheInterface(*this, {}));
    EXPECT_FALSE(
        std::ranges::any_of(found, [](const auto& difference) { return difference.kind == LookKind::Font; }));
    EXPECT_TRUE(has(found, LookKind::Touch, "dakuang")) << "the contrary build's canvas takes touches";
}

} // namespace
} // namespace test
