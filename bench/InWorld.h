#pragma once

// The benchmarks of whole frames: the real game, headless on software GL, played by the driver against the
// stand-in servers, with the demo role on a map and the HUD up. It skips the login screens as the tests'
// InGame fixture does. A process can play only one game.

#include "Classes/app/AppDelegate.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/net/SocketController.h"
#include "Classes/update/DownLoadResources.h"
#include "Classes/update/ResourceData.h"
#include "Classes/update/packages/PackageList.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Log.h"
#include "hosts/desktop/ConnectFramework.h"
#include "hosts/desktop/GameLoop.h"
#include "hosts/desktop/ProcessMemory.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/net/NHttpClient.h"
#include "sample/launch/Backend.h"
#include "sample/server/modules/World.h"
#include "tests/support/SampleContent.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/game/Received.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace bench {

/// What the driver stands on; a base, so that it is there first. The resident memory is taken once the
/// servers run and the GL window is open, before the game starts.
struct GameRig {
    /// `deviceMemory` is in bytes, 0 for this machine's.
    explicit GameRig(engine::PixelSize screen, int64_t deviceMemory = 0)
        : host({.assets = backend.assets(),
                .home = home.path(),
                .size = screen,
                .headless = true,
                .deviceMemory = deviceMemory}),
          opened(host.openSurface()), emptyWindowBytes(desktop::residentBytes()) {
        // The controller fixes the memory budget when the library is loaded, from the device's memory. The
        // host that stands for the device comes after that, so the budget is fixed again from its figure.
        quivane::PublicConst::getInstance()->caculateTotalMemory(false);
    }

    /// The process's resident bytes above what it had with just the servers and an empty GL window.
    int64_t residentGrowth() const { return desktop::residentBytes() - emptyWindowBytes; }

    sample::Backend backend;
    test::TempFolder home;
    desktop::DesktopHost host;
    bool opened;
    int64_t emptyWindowBytes;
};

class InWorld : private GameRig, public test::Driver {
public:
    using Prepare = std::function<void(sample::Realm&)>;

    /// `prepare` may change the servers' state before the role's data is sent.
    explicit InWorld(const Prepare& prepare, engine::PixelSize screen = {800, 480})
        : GameRig(screen), Driver(host, loop_, backend.servers()) {
        engine::setLogSink([this](std::string_view line) { noteComplaint(line); });
        ready_ = opened && launch() && enter(prepare);
    }

    ~InWorld() override {
        quivane::DownLoadResources::destroyInstance();
        quivane::HttpServiceController::destroyInstance();
        qv::NHttpClient::destroyInstance();
        host.waitForTasks();
        engine::Director::instance().reset();
        if (game_)
            quivane::MainController::AppOnExit();
        game_.reset();
        engine::setLogSink(nullptr);
    }

    /// Says on standard error why it is not.
    bool isReady() const { return ready_; }
    sample::GameServer& server() { return backend.servers()->game; }
    quivane::GameWorld* world() const { return quivane::GameWorld::current(); }

    /// Has the server move the role, and waits for the map.
    bool travelTo(uint16_t mapId, sample::Tile tile) {
        server().with([&](sample::Realm& realm) { sample::travel(realm, mapId, tile); });
        return waitForMap();
    }

    using GameRig::residentGrowth;

private:
    bool launch() {
        std::filesystem::create_directories(writableRoot());
        std::filesystem::copy(test::sampleContent() / "installed", writableRoot(),
                              std::filesystem::copy_options::recursive);
        desktop::connectFramework(host);
        game_ = std::make_unique<quivane::AppDelegate>();
        if (!loop_.launch())
            return failed("the game did not launch");
        std::ifstream listFile(writableRoot() / "res/update_version.txt");
        const auto list = quivane::parsePackageList((std::ostringstream() << listFile.rdbuf()).str());
        if (!list)
            return failed("the package list does not read");
        for (const qv::DLoadData& package : *list) {
            if (!qv::loadFileSystem("res/" + package.mpqPath))
                return failed("a package does not mount");
            quivane::ResourceData::getInstnce()->addResourceData(package, true);
        }
        return true;
    }

    /// As a finished login leaves the game: the role's data read, and its map about to load.
    bool enter(const Prepare& prepare) {
        using namespace quivane;
        PublicConst::getInstance()->init();
        sample::Role role;
        server().with([&](sample::Realm& realm) {
            prepare(realm);
            const sample::Role& played = realm.state<sample::Role>();
            sample::placeRole(realm, played.map.id, played.tile);
            role = played;
        });
        LoginData& login = *MainController::loginData;
        login.account = "wanderer";
        login.serverIp = "127.0.0.1";
        login.serverPort = server().port();
        login.roleId = role.id;
        UserData& user = *MainController::userData;
        user.setLoginDataRoleId(role.id);
        SocketController::connect(login.serverIp, login.serverPort, 0);
        const auto roleData = test::received(sample::roleData(role));
        user.fileProcess(*roleData);
        if (roleData->truncated() || !user.enterMapProcess(*test::received(sample::mapEntry(role))))
            return failed("the role's data does not read");
        MainController::getInstance()->changeScene(GAMESTATE::Loading);
        LoginScene::getGameInitData();
        if (!runUntil([&] { return !server().hellos().empty(); }))
            return failed("the game did not greet the server");
        server().with([](sample::Realm& realm) { realm.announce(sample::Moment::RoleEntered); });
        return waitForMap();
    }

    bool waitForMap() {
        if (!runUntil([this] { return !world(); }) || !runUntil([this] { return world(); }))
            return failed("no map was entered");
        waitForReplies();
        return !complained_;
    }

    std::filesystem::path writableRoot() const { return home.path() / "Tolvar"; }

    /// A missing picture or text would make the frames cheaper than the game's.
    void noteComplaint(std::string_view line) {
        if (!line.starts_with("missing: "))
            return;
        complained_ = true;
        std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    }

    bool failed(const char* why) {
        std::fprintf(stderr, "%s\n", why);
        return false;
    }

    void fail(const std::string& why) override { std::fprintf(stderr, "%s\n", why.c_str()); }

    desktop::GameLoop loop_{host};
    std::unique_ptr<quivane::AppDelegate> game_;
    bool complained_ = false;
    bool ready_ = false;
};

} // namespace bench
