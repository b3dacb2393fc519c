/*
 * Shows the attribute bars of a mount and plays out foster results on them. The mount screen
 * drives it in a fixed order: setMountsFoster and shwoInfo on opening; answerFoster,
 * setMountsFosterUpdate and setMountsAtt for a result; setAttOval and then updateAllExpBar once
 * the new values hold. Two records are in play: foster_ has the values, cap, prices and open flags
 * from the opening, while update_ has the last result together with the values that the bars show
 * at the moment. A tap only sends a request and leaves the drawing to its reply.
 */
#include "Classes/avatar/mount/CMountsMore.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/net/SendHandler.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UICompoment.h"

#include <cstdlib>

namespace quivane {
namespace {

constexpr TextId kAllAtCap{TextFile::Warning, 166};
/// The parts of a bar: the value, a gain and a loss.
constexpr std::array<const char*, 3> ExpType{"huang", "lv", "hong"};
constexpr const char* kYellow = ExpType[0];
constexpr const char* kGreen = ExpType[1];
constexpr const char* kRed = ExpType[2];
constexpr char kValueText[] = "max";
constexpr char kSave[] = "b4";
constexpr char kFade[] = "tsbc";
constexpr int kTextBorder = 8;
/// The price's text in its label, and how far from the label's left edge it starts.
constexpr int kPriceTag = 1000000;
constexpr float kPriceInset = 5;

/// One line of white rich text, as wide as `holder`.
TextShow* whiteText(const engine::Node& holder, const std::string& words, qv::TextAnchor anchor) {
    TextShow* view = TextShow::node(int(holder.getContentSize().width), kTextBorder, qv::COLOR_BLACK);
    view->setText(words, rgb::kWhite, anchor);
    return view;
}

/// Centred in the component, in place of the text that it held.
void writeCentred(const LayoutView& view, std::string_view name, const std::string& words) {
    auto* box = view.get(name);
    if (!box)
        return;
    view.clear(name);
    TextShow* text = whiteText(*box, words, qv::TextAnchor::Center);
    const engine::Size size = box->getContentSize();
    text->setAnchorPoint(align::kCenter);
    text->setPosition(size.width / 2, size.height / 2);
    box->addChild(text);
}

std::string barName(size_t bar) {
    return numbered("jindu", int(bar));
}

/// The chosen mount of the mount screen, which is made when none is open.
uint64_t chosenMount() {
    const CMountsUI* mounts = CMountsUI::getInstance(false);
    return mounts ? mounts->getChooseMounts().id : 0;
}

} // namespace

CMountsMore* CMountsMore::node() {
    return engine::create<CMountsMore>();
}

bool CMountsMore::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // Measured on the yellow part of the first bar before sizeBar changes it; this one width then
    // stands for a full bar in all four.
    if (auto* bar = layout_.inside(barName(0)).get(kYellow))
        barWidth_ = static_cast<int>(bar->getContentSize().width);
    layout_.hide(kSave);
    setCurrMoney("shuliang", userData().getMoney(), kMoneyTag);
    setCurrMoney("shuangliang1", userData().getDiamond(), kDiamondTag);
    layout_.onTap("b1", [this] { foster(kMoney); });
    // Where setVIPButton sets the buttons, it shows at most one of b2 and hui2, and one of b3 and
    // hui3. Both of a pair send the same request, so whether the foster is allowed is settled by
    // the reply.
    layout_.onTapOneOf({"b2", "hui2"}, [this](int) { foster(kVip); });
    layout_.onTapOneOf({"b3", "hui3"}, [this](int) { foster(kSuper); });
    layout_.onTap(kSave, {this, &CMountsMore::save});
    layout_.onTapOneOf({"vip2", "vip3"}, [](int) {});
    return true;
}

void CMountsMore::foster(FosterType type) {
    if (isAttValMax())
        return showError(kAllAtCap);
    const uint64_t mount = chosenMount();
    // The ordinary and VIP fosters wait even for no mount, and then end with the wait's own warning.
    if (type == kSuper && mount == 0)
        return;
    showNetWait();
    if (mount != 0) {
        // Noted only when a request really goes out, so that the queue stays in step with the
        // replies.
        asked_.asked(type);
        SendHandler::MountsFosterSend(type, mount);
    }
    // Provisional: answerFoster sets both again from the request that a reply belongs to.
    fosterType_ = type;
    superFoster_ = type == kSuper;
}

void CMountsMore::answerFoster() {
    if (const std::optional<FosterType> type = asked_.answered()) {
        fosterType_ = *type;
        superFoster_ = *type == kSuper;
    }
}

void CMountsMore::save() {
    fosterType_ = kSaved;
    SendHandler::MountsFosterSave(chosenMount());
}

float CMountsMore::barWidth(int value) const {
    return CCardMegBox::getScaleExpBar(barWidth_, value, static_cast<int>(foster_.maxValue));
}

void CMountsMore::sizeBar(size_t bar, const char* part, int value, const char* heightOf) {
    const LayoutView parts = layout_.inside(barName(bar));
    auto* canvas = parts.get<qv::UICompoment>(part);
    if (!canvas)
        return;
    const engine::Node* tall = heightOf ? parts.get(heightOf) : canvas;
    if (!tall)
        return;
    canvas->setClipBounds(true);
    canvas->setSize(static_cast<uint16_t>(barWidth(value)),
                    static_cast<uint16_t>(tall->getContentSize().height));
}

void CMountsMore::showBarText(size_t bar, int value) {
    writeCentred(layout_.inside(barName(bar)), kValueText,
                 qv::stringFormat("{0%d}/{1%d}", value, static_cast<int>(foster_.maxValue)));
}

void CMountsMore::shwoInfo() {
    // All three colours start at the saved value, and the red part keeps that width when a loss is
    // drawn later. The values pushed here are where stepBar starts counting; they are appended to
    // shownValues, so this is meant for one call per screen.
    for (size_t bar = 0; bar < bars(foster_.values.size()); ++bar) {
        const int value = foster_.values[bar];
        for (const char* part : ExpType)
            sizeBar(bar, part, value);
        showBarText(bar, value);
        update_.shownValues.push_back(value);
    }
    setFosterMoney("p1", static_cast<int>(foster_.moneyCost));
    setFosterMoney("p2", static_cast<int>(foster_.vipCost));
    setFosterMoney("p3", static_cast<int>(foster_.superCost));
    setVIPButton();
}

void CMountsMore::setMountsAtt() {
    // The number of bars comes from changes, while newValues and values are read at the same
    // index, so the three lists must run in step.
    const size_t count = bars(update_.changes.size());
    // The change boxes may be missing: the arrows alone then tell the rise or fall.
    for (size_t bar = 0; bar < count; ++bar) {
        if (const std::string box = numbered("shuzi", int(bar)); layout_.has(box))
            layout_.empty(box);
    }
    for (size_t bar = 0; bar < count; ++bar) {
        const int change = update_.changes[bar];
        layout_.setVisible(numbered("jia", int(bar)), change >= 1);
        layout_.setVisible(numbered("jiang", int(bar)), change < 0);
        if (const std::string box = numbered("shuzi", int(bar)); layout_.has(box)) {
            writeCentred(layout_, box, qv::stringFormat("{0%d}", std::abs(change)));
            layout_.show(box);
        }
        const int after = update_.newValues[bar];
        const LayoutView parts = layout_.inside(barName(bar));
        // For a loss yellow drops to the new value and red keeps its earlier width: going from 40
        // to 30, yellow ends at 30 and red at 40, and the stretch between them is the loss.
        if (change < 0) {
            sizeBar(bar, kYellow, after);
            parts.show(kRed);
            parts.hide(kGreen);
        } else if (change > 0) {
            // For a gain yellow takes the value before and green the new one: going from 40 to 55,
            // the stretch between them is the gain.
            sizeBar(bar, kYellow, update_.values[bar]);
            sizeBar(bar, kGreen, after);
            parts.hide(kRed);
            parts.show(kGreen);
        } else {
            sizeBar(bar, kYellow, after);
            parts.hide(kRed, kGreen);
        }
        layout_.inside(barName(bar)).empty(kValueText);
        showBarText(bar, after);
    }
}

// Must run before updateAllExpBar: stepBar compares with targets_, which starts at zero, so
// without this call the bars would move towards 0 or towards an older outcome.
void CMountsMore::setAttOval() {
    for (size_t bar = 0; bar < bars(update_.newValues.size()); ++bar)
        targets_[bar] = update_.newValues[bar];
}

// All four are scheduled however many attributes came. A bar without a shown value ends on its
// first frame, as stepBar returns false for it; the others end separately, each at its own target.
void CMountsMore::updateAllExpBar() {
    schedule(&CMountsMore::updateLiLiangExpBar);
    schedule(&CMountsMore::updateMinJieExpBar);
    schedule(&CMountsMore::updateZhiLiExpBar);
    schedule(&CMountsMore::updateZhuanZhuExpBar);
}

void CMountsMore::updateLiLiangExpBar(float) {
    if (!stepBar(0))
        unschedule(&CMountsMore::updateLiLiangExpBar);
}

void CMountsMore::updateMinJieExpBar(float) {
    if (!stepBar(1))
        unschedule(&CMountsMore::updateMinJieExpBar);
}

void CMountsMore::updateZhiLiExpBar(float) {
    if (!stepBar(2))
        unschedule(&CMountsMore::updateZhiLiExpBar);
}

void CMountsMore::updateZhuanZhuExpBar(float) {
    if (!stepBar(3))
        unschedule(&CMountsMore::updateZhuanZhuExpBar);
}

// A bar moves by one value a frame: the red part shrinks towards the yellow one, or both grow. While it
// moves, both parts are as tall as the yellow one.
bool CMountsMore::stepBar(size_t bar) {
    if (bar >= update_.shownValues.size())
        return false;
    // A reference into update_, so the count goes on from frame to frame. CMountsUI hands
    // shownValues to the reading of the next result, and the bars continue from there.
    int& shown = update_.shownValues[bar];
    const int target = static_cast<uint16_t>(targets_[bar]);
    // On the way down only red moves, since setMountsAtt has already put yellow at the new value.
    if (target < shown) {
        --shown;
        sizeBar(bar, kRed, shown, kYellow);
    } else if (target > shown) {
        ++shown;
        sizeBar(bar, kYellow, shown, kYellow);
        sizeBar(bar, kRed, shown, kYellow);
    }
    // From 40 to a target of 43 takes three frames: 41 and 42 return true, and 43 returns false,
    // so the caller unschedules the bar in the frame in which it arrives.
    return shown != target;
}

bool CMountsMore::barMoving(size_t index) const {
    switch (index) {
    case 0:
        return isScheduled(&CMountsMore::updateLiLiangExpBar);
    case 1:
        return isScheduled(&CMountsMore::updateMinJieExpBar);
    case 2:
        return isScheduled(&CMountsMore::updateZhiLiExpBar);
    case 3:
        return isScheduled(&CMountsMore::updateZhuanZhuExpBar);
    default:
        return false;
    }
}

void CMountsMore::setSaveState(bool shown) {
    layout_.setVisible(kSave, shown);
    // Goes over all four bars, not just those of the last result, so that hiding leaves no arrow
    // or number behind.
    for (size_t bar = 0; bar < kBars; ++bar) {
        for (const char* prefix : {"jia", "jiang", "shuzi"}) {
            if (const std::string name = numbered(prefix, int(bar)); layout_.has(name))
                layout_.setVisible(name, shown);
        }
    }
}

void CMountsMore::setSaveButtonVisible(bool shown) {
    layout_.setVisible(kSave, shown);
}

void CMountsMore::setFosterMoney(const std::string& label, int value) {
    auto* holder = layout_.get(label);
    if (!holder)
        return;
    // p1 and p3 are written again after a foster result. Removing by tag takes away the former
    // price alone and leaves the label's other children in place.
    holder->removeChildByTag(kPriceTag);
    TextShow* text = whiteText(*holder, qv::stringFormat("{0%d}", value), qv::TextAnchor::Left);
    text->setAnchorPoint(align::kLeft);
    text->setPosition(kPriceInset, holder->getContentSize().height / 2);
    holder->addChild(text, 1, kPriceTag);
}

void CMountsMore::setCurrMoney(const std::string& label, int value, int tag) {
    auto* holder = layout_.find(label);
    if (!holder)
        return;
    const std::string words = qv::stringFormat("{0%d}", value);
    // The call from init adds the text under the tag, and later calls find it there and rewrite
    // it, so a label must be given the same tag each time.
    if (auto* text = dynamic_cast<TextShow*>(holder->getChildByTag(tag))) {
        text->clearText();
        text->setText(words, rgb::kWhite, qv::TextAnchor::Left);
        return;
    }
    holder->addChild(whiteText(*holder, words, qv::TextAnchor::Left), 1, tag);
}

void CMountsMore::setVIPButton() {
    // All or nothing: if one of the six is missing, none changes, and the buttons cannot end up
    // half switched.
    for (const char* name : {"b2", "hui2", "tiaojian", "b3", "hui3", "tiaojian1"}) {
        if (!layout_.has(name))
            return;
    }
    // The super foster is looked at first: at 1 only b3 of the six stays. At 0, vipOpen chooses
    // between b2 and the pair hui2 and tiaojian, while hui3 and tiaojian1 show in both cases.
    if (foster_.superOpen == 1) {
        layout_.hide("b2", "hui2", "tiaojian", "hui3", "tiaojian1");
        layout_.show("b3");
    } else if (foster_.superOpen != 0) {
        return; // No row of the table: the buttons stay as they are.
    } else if (foster_.vipOpen == 1) {
        layout_.show("b2", "hui3", "tiaojian1");
        layout_.hide("hui2", "tiaojian", "b3");
    } else if (foster_.vipOpen == 0) {
        layout_.hide("b2", "b3");
        layout_.show("hui2", "tiaojian", "hui3", "tiaojian1");
    }
}

bool CMountsMore::isAttValMax() const {
    // No record is not the cap: without this check an empty list would run through the loop and
    // count as full.
    if (foster_.count == 0)
        return false;
    for (size_t bar = 0; bar < bars(foster_.values.size()); ++bar) {
        // One attribute below the cap is enough to go on: with a cap of 100, the values 100, 100,
        // 100 and 99 still allow a foster.
        if (foster_.values[bar] < foster_.maxValue)
            return false;
    }
    return true;
}

bool CMountsMore::isPlayFadeAction() const {
    if (foster_.count == 0)
        return false;
    for (size_t bar = 0; bar < bars(foster_.values.size()); ++bar) {
        if (foster_.values[bar] != 0)
            return true;
    }
    return false;
}

void CMountsMore::createFadeOutAction() {
    if (superFoster_ || fosterType_ > kVip || !layout_.has(kFade))
        return;
    // Emptied before the next check, so that a picture still fading from an earlier result goes
    // even when no new one follows.
    layout_.empty(kFade);
    if (!isPlayFadeAction())
        return;
    engine::Sprite* picture = uprightSprite(kFadePicture);
    if (!picture)
        return;
    // The picture removes itself once it has faded, so no pointer to it has to be kept.
    picture->runAction(engine::act::sequence(engine::act::fadeOut(kFadeSeconds), engine::act::removeSelf()));
    place(layout_.get(kFade), picture, align::kCenter);
}

} // namespace quivane
