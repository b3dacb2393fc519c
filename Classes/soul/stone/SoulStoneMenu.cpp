/*
 * Shows the player's soul stones as buttons on fixed places and answers a tap on one. init
 * registers the reply handlers, opens the layout hidden and requests the list; onList stores it,
 * reveals the page and rebuilds the buttons. Each button carries its stone's id, which itemAction
 * passes to requestStoneDetail: that opens the stone's detail, or a box with a hint when the stone
 * can't be opened yet. A refused list closes the page instead.
 */
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "Classes/instance/tower/TOFMenuUI.h"

#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/soulstone.h"
#include "Classes/soul/stone/SoulStoneDetailMenu.h"
#include "Classes/soul/stone/SoulStoneEffectMenu.h"
#include "Classes/soul/stone/SoulStoneLines.h"
#include "Classes/soul/stone/SoulStoneRecords.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"

#include <array>

namespace quivane {
namespace {

// Ties the two ends of a tap together: the buttons are given this action name and itemAction
// accepts no other.
constexpr char kPressStone[] = "onPressStone";
constexpr char kPlaceName[] = "hj";
constexpr uint8_t kRefusalInBox = 1;

constexpr char kLockedAtlas[] = "atlas_game/output/game1.xml";
constexpr char kLockedGroup[] = "jinbi";
constexpr int kLockedTile = 50;
constexpr uint16_t kLockedBorder = 8;

// The place of stone n is entry n - 1.
constexpr std::array<int, SoulStoneMenu::kPlaces> kPlaceOfStone{1, 5, 6, 8, 9, 2, 4, 7, 10, 3};

ui::ImageButton* lockedStone() {
    auto* plate = engine::create<ui::UIComponent>();
    plate->setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        kLockedAtlas, kLockedGroup, kLockedTile, qv::UILayerStyle::Back4Center, kLockedBorder));
    auto* button = ui::ImageButton::buttonWithEngineNode(plate);
    if (button) {
        // Scale and anchor belong together: the vertical flip turns about the anchor point, so
        // changing one alone would shift the plate off its place.
        button->setScaleY(-1);
        button->setAnchorPoint({0, 1});
    }
    return button;
}

} // namespace

// Holds the id of the stone last tapped, counted from 1, not a list index. Being static, it
// outlives the page.
uint16_t SoulStoneMenu::m_curSelIndex = 0;

SoulStoneMenu* SoulStoneMenu::create() {
    return engine::create<SoulStoneMenu>();
}

SoulStoneMenu::SoulStoneMenu() {
    layout_.onTap("b1", {this, &SoulStoneMenu::showAllEffects});
}

SoulStoneMenu::~SoulStoneMenu() = default;

// Stone 2 reads entry 1 and gets place 5, so its button goes into "hj5"; stone 10 gets place 3. An
// id of 0 or above kPlaces gives -1, which callers must test before building a name.
int SoulStoneMenu::getSlotIndex(uint16_t stoneId) {
    return stoneId >= 1 && stoneId <= kPlaces ? kPlaceOfStone[stoneId - 1] : -1;
}

bool SoulStoneMenu::init() {
    replies_.onSuccess(msg::ReqSoulStoneListReply, {this, &SoulStoneMenu::onList},
                       {this, &SoulStoneMenu::onListRefused});
    replies_.onSuccess(msg::SoulStoneListFigure, {this, &SoulStoneMenu::onFigure});
    replies_.onlyWhileInScene(*this);
    // Without its layout the page is not made and asks for nothing: its list would find no listener, and the
    // player would sit under the net wait until its time-out.
    if (!openLayout(kLayout))
        return false;
    // Hidden until onList has a whole list, so the player doesn't see the empty places.
    getSurface()->setVisible(false);
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    showNetWait();
    SendHandler::reqSoulStoneList();
    return true;
}

void SoulStoneMenu::onList(NetPackage& package) {
    // Read into a fresh record, so a reply cut short leaves the list in use untouched.
    auto list = std::make_unique<SoulStoneListResponse>();
    list->read(package);
    if (package.truncated())
        return;
    getSurface()->setVisible(true);
    // Stored before the two calls below, as both read list_ without testing it.
    list_ = std::move(list);
    updateAllStones();
    popMsgInUnsafeArea();
}

void SoulStoneMenu::onListRefused(NetPackage& package) {
    setClosedEvent();
    // The text comes first in the message and the byte that picks box or error line after it, so
    // it is popped even before its use is known.
    const std::string why = package.popString();
    // The page closes, and its own boxes with it.
    if (package.popU8() == kRefusalInBox)
        showNoticeBox(why);
    else
        showError(why);
}

void SoulStoneMenu::onFigure(NetPackage& package) {
    const uint32_t figure = package.popU32();
    // A figure cut short is dropped, and a layout without the label is allowed.
    if (!package.truncated() && layout_.has("shili1"))
        layout_.setText("shili1", qv::stringFormat("{0%d}", figure));
}

// Needs list_ to be set. Stones without a place, or whose canvas the layout lacks, are passed over
// and the others still get their buttons.
void SoulStoneMenu::updateAllStones() {
    for (const SoulStoneShow& stone : list_->stones) {
        const int place = getSlotIndex(stone.id);
        if (place < 0)
            continue;
        Layout::Component* canvas = layout_.get(numbered(kPlaceName, place));
        if (!canvas)
            continue;
        ui::ImageButton* button =
            stone.state == SoulStoneShow::kOpenable
                ? ui::ImageButton::buttonWithFile(numbered("item/", stone.icon) + ".png")
                : lockedStone();
        // A later list takes the place of what an earlier one put there: a second button stacked over the
        // first would leave a locked stone's plate beneath the picture of a stone that has since opened.
        layout_.clear(numbered(kPlaceName, place));
        if (!button)
            continue;
        // The id travels as the tag and comes back as the event's data in itemAction.
        button->setEventActionByTag(stone.id, this, kPressStone);
        // The button takes the size of its place, whatever the size of its picture.
        button->setBtnContentSize(canvas->getContentSize());
        canvas->addChild(button);
    }
}

void SoulStoneMenu::popMsgInUnsafeArea() {
    if (!list_->unsafeAreaNotice.empty())
        showNoticeBox(list_->unsafeAreaNotice);
}

// Gives the first image button within the named place, or null when there is no surface, no such
// place or no button in it yet.
engine::Node* SoulStoneMenu::getSoulStoneButton(const std::string& name) const {
    Layout::Component* canvas = layout_.surface() ? layout_.find(name) : nullptr;
    if (!canvas)
        return nullptr;
    for (engine::Node* child : canvas->getChildren())
        if (dynamic_cast<ui::ImageButton*>(child))
            return child;
    return nullptr;
}

void SoulStoneMenu::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || event->name() != kPressStone)
        return;
    m_curSelIndex = uint16_t(event->data());
    requestStoneDetail(m_curSelIndex);
}

// The lookup relies on the list being in id order from 1: id 3 reads entry 2. The range test comes
// first, so id 0 can't wrap round in the subtraction, and a tap before any list is ignored.
void SoulStoneMenu::requestStoneDetail(uint16_t id) {
    if (!list_ || id < 1 || id > list_->stones.size())
        return;
    const SoulStoneShow& stone = list_->stones[id - 1];
    if (stone.state == SoulStoneShow::kOpenable)
        return openScreen(SoulStoneDetailMenu::create(id));
    boxes_.open({.text = stone.hint,
                 .onOk =
                     [] {
                         // Inside the tower-of-fate box the hint leads to its page of the guide; elsewhere it
                         // only closes.
                         if (TOFMenuUI* frame = TOFMenuUI::getInstance())
                             frame->createMenu(kTOFTower);
                     },
                 .okCommand = "findNPC"});
}

void SoulStoneMenu::showAllEffects() {
    // Opened on the shared stack, so that the effects close along with the soul menu when that is
    // what holds this page.
    openOnSoulScreenStack(SoulStoneEffectMenu::create());
}

} // namespace quivane
