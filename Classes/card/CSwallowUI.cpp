/*
 * Feeds pack cards to a target card and shows what it gains. `init` copies the pack from the
 * divination screen, builds one cell per card and draws the target; `drawBloodMask` then sets the
 * id that the feeding requests use, so it has to run before a cell is tapped. Progress comes back
 * through `reorderBloodAtt` in two steps: a whole record adds to the gain without drawing, and a
 * detail then redraws the target and floats the gain up. The automatic upgrade takes its own path:
 * a quote, two confirmations, then the start request.
 */
#include "Classes/card/CSwallowUI.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/swallow/SwallowHost.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kReallyStartAuto{TextFile::Warning, 248};
constexpr char kCardAction[] = "item";
constexpr char kSwallowSound[] = "yijiants";
// Sent in place of a card to feed all allowed ones at once.
constexpr uint8_t kEveryAllowedCard = 0;
constexpr uint32_t kQuoteAmount = 0;
constexpr uint8_t kBoxPriority = 2;
constexpr int kFigureOutline = 4;
/// The kinds up to this one show their attributes as whole numbers, the others as percentages.
constexpr uint32_t kLastPlainKind = 7;
/// How far the name picture stands below the level badge of a cell.
constexpr float kNameBelowLevel = 37;

/// The card cell of a slot canvas: the item cell tagged with the slot. The canvas's own components carry a
/// tag as well, the first slot's 0, and are no card.
ItemShow* cardCellIn(const engine::Node& canvas, int slot) {
    for (engine::Node* child : canvas.getChildren()) {
        if (child->getTag() == slot)
            if (auto* cell = dynamic_cast<ItemShow*>(child))
                return cell;
    }
    return nullptr;
}

} // namespace

CSwallowUI* CSwallowUI::node(CCardAtt card, bool showAutoButton) {
    CSwallowUI* panel = engine::create<CSwallowUI>(std::move(card));
    if (panel)
        panel->isShowAutoButton(showAutoButton);
    return panel;
}

// The screen is reset when its handle is empty or still names this panel. The state goes back to
// idle only from swallowing, so a mode set in the meantime survives the closing.
CSwallowUI::~CSwallowUI() {
    SwallowHost* divine = SwallowHost::divine();
    // A panel opened for a later list took this one's place, and the screen's swallow mode with it.
    if (!divine || (divine->getSwllow() && divine->getSwllow() != this))
        return;
    divine->setSwallowState(false);
    // A started automatic upgrade has put the screen in its own mode already.
    if (divine->getCurstate() == SwallowHost::kSwallowing)
        divine->setCurstate(SwallowHost::kIdle);
    // The screen's handle to this panel has emptied already; it needs no word of it.
    divine->setMessageBoxNULL();
}

bool CSwallowUI::init() {
    // Modal: the divination's pack and buttons beneath would otherwise take the touches beside the panel.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("but6", {this, &CSwallowUI::swallowAll});
    layout_.onTap("but7", {this, &CSwallowUI::askAutoQuote});
    // The panel works on this copy from here on, and both the cells and the taps are resolved
    // against it. Without a divination screen the pack stays empty.
    if (const SwallowHost* divine = SwallowHost::divine())
        packCards_ = divine->getPackCardInfo();
    // The full width has to be read before `showBloodAtt`, which shrinks the bar to its filled
    // part; read later, it would give the filled width instead.
    if (const Layout::Component* bar = layout_.get("jingyan"))
        barWidth_ = int(bar->getContentSize().width);
    createAllBlood();
    showBloodAtt();
    return true;
}

void CSwallowUI::isShowAutoButton(bool show) {
    if (layout_.has("but7"))
        layout_.setVisible("but7", show);
}

// The pack.

void CSwallowUI::createAllBlood() {
    for (const CCardAtt& card : packCards_) {
        // Slots count from 0 and the layout's canvases from "1", so the card in slot 4 goes into
        // "5". A slot without a canvas is skipped.
        if (engine::Node* canvas = layout_.find(std::to_string(card.slot + 1)))
            createPackBlood(canvas, card);
    }
}

// The nesting is canvas, cell, picture, icon. The cell is what takes the tap, and the picture
// inside it carries the icon, the level and the name.
void CSwallowUI::createPackBlood(engine::Node* canvas, const CCardAtt& card) {
    const engine::Size size = canvas->getContentSize();
    auto* picture = engine::create<engine::Node>();
    picture->setContentSize(size);
    if (engine::Node* icon = iconOf(card)) {
        icon->setPosition(size.width / 2, size.height / 2);
        picture->addChild(icon, 0, card.colour);
    }

    ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, size, true);
    // The slot travels as the event's data, and `itemAction` uses it to find the card again.
    cell->setItemAction(card.slot, this, kCardAction);
    const int levelHeight = CCardpack::drawNumberIcon(picture, size, card.colour, card.level);
    // The name's height follows from the level badge: a returned height of 20 puts it at 57.
    CCardpack::drawBloodsoulName(picture, engine::Point{size.width / 2, levelHeight + kNameBelowLevel},
                                 card.colour, int(card.nameId), card.slot, align::kCenter);
    cell->addChild(picture, 1, card.slot + kPictureTag);
    // The slot is the cell's tag, by which `cardCellIn` finds it later.
    canvas->addChild(cell, 1, card.slot);
}

engine::Node* CSwallowUI::iconOf(const CCardAtt& card) {
    // Starts as null because it is filled through the pointer; callers check the result before
    // they add it.
    SpriteExt1* icon = nullptr;
    CDivine::createIconAnimation(char(card.colour), int(card.animId), &icon);
    return icon;
}

bool CSwallowUI::isSameBloodID(uint64_t id, const std::vector<uint64_t>& ids) {
    return std::ranges::find(ids, id) != ids.end();
}

void CSwallowUI::addMask(engine::Node* canvas, engine::Size size) {
    // The tag makes repeated calls harmless: a canvas that already has a mask gets no second one.
    if (canvas->getChildByTag(kMaskTag))
        return;
    engine::Sprite* mask = uprightSprite(kMaskPicture);
    if (!mask)
        return;
    mask->setAnchorPoint(align::kCenter);
    mask->setPosition(size.width / 2, size.height / 2);
    canvas->addChild(mask, 0, kMaskTag);
}

// Covers in two passes: first the cards that are not in `allowed`, then the empty slots. An empty
// `allowed` covers every pack card that has a canvas.
void CSwallowUI::drawBloodMask(uint64_t targetId, std::vector<uint64_t> allowed) {
    targetId_ = targetId;
    // The first slot's size centres the mask in all of them.
    const Layout::Component* first = layout_.find("1");
    const engine::Size size = first ? first->getContentSize() : engine::Size{};
    for (const CCardAtt& card : packCards_) {
        if (isSameBloodID(card.id, allowed))
            continue;
        if (engine::Node* canvas = layout_.find(std::to_string(card.slot + 1))) {
            // This takes the card's cell away together with its picture, so a covered card can no
            // longer be tapped. Cells are built only in `init`, so a later call does not bring it
            // back.
            canvas->removeAllChildren();
            addMask(canvas, size);
        }
    }
    const SwallowHost* divine = SwallowHost::divine();
    // The capacity is capped at the 15 canvases of the layout. Without a divination screen it is 0
    // and no empty slot is covered.
    const int capacity = divine ? std::min(divine->GetPackSize(), kSlots) : 0;
    for (int slot = 0; slot < capacity; ++slot) {
        engine::Node* canvas = layout_.find(std::to_string(slot + 1));
        // The cards covered above have lost their cells and come up here again, but `addMask` sees
        // their mask and leaves them alone.
        if (canvas && !cardCellIn(*canvas, slot))
            addMask(canvas, size);
    }
}

ItemShow* CSwallowUI::getFirstColorItem() const {
    if (!layout_.surface())
        return nullptr;
    // Goes through the slots in order, so the lowest one wins. Covered slots drop out because they
    // have no cell.
    for (int slot = 0; slot < kSlots; ++slot) {
        const engine::Node* canvas = layout_.find(std::to_string(slot + 1));
        if (!canvas)
            continue;
        ItemShow* cell = cardCellIn(*canvas, slot);
        if (cell && cell->isVisible() && cell->getChildrenCount() > 0)
            return cell;
    }
    return nullptr;
}

// The target card.

std::string CSwallowUI::attributeText(const std::string& name, uint32_t tenths, bool asPercent) {
    // A value of 85 gives 8 as a whole number and 8.5% as a percentage, while 80 gives 8%.
    if (!asPercent)
        return qv::stringFormat("{0%s}{1%d}", name, int64_t(tenths / 10));
    if (tenths % 10 == 0)
        return qv::stringFormat("{0%s}{1%d}%", name, int64_t(tenths / 10));
    return qv::stringFormat("{0%s}{1%.1f}%", name, double(tenths) * 0.1);
}

void CSwallowUI::showFigure(const std::string& name, const std::string& text, Rgb color) {
    Layout::Component* field = layout_.get(name);
    if (!field)
        return;
    // The text view is built anew each time, so the old one has to leave the field first.
    field->removeAllChildren();
    const engine::Size size = field->getContentSize();
    TextShow* view = TextShow::node(int(size.width), kFigureOutline, qv::COLOR_BLACK);
    view->setText(text, color, qv::TextAnchor::Left);
    view->setAnchorPoint(align::kLeft);
    view->setPosition(0, size.height / 2);
    field->addChild(view);
}

void CSwallowUI::showBloodAtt() {
    const CCardAtt& card = targetCard_;
    const CCardInfo& detail = card.detail;
    if (Layout::Component* name = layout_.get("mingzi")) {
        name->removeAllChildren();
        CCardpack::drawBloodsoulName(name, engine::Point{0, name->getContentSize().height}, card.colour,
                                     int(card.nameId), card.slot, align::kTopLeft);
    }
    showFigure("xianshi1", std::to_string(card.level), rgb::kWhite);
    showFigure("xianshi2",
               qv::stringFormat("{0%d}/{1%d}", int64_t(card.progress), int64_t(detail.levelUpCost)),
               rgb::kWhite);

    if (Layout::Component* bar = layout_.get("jingyan")) {
        const float height = bar->getContentSize().height;
        bar->setContentSize({0, height});
        // Computed from the width saved in `init`, not from the bar's present one. With a width of
        // 200 and 50 out of 120 this gives 83.33, and the cast below cuts it to 83.
        const float filled =
            CCardMegBox::getScaleExpBar(barWidth_, int(card.progress), int(detail.levelUpCost));
        bar->setClipBounds(true);
        bar->setContentSize({float(uint32_t(filled)), height});
    }

    const bool asPercent = card.nameId > kLastPlainKind;
    const std::string attribute = detail.attrNames.empty() ? std::string() : detail.attrNames.front();
    const uint32_t value = detail.attrValues.empty() ? 0 : detail.attrValues.front();
    const uint32_t next = detail.nextValues.empty() ? 0 : detail.nextValues.front();
    showFigure("xianshi3",
               detail.attrNames.empty() ? std::string() : attributeText(attribute, value, asPercent),
               rgb::kGreen);
    // A next value of 0 means there is no further level, and the note takes its place.
    showFigure("xianshi4", next != 0 ? attributeText(attribute, next, asPercent) : detail.note, rgb::kRed);

    if (Layout::Component* icon = layout_.get("skill21")) {
        icon->removeAllChildren();
        if (engine::Node* animation = iconOf(card))
            place(icon, animation);
    }
}

// The whole record has to come first and the detail second: the first call collects the gain, the
// second shows it and sets it back to 0.
void CSwallowUI::reorderBloodAtt(CCardAtt card, bool wholeRecord) {
    if (wholeRecord) {
        // Another card's change is not the target's.
        if (card.id != targetCard_.id)
            return;
        // What the target gained since the last redraw is what the next one floats up.
        if (card.progress > targetCard_.progress)
            gainedExperience_ += int(card.progress - targetCard_.progress);
        // This replaces the detail too, and a record read from a card list brings an almost empty
        // one. That is why nothing is drawn before the detail call.
        targetCard_ = std::move(card);
        return;
    }
    // Stored before the check for a surface, so the detail is kept even when there is nothing to
    // draw on. The gain is then kept as well.
    targetCard_.detail = std::move(card.detail);
    if (!layout_.surface())
        return;
    showBloodAtt();
    initBloodAction();
}

void CSwallowUI::initBloodAction() {
    Layout::Component* canvas = layout_.get("expimage");
    // Returning here leaves the gain untouched for the next redraw.
    if (!canvas)
        return;
    const engine::Size size = canvas->getContentSize();
    // The label starts at the right edge at half height, cut to a whole number (45 gives 22), and
    // moves to y 0, which also makes it green.
    createBloodAction(canvas, {size.width, float(int(size.height / 2))}, {size.width, 0},
                      qv::stringFormat("+{0%d}", gainedExperience_), this, false);
    gainedExperience_ = 0;
}

void CSwallowUI::createBloodAction(engine::Node* canvas, engine::Point start, engine::Point end,
                                   const std::string& text, [[maybe_unused]] engine::Node* target,
                                   bool centred) {
    if (!canvas)
        return;
    // The end point alone decides the colour, so a caller that wants red must end at some other
    // height than 0.
    const Rgb color = end.y == 0 ? rgb::kGreen : rgb::kRed;
    engine::LabelTTF* label = uprightLabel(text, kFontSize, color, kFont);
    label->setAnchorPoint(centred ? align::kCenter : engine::Point{1.0f, 0.5f});
    label->setPosition(start);
    // The label is the canvas's child: while its action runs, the canvas is there.
    label->runAction(engine::act::sequence(
        engine::act::moveTo(kSeconds, end),
        engine::act::call([canvas](engine::Node* node) { ExpBarMoveToCallBack(node, canvas); })));
    canvas->addChild(label, 0);
}

void CSwallowUI::ExpBarMoveToCallBack(engine::Node* label, engine::Node* canvas) {
    // The parent is compared first, so a label that has already left this canvas is not removed a
    // second time.
    if (canvas && label && label->getParent() == canvas)
        canvas->removeChild(label);
}

// Feeding.

void CSwallowUI::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    if (!event || event->name() != kCardAction)
        return;
    // The data is the slot given to the cell in `createPackBlood`. If no card of the copied pack
    // has that slot, nothing is sent, but the guide below still hears of the tap.
    const auto slot = int16_t(event->data());
    const auto card = std::ranges::find(packCards_, slot, &CCardAtt::slot);
    if (card != packCards_.end())
        SendHandler::BolldsoulSwalloObj(targetId_, uint8_t(card->id & 0xFF));
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->touchingOk(source, nullptr);
}

void CSwallowUI::swallowAll() {
    showNetWait();
    SoundController::getInstance(true)->playOggEffect(kSwallowSound);
    SendHandler::BolldsoulSwalloObj(targetId_, kEveryAllowedCard);
}

void CSwallowUI::askAutoQuote() {
    const SwallowHost* divine = SwallowHost::divine();
    // Checked before the wait shows, so that it does not go up without a request behind it.
    if (!divine)
        return;
    showNetWait();
    // The automatic requests name the card clicked on the divination screen, not `targetId_`. An
    // amount of 0 goes with the request for a quote.
    SendHandler::getAutoSwallowTime(divine->getClickCard().id, kQuoteAmount);
}

void CSwallowUI::createPopupUI(std::string text) {
    boxes_.open(
        {.text = std::move(text), .onOk = {this, &CSwallowUI::confirmAutoSwallow}, .priority = kBoxPriority});
}

// Accepting the quote sends nothing yet; the request goes out only when this second box is
// accepted too.
void CSwallowUI::confirmAutoSwallow() {
    boxes_.open({.text = quivane::text(kReallyStartAuto),
                 .onOk = {this, &CSwallowUI::startAutoSwallow},
                 .okCommand = "erci",
                 .priority = kBoxPriority});
}

void CSwallowUI::startAutoSwallow() {
    const SwallowHost* divine = SwallowHost::divine();
    if (!divine)
        return;
    showNetWait();
    // The price is read from the divination screen at this moment, not taken from the text of the
    // quote box.
    SendHandler::AutoSwallow(divine->getClickCard().id, uint32_t(divine->getAutoMoney()));
}

} // namespace quivane
