/*
 * Lays out an item's description in a scroll view, one group below another, from the item's record
 * and a few facts about the player and the pop-up. The groups share a cursor: each places its
 * nodes at x_ and y_ and leaves the cursor for the next. Around the price row y_ holds the row's
 * middle while nextY_ remembers where the following row starts, so the price must be written
 * before the trade flags and the requirements. Separator lines are drawn late: a group leaves one
 * pending, and the next group that has something to show draws it.
 */
#include "Classes/item/detail/ItemDescription.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace quivane::description {
namespace {

constexpr TextId kRepairNote{TextFile::UtilExt, 16};
/// Of kinds 2 to 6, in order.
constexpr TextId kFirstKindName{TextFile::UtilExt, 21};
constexpr TextId kFirstScore{TextFile::UtilExt, 54};
constexpr TextId kNeededItem{TextFile::UtilExt, 255};
constexpr TextId kNoNeededItem{TextFile::UtilExt, 256};
constexpr TextId kRequiredScore{TextFile::UtilExt, 257};
constexpr TextId kGroupBItem{TextFile::UtilExt, 93};
constexpr TextId kTimeLeft{TextFile::UtilExt, 74};
constexpr TextId kExpired{TextFile::Warning, 216};
constexpr TextId kTradeable{TextFile::Menu, 78};
constexpr TextId kStorable{TextFile::Menu, 79};
constexpr TextId kNotTradeable{TextFile::Menu, 217};
constexpr TextId kNotStorable{TextFile::Menu, 218};
constexpr TextId kExtraAmount{TextFile::Menu, 1119};
constexpr TextId kUses{TextFile::UtilExt, 62};
constexpr TextId kUsesUnit{TextFile::UtilExt, 63};
// The record's shopTextIndex is added to this id. Index 0 means that there are no limits to show,
// so the first text in use is 15.
constexpr TextId kShopLimitBase{TextFile::Shop, 14};
constexpr TextId kShopLimitCount{TextFile::Shop, 18};

constexpr Rgb kTimeColor = 0xE8B01A;
constexpr Rgb kKind3AttributeColor = 0x88FFFF;
constexpr int kSmallFontSize = 12;
constexpr int kFontSize = 16;
// One day in seconds. The comparison is strict: 86400 seconds are still written with
// TimeUnit::Hours, 86401 with TimeUnit::Days.
constexpr int kLongDuration = 86400;

enum Frame : int {
    kSilver = 2,
    kBattlefieldMedal = 5,
    kSecondAmount = 26,
    kAltPrice = 100,
    kGroupBPrice = 103,
    kShopPrice = 111,
    kArenaMedal = 130,
};

// A placeholder holds the argument's position, counted from 0, and then its printf format. The
// arguments here are the font size, the colour and the inner markup.
constexpr const char* kNameTemplate = "<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>";
constexpr const char* kNeedTemplate = "<f>{0%s}:<f size=\"{1%d}\" color=\"{2%s}\">{3%s}</f></f>";

bool smallFont() {
    return ThirdSdkMgr::isSingapore() && !ThirdSdkMgr::isSingapore_CN();
}

// Decides two things that must agree: whether the trade flags get a row of their own under the
// price, and whether the type line drops the name of the equipment type.
bool flagsBelowPrice() {
    return ThirdSdkMgr::isJapanVersion() || ThirdSdkMgr::isKoreaVersion();
}

// The digits are not padded, so the result has all eight only while the top byte is 0x10 or more.
// The callers pass an alpha of FF: 0xFF00FF00 gives "FF00FF00".
std::string hexColor(uint32_t argb) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(argb));
    return buffer;
}

} // namespace

std::string qualityColorText(int quality) {
    // The alpha is added, not masked in, so the table's colour must leave its top byte clear:
    // 0x3D84DC becomes 0xFF3D84DC.
    return hexColor(0xFF000000u + qualityColor(quality));
}

int detailFontSize() {
    return smallFont() ? kSmallFontSize : kFontSize;
}

float bottomOf(const engine::Node& node) {
    return node.getBoundingBox().maxY();
}

float middleOf(const engine::Node& node) {
    return node.getBoundingBox().centre().y;
}

// The view and the record are kept by reference and must outlive the writer, while the facts are
// copied. The width is read once, here, so a later change of the view's width does not reach the
// layout.
Writer::Writer(ui::UIScrollViewExt& view, const PropItemDetailInfoReponse& detail, const Facts& facts)
    : view_(view), detail_(detail), facts_(facts), width_(view.getContentSize().width),
      fontSize_(detailFontSize()) {}

// The steps for equipment return at once when the record has no equipment part, so one sequence
// serves other items too. The header comes first because it sets xRight_, the column that the
// score, the trade flags and the time left share.
void Writer::writeItem() {
    writeHeader();
    writePrice();
    writeTradeFlags();
    writeRequirements();
    writeEquipmentRequirements();
    writeAttributes();
    writeEquipmentGroups();
    writeEnd();
}

void Writer::writeHeader() {
    auto* slot = ItemShow::node(ItemShow::kInLayout, true, {}, true);
    slot->updateItem(int16_t(detail_.iconId), int16_t(detail_.count), int8_t(detail_.quality), 0);
    slot->setAnchorPoint({0, 0});
    add(slot, 0, 10);
    // Read after add(), which sets the slot's position: the name, the type and the first row below
    // are all measured from this box.
    const engine::Rect box = slot->getBoundingBox();

    x_ = box.maxX() + 10;
    // The name is centred at 30% of the slot's height and the type at 80%. With a slot from y 10
    // to y 60 that gives 25 and 50.
    y_ = box.minY() + box.size.height * 0.3f;
    nameMarkup_ = makeNameMarkup();
    addMarkup(nameMarkup_, width_ - x_, x_, y_)->setAnchorPoint({0, 0.5f});

    y_ = box.minY() + box.size.height * 0.8f;
    addLabel(typeText(), x_, y_)->setAnchorPoint({0, 0.5f});
    // The right column starts 38% into the space beside the slot. With x_ at 60 and a width of 400
    // it is 60 + 340 * 0.38 = 189.2.
    xRight_ = x_ + (width_ - x_) * 0.38f;
    if (detail_.equip)
        writeScore(detail_.equip->score1, detail_.equip->score1Diff, text(kFirstScore), xRight_);
    x_ = 0;
    y_ = box.maxY() + kGap;
}

// Builds the markup from the inside out: the name, then the level in front, then the repair note
// behind, and last the size and quality colour around everything. The level and the note carry
// colours of their own inside that outer one.
std::string Writer::makeNameMarkup() const {
    std::string markup = qv::stringFormat("<f>{0%s}</f>", detail_.name);
    if (const EQUIP_DETAIL* equip = detail_.equip ? &*detail_.equip : nullptr) {
        // The refine level has precedence, and altPlusLevel counts only when it is 0. With 0 and 3
        // the name starts with "+3"; with both at 0 it has no prefix.
        const int level = equip->refineLevel != 0 ? equip->refineLevel : equip->altPlusLevel;
        if (level > 0)
            markup = qv::stringFormat("<f color=\"ff63ff02\">+{0%d}<p/></f>{1%s}", level, markup);
    }
    if (UtilExt::canRefiningRepair(detail_.detailFlags))
        markup = qv::stringFormat("{0%s}<p/><f color=\"ffff0000\">({1%s})</f>", markup, text(kRepairNote));
    return qv::stringFormat(kNameTemplate, fontSize_, qualityColorText(detail_.quality), markup);
}

std::string Writer::typeText() const {
    const auto kind = static_cast<int>(detail_.detailKind);
    if (detail_.equip) {
        const PublicConst& names = *PublicConst::getInstance();
        const EQUIP_DETAIL& equip = *detail_.equip;
        // The part and the type come from the server: one that no name stands for shows none.
        const std::string part =
            equip.part < names.equipSlotNames.size() ? names.equipSlotNames[equip.part] : "";
        // These parts are described by their slot name alone. The bounds check on equipType also
        // guards the lookup below, which runs only when partAlone is false.
        const bool partAlone = equip.part == 0 || (equip.part >= 8 && equip.part <= 12) ||
                               equip.equipType == 0 || equip.equipType >= names.equipPartNames.size() ||
                               flagsBelowPrice();
        return partAlone ? part : part + names.equipPartNames[equip.equipType];
    }
    // The names have consecutive ids, so the kind's distance from 2 selects one: kind 4 takes id
    // 21 + 2 = 23.
    if (kind >= 2 && kind <= 6)
        return text(kFirstKindName + (kind - 2));
    return kind == static_cast<int>(ItemKind::Recipe) ? text(kRecipeKindName) : std::string();
}

// Picks the first price that applies: group A whatever the kind, then group B, the alternative
// price and the shop price by kind, then the sell price, and last the note that the item is not
// for sale. A kind whose group is absent falls through to the sell price or the note. Each branch
// must leave y_ on the row that the trade flags may share and nextY_ below it.
void Writer::writePrice() {
    const PriceKind kind = detail_.priceKind;
    if (detail_.priceA) {
        if (detail_.priceA->noItem)
            writeIconPrice(kind == PriceKind::Arena ? kArenaMedal : kBattlefieldMedal,
                           detail_.priceA->amount);
        else
            writeMedalPrice();
    } else if (detail_.priceB && kind == PriceKind::GroupB) {
        if (detail_.priceB->noItem)
            writeIconPrice(kGroupBPrice, detail_.priceB->amount);
        else
            writeGroupBPrice();
    } else if (kind == PriceKind::Alternative) {
        writeIconPrice(kAltPrice, detail_.altPrice);
    } else if (kind == PriceKind::GroupC && detail_.priceC) {
        writeShopPrice();
    } else if (UtilExt::canSell(detail_.detailFlags)) {
        writeIconPrice(kSilver, detail_.sellPrice);
    } else {
        engine::LabelTTF* label = addLabel(text(kNotForSale), x_, y_);
        nextY_ = bottomOf(*label) + kGap;
        y_ = middleOf(*label);
    }
}

void Writer::writeIconPrice(int frame, uint32_t amount) {
    qv::UICompoment* icon = ItemDetail::createIconAndNum(frame, int32_t(amount), x_, y_);
    add(icon, x_, y_);
    nextY_ = bottomOf(*icon) + kGap;
    y_ = middleOf(*icon);
}

// Writes the needed item with the medal count beside it, then the required score on a row of its
// own, then the second amount if there is one.
void Writer::writeMedalPrice() {
    const PRICE_GROUP_A& price = *detail_.priceA;
    const bool named = !price.itemName.empty();
    TextShow* need = addMarkup(qv::stringFormat(kNeedTemplate, text(kNeededItem), fontSize_,
                                                named ? qualityColorText(price.itemQuality) : "0",
                                                named ? price.itemName : text(kNoNeededItem)),
                               width_, x_, y_);
    const int medal = detail_.priceKind == PriceKind::Arena ? kArenaMedal : kBattlefieldMedal;
    add(ItemDetail::createIconAndNum(medal, price.amount, 178, need->getBoundingBox().minY()), 178,
        need->getBoundingBox().minY());

    // Arena prices are measured against the PvP score, the others against the battle score. The
    // number is white when nothing is required, green when the player's score reaches it and red
    // when it falls short: 500 against a required 500 is green.
    const int32_t score = detail_.priceKind == PriceKind::Arena ? facts_.pvpScore : facts_.battleScore;
    const uint32_t color = price.requiredScore == 0       ? 0xFFFFFFFFu
                           : score >= price.requiredScore ? 0xFF00FF00u
                                                          : 0xFFFF0000u;
    TextShow* required = addMarkup(qv::stringFormat(kNeedTemplate, text(kRequiredScore), fontSize_,
                                                    hexColor(color), std::to_string(price.requiredScore)),
                                   width_, 0, bottomOf(*need) + kGap);
    y_ = bottomOf(*required) + kGap;
    x_ = 0;
    if (price.amount2 != 0) {
        writeIconPrice(kSecondAmount, price.amount2);
    } else {
        // Without a second amount the trade flags share the row of the required score. With that
        // row's top at 100 and a font of 16, y_ becomes 114 and nextY_ 130.
        const float top = required->getBoundingBox().minY();
        nextY_ = top + 14 + float(fontSize_);
        y_ = top + 14;
    }
}

void Writer::writeGroupBPrice() {
    const PRICE_GROUP_B& price = *detail_.priceB;
    if (!price.itemName.empty()) {
        TextShow* need = addMarkup(qv::stringFormat(kNeedTemplate, text(kGroupBItem), fontSize_,
                                                    qualityColorText(price.itemQuality), price.itemName),
                                   width_, x_, y_);
        y_ = bottomOf(*need) + kGap;
    } else {
        // With no item to name, the height of one line is still left free, 16 + 7 = 23 at the
        // larger font, so the icon stays near its usual place.
        y_ += float(fontSize_) + kGap;
    }
    qv::UICompoment* icon = ItemDetail::createIconAndNum(kGroupBPrice, price.amount, x_, y_);
    add(icon, x_, y_);
    y_ = bottomOf(*icon) + kGap;
    if (price.amount2 != 0) {
        writeIconPrice(kSecondAmount, price.amount2);
    } else {
        nextY_ = y_ + float(fontSize_) + kGap;
        y_ += kGap;
    }
}

// The price goes into the view and moves the cursor. The limits go onto the canvas at a fixed
// place and leave the cursor alone, so they are skipped when there is no canvas.
void Writer::writeShopPrice() {
    const PRICE_GROUP_C& price = *detail_.priceC;
    writeIconPrice(kShopPrice, price.amount);
    if (price.shopTextIndex == 0 || !facts_.canvas)
        return;
    auto* limits = TextShow::node(int(width_));
    // The bracket opened in this text is closed at the end of the second one, so the two have to
    // be changed together.
    limits->addText(qv::stringFormat("<f><f color=\"ffffff00\" size=\"14\">({0%s}</f>\t\t\t\t\t\t\t\t\t\t <f "
                                     "color=\"ff00ff00\"  size=\"14\">{1%d}</f></f>",
                                     text(kShopLimitBase + price.shopTextIndex), price.value1),
                    qv::TextAnchor::Left);
    limits->addText(" ", rgb::kWhite);
    limits->addText(qv::stringFormat("<f><f color=\"ffffff00\"  size=\"14\">{0%s}</f>\t\t\t\t\t\t\t\t\t\t <f "
                                     "color=\"ff00ff00\"  size=\"14\">{1%d}</f>\t\t\t\t\t\t\t\t\t\t <f "
                                     "color=\"ffffff00\"  size=\"14\">)</f>\t\t\t\t\t\t\t\t\t\t </f>",
                                     text(kShopLimitCount), price.value2),
                    qv::TextAnchor::Left);
    limits->setPosition(width_ * 0.28f, 6);
    // The tag lets a rebuild find these limits again, since they are a child of the canvas and not
    // of the view.
    facts_.canvas->addChild(limits, 0, kShopLimitsTag);
}

// Both flags go into one markup, so the two lines form a single box that the caller can centre on
// a row.
std::string Writer::flagLines(bool redA, bool redB) const {
    const std::string first = redA ? qv::stringFormat("<f color=\"ffff0000\">{0%s}</f>", text(kNotTradeable))
                                   : qv::stringFormat("<f color=\"ffefe76e\">{0%s}</f>", text(kTradeable));
    return redB ? qv::stringFormat("<f size=\"{0%d}\">{1%s}<p/><f color=\"ffff0000\">{2%s}</f></f>",
                                   fontSize_, first, text(kNotStorable))
                : qv::stringFormat("<f size=\"{0%d}\">{1%s}<p/><f color=\"ffefe76e\">{2%s}</f></f>",
                                   fontSize_, first, text(kStorable));
}

// Elsewhere than in the editions with flags below the price, y_ still stands at the middle of the
// price row and the box is centred there in the right column. An item opened from a link shows
// both flags in red, whatever its record says.
void Writer::writeTradeFlags() {
    const bool below = flagsBelowPrice();
    if (below) {
        y_ = nextY_ + kGap;
        x_ = 0;
    } else {
        x_ = xRight_;
    }
    TextShow* flags = addMarkup(
        flagLines(detail_.propertyA == 0 || facts_.fromLink, detail_.propertyB == 0 || facts_.fromLink),
        width_, x_, y_);
    flags->setAnchorPoint({0, 0.5f});
    flags->setPosition(x_, y_);
    x_ = 0;
    y_ = below ? middleOf(*flags) + kGap : nextY_;
}

void Writer::writeRequirements() {
    if (detail_.priceA && detail_.priceA->extraAmount != 0) {
        // The text itself is the format string, so the amount appears wherever the text has its
        // placeholder.
        engine::LabelTTF* note =
            addLabel(qv::stringFormat(text(kExtraAmount), detail_.priceA->extraAmount), x_, y_ + 5);
        y_ = bottomOf(*note) + kGap;
        nextY_ = y_;
    }
    // A negative level means that no line is written; level 0 is shown. Only nextY_ moves on here,
    // because the time left goes on the same row at xRight_.
    if (detail_.requiredLevel >= 0) {
        engine::LabelTTF* level =
            addLabel(qv::stringFormat("{0%s}:{1%d}", text(kRequiredLevel), detail_.requiredLevel), x_, y_,
                     facts_.playerLevel < detail_.requiredLevel ? rgb::kRed : rgb::kWhite);
        nextY_ = bottomOf(*level) + kGap;
    }
    // Exactly 0 seconds writes nothing, while a negative number shows the item as expired.
    if (detail_.hasTimeLimit && detail_.remainingSeconds != 0) {
        const int32_t seconds = detail_.remainingSeconds;
        const std::string left =
            seconds <= 0 ? text(kExpired)
                         : UtilExt::secondToString(seconds, seconds > kLongDuration ? TimeUnit::Days
                                                                                    : TimeUnit::Hours);
        addLabel(qv::stringFormat("{0%s}:{1%s}", text(kTimeLeft), left), xRight_, y_, kTimeColor);
    }
    x_ = 0;
    y_ = nextY_;
    separatorPending_ = true;
}

// Plain and percent attributes form one grid of two columns. The cell number runs on from the
// first list to the second: three plain and two percent attributes take cells 0 to 2 and 3 to 4,
// so the first percent attribute stands to the right of the third plain one.
void Writer::writeAttributes() {
    const bool asGem = detail_.detailKind == ItemKind::Gem;
    if (!detail_.baseAttrs.empty()) {
        separate();
        for (size_t i = 0; i < detail_.baseAttrs.size(); ++i) {
            const ITEM_ATRRIBUTE& entry = detail_.baseAttrs[i];
            std::string line =
                qv::stringFormat(asGem ? "{0%s}+{1%d}" : "{0%s}:{1%d}", entry.name, entry.value);
            if (entry.bonus > 0)
                line += qv::stringFormat("(+{0%d})", entry.bonus);
            writeAttributeCell(line, asGem ? kKind3AttributeColor : rgb::kWhite, i,
                               i + 1 == detail_.baseAttrs.size() && detail_.percentAttrs.empty());
        }
    }
    if (!detail_.percentAttrs.empty()) {
        // Draws nothing when plain attributes came before, since they have used up the pending
        // separator. A line here would tear apart a row that is still half filled.
        separate();
        const size_t first = detail_.baseAttrs.size();
        for (size_t i = 0; i < detail_.percentAttrs.size(); ++i) {
            const ITEM_ATRRIBUTE& entry = detail_.percentAttrs[i];
            // Percent values are stored in hundredths: 1250 is written as 12.50%.
            std::string line = qv::stringFormat(asGem ? "{0%s}+{1%0.2f}%" : "{0%s}:{1%0.2f}%", entry.name,
                                                entry.value / 100.0);
            if (entry.bonus > 0)
                line += qv::stringFormat("(+{0%0.2f}%)", entry.bonus / 100.0);
            writeAttributeCell(line, asGem ? kKind3AttributeColor : rgb::kWhite, first + i,
                               i + 1 == detail_.percentAttrs.size());
        }
    }
    separatorPending_ = true;
}

void Writer::writeAttributeCell(const std::string& line, Rgb color, size_t cell, bool last) {
    const bool left = cell % 2 == 0;
    engine::LabelTTF* label = addLabel(line, left ? x_ : width_ * 0.5f, y_, color);
    // A left cell with a neighbour to come moves only x_, so both cells keep the same y_. A right
    // cell, or a left one that ends the grid, closes the row.
    if (left && !last) {
        x_ = width_ * 0.5f;
        return;
    }
    advancePast(*label);
}

void Writer::writeEnd() {
    if (!detail_.description.empty()) {
        separate();
        auto* text = TextShowParse::node(int(width_));
        text->setFont(fontSize_, kGameFont);
        text->parseTxt(detail_.description, kTitleColor);
        add(text, x_, y_);
        advancePast(*text);
        // The links may be null; otherwise they go below the text, where advancePast has just put
        // the cursor.
        if (ui::UIComponent* links = text->createOtherData(facts_.listener)) {
            add(links, x_, y_);
            advancePast(*links);
        }
    }
    if (detail_.extra && detail_.extra->extraValue > 0) {
        separate();
        advancePast(*addLabel(
            qv::stringFormat("{0%s}:{1%d}{2%s}", text(kUses), detail_.extra->extraValue, text(kUsesUnit)), x_,
            y_));
    }
}

float Writer::finish(float y) {
    // With the default facts a column that ends at 200 gives 320 and one that ends at 400 gives
    // 345. The least height must not exceed the greatest, or std::clamp has undefined behaviour.
    const float height = std::clamp(y, facts_.minHeight, facts_.maxHeight);
    // The view's own size is in whole points.
    view_.setSize(uint16_t(view_.getContentSize().width), uint16_t(height));
    // Keeps its fraction, unlike the view: at 333.5 the view is 333 high and the caller gets
    // 333.5.
    return height;
}

void Writer::add(engine::Node* node, float x, float y) {
    node->setPosition(x, y);
    view_.addComponent(node);
}

TextShow* Writer::addMarkup(const std::string& markup, float width, float x, float y, bool descriptionFont) {
    auto* box = TextShow::node(int(width), 0, qv::COLOR_BLACK);
    // Without the description font, the size is left to the markup, so a text that needs fontSize_
    // has to carry it in a size attribute.
    if (descriptionFont)
        box->setFont(fontSize_, kGameFont);
    box->addText(markup, qv::TextAnchor::Left);
    add(box, x, y);
    return box;
}

TextShow* Writer::addPlainText(const std::string& text, Rgb color, float width, float x, float y) {
    auto* box = TextShow::node(int(width), 0, qv::COLOR_BLACK);
    box->setFont(fontSize_, kGameFont);
    box->setText(text, color, qv::TextAnchor::Left);
    add(box, x, y);
    return box;
}

engine::LabelTTF* Writer::addLabel(const std::string& text, float x, float y, Rgb color) {
    engine::LabelTTF* label = ItemDetail::createLabel(text, x, y, color);
    view_.addComponent(label);
    return label;
}

// Measures the node where it stands, so its position, anchor and scale must be set before the
// call. nextY_ is not touched.
void Writer::advancePast(const engine::Node& node) {
    x_ = 0;
    y_ = bottomOf(node) + kGap;
}

// Takes the pending flag and clears it in one step, so repeated calls within a group draw at most
// one line, and groups that write nothing do not pile lines up.
void Writer::separate() {
    if (!std::exchange(separatorPending_, false))
        return;
    separateAlways();
}

void Writer::separateAlways() {
    // A separator pending from the group before stays for the group after.
    x_ = 0;
    y_ = ItemDetail::createLine(view_, y_, facts_.lineWidth) + kGap;
}

} // namespace quivane::description
