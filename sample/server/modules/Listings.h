#pragma once

// What the paged lists of the markets share: the page of rows that a request asks for, and the search by a
// part of a name.

#include "sample/server/Packet.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sample {

/// What a page past the last one shows.
enum class PastTheEnd { LastPage, Nothing };

/// The count of pages, the page's index, a byte with the count of its rows, and the rows, each by
/// `writeRow(packet, row)`. A page size of 0 counts as 1.
template <typename Row, typename WriteRow>
Packet& writePage(Packet& packet, const std::vector<Row>& rows, uint32_t page, uint32_t pageSize,
                  WriteRow writeRow, PastTheEnd past = PastTheEnd::LastPage) {
    const size_t size = std::max<uint32_t>(pageSize, 1);
    const auto pages = uint32_t((rows.size() + size - 1) / size);
    if (past == PastTheEnd::LastPage)
        page = std::min(page, pages > 0 ? pages - 1 : 0);
    const size_t first = std::min(rows.size(), size_t(page) * size);
    const size_t last = std::min(rows.size(), first + size);
    packet.u32(pages).u32(page).u8(last - first);
    for (size_t index = first; index < last; ++index)
        writeRow(packet, rows[index]);
    return packet;
}

/// Whether `part` stands in `name`, whatever the case of either; an empty part stands in every name.
bool containsFolded(const std::string& name, const std::string& part);

} // namespace sample
