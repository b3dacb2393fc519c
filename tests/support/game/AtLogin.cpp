/*
 * Takes a test from a fresh login scene to a role in the world, by touches and typed keys. `start`
 * comes first, since it sets the login type, empties the login record and shows the scene that the
 * other steps touch. `enterTheWorldAs` chains it with the account entry, the first server and the
 * role list.
 */
#include "tests/support/game/AtLogin.h"

#include "Classes/app/MainController.h"
#include "Classes/login/LoginData.h"
#include "Classes/world/GameWorld.h"

#include <fstream>

namespace test {

using quivane::MainController;

void AtLogin::SetUp() {
    launchInstalled();
}

void AtLogin::start(int loginType, int16_t channelCode) {
    if (loginType == kOverSocket)
        std::ofstream(host.assets() / "system.ini", std::ios::app)
            << "\n[IP]\nport=" << server.port() << "\n";
    quivane::PublicConst::getInstance()->setLoginType(loginType);
    quivane::PublicConst::getInstance()->setCocode(channelCode);
    MainController::getInstance()->closeConnect();
    login() = {};
    MainController::getInstance()->changeScene(quivane::GAMESTATE::Login);
    runFrames(2);
}

void AtLogin::fill(const std::string& field, const std::string& text) {
    // Forty backspaces clear an older text of up to 40 characters ahead of the new one.
    constexpr size_t kLongestInput = 40;
    tap(field);
    type(std::string(kLongestInput, '\b') + text + "\n");
}

void AtLogin::logIn(const std::string& account, const std::string& password) {
    if (!isShown("input1"))
        tap("button3");
    fill("input1", account);
    fill("input2", password);
    tap("button3");
    waitForReplies();
}

void AtLogin::tapServer(size_t place) {
    std::vector<Widget> entries = widgets();
    // Only the server entries stay, in the order of the widgets, so `place` 0 is the first of
    // them; the assertion below stops a place past the end before it is read.
    std::erase_if(entries, [](const Widget& widget) { return widget.name != "fuwuqi"; });
    ASSERT_LT(place, entries.size());
    tap(entries[place].rect.centre());
    waitForReplies();
}

void AtLogin::enterTheWorldAs(const std::string& account, const std::string& password) {
    start(kOverHttp);
    logIn(account, password);
    tapServer(0);
    ASSERT_TRUE(waitFor("jinruyouxi")) << "the role list";
    tap("jinruyouxi");
    ASSERT_TRUE(runUntil(
        [] { return quivane::GameWorld::current() && quivane::GameWorld::current()->getUser(); }, 60));
    waitForReplies();
    runFor(2);
}

quivane::LoginData& AtLogin::login() {
    return *MainController::loginData;
}

} // namespace test
