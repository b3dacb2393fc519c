/*
 * Puts small scenes of labels, a clipping box, a colour layer and a rich text view on a bare stage
 * and checks which faults lookAtTheScreen reports for them. Most tests look at one scene twice,
 * with a single change between the looks that brings the fault in or takes it away, so the pair
 * pins down what decides it.
 */
#include "tests/support/driver/LayoutLook.h"

#include "Classes/app/widget/TextShow.h"
#include "engine/sprite/ColorLayer.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UICompoment.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using Fault = LookFinding::Fault;

class LayoutLook : public OnBareStage {
protected:
    /// An upright label, centred on the point, in `parent` or on the stage.
    engine::LabelTTF* word(const std::string& text, engine::Point centre, engine::Node* parent = nullptr) {
        auto* label = engine::LabelTTF::create(text, "song", 16);
        label->setScaleY(-1);
        label->setPosition(centre);
        (parent ? *parent : stage()).addChild(label);
        return label;
    }

    // Runs a frame, then keeps only the kind of each finding, in the order found. Compared with
    // ElementsAre, an extra fault fails a test just as a missing one does.
    std::vector<Fault> faults(std::span<const PlannedOverlap> planned = {}) {
        runFrames(1);
        std::vector<Fault> found;
        for (const LookFinding& finding : lookAtTheScreen(planned))
            found.push_back(finding.fault);
        return found;
    }
};

TEST_F(LayoutLook, TwoTextsThatMeetAreFoundUnlessTheyArePlannedSo) {
    // The first two centres lie 30 apart across and 4 down, less than the words' own extent, so
    // they meet; the third word must stay out of the findings.
    word("Score 100", {200, 100});
    word("down 15", {230, 104});
    word("Far away", {600, 300});
    const auto findings = lookAtTheScreen();
    // Stops the test here if nothing is found, since findings[0] is read next.
    ASSERT_EQ(findings.size(), 1u) << describe(findings);
    EXPECT_EQ(findings[0].fault, Fault::TextOverText);
    EXPECT_EQ(findings[0].piece.text + "|" + findings[0].other.text, "Score 100|down 15");

    constexpr PlannedOverlap kPlanned[] = {{"LabelTTF", "LabelTTF", "two words of one line"}};
    EXPECT_THAT(faults(kPlanned), testing::IsEmpty());
}

TEST_F(LayoutLook, AClipCutsWhatRunsPastItAndHidesWhatLiesBeyondIt) {
    auto* box = engine::create<qv::UICompoment>(uint16_t(200), uint16_t(100));
    box->setClipBounds(true);
    show(box)->setPosition(100, 100);
    word("Inside", {60, 20}, box);
    word("Clipped away altogether", {100, 300}, box);
    EXPECT_THAT(faults(), testing::IsEmpty()) << tree();

    // Centred at 190 in a box 200 wide, the line has 10 units to its right before the clip.
    word("A line that runs out of its right side", {190, 50}, box);
    EXPECT_THAT(faults(), testing::ElementsAre(Fault::CutByAClip)) << tree();
}

TEST_F(LayoutLook, AVeilOverTheScreenSetsWhatIsShownOnItApartFromWhatLiesBeneath) {
    word("Score 100", {200, 100});
    auto* veil = engine::ColorLayer::create(engine::Color4{0, 0, 0, 0});
    stage().addChild(veil);
    word("down 15", {230, 104});
    EXPECT_THAT(faults(), testing::ElementsAre(Fault::TextOverText)) << "a clear layer is no veil";

    // Only the opacity changes: the words still meet, but the veil was added between them.
    veil->setOpacity(150);
    EXPECT_THAT(faults(), testing::IsEmpty()) << tree();
}

// A view narrowed to its line keeps the width that its layer sets the line across, as a name set to the
// right of a row does; a view lower than its lines is cut all the same.
TEST_F(LayoutLook, ARichTextViewIsCutOnlyWhereItsLinesLeaveTheBoxThatTheyAreLaidIn) {
    quivane::TextShow* name = quivane::TextShow::node(190);
    name->addText("Windmere Lv.5", 0xFFFFFF, qv::TextAnchor::Right);
    name->setLineContent();
    show(name)->setPosition(100, 100);
    // Without this narrowing, the check below would prove nothing about a view narrower than its
    // 190.
    ASSERT_LT(name->getContentSize().width, 190);
    EXPECT_THAT(faults(), testing::IsEmpty()) << tree();

    name->setResetSizeFlag(false);
    name->addText("\nand the road beyond it", 0xFFFFFF, qv::TextAnchor::Right);
    // Keeps the width and lowers only the height, so the cut comes from the lines' height.
    name->setContentSize({name->getContentSize().width, 10});
    EXPECT_THAT(faults(), testing::ElementsAre(Fault::CutByItsBox)) << tree();
}

TEST_F(LayoutLook, ATextPastTheScreensEdgeIsFound) {
    word("Off the edge", {-10, 100});
    EXPECT_THAT(faults(), testing::ElementsAre(Fault::PastTheScreen));
}

} // namespace
} // namespace test
