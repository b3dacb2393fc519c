/*
 * Checks the archive classes against the system's zip, unzip and 7z tools, and against archives
 * that are damaged, forged or hard to place. A typical test packs the fixture's source folder,
 * sometimes patches the archive's bytes, extracts below out/, and compares the tree found there
 * with the expected one. Listener callbacks gather in one recorder, whose lists run on across the
 * extractions of a test until the test clears them. The chunk size is static in UnzipArchive and
 * outlives each object, so the fixture puts the default back after every test.
 */
#include "quivanelab/file/Un7zArchive.h"
#include "quivanelab/file/UnzipArchive.h"
#include "quivanelab/file/ZipArchive.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/SampleContent.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <cstring>
#include <random>

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using testing::ElementsAre;
using testing::IsEmpty;

/// The content of each file by its relative path; a directory's path ends in "/".
using Tree = std::map<std::string, std::string>;

// Directories get entries of their own, so comparing two trees also notices an empty directory
// that was lost or added. A root that does not exist sets the error code and gives an empty tree
// instead of throwing, which lets a test ask about out/ when nothing was ever extracted.
Tree treeOf(const fs::path& root) {
    Tree tree;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root, missing)) {
        const std::string name = entry.path().lexically_relative(root);
        tree[entry.is_directory() ? name + '/' : name] = entry.is_directory() ? "" : readFile(entry);
    }
    return tree;
}

// The generator starts from its default seed on each call, so equal lengths give equal bytes and a
// test can call this again to get the expected content. The bytes hardly compress, which keeps
// packed data about as long as the plain data.
std::string noise(size_t length) {
    std::string bytes(length, '\0');
    std::ranges::generate(bytes, std::minstd_rand());
    return bytes;
}

/// A copy of a 7z archive with `bytes` written at `at`, and both of its header checksums made right again.
std::string resealed(std::string archive, size_t at, std::string_view bytes) {
    // As many bytes go out as come in, so no offset in the archive moves.
    archive.replace(at, bytes.size(), bytes);
    const auto checksum = [&archive](size_t from, size_t count) {
        return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(archive.data() + from), count));
    };
    // The offset stored at byte 12 counts from the end of the 32-byte start block, and the header
    // is taken to run from there to the end of the archive.
    uint64_t headerOffset = 0;
    std::memcpy(&headerOffset, archive.data() + 12, sizeof headerOffset);
    const uint32_t header = checksum(32 + headerOffset, archive.size() - 32 - headerOffset);
    std::memcpy(archive.data() + 28, &header, sizeof header);
    // This sum covers bytes 12 to 31, which include the header checksum just written at 28, so it
    // has to be computed second.
    const uint32_t start = checksum(12, 20);
    std::memcpy(archive.data() + 8, &start, sizeof start);
    return archive;
}

// Lowest byte first: 64 << 20 is 0x04000000 and gives 00 00 00 04. The braces build the string
// from four separate characters, so zero bytes are kept and the length is always 4.
std::string littleEndian32(uint32_t value) {
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

/// One progress report of a 7z folder.
struct FolderProgress {
    uint32_t done;
    uint32_t total;
    uint32_t count;
    uint32_t index;
};

// Serves as listener for both formats: zip extraction reports by entry name and may report an
// error code, while 7z extraction reports by folder. Reports are appended in the order they
// arrive, so a test can check sequence as well as values.
struct Recorder : UnzipListener, Un7zArchiveProcessListener {
    std::map<std::string, std::vector<uint32_t>> progress;
    std::vector<FolderProgress> folders;
    std::vector<int> errors;

    void unZipData(tCurUnzipInfo info) override { progress[info.name].push_back(info.done); }
    void unZipErro(int code) override { errors.push_back(code); }
    void un7zProcess(const std::string&, uint32_t done, uint32_t total, uint32_t count,
                     uint32_t index) override {
        folders.push_back({done, total, count, index});
    }
};

/// The first byte of a 7z archive's header: 0x01 for a plain one, 0x17 for one that is itself packed.
uint8_t headerKind(const std::string& archive) {
    uint64_t offset = 0;
    std::memcpy(&offset, archive.data() + 12, sizeof offset);
    return static_cast<uint8_t>(archive.at(32 + offset));
}

// Each test starts with a source folder holding a large file of noise, a small text under a
// non-ASCII name two directories down, an empty file and an empty directory. Commands given to run
// start inside that folder, hence the "../" in front of archive names, while the archive classes
// are given names relative to the home folder.
class Archives : public test::FrameworkFileTest {
protected:
    static constexpr size_t kBigSize = 300000;

    Archives() {
        host.writeHome("source/big.bin", noise(kBigSize));
        host.writeHome("source/maps/deep/地图.txt", std::string(5000, 'm'));
        host.writeHome("source/maps/empty", "");
        fs::create_directories(host.home() / "source/hollow");
    }

    // The tests that shrink the chunk size rely on this; without it the small value would carry
    // over into whichever test runs next in the process.
    ~Archives() override { UnzipArchive::setMaxBufSize(UnzipArchive::kDefaultMaxBufSize); }

    /// Runs the system's archiver in the source folder.
    void run(const std::string& command) {
        const std::string folder = host.home() / "source";
        // A failed ASSERT here returns from run only, and the calling test carries on with its
        // next line. The parentheses make the redirection cover a whole chain of commands, and the
        // UTF-8 locale is for the non-ASCII file name.
        ASSERT_EQ(
            std::system(
                ("cd '" + folder + "' && export LC_ALL=C.UTF-8 && (" + command + ") >/dev/null").c_str()),
            0);
    }

    /// Writes a copy of an archive with one byte of the big file's data changed.
    void damage(const std::string& from, const std::string& to) {
        std::string bytes = readFile(host.home() / from);
        // Flips the lowest bit of the byte at 150000. That falls in the big file's packed bytes
        // only if the file comes first in the archive and stays nearly as long as its 300000 plain
        // bytes.
        bytes[kBigSize / 2] ^= 1;
        host.writeHome(to, bytes);
    }

    // The suffix picks the class. The password reaches zip archives only; a 7z archive is opened
    // without one. A failed open and a failed extraction both give false, so a test that must tell
    // them apart uses the classes directly.
    bool extract(const std::string& name, std::string_view password = {}) {
        if (name.ends_with(".7z")) {
            Un7zArchive archive;
            return archive.open7zArchive(name, &recorder) && archive.uncompressAllFile("out/");
        }
        UnzipArchive archive;
        archive.setUnzipListener(&recorder);
        return archive.openZipArchive(name, password) && archive.unzipAllFileFromZipArchive("out/");
    }

    Tree extracted() { return treeOf(host.home() / "out"); }

    Recorder recorder;
};

TEST_F(Archives, WhatTheSystemPackedExtractsByteForByte) {
    // Between them these cover deflated, stored and encrypted zips, and 7z archives with LZMA and
    // LZMA2, solid and separate folders, and packed and plain headers.
    run("zip -r ../deflated.zip . && zip -r0 ../stored.zip . && zip -rD -P secret ../locked.zip . && "
        "7z a ../solid.7z . && 7z a -m0=lzma -ms=off ../separate.7z . && "
        "7z a -m0=lzma2 -mhc=off ../plain-header.7z . && 7z a -m0=lzma -ms=on ../solid-lzma.7z .");
    EXPECT_EQ(headerKind(readFile(host.home() / "solid.7z")), 0x17);
    EXPECT_EQ(headerKind(readFile(host.home() / "plain-header.7z")), 0x01);
    for (const std::string name : {"deflated.zip", "stored.zip", "locked.zip", "solid.7z", "separate.7z",
                                   "plain-header.7z", "solid-lzma.7z"}) {
        Tree expected = treeOf(host.home() / "source");
        // With -D zip stores no directory entries. maps/ and maps/deep/ still appear because files
        // lie beneath them, but nothing leads to the empty hollow/.
        if (name == "locked.zip")
            expected.erase("hollow/");
        // Drops the previous archive's reports, and the 0 gives back() below an element to return
        // even if no report for the file arrives.
        recorder.progress = {{"big.bin", {0}}};
        EXPECT_TRUE(extract(name, "secret")) << name;
        // Compared inside EXPECT_TRUE so that a failure does not print the 300000 bytes of the big
        // file.
        EXPECT_TRUE(extracted() == expected) << name;
        if (name.ends_with(".zip")) {
            EXPECT_EQ(recorder.progress["big.bin"].back(), kBigSize) << name;
        }
        fs::remove_all(host.home() / "out");
    }
}

TEST_F(Archives, A7zArchiveReportsTheProgressOfEachFolder) {
    // One folder of both files' bytes, and then a folder for each file.
    run("7z a -m0=lzma2 ../solid.7z . && 7z a -m0=lzma -ms=off ../separate.7z .");
    // The empty file adds no bytes, so the solid folder holds 300000 + 5000 = 305000.
    const uint32_t both = kBigSize + 5000;
    // The totals are sets because the order in which the archiver places the two separate folders
    // does not matter here.
    for (const auto& [name, totals] : {std::pair{"solid.7z", std::set<uint32_t>{both}},
                                       {"separate.7z", std::set<uint32_t>{kBigSize, 5000}}}) {
        recorder.folders.clear();
        ASSERT_TRUE(extract(name)) << name;
        ASSERT_FALSE(recorder.folders.empty());
        std::set<uint32_t> seen;
        for (size_t at = 0; at < recorder.folders.size(); ++at) {
            const FolderProgress& report = recorder.folders[at];
            EXPECT_EQ(report.count, totals.size()) << name;
            seen.insert(report.total);
            // Each folder reports from its start, before each input step, and in order.
            const bool first = at == 0 || recorder.folders[at - 1].index != report.index;
            if (first)
                EXPECT_EQ(report.done, 0u) << name;
            else
                EXPECT_GT(report.done, recorder.folders[at - 1].done) << name;
            // A folder's first report must have an index one above the previous report's, and the
            // very first must have 0. A jump from 0 to 2 would be compared with 1 and fail.
            const uint32_t index = at == 0 ? 0 : recorder.folders[at - 1].index + (first ? 1 : 0);
            EXPECT_EQ(report.index, index) << name;
            // Strictly less, because a report comes before its input step: no report announces a
            // finished folder.
            EXPECT_LT(report.done, report.total) << name;
        }
        EXPECT_EQ(seen, totals) << name;
        // The big file's packed bytes take two steps of input.
        EXPECT_GE(recorder.folders.size(), totals.size() + 1) << name;
    }
}

TEST_F(Archives, A7zArchiveExtractsAgainWhereItWasLastTold) {
    run("7z a ../a.7z .");
    Un7zArchive archive;
    ASSERT_TRUE(archive.open7zArchive("a.7z"));
    ASSERT_TRUE(archive.uncompressAllFile("out/"));
    fs::remove_all(host.home() / "out");
    // Called without a target, it must reuse "out/" from the call before. The folder was removed
    // in between, so the files found have to be newly written.
    EXPECT_TRUE(archive.uncompressAllFile());
    EXPECT_TRUE(extracted() == treeOf(host.home() / "source"));
    EXPECT_TRUE(archive.closeArchive());
    EXPECT_FALSE(archive.uncompressAllFile());
}

TEST_F(Archives, DamageFailsAndSparesTheFileItWouldReplace) {
    // LZMA2 stores the noise of the big file as it stands, so a changed byte decodes without an error and
    // only the file's checksum shows it; LZMA decodes the change into other bytes. Each file is a folder of
    // its own.
    run("zip ../a.zip big.bin maps/empty && zip -P secret ../locked.zip big.bin && "
        "7z a -m0=lzma2 -ms=off ../a.7z big.bin maps/deep/* && 7z a -m0=lzma -ms=off ../lzma.7z big.bin "
        "maps/deep/* && 7z a -psecret ../locked.7z big.bin");
    damage("a.zip", "changed.zip");
    damage("a.7z", "changed.7z");
    damage("lzma.7z", "changed-lzma.7z");
    damage("locked.zip", "changed-locked.zip");
    // The zip directory and the 7z header both lie at the end, behind the noise, so keeping the
    // first 300000 bytes cuts them off.
    host.writeHome("cut.zip", readFile(host.home() / "a.zip").substr(0, kBigSize));
    host.writeHome("cut.7z", readFile(host.home() / "a.7z").substr(0, kBigSize));
    const Tree earlier{{"big.bin", "earlier"}};
    Tree withTheIntactFolder = earlier;
    withTheIntactFolder.insert(
        {{"maps/", ""}, {"maps/deep/", ""}, {"maps/deep/地图.txt", std::string(5000, 'm')}});
    for (const std::string name : {"changed.zip", "changed.7z", "changed-lzma.7z", "cut.zip", "cut.7z",
                                   "locked.zip", "locked.7z", "none.zip", "none.7z"}) {
        fs::remove_all(host.home() / "out");
        // Written anew for every archive, so each failure has to leave this content standing.
        host.writeHome("out/big.bin", "earlier");
        EXPECT_FALSE(extract(name, "wrong")) << name;
        // A damaged 7z folder does not stop the others, so the text in its own folder still
        // arrives. The zip walk ends at the damaged entry: maps/empty, packed after big.bin in
        // changed.zip, is not expected.
        const bool intactFolder = name.starts_with("changed") && name.ends_with(".7z");
        EXPECT_TRUE(extracted() == (intactFolder ? withTheIntactFolder : earlier)) << name;
    }
    EXPECT_FALSE(extract("changed-locked.zip", "secret"));
    // One code each for changed.zip, locked.zip and changed-locked.zip. The 7z listener has no
    // error callback, and a zip that is cut or absent already fails to open.
    EXPECT_THAT(recorder.errors, ElementsAre(1, 1, 1));
}

TEST_F(Archives, A7zFolderOfAnotherMethodOpensButExtractsNothing) {
    // Stored bytes, another coder, and LZMA followed by a branch filter that would change what LZMA decodes.
    run("7z a -m0=copy ../copy.7z big.bin && 7z a -m0=ppmd ../ppmd.7z big.bin && "
        "7z a -m0=lzma2 -mf=BCJ ../filtered.7z big.bin && 7z a -m0=lzma -mhc=off ../lzma.7z big.bin");
    // LZMA's own properties and bytes under another method's id: only the id tells them apart.
    const std::string lzma = readFile(host.home() / "lzma.7z");
    // Searched from the back because the header follows the packed noise, where the same five
    // bytes could turn up by chance. The archive was made with -mhc=off, as a packed header would
    // not show them.
    const size_t coder = lzma.rfind(std::string("\x23\x03\x01\x01\x05", 5));
    ASSERT_NE(coder, std::string::npos);
    // Starting at coder + 1 replaces just the three bytes of the id. With the checksums made right
    // again, the refusal has to come from the id.
    host.writeHome("relabelled.7z", resealed(lzma, coder + 1, "\x03\x04\x01"));
    for (const char* name : {"copy.7z", "ppmd.7z", "filtered.7z", "relabelled.7z"}) {
        Un7zArchive archive;
        ASSERT_TRUE(archive.open7zArchive(name)) << name;
        EXPECT_FALSE(archive.uncompressAllFile("out/")) << name;
        EXPECT_THAT(extracted(), IsEmpty()) << name;
    }
}

TEST_F(Archives, A7zArchiveThatDeclaresMoreThanAPhoneCouldUnpackIsRefusedUnread) {
    run("7z a -m0=lzma -mhc=off ../plain.7z big.bin");
    const std::string archive = readFile(host.home() / "plain.7z");
    // The LZMA coder with its five bytes of properties: a byte of settings, then the dictionary's size.
    const size_t coder = archive.rfind(std::string("\x23\x03\x01\x01\x05", 5));
    ASSERT_NE(coder, std::string::npos);
    // After the coder's flag byte and its three-byte id, coder + 4 holds the properties' length,
    // coder + 5 the settings byte and coder + 6 the four bytes of the dictionary's size.
    const size_t propertiesSize = coder + 4;
    const size_t dictionary = coder + 6;
    struct Case {
        const char* name;
        size_t at;
        std::string bytes;
        bool extracts;
    };
    // The first case shows that patching and resealing alone leave an archive that extracts. Its
    // 64 MiB dictionary passes with a folder of only 300000 bytes, whereas the test of the long
    // folder below expects 48 MiB to be refused.
    for (const auto& [name, at, bytes, extracts] : {
             Case{"a dictionary of 64 MiB", dictionary, littleEndian32(64 << 20), true},
             Case{"a dictionary of 1.5 GiB", dictionary, littleEndian32(3u << 29), false},
             Case{"properties longer than the header", propertiesSize, "\x7f", false},
         }) {
        host.writeHome("forged.7z", resealed(archive, at, bytes));
        EXPECT_EQ(extract("forged.7z"), extracts) << name;
    }

    // Its coder asks for 36 PB of properties.
    host.writeHome("found.7z", readFile(test::keptFuzzInput("SevenZipArchive", "huge-coder-properties.7z")));
    EXPECT_FALSE(extract("found.7z"));
}

TEST_F(Archives, A7zFolderLongerThanItsWindowExtractsWhole) {
    // 70 MiB of one noise block repeated, so that matches reach back a block across each move of the window,
    // and a small file after it in the same folder.
    std::string block = noise(1 << 20);
    std::string huge;
    for (int copy = 0; copy < 70; ++copy)
        huge += block;
    host.writeHome("long/huge.bin", huge);
    host.writeHome("long/tail.txt", "the end");
    // The 4 MiB dictionary is larger than the 1 MiB block, so the packer can express each repeat
    // as a match one block back.
    run("cd ../long && 7z a -m0=lzma2 -mx1 -md=4m ../lzma2.7z huge.bin tail.txt && "
        "7z a -m0=lzma -mx1 -md=4m -mhc=off ../lzma.7z huge.bin tail.txt");
    for (const char* name : {"lzma2.7z", "lzma.7z"}) {
        recorder.folders.clear();
        EXPECT_TRUE(extract(name)) << name;
        EXPECT_TRUE(readFile(host.home() / "out/huge.bin") == huge) << name;
        // The tail begins right after the 73400320 bytes of the huge file in the same unpacked
        // stream, so an offset that slipped at a window move would show here.
        EXPECT_EQ(readFile(host.home() / "out/tail.txt"), "the end") << name;
        ASSERT_FALSE(recorder.folders.empty());
        // 0x4000000 is 64 MiB, so the last report has to come from deep inside the 70 MiB folder.
        EXPECT_GT(recorder.folders.back().done, 0x4000000u) << name;
        EXPECT_EQ(recorder.folders.back().total, huge.size() + 7) << name;
        EXPECT_EQ(recorder.folders.back().count, 1u) << name;
        fs::remove_all(host.home() / "out");
    }

    // A dictionary larger than the 32 MiB of history that a move keeps could not be decoded: it is refused.
    const std::string archive = readFile(host.home() / "lzma.7z");
    const size_t coder = archive.rfind(std::string("\x23\x03\x01\x01\x05", 5));
    ASSERT_NE(coder, std::string::npos);
    // The limit is inclusive: 32 MiB opens and 48 MiB does not. The check is on open7zArchive
    // itself, so the refusal must come before any extraction is asked for.
    for (const auto& [dictionary, opens] : {std::pair{32u << 20, true}, {48u << 20, false}}) {
        host.writeHome("forged.7z", resealed(archive, coder + 6, littleEndian32(dictionary)));
        Un7zArchive forged;
        EXPECT_EQ(forged.open7zArchive("forged.7z"), opens) << dictionary;
    }
}

TEST_F(Archives, ATargetThatCannotBeWrittenIsPassedOverAndFailsTheExtraction) {
    run("zip -r ../a.zip . && 7z a ../a.7z .");
    const Tree source = treeOf(host.home() / "source");
    // The first two put a file where a directory has to be; the third turns big.bin into a
    // directory where a file has to be.
    for (const std::string obstacle : {"maps", "hollow", "big.bin/inside"}) {
        for (const char* name : {"a.zip", "a.7z"}) {
            host.writeHome("out/" + obstacle, "in the way");
            EXPECT_FALSE(extract(name)) << name << " over " << obstacle;
            const Tree tree = extracted();
            for (const auto& [path, content] : source) {
                // Skips whatever the obstacle affects: "big.bin/inside" is cut to "big.bin", while
                // "maps" has no slash and is used whole, which also covers everything under maps/.
                // All other paths must have arrived intact.
                if (path.starts_with(obstacle.substr(0, obstacle.find('/'))))
                    continue;
                EXPECT_TRUE(tree.contains(path) && tree.at(path) == content) << name << ": " << path;
            }
            fs::remove_all(host.home() / "out");
        }
    }
    // A target that cannot be written shows only in the return value; the listener's error
    // callback is not used for it.
    EXPECT_THAT(recorder.errors, IsEmpty());
}

TEST_F(Archives, HostileEntriesWriteNothing) {
    // Archivers refuse such names, so they are put in afterwards.
    const std::string absolute = host.home() / "escaped";
    // The second name looks as if it stayed inside but resolves to the first, since a/.. cancels
    // out. From out/ both would land in the home folder, as would the absolute path.
    for (const std::string& name : {std::string("../escaped"), std::string("a/../../escaped"), absolute}) {
        ZipArchive zip;
        ASSERT_TRUE(zip.openZipArchive("a.zip", false) && zip.addFileToZipArchive("source/big.bin", name) &&
                    zip.closeZipArchive());
        // The old archive is removed first because 7z's add command would otherwise extend it,
        // leaving the entry renamed on the previous round.
        run("rm -f ../a.7z && 7z a ../a.7z maps/empty && 7z rn -spf ../a.7z maps/empty " + name);
        // Taken over the whole home folder once both archives exist, so any file or directory the
        // three attempts leave there shows up in the comparison.
        const Tree before = treeOf(host.home());

        UnzipArchive single;
        ASSERT_TRUE(single.openZipArchive("a.zip"));
        EXPECT_FALSE(single.unzipFileFormZipArchive(name)) << name;
        EXPECT_FALSE(extract("a.zip")) << name;
        EXPECT_FALSE(extract("a.7z")) << name;
        EXPECT_TRUE(treeOf(host.home()) == before) << name;
    }
    // With -snl the link is stored as a link. Extracting it would put a way out of out/ inside
    // out/, so it must be refused.
    run("ln -s .. link && 7z a -snl ../link.7z link");
    EXPECT_FALSE(extract("link.7z"));
    EXPECT_THAT(extracted(), IsEmpty());
}

TEST_F(Archives, AnEntryThatCannotBePlacedIsPassedOverAndTheWalkGoesOn) {
    ZipArchive zip;
    ASSERT_TRUE(zip.openZipArchive("a.zip", false));
    // One entry whose name leads outside, one whose parent directory is blocked by a file, and one
    // ordinary entry last, which arrives only if the walk gets past the other two.
    for (const auto& [source, name] : {std::pair{"source/maps/empty", "../escaped"},
                                       {"source/maps/empty", "blocked/empty"},
                                       {"source/big.bin", "big.bin"}})
        ASSERT_TRUE(zip.addFileToZipArchive(source, name));
    ASSERT_TRUE(zip.closeZipArchive());
    host.writeHome("out/blocked", "in the way");

    UnzipArchive archive;
    archive.setUnzipListener(&recorder);
    ASSERT_TRUE(archive.openZipArchive("a.zip"));
    EXPECT_FALSE(archive.unzipAllFileFromZipArchive("out/"));
    EXPECT_TRUE(extracted() == (Tree{{"blocked", "in the way"}, {"big.bin", noise(kBigSize)}}));
    EXPECT_FALSE(fs::exists(host.home() / "escaped"));
    EXPECT_THAT(recorder.errors, IsEmpty());
    tCurUnzipInfo info;
    archive.getCurUnzipInfo(&info);
    // The entry whose file could not be made counts as completed; the one that was not read does not.
    EXPECT_EQ(info.index, 2u);
    EXPECT_EQ(info.count, 3u);
    EXPECT_FALSE(archive.unzipFileFormZipArchive("blocked/empty", "out/blocked/empty"));

    // The static call behaves the same way: it returns false for the entry that leads outside, yet
    // big.bin is still written.
    EXPECT_FALSE(UnzipArchive::unzip("a.zip", "again/"));
    EXPECT_TRUE(readFile(host.home() / "again/big.bin") == noise(kBigSize));

    // Without the password no entry opens: the static walk passes over each, and fails. (One wrong password
    // in 256 passes the header's check byte; its data then fail, and nothing is written either.)
    ZipArchive locked;
    ASSERT_TRUE(locked.openZipArchive("locked.zip", false, "secret") &&
                locked.addFileToZipArchive("source/big.bin", "big.bin") && locked.closeZipArchive());
    EXPECT_FALSE(UnzipArchive::unzip("locked.zip", "locked/", "wrong"));
    EXPECT_THAT(treeOf(host.home() / "locked"), IsEmpty());
}

TEST_F(Archives, AnEntryThatDoesNotOpenEndsTheWalkWithTheRecordOnTheEntryBefore) {
    ZipArchive zip;
    ASSERT_TRUE(zip.openZipArchive("a.zip", false) &&
                zip.addFileToZipArchive("source/maps/deep/地图.txt", "first") &&
                zip.addFileToZipArchive("source/big.bin", "second") && zip.closeZipArchive());
    // The second entry's directory record names a compression method that nothing reads.
    std::string bytes = readFile(host.home() / "a.zip");
    // This signature opens each record of the zip's central directory, and the last one found
    // belongs to the second entry.
    const size_t second = bytes.rfind("PK\1\2");
    ASSERT_NE(second, std::string::npos);
    // The explicit length is needed because the text contains a zero byte: read as a C string it
    // would supply one byte for two and shift the rest of the directory.
    bytes.replace(second + 10, 2, "\x63\x00", 2);
    host.writeHome("a.zip", bytes);

    UnzipArchive archive;
    archive.setUnzipListener(&recorder);
    ASSERT_TRUE(archive.openZipArchive("a.zip"));
    EXPECT_FALSE(archive.unzipAllFileFromZipArchive("out/"));
    EXPECT_THAT(recorder.errors, ElementsAre(1));
    EXPECT_TRUE(extracted() == (Tree{{"first", std::string(5000, 'm')}}));
    tCurUnzipInfo info;
    archive.getCurUnzipInfo(&info);
    EXPECT_EQ(info.name, "first");
    // The record stays as the first entry left it, with one entry completed and all 5000 bytes
    // done; the failed entry has not overwritten it.
    EXPECT_EQ(std::tuple(info.index, info.size, info.done), std::tuple(1u, 5000u, 5000u));

    // A chunk size of nothing still moves an entry along.
    UnzipArchive::setMaxBufSize(0);
    // The failed walk leaves the archive open and usable for single entries.
    EXPECT_TRUE(archive.unzipFileFormZipArchive("first", "single/first"));
    EXPECT_EQ(UnzipArchive::m_pUnzipSize, 5000u);
}

TEST_F(Archives, UnzippingReportsEachChunk) {
    run("zip -r ../a.zip .");
    // Splits the 300000 bytes into two full chunks and a remainder of 44000, hence the running
    // totals 128000, 256000 and 300000.
    UnzipArchive::setMaxBufSize(128000);
    UnzipArchive archive;
    archive.setUnzipListener(&recorder);
    ASSERT_TRUE(archive.openZipArchive("a.zip"));
    EXPECT_FALSE(archive.openZipArchive("a.zip"));
    // Unlike openZipArchive just above, this call is accepted while the object already has an
    // archive open.
    ASSERT_TRUE(archive.openAssetsArchive(host.home() / "a.zip"));

    EXPECT_TRUE(archive.unzipAllFileFromZipArchive("out/"));
    EXPECT_THAT(recorder.progress["big.bin"], ElementsAre(128000, 256000, kBigSize));
    tCurUnzipInfo info;
    archive.getCurUnzipInfo(&info);
    // zip -r stores directories as entries too, so the three files and three directories of the
    // tree match six entries.
    EXPECT_EQ(info.index, extracted().size());
    EXPECT_EQ(info.count, info.index);

    EXPECT_TRUE(archive.unzipFileFormZipArchive("big.bin", "single/copy"));
    EXPECT_TRUE(readFile(host.home() / "single/copy") == noise(kBigSize));
    EXPECT_EQ(UnzipArchive::m_pUnzipSize, kBigSize);
    // Names are matched by case, and a failed lookup sets the static size back to 0 instead of
    // leaving the 300000 from before.
    EXPECT_FALSE(archive.unzipFileFormZipArchive("BIG.bin"));
    EXPECT_EQ(UnzipArchive::m_pUnzipSize, 0u);
}

TEST_F(Archives, WhatWeWriteTheSystemReads) {
    host.writeAsset("note", "from the assets");
    for (const char* source : {"source/big.bin", "note"}) {
        ZipArchive zip;
        // Each round uses a new object on the same archive, and both entries are read back later,
        // so opening with true has to keep what is already there. No close is called: the archive
        // must be complete once the object goes out of scope.
        ASSERT_TRUE(zip.openZipArchive("a.zip", true, "secret"));
        EXPECT_TRUE(zip.addFileToZipArchive(source));
        EXPECT_FALSE(zip.addFileToZipArchive("missing"));
    }
    // Added without a name of its own, the file is stored under its source path. A difference
    // found by cmp makes the command, and so run, fail.
    run("unzip -P secret ../a.zip -d ../out && cmp big.bin ../out/source/big.bin");
    uint32_t size = 7;
    const auto note = UnzipArchive::getFileDataFromZip(host.home() / "a.zip", "note", &size, "secret");
    ASSERT_TRUE(note);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(note.get()), size), "from the assets");
    // The size still holds 15 from the read before, so the 0 checked next proves that a failed
    // lookup resets it.
    EXPECT_FALSE(UnzipArchive::getFileDataFromZip(host.home() / "a.zip", "missing", &size));
    EXPECT_EQ(size, 0u);
}

TEST_F(Archives, BuffersInflateUpToTheChunkSize) {
    // A single repeated letter deflates to very little, so it is the inflated length that meets
    // the limit below.
    const std::string text(100000, 'z');
    const auto* plain = reinterpret_cast<const uint8_t*>(text.data());
    FileData deflated;
    ASSERT_TRUE(zipData(&deflated.data, &deflated.length, plain, text.size()));
    FileData inflated;
    ASSERT_TRUE(unzipData(&inflated.data, &inflated.length, deflated.data.get(), deflated.length));
    EXPECT_TRUE(inflated.text() == text);
    HeapBytes none;
    // One byte short, the stream never reaches its end and counts as a failure. The length pointer
    // may be null.
    EXPECT_FALSE(unzipData(&none, nullptr, deflated.data.get(), deflated.length - 1));
    EXPECT_FALSE(unzipData(&none, nullptr, nullptr, 0));
    UnzipArchive::setMaxBufSize(40000);
    // The same bytes inflated under the default limit; with 40000 the 100000 bytes no longer fit.
    // After all three failures the output must still be empty.
    EXPECT_FALSE(unzipData(&none, nullptr, deflated.data.get(), deflated.length));
    EXPECT_FALSE(none);
}

} // namespace
} // namespace qv
