/*
 * Fills a guild building's dialog: its words go into one canvas, and each choice becomes a row
 * copied from the list's template. Both go through one helper, so they share font and size and
 * differ only in width and colour. A missing part of the layout is skipped, not reported.
 */
#include "Classes/legion/npc/GuildNpcDialog.h"

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"

#include <cmath>

namespace quivane::guildNpc {
namespace {

constexpr char kWordsCanvas[] = "neirong";
constexpr char kMarkerCanvas[] = "b2";
constexpr char kCaptionPlace[] = "b3";
constexpr char kMarker[] = "ui_edit/res/big_picture/npc2.png";
constexpr int kFontSize = 20;

TextShow* textOf(float width, const std::string& words, Rgb colour) {
    TextShow* text = TextShow::node(int(width));
    text->setFont(kFontSize, kGameFont);
    text->addText(words, colour);
    return text;
}

} // namespace

void showWords(const LayoutView& layout, const std::string& words, Rgb colour) {
    Layout::Component* canvas = layout.get(kWordsCanvas);
    if (!canvas)
        return;
    // The words take the whole canvas: whatever it held, of the layout's or of an earlier building, goes.
    layout.empty(kWordsCanvas);
    canvas->addComponent(textOf(float(canvas->getWidth()), words, colour));
    canvas->setClipBounds(true);
}

// Gives back an empty view when the list yields no copy, so a caller must test the result before
// using it.
LayoutView addChoice(RowList& rows, int tag, const std::string& caption, Rgb colour, MarkerLift lift) {
    Layout::Component* copy = rows.copyNext(tag);
    if (!copy)
        return {};
    const LayoutView row(copy);
    row.clear(kMarkerCanvas);
    engine::Sprite* marker = uprightSprite(kMarker);
    Layout::Component* markerCanvas = row.get(kMarkerCanvas);
    place(markerCanvas, marker, align::kLeft);
    // Rounding down drops the half pixel of an odd height: a canvas 25 high puts the marker at 12,
    // not 12.5.
    if (marker && markerCanvas && lift == MarkerLift::WholePixels)
        marker->setPositionY(std::floor(markerCanvas->getContentSize().height / 2));

    // The caption lies where its label stands, and the row grows by what it needs beyond the label's height.
    engine::Size size = copy->getContentSize();
    if (Layout::Component* place = row.get(kCaptionPlace)) {
        TextShow* text = textOf(float(place->getWidth()), caption, colour);
        // This position is relative to the label's parent, so the text has to join that same node.
        text->setPosition(place->getPosition());
        if (engine::Node* holder = place->getParent())
            holder->addChild(text);
        // A label 30 high in a row of 80 with a caption of 50 gives a row of 100; a caption of 20
        // shrinks it to 70.
        size.height += text->getContentSize().height - place->getContentSize().height;
    }
    copy->setSize(uint16_t(size.width), uint16_t(size.height));
    if (Layout::Component* button = row.get(kChoose)) {
        // The button takes the row's new height, so a caption of several lines can be tapped over
        // its full height.
        button->setSize(button->getWidth(), uint16_t(size.height));
        button->setEnable(true);
        if (auto* holder = dynamic_cast<qv::UICompoment*>(button->getParent()))
            holder->setClipBounds(false);
    }
    copy->setEnable(true);
    // The copy joins the list last, once its final height is set.
    return rows.add(copy);
}

} // namespace quivane::guildNpc
