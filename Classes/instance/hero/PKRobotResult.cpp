/*
 * Shows a duel's result and decides whether closing it also leaves the duel map. init stores the
 * response before createUI draws from it. The exit request is sent by the destructor, and only if
 * closeAndLeave has set exitOnClose; a screen that goes away otherwise, or whose layout failed to
 * open, sends nothing.
 */
#include "Classes/instance/hero/PKRobotResult.h"

#include "Classes/app/MenuManage.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "yinlingdian/ui_yilingdian_jiesuan.gui.xml";
constexpr TextId kGained{TextFile::UtilExt, 17};
constexpr TextId kLost{TextFile::UtilExt, 18};

/// The word of the side that won or lost, then the change as the server signs it.
std::string changeText(bool gained, int32_t change) {
    // The flag picks only the word; the number keeps its own sign, so a loss of 8 sent as -8 reads
    // as the kLost word followed by -8.
    return qv::stringFormat("{0%s}{1%d}", text(gained ? kGained : kLost).c_str(), change);
}

} // namespace

PKRobotResult* PKRobotResult::node(PKRobotResultResponse response) {
    return engine::create<PKRobotResult>(std::move(response));
}

void PKRobotResult::exitPKRobot() {
    SendHandler::exitPKRobot();
}

PKRobotResult::~PKRobotResult() {
    if (exitOnClose)
        exitPKRobot();
}

bool PKRobotResult::init(PKRobotResultResponse response) {
    response_ = std::move(response);
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.onTap("close", {this, &PKRobotResult::closeAndLeave});
    layout_.onTap("b4", {this, &PKRobotResult::closeAndLeave});
    layout_.onTap("b5", {this, &PKRobotResult::openHall});
    createUI();
    return true;
}

void PKRobotResult::createUI() {
    const bool won = response_.won();
    // Each component is tested against its own value, so a result byte other than 0 or 1 hides
    // both, while won() treats it as a loss for the words and colours below.
    layout_.setVisible("zhankuang", response_.result == PKRobotResultResponse::kWon);
    layout_.setVisible("zhankuang1", response_.result == PKRobotResultResponse::kLost);
    // Without a current world or user the name is left empty.
    const User* player = GameWorld::current() ? GameWorld::current()->getUser() : nullptr;
    layout_.setText("name1", player ? player->getPlayerName() : std::string());
    layout_.setNumber("jf1", response_.myPoints);
    layout_.setText("jf2", changeText(won, response_.myChange), won ? rgb::kGreen : rgb::kRed);
    layout_.setText("name2", response_.opponentName);
    layout_.setNumber("jf3", response_.opponentPoints);
    // The opponent's side mirrors the player's: when the player has won, it gets the kLost word in
    // red.
    layout_.setText("jf4", changeText(!won, response_.opponentChange), won ? rgb::kRed : rgb::kGreen);
    // The server's words go into the markup as they are.
    if (!response_.rankMessage.empty())
        if (const auto* canvas = layout_.get("junxian001"))
            layout_.setMarkupCentered("junxian001", response_.rankMessage, int(canvas->getWidth()));
}

void PKRobotResult::closeAndLeave() {
    // Set before closing is requested, so that the destructor finds it whenever the close destroys
    // the screen.
    exitOnClose = true;
    setClosedEvent();
}

// Leaves exitOnClose alone, so opening the hall does not itself ask to leave the duel map. Without
// a main screen stack the tap does nothing.
void PKRobotResult::openHall() {
    if (MenuManage* stack = mainScreenStack())
        stack->setMenuController(PKRobotManage::node(PKRobotManage::kChallenge), false);
}

} // namespace quivane
