#pragma once

// What the friend, enemy and nearby lists do alike with their rows: the buttons that turn a page, the line
// that closes the list under its last row, and the point beside a row where its player menu opens.

#include "Classes/app/screen/RowList.h"

namespace quivane {

/// "bt1" scrolls the list a page back, "bt2" a page forward.
void turnPagesWith(Layout& layout, const RowList& rows);
/// Copies the last row's separator "xian1" under that row.
void closeWithLine(const RowList& rows);
/// The middle of the row's touch area "xuanzhong", in the scene's points.
engine::Point menuPointOf(const RowList& rows, size_t index);

} // namespace quivane
