#include "Classes/app/widget/TextShowParse.h"

#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UILayerRect.h"

namespace quivane {
namespace {

using Kind = TEXT_LINK::Kind;

constexpr float kRowGap = 5;
constexpr float kItemGap = 8;
constexpr float kAmountRightEdge = 160;

struct AtlasIcon {
    const char* imageSet;
    int tile;
};

constexpr AtlasIcon kMoneyIcon{"fuben", 14};
constexpr AtlasIcon kExperienceIcon{"fuben", 13};
constexpr AtlasIcon kCouponsIcon{"dongtai", 111};

/// Sets nothing but the link, so that the run keeps its own look.
qv::TextAttribute getLink(const TEXT_LINK& piece) {
    qv::TextAttribute attribute;
    if (piece.id != 0)
        attribute.link = qv::stringFormat("id={0%d}|", piece.id);
    return attribute;
}

ui::UIComponent* createIconAndNum(AtlasIcon icon, int32_t amount) {
    auto picture = UtilExt::getAtlasPicture(icon.imageSet, icon.tile);
    const engine::Size size = picture ? picture->getPreferSize() : engine::Size(0, kGameFontSize);
    auto* entry = ui::UIComponent::create(uint16_t(size.width), uint16_t(size.height));
    entry->setLayerRect(std::move(picture));

    auto* label = engine::LabelTTF::create(std::to_string(amount), kGameFont, kGameFontSize);
    label->setScaleY(-1);
    label->setAnchorPoint({1, 0.5f});
    label->setPosition(kAmountRightEdge, entry->getContentSize().height / 2);
    entry->addChild(label);
    return entry;
}

ui::UIComponent* createItem(const TEXT_LINK& item, ui::ActionListener* listener) {
    ItemShow* slot = ItemShow::node(ItemShow::kInLayout, true, {}, true);
    slot->updateItem(int16_t(item.icon), int16_t(item.value), int8_t(item.color), 0);
    slot->setAnchorPoint({0, 0});
    if (listener) {
        slot->setEventActionByTag(item.id, listener, item.type != 0 ? "tspitem" : "ttspitem");
        slot->setEnable(true);
    }
    return slot;
}

/// Fills a container from the top: an amount takes a row of its own, and items share rows.
class IconRows {
public:
    explicit IconRows(float width) : container_(ui::UIComponent::create()), width_(std::trunc(width)) {}

    /// An amount that follows items starts a row of its own, where placing it at the cursor would set it on
    /// the items' row, beside them, and the next row would then start below the amount alone.
    void addRow(engine::Node* entry) {
        endRow();
        place(entry);
        endRow();
    }

    void addItem(engine::Node* slot) {
        if (cursor_.x + slot->getContentSize().width > width_)
            endRow();
        place(slot);
    }

    ui::UIComponent* finish() {
        endRow();
        container_->setContentSize({width_, cursor_.y});
        return container_;
    }

private:
    void place(engine::Node* entry) {
        const engine::Size size = entry->getContentSize();
        entry->setPosition(cursor_);
        container_->addChild(entry);
        cursor_.x += std::trunc(size.width) + kItemGap;
        rowHeight_ = std::trunc(size.height);
    }

    void endRow() {
        if (cursor_.x > 0)
            cursor_ = {0, cursor_.y + rowHeight_ + kRowGap};
    }

    ui::UIComponent* container_;
    float width_;
    engine::Point cursor_;
    float rowHeight_ = 0;
};

} // namespace

TextShowParse* TextShowParse::node(int width, int borderWidth, const qv::Color& borderColor) {
    return engine::create<TextShowParse>(engine::Size(width, 0), borderWidth, borderColor);
}

void TextShowParse::parseTxt(const std::string& text, uint32_t defaultColor) {
    const std::vector<TEXT_LINK> pieces = parseLinkCodes(text, defaultColor);
    for (const TEXT_LINK& piece : pieces) {
        const qv::TextAttribute link = getLink(piece);
        if (piece.lt != Kind::Text)
            otherData_.push_back(piece);
        else if (&piece == &pieces.back())
            setText(piece.text, piece.color, qv::TextAnchor::Left, &link);
        else
            addText(piece.text, piece.color, qv::TextAnchor::Left, &link);
    }
}

ui::UIComponent* TextShowParse::createOtherData(ui::ActionListener* listener) {
    if (otherData_.empty())
        return nullptr;
    IconRows rows(getContentSize().width);
    for (const TEXT_LINK& piece : std::exchange(otherData_, {})) {
        switch (piece.lt) {
        case Kind::Money:
            rows.addRow(createIconAndNum(kMoneyIcon, piece.value));
            break;
        case Kind::Experience:
            rows.addRow(createIconAndNum(kExperienceIcon, piece.value));
            break;
        case Kind::Coupons:
            rows.addRow(createIconAndNum(kCouponsIcon, piece.value));
            break;
        case Kind::Item:
            rows.addItem(createItem(piece, listener));
            break;
        case Kind::Text:
            break;
        }
    }
    return rows.finish();
}

} // namespace quivane
