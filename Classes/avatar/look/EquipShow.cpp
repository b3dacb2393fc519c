/*
 * Lays item widgets over the layout's slot canvases and keeps them in step with a pack. `setData`
 * drives the build: the view makes its layers, the model is placed, the slots are added canvas by
 * canvas, and `finishSetData` closes. A widget carries its slot number as its tag, and by that
 * number touches, drops and pack changes find their way between widget and item. `EquipShow` also
 * listens to its pack and to two server replies, while `AvatarEquipShow` shows the pack as it
 * stood at `setData`. Details open on a menu chain that is held weakly and may be gone by then.
 */
#include "Classes/avatar/look/EquipShow.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/avatar/look/RoleShow.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/character.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kCanvas[] = "equipshow";
constexpr char kPreview[] = "roleshow";
constexpr char kPower[] = "shili";
constexpr char kAchievements[] = "chengjiu";
constexpr char kEquipmentTab[] = "uitabview";
constexpr char kFashionTab[] = "uitabview1";
constexpr char kEquipAction[] = "equip";
constexpr char kFashionAction[] = "fashion";
constexpr char kAddMark[] = "uieffect/chongwu/jiahao/jia.xml";

constexpr Rgb kPartNameColor = 0x2e345d;
constexpr int kEquipLayerTag = 1;
constexpr int kFashionLayerTag = 2;
// Added to the slot number to tag a mark, which keeps it apart from the widgets in the same layer:
// slot 3 has its widget at tag 3 and its mark at tag 203.
constexpr int kAddMarkTag = 200;
constexpr engine::Point kAddMarkOffset{10, 10};
/// Better equipment is offered from this level on.
constexpr uint16_t kLevelOfOffers = 18;
// Slots up to this one live in the equipment layer, and the higher ones, 13 to 20 in
// `kEquipSlotPlaces`, in the fashion layer.
constexpr int16_t kLastEquipSlot = 12;

// The detail's contexts for worn items.
constexpr uint8_t kFromRoleBag = 2;
constexpr uint8_t kWorn = 1;
constexpr uint8_t kWornWithAdvice = 28;
constexpr uint8_t kAvatarWorn = 0;

// Without a local player there is no offer. The level itself counts: 17 gets none, 18 does.
bool offersBetterEquipment() {
    const User* user = GameWorld::localUser();
    return user && user->getLevel() >= kLevelOfOffers;
}

// A slot outside the table of names gives an empty text instead of an index out of range.
std::string partName(int16_t slot) {
    const auto& names = PublicConst::getInstance()->equipSlotNames;
    return slot >= 0 && static_cast<size_t>(slot) < names.size() ? names[static_cast<size_t>(slot)]
                                                                 : std::string();
}

// Nothing opens when the chain has gone or no detail was made, so callers pass both on unchecked.
void openIn(MenuManage* manage, ItemDetail* popUp) {
    if (manage && popUp)
        manage->setMenuController(popUp);
}

} // namespace

// EquipView.

EquipView::EquipView(ui::UESurfaceNode* surface, MenuManage* manage, uint8_t context)
    : surface_(surface), manage_(watchChain(manage)), context_(context) {}

// Without the canvas "equipshow" the call changes nothing, not even the pack. Otherwise the pack
// is set first, because building the layers and filling the slots both read it, and the layers
// come before the slots that are added to them.
void EquipView::setData(Player* player, Pack* pack) {
    auto* canvas = LayoutView(surface_).get(kCanvas);
    if (!canvas)
        return;
    pack_ = pack;
    buildLayers(*canvas);
    if (auto* previewCanvas = LayoutView(surface_).get(kPreview)) {
        preview_ = RoleShow::node(player);
        preview_->setContentSize(previewCanvas->getContentSize());
        preview_->setAnchorPoint({0.5f, 0.5f});
        preview_->setPosition(previewCanvas->getContentSize().width / 2,
                              previewCanvas->getContentSize().height / 2);
        // `show` places the copy by the preview's content size, so the size has to be set before
        // this.
        preview_->show();
        previewCanvas->addChild(preview_);
    }
    for (size_t index = 0; index < kEquipSlotPlaces.size(); ++index) {
        // Canvas names count from 1 and the table from 0: index 0 is "itemshow1", which gets
        // equipment slot 3 and fashion slot 13.
        if (auto* slotCanvas = LayoutView(surface_).get(qv::stringFormat("itemshow{0%d}", int(index + 1))))
            addSlots(kEquipSlotPlaces[index], *slotCanvas);
    }
    finishSetData();
}

// Makes the widget for one slot but leaves adding it to a layer to the caller. The slot number
// goes in twice, as the tag for later lookups and as the action's data, which `itemAction` reads
// back.
ItemShow* EquipView::makeSlot(engine::Node& canvas, int16_t slot, const char* action, bool draggable) {
    auto* widget = ItemShow::node(canvas.getContentSize());
    widget->setTag(slot);
    // The layers lie over the canvas "equipshow", which holds the slots' canvases.
    auto* holder = LayoutView(surface_).get(kCanvas);
    // The canvas's origin goes through world space into the holder's space, so the widget lands on
    // its canvas however deep that is nested.
    widget->setPosition(holder->convertToNodeSpace(canvas.convertToWorldSpace({0, 0})));
    if (const PropItemDisplay* item = pack_ ? pack_->getItem(slot) : nullptr)
        widget->updateItem(item);
    widget->setText(partName(slot), kPartNameColor);
    widget->setItemAction(slot, this, action);
    // The guide is asked only while the slot is being built; its start or end later does not
    // change a widget that already exists.
    if (draggable && !NewPlayerHelper::isRunningAndEnabled())
        widget->setEnableDragDrop(true, EquipShow::kDragTag);
    return widget;
}

// EquipShow.

std::unique_ptr<EquipShow> EquipShow::node(ui::UESurfaceNode* surface, MenuManage* manage, uint8_t context) {
    return std::make_unique<EquipShow>(surface, manage, context);
}

EquipShow::EquipShow(ui::UESurfaceNode* surface, MenuManage* manage, uint8_t context)
    : EquipView(surface, manage, context) {
    // The power follows every change that the server tells while the bag is open: what is worn, the level.
    replies_.on(msg::GetGSReply, {this, &EquipShow::onPower});
    replies_.on(msg::AchieventPointReply, {this, &EquipShow::onAchievements});
    // The requests go out after both handlers are in place, so that a reply finds its handler.
    SendHandler::getGS();
    SendHandler::achieventPoint();
}

void EquipShow::buildLayers(engine::Node& canvas) {
    if (pack_)
        pack_->setListener(this);
    // Layers from an earlier `setData` are removed by tag, so a second call replaces them instead
    // of piling new slots on old ones.
    canvas.removeChildByTag(kEquipLayerTag);
    canvas.removeChildByTag(kFashionLayerTag);
    // The tab that is down takes no touch: only the view puts its tabs up and down.
    const LayoutView view(surface_);
    for (const char* name : {kEquipmentTab, kFashionTab}) {
        if (auto* tab = view.find<ui::UEPToggleButton>(name))
            tab->setSelectedTouchInvalid(true);
    }
    equipLayer_ = engine::Node::create();
    fashionLayer_ = engine::Node::create();
    // The tag is the one that `makeSlot` gives to draggable widgets; the two have to stay equal
    // for the area to accept them.
    if (auto* area = dynamic_cast<qv::UICompoment*>(&canvas))
        area->setEnableAcceptDragDrop(true, kDragTag);
    canvas.addChild(fashionLayer_, 0, kFashionLayerTag);
    canvas.addChild(equipLayer_, 0, kEquipLayerTag);
}

// Puts one canvas's pair of slots into the two layers. The equipment widget has to be in its layer
// first, since the mark and the lock take their position from it by tag.
void EquipShow::addSlots(const EquipSlotPlace& place, engine::Node& canvas) {
    const int16_t slot = place.equipSlot;
    equipLayer_->addChild(makeSlot(canvas, slot, kEquipAction, true));
    // The level is checked here at build time, so a player who reaches it later gets the marks
    // with the next `setData`, whereas `itemAction` checks it again at every touch.
    if (!isSpecialSlot(slot) && offersBetterEquipment()) {
        if (auto* mark = loopingAnimation(kAddMark, "gif")) {
            mark->setPosition(equipLayer_->getChildByTag(slot)->getPosition() + kAddMarkOffset);
            // A filled slot gets its mark too, only hidden, so that `updateItem` can show it when
            // the slot empties.
            mark->setVisible(!pack_ || !pack_->getItem(slot));
            equipLayer_->addChild(mark, 0, slot + kAddMarkTag);
        }
    }
    ItemShow* fashion = nullptr;
    // A fashion slot of 0 becomes a lock. It gets neither tag nor action here, so lookups by slot
    // pass over it.
    if (place.fashionSlot == 0) {
        fashion = ItemShow::node(canvas.getContentSize());
        fashion->setPosition(equipLayer_->getChildByTag(slot)->getPosition());
        fashion->setLock(true);
    } else {
        fashion = makeSlot(canvas, place.fashionSlot, kFashionAction, true);
    }
    // A fashion slot stands centred on its canvas.
    const engine::Size size = canvas.getContentSize();
    // With a canvas of 60 by 60 at (100, 40), the centre comes to (130, 70).
    fashion->setPosition(fashion->getPosition() + engine::Point{size.width / 2, size.height / 2});
    fashion->setAnchorPoint({0.5f, 0.5f});
    fashionLayer_->addChild(fashion);
}

// `showType_` starts as `kNone`, so the first call from `finishSetData` is not taken for a repeat.
// Tabs and layers are looked up or checked one by one, and a layout without one of the tabs still
// switches its layers.
void EquipShow::setShowType(uint8_t type) {
    if (type == showType_)
        return;
    const LayoutView view(surface_);
    if (auto* tab = view.find<qv_uiedit::UEToggleButton>(kEquipmentTab))
        tab->setChecked(type == kEquipment);
    if (auto* tab = view.find<qv_uiedit::UEToggleButton>(kFashionTab))
        tab->setChecked(type == kFashion);
    showType_ = type;
    if (equipLayer_)
        equipLayer_->setVisible(type == kEquipment);
    if (fashionLayer_)
        fashionLayer_->setVisible(type == kFashion);
}

ItemShow* EquipShow::getEquipByPart(uint8_t slot) const {
    return equipLayer_ ? equipLayer_->getChildByTag<ItemShow>(slot) : nullptr;
}

// The slot number alone chooses the layer: 12 is looked up among the equipment, 13 among the
// fashions. The result is null before `setData` and for a slot without a widget.
ItemShow* EquipShow::widgetOf(int16_t slot) const {
    engine::Node* layer = slot > kLastEquipSlot ? fashionLayer_ : equipLayer_;
    return layer ? layer->getChildByTag<ItemShow>(slot) : nullptr;
}

// Slots without a mark, such as 11, 12 and the fashion slots, are passed over, so callers need not
// tell them apart.
void EquipShow::showAddMark(int16_t slot, bool show) const {
    if (engine::Node* mark =
            equipLayer_ && slot <= kLastEquipSlot ? equipLayer_->getChildByTag(slot + kAddMarkTag) : nullptr)
        mark->setVisible(show);
}

void EquipShow::setUserChangeListener() {
    if (preview_)
        preview_->setUserChangeListener();
}

void EquipShow::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || !pack_)
        return;
    const auto slot = static_cast<int16_t>(event->data());
    PropItemDisplay* item = pack_->getItem(slot);
    if (event->name() == kEquipAction) {
        if (item) {
            // A view opened with another context hands it on unchanged. From the role bag, slots
            // 11 and 12 get `kWorn` and the others `kWornWithAdvice`, in line with the offers,
            // which leave out the same two slots.
            const uint8_t context = context_ != kFromRoleBag ? context_
                                    : isSpecialSlot(slot)    ? kWorn
                                                             : kWornWithAdvice;
            openIn(chain(),
                   ItemDetail::roleBagAndEquipNodeWithCache(item, ItemContext(context), false, false));
        } else if (!isSpecialSlot(slot) && offersBetterEquipment()) {
            openIn(chain(), ItemDetail::bestEquip(slot, nullptr));
        }
    } else if (event->name() == kFashionAction && item) {
        // Fashions have no variant with advice, so from the role bag they open as plainly worn.
        const uint8_t context = context_ == kFromRoleBag ? kWorn : context_;
        openIn(chain(), ItemDetail::roleBagAndEquipNodeWithCache(item, ItemContext(context), false, true));
    }
}

// The item's own slot picks the widget, so a change without an item, or in a slot that has no
// widget, is ignored. Any change other than a removal redraws the slot from the item.
void EquipShow::updateItem(Pack::Change change, PropItemDisplay* item, Pack::Kind) {
    ItemShow* widget = item ? widgetOf(item->slot) : nullptr;
    if (!widget)
        return;
    if (change == Pack::Change::Remove) {
        widget->setEmpty();
        showAddMark(item->slot, true);
        return;
    }
    widget->updateItem(item);
    showAddMark(item->slot, false);
    refreshOpenDetail(item->slot);
}

// Goes from the chain's current controller through its fathers to the first detail that is not a
// bag's. The search ends there, whether or not that detail is reset.
void EquipShow::refreshOpenDetail(int16_t slot) const {
    PropItemDisplay* held = pack_ ? pack_->getItem(slot) : nullptr;
    MenuManage* stack = chain();
    for (MenuController* screen = stack ? stack->getController() : nullptr; screen;
         screen = screen->getFather()) {
        auto* detail = dynamic_cast<ItemDetail*>(screen);
        if (!detail || detail->getIsBag())
            continue;
        // The detail must belong to the same half as the slot: a change in slot 3 leaves a
        // fashion's detail alone.
        if (detail->getIsFormFashionPack() == (slot > kLastEquipSlot) && detail->isOldDisplay(held))
            detail->reset(held);
        return;
    }
}

// Refills the existing widgets from the new pack rather than building them again, so layers,
// positions and the chosen tab stay as they are.
void EquipShow::packReplaced(Pack& replacement) {
    pack_ = &replacement;
    for (const EquipSlotPlace& place : kEquipSlotPlaces) {
        for (const int16_t slot : {place.equipSlot, place.fashionSlot}) {
            // 0 stands for a lock, which has nothing to refill.
            ItemShow* widget = slot != 0 ? widgetOf(slot) : nullptr;
            if (!widget)
                continue;
            const PropItemDisplay* item = replacement.getItem(slot);
            item ? widget->updateItem(item) : widget->setEmpty();
            showAddMark(slot, !item);
        }
    }
}

// The widget's tag leads back to the worn item. Dragging an empty slot, or something that is not
// an `ItemShow`, gives no item and so no holder.
void EquipShow::onStopDragDropFromUEComp(qv::UICompoment*, qv::UICompoment* dragged) {
    const auto* widget = dynamic_cast<ItemShow*>(dragged);
    PropItemDisplay* item = widget && pack_ ? pack_->getItem(widget->getTag()) : nullptr;
    MenuManage* stack = chain();
    ItemDetail* holder = item && stack ? ItemDetail::detailNode(item, ItemContext(kWorn)) : nullptr;
    // An unseen holder that cannot take the item off is not left on the stack.
    if (!holder || holder->checkMenu(ItemFunction::TakeOff) != MenuState::Shown)
        return;
    stack->setMenuController(holder);
    holder->doFunction(ItemFunction::TakeOff);
}

void EquipShow::onPower(NetPackage& package) {
    // As with the points, a refusal carries a text, not a power.
    if (!package.succeeded())
        return;
    const uint32_t power = package.popU32();
    if (package.truncated())
        return;
    // Stored only after the truncation check, so a short reply leaves the last good value, and
    // stored even if the layout has no field for it, since `getPower` hands it out.
    power_ = power;
    if (LayoutView(surface_).find(kPower))
        LayoutView(surface_).setText(kPower, qv::stringFormat("{0%d}", int32_t(power)));
}

// Unlike the power, the points are not kept; they only go into the layout's text.
void EquipShow::onAchievements(NetPackage& package) {
    // A refusal carries a text, not points.
    if (!package.succeeded())
        return;
    const uint32_t points = package.popU32();
    if (!package.truncated() && LayoutView(surface_).find(kAchievements))
        LayoutView(surface_).setText(kAchievements, std::to_string(points));
}

// AvatarEquipShow.

std::unique_ptr<AvatarEquipShow> AvatarEquipShow::node(ui::UESurfaceNode* surface, MenuManage* manage,
                                                       uint8_t context) {
    return std::make_unique<AvatarEquipShow>(surface, manage, context);
}

AvatarEquipShow::AvatarEquipShow(ui::UESurfaceNode* surface, MenuManage* manage, uint8_t context)
    : EquipView(surface, manage, context) {}

// No listener is set on the pack and no area accepts drops: this view is for looking and for
// opening details.
void AvatarEquipShow::buildLayers(engine::Node& canvas) {
    layer_ = engine::Node::create();
    canvas.addChild(layer_);
}

void AvatarEquipShow::addSlots(const EquipSlotPlace& place, engine::Node& canvas) {
    layer_->addChild(makeSlot(canvas, place.equipSlot, kEquipAction, false));
}

void AvatarEquipShow::clearUserChangeListener() {
    if (preview_)
        preview_->clearUserChangeListener();
}

// An empty slot does nothing here, as this view makes no offers.
void AvatarEquipShow::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || !pack_ || event->name() != kEquipAction)
        return;
    if (PropItemDisplay* item = pack_->getItem(static_cast<int16_t>(event->data())))
        openIn(chain(), ItemDetail::avatarEquipNode(item, ItemContext(kAvatarWorn)));
}

} // namespace quivane
