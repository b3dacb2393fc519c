/*
 * Gives tests of the game's start a platform whose network and free space they can set, and
 * helpers to see how the start went. SetUp() ties two platform calls to the members network and
 * freeKilobytes. reaches() and hasEnded() run the game towards an outcome, the tap helpers answer
 * its boxes, and fetchedArchives() and expectInstalled() tell what was asked for and what lies on
 * disk.
 */
#pragma once

// A game that is about to start, with the means to prepare its download and to look at the outcome.

#include "Classes/app/MainController.h"
#include "Classes/update/packages/PackageList.h"
#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "tests/support/game/GameTest.h"

namespace test {

class StartingUp : public GameTest {
protected:
    using GameTest::GameTest;
    using GAMESTATE = quivane::GAMESTATE;

    static constexpr int kServerState = 29;
    static constexpr int kWifi = 1;
    static constexpr int kMobileData = 2;
    static constexpr int kNoNetwork = 3;
    // Each path is built from the one before, so these four must keep their order. kArchive ends
    // up as "updates__etc_g3z/all/ui.mpq.zip".
    static inline const std::string kSet = "updates__etc_g3z/";
    static inline const std::string kList = kSet + "update_version.txt";
    static inline const std::string kPackage = kSet + "all/ui.mpq";
    static inline const std::string kArchive = kPackage + ".zip";

    void SetUp() override {
        // The handlers read the members at each call, so a test may change the network in the
        // middle of a run.
        host.shell().define(engine::shell::kQVHelper, "getNetworkConnectedType",
                            [this] { return network.load(); });
        host.shell().define(engine::shell::kQVAssetsHelp, "getCurrentDirFreeMemKB",
                            [this] { return freeKilobytes; });
    }

    std::filesystem::path local(const std::string& path) const { return writableRoot() / "res" / path; }
    static std::string original(const std::string& path) {
        return readFile(sampleContent() / "installed/res" / path);
    }

    [[nodiscard]] bool reaches(GAMESTATE state) {
        return runUntil([state] { return quivane::MainController::gameState == state; });
    }
    // A box with two buttons has its OK on the left, a box with one has it in the centre.
    void tapOk() { answer(isShown("msgbox_leftbtn") ? "msgbox_leftbtn" : "msgbox_centerbtn"); }
    void tapCancel() { answer("msgbox_rightbtn"); }
    bool hasEnded() {
        return runUntil([this] { return loop.isOver(); }, 1);
    }

    /// The requests for archives since the last call, as "path@offset".
    std::vector<std::string> fetchedArchives() {
        std::vector<std::string> archives;
        for (const auto& [path, from] : packages.takeFetches()) {
            if (path.ends_with(".zip"))
                archives.push_back(path + "@" + std::to_string(from));
        }
        return archives;
    }

    /// The download folder holds the sample's list and packages, and nothing else.
    void expectInstalled() const {
        EXPECT_EQ(filesIn(local("")), filesIn(sampleContent() / "installed/res"));
    }

    std::atomic<int32_t> network = kWifi;
    // 1 << 20 kilobytes are 1,048,576 KB, which is 1 GB.
    int32_t freeKilobytes = 1 << 20;

private:
    void answer(const std::string& button) {
        tap(button);
        runFrames(1);
    }

    // Maps each file's relative path to a hash of its content, so a missing, additional or altered
    // file makes two folders differ. Empty folders do not count.
    static std::map<std::string, size_t> filesIn(const std::filesystem::path& folder) {
        std::map<std::string, size_t> hashes;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                hashes[entry.path().lexically_relative(folder)] = std::hash<std::string>()(readFile(entry));
        }
        return hashes;
    }
};

} // namespace test
