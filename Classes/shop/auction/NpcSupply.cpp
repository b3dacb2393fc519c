// The board's frame, its tabs, the board of open orders and its category picker.

#include "Classes/shop/auction/NpcSupply.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/market.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <cstdlib>

namespace quivane {
namespace {

constexpr char kFrame[] = "paimai/paimai_wk2.gui.xml";
constexpr char kBoardLayout[] = "paimai/gongying1.gui.xml";
constexpr char kOwnLayout[] = "paimai/gongying2.gui.xml";
constexpr char kGoodsLayout[] = "paimai/paimai3.gui.xml";
constexpr char kFormLayout[] = "paimai/gongying4.gui.xml";

constexpr char kBoardTab[] = "title1";
constexpr char kOwnTab[] = "title2";
constexpr char kNameField[] = "txin";
constexpr char kNameHint[] = "txxs";
constexpr char kSelected[] = "b1";
const std::vector<std::string> kPickerButtons = numbered("bt", 1, 3);
/// The category picker's layout lies in the board's canvas, at this point of it.
constexpr char kPickerCanvas[] = "total";
/// The board's frame, which takes the taps beside an open picker.
constexpr char kBoardFrame[] = "dakuang";
constexpr engine::Point kPickerOrigin{-112, 21};

constexpr int kPreviousCaption = 204;
constexpr int kNextCaption = 205;

constexpr TextId kChooseCategoryFirst{TextFile::Warning, 176};
constexpr TextId kNoGrades{TextFile::Warning, 178};
constexpr TextId kAnyType{TextFile::Menu, 199};
constexpr TextId kAnyGrade{TextFile::Menu, 202};

/// The list of a board's page: its scroll view takes touches, without a side bar or elastic edges.
void prepareList(const PagedRows& rows) {
    if (qv::UIScrollView* view = rows.scrollView()) {
        view->setShowSlider(false);
        view->setEnableElasticity(false);
        view->setEnable(true, -128, true);
    }
}

/// Hidden on its page; each row is a copy of it.
constexpr char kRowTemplate[] = "li";

PagedRows::Options orderRows() {
    return {.pane = "nrk",
            .templateName = kRowTemplate,
            .tapTarget = "wpwk",
            .hiddenOnPageRows = {"d1", "i1"},
            .previousCaption = LegionHelp::LHGetText(kPreviousCaption),
            .nextCaption = LegionHelp::LHGetText(kNextCaption)};
}

} // namespace

engine::Ref<PropItemDisplay> NpcSupply::display;
int32_t NpcSupply::maxCanSupplyNum = 0;

NpcSupply* NpcSupply::node(const UnitId* npcId) {
    return engine::create<NpcSupply>(npcId);
}

NpcSupply::NpcSupply() {
    replies_.onSuccess(msg::GetOrderListReply, {this, &NpcSupply::onGoods});
    replies_.onSuccess(msg::PublishedOrderReply, {this, &NpcSupply::onBoardPage});
    replies_.onSuccess(msg::MyPublishReply, {this, &NpcSupply::onOwnPage});
    replies_.on(msg::OrderPublishReply, {this, &NpcSupply::onPublished});
    replies_.onAnswer(msg::SupplySetReply, {this, &NpcSupply::onSettings});
    replies_.onSuccess(msg::QuickSearchOrderReply, {this, &NpcSupply::onQuickSearch});
    replies_.onSuccess(msg::SupplyCountReply, [this] { showMoneyInfo(); });
}

NpcSupply::~NpcSupply() {
    if (nameField_)
        nameField_->removeIMEListener(this);
    // What the player chose here is not chosen at the next visit.
    display.reset();
}

bool NpcSupply::init(const UnitId* npcId) {
    npcId_ = npcId ? *npcId : UnitId();
    if (!openLayout(kFrame, Presentation::FullScreen))
        return false;
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("total", false);
    // The goods grid and the order form take touches as their files have them.
    if (!openPage(board_, kBoardLayout) || !openPage(own_, kOwnLayout) || !goods_.open(*this, kGoodsLayout) ||
        !form_.open(*this, kFormLayout))
        return false;
    setUpBoard();
    setUpOwnOrders();
    setUpGoods();
    setUpForm();
    listenByName();

    showNetWait();
    askBoardPage(0, false);
    SendHandler::supplySet(npcId_);
    return true;
}

bool NpcSupply::openPage(Layout& page, const std::string& path) {
    if (!page.open(*this, path))
        return false;
    if (ui::UEPRoot* root = page.mainRoot())
        root->setEnable(false);
    return true;
}

void NpcSupply::setUpBoard() {
    for (const char* canvas : {kBoardFrame, kPickerCanvas})
        board_.setEnabled(canvas, false);
    if (auto* input = board_.get<qv_uiedit::UETextInput>(kNameField)) {
        nameField_ = input->getTextField();
        nameField_->addIMEListener(this);
    }
    for (const std::string& button : kPickerButtons)
        board_.setChecked(button, false);
    board_.hide(kRowTemplate);
    boardRows_.attach(board_, orderRows());
    prepareList(boardRows_);
    boardRows_.onRecord({this, &NpcSupply::openOrder});
    boardRows_.onPrevious([this] { turnBoardPage(-1); });
    boardRows_.onNext([this] { turnBoardPage(1); });
    picker_.onChoice({this, &NpcSupply::choose});
    picker_.onOtherTap([this] { closePickerBeside(); });
}

void NpcSupply::setUpOwnOrders() {
    own_.surface()->setVisible(false);
    for (const char* canvas : {"dakuang", "total"})
        own_.setEnabled(canvas, false);
    // A page without the frame of a bag grid has nothing there to switch off.
    if (auto* grid = own_.find("wk"))
        grid->setEnable(false);
    own_.hide(kRowTemplate);
    ownRows_.attach(own_, orderRows());
    prepareList(ownRows_);
    // Each list's rows answer for that list, whatever else shows. Once the goods grid and the order form
    // that lay over the board have closed, the own orders lie over the board, both shown: chosen by what
    // shows, a tap on an own order would open the board's order at its place, to be filled.
    ownRows_.onRecord({this, &NpcSupply::openOwnOrder});
    ownRows_.onPrevious([this] { turnOwnPage(-1); });
    ownRows_.onNext([this] { turnOwnPage(1); });
}

void NpcSupply::setUpGoods() {
    goods_.surface()->setVisible(false);
}

void NpcSupply::setUpForm() {
    form_.surface()->setVisible(false);
}

void NpcSupply::listenByName() {
    // A name does the same on the frame and on every page; what the buttons do follows what shows.
    for (Layout* layout : {&layout_, &board_, &own_, &goods_, &form_}) {
        // While the picker is open, a tap anywhere on the screen but on one of its entries only closes it.
        layout->onTapFirst([this](Layout::Component&) { return closePickerBeside(); });
        layout->onTap("close", [this] { closeTopPage(); });
        layout->onTap(kBoardTab, {this, &NpcSupply::showBoardTab});
        layout->onTap(kOwnTab, {this, &NpcSupply::showOwnTab});
        layout->onTap("bt1", {this, &NpcSupply::firstButton});
        layout->onTap("bt2", [this] { openPickerOverBoard(kTypes); });
        layout->onTap("bt3", [this] { openPickerOverBoard(kGrades); });
        layout->onTap("bt4", {this, &NpcSupply::actionButton});
        layout->onToggle("checkbox", {this, &NpcSupply::onlyHeldToggled});
        layout->onTap("p1", [this] { turnWholeBoardPage(-1); });
        layout->onTap("p2", [this] { turnWholeBoardPage(1); });
        layout->onTap("jsslsr", [this] {
            openScreenAbove(*this, NumInput::node(this, kCountKeypad, maxCanSupplyNum));
        });
        layout->onTap("jszjsr",
                      [this] { openScreenAbove(*this, NumInput::node(this, kPriceKeypad, kMostUnitPrice)); });
    }
    // The goods panel takes the taps that no name here does, once there is one; the drags end on the board.
    for (Layout* layout : {&layout_, &board_, &own_, &goods_, &form_}) {
        layout->onOtherTap([this](Layout::Component& component) {
            if (goodsPanel_)
                goodsPanel_->onTouchFromUEComp(component.getName(), &component);
        });
        layout->forwardTo(this);
    }
}

void NpcSupply::firstButton() {
    if (board_.surface()->isVisible())
        return openPicker(kCategories);
    openFormDirectly();
}

void NpcSupply::openPickerOverBoard(PickerLevel level) {
    if (board_.surface()->isVisible())
        openPicker(level);
}

void NpcSupply::actionButton() {
    if (board_.surface()->isVisible())
        return search();
    if (form_.surface()->isVisible())
        return publish();
    if (own_.surface()->isVisible())
        startOrder();
}

void NpcSupply::update(float seconds) {
    if (goodsPanel_)
        goodsPanel_->update(seconds);
}

// The tabs and the frame.

void NpcSupply::showBoardTab() {
    // The goods and the order form stay as they are, over the board now, until "close" takes them away.
    own_.surface()->setVisible(false);
    board_.surface()->setVisible(true);
    layout_.setChecked(kBoardTab, true);
    layout_.setChecked(kOwnTab, false);
    closeSearchSet();
    showNetWait();
    askBoardPage(0, onlyHeld_);
}

void NpcSupply::showOwnTab() {
    board_.surface()->setVisible(false);
    own_.surface()->setVisible(true);
    if (quickSearch_) {
        // Back to the goods and the pop-up that the search began from.
        goods_.surface()->setVisible(true);
        if (MenuController* top = goodsChainTop())
            top->setVisible(true);
        quickSearch_ = false;
    }
    layout_.setChecked(kBoardTab, false);
    layout_.setChecked(kOwnTab, true);
    closeSearchSet();
    showNetWait();
    askOwnPage(0);
}

void NpcSupply::closeTopPage() {
    if (form_.surface()->isVisible())
        return hideForm();
    if (goods_.surface()->isVisible())
        return goods_.surface()->setVisible(false);
    setClosed();
}

MenuController* NpcSupply::goodsChainTop() const {
    MenuManage* stack = goodsPanel_ ? goodsPanel_->getMenuMange() : nullptr;
    MenuController* top = stack ? stack->getController() : nullptr;
    // With nothing opened over the board, the top is the board itself, or the NPC menu that holds it on a
    // stack of its own: either stays.
    for (const engine::Node* node = this; node && top; node = node->getParent())
        if (node == top)
            return nullptr;
    return top;
}

// The board.

void NpcSupply::askBoardPage(uint32_t page, bool onlyHeld) {
    SendHandler::publishedOrder(npcId_, page, kPageSize, {uint8_t(onlyHeld), 0, 0, 0, 0, 0, 0}, "");
}

void NpcSupply::askFilteredPage(uint32_t page) {
    const auto grade = uint8_t(grade_ & 0xFF);
    const MarketFilters filters{uint8_t(onlyHeld_),
                                1,
                                settings_.categoryId(categoryAt_),
                                settings_.typeId(categoryAt_, typeAt_),
                                0,
                                grade,
                                grade};
    SendHandler::publishedOrder(npcId_, page, kPageSize, filters, nameField_ ? nameField_->getText() : "");
}

void NpcSupply::turnBoardPage(int step) {
    const PageFigures page = boardRows_.page();
    if (step < 0 ? !page.hasPrevious() : !page.hasNext())
        return;
    const uint32_t next = step < 0 ? page.index - 1 : page.index + 1;
    boardRows_.scrollToTop();
    showNetWait();
    // Without the kind (an unasked quick-search reply) there is no quick search to page.
    if (quickSearch_ && display)
        return SendHandler::quickSearchOrder(npcId_, display->templateId, next, kPageSize);
    if (searched_)
        return askFilteredPage(next);
    askBoardPage(next, false);
}

void NpcSupply::turnWholeBoardPage(int step) {
    // With the order form over the board, the board's buttons page the goods, as the form's own do.
    if (form_.surface()->isVisible())
        return turnGoodsPage(step);
    if (!board_.surface()->isVisible())
        return;
    const PageFigures page = boardRows_.page();
    if (step < 0 ? !page.hasPrevious() : !page.hasNext())
        return;
    showNetWait();
    askBoardPage(step < 0 ? page.index - 1 : page.index + 1, false);
}

void NpcSupply::openOrder(size_t index) {
    if (index >= boardPage_->orders.size())
        return;
    const OrderFormItem& order = boardPage_->orders[index];
    ItemDetail* popUp = ItemDetail::supplyNode(npcId_, order.orderId, order.item ? order.item->templateId : 0,
                                               order, ItemContext::OrderToSupply);
    if (!popUp)
        return;
    popUp->setBackFlag(ItemDetail::kStayHidden);
    popUp->setClickListener(this);
    openScreen(popUp);
    for (size_t row = 0; row < boardRows_.size(); ++row)
        boardRows_.record(row).setVisible(kSelected, row == index);
}

void NpcSupply::search() {
    boardRows_.scrollToTop();
    searched_ = true;
    showNetWait();
    askFilteredPage(0);
}

void NpcSupply::onlyHeldToggled(bool checked) {
    showNetWait();
    onlyHeld_ = checked;
    boardRows_.scrollToTop();
    askBoardPage(0, onlyHeld_);
}

void NpcSupply::onBoardPage(NetPackage& package) {
    auto page = engine::makeRef<PublishedOrderResponse>();
    page->read(package);
    if (package.truncated())
        return;
    showBoardPage(page);
}

void NpcSupply::onQuickSearch(NetPackage& package) {
    package.popU32(); // The client has no use for it.
    auto page = engine::makeRef<PublishedOrderResponse>();
    page->read(package);
    if (package.truncated())
        return;
    goods_.surface()->setVisible(false);
    own_.surface()->setVisible(false);
    // The goods' pop-up that asked waits, hidden, until the player goes back to the own orders.
    if (MenuController* top = goodsChainTop()) {
        top->setVisible(false);
        if (auto* popUp = dynamic_cast<ItemDetail*>(top))
            popUp->setParseDetail(false);
    }
    boardRows_.scrollToTop();
    quickSearch_ = true;
    board_.surface()->setVisible(true);
    layout_.setChecked(kBoardTab, true);
    layout_.setChecked(kOwnTab, false);
    showBoardPage(page);
}

void NpcSupply::showBoardPage(engine::Ref<PublishedOrderResponse> page) {
    boardPage_ = page;
    const PageFigures figures =
        boardPage_->pageCount ? PageFigures{boardPage_->pageIndex, boardPage_->pageCount} : PageFigures{};
    boardRows_.show(figures, boardPage_->orders, [](LayoutView row, const OrderFormItem& order) {
        if (order.item) {
            ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, row.sizeOf("d1"), true);
            cell->updateItem(int16_t(order.item->iconId), 0, int8_t(order.item->quality),
                             int16_t(order.item->refineLevel));
            row.fill("d1", cell);
            row.setText("e1", order.item->name, qualityColor(order.item->quality));
        }
        row.setNumber("f1", order.orderValue);
        // The quantity and the price are unsigned on the wire: written as signed numbers, a price past
        // 2147483647 would show as a debt.
        row.setNumber("g1", order.quantity);
        row.setNumber("j1", order.unitPrice);
    });
}

// The category picker.

void NpcSupply::openPicker(PickerLevel level) {
    pickerLevel_ = level;
    showSelect();
    // The tap has put the button down, whether or not a list opened.
    showToggleButton();
}

void NpcSupply::showSelect() {
    const PickerLevel level = pickerLevel_;
    const auto& categories = settings_.categories;
    if (categories.empty())
        return;
    std::vector<std::string> entries;
    if (level == kCategories) {
        for (const auto& category : categories)
            entries.push_back(category.name);
    } else if (categoryAt_ < categories.size()) {
        const auto& category = categories[categoryAt_];
        if (level == kTypes) {
            for (const auto& type : category.types)
                entries.push_back(type.name);
        } else {
            entries = category.levels;
        }
    }
    if (entries.empty() || picker_.isOpen()) {
        if (level == kTypes && categoryAt_ == 0)
            showError(kChooseCategoryFirst);
        else if (level == kGrades)
            showError(categoryAt_ == 0 ? kChooseCategoryFirst : kNoGrades);
        return;
    }
    Layout::Component* canvas = board_.get(kPickerCanvas);
    if (!canvas || !picker_.openInside(*canvas, entries, kPickerOrigin))
        return;
    // A tap beside the picker lands on the board's frame, which closes it.
    takeTouchesBesidePicker(true);
}

void NpcSupply::choose(size_t index) {
    const auto& categories = settings_.categories;
    if (pickerLevel_ == kCategories && index < categories.size()) {
        categoryAt_ = uint8_t(index);
        typeAt_ = 0;
        gradeAt_ = 0;
        grade_ = 0;
        board_.setText("bt1", categories[index].name);
        board_.setText("bt2", kAnyType);
        board_.setText("bt3", kAnyGrade);
    } else if (pickerLevel_ != kCategories && categoryAt_ < categories.size()) {
        const auto& category = categories[categoryAt_];
        if (pickerLevel_ == kTypes && index < category.types.size()) {
            typeAt_ = uint8_t(index);
            board_.setText("bt2", category.types[index].name);
        } else if (pickerLevel_ == kGrades && index < category.levels.size()) {
            gradeAt_ = uint8_t(index);
            grade_ = std::atoi(category.levels[index].c_str());
            board_.setText("bt3", category.levels[index]);
        }
    }
    closeSearchSet();
}

void NpcSupply::showToggleButton() {
    for (size_t level = 0; level < kPickerButtons.size(); ++level)
        board_.setChecked(kPickerButtons[level], picker_.isOpen() && level == pickerLevel_);
}

void NpcSupply::closeSearchSet() {
    picker_.close();
    if (ui::UEPRoot* root = board_.mainRoot())
        root->setEnableChildren(true);
    takeTouchesBesidePicker(false);
    for (const std::string& button : kPickerButtons)
        board_.setChecked(button, false);
}

bool NpcSupply::closePickerBeside() {
    if (!picker_.isOpen())
        return false;
    picker_.close();
    layout_.setChecked(kBoardTab, true);
    layout_.setChecked(kOwnTab, false);
    takeTouchesBesidePicker(false);
    showToggleButton();
    return true;
}

void NpcSupply::takeTouchesBesidePicker(bool take) {
    Layout::Component* frame = board_.get(kBoardFrame);
    if (!frame)
        return;
    frame->setEnableChildren(!take);
    frame->setEnable(take);
}

void NpcSupply::resetFilter() {
    categoryAt_ = 0;
    typeAt_ = 0;
    gradeAt_ = 0;
    grade_ = 0;
    if (!settings_.categories.empty())
        board_.setText("bt1", settings_.categories.front().name);
    board_.setText("bt2", kAnyType);
    board_.setText("bt3", kAnyGrade);
}

void NpcSupply::onSettings(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    SupplySettings settings = SupplySettings::read(package);
    if (package.truncated())
        return;
    for (const auto& category : settings.categories) {
        engine::log("NpcSupply: category %d %s", category.id, category.name.c_str());
        for (const auto& level : category.levels)
            engine::log("NpcSupply:   level %s", level.c_str());
        for (const auto& type : category.types)
            engine::log("NpcSupply:   type %d %s", type.id, type.name.c_str());
    }
    const bool replacing = settingsRead_;
    settings_ = std::move(settings);
    settingsRead_ = true;
    // The positions chosen belong to the tables that went.
    if (replacing) {
        closeSearchSet();
        resetFilter();
    }
}

// What the board hears from others.

void NpcSupply::detailButtonClick(const std::string& command, int32_t) {
    if (quickSearch_ && display) {
        showNetWait();
        return SendHandler::quickSearchOrder(npcId_, display->templateId, boardRows_.page().index, kPageSize);
    }
    if (command == "refreshSupply") {
        showNetWait();
        return askBoardPage(boardRows_.page().index, onlyHeld_);
    }
    showSupplyInfo();
}

void NpcSupply::setsupplyID(uint32_t value) {
    if (value == 0)
        return fillForm();
    if (value != 1 || !display)
        return;
    showNetWait();
    SendHandler::quickSearchOrder(npcId_, display->templateId, 0, kPageSize);
}

void NpcSupply::onStopDragDropFromUEComp(qv::UICompoment*, qv::UICompoment*) {
    engine::log("NpcSupply: a drop ends on the board");
}

bool NpcSupply::attachWithIME(qv::UICompoment*) {
    board_.hide(kNameHint);
    return true;
}

bool NpcSupply::detachWithIME(qv::UICompoment*) {
    if (nameField_ && nameField_->getText().empty())
        board_.show(kNameHint);
    return true;
}

} // namespace quivane
