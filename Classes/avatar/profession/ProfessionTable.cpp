/*
 * Holds the fixed table of advanced professions and answers lookups by profession code. Callers
 * turn a code into a row index with getProIndex, check for -1, and then read the row; weapon kinds
 * and base name pictures are computed from the code instead.
 */
#include "Classes/avatar/profession/ProfessionTable.h"

#include "quivanelab/core/StringFormat.h"

namespace quivane::profession_table {
namespace {

constexpr std::array<Row, kRows> kTable{{
    {2, 16, 2, 2, 42, {4, 6}, {3, 13}},
    {3, 18, 10, 10, 42, {4, 6}, {3, 13}},
    {4, 20, 1, 1, 43, {9, 10}, {1, 5}},
    {5, 22, 9, 9, 43, {9, 10}, {1, 5}},
    {12, 26, 61, 6, 44, {11, 19}, {9, 8}},
    {13, 28, 14, 14, 44, {11, 19}, {9, 8}},
    {14, 30, 5, 5, 45, {14, 25}, {11, 12}},
    {15, 32, 13, 13, 45, {14, 25}, {11, 12}},
    {32, 36, 8, 8, 48, {30, 35}, {13, 15}},
    {33, 38, 16, 16, 48, {30, 35}, {15, 15}},
    {34, 40, 7, 7, 49, {28, 36}, {16, 18}},
    {35, 42, 15, 15, 49, {28, 36}, {16, 18}},
    {22, 46, 41, 4, 46, {39, 46}, {1004, 1004}},
    {23, 48, 12, 12, 46, {39, 46}, {1004, 1004}},
    {24, 50, 3, 3, 47, {41, 48}, {1005, 1005}},
    {25, 52, 11, 11, 47, {41, 48}, {1005, 1005}},
}};

constexpr char kJobFolder[] = "ui_edit/res/big_picture/job/";

std::string jobPicture(const char* pattern, int number) {
    return kJobFolder + qv::stringFormat(pattern, number);
}

} // namespace

// The index is a position in the table, not an order of codes: 32 gives 8, while 22 gives 12.
int getProIndex(int code) {
    for (int index = 0; index < kRows; ++index)
        if (kTable[index].code == code)
            return index;
    return -1;
}

// Passing the -1 of a failed lookup makes at() throw, as it becomes a huge unsigned index.
const Row& row(int index) {
    return kTable.at(static_cast<size_t>(index));
}

// The tens digit is the class and the last digit the stage. Code 14 gives 2 * 1 + 2 = 4, and 35
// gives 8; base codes such as 11 have stage 1 and get -1.
int getWeaponType(int code) {
    const int stage = code % 10;
    const int base = code / 10;
    if (code < 0 || base > 3 || stage < 2 || stage > 5)
        return -1;
    // Classes 0 to 3 (codes 1, 11, 21, 31) fight with two weapons each: one for stages 2-3, one for 4-5.
    return 2 * base + (stage < 4 ? 1 : 2);
}

std::string toggleUpPicture(const Row& row) {
    return jobPicture("zz_jopb{0%d}.png", row.toggleUpPicture);
}

std::string toggleDownPicture(const Row& row) {
    return jobPicture("zz_jopa{0%d}.png", row.toggleDownPicture);
}

std::string professionPicture(int code) {
    return jobPicture("job{0%d}.png", code);
}

// Base codes have no table row, so they are matched first and numbered by position: 21 is third
// and gets 3. An advanced code such as 22 uses its row's toggle-down number, 4.
std::string currentNamePicture(int code) {
    constexpr std::array<int, 4> kBaseCodes{1, 11, 21, 31};
    for (size_t base = 0; base < kBaseCodes.size(); ++base)
        if (kBaseCodes[base] == code)
            return jobPicture("zz_{0%d}.png", static_cast<int>(base) + 1);
    const int index = getProIndex(code);
    return index < 0 ? std::string() : toggleDownPicture(row(index));
}

} // namespace quivane::profession_table
