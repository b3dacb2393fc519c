/*
 * Shows the server's flower offers, counts down the waiting ones and sends the chosen one to a
 * target player. onOffers() fills offers_, initFlowerData() ties buttons and labels to offers by
 * index, and updateLabel() both draws an offer and enters a waiting free one into waiting_.
 * updateTime() lowers the values of that set on a timer. A tap runs through onButton() to
 * sendFlower(), and onSent() writes the server's new type and value into the same offer.
 */
#include "Classes/social/plaza/SquareFlowers.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/plaza/SquareUtils.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"

namespace quivane {
namespace {

constexpr TextId kFreeNow{TextFile::Square, 11};
constexpr TextId kStillWaiting{TextFile::Square, 12};

constexpr char kLayout[] = "guangchang/ui_gc_songxianhua.gui.xml";
constexpr char kPane[] = "xhgdk";
std::string buttonOf(uint8_t index) {
    return numbered("b", index + 1);
}

// The label's name is the row number, counted from 1, followed by a 2: index 0 gives "12", index 1
// gives "22" and index 9 gives "102".
std::string labelOf(uint8_t index) {
    return std::to_string(index + 1) + "2";
}

} // namespace

SquareFlowers* SquareFlowers::create(uint32_t targetId) {
    return engine::create<SquareFlowers>(targetId);
}

bool SquareFlowers::init(uint32_t targetId) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    targetId_ = targetId;
    if (auto* pane = layout_.scrollView(kPane)) {
        pane->setEnableElasticity(false);
        pane->setShowSlider(false);
    }
    // Buttons are found by trying names from index 0 until one is missing, so a gap in the
    // layout's numbering leaves the buttons behind it without a handler. The bound keeps the 8-bit
    // index from wrapping to 0 and running on.
    for (uint8_t index = 0; index < UINT8_MAX && layout_.has(buttonOf(index)); ++index)
        layout_.onTap(buttonOf(index), {this, &SquareFlowers::onButton});
    replies_.onSuccess(msg::SquareFlowersInfoRqReply, {this, &SquareFlowers::onOffers});
    replies_.onSuccess(msg::SquareFlowersSendRqReply, {this, &SquareFlowers::onSent});
    schedule(&SquareFlowers::updateTime, kTick);
    SendHandler::squareFlowersInfoRq();
    showNetWait();
    return true;
}

void SquareFlowers::onOffers(NetPackage& package) {
    auto offers = readList<uint8_t>(package, [](NetPackage& body) {
        const uint8_t type = body.popU8();
        return engine::Ref<SquareFlowersData>::adopt(new SquareFlowersData(type, float(body.popU32())));
    });
    if (package.truncated())
        return;
    offers_.insert(offers_.end(), offers.begin(), offers.end());
    initFlowerData();
}

int SquareFlowers::rows() const {
    qv::UIScrollView* pane = layout_.scrollView(kPane);
    return pane ? pane->getComponentCount() : 0;
}

void SquareFlowers::initFlowerData() {
    if (!layout_.has(kPane))
        return;
    // Each row's button carries the index of its offer, which a tap on it sends.
    const size_t shown = std::min<size_t>(size_t(std::max(rows(), 0)), offers_.size());
    for (uint8_t index = 0; index < shown; ++index) {
        updateLabel(index);
        if (Layout::Component* button = layout_.find(buttonOf(index)))
            button->setUEUserTag(index);
    }
}

void SquareFlowers::updateLabel(uint8_t index) {
    if (index >= offers_.size())
        return;
    const SquareFlowersData& offer = *offers_[index];
    // An offer beyond the layout's rows has no label, but its waiting time runs all the same.
    const bool shown = layout_.has(labelOf(index));
    if (offer.type == SquareFlowersData::kPriced) {
        if (shown)
            layout_.setNumber(labelOf(index), int64_t(offer.value));
        return;
    }
    if (offer.type != SquareFlowersData::kFree)
        return;
    // updateTime() calls this method while it walks the set. That works because an insert into a
    // std::set leaves iterators valid and an index already present is not added twice.
    if (offer.value > 0)
        waiting_.insert(index);
    if (shown)
        layout_.setText(labelOf(index), offer.value > 0
                                            ? SquareUtils::formatTimeWithSecconsInChinese(offer.value)
                                            : text(kFreeNow));
}

void SquareFlowers::updateTime(float dt) {
    for (auto at = waiting_.begin(); at != waiting_.end();) {
        const uint8_t index = *at;
        // The index needs no check: updateLabel() enters only those below offers_.size(), and
        // offers_ never shrinks.
        SquareFlowersData& offer = *offers_[index];
        offer.value -= dt;
        // With 0.7 seconds left, ticks of 0.5 give 0.2 and then -0.3, which is set to 0. The index
        // leaves the set before updateLabel() runs, and a value of 0 does not enter it again.
        if (offer.value <= 0) {
            offer.value = 0;
            at = waiting_.erase(at);
        } else {
            ++at;
        }
        updateLabel(index);
    }
}

void SquareFlowers::onButton(Layout::Component& button) {
    const int index = button.getEditUserTag();
    // Name and tag must agree: tag 2 is accepted only from the button that buttonOf(2) names, the
    // third one.
    if (index >= 0 && index < UINT8_MAX && button.getName() == buttonOf(uint8_t(index)))
        sendFlower(uint8_t(index));
}

void SquareFlowers::sendFlower(uint8_t index) {
    if (index >= offers_.size())
        return;
    const SquareFlowersData& offer = *offers_[index];
    if (offer.type == SquareFlowersData::kFree && offer.value > 0)
        return showError(kStillWaiting);
    // The offer is not changed here; its new type and value come with the reply in onSent().
    SendHandler::squareFlowersSendRq(targetId_, index);
    showNetWait();
}

void SquareFlowers::onSent(NetPackage& package) {
    package.popU32(); // The target and its new total are the profiles' business.
    package.popU32();
    const uint8_t index = package.popU8();
    const uint8_t type = package.popU8();
    const uint32_t value = package.popU32();
    if (package.truncated() || index >= offers_.size())
        return;
    offers_[index]->setType(type);
    offers_[index]->setValue(float(value));
    // Whatever the offer has become, its countdown starts again from the new value: a waiting free flower
    // that is now priced must not count its price down.
    waiting_.erase(index);
    updateLabel(index);
}

} // namespace quivane
