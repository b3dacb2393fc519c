/*
 * Lets the player choose, for two qualities of equipment, whether auto-fight picks it up or
 * decomposes it, and keeps the two from being on together. One table describes both qualities, and
 * the same handlers serve each row of it. When a choice conflicts with the other one, or the VIP
 * level is too low, the toggle is first set back and a box asks; settings and toggles then change
 * only in the box's confirmation. The results go into the shared `ProtectionAI`.
 */
#include "Classes/battle/autofight/PickupUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/reward/vip/VipState.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <algorithm>
#include <array>

namespace quivane {

/// The toggles and settings of one quality of equipment. Picking it up and decomposing it exclude each other.
struct PickupUI::Quality {
    const char* pickUp;
    const char* decompose;
    const char* allowed;               ///< Shown when the VIP level suffices.
    std::array<const char*, 2> denied; ///< Shown when it does not.
    // The getters and setters are member pointers, so one handler can work on either quality's
    // settings.
    bool (ProtectionAI::*picking)() const;
    void (ProtectionAI::*setPicking)(bool);
    bool (ProtectionAI::*decomposing)() const;
    void (ProtectionAI::*setDecomposing)(bool);
    TextId dropPickingUp;   ///< Asked before decomposing wins over picking up.
    TextId stopDecomposing; ///< Asked before picking up wins over decomposing.
    // The commands given to the confirm button of the two questions above.
    const char* dropPickingUpCommand;
    const char* stopDecomposingCommand;
};

namespace {

constexpr char kLayout[] = "guaji/ui_fuzhubaohu_xuan.gui.xml";
constexpr TextId kVipLevelNeeded{TextFile::Warning, 400};
/// Outside every event that the boxes' holder knows, so that no close by event takes these boxes.
constexpr PopUpEvent kBoxEvent = PopUpEvent(-256);

const std::array<PickupUI::Quality, 2>& allQualities() {
    // Static because the toggle handlers and the boxes' callbacks keep references to these entries
    // long after `init` has returned.
    static const std::array<PickupUI::Quality, 2> all{{
        {"button1",
         "button3",
         "t3",
         {"t31", "t32"},
         &ProtectionAI::getPuWhiteFunction,
         &ProtectionAI::setPuWhiteFunction,
         &ProtectionAI::isFenjieWhite,
         &ProtectionAI::setFenjieWhite,
         {TextFile::Warning, 401},
         {TextFile::Warning, 403},
         "baisetishi",
         "nopuwhite"},
        {"button2",
         "button4",
         "t4",
         {"t41", "t42"},
         &ProtectionAI::getPuBuleFunction,
         &ProtectionAI::setPuBuleFunction,
         &ProtectionAI::isFenjieBlue,
         &ProtectionAI::setFenjieBlue,
         {TextFile::Warning, 402},
         {TextFile::Warning, 404},
         "lansetishi",
         "nopublue"},
    }};
    return all;
}

} // namespace

PickupUI* PickupUI::node() {
    return engine::create<PickupUI>();
}

ProtectionAI& PickupUI::settings() const {
    return *userData().getProtectionAI();
}

void PickupUI::setClosedEvent() {
    setClosed();
}

bool PickupUI::init() {
    // `settings()` dereferences the pointer unchecked, so the screen must not open without it.
    if (!userData().getProtectionAI() || !openLayout(kLayout, Presentation::Modal))
        return false;
    for (const Quality& quality : allQualities()) {
        layout_.onToggle(quality.pickUp, [this, &quality](bool on) { onPickUp(quality, on); });
        layout_.onToggle(quality.decompose, [this, &quality](bool on) { onDecompose(quality, on); });
    }
    updateUI();
    return true;
}

void PickupUI::updateUI() {
    for (const Quality& quality : allQualities()) {
        layout_.setChecked(quality.pickUp, (settings().*quality.picking)());
        layout_.setChecked(quality.decompose, (settings().*quality.decomposing)());
        const auto* toggle = layout_.get(quality.decompose);
        // The VIP level that decomposing needs is stored in the layout as the toggle's user tag.
        // If the toggle is missing, level 0 is used.
        showVipLevel(quality, toggle ? toggle->getEditUserTag() : 0);
    }
}

void PickupUI::showVipLevel(const Quality& quality, int level) {
    // Reaching the level is enough: with 3 required, level 3 shows the `allowed` node and level 2
    // the two `denied` ones.
    const bool allowed = VipState::getCurVIPLevel() >= level;
    layout_.setVisible(quality.allowed, allowed);
    for (const char* name : quality.denied)
        layout_.setVisible(name, !allowed);
}

void PickupUI::onPickUp(const Quality& quality, bool on) {
    ProtectionAI& ai = settings();
    // Switching off never conflicts, nor does switching on while decomposing is off, so both are
    // stored without a question.
    if (!on || !(ai.*quality.decomposing)())
        return (ai.*quality.setPicking)(on);
    // The touch has already checked the toggle. It is unchecked until the player confirms, so that
    // a cancelled box leaves the screen in line with the settings.
    layout_.setChecked(quality.pickUp, false);
    ask(text(quality.stopDecomposing), quality.stopDecomposingCommand, [this, &quality] {
        // On confirmation both settings and both toggles change together, which keeps the pair
        // exclusive.
        layout_.setChecked(quality.pickUp, true);
        (settings().*quality.setPicking)(true);
        (settings().*quality.setDecomposing)(false);
        layout_.setChecked(quality.decompose, false);
    });
}

void PickupUI::onDecompose(const Quality& quality, bool on) {
    // Stopping needs neither a VIP level nor a question.
    if (!on)
        return (settings().*quality.setDecomposing)(false);
    // Set back before any check; `doFenjie` checks it again once decomposing is really switched
    // on.
    layout_.setChecked(quality.decompose, false);
    doFenjie(layout_.get<ui::UEPToggleButton>(quality.decompose));
}

void PickupUI::doFenjie(ui::UEPToggleButton* toggle) {
    if (!toggle)
        return;
    const auto& all = allQualities();
    // Only the toggle is passed in, so its quality is found by its name. A toggle that is no
    // decompose toggle is ignored.
    const auto found = std::ranges::find_if(
        all, [&](const Quality& quality) { return toggle->getName() == quality.decompose; });
    if (found == all.end())
        return;
    const Quality& quality = *found;
    const int needed = toggle->getEditUserTag();
    // The level is tested before the conflict with picking up, so a player below it gets only the
    // recharge offer and no setting changes.
    if (VipState::getCurVIPLevel() < needed) {
        ask(text(kVipLevelNeeded, needed), "ok", [] { openRecharge(); });
        return;
    }
    ProtectionAI& ai = settings();
    // The box closes with this screen, and the toggle goes only with it.
    const auto decompose = [this, &quality, toggle] {
        (settings().*quality.setPicking)(false);
        layout_.setChecked(quality.pickUp, false);
        (settings().*quality.setDecomposing)(true);
        toggle->setChecked(true);
    };
    // With picking up off there is nothing to give up, so decomposing starts without a question.
    if (!(ai.*quality.picking)())
        return decompose();
    ask(text(quality.dropPickingUp), quality.dropPickingUpCommand, decompose);
}

void PickupUI::ask(std::string markup, const char* okCommand, Callback<> onOk) {
    // Only a confirmation has a callback. Cancelling therefore changes nothing, which is why
    // callers set the toggle back before they ask.
    boxes_.open(
        {.text = std::move(markup), .onOk = std::move(onOk), .okCommand = okCommand, .event = kBoxEvent});
}

} // namespace quivane
