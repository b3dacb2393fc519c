#include "Classes/social/marriage/MarryHallUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/marriage.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "jiehun/ui_jiehun2.gui.xml";
constexpr char kStrip[] = "gdk1";
constexpr char kCard[] = "1111";
constexpr char kEnter[] = "b1";

} // namespace

_HallInfo _HallInfo::read(NetPackage& package) {
    _HallInfo hall;
    hall.hallId = package.popUnitId();
    hall.text1 = package.popString();
    hall.text2 = package.popString();
    hall.rangeFrom = package.popString();
    hall.rangeTo = package.popString();
    return hall;
}

MarryHallUI* MarryHallUI::node() {
    return engine::create<MarryHallUI>();
}

bool MarryHallUI::init() {
    replies_.onSuccess(msg::ReqHallListReply, {this, &MarryHallUI::onHalls}, [this](NetPackage& package) {
        showRefusal(package);
        setClosedEvent();
    });
    // The server moves the player into the hall; a refusal shows its text.
    replies_.onSuccess(msg::ReqWedingHallReply);
    SendHandler::reqHallList();
    showNetWait();
    return true;
}

void MarryHallUI::onHalls(NetPackage& package) {
    auto halls = readList<uint32_t>(package, _HallInfo::read);
    // A short list changes nothing; as the first it leaves nothing to show.
    if (package.truncated())
        return layout_.surface() ? void() : setClosedEvent();
    // A list that comes again takes the place of the last: added to it, each hall would stand twice.
    halls_ = std::move(halls);
    count_ = int32_t(halls_.size());
    if (!layout_.surface()) {
        // Without its layout the screen would stay open unseen.
        if (!openLayout(kLayout, Presentation::Modal))
            return setClosedEvent();
        cards_.attach(layout_, kStrip, kCard);
        cards_.setColumns(RowList::kOneLine);
        // Card i and its button carry i + 1.
        cards_.tagFrom(1);
        layout_.onTap(kEnter, {this, &MarryHallUI::enter});
    }
    reflashHallList();
}

void MarryHallUI::reflashHallList() {
    cards_.show(halls_, [](LayoutView card, const _HallInfo& hall) {
        if (card.root())
            card.root()->setVisible(true);
        card.setText("1", hall.text1);
        card.setText("2", hall.text2);
        card.setText("3", qv::stringFormat("{0%s} ~ {1%s}", hall.rangeFrom, hall.rangeTo));
    });
}

void MarryHallUI::enter(Layout::Component& button) {
    const int tag = button.getTag();
    if (tag < 1 || size_t(tag) > halls_.size())
        return;
    const auto index = size_t(tag - 1);
    SendHandler::reqWedingHall(halls_[index].hallId);
    showNetWait();
}

} // namespace quivane
