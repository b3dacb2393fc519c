/*
 * Runs the screen on which one fashion is composed from ticked materials: it asks the server for
 * the compose info, draws it, opens a second screen to pick materials and sends the request. The
 * shared state is `compInfo_`, which the selection screen receives too; each readable info reply
 * replaces it whole, ticks and material list included. The layout is opened only when the first
 * info for this fashion arrives. Ticks made in the selection count once saveSelectItem has copied
 * them, and closeSelectUI then redraws what depends on them. A successful compose may bring a new
 * unit id, under which `init` asks for the info again.
 */
#include "Classes/avatar/fashion/FashionComp.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/fashion/FashionCompSelect.h"
#include "Classes/avatar/fashion/FashionTip.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/forge.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UECanvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "shizhuanghecheng/ui_shizhuanghecheng.gui.xml";
constexpr char kSlotFrame[] = "dkuang";
constexpr char kIcon[] = "zb";
constexpr char kName[] = "zbname1";
constexpr char kBar[] = "jingyan";
constexpr char kAttributes[] = "nk3";
constexpr char kNextIcon[] = "zb5";
constexpr char kOtherItemsPane[] = "knewhdgdt";
constexpr char kOtherItemModel[] = "zb1";
constexpr char kOtherItemsBesideNextPane[] = "ewhdgdk";
constexpr char kOtherItemBesideNextModel[] = "zb6";
constexpr char kPlusMark[] = "uieffect/chongwu/jiahao/jia.xml";

constexpr TextId kAsksFirst{TextFile::Warning, 277};
constexpr TextId kAtHighestLevel{TextFile::Warning, 278};
constexpr TextId kNoMaterials{TextFile::Warning, 279};
constexpr TextId kNoMaterialsOther{TextFile::Warning, 506};

// The tags of what the code adds to a material slot.
/// The slot and the text that a component holds, by the tag that they have in it.
constexpr int kContentTag = 1;
// A material slot holds either the plus mark or a material's item; updateSelectItem removes one
// before it adds the other.
constexpr int kPlusTag = 9;
constexpr int kMaterialTag = 10;
constexpr engine::Point kPlusInset{15, 15};
constexpr float kAttributeRowHeight = 28;
constexpr engine::Point kAttributeOrigin{30, 10};

/// What an item slot shows of an item row: its icon in its quality's frame.
/// The component's item slot, made the first time, centred at z-order 0.
ItemShow* slotIn(const LayoutView& view, std::string_view name) {
    auto* component = view.get(name);
    if (!component)
        return nullptr;
    // An existing slot is reused, so a redraw updates it and doesn't stack a second one on top.
    if (auto* slot = dynamic_cast<ItemShow*>(component->getChildByTag(kContentTag)))
        return slot;
    auto* slot = ItemShow::node(component->getContentSize());
    slot->setTag(kContentTag);
    place(component, slot, align::kCenter);
    return slot;
}

// Makes a new slot on each call, unlike slotIn, and leaves it to the caller to attach it.
ItemShow* slotFor(engine::Size size, uint32_t iconId, uint8_t quality, int16_t level = 0) {
    auto* slot = ItemShow::node(size);
    slot->updateItem(int16_t(iconId), 0, int8_t(quality), level);
    return slot;
}

// A value of 10 with a bonus of 5 reads +10(+5), the bracket in green; a bonus of 0 leaves the
// bracket out.
std::string attributeMarkup(const FASHION_ATTRIBUTE& attribute) {
    std::string markup = qv::stringFormat("{0%s}+{1%d}", attribute.name, attribute.value);
    if (attribute.addValue != 0)
        markup = qv::stringFormat("{0%s}<a color=\"ff00ff00\">(+{1%d})</a>", markup, attribute.addValue);
    return "<f>" + markup + "</f>";
}

} // namespace

// There is one such screen at a time: while it is open, the arguments are ignored and the open one
// is returned, even for another fashion.
FashionComp* FashionComp::node(UnitIdRef fashion, bool fromBag, uint16_t subtype) {
    if (FashionComp* open = getInstance())
        return open;
    return engine::create<FashionComp>(fashion, fromBag, subtype);
}

// The handlers are registered here, before the layout exists, because it is opened only by the
// reply to the request that `init` sends.
FashionComp::FashionComp(UnitIdRef fashion, bool fromBag, uint16_t subtype)
    : fashionId_(fashion.value()), fromBag_(fromBag), subtype_(subtype) {
    replies_.on(msg::GetFashionCompInfoReply, {this, &FashionComp::onCompInfo});
    replies_.on(msg::GetFashionItemListReply, {this, &FashionComp::onMaterials});
    replies_.on(msg::FashionComposeReply, {this, &FashionComp::onComposed});
    // When a ticked material needs a confirmation, checkSelectItem returns false and the message
    // box carries the compose on instead.
    layout_.onTap("jl", [this] {
        if (checkSelectItem())
            doComp();
    });
    layout_.onTap(kSlotFrame, {this, &FashionComp::openSelectUI});
    // Any numbered child of the slots' frame, a canvas, opens the selection too.
    layout_.onOtherTap([this](Layout::Component& touched) {
        const auto* frame = dynamic_cast<const qv_uiedit::UECanvas*>(touched.getParent());
        int number = 0;
        if (frame && frame->getName() == kSlotFrame && qv::stringToInt(touched.getName(), &number) &&
            number >= 1)
            openSelectUI();
    });
    layout_.onTap(kIcon, {this, &FashionComp::showCurrentDetail});
}

// Also called after a compose, to fetch the info of the resulting fashion, so it must not assume a
// fresh screen.
bool FashionComp::init() {
    if (auto* overlay = TopMessage::getInstance())
        overlay->setNetWaiting(this);
    SendHandler::getFashionCompInfo(fashionId_, getFashionFrom());
    return true;
}

void FashionComp::overTimeResult() {
    setClosedEvent();
}

void FashionComp::setClosedEvent() {
    setClosed();
}

// However the screen leaves, the father that it still names is the detail it was opened from.
FashionComp::~FashionComp() {
    // The detail needs a refresh only after a compose that went through, and `fashionId_` is the
    // composed fashion's by then. If the pack doesn't hold that item, the detail keeps what it
    // shows.
    auto* detail = dynamic_cast<ItemDetail*>(getFather());
    if (!composed_ || !detail)
        return;
    Pack* pack = fromBag_ ? userData().getFashionPacksack() : userData().getEquipPack();
    if (PropItemDisplay* fashion = pack ? pack->getItemByUnitId(fashionId_) : nullptr)
        detail->reset(fashion);
}

// Replies.

void FashionComp::onCompInfo(NetPackage& package) {
    // A refusal closes the screen even if an earlier info is already drawn, whereas an unreadable
    // reply below keeps a drawn screen open.
    if (!package.succeeded()) {
        showRefusal(package);
        setClosedEvent();
        return closeNetWait();
    }
    auto info = std::make_shared<FashionCompResponse>();
    if (!info->readCompInfo(package)) {
        // This was the answer that the tip waited for: a later compose info, unasked or after a compose of
        // another outcome, is none.
        showTip_ = false;
        // A screen that never got its fashion would stand empty.
        if (!layout_.surface())
            setClosedEvent();
        return closeNetWait();
    }
    // Replacing the pointer, and not the contents, is what lets an open question in
    // checkSelectItem notice that its ticks are gone.
    compInfo_ = std::move(info);
    // An info for another unit id is kept but not drawn, and `drawn_` goes on naming the one on
    // the screen.
    if (compInfo_->unitId == fashionId_)
        createUI();
    // Set by onComposed, so the tip shows the info that arrives after the compose and not the one
    // from before it.
    if (showTip_) {
        showTip_ = false;
        openScreenAbove(*this, FashionTip::node(compInfo_));
    }
    closeNetWait();
}

void FashionComp::onMaterials(NetPackage& package) {
    // Comes first so that each way out below has already ended the wait.
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    // The list is read into a compose info once: a second copy would drop the saved ticks, and open a
    // selection that nobody asked for.
    if (selectUI_ || !compInfo_ || compInfo_->listLoaded || !compInfo_->readSelectList(package))
        return;
    // From now on openSelectUI shows this list without asking the server, until a new compose info
    // replaces it.
    compInfo_->listLoaded = true;
    addSelectUI();
}

// The fashion's unit id after composing, and the outcome.
void FashionComp::onComposed(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    // The two values must be read in this order, as they stand in the package. A truncated package
    // changes nothing on the screen.
    const UnitId composedId = package.popUnitId();
    const uint8_t outcome = package.popU8();
    if (package.truncated())
        return;
    composed_ = true;
    // Must come before `init`, which asks for the info by this id.
    fashionId_ = composedId;
    init();
    // The tip has to wait for the info that was just asked for; the effect needs no data and plays
    // at once.
    if (outcome == kOutcomeTip)
        showTip_ = true;
    else if (outcome == kOutcomeEffect)
        playLevelUp();
}

void FashionComp::playLevelUp() {
    playFashionLevelUp(layout_);
}

// Touches and actions.

void FashionComp::openSelectUI() {
    if (selectUI_ || !compInfo_)
        return;
    if (compInfo_->atHighestLevel())
        return showError(kAtHighestLevel);
    if (compInfo_->listLoaded)
        return addSelectUI();
    showNetWait();
    SendHandler::getFashionItemList(fashionId_, getFashionFrom());
}

void FashionComp::addSelectUI() {
    // An empty list still counts as loaded, so another tap brings this message again without a new
    // request.
    if (compInfo_->items.empty())
        return showError(subtype_ == kOtherGarment ? kNoMaterialsOther : kNoMaterials);
    FashionCompSelect* select = FashionCompSelect::node(compInfo_, subtype_);
    // Remembered so that neither a tap nor a late list opens a second selection; closeSelectUI
    // clears it.
    selectUI_ = select;
    openScreenAbove(*this, select);
}

// Takes over the pending ticks, `preSelected`, as the real ones, `selected`, which the slots and
// the request go by. Nothing is redrawn here.
void FashionComp::saveSelectItem() {
    if (!compInfo_)
        return;
    for (FASHIONITEM& material : compInfo_->items) {
        if (material.selected != material.preSelected) {
            // Only ever set here, so several saves add up until closeSelectUI redraws and clears
            // it.
            selectChanged_ = true;
            material.selected = material.preSelected;
        }
    }
    // The bonuses are listed from one added level upwards: 2 added levels take the entry at index
    // 1. No added level, or more than the table holds, gives 0.
    const int16_t added = compInfo_->addLevel;
    const int32_t bonus = added > 0 && size_t(added) <= compInfo_->levelBonus.size()
                              ? compInfo_->levelBonus[size_t(added) - 1]
                              : 0;
    // Every attribute gets the same bonus, and 0 wipes the one from an earlier selection.
    for (FASHION_ATTRIBUTE& attribute : compInfo_->attributes)
        attribute.addValue = bonus;
}

// Redraws the slots and attributes only if a save changed a tick, then gives up the reference so
// that the selection can be opened again.
void FashionComp::closeSelectUI() {
    if (selectChanged_) {
        selectChanged_ = false;
        updateSelectItem();
        updateAttribute();
    }
    selectUI_.reset();
}

// True means that the caller may compose at once. False means that there is no info yet or that a
// question was opened, whose OK button composes later. The first ticked material that needs a
// confirmation ends the loop, so several of them still ask once.
bool FashionComp::checkSelectItem() {
    if (!compInfo_)
        return false;
    for (const FASHIONITEM& material : compInfo_->items) {
        if (material.selected && material.needConfirm == 1) {
            // A compose info that comes meanwhile clears the ticks that the question is about.
            boxes_.open({.text = text(kAsksFirst),
                         .onOk =
                             [this, asked = std::weak_ptr(compInfo_)] {
                                 // The weak pointer doesn't keep an old info alive; if another has
                                 // taken its place, the comparison fails and OK does nothing.
                                 if (asked.lock() == compInfo_)
                                     doComp();
                             },
                         .okCommand = "comp",
                         .cancelCommand = "back"});
            return false;
        }
    }
    return true;
}

void FashionComp::doComp() {
    if (!compInfo_)
        return;
    // Checked here as well as in openSelectUI, because the compose button can be tapped without
    // opening the selection.
    if (compInfo_->atHighestLevel())
        return showError(kAtHighestLevel);
    FashionCompRequest request;
    request.fashionId = fashionId_;
    request.from = getFashionFrom();
    // Materials go by their unit ids, in the order of the list, and only those with a saved tick.
    for (const FASHIONITEM& material : compInfo_->items) {
        if (material.selected)
            request.itemIds.push_back(material.unitId);
    }
    SendHandler::sendMessage(request);
    showNetWait();
}

void FashionComp::showCurrentDetail() {
    openDetailOnTop(
        ItemDetail::fashionCompNode(fashionId_, getFashionFrom(), fashionId_, 0, kDetailOfFashion));
}

// Goes by `drawn_` and not `compInfo_`, because the index in the event was given when the items
// were drawn, and a later info may hold another list.
void FashionComp::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || !drawn_)
        return;
    const std::string action = event->name();
    if (action == "nextitem" && drawn_->nextItem) {
        engine::log("itemdetail nextItem");
        return openDetailOnTop(ItemDetail::fashionCompNode(fashionId_, getFashionFrom(), nullptr,
                                                           drawn_->nextItem->tempId, kDetailOfNextFashion));
    }
    // Checked against the drawn list before use, so an index outside it opens nothing.
    const intptr_t index = event->data();
    if (action == "otheritem" && index >= 0 && size_t(index) < drawn_->otherItems.size())
        openDetailOnTop(ItemDetail::fashionCompNode(fashionId_, getFashionFrom(), nullptr,
                                                    drawn_->otherItems[size_t(index)].tempId,
                                                    kDetailOfOtherItem));
}

void FashionComp::openDetailOnTop(MenuController* detail) {
    if (detail)
        openScreenAbove(*this, detail);
}

// Drawing.

void FashionComp::createUI() {
    // Opening and preparing the layout happens once; later infos only redraw the contents below.
    if (!layout_.surface()) {
        // Without its layout the screen would stand empty and hold the place of the one compose screen.
        if (!openLayout(kLayoutFile, Presentation::Modal))
            return setClosedEvent();
        // The bar's whole width is kept as its tag, for it is drawn narrower.
        if (auto* bar = layout_.get(kBar)) {
            bar->setClipBounds(true);
            // A bar 200.7 points wide keeps 200 here, which showFashion multiplies by the filled
            // share.
            bar->setTag(int(std::floor(bar->getContentSize().width)));
        }
        const bool other = subtype_ == kOtherGarment;
        layout_.setVisible("hectsy", !other);
        layout_.setVisible("ywhcts", other);
        layout_.setVisible("biaoti", !other);
        layout_.setVisible("biaoti2", other);
        // The template of each pane is its first item, and the others are its copies.
        for (const auto& [list, pane, model] :
             {std::tuple{&otherItems_, kOtherItemsPane, kOtherItemModel},
              std::tuple{&otherItemsBesideNext_, kOtherItemsBesideNextPane, kOtherItemBesideNextModel}}) {
            list->attach(layout_, pane, model);
            list->firstRowIsTemplate();
            list->setColumns(RowList::kOneLine);
        }
    }
    // Set together with the drawing, so that taps are looked up in the info whose items they show.
    drawn_ = compInfo_;
    showFashion();
    udpateGetItem();
    updateSelectItem();
    updateAttribute();
}

// Creates the text on first use and finds it by its tag afterwards. Null when the layout has no
// such component.
TextShow* writeInLabel(const LayoutView& view, std::string_view label, const std::string& markup, int width,
                       int zOrder, qv::TextAnchor anchor) {
    auto* component = view.get(label);
    if (!component)
        return nullptr;
    auto* text = dynamic_cast<TextShow*>(component->getChildByTag(kContentTag));
    if (!text) {
        text = TextShow::node(width, 0, qv::COLOR_BLACK);
        text->setAnchorPoint(align::kLeft);
        text->setPosition(0, component->getContentSize().height / 2);
        component->addChild(text, zOrder, kContentTag);
    }
    // The text is kept between calls, so without this the new markup would follow the old.
    text->clearText();
    text->addText(markup, anchor);
    return text;
}

void FashionComp::showFashion() {
    const FashionCompResponse& info = *compInfo_;
    if (ItemShow* slot = slotIn(layout_, kIcon))
        slot->updateItem(int16_t(info.iconId), 0, int8_t(info.quality), 0);
    writeInLabel(layout_, kName, fashionNameMarkup(info.name, info.level, info.quality),
                 int(layout_.sizeOf(kName).width), 0, qv::TextAnchor::Center);
    // A level that takes no experience draws an empty bar.
    const double filled = info.needExp != 0 ? double(info.exp) / info.needExp : 0.0;
    // Worked out from the full width in the tag, not the current width, or each redraw would
    // shrink the bar further. With 50 of 200 experience and a tag of 200 it becomes 50 wide.
    if (auto* bar = layout_.get(kBar))
        bar->setContentSize({float(bar->getTag() * filled), bar->getContentSize().height});
    layout_.setText("exp", qv::stringFormat("{0%d}/{1%d}", info.exp, info.needExp));
}

void FashionComp::updateSelectItem() {
    if (!compInfo_)
        return;
    // Kept outside the loop over the slots, so each slot goes on where the last one stopped. Ticks
    // on the second and fifth material fill slots 1 and 2, without gaps.
    auto material = compInfo_->items.begin();
    const auto nextSelected = [&]() -> const FASHIONITEM* {
        while (material != compInfo_->items.end() && !material->selected)
            ++material;
        // Hands out the current material and steps past it, so that the next slot can't show it
        // again.
        return material == compInfo_->items.end() ? nullptr : &*material++;
    };
    const LayoutView frame = layout_.inside(kSlotFrame);
    for (size_t slot = 1; slot <= kMaterialSlots; ++slot) {
        engine::Node* canvas = frame.find(std::to_string(slot));
        if (!canvas)
            return;
        if (const FASHIONITEM* shown = nextSelected()) {
            canvas->removeChildByTag(kPlusTag);
            auto* slot = dynamic_cast<ItemShow*>(canvas->getChildByTag(kMaterialTag));
            if (!slot) {
                slot = ItemShow::node(canvas->getContentSize());
                canvas->addChild(slot, 1, kMaterialTag);
            }
            slot->updateItem(int16_t(shown->iconId), 0, int8_t(shown->quality), shown->level);
            continue;
        }
        canvas->removeChildByTag(kMaterialTag);
        // A mark that is already there goes on playing and isn't started anew.
        if (canvas->getChildByTag(kPlusTag))
            continue;
        if (auto* plus = loopingAnimation(kPlusMark, "gif")) {
            // 15 points in from the right edge, and 15 from the origin in height.
            plus->setPosition(canvas->getContentSize().width - kPlusInset.x, kPlusInset.y);
            canvas->addChild(plus, 1, kPlusTag);
        }
    }
    layout_.setNumber("tjy1", compInfo_->selectExp);
    writeInLabel(layout_, "tjy2", levelPreviewMarkup(compInfo_->level, compInfo_->addLevel), 0, 1,
                 qv::TextAnchor::Left);
}

void FashionComp::udpateGetItem() {
    const FashionCompResponse& info = *compInfo_;
    // Both panes are emptied before one is chosen, for the last info may have filled the other
    // one.
    layout_.empty(kNextIcon);
    resetGetItemArea(kOtherItemsPane);
    resetGetItemArea(kOtherItemsBesideNextPane);
    if (info.atHighestLevel()) {
        layout_.hide("xnk", "xnk1");
        layout_.show("zddjtx");
        return;
    }
    // With a next item, the other items move to the pane beside it; without one they have a pane
    // to themselves. The two panes have their own lists and templates.
    const bool next = info.nextItem.has_value();
    layout_.setVisible("xnk", !next);
    layout_.setVisible("xnk1", next);
    layout_.hide("zddjtx");
    RowList& list = next ? otherItemsBesideNext_ : otherItems_;
    const char* modelName = next ? kOtherItemBesideNextModel : kOtherItemModel;
    // A list without other items hides the template; the next list that has some shows it again, or its
    // first item would stay unseen.
    bool& modelHidden = next ? besideNextModelHidden_ : modelHidden_;
    if (info.otherItems.empty()) {
        layout_.hide(modelName);
        modelHidden = true;
    } else if (std::exchange(modelHidden, false)) {
        layout_.show(modelName);
    }
    const Layout::Component* model = layout_.get(modelName);
    const engine::Point place = model ? model->getPosition() : engine::Point{};
    // The template stays where the layout has it; each copy stands at its own height, a quarter of a slot's
    // width after the one before, in whole points.
    float x = std::floor(place.x);
    for (size_t index = 0; index < info.otherItems.size(); ++index) {
        const SimpleItem& item = info.otherItems[index];
        LayoutView row = list.add();
        if (!row)
            break;
        engine::Node* canvas = row.root();
        canvas->setPosition(index == 0 ? place : engine::Point{x, place.y});
        // With a template at x 10.5 and slots 80 wide, the items stand at 10.5, 110 and 210: the
        // first keeps its exact place, the others start from its rounded one.
        x = std::floor(x + canvas->getContentSize().width * 5 / 4);
        auto* slot = slotFor(canvas->getContentSize(), item.iconId, item.quality);
        // The index comes back through itemAction, which looks it up in `drawn_->otherItems`, so
        // it must be the position in that list.
        slot->setItemAction(intptr_t(index), this, "otheritem");
        row.root()->addChild(slot);
    }
    list.finish();
    if (next) {
        auto* slot = slotFor(layout_.sizeOf(kNextIcon), info.nextItem->iconId, info.nextItem->quality);
        // The 0 is only a filler, as itemAction tells the next item by the action's name and
        // doesn't read its index.
        slot->setItemAction(0, this, "nextitem");
        layout_.fill(kNextIcon, slot);
    }
}

void FashionComp::resetGetItemArea(std::string_view pane) {
    const bool besideNext = pane == kOtherItemsBesideNextPane;
    (besideNext ? otherItemsBesideNext_ : otherItems_).clear();
    // The template stays for the next list, without the item that it showed.
    if (auto* model = layout_.get(besideNext ? kOtherItemBesideNextModel : kOtherItemModel))
        model->removeAllChildren();
}

void FashionComp::updateAttribute() {
    auto* canvas = compInfo_ ? layout_.get(kAttributes) : nullptr;
    if (!canvas)
        return;
    // The lines are built anew each time, so the old ones must go first or both would be drawn
    // over each other.
    layout_.empty(kAttributes);
    const float half = std::floor(canvas->getContentSize().width / 2);
    for (size_t index = 0; index < compInfo_->attributes.size(); ++index) {
        auto* line = TextShow::node(int(half));
        line->addText(attributeMarkup(compInfo_->attributes[index]), qv::TextAnchor::Left);
        line->setAnchorPoint({0, 0});
        // Two columns, filled row by row. On a canvas 301 wide, half is 150, so the attribute at
        // index 3 stands in the right column of the second row, at x 180 and y 38.
        line->setPosition(std::floor(float(index % 2) * half + kAttributeOrigin.x),
                          float(index / 2) * kAttributeRowHeight + kAttributeOrigin.y);
        canvas->addChild(line);
    }
}

} // namespace quivane
