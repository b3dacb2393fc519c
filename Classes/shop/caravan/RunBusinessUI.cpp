#include "Classes/shop/caravan/RunBusinessUI.h"

#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/legion/members/LegionMembers.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/caravan.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "paoshang/paoshang2.gui.xml";
constexpr char kStrip[] = "nk";
constexpr char kCard[] = "1";
constexpr char kName[] = "jb";
constexpr char kTime[] = "sj";
constexpr char kDescription[] = "zqyx";
constexpr char kNoEscort[] = "whs";
constexpr char kEscort[] = "xk";
constexpr char kStart[] = "ksps";
constexpr char kInvite[] = "yqhs";

constexpr float kCardGap = 63;
constexpr int kMemberListTag = 100;
constexpr int kEscortTextTag = 1110;
constexpr Rgb kDescriptionColor = 0x3D84DC;

std::string cardPicture(size_t index) {
    return qv::stringFormat("ui_edit/res/big_picture/ps/ps_{0%d}.png", int(index));
}

std::string mapPicture(int number) {
    return qv::stringFormat("ui_edit/res/big_picture/ps/ps_map{0%d}.png", number);
}

} // namespace

void RunBusinessUI::reqStartRunBusinessInfo() {
    showNetWait();
    SendHandler::sendMessage(StartRunBusinessInfoRequset());
}

void RunBusinessUI::reqStartRunBusiness(unsigned char roadType, const std::string& friendName) {
    StartRunBusinessRequset request;
    request.setRoadType(roadType);
    request.setFriendName(friendName);
    showNetWait();
    SendHandler::sendMessage(request);
}

RunBusinessUI* RunBusinessUI::node() {
    RunBusinessUI* screen = engine::create<RunBusinessUI>();
    if (screen)
        screen->becomeOpen();
    return screen;
}

RunBusinessUI* RunBusinessUI::getInstance() {
    return openInstance();
}

bool RunBusinessUI::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    cards_.attach(layout_, kStrip, kCard);
    // The template is the first card, and the others are its copies.
    cards_.firstRowIsTemplate();
    cards_.setColumns(RowList::kOneLine);
    // A card is told by its tag, also the template before any road has come.
    layout_.onTap(kCard, [this](Layout::Component& card) { choose(card.getTag()); });
    layout_.onTap(kStart, {this, &RunBusinessUI::start});
    layout_.onTap(kInvite, {this, &RunBusinessUI::inviteEscort});
    replies_.onSuccess(msg::StartRunBusinessInfoReply, {this, &RunBusinessUI::onRoutes});
    reqStartRunBusinessInfo();
    return true;
}

void RunBusinessUI::onRoutes(NetPackage& package) {
    StartRunBusinessInfoResponse response;
    response.read(package);
    if (package.truncated())
        return;
    routes_ = std::move(response.roads);
    showRunBusinessUIItem();
}

void RunBusinessUI::showRunBusinessUIItem() {
    if (routes_.empty())
        return;
    cards_.clear();
    // The template is the first card; the others are as visible as it is in the file.
    layout_.show(kCard);
    // The cards stand in a line at the template's height.
    if (const Layout::Component* shape = layout_.get(kCard))
        cards_.setSpacing({0, shape->getPositionY()}, {kCardGap, 0});
    for (size_t index = 0; index < routes_.size(); ++index) {
        // A copy's components carry the number of the card, from 1; the card's own tag is its place in the
        // line, the template's too.
        LayoutView card = cards_.addTagged(int(index) + 1);
        cards_.retagRow(index, int(index));
        place(card.root(), uprightSprite(cardPicture(index)));
        place(card.root(), uprightSprite(mapPicture(routes_[index].id)));
    }
    cards_.finish();
    drawFirstItem(0);
}

void RunBusinessUI::drawFirstItem(int index) {
    if (index < 0 || size_t(index) >= routes_.size())
        return;
    const RunBusinessItem& route = routes_[size_t(index)];
    layout_.setText(kName, route.name, rgb::kGreen);
    layout_.setText(kTime, UtilExt::secondToString(int(route.time), TimeUnit::Minutes), rgb::kGreen);
    layout_.empty(kDescription);
    layout_.setMarkup(kDescription, route.description, kDescriptionColor);
    mark(size_t(index), route.id - 1);
}

void RunBusinessUI::drawCurrentChooseItem(int index, int routeNumber) {
    drawFirstItem(index);
    for (size_t card = 0; card < routes_.size(); ++card) {
        const int own = routes_[card].id;
        mark(card, own == routeNumber ? routeNumber - 1 : own);
    }
}

/// Lays one more picture over a card, which says whether its road is the chosen one.
void RunBusinessUI::mark(size_t card, int pictureNumber) {
    if (engine::Node* root = cards_.row(card).root())
        place(root, uprightSprite(mapPicture(pictureNumber)));
}

void RunBusinessUI::choose(int32_t tag) {
    selected_ = tag;
    if (tag < 0 || size_t(tag) >= routes_.size())
        return;
    RunBusinessItem& route = routes_[size_t(tag)];
    route.selected = !route.selected;
    drawCurrentChooseItem(tag, route.id);
}

void RunBusinessUI::start() {
    reqStartRunBusiness(uint8_t(selected_), friendName_);
    setClosedEvent();
}

void RunBusinessUI::inviteEscort() {
    if (LegionMembers* page = LegionMembers::node(nullptr, nullptr))
        addChild(page, 0, kMemberListTag);
}

void RunBusinessUI::closeInviteMenu(const std::string& name) {
    friendName_ = name;
    if (!name.empty()) {
        layout_.hide(kNoEscort);
        // One block, whose words each new escort's name replaces; the rest of the canvas stays.
        if (Layout::Component* canvas = layout_.get(kEscort)) {
            auto* block = dynamic_cast<TextShow*>(canvas->getChildByTag(kEscortTextTag));
            if (block) {
                block->clearText();
            } else {
                block = TextShow::node(canvas->getWidth(), 0, qv::COLOR_BLACK);
                block->setTag(kEscortTextTag);
                place(canvas, block);
            }
            // The name is the player's own, and enters the markup as plain text, written in black.
            block->addText(colored("<a>" + escapeMarkup(name) + "</a>", rgb::kBlack), qv::TextAnchor::Center);
        }
    }
    removeChildByTag(kMemberListTag);
}

} // namespace quivane
