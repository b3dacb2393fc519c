/*
 * Sets the text through the layout view, which returns the note, then tags and places it; without
 * a note it returns null.
 */
#include "Classes/manor/view/ManorNote.h"

#include "Classes/app/widget/TextShow.h"

namespace quivane {
namespace {

constexpr int kNoteTag = 255;
constexpr float kNoteTop = 20;

} // namespace

TextShow* showManorNote(const LayoutView& view, std::string_view canvas, const std::string& text,
                        qv::TextAnchor anchor) {
    // The server's words are shown as they stand.
    TextShow* note = view.setMarkup(canvas, text, rgb::kBlack, anchor);
    if (!note)
        return nullptr;
    note->setTag(kNoteTag);
    note->setAnchorPoint({0.5f, 0});
    // With the anchor at half the note's width, a canvas 300 wide puts the note's middle at x =
    // 150.
    note->setPosition(view.sizeOf(canvas).width / 2, kNoteTop);
    return note;
}

} // namespace quivane
