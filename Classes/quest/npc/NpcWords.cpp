/*
 * Puts an NPC's text into a dialogue canvas inside a scrolling view of the canvas's size.
 */
#include "Classes/quest/npc/NpcWords.h"

#include "Classes/app/screen/Rgb.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace quivane {

TextShow* showNpcWords(Layout::Component* canvas, const std::string& words, int fontSize, Rgb colour) {
    if (!canvas)
        return nullptr;
    auto* view = engine::create<ui::UIScrollViewExt>(canvas->getWidth(), canvas->getHeigh());
    view->setEnableScrollX(false);
    view->setEnableScrollY(true);
    view->setEnableElasticity(false);
    view->setShowSlider(false);
    // As wide as the canvas, so long words wrap and only the height can outgrow the view.
    TextShow* text = TextShow::node(canvas->getWidth());
    text->setFont(fontSize, kGameFont);
    text->setText(words, colour);
    text->setClipBounds(true);
    view->addComponent(text);
    // Comes after the text is added, so that the bounds take its height into account.
    view->resetBounds();
    canvas->clearUnUEChirdren(false);
    canvas->addComponent(view);
    canvas->setClipBounds(true);
    return text;
}

} // namespace quivane
