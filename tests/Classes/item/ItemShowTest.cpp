// The item slot: what its lock covers, and what it leaves to the slot's owner.

#include "Classes/item/ItemShow.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

class ItemSlot : public test::OnBareStage {
protected:
    ItemShow& slot() { return *slot_; }
    engine::Node* part(ItemShow::Child child) const { return slot_->getChildByTag(child); }

    void SetUp() override {
        OnBareStage::SetUp();
        slot_ = show(ItemShow::node({48, 48}));
    }

private:
    ItemShow* slot_ = nullptr;
};

TEST_F(ItemSlot, TheLockTakesOnlyTheIconsPlace) {
    slot().updateItem(7, 3, 4, 2);
    slot().setMaskLayer(true);
    engine::Node* icon = part(ItemShow::kIcon);
    ASSERT_NE(icon, nullptr);

    slot().setLock(true);
    engine::Node* lock = part(ItemShow::kIcon);
    ASSERT_NE(lock, nullptr);
    EXPECT_NE(lock, icon);
    EXPECT_TRUE(slot().getIsLock());
    ASSERT_NE(slot().getData(), nullptr) << "the item stays";
    EXPECT_EQ(slot().getData()->count, 3);
    for (const auto child :
         {ItemShow::kCount, ItemShow::kQualityFrame, ItemShow::kRefineLevel, ItemShow::kMask})
        EXPECT_NE(part(child), nullptr) << child;

    // Only its own setter takes the lock away.
    slot().updateItem(8, 3, 4, 2);
    EXPECT_EQ(part(ItemShow::kIcon), lock);
    slot().setEmpty();
    EXPECT_EQ(part(ItemShow::kIcon), lock);
    EXPECT_EQ(part(ItemShow::kCount), nullptr);
    EXPECT_NE(part(ItemShow::kMask), nullptr);
}

TEST_F(ItemSlot, AnUnlockedItemShowsItsIconOnceItChanges) {
    slot().updateItem(7, 1, 0, 0);
    slot().setLock(true, false, ItemShow::kUnknownIcon);
    slot().setLock(false);
    EXPECT_FALSE(slot().getIsLock());
    EXPECT_EQ(part(ItemShow::kIcon), nullptr);
    slot().updateItem(7, 1, 0, 0);
    EXPECT_EQ(part(ItemShow::kIcon), nullptr);
    slot().updateItem(9, 1, 0, 0);
    EXPECT_NE(part(ItemShow::kIcon), nullptr);

    // An emptied slot draws the next item whole.
    slot().setLock(true);
    slot().setEmpty();
    slot().setLock(false);
    slot().updateItem(9, 1, 0, 0);
    EXPECT_NE(part(ItemShow::kIcon), nullptr);
}

} // namespace
} // namespace quivane
