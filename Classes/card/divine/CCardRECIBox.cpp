/*
 * Shows one card in a modal box and turns the player's choice into a sale or a return to the idle
 * screen. init() keeps the card before it opens the layout, since the drawing and the later sale
 * both read card_. Taps and the "menu" action end in the same three private methods, and each of
 * them closes the box. The divination screen is looked up anew at every use, so the box also works
 * without one.
 */
#include "Classes/card/divine/CCardRECIBox.h"

#include "Classes/app/widget/TextShow.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {

CCardRECIBox* CCardRECIBox::node(CCardAtt card) {
    return engine::create<CCardRECIBox>(std::move(card));
}

bool CCardRECIBox::init(CCardAtt card) {
    card_ = std::move(card);
    // Modal: the divination's pack beneath would otherwise take the touches beside the box.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("but0", {this, &CCardRECIBox::sell});
    layout_.onTap("but1", {this, &CCardRECIBox::cancel});
    layout_.onTap("close", {this, &CCardRECIBox::leave});
    // The name, level and progress parts are each optional: a layout without one simply omits it.
    if (auto* name = layout_.get("jc"))
        CCardpack::drawBloodsoulName(name, {0, name->getContentSize().height / 2 + 4}, card_.colour,
                                     int(card_.nameId), card_.slot, {0, 0.5f});
    if (auto* level = layout_.get("dj"))
        CCardpack::drawNumberIcon(level, {level->getContentSize().width, level->getContentSize().height - 8},
                                  card_.colour, card_.level);
    if (auto* progress = layout_.get("xianshi2")) {
        const engine::Size size = progress->getContentSize();
        TextShow* words = TextShow::node(int(size.width), 8, qv::COLOR_BLACK);
        // Progress over the cost of the next level, so 30 of 120 reads "30/120".
        words->setText(qv::stringFormat("{0%d}/{1%d}", card_.progress, card_.detail.levelUpCost),
                       rgb::kWhite);
        words->setAnchorPoint({0, 0.5f});
        words->setPosition(0, size.height / 2);
        progress->addChild(words);
    }
    return true;
}

void CCardRECIBox::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || event->name() != "menu")
        return;
    if (event->data() == kSell)
        sell();
    else
        cancel();
}

void CCardRECIBox::sell() {
    // The pack is missing while the screen has not built its layout; the request below goes out
    // regardless.
    if (CDivine* divine = CDivine::getDivine(); divine && divine->getCardPack())
        divine->getCardPack()->sellSingleCard(card_.id, false);
    SendHandler::sellCard(card_.id);
    if (CDivine* divine = CDivine::getDivine())
        divine->setCurstate(CDivine::Selling);
    // Set before the close: 92 marks a sale and 93 a cancel, while the close button goes straight
    // to leave() and sets neither.
    setBackFlag(kSoldFlag);
    setClosedEvent();
}

void CCardRECIBox::cancel() {
    setBackFlag(kCancelledFlag);
    leave();
}

// Shared by cancel() and the close button. Putting the mode back to Idle ends whatever mode the
// box was opened in.
void CCardRECIBox::leave() {
    if (CDivine* divine = CDivine::getDivine())
        divine->setCurstate(CDivine::Idle);
    setClosedEvent();
}

} // namespace quivane
