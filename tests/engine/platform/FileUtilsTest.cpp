/*
 * Runs one set of lookups against a plain asset directory and against a zip of that directory, so
 * both kinds of resource path have to give the same answers. The fixture writes the assets and one
 * file in the writable home; a test uses them as they lie or calls useApk, which packs them and
 * makes the archive the resource path. Other tests read the archive from two threads, damage it on
 * disk, and take a key-value store through a flush and a fresh read of its file.
 */
#include "engine/platform/FileUtils.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/KeyValueStore.h"
#include "tests/support/TestHost.h"

namespace engine {
namespace {

// Keeps a failed read apart from an empty file: no data gives nullopt, while a file of zero bytes
// gives an empty string.
std::optional<std::string> textOf(const std::string& path) {
    const auto data = FileUtils::getFileData(path);
    return data ? std::optional<std::string>({data->begin(), data->end()}) : std::nullopt;
}

class Assets : public testing::Test {
protected:
    Assets() {
        host.writeAsset("ui/a.txt", "alpha");
        host.writeAsset("empty", "");
        host.writeAsset("large", large);
        host.writeHome("saved", "mine");
    }

    /// Zips the assets and switches to the archive.
    std::string useApk(const std::string& zipOptions = "") {
        const std::string apk = host.home() / "game.apk";
        const std::string folder = host.assets().parent_path();
        // The zip runs from the parent folder, so entry names begin with "assets/"; apk must be
        // absolute because of the cd. -D stores no folder entries, yet the lookup of "ui" has to
        // succeed.
        EXPECT_EQ(
            std::system(("cd " + folder + " && zip -qrD " + zipOptions + " " + apk + " assets").c_str()), 0);
        FileUtils::setResourcePath(apk);
        return apk;
    }

    void expectAssetsAreFound() {
        EXPECT_EQ(textOf("ui/a.txt"), "alpha");
        // "a.txt" is looked up beside the second path, which gives "ui/a.txt"; "ui/b.txt" itself
        // need not exist.
        EXPECT_EQ(textOf(FileUtils::fullPathFromRelativeFile("a.txt", "ui/b.txt")), "alpha");
        EXPECT_EQ(textOf("empty"), "");
        // Compared inside EXPECT_TRUE, so a failure does not print megabytes of text.
        EXPECT_TRUE(textOf("large") == large);
        EXPECT_EQ(textOf(FileUtils::getWritablePath() + "saved"), "mine");
        for (const char* unreadable : {"", "ui", "ui/none", "saved"})
            EXPECT_EQ(textOf(unreadable), std::nullopt) << unreadable;

        for (const std::string& present :
             {std::string("ui"), FileUtils::fullPathFromRelativePath("ui/a.txt")})
            EXPECT_TRUE(FileUtils::isFileExistInAndroidZip(present)) << present;
        // "u" is the start of "ui/a.txt" but not a whole folder name, so a bare prefix match would
        // fail here.
        for (const std::string& absent :
             {std::string(), std::string("u"), FileUtils::getWritablePath() + "saved"})
            EXPECT_FALSE(FileUtils::isFileExistInAndroidZip(absent)) << absent;
    }

    // Declared as a member, so it is ready before the constructor body writes it. 5 << 20 is
    // 5,242,880 bytes, and the "end" after them shows up a read that loses the tail.
    const std::string large = std::string(5 << 20, 'x') + "end";
    test::TestHost host;
};

TEST_F(Assets, AreFoundInADirectory) {
    expectAssetsAreFound();
    EXPECT_EQ(FileUtils::fullPathFromRelativePath("ui/a.txt"), host.assets() / "ui/a.txt");
}

TEST_F(Assets, AreFoundInAnApk) {
    const std::string apk = useApk();
    expectAssetsAreFound();
    EXPECT_EQ(FileUtils::fullPathFromRelativePath("ui/a.txt"), "assets/ui/a.txt");
    EXPECT_EQ(FileUtils::getResourcePath(), apk);
}

TEST_F(Assets, AnApkServesSeveralThreads) {
    // Written before useApk, since the archive holds only what is in the folder when it is zipped.
    host.writeAsset("b.txt", "beta");
    useApk();
    const auto readOften = [](const char* name, const char* content) {
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(textOf(name), content);
    };
    // The jthread joins at the end of the test body, before the fixture takes the archive away.
    const std::jthread other(readOften, "ui/a.txt", "alpha");
    readOften("b.txt", "beta");
}

TEST_F(Assets, ADamagedApkGivesNothingRatherThanWrongBytes) {
    // -0 stores files uncompressed, so "alpha" stands readable in the archive and one letter can
    // be changed. The entry's checksum then no longer fits, and the read must give nullopt, not
    // "Alpha".
    const std::string apk = useApk("-0");
    std::string bytes = test::readFile(apk);
    bytes[bytes.find("alpha")] = 'A';
    test::writeFile(apk, bytes);
    FileUtils::setResourcePath(apk);
    EXPECT_EQ(textOf("ui/a.txt"), std::nullopt);

    test::writeFile(apk, "not a zip");
    FileUtils::setResourcePath(apk);
    EXPECT_FALSE(FileUtils::isFileExistInAndroidZip("ui/a.txt"));
}

TEST(KeyValueStore, KeepsWhatWasFlushedAndSkipsMalformedLines) {
    test::TestHost host;
    // The test never sets "old" itself, so finding 3 after the flush shows that flushing keeps
    // entries from the file.
    host.writeHome("preferences.txt", "junk\nhalf=1x\nold=3\n");
    KeyValueStore& store = KeyValueStore::shared();
    store.setBool("isRecharged", true);
    store.setInt("rechargeType", -5);
    ASSERT_TRUE(store.flush());
    store.setInt("unflushed", 1);

    const KeyValueStore reread(host.home() / "preferences.txt");
    EXPECT_TRUE(reread.getBool("isRecharged"));
    EXPECT_EQ(reread.getInt("rechargeType"), -5);
    EXPECT_EQ(reread.getInt("old"), 3);
    // "1x" is not read as 1: the whole line is dropped and the default 9 comes back.
    EXPECT_EQ(reread.getInt("half", 9), 9);
    EXPECT_FALSE(reread.getBool("unflushed"));
    EXPECT_FALSE(KeyValueStore(host.home() / "missing/preferences.txt").flush());
}

} // namespace
} // namespace engine
