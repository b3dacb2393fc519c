#pragma once

// Writes an item's description into the scroll view of its detail pop-up: a column of labels, rich text,
// icons and separator lines, top down. The item description and the recipe description share the cursor and
// the spacing rules here; the separators, labels and icons are the pop-up's own (`ItemDetail::createLine`),
// and so are the trade lines that end both.

#include "Classes/app/Text.h"
#include "Classes/app/screen/Rgb.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

namespace qv {
class UICompoment;
} // namespace qv

namespace ui {
class ActionListener;
class UIScrollViewExt;
} // namespace ui

namespace quivane {

class PropItemDetailInfoReponse;
class TextShow;
struct ITEM_ATRRIBUTE;

namespace description {

/// Between two lines.
constexpr float kGap = 7;
// The pop-up's least and greatest content heights, and the width of its description until the pop-up has
// measured its canvas: what a writer takes when no pop-up hands it its own.
constexpr float kMinHeight = 320;
constexpr float kMaxHeight = 345;
constexpr float kLineWidth = 425;
/// The colour of the titles, in the description and in the pop-up's other columns.
constexpr Rgb kTitleColor = 0xE8B01A;
/// Of the shop's limits, which stand on the canvas above the view; a rebuild replaces them.
constexpr int kShopLimitsTag = 951;

/// `ItemDetail::createIconAndNum` with the number's label at `numberX` in place of 35, as the price lines of
/// the recipe and of the trade lines place it.
qv::UICompoment* iconWithNumber(int frame, int32_t number, float x, float y, float numberX);

/// The markup colour of a quality: "FF3D84DC". A quality that the table lacks is white.
std::string qualityColorText(int quality);
/// The size of the descriptions' own texts (`detailFontSize`): 12 in the South-East Asia edition outside its
/// Chinese variant, else 16. Plain labels keep 16.
int detailFontSize();

/// What the description reads besides the record.
struct Facts {
    int playerLevel = 0;
    uint8_t playerGender = 0;
    int32_t battleScore = 0;
    int32_t pvpScore = 0;
    bool fromLink = false;
    float lineWidth = kLineWidth;           ///< Of the separators: the pop-up's `detailWidth`.
    float minHeight = kMinHeight;           ///< The pop-up's `minContentHeight`.
    float maxHeight = kMaxHeight;           ///< The pop-up's `maxContentHeight`.
    ui::ActionListener* listener = nullptr; ///< Of the links and the recipe's slots.
    engine::Node* canvas = nullptr;         ///< For what stands outside the scroll view.
};

class Writer {
public:
    Writer(ui::UIScrollViewExt& view, const PropItemDetailInfoReponse& detail, const Facts& facts);

    /// Each leaves the cursor below what it wrote, where the pop-up's trade lines follow.
    void writeItem();
    void writeRecipe();
    engine::Point cursor() const { return {x_, y_}; }
    /// Gives the view the height of a column that ends at `y`, between the facts' least and greatest
    /// heights, and returns it.
    float finish(float y);

    /// The markup of the item's name.
    const std::string& nameMarkup() const { return nameMarkup_; }

private:
    // The texts that both the item and the recipe descriptions show.
    static constexpr TextId kRecipeKindName{TextFile::UtilExt, 149};
    static constexpr TextId kNotForSale{TextFile::UtilExt, 67};
    static constexpr TextId kRequiredLevel{TextFile::UtilExt, 53};

    // ItemDescription.cpp
    void writeHeader();
    std::string makeNameMarkup() const;
    std::string typeText() const;
    void writePrice();
    void writeMedalPrice();
    void writeGroupBPrice();
    void writeShopPrice();
    void writeIconPrice(int frame, uint32_t amount);
    void writeTradeFlags();
    void writeRequirements();
    void writeAttributes();
    /// A cell of the two-column grid; the last of a grid ends its row.
    void writeAttributeCell(const std::string& line, Rgb color, size_t cell, bool last);
    void writeEnd();

    // ItemDescriptionEquipment.cpp
    void writeEquipmentRequirements();
    void writeRangeAttributes();
    void writeScore(int32_t score, int32_t difference, const std::string& caption, float x);
    void writeEquipmentGroups();
    void writeRefining();
    void writeNotes();
    void writeSockets();
    void writeAwakening();

    // ItemDescriptionRecipe.cpp
    void writeRecipeHeader();
    void writeRecipePrice();
    void writeMaterials();
    void writeCost();

    // Placing.
    void add(engine::Node* node, float x, float y);
    /// A rich-text box of that width, with `markup`.
    TextShow* addMarkup(const std::string& markup, float width, float x, float y,
                        bool descriptionFont = false);
    TextShow* addPlainText(const std::string& text, Rgb color, float width, float x, float y);
    engine::LabelTTF* addLabel(const std::string& text, float x, float y, Rgb color = 0xFFFFFF);
    /// Below `node`, at the left.
    void advancePast(const engine::Node& node);
    /// Draws the pending separator, if any.
    void separate();
    /// Draws a separator whether or not one is pending, and leaves the pending one for the next group.
    void separateAlways();
    std::string flagLines(bool redA, bool redB) const;
    std::string scoreMarkup(int32_t score, int32_t difference, const std::string& caption) const;

    ui::UIScrollViewExt& view_;
    const PropItemDetailInfoReponse& detail_;
    const Facts facts_;
    float width_;
    float x_ = 0;
    float y_ = 10;
    float nextY_ = 0;
    float xRight_ = 0;
    /// The description font (`detailFontSize`): 12 in the South-East Asia edition outside its Chinese
    /// variant.
    int fontSize_ = 16;
    bool separatorPending_ = false;
    std::string nameMarkup_;
};

/// Of a box or label, in its parent's coordinates, where y grows downward.
float bottomOf(const engine::Node& node);
float middleOf(const engine::Node& node);

} // namespace description
} // namespace quivane
