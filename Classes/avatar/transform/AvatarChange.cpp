/*
 * Runs one profession picker in two modes, creation and change. Both inits open a layout and go
 * through makeButtons, which turns the server's codes into offers_ and list rows that share one
 * index; current_ is the chosen index, or -1 when there are no offers. Choosing a button redraws
 * the picture, description and figure and, in change mode, the buy or change controls. A change or
 * purchase queues the index it was asked for, and its reply takes that index back, so the result
 * lands on the right button even if the choice has moved.
 */
#include "Classes/avatar/transform/AvatarChange.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/avatar/profession/ProfessionTable.h"
#include "Classes/avatar/transform/AvatarMenuUI.h"
#include "Classes/avatar/transform/AvatarProfMessages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/avatar.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

namespace table = profession_table;

constexpr char kTemplate[] = "zy99";
// The names of the copies, by which the guide finds them.
constexpr char kCreationChoice[] = "change";
constexpr char kChangeChoice[] = "secondChange";
constexpr char kOwnedTemplate[] = "yy99";
constexpr char kList[] = "hsgdk";
constexpr char kPicture[] = "zy";
constexpr char kDescription[] = "zyms";
constexpr char kFigure[] = "zhiye";
constexpr char kCreate[] = "hsqd";
constexpr char kChange[] = "b10";
constexpr char kBuy[] = "b11";
constexpr char kNeed[] = "1";
constexpr char kDiamonds[] = "2";

constexpr int kOwnedMarkTag = 99;
constexpr float kButtonGap = 25;
/// Of the button's width, from its left edge.
constexpr float kOwnedMarkX = 0.1f;

/// The first row, code 2, is never offered to the form.
bool offeredToTheForm(int code) {
    // An unknown code has row -1 and fails along with row 0; rows from 1 up pass.
    return table::getProIndex(code) > 0;
}

void closeTheFrame() {
    if (AvatarMenuUI* menu = AvatarMenuUI::getInstance())
        menu->setClosedEvent();
}

std::string formProfessionName(int code) {
    const TextId name{TextFile::Attribute, code};
    // A code without a text gives an empty name, so the question can still be put together.
    return hasText(name) ? text(name) : std::string();
}

} // namespace

AvatarChange* AvatarChange::createSelected(const AvatarProfResponse* response) {
    auto* screen = response ? engine::create<AvatarChange>() : nullptr;
    // A screen whose init fails is not returned and is left to the autorelease pool.
    return screen && screen->initSelected(*response) ? screen : nullptr;
}

AvatarChange* AvatarChange::createChange(const AvatarProfChangeResponse* response) {
    auto* screen = response ? engine::create<AvatarChange>() : nullptr;
    return screen && screen->initChange(*response) ? screen : nullptr;
}

bool AvatarChange::initSelected(const AvatarProfResponse& response) {
    // Done before the layout is opened, so the wait does not stay up when opening fails.
    closeNetWait();
    if (!openLayout(kSelectedLayout, Presentation::FullScreen))
        return false;
    layout_.hide("bt", "zyxz", "qd");
    layout_.show("hsbt", "hszyxz", kCreate);
    layout_.onTap(kCreate, {this, &AvatarChange::askToCreate});
    // With no selection types each offer falls back to kToBuy. The creation page does not mark it,
    // because dressButton stops before the owned mark in that mode.
    makeButtons(response.getProfs(), {});
    updateContent();
    return true;
}

bool AvatarChange::initChange(const AvatarProfChangeResponse& response) {
    closeNetWait();
    if (!openLayout(kChangeLayout))
        return false;
    // Must be set before makeButtons, which goes by it for the name of the copies, the owned marks
    // and the first state of the buttons.
    changeMode_ = true;
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.onTap(kBuy, {this, &AvatarChange::askToBuy});
    layout_.onTap(kChange, {this, &AvatarChange::change});
    setNeedDia(response.getNeedDia());
    if (!makeButtons(response.getProfs(), response.getSelcteType()))
        return false;
    updateContent();
    showPrices(userData().getDiamond(), needDiamonds_);
    return true;
}

bool AvatarChange::makeButtons(const std::vector<int>& codes, const std::vector<unsigned char>& selectTypes) {
    replies_.onAnswer(msg::ReqChangeAvatarReply, {this, &AvatarChange::onChanged});
    replies_.onAnswer(msg::ReqBufAvatarReply, {this, &AvatarChange::onBought});
    buttons_.attach(layout_, kList, kTemplate);
    const auto* model = layout_.get(kTemplate);
    if (!model || !layout_.get(kList))
        return false;
    buttons_.setSpacing(model->getPosition(), {0, kButtonGap});
    buttons_.rename(kTemplate, choiceName());
    buttons_.onTap(choiceName(), {this, &AvatarChange::choose});
    // The limit counts buttons made, not codes read, so a code that is passed over does not use up
    // one of the sixteen places.
    for (size_t offer = 0; offer < codes.size() && offers_.size() < kMostButtons; ++offer) {
        if (!offeredToTheForm(codes[offer]))
            continue;
        // The copy's components carry the offer's number; the button itself is tagged with its profession.
        Layout::Component* copy = buttons_.copyNext(int(offer));
        // A failed copy is skipped before anything is stored, which keeps offers_ and the rows in
        // step.
        if (!copy)
            continue;
        copy->setVisible(true);
        copy->setTag(codes[offer]);
        // The button index and the offer's number can differ: if the list starts with code 2,
        // which is not offered, the second code gets button 0 but number 1. A missing selection
        // type counts as kToBuy.
        offers_.push_back(
            {codes[offer], offer < selectTypes.size() ? selectTypes[offer] : kToBuy, int(offer)});
        // The row has to be in the list before it is dressed, since dressButton fetches the toggle
        // and the offer by the same index.
        buttons_.add(copy);
        dressButton(offers_.size() - 1);
    }
    buttons_.finish();
    buttons_.scrollToTop();
    // An empty list still makes a valid page. Here current_ stays -1, so the content is cleared
    // and the create, buy and change handlers return at once.
    if (offers_.empty()) {
        updateButton(kToBuy);
        return true;
    }
    current_ = 0;
    buttons_.checkOnly(0, choiceName());
    if (changeMode_)
        updateButton(offers_.front().selectType);
    return true;
}

const char* AvatarChange::choiceName() const {
    return changeMode_ ? kChangeChoice : kCreationChoice;
}

void AvatarChange::dressButton(size_t button) {
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(buttons_.row(button).root());
    if (!toggle)
        return;
    const Offer& offer = offers_[button];
    // The lookup needs a code that the table has: makeButtons lets in rows above 0, and
    // repUpdateTogButton turns away codes whose row is -1.
    const table::Row& row = table::row(table::getProIndex(offer.code));
    toggle->setSelectedTouchInvalid(true);
    toggle->setImgTextUp(qv::UILayerImage::createFromPath(table::toggleUpPicture(row)));
    toggle->setImgTextDown(qv::UILayerImage::createFromPath(table::toggleDownPicture(row)));
    if (!changeMode_)
        return;
    // A button is dressed again after a change or a purchase, so the mark is looked up by its tag
    // and reused; otherwise a new one would be stacked on it each time.
    engine::Node* mark = toggle->getChildByTag(kOwnedMarkTag);
    if (!mark) {
        mark = layout_.copy(kOwnedTemplate, offer.number);
        if (!mark)
            return;
        mark->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = toggle->getContentSize();
        // Places the mark's centre: on a toggle 200 wide and 60 high it sits at 20, 30.
        mark->setPosition(size.width * kOwnedMarkX, size.height / 2);
        toggle->addChild(mark, 1, kOwnedMarkTag);
    }
    mark->setVisible(offer.selectType != 0);
}

void AvatarChange::choose(size_t button) {
    if (button >= offers_.size())
        return;
    current_ = int(button);
    buttons_.checkOnly(button, choiceName());
    updateContent();
    if (changeMode_)
        updateButton(offers_[button].selectType);
}

void AvatarChange::updateContent() {
    // Happens when no code got a button; the three areas are emptied because there is no
    // profession to look up.
    if (current_ < 0) {
        for (const char* shown : {kPicture, kDescription, kFigure})
            layout_.clear(shown);
        return;
    }
    const int code = currentCode();
    const table::Row& row = table::row(table::getProIndex(code));
    layout_.setPicture(kPicture, table::professionPicture(code));
    showProfessionDescription(layout_, kDescription, row);
    updateProCharacter();
}

void AvatarChange::updateProCharacter() {
    if (auto* canvas = layout_.get(kFigure))
        preview_.show(*canvas, currentCode(), table::getProIndex(currentCode()),
                      table::getWeaponType(currentCode()));
}

bool AvatarChange::shows(const char* name) const {
    return changeMode_ || layout_.has(name);
}

// Type 1 shows the change button and hides the five price controls, type 0 does the reverse, and a
// type such as 2 hides both groups.
void AvatarChange::updateButton(uint8_t selectType) {
    if (shows(kChange))
        layout_.setVisible(kChange, selectType == kOwned);
    for (const char* price : {kBuy, "wmts1", "wmts2", kNeed, "unname1"})
        if (shows(price))
            layout_.setVisible(price, selectType == kToBuy);
}

void AvatarChange::showPrices(int64_t diamonds, int64_t need) {
    if (shows(kDiamonds))
        layout_.setNumber(kDiamonds, diamonds);
    if (shows(kNeed))
        layout_.setNumber(kNeed, need);
}

// Requests.

void AvatarChange::askToCreate() {
    if (current_ < 0)
        return;
    // The code is copied into the handler, so the request is for the profession that the question
    // names, even if current_ moves while the box is open.
    const int code = currentCode();
    boxes_.open({.text = text(kReallyCreate, formProfessionName(code)),
                 .onOk =
                     [this, code] {
                         SendHandler::reqCreateAvatar(uint8_t(code));
                         setClosedEvent();
                         closeTheFrame();
                     },
                 .okCommand = "selected",
                 .cancelCommand = "calcel"});
}

void AvatarChange::askToBuy() {
    if (current_ < 0)
        return;
    // Button and code are both fixed when the question opens, so the confirmed purchase matches
    // its wording.
    const auto button = size_t(current_);
    const int code = currentCode();
    boxes_.open({.text = text(kReallyBuy, needDiamonds_, formProfessionName(code)),
                 .onOk =
                     [this, button, code] {
                         showNetWait();
                         // Queued on confirmation, not when the box opens: a cancelled question
                         // sends no request, and an index left in the queue would be matched with
                         // a later reply.
                         buying_.asked(button);
                         SendHandler::reqBufAvatar(uint8_t(code));
                     },
                 .okCommand = "buyAvatar",
                 .cancelCommand = "calcel"});
}

void AvatarChange::change() {
    if (current_ < 0)
        return;
    // The index goes into the queue together with the request, so that queue and replies stay in
    // the same order.
    changing_.asked(size_t(current_));
    SendHandler::reqChangeAvatar(uint8_t(currentCode()));
    const User* user = GameWorld::localUser();
    // If the player is in the transformed state, the frame closes right after the request instead
    // of staying open for the answer.
    if (user && user->getAvatar() == Player::kTransformed)
        closeTheFrame();
}

// Replies.

void AvatarChange::onChanged(NetPackage& package) {
    // Taken before the success test, because a refusal uses up its request too. With changes asked
    // for buttons 2 and 4 and the first refused, leaving 2 in the queue would make the second
    // reply relabel button 2.
    const std::optional<size_t> asked = changing_.answered();
    const std::string words = package.popString();
    if (!package.succeeded())
        return;
    // A reply cut short reads zero for what it lacks: no follow-up flag is a plain warning, and no
    // profession relabels nothing.
    const bool followUp = package.popU8() != 0;
    const int code = followUp ? package.popU8() : 0;
    if (!followUp)
        return showWarning(words, rgb::kRed);
    // Only a change that this page asked for has a button to relabel; the question stands either way.
    if (asked)
        repUpdateTogButton(*asked, code);
    // The handler captures nothing from the page, so it works without relying on this object.
    boxes_.open({.text = words,
                 .onOk =
                     [] {
                         showNetWait();
                         SendHandler::reqAvatarOrUserGoBattle();
                         closeTheFrame();
                     },
                 .okCommand = "changeAvatar"});
}

void AvatarChange::repUpdateTogButton(size_t button, int code) {
    // A profession that the table lacks relabels nothing.
    if (button >= offers_.size() || table::getProIndex(code) < 0)
        return;
    Offer& offer = offers_[button];
    offer.code = code;
    buttons_.retagRow(button, code);
    dressButton(button);
    // If the player has moved to another button meanwhile, just the list entry is relabelled; the
    // content and controls belong to the current choice.
    if (int(button) != current_)
        return;
    updateContent();
    updateButton(kOwned);
}

void AvatarChange::onBought(NetPackage& package) {
    // As with changes, the index is taken off the queue whether or not the purchase succeeded.
    const std::optional<size_t> asked = buying_.answered();
    const std::string words = package.popString();
    if (package.succeeded()) {
        const uint32_t diamonds = package.popU32();
        const uint32_t need = package.popU32();
        // Both numbers must have arrived: a short package reads as zero and would show an empty
        // balance or a free price.
        if (!package.truncated()) {
            // The new price is kept for the next purchase question as well as shown below.
            setNeedDia(int(need));
            if (asked && *asked < offers_.size()) {
                // Stored in the offer, not just drawn, so that choosing this button later brings
                // up the change button instead of the price.
                offers_[*asked].selectType = kOwned;
                dressButton(*asked);
                if (int(*asked) == current_)
                    updateButton(kOwned);
            }
            // Balance and price are refreshed even when the reply matches no waiting offer.
            showPrices(diamonds, need);
        }
    }
    // Reached on success, refusal and a short reply alike, so the server's words are shown in each
    // case.
    showWarning(words, rgb::kRed);
}

} // namespace quivane
