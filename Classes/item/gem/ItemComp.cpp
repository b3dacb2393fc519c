/*
 * Runs the gem composing screen for a gem of the bag or one set in a socket. init wires the page
 * and asks the server what a compose costs and gives; onInfo stores the answer and show draws it
 * for the current count. The player changes the count through chooseCount or chooseLargest, and
 * compose sends it. After a success onComposed asks again, so the next answer renews the amounts
 * and sets the count back to 1. The actions do nothing until a first answer has been stored.
 */
#include "Classes/item/gem/ItemComp.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/forge.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kCannotComposeNow{TextFile::Warning, 140};
constexpr char kLayoutFile[] = "hecheng/ui_hecheng.gui.xml";
constexpr char kSound[] = "dakong";
/// Of the three slots, the product, the gem used and the second material.
constexpr char kProductSlot[] = "baoshi1";
constexpr char kMaterialSlot[] = "baoshi2";
constexpr char kExtraSlot[] = "baoshi3";
/// The largest count offered by one touch is what a third of the owned gems allows.
constexpr uint16_t kGemsPerLargestCount = 3;
/// The answer to the question after a compose that used up the gems.
constexpr uint8_t kNoGemsLeft = 2;

Rgb shortColor(bool short_) {
    return short_ ? rgb::kRed : rgb::kWhite;
}

} // namespace

ItemComp* ItemComp::node(PropItemDisplay* item, ItemDetail* opener, uint8_t mode, uint8_t packOrEqu,
                         uint32_t holeIndex, UnitIdRef equipment) {
    return engine::create<ItemComp>(item, opener, mode, packOrEqu, holeIndex, equipment);
}

// Returns false when the page cannot open. With no item it stops after the page: no tap is wired
// and no question is sent.
bool ItemComp::init(PropItemDisplay* item, ItemDetail* opener, uint8_t mode, uint8_t packOrEqu,
                    uint32_t holeIndex, UnitIdRef equipment) {
    item_ = item;
    opener_ = opener;
    mode_ = mode;
    packOrEqu_ = packOrEqu;
    holeIndex_ = holeIndex;
    // The id is copied into the screen, as askInfo, compose and the destructor use it long after
    // this call.
    if (equipment)
        equipment_ = equipment.value();
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    if (!item_)
        return true;

    layout_.onTap("hc", {this, &ItemComp::compose});
    layout_.onTap("shuru", {this, &ItemComp::chooseCount});
    layout_.onTap("zuidazhi", {this, &ItemComp::chooseLargest});
    layout_.onTap(kProductSlot, [this] { openDetail(response_ ? response_->product.get() : nullptr); });
    layout_.onTap(kMaterialSlot, [this] { openDetail(response_ ? response_->material.get() : nullptr); });
    // The third slot opens a description only if the compose takes a second material.
    layout_.onTap(kExtraSlot, [this] {
        if (response_ && response_->extraPerCompose != 0)
            openDetail(response_->extra);
    });
    // The handlers must stand before askInfo sends the question that they answer.
    replies_.onAnswer(msg::GemCompInfoReply, {this, &ItemComp::onInfo});
    replies_.onAnswer(msg::GemCompReply, {this, &ItemComp::onComposed});
    showNetWait();
    askInfo();
    // The badge stays hidden until the first answer tells whether the player holds a card.
    layout_.hide("yueka");
    return true;
}

// The opener is held by reference, so it can still be asked here whether it has closed already.
ItemComp::~ItemComp() {
    if (opener_ && !opener_->getClosed())
        opener_->setClosed();
    // The gem inlay shows the sockets anew once one of its gems has been composed.
    if (ItemSet::getInstance() && composed_ && equipment_) {
        SendHandler::mountInfo(packOrEqu_, *equipment_);
        showNetWait();
    }
}

// A socket gem is named by its place: where the equipment lies, its id and the hole. A bag gem is
// named by its template id, taken from the last reply once there is one and from the item the
// screen was opened on before that.
void ItemComp::askInfo() {
    if (mode_ == kSocketGem) {
        SendHandler::gemCompInfo(mode_, packOrEqu_, equipment_ ? &*equipment_ : nullptr, uint8_t(holeIndex_));
        return;
    }
    const PropItemDisplay* gem = response_ ? response_->material.get() : item_.get();
    SendHandler::gemCompInfo(mode_, gem ? gem->templateId : 0);
}

// Names the gem in the same way as askInfo, so that question and order concern the same one.
// Without a reply nothing is sent.
void ItemComp::compose() {
    if (!response_)
        return;
    // The server weighs the count, the materials and the money itself.
    if (mode_ == kSocketGem) {
        SendHandler::gemComp(mode_, packOrEqu_, equipment_ ? &*equipment_ : nullptr, uint8_t(holeIndex_),
                             count_);
        return;
    }
    SendHandler::gemComp(mode_, response_->material ? response_->material->templateId : 0, count_);
}

// The entry runs from 0 to the server's maxCount; a 0 typed in is then ignored by getInputNum.
// With a maxCount of 0 there is nothing to enter, and the player gets a warning instead.
void ItemComp::chooseCount() {
    if (!response_)
        return;
    if (response_->maxCount == 0)
        return showError(kCannotComposeNow);
    openScreenAbove(*this, NumInput::node(this, 0, response_->maxCount));
}

void ItemComp::chooseLargest() {
    if (!response_ || !response_->material)
        return;
    // Whole division: 10 owned gems give a count of 3. With 2 gems it gives 0, and the count stays
    // as it was, since it must not fall below 1.
    const uint16_t largest = response_->material->count / kGemsPerLargestCount;
    if (largest < 1)
        return;
    count_ = largest;
    show();
}

void ItemComp::openDetail(const PropItemDisplay* item) {
    if (item)
        openScreenAbove(*this, ItemDetail::ceNode(item->templateId));
}

// Zero and negative entries leave the count alone. The entry's upper bound is a 16-bit maxCount,
// so a value within it survives the narrowing.
void ItemComp::getInputNum(int32_t value, uint8_t) {
    if (value <= 0)
        return;
    count_ = uint16_t(value);
    show();
}

void ItemComp::onInfo(NetPackage& package) {
    // This answer brings no new amounts, so the last reply is kept with its gem count set to 0.
    // The screen stays open and shows the gems as short.
    if (package.getResult() == kNoGemsLeft) {
        if (response_ && response_->material) {
            response_->material->count = 0;
            show();
        }
        return;
    }
    if (!package.succeeded())
        return showRefusal(package);
    // Reply and card are read into locals and stored together once the package proves whole. The
    // three items are checked here because the drawing methods use them without a check; a reply
    // without one of them must not be stored.
    auto reply = engine::makeRef<GemCompInfoResponse>();
    reply->read(package);
    MonthCardRate card = card_;
    // The flag and the times come first and the later rate after them, as the package holds them
    // in that order.
    card.readStanding(package);
    card.rateAfter = package.popU32();
    if (package.truncated() || !reply->material || !reply->extra || !reply->product)
        return;
    response_ = std::move(reply);
    card_ = card;
    // A count chosen under the old amounts may be too large for the new ones.
    count_ = 1;
    showMonthCard();
    show();
}

void ItemComp::onComposed(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    // Remembered for the destructor, which asks for the sockets anew only after a compose that
    // succeeded.
    composed_ = true;
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(EffectCartoon::kComposed);
    SoundController::getInstance()->playOggEffect(kSound);
    askInfo();
    // The copy keeps rateAfter, which is not in this answer. The question above has already gone
    // out, so a cut-off package costs only the update of the badge.
    MonthCardRate card = card_;
    card.readStanding(package);
    if (package.truncated())
        return;
    card_ = card;
    showMonthCard();
}

void ItemComp::showMonthCard() {
    layout_.setVisible("yueka", card_.monthCard);
    layout_.setVisible("times", card_.monthCard);
    layout_.setNumber("times", card_.cardTimes);
}

// Redraws everything that depends on the count or the reply; whoever changes either calls it.
// Before a reply only the count itself is drawn.
void ItemComp::show() {
    showTitle();
    showNum();
    showMaterial();
    showMoney();
}

// Makes an ItemShow of the canvas's size for the item and puts it into that canvas.
void ItemComp::fillSlot(const char* canvas, const PropItemDisplay& item, uint16_t count,
                        int16_t refineLevel) {
    ItemShow* slot = ItemShow::node(layout_.sizeOf(canvas));
    slot->updateItem(int16_t(item.iconId), int16_t(count), int8_t(item.quality), refineLevel);
    slot->setTag(ItemShow::kIcon);
    layout_.fill(canvas, slot);
}

void ItemComp::showTitle() {
    if (!response_)
        return;
    const PropItemDisplay& product = *response_->product;
    fillSlot(kProductSlot, product, count_, int16_t(product.refineLevel));
    layout_.setText("bsxy1", product.name);
    layout_.setText("bssy1", qv::stringFormat("X {0%d}", int(count_)));
}

void ItemComp::showNum() {
    layout_.setNumber("shuru", count_);
}

// The need grows with the count: at 3 gems a compose and a count of 4 it is 12, and with 10 owned
// the text reads 10/12 in red.
void ItemComp::showMaterial() {
    if (!response_)
        return;
    const PropItemDisplay& material = *response_->material;
    // Kept as an int for the text and the comparison; only the number on the slot is cut to 16
    // bits.
    const int needed = int(response_->materialPerCompose) * int(count_);
    fillSlot(kMaterialSlot, material, uint16_t(needed), 0);
    layout_.setText("bsxy2", material.name);
    layout_.setText("bssy2", qv::stringFormat("{0%d}/{1%d}", int(material.count), needed),
                    shortColor(needed > int(material.count)));

    // Without a second material the third slot is not filled, and the return keeps the texts below
    // from being set.
    if (response_->extraPerCompose == 0)
        return layout_.show("none");
    const PropItemDisplay& extra = *response_->extra;
    // Unlike the gems, the second material goes by the month card's rate, so its need is not
    // simply the rate times the count.
    const uint16_t extraNeeded = secondMaterialNeeded(response_->extraPerCompose, count_, card_);
    fillSlot(kExtraSlot, extra, extraNeeded, int16_t(extra.refineLevel));
    layout_.setText("bsxy3", extra.name);
    layout_.setText("bssy3", qv::stringFormat("{0%d}/{1%d}", int(extra.count), int(extraNeeded)),
                    shortColor(extraNeeded > extra.count));
}

// At 500 a compose and a count of 3 the cost is 1500, red for a player with 1200. The money is
// read at each drawing, so the colour follows the balance of that moment.
void ItemComp::showMoney() {
    if (!response_)
        return;
    const uint32_t cost = response_->moneyPerCompose * count_;
    layout_.setNumber("feiyong1", cost, shortColor(uint32_t(userData().getMoney()) < cost));
}

} // namespace quivane
