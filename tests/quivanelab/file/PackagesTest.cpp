#include "quivanelab/file/FileSystemReader.h"
#include "quivanelab/file/LoadData.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/PackageBuilder.h"

#include <gmock/gmock.h>

#include <thread>

namespace qv {
namespace {

using test::PackageBuilder;

class Packages : public test::FrameworkFileTest {
protected:
    bool mount(const std::string& name, const std::string& bytes) {
        host.writeHome(name, bytes);
        return loadFileSystem(name);
    }

    static std::string read(std::string_view path) {
        std::string text = "(missing)";
        loadAllText(path, &text);
        return text;
    }
};

TEST_F(Packages, EachSchemeNamesOneSource) {
    host.writeAsset("ui/a", "asset");
    host.writeHome("ui/a", "saved");
    host.writeHome("empty", "");
    host.writeAsset("shipped.mpq",
                    PackageBuilder().add("/ui/a", "packed").add("/lines", "a\r\n\nb\n").build());
    EXPECT_EQ(read("ui/a"), "(missing)");
    ASSERT_TRUE(loadFileSystem("shipped.mpq"));

    EXPECT_EQ(read("res://ui/a"), "asset");
    EXPECT_EQ(read("save://ui/a"), "saved");
    for (const char* path : {"ui/a", "/ui/a", "mpq://ui/a", "ui\\a"}) {
        EXPECT_TRUE(existData(path)) << path;
        EXPECT_EQ(read(path), "packed") << path;
    }
    for (const char* path :
         {"UI/a", "res://lines", "save://lines", "save://empty", "save://ui", "res://ui"}) {
        EXPECT_FALSE(existData(path)) << path;
        EXPECT_FALSE(loadData(path)) << path;
    }
    std::vector<std::string> lines{"stale"};
    EXPECT_EQ(loadAllTextLine("lines", &lines), 1);
    EXPECT_THAT(lines, testing::ElementsAre("a\r", "", "b"));
}

TEST_F(Packages, TheHigherVersionWinsWhateverTheOrder) {
    ASSERT_TRUE(
        mount("1.mpq", PackageBuilder().add("/a", "1", 3).add("/b", "1", 5).add("/c", "1", 4).build()));
    ASSERT_TRUE(
        mount("2.mpq", PackageBuilder().add("/a", "2", 5).add("/b", "2", 3).add("/c", "2", 4).build()));
    EXPECT_EQ(read("a") + read("b") + read("c"), "211");
    EXPECT_EQ(getFileSystem()->getEntryCount(), 6);
    EXPECT_TRUE(getFileSystem()->validate());
}

TEST_F(Packages, MountingAPathAgainReadsItsNewContent) {
    ASSERT_TRUE(mount("1.mpq", PackageBuilder().add("/gone", "x").add("/a", "old").build()));
    ASSERT_TRUE(mount("1.mpq", PackageBuilder().add("/a", "newer").build()));
    EXPECT_EQ(read("a"), "newer");
    EXPECT_FALSE(existData("gone"));
}

TEST_F(Packages, ADamagedPackageChangesNothing) {
    ASSERT_TRUE(mount("good.mpq", PackageBuilder().add("/a", "good").build()));
    const std::string patch = PackageBuilder().add("/a", "patched", 9).build();
    for (size_t length = 0; length < patch.size(); ++length)
        EXPECT_FALSE(mount("bad.mpq", patch.substr(0, length))) << "cut at " << length;

    constexpr size_t kTopOfTotal = 11;
    constexpr size_t kTopOfCount = 19;
    for (const size_t at :
         {size_t{0}, kTopOfTotal, patch.find("QVET"), kTopOfCount, patch.find("QVTK"), patch.size() - 1}) {
        for (const char byte : {'\x7F', '\x80'})
            EXPECT_FALSE(mount("bad.mpq", std::string(patch).replace(at, 1, 1, byte))) << "changed at " << at;
    }
    EXPECT_EQ(read("a"), "good");
}

TEST_F(Packages, AnEntryOutsideTheDataIsUnreadableAndHarmsNoOther) {
    PackageBuilder builder;
    builder.add("/a", "good").addRecord("/huge", 1, INT32_MAX).addRecord("/negative", 0, -1);
    ASSERT_TRUE(mount("1.mpq", builder.addRecord("/before", -4, 4).addRecord("/after", 1, 4).build()));
    for (const char* name : {"huge", "negative", "before", "after"})
        EXPECT_FALSE(loadData(name)) << name;
    EXPECT_EQ(read("a"), "good");
    host.writeHome("1.mpq", "shrunk");
    EXPECT_FALSE(loadData("a"));
}

TEST_F(Packages, SeveralThreadsReadWhileAnotherMounts) {
    constexpr int kEntries = 200;
    const auto contentOf = [](int i) { return std::string(100 + i * 7, static_cast<char>(i)); };
    PackageBuilder builder;
    for (int i = 0; i < kEntries; ++i)
        builder.add("/" + std::to_string(i), contentOf(i));
    ASSERT_TRUE(mount("1.mpq", builder.build()));

    std::vector<std::jthread> readers;
    for (const int stride : {1, 3, 7, 11}) {
        readers.emplace_back([=] {
            for (int step = 0; step < 5 * kEntries; ++step) {
                const int i = step * stride % kEntries;
                ASSERT_EQ(read(std::to_string(i)), contentOf(i));
            }
        });
    }
    for (int again = 0; again < 5; ++again)
        EXPECT_TRUE(loadFileSystem("1.mpq"));
}

TEST(FileSystemReader, TellsNamesWithOneHashApart) {
    EXPECT_EQ(FileSystemReader().hashString("abc"), 0x9C996865A7FD4928u);

    struct Colliding : FileSystemReader {
        uint64_t hashString(std::string_view) const override { return 1; }
    } reader;
    reader.insertEntry({.hash = 1, .name = "/a"});
    reader.insertEntry({.hash = 1, .name = "/b"});
    EXPECT_EQ(reader.findEntry("/a").value().name, "/a");
    EXPECT_EQ(reader.findEntry("/b").value().name, "/b");
    EXPECT_FALSE(reader.findEntry("/c"));
}

} // namespace
} // namespace qv
