/*
 * Shows a teleporter's destinations as rows and asks the server for the journey to the one tapped.
 * node builds the dialog, and init opens the layout, sets up the handlers and sends the list
 * request. The reply arrives in HandleGetMenu, which keeps the list in destinations_ and has
 * CreateDlg make a row for each entry. A tap comes back through chooseRow as a row's index, so
 * rows and destinations_ must stay in the same order. The second reply is only looked at for a
 * refusal to show.
 */
#include "Classes/quest/npc/NpcTransfer.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/world.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "shangdian/ui_npc.gui.xml";
constexpr char kRows[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kCostIconSet[] = "game_1";
constexpr int kCostIconTile = 46;
constexpr int kCostIconSize = 32;

// The row list numbers its tags from here, clear of small tags such as the template's "1".
constexpr int kFirstRowTag = 10;
constexpr char kRowButton[] = "b1";
constexpr char kChooseButton[] = "question";
/// Marks where a destination's name goes.
constexpr char kNameMark[] = "b2";

constexpr int kWordsFontSize = 20;
constexpr int kRowFontSize = 18;
constexpr int kNameWidth = 190;
constexpr int kCostWidth = 100;
constexpr engine::Point kCostIconAt{230, 8};
constexpr float kCostX = 270;

constexpr Rgb kCyan = 0x00FFFF;

/// Where a component inside a row stands in the row.
engine::Point positionIn(const engine::Node& row, const engine::Node& component) {
    // Adds up the positions of the component and its parents below the row; the row's own position
    // is left out. A mark at (5, 3) in a holder at (10, 20) of the row gives (15, 23).
    engine::Point at;
    for (const engine::Node* node = &component; node && node != &row; node = node->getParent())
        at = at + node->getPosition();
    return at;
}

/// Rich text of one line, as narrow as it.
TextShow* lineOfText(const std::string& words, int width, Rgb colour, qv::TextAnchor anchor) {
    TextShow* view = TextShow::node(width);
    view->setFont(kRowFontSize, kGameFont);
    view->addText(words, colour, anchor);
    view->setLineContent();
    return view;
}

} // namespace

NpcTransfer* NpcTransfer::node(NpcMenu* menu, Npc* npc) {
    // The local reference frees the dialog when init fails. On success the retain outlives that
    // reference, and autorelease hands it to the pool, so the caller must add the dialog to a
    // parent to keep it.
    const auto dialog = engine::makeRef<NpcTransfer>();
    dialog->menu_ = menu;
    if (!dialog->init(npc))
        return nullptr;
    dialog->retain();
    dialog->autorelease();
    return dialog;
}

bool NpcTransfer::init(Npc* npc) {
    // The id is tested before the layout opens, since both requests are addressed with it.
    if (!npc || !npc->getUnitId() || !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    npcId_ = *npc->getUnitId();
    layout_.setText("npcname", npc->getNpcName());
    if (layout_.has("npc"))
        NpcFigure::addTo(layout_.get("npc"), npc->getActorId());
    layout_.onTap("close", {this, &NpcTransfer::goBack});
    rows_.attach(layout_, kRows, kRowTemplate);
    rows_.tagFrom(kFirstRowTag);
    // The button takes its new name before the tap handler is set, because the handler and
    // layOutRow look it up by that name.
    rows_.rename(kRowButton, kChooseButton);
    rows_.onTap(kChooseButton, {this, &NpcTransfer::chooseRow});
    // Both handlers are in place before GetMenu sends the first request.
    replies_.on(msg::NpcTransferListReply, {this, &NpcTransfer::HandleGetMenu});
    replies_.on(msg::NpcTransferReply, {this, &NpcTransfer::HandleTransferTo});
    GetMenu(npc);
    return true;
}

qv::UICompoment* NpcTransfer::GetIcon() {
    auto* icon = engine::create<qv::UICompoment>(kCostIconSize, kCostIconSize);
    if (auto picture = UtilExt::getAtlasPicture(kCostIconSet, kCostIconTile)) {
        // The size is read first, as the picture is gone from this pointer once it has been moved
        // into the icon. Without a picture the icon stays an empty square of 32 by 32.
        const engine::Size size = picture->getPreferSize();
        icon->setLayerRect(std::move(picture));
        icon->setSize(uint16_t(size.width), uint16_t(size.height));
    }
    return icon;
}

void NpcTransfer::GetMenu(Npc* npc) {
    showNetWait();
    SendHandler::sendMessage(NpcTransferListRequest(npc->getUnitId()));
}

void NpcTransfer::HandleGetMenu(NetPackage& package) {
    // The wait ends before the reply is judged, so a truncated or refused one does not leave it on
    // screen.
    closeNetWait();
    NpcTransferListResponse reply(package.succeeded());
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.success) {
        showError(reply.GetErrorMsg());
        return goBack();
    }
    // Kept beyond this call, because a later tap only brings an index into it.
    destinations_ = std::move(reply.destinations);
    CreateDlg(destinations_);
}

void NpcTransfer::CreateDlg(const std::vector<TransferItem>& destinations) {
    if (Layout::Component* canvas = layout_.get("neirong")) {
        TextShow* words = TextShow::node(canvas->getWidth());
        words->setFont(kWordsFontSize, kGameFont);
        words->setText("...............", kCyan);
        layout_.fill("neirong", words);
        canvas->setClipBounds(true);
    }
    const uint32_t level = playerLevel();
    rows_.clear();
    for (const TransferItem& destination : destinations) {
        // When no row can be copied the list just ends early. The rows made so far still match the
        // destinations of the same index.
        Layout::Component* row = rows_.copyNext();
        if (!row)
            break;
        // Red only marks a level above the player's: at level 30, "Lv.35" is red and "Lv.30"
        // white. The row can be tapped either way.
        const Rgb colour = level < destination.level ? rgb::kRed : rgb::kWhite;
        layOutRow(row, destination.name + " Lv." + std::to_string(destination.level), colour,
                  destination.cost);
        rows_.add(row);
    }
    rows_.finish();
}

void NpcTransfer::layOutRow(Layout::Component* row, const std::string& name, Rgb colour, uint32_t cost) {
    const LayoutView view(row);
    const Layout::Component* mark = view.get(kNameMark);
    Layout::Component* button = view.get(kChooseButton);
    // A row without these two parts is left as copied, but CreateDlg still adds it, which keeps
    // the later indexes right.
    if (!mark || !button)
        return;
    // The texts are added to the row itself while the mark may sit deeper, so its place is worked
    // out relative to the row.
    const engine::Point markAt = positionIn(*row, *mark);
    TextShow* words = lineOfText(name, kNameWidth, colour, qv::TextAnchor::Right);
    words->setPosition(markAt);
    row->addComponent(words);
    qv::UICompoment* icon = GetIcon();
    icon->setPosition(kCostIconAt);
    row->addComponent(icon);
    TextShow* price = lineOfText(std::to_string(cost), kCostWidth, rgb::kWhite, qv::TextAnchor::Left);
    price->setPosition(kCostX, markAt.y);
    row->addComponent(price);

    // A name that wraps makes its row taller by as much.
    const engine::Size extent{row->getContentSize().width, row->getContentSize().height +
                                                               words->getContentSize().height -
                                                               mark->getContentSize().height};
    // With a row 40 high, a mark of 20 and a name that takes 44, the row becomes 40 + 44 - 20 = 64
    // high. The button gets the same height, so that the whole row answers a tap, and its parent
    // stops clipping because the button may now reach beyond it.
    row->setSize(uint16_t(extent.width), uint16_t(extent.height));
    row->setEnable(true);
    button->setSize(button->getWidth(), uint16_t(extent.height));
    button->setEnable(true);
    if (qv::UICompoment* holder = button->getUIParent())
        holder->setClipBounds(false);
}

void NpcTransfer::chooseRow(size_t index) {
    // Guards against an index with no destination behind it.
    if (index < destinations_.size())
        TransferTo(npcId_, destinations_[index]);
}

void NpcTransfer::TransferTo(const UnitId& npcId, const TransferItem& destination) {
    showNetWait();
    SendHandler::sendMessage(NpcTransferRequest(npcId, destination.id));
}

void NpcTransfer::HandleTransferTo(NetPackage& package) {
    // Success needs nothing more here. A truncated refusal is passed over, since its text may be
    // incomplete.
    closeNetWait();
    NpcTransferResponse reply(package.succeeded());
    reply.read(package);
    if (!reply.success && !package.truncated())
        showError(reply.GetErrorMsg());
}

void NpcTransfer::goBack() {
    // The menu is held weakly and may be gone by now, in which case there is nothing to go back
    // to.
    if (menu_)
        menu_->goBack(0, this);
}

} // namespace quivane
