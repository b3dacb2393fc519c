#include "Classes/social/JsonText.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;

TEST(JsonText, ValuesOfFlatReplies) {
    const struct {
        std::string_view json, key, value;
    } cases[] = {
        {R"({"status":"1","filename":"/2014/1/abc.spx"})", "filename", "/2014/1/abc.spx"},
        {R"({"status":"1","message":""})", "message", ""},
        {"", "status", ""},
        {R"({"status":"1"})", "missing", ""},
        {R"({"status":"1"})", "", "1"},                                   // an empty key: the first colon's
        {R"({"status": "1"})", "status", ""},                             // the blank is taken for the quote
        {R"({"message":"status: down","status":"1"})", "status", "down"}, // first letters, inside a value
        {R"({"status":"1)", "status", "1"},                               // no closing quote: to the end
        {R"({"status")", "status", ""},                                   // no colon
        {R"({"status":)", "status", ""},                                  // value would start past the end
        {R"({"status":")", "status", ""},
        {R"({"a":"b"})", "", "b"}, // the empty key is found at the start
    };
    for (const auto& c : cases)
        EXPECT_EQ(getJsonValueFromKey(c.json, c.key), c.value) << c.json;
}

TEST(JsonText, FileNamesAndWhichMayBeFetched) {
    const struct {
        std::string_view path, name;
        bool fetchable;
    } cases[] = {
        {"abc.spx", "abc.spx", true},
        {"/2014/1/abc.spx", "abc.spx", true},
        {"", "", false},
        {"/2014/", "", false},
        {"a/..", "..", false},
        {".", ".", false},
        {"/x/..\\..\\boot.ini", "..\\..\\boot.ini", false},
        {"/x/a b.spx", "a b.spx", false},
        {"/x?y=/a.spx", "a.spx", false},
        {"/x#/a.spx", "a.spx", false},
        {"/x\n/a.spx", "a.spx", false},
        {"/x/a\x7f.spx", "a\x7f.spx", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getFileNameFromPath(c.path), c.name) << c.path;
        EXPECT_EQ(isFetchableFilePath(c.path), c.fetchable) << c.path;
    }
}

} // namespace
} // namespace test
