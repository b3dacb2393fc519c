#include "Classes/social/team/TeamListUI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/team/TeamMateMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/g2d/Color.h"
#include "quivanelab/uiedit/controls/UEPImageBox.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kLayout[] = "shejiao/ui_zudui.gui.xml";
constexpr char kBody[] = "totalcontainers";
constexpr char kPane[] = "nrk";
constexpr char kLeave[] = "button1";
constexpr char kRow[] = "1";
constexpr char kSelect[] = "xuanzhong";
constexpr char kName[] = "1";
constexpr char kProfession[] = "2";
constexpr char kLevel[] = "3";
constexpr char kMap[] = "4";
constexpr char kLeaderMark[] = "tb";
constexpr char kSeparator[] = "xian1";
/// The select button of every companion's row has it; a touch on it does nothing.
constexpr int kCompanionTag = 999;

constexpr qv::Color kOnline = qv::COLOR_WHITE;
constexpr qv::Color kOffline = qv::COLOR_GRAY;

const Team* party() {
    return MainController::userData->getTeam();
}

const BotTeam* bots() {
    return MainController::userData->getBotTeam();
}

void fillRow(LayoutView row, const std::string& name, uint8_t profession, int level, const std::string& map,
             const qv::Color& color) {
    row.setText(kProfession, PublicConst::getInstance()->getRecommendProfession(profession), color);
    row.setText(kLevel, qv::stringFormat("{0%d}", level), color);
    row.setText(kMap, map, color);
    row.setText(kName, name, color);
}

/// A copy of the row's separator at its foot closes the block that the row ends.
void closeBlock(LayoutView row) {
    auto* line = row.get<ui::UEPImageBox>(kSeparator);
    if (!line)
        return;
    auto* copy = engine::create<ui::UEPImageBox>();
    line->copyTo(copy);
    copy->setPosition(line->getPositionX(), row.root()->getContentSize().height);
    row.root()->addChild(copy);
}

} // namespace

TeamListUI* TeamListUI::node(signed char tab) {
    return engine::create<TeamListUI>(tab);
}

bool TeamListUI::init() {
    if (!openLayout(kLayout))
        return true;
    layout_.letTouchesThrough();
    layout_.setEnabled(kBody, false);
    // The template is hidden as the list is built, and stays as laid out until then.
    rows_.attach(layout_, kPane);
    rows_.copyOf(kRow);
    rows_.showEachRow();
    layout_.onTap(kSelect, [this](Layout::Component& button) {
        onRow(size_t(button.getTag()), Layout::tapPoint(button));
    });
    layout_.onTap(kLeave, {this, &TeamListUI::quitTeam});
    if (!party())
        layout_.hide(kLeave);
    if (party() || bots())
        initList();
    // Each slot forgets this list when it goes, and only this one: a list that closes after a newer one has
    // registered, as the invite frame's party page does when its tab is chosen again, leaves the newer one
    // told, where clearing both slots would leave it deaf.
    Team::setTeamUpdateListener(this);
    BotTeam::setBotTeamUpdateListener(this);
    return true;
}

void TeamListUI::teamUpdate() {
    if (const Team* team = party())
        layout_.setVisible(kLeave, team->getTeamMatesNum() > 0);
    initList();
}

void TeamListUI::botTeamUpdate() {
    initList();
}

void TeamListUI::initList() {
    layout_.hide(kRow);
    rows_.clear();
    selected_ = -1;
    if (const Team* team = party()) {
        for (const auto& mate : team->getTeamMates())
            copyListItemByTeam(*mate);
        if (!team->getTeamMates().empty())
            closeBlock(rows_.row(rows_.size() - 1));
    }
    if (const BotTeam* companions = bots()) {
        int companion = 0;
        for (const auto& bot : companions->getTeamMates())
            copyListItemByBotTeam(*bot, companion++);
        if (!companions->isEmpty())
            closeBlock(rows_.row(rows_.size() - 1));
    }
    rows_.finish();
}

void TeamListUI::copyListItemByTeam(const TeamMate& mate) {
    LayoutView row = rows_.add();
    const qv::Color& color = mate.isOnline ? kOnline : kOffline;
    // The badge's name is the one shown: the label's own text under it would draw the name twice.
    fillRow(row, "", mate.profession, mate.level, mate.mapName, color);
    UtilExt::addVipSp(row.get(kName), mate.name, mate.vipLevel, color);
    row.setVisible(kLeaderMark, mate.leader);
}

void TeamListUI::copyListItemByBotTeam(const BotTeamMate& bot, int index) {
    LayoutView row = rows_.add(rows_.copyNext(index));
    if (auto* select = row.get(kSelect))
        select->setTag(kCompanionTag);
    fillRow(row, bot.name, bot.profession, bot.level, bot.mapName, kOnline);
    row.hide(kLeaderMark);
}

void TeamListUI::onRow(size_t index, engine::Point worldPoint) {
    // The companions' rows follow the members' and offer nothing.
    if (index == size_t(kCompanionTag))
        return;
    selected_ = int32_t(index);
    const Team* team = party();
    if (!team || index >= size_t(team->getTeamMatesNum()))
        return;
    createMenuTop(*team->getTeamMates()[index], worldPoint);
}

void TeamListUI::createMenuTop(const TeamMate& mate, engine::Point worldPoint) {
    if (uint32_t(mate.roleId) == localRoleId())
        return;
    FunctionMenu* menu = FunctionMenu::node();
    menu->setSameServer(mate.sameServer);
    addTeamMateEntries(*menu, party(), mate.isOnline);
    if (!menu->createMenu(FunctionMenu::kTeam, this))
        return;
    menu->setName(mate.name);
    menu->setId(mate.roleId);
    menu->setMenuManage(getControllerMenuManage());
    openScreenAbove(*this, menu);
    menu->setXY(worldPoint);
}

void TeamListUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    const std::string command = event ? event->name() : std::string();
    if (command == kKickOutCommand)
        kickoutTeam();
    else if (command == kHandOverCommand)
        transferLeader();
}

const TeamMate* TeamListUI::selectedMate() const {
    const Team* team = party();
    if (!team || selected_ < 0 || selected_ >= team->getTeamMatesNum())
        return nullptr;
    return team->getTeamMates()[size_t(selected_)].get();
}

void TeamListUI::kickoutTeam() {
    if (const TeamMate* mate = selectedMate())
        SendHandler::kickoutTeam(mate->roleId);
}

void TeamListUI::transferLeader() {
    if (const TeamMate* mate = selectedMate())
        SendHandler::transferLeader(mate->roleId);
}

void TeamListUI::quitTeam() {
    SendHandler::quitTeam();
}

} // namespace quivane
