#pragma once

// What the friend, enemy and nearby lists do alike with their rows: the buttons that turn a page and the
// line that closes the list under its last row.

#include "Classes/app/screen/RowList.h"

namespace quivane {

/// "bt1" scrolls the list a page back, "bt2" a page forward.
void turnPagesWith(Layout& layout, const RowList& rows);
/// Copies the last row's separator "xian1" under that row.
void closeWithLine(const RowList& rows);

} // namespace quivane
