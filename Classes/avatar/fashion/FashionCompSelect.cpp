/*
 * Builds one row per offered material and keeps the running totals of the ticks in the
 * FashionCompResponse record that it shares with the compose screen. createUI resets those working
 * values from the saved ticks; setItemSelect then adjusts them tick by tick, and updateTotals
 * writes them into the labels. A row's index doubles as its material's index in items, so that
 * vector must keep its order and size while the rows stand. Code here writes preSelected and only
 * reads selected; save calls on the compose screen, found through the menu stack, before this one
 * closes.
 */
#include "Classes/avatar/fashion/FashionCompSelect.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/avatar/fashion/FashionComp.h"
#include "Classes/avatar/fashion/FashionCompResponse.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "shizhuanghecheng/ui_shizhuanghecheng1.gui.xml";
constexpr char kRow[] = "1";
constexpr char kIcon[] = "1";
// Takes the tap. kCheckMark is disabled and mirrors it, so an accepted change sets both.
constexpr char kTick[] = "an";
constexpr char kCheckMark[] = "button1";

// The reasons for refusing a tick: no room left, or no step left to buy. Each has a second wording
// for the subtype kOtherGarment.
constexpr TextId kNoRoomLeft{TextFile::Warning, 266};
constexpr TextId kNoRoomLeftOther{TextFile::Warning, 507};
constexpr TextId kAllStepsBought{TextFile::Warning, 267};
constexpr TextId kAllStepsBoughtOther{TextFile::Warning, 508};

} // namespace

FashionCompSelect* FashionCompSelect::node(std::shared_ptr<FashionCompResponse> compInfo, uint16_t subtype) {
    return engine::create<FashionCompSelect>(std::move(compInfo), subtype);
}

bool FashionCompSelect::init(std::shared_ptr<FashionCompResponse> compInfo, uint16_t subtype) {
    compInfo_ = std::move(compInfo);
    subtype_ = subtype;
    // A null record fails before the layout is opened; the later methods use compInfo_ unchecked
    // and rely on this.
    if (!compInfo_ || !openLayout(kLayoutFile, Presentation::Modal))
        return false;
    rows_.attach(layout_, "hd", kRow);
    // The layout's own row is the first, and the copies follow it down.
    rows_.firstRowIsTemplate();
    // The toggle's own state is passed on as the wish; setItemSelect puts it back when the tick is
    // refused.
    rows_.onTap(kTick, [this](size_t row) { setItemSelect(row, rows_.row(row).isChecked(kTick)); });
    rows_.onTap(kIcon, {this, &FashionCompSelect::getItemDetail});
    layout_.onTap("b1", {this, &FashionCompSelect::save});
    createUI();
    return true;
}

bool FashionCompSelect::checkController(MenuController* other) {
    return dynamic_cast<FashionComp*>(other) != nullptr;
}

FashionComp* FashionCompSelect::composeScreen() {
    MenuManage* stack = getControllerMenuManage();
    // Looked up at each use instead of being kept, so no pointer to the compose screen can go
    // stale here. Callers must expect null: there may be no stack, or the controller found may be
    // of another type.
    return stack ? dynamic_cast<FashionComp*>(stack->getControllerByObject(this)) : nullptr;
}

void FashionCompSelect::setClosedEvent() {
    // A second close stops here, so closeSelectUI is called once at most by this path.
    if (getClosed())
        return;
    if (FashionComp* compose = composeScreen())
        compose->closeSelectUI();
    setClosed();
}

void FashionCompSelect::save() {
    // The ticks are handed over first, because setClosedEvent tells the compose screen that the
    // selection is going away.
    if (FashionComp* compose = composeScreen())
        compose->saveSelectItem();
    setClosedEvent();
}

// Each opening starts again from the saved ticks.
void FashionCompSelect::createUI() {
    FashionCompResponse& info = *compInfo_;
    info.selectNum = 0;
    info.selectExp = 0;
    for (FASHIONITEM& material : info.items) {
        material.preSelected = material.selected;
        if (material.selected) {
            ++info.selectNum;
            info.selectExp += material.exp;
        }
    }
    // coveredLevels turns the -1 of checkExpMax into levelCount, so a saved selection that buys
    // every step counts as all the levels and not as minus one.
    info.addLevel = info.coveredLevels();
    // The layout's own row stays where it stands; copy i stands at the row's x, i of its heights from the top
    // of the list.
    rows_.clear();
    qv::UIScrollView* list = rows_.scrollView();
    for (size_t index = 0; index < info.items.size(); ++index) {
        Layout::Component* made = rows_.copyNext();
        if (!made)
            break;
        const engine::Point at =
            index == 0 ? made->getPosition()
                       : engine::Point{made->getPositionX(), float(index) * made->getContentSize().height};
        const LayoutView row = rows_.addAt(made, list, at);
        if (!row)
            break;
        const FASHIONITEM& material = info.items[index];
        auto* slot = ItemShow::node(row.sizeOf(kIcon));
        slot->updateItem(int16_t(material.iconId), 0, int8_t(material.quality), 0);
        row.fill(kIcon, slot);
        writeInLabel(row, "tx2", fashionNameMarkup(material.name, material.level, material.quality),
                     int(row.sizeOf("tx2").width), 0, qv::TextAnchor::Left);
        row.setNumber("tx6", material.exp);
        row.setEnabled(kCheckMark, false);
        row.setChecked(kCheckMark, material.preSelected);
        row.setChecked(kTick, material.preSelected);
    }
    rows_.finish();
    if (!checkSelectMaxNum())
        setSelectMaxUI(false);
    updateTotals();
}

bool FashionCompSelect::checkSelectMaxNum() const {
    // True while one more tick fits: 11 ticked gives true, 12 gives false.
    return compInfo_->selectNum < kMostTicks;
}

void FashionCompSelect::setItemSelect(size_t row, bool tick) {
    FashionCompResponse& info = *compInfo_;
    if (row >= info.items.size())
        return;
    FASHIONITEM& material = info.items[row];
    const LayoutView view = rows_.row(row);
    const bool roomLeft = checkSelectMaxNum();
    // checkExpMax also gives -1 for an empty levelExp, so without any steps every tick is refused
    // with the message that is used when all are bought.
    const bool stepsLeft = info.checkExpMax() != -1;
    if (tick && (!roomLeft || !stepsLeft)) {
        // A touch has already flipped the toggle, so it is set back. The check mark and the totals
        // have not changed yet and need no undoing.
        view.setChecked(kTick, false);
        const bool other = subtype_ == FashionComp::kOtherGarment;
        return showError(!roomLeft ? (other ? kNoRoomLeftOther : kNoRoomLeft)
                                   : (other ? kAllStepsBoughtOther : kAllStepsBought));
    }
    // A tick reported twice counts its material once.
    if (material.preSelected == tick)
        return view.setChecked(kTick, tick);
    view.setChecked(kTick, tick);
    view.setChecked(kCheckMark, tick);
    material.preSelected = tick;
    info.selectNum = int16_t(info.selectNum + (tick ? 1 : -1));
    info.selectExp += tick ? material.exp : -material.exp;
    // With steps of 100 and 200, ticking a first material worth 150 covers one step, since 150 is
    // below 300: addLevel becomes 1 and expToNextStep gives 150.
    info.addLevel = info.coveredLevels();
    // Tested on the new totals, so the twelfth tick, or the one that buys the last step, hides the
    // other rows' marks at once.
    if (tick && (!checkSelectMaxNum() || info.checkExpMax() == -1))
        setSelectMaxUI(false);
    else if (!tick && checkSelectMaxNum())
        setSelectMaxUI(true);
    updateTotals();
}

void FashionCompSelect::setSelectMaxUI(bool visible) {
    for (size_t row = 0; row < compInfo_->items.size(); ++row) {
        // Ticked rows keep their mark whatever the argument. setItemSelect must therefore update
        // preSelected before calling this, or the row just changed would be treated by its old
        // state.
        if (!compInfo_->items[row].preSelected)
            rows_.row(row).setVisible(kCheckMark, visible);
    }
}

void FashionCompSelect::updateTotals() {
    updateCurrentExp();
    updateCurrentNeedExp();
    updateLv();
}

void FashionCompSelect::updateCurrentExp() {
    layout_.setNumber("txxs6", compInfo_->selectExp);
}

void FashionCompSelect::updateCurrentNeedExp() {
    layout_.setNumber("tx5", compInfo_->expToNextStep());
}

void FashionCompSelect::updateLv() {
    // Level 3 with addLevel 2 reads 3->5 followed by the added 2 in green; addLevel 0 reads 3->3
    // alone.
    writeInLabel(layout_, "tx6", levelPreviewMarkup(compInfo_->level, compInfo_->addLevel),
                 int(layout_.sizeOf("tx6").width), 1, qv::TextAnchor::Center);
}

void FashionCompSelect::getItemDetail(size_t row) {
    FashionComp* compose = composeScreen();
    if (!compose || row >= compInfo_->items.size())
        return;
    if (ItemDetail* detail =
            ItemDetail::fashionCompNode(compose->getFashionUnitId(), compose->getFashionFrom(),
                                        compInfo_->items[row].unitId, 0, kDetailOfMaterial))
        openScreenAbove(*this, detail);
}

qv_uiedit::UEComponent* FashionCompSelect::getCheckNodeWithTempId(int tempId) const {
    const Packsack* bag = Packsack::getInstance();
    const BagController* grid = bag ? bag->getBagController() : nullptr;
    const Pack* pack = grid ? grid->getPack() : nullptr;
    // A FASHIONITEM carries no template id, so the template is first resolved to a bag item, whose
    // unit id then finds the row.
    const PropItemDisplay* item = pack ? pack->getItemByTempId(static_cast<uint32_t>(tempId)) : nullptr;
    if (!item)
        return nullptr;
    for (size_t row = 0; row < compInfo_->items.size(); ++row) {
        if (compInfo_->items[row].unitId == item->unitId)
            return rows_.row(row).find(kTick);
    }
    return nullptr;
}

} // namespace quivane
