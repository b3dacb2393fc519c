/*
 * Requests the shareable gifts as the screen opens and turns the answer into one row for each
 * package. init registers the tap handler, sends the request and hides the screen; onList stores
 * the packages, has showItemList build the rows and only then makes the screen visible. Reward
 * slots report their taps to itemAction, which opens the item's detail. Sharing names no package
 * in its request and closes the screen without waiting for an answer.
 */
#include "Classes/instance/dungeon/gift/ShareRewardofUI.h"

#include "Classes/app/widget/TextShow.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/dungeon/gift/UCRewardSlot.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/dungeon.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "fuben/ui_fenxiang.gui.xml";
constexpr char kList[] = "xhgdk";
constexpr char kRowTemplate[] = "1";
constexpr char kName[] = "4";
constexpr char kText[] = "5";
constexpr char kSlotAction[] = "ShareItemDetail";
constexpr char kNameMarkup[] = "<a color=\"{0%s}\" size=\"18\"> {1%s}</a> ";
constexpr uint32_t kNameColor = 0xFECCCCCC;
constexpr int kNameInset = 10;
constexpr int kNameBorder = 8;

} // namespace

// The reads must stay in this order, since each one takes the next bytes of the package.
_ShareItemPackage _ShareItemPackage::read(NetPackage& package) {
    _ShareItemPackage gift;
    gift.name = package.popString();
    gift.text = package.popString();
    gift.rewards = readList<uint8_t>(package, _UCRewardItem::read);
    return gift;
}

ShareRewardofUI* ShareRewardofUI::create() {
    return engine::create<ShareRewardofUI>();
}

ShareRewardofUI::ShareRewardofUI() {
    replies_.onAnswer(msg::ReqYJFBGiftListReply, {this, &ShareRewardofUI::onList});
}

bool ShareRewardofUI::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.hide(kRowTemplate);
    rows_.attach(layout_, kList, kRowTemplate);
    // Row i and its components carry the tag i + 1.
    rows_.tagFrom(1);
    if (qv::UIScrollView* view = rows_.scrollView()) {
        view->setEnableScrollX(false);
        view->setEnableScrollY(true);
    }
    layout_.onTap("b2", {this, &ShareRewardofUI::share});
    showNetWait();
    SendHandler::reqYJFBGiftList();
    setVisible(false);
    return true;
}

// A refusal closes the screen, which is still hidden at that point. The list is parsed into a
// local, so a truncated answer never replaces packages_.
void ShareRewardofUI::onList(NetPackage& package) {
    if (!package.succeeded())
        return setClosedEvent();
    auto gifts = readList<uint8_t>(package, _ShareItemPackage::read);
    if (package.truncated())
        return;
    packages_ = std::move(gifts);
    showItemList();
    setVisible(true);
}

void ShareRewardofUI::showItemList() {
    rows_.show(packages_,
               [this](LayoutView row, const _ShareItemPackage& gift) { careteShareItemPackage(row, gift); });
}

void ShareRewardofUI::careteShareItemPackage(LayoutView row, const _ShareItemPackage& gift) {
    // The name stands a little inside its label, outlined in black.
    if (const auto* label = row.find(kName)) {
        // A label 200 wide gives the text a width of 190.
        TextShow* view = TextShow::node(int(label->getWidth()) - kNameInset, kNameBorder);
        // The inner call writes the colour as hexadecimal digits, "FECCCCCC", which the outer one
        // puts into the markup together with the name.
        view->addText(qv::stringFormat(kNameMarkup, qv::stringFormat("%X", kNameColor), gift.name),
                      qv::TextAnchor::Left);
        row.fill(kName, view);
    }
    row.setText(kText, gift.text);
    // A reward without a canvas of its number is not shown.
    for (size_t position = 0; position < gift.rewards.size(); ++position) {
        // Canvases are numbered from 1 while positions start at 0, so the reward at position 2
        // goes into canvas "3".
        auto* canvas = row.find<ui::UEPCanvas>(std::to_string(position + 1));
        if (!canvas)
            continue;
        canvas->setVisible(true);
        showRewardSlot(canvas, gift.rewards[position], *this, kSlotAction);
    }
}

// The button on the dungeon screen is hidden when the request goes out, not when it is answered.
void ShareRewardofUI::share() {
    SendHandler::reqShareYJFBGift();
    UndercityUI::hideShareButton();
    setClosedEvent();
}

// A null event or an action of another name is ignored; openRewardDetail takes the event's data as
// an item key.
void ShareRewardofUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event && event->name() == kSlotAction)
        openRewardDetail(*event);
}

} // namespace quivane
