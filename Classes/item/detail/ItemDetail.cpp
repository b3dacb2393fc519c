/*
 * Runs the pop-up from its hidden wait for a description to its closing. `init` shows the net
 * wait, and once `detail_` is there `show` builds the canvas from top to bottom: description,
 * buttons, condition line, then the placing of the panels, which needs the final height. `show`
 * may run again on the same surface, so the steps that add buttons or the condition first remove
 * what the last build added. Taps go through the layout's handlers to `doFunction`, and
 * `displayUid_` lets the views beneath ask whether a changed item is the one shown.
 */
#include "Classes/item/detail/ItemDetail.h"

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/net/messages/manor.h"
#include "Classes/shop/ActivityShopRecords.h"
#include "Classes/shop/AuctionRecords.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "wupin/ui_wupin.gui.xml";
constexpr int kSurfaceTag = 1;
constexpr float kTouchLockSeconds = 0.5f;
constexpr int kAfterDescription = 7;
constexpr int kButtonRowGap = 6;
constexpr float kConditionHeight = 45;
constexpr int kConditionFontSize = 18;
constexpr Rgb kConditionColor = 0xFF0000;
constexpr char kConditionFont[] = "song";
/// Of the condition line on the canvas, which a rebuild replaces.
constexpr int kConditionTag = 950;
constexpr int kSuitButtonsFromBottom = 35;
constexpr float kSuitDragThreshold = 50;
constexpr float kSuitElasticity = 2.0f;

// Starts at 2 because "but1" is not a fixed button but the template that `addMenuButton` copies.
const std::vector<std::string>& fixedButtons() {
    static const std::vector<std::string> names = numbered("but", 2, 10);
    return names;
}

UserData* player() {
    return MainController::userData.get();
}

} // namespace

// The handlers are registered by name here, before `openSurface` has loaded the layout, and once
// only, so that a rebuild doesn't add them again.
ItemDetail::ItemDetail() {
    setBackUIType(kBackType);
    // Until this fires, the close areas, the function buttons and the page buttons all ignore
    // taps. Direct calls of `doFunction` don't pass through this lock.
    scheduleOnce("unlock touches", kTouchLockSeconds, [this] { touchLocked_ = false; });
    for (const char* name : {"close", "totalcontainers"}) {
        layout_.onTap(name, [this] {
            if (!touchLocked_)
                setClosedEvent();
        });
    }
    for (const std::string& name : numbered("but", 1, 10))
        layout_.onTap(name, {this, &ItemDetail::onButton});
    for (const char* name : {"but111", "but222"})
        layout_.onTap(name, {this, &ItemDetail::onPageButton});
    hearActionResults();
}

ItemDetail::~ItemDetail() {
    // `setPriorityTouch` registers nothing for an empty list, so there is nothing of this pop-up
    // to remove in that case.
    if (!priorityTouchNodes_.empty()) {
        engine::Director::instance().removeAllPriorityTouchNode();
        priorityTouchNodes_.clear();
    }
    closeNetWait();
}

bool ItemDetail::init(ItemContext context) {
    if (!Screen::init())
        return false;
    setInterceptTouch(true, engine::Director::instance().getWinSize());
    context_ = context;
    waiting_ = true;
    detailWait_.show({this, &ItemDetail::overTimeResult});
    setVisible(false);
    // The manor's seed list makes its pop-up itself and asks for the seed's description on its own.
    if (context == ItemContext::SeedChoice)
        expectDetail(msg::ReqManorSeedInfoReply);
    return true;
}

void ItemDetail::overTimeResult() {
    setClosedEvent();
}

// Neither hides the pop-up nor starts a wait, unlike `init`, so no timeout closes it.
void ItemDetail::initWithOutFlower(ItemContext context) {
    setInterceptTouch(true, engine::Director::instance().getWinSize());
    context_ = context;
}

// Loads the layout on the first call and keeps it afterwards, which lets `show` build again on the
// same surface.
bool ItemDetail::openSurface() {
    if (getSurface())
        return true;
    if (!openLayout(kLayoutFile, Presentation::Plain))
        return false;
    getSurface()->setTag(kSurfaceTag);
    return true;
}

// Without a description or a canvas it returns early and leaves the visibility as it was, so a
// pop-up that `init` hid stays hidden.
void ItemDetail::show() {
    if (!detail_ || !openSurface())
        return;
    auto* canvas = layout_.get("tz1");
    if (!canvas)
        return;
    // Taken before the content is written, since `createLine` draws its separators at this width.
    detailWidth_ = canvas->getWidth();
    detailHeight_ = canvas->getHeigh();
    int y = detail_->recipe ? createMaterialContent(*canvas) : createContent(*canvas);
    // `y` runs down the canvas. With the margin of 16, a description 320 high puts the buttons at
    // 320 + 16 + 7 = 343; without buttons or condition the canvas ends at 343 + 16 = 359.
    y += marginY_ + kAfterDescription;
    if (!menuOf(context_).empty())
        y = createMenu(*canvas, y);
    y = addCondition(*canvas, y);
    y += marginY_;
    // The size must be final before `placePanels`, which centres the canvas vertically and gives
    // the suit panel the same height.
    canvas->setSize(canvas->getWidth(), uint16_t(y));
    placePanels(*canvas);
    setVisible(true);
    setPriorityTouch();
}

// Lays the copied buttons out in two columns, left first, and returns the y below the last row.
// Functions with a fixed button only switch that button on and take no cell.
int ItemDetail::createMenu(engine::Node& canvas, int y) {
    for (int index = 0; index < menuButtonCount_; ++index)
        canvas.removeChildByTag(kFirstButtonTag + index);
    for (const std::string& name : fixedButtons())
        layout_.hide(name);

    // The columns are centred at a quarter and three quarters of the canvas, cut to whole points:
    // 106 and 318 for a width of 425.
    const float width = canvas.getContentSize().width;
    const float left = float(int(width / 4));
    const float right = float(int(width * 3 / 4));
    const int rowHeight = int(layout_.sizeOf("but1").height) + kButtonRowGap;
    float x = left;
    int count = 0;
    for (const ItemFunction function : menuOf(context_)) {
        const MenuState state = checkMenu(function);
        if (state == MenuState::Hidden)
            continue;
        if (const char* fixed = fixedButtonOf(function)) {
            if (auto* button = layout_.get(fixed)) {
                button->setUEUserTag(static_cast<int>(function));
                button->setVisible(true);
            }
            continue;
        }
        // `count` skips hidden and fixed functions, so the tags run on from `kFirstButtonTag`
        // without gaps. `getButtonWithIndex` and the removal at the next build rely on that.
        addMenuButton(canvas, function, state, count, {x, float(y)});
        ++count;
        // The y moves only after a full row. With rows of 50 from y 343, three buttons stand at
        // left 343, right 343 and left 393.
        x = count % 2 == 1 ? right : left;
        if (count % 2 == 0)
            y += rowHeight;
    }
    menuButtonCount_ = count;
    // A single button is not centred on the left column but lines up with the template's own x.
    if (count == 1) {
        if (engine::Node* only = canvas.getChildByTag(kFirstButtonTag)) {
            only->setAnchorPoint({0, 0});
            only->setPosition(layout_.get("but1") ? layout_.get("but1")->getPositionX() : left, float(y));
        }
    }
    // An odd count leaves a half-filled row that the loop has not added yet: the three buttons
    // above end at 393 + 50 = 443.
    return count % 2 == 1 ? y + rowHeight : y;
}

void ItemDetail::addMenuButton(engine::Node& canvas, ItemFunction function, MenuState state, int index,
                               engine::Point position) {
    // A button in the other style is a copy of a template that no tap handler knows: it does nothing.
    Layout::Component* button =
        layout_.copy(state == MenuState::Shown ? "but1" : "but0", kFirstButtonTag + index);
    if (!button)
        return;
    auto picture = UtilExt::getAtlasPicture("dongtai", getMenuNamePic(function));
    auto* caption = engine::create<qv::UICompoment>(button->getWidth(), button->getHeigh());
    caption->setLayerRect(std::move(picture));
    button->addChild(caption);
    // The function travels in the button's tag; `onButton` casts the tag back to an
    // `ItemFunction`.
    button->setUEUserTag(static_cast<int>(function));
    button->setAnchorPoint({0.5f, 0});
    button->setPosition(position);
    canvas.addChild(button, 0, kFirstButtonTag + index);
}

// The old line goes first, so a rebuild after the condition's flag has been set shows none. When
// there is nothing to show, `y` comes back unchanged and the canvas gets no extra height.
int ItemDetail::addCondition(engine::Node& canvas, int y) {
    canvas.removeChildByTag(kConditionTag);
    if (detail_->priceKind != PriceKind::GroupB || !detail_->priceB || detail_->priceB->flag)
        return y;
    engine::LabelTTF* condition =
        uprightLabel(detail_->priceB->text, kConditionFontSize, kConditionColor, kConditionFont);
    condition->setDimensions({canvas.getContentSize().width, kConditionHeight});
    condition->setHorizontalAlignment(engine::TextAlignment::Center);
    condition->setAnchorPoint({0.5f, 0.5f});
    condition->setPosition(canvas.getContentSize().width / 2, float(y) + kConditionHeight / 2);
    canvas.addChild(condition, 0, kConditionTag);
    return y + int(condition->getContentSize().height);
}

// Three placements, tried in this order: beside the suit panel, at the x given for another
// player's item, or in the middle of the screen. An equipment with a suit takes the first even for
// another player's item.
void ItemDetail::placePanels(engine::Node& canvas) {
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    const EQUIP_DETAIL* equip = equipment();
    auto* suit = layout_.get("tz");
    if (equip && equip->hasSuit && suit) {
        buildSuitPager(canvas.getContentSize().height);
        const float suitWidth = suit->getContentSize().width;
        // Centres the two panels as a pair and gives the edge where they meet. On a screen 960
        // wide with a canvas of 425 and a suit panel of 300, x is 117.5 + 300 = 417.5: the suit
        // ends there and the canvas begins.
        const float x = (screen.width - (canvas.getContentSize().width + suitWidth)) / 2 + suitWidth;
        canvas.setAnchorPoint({0, 0.5f});
        canvas.setPosition(x, screen.height / 2);
        suit->setAnchorPoint({1, 0.5f});
        suit->setPosition(x, screen.height / 2);
        return;
    }
    if (isOtherPlayer_) {
        canvas.setAnchorPoint({0, 0.5f});
        canvas.setPosition(float(paraInt_), screen.height / 2);
        return;
    }
    canvas.setAnchorPoint({0.5f, 0.5f});
    canvas.setPosition(screen.width / 2, screen.height / 2);
}

// `height` is the finished canvas's, so both panels are equally tall. The pager is set up
// completely before `createSuit` is called.
void ItemDetail::buildSuitPager(float height) {
    auto* suit = layout_.get("tz");
    auto* pan = layout_.get("hd1");
    qv::UIScrollView* pages = layout_.scrollView("hd1");
    if (!suit || !pan || !pages)
        return;
    suit->setSize(suit->getWidth(), uint16_t(height));
    suit->setVisible(true);
    pages->setViewPortAlignPage(true);
    pages->setMoveComplete([this](engine::Node* view) { updatePage(view); });
    pan->setSize(suit->getWidth(), uint16_t(height));
    pages->setContentSize({suit->getContentSize().width, height});
    updatePage(nullptr);
    for (const char* name : {"but111", "but222"}) {
        if (auto* button = layout_.get(name))
            button->setPositionY(suit->getContentSize().height - kSuitButtonsFromBottom);
    }
    pages->setDragThreshold(kSuitDragThreshold);
    pages->setPageViewAttribute(true, true, 0);
    pages->setElasticityTime(kSuitElasticity);
    createSuit(height);
}

void ItemDetail::onButton(qv_uiedit::UEComponent& button) {
    if (touchLocked_)
        return;
    doFunction(static_cast<ItemFunction>(button.getEditUserTag()));
}

void ItemDetail::onPageButton(qv_uiedit::UEComponent& button) {
    if (touchLocked_)
        return;
    // The page buttons' tags count from 1 and the pages from 0, so tag 2 turns to page index 1.
    if (qv::UIScrollView* pages = layout_.scrollView("hd1"))
        pages->setPageIndex(qv::ScrollAxis::Horizontal, button.getEditUserTag() - 1, true);
    updatePage(nullptr);
}

qv::UICompoment* ItemDetail::getButtonWithIndex(int index) const {
    if (showingCachedDetail_ || !getSurface())
        return nullptr;
    auto* canvas = layout_.find("tz1");
    return canvas ? dynamic_cast<qv::UICompoment*>(canvas->getChildByTag(kFirstButtonTag + index)) : nullptr;
}

// The shown item.

void ItemDetail::setDisplay(PropItemDisplay* item) {
    display_ = item;
    // The id is copied, so the comparison by id doesn't depend on the record. No record leaves it
    // empty, which differs from a record whose id is null.
    displayUid_ = item ? std::optional(item->unitId) : std::nullopt;
}

void ItemDetail::reset(PropItemDisplay* item) {
    if (!item || getClosed())
        return;
    // A pop-up with a request of its own repeats that one; only without it does the search through
    // the player's packs below decide how to ask.
    setDisplay(item);
    if (requestDetail_)
        return requestDetail_();
    // Opened by a factory of another source on one of the player's own items: it is asked for where it lies,
    // since a bag item asked for by the number of a worn slot would be described as what is worn there.
    // A holder shows no description.
    UserData* user = player();
    if (!isPopUp_ || !user)
        return;
    // Compares the record itself and not its id: the pack must hold this very object in the item's
    // slot. An item in neither pack is taken as worn.
    const auto holds = [item](const Pack* pack) { return pack && pack->getItem(item->slot) == item; };
    if (holds(user->getFashionPacksack()))
        askOwnDetail(false, true);
    else if (holds(user->getPacksack()))
        askOwnDetail(false, false);
    else
        askOwnDetail(true, false);
}

// A null id never matches, not even another null id; `checkCloseItemByUID` handles that case
// itself.
bool ItemDetail::isOldDisplay(const PropItemDisplay* item) const {
    return item && !item->unitId.isNull() && displayUid_ && item->unitId == *displayUid_;
}

void ItemDetail::checkCloseItemByUID(const PropItemDisplay* item) {
    if (!item)
        return;
    // An item without an id closes the pop-up only if the shown one has none either; otherwise the
    // ids must be equal.
    const bool shown = item->unitId.isNull() ? (!displayUid_ || displayUid_->isNull()) : isOldDisplay(item);
    if (shown)
        setClosedEvent();
}

bool ItemDetail::nextUiUseItem() const {
    // An open number input is reason enough, whatever the kind of the item.
    if (dynamic_cast<NumInput*>(getChildController()))
        return true;
    return detail_ && (detail_->detailKind == ItemKind::Consumable || detail_->detailKind == ItemKind::Gem);
}

void ItemDetail::setDisplayCache(PropItemDetailInfoReponse* detail) {
    if (display_)
        display_->setDetailInfo(detail);
}

// 0 stands for not known yet. The id is taken from the record at the first call that finds one and
// is then kept, even if another record is set.
uint32_t ItemDetail::getTempId() {
    if (templateId_ == 0 && display_)
        templateId_ = display_->templateId;
    return templateId_;
}

// The pointer leads into `detail_`, so don't keep it beyond a change of the description.
const EQUIP_DETAIL* ItemDetail::equipment() const {
    return detail_ && detail_->equip ? &*detail_->equip : nullptr;
}

COMPOSE_MATERIAL* ItemDetail::recipe() const {
    return detail_ && detail_->recipe ? &*detail_->recipe : nullptr;
}

uint32_t ItemDetail::displayFlags() const {
    return display_ ? display_->functionFlags : 0;
}

void ItemDetail::setActivityShopListener(CActivityShopListener* listener, int32_t value) {
    activity_.listener = listener;
    activity_.value = value;
}

void ItemDetail::setActivityShopIemDetail(tActivityShopIemDetail* goods) {
    activity_.goods = goods;
}

tActivityShopIemDetail* ItemDetail::getActivityShopItemDetail() const {
    return activity_.goods;
}

// Touch and closing.

void ItemDetail::setPriorityTouchNode(engine::Node* node) {
    if (!node)
        return;
    for (const auto& listed : priorityTouchNodes_) {
        if (listed == node)
            return;
    }
    // Only lists the node and keeps a reference to it; it becomes touchable when
    // `setPriorityTouch` next runs, as it does at the end of `show`.
    priorityTouchNodes_.emplace_back(node);
}

// With no listed nodes, the canvas isn't registered either.
void ItemDetail::setPriorityTouch() {
    if (priorityTouchNodes_.empty())
        return;
    engine::Director& director = engine::Director::instance();
    if (auto* canvas = layout_.find("tz1"))
        director.addPriorityTouchNode(canvas);
    for (const auto& node : priorityTouchNodes_)
        director.addPriorityTouchNode(node);
}

// The market listener is dropped first, so it hears nothing from here on. A pop-up under a menu
// manager closes through it, one added as a plain child is removed from its parent, and one with
// neither stays as it is.
void ItemDetail::setClosedEvent() {
    marketListener_.reset();
    if (getControllerMenuManage())
        setClosed();
    else if (getParent())
        safeRemoveFromParent(true); // not from under the touch or the reply that closes it
}

// Ends a holder when the number input or the screen above it is done; a real pop-up stays open.
void ItemDetail::closeIfHolder() {
    if (!isPopUp_)
        setClosedEvent();
}

void ItemDetail::goBack(int backType, int backFlag) {
    if (backType == 1 && backFlag == 1)
        closeIfHolder();
}

void ItemDetail::setFocus(int backFlag) {
    if (backFlag == kStayHidden)
        setVisible(false);
}

void ItemDetail::closed(void* data) {
    // `data` carries a plain number, not an address. Null reads as 0, so an ordinary close doesn't
    // open the bag.
    if (reinterpret_cast<intptr_t>(data) != kShowInBag || !obtained_.id)
        return;
    if (GameMenu* menu = GameMenu::current()) {
        const UnitId item = *obtained_.id;
        menu->openRoleBag(&item);
    }
}

} // namespace quivane
