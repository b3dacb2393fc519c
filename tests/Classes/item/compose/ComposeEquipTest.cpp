// The choice of the piece that a compose consumes, from the demo recipe's detail pop-up, against the stand-in
// server's three swords: one plain, one whose gems come out for a fee, and a worn one that holds gems.

#include "Classes/item/compose/ComposeEquip.h"
#include "Classes/app/UserData.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "tests/support/game/InGame.h"

#include <span>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

constexpr int16_t kWornSword = 0;
constexpr int16_t kIronSword = 1;
constexpr int16_t kRecipe = 21;
constexpr int16_t kTrainingSword = sample::worn_slot::kWeapon; ///< Worn, in the weapon's slot.

class ComposeEquipment : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        SendHandler::getEquipPack();
        SendHandler::getPacksack();
        waitForReplies();
        recipe_ = ItemDetail::roleBagAndEquipNode(bagItem(kRecipe), ItemContext::Bag, true, false);
        openScreen(recipe_);
        press(*recipe_, ItemFunction::ComposeEquipment);
        runFrames(2);
        dialog_ = findNode<quivane::ComposeEquip>();
        ASSERT_NE(dialog_, nullptr);
    }

    PropItemDisplay* bagItem(int16_t slot) const { return userData().getPacksack()->getItem(slot); }
    Bytes idOf(const PropItemDisplay* item) const {
        return Packet(0).bytes(std::span(item->unitId.getData(), 8)).body;
    }

    void press(ItemDetail& popUp, ItemFunction function) {
        ASSERT_TRUE(runUntil([&] { return popUp.getDetail() && popUp.isVisible(); }));
        runFor(0.6);
        for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(function))
                return tap(*made);
        }
        FAIL() << "no button for " << functionName(function);
    }

    std::vector<Widget> cells() const {
        std::vector<Widget> found;
        for (const Widget& widget : widgets())
            if (widget.name == "xia1")
                found.push_back(widget);
        return found;
    }

    /// Touches the candidate and confirms it in its own pop-up.
    void confirmCandidate(size_t index) {
        const std::vector<Widget> shown = cells();
        ASSERT_GT(shown.size(), index);
        tap(shown[index].rect.centre());
        waitForReplies();
        auto* popUp = findNode<ItemDetail>();
        ASSERT_TRUE(popUp && popUp != recipe_.get());
        EXPECT_EQ(popUp->getContext(), ItemContext::ComposeMaterial);
        press(*popUp, ItemFunction::BackFromMaterial);
        runFrames(3);
    }

    engine::Ref<ItemDetail> recipe_;
    quivane::ComposeEquip* dialog_ = nullptr;
};

TEST_F(ComposeEquipment, TheCandidatesStandSideBySideAndAFeeForTheirGemsComesBeforeTheGemWarning) {
    const std::vector<Widget> shown = cells();
    ASSERT_EQ(shown.size(), 3u);
    // The first cell is the layout's own.
    EXPECT_EQ(shown[0].node, LayoutView(dialog_->getSurface()).get("xia1"));
    for (size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(shown[index].node->getTag(), int(index));
        EXPECT_FLOAT_EQ(shown[index].rect.origin.x, shown[0].rect.origin.x + float(index) * 80);
        EXPECT_FLOAT_EQ(shown[index].rect.origin.y, shown[0].rect.origin.y);
    }
    saveScreenshot("compose_equipment_materials");

    confirmCandidate(1);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("500"));
    saveScreenshot("compose_equipment_gem_fee");
    cancel();
    EXPECT_FALSE(server.received(0x5F0A));
    confirmCandidate(1);
    confirm();
    EXPECT_EQ(server.next(0x5F0A).body, Packet(0).bytes(idOf(bagItem(kIronSword))).u8(1).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The gems are out of the material.");

    // With its fee gone, the same piece goes on to the warning of its gems.
    confirmCandidate(1);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The material holds gems, which will be lost. Go on?");
    cancel();
    EXPECT_FALSE(server.received(0x5F06));
    EXPECT_FALSE(dialog_->getClosed());

    const PropItemDisplay* worn = userData().getEquipPack()->getItem(kTrainingSword);
    ASSERT_NE(worn, nullptr);
    confirmCandidate(2);
    confirm();
    EXPECT_EQ(server.next(0x5F06).body,
              Packet(0).bytes(idOf(bagItem(kRecipe))).u8(1).bytes(idOf(worn)).u8(2).body);
}

TEST_F(ComposeEquipment, APlainPieceIsComposedAtOnce) {
    const Bytes sword = idOf(bagItem(kWornSword));
    confirmCandidate(0);
    EXPECT_EQ(server.next(0x5F06).body,
              Packet(0).bytes(idOf(bagItem(kRecipe))).u8(1).bytes(sword).u8(1).body);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<quivane::ComposeEquip>(), nullptr);
    EXPECT_TRUE(recipe_->getClosed());
    EXPECT_EQ(bagItem(kRecipe), nullptr) << "the recipe went into the blade";
}

TEST_F(ComposeEquipment, TouchingBesideTheRowClosesTheDialog) {
    tap(engine::Point{20, 20});
    runFrames(2);
    EXPECT_EQ(findNode<quivane::ComposeEquip>(), nullptr);
    EXPECT_FALSE(recipe_->getClosed());
}

} // namespace
} // namespace test
