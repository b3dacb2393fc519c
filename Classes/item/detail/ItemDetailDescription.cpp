// The description column of the pop-up with the pieces it is made of, the trade lines at its end, and the
// suit panel beside it.

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/shop/AuctionRecords.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace quivane {
namespace {

// Builds the scrolling description column of an item pop-up and the pages of its suit panel.
// writeColumn gathers facts about the player, lets a description::Writer fill the column with an
// item or a recipe, and hands the writer's cursor to createMarketInfo, whose end height goes back
// to the writer's finish. Every piece is placed at a running y and yields the y below itself, so
// the pieces must be written in reading order. createSuit fills one or two pages, and updatePage
// brings suitPage_ and the two page buttons in line with the page in view. Scroll views are found
// again by tag, so a rebuild empties and refills them.
constexpr int kDescriptionTag = 2;
constexpr int kPageTag = 3;
constexpr int kLowestTouchPriority = -128;
constexpr TextId kSetEffects{TextFile::UtilExt, 70};
constexpr TextId kPieces{TextFile::UtilExt, 199};
constexpr Rgb kOwnedColor = 0xFF8C00;
// The same value stands as ff8d8b89 in the markup of writeEffects for an inactive effect. The two
// are written separately, so a change here does not reach the effects.
constexpr Rgb kMissingColor = 0x8D8B89;
constexpr float kEffectX = 32;
constexpr float kLabelSize = 16;
constexpr int kLineFrame = 3;
constexpr float kLineHeight = 4;
/// Of the number beside an icon.
constexpr float kIconNumberX = 35;

// The trade lines.
constexpr TextId kSeller{TextFile::UtilExt, 156};
constexpr TextId kOfferPrice{TextFile::UtilExt, 157};
constexpr TextId kQuote{TextFile::UtilExt, 162};
constexpr TextId kQuoteNote{TextFile::UtilExt, 163};
constexpr TextId kOrderedBy{TextFile::UtilExt, 164};
constexpr TextId kOrderUnitPrice{TextFile::UtilExt, 166};
constexpr TextId kOrderQuantity{TextFile::UtilExt, 168};
// This and the next constant are frame numbers in the dongtai atlas, like kLineFrame. priceLine
// passes them on as the icon to draw, so they are not amounts.
constexpr int kSilver = 2;
constexpr int kSecondCurrency = 32;
constexpr float kPriceNumberX = 30;
/// Above the lines of the listing and of the order.
constexpr float kMarketGap = 16;

// Returns the view that parent holds under tag, emptied, or makes one. The size and position count
// only when the view is made: a view found again keeps what it has, and a caller that needs
// another size must set it itself.
ui::UIScrollViewExt* scrollViewIn(engine::Node& parent, int tag, engine::Size size, engine::Point position) {
    if (auto* view = dynamic_cast<ui::UIScrollViewExt*>(parent.getChildByTag(tag))) {
        // The callers write from the top again, so components left from the last build would show
        // among the new lines.
        view->removeAllComponent(true);
        return view;
    }
    // The floor of 1 comes before the cast because a negative float has no defined value as
    // uint16_t. A canvas 30 high, less 32, gives -2 and so a view 1 high.
    auto* view = engine::create<ui::UIScrollViewExt>(uint16_t(std::max(size.width, 1.0f)),
                                                     uint16_t(std::max(size.height, 1.0f)));
    view->setEnableScrollX(false);
    view->setEnableScrollY(true);
    // Held at its edges: a line list never springs past its first or last line.
    view->setEnableElasticity(false);
    view->setShowSlider(false);
    // The view itself takes no touch; a drag over its lines still scrolls it, and its slots and links take
    // their own taps.
    view->setEnable(false, kLowestTouchPriority, true);
    view->setPosition(position);
    // The tag given here is what getChildByTag looks for at the next build. Without it each
    // rebuild would add another view over the old one.
    parent.addChild(view, -1, tag);
    return view;
}

// The box joins the view with its text already set, so the caller can measure it with bottomOf at
// once and place the next piece under it.
TextShow* plainBox(ui::UIScrollViewExt& view, const std::string& text, Rgb color, float width,
                   qv::TextAnchor anchor, engine::Point position) {
    auto* box = TextShow::node(int(width), 0, qv::COLOR_BLACK);
    box->setText(text, color, anchor);
    box->setPosition(position);
    view.addComponent(box);
    return box;
}

// What one page shows. The vectors are borrowed from the equipment or its wake and are read during
// writeSuitPage alone. members may be null for a page without a list of parts; effects must point
// to a vector, though that may be empty.
struct SuitPage {
    std::string title;
    const std::vector<SUIT_PART>* members = nullptr;
    const std::vector<WakeEquipDesc>* effects = nullptr;
};

// Writes a separator, a header and one box for each effect, and returns the y below the last box.
// The caller leaves it out for an empty list, which would otherwise get a header with nothing
// under it.
float writeEffects(const ItemDetail& popUp, ui::UIScrollViewExt& view,
                   const std::vector<WakeEquipDesc>& effects, float y) {
    const float width = view.getContentSize().width;
    // createLine returns an int, so a fraction of y is dropped here: from 50.5 the line ends at
    // 54.5, and the gap is added to 54.
    y = popUp.createLine(view, y) + description::kGap;
    TextShow* header = plainBox(view, text(kSetEffects), rgb::kWhite, width - 2 * popUp.marginX(),
                                qv::TextAnchor::Center, {popUp.marginX(), y});
    y = description::bottomOf(*header) + description::kGap;
    for (const WakeEquipDesc& effect : effects) {
        // The inset counts on both sides: a view 300 wide gives a box of 236 that starts at 32.
        auto* box = TextShow::node(int(width - 2 * kEffectX), 0, qv::COLOR_BLACK);
        // The colour encloses the whole effect: an active one of 4 pieces opens in ff63ff02 with
        // the 4 and the kPieces text, and its own text follows as a new paragraph.
        box->addText(qv::stringFormat("<a color=\"{0%s}\">{1%d}{2%s}<p/><a>{3%s}</a></a>",
                                      effect.active ? "ff63ff02" : "ff8d8b89", effect.pieces, text(kPieces),
                                      effect.text),
                     qv::TextAnchor::Left);
        box->setPosition(kEffectX, y);
        view.addComponent(box);
        y = description::bottomOf(*box) + description::kGap;
    }
    return y;
}

void writeSuitPage(const ItemDetail& popUp, engine::Node& canvas, const SuitPage& page, float height) {
    // The canvas must be resized before its size is read below. With a height of 400 and a margin
    // of 10 it becomes 390 high, and the view in it 358, which leaves 16 free at either end.
    canvas.setContentSize({canvas.getContentSize().width, height - popUp.marginY()});
    const engine::Size size = canvas.getContentSize();
    ui::UIScrollViewExt& view = *scrollViewIn(canvas, kPageTag, {size.width, size.height - 32}, {0, 16});
    const float width = view.getContentSize().width;
    TextShow* title = plainBox(view, page.title, description::kTitleColor, width - 2 * popUp.marginX(),
                               qv::TextAnchor::Center, {popUp.marginX(), popUp.marginY()});
    float y = description::bottomOf(*title) + description::kGap;
    if (page.members) {
        for (const SUIT_PART& member : *page.members) {
            TextShow* line =
                plainBox(view, member.name, member.owned ? kOwnedColor : kMissingColor,
                         width - 2 * popUp.marginX(), qv::TextAnchor::Center, {popUp.marginX(), y});
            y = description::bottomOf(*line) + description::kGap;
        }
    }
    if (!page.effects->empty())
        y = writeEffects(popUp, view, *page.effects, y);
    // A short page shrinks the view to its text, a long one stops at the room there is and
    // scrolls: with 358 available, a y of 200 gives 200 and a y of 600 gives 358. It is set at
    // every build because a reused view still has the height of the last one.
    view.setContentSize({width, std::min(y, size.height - 32)});
}

} // namespace

// Draws the separator centred across the node with its upper edge at y, and returns the y just
// past it, cut to a whole number.
int ItemDetail::createLine(engine::Node& node, float y, float width) {
    auto* line = engine::create<qv::UICompoment>(uint16_t(width), uint16_t(kLineHeight));
    line->setLayerRect(UtilExt::getAtlasPicture("dongtai", kLineFrame));
    line->setAnchorPoint({0.5f, 0.5f});
    line->setPosition(node.getContentSize().width * 0.5f, y + kLineHeight / 2);
    // In a scroll view the line has to be a component, since scrollViewIn clears components at a
    // rebuild. In another node it is a plain child, and removing it is up to whoever rebuilds that
    // node.
    if (auto* view = dynamic_cast<ui::UIScrollViewExt*>(&node))
        view->addComponent(line);
    else
        node.addChild(line);
    return int(y + line->getContentSize().height);
}

// The label comes back without a parent, so the caller must add it. Its anchor is a left corner,
// so x and y name an edge of the text and not its middle.
engine::LabelTTF* ItemDetail::createLabel(const std::string& text, float x, float y, Rgb color) {
    engine::LabelTTF* label = uprightLabel(text, kLabelSize, color, kGameFont);
    label->setAnchorPoint({0, 1});
    label->setPosition(x, y);
    return label;
}

qv::UICompoment* ItemDetail::createIconAndNum(int frame, int32_t number, float x, float y) {
    return description::iconWithNumber(frame, number, x, y, kIconNumberX);
}

qv::UICompoment* description::iconWithNumber(int frame, int32_t number, float x, float y, float numberX) {
    auto picture = UtilExt::getAtlasPicture("dongtai", frame);
    // The size is read before the picture is moved into the icon below, which leaves the pointer
    // empty. If the atlas yields no picture, the icon is 0 by 0 but still carries its number.
    const engine::Size size = picture ? picture->getPreferSize() : engine::Size();
    auto* icon = engine::create<qv::UICompoment>(uint16_t(size.width), uint16_t(size.height));
    icon->setLayerRect(std::move(picture));
    icon->setPosition(x, y);
    engine::LabelTTF* amount =
        ItemDetail::createLabel(qv::stringFormat("{0%d}", number), numberX, size.height * 0.5f, rgb::kWhite);
    // Replaces the corner anchor of createLabel, so that the number is centred on half the icon's
    // height. The number does not widen the icon: its content size stays that of the picture.
    amount->setAnchorPoint({0, 0.5f});
    icon->addChild(amount);
    return icon;
}

// Leaves the margin free on both sides: a detail width of 300 with a margin of 10 gives a view 280
// wide that starts at 10.
ui::UIScrollViewExt* ItemDetail::descriptionView(engine::Node& canvas) {
    return scrollViewIn(canvas, kDescriptionTag,
                        {float(detailWidth_) - 2 * marginX(), float(detailHeight_) - 2 * marginY()},
                        {marginX(), marginY()});
}

int ItemDetail::createContent(engine::Node& canvas) {
    return int(writeColumn(canvas, &description::Writer::writeItem, &nameText_));
}

// A recipe's name is that of what it makes: the pop-up keeps no name for it.
int ItemDetail::createMaterialContent(engine::Node& canvas) {
    return int(writeColumn(canvas, &description::Writer::writeRecipe, nullptr));
}

// The member pointer picks what the writer writes, an item or a recipe. detail_ must be set before
// the call, as it is dereferenced without a test. With name null the writer's name is dropped.
float ItemDetail::writeColumn(engine::Node& canvas, void (description::Writer::*write)(), std::string* name) {
    description::Facts facts;
    const UserData* user = MainController::userData.get();
    // Before a world and its user exist, level and gender keep the defaults of Facts, and the
    // column is written all the same.
    if (const GameWorld* world = GameWorld::current(); world && world->getUser()) {
        facts.playerLevel = world->getUser()->getLevel();
        facts.playerGender = world->getUser()->getGender();
    }
    facts.battleScore = user ? user->getBattleScore() : 0;
    facts.pvpScore = user ? user->getPvpScore() : 0;
    facts.fromLink = fromLink_;
    facts.lineWidth = detailWidth_;
    facts.minHeight = minContentHeight_;
    facts.maxHeight = maxContentHeight_;
    facts.listener = this;
    facts.canvas = &canvas;
    // This child hangs on the canvas and not in the scroll view, so emptying the view would leave
    // it standing. It goes before the writer runs, which gets the canvas through the facts.
    canvas.removeChildByTag(description::kShopLimitsTag);
    ui::UIScrollViewExt& view = *descriptionView(canvas);
    description::Writer writer(view, *detail_, facts);
    (writer.*write)();
    if (name)
        *name = writer.nameMarkup();
    // The cursor can stand in the middle of a line, so x is handed on with y. finish comes after
    // the trade lines and gets their end, so that they count in the column's height.
    const engine::Point end = writer.cursor();
    return writer.finish(createMarketInfo(view, end.x, end.y));
}

int ItemDetail::createMarketInfo(ui::UIScrollViewExt& scroll, float x, float y) {
    const float width = scroll.getContentSize().width;
    const int fontSize = description::detailFontSize();
    bool separatorPending = true;
    // Closes the writer's text with one separator and takes x back to 0. The cases call it after
    // their null checks, so a missing record leaves no separator with nothing below it.
    const auto separate = [&] {
        if (!separatorPending)
            return;
        separatorPending = false;
        x = 0;
        y = createLine(scroll, y) + description::kGap;
    };
    const auto labelLine = [&](const std::string& line) {
        engine::LabelTTF* label = createLabel(line, x, y, rgb::kWhite);
        scroll.addComponent(label);
        x = 0;
        y = description::bottomOf(*label) + description::kGap;
    };
    const auto priceLine = [&](const std::string& caption, int frame, uint32_t amount) {
        // The icon is made first because the caption is centred on its height, but placed last
        // because its x depends on the caption's width. A caption 80 wide from x 0 puts the icon
        // at 80 and its number at 110. The next line starts under the icon, whatever the caption's
        // height.
        qv::UICompoment* icon = description::iconWithNumber(frame, int32_t(amount), 0, 0, kPriceNumberX);
        const float iconHeight = icon->getContentSize().height;
        auto* words = TextShow::node(int(width), 0, qv::COLOR_BLACK);
        words->setFont(fontSize, kGameFont);
        words->setText(caption, rgb::kWhite, qv::TextAnchor::Left);
        words->setLineContent();
        words->setAnchorPoint({0, 0.5f});
        words->setPosition(x, y + iconHeight * 0.5f);
        scroll.addComponent(words);
        x += words->getContentSize().width;
        icon->setPosition(x, y);
        scroll.addComponent(icon);
        x = 0;
        y = description::bottomOf(*icon) + description::kGap;
    };
    switch (context_) {
    case ItemContext::AuctionOffer:
    case ItemContext::OwnListing:
        // The offer is set by the marketNode that takes one. Without it the column ends where the
        // writer stopped.
        if (!market_.offer)
            break;
        separate();
        labelLine(qv::stringFormat("{0%s}{1%s}", text(kSeller), market_.offer->sellerName));
        priceLine(text(kOfferPrice), market_.offer->secondCurrency ? kSecondCurrency : kSilver,
                  market_.offer->price);
        break;
    case ItemContext::SupplyQuote:
        separate();
        y += kMarketGap;
        labelLine(qv::stringFormat("{0%s}{1%d}", text(kQuote), market_.supplyQuote));
        labelLine(qv::stringFormat("{0%s}", text(kQuoteNote)));
        break;
    case ItemContext::OrderToSupply:
        // Only the supplyNode that takes an OrderFormItem fills in the order, so a pop-up made by
        // the other one gets no order lines.
        if (!market_.order)
            break;
        separate();
        y += kMarketGap;
        labelLine(qv::stringFormat("{0%s}{1%s}", text(kOrderedBy), market_.order->publisherName));
        labelLine(qv::stringFormat("{0%s}{1%d}", text(kOrderQuantity), market_.order->quantity));
        priceLine(text(kOrderUnitPrice), kSilver, market_.order->unitPrice);
        break;
    default:
        break;
    }
    return int(y);
}

void ItemDetail::createSuit(float height) {
    const EQUIP_DETAIL* equip = equipment();
    qv::UIScrollView* pages = layout_.scrollView("hd1");
    if (!equip || !pages)
        return;
    // Scrolling and buttons are switched on first because an earlier build without a wake set may
    // have switched them off.
    pages->setEnableScrollX(true);
    layout_.show("but111", "but222");
    if (auto* first = layout_.get("tz11")) {
        // The title counts the parts owned against all parts: 3 of 5 reads as the suit's name
        // followed by (3/5).
        writeSuitPage(*this, *first,
                      {qv::stringFormat("{0%s}({1%d}/{2%d})", equip->suitName, equip->suitOwned,
                                        int(equip->suitParts.size())),
                       &equip->suitParts, &equip->suitEffects},
                      height);
    }
    // hasWake is asked first, since the wake is dereferenced right after it.
    const bool wakeSet = equip->hasWake() && equip->wake->hasWakeSet();
    if (!wakeSet) {
        layout_.hide("but111", "but222");
        pages->setEnableScrollX(false);
        // A rebuild may find the second page in view, which can no longer be swiped away from: the one page
        // left comes back.
        pages->setPageIndex(qv::ScrollAxis::Horizontal, 0, false);
        // Called after the page index is back at 0, because it reads that index to set suitPage_
        // and the buttons.
        updatePage(nullptr);
        return;
    }
    const WAKE_INFO& wake = *equip->wake;
    if (auto* second = layout_.get("tz22")) {
        // The wake set has no list of parts here, so members is null and the page goes from its
        // title straight to the effects.
        writeSuitPage(*this, *second,
                      {qv::stringFormat("{0%s}({1%d}/{2%d})", wake.wakeSetName(), wake.wakeSetOwned(),
                                        wake.wakeSetSize()),
                       nullptr, &wake.wakeSetEffects()},
                      height);
    }
}

// Reads the page from the scroll view and never from its argument, so createSuit can pass null.
void ItemDetail::updatePage(engine::Node*) {
    qv::UIScrollView* pages = layout_.scrollView("hd1");
    if (!pages)
        return;
    const int count = pages->getMaxPageNum(qv::ScrollAxis::Horizontal);
    // Works with a page number from 1 and clamps it at both ends: with two pages, index 1 gives 2
    // and so suitPage_ 1, and index 2 is held to the same. With no pages the count of 0 would lead
    // to -1, which the next line raises to 0 before the unsigned cast.
    const int page = std::min(pages->getPageIndex(qv::ScrollAxis::Horizontal) + 1, count);
    suitPage_ = uint16_t(std::max(page - 1, 0));
    layout_.setChecked("but111", suitPage_ == 0);
    layout_.setChecked("but222", suitPage_ != 0);
}

} // namespace quivane
