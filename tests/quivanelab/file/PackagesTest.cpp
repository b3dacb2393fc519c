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

    // The marker stays in place when the load fails, so a failure cannot be mistaken for content.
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
    const std::string deep = std::string(300, 'd') + "/a";
    host.writeAsset("shipped.mpq", PackageBuilder()
                                       .add("/ui/a", "packed")
                                       .add("/lines", "a\r\n\nb\n")
                                       .add("/void", "")
                                       .add("/" + deep, "deep")
                                       .build());
    // Nothing is mounted yet, and a bare name does not fall back to the assets or home, although
    // both hold ui/a.
    EXPECT_EQ(read("ui/a"), "(missing)");
    ASSERT_TRUE(loadFileSystem("shipped.mpq"));

    EXPECT_EQ(read("res://ui/a"), "asset");
    EXPECT_EQ(read("save://ui/a"), "saved");
    // Backslashes become slashes and a missing leading slash is supplied, so all seven spellings
    // reach the record "/ui/a".
    for (const char* path : {"ui/a", "/ui/a", "mpq://ui/a", "ui\\a", "\\ui\\a", "/ui\\a", "mpq:///ui\\a"}) {
        EXPECT_TRUE(existData(path)) << path;
        EXPECT_EQ(read(path), "packed") << path;
    }
    EXPECT_EQ(read(deep), "deep");
    EXPECT_EQ(read(std::string(300, 'd') + "\\a"), "deep");
    // Names are case-sensitive, a scheme does not fall back to the packages, and empty files and
    // folders count as absent.
    for (const char* path :
         {"UI/a", "res://lines", "save://lines", "save://empty", "save://ui", "res://ui"}) {
        EXPECT_FALSE(existData(path)) << path;
        EXPECT_FALSE(loadData(path)) << path;
    }
    std::vector<std::string> lines{"stale"};
    for (const char* path : {"save://empty", "void", "missing"}) {
        EXPECT_EQ(loadAllTextLine(path, &lines), -1) << path;
        EXPECT_THAT(lines, testing::ElementsAre("stale")) << path;
    }
    // The result 1 means success, not a count, as three lines follow. They replace the stale one,
    // keep the carriage return and the empty line, and gain nothing from the final line feed.
    EXPECT_EQ(loadAllTextLine("lines", &lines), 1);
    EXPECT_THAT(lines, testing::ElementsAre("a\r", "", "b"));

    // Each route on its own, the scheme already gone; the package route spells the name itself.
    uint32_t length = 7;
    // The length is captured by reference, and the load runs as the argument, so it has been set
    // before the body reads it.
    const auto text = [&length](HeapBytes bytes) {
        return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), length) : "(missing)";
    };
    EXPECT_EQ(text(loadFromLocal("ui/a", &length)), "asset");
    EXPECT_EQ(text(loadFromSave("ui/a", &length)), "saved");
    EXPECT_EQ(text(loadFromMPQ("ui\\a", &length)), "packed");
    EXPECT_FALSE(loadFromSave("empty", &length));
    EXPECT_EQ(length, 0u);
    // Set back to 7 so that the 0 below must come from this call and not from the one before.
    length = 7;
    EXPECT_FALSE(loadData("save://empty", &length));
    EXPECT_EQ(length, 0u);
}

TEST_F(Packages, MountsTheWritableCopyOfAPackageBeforeTheShippedOne) {
    host.writeAsset("res/a.mpq", PackageBuilder().add("/which", "shipped").build());
    host.writeHome("res/a.mpq", PackageBuilder().add("/which", "downloaded").build());
    ASSERT_TRUE(loadFileSystem("res/a.mpq"));
    EXPECT_EQ(read("which"), "downloaded");
    EXPECT_FALSE(loadFileSystem("res/none.mpq"));

    const std::pair<std::string, std::string> schemes[] = {
        {"mpq://x", "mpq://"}, {"res://a/b", "res://"}, {"save://c", "save://"}, {"x", ""}, {"res:/x", ""}};
    // "res:/x" has one slash too few to carry a scheme, so its prefix is empty and the rest is the
    // whole path.
    for (const auto& [path, scheme] : schemes) {
        EXPECT_EQ(getPriFix(path), scheme) << path;
        EXPECT_EQ(getSubFix(path), path.substr(scheme.size())) << path;
    }
}

TEST_F(Packages, ANameWithoutItsSlashIsFoundWhateverItsLength) {
    // Every length up to two words and a half, so that each kind of tail meets the missing slash.
    constexpr std::string_view kLongest = "abcdefghij";
    const auto nameOf = [kLongest](size_t length) { return std::string(kLongest.substr(0, length)); };
    PackageBuilder builder;
    // Starts at length 0, which files a record named just "/" that the empty name must find. Each
    // content is its name's length, so a wrong match shows.
    for (size_t length = 0; length <= kLongest.size(); ++length)
        builder.add("/" + nameOf(length), std::to_string(length));
    host.writeAsset("lengths.mpq", builder.build());
    ASSERT_TRUE(loadFileSystem("lengths.mpq"));
    for (size_t length = 0; length <= kLongest.size(); ++length) {
        EXPECT_EQ(read(nameOf(length)), std::to_string(length)) << length;
        EXPECT_TRUE(existData(nameOf(length))) << length;
    }
}

TEST_F(Packages, SeveralThreadsReadWhileAnotherMounts) {
    constexpr int kEntries = 200;
    // Sizes run from 100 to 1493 bytes, each entry filled with its own byte value, so mixed-up or
    // partly read data cannot compare equal.
    const auto contentOf = [](int i) { return std::string(100 + i * 7, static_cast<char>(i)); };
    PackageBuilder builder;
    for (int i = 0; i < kEntries; ++i)
        builder.add("/" + std::to_string(i), contentOf(i));
    ASSERT_TRUE(mount("1.mpq", builder.build()));

    std::vector<std::jthread> readers;
    for (const int stride : {1, 3, 7, 11}) {
        readers.emplace_back([=] {
            for (int step = 0; step < 5 * kEntries; ++step) {
                // None of the strides shares a factor with 200, so each thread visits all entries
                // five times, each in a different order.
                const int i = step * stride % kEntries;
                ASSERT_EQ(read(std::to_string(i)), contentOf(i));
            }
        });
    }
    // Mounting again files the same content, so readers must not see a missing entry in between.
    // The jthreads join when their vector is destroyed, before the fixture goes.
    for (int again = 0; again < 5; ++again)
        EXPECT_TRUE(loadFileSystem("1.mpq"));
}

} // namespace
} // namespace qv
