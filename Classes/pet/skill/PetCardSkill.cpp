/*
 * Shows one pet card with its five skill slots and turns taps into server requests whose replies
 * update the page. It draws from two records: `mainCard_`, its own copy of the card handed in, and
 * `skills_`, filled by the first accepted skill reply. setMasterPetCard asks for the skills,
 * onSkills stores them and updateUI draws from both. Drawing the candidate anew takes two round
 * trips with a confirmation box between them, while learning takes one and then moves the
 * candidate's record locally. Slot data is stored only after aboutShownCard agrees, so a late
 * answer for another card leaves the slots alone.
 */
#include "Classes/pet/skill/PetCardSkill.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/detail/PetCardSkillDetail.h"
#include "Classes/pet/select/PetCardPlusMark.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <optional>

namespace quivane {
namespace {

constexpr float kPlusInset = 10;
constexpr char kLearnSound[] = "shopbuyitem";
// Slots count from zero, so these are the fourth and the fifth. onLearned copies the second onto
// the first, and both must stay below kSlots.
constexpr size_t kLearnedSlot = 3;
constexpr size_t kCandidateSlot = 4;

// The layout counts its parts from 1 while slots count from 0: slot 0 asks for number 1, slot 4
// for number 5.
std::string iconName(size_t index) {
    return numbered("skillicon", int(index + 1));
}

std::string levelName(size_t index) {
    return numbered("tx", int(index + 1));
}

} // namespace

PetCardSkill* PetCardSkill::create(PetCardInfoBase* card) {
    PetCardSkill* page = engine::create<PetCardSkill>();
    if (!page)
        return nullptr;
    if (card)
        page->setMasterPetCard(card);
    // The collection screen may be absent, so `collection_` is tested before each use. The link
    // set here is the one the destructor undoes.
    if (page->collection_)
        page->collection_->skillScreen = page;
    return page;
}

PetCardSkill::PetCardSkill() : collection_(PetCardUI::getInstance(false)) {
    layout_.onTap("close", [this] {
        setClosedEvent();
        // Touches are shut off once closing begins, so a second tap cannot send a request from a
        // page on its way out.
        if (ui::UESurfaceNode* surface = layout_.surface())
            surface->setforceDisableAllTouch(true);
    });
    for (const char* name : {"cwno", "cw", "1"})
        layout_.onTap(name, {this, &PetCardSkill::askDetail});
    // Filled in slot order, so the position a tap reports can serve directly as the slot index in
    // touchSkill.
    std::vector<std::string> icons;
    for (size_t index = 0; index < kSlots; ++index)
        icons.push_back(iconName(index));
    layout_.onTapOneOf(icons, {this, &PetCardSkill::touchSkill});
    layout_.onTap("b1", {this, &PetCardSkill::askRefresh});
    layout_.onTap("b3", {this, &PetCardSkill::learn});
}

PetCardSkill::~PetCardSkill() {
    if (mainCard_) {
        SendHandler::sendMessage(PetCardDetailRequest(mainCard_->id, kDetailOfCollection));
        showNetWait();
    }
    // Cleared only while it still points here: if another page has taken the link since, it has to
    // survive this one's end.
    if (collection_ && collection_->skillScreen.is(this))
        collection_->skillScreen.reset();
}

bool PetCardSkill::init() {
    replies_.on(msg::PetCardSkillsReply, {this, &PetCardSkill::onSkills});
    replies_.on(msg::PetCardSkillRPreviewReply, {this, &PetCardSkill::onRefreshText});
    replies_.on(msg::PetCardSkillResetReply, {this, &PetCardSkill::onRefreshed});
    replies_.on(msg::PetCardSkillCLearnReply, {this, &PetCardSkill::onLearned});
    return openLayout(kLayout, Presentation::Modal);
}

void PetCardSkill::setClosedEvent() {
    setClosed();
}

// Shows what is already known of the card and asks for the rest: name, level and icon appear at
// once, while the series line and the slots wait for onSkills. Null drops the card and sends no
// request; an earlier `skills_` is kept, and aboutShownCard then falls back on it.
void PetCardSkill::setMasterPetCard(PetCardInfoBase* card) {
    setVisible(true);
    if (!card) {
        mainCard_.reset();
        layout_.hide("cw");
        layout_.show("cwno");
        return;
    }
    // The page works on its own copy, so the caller's record may change or go away afterwards. A
    // pointer to that very copy leaves it in place.
    if (card != mainCard_.get())
        mainCard_ = std::make_unique<PetCardInfoBase>(*card);
    layout_.hide("cwno");
    layout_.show("cw");
    layout_.setText("tx11", mainCard_->name, qualityColor(mainCard_->getQualityColor()));
    layout_.setText("tx12", qv::stringFormat("{0%d}/{1%d}", int(mainCard_->level), int(mainCard_->maxLevel)));
    if (auto* level = layout_.get<qv_uiedit::UELabel>("tx12"); level && level->getLabel())
        level->getLabel()->removeAllChildren();
    layout_.empty("11");
    if (Layout::Component* icon = layout_.get("11"))
        layout_.fill("11", petCardIconCell(*mainCard_, icon->getContentSize()));
    SendHandler::sendMessage(PetCardSkillRequest(mainCard_->id));
    showNetWait();
}

// Redraws from the stored records without asking the server. The head needs `mainCard_` and the
// slots need `skills_`; if either is missing, its part stays as it was.
void PetCardSkill::updateUI() {
    layout_.hide("cwno");
    layout_.show("cw");
    if (mainCard_) {
        const PetCardInfoBase& card = *mainCard_;
        layout_.setText("tx11", card.name, qualityColor(card.getQualityColor()));
        layout_.setText("xl1", card.seriesText, qualityColor(card.seriesColour));
        layout_.setText("tx12", qv::stringFormat("Lv.{0%d}/{1%d}", int(card.level), int(card.maxLevel)));
        layout_.empty("11");
        if (Layout::Component* icon = layout_.get("11"))
            layout_.fill("11", petCardIconCell(card, icon->getContentSize()));
    }
    if (!skills_)
        return;
    for (size_t index = 0; index < kSlots; ++index)
        showSlot(index);
    showRefreshCost(skills_->lastValue);
}

// With a card, its id decides. Without one, the first skill reply is accepted whatever its card,
// and later ones must match it: after a reply for card 7, one for card 9 is turned away.
bool PetCardSkill::aboutShownCard(uint64_t cardId) const {
    if (mainCard_)
        return cardId == mainCard_->id;
    return !skills_ || cardId == skills_->cardId;
}

void PetCardSkill::showSlot(size_t index) {
    PetCardSkillInfo* slot = skills_->slots[index].get();
    createIcon(layout_.get(iconName(index)), slot);
    createLv(layout_.get<qv_uiedit::UELabel>(levelName(index)), slot);
}

void PetCardSkill::showRefreshCost(uint32_t cost) {
    // Exactly one of the two labels shows: a cost of 0 brings up "txzsb", while 50 brings up
    // "txszb1" and writes 50 into "tszsb2".
    layout_.setVisible("txzsb", cost == 0);
    layout_.setVisible("txszb1", cost != 0);
    if (cost != 0)
        layout_.setNumber("tszsb2", cost);
}

void PetCardSkill::createIcon(engine::Node* holder, PetCardSkillInfo* slot) {
    auto* component = dynamic_cast<Layout::Component*>(holder);
    if (!component || !slot)
        return;
    const PetCardSkillInfo& info = *slot;
    // Old children go first; a redraw would otherwise pile a new icon on the last one and leave a
    // plus mark that no longer applies.
    removeEveryChild(*component);
    if (info.skillId != 0) {
        // A skill at level 0 takes its picture from the gray folder: icon 12 gives
        // skillicongray/12.png at level 0 and skillicon/12.png at level 3.
        const char* folder = info.level != 0 ? "skillicon/{0%d}.png" : "skillicongray/{0%d}.png";
        place(holder,
              upright(ui::UIResourcesManage::create(qv::stringFormat(folder, int(info.iconId)), false)));
    }
    // Tested apart from the skill id, so an empty slot can carry the mark too.
    if (info.plusMark == 1)
        addPlusMark(holder, kPlusInset);
}

void PetCardSkill::createLv(qv_uiedit::UELabel* label, PetCardSkillInfo* slot) {
    if (!label || !slot)
        return;
    const PetCardSkillInfo& info = *slot;
    if (info.skillId == 0)
        return label->setText("");
    // The test for 0 comes first, so 0/0 is white and not yellow; with a cap of 5, 3/5 is green
    // and 5/5 yellow.
    const Rgb color = info.level == 0 ? rgb::kWhite : info.level < info.maxLevel ? rgb::kGreen : rgb::kYellow;
    label->setText(qv::stringFormat("{0%d}/{1%d}", int(info.level), int(info.maxLevel)));
    label->setTextColor(UtilExt::getColor(color));
}

void PetCardSkill::askDetail() {
    if (!mainCard_)
        return;
    SendHandler::sendMessage(PetCardDetailRequest(mainCard_->id, kDetailOfCardScreen));
    showNetWait();
}

void PetCardSkill::touchSkill(int index) {
    // The cast turns a negative index into a huge number, so one comparison guards both ends: -1
    // fails just as 5 does.
    if (skills_ && size_t(index) < kSlots)
        createSkillDetail(skills_->slots[size_t(index)].get());
}

void PetCardSkill::createSkillDetail(PetCardSkillInfo* slot) {
    if (!mainCard_ || !slot || slot->skillId == 0)
        return;
    openScreenAbove(*this, PetCardSkillDetail::create(mainCard_->id, slot->skillId));
}

// The first half of drawing anew: it fetches the text for the confirmation box, and the reset
// itself is requested by refresh once the player accepts.
void PetCardSkill::askRefresh() {
    if (!mainCard_)
        return;
    SendHandler::sendMessage(PetCardSkillRPreviewRequest(mainCard_->id));
    showNetWait();
}

void PetCardSkill::refresh(uint64_t cardId) {
    SendHandler::sendMessage(PetCardSkillResetRequest(cardId));
    showNetWait();
}

void PetCardSkill::learn() {
    if (!mainCard_)
        return;
    SendHandler::sendMessage(PetCardSkillCLearnRequest(mainCard_->id));
    showNetWait();
}

void PetCardSkill::onSkills(NetPackage& package) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    // Read into a fresh record that replaces the old one only when whole and about this card, so a
    // bad reply leaves the last good one on screen.
    auto skills = std::make_unique<PetCardSkillResponse>();
    skills->read(package);
    if (package.truncated() || !aboutShownCard(skills->cardId))
        return;
    skills_ = std::move(skills);
    if (mainCard_) {
        // The card's level fields are one byte wide; the page's are two.
        mainCard_->id = skills_->cardId;
        mainCard_->level = uint8_t(skills_->level);
        mainCard_->maxLevel = uint8_t(skills_->maxLevel);
        mainCard_->iconId = skills_->iconId;
        mainCard_->quality = skills_->quality;
        mainCard_->name = skills_->name;
    }
    updateUI();
}

void PetCardSkill::onRefreshText(NetPackage& package) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    PetCardSkillRPreviewResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    // The box asks about the card shown now; a skill page heard while it is open may name another.
    const std::optional<uint64_t> cardId = mainCard_ ? std::optional(mainCard_->id) : std::nullopt;
    boxes_.open({.text = reply.text,
                 .onOk =
                     [this, cardId] {
                         // No id was captured if the page held no card, and accepting then sends
                         // nothing.
                         if (cardId)
                             refresh(*cardId);
                     },
                 .okCommand = "reset",
                 .cancelCommand = "cancle",
                 .event = PopUpEvent::OneAtATime});
}

void PetCardSkill::onRefreshed(NetPackage& package) {
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    PetCardSkillResetResponse reply;
    reply.read(package);
    if (package.truncated() || !aboutShownCard(reply.cardId))
        return;
    // The candidate alone is overwritten and redrawn. Before the first skill reply there is no
    // slot to fill, and just the cost is shown.
    if (skills_) {
        *skills_->slots[kCandidateSlot] = *reply.skill;
        showSlot(kCandidateSlot);
    }
    showRefreshCost(reply.lastValue);
}

void PetCardSkill::onLearned(NetPackage& package) {
    if (package.getResult() != 0) {
        closeNetWait();
        return showRefusal(package);
    }
    PetCardSkillCLearnResponse reply;
    reply.read(package);
    if (package.truncated()) {
        closeNetWait();
        return;
    }
    // The collection is told whichever card the reply names, even when this page now shows
    // another.
    if (collection_)
        collection_->refreshPetCard(reply.card.get());
    closeNetWait();
    if (skills_ && aboutShownCard(reply.card->id)) {
        // The server decides whether the candidate may be learned; what it confirms moves, even an empty
        // slot.
        *skills_->slots[kLearnedSlot] = *skills_->slots[kCandidateSlot];
        // A zero id is what marks a slot empty: createIcon, createLv and createSkillDetail all
        // test it. Cleared before the copy above, it would empty the fourth slot as well.
        skills_->slots[kCandidateSlot]->skillId = 0;
        showSlot(kLearnedSlot);
        showSlot(kCandidateSlot);
    }
    SoundController::getInstance(true)->playOggEffect(kLearnSound);
}

} // namespace quivane
