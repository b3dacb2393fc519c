/*
 * Runs a table of counts and names through counted() and compares each result with the exact text
 * expected: the count before a singular or plural name, or the untouched name followed by " x" and
 * the count.
 */
#include "sample/server/Counted.h"

#include <gmock/gmock.h>

namespace sample {
namespace {

TEST(Counted, ACountBeforeANameReadsAsEnglish) {
    const struct {
        uint32_t count;
        const char* name;
        const char* reads;
    } kCases[] = {
        {1, "Healing Draught", "1 Healing Draught"},
        {3, "Healing Draught", "3 Healing Draughts"},
        {2, "Ruby", "2 Rubies"},
        {4, "Lucky Key", "4 Lucky Keys"},
        {2, "Gold Pouch", "2 Gold Pouches"},
        {5, "Dragon's Tooth", "5 Dragon's Teeth"},
        {3, "Sunleaf", "3 Sunleaves"},
        {2, "Golden Sheaf", "2 Golden Sheaves"},
        {2, "Pearl of the Deep", "2 Pearls of the Deep"},
        {4, "wolf", "4 wolves"},
        {2, "witch", "2 witches"},
        {0, "Emerald", "0 Emeralds"},
        {2, "VIP 1 gift bag", "2 VIP 1 gift bags"},
        // No plural reads right: a mass noun, a name that is plural already, one that ends in no letter.
        {3, "Iron Ore", "Iron Ore x3"},
        {10, "Travel Bread", "Travel Bread x10"},
        {2, "Leather Boots", "Leather Boots x2"},
        {2, "Rose Trousers", "Rose Trousers x2"},
        {2, "Sword +3", "Sword +3 x2"},
        {2, "", " x2"},
    };
    // A mismatch does not stop the loop, so one run reports each row that reads wrongly. The
    // streamed count and name tell which row it was.
    for (const auto& [count, name, reads] : kCases)
        EXPECT_EQ(counted(count, name), reads) << count << " " << name;
}

} // namespace
} // namespace sample
