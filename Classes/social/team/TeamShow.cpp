/*
 * Draws the other party members and the companions into the numbered slots of the HUD's team block
 * and opens the interaction menu when a member is touched. getMateShowIndex picks the slot,
 * drawSlot fills in what both kinds share, and setMateShow adds the offline shade and the leader
 * mark. A slot's visibility doubles as its occupied flag, so hiding and drawing slots also governs
 * where the next one goes. The touched member's role id is remembered until the menu reports a
 * command.
 */
#include "Classes/social/team/TeamShow.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/team/BotTeam.h"
#include "Classes/social/team/Team.h"
#include "Classes/social/team/TeamMateMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kTeamBlock[] = "nrk";
constexpr char kPanelBody[] = "totalcontainers";
constexpr char kOfflineShade[] = "ui_edit/res/big_picture/bui/pro/36.png";
constexpr char kLeaderMark[] = "ui_edit/res/big_picture/bui/zjm18.png";
constexpr float kShadeAboveCentre = 10;
constexpr float kLeaderMarkScale = 0.6f;
constexpr engine::Point kLeaderMarkPlace{-9, 4};

// The value of sameServer at which an offline member gets no menu.
constexpr uint8_t kOtherServer = 1;

std::string portraitOf(uint8_t profession) {
    return qv::stringFormat("ui_edit/res/big_picture/bui/pro/{0%d}.png", int(profession));
}

float shareOf(uint32_t hp, uint32_t maxHp) {
    // A maximum of 0, as members have before their first update, gives an empty bar instead of a
    // division by zero. 50 of 200 gives 0.25, and 300 of 200 is capped at 1, which can occur as
    // life and its maximum arrive as separate changes.
    return maxHp == 0 ? 0 : std::min(float(hp) / float(maxHp), 1.0f);
}

} // namespace

// A slot

void TeamShowItem::setEmpty() {
    // Both references are dropped along with the hiding, so a touch on the slot finds no member.
    teamMate_.reset();
    botTeamMate_.reset();
    if (canvas_)
        canvas_->setVisible(false);
}

bool TeamShowItem::isTeamMateMe(const TeamMate* mate) const {
    // Role ids are compared, not pointers, so a new record of the same member finds its old slot.
    return teamMate_ && mate && teamMate_->roleId == mate->roleId;
}

bool TeamShowItem::isBotTeamMateMe(const BotTeamMate* mate) const {
    return botTeamMate_ && mate && botTeamMate_->id == mate->id;
}

bool TeamShowItem::isVisible() const {
    return canvas_ && canvas_->isVisible();
}

void TeamShowItem::setTeamMate(TeamMate* mate) {
    // A slot holds either a member or a companion; setting one kind drops the other.
    teamMate_ = mate;
    botTeamMate_.reset();
}

void TeamShowItem::setBotTeamMate(BotTeamMate* mate) {
    botTeamMate_ = mate;
    teamMate_.reset();
}

// The block

std::unique_ptr<TeamShow> TeamShow::createTeamShow(LayoutView surface) {
    auto show = std::make_unique<TeamShow>(surface);
    show->createTeamShowUI();
    return show;
}

TeamShow* TeamShow::getInstance() {
    return openInstance();
}

TeamShow::TeamShow(LayoutView surface) : surface_(surface) {
    // Slots are numbered from 1, as the layout's parts are, while the array starts at 0: slot 1 is
    // slots_[0]. That leaves 0 free to mean no slot.
    for (int number = 1; number <= kSlots; ++number)
        slots_[size_t(number - 1)] =
            std::make_unique<TeamShowItem>(uint8_t(number), surface_.get(numbered("nk", number)));
}

TeamShow::~TeamShow() {
    // No engine object, so no handle sees it go: it tells the menus itself.
    FunctionMenu::forgetListener(this);
}

void TeamShow::setTeamVisible(bool visible) {
    if (surface_)
        surface_.setVisible(kTeamBlock, visible);
}

void TeamShow::createTeamShowUI() {
    // Emptied first, so that no one from an earlier roster stays. Members are placed before
    // companions, who get the slots that remain.
    removeAllMate();
    const UserData& user = *MainController::userData;
    if (const Team* team = user.getTeam()) {
        for (const auto& mate : team->getTeamMates())
            addMate(mate.get());
    }
    if (const BotTeam* bots = user.getBotTeam()) {
        for (const auto& bot : bots->getTeamMates())
            setBotMateShow(bot.get(), true);
    }
}

void TeamShow::addMate(TeamMate* mate) {
    // The block shows the others only; the local player is in the roster too and is left out here.
    if (mate && uint32_t(mate->roleId) != localRoleId())
        setMateShow(mate, true);
}

void TeamShow::removeAllMate() {
    for (auto& slot : slots_)
        slot->setEmpty();
}

int TeamShow::getMateShowIndex(TeamMate* mate, BotTeamMate* bot, bool add) {
    for (auto& slot : slots_) {
        const bool same = mate ? slot->isTeamMateMe(mate) : slot->isBotTeamMateMe(bot);
        // The first hidden slot ends the search, which relies on the occupied slots standing in
        // front without a gap. With A in slot 1 and slot 2 hidden, adding B returns 2, while
        // looking B up without add returns 0. When all slots show others, the result is 0 as well.
        if (!slot->isVisible()) {
            if (!add)
                return 0;
        } else if (!same) {
            continue;
        }
        // Stored again even on a match, so the slot follows the newest record.
        if (mate)
            slot->setTeamMate(mate);
        else
            slot->setBotTeamMate(bot);
        return slot->getIndex();
    }
    return 0;
}

void TeamShow::drawSlot(int number, uint8_t profession, int level, const std::string& name, float share) {
    surface_.show(numbered("nk", number));
    const std::string portrait = numbered("touxiang", number);
    // Emptied on each draw, because the shade and the leader mark are children of this box and
    // would otherwise pile up or outlast their reason.
    surface_.empty(portrait);
    surface_.fillCentered(portrait, uprightSprite(portraitOf(profession)));
    surface_.setText(numbered("dengji", number), qv::stringFormat("{0%d}", level));
    surface_.setText(numbered("mingzi", number), name);
    if (LayoutView::Component* bar = surface_.get(numbered("xue", number))) {
        // Clipping lets the narrowed bar cut its picture off. The share lies between 0 and 1, so a
        // share of 0.25 gives a quarter of kFullBar, rounded down to whole points.
        bar->setClipBounds(true);
        bar->setSize(uint16_t(kFullBar * share), bar->getHeigh());
    }
}

void TeamShow::setMateShow(TeamMate* mate, bool add) {
    const int number = mate ? getMateShowIndex(mate, nullptr, add) : 0;
    if (number == 0)
        return;
    // An offline member's bar is drawn empty, whatever life the record still holds.
    drawSlot(number, mate->profession, mate->level, mate->name,
             mate->isOnline ? shareOf(mate->hp, mate->max_hp) : 0);
    LayoutView::Component* box = surface_.get(numbered("touxiang", number));
    if (!box)
        return;
    const engine::Size size = box->getContentSize();
    if (!mate->isOnline) {
        if (engine::Sprite* shade = uprightSprite(kOfflineShade)) {
            shade->setPosition(size.width / 2, size.height / 2 - kShadeAboveCentre);
            // The tag is what doTouchMate later looks for to tell that the member is offline.
            box->addChild(shade, 0, kOfflineShadeTag);
        }
    }
    if (mate->leader) {
        if (engine::Sprite* mark = uprightSprite(kLeaderMark)) {
            mark->setScaleY(-kLeaderMarkScale);
            mark->setAnchorPoint({0, 0});
            mark->setPosition(kLeaderMarkPlace);
            box->addChild(mark);
        }
    }
}

void TeamShow::setBotMateShow(BotTeamMate* bot, bool add) {
    const int number = bot ? getMateShowIndex(nullptr, bot, add) : 0;
    if (number != 0)
        drawSlot(number, bot->profession, bot->level, bot->name, shareOf(bot->hp, bot->max_hp));
}

// Touches

void TeamShow::doTouchMate(int slot) {
    if (slot < 0 || slot >= kSlots)
        return;
    // Null for an empty slot and for a companion alike, so touching either does nothing.
    const TeamMate* mate = slots_[size_t(slot)]->getTeamMate();
    if (!mate)
        return;
    GameWorld* world = GameWorld::current();
    // The member's unit is selected only if the world has it; the menu opens either way.
    if (Player* unit = world ? world->getPlayerFromRoleId(uint32_t(mate->roleId)) : nullptr)
        world->spriteTouched(unit);
    const int number = slot + 1;
    const LayoutView::Component* box = surface_.get(numbered("touxiang", number));
    // Read from what is drawn: no shade means online, and so does a missing portrait box.
    const bool online = !box || !box->getChildByTag(kOfflineShadeTag);
    createMenuTop(mate->roleId, surface_.textOf(numbered("mingzi", number)), online, mate->sameServer);
}

void TeamShow::createMenuTop(int32_t roleId, const std::string& name, bool online, uint8_t sameServer) {
    const GameWorld* world = GameWorld::current();
    // No menu for the player's own name, nor for an offline member whose sameServer equals
    // kOtherServer.
    if ((world && name == world->getUser()->getPlayerName()) || (sameServer == kOtherServer && !online))
        return;
    FunctionMenu* menu = FunctionMenu::node();
    menu->setSameServer(sameServer);
    addTeamMateEntries(*menu, MainController::userData->getTeam(), online);
    // Leaving here keeps touchedRoleId_ at its former value, as no new menu opens.
    if (!menu->createMenu(FunctionMenu::kTeam, this))
        return;
    menu->setName(name);
    menu->setId(roleId);
    touchedRoleId_ = roleId;
    openScreen(menu);
    menu->setLayerLeft(menuCorner());
}

/// Beside the team block: the surface's place, in whole points, moved right by the block's width.
engine::Point TeamShow::menuCorner() const {
    const LayoutView::Component* body = surface_.get(kPanelBody);
    const engine::Node* surface = surface_.root();
    if (!body || !surface)
        return {};
    // With the surface at (12.4, 100.6) and a body 150 wide, the corner is (162, 101).
    return {std::round(surface->getPositionX()) + body->getWidth(), std::round(surface->getPositionY())};
}

void TeamShow::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    const std::string command = event ? event->name() : std::string();
    // Acts on the remembered role id, not on a slot, so a block redrawn while the menu is open
    // does not change the target. A null event gives an empty command, which matches neither.
    if (command == kKickOutCommand)
        SendHandler::kickoutTeam(touchedRoleId_);
    else if (command == kHandOverCommand)
        SendHandler::transferLeader(touchedRoleId_);
}

} // namespace quivane
