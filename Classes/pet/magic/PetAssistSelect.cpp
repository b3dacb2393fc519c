/*
 * Lets the player pick one card for a place and sends the choice to the server. Opened by place
 * alone, it asks for the list and stays hidden until the reply is read; each card then becomes a
 * copy of the template entry in the scrolling pane. An entry's slot holds a plain pointer to its
 * record in cardList_, and a tap follows that pointer back to the card. The place decides which
 * request goes out, and the picker closes after any choice.
 */
#include "Classes/pet/magic/PetAssistSelect.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardCell.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetMagicMessages.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"

namespace quivane {
namespace {

constexpr char kTemplate[] = "1";
constexpr char kPane[] = "huad";

} // namespace

PetAssistSelect* PetAssistSelect::create(int place) {
    return engine::create<PetAssistSelect>(place);
}

// Built by hand because init takes an argument here. Until autorelease the picker belongs to this
// function, which deletes it if the layout fails to open.
PetAssistSelect* PetAssistSelect::create(std::vector<unsigned long long>& cardIds, int place) {
    auto* picker = new PetAssistSelect(place);
    if (!picker->init(cardIds)) {
        delete picker;
        return nullptr;
    }
    picker->autorelease();
    return picker;
}

// The handlers are set here rather than in init so that both init overloads share them.
PetAssistSelect::PetAssistSelect(int place) : place_(place) {
    replies_.on(msg::ReqAssistPetListReply, {this, &PetAssistSelect::onList});
    for (const char* name : {"1", "wpp", "nk"})
        layout_.onTap(name, [this, name](Layout::Component& component) { choose(component, name); });
}

// A page of its own over the magic array: a touch beside its list must not reach the array's places beneath.
bool PetAssistSelect::openPicker() {
    return openLayout(kLayout, Presentation::Modal);
}

bool PetAssistSelect::init() {
    if (!openPicker())
        return false;
    layout_.hide(kTemplate);
    showNetWait();
    SendHandler::reqAssistPetList();
    // Kept out of sight while the list is on its way; showPetList makes it visible, and a refusal
    // closes it without its having been shown.
    setVisible(false);
    return true;
}

bool PetAssistSelect::init(std::vector<unsigned long long>&) {
    return openPicker();
}

void PetAssistSelect::setClosedEvent() {
    setClosed();
}

void PetAssistSelect::onList(NetPackage& package) {
    if (!package.succeeded()) {
        closeNetWait();
        showRefusal(package);
        return setClosedEvent();
    }
    auto cards = readList<uint16_t>(package, [](NetPackage& in) {
        PetCardInfo card;
        card.read(in);
        return card;
    });
    closeNetWait();
    // Tested before anything is replaced, so a cut-off list leaves the present entries and their
    // records untouched.
    if (package.truncated())
        return;
    // The entries go before the records they point at.
    chosen_ = nullptr;
    if (Layout::Component* pane = layout_.find(kPane))
        for (engine::Node* entry : entries_)
            pane->removeComponent(entry);
    entries_.clear();
    // This frees the old records, which is why chosen_ and the entries pointing at them were
    // cleared above.
    cardList_ = std::move(cards);
    showPetList();
}

void PetAssistSelect::showPetList() {
    setVisible(true);
    if (qv::UIScrollView* view = layout_.scrollView(kPane))
        view->lookAt(0, 0, false);
    Layout::Component* pane = layout_.find(kPane);
    Layout::Component* model = layout_.find(kTemplate);
    if (!pane || !model)
        return;
    // Entries are stacked downward from the template's own place. With the template at y 10 and 80
    // high, they stand at 10, 90, 170 and so on.
    const engine::Point origin = model->getPosition();
    const float height = model->getContentSize().height;
    for (size_t index = 0; index < cardList_.size(); ++index) {
        Layout::Component* entry = layout_.copy(kTemplate, int(index));
        if (!entry)
            return;
        entry->setPosition(origin.x, origin.y + float(index) * height);
        // The entry keeps this element's address, so cardList_ must not grow, shrink or be
        // reassigned while entries are shown; onList removes them first.
        fillAPetCard(&cardList_[index], dynamic_cast<ui::UEPFileNode*>(entry));
        pane->addComponent(entry);
        entries_.push_back(entry);
    }
    // Done after the last entry is added, so that the scrolling range takes in the whole list.
    if (qv::UIScrollView* view = layout_.scrollView(kPane))
        view->resetBounds();
}

bool PetAssistSelect::fillAPetCard(PetCardInfo* card, ui::UEPFileNode* node) {
    if (!card || !node)
        return false;
    const LayoutView entry(node);
    entry.setNumber("tx0", card->level);
    entry.setText("tx1", card->name, petCardNameColor(*card));
    entry.setText("hsxl", card->seriesText, petCardSeriesColor(*card));
    entry.setNumber("tx2", card->rating);
    entry.setText("tx3", petCardRange(*card));
    entry.setText("tx4", card->infoText);
    if (Layout::Component* slot = entry.get("1")) {
        entry.empty("1");
        entry.fill("1", petCardCell(*card, slot->getContentSize(), true));
        // The link that choose reads back. It is a borrowed pointer: the record stays owned by
        // cardList_.
        slot->setUserData(card);
    }
    return false;
}

// A tap on "nk" lands on a component that does not hold the card itself, so its slot "1" is
// searched for within it; for the other names the tapped component's own user data is taken. If
// that is null, nothing is sent and the picker just closes.
void PetAssistSelect::choose(Layout::Component& component, const std::string& name) {
    chosen_ = nullptr;
    if (name == "nk") {
        auto* slot = component.findChild("1", true);
        if (!slot)
            return;
        chosen_ = static_cast<PetCardInfo*>(slot->getUserData());
    } else {
        chosen_ = static_cast<PetCardInfo*>(component.getUserData());
    }
    if (chosen_)
        reqSelected(chosen_->id);
    // Closes at once, without waiting for the server's answer to the request.
    setClosedEvent();
}

// Place 0 sends the call request with the card alone. Any other place goes along with the card:
// place 3 and card 57 send PetMagicAddAssitRequest(3, 57).
void PetAssistSelect::reqSelected(unsigned long long cardId) {
    showNetWait();
    if (place_ == 0)
        SendHandler::sendMessage(PetCardCallRequest(cardId));
    else
        SendHandler::sendMessage(PetMagicAddAssitRequest(place_, cardId));
}

} // namespace quivane
