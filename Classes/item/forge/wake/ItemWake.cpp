#include "Classes/item/forge/wake/ItemWake.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/forge/ItemMenuUI.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/item/forge/wake/ItemWakeDetail.h"
#include "Classes/item/forge/wake/WakeMaterialsResponse.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/forge.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPLabel.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr TextId kStateNames{TextFile::Wakeup, 1}; ///< Of state 0; the next ones follow.
constexpr TextId kNoDirection{TextFile::Wakeup, 8};
constexpr TextId kEffect{TextFile::Wakeup, 9};
constexpr TextId kSet{TextFile::Wakeup, 10};
constexpr TextId kLacking{TextFile::Wakeup, 12};
constexpr TextId kAwakenFurther{TextFile::Wakeup, 13};
constexpr TextId kAwakenOtherWay{TextFile::Wakeup, 14};
constexpr TextId kDirectionNames{TextFile::Wakeup, 14}; ///< Plus the direction, from 1.

constexpr int kHighestState = 4;
/// The item may go on in any direction from its present state.
constexpr int kAnyDirection = 5;

// The two panels, each with its set button and the hint that stands in for an empty one.
constexpr char kCurrentPanel[] = "nk42";
constexpr char kCurrentSet[] = "nk43";
constexpr char kCurrentHint[] = "cwts2";
constexpr char kDirectionPanel[] = "nk52";
constexpr char kDirectionSet[] = "nk53";
constexpr char kDirectionHint[] = "cwts3";

// Where the panels' lines go, and how they look.
constexpr float kLeftX = 30;
constexpr float kRightX = 200;
constexpr float kLineStep = 20;
constexpr float kTitleOffset = 40;
constexpr char kTitleColor[] = "ff00ff00";

std::string stateName(int state) {
    return text(kStateNames + state);
}

std::string directionName(int direction) {
    return text(kDirectionNames + direction);
}

std::string toggleOf(int direction) {
    return numbered("nk", direction + 21);
}

std::string markerOf(int direction) {
    return "nk2" + std::to_string(direction) + "1";
}

ItemMenuUI* frame() {
    return ItemMenuUI::itemMenu();
}

PropItemDisplay* forgeItem() {
    return frame() ? frame()->getItemDisplay() : nullptr;
}

/// A line of markup at `(x, y)` of the view; gives it, so that its height can be read.
TextShow* addLine(qv::UIScrollView& view, float width, const std::string& markup, float x, float y) {
    TextShow* line = TextShow::node(int(width), 0, qv::COLOR_BLACK);
    line->addText(markup, qv::TextAnchor::Left);
    line->setPosition(x, y);
    view.addComponent(line);
    return line;
}

/// Stands for the server's text in the words of a text table, which go around it.
constexpr char kServed[] = "\x1f";

/// The server writes effects and set names as markup of their own, which the words around keep whole.
std::string aroundServed(const std::string& words, const std::string& served) {
    const size_t at = words.find(kServed);
    if (at == std::string::npos)
        return "<f>" + words + "</f>";
    return markupAround(std::string_view(words).substr(0, at), served,
                        std::string_view(words).substr(at + sizeof kServed - 1));
}

/// The server's names of attributes may be markup of their own, as its effects are.
std::string rangeMarkup(const WakeProperty& property) {
    std::string amount = std::to_string(property.value);
    if (property.value != property.value2)
        amount += "-" + std::to_string(property.value2);
    return markupAround({}, property.name, " + " + amount);
}

/// A fixed amount is unsigned, unlike the ends of a range.
std::string fixedMarkup(const WakeProperty& property) {
    const bool percent = property.type == WakeProperty::Type::FlatOrPercent && property.value != 0;
    return markupAround({}, property.name,
                        " + " + std::to_string(uint32_t(property.value2)) + (percent ? "%" : ""));
}

} // namespace

ItemWake* ItemWake::node() {
    if (!forgeItem())
        return nullptr;
    return engine::create<ItemWake>();
}

ItemWake::ItemWake() {
    replies_.onAnswer(msg::WakeMaterialsReply, {this, &ItemWake::onMaterials});
    replies_.onSuccess(msg::WakeUpReply, {this, &ItemWake::onWoken});
}

ItemWake::~ItemWake() = default;

bool ItemWake::init() {
    PropItemDisplay* item = forgeItem();
    if (!item)
        return false;
    std::vector<std::string> toggles;
    for (int direction = 1; direction <= WakeMaterialsResponse::kDirections; ++direction)
        toggles.push_back(toggleOf(direction));
    directions_.attach(layout_, std::move(toggles), {this, &ItemWake::pickDirection});
    layout_.onTap("jxbut", {this, &ItemWake::awaken});
    layout_.onTap(kCurrentSet, [this] { openSet(0); });
    layout_.onTap(kDirectionSet, {this, &ItemWake::openPickedSet});
    layout_.onTap("zb", {this, &ItemWake::showItemDetail});
    layout_.onTapOneOf(numbered("dj", 0, kMaterialSlots - 1), {this, &ItemWake::showMaterialDetail});

    showNetWait();
    packOrEqu_ = frame()->getPackOrEqu();
    SendHandler::wakeMaterials(packOrEqu_, item->unitId);
    return true;
}

void ItemWake::onMaterials(NetPackage& package) {
    if (!package.succeeded()) {
        showRefusal(package);
        return setClosedEvent();
    }
    auto reply = std::make_unique<WakeMaterialsResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    response_ = std::move(reply);
    createUI();
    setWakeMaterial();
    setWakeContent(kCurrentPanel, 0);
}

void ItemWake::createUI() {
    if (layout_.surface())
        return;
    if (!openPage(kLayout))
        return;
}

void ItemWake::setWakeMaterial() {
    if (!layout_.surface())
        return;
    const WakeItemInfo& info = response_->itemInfo;
    if (PropItemDisplay* item = forgeItem()) {
        item->name = info.name;
        frame()->setModiDisplay(item);
    }
    ItemRefining::showTitle(layout_.get<ui::UEPCanvas>("zb"), layout_.get<ui::UEPLabel>("zbname1"),
                            response_->itemInfo.plusLevel);
    curDirection_ = info.curDirection;
    wakeState_ = info.wakeState;
    layout_.setText("jxzt", stateName(wakeState_));

    if (wakeState_ == 0)
        layout_.hide("cwts1");
    else if (direction_ == 0)
        layout_.show("cwts1");
    for (int direction = 1; direction <= WakeMaterialsResponse::kDirections; ++direction)
        layout_.setVisible(toggleOf(direction), wakeState_ != 0);
    layout_.setVisible("cwts0", wakeState_ == 0);

    if (wakeState_ == kHighestState) {
        // The present direction can go no further; the others may still be taken.
        for (int direction = 1; direction <= WakeMaterialsResponse::kDirections; ++direction) {
            layout_.setEnabled(toggleOf(direction), curDirection_ != direction);
            layout_.setVisible(markerOf(direction), curDirection_ == direction);
        }
        directions_.mark(Tabs::kNone);
        direction_ = 0;
    }
    changeWakeDirection(direction_);
}

// The toggles are one group, in which a tap puts its own down: a reply leaves them as they stand.
void ItemWake::changeWakeDirection(int direction) {
    if (direction == 0 && wakeState_ != 0) {
        layout_.show("cwts1", kDirectionHint);
        for (int slot = 0; slot < kMaterialSlots; ++slot)
            layout_.hide(numbered("dj", slot), numbered("cailiao", slot), numbered("shuliang", slot));
        layout_.hide(kDirectionSet);
        if (qv::UIScrollView* view = layout_.scrollView(kDirectionPanel))
            view->removeAllComponent(true);
        return;
    }
    if (wakeState_ == 0) {
        showMaterials(*response_->needsOf(0));
        return setWakeContent(kDirectionPanel, 1);
    }
    if (const std::vector<WakingNeed>* needs = response_->needsOf(direction); needs && direction != 0) {
        layout_.hide("cwts1");
        showMaterials(*needs);
        setWakeContent(kDirectionPanel, direction);
    }
}

// A slot that the list does not reach keeps what it showed; only the view without a direction clears them.
// The page has no slot beyond its two.
void ItemWake::showMaterials(const std::vector<WakingNeed>& needs) {
    const size_t shown = std::min(needs.size(), size_t(kMaterialSlots));
    for (size_t index = 0; index < shown; ++index) {
        const WakingNeed& need = needs[index];
        const std::string slot = numbered("dj", int(index));
        const std::string name = numbered("cailiao", int(index));
        const std::string count = numbered("shuliang", int(index));
        layout_.show(slot, name, count);
        ItemShow* icon = ItemShow::node(-1, false, layout_.sizeOf(slot), true);
        icon->updateItem(int16_t(need.icon), 0, int8_t(need.quality), 0);
        layout_.empty(slot);
        layout_.fill(slot, icon);
        if (engine::Node* label = layout_.get(name)) {
            // The name stands in the middle of its label, in the material's quality colour.
            TextShow* shown = TextShow::node(0, 0, qv::COLOR_BLACK);
            shown->setText(need.name, qualityColor(need.quality), qv::TextAnchor::Center);
            shown->setAnchorPoint(align::kCenter);
            const engine::Size size = label->getContentSize();
            shown->setPosition(size.width * 0.5f, size.height * 0.5f);
            layout_.empty(name);
            layout_.fill(name, shown);
        }
        layout_.setText(count, std::to_string(need.have) + "/" + std::to_string(need.need),
                        need.have >= need.need ? rgb::kWhite : rgb::kRed);
    }
}

bool ItemWake::getFlagType(int direction) const {
    const std::vector<WakingNeed>* needs = response_ ? response_->needsOf(direction) : nullptr;
    if (!needs)
        return true;
    return std::all_of(needs->begin(), needs->end(),
                       [](const WakingNeed& need) { return need.have >= need.need; });
}

void ItemWake::setWakeContent(const std::string& panel, int index) {
    const WakeBlock* block = response_ ? response_->block(index) : nullptr;
    qv::UIScrollView* view = layout_.surface() ? layout_.scrollView(panel) : nullptr;
    if (!block || !view)
        return;
    view->removeAllComponent(true);
    view->lookAt(0, 0, false);
    const float width = layout_.sizeOf(panel).width;
    const char* setButton = index == 0 ? kCurrentSet : kDirectionSet;
    const char* hint = index == 0 ? kCurrentHint : kDirectionHint;
    if (index == 0 && curDirection_ == 0) {
        layout_.show(hint);
        layout_.hide(setButton);
        return;
    }
    layout_.setVisible(setButton, block->hasSuit);
    layout_.hide(hint);

    float x = kLeftX;
    float y = 0;
    if (wakeState_ >= 2) {
        const bool further = index != 0 && direction_ == curDirection_;
        const int titleState = further ? wakeState_ + 1 : wakeState_;
        const int titleDirection = index == 0 ? curDirection_ : direction_;
        addLine(*view, width,
                std::string("<f color=\"") + kTitleColor + "\">" + stateName(titleState) + "(" +
                    directionName(titleDirection) + ")</f>",
                width * 0.5f - kTitleOffset, y);
        y += kLineStep;
    }

    // Ranges go one to a line, but an equal pair at an odd place shares the line above on its right.
    for (size_t i = 0; i < block->rangeProps.size(); ++i) {
        const WakeProperty& property = block->rangeProps[i];
        if (property.value == property.value2 && i % 2 == 1) {
            x = kRightX;
            y -= kLineStep;
        } else {
            x = kLeftX;
        }
        addLine(*view, width, rangeMarkup(property), x, y);
        y += kLineStep;
    }

    // Two fixed attributes to a line, the even ones on the left.
    x = kLeftX;
    int rowBase = int(y);
    int rowOffset = 0;
    float lastY = 0;
    for (size_t j = 0; j < block->fixedProps.size(); ++j) {
        lastY = float(rowBase + rowOffset);
        x = j % 2 == 1 ? kRightX : kLeftX;
        addLine(*view, width, fixedMarkup(block->fixedProps[j]), x, lastY);
        if (j % 2 == 1)
            rowOffset += int(kLineStep);
    }
    if (!block->fixedProps.empty())
        rowBase = int(lastY + kLineStep);
    x = kLeftX;
    y = float(rowBase);

    for (const std::string& effect : block->effectTexts) {
        TextShow* line =
            addLine(*view, width - kLeftX, aroundServed(text(kEffect, kServed), effect), kLeftX, y);
        y += line->getContentSize().height;
    }
    if (!block->suitName.empty()) {
        addLine(*view, width - kLeftX,
                aroundServed(text(kSet, kServed, block->suitOwned, block->suitTotal), block->suitName),
                kLeftX, y);
    }
}

void ItemWake::pickDirection(int position) {
    direction_ = position + 1;
    changeWakeDirection(direction_);
}

void ItemWake::awaken() {
    const PropItemDisplay* item = forgeItem();
    if (!response_ || !item)
        return;
    if (direction_ == 0 && wakeState_ != 0) {
        boxes_.open({.text = text(kNoDirection), .withCancel = false, .okCommand = "wakeupnodirec"});
        return;
    }
    if (const std::string* refused = response_->refuseTextOf(direction_); refused && !refused->empty())
        return showError(*refused);
    if (!getFlagType(direction_)) {
        boxes_.open({.text = text(kLacking), .withCancel = false, .okCommand = "wakeupnomatials"});
        return;
    }
    if (wakeState_ == 0)
        return sendStep(item->unitId, direction_);
    const std::string question =
        direction_ == curDirection_ || curDirection_ == kAnyDirection
            ? text(kAwakenFurther, directionName(direction_), stateName(wakeState_),
                   stateName(wakeState_ + 1))
            : text(kAwakenOtherWay, directionName(direction_), stateName(wakeState_));
    // An answer at the highest state clears the pick while the box is open: the OK still awakens the item
    // that the question named in its direction, never whatever is picked by then.
    boxes_.open({.text = question,
                 .onOk = [this, unit = item->unitId, asked = direction_] { sendStep(unit, asked); },
                 .okCommand = "wake_ok",
                 .cancelCommand = "back",
                 .owner = this});
}

void ItemWake::sendStep(const UnitId& unit, int direction) {
    showNetWait();
    SendHandler::wakeUp(packOrEqu_, unit, uint8_t(direction));
}

void ItemWake::onWoken(NetPackage&) {
    ui::UESurfaceNode* surface = layout_.surface();
    ui::UEPRoot* root = surface ? surface->getMainRoot() : nullptr;
    if (!root)
        return;
    if (ui::SimpleAnimat* effect = oneShotAnimation(kEffectFile, kEffectSprite)) {
        effect->setFrameInterval(kEffectFrameSeconds);
        const engine::Size size = root->getContentSize();
        effect->setPosition(size.width * 0.5f, size.height * 0.5f - 30);
        root->addChild(effect, 1);
    }
}

void ItemWake::openSet(int index) {
    if (!response_)
        return;
    if (MenuManage* stack = mainScreenStack())
        stack->setMenuController(ItemWakeDetail::node(*response_, index));
}

void ItemWake::openPickedSet() {
    if (direction_ == 0) {
        boxes_.open({.text = text(kNoDirection), .withCancel = false, .okCommand = "wakeupnodirec"});
        return;
    }
    openSet(direction_);
}

void ItemWake::showMaterialDetail(int slot) {
    const std::vector<WakingNeed>* needs = response_ ? response_->needsOf(direction_) : nullptr;
    // A slot that the picked direction does not fill shows what an earlier one drew: it leads nowhere.
    if (!needs || size_t(slot) >= needs->size() || !frame())
        return;
    showNetWait();
    frame()->showDisplayInfo((*needs)[size_t(slot)].itemId);
}

void ItemWake::showItemDetail() {
    if (!frame())
        return;
    showNetWait();
    frame()->showDisplayInfo();
}

} // namespace quivane
