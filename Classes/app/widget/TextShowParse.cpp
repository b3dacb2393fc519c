/*
 * Splits text with link codes into pieces, shows the textual ones in the view and lays out the
 * rest as icons in a separate container. parseTxt appends the text at once and queues the other
 * pieces, over several calls if need be. createOtherData then empties that queue into rows of
 * amounts and item slots. It should come after the parsing, because it takes both the queue and
 * the view's width as they are at that moment.
 */
#include "Classes/app/widget/TextShowParse.h"

#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UILayerRect.h"

namespace quivane {
namespace {

constexpr float kRowGap = 5;
constexpr float kItemGap = 8;
constexpr float kAmountRightEdge = 160;
constexpr uint16_t kFirstHeight = 100; ///< Until the rows give the container its height.
constexpr int kItemTouchPriority = -128;

struct AtlasIcon {
    const char* imageSet;
    int tile;
};

constexpr AtlasIcon kMoneyIcon{"fuben", 14};
constexpr AtlasIcon kExperienceIcon{"fuben", 13};
constexpr AtlasIcon kCouponsIcon{"dongtai", 111};

/// Fills a container from the top. An amount stands at the cursor and ends its row; items share rows.
class IconRows {
public:
    explicit IconRows(float width)
        : container_(ui::UIComponent::create(uint16_t(width), kFirstHeight)), width_(std::trunc(width)) {}

    void addAmount(engine::Node* entry) {
        place(entry);
        nextRow(entry);
    }

    // With a width of 200 and slots 60 wide, three slots start at 0, 68 and 136; the fourth would
    // reach from 204 to 264 and so opens a new row. The step down uses the height of the slot
    // being added, so slots that share rows should be equally high.
    void addItem(engine::Node* slot, bool last) {
        if (cursor_.x + slot->getContentSize().width > width_)
            nextRow(slot);
        place(slot);
        cursor_.x += std::trunc(slot->getContentSize().width) + kItemGap;
        // The last item must close its row, because finish takes the cursor's y as the container's
        // height.
        if (last)
            nextRow(slot);
    }

    ui::UIComponent* finish() {
        // The gap below the last row is included: one row 40 high gives a height of 45.
        container_->setContentSize({width_, cursor_.y});
        return container_;
    }

private:
    void place(engine::Node* entry) {
        entry->setPosition(cursor_);
        container_->addChild(entry);
    }

    /// Below `entry`.
    void nextRow(const engine::Node* entry) {
        // An entry 40.6 high moves the cursor down by 45: 40 after the cut, plus the gap.
        cursor_ = {0, cursor_.y + std::trunc(entry->getContentSize().height) + kRowGap};
    }

    ui::UIComponent* container_;
    float width_;
    engine::Point cursor_;
};

} // namespace

TextShowParse::~TextShowParse() = default;

qv::TextAttribute TextShowParse::getLink(const TEXT_LINK& piece) {
    qv::TextAttribute attribute;
    // Id 7 gives the link "id=7|". With id 0 the link stays empty, and TextShow's onTouchEnded
    // does not report empty links.
    if (piece.id != 0)
        attribute.link = qv::stringFormat("id={0%d}|", piece.id);
    return attribute;
}

ui::UIComponent* TextShowParse::createIconAndNum(int icon, int32_t number, const char* imageSet) {
    auto picture = UtilExt::getAtlasPicture(imageSet, icon);
    // The size is read before the picture is moved into the entry, after which the pointer is
    // empty.
    const engine::Size size = picture->getPreferSize();
    auto* entry = ui::UIComponent::create(uint16_t(size.width), uint16_t(size.height));
    entry->setLayerRect(std::move(picture));

    auto* label = engine::LabelTTF::create(std::to_string(number), kGameFont, kGameFontSize);
    // The entry is not flipped, so the label flips itself, unlike the counts in QVDrawPic, which
    // hang on a flipped icon.
    label->setScaleY(-1);
    // Anchored by its right edge, so amounts in different rows end at the same x whatever their
    // digits or the picture's width.
    label->setAnchorPoint({1, 0.5f});
    label->setPosition(kAmountRightEdge, entry->getContentSize().height / 2);
    entry->addChild(label);
    return entry;
}

ui::UIComponent* TextShowParse::createItem(int32_t id, int32_t icon, int32_t value, int color, int32_t type,
                                           ui::ActionListener* listener) {
    ItemShow* slot = ItemShow::node(ItemShow::kInLayout, true, {}, true);
    slot->updateItem(int16_t(icon), int16_t(value), int8_t(color), 0);
    slot->setAnchorPoint({0, 0});
    // Without a listener the slot only shows the item: it gets neither an action nor touches. With
    // one, the id serves as the action's tag and the type picks the action's name.
    if (listener) {
        slot->setEventActionByTag(id, listener, type != 0 ? "tspitem" : "ttspitem");
        slot->setEnable(true, kItemTouchPriority, true);
    }
    return slot;
}

TextShowParse* TextShowParse::node(int width, int borderWidth, const qv::Color& borderColor) {
    // The height of 0 makes the view grow with its text.
    return engine::create<TextShowParse>(engine::Size(width, 0), borderWidth, borderColor);
}

void TextShowParse::parseTxt(const std::string& text, int defaultColor) {
    const std::vector<TEXT_LINK> pieces = parseLinkCodes(text, defaultColor);
    // The loop must go by reference, since the last piece is recognised by its address. Only a
    // text piece in last place gets the closing line break; if an item or amount comes last, the
    // text before it stays without one.
    for (const TEXT_LINK& piece : pieces) {
        const qv::TextAttribute link = getLink(piece);
        if (piece.lt != TEXT_LINK::kText)
            otherData_.push_back(piece);
        else if (&piece == &pieces.back())
            setText(piece.text, uint32_t(piece.color), qv::TextAnchor::Left, &link);
        else
            addText(piece.text, uint32_t(piece.color), qv::TextAnchor::Left, &link);
    }
}

ui::UIComponent* TextShowParse::createOtherData(ui::ActionListener* listener) {
    if (otherData_.empty())
        return nullptr;
    IconRows rows(getContentSize().width);
    // The queue is emptied as it is taken, so a second call returns null until parseTxt has queued
    // more pieces.
    const std::vector<TEXT_LINK> pieces = std::exchange(otherData_, {});
    for (const TEXT_LINK& piece : pieces) {
        switch (piece.lt) {
        case TEXT_LINK::kMoney:
            rows.addAmount(createIconAndNum(kMoneyIcon.tile, piece.value, kMoneyIcon.imageSet));
            break;
        case TEXT_LINK::kExperience:
            rows.addAmount(createIconAndNum(kExperienceIcon.tile, piece.value, kExperienceIcon.imageSet));
            break;
        case TEXT_LINK::kCoupons:
            rows.addAmount(createIconAndNum(kCouponsIcon.tile, piece.value, kCouponsIcon.imageSet));
            break;
        case TEXT_LINK::kItem:
            rows.addItem(createItem(piece.id, piece.icon, piece.value, piece.color, piece.type, listener),
                         &piece == &pieces.back());
            break;
        // Pieces of other kinds add nothing and are dropped with the queue.
        default:
            break;
        }
    }
    return rows.finish();
}

} // namespace quivane
