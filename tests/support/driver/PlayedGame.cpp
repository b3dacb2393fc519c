/*
 * Runs one game through its whole life and can bring it into the world without playing the login.
 * The packages are copied to disk first and mounted from there later, so installing has to precede
 * mounting. Failures in mounting and entering come back as text, and an empty string means
 * success. Entering builds the role's packets from the server's own state and feeds them straight
 * to the client, while the greeting travels over a real socket.
 */
#include "tests/support/driver/PlayedGame.h"

#include "Classes/app/AppDelegate.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/net/SocketController.h"
#include "Classes/update/DownLoadResources.h"
#include "Classes/update/ResourceData.h"
#include "Classes/update/packages/PackageList.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/ConnectFramework.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/GameLoop.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/net/NHttpClient.h"
#include "sample/server/GameServer.h"
#include "sample/server/modules/World.h"
#include "tests/support/SampleContent.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/game/Received.h"

#include <fstream>
#include <sstream>

namespace test {
namespace {

namespace fs = std::filesystem;

/// The account that the stand-in servers' role belongs to.
constexpr char kAccount[] = "wanderer";
constexpr char kLoopback[] = "127.0.0.1";

// A file that does not open gives an empty string, so a missing list reaches the parser as empty
// text.
std::string readText(const fs::path& path) {
    std::ifstream file(path);
    return (std::ostringstream() << file.rdbuf()).str();
}

} // namespace

PlayedGame::PlayedGame(desktop::DesktopHost& host, desktop::GameLoop& loop, fs::path home)
    : host_(host), loop_(loop), home_(std::move(home)) {}

PlayedGame::~PlayedGame() {
    end();
}

void PlayedGame::installPackages() {
    fs::create_directories(writableRoot());
    // Without an overwrite option the copy throws on a file that already exists, so a second
    // install into the same home fails.
    fs::copy(sampleContent() / "installed", writableRoot(), fs::copy_options::recursive);
}

bool PlayedGame::launch() {
    desktop::connectFramework(host_);
    game_ = std::make_unique<quivane::AppDelegate>();
    return loop_.launch();
}

std::string PlayedGame::mountPackages() {
    const auto list = quivane::parsePackageList(readText(writableRoot() / "res/update_version.txt"));
    if (!list)
        return "the package list does not read";
    // The first package that fails ends the loop; those before it stay mounted and registered.
    for (const qv::DLoadData& package : *list) {
        if (!qv::loadFileSystem("res/" + package.mpqPath))
            return "the package " + package.mpqPath + " does not mount";
        quivane::ResourceData::getInstnce()->addResourceData(package, true);
    }
    return "";
}

void PlayedGame::end() {
    // The flag is set before the work starts, so the destructor does nothing after an explicit
    // call.
    if (std::exchange(ended_, true))
        return;
    // A download still running would copy and unpack into what the release takes down: it stops first.
    quivane::DownLoadResources::destroyInstance();
    quivane::HttpServiceController::destroyInstance();
    qv::NHttpClient::destroyInstance();
    host_.waitForTasks();
    engine::Director::instance().reset();
    // Skipped when the game was never launched; otherwise the delegate is still alive here and
    // goes last.
    if (game_)
        quivane::MainController::AppOnExit();
    game_.reset();
}

std::string enterAsTheRole(Driver& driver, sample::GameServer& server) {
    using namespace quivane;
    sample::Role role;
    server.with([&](sample::Realm& realm) {
        const sample::Role& played = realm.state<sample::Role>();
        sample::placeRole(realm, played.map.id, played.tile);
        // Copied after the placing, so the packets below can use the role outside the callback.
        role = played;
    });

    LoginData& login = *MainController::loginData;
    login.account = kAccount;
    login.serverIp = kLoopback;
    login.serverPort = server.port();
    login.roleId = role.id;
    UserData& user = *MainController::userData;
    user.setLoginDataRoleId(role.id);
    // Counted before connecting, so an earlier greeting does not pass for this one: with 1 on
    // record, the wait below ends at 2.
    const size_t hellos = server.hellos().size();
    SocketController::connect(login.serverIp, login.serverPort, 0);
    const auto roleData = received(sample::roleData(role));
    user.fileProcess(*roleData);
    if (roleData->truncated())
        return "the role's data does not read";
    if (!user.enterMapProcess(*received(sample::mapEntry(role))))
        return "the role's map entry does not read";
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
    LoginScene::getGameInitData();
    if (!driver.runUntil([&] { return server.hellos().size() > hellos; }))
        return "the game did not greet the server";
    server.with([](sample::Realm& realm) { realm.announce(sample::Moment::RoleEntered); });
    return "";
}

} // namespace test
