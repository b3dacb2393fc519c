/*
 * Opens the paged screen and asks the server for its groups; the reply fills the pages and brings
 * the page marks up to date. The shared state is page_: updatePage derives it from the scroll
 * view, and askForReward sends it with the tapped step. The award reply then opens a second
 * screen, which is handed its data when it is made and so asks the server for nothing. Both reply
 * handlers are registered before the first request goes out.
 */
#include "Classes/instance/board/first/FirstRank.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/activity.h"
#include "Classes/unit/player/Player.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "huodong/ui_lizheng.gui.xml";
constexpr char kAwardLayoutFile[] = "huodong/ui_reward_tanchu.gui.xml";
constexpr char kPages[] = "right";
constexpr char kPageMarks[] = "nk1";
const std::vector<std::string> kPageButtons = numbered("but", 6, 8);
const std::vector<std::string> kRewardButtons = numbered("reward", 1, 3);

/// A drag must go this far before the pages move.
constexpr float kDragThreshold = 50;
constexpr float kElasticSeconds = 2;
/// The figure stands this far above the middle of its canvas.
constexpr float kFigureRaise = 40;

// The numbers are assigned by position, so each entry must keep the order of Look's fields:
// nation, gender, profession.
constexpr std::array<FirstRank::Look, 4> kLooks{{{2, 1, 13}, {1, 0, 12}, {2, 0, 14}, {1, 0, 10}}};

/// The layout's backdrop takes no touches of its own; its components do.
void disableMainRoot(const Layout& layout) {
    if (auto* root = layout.surface() ? layout.surface()->getMainRoot() : nullptr)
        root->setEnable(false);
}

std::string stepName(const char* stem, size_t number) {
    return qv::stringFormat("{0%s}{1%d}", stem, int(number));
}

} // namespace

// The look depends on the step's position alone, not on anything the server sent, and repeats
// after four: step 5 gives 5 % 4 = 1, so nation 1, gender 0, profession 12.
FirstRank::Look FirstRank::lookOfStep(size_t step) {
    return kLooks[step % kLooks.size()];
}

FirstRank* FirstRank::node() {
    return engine::create<FirstRank>();
}

bool FirstRank::init() {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    disableMainRoot(layout_);
    layout_.setEnabled("total", false);
    layout_.setEnabled("waikuang", false);
    if (qv::UIScrollView* pages = layout_.scrollView(kPages)) {
        pages->setViewPortAlignPage(true);
        pages->setMoveComplete(this, &FirstRank::updatePage);
        pages->setDragThreshold(kDragThreshold);
        pages->setPageViewAttribute(true, true, 0);
        pages->setElasticityTime(kElasticSeconds);
    }
    for (const std::string& name : kPageButtons)
        layout_.onTap(name, {this, &FirstRank::turnTo});
    for (const std::string& name : kRewardButtons)
        layout_.onTap(name, {this, &FirstRank::askForReward});
    replies_.onSuccess(msg::ReqFirstRankReply, {this, &FirstRank::onInfo});
    // A refusal also ends the pending request; otherwise a later award reply could still be taken
    // as its answer.
    replies_.onSuccess(msg::ReqFirstRankAwardReply, {this, &FirstRank::onAward}, [this](NetPackage& package) {
        awardAsked_.forget();
        showRefusal(package);
    });
    // Brings page_ and the marks in line with the view before any reply has come.
    updatePage(layout_.scrollView(kPages));
    SendHandler::reqFirstRank();
    showNetWait();
    return true;
}

void FirstRank::setClosedEvent() {
    setClosed();
}

void FirstRank::onInfo(NetPackage& package) {
    // Read into a separate object, so that a truncated package leaves the groups already held, and
    // the pages made from them, as they were.
    auto info = std::make_unique<FirstRankInfoResponse>();
    info->read(package);
    if (package.truncated())
        return;
    // createUI reads info_, so the new groups must be in place before it runs.
    info_ = std::move(info);
    createUI();
    updatePage(layout_.scrollView(kPages));
}

void FirstRank::createUI() {
    for (size_t group = 0; group < info_->groups.size(); ++group) {
        const int number = int(group + 1);
        // A page is named by its number written twice: group 0 is "11", group 1 is "22".
        const LayoutView page = layout_.find(qv::stringFormat("{0%d}{1%d}", number, number));
        // The layout has a page for so many groups.
        if (!page)
            break;
        const std::vector<ItemFirstRank>& steps = info_->groups[group].steps;
        for (size_t step = 0; step < steps.size(); ++step) {
            const size_t n = step + 1;
            page.setText(stepName("time", n), steps[step].first);
            page.setText(stepName("name", n), steps[step].second);
            page.hide(stepName("moxing", n));
            auto* canvas = page.get(stepName("step", n));
            // Without a canvas the step keeps its two texts and goes without a figure.
            if (!canvas)
                continue;
            // A repeated reply fills the same canvases again; without this a second figure would
            // be stacked on the first.
            canvas->removeAllChildren();
            const Look look = lookOfStep(step);
            Player* figure = Player::initPlayer();
            figure->setNation(look.nation);
            figure->setGender(look.gender);
            figure->setPro(look.profession);
            figure->setPlayerName(steps[step].first);
            figure->reset();
            figure->setAnchorPoint({0.5f, 0.5f});
            const engine::Size size = canvas->getContentSize();
            // With the anchor in the middle, a canvas of 120 by 200 puts the figure at 60, 140.
            figure->setPosition(size.width * 0.5f, size.height * 0.5f + kFigureRaise);
            canvas->addChild(figure);
        }
    }
}

// The button's tag counts pages from 1 and the view from 0, so tag 2 turns to page 1. The page is
// then read back from the view instead of being taken from the tag.
void FirstRank::turnTo(LayoutView::Component& button) {
    const int page = button.getEditUserTag() - 1;
    if (qv::UIScrollView* pages = layout_.scrollView(kPages))
        pages->setPageIndex(qv::ScrollAxis::Horizontal, page, true);
    updatePage(layout_.scrollView(kPages));
}

// Callers pass the result of the layout lookup unchecked: the cast gives null for a null view as
// well as for a node of another kind, and page_ then keeps its value.
void FirstRank::updatePage(engine::Node* view) {
    auto* pages = dynamic_cast<qv::UIScrollView*>(view);
    if (!pages)
        return;
    // The index is capped at the last page. With 3 pages, index 5 gives min(6, 3) - 1 = 2; with
    // none, index 0 gives min(1, 0) - 1 = -1.
    const int count = pages->getMaxPageNum(qv::ScrollAxis::Horizontal);
    // -1 while the view has no pages: then no mark is selected.
    page_ = int16_t(std::min(pages->getPageIndex(qv::ScrollAxis::Horizontal) + 1, count) - 1);
    // page_ is already set here, so reward requests name the right page even in a layout without
    // marks.
    auto* marks = layout_.find(kPageMarks);
    if (!marks)
        return;
    // Counts toggle buttons only; other children among the marks do not shift the numbering.
    int index = 0;
    for (engine::Node* child : marks->getChildren())
        if (auto* mark = dynamic_cast<qv_uiedit::UEToggleButton*>(child))
            mark->setChecked(index++ == page_);
}

// The step comes from the button's tag, counted from 1; a button without a positive tag asks for
// nothing.
void FirstRank::askForReward(LayoutView::Component& button) {
    const int step = button.getEditUserTag();
    if (step <= 0)
        return;
    awardAsked_.start();
    // Both numbers go out counted from 1: the second step on the first page is sent as 1, 2.
    SendHandler::reqFirstRankAward(uint8_t(page_ + 1), uint8_t(step));
    showNetWait();
}

void FirstRank::onAward(NetPackage& package) {
    // Only the answer to a request opens the rewards: one that comes unasked, or again, would stack another.
    if (!awardAsked_.take())
        return;
    FirstRankAwardInfoResponse award;
    award.read(package);
    // take() has already spent the request, so after a truncated answer the button must be tapped
    // again.
    if (package.truncated())
        return;
    openScreen(FirstRankAward::node(std::move(award)));
}

// The rewards.

FirstRankAward* FirstRankAward::node(FirstRankAwardInfoResponse info) {
    return engine::create<FirstRankAward>(std::move(info));
}

bool FirstRankAward::init() {
    if (!openLayout(kAwardLayoutFile, Presentation::Modal))
        return false;
    disableMainRoot(layout_);
    // These buttons share their names with those of the first screen, but a tap here shows an item
    // instead of sending a request.
    for (const std::string& name : kRewardButtons)
        layout_.onTap(name, {this, &FirstRankAward::showDetail});
    createUI();
    return true;
}

void FirstRankAward::setClosedEvent() {
    setClosed();
}

void FirstRankAward::createUI() {
    layout_.setText("tx11", info_.title);
    // Items fill reward1, reward2 and so on, up to the first name that the layout lacks; items
    // past that are not shown.
    for (size_t index = 0; index < info_.items.size(); ++index) {
        auto* canvas = layout_.find(stepName("reward", index + 1));
        if (!canvas)
            break;
        const PropItemDisplay& item = *info_.items[index];
        ItemShow* cell = ItemShow::node(ItemShow::kInLayout, false, canvas->getContentSize(), true);
        cell->updateItem(int16_t(item.iconId), int16_t(item.count), int8_t(item.quality), 0);
        canvas->addChild(cell);
        // The tag carries the item's template id to showDetail, which has nothing but the tapped
        // canvas to go by.
        canvas->setTag(int(item.templateId));
    }
}

void FirstRankAward::showDetail(LayoutView::Component& canvas) {
    openScreenAbove(*this, ItemDetail::vipNode(uint32_t(canvas.getTag())));
}

} // namespace quivane
