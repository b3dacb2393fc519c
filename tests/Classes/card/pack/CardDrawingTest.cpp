// The level digits, name picture and lock mark that every card panel draws with: their colours by the card's
// colour byte, their tags, and the lock mark following the card's state.

#include "Classes/card/CardIcon.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/pack/CardCells.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "tests/support/game/GameTest.h"

#include <tuple>

namespace test {
namespace {

using namespace quivane;

// The last two cases lie past the table: 6 is the first byte without an entry and 255 the largest
// a byte can hold. Both must come back white, so the lookup has to check its range before it
// indexes.
TEST(CardColours, FollowTheColourByteAndAreWhiteBeyondTheTable) {
    const std::pair<int, Rgb> cases[] = {{0, 0x000000}, {1, 0xFFFFFF}, {2, 0x35FFF8}, {3, 0xFF00FF},
                                         {4, 0xF19C9F}, {5, 0xFFD200}, {6, 0xFFFFFF}, {255, 0xFFFFFF}};
    for (auto [colour, expected] : cases)
        EXPECT_EQ(cardNameColor(uint8_t(colour)), expected) << colour;
    // The colour becomes a folder name padded to six digits, so 3 turns into 000003.
    EXPECT_EQ(cardIconScene(3), "uieffect/ninghun/000003/output/scene.xml");
}

class CardDrawing : public OnBareStage {};

// The scene is the colour's and the animation the icon's, both written with six digits; an animation that its
// scene lacks leaves the icon empty.
TEST_F(CardDrawing, AnIconPlaysTheAnimationOfItsColoursScene) {
    // The third pair reuses colour 3, whose scene loads in the first pair, so its failure can come
    // only from animation 12.
    for (const auto& [colour, animation, loads] :
         {std::tuple{3u, 2u, true}, std::tuple{5u, 3u, true}, std::tuple{3u, 12u, false}}) {
        SpriteExt1* icon = show(cardIconAnimation(colour, animation));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->isLoadFinish(), loads) << colour << " " << animation;
        if (loads) {
            EXPECT_EQ(icon->getKey(), cardIconScene(colour));
            // The id is padded in the same way as the folder: animation 2 is looked up as 000002.
            EXPECT_EQ(icon->getId(), qv::stringFormat("{0%06d}", animation));
        }
    }
}

TEST_F(CardDrawing, TheLevelAndTheNameTakeTheCardsColourAndStandUpright) {
    auto* node = show(engine::Node::create());
    node->setContentSize({72, 72});
    // The returned height is what the name is placed by: 23 here, so the name's y below is 23 + 37
    // = 60.
    const int height = CCardpack::drawNumberIcon(node, {72, 72}, 0, 7);
    // Colour 3 must give 0xFF00FF, and the 4 is added to kName to make the picture's tag.
    CCardpack::drawBloodsoulName(node, {36, float(height) + 37}, 3, 10, 4, {0.5f, 0.5f});
    auto* digits = node->getChildByTag<engine::LabelAtlas>(cardtag::kLevel);
    ASSERT_TRUE(digits);
    EXPECT_EQ(digits->getString(), "7");
    EXPECT_EQ(height, 23);
    EXPECT_EQ(digits->getColor(), engine::Color3(0, 0, 0)) << "colour 0 is black";
    // Upright means a negative vertical scale here: the digits are mirrored top to bottom against
    // the node they hang in. The word and the name are held to the same rule.
    EXPECT_LT(digits->getScaleY(), 0);
    EXPECT_EQ(digits->getPosition(), engine::Point(43, 45));
    EXPECT_EQ(digits->getAnchorPoint(), engine::Point(0, 0.5f));
    // The "LV" picture stands just left of the digits, untagged.
    const engine::Sprite* word = nullptr;
    // With no tag to ask for, the picture is found by elimination: the digits are skipped by
    // pointer, the name by its tag.
    for (engine::Node* child : node->getChildren())
        if (child != digits && child->getTag() != 4 + cardtag::kName)
            word = dynamic_cast<const engine::Sprite*>(child);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->getPosition(), engine::Point(51, 44));
    EXPECT_EQ(word->getAnchorPoint(), engine::Point(1, 0.5f));
    EXPECT_EQ(word->getColor(), engine::Color3(0, 0, 0));
    EXPECT_LT(word->getScaleY(), 0);
    EXPECT_EQ(word->getZOrder(), 1);
    auto* name = node->getChildByTag<engine::Sprite>(4 + cardtag::kName);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getColor(), engine::Color3(0xFF, 0x00, 0xFF));
    EXPECT_EQ(name->getPosition(), engine::Point(36, 60));
    EXPECT_EQ(name->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_LT(name->getScaleY(), 0);
    EXPECT_EQ(name->getZOrder(), 1);

    // The pointer taken before the call still serves, because the new level is written into the
    // existing digits.
    CCardpack::reorderNumberIcon(node, 12);
    EXPECT_EQ(digits->getString(), "12");
    // A null node must be tolerated; the check is simply that the call returns.
    CCardpack::reorderNumberIcon(nullptr, 12);
}

TEST_F(CardDrawing, TheLockMarkShowsForALockedCardOnlyAndOnce) {
    auto* node = show(engine::Node::create());
    node->setContentSize({72, 72});
    const int tag = 2 + cardtag::kLock;
    // The second argument is the card's state and the third its slot, which goes into the tag. The
    // repeated call must find the first mark and add no other.
    CCardpack::drawLockIcon(node, 1, 2);
    CCardpack::drawLockIcon(node, 1, 2);
    EXPECT_EQ(node->getChildrenCount(), 1);
    ASSERT_TRUE(node->getChildByTag(tag));
    EXPECT_EQ(node->getChildByTag(tag)->getPosition(), engine::Point(36, 36));
    EXPECT_EQ(node->getChildByTag(tag)->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_LT(node->getChildByTag(tag)->getScaleY(), 0);
    EXPECT_EQ(node->getChildByTag(tag)->getZOrder(), 10);
    CCardpack::drawLockIcon(node, 2, 2);
    EXPECT_FALSE(node->getChildByTag(tag)) << "an upgrading card shows no lock";
    // The mark is put back first, so that state 0 has something to remove; otherwise the count
    // would be 0 without it.
    CCardpack::drawLockIcon(node, 1, 2);
    CCardpack::drawLockIcon(node, 0, 2);
    EXPECT_EQ(node->getChildrenCount(), 0);
}

} // namespace
} // namespace test
