#include "Classes/legion/skill/LegionSkills.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/skill/LegionWorkRow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"

namespace quivane {
namespace {

constexpr const char* kFigureLabels[] = {"mc1", "my1", "jf1", "grgx1"};
constexpr char kTemplate[] = "1";

/// Sends a request under the net wait.
void ask(const Request& request) {
    showNetWait();
    SendHandler::sendMessage(request);
}

} // namespace

LegionSkills* LegionSkills::node(LegionGetInfo* frame, LegionNotifyCenter* centre) {
    return engine::create<LegionSkills>(frame, centre);
}

LegionSkills::LegionSkills(LegionGetInfo* frame, LegionNotifyCenter* centre)
    : frame_(frame), centre_(centre) {}

LegionSkills::~LegionSkills() {
    if (centre_)
        centre_->LNCremoveListener(this);
}

bool LegionSkills::init() {
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout))
        return false;
    layout_.hideWorld();
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.onTap("close", [this] {
        if (frame_)
            frame_->QuitInfo();
    });
    layout_.hide(kTemplate);
    rows_.attach(layout_, "nrk", kTemplate);
    // The list scrolls up and down only, whatever the layout gives its pane.
    if (qv::UIScrollView* view = rows_.scrollView())
        view->setEnableScrollX(false);
    rows_.onTap(LegionWorkRow::kResearch.touchName, {this, &LegionSkills::onResearchTap});
    rows_.onTap(LegionWorkRow::kStudy.touchName, {this, &LegionSkills::onStudyTap});
    replies_.on(msg::LLookSkillReply, {this, &LegionSkills::HandleLookSkills});
    replies_.on(msg::LResearchSkillReply, {this, &LegionSkills::researchSkillUpdate});
    replies_.on(msg::LStudySkillReply, {this, &LegionSkills::studySkillUpdate});
    if (centre_)
        centre_->LNCaddListener(this);
    lookSkills();
    return true;
}

void LegionSkills::lookSkills() {
    ask(LLookSkillRequest());
}

void LegionSkills::researchSkill(int id) {
    ask(LResearchSKillRequest(id));
}

void LegionSkills::studySkill(int id) {
    ask(LStudySKillRequest(id));
}

// The action button carries its record, which lives as long as its row.

void LegionSkills::onResearchTap(size_t row) {
    const Layout::Component* button = rows_.row(row).get(LegionWorkRow::kResearch.touchName);
    if (const auto* skill = button ? static_cast<const _ResSkillInfo*>(button->getUserData()) : nullptr)
        researchSkill(skill->id);
}

void LegionSkills::onStudyTap(size_t row) {
    const Layout::Component* button = rows_.row(row).get(LegionWorkRow::kStudy.touchName);
    if (const auto* skill = button ? static_cast<const _StuSkillInfo*>(button->getUserData()) : nullptr)
        studySkill(skill->id);
}

void LegionSkills::HandleLookSkills(NetPackage& package) {
    LLookSKillResponse reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.isSuccess()) {
        showError(reply.GetErrorMsg());
    } else if (!package.truncated()) {
        figures_ = reply.figures;
        research_ = std::move(reply.researchSkills);
        study_ = std::move(reply.studySkills);
        ShowPage();
    }
    closeNetWait();
}

void LegionSkills::ShowPage() {
    for (size_t figure = 0; figure < std::size(kFigureLabels); ++figure)
        layout_.setNumber(kFigureLabels[figure], figures_[figure]);
    // A refresh keeps the place in the list; only a list that was empty starts again at the top.
    if (rows_.size() == 0)
        rows_.scrollToTop();
    rows_.clear();
    const engine::Size templateSize = layout_.sizeOf(kTemplate);
    float offset = 0;
    int tag = LegionWorkRow::kFirstRowTag;
    for (const auto& skill : research_)
        CreateReseachItem(tag++, templateSize, offset, skill);
    // One tag is left out between the two groups; the rows follow without a gap.
    ++tag;
    for (const auto& skill : study_)
        CreateStudyItem(tag++, templateSize, offset, skill);
    // The list's bounds follow each row as it goes and comes; a list that has shrunk keeps the place it was
    // scrolled to.
}

ui::UEPFileNode* LegionSkills::CreateReseachItem(int tag, engine::Size templateSize, float& offset,
                                                 const _ResSkillInfo& skill) {
    Layout::Component* row = rows_.copyNext(tag);
    if (row)
        LegionWorkRow::kResearch.fill(row, skill);
    return addAt(row, templateSize, offset);
}

ui::UEPFileNode* LegionSkills::CreateStudyItem(int tag, engine::Size templateSize, float& offset,
                                               const _StuSkillInfo& skill) {
    Layout::Component* row = rows_.copyNext(tag);
    if (row)
        LegionWorkRow::kStudy.fill(row, skill);
    return addAt(row, templateSize, offset);
}

ui::UEPFileNode* LegionSkills::addAt(Layout::Component* row, engine::Size templateSize, float& offset) {
    const LayoutView added = rows_.add(row);
    if (added)
        added.root()->setPosition(0, offset);
    offset += templateSize.height;
    return dynamic_cast<ui::UEPFileNode*>(added.root());
}

// Research and study: a success asks for the list again, which comes without the net wait.

void LegionSkills::researchSkillUpdate(NetPackage& package) {
    skillWorkDone<LResearchSKillResponse>(package);
}

void LegionSkills::studySkillUpdate(NetPackage& package) {
    skillWorkDone<LStudySKillResponse>(package);
}

template <class Reply> void LegionSkills::skillWorkDone(NetPackage& package) {
    Reply reply(package.getResult() == 0);
    reply.read(package);
    if (!reply.isSuccess())
        showError(reply.GetErrorMsg());
    else
        lookSkills();
    closeNetWait();
}

} // namespace quivane
