/*
 * Sets the player and one robot side by side and sends the request to duel. init() keeps source_
 * and index_, which name the robot in each request, and fills both sides through fillSide(). The
 * first request goes out without consent to a fee; if the server answers with a question, onFee()
 * puts it in a box, and its OK repeats the request with consent.
 */
#include "Classes/instance/hero/PKRobotInfoUI.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/hero/PKRobotRecords.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "yinlingdian/ui_yinglingdian4.gui.xml";
constexpr char kProfessionPicture[] = "ui_edit/res/big_picture/bui/pro/{0%d}.png";
/// The level in yellow over the profession.
constexpr char kLevelAndProfession[] = "<f><a color=ffffff00>LV.{0%d}</a><p/><a>{1%s}</a></f>";

/// The labels of one side, in the order name, level and profession, picture, place, title, points, value.
struct Side {
    const char* name;
    const char* level;
    const char* picture;
    const char* place;
    const char* title;
    const char* points;
    const char* value;
};
// Filled by position: the strings must keep the order of the members of Side.
constexpr Side kPlayerSide{"tx", "tx1", "zy", "ph", "jx", "jf", "sl"};
constexpr Side kRobotSide{"tx2", "tx3", "zy1", "ph1", "jx1", "jf1", "sl1"};

/// Shown from 1; empty while not ranked.
std::string placeText(int32_t rank) {
    // Ranks count from 0, so 0 reads "1" and a negative rank gives no text. Widening to 64 bits
    // before adding keeps the largest rank from overflowing.
    return rank >= 0 ? std::to_string(int64_t(rank) + 1) : std::string();
}

void fillSide(const LayoutView& layout, const Side& side, const std::string& name, int level,
              uint8_t profession, const My_PKRbotData& standing) {
    layout.setText(side.name, name);
    const std::string professionName = PublicConst::getInstance()->getRecommendProfession(profession);
    layout.setMarkupCentered(side.level, qv::stringFormat(kLevelAndProfession, level, professionName), 0);
    layout.setPicture(side.picture, qv::stringFormat(kProfessionPicture, int(profession)));
    layout.setText(side.place, placeText(standing.rank));
    layout.setText(side.title, standing.title);
    layout.setNumber(side.points, standing.points);
    layout.setNumber(side.value, standing.slValue);
}

} // namespace

PKRobotInfoUI* PKRobotInfoUI::node(uint8_t source, uint32_t index, const My_PKRbotData& myData,
                                   const PKRbotData& robot) {
    return engine::create<PKRobotInfoUI>(source, index, myData, robot);
}

bool PKRobotInfoUI::init(uint8_t source, uint32_t index, const My_PKRbotData& myData,
                         const PKRbotData& robot) {
    source_ = source;
    index_ = index;
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.onTap("qd", {this, &PKRobotInfoUI::duel});
    replies_.onAnswer(msg::PkRobotRefused, {this, &PKRobotInfoUI::onRefused});
    replies_.onAnswer(msg::PkRobotFee, {this, &PKRobotInfoUI::onFee});
    // Comes after openLayout(), since it writes into the layout's labels.
    createUI(myData, robot);
    return true;
}

void PKRobotInfoUI::createUI(const My_PKRbotData& myData, const PKRbotData& robot) {
    // Without a world or a user the player's side is still filled, with an empty name, level 0 and
    // profession 0.
    const User* player = GameWorld::current() ? GameWorld::current()->getUser() : nullptr;
    fillSide(layout_, kPlayerSide, player ? player->getPlayerName() : std::string(),
             player ? player->getLevel() : 0, player ? player->getPro() : 0, myData);
    // The robot's standing is repacked into the player's record type so that one routine can fill
    // either side.
    const My_PKRbotData standing{
        .rank = robot.rank, .title = robot.title, .points = robot.points, .slValue = robot.slValue};
    fillSide(layout_, kRobotSide, robot.name, robot.level, robot.profession, standing);
}

void PKRobotInfoUI::duel() {
    requestDuel(false);
}

void PKRobotInfoUI::requestDuel(bool feeAccepted) {
    // The source is sent one lower than it is kept: 1 goes out as 0. It has to be at least 1, as 0
    // would wrap to 255.
    SendHandler::pkRobot(uint8_t(source_ - 1), index_, feeAccepted ? 1 : 0);
    showNetWait();
}

void PKRobotInfoUI::onRefused(NetPackage& package) {
    showRefusal(package);
}

void PKRobotInfoUI::onFee(NetPackage& package) {
    const std::string question = package.popString();
    // A question that did not come whole opens no box, so no consent can be given to it.
    if (package.truncated())
        return;
    boxes_.open({.text = question,
                 .onOk = [this] { requestDuel(true); },
                 .okCommand = "pkrobotfee",
                 .cancelCommand = "back"});
}

} // namespace quivane
