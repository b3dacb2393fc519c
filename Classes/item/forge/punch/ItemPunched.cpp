/*
 * Shows the state of the item's sockets and carries a punching from the button to the redrawn tab.
 * `init` asks for the socket block, and `onPunchInfo` keeps its three parts together and draws
 * them. The button puts the server's question, a yes sends the punching, and its answer leads to a
 * new request for the block, so the sockets are drawn only from what the server reports. The item
 * and its place are read from the forge's frame at each request. Tags set while drawing tell a
 * later touch what a socket holds.
 */
#include "Classes/item/forge/punch/ItemPunched.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/forge/ItemMenuUI.h"
#include "Classes/item/forge/refine/ItemRefining.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/forge.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPLabel.h"

namespace quivane {
namespace {

constexpr TextId kSocketLocked{TextFile::Warning, 180};
constexpr TextId kSocketEmpty{TextFile::Warning, 181};

constexpr char kLockPicture[] = "item/lock.png";
constexpr char kPunchedPicture[] = "ui_edit/res/big_picture/qh6.png";
constexpr char kOneOpenedPicture[] = "ui_edit/res/big_picture/qh5.png";
constexpr char kPunchSound[] = "dakong";
constexpr float kResultSeconds = 1.5f;
/// The tag of a socket's gem is its position plus this.
constexpr int kGemTag = 100;
constexpr int kMaterialTag = 1;
/// Locks and gems lie over what the socket draws of itself.
constexpr int kOverSocket = 1;
/// The outline of the material's name.
constexpr int kNameOutline = 4;
/// The guide's step that a punching completes.
constexpr int kPunchGuideTag = 4;

// May be null, so each use in this tab tests it first.
ItemMenuUI* frame() {
    return ItemMenuUI::itemMenu();
}

// Sockets count from 1 here, as in the layout: `socketName(3)` is "eq3".
std::string socketName(int index) {
    return qv::stringFormat("eq{0%d}", index);
}

// Without user data the purse counts as 0, so any cost above 0 is drawn in red.
int32_t playerMoney() {
    return MainController::userData ? userData().getMoney() : 0;
}

} // namespace

ItemPunched* ItemPunched::node() {
    return engine::create<ItemPunched>();
}

ItemPunched::ItemPunched() {
    // Both handlers get refusals too and test `succeeded()` themselves.
    replies_.onAnswer(msg::PunchInfoReply, {this, &ItemPunched::onPunchInfo});
    replies_.onAnswer(msg::PunchReply, {this, &ItemPunched::onPunched});
}

ItemPunched::~ItemPunched() = default;

bool ItemPunched::init() {
    if (!openPage(kLayout))
        return false;
    layout_.onTap("jl", {this, &ItemPunched::askToPunch});
    layout_.onTap("equipname", [] {
        if (frame())
            frame()->showDisplayInfo();
    });
    layout_.onTap("dj", {this, &ItemPunched::showMaterialDetail});
    // The callback's index counts from 0 and the sockets from 1: index 2 is socket 3, "eq3".
    layout_.onTapOneOf(numbered("eq", 1, kSockets), [this](int index) { onSocket(index + 1); });
    // Without an item the tab still opens but asks for nothing; `punchReply_` then stays null, and
    // the button and the material slot do nothing.
    const PropItemDisplay* item = frame() ? frame()->getItemDisplay() : nullptr;
    if (!item)
        return true;
    showNetWait();
    SendHandler::punchInfo(frame()->getPackOrEqu(), item->unitId);
    return true;
}

// Touches.

void ItemPunched::askToPunch() {
    // The text is empty until a whole socket block has come, so an early touch does nothing.
    if (confirmText_.empty())
        return;
    if (!punchReply_)
        return;
    // The question named the socket after those punched when it was asked; a socket block that comes while
    // it waits must not turn the player's yes into a yes for the socket after.
    const auto socket = uint8_t(punchReply_->punched + 1);
    boxes_.ask(confirmText_, [this, socket] { punch(socket); });
}

void ItemPunched::punch(uint8_t socket) {
    // Looked up again because the question may have stood open for a while; with no item in the
    // forge by then, the yes sends nothing.
    const PropItemDisplay* item = frame() ? frame()->getItemDisplay() : nullptr;
    if (!item)
        return;
    showNetWait();
    SendHandler::punch(frame()->getPackOrEqu(), item->unitId, socket);
}

void ItemPunched::onSocket(int index) {
    // The socket says what it shows: its lock has the socket's tag, its gem that tag plus `kGemTag`.
    const engine::Node* socket = layout_.get(socketName(index));
    if (!socket)
        return;
    // For socket 2 a child tagged 2 is its lock and one tagged 102 its gem. With neither, the
    // socket is punched but empty; with a gem, the touch shows no message.
    const int tag = socket->getTag();
    if (socket->getChildByTag(tag))
        return showError(kSocketLocked);
    if (!socket->getChildByTag(tag + kGemTag))
        showError(kSocketEmpty);
}

void ItemPunched::showMaterialDetail() {
    if (punchReply_ && punchReply_->material && frame())
        frame()->showDisplayInfo(punchReply_->material->templateId);
}

// Replies.

void ItemPunched::onPunchInfo(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    auto block = std::make_unique<PunchMaterialResponse>();
    // The parts must be read in the order in which they lie in the package. They go into locals
    // first, so a truncated reply leaves the block, the gems and the question of the last one
    // standing together.
    block->read(package);
    auto sockets = std::make_unique<ItemPunchedInfo>();
    sockets->read(package);
    std::string question = package.popString();
    if (package.truncated())
        return;
    punchReply_ = std::move(block);
    socketInfo_ = std::move(sockets);
    confirmText_ = std::move(question);
    showPunchUI();
}

void ItemPunched::onPunched(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    if (SoundController* sound = SoundController::getInstance(true))
        sound->playOggEffect(kPunchSound);
    // Nothing of the new state is read from this answer. The fresh block brings the count of
    // punched sockets and the next question, and `showPunchUI` draws them when it arrives.
    if (const PropItemDisplay* item = frame() ? frame()->getItemDisplay() : nullptr) {
        showNetWait();
        SendHandler::punchInfo(frame()->getPackOrEqu(), item->unitId);
    }
    showResult();
    if (NewPlayerHelper::isRunningAndEnabled())
        NewPlayerHelper::checkAndResetGuideTag(kPunchGuideTag, true);
}

// Drawing.

void ItemPunched::showPunchUI() {
    if (frame() && frame()->getItemDisplay())
        ItemRefining::showTitle(layout_.get<ui::UEPCanvas>("equipname"), layout_.get<ui::UEPLabel>("zbname"),
                                punchReply_->plusLevel);
    for (int index = 1; index <= kSockets; ++index) {
        const std::string name = socketName(index);
        // The tag must be set before any touch can be judged, as `onSocket` derives the tags of
        // lock and gem from it.
        if (auto* socket = layout_.get(name))
            socket->setTag(index);
        // Emptied on each drawing, or the lock of a socket punched since would stay and new gems
        // would pile up on old ones.
        layout_.empty(name);
        // With 2 sockets punched, 3 and 4 get a lock.
        if (punchReply_->punched < index) {
            if (engine::Sprite* lock = uprightSprite(kLockPicture)) {
                lock->setTag(index);
                place(layout_.get(name), lock, align::kCenter, {}, kOverSocket);
            }
        }
    }
    if (punchReply_->punched < kSockets) {
        layout_.show("materialposition ");
    } else {
        layout_.hide("materialposition ");
        layout_.show("mkts");
    }

    const PropItemDisplay& material = *punchReply_->material;
    auto* slot = ItemShow::node(layout_.sizeOf("dj"));
    slot->updateItem(int16_t(material.iconId), 0, int8_t(material.quality), int16_t(material.refineLevel));
    slot->setTag(kMaterialTag);
    layout_.fillCentered("dj", slot);
    if (layout_.find("cailiao1")) {
        auto* name = TextShow::node(int(layout_.sizeOf("cailiao1").width), kNameOutline);
        name->setText(material.name, qualityColor(material.quality), qv::TextAnchor::Center);
        layout_.fillCentered("cailiao1", name);
    }
    // `count` of the material's record is the number needed: 3 held of 5 shows "3/5" in red, 5 of
    // 5 in white.
    layout_.setText("shuliang", qv::stringFormat("{0%d}/{1%d}", punchReply_->have, material.count),
                    punchReply_->have < material.count ? rgb::kRed : rgb::kWhite);
    // The cost is unsigned and the purse signed: each is compared and shown as what it is.
    const int32_t money = playerMoney();
    // The wider type matters for large costs: 3,000,000,000 squeezed into 32 signed bits would be
    // negative and seem affordable.
    layout_.setNumber("qian", punchReply_->cost,
                      int64_t(punchReply_->cost) > int64_t(money) ? rgb::kRed : rgb::kWhite);
    layout_.setNumber("jinbi3", money);
    // Must follow the loop above, which empties the sockets and would take the gems away again.
    showIcon();
}

void ItemPunched::showIcon() {
    for (const SetGem& set : socketInfo_->gems) {
        const std::string name = socketName(set.position);
        auto* socket = layout_.find(name);
        // A gem whose position has no socket in the layout is skipped.
        if (!socket)
            continue;
        auto* gem = ItemShow::node(layout_.sizeOf(name));
        gem->updateItem(int16_t(set.gem.iconId), int16_t(set.gem.count), int8_t(set.gem.quality), 0);
        gem->setTag(set.position + kGemTag);
        place(socket, gem, align::kCenter, {}, kOverSocket);
    }
}

void ItemPunched::showResult() {
    layout_.setPicture("jieguo", kPunchedPicture);
    layout_.setPicture("jieguo1", kOneOpenedPicture);
    // The pictures stay for `kResultSeconds`, then `update` empties both holders.
    scheduleOnce(&ItemPunched::update, kResultSeconds);
}

void ItemPunched::update(float) {
    layout_.empty("jieguo");
    layout_.empty("jieguo1");
    unschedule(&ItemPunched::update);
}

} // namespace quivane
