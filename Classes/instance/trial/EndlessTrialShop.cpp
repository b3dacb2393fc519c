/*
 * Runs the shop as a frame that holds one tab at a time, each tab fetching and drawing its own
 * goods. Choosing another toggle destroys the old ETDrug and creates a new one, whose init() asks
 * the server for the list; onList() stores the reply and rebuilds the rows. A tap on a row's
 * upgrade button sends that record's id, and a successful answer makes the tab ask for its whole
 * list again. So nothing is worked out locally: costs, states and stones change only through a
 * list reply.
 */
#include "Classes/instance/trial/EndlessTrialShop.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/instance/battlefield/EventPanel.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <array>

namespace quivane {
namespace {

// Ties a toggle of the frame's layout to the goods it opens.
struct Tab {
    const char* toggle;
    ShopType type;
};

// currentTab and the taps use the index in this table, not the number in ShopType: "sw" is index 2
// but asks for tab 3.
constexpr std::array<Tab, 4> kTabs{{{"yj", ShopType::Drug},
                                    {"sc", ShopType::Reinforce},
                                    {"sw", ShopType::Guarder},
                                    {"qh", ShopType::Follower}}};

// Rows are tagged upwards from here, so the fourth record has tag 103.
constexpr int kFirstRowTag = 100;
constexpr char kRowTemplate[] = "1";
constexpr char kUpgrade[] = "updateItem";
/// Shows that the upgrade is not to be had; it does nothing.
constexpr char kNoUpgrade[] = "disUpdate";

// "sl%d.png" by the icon's number, in the placeholders of our own formatter.
constexpr char kIconPattern[] = "ui_edit/res/big_picture/icon/sl{0%d}.png";
/// The icon lies above what the row's icon canvas holds.
constexpr int kIconZOrder = 2;
constexpr qv::Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// The labels' colours by their parts from 0 to 1, the rich text's as 0xAARRGGBB.
struct RowColours {
    qv::Color title;
    qv::Color subtitle;
    uint32_t detail;
    uint32_t blank;
    uint32_t detailNote;
};

// The blank has the same colour in both sets, as it only colours the space between the two detail
// texts.
constexpr RowColours kActive{{1, 1, 1, 1}, {0, 1, 0, 1}, 0xFF00FFFF, 0xFFFFFFFF, 0xFFFF0000};
constexpr RowColours kGreyed{kGrey, kGrey, 0xFF666666, 0xFFFFFFFF, 0xFF666666};

} // namespace

ETDrug* ETDrug::create(ShopType type) {
    return engine::create<ETDrug>(type);
}

bool ETDrug::init() {
    if (!UIComponent::init() || !openEventPanel(layout_, *this, kLayout))
        return false;
    // Only the tab's list and buttons take touches; the rest go on to the shop's tabs and close.
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.hide("1");
    list.attach(layout_, "nrk", kRowTemplate);
    list.tagFrom(kFirstRowTag);
    // From here on the template's two buttons go by these names, which CreateDrugItem() uses to
    // show or hide them.
    list.rename("7", kUpgrade);
    list.rename("8", kNoUpgrade);
    list.onTap(kUpgrade, {this, &ETDrug::upgrade});
    // The list scrolls up and down only.
    if (qv::UIScrollView* view = list.scrollView())
        view->setEnableScrollX(false);
    // The Drug and Follower tabs show neither of these two components.
    if (shopType == ShopType::Reinforce)
        layout_.show("ts1");
    else if (shopType == ShopType::Guarder)
        layout_.show("ts2");
    replies_.onSuccess(msg::ETDrugListReply, {this, &ETDrug::onList});
    replies_.onSuccess(msg::ETDrugUpdateReply, {this, &ETDrug::onUpdated});
    // Asked for last, once the reply handlers above are in place.
    reqDrugList(shopType);
    return true;
}

void ETDrug::reqDrugList(ShopType type) {
    showNetWait();
    ETDrugRequest request;
    request.setTab(int32_t(type));
    SendHandler::sendMessage(request);
}

void ETDrug::reqUpdateItem(int32_t id) {
    showNetWait();
    ETDrugUpdateRequest request;
    request.setId(id);
    SendHandler::sendMessage(request);
}

void ETDrug::onList(NetPackage& package) {
    ETDrugResponse reply(true);
    reply.read(package);
    // The reply is read completely before anything is stored, so a truncated one leaves the old
    // goods and rows standing.
    if (package.truncated())
        return;
    material = reply.getMaterial();
    items = std::move(reply.items);
    showDrugList();
    layout_.setNumber("sl1", material);
}

void ETDrug::onUpdated(NetPackage&) {
    // The answer's body is not read; the fresh list brings the new state of every row.
    reqDrugList(shopType);
}

void ETDrug::upgrade(size_t row) {
    // The row number is checked against the goods held now, and a number past their end sends
    // nothing.
    if (row < items.size())
        reqUpdateItem(int32_t(items[row].id));
}

void ETDrug::showDrugList() {
    // Only the list after an empty one starts at the top.
    if (list.size() == 0)
        list.scrollToTop();
    // Must come after the size test above, which would otherwise find the list empty every time.
    list.clear();
    qv::UIScrollView* view = list.scrollView();
    const engine::Size size = layout_.sizeOf(kRowTemplate);
    // Each row one template height below the one before, the fraction dropped after each.
    int y = 0;
    for (size_t index = 0; index < items.size(); ++index) {
        // Tag and position follow the record's index, so a row that cannot be made leaves a gap
        // and the later rows still match their records.
        if (Layout::Component* row = CreateDrugItem(kFirstRowTag + int(index), size, y, items[index]))
            list.addAt(row, view, {0, float(y)});
        // With a template 60.5 high the rows start at 0, 60, 120 and 180.
        y = int(float(y) + size.height);
    }
    list.finish();
}

Layout::Component* ETDrug::CreateDrugItem(int tag, engine::Size, int y, const _drugItem& record) {
    Layout::Component* copy = list.copyNext(tag);
    if (!copy)
        return nullptr;
    copy->setPosition(0, float(y));
    copy->setTag(tag);
    const LayoutView row(copy);
    // A picture that is missing leaves the icon's container empty.
    if (engine::Node* canvas = row.get("0")) {
        ui::UIContainer* icon = upright(
            ui::UIContainer::containerWithImage(qv::stringFormat(kIconPattern, int32_t(record.iconId))));
        const engine::Size room = canvas->getContentSize();
        icon->setAnchorPoint(align::kCenter);
        // Halved as whole numbers, so a canvas 75 wide puts the icon at 37.
        icon->setPosition(float(int(room.width) / 2), float(int(room.height) / 2));
        canvas->addChild(icon, kIconZOrder);
    }
    const RowColours& colours = record.active != 0 ? kActive : kGreyed;
    row.setText("3", record.title, colours.title);
    row.setText("4", record.subtitle, colours.subtitle);
    if (engine::Node* field = row.get("5")) {
        TextShow* lines = TextShow::node(int(field->getContentSize().width));
        lines->addText(record.detail, colours.detail);
        lines->addText(" ", colours.blank);
        lines->addText(record.detailNote, colours.detailNote);
        row.fill("5", lines);
    }
    row.setNumber("10", record.upgradeCost, rgb::kYellow);
    // All three start hidden and the switch shows at most one of them; a state other than 0, 1 or
    // 2 shows none.
    row.hide(kUpgrade, kNoUpgrade, "manji");
    switch (record.state) {
    case 0:
        row.show(kUpgrade);
        break;
    case 1:
        row.show(kNoUpgrade);
        break;
    case 2:
        // In this state the cost in "10" is hidden too, along with "6" and "9".
        row.hide("6", "10", "9");
        row.show("manji");
        break;
    default:
        break;
    }
    return copy;
}

EndlessTrialShop* EndlessTrialShop::create() {
    return engine::create<EndlessTrialShop>();
}

bool EndlessTrialShop::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    for (size_t index = 0; index < kTabs.size(); ++index) {
        if (auto* toggle = layout_.get<ui::UEPToggleButton>(kTabs[index].toggle))
            toggle->setSelectedTouchInvalid(true);
        layout_.setChecked(kTabs[index].toggle, false);
        layout_.onTap(kTabs[index].toggle, [this, index] { showTab(index); });
        if (kTabs[index].type == kFirstTab)
            currentTab = index;
    }
    // The loop has found the index of kFirstTab by now: Reinforce is at 1, so "sc" is the toggle
    // checked.
    layout_.setChecked(kTabs[currentTab].toggle, true);
    // The frame opens even if its tab could not be built; shownTab() then gives null.
    if (ETDrug* tab = ETDrug::create(kFirstTab))
        addChild(tab, 0, kTabTag);
    return true;
}

ETDrug* EndlessTrialShop::shownTab() const {
    return dynamic_cast<ETDrug*>(getChildByTag(kTabTag));
}

void EndlessTrialShop::showTab(size_t toggle) {
    if (toggle != currentTab) {
        // The old tab goes first, because both use kTabTag and shownTab() looks up a single child
        // by it.
        removeChildByTag(kTabTag, true);
        layout_.setChecked(kTabs[currentTab].toggle, false);
        currentTab = toggle;
        if (ETDrug* tab = ETDrug::create(kTabs[toggle].type))
            addChild(tab, 0, kTabTag);
    }
    // Done on both paths, so a tap on the tab already shown leaves its toggle checked and its
    // goods untouched.
    layout_.setChecked(kTabs[currentTab].toggle, true);
}

} // namespace quivane
