#include "Classes/instance/tower/TOFMainGui.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/instance/tower/TOFCountReward.h"
#include "Classes/instance/tower/TOFFBDetail.h"
#include "Classes/instance/tower/TOFReward.h"
#include "Classes/instance/tower/TowerMessages.h"
#include "Classes/instance/tower/TowerRefusal.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <string>

namespace quivane {
namespace {

constexpr char kRefusalOk[] = "tof_ok";
constexpr char kPager[] = "huad";
constexpr char kFloorCanvas[] = "kuang";
constexpr char kPageDots[] = "n1";
constexpr char kPreviousArrow[] = "but1";
constexpr char kNextArrow[] = "but2";
constexpr char kGroupName[] = "name";
constexpr char kEntries[] = "cishu";
constexpr char kPicture[] = "dungeon/mingyunta/{0%d}.png";

constexpr float kDragThreshold = 50;
constexpr float kElasticityTime = 2.0f;
constexpr float kGroupNameSize = 20;
constexpr Rgb kCyan = 0x00FFFF;
constexpr int kPictureZOrder = -1;

/// The components of floor `index` of a page are "kuang", "name" and "ms" for the first, then with the
/// index appended; its lock picture is numbered from 1.
std::string floorName(std::string_view prefix, size_t index) {
    return index == 0 ? std::string(prefix) : numbered(prefix, int(index));
}

} // namespace

TOFMainGui* TOFMainGui::create() {
    return engine::create<TOFMainGui>();
}

TOFMainGui::TOFMainGui() {
    layout_.onTap("but", {this, &TOFMainGui::goToPage});
    layout_.onTap(kPreviousArrow, [this] {
        if (auto* pager = layout_.scrollView(kPager))
            pager->setPrePage(qv::ScrollAxis::Horizontal, true);
    });
    layout_.onTap(kNextArrow, [this] {
        if (auto* pager = layout_.scrollView(kPager))
            pager->setNextPage(qv::ScrollAxis::Horizontal, true);
    });
    layout_.onTap("b1", [] { openScreen(TOFCountReward::create()); });
    layout_.onTap("jdjlk", [] { openScreen(TOFReward::node()); });
    layout_.onOtherTap({this, &TOFMainGui::openFloor});
}

bool TOFMainGui::init() {
    // A closed page lives on until its release: it hears replies only while it shows.
    replies_.onlyWhileInScene(*this);
    replies_.onAnswer(msg::TOFGlobalInfoReply, {this, &TOFMainGui::onGlobalInfo});
    SendHandler::sendMessage(TOFRequestToGlobalInfo());
    showNetWait();
    return true;
}

void TOFMainGui::onGlobalInfo(NetPackage& package) {
    if (!package.succeeded()) {
        setClosedEvent();
        return showTowerRefusal(package, kRefusalOk);
    }
    auto info = std::make_unique<TOFResponseToGlobalInfo>();
    info->read(package);
    if (package.truncated())
        return;
    info_ = std::move(info);
    createGui();
}

void TOFMainGui::createGui() {
    // Each answer gets a layout of its own, so that nothing of an earlier one stays.
    if (!openLayout(kLayout))
        return;
    // The main root, whatever the layout calls it, and the backdrop take no touch of their own.
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("total", false);
    if (qv::UIScrollView* pager = layout_.scrollView(kPager)) {
        pager->setViewPortAlignPage(true);
        pager->setMoveComplete([this](engine::Node*, bool) { updatePage(); });
        pager->setDragThreshold(kDragThreshold);
        pager->setPageViewAttribute(true, true, 0);
        pager->setElasticityTime(kElasticityTime);
    }
    layout_.setEnabled(kPreviousArrow, true);
    layout_.setEnabled(kNextArrow, true);
    refreshState();
    fillData();
}

void TOFMainGui::fillData() {
    // The page to open on, chosen among the groups that have a page: that of the last open floor, failing
    // that that of the first locked one, failing that the last page when it holds a passed floor.
    int chosen = -1;
    const size_t groups = info_->groups.size();
    for (size_t group = 0; group < groups; ++group) {
        const LayoutView page = layout_.find<ui::UEPFileNode>(std::to_string(group + 1));
        if (!page)
            break;
        const auto& floors = info_->groups[group].floors;
        for (size_t index = 0; index < floors.size(); ++index) {
            const auto& floor = floors[index];
            const auto state = FloorState(floor.state);
            if (page.has(floorName("name", index)))
                page.setText(floorName("name", index), floor.name);
            if (auto* note = page.find<qv_uiedit::UELabel>(floorName("ms", index))) {
                note->setTextAnchor(qv::ImageAnchor::CenterLeft);
                page.setText(note->getName(), floor.note);
                if (state == FloorState::Locked)
                    page.setColor(note->getName(), rgb::kRed);
                else if (state == FloorState::Passed)
                    page.setColor(note->getName(), kCyan);
            }
            if (page.has(numbered("sd", int(index) + 1)))
                page.setVisible(numbered("sd", int(index) + 1), state == FloorState::Locked);
            if ((chosen == -1 && state == FloorState::Locked) || state == FloorState::Open)
                chosen = int(group);
            if (chosen == -1 && state == FloorState::Passed && group == groups - 1)
                chosen = int(group);
            // The floor's picture lies beneath what the canvas holds.
            if (auto* canvas = page.find(floorName(kFloorCanvas, index)))
                place(canvas, uprightSprite(qv::stringFormat(kPicture, floor.picture), false), align::kCenter,
                      {}, kPictureZOrder);
        }
    }
    // Once the player has entered a floor, the tower opens on its page until the next game entry.
    if (userData().getLastTOFPage() >= 0)
        chosen = userData().getLastTOFPage();
    // When the rules choose none, the pager is asked for page -1, which it keeps within its pages: the first.
    if (qv::UIScrollView* pager = layout_.scrollView(kPager))
        pager->setPageIndex(qv::ScrollAxis::Horizontal, chosen, false);
    updatePage();

    const uint16_t left = info_->freeEntriesLeft;
    layout_.setText(kEntries, qv::stringFormat("{0%d}/{1%d}", left, info_->freeEntriesTotal),
                    left > 0 ? rgb::kYellow : rgb::kRed);
    updateOtherRewardBtn();
}

void TOFMainGui::updatePage(engine::Node*) {
    qv::UIScrollView* pager = layout_.scrollView(kPager);
    if (!pager)
        return;
    const int pages = pager->getMaxPageNum(qv::ScrollAxis::Horizontal);
    const int number = std::min(pager->getPageIndex(qv::ScrollAxis::Horizontal) + 1, pages);
    const bool hasPrevious = layout_.has(kPreviousArrow);
    const bool hasNext = layout_.has(kNextArrow);
    if (number == 1 && hasPrevious) {
        layout_.hide(kPreviousArrow);
        if (hasNext)
            layout_.show(kNextArrow);
    } else if (number == pages && hasNext) {
        layout_.hide(kNextArrow);
        if (hasPrevious)
            layout_.show(kPreviousArrow);
    } else if (hasPrevious && hasNext) {
        layout_.show(kPreviousArrow, kNextArrow);
    }
    currentPage_ = number - 1;
    if (info_ && currentPage_ >= 0 && size_t(currentPage_) < info_->groups.size()) {
        layout_.setText(kGroupName, info_->groups[size_t(currentPage_)].name);
        if (auto* name = layout_.find<qv_uiedit::UELabel>(kGroupName); name && name->getLabel())
            name->getLabel()->setFontSize(kGroupNameSize);
    }
    if (auto* dots = layout_.find(kPageDots)) {
        int position = 0;
        for (engine::Node* child : dots->getComponents()) {
            if (auto* dot = dynamic_cast<ui::UEPToggleButton*>(child))
                dot->setChecked(position == currentPage_);
            ++position;
        }
    }
}

void TOFMainGui::refreshState() {
    if (!layout_.surface())
        return;
    const bool waiting = userData().getBackLogData().markD != 0;
    layout_.setVisible("wlqjl", waiting);
    layout_.setVisible("ylqjl", !waiting);
}

void TOFMainGui::setVisibleRewardBtn(bool taken) {
    if (!info_)
        return;
    info_->otherRewardTaken = taken;
    updateOtherRewardBtn();
}

void TOFMainGui::updateOtherRewardBtn() {
    if (!info_ || !layout_.surface())
        return;
    layout_.setVisible("sm1", !info_->otherRewardTaken);
    layout_.setVisible("sm2", !info_->otherRewardTaken);
}

void TOFMainGui::goToPage(Layout::Component& dot) {
    if (qv::UIScrollView* pager = layout_.scrollView(kPager)) {
        pager->setPageIndex(qv::ScrollAxis::Horizontal, dot.getEditUserTag() - 1, true);
        updatePage();
    }
}

void TOFMainGui::openFloor(Layout::Component& canvas) {
    const std::string& name = canvas.getName();
    if (!name.starts_with(kFloorCanvas) || !ui::UEEditDecode::getParentFileNode(&canvas) || !info_)
        return;
    // A floor touched on a page past the groups opens nothing.
    if (currentPage_ < 0 || size_t(currentPage_) >= info_->groups.size())
        return;
    const auto& floors = info_->groups[size_t(currentPage_)].floors;
    for (size_t index = 0; index < floors.size(); ++index) {
        if (floorName(kFloorCanvas, index) != name)
            continue;
        const auto& floor = floors[index];
        return openScreen(
            TOFFBDetail::create(floor.id, floor.state, floor.picture, info_->freeEntriesLeft, currentPage_));
    }
}

} // namespace quivane
