/*
 * Draws a badge from a table with one rule for each kind: the replies that redraw it, the marks
 * that may stand for its number, and how the number is worked out. init() builds the disc,
 * registers for the replies and makes the first drawing through getMyNumString(); a later reply
 * that succeeded runs that method again. Besides returning the digits, it shows or hides the disc
 * and the marks. The destructor ends the registration.
 */
#include "Classes/hud/notice/BackLog.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/backlog.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <array>
#include <vector>

namespace quivane {

namespace {

constexpr char kDiscPicture[] = "num/backlog_back.png";
constexpr char kDigitStrip[] = "num/backlog.png";
constexpr char kMarkPicture[] = "num/gth.png";
constexpr int kDigitWidth = 10;
constexpr int kDigitHeight = 16;

// The marks' tags.
constexpr int kMarkATag = 11;
// The marks are children of the badge beside the disc and the number, and are found and removed by
// tag, so no mark may use kDiscTag or kNumberTag.
constexpr int kMarkBTag = 12;
constexpr int kCaravanTag = 13;
constexpr int kMysteryShopTag = 14;
constexpr int kMarkDTag = 15;

/// Where the guild's badges go on its info frame.
constexpr engine::Point kGuildBadgeOffset{8, -8};

using Record = BackLogData;

struct Mark {
    int tag;
    bool (*set)(const Record&);
};

/// What a kind shows, and which replies redraw it. A set mark, tested in order, stands for the figure.
struct Rule {
    std::vector<MessageType> replies;
    std::vector<Mark> marks;
    int64_t (*figure)(const Record&) = nullptr;
};

constexpr Mark kMarkA{kMarkATag, [](const Record& r) { return r.markA != 0; }};
constexpr Mark kMarkB{kMarkBTag, [](const Record& r) { return r.markB != 0; }};
// Shares the tag of mark B; no rule in the table holds both.
constexpr Mark kMarkC{kMarkBTag, [](const Record& r) { return r.markC != 0; }};
constexpr Mark kMarkD{kMarkDTag, [](const Record& r) { return r.markD != 0; }};
constexpr Mark kCaravan{kCaravanTag, [](const Record& r) { return r.caravanValue != 0; }};
constexpr Mark kMysteryShop{kMysteryShopTag, [](const Record& r) { return r.mysteryShopValue != 0; }};

// With the counter as a template argument, each use is a plain function without state, which is
// what Rule::figure can point to.
template <int32_t Record::*counter> int64_t only(const Record& record) {
    return record.*counter;
}

/// A counter shown by itself.
Rule counter(MessageType reply, int64_t (*figure)(const Record&)) {
    return {{reply}, {}, figure};
}

// The order must be that of tEBackLogType, since ruleOf() uses the kind as the index:
// kBackLogMarkB is 20 and finds the twenty-first rule. A rule left out would shift the ones after
// it without a compile error. The last rule, for kBackLogNone, is empty, so no reply redraws it
// and its figure is 0.
std::array<Rule, kBackLogKinds> makeRules() {
    using namespace msg;
    using R = Record;
    // Rules that add counters widen the first to 64 bits, so that large 32-bit counters do not
    // overflow in the sum.
    return {{
        {{BackLogCounterA}, {kMarkA}, only<&R::counterA>},
        counter(BackLogCounterB, only<&R::counterB>),
        counter(BackLogCounterC, only<&R::counterC>),
        counter(BackLogCounterD, only<&R::counterD>),
        counter(BackLogCounterE, only<&R::counterE>),
        counter(BackLogCounterF, only<&R::counterF>),
        counter(BackLogCounterG, only<&R::counterG>),
        counter(BackLogCounterI, only<&R::counterI>),
        counter(BackLogCounterJ, only<&R::counterJ>),
        counter(BackLogCounterK, only<&R::counterK>),
        counter(BackLogCounterL, only<&R::counterL>),
        counter(BackLogCounterM, only<&R::counterM>),
        counter(BackLogCounterN, only<&R::counterN>),
        counter(BackLogCounterO, only<&R::counterO>),
        counter(BackLogCounterP, only<&R::counterP>),
        counter(BackLogCounterQ, only<&R::counterQ>),
        counter(BackLogCounterR, only<&R::counterR>),
        counter(BackLogCounterS, only<&R::counterS>),
        counter(BackLogCounterT, only<&R::counterT>),
        counter(BackLogCounterU, only<&R::counterU>),
        {{BackLogMarkB}, {kMarkB}},
        {{BackLogMarkC}, {kMarkC}},
        counter(BackLogCounterV, only<&R::counterV>),
        {{BackLogCaravan}, {kCaravan}},
        {{BackLogMysteryShop}, {kMysteryShop}},
        {{BackLogMarkD}, {kMarkD}},
        {{BackLogCounterA, BackLogCounterB, BackLogMarkB, BackLogCounterC, BackLogMarkC},
         {kMarkA, kMarkB},
         [](const R& r) { return int64_t(r.counterA) + r.counterB; }},
        {{BackLogCounterJ, BackLogCounterK, BackLogCounterL, BackLogCounterM},
         {},
         [](const R& r) { return int64_t(r.counterL) + r.counterM + r.counterK + r.counterJ; }},
        // It adds counter E without hearing of it: its other replies redraw it.
        {{BackLogCounterN, BackLogCounterD, BackLogCounterO, BackLogCounterP, BackLogCounterV, BackLogCaravan,
          BackLogMysteryShop},
         {},
         [](const R& r) { return int64_t(r.counterN) + r.counterD + r.counterE + r.counterP + r.counterV; }},
        counter(BackLogCounterW, only<&R::counterW>),
        counter(BackLogCounterH, only<&R::counterH>),
        {},
    }};
}

const Rule& ruleOf(tEBackLogType kind) {
    static const std::array<Rule, kBackLogKinds> rules = makeRules();
    // The index is not checked here. It holds because init() refuses a kind out of range before
    // storing it, and kind_ starts as kBackLogNone, which has a rule.
    return rules[size_t(kind)];
}

// Mirrors the node top to bottom. Null passes through.
engine::Node* flipped(engine::Node* node) {
    if (node)
        node->setScaleY(-1);
    return node;
}

} // namespace

BackLog* BackLog::create(tEBackLogType kind) {
    auto badge = engine::makeRef<BackLog>();
    if (!badge->init(kind))
        return nullptr;
    // The local reference is dropped on return. This extra one, handed to the autorelease pool,
    // keeps the badge alive until the caller has added it to a parent.
    badge->retain();
    badge->autorelease();
    return badge.get();
}

BackLog::~BackLog() {
    // This also serves a badge whose init() failed: one that failed early still has kBackLogNone
    // and nothing to remove, one that failed at the number has its replies taken back here.
    protocolListenerControl(1);
}

bool BackLog::init(tEBackLogType kind) {
    if (kind < 0 || kind >= kBackLogKinds)
        return false;
    engine::Sprite* disc = ui::UIResourcesManage::create(kDiscPicture);
    if (!disc)
        return false;
    // The kind must be stored before the registration and the first drawing, which both look up
    // its rule.
    kind_ = kind;
    // The disc goes in before getMyNumString() is called, which finds it by tag to show or hide
    // it, and lies below the number and the marks.
    addChild(flipped(disc), -1, kDiscTag);
    const engine::Size size = disc->getContentSize();
    setContentSize(size);
    disc->setPosition(size.centre());
    protocolListenerControl(0);

    auto* number = engine::LabelAtlas::create(getMyNumString(), kDigitStrip, kDigitWidth, kDigitHeight, '0');
    if (!number)
        return false;
    number->setAnchorPoint({0.5f, 0.5f});
    number->setPosition(size.centre());
    addChild(flipped(number), 0, kNumberTag);
    return true;
}

void BackLog::protocolListenerControl(int remove) {
    // Adding and removing walk the list of the present kind_, so the kind must not change while
    // the badge is registered.
    for (const MessageType reply : ruleOf(kind_).replies) {
        if (remove == 0)
            SendHandler::addPackageListener(reply, this);
        else
            SendHandler::removePackageListener(reply, this);
    }
}

void BackLog::onReceived(NetPackage& package) {
    if (!package.succeeded())
        return;
    // Fetched even if there is no number to write it to, because the call also redraws the disc
    // and the marks.
    const std::string text = getMyNumString();
    if (auto* number = dynamic_cast<engine::LabelAtlas*>(getChildByTag(kNumberTag)))
        number->setString(text);
}

// The first set mark wins and leaves the digits empty; unset marks tested before it are taken
// away. For kBackLogAB with both marks 0 and counters of 2 and 3, the disc shows with "5"; with
// mark A set, the disc shows with the mark alone.
std::string BackLog::getMyNumString() {
    const Record record = MainController::userData->getBackLogData();
    const Rule& rule = ruleOf(kind_);
    engine::Node* disc = getChildByTag(kDiscTag);
    for (const Mark& mark : rule.marks) {
        const bool set = mark.set(record);
        showMark(mark.tag, set);
        if (set) {
            if (disc)
                disc->setVisible(true);
            return {};
        }
    }
    // A kind with marks alone has no figure, so it counts as 0 and its disc disappears once no
    // mark is set.
    const int64_t figure = rule.figure ? rule.figure(record) : 0;
    if (disc)
        disc->setVisible(figure >= 1);
    return figure >= 1 ? std::to_string(figure) : std::string{};
}

void BackLog::showMark(int tag, bool shown) {
    if (!shown)
        return removeChildByTag(tag);
    // Replies may come again while the mark is set; without this test the pictures would pile up.
    if (getChildByTag(tag))
        return;
    if (engine::Sprite* mark = ui::UIResourcesManage::create(kMarkPicture)) {
        mark->setPosition(getContentSize().centre());
        addChild(flipped(mark), 0, tag);
    }
}

// A button that is not in the layout, or a badge that cannot be made, is passed over and the
// others are still hung. Badges hung earlier are not looked for, so one call for each surface is
// enough.
void BackLog::legionAdd(ui::UESurfaceNode* surface) {
    const LayoutView layout(surface);
    const std::pair<const char*, tEBackLogType> badges[] = {
        {"jn", kBackLogK}, {"ld", kBackLogL}, {"rw", kBackLogM}};
    for (const auto& [name, kind] : badges) {
        engine::Node* button = layout.get(name);
        BackLog* badge = button ? create(kind) : nullptr;
        if (!badge)
            continue;
        // A button 100 wide and a badge 24 wide give x = 100 - 24 + 8 = 84, with y at -8.
        badge->setPosition(button->getContentSize().width - badge->getContentSize().width +
                               kGuildBadgeOffset.x,
                           kGuildBadgeOffset.y);
        button->addChild(badge);
    }
}

} // namespace quivane
