/*
 * Shows one floor of the tower and lets the player enter it. What the caller passes in is drawn at
 * once by init, which then requests the rest; onDetail stores the answer and fillFBData writes it
 * into the layout. Until that answer is stored, the entry button and the drop slots do nothing,
 * since both handlers need detail_. Entering runs from askToEnter through the confirmation box to
 * enter, which sends the request and records the page. The count of free entries is the one given
 * to init; the detail doesn't renew it.
 */
#include "Classes/instance/tower/TOFFBDetail.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/instance/tower/TowerMessages.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

namespace quivane {
namespace {

constexpr TextId kEnterFree{TextFile::Warning, 251};
constexpr TextId kEnterForPrice{TextFile::Warning, 250};

constexpr char kPicture[] = "dungeon/mingyunta/{0%d}.png";
constexpr char kTextFont[] = "fonts/123.ttf";
constexpr float kNumberSize = 18;
constexpr float kFirstTextSize = 18;
constexpr int kFirstTextOutline = 8;
constexpr uint32_t kFirstTextColor = 0x00FFFF;
constexpr engine::Point kFirstTextAt{3, 0};
constexpr int kSecondTextSize = 16;
constexpr int kPictureZOrder = -1;

} // namespace

TOFFBDetail* TOFFBDetail::create(uint32_t floorId, uint8_t state, uint32_t picture, uint16_t freeEntriesLeft,
                                 int page) {
    return engine::create<TOFFBDetail>(floorId, state, picture, freeEntriesLeft, page);
}

TOFFBDetail::TOFFBDetail() {
    layout_.onTap("lq", {this, &TOFFBDetail::askToEnter});
    const auto slots = numbered("itemshow", 1, kDropSlots);
    // Positions count from 0 and slots from 1, so a touch on the first slot arrives as 0 and is
    // passed on as 1.
    layout_.onTapOneOf(slots, [this](int position) { showDrop(position + 1); });
}

// Defined here because the header only forward-declares the response type, and the unique_ptr
// needs the complete type to delete it.
TOFFBDetail::~TOFFBDetail() = default;

bool TOFFBDetail::init(uint32_t floorId, uint8_t state, uint32_t picture, uint16_t freeEntriesLeft,
                       int page) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    state_ = state;
    freeEntriesLeft_ = freeEntriesLeft;
    page_ = page;
    // As on the tower's pages, the floor's picture lies beneath what the canvas holds.
    place(layout_.get("kuang"), uprightSprite(qv::stringFormat(kPicture, picture), false), align::kCenter, {},
          kPictureZOrder);
    const bool locked = FloorState(state) == FloorState::Locked;
    layout_.setVisible("sd1", locked);
    // The price shows only for an open floor when the day's free entries are spent.
    if (locked || freeEntriesLeft != 0)
        layout_.hide("jts", "xiaohao", "ewtz");
    // Without this button a locked floor offers no way to askToEnter.
    if (locked)
        layout_.hide("lq");
    for (const auto& slot : numbered("itemshow", 1, kDropSlots))
        layout_.hide(slot);
    // Registered for any answer, not just a successful one, because onDetail handles the refusal
    // itself. Both handlers are in place before the request goes out.
    replies_.onAnswer(msg::TOFUnitFBDetailReply, {this, &TOFFBDetail::onDetail});
    replies_.onSuccess(msg::TOFEnterFBReply);
    SendHandler::sendMessage(TOFRequestToUnitFBDetail(floorId));
    showNetWait();
    return true;
}

void TOFFBDetail::onDetail(NetPackage& package) {
    if (!package.succeeded()) {
        detail_ = std::make_unique<TOFResponseToUnitFBDetail>();
        return showRefusal(package);
    }
    // The reply is read into a fresh object and moved into detail_ only when complete, so a
    // truncated one leaves the earlier detail and what is on show as they were.
    auto detail = std::make_unique<TOFResponseToUnitFBDetail>();
    detail->read(package);
    if (package.truncated())
        return;
    detail_ = std::move(detail);
    fillFBData();
}

void TOFFBDetail::fillFBData() {
    if (!detail_)
        return;
    if (layout_.has("name"))
        layout_.setText("name", detail_->name);
    // The casts to int64_t give both pairs the same type, without which the braced list could not
    // be looped over.
    for (const auto& [name, number] : {std::pair{"tx1", int64_t(detail_->firstNumber)},
                                       std::pair{"tx2", int64_t(detail_->secondNumber)}}) {
        auto* label = layout_.find<qv_uiedit::UELabel>(name);
        if (!label)
            continue;
        layout_.setNumber(name, number);
        if (label->getLabel())
            label->getLabel()->setFontSize(kNumberSize);
    }
    if (layout_.has("ew")) {
        auto* words = engine::LabelTTF::labelWithStringCBG(detail_->firstText, kTextFont, kFirstTextSize,
                                                           kFirstTextOutline, kFirstTextColor, 0);
        if (words) {
            words->setHorizontalAlignment(engine::TextAlignment::Left);
            upright(words)->setAnchorPoint({0, 1});
            words->setPosition(kFirstTextAt);
        }
        // A later detail takes the place of the earlier text instead of writing over it.
        layout_.fill("ew", words);
    }
    // A price of 0 writes nothing, so the component keeps the text it had. Whether it can be seen
    // at all was settled in init.
    if (detail_->price != 0 && layout_.has("ewtz"))
        layout_.setNumber("ewtz", detail_->price);
    if (auto* notice = layout_.find<ui::UEPCanvas>("jsts"))
        notice->setCanvasAsTextBox(true, detail_->secondText, engine::Color3::fromRgb(rgb::kRed), true,
                                   engine::TextAlignment::Center, kSecondTextSize);
}

void TOFFBDetail::askToEnter() {
    if (!detail_)
        return;
    // The floor's name is the server's, and goes into the question as it stands.
    const std::string name = detail_->name;
    // With 2 free entries left the question takes the name alone; with 0 it takes the price first
    // and then the name, so the two texts need different arguments.
    const std::string question =
        freeEntriesLeft_ != 0 ? text(kEnterFree, name) : text(kEnterForPrice, detail_->price, name);
    // The box enters the floor that it names, whatever detail comes meanwhile.
    boxes_.open({.text = question,
                 .onOk = [this, floor = detail_->floorId] { enter(floor); },
                 .okCommand = "tof_pay_ok",
                 .cancelCommand = "back",
                 .priority = 1});
}

void TOFFBDetail::enter(uint32_t floorId) {
    SendHandler::sendMessage(TOFRequstToEnterFB(floorId));
    showNetWait();
    // The page is stored as soon as the request is sent, without waiting for the reply.
    // TOFMainGui::fillData prefers a stored page of 0 or more to the one it would choose itself.
    userData().setLastTOFPage(page_);
}

void TOFFBDetail::showDrop(int slot) {
    // With three drops, slots 1 to 3 open drops 0 to 2, while 4 and 5 do nothing. The lower bound
    // matters as much: slot 0 would wrap around to a huge index in the subtraction below.
    if (!detail_ || slot < 1 || size_t(slot) > detail_->drops.size())
        return;
    openScreenAbove(*this, ItemDetail::vipNode(detail_->drops[size_t(slot) - 1].itemKey));
}

} // namespace quivane
