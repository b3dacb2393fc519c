#include "Classes/shop/mall/ShoppingItemList.h"

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shop.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/shop/mall/Shopping.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <cmath>
#include <utility>

namespace quivane {
namespace {

constexpr TextId kShownNumber{TextFile::UtilExt, 192};

constexpr char kIcon[] = "goodsicon1";
constexpr char kHighlight[] = "1";
constexpr char kGrid[] = "goodsshowarea";
constexpr char kFashionGrid[] = "goodsshowarea1";
constexpr char kFilterBar[] = "szwk";

constexpr char kPriceDigits[] = "num/salesnum.png";
constexpr int kDigitWidth = 12;
constexpr int kDigitHeight = 14;
constexpr float kFullPriceScale = 0.9f;

/// The goods rows lie two to a line, this far apart.
constexpr float kRowX[] = {-1, 185};
constexpr float kLineHeight = 120;
/// The rows that the grid shows without scrolling.
constexpr size_t kRowsInView = 6;
constexpr size_t kFashionRowsInView = 4;
/// A row's tag, and that of its highlight, is its goods' position in the area plus this.
constexpr int kRowTagBase = 3;

/// Where a piece may go on the preview, and a piece of a goods that is tried on may be meant for.
constexpr uint8_t kLowestPieceSlot = 12;
constexpr uint8_t kHighestPieceSlot = 18;

std::string goodsNode(size_t row, bool fashion) {
    return numbered("goods", int(row) + (fashion ? 5 : 3));
}

bool isPieceSlot(uint8_t slot) {
    return slot >= kLowestPieceSlot && slot <= kHighestPieceSlot;
}

} // namespace

void ShoppingItemList::setOringePrice(uint32_t price, engine::Node* canvas) const {
    if (!canvas)
        return;
    auto* number = engine::LabelAtlas::create(qv::stringFormat("{0%d}", int(price)), kPriceDigits,
                                              kDigitWidth, kDigitHeight, '0');
    if (!number)
        return;
    number->setScale(kFullPriceScale);
    upright(number)->setAnchorPoint({0.5f, 0.5f});
    // At the canvas's centre in whole points.
    const engine::Size room = canvas->getContentSize();
    number->setPosition(std::floor(room.width * 0.5f), std::floor(room.height * 0.5f));
    canvas->addChild(number);
}

ShoppingItemList* ShoppingItemList::node() {
    return engine::create<ShoppingItemList>();
}

ShoppingItemList::ShoppingItemList() {
    replies_.onAnswer(msg::RequestShoppingKindListReply, {this, &ShoppingItemList::onAreas});
    replies_.onSuccess(msg::RequestShoppingDetailReply, {this, &ShoppingItemList::onGoods},
                       {this, &ShoppingItemList::onGoodsRefused});
    replies_.onSuccess(msg::GetDressOptionReply, {this, &ShoppingItemList::onDressOptions});
    showNetWait();
    SendHandler::requestShoppingKindList();
}

Shopping* ShoppingItemList::mall() const {
    return dynamic_cast<Shopping*>(getParent());
}

void ShoppingItemList::onAreas(NetPackage& package) {
    // A refused list leaves the mall without goods, and says nothing.
    if (!package.succeeded())
        return;
    ShoppingAreas areas = ShoppingAreas::read(package);
    if (package.truncated())
        return;
    areas_ = std::move(areas);
    if (!areas_.hot.empty()) {
        showNetWait();
        hotAsked_ = true;
        SendHandler::requestShoppingDetail(areas_.hot.front()->getHotAreaId());
    }
    // The activity hall may ask for a tab of its own.
    if (CHuoDong::getInstance() && mall())
        mall()->changeChlid(CHuoDong::getChlidId());
    else if (!areas_.tabs.empty())
        SendHandler::requestShoppingDetail(areas_.tabs.front()->getHotAreaId());
}

void ShoppingItemList::onGoods(NetPackage& package) {
    auto goods = std::make_unique<ShoppingDetailResponse>();
    goods->read(package);
    // The first goods that come are the hot area's, asked for first. Without a hot area, or when the server
    // refused its goods, they are the first tab's, and go to its grid: taken for hot goods, they would stand
    // in the hot slots, two at most, and leave the checked tab empty.
    const bool hot = std::exchange(hotAsked_, false) && !hot_;
    if (package.truncated())
        return;
    if (hot) {
        hot_ = std::move(goods);
        return showHot();
    }
    if (Shopping* shop = mall())
        shop->resetItem();
    area_ = std::move(goods);
    showNormal();
}

void ShoppingItemList::onGoodsRefused(NetPackage& package) {
    hotAsked_ = false;
    showRefusal(package);
}

void ShoppingItemList::fillGoods(const LayoutView& node, const SHOPDETAIL& goods, const char* nameLabel,
                                 const char* plainPrice, const char* reducedPrice, const char* shownNumber,
                                 const char* fullPrice) const {
    node.setText(nameLabel, goods.name);
    ItemShow* slot = ItemShow::node(node.sizeOf(kIcon));
    slot->updateItem(int16_t(goods.icon), 0, int8_t(goods.quality), 0);
    slot->setDiscount(goods.mark, true);
    node.fill(kIcon, slot);
    node.setText(goods.isDiscounted() ? reducedPrice : plainPrice, std::to_string(goods.price));
    // The number comes unsigned and is shown so: one past the signed range would read as a negative count.
    node.setText(shownNumber, text(kShownNumber) + std::to_string(goods.shownNumber));
    node.empty(fullPrice);
    if (goods.isDiscounted())
        setOringePrice(goods.fullPrice, node.get(fullPrice));
}

void ShoppingItemList::showHot() {
    if (!surface_ || !hot_)
        return;
    const LayoutView mall(surface_);
    for (size_t index = 0; index < std::min<size_t>(2, hot_->getItemSize()); ++index) {
        const LayoutView node = mall.inside(numbered("goods", int(index + 1)));
        fillGoods(node, hot_->goods(index), "2", "9", "3", "4", "5");
    }
}

void ShoppingItemList::showNormal() {
    if (!surface_ || !area_)
        return;
    const LayoutView mall(surface_);
    const bool fashion = area_->isFashion();
    // The grids' views, not their panes, show and hide.
    if (qv::UIScrollView* view = mall.scrollView(kGrid))
        view->setVisible(!fashion);
    if (qv::UIScrollView* view = mall.scrollView(kFashionGrid))
        view->setVisible(fashion);
    mall.setVisible(kFilterBar, fashion);
    ui::UEEditDecode* decoder = ui::UEEditDecode::getInstance();
    decoder->setCurSurfaceWithId(surface_->getId());
    qv::UIScrollView* grid = mall.scrollView(fashion ? kFashionGrid : kGrid);
    if (!grid)
        return;
    const size_t count = area_->getItemSize();
    for (size_t row = 0; row < count; ++row) {
        const int tag = int(row) + kRowTagBase;
        LayoutView node;
        if (row >= 2) {
            auto* copy = dynamic_cast<LayoutView::Component*>(
                decoder->copyWithSurface(surface_, fashion ? "goods5" : "goods3", int(row)));
            if (!copy)
                break;
            copy->setTag(tag);
            copy->changeName(goodsNode(row, fashion));
            copy->setPosition(kRowX[row % 2], kLineHeight * float(row / 2));
            grid->addComponent(copy);
            node = LayoutView(copy);
        } else {
            const std::string name = goodsNode(row, fashion);
            node = mall.inside(name);
            if (!node)
                continue;
            node.empty(kIcon);
            node.setText("5", "");
            node.setText("6", "");
            node.setText("9", "");
            mall.show(name);
            node.setChecked(kHighlight, false);
            node.root()->setTag(tag);
        }
        fillGoods(node, area_->goods(row), "3", "9", "5", "6", "8");
    }
    const bool scrolls = count > (fashion ? kFashionRowsInView : kRowsInView);
    grid->setShowSlider(false);
    grid->setEnableScrollX(false);
    grid->setEnableScrollY(scrolls);
    grid->setEnableElasticity(scrolls);
    grid->resetBounds();
}

void ShoppingItemList::showDetail(int index) {
    const SHOPDETAIL* goods = nullptr;
    const bool hot = index < 2;
    if (index < 0)
        return;
    if (hot && hot_ && size_t(index) < hot_->getItemSize())
        goods = &hot_->goods(size_t(index));
    else if (!hot && area_ && size_t(index - 2) < area_->getItemSize())
        goods = &area_->goods(size_t(index - 2));
    Shopping* shop = mall();
    if (!goods || goods->contents.empty() || !shop)
        return;
    // A mount or a single piece names what it shows in its first piece: without one there is nothing to show.
    if ((goods->tryOn == SHOPDETAIL::kMount || goods->tryOn == SHOPDETAIL::kOnePiece) &&
        goods->pieces.empty())
        return;

    ItemDetail* detail =
        ItemDetail::shoppingNode(goods->contents.front().itemId, goods->goodsId, ItemContext::Mall);
    if (!detail)
        return;
    // The goods that a piece or a suit would try on is taken before its pieces are checked. A piece for a
    // slot that the preview lacks: the detail, made and asked for already, is let go. A single piece is its
    // first, whatever follows it.
    const auto goodsId = uint16_t(goods->goodsId);
    const auto outsideThePreview = [](const SHOPDETAIL_EQUIP& piece) { return !isPieceSlot(piece.slot); };
    if (goods->tryOn == SHOPDETAIL::kOnePiece || goods->tryOn == SHOPDETAIL::kSuit) {
        const size_t pieces = goods->tryOn == SHOPDETAIL::kOnePiece ? 1 : goods->pieces.size();
        open_.goodsId = goodsId;
        open_.looks.assign(pieces, 0);
        open_.slots.assign(pieces, 0);
    }
    if (goods->tryOn == SHOPDETAIL::kOnePiece && outsideThePreview(goods->pieces.front()))
        return;
    if (goods->tryOn == SHOPDETAIL::kSuit && std::ranges::any_of(goods->pieces, outsideThePreview))
        return;
    detail->setShopPrice(goods->price);
    if (!hot)
        detail->setParabyte(goods->tryOn);
    detail->setClickListener(shop);
    constexpr uint8_t kTriedOn = 99;
    const Shopping::TriedOn& tried = shop->triedOn();
    switch (goods->tryOn) {
    case SHOPDETAIL::kMount:
        open_.mountLook = goods->pieces.front().look;
        open_.mountOffset = static_cast<int16_t>(goods->riderOffset);
        open_.goodsId = goodsId;
        detail->setParabyte(tried[0] == goodsId ? kTriedOn : uint8_t(SHOPDETAIL::kMount));
        detail->setShopType(SHOPDETAIL::kMount);
        break;
    case SHOPDETAIL::kOnePiece: {
        const SHOPDETAIL_EQUIP& piece = goods->pieces.front();
        open_.looks = {piece.look};
        open_.slots = {piece.slot};
        const bool shown = piece.slot >= Shopping::kFirstTryOnSlot &&
                           piece.slot <= Shopping::kLastTryOnSlot &&
                           tried[size_t(piece.slot - 12)] == goodsId;
        detail->setParabyte(shown              ? kTriedOn
                            : piece.shown == 1 ? uint8_t(SHOPDETAIL::kOnePiece)
                                               : uint8_t(0));
        detail->setShopType(SHOPDETAIL::kOnePiece);
        break;
    }
    case SHOPDETAIL::kSuit: {
        for (size_t index = 0; index < goods->pieces.size(); ++index) {
            const SHOPDETAIL_EQUIP& piece = goods->pieces[index];
            open_.looks[index] = piece.shown != 0 ? piece.look : 0;
            open_.slots[index] = piece.shown != 0 ? piece.slot : 0;
        }
        const bool anyShown = std::ranges::any_of(
            goods->pieces, [](const SHOPDETAIL_EQUIP& piece) { return piece.shown != 0; });
        detail->setParabyte(shop->suitId() == goodsId ? kTriedOn
                            : anyShown                ? uint8_t(SHOPDETAIL::kSuit)
                                                      : uint8_t(0));
        detail->setShopType(SHOPDETAIL::kSuit);
        break;
    }
    default:
        break;
    }
    detail->setShopStack(goods->stackable ? 1 : 0);
    openScreen(detail);
}

void ShoppingItemList::onDressOptions(NetPackage& package) {
    auto groups = readList<uint8_t>(package, DressOptionGroup::read);
    if (package.truncated())
        return;
    // A group whose default names none of its options keeps the position it had.
    groups_ = std::move(groups);
    for (int group = 1; group <= 2 && size_t(group) <= groups_.size(); ++group) {
        if (const auto index = groups_[size_t(group - 1)].defaultIndex())
            selectOption(group, *index);
    }
}

void ShoppingItemList::selectOption(int group, size_t index) {
    if (group < 1 || size_t(group) > groups_.size() || index >= groups_[size_t(group - 1)].options.size())
        return;
    (group == 1 ? selected1_ : selected2_) = index;
    if (surface_)
        LayoutView(surface_).setText(numbered("sxbt", group), groups_[size_t(group - 1)].options[index].name);
}

uint8_t ShoppingItemList::selectedOptionId(int group) const {
    const size_t index = group == 1 ? selected1_ : selected2_;
    if (group < 1 || size_t(group) > groups_.size() || index >= groups_[size_t(group - 1)].options.size())
        return 0;
    return groups_[size_t(group - 1)].options[index].id;
}

} // namespace quivane
