/*
 * Draws an item slot as a set of child nodes, each kept under its own Child tag so that it can be
 * replaced or removed alone. updateItem() compares the new values with data_ and rebuilds only the
 * parts that differ; an empty data_ means an empty slot, which shows the caption instead. The
 * marks go through needsChild(), which removes an unwanted one and tells the caller when one has
 * to be made. The helpers at the end place the parts according to yScale_, whose value kInLayout
 * means a flipped slot.
 */
#include "Classes/item/ItemShow.h"

#include "Classes/app/widget/GameFont.h"
#include "Classes/item/ItemFlags.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

using Pictures = ui::UIResourcesManage;

/// A corner mark, by its number.
constexpr char kCornerMarkPicture[] = "ui_edit/res/big_picture/icon/icon{0%d}.png";
constexpr char kUnusableFrame[] = "unuse.png";

constexpr int kBackgroundTile = 49;
constexpr auto kBackgroundStyle = qv::UILayerStyle{10};
constexpr uint16_t kBackgroundBorder = 8;

constexpr int kLowestFramedQuality = 2;
constexpr int kHighestFramedQuality = 5;
constexpr int kNewMarkIcon = 12;

constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 12;
constexpr float kNumberMargin = 3;
constexpr float kCaptionSize = 18;
constexpr uint8_t kMaskOpacity = 200;

constexpr float kDraggedIconScale = 2.5f;
constexpr float kDraggedFigureScale = 2.2f;
/// The tag of a figure in its holder, and what the holder's tag is short of the slot's.
constexpr int kFigureTag = 2000;

constexpr char kQualityFramePicture[] = "ui_edit/res/big_picture/bui/pz{0%d}.png";
constexpr char kRepairPicture[] = "ui_edit/res/big_picture/bui/pz5.png";
/// Touches of a slot come before those of the screen around it.
constexpr int kTouchPriority = -128;

// Digits are cut from a picture of 9 by 12 cells, and firstGlyph is the character its first cell
// stands for.
engine::Node* numberLabel(const std::string& text, const std::string& font, char firstGlyph) {
    return engine::LabelAtlas::create(text, font, kGlyphWidth, kGlyphHeight, firstGlyph);
}

} // namespace

void ItemShow::removeFrom(engine::Node& holder) {
    for (engine::Node* child : holder.getChildren()) {
        if (dynamic_cast<ItemShow*>(child))
            holder.removeChild(child);
    }
}

ItemShow* ItemShow::node(int yScale, bool framed, engine::Size size, bool fromFile) {
    return engine::create<ItemShow>(yScale, framed, size, fromFile);
}

ItemShow::ItemShow(int yScale, bool framed, engine::Size size, bool fromFile)
    : yScale_(yScale), framed_(framed), fromFile_(fromFile) {
    if (framed) {
        setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
            "atlas_game/output/game1.xml", "game_1", kBackgroundTile, kBackgroundStyle, kBackgroundBorder,
            &size));
    }
    // Set with or without a frame, since the helpers place every part by the content size.
    setContentSize(size);
}

void ItemShow::updateItem(const PropItemDisplay* item) {
    if (!item)
        return setEmpty();
    updateItem(int16_t(item->iconId), int16_t(item->count), int8_t(item->quality),
               int16_t(item->refineLevel));
    const uint32_t flags = item->functionFlags;
    // The overload called above leaves the repair mark alone, so it is decided here on each
    // update, which also removes it when the new item does not call for it.
    setRepair(item->kind == ItemKind::Equipment &&
              (ItemFlags::canRepair(flags) || ItemFlags::canFashionRenew(flags)));
}

void ItemShow::updateItem(int16_t iconId, int16_t count, int8_t quality, int16_t refineLevel) {
    // The new values are stored first because the change functions read data_, while the old ones
    // show what differs. Going from 5 to 6 of the same item calls only changeNum(); a slot that
    // was empty runs all four steps.
    const auto old = std::exchange(data_, ItemShowData{iconId, count, quality, refineLevel});
    if (!old || old->iconId != iconId)
        changeImage();
    if (!old || old->count != count)
        changeNum();
    if (!old || old->quality != quality)
        changeColor();
    if (!old || old->refineLevel != refineLevel)
        setRefineLv(refineLevel);
    setTextShow(false);
}

void ItemShow::updateItemNum(int16_t count) {
    // Does nothing on an empty slot; exchange() returns the former count, so an equal one is not
    // redrawn.
    if (data_ && std::exchange(data_->count, count) != count)
        changeNum();
}

void ItemShow::setEmpty() {
    clearItem();
    setTextShow(true);
}

void ItemShow::clearItem() {
    if (data_) {
        // What stands in the icon's place goes with an icon, be it the lock.
        if (data_->iconId != 0)
            removePart(kIcon);
        if (data_->count != 0)
            removePart(kCount);
        if (data_->quality >= 0)
            removePart(kQualityFrame);
        data_.reset();
    }
    // These resets run even when the slot held no item, since the marks can be set without one.
    // The discount mark, left badge and mask stay as they are.
    setRepair(false);
    setUse(true);
    setNewIcon(false);
    setRefineLv(0);
}

engine::Node* ItemShow::loadIcon() const {
    // A negative number gives null, and changeImage() then shows the unknown icon; 0 never gets
    // here, as it means no icon.
    if (data_->iconId < 0)
        return nullptr;
    const std::string file = std::to_string(data_->iconId) + ".png";
    // A set path wins over fromFile_. Icon 12 is "12.png" under that path, otherwise "item/12.png"
    // from a file or the frame "mu12.png".
    if (!iconPath_.empty())
        return Pictures::create(iconPath_ + "/" + file);
    return fromFile_ ? Pictures::create("item/" + file) : Pictures::spriteWithFrameName("mu" + file);
}

void ItemShow::changeImage() {
    removePart(kIcon);
    if (data_->iconId == 0)
        return;
    engine::Node* icon = loadIcon();
    addCentered(kIcon, icon ? icon : Pictures::create(kUnknownIcon));
}

void ItemShow::changeNum() {
    removePart(kCount);
    // A single item shows no number unless showNumPic_ is set: 1 shows nothing, 2 shows "2". With
    // it set, a negative count is shown as 0.
    if (!data_ || (data_->count < 2 && !showNumPic_))
        return;
    const std::string count = std::to_string(std::max<int>(data_->count, 0));
    addNumber(kCount, numberLabel(count, "fonts/itemnum.png", '0'), Corner::Bottom);
}

void ItemShow::setRefineLv(int16_t level) {
    removePart(kRefineLevel);
    // The font draws a plus sign for the slash.
    if (level > 0)
        addNumber(kRefineLevel, numberLabel("/" + std::to_string(level), "fonts/refinelv.png", '/'),
                  Corner::Top);
}

void ItemShow::changeColor() {
    removePart(kQualityFrame);
    // Quality 3 takes picture 2, as the pictures are numbered one lower. A quality outside 2 to 5
    // has no frame.
    if (data_->quality >= kLowestFramedQuality && data_->quality <= kHighestFramedQuality)
        addCentered(kQualityFrame,
                    Pictures::create(qv::stringFormat(kQualityFramePicture, data_->quality - 1)));
}

void ItemShow::setRepair(bool needsRepair) {
    if (!needsChild(kRepairMark, needsRepair))
        return;
    if (engine::Sprite* mark = Pictures::create(kRepairPicture)) {
        addCentered(kRepairMark, mark);
        // Has to follow addCentered(), which has just given the mark the slot's yScale_; this mark
        // is drawn with 1 instead.
        mark->setScaleY(1);
    }
}

void ItemShow::setUse(bool usable) {
    if (!needsChild(kUnusableMark, !usable))
        return;
    engine::Sprite* mark = Pictures::spriteWithFrameName(kUnusableFrame);
    addCentered(kUnusableMark, mark);
    // Without a frame the mark is stretched over the whole slot: one 40 wide on a slot 80 wide is
    // scaled by 2. The factor yScale_ keeps its direction.
    if (mark && !framed_) {
        mark->setScaleX(getContentSize().width / mark->getContentSize().width);
        mark->setScaleY(float(yScale_) * getContentSize().height / mark->getContentSize().height);
    }
}

void ItemShow::setNewIcon(bool show) {
    if (needsChild(kNewMark, show))
        addCornerMark(kNewMark, kNewMarkIcon);
}

void ItemShow::setDiscount(int iconNumber, bool show) {
    if (needsChild(kDiscountMark, show))
        addCornerMark(kDiscountMark, iconNumber);
}

void ItemShow::setLeftBadgeIconWithId(int iconNumber) {
    // The number is also the switch: zero or less takes the badge off.
    if (needsChild(kLeftBadge, iconNumber > 0))
        addCornerMark(kLeftBadge, iconNumber);
}

void ItemShow::setMaskLayer(bool show) {
    if (!needsChild(kMask, show))
        return;
    auto* mask = containerWithSize(getContentSize().width, getContentSize().height);
    mask->setColor(engine::Color3::fromRgb(rgb::kBlack));
    mask->setOpacity(kMaskOpacity);
    addChild(mask, kMask, kMask);
}

void ItemShow::setLock(bool lock, bool defaultPicture, const std::string& picture) {
    isLock_ = lock;
    // The lock and the item's icon share this place, so setting one takes out the other.
    removePart(kIcon);
    if (lock)
        addCentered(kIcon, Pictures::create(defaultPicture ? kLockPicture : picture));
}

void ItemShow::setText(std::string caption, Rgb color) {
    caption_ = std::move(caption);
    captionColor_ = color;
    // With an item in the slot the caption is only remembered; setEmpty() shows it later.
    if (!data_)
        setTextShow(true);
}

void ItemShow::setTextShow(bool show) {
    if (caption_.empty() || !needsChild(kCaption, show))
        return;
    auto* label = engine::LabelTTF::create(caption_, getContentSize(), engine::TextAlignment::Center,
                                           engine::VerticalAlignment::Center, kGameFont, kCaptionSize);
    label->setColor(engine::Color3::fromRgb(captionColor_));
    addCentered(kCaption, label);
}

void ItemShow::setItemAction(intptr_t tag, ui::ActionListener* listener, const std::string& name) {
    setMoveType(MoveType::Click, kTouchPriority);
    setEventActionByTag(tag, listener, name);
}

bool ItemShow::tryStartDragDrop() {
    // tryDrag_ allows a drag even from an empty slot; otherwise there must be an item and
    // currState_ must be zero.
    return tryDrag_ || (!currState_ && data_);
}

void ItemShow::renderDragAndDrop(qv::Graphics2D* g) {
    engine::Node* image = nullptr;
    float scale = kDraggedIconScale;
    if (data_ && data_->iconId != 0) {
        // With no icon to drag, tags lead to the figure: a slot tagged 2005 looks for a child
        // tagged 5, and in it for the one tagged 2000.
        image = getChildByTag(kIcon);
    } else if (engine::Node* holder = tryDrag_ ? getChildByTag(getTag() - kFigureTag) : nullptr) {
        image = dynamic_cast<SpriteExt1*>(holder->getChildByTag(kFigureTag));
        scale = kDraggedFigureScale;
    }
    if (!image)
        return;
    // The shift uses the icon's scale for a figure as well: a slot of 80 by 80 gives (-80, -200).
    g->translate(-getContentSize().width, -kDraggedIconScale * getContentSize().height);
    g->scale(scale, scale);
    image->visit();
}

// Does the removing itself and returns true only if the part is wanted and missing, so callers
// simply stop on false.
bool ItemShow::needsChild(Child child, bool show) {
    if (!show)
        removePart(child);
    return show && !getChildByTag(child);
}

void ItemShow::removePart(Child child) {
    if (engine::Node* node = getChildByTag(child))
        removeChild(node, true);
}

void ItemShow::addCentered(Child child, engine::Node* node) {
    // Null is accepted, so callers can pass on the result of a picture that failed to load.
    if (!node)
        return;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setScaleY(float(yScale_));
    node->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    // The Child value serves as both drawing order and tag, so changing the order of that enum
    // changes which part covers which.
    addChild(node, child, child);
}

void ItemShow::addCornerMark(Child child, int iconNumber) {
    engine::Sprite* mark = Pictures::create(qv::stringFormat(kCornerMarkPicture, iconNumber));
    if (!mark)
        return;
    const bool flipped = yScale_ == kInLayout;
    mark->setScaleY(float(yScale_));
    // The anchor and the position below depend on the same flip and have to change together.
    mark->setAnchorPoint({0, flipped ? 1.0f : 0.0f});
    mark->setPosition(0, flipped ? 0 : getContentSize().height);
    addChild(mark, child, child);
}

void ItemShow::addNumber(Child child, engine::Node* label, Corner corner) {
    if (!label)
        return;
    const engine::Size size = getContentSize();
    const bool flipped = yScale_ == kInLayout;
    // True for a top number in a flipped slot and a bottom number in an upright one; these sit at
    // y 3. The other two cases, with a slot 80 high and a label 12 high, sit at 80 - 12 - 3 = 65.
    const bool atOrigin = flipped == (corner == Corner::Top);
    label->setScaleY(float(yScale_));
    // Anchored by its right edge, so a longer number grows to the left and keeps its margin.
    label->setAnchorPoint({1, flipped ? 1.0f : 0.0f});
    label->setPosition(size.width - kNumberMargin,
                       atOrigin ? kNumberMargin
                                : size.height - label->getContentSize().height - kNumberMargin);
    addChild(label, child, child);
}

} // namespace quivane
