// The description of a compose recipe.

#include "Classes/app/Text.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace quivane::description {
namespace {

constexpr TextId kRecipeTitle{TextFile::Warning, 95};
constexpr TextId kMaterialsNeeded{TextFile::UtilExt, 158};
constexpr TextId kRefinedAtLeast{TextFile::UtilExt, 159};
constexpr TextId kCost{TextFile::UtilExt, 160};

constexpr int kSilver = 2;
constexpr float kRecipeNumberX = 30;

// The slot is anchored at its origin corner, so callers can place it at `y_` and measure text from
// its box. `action` and `data` come back together to the listener when the slot is tapped.
ItemShow* touchableSlot(const MATERIAL_ENTRY& entry, const Facts& facts, const char* action, intptr_t data) {
    auto* slot = ItemShow::node(ItemShow::kInLayout, true, {}, true);
    slot->updateItem(int16_t(entry.iconId), 0, int8_t(entry.quality), 0);
    slot->setAnchorPoint({0, 0});
    slot->setItemAction(data, facts.listener, action);
    return slot;
}

} // namespace

// Each step starts at the `y_` that the one before it left, so the order of the calls is the order
// down the column. The header and the price row set `y_` themselves; the others move it with
// `advancePast`.
void Writer::writeRecipe() {
    writeRecipeHeader();
    writeRecipePrice();
    // A negative level means that no line is written, while level 0 still gets one. With 40
    // required, a player of level 39 sees red and one of level 40 sees white.
    if (detail_.requiredLevel >= 0)
        advancePast(*addLabel(qv::stringFormat("{0%s}:{1%d}", text(kRequiredLevel), detail_.requiredLevel), 0,
                              y_, facts_.playerLevel < detail_.requiredLevel ? rgb::kRed : rgb::kWhite));
    separateAlways();
    advancePast(*addLabel(text(kRecipeTitle), 0, y_, kTitleColor));
    separateAlways();
    advancePast(*addLabel(text(kMaterialsNeeded), 0, y_));
    writeMaterials();
    writeCost();
}

// Besides the slot, name and kind, this fixes `xRight_` for the flags in the price row, so it has
// to run before `writeRecipePrice`. It leaves `x_` at 0 and `y_` below the slot.
void Writer::writeRecipeHeader() {
    const COMPOSE_MATERIAL& recipe = *detail_.recipe;
    auto* slot = ItemShow::node(ItemShow::kInLayout, true, {}, true);
    slot->updateItem(int16_t(recipe.recipeShort), 0, int8_t(recipe.recipeByte), 0);
    slot->setAnchorPoint({0, 0});
    slot->setItemAction(0, facts_.listener, "cmtarget");
    add(slot, 0, 10);
    // Read after `add`, because everything below is placed from where the slot lies. For a slot 80
    // high at y 10, the name is centred at 34, the kind at 74, and the next row starts at 90 plus
    // the gap.
    const engine::Rect box = slot->getBoundingBox();

    x_ = box.maxX() + 10;
    y_ = box.minY() + box.size.height * 0.3f;
    nameMarkup_ = qv::stringFormat("<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>", fontSize_,
                                   qualityColorText(detail_.quality),
                                   qv::stringFormat("<f>{0%s}</f>", recipe.recipeText));
    addMarkup(nameMarkup_, width_ - x_, x_, y_)->setAnchorPoint({0, 0.5f});
    y_ = box.minY() + box.size.height * 0.8f;
    addLabel(text(kRecipeKindName), x_, y_)->setAnchorPoint({0, 0.5f});
    // The right column begins 35% into the space beside the slot: with `x_` 90 and `width_` 390
    // that is 90 + 105 = 195.
    xRight_ = x_ + (width_ - x_) * 0.35f;
    x_ = 0;
    y_ = box.maxY() + kGap;
}

void Writer::writeRecipePrice() {
    const engine::Node* shown = nullptr;
    if (UtilExt::canSell(detail_.detailFlags)) {
        qv::UICompoment* icon = iconWithNumber(kSilver, int32_t(detail_.sellPrice), 0, y_, kRecipeNumberX);
        add(icon, 0, y_);
        shown = icon;
    } else {
        shown = addLabel(text(kNotForSale), 0, y_);
    }
    // Saved before `y_` is moved to the middle of the row, where the flags are centred; the row
    // below then starts from this value.
    nextY_ = bottomOf(*shown) + kGap;
    y_ = middleOf(*shown);
    // Unlike an item's, the flags of a recipe are not turned red by a link.
    TextShow* flags =
        addMarkup(flagLines(detail_.propertyA == 0, detail_.propertyB == 0), width_, xRight_, y_);
    flags->setAnchorPoint({0, 0.5f});
    flags->setPosition(xRight_, y_);
    x_ = 0;
    y_ = nextY_;
}

void Writer::writeMaterials() {
    const COMPOSE_MATERIAL& recipe = *detail_.recipe;
    if (recipe.main) {
        const MATERIAL_ENTRY& main = *recipe.main;
        ItemShow* slot = touchableSlot(main, facts_, "cmneed", 0);
        add(slot, 0, y_);
        std::string markup = qv::stringFormat("<p/><f>{0%s}</f>", main.name);
        // An unrefined main material, at level 0, gets no second line under its name.
        if (main.refineLevel != 0)
            markup = qv::stringFormat("{0%s}<p/><f>(+{1%d}{2%s})</f>", markup, main.refineLevel,
                                      text(kRefinedAtLeast));
        markup = qv::stringFormat("<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>", fontSize_,
                                  qualityColorText(main.quality), markup);
        const float x = slot->getBoundingBox().maxX() + 4;
        addMarkup(markup, width_ - x, x, middleOf(*slot))->setAnchorPoint({0, 0.5f});
        // Exactly one main piece is needed, so only 0 is red: "0/1" is red and "3/1" white.
        const uint16_t owned = recipe.ownedCount();
        addLabel(qv::stringFormat("{0%d}/1", int(owned)), width_, middleOf(*slot),
                 owned == 0 ? rgb::kRed : rgb::kWhite)
            ->setAnchorPoint({1, 0.5f});
        advancePast(*slot);
    }
    for (size_t i = 0; i < recipe.materials.size(); ++i) {
        const MATERIAL_ENTRY& entry = recipe.materials[i];
        // The index goes with the action so that the listener can tell which material was tapped;
        // the main material has its own action and passes 0.
        ItemShow* slot = touchableSlot(entry, facts_, "cmneedm", intptr_t(i));
        add(slot, 0, y_);
        const float x = slot->getBoundingBox().maxX() + 4;
        addMarkup(qv::stringFormat("<f size=\"{0%d}\" color=\"{1%s}\"><p/><f>{2%s}</f></f>", fontSize_,
                                   qualityColorText(entry.quality), entry.name),
                  width_ - x, x, middleOf(*slot))
            ->setAnchorPoint({0, 0.5f});
        // Owning exactly enough counts as enough: "2/3" is red, "3/3" white.
        addLabel(qv::stringFormat("{0%d}/{1%d}", entry.haveCount, entry.needCount), width_, middleOf(*slot),
                 entry.haveCount < entry.needCount ? rgb::kRed : rgb::kWhite)
            ->setAnchorPoint({1, 0.5f});
        advancePast(*slot);
    }
}

// Caption and icon depend on each other: the caption's width gives the icon's x, and the placed
// icon's middle then gives the caption's y. So the caption is made first and moved last.
void Writer::writeCost() {
    TextShow* caption = addPlainText(text(kCost), rgb::kWhite, width_ - x_, x_, y_);
    caption->setLineContent();
    const float iconX = caption->getPositionX() + caption->getContentSize().width;
    qv::UICompoment* icon = iconWithNumber(kSilver, int32_t(detail_.recipe->cost), iconX, y_, kRecipeNumberX);
    add(icon, iconX, y_);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(caption->getPositionX(), middleOf(*icon));
    advancePast(*icon);
}

} // namespace quivane::description
