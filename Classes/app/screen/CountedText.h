#pragma once

// The pieces of a text field of several lines with a live count of what it holds against its limit, "12/200":
// for announcements, declarations and boards. The field scrolls inside its host component; the count is a
// line of its own wherever the screen puts it. The screen is the field's listener and writes the count again
// as the text changes.
//
//     area_ = addCountedArea(*layout_.get("srwz"), {.limit = 200, .color = rgb::kWhite});
//     area_->listener = this;
//     count_ = addTextCount(*layout_.get("jtgg"), width, {x, 0});
//     showTextCount(count_.get(), area_->getTextSize(), 200, qv::TextAnchor::Right);

#include "Classes/app/screen/Rgb.h"
#include "engine/base/Geometry.h"
#include "quivanelab/ui/text/TextAttribute.h"

#include <functional>

namespace engine {
class Node;
}

namespace qv {
class UICompoment;
}

namespace quivane {

class ComboxTextInputArea;
class TextShow;

struct CountedAreaStyle {
    int limit = 200;
    Rgb color = rgb::kWhite;
    int fontSize = 18;
    /// Taken off the host's size for the view, and half of it on each side for its place.
    engine::Size inset{};
    /// Taken off the host's size for the field within the view.
    engine::Size fieldInset{};
    /// Where the field stands in the view.
    engine::Point fieldAt{};
};

/// A scroll view in `host` and in it the field, left-aligned in the game's font, taking no more than the
/// limit.
ComboxTextInputArea* addCountedArea(qv::UICompoment& host, const CountedAreaStyle& style);
/// Rich text of that width with a black border, added to `host` at z order 2 with its corner at `at`.
TextShow* addTextCount(qv::UICompoment& host, float width, engine::Point at);
/// Writes "length/limit" in white into the count, if there is one.
void showTextCount(TextShow* count, int length, int limit, qv::TextAnchor anchor);
/// The field tells of a deletion before it happens: `recount` runs once more on the owner's next frame, when
/// the text is as the player left it.
void recountNextFrame(engine::Node& owner, std::function<void()> recount);

} // namespace quivane
