#pragma once

// A look at the scene as the player sees it: a text that its box, a clipping ancestor or the edge of the
// screen cuts, two texts, or a text and a button, that lie over each other, and a text half on a picture
// beneath it. The world's map moves under the HUD and is not looked at; what a later background covers whole
// is not seen, and what a scroll view scrolls out of its view is there by design.
//
//     for (const LookFinding& finding : lookAt(*scene, row.overlaps))
//         ADD_FAILURE() << finding.describe();

#include "engine/base/Geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace test {

/// A text or a button as it shows.
struct LookPiece {
    engine::Node* node = nullptr;
    /// The class of the game's own node around it, and the name of the nearest component, or the node's kind
    /// where it is no component's: "LegionTable.neikuang", "TouchSmallMap.LabelAtlas".
    std::string where;
    /// Empty for a button without a caption.
    std::string text;
    /// What shows of it, in view coordinates: for a text its lines of glyphs, not its node's box.
    engine::Rect drawn;
};

struct LookFinding {
    enum class Fault {
        /// The text's lines run past the box that the layout or the code gave them.
        CutByItsBox,
        /// A clipping ancestor that does not scroll that way, a scroll view's other axis or a ticker's band,
        /// cuts the text.
        CutByAClip,
        PastTheScreen,
        TextOverText,
        TextOverButton,
        /// Half on a picture beneath it and half off, as a mark that overflows its icon, or a notice over a
        /// row of icons.
        TextAcrossAPicture,
    };

    Fault fault;
    LookPiece piece;
    /// The other text, the button or the picture; for a cut, `drawn` is the box or the clip that cuts it.
    LookPiece other;

    std::string describe() const;
};

/// Two pieces that a screen lays one over the other on purpose, by their `where`, in either order, and why.
struct PlannedOverlap {
    std::string_view first;
    std::string_view second;
    std::string_view why;
};

/// What the game draws one over the other by design on every screen: the HUD's and the shared widgets'.
std::span<const PlannedOverlap> plannedEverywhere();

/// What is wrong with the look of the subtree, in the order that it is drawn. `planned` adds to the pairs
/// that `plannedEverywhere` lets lie one over the other.
std::vector<LookFinding> lookAt(engine::Node& root, std::span<const PlannedOverlap> planned = {});

/// A line for each finding.
std::string describe(const std::vector<LookFinding>& findings);

} // namespace test
