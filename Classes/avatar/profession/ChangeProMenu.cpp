/*
 * Turns the body of a server notice into a choice between at most two professions and sends the
 * one the player confirms. The codes kept from the notice and one index into them drive the
 * toggles, picture, description and figure; the matching table row index is stored beside them and
 * is -1 for a code the table lacks. Tapping another toggle moves the index and redraws those
 * parts, while confirming opens a box whose OK sends the request. A successful reply, heard
 * between entering and leaving the scene, closes the screen.
 */
#include "Classes/avatar/profession/ChangeProMenu.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/avatar/profession/ProfessionTable.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/quest.h"
#include "Classes/social/weibo/WeiboUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <array>

namespace quivane {
namespace {

namespace table = profession_table;

// An offer's position picks its toggle: the first code kept gets zy2, the second zy3.
constexpr std::array<const char*, ChangeProMenu::kMostOffers> kToggles{"zy2", "zy3"};
constexpr char kCurrentName[] = "zy1";
constexpr char kPicture[] = "zy";
constexpr char kDescription[] = "zyms";
constexpr char kFigure[] = "zhiye";
constexpr char kConfirm[] = "qd";

// The name has no field of its own in the row: code 12 has its description at text 26, so its name
// is text 25.
std::string professionName(const table::Row& row) {
    return text(TextId{TextFile::RoleIntro, row.descriptionText - 1});
}

} // namespace

ChangeProMenu* ChangeProMenu::create(NetPackage* notice) {
    auto* screen = engine::create<ChangeProMenu>();
    return screen && screen->initWithPackage(notice) ? screen : nullptr;
}

// The wait indicator is closed before any check, so it goes away even when the notice or layout is
// missing and create() returns null.
bool ChangeProMenu::initWithPackage(NetPackage* notice) {
    closeNetWait();
    if (!notice || !openLayout(kLayout, Presentation::FullScreen))
        return false;
    layout_.setChecked(kToggles[0], true);
    const uint32_t count = notice->popCount<uint16_t>();
    std::vector<uint8_t> codes(count);
    for (uint8_t& code : codes)
        code = notice->popU8();
    // The whole list is read before it is cut to kMostOffers, so a body that ends early is refused
    // even if its first two codes arrived. With three codes, the third is read and then dropped.
    if (notice->truncated())
        return false;
    if (codes.size() > kMostOffers)
        codes.resize(kMostOffers);
    offers_ = std::move(codes);

    for (size_t offer = 0; offer < kMostOffers; ++offer)
        layout_.setVisible(kToggles[offer], offer < offers_.size());
    layout_.onTapOneOf({kToggles.begin(), kToggles.end()}, [this](int offer) { choose(size_t(offer)); });
    layout_.onTap(kConfirm, {this, &ChangeProMenu::askToConfirm});
    initCurProName();
    // An empty list still opens the screen, with both toggles hidden and just the current name
    // filled in; chosenIndex_ stays -1, which makes askToConfirm do nothing.
    if (offers_.empty())
        return true;
    updateContent();
    initToggleBtnImg();
    scheduleUpdate();
    return true;
}

void ChangeProMenu::onEnter() {
    Screen::onEnter();
    replies_.onSuccess(msg::RequestChangeProReply, {this, &ChangeProMenu::setClosedEvent});
}

void ChangeProMenu::onExit() {
    replies_.stop(msg::RequestChangeProReply);
    Screen::onExit();
}

void ChangeProMenu::setClosedEvent() {
    // Above a sharing screen, only this one goes.
    MenuManage* stack = getControllerMenuManage();
    if (stack && stack->getControllerByObject(this))
        setClosedOnly(true);
    setClosed();
}

bool ChangeProMenu::checkController(MenuController* other) {
    return WeiboUI::isSharingScreen(other);
}

void ChangeProMenu::initCurProName() {
    const User* user = GameWorld::localUser();
    const std::string picture = user ? table::currentNamePicture(user->getPro()) : std::string();
    if (picture.empty())
        layout_.clear(kCurrentName);
    else
        layout_.fillCentered(kCurrentName, uprightSprite(picture));
}

// A code without a table row keeps the images its toggle has in the layout.
void ChangeProMenu::initToggleBtnImg() {
    for (size_t offer = 0; offer < offers_.size(); ++offer) {
        const int index = table::getProIndex(offers_[offer]);
        auto* button = layout_.find<ui::UEPToggleButton>(kToggles[offer]);
        if (index < 0 || !button)
            continue;
        button->setImgTextUp(qv::UILayerImage::createFromPath(table::toggleUpPicture(table::row(index))));
        button->setImgTextDown(qv::UILayerImage::createFromPath(table::toggleDownPicture(table::row(index))));
    }
}

// Redraws all that depends on chosen_, which must stay below offers_.size(). The effect counter
// goes back to -1 together with the new figure, whose action sequence starts from its first step;
// that keeps the first effect paired with the first pause.
void ChangeProMenu::updateContent() {
    if (offers_.empty())
        return;
    chosenIndex_ = table::getProIndex(offers_[chosen_]);
    preview_.restartEffects();
    updateToggleBtnStatus();
    layout_.setPicture(kPicture, table::professionPicture(offers_[chosen_]));
    // A profession that the table lacks has no description or model to show.
    if (chosenIndex_ < 0) {
        layout_.empty(kDescription);
        layout_.empty(kFigure);
        return;
    }
    showProfessionDescription(layout_, kDescription, table::row(chosenIndex_));
    updateProCharacter();
}

void ChangeProMenu::updateToggleBtnStatus() {
    for (size_t offer = 0; offer < kMostOffers; ++offer)
        layout_.setChecked(kToggles[offer], offer == chosen_);
}

void ChangeProMenu::updateProCharacter() {
    if (auto* canvas = layout_.get(kFigure))
        preview_.show(*canvas, offers_[chosen_], chosenIndex_, getWeaponType());
}

int ChangeProMenu::getWeaponType() const {
    return offers_.empty() ? -1 : table::getWeaponType(offers_[chosen_]);
}

// Both early returns set the toggles again from chosen_, because a tap may already have changed
// the look of the touched one.
void ChangeProMenu::choose(size_t offer) {
    if (offers_.empty() || offer >= offers_.size())
        return updateToggleBtnStatus();
    // Touching the toggle that is on leaves it on, and rebuilds nothing.
    if (offer == chosen_)
        return updateToggleBtnStatus();
    chosen_ = offer;
    updateContent();
}

void ChangeProMenu::askToConfirm() {
    // Nor a name to ask about.
    if (offers_.empty() || chosenIndex_ < 0)
        return;
    // The code is copied into the callback, so the request carries the profession named in the box
    // and needs nothing from the screen when OK is tapped.
    const uint8_t code = offers_[chosen_];
    boxes_.open({.text = text(kReallyChange, professionName(table::row(chosenIndex_))),
                 .onOk =
                     [code] {
                         showNetWait();
                         SendHandler::requestChangePro(code);
                     },
                 .okCommand = "confirm",
                 .cancelCommand = "back"});
}

} // namespace quivane
