#include "Classes/update/packages/DownloadFolder.h"

#include "quivanelab/file/FileControl.h"
#include "tests/support/FrameworkTest.h"

namespace quivane {
namespace {

namespace folder = download_folder;

constexpr int64_t kListed = 4;

class DownloadFolder : public test::FrameworkFileTest {
protected:
    /// The file in the download folder has that many bytes, or is not there when the count is below zero;
    /// the assets have one of their own size, or none.
    void prepare(const std::string& name, int writable, int bundled) {
        if (writable >= 0) {
            const std::string bytes(size_t(writable), 'w');
            qv::FileControl::saveDataToFile(folder::locate(name), bytes.data(), bytes.size(), true);
        }
        if (bundled >= 0)
            host.writeAsset(folder::locate(name), std::string(size_t(bundled), 'a'));
    }
    static bool kept(const std::string& name) {
        return qv::FileControl::isFileOrDirExist(folder::locate(name), qv::FileLocation::Writable);
    }
};

constexpr int kNone = -1;

// A file in the folder counts at its listed size only; one too long goes, and then a bundled one counts at
// any size; one too short stays to be resumed.
TEST_F(DownloadFolder, AFileIsPresentAtItsListedSizeOrBundledAtAnySize) {
    struct Case {
        int writable;
        int bundled;
        bool present;
        bool keeps;
    };
    const Case cases[] = {
        {kListed, kNone, true, true},      {kListed + 1, kNone, false, false},  {kListed + 1, 9, true, false},
        {kListed - 1, kNone, false, true}, {kListed - 1, kListed, false, true}, {kNone, 9, true, false},
        {kNone, kNone, false, false},
    };
    int file = 0;
    for (const auto& [writable, bundled, present, keeps] : cases) {
        const std::string name = "set/all/" + std::to_string(++file) + ".mpq";
        prepare(name, writable, bundled);
        EXPECT_EQ(folder::checkFile(name, kListed), present) << writable << " " << bundled;
        EXPECT_EQ(kept(name), keeps) << writable << " " << bundled;
    }
}

// Only a bundled file is copied, unless the folder has it at its listed size; a copy of another size goes.
TEST_F(DownloadFolder, ABundledFileIsCopiedUnlessTheFolderHasItAtItsListedSize) {
    struct Case {
        int writable;
        int bundled;
        bool copied;
        bool keeps;
    };
    const Case cases[] = {
        {kListed + 1, kNone, false, true},
        {kNone, kListed, true, false},
        {kListed, 9, false, true},
        {kListed - 1, kListed, true, false},
    };
    int file = 0;
    for (const auto& [writable, bundled, copied, keeps] : cases) {
        const std::string name = "set/all/copy" + std::to_string(++file) + ".mpq";
        prepare(name, writable, bundled);
        EXPECT_EQ(folder::isNeedCopy(name, kListed), copied) << writable << " " << bundled;
        EXPECT_EQ(kept(name), keeps) << writable << " " << bundled;
    }
}

} // namespace
} // namespace quivane
