/*
 * Lists the applicants and sends the decisions on them. CheckPage asks for the list, HandleCheck
 * merges the reply into applications_ and rebuilds the rows, and the three decision methods send a
 * request and note the row numbers in handledRows_. The next visit takes those rows out, and the
 * replies bring no more than a message. One index ties it together: an applicant's place in
 * applications_ is also the row's place in rows_ and the tag of its button, so applications_ may
 * grow at its end but must not be reordered or shortened.
 */
#include "Classes/legion/members/LegionCheck.h"
#include "Classes/legion/members/LegionMembers.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionMemberMessages.h"
#include "Classes/legion/LegionPager.h"
#include "Classes/legion/members/LCheckSetting.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr char kPane[] = "nrk";
constexpr char kTemplate[] = "nk";
constexpr char kApprove[] = "tg";
/// Guild text.
constexpr int kApproved = 108;
/// A row's colour, by parts from 0 to 1, for an applicant who is on line and one who is not.
constexpr qv::Color kOnlineWhite{1, 1, 1, 1};
constexpr qv::Color kOfflineGray{0.5f, 0.5f, 0.5f, 1};

} // namespace

LegionCheck::LegionCheck(LegionMembers* page) : page_(page) {}

LegionCheck* LegionCheck::node(LegionMembers* page) {
    return engine::create<LegionCheck>(page);
}

bool LegionCheck::init() {
    // Modal: the applications lie over the member list, whose rows a tap beside them would press.
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    // May be null when the layout lacks the pane; the methods that touch the rows test it first.
    pane_ = layout_.get(kPane);
    if (qv::UIScrollView* view = layout_.scrollView(kPane))
        view->setEnableScrollX(false);
    // The template's own labels and button, found where the layout's index of names has them.
    const LayoutView inTemplate = layout_.inside(kTemplate);
    for (const char* name : {"1", "2", "3", kApprove})
        (layout_.has(name) ? LayoutView(layout_) : inTemplate).hide(name);
    layout_.hide(kTemplate);
    layout_.onTap("close", [this] { CloseChild::closeChild(this, nullptr, nullptr, true); });
    // One handler serves the buttons of all rows: HandleCheck gives each copied button this name,
    // and its tag says which row was tapped.
    layout_.onTap(LegionPager::kRowToggle, [this](Layout::Component& button) { Approve(button.getTag()); });
    layout_.onTap("qbtg", {this, &LegionCheck::AllApprove});
    layout_.onTap("qbjj", {this, &LegionCheck::AllRefuse});
    layout_.onTap("sqsz", [] { openScreen(LCheckSetting::create()); });
    // The handlers are set before CheckPage sends the first request.
    replies_.on(msg::LCheckReply, {this, &LegionCheck::HandleCheck});
    replies_.on(msg::LJoinApproveReply, {this, &LegionCheck::HandleApprove});
    replies_.on(msg::LJoinAllApproveReply, {this, &LegionCheck::HandleAllApproved});
    replies_.on(msg::LJoinAllRefuseReply, {this, &LegionCheck::HandleAllRefused});
    CheckPage();
    return true;
}

void LegionCheck::CheckPage() {
    SendHandler::sendMessage(LCheckRequest());
}

void LegionCheck::HandleCheck(NetPackage& package) {
    LCheckResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated() || !reply.isSuccess() || !pane_)
        return;
    // The list grows by the applicants it lacks, so that a list that comes again shows no one twice and each
    // row keeps its place.
    for (const ME& applicant : reply.applicants)
        if (std::ranges::none_of(applications_,
                                 [&](const ME& known) { return known.roleId == applicant.roleId; }))
            applications_.push_back(applicant);
    // The exchange leaves rows_ empty before the new rows are added, so the new indexes start at 0
    // again and match applications_.
    for (const engine::Ref<engine::Node>& row : std::exchange(rows_, {}))
        pane_->removeComponent(row.get());
    float y = 0;
    for (size_t index = 0; index < applications_.size(); ++index) {
        const ME& applicant = applications_[index];
        Layout::Component* row = layout_.copy(kTemplate, int(index));
        // A failed copy ends the list early. rows_ may then be shorter than applications_, which
        // is why removeHandledRows tests its own bounds.
        if (!row)
            break;
        row->setPosition(0, y);
        // Rows start on whole points: with a height of 40.5 they lie at 0, 40 and 80.
        y = std::floor(y + row->getContentSize().height);
        const LayoutView view(row);
        const qv::Color& shade = applicant.online ? kOnlineWhite : kOfflineGray;
        view.setText("1", applicant.name, shade);
        view.setText("2", LegionHelp::LHGetProfession(applicant.profession), shade);
        view.setNumber("3", applicant.level, shade);
        // The copy's button takes the name that the tap handler in init listens for. It must also
        // be shown again, because init hid it in the template.
        if (Layout::Component* button = view.get(kApprove)) {
            button->changeName(LegionPager::kRowToggle);
            button->setTag(int(index));
            button->setEnable(true);
            button->setVisible(true);
        }
        row->setVisible(true);
        pane_->addComponent(row);
        rows_.emplace_back(row);
    }
    // The pane's bounds are worked out again once the rows are in place.
    if (qv::UIScrollView* view = layout_.scrollView(kPane))
        view->resetBounds();
}

// The row comes from a button's tag, so it is tested against the list before it is used as an
// index.
void LegionCheck::Approve(int row) {
    if (row < 0 || size_t(row) >= applications_.size())
        return;
    SendHandler::sendMessage(LJoinApproveRequest(applications_[size_t(row)].roleId));
    // Noted without waiting for the answer. The row is not taken out here, as this runs inside the
    // tap of a button that belongs to it; visit does it later.
    handledRows_.push_back(row);
}

void LegionCheck::AllApprove() {
    SendHandler::sendMessage(LJoinAllApproveRequest());
    // Rows handled earlier are noted a second time, which does no harm: their place in rows_ is
    // already null and is skipped.
    for (size_t row = 0; row < applications_.size(); ++row)
        handledRows_.push_back(int(row));
}

void LegionCheck::AllRefuse() {
    SendHandler::sendMessage(LJoinAllRefuseRequest());
    for (size_t row = 0; row < applications_.size(); ++row)
        handledRows_.push_back(int(row));
}

// The removal comes before the base class draws, so a handled row is not drawn again.
void LegionCheck::visit() {
    removeHandledRows();
    ui::UIComponent::visit();
}

// A handled row goes before the next drawing and stays gone while the page is open; the others keep their
// places.
void LegionCheck::removeHandledRows() {
    if (!pane_)
        return;
    // The numbers are not cleared afterwards. HandleCheck rebuilds a row for each known applicant,
    // handled ones too, and the next visit uses these numbers to take the handled ones out again.
    for (const int index : handledRows_) {
        // The place is set to null and not erased, since erasing would shift the later rows away
        // from their tags. Of rows 0, 1 and 2 with 1 handled, the last is still found at 2.
        if (size_t(index) < rows_.size() && rows_[size_t(index)])
            pane_->removeComponent(std::exchange(rows_[size_t(index)], nullptr).get());
    }
}

// Only tells the player the outcome; the row was dealt with when the request was sent. Success
// shows a guild text, a refusal the server's own.
void LegionCheck::HandleApprove(NetPackage& package) {
    LJoinApproveResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated())
        return;
    showError(reply.isSuccess() ? LegionHelp::LHGetText(kApproved) : reply.GetMsg());
}

// Both answers carry the server's own words, whatever their result.
void LegionCheck::HandleAllApproved(NetPackage& package) {
    LJoinAllApproveResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!package.truncated())
        showError(reply.GetMsg());
}

void LegionCheck::HandleAllRefused(NetPackage& package) {
    LJoinAllRefuseResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!package.truncated())
        showError(reply.GetMsg());
}

} // namespace quivane
