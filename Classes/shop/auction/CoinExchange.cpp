/*
 * Runs the gold-for-diamonds exchange as one frame with two list pages and a publishing pop-up,
 * all opened in init and afterwards only shown or hidden. Which surface is visible is the screen's
 * mode: the shared action button and close both decide by it. Taps and keypad results send
 * requests through SendHandler; the replies come back to the handlers registered in init, which
 * replace a page's list and redraw its rows. A list and its rows must change together, because a
 * tapped row is looked up in the list by its index. After a purchase, a withdrawal or a
 * publication the affected list is asked for again instead of being edited in place.
 */
#include "Classes/shop/auction/CoinExchange.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/market.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include "quivanelab/ui/UIScrollView.h"
#include <cstdlib>

namespace quivane {
namespace {

constexpr char kFrame[] = "paimai/paimai_wk.gui.xml";
constexpr char kMarketLayout[] = "paimai/jinbi1.gui.xml";
constexpr char kOwnLayout[] = "paimai/jinbi2.gui.xml";
constexpr char kPublishLayout[] = "paimai/jinbi4.gui.xml";

constexpr char kMarketTab[] = "title1";
constexpr char kOwnTab[] = "title2";
constexpr char kSelected[] = "b1";
constexpr char kRowArea[] = "wpwk";
constexpr char kSortTouch[] = "sbq";
constexpr char kSortArrow[] = "ssbq";
constexpr int kSortColumns = 3;
constexpr char kNumberFont[] = "Arial";
constexpr float kNumberSize = 16;

constexpr int kPreviousCaption = 204;
constexpr int kNextCaption = 205;
/// The refusal of a search that no offer meets, which empties the market.
constexpr uint8_t kNothingWithinBounds = 46;

constexpr TextId kUnderAMinute{TextFile::UtilExt, 73};
constexpr TextId kTimeUnit{TextFile::UtilExt, 75};
constexpr TextId kReallyWithdraw{TextFile::UtilExt, 196};
constexpr TextId kReallyBuy{TextFile::UtilExt, 197};
constexpr TextId kTooManyOffers{TextFile::Warning, 192};
constexpr TextId kNoGold{TextFile::Warning, 212};
constexpr TextId kNoPrice{TextFile::Warning, 213};
constexpr TextId kPriceTooLow{TextFile::Warning, 218};
constexpr int32_t kLeastPrice = 10;

constexpr uint32_t kSecondsPerMinute = 60;

/// One diamond for so much gold, between the two currency icons.
constexpr char kRateLine[] =
    "<f><h img=\"{0%s}\">.</h><f>{1%d} =  </f><h img=\"{2%s}\">.</h><f>{3%d}</f></f>";
constexpr char kDiamondIcon[] = "txtimg/zsb.png";
constexpr char kGoldIcon[] = "txtimg/jb.png";

/// Hidden on its page; each row is a copy of it.
constexpr char kRowTemplate[] = "li";

// The column names passed in are hidden on the previous and next rows, which are made from the
// same template as the offers. The designated initialisers must stay in the order in which Options
// declares its members.
PagedRows::Options offerRows(std::vector<std::string> hiddenOnPageRows) {
    return {.pane = "nrk",
            .templateName = kRowTemplate,
            .tapTarget = kRowArea,
            .hiddenOnPageRows = std::move(hiddenOnPageRows),
            .previousCaption = LegionHelp::LHGetText(kPreviousCaption),
            .nextCaption = LegionHelp::LHGetText(kNextCaption)};
}

/// A page's offers: its frame takes no touches of its own, and its list scrolls up and down only, without a
/// slider or elastic edges, while its pane takes touches, whatever the layout gives them.
void settleOffers(const Layout& page, const PagedRows& rows) {
    page.setEnabled("dakuang", false);
    page.setEnabled("total", false);
    page.setEnabled("nrk", true);
    if (qv::UIScrollView* view = rows.scrollView()) {
        view->setEnableScrollX(false);
        view->setShowSlider(false);
        view->setEnableElasticity(false);
    }
}

/// A row's touch area takes the touches on what it holds, the paging rows' too.
void keepRowTouches(const PagedRows& rows) {
    const auto keep = [](const LayoutView& row) {
        if (Layout::Component* area = row.find(kRowArea))
            area->setEnableChildren(false);
    };
    keep(rows.previousRow());
    for (size_t index = 0; index < rows.size(); ++index)
        keep(rows.record(index));
    keep(rows.nextRow());
}

// Reads a figure back from the label that shows it. A null label gives 0, and so does text that
// does not start with a number.
int64_t numberOf(const engine::LabelTTF* label) {
    return label ? std::atoll(label->getString().c_str()) : 0;
}

// Puts a label reading "0" in the middle of a button. For the publishing pop-up this text is the
// only store of the typed gold and price, so whatever writes to it must keep it a plain decimal
// number that numberOf can read.
engine::LabelTTF* numberLabel(const Layout& page, const std::string& button) {
    engine::LabelTTF* label = uprightLabel("0", kNumberSize, rgb::kWhite, kNumberFont);
    page.fillCentered(button, label);
    return label;
}

/// The time left on an own offer, in whole minutes.
std::string timeLeft(uint32_t seconds) {
    // Division drops the rest: 150 seconds give 2 minutes, while 59 give 0 and so the text for
    // less than a minute.
    const uint32_t minutes = seconds / kSecondsPerMinute;
    return minutes ? qv::stringFormat("{0%d}{1%s}", minutes, text(kTimeUnit)) : text(kUnderAMinute);
}

} // namespace

CoinExchange* CoinExchange::node(const UnitId* npcId) {
    return engine::create<CoinExchange>(npcId);
}

// Order matters here. The layouts open first, the set-up then attaches rows and labels to them,
// and the handlers are registered before the first two requests go out, so that they stand ready
// for the replies. The id is copied, so the caller's pointer need not outlive the call.
bool CoinExchange::init(const UnitId* npcId) {
    npcId_ = npcId ? *npcId : UnitId();
    if (!openLayout(kFrame, Presentation::FullScreen))
        return false;
    // That channel has no own offers.
    if (ThirdSdkMgr::isDovevivCocode())
        layout_.hide(kOwnTab);
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("total", false);
    // The pages let the frame's tabs and close hear their touches; the publishing pop-up over them takes its
    // touches as its layout gives them.
    if (!openPage(market_, kMarketLayout) || !openPage(own_, kOwnLayout) ||
        !publishing_.open(*this, kPublishLayout))
        return false;
    setUpMarket();
    setUpOwnOffers();
    setUpPublishing();
    // The screen goes by a tapped component's name, whichever of its layouts holds it.
    for (Layout* layout : {&layout_, &market_, &own_, &publishing_}) {
        listenByName(*layout);
        layout->forwardTo(this);
    }

    replies_.onSuccess(msg::ExchangeSetReply, {this, &CoinExchange::onSettings});
    replies_.onSuccess(msg::ExchangeListReply, {this, &CoinExchange::onMarketList},
                       {this, &CoinExchange::onMarketRefused});
    replies_.onSuccess(msg::ExchangeMyListReply, {this, &CoinExchange::onOwnList});
    replies_.onSuccess(msg::ExchangeReply, {this, &CoinExchange::onPublished});
    replies_.onSuccess(msg::ExchangeCancelReply, {this, &CoinExchange::onWithdrawn});
    replies_.onSuccess(msg::ExchangeConfirmReply, {this, &CoinExchange::onBought});
    userData().registeredListener(this);

    showNetWait();
    // Brings the limit on open offers, which stays 0 until onSettings has run. The own offers are
    // not asked for here but when their tab is opened.
    SendHandler::exchangeSet();
    showNetWait();
    askMarketPage(0, 0);
    return true;
}

bool CoinExchange::openPage(Layout& page, const std::string& path) {
    if (!page.open(*this, path))
        return false;
    // A layout without a main root still counts as opened; only a failed open makes init fail.
    if (ui::UEPRoot* root = page.mainRoot())
        root->setEnable(false);
    return true;
}

void CoinExchange::setUpMarket() {
    updateMoney(userData().getMoney());
    updateDiamond(userData().getDiamond());
    market_.hide(kRowTemplate);
    // The previous and next rows show a caption instead of an offer, so the three figure columns
    // are hidden on them.
    marketRows_.attach(market_, offerRows({"1", "2", "3"}));
    marketRows_.emptyPaneOnClear();
    settleOffers(market_, marketRows_);
    marketRows_.onRecord({this, &CoinExchange::askToBuy});
    marketRows_.onPrevious([this] { turnMarketPage(-1); });
    marketRows_.onNext([this] { turnMarketPage(1); });
    lowerLabel_ = numberLabel(market_, "txin0");
    upperLabel_ = numberLabel(market_, "txin");
    // Hidden until setBound gets a value of at least 1; up to then the field shows its hint.
    lowerLabel_->setVisible(false);
    upperLabel_->setVisible(false);
}

void CoinExchange::setUpOwnOffers() {
    // The market is the page shown first. actionButton tests the market before this page, and
    // openPublishing needs this page visible.
    own_.surface()->setVisible(false);
    updateMoney(userData().getMoney());
    updateDiamond(userData().getDiamond());
    // Unlike the market's, the own offers' paging rows keep the template's columns.
    own_.hide(kRowTemplate);
    ownRows_.attach(own_, offerRows({}));
    ownRows_.emptyPaneOnClear();
    settleOffers(own_, ownRows_);
    ownRows_.onRecord({this, &CoinExchange::askToWithdraw});
    ownRows_.onPrevious([this] { turnOwnPage(-1); });
    ownRows_.onNext([this] { turnOwnPage(1); });
}

void CoinExchange::setUpPublishing() {
    publishing_.surface()->setVisible(false);
    goldLabel_ = numberLabel(publishing_, "jsslsr");
    priceLabel_ = numberLabel(publishing_, "jszjsr");
}

// Each keypad is opened with a kind, and its number comes back through getInputNum, where that
// kind picks the field to fill. A new keypad therefore needs a value in Keypad, a tap here and a
// case there.
void CoinExchange::listenByName(Layout& layout) {
    layout.onTap("close", [this] { close(); });
    layout.onTap(kMarketTab, {this, &CoinExchange::showMarket});
    layout.onTap(kOwnTab, {this, &CoinExchange::showOwnOffers});
    layout.onTap("bt4", {this, &CoinExchange::actionButton});
    layout.onTap("jsslsr", [this] {
        openScreenAbove(*this, NumInput::node(this, kGoldKeypad, userData().getMoney()));
    });
    layout.onTap("jszjsr", [this] { openScreenAbove(*this, NumInput::node(this, kPriceKeypad, 0)); });
    layout.onTap("txin0", [this] { openScreenAbove(*this, NumInput::node(this, kLowerBoundKeypad, 0)); });
    layout.onTap("txin", [this] { openScreenAbove(*this, NumInput::node(this, kUpperBoundKeypad, 0)); });
    // A column's header sorts by it: "sbq" and the column's number.
    layout.onOtherTap([this](Layout::Component& component) {
        const std::string name = component.getName();
        // The length test comes first because name[3] is read next: "sbq" alone has no fourth
        // character. "sbq2" gives column 2, while "sbq7" or a letter in that place falls outside 1
        // to 3 and does nothing.
        if (name.size() > 3 && name.starts_with(kSortTouch)) {
            const int column = name[3] - '0';
            if (column >= 1 && column <= kSortColumns)
                sortBy(column);
        }
    });
}

// The frame.

void CoinExchange::close() {
    // The first close only puts the pop-up away, and the next one ends the screen. Hiding leaves
    // the labels as they are, so the typed gold and price are still there when the pop-up opens
    // again.
    if (publishing_.surface()->isVisible())
        return publishing_.surface()->setVisible(false);
    setClosed();
}

// The two surfaces are switched together, since actionButton takes its meaning from the visible
// one. The list is asked for afresh at each visit, from the first page and with zeros for bounds
// and sort.
void CoinExchange::showMarket() {
    market_.surface()->setVisible(true);
    own_.surface()->setVisible(false);
    layout_.setChecked(kMarketTab, true);
    layout_.setChecked(kOwnTab, false);
    showNetWait();
    SendHandler::exchangeList(npcId_, kPageSize, 0, 0, 0, 0);
}

void CoinExchange::showOwnOffers() {
    market_.surface()->setVisible(false);
    own_.surface()->setVisible(true);
    layout_.setChecked(kMarketTab, false);
    layout_.setChecked(kOwnTab, true);
    showNetWait();
    SendHandler::exchangeMyList(npcId_, kPageSize, 0);
}

// Writes to both pages, so the hidden one is already right when its tab is opened. The checks skip
// a page that has no surface or no such field.
void CoinExchange::updateMoney(int32_t money) {
    for (const Layout* page : {&market_, &own_}) {
        if (page->surface() && page->has("n2"))
            page->setNumber("n2", money);
    }
}

void CoinExchange::updateDiamond(int32_t diamonds) {
    for (const Layout* page : {&market_, &own_}) {
        if (page->surface() && page->has("m2"))
            page->setNumber("m2", diamonds);
    }
}

void CoinExchange::onStopDragDropFromUEComp(qv::UICompoment*, qv::UICompoment*) {
    engine::log("CoinExchange: a drop ends on the exchange");
}

// Negative numbers are dropped here, which is what lets setBound cast its value to unsigned
// without wrapping.
void CoinExchange::getInputNum(int32_t number, uint8_t kind) {
    if (number < 0)
        return;
    switch (kind) {
    case kGoldKeypad:
        goldLabel_->setString(std::to_string(number));
        return showMoneyInfo();
    case kPriceKeypad:
        priceLabel_->setString(std::to_string(number));
        // Must follow the label's change, because showMoneyInfo works out the rate from the
        // labels' text.
        showMoneyInfo();
        // The server decides; the player is only warned.
        if (number < kLeastPrice)
            showError(kPriceTooLow);
        return;
    case kLowerBoundKeypad:
    case kUpperBoundKeypad:
        return setBound(Keypad(kind), number);
    default:
        return;
    }
}

// The market.

void CoinExchange::askMarketPage(uint32_t page, uint8_t sort) {
    // Bounds typed before the first search stay out of paging and sorting: they are sent from here
    // only once search has set searched_.
    if (searched_)
        return SendHandler::exchangeList(npcId_, kPageSize, page, lower_, upper_, sort);
    SendHandler::exchangeList(npcId_, kPageSize, page, 0, 0, sort);
}

void CoinExchange::turnMarketPage(int step) {
    // Only the sign of step counts. The test also protects the unsigned page index, which must not
    // be lowered when there is no previous page.
    const PageFigures page = marketRows_.page();
    if (step < 0 ? !page.hasPrevious() : !page.hasNext())
        return;
    marketRows_.scrollToTop();
    showNetWait();
    askMarketPage(step < 0 ? page.index - 1 : page.index + 1, sort_);
}

// Stores a bound without searching; the action button does that. A value of 250 is shown in place
// of the hint, while 0 hides the label, brings the hint back and means that no bound is set.
void CoinExchange::setBound(Keypad keypad, int32_t value) {
    const bool lower = keypad == kLowerBoundKeypad;
    engine::LabelTTF* label = (lower ? lowerLabel_ : upperLabel_).get();
    label->setString(std::to_string(value));
    (lower ? lower_ : upper_) = uint32_t(value);
    label->setVisible(value >= 1);
    market_.setVisible(lower ? "txxs0" : "txxs", value < 1);
}

void CoinExchange::search() {
    // A lone lower bound needs an upper one to form a range: 500 with nothing above becomes 500 to
    // 999,999,999. The upper field keeps showing its hint, as only the stored value changes.
    if (lower_ != 0 && upper_ == 0)
        upper_ = kNoUpperBound;
    showNetWait();
    SendHandler::exchangeList(npcId_, kPageSize, 0, lower_, upper_, 0);
    searched_ = true;
    marketRows_.scrollToTop();
}

void CoinExchange::sortBy(int column) {
    const std::string arrow = numbered(kSortArrow, column);
    for (int each = 1; each <= kSortColumns; ++each)
        market_.setVisible(numbered(kSortArrow, each), each == column);
    // Each arrow keeps its own direction, and turns at each touch.
    const bool upward = market_.isChecked(arrow);
    // Each column has two codes, odd when its arrow was checked and even when it was not. Column 2
    // gives 4 from an unchecked arrow and, since the arrow is then turned, 3 at the next touch.
    // The three columns thus cover 1 to 6.
    sort_ = uint8_t(upward ? 2 * column - 1 : 2 * column);
    market_.setChecked(arrow, !upward);
    askMarketPage(0, sort_);
}

void CoinExchange::askToBuy(size_t index) {
    if (index >= marketList_->offers.size())
        return;
    const ExchangeListResponse::Offer& offer = marketList_->offers[index];
    // One question at a time, whoever asked the one before.
    PopUpNode::release();
    boxes_.open({.text = text(kReallyBuy, int64_t(offer.diamonds), int64_t(offer.gold)),
                 .onOk =
                     [this, id = offer.id] {
                         // The id is captured by value because a new list may replace marketList_
                         // while the question is open, and a reference into the old offers could
                         // then dangle.
                         showNetWait();
                         SendHandler::exchangeConfirm(npcId_, id);
                     },
                 .okCommand = "buyconfirm"});
    for (size_t row = 0; row < marketRows_.size(); ++row)
        marketRows_.record(row).setVisible(kSelected, row == index);
}

void CoinExchange::onMarketList(NetPackage& package) {
    // The reply is read into a new list, so a truncated one is dropped whole and the rows go on
    // matching the list they were drawn from.
    auto list = engine::makeRef<ExchangeListResponse>();
    list->read(package);
    if (package.truncated())
        return;
    marketList_ = list;
    refreshExchangeList();
}

void CoinExchange::refreshExchangeList() {
    marketRows_.show({marketList_->page, marketList_->totalPages}, marketList_->offers,
                     [](LayoutView row, const ExchangeListResponse::Offer& offer) {
                         row.setNumber("12", offer.gold);
                         // Gold for one diamond, rounded down: 1000 gold for 300 diamonds shows 3.
                         // An offer priced at 0 shows 0 instead of dividing by zero.
                         row.setNumber("24", offer.diamonds ? offer.gold / offer.diamonds : 0);
                         row.setNumber("32", offer.diamonds);
                     });
    // Has to come after show, so that it covers the rows of the page just drawn.
    keepRowTouches(marketRows_);
}

void CoinExchange::onMarketRefused(NetPackage& package) {
    // Only this result clears the rows; after another refusal the page stays as it was. The
    // warning is shown in both cases.
    if (package.getResult() == kNothingWithinBounds)
        marketRows_.clear();
    showRefusal(package);
}

void CoinExchange::onBought(NetPackage& package) {
    // This handler is registered for success, so the text shown through showError is the server's
    // message about the purchase and not a failure.
    showError(package.popString());
    showNetWait();
    SendHandler::exchangeList(npcId_, kPageSize, 0, 0, 0, 0);
}

// The player's own offers.

void CoinExchange::turnOwnPage(int step) {
    const PageFigures page = ownRows_.page();
    if (step < 0 ? !page.hasPrevious() : !page.hasNext())
        return;
    ownRows_.scrollToTop();
    showNetWait();
    SendHandler::exchangeMyList(npcId_, kPageSize, step < 0 ? page.index - 1 : page.index + 1);
}

void CoinExchange::askToWithdraw(size_t index) {
    if (index >= ownList_->offers.size())
        return;
    const ExchangeListResponse::Offer& offer = ownList_->offers[index];
    // One question at a time, whoever asked the one before.
    PopUpNode::release();
    boxes_.open({.text = text(kReallyWithdraw, int64_t(offer.gold), int64_t(offer.diamonds)),
                 .onOk =
                     [this, id = offer.id] {
                         // As with buying, the id is copied, so a list that arrives while the
                         // question is open cannot change which offer is withdrawn.
                         showNetWait();
                         SendHandler::exchangeCancel(npcId_, id);
                     },
                 .okCommand = "cancelconfirm"});
    for (size_t row = 0; row < ownRows_.size(); ++row)
        ownRows_.record(row).setVisible(kSelected, row == index);
}

void CoinExchange::onOwnList(NetPackage& package) {
    // The count of open offers stands before the list body and must be taken first, since the list
    // reads on from the current position. One truncation check covers both, so the count and the
    // list change together or not at all.
    const uint8_t open = package.popU8();
    auto list = engine::makeRef<ExchangeListResponse>();
    list->read(package);
    if (package.truncated())
        return;
    openOffers_ = open;
    ownList_ = list;
    refreshExchangeMyList();
}

void CoinExchange::refreshExchangeMyList() {
    ownRows_.show({ownList_->page, ownList_->totalPages}, ownList_->offers,
                  [](LayoutView row, const ExchangeListResponse::Offer& offer) {
                      row.setNumber("12", offer.gold);
                      row.setNumber("32", offer.diamonds);
                      row.setText("21", timeLeft(offer.seconds));
                  });
    keepRowTouches(ownRows_);
    // Shows the open offers against the limit, such as 3/10. Both figures are also what
    // openPublishing compares.
    own_.setText("sl5", qv::stringFormat("{0%d}/{1%d}", openOffers_, mostOpenOffers_));
}

void CoinExchange::onWithdrawn(NetPackage& package) {
    showError(package.popString());
    showNetWait();
    SendHandler::exchangeMyList(npcId_, kPageSize, 0);
}

void CoinExchange::onSettings(NetPackage& package) {
    // Both bytes are read before either is stored, so a truncated reply leaves the earlier
    // settings in place.
    const uint8_t first = package.popU8();
    const uint8_t most = package.popU8();
    if (package.truncated())
        return;
    firstSetting_ = first;
    mostOpenOffers_ = most;
}

// Publishing.

void CoinExchange::actionButton() {
    // The pop-up must be tested first: the own offers stay visible beneath it, so testing them
    // earlier would end in openPublishing, which does nothing while the pop-up shows.
    if (publishing_.surface()->isVisible())
        return publish();
    if (market_.surface()->isVisible())
        return search();
    if (own_.surface()->isVisible())
        openPublishing();
}

void CoinExchange::openPublishing() {
    if (publishing_.surface()->isVisible() || !own_.surface()->isVisible())
        return;
    // Until the settings have come both counts are 0, and 0 >= 0 refuses to open the pop-up. With
    // a limit of 10, the tenth open offer blocks the next.
    if (openOffers_ >= mostOpenOffers_)
        return showError(kTooManyOffers);
    publishing_.surface()->setVisible(true);
}

void CoinExchange::showMoneyInfo() {
    Layout::Component* canvas = publishing_.get("djjs");
    // The previous line is removed first, or each new number would be drawn over the last.
    if (canvas)
        canvas->removeAllChildren();
    if (!canvas || !goldLabel_ || !priceLabel_)
        return;
    const int64_t gold = numberOf(goldLabel_.get());
    const int64_t price = numberOf(priceLabel_.get());
    // Rounded down like the market's rate: 1050 gold at a price of 100 gives 10. Without a price
    // the rate is 0, which also avoids dividing by zero.
    const int64_t rate = price > 0 ? gold / price : 0;
    // As wide as its canvas, at its vertical middle.
    TextShow* line = TextShow::node(int(canvas->getWidth()), 0, qv::COLOR_BLACK);
    line->addText(qv::stringFormat(kRateLine, kDiamondIcon, 1, kGoldIcon, rate), qv::TextAnchor::Center);
    line->setPosition(0, canvas->getHeigh() / 2 - line->getContentSize().height / 2);
    canvas->addChild(line);
}

void CoinExchange::publish() {
    // Zero is refused for either figure, with gold checked first so that only one warning appears.
    // The casts lose nothing, because both labels are filled from non-negative 32-bit keypad
    // numbers. A price from 1 to 9 was warned about on entry but is still sent.
    const int64_t gold = numberOf(goldLabel_.get());
    const int64_t price = numberOf(priceLabel_.get());
    if (gold <= 0)
        return showError(kNoGold);
    if (price <= 0)
        return showError(kNoPrice);
    showNetWait();
    SendHandler::exchange(npcId_, uint32_t(gold), uint32_t(price), 0);
}

void CoinExchange::onPublished(NetPackage& package) {
    showNetWait();
    // The fresh own list brings the new offer and the raised count, which the next openPublishing
    // checks against the limit.
    SendHandler::exchangeMyList(npcId_, kPageSize, 0);
    publishing_.surface()->setVisible(false);
    showError(package.popString());
}

} // namespace quivane
