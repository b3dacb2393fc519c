// The item slot: what its lock covers, and what it leaves to the slot's owner.

#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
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

    // A new icon takes the lock's place, and so does emptying a slot that showed one; the slot still counts
    // as locked.
    slot().updateItem(8, 3, 4, 2);
    EXPECT_NE(part(ItemShow::kIcon), nullptr);
    EXPECT_NE(part(ItemShow::kIcon), lock);
    EXPECT_TRUE(slot().getIsLock());
    slot().setLock(true);
    ASSERT_NE(part(ItemShow::kIcon), nullptr);
    slot().setEmpty();
    EXPECT_EQ(part(ItemShow::kIcon), nullptr);
    EXPECT_EQ(part(ItemShow::kCount), nullptr);
    EXPECT_NE(part(ItemShow::kMask), nullptr);
    EXPECT_TRUE(slot().getIsLock());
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

TEST_F(ItemSlot, AnUpdateDrawsAnewOnlyWhatChanged) {
    slot().setText("Empty", rgb::kWhite);
    EXPECT_NE(part(ItemShow::kCaption), nullptr);
    slot().updateItem(7, 3, 5, 2);
    EXPECT_EQ(part(ItemShow::kCaption), nullptr);
    const auto parts = [&] {
        return std::vector{part(ItemShow::kIcon), part(ItemShow::kCount), part(ItemShow::kQualityFrame),
                           part(ItemShow::kRefineLevel)};
    };
    const auto drawn = parts();
    EXPECT_THAT(drawn, testing::Each(testing::NotNull()));
    slot().updateItem(7, 3, 5, 2);
    EXPECT_EQ(parts(), drawn);
    slot().updateItem(7, 4, 5, 2);
    const auto counted = parts();
    EXPECT_NE(counted[1], drawn[1]);
    EXPECT_EQ(counted[0], drawn[0]);
    EXPECT_EQ(counted[2], drawn[2]);
    EXPECT_EQ(counted[3], drawn[3]);

    // A count of one and the qualities below two show nothing, until every count is to show.
    slot().updateItem(7, 1, 1, 2);
    EXPECT_EQ(part(ItemShow::kCount), nullptr);
    EXPECT_EQ(part(ItemShow::kQualityFrame), nullptr);
    slot().setShowNumPic();
    slot().updateItemNum(-2);
    EXPECT_NE(part(ItemShow::kCount), nullptr);

    // A corner mark that shows stays as it is.
    slot().setDiscount(1, true);
    engine::Node* discount = part(ItemShow::kDiscountMark);
    ASSERT_NE(discount, nullptr);
    slot().setDiscount(2, true);
    EXPECT_EQ(part(ItemShow::kDiscountMark), discount);
    slot().setDiscount(2, false);
    EXPECT_EQ(part(ItemShow::kDiscountMark), nullptr);
}

TEST_F(ItemSlot, OnlyEquipmentThatNeedsRepairOrRenewalShowsTheRepairMark) {
    struct Case {
        ItemKind kind;
        uint32_t flags;
        bool marked;
    };
    for (const Case& item :
         {Case{ItemKind::Equipment, 1u << 8, true}, Case{ItemKind::Equipment, 1u << 11, true},
          Case{ItemKind::Equipment, 0, false}, Case{ItemKind::Consumable, 1u << 8 | 1u << 11, false}}) {
        auto record = engine::makeRef<PropItemDisplay>(true);
        record->kind = item.kind;
        record->functionFlags = item.flags;
        record->iconId = 7;
        slot().updateItem(record.get());
        EXPECT_EQ(part(ItemShow::kRepairMark) != nullptr, item.marked) << int(item.kind) << " " << item.flags;
    }
    slot().setEmpty();
    EXPECT_EQ(part(ItemShow::kRepairMark), nullptr);
}

TEST_F(ItemSlot, TheCountAndTheRefineLevelSitInOppositeRightCornersAndTheNewMarkTopLeft) {
    struct Case {
        int yScale;
        engine::Point countAnchor;
        bool countAtOrigin;
        engine::Point refineAnchor;
        bool refineAtOrigin;
        engine::Point newMarkAnchor;
        float newMarkY;
    };
    constexpr float kSide = 48;
    for (const Case& layout : {Case{ItemShow::kInLayout, {1, 1}, false, {1, 1}, true, {0, 1}, 0},
                               Case{1, {1, 0}, true, {1, 0}, false, {0, 0}, kSide}}) {
        ItemShow* slot = show(ItemShow::node(layout.yScale, false, {kSide, kSide}, true));
        slot->updateItem(7, 12, 0, 3);
        slot->setNewIcon(true);
        const auto placedAt = [&](ItemShow::Child child, engine::Point anchor, bool atOrigin) {
            const engine::Node* label = slot->getChildByTag(child);
            ASSERT_NE(label, nullptr) << child;
            EXPECT_EQ(label->getAnchorPoint(), anchor) << child << " " << layout.yScale;
            EXPECT_EQ(label->getScaleY(), float(layout.yScale)) << child;
            const float y = atOrigin ? 3 : kSide - label->getContentSize().height - 3;
            EXPECT_EQ(label->getPosition(), (engine::Point{kSide - 3, y})) << child << " " << layout.yScale;
        };
        placedAt(ItemShow::kCount, layout.countAnchor, layout.countAtOrigin);
        placedAt(ItemShow::kRefineLevel, layout.refineAnchor, layout.refineAtOrigin);
        const engine::Node* mark = slot->getChildByTag(ItemShow::kNewMark);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->getAnchorPoint(), layout.newMarkAnchor);
        EXPECT_EQ(mark->getPosition(), (engine::Point{0, layout.newMarkY}));
    }
}

} // namespace
} // namespace quivane
