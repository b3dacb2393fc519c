/*
 * Shows the auto-fight settings, writes each edit into the shared `ProtectionAI` record and
 * switches auto-fight on and off. `init` wires the controls once, then `updateUI` copies the
 * record into them; later edits go the other way, from a control's handler to a setter. Exchanging
 * a potion spans several calls: `openSelect` asks the server, `onItemList` stores the rows, a tap
 * remembers one row and opens its details, and `goBack` puts the chosen item into the slot.
 * `list_` holds a value only while that choice is open, and the handlers of the choice check it.
 */
#include "Classes/battle/autofight/OnHookFightUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/battle/autofight/OnHookMessages.h"
#include "Classes/battle/autofight/PickupUI.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/hud/MainUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "guaji/ui_fuzhubaohu.gui.xml";
constexpr char kReplyInput[] = "kuang";
constexpr char kSwitch[] = "kqgj";
constexpr char kSelection[] = "kw1";
constexpr char kList[] = "xia";
constexpr char kCell[] = "xia1";
constexpr int kItemCellTag = 9;
constexpr int kMaxPercent = 100;

constexpr TextId kNoPotionPrivilege{TextFile::Warning, 317};
constexpr TextId kNoSoulSkillPrivilege{TextFile::Warning, 318};
constexpr TextId kBetterItemOffer{TextFile::Menu, 223};
constexpr TextId kExchangeNow{TextFile::Menu, 221};
constexpr TextId kExchangeLater{TextFile::Menu, 222};

std::string itemCanvas(uint8_t index) {
    // Layout names count from 1 while item indices count from 0, so the HP item (0) is drawn in
    // "xiala1" and the MP item (1) in "xiala2". `thresholdLabel` shifts its index the same way.
    return qv::stringFormat("xiala{0%d}", index + 1);
}

std::string thresholdLabel(uint8_t index) {
    return qv::stringFormat("textbox{0%d}", index + 1);
}

/// The cell of an item, made once in the node.
ItemShow* itemCellIn(engine::Node& holder) {
    // The tag finds the cell of an earlier call, so repeated updates redraw one cell instead of
    // stacking new ones on the node.
    if (auto* cell = holder.getChildByTag<ItemShow>(kItemCellTag))
        return cell;
    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, holder.getContentSize(), true);
    cell->setShowNumPic();
    holder.addChild(cell, 0, kItemCellTag);
    return cell;
}

int heldCount(int32_t templateId) {
    const Pack* bag = userData().getPacksack();
    // Without a pack the count shown is 0.
    return bag ? bag->countTempIdItems(uint32_t(templateId)) : 0;
}

/// The settings toggles, and the setter of each.
struct Setting {
    const char* toggle;
    bool (ProtectionAI::*get)() const;
    void (ProtectionAI::*set)(bool);
};

// Both `listenToControls` and `updateUI` walk this table, so a plain toggle needs only a row here.
// "button3" and "button8" are left out because they depend on a privilege and go through
// `onToggle`.
constexpr Setting kSettings[] = {
    {"button4", &ProtectionAI::getPVPFunction, &ProtectionAI::setPVPFunction},
    {"button5", &ProtectionAI::getTeamFunction, &ProtectionAI::setTeamFunction},
    {"button6", &ProtectionAI::getWarfreeFunction, &ProtectionAI::setWarfreeFunction},
    {"button7", &ProtectionAI::getChatFunction, &ProtectionAI::setChatFunction},
    {"button9", &ProtectionAI::getSaveFightFunction, &ProtectionAI::setSaveFightFunction},
};

} // namespace

OnHookFightUI* OnHookFightUI::node() {
    return engine::create<OnHookFightUI>();
}

OnHookFightUI::~OnHookFightUI() {
    // The reply field was given this screen as a bare listener pointer in `updateUI`; it must be
    // taken back before the screen is gone, or the field could call a destroyed object.
    if (auto* input = layout_.find<qv_uiedit::UETextInput>(kReplyInput); input && input->getTextField())
        input->getTextField()->removeIMEListener(this);
}

ProtectionAI& OnHookFightUI::settings() const {
    return *userData().getProtectionAI();
}

bool OnHookFightUI::init() {
    // `settings()` dereferences the pointer without a check, so every other method relies on this
    // refusal to open without a `ProtectionAI`.
    if (!userData().getProtectionAI() || !openLayout(kLayout, Presentation::Modal))
        return false;
    // The potions lie side by side from the template cell, which is the first of them.
    rows_.attach(layout_, kList, kCell);
    rows_.firstRowIsTemplate();
    rows_.setColumns(RowList::kOneLine);
    // Read before any list is shown, because `closeSelectUI` puts the template cell back to this
    // visibility.
    if (const auto* cell = layout_.get(kCell))
        templateShown_ = cell->isVisible();
    // The selection panel exists only while a list is open, whatever the layout shows.
    layout_.hide(kSelection);
    listenToControls();
    updateUI();
    // Comes after `updateUI`, so the offer opens over a screen that already shows the current
    // settings.
    popupNeedHigherLvlItem();
    // A refused start is shown by the world.
    replies_.onAnswer(msg::StartOnHookReply, {this, &OnHookFightUI::onStartReply});
    replies_.onAnswer(msg::GetOHItemListReply, {this, &OnHookFightUI::onItemList});
    return true;
}

void OnHookFightUI::listenToControls() {
    for (const Setting& setting : kSettings) {
        // The setter is copied into the handler, while the record is looked up anew at each
        // toggle.
        layout_.onToggle(setting.toggle, [this, set = setting.set](bool on) { (settings().*set)(on); });
    }
    layout_.onToggle("button3", [this](bool on) { onToggle("button3", on); });
    // "button8" is optional in the layout, so it is looked for here and again in `updateUI` before
    // it is touched.
    if (layout_.has("button8"))
        layout_.onToggle("button8", [this](bool on) { onToggle("button8", on); });
    layout_.onTap(kSwitch, [this] { toggleAutoFight(); });
    layout_.onTap("sqsz", [this] { openScreenAbove(*this, PickupUI::node()); });
    layout_.onTap(kSelection, [this] { closeSelectUI(); });
    for (uint8_t index = 0; index < OnHookSettings::kItemCount; ++index) {
        // The template id is read at the time of the tap, so after an exchange the details are
        // those of the new item. The index stays below `kItemCount`, for which `getItem` has an
        // entry.
        layout_.onTap(itemCanvas(index),
                      [this, index] { openDetails(settings().getItem(index)->templateId); });
        // The item index travels through the number input as its `kind` and comes back in
        // `getInputNum`, capped there by the same maximum.
        layout_.onTap(thresholdLabel(index),
                      [this, index] { openScreenAbove(*this, NumInput::node(this, index, kMaxPercent)); });
    }
    rows_.onTap(kCell, [this](size_t row) {
        // A tap counts only while a list is open and the row exists in it. The last test keeps the
        // cast below exact: row 65535 still fits `chosenRow_`, row 65536 does not.
        if (!list_ || row >= list_->size() || row > UINT16_MAX)
            return;
        // Set before the details open, since `goBack` learns from it which row the player was
        // looking at.
        chosenRow_ = uint16_t(row);
        openDetails(int32_t((*list_)[row].tempId));
    });
}

void OnHookFightUI::updateUI() {
    ProtectionAI& ai = settings();
    layout_.setChecked("button3", ai.getBuyFunction());
    for (const Setting& setting : kSettings)
        layout_.setChecked(setting.toggle, (ai.*setting.get)());
    if (layout_.has("button8"))
        layout_.setChecked("button8", ai.getSoulSkillFunction());
    if (auto* input = layout_.get<qv_uiedit::UETextInput>(kReplyInput); input && input->getTextField()) {
        input->getTextField()->setMaxCharCount(kMaxReplyCharacters);
        input->getTextField()->getTextField()->setString(ai.getChatInfo());
        input->getTextField()->addIMEListener(this);
    }
    for (uint8_t index = 0; index < OnHookSettings::kItemCount; ++index) {
        // A threshold is changed by a tap on its label, whatever the layout gives the label.
        layout_.setEnabled(thresholdLabel(index), true);
        if (const ProtectionItem* item = ai.getItem(index))
            layout_.setText(thresholdLabel(index), qv::stringFormat("{0%d}", int(item->threshold)));
        updateItem(index);
    }
    // The switch is checked while auto-fight is off and unchecked while it runs. `toggleAutoFight`
    // and `onStartReply` follow the same inverted sense.
    layout_.setChecked(kSwitch, !userData().isOnHook());
    // The nodes come in opposite pairs: without the privilege "gn1" and "sm1" are visible, with it
    // "gn2" is.
    const bool potions = ai.getCanUseDrugs();
    layout_.setVisible("gn1", !potions);
    layout_.setVisible("gn2", potions);
    layout_.setVisible("sm1", !potions);
    const bool soulSkill = ai.getCanUseSoulSkill();
    // The soul skill's counterparts may be absent from the layout, hence the check of each name in
    // the loop.
    for (const auto& [name, visible] :
         {std::pair{"gn8", !soulSkill}, {"gn9", soulSkill}, {"sm3", !soulSkill}}) {
        if (layout_.has(name))
            layout_.setVisible(name, visible);
    }
}

void OnHookFightUI::updateItem(uint8_t index) {
    engine::Node* holder = layout_.get(itemCanvas(index));
    const ProtectionItem* item = settings().getItem(index);
    if (!holder || !item)
        return;
    // The number on the cell is how many of the item the pack holds now, not anything stored in
    // the settings.
    itemCellIn(*holder)->updateItem(int16_t(item->iconId), int16_t(heldCount(item->templateId)),
                                    int8_t(item->quality), 0);
}

void OnHookFightUI::onToggle(const std::string& name, bool on) {
    ProtectionAI& ai = settings();
    // Only two toggles are routed here, so every name other than "button3" is taken as the soul
    // skill.
    const bool potions = name == "button3";
    if (potions ? ai.getCanUseDrugs() : ai.getCanUseSoulSkill()) {
        if (potions)
            ai.setBuyFunction(on);
        else
            ai.setSoulSkillFunction(on);
        return;
    }
    // Without the privilege the setting stays untouched and the toggle is set back, so that the
    // screen does not show something as on that the record has off.
    layout_.setChecked(name, false);
    askForPrivilege(potions ? kNoPotionPrivilege : kNoSoulSkillPrivilege);
}

void OnHookFightUI::askForPrivilege(TextId question) {
    // The world's box: it offers the recharge whether or not the settings are still open.
    openConfirmBox({.text = text(question),
                    .onOk = [] { openRecharge(); },
                    .okCommand = "p_two_ok",
                    .cancelCommand = "p_cancel",
                    .priority = 10});
}

// Stopping takes effect at once and leaves the screen open. Starting needs the server's consent,
// so the screen waits for `onStartReply` before it closes.
void OnHookFightUI::toggleAutoFight() {
    if (userData().isOnHook()) {
        userData().onHookActionStop(true);
        if (MainUI* hud = MainUI::getInstance())
            hud->updateOnHookButton();
        return layout_.setChecked(kSwitch, true);
    }
    // Changed settings are sent ahead of the start request, so that auto-fight begins with what
    // the player sees here. The screen stays open in case the start is refused.
    closeAndSave(false, true);
    SendHandler::startOnHook();
    showNetWait();
}

void OnHookFightUI::onStartReply(NetPackage& package) {
    // The settings were already sent by `toggleAutoFight`, so success closes without saving again.
    // On failure the switch goes back to its "off" look, which is checked.
    if (package.succeeded())
        return closeAndSave(true, false);
    layout_.setChecked(kSwitch, true);
}

void OnHookFightUI::popupNeedHigherLvlItem() {
    ProtectionAI& ai = settings();
    if (!ai.getNeedHigherLvlItem())
        return;
    boxes_.open({.text = text(kBetterItemOffer),
                 .onOk = [this] { openSelect(OnHookSettings::kHpItem); },
                 .okCommand = "exchangeConfirm",
                 .cancelCommand = "exchangeLater",
                 .okCaption = text(kExchangeNow),
                 .cancelCaption = text(kExchangeLater)});
    // The flag is lowered as soon as the box is up, not when it is answered, so "later" also ends
    // the offer until a new settings record from the server raises it again.
    ai.setNeedHigherLvlItem(false);
}

void OnHookFightUI::getInputNum(int32_t value, uint8_t kind) {
    if (kind >= OnHookSettings::kItemCount)
        return;
    // The capped number is both stored and shown: an entry of 250 becomes 100 in the record and on
    // the label.
    const int percent = std::min(value, kMaxPercent);
    settings().setItemProportion(kind, percent);
    layout_.setText(thresholdLabel(kind), qv::stringFormat("{0%d}", percent));
}

bool OnHookFightUI::detachWithIME(qv::UICompoment* field) {
    const auto* input = layout_.find<qv_uiedit::UETextInput>(kReplyInput);
    // Only the reply field is of interest here, and unchanged text is not written back.
    if (input && field && input->getTextField() == field && input->getText() != settings().getChatInfo())
        settings().setChatInfo(input->getText());
    return true;
}

// The two flags are used in three ways: a normal close saves and closes, a start only saves, and a
// granted start only closes. `saveSet` itself sends nothing when no setting has changed.
void OnHookFightUI::closeAndSave(bool close, bool save) {
    if (save)
        settings().saveSet();
    if (close)
        setClosed();
}

// Choosing an item

void OnHookFightUI::openSelect(uint8_t index) {
    // The list reply does not say which slot it is for, so the slot is remembered here and used by
    // `goBack` when the choice is made.
    selecting_ = index;
    SendHandler::getOHItemList(index);
    showNetWait();
}

void OnHookFightUI::onItemList(NetPackage& package) {
    if (!package.succeeded())
        return;
    OnHookSelectItemResponse response;
    response.read(package);
    // A body that ended early is dropped whole; a list that is already open stays as it is.
    if (package.truncated())
        return;
    list_ = std::move(response.items);
    // A row number belongs to the list it was tapped in, so it must not survive into the new one.
    chosenRow_.reset();
    initSelectUI();
}

// Expects `list_` to hold a value, which `onItemList` ensures just before the call; an empty list
// is allowed, an absent one is not.
void OnHookFightUI::initSelectUI() {
    layout_.show(kSelection);
    // The template cell's offset inside the panel is reused as the gap between the cells.
    if (const auto* cell = layout_.get(kCell))
        rows_.setSpacing(cell->getPosition());
    rows_.show(*list_, [](LayoutView row, const SimpleItem& item) {
        engine::Node* cell = row.root();
        // The first row is the template cell itself, which may still carry an item from an earlier
        // showing.
        ItemShow::removeFrom(*cell);
        // The item is drawn as a square as high as the cell and centred in it: a cell of 200 by 80
        // gets an 80 by 80 item at (100, 40).
        const float side = cell->getContentSize().height;
        ItemShow* show = ItemShow::node(ItemShow::kInLayout, false, {side, side}, true);
        show->setShowNumPic();
        show->updateItem(int16_t(item.iconId), int16_t(item.count), int8_t(item.quality), 0);
        show->setAnchorPoint({0.5f, 0.5f});
        show->setPosition(cell->getContentSize().width / 2, side / 2);
        cell->addChild(show, 0, kItemCellTag);
    });
    rows_.retagRow(0, 0);
}

void OnHookFightUI::goBack(int backType, int backFlag) {
    // Only a choice from a list that is still open counts.
    if (backType != kItemChosen || backFlag != 1 || !list_ || !chosenRow_ || *chosenRow_ >= list_->size())
        return;
    // This refers into `list_`, so the item has to be stored before `closeSelectUI` drops the
    // list.
    const SimpleItem& item = (*list_)[*chosenRow_];
    settings().setItem(selecting_, int32_t(item.tempId), item.iconId, item.quality);
    updateItem(selecting_);
    closeSelectUI();
}

void OnHookFightUI::closeSelectUI() {
    // With the list gone, `isSelecting` turns false, and late row taps or answers from the details
    // are ignored.
    list_.reset();
    chosenRow_.reset();
    layout_.hide(kSelection);
    rows_.clear();
    if (auto* cell = layout_.find(kCell)) {
        // The template cell outlives the rows, so its item is removed by hand and its first
        // visibility restored.
        ItemShow::removeFrom(*cell);
        cell->setVisible(templateShown_);
    }
}

// Serves both the items in use and the rows of a list. When no list is open, `goBack` ignores the
// answer, so looking at an item in use changes nothing.
void OnHookFightUI::openDetails(int32_t templateId) {
    openScreenAbove(*this, ItemDetail::onhookNode(uint32_t(templateId)));
}

} // namespace quivane
