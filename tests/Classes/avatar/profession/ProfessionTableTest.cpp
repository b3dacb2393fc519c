/*
 * Checks the profession table from both ends: a profession code leads to a row index and a weapon
 * type, and the row found that way supplies the texts, effects and picture paths. Codes that the
 * table does not hold give -1 from both lookups.
 */
#include "Classes/avatar/profession/ProfessionTable.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
namespace table = profession_table;

TEST(ProfessionTable, EachAdvancedProfessionHasItsRowAndWeaponAndNoOtherCodeHasOne) {
    struct Case {
        int code;
        int index;
        int weapon;
    };
    for (const auto& [code, index, weapon] :
         {Case{2, 0, 1},    Case{3, 1, 1},    Case{4, 2, 2},    Case{5, 3, 2},   Case{12, 4, 3},
          Case{13, 5, 3},   Case{14, 6, 4},   Case{15, 7, 4},   Case{22, 12, 5}, Case{23, 13, 5},
          Case{24, 14, 6},  Case{25, 15, 6},  Case{32, 8, 7},   Case{33, 9, 7},  Case{34, 10, 8},
          Case{35, 11, 8},  Case{1, -1, -1},  Case{11, -1, -1}, Case{6, -1, -1}, Case{0, -1, -1},
          Case{42, -1, -1}, Case{-3, -1, -1}, Case{255, -1, -1}}) {
        EXPECT_EQ(table::getProIndex(code), index) << code;
        EXPECT_EQ(table::getWeaponType(code), weapon) << code;
        // The way back from index to code is checked for found rows only, since -1 names no row
        // that could be read.
        if (index >= 0) {
            EXPECT_EQ(table::row(index).code, code);
        }
    }
}

TEST(ProfessionTable, PicturesFollowTheRowsAndTheBaseProfessionsHaveTheirOwnNames) {
    const table::Row& warlock = table::row(table::getProIndex(12));
    EXPECT_EQ(warlock.descriptionText, 26);
    EXPECT_EQ(warlock.effects, (std::array<int, 2>{11, 19}));
    EXPECT_EQ(table::toggleUpPicture(warlock), "ui_edit/res/big_picture/job/zz_jopb61.png");
    EXPECT_EQ(table::toggleDownPicture(warlock), "ui_edit/res/big_picture/job/zz_jopa6.png");
    EXPECT_EQ(table::professionPicture(12), "ui_edit/res/big_picture/job/job12.png");

    EXPECT_EQ(table::currentNamePicture(21), "ui_edit/res/big_picture/job/zz_3.png");
    EXPECT_EQ(table::currentNamePicture(22), "ui_edit/res/big_picture/job/zz_jopa4.png");
    // A code with no name picture gives an empty path and not a default picture, so a caller can
    // tell the two cases apart.
    EXPECT_EQ(table::currentNamePicture(9), "");
}

} // namespace
} // namespace test
