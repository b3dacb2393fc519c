/*
 * Draws the attribute rows of a shared enhancement model and sends the player's ticked choice as a
 * request. Opening the layout leads to refreshContent, which fills the rows and then refreshes the
 * costs and the gains; a tap on a check box reruns only the cost part. reqEnhance checks the
 * choice, remembers in sent_ that something was sent and raises the net wait. The reply goes
 * through onEnhanced into the model first, and the rows are then redrawn from it. On closing,
 * sent_ decides whether the screen beneath is told to reload.
 */
#include "Classes/soul/stone/SoulStoneEnhanceAttrUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/soulstone.h"
#include "Classes/soul/stone/SoulStoneDetailMenu.h"
#include "Classes/soul/stone/SoulStoneEnhanceData.h"
#include "Classes/soul/stone/SoulStoneLines.h"
#include "engine/base/Create.h"
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kNoneAllowsSoulExp{TextFile::Warning, 502};
constexpr TextId kNoneTicked{TextFile::Warning, 503};
constexpr TextId kNoneEnhanceable{TextFile::Warning, 504};
constexpr TextId kSoulExpNotAllowed{TextFile::Warning, 505};

constexpr int kRows = 3;
constexpr int kTextOutline = 8;

std::string checkBox(int row) {
    return numbered("button", row);
}

} // namespace

SoulStoneEnhanceAttrUI* SoulStoneEnhanceAttrUI::create(std::shared_ptr<SoulStoneEnhanceDataWrap> model) {
    return engine::create<SoulStoneEnhanceAttrUI>(std::move(model));
}

SoulStoneEnhanceAttrUI::SoulStoneEnhanceAttrUI() {
    for (int row = 1; row <= kRows; ++row)
        layout_.onTap(checkBox(row), {this, &SoulStoneEnhanceAttrUI::refreshConsume});
    layout_.onTap("b1", [this] { reqEnhance(kWithSoulExp); });
    layout_.onTap("b2", [this] { reqEnhance(kWithDiamonds); });
    // "b11" is shown in place of "b1" when no attribute takes soul experience, so its tap only
    // explains why.
    layout_.onTap("b11", [] { showError(text(kSoulExpNotAllowed)); });
}

bool SoulStoneEnhanceAttrUI::init(std::shared_ptr<SoulStoneEnhanceDataWrap> model) {
    // Modal: the enhancement screen's buttons beneath would otherwise take the touches beside the pop-up and
    // open a second one over the same model. Without a model it opens all the same, and does nothing.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    model_ = std::move(model);
    // Measured before refreshContent, because showEnhanceBar resizes "huang1" itself: read later,
    // the full width would be whatever the last progress left.
    barWidth_ = layout_.sizeOf("huang1").width;
    replies_.on(msg::ReqSoulStoneEnhanceReply, {this, &SoulStoneEnhanceAttrUI::onEnhanced});
    replies_.onlyWhileInScene(*this);
    refreshContent();
    return true;
}

void SoulStoneEnhanceAttrUI::onEnter() {
    Screen::onEnter();
    scheduleUpdate();
}

void SoulStoneEnhanceAttrUI::onExit() {
    unscheduleUpdate();
    Screen::onExit();
}

// Runs each frame while the pop-up is on stage, so both balances follow changes that come from
// elsewhere, without a notice for them.
void SoulStoneEnhanceAttrUI::update(float) {
    if (model_)
        layout_.setNumber("hunnengshowed", model_->getSoulExp());
    layout_.setNumber("diamondshowed", userData().getDiamond());
}

// The notice makes the enhancement screen drop the last gains and ask for the detail again.
// Closing without having sent a request changes nothing there, so no notice is posted.
void SoulStoneEnhanceAttrUI::setClosedEvent() {
    if (sent_)
        engine::NotificationCenter::instance().post(SoulStoneDetailMenu::kClosedNotice);
    setClosed();
}

void SoulStoneEnhanceAttrUI::refreshContent() {
    if (!model_)
        return;
    // getAttrs returns a copy; binding it to a const reference keeps that copy alive to the end of
    // the method.
    const auto& attrs = model_->getAttrs();
    for (int row = 1; row <= kRows; ++row)
        layout_.setVisible(numbered("sxkuang", row), int(attrs.size()) >= row);
    // Worked out afresh from all attributes before refreshConsume runs, which picks between "b1"
    // and "b11" by it.
    soulExpUsable_ = false;
    for (const SSoulStoneEnhanceAttr& attr : attrs) {
        // Every attribute that soul experience can raise counts, whether or not the layout has its row.
        soulExpUsable_ = soulExpUsable_ || FunctorCanNormalEnhance{}(attr);
        if (attr.slot < 1 || attr.slot > kRows)
            continue;
        const int row = attr.slot;
        layout_.setVisible(checkBox(row), attr.state != SSoulStoneEnhanceAttr::kFixed);
        showAttrName(layout_, numbered("sxname", row), attr.name, attr.nameColor);
        showEnhanceBar(layout_, numbered("bili", row), numbered("huang", row), attr.progressText,
                       attr.progress, barWidth_, kTextOutline);
    }
    refreshConsume();
    refreshEnhanceResult();
}

// Both prices depend on the ticks, so every check box tap comes here. The soul experience price
// turns red when it exceeds what the player has; an equal amount stays white, as it is enough.
void SoulStoneEnhanceAttrUI::refreshConsume() {
    if (!model_)
        return;
    const auto& attrs = model_->getAttrs();
    layout_.setVisible("bqldk", std::ranges::any_of(attrs, FunctorCanEnhance{}));
    layout_.setVisible("b1", soulExpUsable_);
    layout_.setVisible("b11", !soulExpUsable_);
    const auto ticked = getCheckBoxState();
    const std::vector<bool> flags(ticked.begin(), ticked.end());
    const uint32_t need = model_->getNeedSoulExp(flags);
    layout_.setNumber("ptqhjg", need, model_->getSoulExp() < need ? rgb::kRed : rgb::kWhite);
    layout_.setNumber("zsqhjg", model_->getNeedDiamond(flags));
}

// Gains are hidden first, since a new result may cover fewer rows than the one before. Before the
// first enhancement the list is empty and all the rows stay without a gain.
void SoulStoneEnhanceAttrUI::refreshEnhanceResult() {
    for (int row = 1; row <= kRows; ++row)
        layout_.hide(numbered("zfmun", row), numbered("jia", row));
    if (!model_)
        return;
    for (const SSoulStoneEnhanceResult& result : model_->getEnhanceResult()) {
        if (result.slot < 1 || result.slot > kRows)
            continue;
        const std::string gain = numbered("zfmun", result.slot);
        layout_.show(gain, numbered("jia", result.slot));
        if (Layout::Component* holder = layout_.get(gain)) {
            auto* words = TextShow::node(int(holder->getWidth()), 0, qv::COLOR_BLACK);
            words->addText(result.gainText, qv::TextAnchor::Left);
            layout_.empty(gain);
            layout_.fill(gain, words);
        }
    }
}

// Visibility counts because a box may keep its tick after its attribute has become fixed and the
// box was hidden. Entry 0 stands for "button1" and the first attribute.
std::array<bool, 3> SoulStoneEnhanceAttrUI::getCheckBoxState() const {
    std::array<bool, 3> ticked{};
    for (size_t index = 0; index < ticked.size(); ++index) {
        const std::string name = checkBox(int(index) + 1);
        ticked[index] =
            layout_.isChecked(name) && layout_.isVisible(name) && model_ && model_->getAttrs().size() > index;
    }
    return ticked;
}

// The checks run from the general to the particular, so the player gets the message that fits:
// soul experience unusable, nothing enhanceable, nothing ticked, and last, nothing among the
// ticked that takes soul experience.
void SoulStoneEnhanceAttrUI::reqEnhance(uint8_t mode) {
    if (!model_)
        return;
    const auto& attrs = model_->getAttrs();
    if (mode == kWithSoulExp && !soulExpUsable_)
        return showError(text(kSoulExpNotAllowed));
    if (std::ranges::none_of(attrs, FunctorCanEnhance{}))
        return showError(text(kNoneEnhanceable));
    const auto ticked = getCheckBoxState();
    if (std::ranges::none_of(ticked, [](bool on) { return on; }))
        return showError(text(kNoneTicked));
    std::vector<uint16_t> slots;
    bool anyWithSoulExp = false;
    for (size_t index = 0; index < attrs.size() && index < ticked.size(); ++index) {
        if (!ticked[index] || !FunctorCanEnhance{}(attrs[index]))
            continue;
        slots.push_back(attrs[index].slot);
        // One ticked attribute that takes soul experience is enough for that mode. With states 2
        // and 1 both ticked, both slots go into the request.
        anyWithSoulExp = anyWithSoulExp || FunctorCanNormalEnhance{}(attrs[index]);
    }
    if (slots.empty())
        return;
    if (mode == kWithSoulExp && !anyWithSoulExp)
        return showError(text(kNoneAllowsSoulExp));
    // Set before the reply is known, so closing the pop-up reloads the screen beneath even after a
    // refusal.
    sent_ = true;
    showNetWait();
    SendHandler::reqSoulStoneEnhance(model_->getStoneId(), mode, slots);
}

void SoulStoneEnhanceAttrUI::onEnhanced(NetPackage& package) {
    if (!model_)
        return;
    model_->onReceived(package);
    // The wait ends for success and refusal alike, so it must come before the result is looked at.
    closeNetWait();
    if (package.getResult() != 0)
        return showRefusal(package);
    onReceivedEnhanceResult();
}

} // namespace quivane
