/*
 * Shows one card from a server reply in a pop-up and sends the player's actions on it. The reply's
 * mode and the open mode together decide the buttons. A touch on the lock or call switch only
 * sends a request and puts the switch back; the reply handlers then change the card in
 * detailReply_ and the widgets with it. Leaving has a fixed order: closeFor() notes what comes
 * next, close() starts the exit, onExit() runs the callback of whoever waits for the card, and the
 * destructor opens the next screen.
 */
#include "Classes/pet/detail/PetCardDetail.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetMagicMessages.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/pet/evolve/PetCardEvolution.h"
#include "Classes/pet/magic/PetMagicArrayUI.h"
#include "Classes/pet/magicskill/PetMagicSkill.h"
#include "Classes/pet/skill/PetCardSkill.h"
#include "Classes/pet/upgrade/PetCardUpgrade.h"
#include "Classes/social/chat/SelectItem.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr TextId kNotLearned{TextFile::UtilExt, 222};
constexpr TextId kMarkedTag{TextFile::Warning, 257};
// itemAction() compares the name of an incoming event with this, so the two must be spelt alike.
constexpr char kDiscardAction[] = "delete";
constexpr int kCellTag = 99;
/// The outline of the server's note, in black.
constexpr int kNoteBorder = 8;
constexpr uint32_t kLearnedColor = 0xFFFFFF;
constexpr uint32_t kUnlearnedColor = 0x7F7F7F;
// The two bytes of a no-break space in UTF-8.
constexpr char kNbsp1 = char(0xC2);
// The titles print both bytes through two neighbouring character fields. They must stay together
// and in this order, since neither is valid UTF-8 alone.
constexpr char kNbsp2 = char(0xA0);

void logTouch(const std::string& name) {
    engine::log("Enter onTouchFromUEComp %s", name.c_str());
}

bool magicArrayOpen() {
    return PetMagicArrayUI::getInstance() != nullptr;
}

} // namespace

// The check has to come before construction, because the constructor reads the mode through this
// pointer.
PetCardDetail* PetCardDetail::create(PetCardDetailResponse* reply, uint8_t openMode) {
    if (!reply)
        return nullptr;
    return engine::create<PetCardDetail>(reply, openMode);
}

PetCardDetail::PetCardDetail(PetCardDetailResponse* reply, uint8_t openMode)
    : openMode_(openMode), detailReply_(reply) {
    const uint8_t mode = reply->mode;
    // Own-card view brings the call and lock switches, picking brings `but6`. The two flags are
    // never both true, and a mode below kDetailOfPicker that is neither of these two sets none.
    ownCardView_ = mode == kDetailOfCollection || mode == kDetailOfMagicArray;
    pickMode_ = !ownCardView_ && mode >= kDetailOfPicker;
    replies_.on(msg::PetMagicRemoveAssistReply, {this, &PetCardDetail::onTakenOut});
}

// Members still exist while this body runs, so openNext() can read afterClose_ and the card in
// detailReply_.
PetCardDetail::~PetCardDetail() {
    openNext();
}

bool PetCardDetail::init() {
    // Only a pop-up on the player's own card listens for these answers; one opened in another
    // mode, such as from a chat link, leaves its card as the reply gave it.
    if (openMode_ == kOwnCard) {
        replies_.on(msg::PetCardDiscardReply, {this, &PetCardDetail::onDiscarded});
        replies_.on(msg::PetCardCallReply, {this, &PetCardDetail::onCalled});
        replies_.on(msg::PetCardLockReply, {this, &PetCardDetail::onLocked});
    }
    return CreateUI();
}

void PetCardDetail::onExit() {
    // Needs both the target and the callback from setCloseCB(). The reply is still held at this
    // point, so the callback can take the card out of it.
    if (closeTarget_ && closeCallback_)
        closeCallback_(detailReply_.get());
    Screen::onExit();
}

void PetCardDetail::setCloseCB(engine::Object* target, Callback<engine::Object*> callback) {
    closeTarget_ = target;
    closeCallback_ = std::move(callback);
}

void PetCardDetail::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event && event->name() == kDiscardAction)
        discard();
}

// Drawing.

bool PetCardDetail::CreateUI() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    const PetCardInfo& card = *detailReply_->card;
    // Kept so that onLocked() can change the lock mark on this cell without building it again.
    cell_ = petCardCell(card, layout_.sizeOf("jineng"), false);
    cell_->setTag(kCellTag);
    layout_.fill("jineng", cell_);
    layout_.setText("tx1", card.name, petCardNameColor(card));
    layout_.setText("hsxl", card.seriesText, petCardSeriesColor(card));
    layout_.setNumber("tx2", card.level);
    layout_.setText("tx3", petCardRange(card));
    layout_.setText("tx4", card.infoText);
    if (auto* noteHolder = layout_.get("tx5")) {
        auto* note = TextShow::node(int(noteHolder->getWidth()), kNoteBorder, qv::COLOR_BLACK);
        note->addText(detailReply_->note, qv::TextAnchor::Center);
        layout_.fill("tx5", note);
    }
    layout_.hide("kjh", "bkjh");
    // Shown only when extraAction1 is 2 and the server sent no note; with a note, the text in
    // `tx5` stands alone.
    layout_.setVisible("bkjh", detailReply_->extraAction1 == 2 && detailReply_->note.empty());

    if (auto* skillPane = layout_.get("nk1"); skillPane && layout_.has("ms1")) {
        const auto* place = layout_.get("ms1");
        const float width = place->getWidth();
        const float x = place->getPositionX();
        // Runs down the pane: addSkillShow() returns where the next skill starts, and the bounds
        // are reset once all rows are in.
        float y = place->getPositionY();
        for (const auto& skill : detailReply_->skills)
            y = addSkillShow(*skillPane, *skill, width, x, y);
        if (qv::UIScrollView* view = layout_.scrollView("nk1"))
            view->resetBounds();
    }
    showButtons();

    // The handlers below copy the name and the action, because this table is gone when CreateUI()
    // returns.
    const std::pair<const char*, Callback<>> actions[] = {
        {"close", {this, &PetCardDetail::close}},          {"totalcontainers", {this, &PetCardDetail::close}},
        {"but2", [this] { closeFor(kSkills); }},           {"but4", [this] { closeFor(kUpgrade); }},
        {"but5", [this] { closeFor(kEvolution); }},        {"but6", [this] { closeFor(kPicked); }},
        {"but8", {this, &PetCardDetail::openMagicSkills}}, {"but3", {this, &PetCardDetail::toggleLock}},
        {"but1", {this, &PetCardDetail::toggleCalling}},   {"but7", {this, &PetCardDetail::linkIntoChat}},
    };
    // Every touch of the pop-up is logged before it acts.
    for (const auto& [name, action] : actions)
        layout_.onTap(name, [name, action] {
            logTouch(name);
            action();
        });
    layout_.onOtherTap([](Layout::Component& component) { logTouch(component.getName()); });
    return true;
}

// Hides first and then shows what applies, so the order of the steps matters. In any mode but
// kOwnCard the method ends early, with `but7` as the one button it may show.
void PetCardDetail::showButtons() {
    const PetCardInfo& card = *detailReply_->card;
    if (isHighestGrade(card.quality))
        layout_.hide("but8");
    if (openMode_ != kOwnCard) {
        layout_.hide("but1", "but2", "but3", "but4", "but5", "but6", "but8");
        if (openMode_ == kChatLink)
            layout_.show("but7");
        return;
    }
    layout_.hide("but5", "but4");
    if (ownCardView_) {
        layout_.show("but1");
        // A blocked card loses the button altogether. Otherwise the switch is on for a called card
        // and also for one in the magic array, since toggleCalling() handles both.
        if (card.callBlocked == 1)
            layout_.hide("but1");
        else
            layout_.setChecked("but1", card.called != 0 || card.arraySlot != 0);
        layout_.setChecked("but3", card.locked != 0);
        if (detailReply_->extraAction1 == 1)
            layout_.show("but5");
        if (detailReply_->extraAction2 == 1)
            layout_.show("but4");
        // Grades from 15 on get no way to the skill trainer from here.
        if (card.quality >= kFirstHighestGrade)
            layout_.hide("but2");
    } else {
        layout_.hide("but1", "but2", "but3");
    }
    layout_.setVisible("but6", pickMode_);
}

std::string PetCardDetail::getSkillTilteStr(const PetCardSkillDesc& skill) {
    const std::string name = skill.name;
    // A skill at level 0 is grey and carries the not-learned text instead of a level. Level 3 of
    // 10 reads as the name and 3/10, and a marked skill adds the tag in brackets. The no-break
    // space keeps name and level on one line.
    if (skill.level == 0)
        return qv::stringFormat("<f color=\"FF7F7F7F\">{0%s}  {1%s}</f>", name, text(kNotLearned));
    if (skill.marked != 0)
        return qv::stringFormat("<f color=\"FFE8B01A\">{0%s}<f color=\"ff00ff00\">{1%c}{2%c}{3%d}/{4%d}"
                                "<f color=\"ff00ffff\">{5%c}{6%c}({7%s})</f></f></f>",
                                name, kNbsp1, kNbsp2, int(skill.level), int(skill.maxLevel), kNbsp1, kNbsp2,
                                text(kMarkedTag));
    return qv::stringFormat("<f color=\"FFE8B01A\">{0%s}<f color=\"ff00ff00\">{1%c}{2%c}{3%d}/{4%d}</f></f>",
                            name, kNbsp1, kNbsp2, int(skill.level), int(skill.maxLevel));
}

// Adds a title and below it a description, and returns the y beneath both. From y 10, a title 20
// high and a description 60 high give 90.
float PetCardDetail::addSkillShow(engine::Node& view, const PetCardSkillDesc& skill, float width, float x,
                                  float y) {
    // Cards of the highest grades do not list skills they have not learned. Returning y unchanged
    // leaves no gap.
    if (skill.level == 0 && isHighestGrade(detailReply_->card->quality))
        return y;
    // A layout component takes its rows through addComponent(); any other node gets them as plain
    // children.
    auto add = [&view](engine::Node* row) {
        if (auto* pane = dynamic_cast<qv_uiedit::UEComponent*>(&view))
            pane->addComponent(row);
        else
            view.addChild(row);
    };
    auto* title = TextShow::node(int(width), 0, qv::COLOR_BLACK);
    title->addText(getSkillTilteStr(skill), qv::TextAnchor::Left);
    title->setPosition(x, y);
    add(title);
    // Taken after the text is set, since the height depends on how the text wraps in the given
    // width.
    const float titleHeight = title->getContentSize().height;

    auto* description = TextShow::node(int(width), 0, qv::COLOR_BLACK);
    // The two line breaks at the end make the space before the next skill's title.
    description->setText(skill.description + "\n\n", skill.level != 0 ? kLearnedColor : kUnlearnedColor);
    description->setPosition(x, y + titleHeight);
    add(description);
    return y + titleHeight + description->getContentSize().height;
}

// Touches.

void PetCardDetail::close() {
    // Once closing has begun the layout takes no more touches, so a second tap cannot send another
    // request or change afterClose_.
    setClosedEvent();
    if (ui::UESurfaceNode* surface = layout_.surface())
        surface->setforceDisableAllTouch(true);
}

void PetCardDetail::closeFor(AfterClose next) {
    // Must be set before close(), as the destructor decides by it. kPicked opens no screen: there
    // the close callback alone passes the card on.
    afterClose_ = next;
    close();
}

void PetCardDetail::openMagicSkills() {
    auto* screen = PetMagicSkill::create(detailReply_->card->id, this);
    if (!screen)
        return;
    // The pop-up is hidden rather than closed, because the new screen was given a pointer to it.
    // When no screen could be made it stays in view.
    openScreen(screen);
    setVisible(false);
}

void PetCardDetail::toggleLock() {
    const PetCardInfo& card = *detailReply_->card;
    // Carries the lock state as it is now, not the one wanted; onLocked() flips the flag when the
    // server agrees.
    SendHandler::sendMessage(PetCardLockRequest(card.id, card.locked != 0 ? 1 : 0));
    // The reply turns it.
    layout_.setChecked("but3", card.locked != 0);
    showNetWait();
}

void PetCardDetail::toggleCalling() {
    const PetCardInfo& card = *detailReply_->card;
    // Three cases: a card neither called nor placed is called, a placed one is taken out of the
    // array, and a called one is dismissed. A place counts before a call, so with arraySlot 3 the
    // request names place 3 whatever `called` says. Each case sets the switch back to the present
    // state until the reply comes.
    if (card.called == 0 && card.arraySlot == 0) {
        layout_.setChecked("but1", false);
        SendHandler::sendMessage(PetCardCallRequest(card.id));
    } else if (card.arraySlot != 0) {
        layout_.setChecked("but1", true);
        SendHandler::sendMessage(PetMagicRemoveAssitRequest(int32_t(card.arraySlot)));
    } else {
        layout_.setChecked("but1", true);
        SendHandler::sendMessage(PetCardDismissRequest(card.id));
    }
    showNetWait();
}

void PetCardDetail::linkIntoChat() {
    // Works only when a SelectItem opened the pop-up; with any other father the tap does nothing.
    auto* picker = dynamic_cast<SelectItem*>(getFather());
    if (!picker)
        return;
    const PetCardInfo& card = *detailReply_->card;
    std::string label = card.name;
    // A card of level 12 gets Lv.12 before its name, and one of level 0 its name alone.
    if (card.level != 0)
        label =
            qv::stringFormat("<f color=\"ff63ff02\">Lv.{0%d}<p/></f><f>{1%s}</f>", int(card.level), label);
    picker->addPet(card.id, label, int(petCardNameColor(card)));
    close();
}

void PetCardDetail::discard() {
    SendHandler::sendMessage(PetCardDiscardRequest(detailReply_->card->id));
}

// Replies.

void PetCardDetail::onDiscarded(NetPackage& package) {
    if (!package.succeeded()) {
        closeNetWait();
        return showRefusal(package);
    }
    // An open collection still holds the discarded card, and the fresh list that this brings
    // replaces its records.
    SendHandler::sendMessage(PetCardListRequest());
    close();
}

void PetCardDetail::onCalled(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    PetCardInfo& card = *detailReply_->card;
    // The new state is not read from the reply but found by flipping the flag, so this must run
    // once for each accepted request.
    card.called = card.called == 0 ? 1 : 0;
    layout_.setChecked("but1", card.called != 0);
    if (magicArrayOpen())
        close();
}

void PetCardDetail::onLocked(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    PetCardInfo& card = *detailReply_->card;
    card.locked = card.locked == 0 ? 1 : 0;
    layout_.setChecked("but3", card.locked != 0);
    // The cell shows the lock as well as the switch does, so both are changed together.
    if (cell_)
        setPetCardLockMark(*cell_, card.locked != 0);
    if (PetMagicArrayUI* array = PetMagicArrayUI::getInstance())
        array->reqMagicArrayInfo();
    // Only an open collection: one made here would ask for its list and, going, clear the cards' marks of
    // new ones on the server.
    if (PetCardUI* collection = PetCardUI::getInstance(true))
        collection->refreshPetCard(&card);
}

void PetCardDetail::onTakenOut(NetPackage& package) {
    if (!package.succeeded()) {
        closeNetWait();
        return showRefusal(package);
    }
    PetCardInfo& card = *detailReply_->card;
    // Cleared before the collection is updated, since that takes over this card's whole state,
    // place included.
    card.arraySlot = 0;
    // The switch shows the card's state again: left as the touch set it, it would show a card that no longer
    // assists as called, and its next touch would call it out under a switch that said otherwise.
    layout_.setChecked("but1", card.called != 0);
    if (PetCardUI* collection = PetCardUI::getInstance(true))
        collection->updatePetCard(&card);
    // With the magic array open, its contents are asked for again and the pop-up makes way for it.
    // Without it the pop-up stays and only the wait ends.
    if (PetMagicArrayUI* array = PetMagicArrayUI::getInstance()) {
        array->reqMagicArrayInfo();
        return close();
    }
    closeNetWait();
}

void PetCardDetail::openNext() {
    // Lets through only the three choices that open a trainer, so the default case below stands
    // for kSkills alone.
    if (afterClose_ != kUpgrade && afterClose_ != kEvolution && afterClose_ != kSkills)
        return;
    // The trainers take a main card, not the full record. The bonus is a field of the reply rather
    // than of its card, and so is set separately.
    PetCardInfoBase card;
    card.resetByPetInfo(detailReply_->card.get());
    card.bonusPercent = detailReply_->bonusPercent;
    switch (afterClose_) {
    case kUpgrade:
        openScreenAbove(*this, PetCardUpgrade::create(&card));
        break;
    case kEvolution:
        openScreenAbove(*this, PetCardEvolution::create(&card));
        break;
    default:
        openScreenAbove(*this, PetCardSkill::create(&card));
        break;
    }
}

} // namespace quivane
