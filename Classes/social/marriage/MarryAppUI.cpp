/*
 * Requests the wedding packages first and loads the layout only when they arrive, so a refusal
 * closes the screen before anything is drawn. A later list refills the same layout and keeps the
 * player's choice if its number still exists. Choosing a row stores the package's number, which
 * then picks its name, value and gifts from the held list and is what the proposal sends. A
 * successful proposal closes the screen.
 */
#include "Classes/social/marriage/MarryAppUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/marriage.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "jiehun/ui_jiehun1.gui.xml";
constexpr char kChooseFirst[] = "13";
constexpr char kHead[] = "titleshow";
constexpr char kList[] = "gun11";
constexpr char kRow[] = "kuang11";
constexpr char kRowButton[] = "pindao";
constexpr char kValue[] = "2";
constexpr char kGiftStrip[] = "1";
constexpr char kGiftCell[] = "wp1";
constexpr char kPropose[] = "3";

// These two are tags of the head component, and the tag is the only record of whether the
// drop-down list is open.
constexpr int kListClosed = 10;
constexpr int kListOpen = 11;
constexpr float kNameSize = 20;

// Indexed by a package's place in the list, so there must be a name for each place up to
// kMostPackages.
constexpr TextId kPackageNames[MarryAppUI::kMostPackages] = {
    {TextFile::Social, 6}, {TextFile::Social, 7}, {TextFile::Social, 8}};
constexpr TextId kProposalSent{TextFile::Warning, 342};
constexpr TextId kNoPackageChosen{TextFile::Warning, 345};

} // namespace

_GET_GIFTS _GET_GIFTS::read(NetPackage& package) {
    _GET_GIFTS gift;
    gift.tempId = package.popU32();
    gift.icon = package.popU32();
    gift.count = package.popU32();
    gift.quality = package.popU8();
    return gift;
}

_ApplicationInfo _ApplicationInfo::read(NetPackage& package) {
    _ApplicationInfo info;
    info.kind = package.popU8();
    info.value = package.popU32();
    info.gifts = readList<uint32_t>(package, _GET_GIFTS::read);
    // Taken from the gifts actually read, so it agrees with the vector even if the reply breaks
    // off.
    info.giftCount = uint32_t(info.gifts.size());
    return info;
}

MarryAppUI* MarryAppUI::node() {
    return engine::create<MarryAppUI>();
}

bool MarryAppUI::init() {
    // The handlers are in place before the request goes out. The refusal handler also closes the
    // screen, which has no layout to show at that point.
    replies_.onSuccess(msg::ReqPrepProposeReply, {this, &MarryAppUI::onPackages},
                       [this](NetPackage& package) {
                           showRefusal(package);
                           setClosedEvent();
                       });
    replies_.onSuccess(msg::ReqProposeReply, {this, &MarryAppUI::onProposed});
    SendHandler::reqPrepPropose();
    showNetWait();
    return true;
}

void MarryAppUI::onPackages(NetPackage& package) {
    auto packages = readList<uint32_t>(package, _ApplicationInfo::read);
    // A short list changes nothing; as the first it leaves nothing to show.
    if (package.truncated())
        return layout_.surface() ? void() : setClosedEvent();
    // Names exist for three packages only.
    if (packages.size() > kMostPackages)
        packages.resize(kMostPackages);
    // A list that comes again takes the place of the last: added to it, its packages would stand past the
    // three that have names, and a package's number would no longer be its place.
    packages_ = std::move(packages);
    count_ = int32_t(packages_.size());
    // kNone is 3 and count_ is at most 3, so "nothing chosen" also passes this test and simply
    // stays so. If package 2 was chosen and only two packages come, 2 >= 2 drops the choice.
    if (selected_ >= count_)
        selected_ = previous_ = kNone;
    openApplication();
}

void MarryAppUI::onProposed(NetPackage&) {
    showError(kProposalSent);
    setClosedEvent();
}

void MarryAppUI::openApplication() {
    // Layout, row template and tap handlers are set up once; a repeated list skips to the refresh
    // below.
    if (!layout_.surface()) {
        // Without its layout the screen would stay open unseen.
        if (!openLayout(kLayout, Presentation::Modal))
            return setClosedEvent();
        // The rows are copies of the row template.
        choices_.attach(layout_, kList);
        choices_.copyOf(kRow);
        // Row i carries i + 1; its button, the package's number.
        choices_.tagFrom(1);
        layout_.onTap(kHead, {this, &MarryAppUI::toggleList});
        layout_.onTap(kRowButton, {this, &MarryAppUI::choose});
        layout_.onTap(kPropose, {this, &MarryAppUI::propose});
        layout_.onTap(kGiftCell, {this, &MarryAppUI::showGift});
    }
    // Shown on every refresh; setSelectRefalsh hides it again when a choice has survived.
    layout_.show(kChooseFirst);
    if (auto* head = layout_.get(kHead))
        head->setTag(kListClosed);
    initSelectList();
    if (selected_ != kNone)
        setSelectRefalsh(selected_);
}

void MarryAppUI::initSelectList() {
    // The list loses the rows it held, the template among them, which stays only to be copied.
    layout_.hide(kRow);
    choices_.clear();
    for (size_t index = 0; index < packages_.size(); ++index) {
        LayoutView row = choices_.add();
        auto* button = row.get(kRowButton);
        if (!button)
            continue;
        // choose reads this tag back as an index into packages_, while the row's name goes by its
        // place. Both agree only if kind equals the place: the third package must carry 2.
        button->setTag(packages_[index].kind);
        place(row.root(), uprightLabel(text(kPackageNames[index]), kNameSize));
    }
    choices_.finish();
}

void MarryAppUI::toggleList() {
    auto* head = layout_.get(kHead);
    if (!head)
        return;
    // The first tap finds the closed tag set by openApplication and opens the list; the next finds
    // the open tag and closes it.
    const bool open = head->getTag() == kListClosed;
    layout_.setVisible(kList, open);
    head->setTag(open ? kListOpen : kListClosed);
}

void MarryAppUI::choose(Layout::Component& row) {
    // The list closes before the number is checked, so a tap on a row without a usable number
    // still puts it away.
    layout_.hide(kList);
    if (auto* head = layout_.get(kHead))
        head->setTag(kListClosed);
    // The package's number is its place in the list; any other is no choice.
    const int32_t kind = row.getTag();
    if (kind < 0 || kind >= count_)
        return;
    previous_ = selected_;
    selected_ = kind;
    setSelectRefalsh(selected_);
}

void MarryAppUI::propose() {
    // Keeps kNone, which is no package's number, from being sent as one.
    if (selected_ == kNone)
        return showError(kNoPackageChosen);
    SendHandler::reqPropose(uint8_t(selected_));
    showNetWait();
}

void MarryAppUI::showGift(Layout::Component& cell) {
    // The tag holds the gift's tempId, stored by getItems. An id above 0x7FFFFFFF is negative as a
    // tag, and the cast back restores it.
    openScreenAbove(*this, ItemDetail::chatNodeByTempId(uint32_t(cell.getTag())));
    showNetWait();
}

void MarryAppUI::setSelectRefalsh(int32_t selected) {
    if (selected < 0 || selected >= int32_t(packages_.size()))
        return;
    const _ApplicationInfo& package = packages_[size_t(selected)];
    layout_.hide(kChooseFirst);
    layout_.setNumber(kValue, package.value);
    getItems(package);
    layout_.setText(kHead, kPackageNames[size_t(selected)]);
}

void MarryAppUI::getItems(const _ApplicationInfo& package) {
    Layout::Component* strip = layout_.get(kGiftStrip);
    if (!strip)
        return;
    // The cells of the last choice leave the strip before their references are dropped; otherwise
    // they would remain under the new ones.
    for (const auto& cell : giftCells_)
        cell->removeFromParent();
    giftCells_.clear();
    const float width = layout_.sizeOf(kGiftCell).width;
    const auto count = int64_t(package.gifts.size());
    // Spreads the cells with equal gaps between them and at both ends, cut to whole units. A strip
    // of 400 with three cells of 80 gives (400 - 240) / 4 = 40, so they stand at 40, 160 and 280.
    // Without gifts the divisor is 1 and the loop does not run.
    const auto gap = int64_t((strip->getContentSize().width - width * float(count)) / float(count + 1));
    for (size_t index = 0; index < package.gifts.size(); ++index) {
        const _GET_GIFTS& gift = package.gifts[index];
        Layout::Component* cell = layout_.copy(kGiftCell, int(index) + 10);
        if (!cell)
            return;
        cell->setTag(int(gift.tempId));
        cell->setPosition(float(int64_t(index + 1) * gap) + float(index) * width, 0);
        cell->setVisible(true);
        strip->addChild(cell);
        // Kept so that the next choice can remove this cell again.
        giftCells_.emplace_back(cell);
        ItemShow* item = ItemShow::node(ItemShow::kInLayout, false, cell->getContentSize(), true);
        item->updateItem(int16_t(gift.icon), int16_t(gift.count), int8_t(gift.quality), 0);
        place(cell, item);
    }
}

} // namespace quivane
