/*
 * Lists nearby players from a server reply and turns a tap on a row into a menu about that player.
 * init() registers the reply handler before it sends the request; onNear() stores the records and
 * has fillRow() draw each one. Rows and records are tied by position: a row's tag minus kFirstTag
 * is its index in players_, which select() checks before createMenuTop() builds the menu. The own
 * nation is read once in init(), and both the row colours and the menu entries are decided by
 * comparing with it.
 */
#include "Classes/social/nearby/CNEAR.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/player.h"
#include "Classes/social/friend/SocialRows.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "shejiao/ui_fujinwanjia.gui.xml";
constexpr char kList[] = "nrk";
constexpr char kRowTemplate[] = "1";
constexpr char kRowButton[] = "xuanzhong";
constexpr char kIconCanvas[] = "a";
constexpr char kIconPath[] = "ui_edit/res/big_picture/fj{0%d}.png";

constexpr uint8_t kDuelTips = 3;
/// The touch area of the first row has the tag 1, of the second 2, and so on.
constexpr int kFirstTag = 1;

} // namespace

// The pops follow the wire order and each moves the read position on, so leaving out or swapping
// one shifts the fields behind it. reservedByte is popped to keep its place in the record.
NearInfo NearInfo::read(NetPackage& package) {
    NearInfo player;
    player.unitKey = package.popU64();
    player.roleId = package.popU32();
    player.reservedByte = package.popU8();
    player.profession = package.popU8();
    player.nation = package.popU8();
    player.level = package.popU16();
    player.name = package.popString();
    player.iconFlags = package.popU16();
    player.sameServer = package.popU8();
    player.vipLevel = package.popU8();
    return player;
}

CNEAR* CNEAR::node() {
    return engine::create<CNEAR>();
}

CNEAR* CNEAR::c_near() {
    return openInstance();
}

bool CNEAR::init() {
    if (!openLayout(kLayout))
        return false;
    // Touches beside the rows go on to the frame's tabs and close, whatever the layout gives.
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    becomeOpen();
    const GameWorld* world = GameWorld::current();
    // Without a world or a user in it, the nation from userData() is used, so fillRow() and
    // createMenuTop() have a value to compare with either way.
    ownNation_ = world && world->getUser() ? world->getUser()->getNation() : userData().nation;
    rows_.attach(layout_, kList, kRowTemplate);
    rows_.tagFrom(kFirstTag);
    layout_.onTap(kRowButton, [this](Layout::Component& area) {
        // The subtraction is signed and the cast comes after it: tag 1 gives index 0, while tag 0
        // gives -1, which turns into a huge size_t that select() rejects.
        select(size_t(area.getTag() - kFirstTag), Layout::tapPoint(area));
    });
    turnPagesWith(layout_, rows_);
    replies_.onAnswer(msg::GetNearInfoReply, {this, &CNEAR::onNear});
    SendHandler::getNearInfo();
    showNetWait();
    return true;
}

void CNEAR::onNear(NetPackage& package) {
    auto players = readList<uint16_t>(package, &NearInfo::read);
    // A short reply is dropped before players_ is touched, so the rows on show still match the
    // records behind their tags.
    if (package.truncated())
        return;
    // A reply that comes again takes the place of the list and its rows. Added to them, its rows would lie
    // over the first ones, whose tags name the records that came first.
    players_ = std::move(players);
    rows_.show(players_, [this](LayoutView row, const NearInfo& player) { fillRow(row, player); });
    closeWithLine(rows_);
    layout_.hide(kRowTemplate);
}

void CNEAR::fillRow(LayoutView row, const NearInfo& player) const {
    const Rgb colour = player.nation == ownNation_ ? rgb::kWhite : rgb::kRed;
    if (engine::Node* icons = row.get(kIconCanvas)) {
        float x = 0;
        const float middle = icons->getContentSize().height * 0.5f;
        // x is the left edge of the next icon and moves on only after one is placed, so unset bits
        // and missing pictures leave no gap. With iconFlags 5 (bits 0 and 2) and a first picture
        // 20 wide, icon 0 stands at x 0 and icon 2 at x 20.
        for (int icon = 0; icon < kIcons; ++icon) {
            if ((player.iconFlags >> icon & 1) == 0)
                continue;
            engine::Sprite* picture = uprightSprite(qv::stringFormat(kIconPath, icon));
            if (!picture)
                continue;
            picture->setAnchorPoint({0, 0.5f});
            picture->setPosition({x, middle});
            icons->addChild(picture);
            x += float(int(picture->getContentSize().width));
        }
    }
    // The name takes a colour with alpha, so the top byte is set to full opacity here; the other
    // columns take the plain colour.
    UtilExt::addVipSp(row.get("1"), player.name, int(player.vipLevel),
                      qv::Color::fromARGB(0xFF000000 | colour));
    const PublicConst& names = *PublicConst::getInstance();
    row.setText("2", names.getRecommendProfession(player.profession), colour);
    row.setNumber("3", player.level, colour);
    row.setText("4", names.getCountry(player.nation), colour);
}

void CNEAR::select(size_t index, engine::Point touched) {
    if (index >= players_.size())
        return;
    createMenuTop(players_[index], touched);
}

void CNEAR::createMenuTop(const NearInfo& player, engine::Point point) {
    using enum FunctionMenu::Entry;
    const bool sameNation = player.nation == ownNation_;
    FunctionMenu* menu = FunctionMenu::node();
    menu->setSameServer(player.sameServer);
    for (const int32_t entry : {kPrivateChat, kViewPlayer, kViewPet})
        menu->addMenu(entry, "");
    if (sameNation) {
        for (const int32_t entry : {kInviteToTeam, kAddFriend, kInviteToGuild, kWriteMail})
            menu->addMenu(entry, "");
    } else {
        menu->addMenu(kAddEnemy, "");
    }
    menu->addMenu(kBlacklist, "");
    if (userData().getTipsType() == kDuelTips)
        menu->addMenu(kDuel, "");
    // The entries have to be added before this call. When it returns false, the menu is neither
    // given its player nor opened.
    if (!menu->createMenu(FunctionMenu::kNearby, nullptr))
        return;
    menu->setId(int32_t(player.roleId));
    menu->setName(player.name);
    menu->setMenuManage(getControllerMenuManage());
    openScreenAbove(*this, menu);
    menu->setXY(point);
}

} // namespace quivane
