// The download of the packages, at start-up and from inside the game.

#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/login/LoginScene.h"
#include "Classes/update/DLPartResources.h"
#include "Classes/update/DownLoadResources.h"
#include "Classes/update/ResourceData.h"
#include "Classes/update/download/DownloadAside.h"
#include "Classes/update/download/DownloadProgress.h"
#include "Classes/update/download/DownloadTexts.h"
#include "Classes/update/download/DownloadTip.h"
#include "Classes/update/download/PictureShow.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/core/StringConvert.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/core/TaskManager.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/file/UnzipArchive.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/update/StartingUp.h"

#include <future>
#include <regex>
#include <thread>

namespace quivane {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The tests wait for these words after a corrupt archive, after a write that fails and after a
// bundled package that does not mount. The text alone does not tell these cases apart, so the
// tests go on to check the files and the fetches.
constexpr char kDamaged[] = "damaged or could not be saved";

// Groups go by their folder name under the set, such as "all" or "050".
bool isFinished(const std::string& group) {
    return ResourceData::getInstnce()->isFinishDownLoad(group);
}

// A test first arranges the device and the server, then calls launch() and waits for a scene or a
// text. Conditions meant to hold from the first request, such as a stall, a cut or a replaced
// list, therefore have to be in place before launch().
class Download : public test::StartingUp {
protected:
    using StartingUp::StartingUp;

    // With one package missing from an otherwise full device, its archive is all that is left to
    // fetch, so a test can name the exact requests and byte counts that it expects.
    void installAllBut(const std::string& package) {
        installPackages();
        fs::remove(local(package));
    }

    // This has to be called before launch(). The start-up then reaches the login with "all" and
    // "030" finished and with "050" and "060" still to be downloaded.
    void leaveSlicesForLater() { accounts.replyTo(kServerState, {{"status", "1"}, {"restype", "0"}}); }

    /// The start-up ends well, having asked for just these archives.
    void expectToFinishWith(const std::vector<std::string>& archives) {
        // A fatal failure leaves just this helper and not the test that called it, so callers make
        // it their last step or follow it with checks that may fail as well.
        ASSERT_TRUE(reaches(GAMESTATE::Login)) << tree();
        // Each entry is a path, "@" and the byte from which the archive was asked for, so "@0" is
        // a whole fetch and "@1000" a resumed one. The comparison covers order and repeats too.
        EXPECT_EQ(fetchedArchives(), archives);
        expectInstalled();
    }

    // This copy is taken while the fixture is built, from the base class's server. It stays the
    // sound archive when a test later replaces what the server hands out.
    const std::string archive = *packages.content(kArchive);
};

TEST_F(Download, AnEmptyDeviceGetsEverythingWithAMovingBar) {
    // With the first archive held at its half, the bar has to stand above zero and stay there
    // while it is read.
    packages.stallAt(kArchive, archive.size() / 2);
    // The state is 1 before the start-up download, -1 during it and 1 again once it is over. The
    // test that leaves during the unzip relies on the 1 to tell that the manager is gone.
    EXPECT_EQ(DownLoadResources::getDownLoadState(), 1);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    runFor(4);
    EXPECT_EQ(DownLoadResources::getDownLoadState(), -1);
    const float before = findNode<engine::ProgressTimer>()->getPercentage();
    EXPECT_GT(before, 0);

    // The second stall is set before the first is lifted. Otherwise the download could run to its
    // end before the bar is compared and before the network changes.
    const std::string last = kSet + "all/world.mpq.zip";
    packages.stallAt(last, packages.content(last)->size() / 2);
    packages.restore(kArchive);
    ASSERT_TRUE(runUntil([&] { return findNode<engine::ProgressTimer>()->getPercentage() > before + 20; }));
    saveScreenshot("download");
    // The last archive is still held here, so the change to mobile data falls in the middle of the
    // download. It brings a notice, and the download still finishes afterwards.
    network = kMobileData;
    runFrames(1);
    EXPECT_TRUE(showsText("You are downloading over mobile data"));

    packages.restore(last);
    waitForText("Unpacking");
    saveScreenshot("download_unpacking");
    ASSERT_TRUE(reaches(GAMESTATE::Login));
    expectInstalled();
    EXPECT_TRUE(isFinished("all") && isFinished("060"));
    EXPECT_EQ(readFile(writableRoot() / "sound/tone/1001.mp3"), qv::loadData("sound/tone/1001.mp3").text());
    EXPECT_EQ(DownLoadResources::getDownLoadState(), 1);
}

TEST_F(Download, TheTipsRollOverTheFiguresAndUnderTheBar) {
    packages.stallAt(kArchive, archive.size() / 2);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    runFor(1);
    const auto bottomUp = findAll<engine::Node>();
    // A node's place is its index in the list, so a higher place is nearer the top. A node that is
    // not found would get the list's size, above everything, which is why the three nodes are
    // asserted before they are compared.
    const auto place = [&](const engine::Node* node) {
        return std::ranges::find(bottomUp, node) - bottomUp.begin();
    };
    const auto* tips = findNode<DownloadAside>();
    ASSERT_TRUE(tips && findNode<TextShow>() && findNode<engine::ProgressTimer>());
    EXPECT_LT(place(findNode<TextShow>()), place(tips));
    EXPECT_LT(place(tips), place(findNode<engine::ProgressTimer>()));
}

TEST_F(Download, TheShowAlternatesBetweenTipsAndPictures) {
    // A connection cut at the first byte leaves the scene waiting at its failure box, so the show
    // can be watched for as long as needed without the download ending it.
    packages.cutAt(kArchive, 0);
    launch();
    waitForText("The download has failed");
    const DownloadAside& tips = *findNode<DownloadAside>();
    ASSERT_TRUE(runUntil([&] { return !tips.isVisible(); }, 30));
    // Counted from the moment the tips vanish, they are still away after 42 seconds and back after
    // 44, so the pictures' part of the show ends in between.
    runFor(42);
    EXPECT_FALSE(tips.isVisible());
    runFor(2);
    EXPECT_TRUE(tips.isVisible());
}

TEST_F(Download, ASecondStartFetchesNothingAndClearsAwayWhatIsNotListed) {
    // The strays differ in kind: the archive of a package already in place, unlisted files and a
    // folder in a listed group, a group that is not listed, a loose file, and a file of another
    // set.
    installPackages();
    // A backslash is part of a name: the stray "all\ui.mpq" is not the listed "all/ui.mpq".
    for (const std::string& stray :
         {kArchive, kSet + "all/old.mpq", kSet + "all/old/a", kSet + "090/a.mpq", kSet + "stray",
          kSet + "all\\ui.mpq", std::string("updates__etc_m3z/all/ui.mpq")})
        writeFile(local(stray), "stale");
    launch();
    expectToFinishWith({});
}

TEST_F(Download, AChangedListFetchesOnlyWhatChanged) {
    installPackages();
    const std::string grown = kSet + "050/data.mpq";
    writeFile(local(grown), "older and shorter");
    writeFile(local(kPackage), original(kPackage) + "older and longer");
    // The saved list gives the package 17 bytes, exactly the length of "older and shorter", so by
    // the old list the file is whole and just the new list makes it stale. The other package has
    // no line here and is wrong by its length, 16 bytes more than the original.
    writeFile(local("update_version.txt"), "x:17:" + grown + "\nx:9:" + grown + ".zip\n");
    launch();
    expectToFinishWith({grown + ".zip@0", kArchive + "@0"});
}

TEST_F(Download, ACutConnectionGivesABoxAndKeepsWhatHasArrived) {
    installAllBut(kPackage);
    packages.cutAt(kArchive, 1000);
    launch();
    waitForText("The download has failed");
    // The two seconds give a repeated request time to show up. There is none while the box is
    // open, and the 1000 bytes stay on disk for the next start to resume.
    runFor(2);
    EXPECT_THAT(fetchedArchives(), ElementsAre(kArchive + "@0"));
    EXPECT_EQ(readFile(local(kArchive)), archive.substr(0, 1000));
    // OK in this box ends the game, whereas OK in the box for damaged content starts another try.
    tapOk();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Download, TheNextStartResumesAnInterruptedDownloadAndUnzip) {
    installAllBut(kPackage);
    writeFile(local(kArchive), archive.substr(0, 1000));
    const std::string halfUnzipped = kSet + "all/world.mpq";
    // This is the state that an interrupted unzip leaves: the package under its ".extracting" name
    // with the whole archive beside it. That archive needs no request, so the one fetch expected
    // is the rest of the other archive.
    fs::rename(local(halfUnzipped), local(halfUnzipped + ".extracting"));
    writeFile(local(halfUnzipped + ".zip"), *packages.content(halfUnzipped + ".zip"));
    launch();
    expectToFinishWith({kArchive + "@1000"});
}

// What is on disk of an archive counts as done, and the rest is asked for from there; an archive longer than
// listed is of no use: it goes, counts nothing, and is asked for whole.
TEST_F(Download, APartOfAnArchiveCountsAndIsResumedWhereALongerOneStartsOver) {
    const std::string world = kSet + "all/world.mpq.zip";
    const std::string wholeWorld = *packages.content(world);
    installAllBut(kPackage);
    fs::remove(local(kSet + "all/world.mpq"));
    writeFile(local(kArchive), archive.substr(0, 1000));
    writeFile(local(world), wholeWorld + "and more");
    // The request resumes at byte 1000 and the server stalls at that same byte, so nothing new
    // arrives and the figures stand still while they are compared.
    packages.stallAt(kArchive, 1000);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    const DownLoadResources& manager = *DownLoadResources::getInstance(false);
    // What is left is the first archive without its 1000 bytes plus the whole second one. Had the
    // overlong file counted as done, the second term would be missing.
    EXPECT_EQ(manager.getTotalFileSize() - manager.getDownLoadFileSize(),
              archive.size() - 1000 + wholeWorld.size());
    EXPECT_FALSE(exists(local(world)));
    packages.restore(kArchive);
    expectToFinishWith({kArchive + "@1000", world + "@0"});
}

TEST_F(Download, AnArchiveOfTheWrongSizeIsAFailureAndIsNotKept) {
    installAllBut(kPackage);
    // One byte is missing, yet the transfer itself ends normally. Such an archive is deleted,
    // unlike the part left by a cut connection, because resuming it could not make it right.
    packages.replace(kArchive, archive.substr(1));
    launch();
    waitForText("The download has failed");
    EXPECT_FALSE(exists(local(kArchive)));
}

TEST_F(Download, AnArchiveLongerThanListedLeavesNoTimeLeft) {
    installAllBut(kPackage);
    packages.replace(kArchive, archive + std::string(4096, 'x'));
    // The stall lies 2048 bytes past the listed size and 2048 before the real end, so the transfer
    // is still open while more has arrived than was expected.
    packages.stallAt(kArchive, archive.size() + 2048);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    const DownLoadResources& manager = *DownLoadResources::getInstance(false);
    // The file may not exist yet, and file_size throws for a missing one, hence the check before
    // it. The manager's own count may follow the disk later, so it gets a wait of its own.
    ASSERT_TRUE(runUntil(
        [&] { return fs::exists(local(kArchive)) && fs::file_size(local(kArchive)) > archive.size(); }));
    ASSERT_TRUE(runUntil([&] { return manager.getDownLoadFileSize() > manager.getTotalFileSize(); }));
    // The remainder is negative at this point, and the time left has to read 0 and not a negative
    // number.
    EXPECT_EQ(manager.getTimeLeft(), 0);
}

TEST_F(Download, ACorruptArchiveGivesABoxSparesTheOldPackageAndIsFetchedAgain) {
    installPackages();
    writeFile(local(kPackage), "the old version");
    // Four bytes are exchanged for four others, so the size still matches the list and the damage
    // comes to light in the unzip, not in the size check.
    packages.replace(kArchive, std::string(archive).replace(archive.size() / 2, 4, "oops"));
    launch();
    waitForText(kDamaged);
    saveScreenshot("download_damaged");
    EXPECT_EQ(readFile(local(kPackage)), "the old version");

    packages.restore(kArchive);
    // The restore brings back the sound archive and also lifts stalls, so the new stall has to
    // come after it. Held at byte 0, the second fetch leaves the figures at rest for the checks
    // that follow.
    packages.stallAt(kArchive, 0);
    tapOk();
    const DownLoadResources& manager = *DownLoadResources::getInstance(false);
    // The damaged archive no longer counts as done: its full size is to be fetched again. The
    // second "@0" at the end shows that it is not resumed either.
    EXPECT_EQ(manager.getTotalFileSize() - manager.getDownLoadFileSize(), archive.size());
    EXPECT_EQ(manager.getUnzipPercent(), 0) << "the next unzip starts from nothing";
    EXPECT_FALSE(netWaitShown());
    packages.restore(kArchive);
    expectToFinishWith({kArchive + "@0", kArchive + "@0"});
}

// The archive's outcome is the extractor's: a package that comes out at another size than listed is used.
TEST_F(Download, APackageUnzippedAtAnotherSizeThanListedIsMounted) {
    installAllBut(kPackage);
    const std::string list = *packages.content(kList);
    const std::string listed = std::to_string(original(kPackage).size()) + ":" + kPackage + "\n";
    // A replacement that finds nothing would leave the list as it was, and the test would pass
    // without testing anything. The "1" put before the size turns, say, 500 into 1500.
    ASSERT_NE(list.find(listed), std::string::npos);
    packages.replace(kList, qv::stringReplace(list, listed, "1" + listed));
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login)) << tree();
    EXPECT_EQ(fetchedArchives(), std::vector<std::string>{kArchive + "@0"});
    EXPECT_EQ(readFile(local(kPackage)), original(kPackage));
    EXPECT_TRUE(isFinished("all"));
}

TEST_F(Download, AnotherTryWithASavedListGoneBadEndsInTheFailureBox) {
    installAllBut(kPackage);
    packages.replace(kArchive, std::string(archive).replace(archive.size() / 2, 4, "oops"));
    launch();
    waitForText(kDamaged);
    // The saved list is spoiled while the box is open, so the next try meets it. That try ends in
    // the other box, whose OK leaves the game.
    writeFile(local("update_version.txt"), "no longer a list");
    tapOk();
    waitForText("The download has failed");
    tapOk();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Download, AFailedWriteGivesABox) {
    installAllBut(kPackage);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    // On Linux a write to /dev/full fails as if the disk were full. The link takes the name under
    // which the package is unpacked, so the download succeeds and the unzip fails.
    fs::create_symlink("/dev/full", local(kPackage + ".extracting"));
    waitForText(kDamaged);
    EXPECT_FALSE(exists(local(kPackage)));
    tapOk();
    // The archive was sound but is fetched whole again after the failure. The second pass unpacks
    // under the same name and succeeds, so the link has to be gone by then.
    expectToFinishWith({kArchive + "@0", kArchive + "@0"});
}

TEST_F(Download, AnInstalledPackageThatDoesNotMountIsFetchedAgain) {
    installPackages();
    // The size is right and the start is not, so the file passes for installed until it is
    // mounted. The fetch that follows needs no tap, unlike the case of a damaged bundled package.
    writeFile(local(kPackage), original(kPackage).replace(0, 4, "oops"));
    launch();
    expectToFinishWith({kArchive + "@0"});
}

TEST_F(Download, BundledPackagesAndArchivesAreNotFetched) {
    const std::string zipped = kSet + "all/world.mpq";
    // Both packages are missing from the folder but come with the application, one as a package to
    // be copied and one as an archive to be unzipped. The two stages follow each other in one
    // start without a request.
    installAllBut(kPackage);
    fs::remove(local(zipped));
    host.writeAsset("res/" + kPackage, original(kPackage));
    // The start of a bundled package is not resumed: it goes, and the bundled one is copied.
    writeFile(local(kPackage), original(kPackage).substr(0, 10));
    host.writeAsset("res/" + zipped + ".zip", *packages.content(zipped + ".zip"));
    launch();
    // The copy and then the unzip: each stage shows its own share on the overlay, never the copy's beside it.
    size_t mostShares = 0;
    ASSERT_TRUE(runUntil([&] {
        size_t shares = 0;
        // A text counts if it holds nothing but digits and percent signs and ends in "%": "45%"
        // does, while "45" and "45% done" do not. The ending also keeps out empty texts, in which
        // no wrong character is found.
        for (const test::Widget& widget : widgets())
            shares += widget.text.ends_with("%") &&
                      widget.text.find_first_not_of("0123456789%") == std::string::npos;
        // The condition runs again and again until the login, so the largest number seen is kept.
        // Comparing it with 1 afterwards also proves that a share was shown at all.
        mostShares = std::max(mostShares, shares);
        return MainController::gameState == GAMESTATE::Login;
    }));
    EXPECT_EQ(mostShares, 1u);
    expectToFinishWith({});
}

TEST_F(Download, ABundledPackageThatDoesNotMountGivesWayToTheServers) {
    installAllBut(kPackage);
    host.writeAsset("res/" + kPackage, original(kPackage).replace(0, 4, "oops"));
    launch();
    waitForText(kDamaged);
    tapOk();
    // After OK the package comes from the server. Copying the bundled one again would bring back
    // the same damage and the same box.
    expectToFinishWith({kArchive + "@0"});
}

TEST_F(Download, BundledPackagesNeedRoomToo) {
    installAllBut(kPackage);
    host.writeAsset("res/" + kPackage, original(kPackage));
    // Nothing has to be fetched here, but the copy takes room in the folder, so the check has to
    // count bundled packages as well.
    freeKilobytes = 1;
    launch();
    waitForText("not enough storage");
    EXPECT_FALSE(exists(local(kPackage)));
}

TEST_F(Download, TheSpaceNeededCountsTheEarlyGroup) {
    leaveSlicesForLater();
    // The slices are left for later, yet group "030" belongs to the start-up, so its missing
    // package has to appear in the room that is asked for. The box comes before the first archive
    // is requested.
    installAllBut(kSet + "030/world.mpq");
    freeKilobytes = 1;
    launch();
    waitForText("The game needs 1 MB");
    EXPECT_THAT(fetchedArchives(), IsEmpty());
    tapOk();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Download, ADeviceWithLittleRoomGetsTheTinySet) {
    const std::string tiny = "updates__etc_m3z_tiny/";
    const std::string list = *packages.content(kList);
    // The tiny list is the full one with the folder renamed, and the loop below serves the same
    // archives under the new paths, so the result can be compared with the full set's packages.
    packages.replace(tiny + "update_version.txt", qv::stringReplace(list, kSet, tiny));
    const PackageList listed = *parsePackageList(list);
    int64_t tinyBytes = 0;
    for (const qv::DLoadData& package : listed) {
        packages.replace(qv::stringReplace(package.zipPath, kSet, tiny), packages.content(package.zipPath));
        // Archive and package are both counted, since both are on disk while one is unpacked from
        // the other. For a sum of 3000000 bytes the room becomes 2929 + 1024 = 3953 kilobytes.
        tinyBytes += package.zipSize + package.mpqSize;
    }
    // Room for the tiny set with a megabyte to spare, which is less than the full set's spare room.
    freeKilobytes = static_cast<int>(tinyBytes / 1024 + 1024);
    host.writeAsset("gs.xml", std::string("<gs/>")); // A build that leaves the choice open.
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login)) << tree();
    EXPECT_EQ(readFile(local(tiny + "all/ui.mpq")), original(kPackage));
    EXPECT_FALSE(exists(local(kSet)));
}

TEST_F(Download, AnUnsoundListRemovesNothingAndCanBeFetchedAgain) {
    installPackages();
    const std::string list = *packages.content(kList);
    // The three lists fail in different ways: one is empty, one lacks its end mark, as a cut
    // transfer would, and one names a path that climbs out of the set's folder.
    const std::string unsound[] = {"", list.substr(0, list.rfind("......End")),
                                   qv::stringReplace(list, "all/ui", "../../ui")};
    // The address of the text tells the first round, which launches, from the later ones, which
    // tap OK in the box of the round before. The loop therefore has to go by reference: a copy
    // would have another address.
    for (const std::string& text : unsound) {
        packages.replace(kList, text);
        &text == unsound ? launch() : tapOk();
        waitForText("The list of game content is damaged");
        EXPECT_EQ(DownLoadResources::getInstance(false)->getNextScene(), DownLoadResources::kStillWaiting)
            << "the refusal is said once";
        EXPECT_EQ(readFile(local("update_version.txt")), text);
        // The refused list has been saved over the device's own, so the original is put back
        // before the device is compared with a full installation. The packages themselves must not
        // have been touched.
        writeFile(local("update_version.txt"), original("update_version.txt"));
        expectInstalled();
    }
    packages.restore(kList);
    tapOk();
    expectToFinishWith({});
}

TEST_F(Download, AFailedListRequestIsSentAgainAtOnce) {
    installPackages();
    packages.cutAt(kList, 100);
    launch();
    // Taking the fetches empties the record, so the count below starts after the first request.
    // Three more within half a second show that the failed request is repeated without a long
    // pause.
    ASSERT_TRUE(runUntil([&] { return !packages.takeFetches().empty(); }));
    runFor(0.5);
    EXPECT_GE(packages.takeFetches().size(), 3u);
    runFor(30);
    EXPECT_TRUE(showsText("The list of game content did not arrive"));
    packages.restore(kList);
    // Nothing is tapped: once the server gives the whole list, the start-up goes on by itself
    // although the notice was shown.
    expectToFinishWith({});
}

TEST_F(Download, TheBackKeyAsksOnceAndLeavingEndsTheTransfer) {
    packages.stallAt(kArchive, 1000);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    runFrames(2);
    // Two presses and one cancel: if the second press had opened another box, its text would still
    // be there.
    pressBack();
    pressBack();
    tapCancel();
    EXPECT_FALSE(showsText("Leave the game?"));
    pressBack();
    tapOk();
    EXPECT_TRUE(hasEnded());
    // The argument false asks for the manager without making one, so null means that it went with
    // the game, and its transfer with it.
    EXPECT_EQ(DownLoadResources::getInstance(false), nullptr);
}

// A channel that asks the player itself sees the game out: the box stays until its other button, and a second
// back key adds nothing meanwhile.
TEST_F(Download, TheExitBoxStaysWhileTheChannelAsksAboutLeaving) {
    packages.stallAt(kArchive, 1000);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    runFrames(2);
    // The channel code belongs to an object that outlives the test, so the old value is kept and
    // put back at the end. Between the two stand EXPECT checks only, so a failed one does not skip
    // the restoring.
    const int16_t channel = PublicConst::getInstance()->getCocode();
    PublicConst::getInstance()->setCocode(499);
    pressBack();
    tapOk();
    EXPECT_FALSE(hasEnded());
    EXPECT_TRUE(showsText("Leave the game?"));
    pressBack();
    tapCancel();
    EXPECT_FALSE(showsText("Leave the game?"));
    PublicConst::getInstance()->setCocode(channel);
}

// The player leaves while the unzip waits for a worker: the manager that the task works for must outlast it.
TEST_F(Download, LeavingWhileTheUnzipWaitsForAWorkerEndsTheTaskFirst) {
    installAllBut(kPackage);
    std::promise<bool> start; // whether the task is withdrawn
    std::atomic<bool> started = false;
    // A promise may be set once, and a second set_value throws. The cancel, the end of the test
    // and the clean-up may all get here, so the exchange lets the first one decide and turns the
    // others into nothing.
    const auto startOnce = [&](bool withdrawn) {
        if (!started.exchange(true))
            start.set_value(withdrawn);
    };
    std::atomic<int32_t> heldTask = 0;
    // The worker sets this and the test reads it once the workers have been joined.
    std::atomic<bool> managerWentFirst = false;
    std::vector<std::jthread> workers;
    // Declared after the workers, this is destroyed before them. If an assertion ends the test
    // early, the held worker is released first and the threads can then be joined, where otherwise
    // the join would wait forever. A shared_ptr runs its deleter even for a null pointer.
    const std::shared_ptr<void> releaseAtTheEnd(nullptr, [&](void*) { startOnce(false); });
    launch();
    host.shell().define(engine::shell::kTaskPool, "executeTask",
                        [&](int64_t task, const std::string& name, bool autoDelete, int32_t) {
                            // Task numbers start at 1, so that 0 in heldTask can mean that no task
                            // is held yet.
                            const auto id = int32_t(workers.size() + 1);
                            std::future<bool> held;
                            // Just the first unzip is held back. Other tasks get a future without
                            // a state and run at once on a thread of their own.
                            if (name == "unzip" && heldTask == 0) {
                                heldTask = id;
                                held = start.get_future();
                            }
                            // The future can only be moved, and get() changes it, so the lambda
                            // takes it by move and is mutable.
                            workers.emplace_back(
                                [&, task, name, autoDelete, held = std::move(held)]() mutable {
                                    if (!held.valid())
                                        return qv::TaskManager::nativeRun(task, name, autoDelete, false);
                                    const bool withdrawn = held.get();
                                    // This is read after the release and before the task runs,
                                    // which is the moment when the manager must still exist. A
                                    // state of 1 means that it has gone.
                                    if (DownLoadResources::getDownLoadState() == 1)
                                        managerWentFirst = true;
                                    qv::TaskManager::nativeRun(task, name, autoDelete, withdrawn);
                                });
                            return id;
                        });
    // A cancel succeeds only for the held task while it has not started. It then wakes the worker,
    // which runs the task as withdrawn, so whoever waits for the task's end gets it.
    host.shell().define(engine::shell::kTaskPool, "cancelTask", [&](int32_t id) {
        if (id != heldTask || started)
            return false;
        startOnce(true);
        return true;
    });
    ASSERT_TRUE(runUntil([&] { return heldTask != 0; }));
    pressBack();
    tapOk();
    EXPECT_TRUE(hasEnded());
    // If leaving did not withdraw the task, it is released here and runs as usual; after a cancel
    // this does nothing.
    startOnce(false);
    // Clearing joins the threads, so the flag has its final value when it is checked.
    workers.clear();
    EXPECT_FALSE(managerWentFirst);
}

TEST_F(Download, WithoutANetworkThereIsABox) {
    launch();
    ASSERT_TRUE(runUntil([] { return DownLoadResources::getInstance(false); }));
    // The network goes away once the manager exists, so its loss is met by a start-up already
    // under way. The scene stays where it is, behind the box.
    network = kNoNetwork;
    waitForText("no network connection");
    EXPECT_EQ(MainController::gameState, GAMESTATE::Download);
}

class MobileData : public Download {
protected:
    // The wide window leaves bars beside the used screen. The test of the background needs them,
    // as its position would otherwise be zero and prove little.
    MobileData() : Download({1000, 480}) {}

    // Each test starts at the tip, on mobile data, with one archive missing. The network is set
    // before launch() so that the download does not start, and the extra second shows that nothing
    // is requested while the tip waits.
    void SetUp() override {
        Download::SetUp();
        network = kMobileData;
        installAllBut(kPackage);
        launch();
        waitForText("Still to download");
        runFor(1);
        EXPECT_THAT(fetchedArchives(), IsEmpty());
    }
};

TEST_F(MobileData, WifiStartsTheDownload) {
    saveScreenshot("download_tip");
    // Below a megabyte the size reads "< 1M", which is not a tag.
    DownloadTip* small = DownloadTip::node(sizeText(kMegabyte - 1));
    engine::Director::instance().getRunningScene()->addChild(small);
    EXPECT_TRUE(showsText("< 1M")) << tree();
    // The extra tip has to go first, so that the search below finds the one that belongs to the
    // scene.
    small->removeFromParent();
    // The reference keeps the tip alive, so its visibility can still be read after the scene has
    // moved on.
    const engine::Ref<DownloadTip> tip(findNode<DownloadTip>());
    ASSERT_TRUE(tip);
    network = kWifi;
    runFrames(2);
    EXPECT_FALSE(tip->isVisible()) << "the tip gives way to the download";
    expectToFinishWith({kArchive + "@0"});
}

TEST_F(MobileData, OtherwiseThePlayerMustAgree) {
    tap("b1");
    tapCancel();
    EXPECT_FALSE(isShown("msgbox_rightbtn")) << "the refusal closes the question";
    // A second of Wi-Fi after the refusal starts nothing, while the same change starts the
    // download when no question was asked. From here on it takes another tap on the button.
    network = kWifi;
    runFor(1);
    network = kMobileData;
    EXPECT_THAT(fetchedArchives(), IsEmpty());
    tap("b1");
    saveScreenshot("download_tip_question");
    EXPECT_TRUE(showsText(text({TextFile::LoadingRes, 23})));
    EXPECT_TRUE(showsText(text({TextFile::LoadingRes, 11})) && showsText(text({TextFile::LoadingRes, 12})));
    const engine::Ref<DownloadTip> tip(findNode<DownloadTip>());
    ASSERT_TRUE(tip);
    EXPECT_TRUE(dynamic_cast<ui::UESurfaceNode*>(tip->getChildByTag(1101))) << "the question is the tip's";
    tapOk();
    runFrames(2);
    EXPECT_FALSE(tip->isVisible());
    expectToFinishWith({kArchive + "@0"});
}

/// The layout of a download tip.
LayoutView layoutOf(const DownloadTip& tip) {
    // The question box is a surface child of the tip too, so the first one found is taken, and
    // callers ask before a question is open.
    for (engine::Node* child : tip.getChildren()) {
        if (auto* surface = dynamic_cast<ui::UESurfaceNode*>(child))
            return LayoutView(surface);
    }
    return LayoutView(nullptr);
}

/// The rich text that the label holds, or null.
const TextShow* textIn(const LayoutView& layout, const std::string& label) {
    const engine::Node* holder = layout.get(label);
    // A label that the layout lacks is treated like one without text: the loop gets an empty list
    // and the result is null.
    for (engine::Node* child : holder ? holder->getChildren() : engine::ChildList{}) {
        if (auto* view = dynamic_cast<const TextShow*>(child))
            return view;
    }
    return nullptr;
}

// The tip names the network, with mobile data in red, as wide as its label; its other buttons open the
// Wi-Fi settings, which it shows whatever the layout does, and leave the game.
TEST_F(MobileData, TheTipNamesMobileDataInRedAndItsButtonsOpenTheSettingsOrLeave) {
    int settingsOpened = 0;
    host.shell().define(engine::shell::kQVHelper, "openWIFI", [&] { ++settingsOpened; });
    const DownloadTip* tip = findNode<DownloadTip>();
    ASSERT_NE(tip, nullptr);
    const LayoutView layout = layoutOf(*tip);
    const TextShow* network = textIn(layout, "1");
    ASSERT_NE(network, nullptr);
    // The text's width is the label's without its fraction: a label 333.6 wide gives 333.
    EXPECT_EQ(network->getContentSize().width, std::trunc(layout.get("1")->getContentSize().width));
    const std::string mobile = text({TextFile::LoadingRes, 27});
    EXPECT_EQ(network->displayedText(), text({TextFile::LoadingRes, 21}) + mobile);
    const qv::AttributedString& runs = network->getLayer()->getText();
    // The run attributes are looked up by character, not by byte, so the network's name is turned
    // into wide text before it is searched for.
    const size_t value = runs.toWString().find(qv::StringConvert::utf8ToWS(mobile));
    ASSERT_NE(value, std::u32string::npos);
    EXPECT_EQ(runs.attributeAt(value).color.toARGB(), 0xFFFF0000u);
    EXPECT_EQ(runs.attributeAt(0).size, 20);
    const TextShow* size = textIn(layout, "2");
    ASSERT_NE(size, nullptr);
    EXPECT_THAT(size->displayedText(), HasSubstr("Still to download"));

    // The background fills the used screen from its top left corner, upright in the flipped layer.
    const engine::Sprite* background = nullptr;
    // The loop does not stop at the first match, so the last sprite among the children is taken
    // for the background.
    for (engine::Node* child : tip->getChildren()) {
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child))
            background = sprite;
    }
    ASSERT_NE(background, nullptr);
    EXPECT_THAT(background->getTexture()->getPath(), HasSubstr("loadbg.jpg"));
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    EXPECT_FLOAT_EQ(background->getScaleX() * background->getContentSize().width, screen.width);
    // The scale is negative because the layer is flipped, so the scaled height is the screen's
    // with a minus sign. The anchor at (0, 1) goes with it, to make the picture start at the
    // corner.
    EXPECT_FLOAT_EQ(background->getScaleY() * background->getContentSize().height, -screen.height);
    EXPECT_EQ(background->getAnchorPoint(), engine::Point(0, 1));
    // Without this the position check could pass for a sprite that was never placed, since both
    // points would be zero.
    ASSERT_NE(ui::UEEditDecode::getRealZeroPositon(), engine::Point()) << "a letterboxed window";
    EXPECT_EQ(background->getPosition(), ui::UEEditDecode::getRealZeroPositon());

    ASSERT_TRUE(isShown("b2")) << "the layout hides it";
    tap("b2");
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_THAT(fetchedArchives(), IsEmpty());
    tap("close");
    EXPECT_TRUE(hasEnded());
}

// Off mobile data the download button asks nothing, and a tip made there says nothing of the network.
TEST_F(MobileData, OffMobileDataTheButtonAsksNothingAndANewTipIsBlank) {
    // With no network the tap neither asks nor fetches. The question is meant for mobile data
    // alone.
    network = kNoNetwork;
    tap("b1");
    runFrames(2);
    EXPECT_FALSE(isShown("msgbox_rightbtn"));
    runFor(1);
    EXPECT_THAT(fetchedArchives(), IsEmpty());

    DownloadTip* blank = DownloadTip::node("5M");
    ASSERT_NE(blank, nullptr);
    engine::Director::instance().getRunningScene()->addChild(blank);
    const LayoutView layout = layoutOf(*blank);
    EXPECT_EQ(textIn(layout, "1"), nullptr);
    EXPECT_EQ(textIn(layout, "2"), nullptr);
    EXPECT_TRUE(layout.isVisible("b2"));
    blank->removeFromParent();

    // The same button asks again after the change back, so the network is looked up at the tap and
    // not remembered from when the tip was made.
    network = kMobileData;
    tap("b1");
    EXPECT_TRUE(isShown("msgbox_rightbtn"));
}

TEST_F(MobileData, ATouchAnywhereOnTheQuestionEndsTheWatchForWifi) {
    tap("b1");
    ASSERT_TRUE(isShown("msgbox_rightbtn"));
    // A layout may let the box's text take touches, as the sample's does not.
    for (qv_uiedit::UEComponent* component : findAll<qv_uiedit::UEComponent>()) {
        if (component->getName() == "neikuang")
            component->setEnable(true);
    }
    // The touch lands on the text and not on a button, so the question stays open. Even so, the
    // Wi-Fi that comes afterwards no longer starts the download.
    tap("neikuang");
    network = kWifi;
    runFor(1);
    EXPECT_THAT(fetchedArchives(), IsEmpty());
    EXPECT_TRUE(isShown("msgbox_rightbtn"));
    tapCancel();
    // The device is on Wi-Fi by now, so this tap starts the download without a question.
    tap("b1");
    expectToFinishWith({kArchive + "@0"});
}

TEST_F(Download, SlicesAreLeftForLaterAndFetchedFromInsideTheGame) {
    const std::string slice = kSet + "050/data.mpq.zip";
    leaveSlicesForLater();
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login));
    runFrames(2);
    EXPECT_TRUE(isFinished("all") && isFinished("030"));
    EXPECT_FALSE(isFinished("050") || isFinished("060"));
    EXPECT_THAT(fetchedArchives(), testing::Not(testing::Contains(slice + "@0")));
    EXPECT_GT(MainController::userData->needToDownloadAllOthersRes(), 0);
    ASSERT_THAT(MainController::userData->downloadList, ElementsAre("050", "060"));

    writeFile(local(kSet + "050/stray"), "stale");
    writeFile(local(kSet + "050/update_version.txt"), "kept");
    // The content is as long as the real archive, so it passes the size check and fails in the
    // unzip, which gives the box for damaged content.
    packages.replace(slice, std::string(packages.content(slice)->size(), 'x'));
    MainController::getInstance()->changeScene(GAMESTATE::SlicedDownload);
    waitForText(kDamaged);
    packages.restore(slice);
    // The call empties the record of requests. The comparison below then covers the second try
    // alone, which fetches the damaged slice and not the one that was sound.
    fetchedArchives();
    EXPECT_FALSE(LoginScene::sm_bFromSlicedDownloadScene);
    // Another try sets out for the groups of the first, whatever the player's list holds by then.
    MainController::userData->downloadList.clear();
    tapOk();
    ASSERT_TRUE(reaches(GAMESTATE::Login)) << tree();
    // The login scene logs in at once, and only this once: here without an account, which it is told.
    runFrames(5);
    EXPECT_EQ(warningLine(), "Please check your account name and password.");
    EXPECT_FALSE(LoginScene::sm_bFromSlicedDownloadScene);
    EXPECT_EQ(fetchedArchives(), std::vector<std::string>{slice + "@0"});
    // The group's folder loses what its packages do not name, but for a list file of its own.
    EXPECT_EQ(readFile(local(kSet + "050/update_version.txt")), "kept");
    // The kept list is not part of a normal installation, so it is removed before the device is
    // compared with one.
    fs::remove(local(kSet + "050/update_version.txt"));
    expectInstalled();
    EXPECT_TRUE(isFinished("050") && isFinished("060"));
}

// The in-game download gives each picture its own turn after the animation and its tips, and after the
// sixth the animation and the tips come back.
TEST_F(Download, TheInGameShowGivesEachPictureItsTurnAndThenTheTipsAgain) {
    leaveSlicesForLater();
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login));
    runFrames(2);
    ASSERT_GT(MainController::userData->needToDownloadAllOthersRes(), 0);
    // A damaged slice holds the scene at its box, while the show goes on beneath.
    const std::string slice = kSet + "050/data.mpq.zip";
    packages.replace(slice, std::string(packages.content(slice)->size(), 'x'));
    MainController::getInstance()->changeScene(GAMESTATE::SlicedDownload);
    ASSERT_TRUE(runUntil([&] { return findNode<OneByOneShow>() != nullptr; }));
    const auto* show = findNode<OneByOneShow>();
    std::vector<const engine::Node*> pictures;
    for (const engine::Node* child : show->getChildren()) {
        if (dynamic_cast<const engine::Sprite*>(child))
            pictures.push_back(child);
    }
    // The indices below stand for the pictures' turns, so the show must have no other sprites
    // among its children.
    ASSERT_EQ(pictures.size(), PictureShow::kPictureCount);
    const auto shown = [&] {
        std::vector<size_t> visible;
        for (size_t index = 0; index < pictures.size(); ++index) {
            if (pictures[index]->isVisible())
                visible.push_back(index);
        }
        return visible;
    };
    const DownloadAside& tips = *findNode<DownloadAside>();
    EXPECT_TRUE(tips.isVisible());
    EXPECT_THAT(shown(), IsEmpty());
    ASSERT_TRUE(runUntil([&] { return !tips.isVisible(); }, 30));
    for (size_t turn = 0; turn < PictureShow::kPictureCount; ++turn) {
        // A turn lasts eight seconds and is looked at in its middle, at 4, 12, 20 and so on after
        // the tips vanish. That leaves four seconds on either side for late frames. Six turns end
        // at 48 seconds, and one second later the tips are back.
        runFor(4);
        EXPECT_EQ(shown(), std::vector<size_t>{turn});
        EXPECT_FALSE(tips.isVisible()) << turn;
        runFor(4);
    }
    runFor(1);
    EXPECT_TRUE(tips.isVisible());
}

TEST_F(Download, SlicesWithoutRoomShowOnlyTheBoxThatQuits) {
    leaveSlicesForLater();
    // A slice of four megabytes, which the start-up leaves for later.
    const std::string list = *packages.content(kList);
    // The expression changes the package's size field and leaves the rest of the line. The white
    // space after ".mpq" keeps it from matching the ".mpq.zip" line, and as part of the group it
    // is written back.
    packages.replace(kList, std::regex_replace(list, std::regex(":[0-9]+:(" + kSet + "050/data\\.mpq\\s)"),
                                               ":4194304:$1"));
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login));
    runFrames(2);
    fetchedArchives();
    ASSERT_GT(MainController::userData->needToDownloadAllOthersRes(), 0);
    ASSERT_THAT(MainController::userData->downloadList, ElementsAre("050", "060"));
    // The room shrinks only after the login, so the start-up is not stopped by it and the check of
    // the in-game download is the one that is met.
    freeKilobytes = 1;
    MainController::getInstance()->changeScene(GAMESTATE::SlicedDownload);
    ASSERT_TRUE(reaches(GAMESTATE::SlicedDownload));
    waitForText("The game needs");
    EXPECT_EQ(findNode<OneByOneShow>(), nullptr);
    EXPECT_EQ(findNode<DownloadProgress>(), nullptr);
    runFor(3);
    EXPECT_THAT(fetchedArchives(), IsEmpty()) << "nothing runs beneath the box";
    tapOk();
    EXPECT_TRUE(hasEnded());
}

TEST_F(Download, LaterGroupsThatArePresentOrUnknownNeedNoRequest) {
    leaveSlicesForLater();
    installPackages();
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login));
    fetchedArchives();
    for (const std::vector<std::string>& groups : {std::vector<std::string>{"050", "060"}, {"999"}}) {
        // A fresh manager for each round keeps the events of one from reaching the other. The test
        // drives it by hand: the list is ready at once, doing() finds nothing to fetch, and the
        // unzip event that the test sets leads to the end.
        DLPartResources manager;
        manager.startDownLoad(groups);
        EXPECT_EQ(manager.getDownLoadEvent(), kDownloadResListReady);
        EXPECT_EQ(manager.getTimeLeft(), 1860) << "no speed yet";
        manager.doing();
        EXPECT_EQ(manager.getDownLoadEvent(), kDownloadResReadyToUnzip);
        manager.setDownLoadEvent(kDownloadResUnzip);
        ASSERT_TRUE(runUntil([&] { return manager.m_bLoaded.load(); }));
        EXPECT_THAT(fetchedArchives(), IsEmpty());
    }
    EXPECT_TRUE(isFinished("050") && isFinished("060"));
    expectInstalled();
}

// A later group's archive that is too long goes, and the application's is unzipped instead: it is done from
// the start, as nothing fetches it.
TEST_F(Download, ALaterArchiveTooLongGivesWayToTheBundledOneWhichCountsAsDone) {
    leaveSlicesForLater();
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login));
    fetchedArchives();
    const std::string slice = kSet + "050/data.mpq.zip";
    host.writeAsset("res/" + slice, *packages.content(slice));
    writeFile(local(slice), *packages.content(slice) + "and more");
    DLPartResources manager;
    manager.startDownLoad({"050"});
    // Without this, the next check would also hold for a manager that counts nothing, as 0 equals
    // 0.
    EXPECT_GT(manager.getTotalFileSize(), 0u);
    EXPECT_EQ(manager.getDownLoadFileSize(), manager.getTotalFileSize());
    manager.doing();
    EXPECT_EQ(manager.getDownLoadEvent(), kDownloadResReadyToUnzip);
    manager.setDownLoadEvent(kDownloadResUnzip);
    ASSERT_TRUE(runUntil([&] { return manager.m_bLoaded.load(); }));
    EXPECT_THAT(fetchedArchives(), IsEmpty());
    EXPECT_TRUE(isFinished("050"));
    EXPECT_FALSE(exists(local(slice)));
}

// The step's share beside the bar: whole once unzipped or mounting, whole while the list comes only when the
// step has no name, and nothing elsewhere; only a step that has no share of its own clears the name.
TEST_F(Download, EachEventGivesTheStepItsShareAndClearsTheNameOfNone) {
    // Both shares belong to the same event: "unnamed" is the one given for an empty name and
    // "named" the one for a step with a name. The last field says whether that name is still there
    // after the call.
    struct Case {
        kDownloadResEvent event;
        float unnamed;
        float named;
        bool keepsName;
    };
    DLPartResources manager;
    for (const Case& each :
         {Case{kDownloadResNone, 0, 0, false}, Case{kDownloadResCheckZip, 0, 0, true},
          Case{kDownloadResUnzipped, 1, 1, true}, Case{kDownloadResListRequested, 1, 0, true},
          Case{kDownloadResFailed, 0, 0, false}, Case{kDownloadResListReady, 0, 0, false},
          Case{kDownloadResReadyToUnzip, 0, 0, false}, Case{kDownloadResAllDownloaded, 0, 0, false},
          Case{kDownloadResCopying, 0, 0, false}}) {
        manager.setDownLoadEvent(each.event);
        // The name goes in and comes out by reference, so it is set anew before the second call.
        // While the list is requested, for instance, an empty name gives 1 and "world.mpq" gives 0
        // and stays.
        std::string name;
        EXPECT_EQ(manager.getCurDownPercent(name), each.unnamed) << each.event;
        name = "world.mpq";
        EXPECT_EQ(manager.getCurDownPercent(name), each.named) << each.event;
        EXPECT_EQ(name.empty(), !each.keepsName) << each.event;
    }
}

// The wait before a failed archive is asked for again starts afresh at each failure, so a request that failed
// a second time still waits its whole second.
TEST_F(Download, EachFailedArchiveWaitsAWholeSecondBeforeItIsAskedForAgain) {
    leaveSlicesForLater();
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login));
    const std::string slice = kSet + "050/data.mpq.zip";
    packages.cutAt(slice, 0);
    DLPartResources manager;
    manager.startDownLoad({"050"});
    const auto failure = [&] {
        return runUntil([&] { return manager.getDownLoadEvent() == kDownloadResFailed; });
    };
    manager.doing();
    ASSERT_TRUE(failure());
    // This puts 0.6 seconds on the wait of the first failure. It is there to be forgotten when the
    // request is started again and fails again.
    EXPECT_EQ(manager.downloadPercent(0.6f), 0);
    manager.startDownloadRes();
    ASSERT_TRUE(failure());
    fetchedArchives();
    // From zero, these calls bring the wait to 0.6 and 1.2, and the request goes out with the call
    // after them. With the old 0.6 still counted, it would have gone out one call earlier, and the
    // checks after the half second would find it.
    manager.downloadPercent(0.6f);
    manager.downloadPercent(0.6f);
    runFor(0.5);
    EXPECT_EQ(manager.getDownLoadEvent(), kDownloadResFailed);
    EXPECT_THAT(fetchedArchives(), IsEmpty());
    manager.downloadPercent(0.1f);
    ASSERT_TRUE(failure());
    EXPECT_EQ(fetchedArchives(), std::vector<std::string>{slice + "@0"});
}

// After an unzip that failed, the next pass counts its own packages only, so its share reaches what a first
// pass would.
TEST_F(Download, AnUnzipAfterAFailedOneCountsItsShareAfresh) {
    leaveSlicesForLater();
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Login));
    const std::string slice = kSet + "050/data.mpq.zip";
    // The damage keeps the size, so the first pass gets as far as the unzip and fails there.
    packages.replace(slice, std::string(packages.content(slice)->size(), 'x'));
    const std::vector<std::string> groups{"050", "060"};
    int64_t packageBytes = 0;
    for (const std::string& group : groups) {
        for (const qv::DLoadData* package : ResourceData::getInstnce()->getDownLoadRes(group))
            packageBytes += package->mpqSize;
    }
    DLPartResources manager;
    for (int pass = 0; pass < 2; ++pass) {
        manager.startDownLoad(groups);
        manager.doing();
        ASSERT_TRUE(runUntil([&] { return manager.getDownLoadEvent() == kDownloadResReadyToUnzip; }));
        manager.setDownLoadEvent(kDownloadResUnzip);
        // The bad archive is already on disk at this point, so the first pass still fails while
        // the second fetches the sound one.
        packages.restore(slice);
        // The first pass is over when the damaged archive is gone, the second when everything is
        // loaded.
        ASSERT_TRUE(runUntil([&] { return pass == 0 ? !exists(local(slice)) : manager.m_bLoaded.load(); }));
    }
    // The total starts at 1024 bytes and not at zero, so a full pass ends just below the whole:
    // 101376 bytes of packages give 101376 * 100 / 102400 = 99. Bytes left over from the failed
    // pass would change the result.
    EXPECT_EQ(manager.getUnzipPercent(), packageBytes * 100 / (packageBytes + 1024));
}

TEST_F(Download, TheCopyShareNeverPassesTheWhole) {
    // The stall keeps the start-up in its download, so no copy or unzip changes the counters that
    // the test sets by hand.
    packages.stallAt(kArchive, 1000);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    DownLoadResources& manager = *DownLoadResources::getInstance(false);
    manager.m_nCopySize = 199;
    qv::UnzipArchive::m_pUnzipSize = 199;
    EXPECT_EQ(manager.getCopyingPercent(), 100);
    qv::UnzipArchive::m_pUnzipSize = 99;
    // 99 of 199 bytes are 49.7 percent, which is rounded down.
    EXPECT_EQ(manager.getCopyingPercent(), 49);
    // The counter is static and outlives the test, so it goes back to zero for the next one.
    qv::UnzipArchive::m_pUnzipSize = 0;
}

// The extractor's reports move the unzip share up only, and never past the whole.
TEST_F(Download, TheUnzipShareNeitherFallsBackNorPassesTheWhole) {
    packages.stallAt(kArchive, 1000);
    launch();
    ASSERT_TRUE(reaches(GAMESTATE::Download));
    DownLoadResources& manager = *DownLoadResources::getInstance(false);
    // Before the pass its total is where it starts, 1024 bytes.
    for (const auto& [written, percent] : {std::pair{512u, 50}, {256u, 50}, {4096u, 50}, {1024u, 100}}) {
        // Of 1024 bytes, 512 make 50 percent. The 256 that follow would be a step back and change
        // nothing, and 4096 lie beyond the total and are ignored, not cut to 100. The report of
        // 1024 then gives the whole.
        manager.unZipData({.done = written});
        EXPECT_EQ(manager.getUnzipPercent(), percent) << written;
    }
}

TEST_F(Download, PutsTimeAndSpeedIntoWords) {
    launch();
    // The values lie on the edges between units, and fractions are dropped: 3599 seconds are 59
    // minutes, not an hour.
    const std::pair<int, std::string> times[] = {
        {59, " 59 s"}, {60, " 1 min"}, {3599, " 59 min"}, {3660, " 1 h"}};
    for (const auto& [seconds, words] : times)
        EXPECT_THAT(timeLeftMarkup(seconds), HasSubstr(words));
    // The colour follows the exact speed and not the figure shown: 5119 and 5120 bytes a second
    // both read 5K/S, but the first is red and the second green.
    const std::pair<double, std::string> speeds[] = {
        {5119, "FF0000\">5K/S"}, {5120, "00FF00\">5K/S"}, {1048576, "00FF00\">1.00M/S"}};
    for (const auto& [speed, words] : speeds)
        EXPECT_THAT(qv::stringToUpperCase(speedMarkup(speed)), HasSubstr(words));
    // The comparison above ignores case and looks at a part of the markup. This one fixes the
    // whole string, with the opaque alpha in front of the colour.
    EXPECT_EQ(speedMarkup(5119),
              "<f>" + text({TextFile::LoadingRes, 24}) + R"(<a color="FFFF0000">5K/S</a></f>)");
    EXPECT_EQ(networkMarkup(false), "<f>" + text({TextFile::LoadingRes, 21}) + R"(<a color="FF00FF00">)" +
                                        text({TextFile::LoadingRes, 26}) + "</a></f>");
    // A size adds an attribute to the outer tag, which is left out when none is given. Mobile data
    // is red, the other network green.
    EXPECT_EQ(networkMarkup(true, 20), R"(<f size="20">)" + text({TextFile::LoadingRes, 21}) +
                                           R"(<a color="FFFF0000">)" + text({TextFile::LoadingRes, 27}) +
                                           "</a></f>");
}

} // namespace
} // namespace quivane
