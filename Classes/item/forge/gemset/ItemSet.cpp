/*
 * Shows the sockets of the open forge's item beside a panel of gems, and lets the player punch
 * sockets and drop gems into them. init() takes the item from the forge frame and asks the server
 * for its setting block. onSetting() keeps that block in setReply_, from which the sockets and the
 * panel are drawn and touches are judged. After a successful punching the block is asked for
 * again, so the sockets follow the server's answer and are not changed locally.
 */
#include "Classes/item/forge/gemset/ItemSet.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/ItemMenuUI.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/forge.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPLabel.h"

#include <charconv>

namespace quivane {
namespace {

constexpr char kUnpunchedPicture[] = "item/dakong.png";
constexpr char kPunchedPicture[] = "ui_edit/res/big_picture/qh6.png";
/// By the number of sockets that a punching opened, from 1; any other count has the last.
constexpr const char* kOpenedPictures[] = {
    "ui_edit/res/big_picture/qh5.png",  "ui_edit/res/big_picture/qh8.png",
    "ui_edit/res/big_picture/qh9.png",  "ui_edit/res/big_picture/qh10.png",
    "ui_edit/res/big_picture/qh11.png", "ui_edit/res/big_picture/qh12.png",
    "ui_edit/res/big_picture/qh13.png", "ui_edit/res/big_picture/qh14.png",
};
constexpr char kPunchSound[] = "dakong";
constexpr char kSetSound[] = "bsxq";
constexpr float kResultSeconds = 1.5f;
constexpr int kGemTag = 1;
constexpr int kPunchGuideTag = 4;
/// What the panel's own drop area is called: a gem dropped back on it stays where it was.
constexpr char kBagDropArea[] = "packsack";

std::string socketName(int index) {
    return qv::stringFormat("eq{0%d}", index);
}

/// The socket that a name such as "eq3" stands for; 0 for any other name.
uint32_t socketOf(const std::string& name) {
    // The caller has already matched the "eq" prefix; substr(2) throws on a name shorter than two
    // characters.
    const std::string_view digits = std::string_view(name).substr(2);
    uint32_t socket = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), socket);
    // The whole rest of the name must be a number that fits: "eq3" gives 3, while "eq3x" and
    // "equipmentposition" give 0.
    return error == std::errc() && end == digits.data() + digits.size() ? socket : 0;
}

void playSound(const char* name) {
    if (SoundController* sound = SoundController::getInstance(true))
        sound->playOggEffect(name);
}

} // namespace

ItemSet* ItemSet::node() {
    return engine::create<ItemSet>();
}

// Makes a display record from a gem of the reply. The assignment through the cast sets just the
// ItemFields part. `index` is the gem's place in the reply's list, hence hasSlot is false.
engine::Ref<PropItemDisplay> ItemSet::copyPackDisplay(const ContainerItemData& gem, int index) {
    auto record = engine::makeRef<PropItemDisplay>(false);
    static_cast<ItemFields&>(*record) = gem;
    record->hasSlot = false;
    record->slot = int16_t(index);
    return record;
}

// The handlers are registered here, before init() sends the first request. onGemSet() closes the
// net wait in its own body, which the other two do not.
ItemSet::ItemSet() {
    replies_.onAnswer(msg::MountInfoReply, {this, &ItemSet::onSetting});
    replies_.on(msg::MountReply, {this, &ItemSet::onGemSet});
    replies_.onAnswer(msg::PunchReply, {this, &ItemSet::onPunched});
}

bool ItemSet::init() {
    if (!openPage(kLayout))
        return false;
    layout_.forwardTo(this);
    layout_.setEnabled("dakuang", true);
    if (auto* dropArea = layout_.get("equipmentposition"))
        dropArea->setEnableAcceptDragDrop(true, 0);
    layout_.setNumber("jinbi3", MainController::userData ? userData().getMoney() : 0);
    // How many sockets the item has is known only from the reply, so all stay hidden until
    // showMountGem() shows the right ones.
    for (int socket = 1; socket <= MountMaterialResponse::kMostSockets; ++socket)
        layout_.hide(socketName(socket));
    const ItemMenuUI* frame = ItemMenuUI::itemMenu();
    // Without a forge or an item the page still opens, but nothing is asked for: setReply_ and
    // bag_ stay null, and the touch and drag handlers check for that.
    if (!frame || !frame->getItemDisplay())
        return true;
    itemId_ = frame->getItemDisplay()->unitId;
    packOrEqu_ = frame->getPackOrEqu();
    askForSetting();
    return true;
}

void ItemSet::askForSetting() {
    SendHandler::mountInfo(packOrEqu_, itemId_);
    showNetWait();
}

// Touches.

void ItemSet::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    // A socket that holds a gem opens the gem's detail and ends the touch here, so neither the
    // punching below nor the bag panel gets it.
    if (openSocketDetail(name))
        return;
    // Has to come before the prefix test, which "equipname" would also pass.
    if (name == "equipname") {
        if (ItemMenuUI* frame = ItemMenuUI::itemMenu())
            frame->showDisplayInfo();
    } else if (name.starts_with("eq")) {
        punchUpTo(name);
    } else if (name == "checkbox1") {
        keepDoNotAskAgain(component);
    }
    if (bag_)
        bag_->onTouchFromUEComp(name, component);
}

bool ItemSet::openSocketDetail(const std::string& name) {
    if (!setReply_)
        return false;
    for (size_t index = 0; index < setReply_->gems.size(); ++index) {
        const SetGem& set = setReply_->gems[index];
        if (name != socketName(set.position))
            continue;
        // The socket number comes from set.position; `index` is just the place in the list, and
        // the two can differ.
        holeIndex_ = set.position;
        gemDisplay_ = copyPackDisplay(set.gem, int(index));
        openScreen(ItemDetail::holeNode(set.gem.templateId, ItemContext::GemSocket, packOrEqu_, itemId_,
                                        holeIndex_));
        return true;
    }
    return false;
}

// Punches every socket up to the touched one in a single request. With 2 punched, a touch on "eq5"
// makes punchCount_ 3 and sends 5, the last socket wanted. A name without a number gives 0 and
// stops at the guard, which also keeps the subtraction from wrapping.
void ItemSet::punchUpTo(const std::string& name) {
    const uint32_t socket = socketOf(name);
    if (!setReply_ || setReply_->punched >= socket)
        return;
    punchCount_ = socket - setReply_->punched;
    punchesAsked_.asked(punchCount_);
    SendHandler::punch(packOrEqu_, itemId_, uint8_t(socket));
    showNetWait();
}

void ItemSet::onStartDragDropFromUEComp(qv::UICompoment* dragged) {
    if (bag_)
        bag_->onStartDragDropFromUEComp(dragged);
}

void ItemSet::onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) {
    const auto* canvas = dynamic_cast<ui::UEPCanvas*>(target);
    // A drop counts only on a canvas other than the panel's own area.
    if (!bag_ || !canvas || canvas->getName() == kBagDropArea)
        return;
    bag_->setPackOrEqu(packOrEqu_);
    // The address is that of a member, so it stays valid as long as this screen exists.
    bag_->setPUid(&itemId_);
    bag_->onStopDragDropFromUEComp(target, dragged);
}

// Replies.

void ItemSet::onSetting(NetPackage& package) {
    if (!package.succeeded())
        return;
    // Read into a fresh object and swapped in once complete: a truncated answer leaves the block
    // on show as it was.
    auto reply = std::make_unique<MountMaterialResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    setReply_ = std::move(reply);
    newPack(*setReply_);
    showSetUI();
    layout_.setNumber("jinbi3", MainController::userData ? userData().getMoney() : 0);
}

void ItemSet::onGemSet(NetPackage& package) {
    // The bag panel that sent the gem hears the answer too, and asks for the new setting block itself.
    closeNetWait();
    if (package.succeeded())
        return playSound(kSetSound);
    showRefusal(package);
}

void ItemSet::onPunched(NetPackage& package) {
    // The result shows the sockets of the punching that it answers, not of one asked since.
    if (const std::optional<uint32_t> asked = punchesAsked_.answered())
        punchCount_ = *asked;
    // The count is taken before this test, because a refusal answers its punching too.
    if (!package.succeeded())
        return showRefusal(package);
    playSound(kPunchSound);
    SendHandler::punchInfo(packOrEqu_, itemId_);
    showNetWait();
    // Needs punchCount_ as set above.
    showResult();
    if (NewPlayerHelper::isRunningAndEnabled())
        NewPlayerHelper::checkAndResetGuideTag(kPunchGuideTag, true);
    // setReply_ still has the old number of punched sockets here; the answer to this request
    // redraws them.
    askForSetting();
}

// Drawing.

void ItemSet::newPack(const MountMaterialResponse& reply) {
    if (const ItemMenuUI* frame = ItemMenuUI::itemMenu())
        packOrEqu_ = frame->getPackOrEqu();
    // Later replies refill the pack that the panel already shows instead of building a second
    // panel. updateItem() is given no index, so the position travels in the record's slot.
    if (bag_ && bagRecord_ && bagRecord_->pack) {
        Pack& pack = *bagRecord_->pack;
        pack.removeAllItemDisplay();
        for (size_t index = 0; index < reply.bagGems.size(); ++index)
            pack.updateItem(Pack::Change::Update, copyPackDisplay(reply.bagGems[index], int(index)));
        return;
    }
    bagRecord_ = engine::makeRef<PacksackResponse>(false);
    bagRecord_->capacity = kBagSlots;
    bagRecord_->openSize = kBagSlots;
    bagRecord_->itemCount = uint16_t(reply.bagGems.size());
    bagRecord_->pack = engine::makeRef<Pack>(kBagSlots, Pack::Kind::Equipment);
    for (size_t index = 0; index < reply.bagGems.size(); ++index)
        bagRecord_->pack->setItem(int(index), copyPackDisplay(reply.bagGems[index], int(index)));
    // The panel gets a plain pointer to the record, which bagRecord_ keeps alive. The pack is
    // filled by now.
    bag_ = Packsack::nodeByOtherPack(getSurface(), 1, true, bagRecord_.get(), false);
    bag_->setMenuMange(mainScreenStack());
    bag_->setUIType(Packsack::kGemInlay);
    bag_->setParaByte(packOrEqu_);
    bag_->setUNITID(&itemId_);
    bag_->getBagController()->setIsItemSet(BagController::Mask::AllButGems);
    // Comes last, so that the items are updated with the place, the item id and the mask already
    // set.
    bag_->getBagController()->updateAllItem();
}

// setReply_ must be set: the drawing methods use it without a check.
void ItemSet::showSetUI() {
    showIntensifiedItem();
    showMountGem();
    showPackageGem();
}

void ItemSet::showIntensifiedItem() {
    ItemRefining::showTitle(layout_.get<ui::UEPCanvas>("equipname"), layout_.get<ui::UEPLabel>("zbname"),
                            setReply_->plusLevel);
}

// With 4 sockets of which 2 are punched, "eq1" and "eq2" are shown empty, "eq3" and "eq4" get the
// unpunched picture, and higher ones are hidden. Gems are placed last, since the first loop
// empties the sockets.
void ItemSet::showMountGem() {
    const int sockets = setReply_->sockets;
    for (int socket = 1; socket <= sockets; ++socket) {
        const std::string name = socketName(socket);
        layout_.show(name);
        layout_.empty(name);
        if (setReply_->punched < socket)
            place(layout_.get(name), uprightSprite(kUnpunchedPicture));
    }
    for (int socket = MountMaterialResponse::kMostSockets; socket > sockets; --socket)
        layout_.hide(socketName(socket));
    for (const SetGem& set : setReply_->gems) {
        // A gem in a socket that the layout lacks is left out.
        const std::string name = socketName(set.position);
        auto* socket = layout_.find(name);
        if (!socket)
            continue;
        auto* gem = ItemShow::node(layout_.sizeOf(name));
        gem->updateItem(int16_t(set.gem.iconId), int16_t(set.gem.count), int8_t(set.gem.quality), 0);
        // The gem lies over its socket and must not take the touch: openSocketDetail() looks for
        // the socket's name.
        gem->setEnable(false);
        gem->setTag(kGemTag);
        place(socket, gem);
    }
}

void ItemSet::showResult() {
    // A count of 3 picks index 2, the third picture; 0 or 9 picks index 7, the last of the eight.
    const size_t opened = punchCount_ >= 1 && punchCount_ <= std::size(kOpenedPictures)
                              ? punchCount_ - 1
                              : std::size(kOpenedPictures) - 1;
    layout_.setPicture("jieguo", kPunchedPicture);
    layout_.setPicture("jieguo1", kOpenedPictures[opened]);
    scheduleOnce(&ItemSet::update, kResultSeconds);
}

// The timer callback of showResult(), not a step for each frame: it clears both result pictures
// after kResultSeconds and then takes itself off the schedule.
void ItemSet::update(float) {
    layout_.empty("jieguo");
    layout_.empty("jieguo1");
    unschedule(&ItemSet::update);
}

} // namespace quivane
