// The item slot: what its lock covers, and what it leaves to the slot's owner.

#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/gl/MatrixStack.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Image.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/GameTest.h"

#include <fstream>

namespace quivane {
namespace {

// Gives each test a slot of 48 x 48 on a bare stage. The slot's pictures are children tagged with
// the values of ItemShow::Child, so the tests look at which child is there, and whether it is
// still the same node, instead of at pixels.
class ItemSlot : public test::OnBareStage {
protected:
    ItemShow& slot() { return *slot_; }
    engine::Node* part(ItemShow::Child child) const { return slot_->getChildByTag(child); }
    /// The file of a picture child of a slot, or "" when it has none.
    static std::string pictureOf(const ItemShow& slot, ItemShow::Child child) {
        // A missing child, a child that is not a sprite and a sprite without a texture all give
        // "", so a test that has to tell them apart must check the child itself as well.
        const auto* sprite = slot.getChildByTag<engine::Sprite>(child);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    }
    // Writes the package below the writable root and loads it as a file system. The assertion ends
    // just this function when loading fails; the test goes on.
    void mount(const std::string& package, test::PackageBuilder files) {
        const auto bytes = files.build();
        // The stream is a temporary, so it is closed at the end of this statement. The file has to
        // be complete before it is loaded below.
        std::ofstream(writableRoot() / package, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        ASSERT_TRUE(qv::loadFileSystem(package));
    }
    /// Atlas frames of 32 x 32, all of one picture of the packages.
    void addFrames(std::initializer_list<std::string> names) {
        // A line gives a frame's name, position and size. The frames all lie at 0, 0 of the same
        // picture, so pictureOf returns that picture's path whichever frame is shown.
        std::string frames;
        for (const std::string& name : names)
            frames += name + " 0 0 32 32\n";
        mount("slotframes.mpq", test::PackageBuilder().add("/slotframes.txt", frames));
        ui::UIResourcesManage::addSpriteFramesWithFile("slotframes.txt", kAtlasPicture);
    }
    static constexpr char kAtlasPicture[] = "ui_edit/mu88.png";

    void SetUp() override {
        OnBareStage::SetUp();
        // The base has to set up its stage first, since show puts the slot on it.
        slot_ = show(ItemShow::node({48, 48}));
    }

private:
    ItemShow* slot_ = nullptr;
};

TEST_F(ItemSlot, TheLockTakesOnlyTheIconsPlace) {
    // The arguments are icon, count, quality and refine level. They are chosen so that each part
    // shows: a count of 1 or a quality of 0 would leave its child out.
    slot().updateItem(7, 3, 4, 2);
    slot().setMaskLayer(true);
    engine::Node* icon = part(ItemShow::kIcon);
    ASSERT_NE(icon, nullptr);

    slot().setLock(true);
    // The lock is drawn under the icon's tag, so the same lookup now returns the lock.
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
    // Drawing a new icon replaces the picture but leaves the locked state alone. Whoever relies on
    // getIsLock must not conclude from it that the lock is visible.
    EXPECT_NE(part(ItemShow::kIcon), nullptr);
    EXPECT_NE(part(ItemShow::kIcon), lock);
    EXPECT_TRUE(slot().getIsLock());
    slot().setLock(true);
    ASSERT_NE(part(ItemShow::kIcon), nullptr);
    slot().setEmpty();
    EXPECT_EQ(part(ItemShow::kIcon), nullptr);
    EXPECT_EQ(part(ItemShow::kCount), nullptr);
    // Emptying clears what belongs to the item. The mask and the locked state belong to the slot's
    // owner and stay until the owner changes them.
    EXPECT_NE(part(ItemShow::kMask), nullptr);
    EXPECT_TRUE(slot().getIsLock());
}

// An update compares the item with what the slot already keeps and redraws only the differences.
// Unlocking takes the lock's picture away without drawing the icon, so the next update decides
// whether one appears.
TEST_F(ItemSlot, AnUnlockedItemShowsItsIconOnceItChanges) {
    slot().updateItem(7, 1, 0, 0);
    slot().setLock(true, false, ItemShow::kUnknownIcon);
    slot().setLock(false);
    EXPECT_FALSE(slot().getIsLock());
    EXPECT_EQ(part(ItemShow::kIcon), nullptr);
    // Icon 7 is still the one on record, so the update sees no difference and the place stays
    // empty. Only the 9 below differs and gets drawn.
    slot().updateItem(7, 1, 0, 0);
    EXPECT_EQ(part(ItemShow::kIcon), nullptr);
    slot().updateItem(9, 1, 0, 0);
    EXPECT_NE(part(ItemShow::kIcon), nullptr);

    // An emptied slot draws the next item whole.
    slot().setLock(true);
    // Emptying forgets the recorded icon. That is why the same 9 is drawn again afterwards,
    // whereas after a mere unlock it would not be.
    slot().setEmpty();
    slot().setLock(false);
    slot().updateItem(9, 1, 0, 0);
    EXPECT_NE(part(ItemShow::kIcon), nullptr);
}

TEST_F(ItemSlot, AnUpdateDrawsAnewOnlyWhatChanged) {
    slot().setText("Empty", 0x2e345d);
    const auto* caption = slot().getChildByTag<engine::LabelTTF>(ItemShow::kCaption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(std::tuple(caption->getString(), caption->getFontName(), caption->getFontSize()),
              std::tuple("Empty", "fonts/123.ttf", 18.f));
    EXPECT_EQ(caption->getDimensions(), (engine::Size{48, 48}));
    EXPECT_EQ(caption->getHorizontalAlignment(), engine::TextAlignment::Center);
    EXPECT_EQ(caption->getColor(), engine::Color3::fromRgb(0x2e345d));
    // The slot's y axis runs downwards, so text is flipped to stand upright. The caption sits at
    // the centre and is as large as the slot, and the flip about its middle leaves it in place.
    EXPECT_EQ(caption->getScaleY(), -1);
    EXPECT_EQ(caption->getPosition(), (engine::Point{24, 24}));
    slot().updateItem(7, 3, 5, 2);
    EXPECT_EQ(part(ItemShow::kCaption), nullptr);
    // Collects the four children as pointers. An equal pointer means that the child was left
    // alone, a different one that it was drawn anew.
    const auto parts = [&] {
        return std::vector{part(ItemShow::kIcon), part(ItemShow::kCount), part(ItemShow::kQualityFrame),
                           part(ItemShow::kRefineLevel)};
    };
    const auto drawn = parts();
    EXPECT_THAT(drawn, testing::Each(testing::NotNull()));
    slot().updateItem(7, 3, 5, 2);
    EXPECT_EQ(parts(), drawn);
    // Only the count goes from 3 to 4, so entry 1 has to be a new node while icon, frame and
    // refine level remain the same nodes.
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
    // From here on the number shows whatever it is, even the -2 of the next line, which would
    // otherwise be hidden like a count of 1.
    slot().setShowNumPic();
    slot().updateItemNum(-2);
    EXPECT_NE(part(ItemShow::kCount), nullptr);

    // A corner mark that shows stays as it is.
    slot().setDiscount(1, true);
    engine::Node* discount = part(ItemShow::kDiscountMark);
    ASSERT_NE(discount, nullptr);
    // A mark that is showing is not swapped for another number. An owner that wants a different
    // one has to switch the mark off first.
    slot().setDiscount(2, true);
    EXPECT_EQ(part(ItemShow::kDiscountMark), discount);
    slot().setDiscount(2, false);
    EXPECT_EQ(part(ItemShow::kDiscountMark), nullptr);

    // So does the left badge, in the same corner, until a number below one takes it away.
    slot().setLeftBadgeIconWithId(1);
    engine::Node* badge = part(ItemShow::kLeftBadge);
    ASSERT_NE(badge, nullptr);
    EXPECT_THAT(pictureOf(slot(), ItemShow::kLeftBadge), testing::EndsWith("big_picture/icon/icon1.png"));
    // With the anchor at the picture's far edge and a vertical scale of -1, a picture of height h
    // covers 0 to h below the slot's corner and so lies inside the slot.
    EXPECT_EQ(std::tuple(badge->getAnchorPoint(), badge->getPosition(), badge->getScaleY()),
              std::tuple(engine::Point{0, 1}, engine::Point{0, 0}, -1.f));
    slot().setLeftBadgeIconWithId(2);
    EXPECT_EQ(part(ItemShow::kLeftBadge), badge);
    slot().setLeftBadgeIconWithId(0);
    EXPECT_EQ(part(ItemShow::kLeftBadge), nullptr);
}

// Bits 8 and 11 are those that canRepair and canFashionRenew test. Either one is enough, but only
// on equipment: the consumable has both and stays unmarked.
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
        // The cases share one slot, so the third also checks that a mark left by the second is
        // taken away again.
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
    // Worked through for a label 14 high in the flipped layout: the count is placed at y = 48 - 14
    // - 3 = 31 and reaches down to 45, 3 short of the lower edge. In the upright layout it starts
    // at y = 3 and grows upwards, which is the lower corner again. The refine level takes the
    // opposite corner each time.
    constexpr float kSide = 48;
    for (const Case& layout : {Case{ItemShow::kInLayout, {1, 1}, false, {1, 1}, true, {0, 1}, 0},
                               Case{1, {1, 0}, true, {1, 0}, false, {0, 0}, kSide}}) {
        ItemShow* slot = show(ItemShow::node(layout.yScale, false, {kSide, kSide}, true));
        // Count 12 and refine level 3 make both labels show; the quality of 0 keeps a frame from
        // joining them.
        slot->updateItem(7, 12, 0, 3);
        slot->setNewIcon(true);
        const auto placedAt = [&](ItemShow::Child child, engine::Point anchor, bool atOrigin) {
            const engine::Node* label = slot->getChildByTag(child);
            ASSERT_NE(label, nullptr) << child;
            EXPECT_EQ(label->getAnchorPoint(), anchor) << child << " " << layout.yScale;
            EXPECT_EQ(label->getScaleY(), float(layout.yScale)) << child;
            // The label's own height enters the position, so the gap of 3 holds whatever size the
            // font gives the text.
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

TEST_F(ItemSlot, EachIconComesFromItsFolderOrAtlasAndAnyThatIsMissingShowsTheUnknownOne) {
    addFrames({"mu7.png"});
    for (const char* missing : {"item/9999.png", "peticon/9999.png", "mu8.png"})
        allowMissing(missing);
    // Icon 0 means no icon and shows nothing, while a negative number or one without a picture
    // shows the unknown icon. That picture comes from the item folder even when another folder or
    // the atlas is in use.
    const struct {
        const char* folder;
        bool fromFile;
        int16_t icon;
        const char* picture; ///< Empty for none.
    } cases[] = {
        {"", true, 7, "item/7.png"},           {"", true, 9999, "item/un.png"},
        {"", true, -3, "item/un.png"},         {"", true, 0, ""},
        {"peticon", true, 2, "peticon/2.png"}, {"peticon", true, 9999, "item/un.png"},
        {"peticon", false, -3, "item/un.png"}, {"", false, 7, kAtlasPicture},
        {"", false, 8, "item/un.png"},
    };
    for (const auto& each : cases) {
        // A fresh slot for each case keeps the icon of the case before from hiding a missing
        // redraw.
        ItemShow* slot = show(ItemShow::node(ItemShow::kInLayout, false, {48, 48}, each.fromFile));
        // The folder is set ahead of the update because the update is what draws the icon.
        slot->setIconPath(each.folder);
        slot->updateItem(each.icon, 1, 0, 0);
        const std::string picture = pictureOf(*slot, ItemShow::kIcon);
        if (*each.picture)
            EXPECT_THAT(picture, testing::EndsWith(each.picture)) << each.folder << " " << each.icon;
        else
            EXPECT_EQ(slot->getChildByTag(ItemShow::kIcon), nullptr) << each.icon;
    }

    // The frame of a quality is the picture one below it; the repair mark is the fifth.
    for (const auto& [quality, frame] :
         {std::pair{2, "bui/pz1.png"}, {5, "bui/pz4.png"}, {6, ""}, {-1, ""}}) {
        // Quality 2 uses picture 1 and quality 5 picture 4. With 6 or -1 there is no frame, and
        // the one left by quality 5 has to go.
        slot().updateItem(7, 1, int8_t(quality), 0);
        EXPECT_THAT(pictureOf(slot(), ItemShow::kQualityFrame), testing::EndsWith(frame)) << quality;
        // Every path ends with an empty string, so for the frameless qualities the check above
        // cannot fail and this one does the work.
        EXPECT_EQ(part(ItemShow::kQualityFrame) != nullptr, *frame != 0) << quality;
    }
    slot().setRepair(true);
    EXPECT_THAT(pictureOf(slot(), ItemShow::kRepairMark), testing::EndsWith("bui/pz5.png"));
    EXPECT_EQ(part(ItemShow::kRepairMark)->getScaleY(), 1) << "upright in any slot";
}

TEST_F(ItemSlot, TheUnusableMarkCoversAnUnframedSlotAndTheMaskDarkensIt) {
    addFrames({"unuse.png"});
    ItemShow* wide = show(ItemShow::node(ItemShow::kInLayout, false, {64, 48}, true));
    wide->updateItem(7, 1, 0, 0);
    wide->setUse(false);
    const engine::Node* mark = wide->getChildByTag(ItemShow::kUnusableMark);
    ASSERT_NE(mark, nullptr);
    // The mark's frame is 32 x 32 and is stretched over the slot: 64 / 32 = 2 across and 48 / 32 =
    // 1.5 down, negative because of the flipped layout.
    EXPECT_FLOAT_EQ(mark->getScaleX(), 64.f / 32);
    EXPECT_FLOAT_EQ(mark->getScaleY(), -48.f / 32);
    EXPECT_EQ(mark->getPosition(), (engine::Point{32, 24}));
    wide->setEmpty();
    EXPECT_EQ(wide->getChildByTag(ItemShow::kUnusableMark), nullptr) << "an empty slot is not unusable";

    ItemShow* framed = show(ItemShow::node(ItemShow::kInLayout, true, {10, 10}, true));
    EXPECT_GT(framed->getContentSize().width, 10) << "a framed slot takes its frame's size";
    framed->setUse(false);
    ASSERT_NE(framed->getChildByTag(ItemShow::kUnusableMark), nullptr);
    // A slot with a frame gets the mark at its natural size. The only scaling left is the flip.
    EXPECT_EQ(framed->getChildByTag(ItemShow::kUnusableMark)->getScaleX(), 1);
    EXPECT_EQ(framed->getChildByTag(ItemShow::kUnusableMark)->getScaleY(), -1) << "only upright";

    // The slot has been emptied by now, so this also shows that the mask does not need an item.
    // Its tag serves as its z-order too.
    wide->setMaskLayer(true);
    const auto* mask = wide->getChildByTag<ui::UIContainer>(ItemShow::kMask);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getContentSize(), (engine::Size{64, 48}));
    EXPECT_EQ(mask->getColor(), (engine::Color3{0, 0, 0}));
    EXPECT_EQ(mask->getOpacity(), 200);
    EXPECT_EQ(mask->getZOrder(), ItemShow::kMask);
}

/// Paints a slot as the stage paints it while it is dragged, with the finger at this node's origin.
struct DraggedHere : engine::Node {
    void draw() override {
        const engine::MatrixScope matrix;
        qv::Graphics2D g;
        slot->renderDragAndDrop(&g);
    }
    // The slot is held by reference and not added as a child, so it appears on screen only through
    // the call in draw.
    engine::Ref<ItemShow> slot;
};

TEST_F(ItemSlot, ADraggedSlotShowsItsIconOrElseItsFigureEnlargedAboveTheFinger) {
    engine::Image red;
    ASSERT_TRUE(red.initWithSize(16, 16));
    // The value reads as opaque red whether the red or the alpha byte comes first.
    red.setPixels(0xFF0000FF, 0, 0, 16, 16);
    const std::vector<uint8_t> png = red.encodePng();
    mount("dragged.mpq", test::PackageBuilder().add("/dragged/7.png",
                                                    {reinterpret_cast<const char*>(png.data()), png.size()}));
    constexpr uint32_t kRed = 0xFF0000;
    // A slot of 48 x 48 is drawn from 48 left of the finger and 2.5 times its height above it. Its centre
    // goes with the scale: the icon, 2.5 times as large, covers 392-432 across and 160-200 down; the figure,
    // at the centre too but 2.2 times as large, 387-422 and 155-190.
    constexpr engine::Point kFinger{400, 240};
    // Each point lies in one of the two areas only. 428, 196 is inside the icon but right of the
    // figure's 422; 389, 157 is inside the figure but left of the icon's 392. One pixel each is
    // enough to tell which of the two was drawn.
    constexpr engine::Point kOnlyIcon{428, 196};
    constexpr engine::Point kOnlyFigure{389, 157};

    DraggedHere* dragged = show(engine::create<DraggedHere>());
    dragged->setPosition(kFinger);
    dragged->slot = ItemShow::node({48, 48});
    dragged->slot->setIconPath("dragged");
    dragged->slot->updateItem(7, 1, 0, 0);
    runFrames(1);
    EXPECT_EQ(colorAt(kOnlyIcon), kRed);
    EXPECT_NE(colorAt(kOnlyFigure), kRed);

    // An empty slot that may be dragged shows the figure that its holder child keeps, found by their tags.
    dragged->slot = ItemShow::node({48, 48});
    dragged->slot->setTag(2100);
    dragged->slot->setTryDrag(true);
    auto* figure = SpriteExt1::spriteWithNULL();
    figure->addChild(ui::UIResourcesManage::create("dragged/7.png"));
    // This is the middle of the slot, which the figure's area above is worked out from: 400 - 48 +
    // 24 * 2.2 is about 405 across, and the 16 pixels grow to about 35.
    figure->setPosition(24, 24);
    engine::Node* holder = engine::Node::create();
    holder->addChild(figure, 0, 2000);
    dragged->slot->addChild(holder, 0, 100);
    runFrames(1);
    EXPECT_EQ(colorAt(kOnlyFigure), kRed);
    EXPECT_NE(colorAt(kOnlyIcon), kRed);

    // Without leave to drag an empty slot, nothing shows.
    dragged->slot->setTryDrag(false);
    runFrames(1);
    EXPECT_NE(colorAt(kOnlyFigure), kRed);
}

TEST_F(ItemSlot, ATapReportsTheSlotsTagAndADragStartsFromAnItemOfAFreeSlotOrWhereverItIsAllowed) {
    struct Listener : ui::ActionListener {
        void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override {
            heard.emplace_back(source, event->name(), event->data());
        }
        std::vector<std::tuple<ui::UIComponent*, std::string, intptr_t>> heard;
    } listener;
    slot().setPosition(100, 100);
    // The number given here comes back as the event's data and the text as its name, so one
    // listener can serve many slots.
    slot().setItemAction(33, &listener, "pick");
    tap(slot());
    EXPECT_THAT(listener.heard, testing::ElementsAre(std::tuple(&slot(), "pick", 33)));

    // A drag starts if it is allowed outright, or if the slot has an item and is not busy. So an
    // item in a busy slot stays put, unless setTryDrag overrides it, and that also holds for an
    // empty slot.
    const struct {
        bool item, busy, always, starts;
    } cases[] = {
        {true, false, false, true}, {true, true, false, false}, {false, false, false, false},
        {false, true, true, true},  {true, true, true, true},
    };
    for (const auto& each : cases) {
        ItemShow* cell = show(ItemShow::node({48, 48}));
        if (each.item)
            cell->updateItem(7, 1, 0, 0);
        cell->setCurrState(each.busy);
        cell->setTryDrag(each.always);
        EXPECT_EQ(cell->tryStartDragDrop(), each.starts) << each.item << each.busy << each.always;
    }
}

} // namespace
} // namespace quivane
