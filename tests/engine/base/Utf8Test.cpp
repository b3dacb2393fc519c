/*
 * Checks stepping, counting and cutting of UTF-8 text by whole characters, including bytes that
 * form none.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

namespace engine::utf8 {
namespace {

TEST(Utf8, StepsBothWaysOverWholeCharactersAndStrayBytes) {
    // The characters take 1, 2, 3 and 4 bytes. A lone continuation byte and a three-byte character
    // cut short after two follow; each of those three bytes counts as one character and decodes to
    // '?'.
    const std::string text = "aé中😀\x80\xE4\xB8";
    const size_t starts[] = {0, 1, 3, 6, 10, 11, 12, 13};
    const std::u32string decoded = U"aé中😀???";
    size_t offset = 0;
    for (size_t i = 0; i < decoded.size(); ++i) {
        EXPECT_EQ(decode(text, offset), decoded[i]);
        EXPECT_EQ(offset, starts[i + 1]);
        EXPECT_EQ(previous(text, offset), starts[i]);
    }
    EXPECT_EQ(length(text), decoded.size());
    EXPECT_EQ(next(text, text.size()), text.size());
    EXPECT_EQ(previous(text, 0), 0u);
}

TEST(Utf8, CutsOnlyBetweenCharacters) {
    // Indexed by the byte limit: the characters end at bytes 1, 4 and 6, so limits 2 and 3 still
    // give "a".
    const char* const fitting[] = {"", "a", "a", "a", "a中", "a中", "a中é", "a中é"};
    for (size_t bytes = 0; bytes < std::size(fitting); ++bytes)
        EXPECT_EQ(truncate("a中é", bytes), fitting[bytes]) << bytes;
    EXPECT_EQ(firstCharacters("a中é", 2), "a中");
    EXPECT_EQ(firstCharacters("a中é", 9), "a中é");
}

} // namespace
} // namespace engine::utf8
