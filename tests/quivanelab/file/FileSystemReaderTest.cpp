// The package format by itself. These need no host, so that they also run on ARM.

#include "quivanelab/file/FileSystemReader.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace qv {
namespace {

using test::PackageBuilder;

// Gives each test a folder and one reader. Packages are built in memory, written to the folder and
// loaded from there, so several mounts in a test act on the same index.
class MountedPackages : public testing::Test {
protected:
    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a load opens it.
        std::ofstream(folder.path() / name) << bytes;
    }

    // Reusing a name overwrites the package on disk and then loads the same path again, which the
    // remount tests rely on.
    bool mount(const std::string& name, const std::string& bytes) {
        write(name, bytes);
        return reader.load(folder.path() / name);
    }

    // An absent entry and an unreadable one both come back as an empty string; readable() tells a
    // null result from real data. The length is passed on because content may contain NUL bytes.
    std::string read(std::string_view name) const {
        uint32_t length = 0;
        const HeapBytes bytes = reader.getData(name, &length);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), length) : std::string();
    }

    bool readable(std::string_view name) const {
        uint32_t length = 0;
        return reader.getData(name, &length) != nullptr;
    }

    // Declared before the reader so that it is destroyed after it: the packages are closed while
    // their folder still exists.
    test::TempFolder folder;
    FileSystemReader reader;
};

TEST_F(MountedPackages, TheHigherVersionWinsWhateverTheOrder) {
    ASSERT_TRUE(
        mount("1.mpq", PackageBuilder().add("/a", "1", 3).add("/b", "1", 5).add("/c", "1", 4).build()));
    ASSERT_TRUE(
        mount("2.mpq", PackageBuilder().add("/a", "2", 5).add("/b", "2", 3).add("/c", "2", 4).build()));
    // Version 5 beats 3 in either mount order, giving "2" for /a and "1" for /b. For /c both
    // versions are 4, and the entry mounted first stays.
    EXPECT_EQ(read("/a") + read("/b") + read("/c"), "211");
    // The count is of records read, 3 + 3, not of the three names that remain.
    EXPECT_EQ(reader.getEntryCount(), 6);
    EXPECT_TRUE(reader.validate());
}

TEST_F(MountedPackages, MountingAPathAgainReadsItsNewContent) {
    ASSERT_TRUE(mount("1.mpq", PackageBuilder().add("/gone", "x").add("/a", "old").build()));
    // Both packages give /a the same version, and a tie would keep the old entry. "newer" is read
    // because mounting the same path first drops what that path had filed, which also removes
    // /gone.
    ASSERT_TRUE(mount("1.mpq", PackageBuilder().add("/a", "newer").build()));
    EXPECT_EQ(read("/a"), "newer");
    EXPECT_FALSE(reader.findEntry("/gone"));
}

TEST_F(MountedPackages, ADamagedPackageChangesNothing) {
    ASSERT_TRUE(mount("good.mpq", PackageBuilder().add("/a", "good").build()));
    const std::string patch = PackageBuilder().add("/a", "patched", 9).build();
    // Tries each shorter length from an empty file to one byte missing. Version 9 would beat the
    // good entry, so a record filed from any rejected package would show in the last expectation.
    for (size_t length = 0; length < patch.size(); ++length)
        EXPECT_FALSE(mount("bad.mpq", patch.substr(0, length))) << "cut at " << length;

    constexpr size_t kTopOfTotal = 11;
    constexpr size_t kTopOfCount = 19;
    for (const size_t at :
         {size_t{0}, kTopOfTotal, patch.find("QVET"), kTopOfCount, patch.find("QVTK"), patch.size() - 1}) {
        // As the top byte of a signed 32-bit number, 0x7F makes it huge and 0x80 makes it
        // negative. In the marks, either value simply breaks the match. Each case changes one byte
        // of a fresh copy.
        for (const char byte : {'\x7F', '\x80'})
            EXPECT_FALSE(mount("bad.mpq", std::string(patch).replace(at, 1, 1, byte))) << "changed at " << at;
    }
    EXPECT_EQ(read("/a"), "good");
}

TEST_F(MountedPackages, ADamagedPackageCountsTheRecordsItRead) {
    const std::string patch = PackageBuilder().add("/b", "b").add("/c", "c").build();
    std::string endless = patch;
    // Only the closing mark is wrong here, so both records have been read by the time the package
    // is refused.
    endless.replace(endless.size() - 4, 4, "QVEX");
    std::string overcounted = patch;
    overcounted[19] = '\x7F';
    // Cut inside the first record's name, with bytes enough left for two records of empty strings.
    const std::string longNamed =
        PackageBuilder().add("/" + std::string(100, 'n'), "b").add("/c", "c").build();
    const std::pair<std::string, int> damaged[] = {
        {endless, 2},
        {patch.substr(0, patch.find("QVTK")), 2},
        {longNamed.substr(0, 120), 2},
        // A count that the bytes left cannot hold starts no record.
        {patch.substr(0, patch.find("/c")), 0},
        {overcounted, 0},
        {patch.substr(0, 18), 0},
    };
    // The reader's count is never reset between damaged packages, so the expected value is a
    // running sum: 2, 4, 6, and then 6 for the three cases that start no record.
    int expected = 0;
    for (const auto& [bytes, records] : damaged) {
        EXPECT_FALSE(mount("bad.mpq", bytes));
        expected += records;
        EXPECT_EQ(reader.getEntryCount(), expected) << records;
    }
    // The records were counted but not filed: a refused package leaves no names in the index.
    EXPECT_FALSE(reader.exist("/b") || reader.exist("/c"));
}

TEST_F(MountedPackages, AnEntryReadsWhatItsRangeHoldsAndNothingOutsideTheFile) {
    PackageBuilder builder;
    // addRecord takes an offset and a size without checking them against the content. Offset 1
    // plus INT32_MAX does not fit in 32 bits, so the range check needs wider arithmetic.
    builder.add("/a", "good").addRecord("/huge", 1, INT32_MAX).addRecord("/negative", 0, -1);
    builder.addRecord("/before", -4, 4).addRecord("/over", 1, 4).addRecord("/past", 8, 1);
    // Mounting succeeds although several ranges are impossible; they are judged when an entry is
    // read. "good" fills offsets 0 to 3 and "QVED" 4 to 7, so /over ends in "Q" and /past starts
    // right after the file.
    ASSERT_TRUE(mount("1.mpq", builder.addRecord("/ahead", INT32_MIN, 1).build()));
    // The data area lies between "QVTK" and "QVED", and a range counts from its first byte.
    const std::pair<std::string_view, std::string> ranges[] = {
        {"/a", "good"},    {"/before", "QVTK"}, {"/over", "oodQ"}, {"/huge", ""},
        {"/negative", ""}, {"/past", ""},       {"/ahead", ""},
    };
    for (const auto& [name, content] : ranges) {
        EXPECT_EQ(read(name), content) << name;
        EXPECT_EQ(readable(name), !content.empty()) << name;
    }
    // The length is the entry's size once the entry is found, and stays as it was when there is none.
    uint32_t length = 7;
    EXPECT_EQ(reader.getData("/none", &length), nullptr);
    EXPECT_EQ(length, 7u);
    EXPECT_EQ(reader.getData("/huge", &length), nullptr);
    EXPECT_EQ(length, uint32_t{INT32_MAX});
    // Shortens the mounted file to six bytes. The entry is still in the index, so the read has to
    // notice that its range no longer exists.
    write("1.mpq", "shrunk");
    EXPECT_FALSE(readable("/a"));
}

TEST(FileSystemReader, TellsNamesWithOneHashApart) {
    // Whole pairs of words, a word alone, and one to three bytes left over, of any value.
    const std::pair<std::string_view, uint64_t> hashes[] = {
        {"", 0x842E7C7C99E4D47Fu},
        {"abc", 0x9C996865A7FD4928u},
        {"/ui/x", 0x337633DC2E8A6E00u},
        {"/a.png", 0x2A592741EFC439F1u},
        {"/abcdefg", 0xF024F0A7ED39FE7Cu},
        {"/ui_edit/mu88.png", 0x1B90FC059A2C0C64u},
        {"\xE4\xB8\xAD", 0xF6ABEDF323FBB49Cu},
    };
    for (const auto& [name, hash] : hashes)
        EXPECT_EQ(FileSystemReader().hashString(name), hash) << name;

    // One constant hash makes all names collide, which real names would hardly ever do.
    struct Colliding : FileSystemReader {
        uint64_t hashString(std::string_view) const override { return 1; }
    } reader;
    reader.insertEntry({.hash = 1, .name = "/a"});
    // A hash that one name has gives that name's entry without comparing them.
    EXPECT_EQ(reader.findEntry("/q").value().name, "/a");
    reader.insertEntry({.hash = 1, .name = "/b"});
    EXPECT_EQ(reader.findEntry("/a").value().name, "/a");
    EXPECT_EQ(reader.findEntry("/b").value().name, "/b");
    // From the second name on, entries under this hash are told apart by name, so /c is no longer
    // found although /q was before.
    EXPECT_FALSE(reader.findEntry("/c"));
    EXPECT_TRUE(reader.exist("/c")) << "the hash alone counts";

    // A newer version of one of them moves behind the other; an older one is dropped.
    reader.insertEntry({.hash = 1, .name = "/a", .version = 2});
    // Version -1 is below the 0 that /b already has, so this entry is dropped.
    reader.insertEntry({.hash = 1, .name = "/b", .version = -1});
    reader.insertEntry({.hash = 0, .name = "/z"});
    std::vector<FileEntry> entries;
    reader.getEntrys(entries);
    ASSERT_EQ(entries.size(), 3u);
    // Entries come in hash order, and under one hash in the order they were filed: /z under 0,
    // then /b, then /a, whose newer version was added at the end.
    EXPECT_EQ(entries[0].name + entries[1].name + entries[2].name, "/z/b/a");
    EXPECT_EQ(entries[2].version, 2);
    EXPECT_EQ(reader.findEntry("/b").value().version, 0);
    EXPECT_FALSE(reader.validate()) << "/z is filed under a hash that is not its name's";
}

TEST_F(MountedPackages, AReaderOfAnotherKindFilesAndReadsThroughItsOwnOperations) {
    // Overrides the three virtual operations to show that loading and reading by name go through
    // them rather than straight to the index.
    struct Watching : FileSystemReader {
        void insertEntry(FileEntry entry) override {
            // The name is recorded before the entry is moved into the base call, which may leave
            // it empty.
            filed += entry.name;
            // It may look at the index while a package is being filed.
            filed += findEntry(entry.name) ? "+ " : " ";
            FileSystemReader::insertEntry(std::move(entry));
        }
        std::optional<FileEntry> findEntry(std::string_view name) const override {
            if (name == "/hidden")
                return std::nullopt;
            return FileSystemReader::findEntry(name);
        }
        using FileSystemReader::getData;
        // An override hides the base overloads of the same name; the using declaration above keeps
        // the one taking a name callable. The star marks data that came this way and needs content
        // of at least one byte.
        FileData getData(const FileEntry& entry) const override {
            FileData data = FileSystemReader::getData(entry);
            data.data[0] = '*';
            return data;
        }
        std::string filed;
    } watching;
    write("1.mpq", PackageBuilder().add("/a", "old").add("/hidden", "x").build());
    write("2.mpq", PackageBuilder().add("/a", "new", 2).build());
    ASSERT_TRUE(watching.load(folder.path() / "1.mpq"));
    ASSERT_TRUE(watching.load(folder.path() / "2.mpq"));
    // The plus appears only for the second /a, which was already filed. /hidden gets none because
    // this class's own lookup denies it.
    EXPECT_EQ(watching.filed, "/a /hidden /a+ ");

    uint32_t length = 0;
    const HeapBytes bytes = watching.getData("/a", &length);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.get()), length), "*ew");
    EXPECT_EQ(watching.getData("/hidden", &length), nullptr);
}

TEST_F(MountedPackages, ItsLinesTellWhatEachMountDoes) {
    // A shared hash makes /b collide with /a and so produces the conflict line, which the constant
    // 7 makes predictable.
    struct Colliding : FileSystemReader {
        uint64_t hashString(std::string_view) const override { return 7; }
    } reader;
    write("1.mpq", PackageBuilder().add("/a", "1", 3).build());
    write("2.mpq", PackageBuilder().add("/a", "2", 5).add("/b", "2").build());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(reader.load(folder.path() / "1.mpq"));
    ASSERT_TRUE(reader.load(folder.path() / "2.mpq"));
    EXPECT_FALSE(reader.load(folder.path() / "none.mpq"));
    const std::string first = folder.path() / "1.mpq";
    const std::string second = folder.path() / "2.mpq";
    const std::string none = folder.path() / "none.mpq";
    // Update and conflict lines appear between a package's init and loaded lines, as its records
    // are filed. A missing file gets only its init line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FileSystem : [" + first + "] init...\n" +                //
                  "FileSystem : [" + first + "] (1 files) loaded!\n" +  //
                  "FileSystem : [" + second + "] init...\n" +           //
                  "FileSystem update version : /a - 3 -> 5 \n" +        //
                  "FileSystem hash conflict : /b <-> /a : 7\n" +        //
                  "FileSystem : [" + second + "] (2 files) loaded!\n" + //
                  "FileSystem : [" + none + "] init...\n");
    testing::internal::CaptureStdout();
    reader.unloadAll();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FileSystem : [" + first + "] unload!\nFileSystem : [" + second + "] unload!\n");

    // The end of a reader closes its packages in the order of their paths, then says so.
    testing::internal::CaptureStdout();
    {
        FileSystemReader ending;
        ASSERT_TRUE(ending.load(second));
        ASSERT_TRUE(ending.load(first));
    }
    // The capture also holds the init and loaded lines of both mounts, so the closing lines are
    // searched for instead of compared with the whole text.
    const std::string ended = testing::internal::GetCapturedStdout();
    EXPECT_NE(ended.find("FileSystem : [" + first + "] unload!\nFileSystem : [" + second +
                         "] unload!\nFileSystem : destory\n"),
              std::string::npos)
        << ended;
}

TEST_F(MountedPackages, ManyNamesStayApartAsTheIndexGrowsAndIsRebuilt) {
    constexpr int kNames = 3000;
    PackageBuilder all;
    PackageBuilder evens;
    for (int i = 0; i < kNames; ++i) {
        all.add("/" + std::to_string(i), std::to_string(i));
        if (i % 2 == 0)
            evens.add("/" + std::to_string(i), "even " + std::to_string(i), 2);
    }
    ASSERT_TRUE(mount("1.mpq", all.build()));
    ASSERT_TRUE(mount("2.mpq", evens.build()));
    // Replaces the 3000 entries of the first package with one. The 1500 even names belong to the
    // second package, version 2, and must survive the rebuild.
    ASSERT_TRUE(mount("1.mpq", PackageBuilder().add("/1", "one").build()));
    for (int i = 0; i < kNames; ++i) {
        const std::string name = "/" + std::to_string(i);
        const std::string expected = i % 2 == 0 ? "even " + std::to_string(i) : i == 1 ? "one" : "";
        EXPECT_EQ(read(name), expected) << name;
        // exist() goes by the hash alone, so a false here also means that no removed name shares
        // its hash with a remaining one.
        EXPECT_EQ(reader.exist(name), !expected.empty()) << name;
    }
    EXPECT_TRUE(reader.validate());
    std::vector<FileEntry> entries{{.name = "/kept"}};
    reader.getEntrys(entries);
    // getEntrys appends to the vector: 1 entry already there, 1500 even names and "/1" make 1502.
    ASSERT_EQ(entries.size(), 1u + kNames / 2 + 1);
    EXPECT_EQ(entries[0].name, "/kept");
    // The sort check skips the first element, which the test put there itself.
    EXPECT_TRUE(std::ranges::is_sorted(entries.begin() + 1, entries.end(), {}, &FileEntry::hash));
}

} // namespace
} // namespace qv
