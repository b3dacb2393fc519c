/*
 * Shows a copy of one card and turns its buttons into server requests. `node` runs `init`, which
 * stores the card and the soul points before it draws, because the cost's colour depends on both.
 * Levelling up leaves the box open: the reply reaches `onLevelledUp`, which tells the listener,
 * changes the copy and redraws through `updateCardInfo`. Taking off, buying and locking close the
 * box once the request is sent. The soul points are kept up to date by subtracting the last cost
 * shown, so paying a cost and drawing the next one must keep their order.
 */
#include "Classes/card/CCardMegBox.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/pack/CardCells.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/divination.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

#include <cstdint>

namespace quivane {
namespace {

// These two repeat the values of `CCardAtt::Free` and `CCardAtt::Locked` and are compared with
// `lockState`, so they must change together with the enum.
constexpr uint8_t kFree = 0;
constexpr uint8_t kLocked = 1;
// The first argument of `AdornEqu`, which tells the two requests apart.
constexpr uint8_t kEquip = 1;
constexpr uint8_t kTakeOff = 2;
constexpr int kOutline = 4;
constexpr int kCostOutline = 8;

// The frames of the figures, in the order of `Figure`.
constexpr const char* kFrames[] = {"xianshi1", "xianshi2", "xianshi6", "xianshi3", "xianshi4", "xianshi5"};

// Name ids whose attributes are plain numbers.
bool showsPlainNumbers(uint32_t nameId) {
    // Id 0 and the ids 8 to 18 fall outside both ranges and count as percentages.
    return (nameId >= 1 && nameId <= 7) || (nameId >= 19 && nameId <= 24);
}

/// An attribute value, which the server gives in tenths.
std::string tenths(const std::string& name, uint32_t value, bool percent) {
    // A value of 125 gives 12 as a plain number, since the cast drops the fraction, and 12.5% as a
    // percentage; 120 gives 12% without a decimal.
    if (!percent)
        return qv::stringFormat("{0%s}{1%d}", name, int64_t(value * 0.1));
    const auto shown = static_cast<float>(value * 0.1);
    if (value % 10 == 0)
        return qv::stringFormat("{0%s}{1%d}%", name, int64_t(shown));
    return qv::stringFormat("{0%s}{1%.1f}%", name, double(shown));
}

std::string currentAttribute(const CCardAtt& card) {
    const CCardInfo& detail = card.detail;
    const std::string name = detail.attrNames.empty() ? std::string() : detail.attrNames.front();
    if (name.empty())
        return {};
    // Without attributes the name stands alone, even if a value came with it.
    if (!detail.hasAttributes)
        return name;
    const uint32_t value = detail.attrValues.empty() ? 0 : detail.attrValues.front();
    return tenths(name, value, CCardMegBox::isFormatToPercent(card));
}

// An empty value list counts as 0, so a detail that holds no attributes ends at the note as well.
std::string nextAttribute(const CCardAtt& card) {
    const CCardInfo& detail = card.detail;
    const uint32_t value = detail.nextValues.empty() ? 0 : detail.nextValues.front();
    if (value == 0)
        return detail.note;
    const std::string name = detail.attrNames.empty() ? std::string() : detail.attrNames.front();
    return tenths(name, value, CCardMegBox::isFormatToPercent(card));
}

struct AttributeLine {
    std::string name;
    uint32_t value = 0;
    uint32_t next = 0;
};

// The pops follow the wire order of one attribute and stay separate statements, because each one
// moves the package on to the next field.
AttributeLine readAttributeLine(NetPackage& package) {
    AttributeLine line;
    line.name = package.popString();
    line.value = package.popU32();
    line.next = package.popU32();
    return line;
}

} // namespace

CCardMegBox* CCardMegBox::node(CCardAtt card, int boxType, unsigned int soulPoints,
                               CUpLevelListener* listener) {
    auto box = engine::makeRef<CCardMegBox>(boxType);
    if (!box->init(std::move(card), listener, soulPoints))
        return nullptr;
    // The retain pairs with the release that `autorelease` defers, so the box outlives the local
    // reference and the caller gets a live pointer without owning it.
    box->retain();
    box->autorelease();
    return box;
}

CCardMegBox::CCardMegBox(int boxType) : boxType_(boxType) {
    replies_.onSuccess(msg::DivineSoulUpLevelReply, {this, &CCardMegBox::onLevelledUp});
}

bool CCardMegBox::init(CCardAtt card, CUpLevelListener* listener, unsigned int soulPoints) {
    // Modal: the cards of the divination or the shop beneath would otherwise take the touches beside the box.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    listener_ = listener;
    soulPoints_ = soulPoints;
    card_ = std::move(card);
    createCardInfo(card_);
    createButton(card_);
    layout_.onTap("but0", {this, &CCardMegBox::equip});
    layout_.onTap("but1", {this, &CCardMegBox::levelUp});
    layout_.onTap("but2", {this, &CCardMegBox::takeOff});
    layout_.onTap("but3", {this, &CCardMegBox::buy});
    layout_.onTap("huahun", {this, &CCardMegBox::dissolve});
    layout_.onTap("suoding", {this, &CCardMegBox::toggleLock});
    return true;
}

void CCardMegBox::setClosedEvent() {
    // The divination screen forgets the opened card and its handle to the box before the box
    // closes. Without that screen there is nothing to reset and the box just closes.
    if (CDivine* host = CDivine::getDivine()) {
        host->setIsPackOrEqu(kNoCardOpened);
        host->setMessageBoxNULL();
    }
    setClosed();
}

void CCardMegBox::goBack(int, int backFlag) {
    if (backFlag == kCloseBack)
        setClosedEvent();
}

// Drawing.

TextShow* CCardMegBox::figure(Figure which) {
    // A view is remembered once it is made, but a missing frame is not, so the next call looks for
    // it again.
    if (figures_[which])
        return figures_[which];
    auto* frame = layout_.get(kFrames[which]);
    if (!frame)
        return nullptr;
    const engine::Size size = frame->getContentSize();
    auto* view = TextShow::node(int(size.width), which == kCost ? kCostOutline : kOutline, qv::COLOR_BLACK);
    view->setAnchorPoint(align::kLeft);
    view->setPosition({0, size.height / 2});
    frame->removeAllChildren(true);
    frame->addChild(view);
    // The pointer is not owned here: the frame holds the view as its child. Emptying one of these
    // frames elsewhere would leave a dangling pointer in `figures_`.
    figures_[which] = view;
    return view;
}

void CCardMegBox::setFigure(Figure which, const std::string& text, Rgb color) {
    if (TextShow* view = figure(which)) {
        // The cached view still holds the text of the last draw, which has to go before the new
        // one is added.
        view->clearText();
        view->addText(text, color, qv::TextAnchor::Left);
    }
}

void CCardMegBox::createCardInfo(const CCardAtt& card) {
    if (auto* name = layout_.get("mingzi")) {
        name->removeAllChildren(true);
        CCardpack::drawBloodsoulName(name, {0, name->getContentSize().height}, card.colour, int(card.nameId),
                                     card.slot, {0, 0});
    }
    showFigures(card);
    layout_.show("xiayidengji");
    SpriteExt1* icon = nullptr;
    CDivine::createIconAnimation(char(card.colour), int(card.animId), &icon);
    layout_.empty("skill21");
    layout_.fillCentered("skill21", icon);
    layout_.show("shengjixiaohao");
    showCost(card);
    showNoteOrCost(card);
    // This has to come after `showNoteOrCost`, which would otherwise make the cost parts visible
    // again for a card with an empty note.
    if (!card.detail.hasAttributes) {
        layout_.hide("xiayidengji", "shengjixiaohao", "xianshi5", "hunneng2");
        if (TextShow* next = figure(kNext))
            next->setVisible(false);
    }
    // The box is ticked for any state but free, so a card that is upgrading shows as locked too.
    layout_.setChecked("suoding", card.lockState != kFree);
}

void CCardMegBox::updateCardInfo(const CCardAtt& card) {
    showFigures(card);
    // The cost shown was paid.
    soulPoints_ -= shownCost_;
    // This must follow the subtraction, because it overwrites `shownCost_` and compares the new
    // cost with what is left. With 500 points, a paid cost of 120 and a next cost of 400, 380
    // remain and the 400 turns red; the other way round, 400 would be subtracted.
    showCost(card);
    showNoteOrCost(card);
    if (!card.detail.hasAttributes)
        layout_.hide("xiayidengji", "xianshi4", "shengjixiaohao", "xianshi5");
}

void CCardMegBox::showFigures(const CCardAtt& card) {
    const CCardInfo& detail = card.detail;
    setFigure(kLevel, qv::stringFormat("{0%d}", int(card.level)), rgb::kWhite);
    setFigure(kSecond, qv::stringFormat("{0%d}", int64_t(detail.figure)), rgb::kWhite);
    setFigure(kFragments, qv::stringFormat("{0%d}", int64_t(detail.fragments)), rgb::kWhite);
    const bool hasFragments = detail.fragments != 0;
    if (TextShow* fragments = figure(kFragments))
        fragments->setVisible(hasFragments);
    layout_.setVisible("suipian", hasFragments);
    setFigure(kNow, currentAttribute(card), rgb::kGreen);
    setFigure(kNext, nextAttribute(card), rgb::kRed);
}

void CCardMegBox::showCost(const CCardAtt& card) {
    const uint32_t cost = card.detail.levelUpCost;
    shownCost_ = cost;
    // A cost equal to the points left can still be paid and stays white.
    setFigure(kCost, qv::stringFormat("{0%d}", int64_t(cost)), cost > soulPoints_ ? rgb::kRed : rgb::kWhite);
}

void CCardMegBox::showNoteOrCost(const CCardAtt& card) {
    const bool noted = !card.detail.note.empty();
    layout_.setVisible("hunneng2", !noted);
    layout_.setVisible("shengjixiaohao", !noted);
    if (TextShow* cost = figure(kCost))
        cost->setVisible(!noted);
}

void CCardMegBox::createButton(const CCardAtt& card) {
    // The shop is tested first, so there a card gets the buy button whatever its own state is.
    if (boxType_ == kSoulShopBox) {
        layout_.show("but3");
        layout_.hide("but0", "but1", "but2", "huahun", "suoding");
    } else if (!card.detail.hasAttributes) {
        layout_.show("huahun");
        layout_.hide("but0", "but1", "but2", "but3", "suoding");
    } else if (card.equipped) {
        layout_.show("but1", "but2");
        layout_.hide("but0", "huahun", "suoding");
    } else {
        layout_.show("but0", "but1", "huahun", "suoding");
        layout_.hide("but2", "but3");
    }
}

bool CCardMegBox::isFormatToPercent(const CCardAtt& card) {
    return !showsPlainNumbers(card.nameId);
}

float CCardMegBox::getScaleExpBar(int width, int current, int maximum) {
    if (current == 0)
        return 0.0f;
    if (current < maximum) {
        // In 64 bits: a large experience times the width passes the range of 32.
        const int64_t product = int64_t{width} * current;
        // With a width of 200 and 50 out of 120, the product is 10000 and the result about 83.33.
        return static_cast<float>(product) / static_cast<float>(maximum);
    }
    return static_cast<float>(width);
}

// Buttons.

void CCardMegBox::equip() {
    if (CDivine* host = CDivine::getDivine())
        host->setCurstate(CDivine::Equipping);
    showNetWait();
    SendHandler::AdornEqu(kEquip, card_.id);
}

// The box stays open and unchanged until `onLevelledUp` gets the reply; the cost is not compared
// with the soul points here.
void CCardMegBox::levelUp() {
    showNetWait();
    SendHandler::divineSoulUpLevel(card_.id);
}

void CCardMegBox::takeOff() {
    if (CDivine* host = CDivine::getDivine())
        host->setCurstate(CDivine::TakingOff);
    showNetWait();
    SendHandler::AdornEqu(kTakeOff, card_.id);
    setClosedEvent();
}

void CCardMegBox::buy() {
    showNetWait();
    // The purchase is named by name id and colour, not by the card's id.
    SendHandler::soulShopBuy(card_.nameId, card_.colour);
    setClosedEvent();
}

void CCardMegBox::dissolve() {
    showNetWait();
    SendHandler::BolldsoulSwalloObj(card_.id, 0);
}

void CCardMegBox::toggleLock() {
    showNetWait();
    // Only the locked state sends 0; a free or an upgrading card sends 1.
    SendHandler::bolldsouLock(card_.id, card_.lockState != kLocked ? 1 : 0);
    setClosedEvent();
}

// The level-up reply.

void CCardMegBox::onLevelledUp(NetPackage& package) {
    // The fields are read into locals in wire order. The third number is not used, but it must be
    // popped so that the cost after it is read from the right place.
    const uint32_t strength = package.popU32();
    const uint32_t figure = package.popU32();
    package.popU32();
    const uint32_t cost = package.popU32();
    auto lines = readList<uint8_t>(package, readAttributeLine);
    std::string note = package.popString();
    // Nothing has been changed up to here, so a short reply leaves the card, the points and the
    // listener as they were.
    if (package.truncated())
        return;
    // Taken before the new cost replaces it below: the listener hears what this level cost, not
    // what the next one will.
    const uint32_t spent = card_.detail.levelUpCost;
    if (listener_)
        listener_->updateUpLevelItem(strength, spent);
    CCardInfo& detail = card_.detail;
    // The level is counted up here, since none of the fields read above is taken as one.
    card_.level = uint8_t(card_.level + 1);
    detail.figure = figure;
    detail.levelUpCost = cost;
    detail.attrNames.clear();
    detail.attrValues.clear();
    detail.nextValues.clear();
    for (AttributeLine& line : lines) {
        detail.attrNames.push_back(std::move(line.name));
        detail.attrValues.push_back(line.value);
        detail.nextValues.push_back(line.next);
    }
    detail.note = std::move(note);
    updateCardInfo(card_);
}

} // namespace quivane
