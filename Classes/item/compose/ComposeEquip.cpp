/*
 * Lets the player choose which owned piece of equipment a compose consumes. updateList() lays the
 * record's candidates out in a row, and a tap remembers the index and opens that piece's detail
 * pop-up above this dialog. The pop-up's confirmation comes back through goBack(), which leads to
 * a paid gem removal, a warning or the compose itself. These steps share only the record and the
 * selected index, and look the candidate up again each time. The compose request goes through the
 * father pop-up.
 */
#include "Classes/item/compose/ComposeEquip.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

#include <limits>

namespace quivane {
namespace {

// Takes two arguments, in this order: the coin picture and the coloured fee.
constexpr TextId kRemoveGemsForFee{TextFile::Warning, 206};
constexpr TextId kGemsWillBeLost{TextFile::Warning, 124};
constexpr char kLayoutFile[] = "wupin/ui_wupin_tan.gui.xml";
constexpr char kCell[] = "xia1";
constexpr char kCoinPicture[] = "<f img=\"txtimg/jb.png\">.</f>";
/// Where a candidate lies, as the compose record says.
constexpr uint8_t kInBag = 1;
/// The pop-up that was confirmed, and not merely closed.
constexpr int kConfirmed = 1;

} // namespace

ComposeEquip* ComposeEquip::node() {
    return engine::create<ComposeEquip>();
}

bool ComposeEquip::init() {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.onTap("totalcontainers", [this] { setClosedEvent(); });
    return true;
}

void ComposeEquip::updateList(const COMPOSE_MATERIAL* record) {
    materials_ = record;
    // The cells stand side by side from where the layout has its template, without gaps.
    const engine::Point origin = layout_.get(kCell) ? layout_.get(kCell)->getPosition() : engine::Point();
    cells_.attach(layout_, "xia", kCell);
    cells_.firstRowIsTemplate();
    // The casts drop fractions, so a template at x 12.6 passes on 12.
    cells_.setSpacing({float(int(origin.x)), float(int(origin.y))});
    cells_.setColumns(std::numeric_limits<size_t>::max()); // one row
    cells_.onTap(kCell, {this, &ComposeEquip::pick});
    if (!record)
        return;
    cells_.show(record->owned, [this, origin](LayoutView cell, const MATERIAL_ENTRY& entry) {
        engine::Node* root = cell.root();
        // The new cell is already counted here, so the first gets tag 0 and the second tag 1.
        root->setTag(int(cells_.size() - 1));
        // The copies follow from whole numbers; the layout's own cell keeps its place.
        if (cells_.size() == 1)
            root->setPosition(origin);
        // The layout's own cell, the first, shows the slot of each new list in place of the last one's.
        ItemShow::removeFrom(*root);
        // The slot is a square as high as the cell, centred in it: a cell 80 wide and 60 high gets
        // a slot of 60 by 60 at (40, 30).
        const float side = root->getContentSize().height;
        ItemShow* slot = ItemShow::node(ItemShow::kInLayout, false, {side, side}, true);
        slot->updateItem(int16_t(entry.iconId), 0, int8_t(entry.quality), int16_t(entry.refineLevel));
        slot->setAnchorPoint({0.5f, 0.5f});
        slot->setPosition(root->getContentSize().width / 2, side / 2);
        root->addChild(slot);
    });
}

// Null without a record or outside its list: with three pieces owned, only 0 to 2 give an entry.
// The pointer leads into the record and is not owned.
const MATERIAL_ENTRY* ComposeEquip::candidate(int index) const {
    if (!materials_ || index < 0 || size_t(index) >= materials_->owned.size())
        return nullptr;
    return &materials_->owned[size_t(index)];
}

void ComposeEquip::pick(size_t index) {
    selected_ = int(index);
    const MATERIAL_ENTRY* entry = candidate(selected_);
    if (!entry)
        return;
    const bool inBag = entry->entryByte == kInBag;
    // Any place other than the bag means the worn equipment. If the piece has left its pack since
    // the record was made, no pop-up opens and only the selection changes.
    Pack* pack = inBag ? userData().getPacksack() : userData().getEquipPack();
    PropItemDisplay* piece = pack ? pack->getItemByUnitId(entry->unitId) : nullptr;
    if (piece)
        openScreenAbove(*this, ItemDetail::composeNode(piece, inBag));
}

void ComposeEquip::goBack(int uiType, int flag) {
    const MATERIAL_ENTRY* entry = candidate(selected_);
    if (uiType != ItemDetail::kBackType || flag != kConfirmed || !entry)
        return;
    // A fee of 0 skips the offer and goes straight to the gem check. With a fee of 300 the
    // question comes first, and declining it sends nothing.
    if (entry->goldFee == 0)
        return checkGem();
    boxes_.open({.text = text(kRemoveGemsForFee, kCoinPicture,
                              qv::stringFormat("<f color=\"ffffffff\">{0%d}</f>", entry->goldFee)),
                 .onOk = {this, &ComposeEquip::removeGems},
                 .okCommand = "gemfree",
                 .cancelCommand = "back"});
}

void ComposeEquip::checkGem() {
    const MATERIAL_ENTRY* entry = candidate(selected_);
    if (!entry)
        return;
    // Without the flag nothing needs a warning, and the compose starts at once.
    if (!entry->flag)
        return doComposeEquip(selected_);
    boxes_.open({.text = text(kGemsWillBeLost),
                 .onOk = [this] { doComposeEquip(selected_); },
                 .cancelCommand = "back"});
}

void ComposeEquip::removeGems() {
    // The pop-ups beneath hear the answer, and take the fee off the candidate.
    const MATERIAL_ENTRY* entry = candidate(selected_);
    if (!entry)
        return;
    // Only the removal is sent. The compose does not follow by itself: the player confirms the
    // piece again, by then without a fee.
    SendHandler::ceRemoveGem(entry->unitId, entry->entryByte);
    showNetWait();
}

void ComposeEquip::doComposeEquip(int index) {
    auto* father = dynamic_cast<ItemDetail*>(getFather());
    const MATERIAL_ENTRY* entry = candidate(index);
    // Without an ItemDetail beneath or a valid candidate nothing is sent, and the dialog stays
    // open.
    if (!father || !entry)
        return;
    father->doComposeEquip(entry->unitId, entry->entryByte);
    setClosed();
}

} // namespace quivane
