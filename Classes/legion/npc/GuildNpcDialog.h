#pragma once

// What the guild's two NPC dialogs, the guild's affairs and the guild battle, build alike on the NPC menu's
// layout: the NPC's words and one row for each choice, whose button the guide finds as "question" by the
// choice's tag.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Rgb.h"

#include <cstdint>
#include <string>

namespace quivane {

class RowList;

namespace guildNpc {

/// The name that a choice row's button takes, by which the dialog hears its taps.
inline constexpr char kChoose[] = "question";

/// The NPC's words in the canvas "neirong", which clips them.
void showWords(const LayoutView& layout, const std::string& words, Rgb colour);
/// Appends a copy of the row template tagged `tag`, as tall as its caption needs, with the row and its button
/// taking touches. `rows` renames the template's button "b1" to `kChoose`.
/// How far up a row's marker sits in its canvas: half the canvas's height, or that rounded down to a whole
/// pixel.
enum class MarkerLift : uint8_t { Half, WholePixels };
LayoutView addChoice(RowList& rows, int tag, const std::string& caption, Rgb colour,
                     MarkerLift lift = MarkerLift::Half);

} // namespace guildNpc
} // namespace quivane
