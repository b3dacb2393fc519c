/*
 * Reads the block of attribute values and turns it into the texts of the labels. `kRows` ties each
 * label to a value and a format, `attributeDetailText` looks up the row of one label, and
 * `showAttributeDetails` does so for each label in turn. The two ranges take two values each,
 * which is how 22 values fill 20 labels.
 */
#include "Classes/avatar/sheet/AttributeDetailList.h"

#include "Classes/app/screen/LayoutView.h"
#include "Classes/net/NetPackage.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/Strings.h"

namespace quivane {
namespace {

enum class Shown : uint8_t { Number, Range, Rate };

struct Row {
    Shown shown;
    size_t value; ///< The first of the values it shows, counted from 1 as on the wire.
};

// By label, from "1".
constexpr std::array<Row, kAttributeDetailLabels> kRows{{
    {Shown::Number, 1}, {Shown::Number, 2},  {Shown::Number, 3},  {Shown::Number, 4}, {Shown::Range, 5},
    {Shown::Range, 7},  {Shown::Rate, 9},    {Shown::Rate, 10},   {Shown::Rate, 11},  {Shown::Rate, 12},
    {Shown::Rate, 13},  {Shown::Number, 14}, {Shown::Number, 15}, {Shown::Rate, 16},  {Shown::Rate, 17},
    {Shown::Rate, 18},  {Shown::Rate, 19},   {Shown::Rate, 20},   {Shown::Rate, 21},  {Shown::Number, 22},
}};

} // namespace

AttributeDetailBlock readAttributeDetailBlock(NetPackage& package) {
    AttributeDetailBlock values{};
    for (uint32_t& value : values)
        value = package.popU32();
    return values;
}

std::string attributeDetailText(const AttributeDetailBlock& values, size_t label) {
    if (label < 1 || label > kRows.size())
        return {};
    // Labels and values count from 1, the arrays from 0. Label 6 is `kRows[5]`, a range that
    // starts at value 7, so it shows `values[6]` and `values[7]`; the second index is `row.value`
    // without the subtraction.
    const Row& row = kRows[label - 1];
    // The same bits read as signed: 4294967295 is shown as -1.
    const auto first = int32_t(values[row.value - 1]);
    switch (row.shown) {
    case Shown::Number:
        return qv::intToString(first);
    case Shown::Range:
        return qv::stringFormat("{0%d}{1%s}{2%d}", first, "-", int32_t(values[row.value]));
    case Shown::Rate:
        // A value of 1250 becomes "12.50%".
        return qv::stringFormat("{0%.2f}{1%s}", double(first) / 100.0, "%");
    }
    return {};
}

void showAttributeDetails(const LayoutView& view, const AttributeDetailBlock& values) {
    for (size_t label = 1; label <= kRows.size(); ++label)
        view.setText(std::to_string(label), attributeDetailText(values, label));
}

} // namespace quivane
