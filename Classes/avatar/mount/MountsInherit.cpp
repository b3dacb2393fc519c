/*
 * Runs the passing of growth from one source mount to a target picked from the player's other
 * mounts. Touching a row asks the server for a quote, and the answer is kept with the id of the
 * mount it was asked for. The panel and the confirmations read it through entry(), which gives a
 * price only while that mount is still the target. Confirming goes through one or more question
 * boxes, each tied to the quote it was opened for, before the request is sent. A successful
 * inheritance uses the quote up, and change notices bring the source and the candidates up to
 * date.
 */
#include "Classes/avatar/mount/MountsInherit.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMounts.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/mount.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr TextId kAtLeastTwoMounts{TextFile::Menu, 207};
constexpr TextId kNoQuote{TextFile::Menu, 208};
constexpr TextId kTooLittleMoney{TextFile::Menu, 209};
constexpr TextId kTooFewDiamonds{TextFile::Menu, 210};
constexpr TextId kSomeAttributeFalls{TextFile::Menu, 216};
constexpr TextId kPerfectNeedsVip{TextFile::Warning, 527};
// Label names by row, not by attribute: kAttributeRowOrder says which attribute a row shows.
constexpr std::array<const char*, 4> kSourceLabels{"s1", "s2", "s3", "s4"};
constexpr std::array<const char*, 4> kTargetLabels{"s5", "s6", "s7", "s8"};
constexpr char kNormalBox[] = "checkbox5";
constexpr char kPerfectBox[] = "checkbox4";
constexpr int kTextBorder = 8;

/// The list of the mount screen, which is made when none is open.
std::vector<MountsInfo> mountScreenMounts() {
    const CMountsUI* mounts = CMountsUI::getInstance(false);
    return mounts ? mounts->getMountsInfo() : std::vector<MountsInfo>{};
}

const char* changeColor(int change) {
    return change > 0 ? "ff00ff00" : change < 0 ? "ffff0000" : "ffffffff";
}

} // namespace

MountsInherit* MountsInherit::node(const MountsInfo& source) {
    return engine::create<MountsInherit>(source);
}

// Keeps a copy of its own, so later changes to the mount reach this screen only through onChanged.
MountsInherit::MountsInherit(const MountsInfo& source) : source_(source) {}

bool MountsInherit::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    layout_.surface()->setTag(kLayoutTag);
    // The screen takes the touches beside its buttons, check boxes and rows; its surface takes none.
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.onTap(kPerfectBox, {this, &MountsInherit::choosePerfect});
    layout_.onTap(kNormalBox, {this, &MountsInherit::chooseNormal});
    layout_.onTap("bt1", {this, &MountsInherit::checkInherit});
    replies_.onAnswer(msg::MountsInheritReply, {this, &MountsInherit::onInherited});
    replies_.onAnswer(msg::MountsChanged, {this, &MountsInherit::onChanged});
    resetSRCInheritInfo();
    list_ = MountsList::node(layout_.surface());
    list_->attach(layout_, {this, &MountsInherit::chooseTarget});
    // The candidates must be gathered before the rows are made from them, because a row's index is
    // later used as an index into candidates_.
    getMountsListWithoutSelf(source_, false);
    list_->createMountsList(candidates_, false);
    layout_.surface()->addChild(list_.get());
    for (size_t row = 0; row < kTargetLabels.size(); ++row) {
        // A label that the layout lacks leaves its entry in targetTexts_ empty, which is why
        // resetDSTInheritInfo tests each one.
        auto* label = layout_.get(kTargetLabels[row]);
        if (!label)
            continue;
        const engine::Size size = label->getContentSize();
        TextShow* text = TextShow::node(int(size.width), kTextBorder, qv::COLOR_BLACK);
        text->setAnchorPoint(align::kLeft);
        // Left edge, half way up: in a label 24 high the text sits at y 12.
        text->setPosition(0, size.height / 2);
        label->addChild(text);
        targetTexts_[row] = text;
    }
    // Sets the mode directly and not through choosePerfect, which would greet a player below the
    // VIP level with the recharge question.
    setMode(userData().getCurVIP() >= kPerfectVipLevel ? kPerfect : kNormal);
    return true;
}

// Fills candidates_ with every mount but the source, in the order of the mount screen. `source` is
// taken by value because the caller passes source_, which the loop may overwrite. With no mounts
// to be had, candidates_ ends up empty and source_ stays as it is.
void MountsInherit::getMountsListWithoutSelf(MountsInfo source, bool refreshSource) {
    candidates_.clear();
    for (const MountsInfo& mount : mountScreenMounts()) {
        if (mount.id != source.id)
            candidates_.push_back(mount);
        else if (refreshSource)
            source_ = mount;
    }
}

void MountsInherit::resetSRCInheritInfo() {
    for (size_t row = 0; row < kSourceLabels.size(); ++row) {
        // The second row, "s2", shows attr[2] and not attr[1]. A value of 120 with a bonus of 15
        // reads "120(+15)".
        const size_t attribute = kAttributeRowOrder[row];
        layout_.setText(kSourceLabels[row], qv::stringFormat("{0%d}(+{1%d})", int(source_.attr[attribute]),
                                                             int(source_.attrBonus[attribute])));
    }
    layout_.setText("name", source_.name, qualityColor(source_.quality));
    CMounts::createImageNumber(layout_.get("level"), CMounts::kDigits,
                               qv::stringFormat("{0%d}", int(source_.level)), {0, 0.5f});
}

// Null without a target, with a quote for another mount, or with a quote too short for the mode.
// The pointer leads into quote_, so it must not be kept past a change of that vector.
const INHERIT_INFO* MountsInherit::entry() const {
    // A quote is the price for the mount it was asked for, and for no other that the player touched since.
    const MountsInfo* mount = target();
    if (!mount || mount->id != quotedId_)
        return nullptr;
    return mode_ < quote_.size() ? &quote_[mode_] : nullptr;
}

// The touched row is an index into candidates_, which may have been refilled since, so it is
// checked on each call. The pointer holds until the next refill.
const MountsInfo* MountsInherit::target() const {
    const size_t index = list_ ? list_->GetClickMountsLabel() : 0;
    return index < candidates_.size() ? &candidates_[index] : nullptr;
}

void MountsInherit::resetDSTInheritInfo() {
    const INHERIT_INFO* quoted = entry();
    const MountsInfo* mount = target();
    // Without a valid price the whole target side is blanked, so that no figures of an earlier
    // quote stay on view.
    if (!quoted || !mount) {
        for (const auto& text : targetTexts_) {
            if (text) {
                text->clearText();
                text->setText("", rgb::kWhite);
            }
        }
        layout_.setText("name1", "");
        layout_.hide("level1");
        layout_.setText("number", "");
        return;
    }
    for (size_t row = 0; row < kTargetLabels.size(); ++row) {
        const size_t attribute = kAttributeRowOrder[row];
        const int change = quoted->change[attribute];
        if (TextShow* text = targetTexts_[row].get()) {
            text->clearText();
            // %d writes a minus but no plus, so the plus is added for gains: 120 with 15 reads
            // "120(+15)", with -4 "120(-4)", and with 0 "120(0)".
            text->addText(qv::stringFormat("<a><a>{0%d}</a><a color={1%s}>({2%s}{3%d})</a></a>",
                                           int(mount->attr[attribute]), changeColor(change),
                                           change >= 1 ? "+" : "", change),
                          qv::TextAnchor::Left);
        }
    }
    layout_.setText("name1", mount->name, qualityColor(mount->quality));
    layout_.show("level1");
    CMounts::createImageNumber(layout_.get("level1"), CMounts::kDigits,
                               qv::stringFormat("{0%d}", int(mount->level)), {0, 0.5f});
    // Shows the money of the current mode only; the diamonds are compared in confirmPerfect.
    layout_.setText("number", std::to_string(quoted->money));
}

// Keeps the two check boxes exclusive. One quote holds the prices of both modes, so a switch sends
// no request, but the target panel follows only when resetDSTInheritInfo is called.
void MountsInherit::setMode(Mode mode) {
    mode_ = mode;
    layout_.setChecked(kNormalBox, mode == kNormal);
    layout_.setChecked(kPerfectBox, mode == kPerfect);
}

void MountsInherit::choosePerfect() {
    if (userData().getCurVIP() >= kPerfectVipLevel) {
        setMode(kPerfect);
        return resetDSTInheritInfo();
    }
    // Puts both boxes back, so that the perfect one does not stay checked for a player who may not
    // use it.
    setMode(kNormal);
    boxes_.open({.text = text(kPerfectNeedsVip),
                 .onOk = {this, &MountsInherit::offerRecharge},
                 .okCommand = "open_chongzhi",
                 .cancelCommand = "cancel",
                 .owner = this});
}

void MountsInherit::chooseNormal() {
    setMode(kNormal);
    resetDSTInheritInfo();
}

void MountsInherit::chooseTarget(size_t index, Layout::Component& row) {
    if (index >= candidates_.size() || index > MountsList::kLastChoosableRow)
        return;
    // Must come before the request, since onQuote drops an answer whose mount is not the target.
    // From here on entry() gives nothing if the standing quote is for another mount.
    list_->SetClickMountsLabel(static_cast<uint8_t>(index));
    // The template "leixing" answers as the first row, but holds no frame: it only takes the frame away.
    list_->setChooseBox(&row, int(index));
    // The quote names neither mount: each answers the one that was asked before it, even once its wait has
    // run out and the player has touched another.
    const uint64_t asked = candidates_[index].id;
    // The id is captured by value because candidates_ may be refilled before the answer comes. If
    // mount A and then B is touched, the first answer carries A's id and is dropped, and the
    // second carries B's and is kept.
    replies_.inTurn(msg::GetInheritMountsInfoReply,
                    [this, asked](NetPackage& package) { onQuote(package, asked); });
    SendHandler::getInheritMountsInfo(source_.id, asked);
    showNetWait();
}

void MountsInherit::checkInherit() {
    // The count includes the source itself, so a single mount means there is nobody to inherit.
    if (mountScreenMounts().size() <= 1)
        return tell(kAtLeastTwoMounts, "mi_err1");
    const INHERIT_INFO* quoted = entry();
    if (!quoted || !target())
        return tell(kNoQuote, "mi_err2");
    if (mode_ == kPerfect) {
        boxes_.open({.text = quoted->text,
                     .onOk = whileQuoted(&MountsInherit::confirmPerfect),
                     .okCommand = "perfect_inherit_ok",
                     .cancelCommand = "perfect_inherit_cancel"});
    } else {
        boxes_.open({.text = quoted->text,
                     .onOk = whileQuoted(&MountsInherit::confirmNormal),
                     .okCommand = "normal_inherit_ok",
                     .cancelCommand = "normal_inherit_cancel"});
    }
}

// True only with a valid quote in which no attribute falls. Changes of 5, 0, 3, 0 pass; 5, -1, 3,
// 0 do not.
bool MountsInherit::checkProperty() const {
    const INHERIT_INFO* quoted = entry();
    return quoted && std::ranges::none_of(quoted->change, [](int16_t change) { return change < 0; });
}

// Fetches the entry anew instead of taking it from checkInherit, because the quote may have been
// replaced while the box was open. Having exactly the price is enough.
void MountsInherit::confirmNormal() {
    const INHERIT_INFO* quoted = entry();
    if (!quoted)
        return;
    if (userData().getMoney() < quoted->money)
        return tell(kTooLittleMoney, "mi_err3");
    // A loss of any attribute needs a second consent, and that box is bound to the quote again, as
    // time passes while it is open too.
    if (!checkProperty()) {
        boxes_.open({.text = text(kSomeAttributeFalls),
                     .onOk = whileQuoted(&MountsInherit::doInherit),
                     .okCommand = "property_ok",
                     .cancelCommand = "property_cancel"});
        return;
    }
    doInherit();
}

void MountsInherit::confirmPerfect() {
    const INHERIT_INFO* quoted = entry();
    if (!quoted)
        return;
    if (userData().getDiamond() < quoted->diamond) {
        boxes_.open({.text = text(kTooFewDiamonds),
                     .onOk = {this, &MountsInherit::offerRecharge},
                     .okCommand = "charge_ok",
                     .cancelCommand = "charge_cancel"});
        return;
    }
    // With the diamonds at hand, the money and the falling attributes are asked as in a normal one.
    confirmNormal();
}

void MountsInherit::doInherit() {
    const MountsInfo* mount = target();
    if (!mount)
        return;
    // The request numbers the modes 1 for normal and 2 for perfect. It carries no price, only the
    // mode and the two ids.
    SendHandler::MountsInherit(mode_ == kPerfect ? 2 : 1, source_.id, mount->id);
    showNetWait();
}

void MountsInherit::offerRecharge() {
    openRecharge();
}

// The box answers to nobody, so it is no box of this screen's and outlives it.
void MountsInherit::tell(TextId words, const char* command) {
    showNoticeBox(text(words), command);
}

// Wraps a step so that it runs only if the quote and the target are those of the moment the box
// was opened. Both are needed: a new quote for the same mount changes only the number, and
// touching another row changes only the target until its answer comes. A box opened at quote 4
// does nothing on OK once quote 5 has arrived.
Callback<> MountsInherit::whileQuoted(void (MountsInherit::*step)()) {
    const MountsInfo* mount = target();
    return [this, step, asked = quoteNumber_, targetId = mount ? mount->id : 0] {
        const MountsInfo* now = target();
        if (quoteNumber_ == asked && now && now->id == targetId)
            (this->*step)();
    };
}

void MountsInherit::onQuote(NetPackage& package, uint64_t askedId) {
    // Comes first so that the wait ends on every path, also for answers that are dropped below.
    closeNetWait();
    if (package.getResult() != 0) {
        quote_.clear();
        // Each change of quote_ raises the number, which disarms the boxes still open for the
        // earlier price.
        ++quoteNumber_;
        resetDSTInheritInfo();
        return showRefusal(package);
    }
    // A price for a mount that the player has left since is no price for the one shown.
    const MountsInfo* mount = target();
    if (!mount || mount->id != askedId)
        return;
    // Read into a local, so a short body leaves the standing quote, its id and its number
    // untouched.
    auto quote = readInheritQuote(package);
    if (package.truncated())
        return;
    quote_ = std::move(quote);
    quotedId_ = askedId;
    ++quoteNumber_;
    resetDSTInheritInfo();
}

void MountsInherit::onInherited(NetPackage& package) {
    // A refusal leaves the quote standing, so the player can try again without touching the row
    // anew.
    if (package.getResult() != 0)
        return showRefusal(package);
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(EffectCartoon::kMountInherited);
    // The price was for the attributes before the inheritance. Clearing it makes checkInherit
    // refuse until a row is touched again and a new quote arrives.
    quote_.clear();
    ++quoteNumber_;
    resetDSTInheritInfo();
}

// The mount screen may hear the same notice after this screen, so the change is applied here too.
void MountsInherit::onChanged(NetPackage& package) {
    if (package.getResult() != 0)
        return;
    const MountsInfo change = MountsInfo::readChange(package);
    // Tested before anything is altered, so a cut notice changes neither the source nor the
    // candidates.
    if (package.truncated())
        return;
    // The reload must come before the change is applied. The mount screen's records may still be
    // the old ones, and reloading afterwards would write them over the new values.
    getMountsListWithoutSelf(source_, true);
    if (source_.id == change.id)
        source_.takeChange(change);
    // The changed mount is either the source or one of the candidates, and an id found in neither
    // changes nothing.
    for (MountsInfo& mount : candidates_) {
        if (mount.id == change.id)
            mount.takeChange(change);
    }
    resetSRCInheritInfo();
}

} // namespace quivane
