/*
 * Checks two choices of the texture manager: which compressed container replaces a png, and
 * whether the tiny or the full resource set is in use. The first depends on the version mode, the
 * GPU's formats and the files present. The second is read from res/update_version.txt or, while
 * that is absent, found by comparing the free space with the sizes listed in
 * res/update_version_b.txt.
 */
#include "Classes/res/MyTexture2DManager.h"

#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/tex/GpuFormats.h"
#include "tests/support/FrameworkTest.h"

namespace {

using ListKind = MyTexture2DManager::ListKind;

class MyTexture2DManagerTest : public test::FrameworkFileTest {
protected:
    // The mode and the GPU formats are global, so they are put back for the next test; probed_ was
    // read before the test body could change them.
    ~MyTexture2DManagerTest() override {
        MyTexture2DManager::setIsFullVersion(0);
        qv::gpuFormats() = probed_;
    }

    static void save(std::string_view path, std::string_view text) {
        qv::FileControl::saveDataToFile(path, text.data(), text.size(), true);
    }
    static bool exists(std::string_view path) {
        return qv::FileControl::isFileOrDirExist(path, qv::FileLocation::Writable);
    }

private:
    qv::GpuFormats probed_ = qv::gpuFormats();
};

TEST_F(MyTexture2DManagerTest, AnImageGivesWayToTheBestContainerBesideIt) {
    // Mode 1 takes etc.g3z before pvr.g3z even on a GPU with PVRTC, and passes over etn.m3z. Mode
    // 2 takes etn.m3z without needing a format, but the other two only when the GPU has theirs.
    // With nothing usable the png stays.
    const struct {
        int mode;
        qv::GpuFormats gpu;
        std::vector<std::string> present;
        std::string chosen;
    } cases[] = {
        {1, {.pvrtc = true}, {"etn.m3z", "etc.g3z", "pvr.g3z"}, "etc.g3z"},
        {1, {.pvrtc = true}, {"pvr.g3z"}, "pvr.g3z"},
        {1, {.etc1 = true}, {"etn.m3z", "pvr.g3z"}, "png"},
        {2, {}, {"etn.m3z", "etc.g3z"}, "etn.m3z"},
        {2, {.pvrtc = true, .etc1 = true}, {"etc.g3z", "pvr.g3z"}, "pvr.g3z"},
        {2, {.etc1 = true}, {"etc.g3z", "pvr.g3z"}, "etc.g3z"},
        {2, {}, {"etc.g3z"}, "png"},
    };
    MyTexture2DManager manager;
    // A new number for each case keeps the files written for earlier cases from standing beside
    // its picture.
    int picture = 0;
    for (const auto& [mode, gpu, present, chosen] : cases) {
        const std::string base = "ui/bg" + std::to_string(++picture) + ".";
        for (const std::string& ending : present)
            host.writeAsset(base + ending, std::string_view("data"));
        MyTexture2DManager::setIsFullVersion(mode);
        qv::gpuFormats() = gpu;
        EXPECT_EQ(manager.redirectTextureFile("res://" + base + "png"), "res://" + base + chosen);
    }
}

TEST_F(MyTexture2DManagerTest, TheListInUseNamesItsSetInItsFirstRecord) {
    // The name given is not the list read.
    save("res/update_version_b.txt", "a:1:updates__etc_m3z_tiny/all/a.mpq\n");
    EXPECT_EQ(MyTexture2DManager::isTinyConfigFile("res/update_version_b.txt"), ListKind::Missing);
    EXPECT_FALSE(MyTexture2DManager::checkIsTinyRes());
    const std::pair<std::string_view, int> cases[] = {
        {"", ListKind::Missing},
        {"a:1:updates__etc_m3z_tiny/all/a.mpq\n", ListKind::Tiny},
        {"......Begin......!\r\na:1:updates__etc_m3z_tiny\\all\\a.mpq\r\n", ListKind::Tiny},
        {"a:1:updates__etc_g3z/all/city.mpq\n", ListKind::Full},
    };
    for (const auto& [list, kind] : cases) {
        save("res/update_version.txt", list);
        EXPECT_EQ(MyTexture2DManager::isTinyConfigFile("res/update_version_b.txt"), kind) << list;
        EXPECT_EQ(MyTexture2DManager::checkIsTinyRes(), kind == ListKind::Tiny) << list;
    }
}

TEST_F(MyTexture2DManagerTest, TheFullSetIsChosenOnlyWhenItFitsWithRoomToSpare) {
    // The entries of 999999999 bytes must not count: one alone would ask for some 976562 KB, and
    // 61442 would be too little. Exactly 61441 KB still gives the tiny set, one more gives the
    // full one, and so does a reading of -1.
    const std::string_view list = "a:999999999:no-archive.mpq\n"
                                  "a:20971520:d/all/a.mpq\r\n"
                                  "a:10485760:d/all/a.mpq.zip\n"
                                  "a:-10485760:d/030/b.mpq\na:10485760:d/030/b.mpq.zip\n"
                                  // An archive without a size ends the sum, after its package's.
                                  "a:1024:d/all/c.mpq\nmalformed.mpq.zip\n"
                                  "a:999999999:b.mpq\na:999999999:b.mpq.zip\n";
    for (const auto& [freeKilobytes, tiny] : {std::pair{61441, true}, {61442, false}, {-1, false}}) {
        host.shell().define(engine::shell::kQVAssetsHelp, "getCurrentDirFreeMemKB",
                            [free = freeKilobytes] { return int32_t(free); });
        // The pass with 61442 leaves this file behind, and while it exists it decides the set in
        // place of the sizes.
        qv::FileControl::removeFile("res/update_version.txt");
        save("res/update_version_b.txt", list);
        EXPECT_EQ(MyTexture2DManager::checkIsTinyRes(), tiny) << freeKilobytes;
        EXPECT_FALSE(exists("res/update_version_b.txt"));
        EXPECT_EQ(exists("res/update_version.txt"), !tiny);
    }
}

} // namespace
