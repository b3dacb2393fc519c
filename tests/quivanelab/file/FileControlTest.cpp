/*
 * Runs path confinement, static file operations, file objects and INI documents against a host
 * with a home folder for writable files and a separate assets folder. Fixtures are laid down
 * through the host, the code under test is called with relative names, and results are mostly
 * checked on disk, so that a wrong path cannot hide behind a matching wrong read. The root,
 * location, card data and path hook are set through static calls, so steps within one test build
 * on the ones before and cannot be reordered freely.
 */
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/file/SafePath.h"
#include "tests/support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using test::readFile;

using Files = test::FrameworkFileTest;

TEST(SafePath, RefusesWhatLeavesItsRoot) {
    // Only a component that is exactly two dots climbs. "a..b/..c" and "..." merely contain dots,
    // so they stay inside.
    for (const auto path : {"a", "a/b.png", "a/", "./a", "a..b/..c", "..."})
        EXPECT_TRUE(staysInsideRoot(path)) << path;
    // Both slashes separate components, and "a/../../b" goes down one level and up two. The sv
    // suffix keeps the last entry at four bytes; as a plain C string it would end at the NUL and
    // repeat the ".." case.
    for (const auto path :
         {""sv, "/a"sv, "\\a"sv, "c:a"sv, ".."sv, "../a"sv, "a/../../b"sv, "a\\..\\..\\b"sv, "..\0x"sv})
        EXPECT_FALSE(staysInsideRoot(path)) << path;
}

TEST_F(Files, TheRootFollowsTheLocationUntilTheCardIsUsed) {
    // A shipped folder of the same name does not make the writable one: files must still land in it.
    host.writeAsset("res/shipped", "x");
    ASSERT_TRUE(FileControl::setRootPath("res"));
    EXPECT_TRUE(fs::is_directory(host.home() / "res"));
    EXPECT_EQ(FileControl::saveDataToFile("version.dat", "1", 1, false), 1u);
    EXPECT_EQ(readFile(host.home() / "res/version.dat"), "1");
    EXPECT_EQ(FileControl::fullWritePathFromRelative("a/b"), host.home() / "res/a/b");

    // Under this location the "res" part drops out: "a/b" moves from home/res/a/b to home/a/b. The
    // object is named so that it lasts to the end of the test, and the expectations below depend
    // on it.
    const ScopedUserLocation documents(eDirectoryLocation::Documents);
    EXPECT_EQ(FileControl::fullWritePathFromRelative("a/b"), host.home() / "a/b");

    // No card known: the root stays the engine's, never a folder at the top of the file system.
    FileControl::setSDCardData(true, "", "");
    EXPECT_FALSE(FileControl::setWriteablePathInSD("Tolvar"));
    EXPECT_EQ(FileControl::getWriteablePathInSD(), "");
    EXPECT_EQ(FileControl::fullWritePathFromRelative("a/b"), host.home() / "a/b");

    // The card folder is taken from the third argument; the second names a folder that is not used
    // here. The card's path has "res" in it again although the Documents scope is still in force.
    FileControl::setSDCardData(true, "/nowhere", host.home().string());
    ASSERT_TRUE(FileControl::setWriteablePathInSD("Tolvar"));
    EXPECT_EQ(FileControl::fullWritePathFromRelative("a/b"), host.home() / "Tolvar/res/a/b");

    // With the flag off the card is refused, and paths fall back to home itself, as the next
    // expectations show.
    FileControl::setSDCardData(false, "/nowhere", host.home().string());
    EXPECT_FALSE(FileControl::setWriteablePathInSD("Tolvar"));
    // The hook edits the path in place. It applies by default, and passing true as the second
    // argument leaves it out.
    FileControl::setPathConvertFunc([](std::string& path) { path += ".hooked"; });
    EXPECT_EQ(FileControl::fullWritePathFromRelative("a"), host.home() / "a.hooked");
    EXPECT_EQ(FileControl::fullWritePathFromRelative("a", true), host.home() / "a");
}

TEST_F(Files, ValuesRoundTripAndALyingLengthReadsAsNothing) {
    auto file = FileControl::createFileControl("deep/er/record", "wb", FileLocation::Writable, true);
    ASSERT_TRUE(file);
    // The string view holds five bytes, but only the three before the NUL are stored, with 3 as
    // their length.
    EXPECT_TRUE(file->writeBool(true) && file->writeShort(-2) && file->writeString("abc\0d"sv));
    EXPECT_TRUE(file->writeInt(INT32_MAX) && file->writeChar('x'));
    EXPECT_EQ(file->getFileData(), nullptr);
    file.reset();
    const std::string bytes = readFile(host.home() / "deep/er/record");
    // Numbers are little-endian without padding: 01 for true, FE FF for -2, 03 00 00 00 before
    // "abc", FF FF FF 7F for INT32_MAX, then "x", 15 bytes in all.
    EXPECT_EQ(bytes, "\1\xFE\xFF\3\0\0\0abc\xFF\xFF\xFF\x7Fx"sv);

    host.writeAsset("deep/er/record", bytes);
    for (const auto location : {FileLocation::Writable, FileLocation::Assets}) {
        file = FileControl::createFileControl("deep/er/record", "rb", location);
        EXPECT_TRUE(file->readBool());
        EXPECT_EQ(file->readShort(), -2);
        EXPECT_EQ(file->readString(), "abc");
        EXPECT_FALSE(file->truncated());
        // The next four bytes are the INT32_MAX written as an integer, read here as a string
        // length of 2147483647 with one byte left. The string must come back empty and set the
        // flag, which the line before shows was still clear.
        EXPECT_EQ(file->readString(), "");
        EXPECT_TRUE(file->truncated());
        EXPECT_FALSE(file->writeInt(1));
    }
}

TEST_F(Files, AssetsComeFirstAndCanBeCopiedOut) {
    host.writeAsset("notes", "one\r\n\ntwo\n");
    host.writeHome("notes", "saved");
    const auto file = FileControl::createFileControl("notes", "rb", FileLocation::AssetsThenWritable);
    std::vector<std::string> lines;
    // Line ends are stripped, carriage return included, and the empty line between "one" and "two"
    // is skipped rather than returned.
    for (std::string line; file->getLineTextWithAllData(line);)
        lines.push_back(line);
    EXPECT_THAT(lines, testing::ElementsAre("one", "two"));
    // The line loop has already read to the end, yet the copy must hold the whole content with its
    // original line ends. The "copy" folder does not exist before this call.
    EXPECT_TRUE(file->saveToFile("copy/notes", true));
    EXPECT_EQ(readFile(host.home() / "copy/notes"), "one\r\n\ntwo\n");

    EXPECT_FALSE(FileControl::createFileControl("notes", "rb")->saveToFile("notes", false));
    EXPECT_EQ(FileControl::addDataToFile("notes", "!", 1), 1u);
    // "saved" followed by the one added byte also proves that the refused save above did not empty
    // the file.
    EXPECT_EQ(readFile(host.home() / "notes"), "saved!");
    EXPECT_EQ(FileControl::fullPathFromRelativePathIfExist("notes"), host.assets() / "notes");
    EXPECT_EQ(FileControl::fullPathFromRelativePathIfExist("copy/notes"), host.home() / "copy/notes");
    EXPECT_EQ(FileControl::fullPathFromRelativePathIfExist("missing"), "");
}

TEST_F(Files, AFullDiskIsAFailure) {
    // On Linux /dev/full opens normally and fails writes with a no-space error. Three bytes fit in
    // a stream buffer, so the error may show only at flush or close, and those results have to
    // count too.
    fs::create_symlink("/dev/full", host.home() / "full");
    IniSimpleToolA ini;
    ini.SetValue("a", "b", "c");
    EXPECT_EQ(FileControl::saveDataToFile("full", "abc", 3, false), 0u);
    EXPECT_EQ(ini.SaveFile("full", false), IniDocument::kFileError);
}

TEST_F(Files, TreesAreListedAndRemovedWithoutFollowingLinks) {
    ASSERT_TRUE(FileControl::touch("x/y/z/deep") && FileControl::touch("x/a") &&
                FileControl::touch("kept/file"));
    ASSERT_TRUE(FileControl::renameFile("x/a", "x/b"));
    std::vector<std::string> names;
    // Only direct children are listed, folders as well as files: "b" and "y", but not "deep" two
    // levels further down.
    EXPECT_EQ(FileControl::searchAllFile("x", names), 2);
    EXPECT_THAT(names, testing::UnorderedElementsAre("b", "y"));

    fs::create_directory_symlink(host.home() / "kept", host.home() / "x/link");
    fs::create_symlink(host.home() / "kept/file", host.home() / "x/y/fileLink");
    fs::create_symlink(host.home() / "gone", host.home() / "x/y/dangling");
    // The result is false because x/link and the dangling link remain, but removal does not stop
    // at them: x/b and fileLink are gone, and the file the links lead to is untouched.
    EXPECT_FALSE(FileControl::removeDirRecursion("x"));
    EXPECT_TRUE(FileControl::isFileOrDirExist("kept/file", FileLocation::AssetsThenWritable));
    EXPECT_FALSE(FileControl::isFileOrDirExist("x/b", FileLocation::Writable));
    EXPECT_FALSE(fs::is_symlink(host.home() / "x/y/fileLink"));
    // A link whose target is gone has no kind to go by, and is left.
    EXPECT_TRUE(fs::is_symlink(host.home() / "x/y/dangling"));
    EXPECT_TRUE(FileControl::removeFile("x/link") && FileControl::removeFile("x/y/dangling"));
    // With the two leftovers gone, a link to a file is no obstacle. The whole tree goes, this time
    // named by its absolute path, and a second removal reports false.
    fs::create_symlink(host.home() / "kept/file", host.home() / "x/fileLink");
    EXPECT_TRUE(FileControl::removeDirRecursion((host.home() / "x").string()));
    EXPECT_TRUE(FileControl::isFileOrDirExist("kept/file", FileLocation::Writable));
    EXPECT_FALSE(FileControl::removeDirRecursion("x"));
}

TEST_F(Files, NamesBesideAFileDirectoriesAndLinesOfABufferFollowTheirRules) {
    // The folder part of the second name, up to its last slash, is put before the first name. No
    // root is added, and neither file has to exist.
    EXPECT_EQ(FileControl::fullWritePathFromRelativeFile("d.png", "a/b/c.xml"), "a/b/d.png");
    EXPECT_EQ(FileControl::fullWritePathFromRelativeFile("d.png", "c.xml"), "d.png");
    host.writeAsset("ui/shipped.png", "x");
    host.writeHome("saved.png", "y");
    EXPECT_EQ(FileControl::fullPathFromRelativeFileIfExist("shipped.png", "ui/a.xml"),
              host.assets() / "ui/shipped.png");
    // Found under the root by its name alone, and given beside the file with no root in front.
    EXPECT_EQ(FileControl::fullPathFromRelativeFileIfExist("saved.png", "ui/a.xml"), "ui/saved.png");
    EXPECT_EQ(FileControl::fullPathFromRelativeFileIfExist("missing.png", "ui/a.xml"), "");

    constexpr std::string_view kText = "one\r\n\ntwo";
    std::string line;
    const char* next = FileControl::getLineTextFromBuf(line, kText.data(), kText.size());
    EXPECT_EQ(line, "one");
    // The offset is 6 because the carriage return at 3 and the line feeds at 4 and 5 are all
    // passed over. The assertion guards the pointer subtraction in the next call.
    ASSERT_EQ(next, kText.data() + 6);
    EXPECT_EQ(FileControl::getLineTextFromBuf(line, next, kText.end() - next), kText.end());
    EXPECT_EQ(line, "two");
    // A buffer that starts with a line feed gives no line at all, even though "x" follows.
    EXPECT_EQ(FileControl::getLineTextFromBuf(line, "\nx", 2), nullptr);
    EXPECT_EQ(FileControl::getLineTextFromBuf(line, nullptr, 3), nullptr);

    ASSERT_TRUE(FileControl::createDirRecursion("x/y/z"));
    EXPECT_TRUE(fs::is_directory(host.home() / "x/y/z"));
    EXPECT_TRUE(FileControl::createDirRecursion("x/y/z"));
    EXPECT_FALSE(FileControl::removeDir("x/y"));
    EXPECT_TRUE(FileControl::removeDir("x/y/z"));

    ASSERT_TRUE(FileControl::setRootPath("res"));
    EXPECT_TRUE(FileControl::setRootPath(""));
    EXPECT_EQ(FileControl::getRootPath(), "");
    EXPECT_EQ(FileControl::fullWritePathFromRelative("a"), host.home() / "a");

    host.writeHome("ten", "0123456789");
    const auto file = FileControl::createFileControl("ten", "rb");
    char buffer[16];
    EXPECT_EQ(readFileToEnd(buffer, 4, file->getFileHandle()), 4u);
    // Both reads share the handle's position: 4 of the 10 bytes are gone, so asking for 16 yields
    // the remaining 6.
    EXPECT_EQ(readFileToEnd(buffer, sizeof buffer, file->getFileHandle()), 6u);
    EXPECT_EQ(std::string_view(buffer, 6), "456789");
}

TEST_F(Files, WhatAnObjectWritesOrCannotReadIsNeverTakenForItsContent) {
    host.writeHome("record", "abc");
    const auto file = FileControl::createFileControl("record", "r+b");
    ASSERT_TRUE(file && file->getFileData());
    // The C library requires repositioning when an update stream turns from reading to writing.
    // The content was fetched once before the write, so "xbc" below shows that no older copy is
    // handed out.
    ASSERT_TRUE(file->seek(0, SEEK_SET));
    EXPECT_EQ(file->writeData("x", 1), 1u);
    ASSERT_TRUE(file->getFileData());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(file->getFileData()), file->getFileSize()),
              "xbc");

    host.writeHome("copy", "kept");
    // A file opened for appending cannot be read. The save has to fail before the target is opened
    // for writing, or "kept" would be lost.
    EXPECT_FALSE(FileControl::createFileControl("record", "ab")->saveToFile("copy", false));
    EXPECT_EQ(readFile(host.home() / "copy"), "kept");
}

TEST_F(Files, IniDocumentsLoadBySchemeAndSaveUnderTheRoot) {
    host.writeAsset("system.ini", "\xEF\xBB\xBF[IP]\r\nPORT = 0x10\r\nname=中\r\n[Switch]\nguide=true");
    IniSimpleToolA ini;
    ASSERT_EQ(ini.LoadFile("res://system.ini"), 0);
    // Without a scheme the assets are not searched. The failed load must also leave the earlier
    // document in place, since the following lines still read from it.
    EXPECT_EQ(ini.LoadFile("system.ini"), -3);
    EXPECT_EQ(ini.GetLongValue("ip", "port"), 16);
    EXPECT_TRUE(ini.GetBoolValue("Switch", "guide"));
    // Keys are sorted without regard to case; by byte value "PORT" would come before "name".
    EXPECT_THAT(ini.GetAllKeys("IP"), testing::ElementsAre("name", "PORT"));
    EXPECT_EQ(ini.GetString("IP", "host"), "[IP-host]");
    EXPECT_EQ(ini.GetString("IP", "host", nullptr), "");
    EXPECT_EQ(ini.GetString("IP", "host", "none") + ini.GetString("IP", "name", "none"), "none中");

    // The key is matched without regard to case and keeps its spelling from the file, so the
    // case-sensitive reader below finds "PORT" but not "port".
    EXPECT_EQ(ini.SetLongValue("IP", "port", 7), IniDocument::kUpdated);
    ASSERT_EQ(ini.SaveFile("saved.ini", true), 0);
    IniSimpleToolCaseA saved;
    ASSERT_EQ(saved.LoadFile("saved.ini"), 0);
    EXPECT_EQ(saved.GetString("IP", "PORT") + saved.GetString("IP", "name"), "7中");
    // The first brace pairs with the first closing one, so only the key is filled in.
    EXPECT_EQ(saved.GetString("IP", "port"), "{Section: {0%s}, Key: port Not Find");

    EXPECT_EQ(ini.SetDoubleValue("IP", "scale", 1.5), IniDocument::kInserted);
    EXPECT_DOUBLE_EQ(ini.GetDoubleValue("IP", "scale"), 1.5);
    host.writeHome("empty.ini", "");
    // An empty file is a valid document without sections, while a missing one is an error.
    EXPECT_EQ(IniSimpleToolCaseA().LoadFile("empty.ini"), IniDocument::kOk);
    EXPECT_EQ(IniSimpleToolCaseA().LoadFile("missing.ini"), IniDocument::kFileError);
}

} // namespace
} // namespace qv
