#pragma once

// The detailed attribute values as one list of twenty labels, "1" to "20": the character's details show it
// once, the transformation's attributes twice, for its base and its added values.

#include <array>
#include <cstdint>
#include <string>

namespace quivane {

class LayoutView;
class NetPackage;

/// 22 values in wire order, unsigned 32-bit as they come; the list shows them as signed numbers. The rates
/// among them are in hundredths of a per cent.
using AttributeDetailBlock = std::array<uint32_t, 22>;

AttributeDetailBlock readAttributeDetailBlock(NetPackage& package);

constexpr size_t kAttributeDetailLabels = 20;

/// The text of label `label`, 1 to 20; empty for any other.
std::string attributeDetailText(const AttributeDetailBlock& values, size_t label);
/// Fills the labels "1" to "20" of `view`.
void showAttributeDetails(const LayoutView& view, const AttributeDetailBlock& values);

} // namespace quivane
